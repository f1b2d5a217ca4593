#include "printing/PrintJobs.h"

#include "model/Dou2Array.h"
#include "model/Dou3Array.h"
#include "model/ReturnString.h"
#include "platform/Platform.h"
#include "platform/Report.h"
#include "printing/CrossSecSheet.h"
#include "printing/ProfileSheet.h"
#include "printing/SheetDescription.h"
#include "printing/SheetGeometry.h"
#include "printing/SheetTiling.h"

#include <cmath>
#include <limits>

namespace vp {

namespace {
const QString kWinMain = QStringLiteral("winMain");
const QString kCR = QStringLiteral("\r");

TilingInput tilingInput(const PrinterState& ps, const DesignState& ds)
{
    TilingInput in;
    in.paperWthPix = ps.paperWthPix;
    in.paperHtPix = ps.paperHtPix;
    in.rezY = ps.rezY;
    in.currentDeckHt = ds.currentDeckHt;
    in.currentHullDepth = ds.currentHullDepth;
    in.currentSeamHalfWidth = ds.currentSeamHalfWidth;
    in.profileLength = ds.profileLength;
    return in;
}

// Lets go of the job's page: the printer finishes the last page and the output is complete.
void endJob(PrinterState& ps)
{
    Ref<Graphics> page = std::move(ps.gPrinter);
    ps.gPrinter = nullptr;
    if (page) page->finish();
}
} // namespace

void beginSheetPage(PrinterState& ps)
{
    try {
        if (ps.pageWaitingToPrint) {
            ps.pageWaitingToPrint = false;
            // The job begins on the printer only with its first sheet, so that a job without
            // sheets leaves no empty output.
            if (!ps.gPrinter) {
                ps.gPrinter = deref(ps.thePrinterSetup).beginJob();
                // Life size needs the pages the sheets were laid out for.
                const Graphics& page = deref(ps.gPrinter);
                if (page.Resolution() != ps.rezX || page.Width() != ps.paperWthPix ||
                    page.Height() != ps.paperHtPix)
                    throw RuntimeException(
                        QStringLiteral("The printer's pages differ from the sheets laid out"));
            }
            return;
        }
        deref(ps.gPrinter).NextPage();
    } catch (...) {
        ps.cancelPrint = true;
        throw;
    }
}

void printCrossSection(PrinterState& ps, DesignState& ds, int index)
{
    try {
        if (index > ds.xSecDeckShell.uBound() || index < 0) {
            platform().messageBox(
                QStringLiteral("winMain.printCrossSectionpassed an out of range parameter"));
            return;
        }
        if (ps.rezX != ps.rezY) {
            platform().messageBox(QStringLiteral(
                "winMain.printCrossSection assumes that rezX and rezY are the same. Problem."));
            return;
        }
        // One stamp for every sheet of the station.
        const QString description = QStringLiteral("Name: ") + ds.sKayakName + kCR +
                                    QStringLiteral("Created: ") + ds.sCreateDateTime + kCR +
                                    QStringLiteral("Printed: ") + ReturnString::rsNowMoDyYrHrMn() +
                                    kCR + QStringLiteral("Position: ") +
                                    QString::number(ds.xSecPosition(index)) + kCR;

        Dou2Array& deck = deref(ds.xSecDeckShell(index));
        Dou2Array& hull = deref(ds.xSecHullShell(index));
        ds.currentDeckHt = deck.get2(0);
        const int last = deck.uBound();
        ds.currentSeamHalfWidth = deck.get1(last);
        ds.currentSeamHt = deck.get2(last);
        ds.currentHullDepth = hull.get2(0);

        // The section is taken as widest at the seam.
        const int width = truncToInt(ds.currentSeamHalfWidth * 2.0 * ps.rezX * 0.03937);
        const int height = truncToInt((ds.currentDeckHt - ds.currentHullDepth) * ps.rezY * 0.03937);
        const TilingInput in = tilingInput(ps, ds);
        const SheetGrid grid = sheetGridCrossSec(in, width, height);

        for (int row = 1; row <= grid.numRow; ++row) {
            if (ps.cancelPrint) break;
            for (int col = 1; col <= grid.numCol; ++col) {
                beginSheetPage(ps);
                int offX = 0, offY = 0;
                getOffsetX_OffsetY_CrossSec(in, grid.numCol, grid.numRow, col, row, offX, offY);
                if (!ps.gPrinter) {
                    ps.cancelPrint = true;
                    break;
                }
                const QString id = rsGridID(col, row);
                drawDescription(ps.gPrinter, ps.rezX,
                                description + QStringLiteral(" Grid : ") + id);
                QPainter& g = deref(ps.gPrinter).painter();
                drawWaterCircleCrossSec(g, ps.rezX, offX, offY, ds.currentDeckHt,
                                        ds.currentHullDepth, ds.currentSeamHalfWidth);
                drawGridCrossSec(g, ps.rezX, ps.paperWthPix, ps.paperHtPix, offX, offY,
                                 ds.currentHullDepth, ds.currentDeckHt, ds.currentSeamHalfWidth,
                                 ds.currentSeamHt);
                drawShellWhich(ps, ds, offX, offY, index);
            }
        }
    } catch (...) {
        report::spacedMethod(report::Owner::Class, kWinMain, QStringLiteral("printCrossSection"));
    }
}

QString profileLabel(int kind, bool bowShown)
{
    switch (kind) {
    case 1:
        return QStringLiteral("Bow");
    case 2:
        return QStringLiteral("Stern");
    // The two profiles print one at a time: each sheet names the one it shows.
    case 3:
        return bowShown ? QStringLiteral("Bow") : QStringLiteral("Stern");
    default:
        platform().messageBox(QStringLiteral("Problem in winMain.printProfile"));
        return {};
    }
}

void printProfile(PrinterState& ps, DesignState& ds, bool bowShown)
{
    try {
        const QString label = profileLabel(ds.crossSecOrProfile, bowShown);
        const QString description =
            QStringLiteral("Name: ") + ds.sKayakName + kCR + QStringLiteral("Profile: ") + label +
            kCR + QStringLiteral("Created: ") + ds.sCreateDateTime + kCR +
            QStringLiteral("Printed: ") + ReturnString::rsNowMoDyYrHrMn() + kCR;

        const Ref<Dou3Array> profile = ds.profile_Pos_Ht_Dpth;
        Dou3Array& rows = deref(profile);
        const int n = rows.uBound();
        ds.currentDeckHt = rows.get2(0);
        ds.currentHullDepth = rows.get3(0);
        ds.profileLength = truncToInt(std::abs(rows.get1(0) - rows.get1(n)));
        for (int i = 1; i <= n; ++i) {
            if (ds.currentDeckHt < rows.get2(i)) ds.currentDeckHt = rows.get2(i);
            if (rows.get3(i) < ds.currentHullDepth) ds.currentHullDepth = rows.get3(i);
        }

        const long long lengthDots = static_cast<long long>(ds.profileLength) * ps.rezX;
        if (lengthDots > std::numeric_limits<int>::max() ||
            lengthDots < std::numeric_limits<int>::min())
            throw InvalidArgumentException(QStringLiteral("The profile is too long to print"));
        const int width = truncToInt(double(lengthDots) * 0.03937);
        const int height = truncToInt((ds.currentDeckHt - ds.currentHullDepth) * ps.rezY * 0.03937);
        const TilingInput in = tilingInput(ps, ds);
        const SheetGrid grid = sheetGridProfile(in, width, height);

        for (int row = 1; row <= grid.numRow; ++row) {
            for (int col = 1; col <= grid.numCol; ++col) {
                beginSheetPage(ps);
                int offX = 0, offY = 0;
                getOffsetX_OffsetY_Profile(in, grid.numCol, grid.numRow, col, row, offX, offY);
                if (!ps.gPrinter) continue;
                const QString id = rsGridID(col, row);
                drawDescription(ps.gPrinter, ps.rezX, description + QStringLiteral("Grid: ") + id);
                QPainter& g = deref(ps.gPrinter).painter();
                drawWaterCircleProfile(g, ps.rezX, offX, offY, ds.currentDeckHt,
                                       ds.currentHullDepth, ds.profileLength);
                drawGridProfile(g, ps.rezX, ps.paperWthPix, ps.paperHtPix, offX, offY,
                                ds.currentDeckHt, ds.currentHullDepth, ds.profileLength);
                drawProfile(g, ps.rezX, ps.rezY, offX, offY, profile, ps.polyPoint);
            }
        }
    } catch (...) {
        report::boxedMethod(report::Owner::Class, kWinMain, QStringLiteral("printProfile"));
    }
}

bool runPrintJob(PrinterState& ps, const std::function<void()>& adopt,
                 const std::function<void()>& print)
{
    ps.cancelPrint = false;
    ps.pageWaitingToPrint = false;
    endJob(ps); // a page left from an earlier job is not this job's
    struct JobEnd
    {
        PrinterState& ps;
        ~JobEnd() { endJob(ps); }
    } jobEnd{ps};

    PrinterSetup& setup = deref(ps.thePrinterSetup);
    if (!platform().printDialog(setup)) {
        ps.cancelPrint = true;
        return false;
    }
    // The job prints with the paper, orientation and resolution the dialog chose.
    if (adopt) adopt();
    ps.pageWaitingToPrint = true;
    if (print) print();
    if (ps.pageWaitingToPrint && !ps.cancelPrint) {
        ps.pageWaitingToPrint = false;
        platform().messageBox(kNothingPrinted);
    }
    return true;
}

} // namespace vp
