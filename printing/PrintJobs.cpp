#include "printing/PrintJobs.h"

#include "model/Dou2Array.h"
#include "model/Dou3Array.h"
#include "model/DumpFile.h"
#include "model/ReturnString.h"
#include "platform/Platform.h"
#include "platform/Report.h"
#include "printing/CrossSecSheet.h"
#include "printing/ProfileSheet.h"
#include "printing/SheetDescription.h"
#include "printing/SheetGeometry.h"
#include "printing/SheetTiling.h"

#include <QLocale>

#include <cmath>

namespace vp {

namespace {
const QString kWinMain = QStringLiteral("winMain");
const QString kCR = QStringLiteral("\r");

TilingInput tilingInput(const PrinterState& ps, const DrawingExtremes& drawing)
{
    TilingInput in;
    in.paperWthPix = ps.paperWthPix;
    in.paperHtPix = ps.paperHtPix;
    in.rezY = ps.rezY;
    in.drawing = drawing;
    return in;
}

int drawingHeight(const PrinterState& ps, const DrawingExtremes& d)
{
    return truncToInt((d.top - d.bottom) * ps.rezY * 0.03937);
}

// The plain line that says why the job could not begin, when that is what failed; else empty.
// Called inside a handler.
QString notBegunDetail()
{
    try {
        throw;
    } catch (const JobNotBegunException& e) {
        return e.message();
    } catch (...) {
        return {};
    }
}

// Lets go of the job's page: the printer finishes the last page and the output is complete.
void endJob(PrinterState& ps)
{
    Ref<Graphics> page = std::move(ps.gPrinter);
    ps.gPrinter = nullptr;
    if (page) page->finish();
}
} // namespace

SheetLayout crossSecLayout(const PrinterState& ps, const DesignState& ds, int index)
{
    SheetLayout out;
    out.in = tilingInput(ps, crossSecExtremes(ds, index));
    out.width = truncToInt(out.in.drawing.right * 2.0 * ps.rezX * 0.03937);
    out.height = drawingHeight(ps, out.in.drawing);
    return out;
}

SheetLayout profileLayout(const PrinterState& ps, Dou3Array& profile)
{
    SheetLayout out;
    out.in = tilingInput(ps, profileExtremes(profile));
    out.width = truncToInt((out.in.drawing.right - out.in.drawing.left) * ps.rezX * 0.03937);
    out.height = drawingHeight(ps, out.in.drawing);
    return out;
}

qint64 crossSecJobSheets(const PrinterState& ps, const DesignState& ds)
{
    if (ps.rezX != ps.rezY) return 0;
    qint64 total = 0;
    for (int i = 0; i <= ds.loaded.numberXSEC - 1 && i <= ds.loaded.xSecDeckShell.uBound(); ++i) {
        try {
            const SheetLayout layout = crossSecLayout(ps, ds, i);
            const qint64 sheets =
                plannedGridCrossSec(layout.in, layout.width, layout.height).sheets();
            if (sheets <= kMaxSheets) total += sheets;
        } catch (...) {
            // The station says what fails when its turn comes.
        }
    }
    return total;
}

bool crossSecJobFits(PrinterState& ps, const DesignState& ds)
{
    const qint64 sheets = crossSecJobSheets(ps, ds);
    if (sheets <= kMaxSheets) return true;
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    platform().messageBox(
        QStringLiteral("These %1 stations would need %2 sheets in all, more than "
                       "the %3 that can be printed at once. Nothing was printed.")
            .arg(c.toString(ds.loaded.numberXSEC), c.toString(sheets), c.toString(kMaxSheets)));
    ps.jobSaidWhy = true;
    return false;
}

QString pageDifference(const PrinterState& ps)
{
    const JobPage page = deref(ps.thePrinterSetup).jobPage();
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    QStringList differs;
    // rezX holds the vertical resolution and rezY the horizontal one.
    if (page.horizontalResolution != ps.rezY || page.verticalResolution != ps.rezX)
        differs << QStringLiteral("the printer would print at %1 by %2 dots per inch, not at the "
                                  "%3 by %4 the sheets were laid out for")
                       .arg(c.toString(page.horizontalResolution),
                            c.toString(page.verticalResolution), c.toString(ps.rezY),
                            c.toString(ps.rezX));
    if (page.width != ps.paperWthPix || page.height != ps.paperHtPix)
        differs << QStringLiteral("the printer's printable area would be %1 by %2 pixels, not the "
                                  "%3 by %4 the sheets were laid out for")
                       .arg(c.toString(page.width), c.toString(page.height),
                            c.toString(ps.paperWthPix), c.toString(ps.paperHtPix));
    if (differs.isEmpty()) return {};
    return QStringLiteral("Nothing was printed: ") + differs.join(QStringLiteral(", and ")) + u'.';
}

bool acceptPrintDialog(PrinterState& ps)
{
    PrinterSetup& setup = deref(ps.thePrinterSetup);
    if (!platform().printDialog(setup)) return false;
    setup.readChosenPrinter();
    return true;
}

void beginSheetPage(PrinterState& ps)
{
    try {
        if (ps.pageWaitingToPrint) {
            ps.pageWaitingToPrint = false;
            // The job begins on the printer only with its first sheet, so that a job without
            // sheets leaves no output. Life size needs the pages the sheets were laid out for,
            // and beginning a PDF job empties its file at once: the pages are looked at first.
            if (!ps.gPrinter) {
                const QString differs = pageDifference(ps);
                if (!differs.isEmpty()) throw JobNotBegunException(differs);
                ps.gPrinter = deref(ps.thePrinterSetup).beginJob();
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
        if (index > ds.loaded.xSecDeckShell.uBound() || index < 0) {
            platform().messageBox(
                QStringLiteral("winMain.printCrossSectionpassed an out of range parameter"));
            ps.jobSaidWhy = true;
            return;
        }
        if (ps.rezX != ps.rezY) {
            platform().messageBox(QStringLiteral(
                "winMain.printCrossSection assumes that rezX and rezY are the same. Problem."));
            ps.jobSaidWhy = true;
            return;
        }
        // One stamp for every sheet of the station.
        const QString description = QStringLiteral("Name: ") + ds.loaded.sKayakName + kCR +
                                    QStringLiteral("Created: ") + ds.loaded.sCreateDateTime + kCR +
                                    QStringLiteral("Printed: ") + ReturnString::rsNowMoDyYrHrMn() +
                                    kCR + QStringLiteral("Position: ") +
                                    QString::number(ds.loaded.xSecPosition(index)) + kCR;

        // The grid, seam line and circles go by the seam and by the first deck and hull rows.
        Dou2Array& deck = deref(ds.loaded.xSecDeckShell(index));
        Dou2Array& hull = deref(ds.loaded.xSecHullShell(index));
        ds.currentDeckHt = deck.get2(0);
        const int last = deck.uBound();
        ds.currentSeamHalfWidth = deck.get1(last);
        ds.currentSeamHt = deck.get2(last);
        ds.currentHullDepth = hull.get2(0);

        // The sheets go by how far every outline reaches, skin included.
        const SheetLayout layout = crossSecLayout(ps, ds, index);
        ds.currentExtremes = layout.in.drawing;
        // In a job of several stations a refused one is named; the others print.
        const QString name =
            ds.loaded.numberXSEC > 1
                ? QStringLiteral("The station at position %1").arg(ds.loaded.xSecPosition(index))
                : QString();
        const SheetGrid grid = sheetGridCrossSec(layout.in, layout.width, layout.height, name);
        if (grid.isEmpty()) ps.jobSaidWhy = true;

        for (int row = 1; row <= grid.numRow; ++row) {
            if (ps.cancelPrint) break;
            for (int col = 1; col <= grid.numCol; ++col) {
                beginSheetPage(ps);
                int offX = 0, offY = 0;
                getOffsetX_OffsetY_CrossSec(layout.in, grid.numCol, grid.numRow, col, row, offX,
                                            offY);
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
        report::spacedMethod(report::Owner::Class, kWinMain, QStringLiteral("printCrossSection"),
                             notBegunDetail());
        ps.jobSaidWhy = true;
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
    // Two dumps a sheet: a folder they cannot be written into is said once for the job.
    const DumpFile::JobScope dumps;
    try {
        const QString label = profileLabel(ds.loaded.crossSecOrProfile, bowShown);
        const QString description =
            QStringLiteral("Name: ") + ds.loaded.sKayakName + kCR + QStringLiteral("Profile: ") +
            label + kCR + QStringLiteral("Created: ") + ds.loaded.sCreateDateTime + kCR +
            QStringLiteral("Printed: ") + ReturnString::rsNowMoDyYrHrMn() + kCR;

        const Ref<Dou3Array> profile = ds.loaded.profile_Pos_Ht_Dpth.ref();
        Dou3Array& rows = deref(profile);
        const int n = rows.uBound();
        ds.currentDeckHt = rows.get2(0);
        ds.currentHullDepth = rows.get3(0);
        ds.profileLength = truncToInt(std::abs(rows.get1(0) - rows.get1(n)));
        for (int i = 1; i <= n; ++i) {
            if (ds.currentDeckHt < rows.get2(i)) ds.currentDeckHt = rows.get2(i);
            if (rows.get3(i) < ds.currentHullDepth) ds.currentHullDepth = rows.get3(i);
        }

        // The sheets go by how far the outline reaches, from its smallest position to its
        // largest.
        const SheetLayout layout = profileLayout(ps, rows);
        ds.currentExtremes = layout.in.drawing;
        const SheetGrid grid = sheetGridProfile(layout.in, layout.width, layout.height);
        if (grid.isEmpty()) ps.jobSaidWhy = true;

        for (int row = 1; row <= grid.numRow; ++row) {
            for (int col = 1; col <= grid.numCol; ++col) {
                beginSheetPage(ps);
                int offX = 0, offY = 0;
                getOffsetX_OffsetY_Profile(layout.in, grid.numCol, grid.numRow, col, row, offX,
                                           offY);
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
        report::boxedMethod(report::Owner::Class, kWinMain, QStringLiteral("printProfile"),
                            notBegunDetail());
        ps.jobSaidWhy = true;
    }
}

bool runPrintJob(PrinterState& ps, const std::function<void()>& adopt,
                 const std::function<void()>& print)
{
    ps.cancelPrint = false;
    ps.pageWaitingToPrint = false;
    ps.jobSaidWhy = false;
    endJob(ps); // a page left from an earlier job is not this job's
    struct JobEnd
    {
        PrinterState& ps;
        ~JobEnd() { endJob(ps); }
    } jobEnd{ps};

    if (!acceptPrintDialog(ps)) {
        ps.cancelPrint = true;
        return false;
    }
    // The job prints with the printer, paper, orientation and resolution the dialog chose.
    if (adopt) adopt();
    // Every check comes before the job begins: beginning a PDF job empties its file at once.
    const QString differs = pageDifference(ps);
    if (!differs.isEmpty()) {
        platform().messageBox(differs);
        return true;
    }
    ps.pageWaitingToPrint = true;
    if (print) print();
    if (ps.pageWaitingToPrint && !ps.cancelPrint) {
        ps.pageWaitingToPrint = false;
        if (!ps.jobSaidWhy) platform().messageBox(kNothingPrinted);
    }
    return true;
}

} // namespace vp
