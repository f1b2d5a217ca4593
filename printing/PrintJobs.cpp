#include "printing/PrintJobs.h"

#include "model/Dou2Array.h"
#include "model/Dou3Array.h"
#include "model/DumpFile.h"
#include "model/ReturnString.h"
#include "platform/HeapSlack.h"
#include "platform/IntegerRange.h"
#include "platform/Platform.h"
#include "platform/Report.h"
#include "platform/ReportGate.h"
#include "platform/Rounding.h"
#include "printing/CrossSecSheet.h"
#include "printing/ProfileSheet.h"
#include "printing/SheetDescription.h"
#include "printing/SheetGeometry.h"
#include "printing/SheetTiling.h"

#include <QLocale>

#include <cmath>
#include <memory>
#include <utility>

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

// The largest circles the sheets draw about a point 200 mm above the waterline and about a
// profile's origin: each family stops below a limit, but the check takes the largest of its
// table.
constexpr double kStationGreenRadius = kCrossSecCircleRadii[kCrossSecGreenCircles - 1];
constexpr double kProfileGreenRadius = kProfileCircleRadii[kProfileGreenCircles - 1];
constexpr double kProfileCyanRadius = kProfileCircleRadii.back();

// Whether every value that the sheets of a drawing reaching as far as `in.drawing` work out down
// the page, and across it, is an Integer: its extremes in millimetres (the grid and circles
// truncate them) and in pixels (the outline rounds them), every sheet origin, the tops of the
// circles above the waterline and, for a profile, its 200 mm line, the left edges of its circles
// and the grid columns it draws from position 0 over its length. The grid's other lines lie
// between the origin and the drawing, and so need no check of their own.
struct Placement
{
    bool down = true;
    bool across = true;
};

Placement placement(const PrinterState& ps, const TilingInput& in, bool profile)
{
    const DrawingExtremes& d = in.drawing;
    const TilingBounds b = profile ? tilingBoundsProfile(in) : tilingBoundsCrossSec(in);
    const double k = pixelsPerMm(ps.rezX);
    auto drawn = [k](double mm) {
        return truncatesToInteger(mm) && truncatesToInteger(roundHalfAway(mm * k));
    };
    // The highest circle's top, from the highest origin (the smallest y).
    auto topOf = [&](double radius, double above) {
        return truncatesToInteger(std::trunc(b.minY - roundHalfAway(radius * k) - above * k));
    };
    Placement p;
    p.down =
        drawn(d.top) && drawn(d.bottom) && truncatesToInteger(b.minY) && truncatesToInteger(b.maxY);
    p.across =
        drawn(d.left) && drawn(d.right) && truncatesToInteger(b.minX) && truncatesToInteger(b.maxX);
    if (!profile) {
        p.down = p.down && topOf(kStationGreenRadius, 200);
        return p;
    }
    p.down = p.down && truncatesToInteger(std::trunc(-200 * k + b.minY)) &&
             topOf(kProfileGreenRadius, 200) && topOf(kProfileCyanRadius, 0);
    p.across = p.across &&
               truncatesToInteger(std::trunc(b.minX - roundHalfAway(kProfileCyanRadius * k))) &&
               truncatesToInteger(std::trunc(b.maxX + (d.right - d.left) * k));
    return p;
}

// Refuses a drawing whose size fits but that cannot be placed on sheets: as too far out where it
// lies wholly on one side of the waterline (or of a profile's position 0) at least as far from it
// as it is large that way; otherwise it is its size that carries it past the integer range.
[[noreturn]] void refusePlacement(const Placement& p, const DrawingExtremes& d, double widthMetres)
{
    if (!p.down) {
        const double height = d.top - d.bottom;
        if (d.bottom > 0 && d.bottom >= height)
            throw DrawingTooFarException(d.bottom / 1000.0, FarOut::AboveWaterline);
        if (d.top < 0 && -d.top >= height)
            throw DrawingTooFarException(-d.top / 1000.0, FarOut::BelowWaterline);
    } else {
        const double width = d.right - d.left;
        if (d.left > 0 && d.left >= width)
            throw DrawingTooFarException(d.left / 1000.0, FarOut::FromPositionZero);
        if (d.right < 0 && -d.right >= width)
            throw DrawingTooFarException(-d.right / 1000.0, FarOut::FromPositionZero);
    }
    throw DrawingTooLargeException(widthMetres, d.top / 1000.0 - d.bottom / 1000.0);
}

// The layout of a drawing `widthMm` wide that reaches as far as `d`: its width and height in
// printer pixels, each product formed in double and truncated. A drawing whose size in
// millimetres or pixels is past the integer range cannot be laid out and is refused with its
// size in metres (`widthMetres`, worked out apart so that it stays finite); one that cannot be
// placed on sheets is refused by refusePlacement.
SheetLayout sizedLayout(const PrinterState& ps, const DrawingExtremes& d, bool profile,
                        double widthMm, double widthMetres)
{
    SheetLayout out;
    out.in = tilingInput(ps, d);
    const double heightMm = d.top - d.bottom;
    const double width = widthMm * ps.rezX * 0.03937;
    const double height = heightMm * ps.rezY * 0.03937;
    if (!truncatesToInteger(widthMm) || !truncatesToInteger(heightMm) ||
        !truncatesToInteger(width) || !truncatesToInteger(height))
        throw DrawingTooLargeException(widthMetres, d.top / 1000.0 - d.bottom / 1000.0);
    if (const Placement p = placement(ps, out.in, profile); !p.down || !p.across)
        refusePlacement(p, d, widthMetres);
    out.width = truncToInt(width);
    out.height = truncToInt(height);
    return out;
}

// The grid a drawing's layout plans for, or none where it cannot be worked out: the printing
// grid then reports that in its own words.
SheetGrid plannedGridOrNone(const SheetLayout& layout)
{
    try {
        return plannedGridCrossSec(layout.in, layout.width, layout.height);
    } catch (...) {
        return {};
    }
}

// Says why a station is not printed for its size or place: in a box of its own, or, in a job
// that refuses several, as one line of the box at the job's end.
void refuseForSizeOrPlace(PrinterState& ps, const QString& message, const QString& line)
{
    if (ps.gatherSizeOrPlaceRefusals)
        ps.sizeOrPlaceRefusals << line;
    else
        platform().messageBox(message);
    ps.jobSaidWhy = true;
}

// The box that names every station of a job refused for its size or place, one line each with
// its own reason.
QString sizeOrPlaceRefusalsMessage(const QStringList& lines, bool nothingPrinted)
{
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    QStringList box{
        QStringLiteral("These %1 stations were not printed:").arg(c.toString(lines.size()))};
    box += lines.mid(0, kMaxListedRefusals);
    if (lines.size() > kMaxListedRefusals)
        box << QStringLiteral("and %1 more.").arg(c.toString(lines.size() - kMaxListedRefusals));
    if (nothingPrinted) box << QStringLiteral("Nothing was printed.");
    return box.join(kLineEnd);
}
} // namespace

DrawingTooLargeException::DrawingTooLargeException(double widthMetres, double heightMetres)
    : DrawingRefusedException(QStringLiteral("The drawing is %1, too large to be laid out on "
                                             "sheets")
                                  .arg(sizeInMetres(widthMetres, heightMetres))),
      m_width(widthMetres), m_height(heightMetres)
{
}

QString DrawingTooLargeException::refusal(const QString& drawing) const
{
    return tooLargeMessage(m_width, m_height, drawing);
}

QString DrawingTooLargeException::reason() const
{
    return tooLargeReason(m_width, m_height);
}

DrawingTooFarException::DrawingTooFarException(double metres, FarOut where)
    : DrawingRefusedException(QStringLiteral("The drawing lies ") + tooFarReason(metres, where)),
      m_metres(metres), m_where(where)
{
}

QString DrawingTooFarException::refusal(const QString& drawing) const
{
    return tooFarMessage(m_metres, m_where, drawing);
}

QString DrawingTooFarException::reason() const
{
    return tooFarReason(m_metres, m_where);
}

SheetLayout crossSecLayout(const PrinterState& ps, const DesignState& ds, int index)
{
    const DrawingExtremes d = crossSecExtremes(ds, index);
    return sizedLayout(ps, d, false, d.right * 2.0, d.right / 1000.0 * 2.0);
}

SheetLayout profileLayout(const PrinterState& ps, Dou3Array& profile)
{
    const DrawingExtremes d = profileExtremes(profile);
    return sizedLayout(ps, d, true, d.right - d.left, d.right / 1000.0 - d.left / 1000.0);
}

CrossSecJobPlan crossSecJobPlan(const PrinterState& ps, const DesignState& ds)
{
    CrossSecJobPlan plan;
    if (ps.rezX != ps.rezY) return plan;
    for (int i = 0; i <= ds.loaded.numberXSEC - 1 && i <= ds.loaded.xSecDeckShell.uBound(); ++i) {
        try {
            const SheetLayout layout = crossSecLayout(ps, ds, i);
            const qint64 sheets =
                plannedGridCrossSec(layout.in, layout.width, layout.height).sheets();
            if (sheets <= kMaxSheets)
                plan.sheets += sheets;
            else
                ++plan.refusedForSizeOrPlace;
        } catch (const DrawingRefusedException&) {
            ++plan.refusedForSizeOrPlace;
        } catch (...) {
            // The station says what fails when its turn comes.
        }
    }
    return plan;
}

bool crossSecJobFits(PrinterState& ps, const DesignState& ds)
{
    const CrossSecJobPlan plan = crossSecJobPlan(ps, ds);
    const qint64 sheets = plan.sheets;
    if (sheets <= kMaxSheets) {
        ps.gatherSizeOrPlaceRefusals = plan.refusedForSizeOrPlace > 1;
        return true;
    }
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
    return showPrintDialog(deref(ps.thePrinterSetup));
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

namespace {
// A further copy of a sheet already printed, on a page of its own: the page again, without the
// reports or notes its first copy made.
void drawCopy(PrinterState& ps, const std::function<void()>& draw)
{
    beginSheetPage(ps);
    const QuietScope quiet;
    const DumpFile::CopyScope noNotes;
    draw();
}
} // namespace

bool printSheet(PrinterState& ps, const std::function<void()>& draw, void (*reportFailure)())
{
    beginSheetPage(ps);
    if (!ps.gPrinter) return false;
    draw();
    if (ps.copies.copies <= 1) return true;
    if (ps.copies.collate) {
        ps.sheetsToCopy.append({draw, reportFailure});
        return true;
    }
    for (int copy = 2; copy <= ps.copies.copies; ++copy)
        drawCopy(ps, draw);
    return true;
}

void printCollatedCopies(PrinterState& ps)
{
    const QList<KeptSheet> sheets = std::exchange(ps.sheetsToCopy, {});
    // A job that could not go on prints no copies of it.
    if (ps.cancelPrint) return;
    const KeptSheet* current = nullptr;
    try {
        for (int copy = 2; copy <= ps.copies.copies; ++copy)
            for (const KeptSheet& sheet : sheets) {
                current = &sheet;
                drawCopy(ps, sheet.draw);
            }
    } catch (const OutputCutShortException&) {
        // The job's end names the file that could not be written whole.
        ps.jobSaidWhy = true;
    } catch (...) {
        // Each drawing step reports its own failures, so what gets here (memory, a page that
        // could not be begun) would stop the print that drew the sheet: it is named in that
        // print's words, and the job ends as usual.
        if (current && current->reportFailure) current->reportFailure();
        ps.jobSaidWhy = true;
    }
}

namespace {
// How the two prints name a failure that stops them; called inside the handler.
void reportCrossSectionFailure()
{
    report::spacedMethod(report::Owner::Class, kWinMain, QStringLiteral("printCrossSection"),
                         report::caughtReason());
}

void reportProfileFailure()
{
    report::boxedMethod(report::Owner::Class, kWinMain, QStringLiteral("printProfile"),
                        report::caughtReason());
}

// Station `index` alone, as its sheets draw it: the only station (index 0) of a design that has
// the extents setStationExtents set, whether the file has skin, and the station's four outline
// lists, shared with the design. An outline that the design lacks at `index` is lacking here
// too, so the drawing fails as it would have.
DesignState stationAlone(const DesignState& ds, int index)
{
    DesignState one;
    one.loaded.fSkin = ds.loaded.fSkin;
    auto keep = [index](const Array<Ref<Dou2Array>>& lists, Array<Ref<Dou2Array>>& kept) {
        if (index >= 0 && index <= lists.uBound()) kept.append(lists(index));
    };
    keep(ds.loaded.xSecHullShell, one.loaded.xSecHullShell);
    keep(ds.loaded.xSecDeckShell, one.loaded.xSecDeckShell);
    keep(ds.loaded.xSecHullSkin, one.loaded.xSecHullSkin);
    keep(ds.loaded.xSecDeckSkin, one.loaded.xSecDeckSkin);
    one.currentDeckHt = ds.currentDeckHt;
    one.currentHullDepth = ds.currentHullDepth;
    one.currentSeamHalfWidth = ds.currentSeamHalfWidth;
    one.currentSeamHt = ds.currentSeamHt;
    return one;
}

// A profile's measures as its sheets draw them, and nothing else of the design.
DesignState profileMeasuresAlone(const DesignState& ds)
{
    DesignState measures;
    measures.currentDeckHt = ds.currentDeckHt;
    measures.currentHullDepth = ds.currentHullDepth;
    measures.profileLength = ds.profileLength;
    return measures;
}
} // namespace

void setStationExtents(DesignState& ds, int index)
{
    Dou2Array& deck = deref(ds.loaded.xSecDeckShell(index));
    Dou2Array& hull = deref(ds.loaded.xSecHullShell(index));
    ds.currentDeckHt = deck.get2(0);
    const int last = deck.uBound();
    ds.currentSeamHalfWidth = deck.get1(last);
    ds.currentSeamHt = deck.get2(last);
    ds.currentHullDepth = hull.get2(0);
}

void drawCrossSecSheet(PrinterState& ps, const DesignState& ds, int index,
                       const QString& description, const QString& id, int offX, int offY)
{
    drawDescription(ps.gPrinter, ps.rezX, description + QStringLiteral(" Grid : ") + id);
    QPainter& g = deref(ps.gPrinter).painter();
    drawWaterCircleCrossSec(g, ps.rezX, offX, offY, ds.currentDeckHt, ds.currentHullDepth,
                            ds.currentSeamHalfWidth);
    drawGridCrossSec(g, ps.rezX, ps.paperWthPix, ps.paperHtPix, offX, offY, ds.currentHullDepth,
                     ds.currentDeckHt, ds.currentSeamHalfWidth, ds.currentSeamHt);
    drawShellWhich(ps, ds, offX, offY, index);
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

        setStationExtents(ds, index);

        // In a job of several stations a refused one is named; the others print.
        const QString position = QString::number(ds.loaded.xSecPosition(index));
        const QString name = ds.loaded.numberXSEC > 1
                                 ? QStringLiteral("The station at position %1").arg(position)
                                 : QString();
        // The sheets go by how far every outline reaches, skin included.
        SheetLayout layout;
        try {
            layout = crossSecLayout(ps, ds, index);
        } catch (const DrawingRefusedException& e) {
            refuseForSizeOrPlace(ps, e.refusal(name),
                                 QStringLiteral("Position %1: %2").arg(position, e.reason()));
            return;
        }
        ds.currentExtremes = layout.in.drawing;
        if (const SheetGrid planned = plannedGridOrNone(layout); planned.sheets() > kMaxSheets) {
            refuseForSizeOrPlace(
                ps, tooManySheetsMessage(planned, name),
                QStringLiteral("Position %1: %2").arg(position, tooManySheetsReason(planned)));
            return;
        }
        const SheetGrid grid = sheetGridCrossSec(layout.in, layout.width, layout.height, name);
        if (grid.isEmpty()) ps.jobSaidWhy = true;

        // The station as its sheets are drawn from it, shared by them and by their copies.
        const auto station = std::make_shared<const DesignState>(stationAlone(ds, index));
        const TilingInput in = layout.in;
        for (int row = 1; row <= grid.numRow; ++row) {
            if (ps.cancelPrint) break;
            for (int col = 1; col <= grid.numCol; ++col) {
                const auto draw = [&ps, station, description, in, grid, col, row] {
                    int offX = 0, offY = 0;
                    getOffsetX_OffsetY_CrossSec(in, grid.numCol, grid.numRow, col, row, offX, offY);
                    drawCrossSecSheet(ps, *station, 0, description, rsGridID(col, row), offX, offY);
                };
                const bool printed = printSheet(ps, draw, reportCrossSectionFailure);
                if (!printed) {
                    ps.cancelPrint = true;
                    break;
                }
            }
        }
    } catch (const OutputCutShortException&) {
        // The job's end names the file that could not be written whole.
        ps.jobSaidWhy = true;
    } catch (...) {
        reportCrossSectionFailure();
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
        for (int i = 1; i <= n; ++i) {
            if (ds.currentDeckHt < rows.get2(i)) ds.currentDeckHt = rows.get2(i);
            if (rows.get3(i) < ds.currentHullDepth) ds.currentHullDepth = rows.get3(i);
        }

        // The sheets go by how far the outline reaches, from its smallest position to its
        // largest.
        SheetLayout layout;
        try {
            layout = profileLayout(ps, rows);
        } catch (const DrawingRefusedException& e) {
            platform().messageBox(e.refusal());
            ps.jobSaidWhy = true;
            return;
        }
        // Its length lies within the integer range once the layout does.
        ds.profileLength = truncToInt(std::abs(rows.get1(0) - rows.get1(n)));
        ds.currentExtremes = layout.in.drawing;
        const SheetGrid grid = sheetGridProfile(layout.in, layout.width, layout.height);
        if (grid.isEmpty()) ps.jobSaidWhy = true;

        // The profile's measures as its sheets are drawn from them, shared by them and by their
        // copies.
        const auto measured = std::make_shared<const DesignState>(profileMeasuresAlone(ds));
        const TilingInput in = layout.in;
        for (int row = 1; row <= grid.numRow; ++row) {
            for (int col = 1; col <= grid.numCol; ++col) {
                const auto draw = [&ps, measured, profile, description, in, grid, col, row] {
                    int offX = 0, offY = 0;
                    getOffsetX_OffsetY_Profile(in, grid.numCol, grid.numRow, col, row, offX, offY);
                    drawProfileSheet(ps, *measured, profile, description, rsGridID(col, row), offX,
                                     offY);
                };
                printSheet(ps, draw, reportProfileFailure);
            }
        }
    } catch (const OutputCutShortException&) {
        ps.jobSaidWhy = true;
    } catch (...) {
        reportProfileFailure();
        ps.jobSaidWhy = true;
    }
}

void drawProfileSheet(PrinterState& ps, const DesignState& ds, const Ref<Dou3Array>& profile,
                      const QString& description, const QString& id, int offX, int offY)
{
    drawDescription(ps.gPrinter, ps.rezX, description + QStringLiteral("Grid: ") + id);
    QPainter& g = deref(ps.gPrinter).painter();
    drawWaterCircleProfile(g, ps.rezX, offX, offY, ds.currentDeckHt, ds.currentHullDepth,
                           ds.profileLength);
    drawGridProfile(g, ps.rezX, ps.paperWthPix, ps.paperHtPix, offX, offY, ds.currentDeckHt,
                    ds.currentHullDepth, ds.profileLength);
    drawProfile(g, ps.rezX, ps.rezY, offX, offY, profile, ps.polyPoint);
}

bool runPrintJob(PrinterState& ps, const std::function<void()>& adopt,
                 const std::function<void()>& print)
{
    keepHeapSlack();
    ps.cancelPrint = false;
    ps.pageWaitingToPrint = false;
    ps.jobSaidWhy = false;
    ps.gatherSizeOrPlaceRefusals = false;
    ps.sizeOrPlaceRefusals.clear();
    ps.copies = {};
    ps.sheetsToCopy.clear();
    endPrintJob(ps); // a page left from an earlier job is not this job's
    struct JobEnd
    {
        PrinterState& ps;
        ~JobEnd()
        {
            ps.sheetsToCopy.clear();
            endPrintJob(ps);
        }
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
    ps.copies = deref(ps.thePrinterSetup).copiesToPrint();
    ps.pageWaitingToPrint = true;
    if (print) print();
    printCollatedCopies(ps);
    const bool nothingPrinted = ps.pageWaitingToPrint && !ps.cancelPrint;
    if (!ps.sizeOrPlaceRefusals.isEmpty())
        platform().messageBox(sizeOrPlaceRefusalsMessage(ps.sizeOrPlaceRefusals, nothingPrinted));
    ps.gatherSizeOrPlaceRefusals = false;
    ps.sizeOrPlaceRefusals.clear();
    if (nothingPrinted) {
        ps.pageWaitingToPrint = false;
        if (!ps.jobSaidWhy) platform().messageBox(kNothingPrinted);
    }
    return true;
}

void endPrintJob(PrinterState& ps) noexcept
{
    Ref<Graphics> page = std::move(ps.gPrinter);
    ps.gPrinter = nullptr;
    if (!page) return;
    // Ends the job from destructors too: a box that cannot be shown must not take the program
    // down.
    try {
        const QString unfinished = page->finish();
        if (!unfinished.isEmpty()) platform().messageBox(unfinished);
    } catch (...) {
    }
}

} // namespace vp
