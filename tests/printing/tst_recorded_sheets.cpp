// Sheets printed on a printer that records what it is handed: circles centred exactly on their
// centres with exactly their radii, lines and outline vertices exactly where they were worked
// out, for a station's sheet and a profile's; and, over every sheet of a print, every outline
// vertex on the paper, skin and tumblehome included, while grid, seam line and circles keep
// the places the station's first and last rows give them.
#include "model/PrintFileReader.h"
#include "platform/Graphics.h"
#include "platform/testing/FakePlatform.h"
#include "printing/CrossSecSheet.h"
#include "printing/PrintJobs.h"
#include "printing/ProfileSheet.h"
#include "printing/SheetGeometry.h"
#include "tests/support/Outlines.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/WholeGrid.h"

#include <QFile>
#include <QtTest>

using namespace vp;
using namespace vp::test;

Q_DECLARE_METATYPE(vp::DesignState)

namespace {
// The worked station of three columns and two rows at 300 dpi: seam half-width 300 mm, deck
// 200 mm, hull -150 mm.
const QList<QPointF> kHull{{0, -150}, {180, -105}, {285, -30}, {300, 40}};
const QList<QPointF> kDeck{{0, 200}, {150, 180}, {300, 40}};

PrinterState printer300(const RecordingPrinter& printer)
{
    PrinterState ps;
    ps.rezX = ps.rezY = printer.resolution();
    ps.paperWthPix = printer.width();
    ps.paperHtPix = printer.height();
    return ps;
}

// What `draw` puts on a recording printer as the job's page.
template <class Draw> Recording recorded(PrinterState& ps, RecordingPrinter& printer, Draw draw)
{
    ps.gPrinter = std::make_shared<PrinterGraphics>(printer, nullptr);
    ps.pageWaitingToPrint = true;
    draw();
    ps.gPrinter->finish();
    ps.gPrinter = nullptr;
    return printer.recorded();
}

QPen pen(QRgb rgb, int opacity, double width)
{
    QPen p(QColor(qRed(rgb), qGreen(rgb), qBlue(rgb), qRound(opacity * 255.0 / 100.0)));
    p.setWidthF(width);
    return p;
}

// A polyline's vertices, a vertex repeated in place counted once.
QPolygonF distinct(const QPolygonF& points)
{
    QPolygonF out;
    for (const QPointF& p : points)
        if (out.isEmpty() || out.last() != p) out << p;
    return out;
}

QPolygonF pagePoints(const Array<int>& zeroBased)
{
    QPolygonF out;
    for (int i = 0; i + 1 <= zeroBased.uBound(); i += 2)
        out << QPointF(zeroBased(i), zeroBased(i + 1));
    return out;
}

QString text(const QPolygonF& p)
{
    QStringList out;
    for (const QPointF& q : p)
        out << QString("(%1, %2)").arg(q.x()).arg(q.y());
    return out.join(' ');
}

// The outlines of each page drawn with the pen of `colour` and width 1, by page.
QMap<int, QPolygonF> outlineByPage(const Recording& r, QRgb colour)
{
    QMap<int, QPolygonF> out;
    for (const Recording::Polyline& p : Recording::inColour(r.polylines, colour))
        if (p.pen.widthF() == 1.0) {
            if (out.contains(p.page)) qWarning("two outlines of one colour on page %d", p.page);
            out[p.page] = distinct(p.points);
        }
    return out;
}

// Every vertex of the outline lies on the printable area (0 to width - 1, 0 to height - 1) of
// at least one of the sheets. The outline is the same on every sheet, moved by that sheet's
// origin, so vertex i of one sheet is vertex i of every other.
void checkEveryVertexOnPaper(const QMap<int, QPolygonF>& pages, int width, int height,
                             const char* what)
{
    QVERIFY2(!pages.isEmpty(), what);
    const int count = int(pages.first().size());
    QVERIFY(count >= 3);
    for (int i = 0; i < count; ++i) {
        bool onPaper = false;
        for (const QPolygonF& points : pages) {
            QCOMPARE(int(points.size()), count);
            const QPointF v = points[i];
            onPaper |= v.x() >= 0 && v.x() <= width - 1 && v.y() >= 0 && v.y() <= height - 1;
        }
        QVERIFY2(onPaper, qPrintable(QString("%1: vertex %2 of %3, at %4 on the first sheet, is on "
                                             "no sheet")
                                         .arg(what)
                                         .arg(i)
                                         .arg(count)
                                         .arg(text({pages.first()[i]}))));
    }
}

// The design of one of the example files, as the reader leaves it.
DesignState example(const char* name, PrintFileKind kind)
{
    QFile f(QStringLiteral(VP_EXAMPLES) + QLatin1Char('/') + QLatin1String(name));
    DesignState ds;
    ds.loaded.profile_Pos_Ht_Dpth.makeNew();
    ds.loaded.profileHoldBow.makeNew();
    ds.loaded.profileHoldStern.makeNew();
    if (!f.open(QIODevice::ReadOnly) || readPrintFile(f.readAll(), ds.loaded).kind != kind)
        qFatal("cannot read %s", name);
    return ds;
}
} // namespace

class TestRecordedSheets : public QObject
{
    Q_OBJECT
  private slots:
    void stationCirclesAreExact();
    void stationLinesAreExact();
    void stationOutlineVerticesAreExact();
    void profileCirclesAreExact();
    void profileLinesAreExact();
    void profileOutlineVerticesAreExact();
    void everyStationOutlineOnPaper_data();
    void everyStationOutlineOnPaper();
    void exampleStationsOnPaper();
    void exampleProfilesOnPaper_data();
    void exampleProfilesOnPaper();
};

void TestRecordedSheets::stationCirclesAreExact()
{
    FakePlatform fake;
    RecordingPrinter printer;
    PrinterState ps = printer300(printer);
    // Deck 300 mm, seam 280 mm: radii up to 160 mm about the origin, up to 68 mm about the
    // point 200 mm above it.
    const Recording r = recorded(ps, printer, [&] {
        drawWaterCircleCrossSec(ps.gPrinter->painter(), 300, 1275, 3000, 300, -150, 280);
    });
    const QList<int> radii{12, 47, 118, 189, 307, 496, 803, 1299, 1890};
    QList<QPair<QPointF, double>> expected; // centre, radius
    for (int radius : radii)
        expected << qMakePair(QPointF(1275, 3000), double(radius));
    // Above the waterline by 200 mm, the centre's top truncated toward zero: 637, and 638 for
    // the 68 mm circle whose top lies above the page.
    for (int radius : radii.mid(0, 7))
        expected << qMakePair(QPointF(1275, radius == 803 ? 638 : 637), double(radius));
    QCOMPARE(r.ellipses.size(), 2 * expected.size());
    for (int i = 0; i < r.ellipses.size(); ++i) {
        const Recording::Ellipse& e = r.ellipses[i];
        const auto [centre, radius] = expected[i / 2];
        QCOMPARE(e.box, QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
        QCOMPARE(e.centre(), centre);
        const QRgb colour = i < 2 * radii.size() ? 0x00FFFF : 0x008040;
        // A faint band 10 pixels wide, then the opaque line.
        QCOMPARE(e.pen.color(), pen(colour, i % 2 ? 100 : 10, 1).color());
        QCOMPARE(e.pen.widthF(), i % 2 ? 1.0 : 10.0);
    }
    QVERIFY(fake.events.isEmpty());
}

void TestRecordedSheets::stationLinesAreExact()
{
    FakePlatform fake;
    RecordingPrinter printer;
    PrinterState ps = printer300(printer);
    const Recording r = recorded(ps, printer, [&] {
        drawGridCrossSec(ps.gPrinter->painter(), 300, 2400, 3150, 1275, 1500, -180, 120, 100, 90);
    });
    struct L
    {
        QLineF line;
        QRgb colour;
        int opacity;
        double width;
    };
    const QList<L> expected{
        {{0, 1500, 2400, 1500}, 0x00FFFF, 20, 20}, // the waterline's band
        {{0, 1500, 2400, 1500}, 0x00FFFF, 100, 1}, // and line
        {{0, 2090, 2400, 2090}, 0x666666, 100, 1}, // rows below it
        {{0, 2681, 2400, 2681}, 0x666666, 100, 1},
        {{0, 909, 2400, 909}, 0x666666, 100, 1},    // the row above it
        {{1865, 0, 1865, 3150}, 0x666666, 100, 1},  // right of the centre line
        {{684, 0, 684, 3150}, 0x666666, 100, 1},    // left of it
        {{1275, 0, 1275, 3150}, 0x666666, 100, 1},  // the centre line
        {{1275, 1500, 684, 909}, 0x000000, 100, 1}, // the diagonals from the centre node
        {{1275, 1500, 684, 2090}, 0x000000, 100, 1},
        {{1275, 1500, 1865, 909}, 0x000000, 100, 1},
        {{1275, 1500, 1865, 2090}, 0x000000, 100, 1},
        {{93, 437, 2456, 437}, 0xF4BC00, 20, 20}, // the seam's band
        {{93, 437, 2456, 437}, 0xF4BC00, 100, 1}, // and line
    };
    QCOMPARE(r.lines.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(r.lines[i].line, expected[i].line);
        QCOMPARE(r.lines[i].pen.color(), pen(expected[i].colour, expected[i].opacity, 1).color());
        QCOMPARE(r.lines[i].pen.widthF(), expected[i].width);
    }
    QVERIFY(r.ellipses.isEmpty() && r.polylines.isEmpty());
}

void TestRecordedSheets::stationOutlineVerticesAreExact()
{
    FakePlatform fake;
    RecordingPrinter printer;
    PrinterState ps = printer300(printer);
    const DesignState ds =
        station({{0, -150}, {200, -100}, {250, 0}}, {{0, 120}, {180, 100}, {250, 0}},
                {{0, -160}, {260, 0}}, {{0, 130}, {260, 0}});
    Array<int> shell;
    const Recording r = recorded(ps, printer, [&] {
        drawShellWhich(ps, ds, 3000, 2000, 0);
        shell = ps.polyPoint;
    });
    // The worked outline: hull up, deck in to its top, mirrored back down to the keel.
    const QPolygonF outline{{3000, 3772}, {5362, 3181}, {5953, 2000}, {5126, 819}, {3000, 583},
                            {874, 819},   {47, 2000},   {638, 3181},  {3000, 3772}};
    QCOMPARE(distinct(pagePoints(shell)), outline);
    const QPolygonF skin{{3000, 3890}, {6071, 2000}, {3000, 465}, {-71, 2000}, {3000, 3890}};
    QCOMPARE(distinct(pagePoints(ps.polySkinPoint)), skin);
    // Each outline twice: the thin line, then the faint wide band along the same vertices.
    QCOMPARE(r.polylines.size(), 4);
    const struct
    {
        QPolygonF points;
        QRgb colour;
        int opacity;
        double width;
    } expected[] = {{outline, 0x000000, 100, 1},
                    {outline, 0x666666, 20, 20},
                    {skin, 0xFF0000, 100, 1},
                    {skin, 0xFF0000, 20, 20}};
    for (int i = 0; i < 4; ++i) {
        const Recording::Polyline& p = r.polylines[i];
        QCOMPARE(distinct(p.points), expected[i].points);
        QCOMPARE(p.pen.color(), pen(expected[i].colour, expected[i].opacity, 1).color());
        QCOMPARE(p.pen.widthF(), expected[i].width);
        QCOMPARE(p.brush.style(), Qt::NoBrush);
    }
}

void TestRecordedSheets::profileCirclesAreExact()
{
    FakePlatform fake;
    RecordingPrinter printer;
    PrinterState ps = printer300(printer);
    // 300 mm long, deck 350 mm: radii 46, 102 and 168 mm, about the start on the waterline and
    // about the point 200 mm above it.
    const Recording r = recorded(ps, printer, [&] {
        drawWaterCircleProfile(ps.gPrinter->painter(), 300, 1200, 3000, 350, -200, 300);
    });
    const QList<QPair<QPointF, int>> expected{{{1200, 3000}, 543},  {{1200, 3000}, 1205},
                                              {{1200, 3000}, 1984}, {{1200, 637}, 543},
                                              {{1200, 638}, 1205},  {{1200, 638}, 1984}};
    QCOMPARE(r.ellipses.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const auto [centre, radius] = expected[i];
        QCOMPARE(r.ellipses[i].box,
                 QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
        QCOMPARE(r.ellipses[i].pen.color(), pen(i < 3 ? 0x00FFFF : 0x008040, 70, 1).color());
    }
}

void TestRecordedSheets::profileLinesAreExact()
{
    FakePlatform fake;
    RecordingPrinter printer;
    PrinterState ps = printer300(printer);
    // 200 mm long, deck 300 mm, depth -100 mm, its start at (100, 2500).
    const Recording r = recorded(ps, printer, [&] {
        drawGridProfile(ps.gPrinter->painter(), 300, 2400, 3150, 100, 2500, 300, -100, 200);
    });
    const QRgb cyan = 0x00FFFF, green = 0x008040, grey = 0x666666;
    const QList<QPair<QLineF, QRgb>> expected{
        {{0, 2500, 2400, 2500}, cyan}, // the waterline
        {{0, 137, 2400, 137}, green},  // 200 mm above it
        {{0, 3090, 2400, 3090}, grey}, // 50 mm below it
        {{0, 1909, 2400, 1909}, grey}, // 50, 100 and 150 mm above it; 200 is the green line,
        {{0, 1318, 2400, 1318}, grey}, // 250 mm lies above the page
        {{0, 728, 2400, 728}, grey},      {{690, 0, 690, 3150}, grey}, // 50, 100 and 150 mm along
        {{1281, 0, 1281, 3150}, grey},    {{1871, 0, 1871, 3150}, grey},
        {{1281, 137, 690, -452}, grey}, // the diagonals from the nodes of the middle column
        {{1281, 137, 690, 728}, grey},    {{1281, 137, 1871, -452}, grey},
        {{1281, 137, 1871, 728}, grey},   {{1281, 1318, 690, 728}, grey},
        {{1281, 1318, 690, 1909}, grey},  {{1281, 1318, 1871, 728}, grey},
        {{1281, 1318, 1871, 1909}, grey}, {{1281, 2500, 690, 1909}, grey},
        {{1281, 2500, 690, 3090}, grey},  {{1281, 2500, 1871, 1909}, grey},
        {{1281, 2500, 1871, 3090}, grey},
    };
    QCOMPARE(r.lines.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(r.lines[i].line, expected[i].first);
        QCOMPARE(r.lines[i].pen.color(),
                 pen(expected[i].second, expected[i].second == grey ? 75 : 100, 1).color());
    }
}

void TestRecordedSheets::profileOutlineVerticesAreExact()
{
    FakePlatform fake;
    RecordingPrinter printer;
    PrinterState ps = printer300(printer);
    const Ref<Dou3Array> p = profileRows({{0, 100, -60}, {150, 80, -50}, {300, 50, -20}});
    const Recording r = recorded(ps, printer, [&] {
        drawProfile(ps.gPrinter->painter(), 300, 300, 100, 1500, p, ps.polyPoint);
    });
    // Along the deck, back along the keel: each value rounded, then moved to the start.
    QCOMPARE(r.polylines.size(), 1);
    QCOMPARE(
        r.polylines[0].points,
        QPolygonF({{100, 319}, {1872, 555}, {3643, 909}, {3643, 1736}, {1872, 2091}, {100, 2209}}));
    QVERIFY(r.polylines[0].closed);
    QCOMPARE(r.polylines[0].pen.color(), QColor(0, 0, 0));
}

void TestRecordedSheets::everyStationOutlineOnPaper_data()
{
    QTest::addColumn<DesignState>("ds");
    QTest::addColumn<int>("sheets");
    // The worked station keeps its three columns by two rows.
    QTest::newRow("worked station") << station(kHull, kDeck) << 6;
    // A skin 10 mm out all round reaches 10 mm past the shell on every side.
    QTest::newRow("10 mm skin") << station(kHull, kDeck,
                                           {{0, -160}, {188, -114}, {295, -36}, {310, 40}},
                                           {{0, 210}, {155, 190}, {310, 40}})
                                << 8;
    // A hull wider below its seam than at it.
    QTest::newRow("tumblehome") << station({{0, -150}, {220, -120}, {330, -20}, {300, 40}}, kDeck)
                                << 8;
}

void TestRecordedSheets::everyStationOutlineOnPaper()
{
    QFETCH(DesignState, ds);
    QFETCH(int, sheets);
    FakePlatform fake;
    RecordingPrinter printer;
    PrinterState ps = printer300(printer);
    const Recording r = recorded(ps, printer, [&] { printCrossSection(ps, ds, 0); });
    QVERIFY2(fake.boxes.isEmpty(), qPrintable(fake.boxes.join('|')));
    checkEveryVertexOnPaper(outlineByPage(r, 0x000000), 2400, 3150, "shell");
    if (ds.loaded.fSkin) checkEveryVertexOnPaper(outlineByPage(r, 0xFF0000), 2400, 3150, "skin");
    QCOMPARE(r.pages, sheets);

    // The grid, seam line and circles go by the shell's first and last rows, wherever the
    // sheet puts the origin: the hull's first point, on the centre line 150 mm down.
    QCOMPARE(ds.currentDeckHt, 200.0);
    QCOMPARE(ds.currentHullDepth, -150.0);
    QCOMPARE(ds.currentSeamHalfWidth, 300.0);
    QCOMPARE(ds.currentSeamHt, 40.0);
    const QMap<int, QPolygonF> shell = outlineByPage(r, 0x000000);
    const QRect page(-75, -75, 2550, 3300); // the printer's page, margins included
    for (auto it = shell.begin(); it != shell.end(); ++it) {
        const int offX = int(it.value().first().x());
        const int offY = int(it.value().first().y()) - 1772;
        QList<QLineF> lines;
        for (const Recording::Line& l : r.lines)
            if (l.page == it.key()) lines << l.line;
        QList<QLineF> expected;
        for (const SheetLine& l :
             crossSecGridLayout(300, 2400, 3150, offX, offY, -150, 200, 300, 40).lines)
            if (lineMeetsArea(l.x1, l.y1, l.x2, l.y2, l.width, page))
                expected << QLineF(l.x1, l.y1, l.x2, l.y2);
        QCOMPARE(lines, expected);
        QList<QRectF> circles;
        for (const Recording::Ellipse& e : r.ellipses)
            if (e.page == it.key()) circles << e.box;
        QList<QRectF> expectedCircles;
        for (const SheetCircle& c : crossSecCircleLayout(300, offX, offY, 200, -150, 300))
            if (circleMeetsArea(c.centreX(), c.centreY(), c.size / 2, c.width, page))
                expectedCircles << QRectF(c.left, c.top, c.size, c.size);
        QCOMPARE(circles, expectedCircles);
    }
}

void TestRecordedSheets::exampleStationsOnPaper()
{
    FakePlatform fake;
    DesignState ds = example("SampleKayakXsVSPF.txt", PrintFileKind::CrossSection);
    QVERIFY(ds.loaded.fSkin);
    for (int i = 0; i < ds.loaded.numberXSEC; ++i) {
        RecordingPrinter printer;
        PrinterState ps = printer300(printer);
        const Recording r = recorded(ps, printer, [&] { printCrossSection(ps, ds, i); });
        const QByteArray what = QStringLiteral("station %1").arg(i).toUtf8();
        checkEveryVertexOnPaper(outlineByPage(r, 0x000000), 2400, 3150, what + " shell");
        checkEveryVertexOnPaper(outlineByPage(r, 0xFF0000), 2400, 3150, what + " skin");
    }
    QVERIFY2(fake.boxes.isEmpty(), qPrintable(fake.boxes.join('|')));
}

void TestRecordedSheets::exampleProfilesOnPaper_data()
{
    QTest::addColumn<bool>("bow");
    QTest::newRow("bow") << true;
    QTest::newRow("stern") << false;
}

void TestRecordedSheets::exampleProfilesOnPaper()
{
    QFETCH(bool, bow);
    FakePlatform fake;
    DesignState ds = example("SampleKayakPfVSPF.txt", PrintFileKind::Profile);
    QCOMPARE(ds.loaded.crossSecOrProfile, 3);
    ds.loaded.profile_Pos_Ht_Dpth = bow ? ds.loaded.profileHoldBow : ds.loaded.profileHoldStern;
    RecordingPrinter printer;
    PrinterState ps = printer300(printer);
    const Recording r = recorded(ps, printer, [&] { printProfile(ps, ds, bow); });
    QMap<int, QPolygonF> outline;
    for (const Recording::Polyline& p : r.polylines)
        outline[p.page] = p.points;
    QCOMPARE(outline.size(), r.pages);
    checkEveryVertexOnPaper(outline, 2400, 3150, bow ? "bow" : "stern");
    // The stern starts 5 mm along, its fraction of a centimetre: its start, not position 0,
    // lies 2 pixels inside the first sheet.
    if (!bow) QCOMPARE(outline.first().first().x(), 2.0);
}

QTEST_MAIN(TestRecordedSheets)
#include "tst_recorded_sheets.moc"
