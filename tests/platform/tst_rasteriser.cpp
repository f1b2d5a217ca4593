// The rasteriser against its definitions worked out pixel by pixel: lines by both tie rules,
// oval fills and outlines, pies; the spans cover each pixel once, stay in the area, and do not
// depend on the order of a line's ends; mirror images come out as mirror images.
#include "platform/Rasteriser.h"

#include <QtTest>

#include <cmath>
#include <random>
#include <set>

using namespace vp;
using namespace vp::raster;

namespace {

using Pixel = std::pair<qint64, qint64>; // column, row
using Pixels = std::set<Pixel>;

// The pixels of the spans; fails the test when a pixel comes twice.
Pixels pixelsOf(const SpanList& list, bool* twice = nullptr)
{
    Pixels out;
    for (const Span& s : list.spans)
        for (qint64 x = s.left; x <= s.right; ++x)
            if (!out.insert({x, s.row}).second && twice) *twice = true;
    return out;
}

// A line by its definition: at every whole step along the longer axis, the nearest pixel across,
// both or the even one on a tie; whole ends only.
Pixels lineByDefinition(qint64 x1, qint64 y1, qint64 x2, qint64 y2, Tie tie, const QRect& area)
{
    Pixels out;
    auto keep = [&](qint64 x, qint64 y) {
        if (area.contains(int(x), int(y))) out.insert({x, y});
    };
    const bool xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
    if (x1 == x2 && y1 == y2) {
        keep(x1, y1);
        return out;
    }
    const qint64 u1 = xMajor ? x1 : y1, v1 = xMajor ? y1 : x1;
    const qint64 u2 = xMajor ? x2 : y2, v2 = xMajor ? y2 : x2;
    for (qint64 u = std::min(u1, u2); u <= std::max(u1, u2); ++u) {
        // Across, doubled so that a half is whole: 2 * (v1 + (u - u1) * (v2 - v1) / (u2 - u1)).
        const qint64 num = 2 * (v1 * (u2 - u1) + (u - u1) * (v2 - v1));
        qint64 den = 2 * (u2 - u1);
        qint64 n = num;
        if (den < 0) {
            den = -den;
            n = -n;
        }
        // The nearest whole numbers below and above n / den.
        const double exact = double(n) / double(den);
        const qint64 below = qint64(std::floor(exact));
        const qint64 twiceRest = 2 * (n - below * den);
        QList<qint64> across;
        if (twiceRest < den)
            across << below;
        else if (twiceRest > den)
            across << below + 1;
        else if (tie == Tie::Both)
            across << below << below + 1;
        else
            across << ((below & 1) == 0 ? below : below + 1);
        for (qint64 v : across)
            keep(xMajor ? u : v, xMajor ? v : u);
    }
    return out;
}

// Whether the centre of pixel (i, j) lies in the ellipse inscribed in `box`, in floating point
// with the halves exact.
bool inOval(const QRect& box, qint64 i, qint64 j)
{
    if (!box.contains(int(i), int(j))) return false;
    const double u = (2.0 * i + 1 - 2.0 * box.left() - box.width()) / box.width();
    const double v = (2.0 * j + 1 - 2.0 * box.top() - box.height()) / box.height();
    return u * u + v * v <= 1.0 + 1e-12;
}

template <class In> Pixels region(const QRect& box, In&& in)
{
    Pixels out;
    for (qint64 j = box.top() - 1; j <= box.bottom() + 1; ++j)
        for (qint64 i = box.left() - 1; i <= box.right() + 1; ++i)
            if (in(i, j)) out.insert({i, j});
    return out;
}

// The pixels of a set with a neighbour left, right, above or below outside it.
Pixels border(const Pixels& set)
{
    Pixels out;
    for (const auto& [i, j] : set)
        if (!set.count({i - 1, j}) || !set.count({i + 1, j}) || !set.count({i, j - 1}) ||
            !set.count({i, j + 1}))
            out.insert({i, j});
    return out;
}

Pixels within(const Pixels& set, const QRect& area)
{
    Pixels out;
    for (const Pixel& p : set)
        if (area.contains(int(p.first), int(p.second))) out.insert(p);
    return out;
}

// The pixels of spans given as row, left, right.
Pixels rows(std::initializer_list<Span> spans)
{
    SpanList list;
    list.spans.assign(spans.begin(), spans.end());
    return pixelsOf(list);
}

QString describe(const Pixels& set)
{
    QStringList parts;
    for (const auto& [i, j] : set)
        parts << QStringLiteral("%1,%2").arg(i).arg(j);
    return parts.join(' ');
}

} // namespace

class TestRasteriser : public QObject
{
    Q_OBJECT
  private slots:
    void linesFollowTheirDefinition_data();
    void linesFollowTheirDefinition();
    void fractionalEndsAndFarLines();
    void linesMirrorExactly();
    void ovalFillAndOutline_data();
    void ovalFillAndOutline();
    void tracedOvalFillIsWhatItsOutlineEncloses_data();
    void tracedOvalFillIsWhatItsOutlineEncloses();
    void enclosedKeepsToTheOutline();
    void polygonHoldsItsEdges();
    void normaliseJoinsOverlaps();
};

void TestRasteriser::linesFollowTheirDefinition_data()
{
    QTest::addColumn<int>("tie");
    QTest::addColumn<QRect>("area");
    QTest::newRow("both, whole area") << int(Tie::Both) << QRect(-60, -60, 121, 121);
    QTest::newRow("even, whole area") << int(Tie::Even) << QRect(-60, -60, 121, 121);
    QTest::newRow("both, clipped") << int(Tie::Both) << QRect(-7, 3, 20, 11);
    QTest::newRow("even, clipped") << int(Tie::Even) << QRect(-7, 3, 20, 11);
}

void TestRasteriser::linesFollowTheirDefinition()
{
    QFETCH(int, tie);
    QFETCH(QRect, area);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-50, 50);
    for (int k = 0; k < 2000; ++k) {
        const qint64 x1 = coordinate(random), y1 = coordinate(random);
        // Every fourth line a slope with ties: a run twice its rise.
        const qint64 x2 = k % 4 == 0 ? x1 + 2 * (y1 % 7) : coordinate(random);
        const qint64 y2 = k % 4 == 0 ? y1 + (y1 % 7) : coordinate(random);
        SpanList forward, backward;
        line(QPointF(x1, y1), QPointF(x2, y2), Tie(tie), area, forward);
        line(QPointF(x2, y2), QPointF(x1, y1), Tie(tie), area, backward);
        bool twice = false;
        const Pixels drawn = pixelsOf(forward, &twice);
        QVERIFY2(!twice, qPrintable(QStringLiteral("line %1").arg(k)));
        QCOMPARE(describe(drawn), describe(lineByDefinition(x1, y1, x2, y2, Tie(tie), area)));
        QCOMPARE(describe(pixelsOf(backward)), describe(drawn));
    }
}

void TestRasteriser::fractionalEndsAndFarLines()
{
    // Fractional ends: the steps between the ends, each nearest across, ties both.
    SpanList a;
    line(QPointF(0.5, 0), QPointF(4.25, 1.5), Tie::Both, QRect(-10, -10, 30, 30), a);
    QCOMPARE(describe(pixelsOf(a)), describe(rows({{0, 1, 1}, {1, 2, 4}})));
    // A line far longer than the area costs the area's steps and keeps its pixels exact.
    SpanList far;
    line(QPointF(-3e12, -1e12), QPointF(3e12, 1e12), Tie::Even, QRect(0, 0, 9, 3), far);
    QCOMPARE(describe(pixelsOf(far)), describe(rows({{0, 0, 1}, {1, 2, 4}, {2, 5, 7}})));
    // Ends that are not numbers draw nothing.
    SpanList none;
    line(QPointF(qQNaN(), 0), QPointF(3, 3), Tie::Both, QRect(0, 0, 9, 9), none);
    line(QPointF(0, 0), QPointF(qInf(), 3), Tie::Both, QRect(0, 0, 9, 9), none);
    QVERIFY(none.spans.empty());
}

void TestRasteriser::linesMirrorExactly()
{
    // About column 0 (x -> -x) and about row 0 (y -> -y), by either tie rule.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> coordinate(-40, 40);
    const QRect area(-50, -50, 101, 101);
    for (const Tie tie : {Tie::Both, Tie::Even})
        for (int k = 0; k < 500; ++k) {
            const int x1 = coordinate(random), y1 = coordinate(random);
            const int x2 = coordinate(random), y2 = k % 3 ? coordinate(random) : y1 + (x2 - x1) / 2;
            SpanList a, m, r;
            line(QPointF(x1, y1), QPointF(x2, y2), tie, area, a);
            line(QPointF(-x1, y1), QPointF(-x2, y2), tie, area, m);
            line(QPointF(x1, -y1), QPointF(x2, -y2), tie, area, r);
            Pixels mirrored, reflected;
            for (const auto& [i, j] : pixelsOf(a)) {
                mirrored.insert({-i, j});
                reflected.insert({i, -j});
            }
            QCOMPARE(describe(pixelsOf(m)), describe(mirrored));
            QCOMPARE(describe(pixelsOf(r)), describe(reflected));
        }
}

void TestRasteriser::ovalFillAndOutline_data()
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QRect>("area");
    const QRect all(-100, -100, 300, 300);
    for (int w = 1; w <= 24; ++w)
        for (int h : {1, 2, 3, 5, 8, 13, 21, 24})
            QTest::addRow("%dx%d", w, h) << QRect(3, -4, w, h) << all;
    QTest::newRow("clipped") << QRect(-20, -15, 57, 41) << QRect(0, 0, 25, 20);
    QTest::newRow("large") << QRect(-1000, 50, 2500, 1700) << QRect(0, 0, 200, 120);
}

void TestRasteriser::ovalFillAndOutline()
{
    // The fill is every pixel whose centre lies in the ellipse, the outline the border of that
    // fill; so the fill stays within the outline, and both keep to the area.
    QFETCH(QRect, box);
    QFETCH(QRect, area);
    SpanList fill, outline;
    ovalFill(box, area, fill);
    ovalOutline(box, area, outline);
    bool twice = false;
    const Pixels filled = pixelsOf(fill, &twice);
    const Pixels outlined = pixelsOf(outline, &twice);
    QVERIFY(!twice);
    const QRect shown = box.intersected(area.adjusted(-1, -1, 1, 1));
    const Pixels expected = region(shown, [&](qint64 i, qint64 j) { return inOval(box, i, j); });
    QCOMPARE(describe(filled), describe(within(expected, area)));
    if (box.width() < 200) {
        QCOMPARE(describe(outlined), describe(within(border(expected), area)));
        for (const Pixel& p : outlined)
            QVERIFY(filled.count(p));
    }
}

void TestRasteriser::tracedOvalFillIsWhatItsOutlineEncloses_data()
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QRect>("area");
    const QRect all(-100, -100, 300, 300);
    for (int w = 2; w <= 24; ++w)
        for (int h : {2, 3, 4, 5, 8, 13, 21, 24})
            QTest::addRow("%dx%d", w, h) << QRect(3, -4, w, h) << all;
    QTest::newRow("clipped") << QRect(-20, -15, 57, 41) << QRect(0, 0, 25, 20);
}

void TestRasteriser::tracedOvalFillIsWhatItsOutlineEncloses()
{
    // The outline is closed: the fill is exactly what it encloses, the outline included, so the
    // fill never shows outside it. Both keep to the area.
    QFETCH(QRect, box);
    QFETCH(QRect, area);
    const QRect all(-100, -100, 300, 300);
    SpanList outline, fill, clippedOutline, clippedFill;
    tracedOvalOutline(box, all, outline);
    tracedOvalFill(box, all, fill);
    tracedOvalOutline(box, area, clippedOutline);
    tracedOvalFill(box, area, clippedFill);
    bool twice = false;
    const Pixels outlined = pixelsOf(outline, &twice);
    const Pixels filled = pixelsOf(fill, &twice);
    QVERIFY(!twice);
    QVERIFY(!outlined.empty());
    for (const Pixel& p : outlined)
        QVERIFY(filled.count(p));
    // The engine's trace of a flat oval may reach a little beyond the box.
    QRect reach;
    for (const auto& [i, j] : outlined)
        reach |= QRect(int(i), int(j), 1, 1);
    QImage mask(reach.size() + QSize(4, 4), QImage::Format_Alpha8);
    mask.fill(0);
    const QPoint origin = reach.topLeft() - QPoint(2, 2);
    for (const auto& [i, j] : outlined)
        mask.scanLine(int(j) - origin.y())[int(i) - origin.x()] = 255;
    SpanList inside;
    enclosed(mask, origin, all, inside);
    QCOMPARE(describe(filled), describe(pixelsOf(inside)));
    QCOMPARE(describe(pixelsOf(clippedOutline)), describe(within(outlined, area)));
    QCOMPARE(describe(pixelsOf(clippedFill)), describe(within(filled, area)));
}

void TestRasteriser::enclosedKeepsToTheOutline()
{
    // A diamond of diagonal steps encloses its inside; with one pixel taken out it encloses
    // nothing but itself. The image's pixel (0, 0) lies at (10, 20).
    QImage mask(9, 9, QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    for (int k = 0; k <= 3; ++k)
        for (const QPoint p : {QPoint(4 + k, 1 + k), QPoint(7 - k, 4 + k), QPoint(4 - k, 7 - k),
                               QPoint(1 + k, 4 - k)})
            mask.setPixel(p, 0xFF000000);
    SpanList diamond;
    enclosed(mask, QPoint(10, 20), QRect(0, 0, 100, 100), diamond);
    QCOMPARE(describe(pixelsOf(diamond)), describe(rows({{21, 14, 14},
                                                         {22, 13, 15},
                                                         {23, 12, 16},
                                                         {24, 11, 17},
                                                         {25, 12, 16},
                                                         {26, 13, 15},
                                                         {27, 14, 14}})));
    SpanList clipped;
    enclosed(mask, QPoint(10, 20), QRect(15, 0, 100, 24), clipped);
    QCOMPARE(describe(pixelsOf(clipped)), describe(rows({{22, 15, 15}, {23, 15, 16}})));
    mask.setPixel(6, 3, 0);
    SpanList open;
    enclosed(mask, QPoint(10, 20), QRect(0, 0, 100, 100), open);
    Pixels ring = pixelsOf(diamond);
    for (const Span& s : diamond.spans)
        for (int x = s.left + 1; x < s.right; ++x)
            ring.erase({x, s.row});
    ring.erase({16, 23});
    QCOMPARE(describe(pixelsOf(open)), describe(ring));
}

void TestRasteriser::polygonHoldsItsEdges()
{
    // A triangle: the inside and its edges, each pixel once, clipped to the area.
    const std::vector<QPoint> triangle{{0, 0}, {8, 0}, {0, 4}};
    SpanList s;
    polygonFill(triangle, QRect(-5, -5, 20, 20), s);
    bool twice = false;
    const Pixels p = pixelsOf(s, &twice);
    QVERIFY(!twice);
    // The long edge takes the even row on its ties: (1, 4) and (5, 2) lie just outside.
    QCOMPARE(describe(p), describe(rows({{0, 0, 8}, {1, 0, 6}, {2, 0, 5}, {3, 0, 2}, {4, 0, 1}})));
    SpanList clipped;
    polygonFill(triangle, QRect(2, 1, 3, 10), clipped);
    QCOMPARE(describe(pixelsOf(clipped)), describe(rows({{1, 2, 4}, {2, 2, 4}, {3, 2, 2}})));
    SpanList two;
    polygonFill({{0, 0}, {5, 5}}, QRect(0, 0, 9, 9), two);
    QVERIFY(two.spans.empty());
}

void TestRasteriser::normaliseJoinsOverlaps()
{
    SpanList s;
    s.span(3, 5, 9);
    s.span(1, 0, 2);
    s.span(3, 0, 4); // touches 5..9
    s.span(3, 7, 12);
    s.span(3, 20, 20);
    s.normalise();
    QCOMPARE(s.spans, (std::vector<Span>{{1, 0, 2}, {3, 0, 12}, {3, 20, 20}}));
}

QTEST_MAIN(TestRasteriser)
#include "tst_rasteriser.moc"
