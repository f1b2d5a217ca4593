// The print-file reader under libFuzzer, and what the window does next with a file it read:
// whatever bytes a file holds, reading them into a fresh design must end either in a whole
// design or in a RuntimeException that the window reports; and a design that was read must give
// every station's extremes, the preview box, and the sheet layout and job count of every station
// or profile on a Letter page at 300 dpi, or refuse them with the program's own exception; and,
// for a job that may be printed, the first and the last sheet of each station or profile drawn
// on a recording printer, so that a sheet slow or huge to draw is a finding too.
// Never a crash, a hang, undefined behaviour or memory out of proportion to the file.
#include "model/PrintFileReader.h"
#include "platform/Exceptions.h"
#include "platform/Graphics.h"
#include "platform/testing/FakePlatform.h"
#include "preview/PreviewBox.h"
#include "printing/PrintJobs.h"
#include "printing/SheetGeometry.h"
#include "printing/SheetTiling.h"
#include "tests/support/RecordingPrinter.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace vp;

namespace {

// A read that ended normally left a design the window can preview and print: every list a
// station or profile needs, of matching lengths.
bool whole(const PrintFileRead& read, LoadedDesign& s)
{
    if (read.kind == PrintFileKind::CrossSection) {
        const int last = s.numberXSEC - 1;
        if (last < 0 || s.xSecPosition.uBound() != last || s.xSecHullShell.uBound() != last ||
            s.xSecDeckShell.uBound() != last)
            return false;
        for (int i = 0; i <= last; ++i) {
            if (!s.xSecHullShell(i) || !s.xSecDeckShell(i)) return false;
            if (s.fSkin && (!s.xSecHullSkin(i) || !s.xSecDeckSkin(i) ||
                            s.xSecHullSkin(i)->uBound() != s.xSecHullShell(i)->uBound() ||
                            s.xSecDeckSkin(i)->uBound() != s.xSecDeckShell(i)->uBound()))
                return false;
        }
        return s.crossSecOrProfile == 0;
    }
    if (read.kind == PrintFileKind::Profile) {
        const int last = s.profileHoldBow->uBound();
        return s.profileHoldStern->uBound() == last && s.profile_Pos_Ht_Dpth->uBound() == last;
    }
    return true;
}

// One step as the window takes it: the program's own exception is a refusal it reports, and
// the step is over. Anything else goes on to libFuzzer as a finding.
template <class Step> void refusable(Step step)
{
    try {
        step();
    } catch (const RuntimeException&) {
    }
}

// The window draws a preview when its words find nothing too far, so the box must then fit, and
// must not fit when they do.
template <class Box> void previewSaysWhy(bool tooFar, Box box)
{
    bool refused = false;
    try {
        box();
    } catch (const InvalidArgumentException&) {
        refused = true;
    }
    if (refused != tooFar) std::abort();
}

// The printer the layout is tried on: Letter with 0.25 in margins, at 300 dpi.
PrinterState letterAt300()
{
    PrinterState ps;
    ps.rezX = ps.rezY = 300;
    ps.paperWthPix = 2400;
    ps.paperHtPix = 3150;
    return ps;
}

// What a sheet's description says of the file, before the station or profile and the sheet.
QString description(const LoadedDesign& loaded)
{
    return QStringLiteral("Name: ") + loaded.sKayakName + QStringLiteral("\rCreated: ") +
           loaded.sCreateDateTime + QStringLiteral("\r");
}

// The first and the last sheet of a grid (one, when it has one), as column and row.
QList<QPoint> firstAndLastSheet(const SheetGrid& grid)
{
    if (grid.isEmpty()) return {};
    const QPoint last(grid.numCol, grid.numRow);
    return last == QPoint(1, 1) ? QList<QPoint>{last} : QList<QPoint>{QPoint(1, 1), last};
}

// Draws one sheet with `draw` on a recording printer's page (Letter with 0.25 in margins at
// 300 dpi, the printer state's page), as a print job's page.
template <class Draw> void drawSheet(const PrinterState& layoutState, Draw draw)
{
    test::RecordingPrinter printer;
    PrinterState ps = layoutState;
    ps.gPrinter = std::make_shared<PrinterGraphics>(printer, nullptr);
    ps.pageWaitingToPrint = false;
    draw(ps);
    ps.gPrinter->finish();
}

// Every sheet of a grid as a print lays it out: its origin and its id.
template <class Origin> void everySheet(const SheetGrid& grid, Origin origin)
{
    for (int row = 1; row <= grid.numRow; ++row)
        for (int col = 1; col <= grid.numCol; ++col) {
            int offX = 0, offY = 0;
            origin(col, row, offX, offY);
            rsGridID(col, row);
        }
}

// A cross-section design: the box every station previews in (over the extents the window
// establishes for all stations), each station's extremes and sheet layout, the job's sheet
// count and, for a job that may be printed, every sheet's origin.
void stations(const DesignState& ds, const PrinterState& ps)
{
    const LoadedDesign& loaded = ds.loaded;
    const int n = loaded.numberXSEC;
    refusable([&] {
        const preview::StationExtents e = preview::stationExtents(loaded);
        previewSaysWhy(!preview::stationsTooFar(loaded, e).isEmpty(), [&] {
            preview::crossSectionBox(e.maxSeamHalfWth, e.maxHullDepth, e.maxDeckHt);
        });
    });
    QList<SheetGrid> grids(n);
    QList<SheetLayout> layouts(n);
    for (int i = 0; i < n; ++i) {
        refusable([&] { crossSecExtremes(ds, i); });
        refusable([&] {
            layouts[i] = crossSecLayout(ps, ds, i);
            const QString name =
                n > 1 ? QStringLiteral("The station at position %1").arg(loaded.xSecPosition(i))
                      : QString();
            grids[i] = sheetGridCrossSec(layouts[i].in, layouts[i].width, layouts[i].height, name);
        });
    }
    // A job of more sheets than may be printed at once prints none.
    if (crossSecJobPlan(ps, ds).sheets > kMaxSheets) return;
    for (int i = 0; i < n; ++i)
        refusable([&] {
            everySheet(grids[i], [&](int col, int row, int& offX, int& offY) {
                getOffsetX_OffsetY_CrossSec(layouts[i].in, grids[i].numCol, grids[i].numRow, col,
                                            row, offX, offY);
            });
        });
    // The first and last sheet of each station, drawn as the print draws them.
    DesignState drawn = ds;
    for (int i = 0; i < n; ++i)
        refusable([&] {
            setStationExtents(drawn, i);
            const QString station = description(loaded) + QStringLiteral("Position: ") +
                                    QString::number(loaded.xSecPosition(i)) + QStringLiteral("\r");
            for (const QPoint sheet : firstAndLastSheet(grids[i])) {
                int offX = 0, offY = 0;
                getOffsetX_OffsetY_CrossSec(layouts[i].in, grids[i].numCol, grids[i].numRow,
                                            sheet.x(), sheet.y(), offX, offY);
                drawSheet(ps, [&](PrinterState& page) {
                    drawCrossSecSheet(page, drawn, i, station, rsGridID(sheet.x(), sheet.y()), offX,
                                      offY);
                });
            }
        });
}

// One profile: its preview box (over the measures the window takes), its extremes, and its
// sheet layout with every sheet's origin, when it may be printed.
void profile(const LoadedDesign& loaded, const Ref<Dou3Array>& list, const PrinterState& ps)
{
    Dou3Array& rows = deref(list);
    refusable([&] {
        const preview::ProfileMeasures m = preview::profileMeasures(rows);
        previewSaysWhy(!preview::profileTooFar(m, QStringLiteral("bow")).isEmpty(),
                       [&] { preview::profileBox(m.length, m.hullDepth, m.deckHt); });
    });
    refusable([&] { profileExtremes(rows); });
    refusable([&] {
        const SheetLayout layout = profileLayout(ps, rows);
        const SheetGrid grid = sheetGridProfile(layout.in, layout.width, layout.height);
        everySheet(grid, [&](int col, int row, int& offX, int& offY) {
            getOffsetX_OffsetY_Profile(layout.in, grid.numCol, grid.numRow, col, row, offX, offY);
        });
        // The first and last sheet, drawn as the print draws them, by the profile's measures.
        const preview::ProfileMeasures m = preview::profileMeasures(rows);
        DesignState drawn;
        drawn.currentDeckHt = m.deckHt;
        drawn.currentHullDepth = m.hullDepth;
        drawn.profileLength = truncToInt(m.length);
        for (const QPoint sheet : firstAndLastSheet(grid)) {
            int offX = 0, offY = 0;
            getOffsetX_OffsetY_Profile(layout.in, grid.numCol, grid.numRow, sheet.x(), sheet.y(),
                                       offX, offY);
            drawSheet(ps, [&](PrinterState& page) {
                drawProfileSheet(page, drawn, list, description(loaded),
                                 rsGridID(sheet.x(), sheet.y()), offX, offY);
            });
        }
    });
}

// What the window does next with a design that was read, without the window.
void afterRead(const PrintFileRead& read, const LoadedDesign& loaded)
{
    DesignState ds;
    ds.loaded = loaded;
    const PrinterState ps = letterAt300();
    if (read.kind == PrintFileKind::CrossSection) {
        stations(ds, ps);
        return;
    }
    // A bow-and-stern file previews and prints each of its two profiles in turn; a file of one
    // profile, its working profile. A kind the reader did not know shows nothing.
    switch (loaded.crossSecOrProfile) {
    case 1:
    case 2:
        profile(loaded, loaded.profile_Pos_Ht_Dpth.ref(), ps);
        break;
    case 3:
        profile(loaded, loaded.profileHoldBow.ref(), ps);
        profile(loaded, loaded.profileHoldStern.ref(), ps);
        break;
    default:
        break;
    }
}

} // namespace

// What the leak checker leaves alone: the system libraries that Qt loads for the description's
// fonts keep what they allocate for the life of the process (the tests' cmake/lsan.supp).
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libQt6Gui\nleak:libQt6Core\nleak:libQt6Widgets\n"
           "leak:libdbus\n";
}

// The sheet description lays out text, which needs a QGuiApplication (fonts); with no screen
// to show anything on, it runs on the offscreen platform, chosen before it is made.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* const app = new QGuiApplication(*argc, *argv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The scripted platform: the program's message boxes are recorded, never shown.
    static FakePlatform* const silent = new FakePlatform();
    silent->clear();

    LoadedDesign s;
    s.profile_Pos_Ht_Dpth.makeNew();
    s.profileHoldBow.makeNew();
    s.profileHoldStern.makeNew();
    PrintFileRead read;
    try {
        // The fuzzer's own buffer, not a copy: a read past its end is caught.
        read = readPrintFile(QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                     static_cast<qsizetype>(size)),
                             s);
    } catch (const std::exception&) {
        return 0; // a reported fault of the file
    }
    if (!whole(read, s)) std::abort();
    afterRead(read, s);
    return 0;
}
