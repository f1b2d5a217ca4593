// The shape builders fill in exactly the members they are given, keep the accepted codes,
// refuse bad point lists with their message, and report a missing shape in the "Oops!" form.
#include "platform/testing/FakePlatform.h"
#include "printing/ShapeBuilders.h"

#include <QtTest>

#include <functional>

using namespace vp;

namespace {
// Each builder test checks that the colour passed in comes back unchanged on the shape, so these
// only need to be distinct from one another.
const QColor cyan(0x00, 0xFF, 0xFF);
const QColor grey(0x66, 0x66, 0x66);
const QColor red(0xFF, 0x00, 0x00);

// Builds the two events FakePlatform should record when a builder gets a missing shape: first a
// box naming window, builder, member and exception type on separate lines, then a log line.
// QCOMPARE checks the whole list, so this order matters.
QStringList oopsEvents(const QString& builder, const QString& member, const QString& type)
{
    return {"box: Oops! winMain." + builder + "\nWINDOW: winMain\nMETHOD: " + member +
                "\nTYPE: " + type,
            "log: Exception - winMain." + builder};
}
} // namespace

class TestShapeBuilders : public QObject
{
    Q_OBJECT
  private slots:
    void boxes_data();
    void boxes();
    void textAlignment_data();
    void textAlignment();
    void textStyle();
    void textStyleRefusesUnknownUnit_data();
    void textStyleRefusesUnknownUnit();
    void lines();
    void polygonIsAnOpenChain();
    void polygonClosedWhenEndingOnItsStart();
    void polygonWrongCount_data();
    void polygonWrongCount();
    void polygonWithoutPoints();
    void missingShape_data();
    void missingShape();
};

// x and y are the expected anchor. From the corner, 100,50 is moved by half of the 20 by 10 size
// to 110,55. About the centre it stays 100,50. Each case runs for both the oval and the rectangle.
void TestShapeBuilders::boxes_data()
{
    QTest::addColumn<bool>("oval");
    QTest::addColumn<bool>("fromCorner");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("oval from its corner") << true << true << 110.0 << 55.0;
    QTest::newRow("oval about its centre") << true << false << 100.0 << 50.0;
    QTest::newRow("rectangle from its corner") << false << true << 110.0 << 55.0;
    QTest::newRow("rectangle about its centre") << false << false << 100.0 << 50.0;
}

void TestShapeBuilders::boxes()
{
    FakePlatform fake;
    QFETCH(bool, oval);
    QFETCH(bool, fromCorner);
    QFETCH(double, x);
    QFETCH(double, y);
    OvalShape o;
    RectShape r;
    // Both shapes are read through BoxShape so one set of checks covers either builder; only the
    // object the builder filled is checked.
    BoxShape& box = oval ? static_cast<BoxShape&>(o) : r;
    if (oval)
        o2D_Oval(&o, 20, 10, 100, 50, fromCorner, 20, cyan, 3.5, 40, red);
    else
        o2D_Rect(&r, 20, 10, 100, 50, fromCorner, 20, cyan, 3.5, 40, red);
    QCOMPARE(box.Width, 20.0);
    QCOMPARE(box.Height, 10.0);
    QCOMPARE(box.X, x);
    QCOMPARE(box.Y, y);
    QCOMPARE(box.Border, 20.0);
    QCOMPARE(box.BorderColor, cyan);
    QCOMPARE(box.BorderWidth, 3.5);
    QCOMPARE(box.Fill, 40.0);
    QCOMPARE(box.FillColor, red);
    // A valid call must leave no box or log behind.
    QVERIFY(fake.events.isEmpty());
}

// Horizontal codes 0, 2 and 4 are kept and any other, including -1 and 7, becomes 2. Vertical
// codes 1, 3 and 5 are kept and any other becomes 3. The other axis holds a valid value, so each
// row tests one axis.
void TestShapeBuilders::textAlignment_data()
{
    QTest::addColumn<int>("hAlign");
    QTest::addColumn<int>("vAlign");
    QTest::addColumn<int>("hSet");
    QTest::addColumn<int>("vSet");
    for (int h : {0, 2, 4})
        QTest::addRow("h %d kept", h) << h << 3 << h << 3;
    for (int h : {1, 3, 5, -1, 7})
        QTest::addRow("h %d becomes 2", h) << h << 3 << 2 << 3;
    for (int v : {1, 3, 5})
        QTest::addRow("v %d kept", v) << 0 << v << 0 << v;
    for (int v : {0, 2, 4, 6})
        QTest::addRow("v %d becomes 3", v) << 0 << v << 0 << 3;
}

void TestShapeBuilders::textAlignment()
{
    FakePlatform fake;
    QFETCH(int, hAlign);
    QFETCH(int, vAlign);
    QFETCH(int, hSet);
    QFETCH(int, vSet);
    // The border fields are preset to distinct values so the test can tell whether the builder
    // writes them.
    StringShape s;
    s.Border = 33;
    s.BorderColor = grey;
    s.BorderWidth = 7;
    // The text uses a carriage return as its line break and must be stored exactly as given.
    o2D_StringShape(&s, "Name: Loon\rGrid: A1", 47.5, 48.25, hAlign, vAlign, 50, grey);
    QCOMPARE(s.Text, QString("Name: Loon\rGrid: A1"));
    QCOMPARE(s.X, 47.5);
    QCOMPARE(s.Y, 48.25);
    QCOMPARE(s.HorizontalAlignment, hSet);
    QCOMPARE(s.VerticalAlignment, vSet);
    QCOMPARE(s.Fill, 50.0);
    QCOMPARE(s.FillColor, grey);
    // The border is not the builder's.
    QCOMPARE(s.Border, 33.0);
    QCOMPARE(s.BorderWidth, 7.0);
    QVERIFY(fake.events.isEmpty());
}

void TestShapeBuilders::textStyle()
{
    FakePlatform fake;
    // Units 0 to 4 are all accepted and stored as passed, with the same font, size and flags each
    // time.
    for (int unit = 0; unit <= 4; ++unit) {
        StringShape s;
        o2D_StringStyle(&s, "Courier", 24.5, unit, true, false, true);
        QCOMPARE(s.TextFont, QString("Courier"));
        QCOMPARE(s.TextSize, 24.5);
        QCOMPARE(s.TextUnit, unit);
        QVERIFY(s.Bold);
        QVERIFY(!s.Italic);
        QVERIFY(s.Underline);
    }
    QVERIFY(fake.events.isEmpty());
}

// 5 and -1 lie just outside the accepted range of 0 to 4.
void TestShapeBuilders::textStyleRefusesUnknownUnit_data()
{
    QTest::addColumn<int>("unit");
    QTest::newRow("5") << 5;
    QTest::newRow("-1") << -1;
}

void TestShapeBuilders::textStyleRefusesUnknownUnit()
{
    FakePlatform fake;
    QFETCH(int, unit);
    StringShape s;
    // A prior unit of 2 shows that a refused unit leaves the old value in place.
    s.TextUnit = 2;
    o2D_StringStyle(&s, "System", 48, unit, false, true, false);
    // A bad unit raises only a box and no log line. The builder still goes on to set the font,
    // size and style flags.
    QCOMPARE(fake.events, QStringList({"box: Unexpected result: winMain.o2D_StringStyle"}));
    QCOMPARE(s.TextUnit, 2);
    QCOMPARE(s.TextFont, QString("System"));
    QCOMPARE(s.TextSize, 48.0);
    QVERIFY(s.Italic);
}

void TestShapeBuilders::lines()
{
    FakePlatform fake;
    CurveShape h;
    // Horizontal line: 0 and 2400 are the two x ends, and 1377 is the y used for both ends.
    o2D_CurveShapeHoriz(&h, 0, 2400, 1377, 20, cyan, 20);
    QCOMPARE(QList<double>({h.X, h.Y, h.X2, h.Y2}), QList<double>({0, 1377, 2400, 1377}));
    CurveShape v;
    // Vertical line: 1200 is the x for both ends, and 0 and 3150 are the y ends.
    o2D_CurveShapeVert(&v, 1200, 0, 3150, 100, grey, 1);
    QCOMPARE(QList<double>({v.X, v.Y, v.X2, v.Y2}), QList<double>({1200, 0, 1200, 3150}));
    CurveShape s;
    // The straight builder takes both x values before both y values, so 0, 10, 5, 15 gives the
    // segment from 0,5 to 10,15.
    o2D_CurveShapeStraight(&s, 0, 10, 5, 15, 60, red, 2);
    QCOMPARE(QList<double>({s.X, s.Y, s.X2, s.Y2}), QList<double>({0, 5, 10, 15}));
    QCOMPARE(s.Border, 60.0);
    QCOMPARE(s.BorderColor, red);
    QCOMPARE(s.BorderWidth, 2.0);
    // A line stays a straight segment, with the fill of a new curve.
    const CurveShape fresh;
    QCOMPARE(s.Order, fresh.Order);
    QCOMPARE(s.Fill, fresh.Fill);
    QCOMPARE(s.FillColor, fresh.FillColor);
    QVERIFY(fake.events.isEmpty());
}

void TestShapeBuilders::polygonIsAnOpenChain()
{
    FakePlatform fake;
    FigureShape f;
    // Three points give two segments, each joining a point to the next. The last point is not
    // joined back to the first.
    const Array<double> points{10, 20, 30, 40, 50.5, 60};
    o2D_Polygon(&f, &points, 0, 0, 100, red, 1, 0, red);
    QCOMPARE(f.Lines.count(), 2);
    QCOMPARE(f.Lines(0), (FigureLine{10, 20, 30, 40}));
    QCOMPARE(f.Lines(1), (FigureLine{30, 40, 50.5f, 60}));
    QCOMPARE(f.Border, 100.0);
    QCOMPARE(f.Fill, 0.0);
    QVERIFY(fake.events.isEmpty());
}

void TestShapeBuilders::polygonClosedWhenEndingOnItsStart()
{
    FakePlatform fake;
    FigureShape f;
    // Four points whose last one repeats the first give three segments, the last running from
    // 100,50 back to 0,0. No extra closing segment is added.
    const Array<double> points{0, 0, 100, 0, 100, 50, 0, 0};
    // 5 and 6 set the figure's position and are kept apart from the point values.
    o2D_Polygon(&f, &points, 5, 6, 100, red, 1, 20, grey);
    QCOMPARE(f.Lines.count(), 3);
    QCOMPARE(f.Lines(2), (FigureLine{100, 50, 0, 0}));
    QCOMPARE(f.X, 5.0);
    QCOMPARE(f.Y, 6.0);
    QCOMPARE(f.FillColor, grey);
}

// These lists are refused: no values, only two points, and an odd count that cannot form x,y
// pairs.
void TestShapeBuilders::polygonWrongCount_data()
{
    QTest::addColumn<Array<double>>("points");
    QTest::newRow("empty") << Array<double>{};
    QTest::newRow("two points") << Array<double>{1, 2, 3, 4};
    QTest::newRow("seven values") << Array<double>{1, 2, 3, 4, 5, 6, 7};
}

void TestShapeBuilders::polygonWrongCount()
{
    FakePlatform fake;
    QFETCH(Array<double>, points);
    FigureShape f;
    // A fresh figure supplies the defaults that a refused call must leave untouched.
    const FigureShape fresh;
    o2D_Polygon(&f, &points, 3, 4, 100, red, 5, 50, grey);
    // A refusal shows one box and no log line. The position is still set, but no segment and no
    // style field is.
    QCOMPARE(fake.events, QStringList({"box: o2D_Polygon passed the wrong number of values in the "
                                       "array aPoint. Cannot draw."}));
    QCOMPARE(f.Lines.count(), 0);
    QCOMPARE(f.X, 3.0);
    QCOMPARE(f.Y, 4.0);
    QCOMPARE(f.Border, fresh.Border);
    QCOMPARE(f.BorderWidth, fresh.BorderWidth);
    QCOMPARE(f.Fill, fresh.Fill);
    QCOMPARE(f.FillColor, fresh.FillColor);
}

void TestShapeBuilders::polygonWithoutPoints()
{
    FakePlatform fake;
    FigureShape f;
    // With a null point array, the position is still set and then the missing-object report is
    // raised.
    o2D_Polygon(&f, nullptr, 3, 4, 100, red, 5, 50, grey);
    QCOMPARE(f.X, 3.0);
    QCOMPARE(f.Y, 4.0);
    QCOMPARE(fake.events, oopsEvents("o2D_Polygon", "o2D_Polygon", "NilObjectException"));
}

void TestShapeBuilders::missingShape_data()
{
    // Each row wraps one builder call with a null shape, so one test body checks the report from
    // every builder.
    QTest::addColumn<std::function<void()>>("build");
    QTest::addColumn<QString>("builder");
    QTest::addColumn<QString>("member");
    using F = std::function<void()>;
    // A valid three-point list is copied into the polygon lambda, so the missing figure is the
    // only fault in that call.
    const Array<double> pts{0, 0, 1, 1, 2, 2};
    QTest::newRow("oval") << F([] { o2D_Oval(nullptr, 1, 1, 0, 0, true, 1, red, 1, 1, red); })
                          << "o2D_Oval"
                          << "ro2D_Oval";
    QTest::newRow("rect") << F([] { o2D_Rect(nullptr, 1, 1, 0, 0, true, 1, red, 1, 1, red); })
                          << "o2D_Rect"
                          << "o2D_Rect";
    QTest::newRow("string") << F([] { o2D_StringShape(nullptr, "A1", 0, 0, 0, 3, 50, red); })
                            << "o2D_StringShape"
                            << "o2D_StringShape";
    QTest::newRow("style") << F([] { o2D_StringStyle(nullptr, "System", 12, 0, 0, 0, 0); })
                           << "o2D_StringStyle"
                           << "o2D_StringStyle";
    QTest::newRow("horizontal") << F([] { o2D_CurveShapeHoriz(nullptr, 0, 1, 2, 1, red, 1); })
                                << "o2D_CurveShapeHoriz"
                                << "o2D_CurveShapeHoriz";
    QTest::newRow("vertical") << F([] { o2D_CurveShapeVert(nullptr, 0, 1, 2, 1, red, 1); })
                              << "o2D_CurveShapeVert"
                              << "o2D_CurveShapeVert";
    QTest::newRow("straight") << F([] { o2D_CurveShapeStraight(nullptr, 0, 1, 2, 3, 1, red, 1); })
                              << "o2D_CurveShapeStraight"
                              << "o2D_CurveShapeStraight";
    QTest::newRow("polygon") << F([pts] { o2D_Polygon(nullptr, &pts, 0, 0, 1, red, 1, 1, red); })
                             << "o2D_Polygon"
                             << "o2D_Polygon";
}

void TestShapeBuilders::missingShape()
{
    FakePlatform fake;
    QFETCH(std::function<void()>, build);
    QFETCH(QString, builder);
    QFETCH(QString, member);
    build(); // reported, and the caller goes on
    // The member expected in the box comes from the row rather than from the builder name.
    QCOMPARE(fake.events, oopsEvents(builder, member, "NilObjectException"));
}

QTEST_GUILESS_MAIN(TestShapeBuilders)
#include "tst_shape_builders.moc"
