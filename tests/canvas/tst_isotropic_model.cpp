// The shared coordinate model: the box is fitted with one scale, points map forward and back, and
// boxes or controls that give no usable scale end in a reported or clamped value.
#include "canvas/IsotropicModel.h"
#include "platform/Exceptions.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace vp;

namespace {
// Sets only the four box edges and leaves scale and origin at their defaults, so each test either
// fits them or, in back(), never does.
IsotropicModel box(int xMin, int xMax, int yMin, int yMax)
{
    IsotropicModel m;
    m.xMin = xMin;
    m.xMax = xMax;
    m.yMin = yMin;
    m.yMax = yMax;
    return m;
}
} // namespace

class TestIsotropicModel : public QObject
{
    Q_OBJECT
  private slots:
    void fit_data();
    void fit();
    void forward_data();
    void forward();
    void back_data();
    void back();
    void roundingIsSymmetric_data();
    void roundingIsSymmetric();
    void beforeFittingEveryPointIsTheOrigin();
    void boxFlatInBothDirectionsIsRefused();
    void tinyControlsGiveAFiniteScale_data();
    void tinyControlsGiveAFiniteScale();
    void extremeValuesAreClamped();
    void notANumberIsRefused();
    void extremeBoxDoesNotOverflow();
};

// The expected scales follow one rule: pixels per unit across, w/(xMax-xMin), is compared with
// pixels per unit down, h/(yMax-yMin). The smaller side decides, ties go to the width, and the
// scale is that side's (pixels - 1) over its span. For 300x101 over a 100 by 50 box, 3 beats 2.02,
// so the height decides and the scale is 100/50 = 2.
void TestIsotropicModel::fit_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QList<int>>("boxXXYY");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("xZero");
    QTest::addColumn<int>("yZero");

    // The origins match the middle pixel in whole pixels, (w-1)/2, less the box centre times the
    // scale, rounded half away from zero. Here x gives 149 - 50*2 = 49, and y gives 50 + 5*2 = 60
    // because y runs downward.
    QTest::newRow("height decides") << 300 << 101 << QList<int>{0, 100, -20, 30} << 2.0 << 49 << 60;
    QTest::newRow("width decides, preview size")
        << 508 << 515 << QList<int>{-10, 90, -10, 40} << 5.07 << 50 << 333;
    QTest::newRow("equal ratios: the width decides")
        << 204 << 102 << QList<int>{-50, 150, 0, 100} << 203.0 / 200 << 50 << 101;
    // A zero span in y never decides, so the 100-wide span sets the scale at 100/100.
    QTest::newRow("flat in y: fitted by the width")
        << 101 << 51 << QList<int>{0, 100, 0, 0} << 1.0 << 0 << 25;
    QTest::newRow("flat in x: fitted by the height")
        << 51 << 101 << QList<int>{0, 0, 0, 100} << 1.0 << 25 << 100;
    QTest::newRow("raster: width limits")
        << 201 << 101 << QList<int>{-100, 100, -25, 25} << 1.0 << 100 << 50;
    QTest::newRow("raster: height limits")
        << 300 << 101 << QList<int>{-50, 50, 0, 100} << 1.0 << 149 << 100;
    // The centre 0.5 is kept, not truncated: 100 - 0.5*200/21 = 95.24 rounds to 95.
    QTest::newRow("raster: odd sum keeps its half")
        << 201 << 101 << QList<int>{-10, 11, -5, 5} << 200.0 / 21 << 95 << 50;
    // 199/2 = 99, less 50*1.99 = 99.5, leaves -0.5, which rounds away from zero to -1, one column
    // outside the picture.
    QTest::newRow("raster: ties pick the width")
        << 200 << 100 << QList<int>{0, 100, 0, 50} << 199.0 / 100 << -1 << 99;
    // A span of -100 gives a negative scale, so x runs leftward and x = 0 lands at 50 + 50 = 100.
    QTest::newRow("inverted box mirrors")
        << 101 << 101 << QList<int>{100, 0, 0, 100} << -1.0 << 100 << 0;
}

void TestIsotropicModel::fit()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QList<int>, boxXXYY);
    QFETCH(double, scale);
    QFETCH(int, xZero);
    QFETCH(int, yZero);
    IsotropicModel m = box(boxXXYY[0], boxXXYY[1], boxXXYY[2], boxXXYY[3]);
    m.fitBox(w, h);
    QCOMPARE(m.xToPixel, scale);
    // y always gets the x scale negated, so rows grow downward while y grows upward.
    QCOMPARE(m.yToPixel, -scale);
    QCOMPARE(m.xZeroPix, xZero);
    QCOMPARE(m.yZeroPix, yZero);
}

void TestIsotropicModel::forward_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QList<int>>("boxXXYY");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");

    const QList<int> a{0, 100, -20, 30};
    QTest::newRow("300x101 origin") << 300 << 101 << a << 0.0 << 0.0 << 49 << 60;
    // The height decides, so y = 30 maps exactly to row 0 and y = -20 to row 100.
    QTest::newRow("300x101 top right") << 300 << 101 << a << 100.0 << 30.0 << 249 << 0;
    QTest::newRow("300x101 bottom left") << 300 << 101 << a << 0.0 << -20.0 << 49 << 100;
    const QList<int> b{-10, 90, -10, 40};
    QTest::newRow("508x515 origin") << 508 << 515 << b << 0.0 << 0.0 << 50 << 333;
    QTest::newRow("508x515 top right") << 508 << 515 << b << 90.0 << 40.0 << 506 << 130;
    // x = -10 gives 50 - 50.7 = -0.7, which rounds to -1; the forward map keeps such values rather
    // than clamping them to the picture.
    QTest::newRow("508x515 bottom left, one column outside")
        << 508 << 515 << b << -10.0 << -10.0 << -1 << 384;
    const QList<int> c{-100, 100, -25, 25};
    QTest::newRow("201x101 left top") << 201 << 101 << c << -100.0 << 25.0 << 0 << 25;
    QTest::newRow("201x101 right bottom") << 201 << 101 << c << 100.0 << -25.0 << 200 << 75;
    const QList<int> d{-10, 11, -5, 5};
    QTest::newRow("odd sum left") << 201 << 101 << d << -10.0 << 0.0 << 0 << 50;
    QTest::newRow("odd sum right") << 201 << 101 << d << 11.0 << 0.0 << 200 << 50;
    // With scale 1 and origin 50 on both axes, 50 + 2.5 and 50 - (-2.5) are both 52.5, and both
    // round away from zero to 53.
    QTest::newRow("fraction rounds half away from zero")
        << 101 << 101 << QList<int>{-50, 50, -50, 50} << 2.5 << -2.5 << 53 << 53;
}

void TestIsotropicModel::forward()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QList<int>, boxXXYY);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, column);
    QFETCH(int, row);
    IsotropicModel m = box(boxXXYY[0], boxXXYY[1], boxXXYY[2], boxXXYY[3]);
    m.fitBox(w, h);
    QCOMPARE(m.pixelColumn(x), column);
    QCOMPARE(m.pixelRow(y), row);
}

void TestIsotropicModel::back_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QList<int>>("boxXXYY");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    const QList<int> a{0, 100, -20, 30};
    // The height decides (300/100 = 3 against 100/50 = 2), so at scale 2 the middle column 150 is
    // x = 50 and each pixel is half a unit.
    QTest::newRow("centre pixel is the box's centre")
        << 301 << 101 << a << 150 << 50 << 50.0 << 5.0;
    // Column 50 is 100 pixels left of the middle, 50 units, so x = 0; row 100 is 50 below the
    // middle row, 25 units, so y = 5 - 25 = -20.
    QTest::newRow("inverse of the forward map") << 301 << 101 << a << 50 << 100 << 0.0 << -20.0;
    const QList<int> c{-100, 100, -25, 25};
    // The width decides at scale 1 and the picture is taller than the box, so row 0 maps to y =
    // 50, beyond the box's top of 25.
    QTest::newRow("raster: top left") << 201 << 101 << c << 0 << 0 << -100.0 << 50.0;
    QTest::newRow("raster: bottom right") << 201 << 101 << c << 200 << 100 << 100.0 << -50.0;
    // With 102 columns the middle falls between 50 and 51, and column 51 returns the box centre
    // 50.5.
    QTest::newRow("even width: centre half rounds up")
        << 102 << 51 << QList<int>{0, 101, 0, 0} << 51 << 25 << 50.5 << 0.0;
    // A 1x1 control has no pixel span, so every pixel, even one off the picture, returns the box
    // centre.
    QTest::newRow("one pixel wide: every pixel is the centre")
        << 1 << 1 << QList<int>{0, 100, 0, 100} << 7 << -3 << 50.0 << 50.0;
    // fitBox refuses this box, yet the back map still returns its centre.
    QTest::newRow("flat box: the centre")
        << 50 << 50 << QList<int>{4, 4, 6, 6} << 10 << 10 << 4.0 << 6.0;
}

void TestIsotropicModel::back()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QList<int>, boxXXYY);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(double, x);
    QFETCH(double, y);
    const IsotropicModel m = box(boxXXYY[0], boxXXYY[1], boxXXYY[2], boxXXYY[3]);
    const WorldPoint p = m.worldFromPixel(column, row, w, h);
    QCOMPARE(p.x, x);
    QCOMPARE(p.y, y);
}

void TestIsotropicModel::roundingIsSymmetric_data()
{
    QTest::addColumn<double>("v");
    QTest::addColumn<double>("rounded");
    QTest::newRow("0.5") << 0.5 << 1.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("2.5") << 2.5 << 3.0;
    QTest::newRow("20.6") << 20.6 << 21.0;
    QTest::newRow("8.4") << 8.4 << 8.0;
    // 0.49999 stays at 0 and 2.5 goes to 3, which rules out round-half-to-even; the negated call
    // checks the same rule mirrored about zero.
    QTest::newRow("0.49999") << 0.49999 << 0.0;
}

void TestIsotropicModel::roundingIsSymmetric()
{
    QFETCH(double, v);
    QFETCH(double, rounded);
    QCOMPARE(roundPixel(v), rounded);
    QCOMPARE(roundPixel(-v), -rounded);
}

void TestIsotropicModel::beforeFittingEveryPointIsTheOrigin()
{
    // Never fitted, the model sends every value, even 1e9, to pixel 0.
    const IsotropicModel m;
    for (double v : {-1e6, -3.5, 0.0, 2.5, 1e9}) {
        QCOMPARE(m.pixelColumn(v), 0);
        QCOMPARE(m.pixelRow(v), 0);
    }
}

void TestIsotropicModel::boxFlatInBothDirectionsIsRefused()
{
    // Marked values show whether a refused fit wrote any field before throwing.
    IsotropicModel m = box(5, 5, 7, 7);
    m.xZeroPix = 11;
    m.yZeroPix = 12;
    m.xToPixel = 3.0;
    m.yToPixel = -3.0;
    QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, m.fitBox(100, 100));
    QCOMPARE(m.xZeroPix, 11);
    QCOMPARE(m.yZeroPix, 12);
    QCOMPARE(m.xToPixel, 3.0);
    QCOMPARE(m.yToPixel, -3.0);
}

void TestIsotropicModel::tinyControlsGiveAFiniteScale_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QList<int>>("boxXXYY");
    QTest::addColumn<int>("xZero");
    QTest::addColumn<int>("yZero");
    // With one pixel (w - 1 = 0) or none (w - 1 = -1) there is no pixel span, yet the scale must
    // stay finite and not negative.
    QTest::newRow("1x1") << 1 << 1 << QList<int>{0, 100, 0, 100} << 0 << 0;
    QTest::newRow("0x0") << 0 << 0 << QList<int>{0, 100, 0, 100} << 0 << 0;
    // The flat x span leaves the height to decide at 49/49 = 1. xZero is (0-1)/2, which integer
    // division makes 0, less 3, giving -3. yZero is 24 + 24.5 = 48.5, which rounds to 49.
    QTest::newRow("0 wide, flat in x") << 0 << 50 << QList<int>{3, 3, 0, 49} << -3 << 49;
    // The width decides at scale 1: 49/2 = 24, less 24.5, is -0.5, which rounds to -1.
    QTest::newRow("1 high, flat in y") << 50 << 1 << QList<int>{0, 49, 2, 2} << -1 << 2;
}

void TestIsotropicModel::tinyControlsGiveAFiniteScale()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QList<int>, boxXXYY);
    QFETCH(int, xZero);
    QFETCH(int, yZero);
    IsotropicModel m = box(boxXXYY[0], boxXXYY[1], boxXXYY[2], boxXXYY[3]);
    m.fitBox(w, h);
    QVERIFY(std::isfinite(m.xToPixel));
    QVERIFY(m.xToPixel >= 0.0);
    QCOMPARE(m.yToPixel, -m.xToPixel);
    QCOMPARE(m.xZeroPix, xZero);
    QCOMPARE(m.yZeroPix, yZero);
}

void TestIsotropicModel::extremeValuesAreClamped()
{
    IsotropicModel m = box(0, 100, 0, 100);
    m.fitBox(101, 101);
    // 1e300 is far past any int, so the map returns kPixelLimit rather than overflowing.
    QCOMPARE(m.pixelColumn(1e300), kPixelLimit);
    QCOMPARE(m.pixelColumn(-1e300), -kPixelLimit);
    // The y scale is negative, so infinity lands on the negative limit.
    QCOMPARE(m.pixelRow(std::numeric_limits<double>::infinity()), -kPixelLimit);
    // toPixelInt clamps values past the limit on either side and passes in-range values through.
    QCOMPARE(toPixelInt(3.0e9), kPixelLimit);
    QCOMPARE(toPixelInt(-3.0e9), -kPixelLimit);
    QCOMPARE(toPixelInt(-7.0), -7);
}

void TestIsotropicModel::notANumberIsRefused()
{
    IsotropicModel m = box(0, 100, 0, 100);
    m.fitBox(101, 101);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN belongs to neither side of a clamp, so both maps throw.
    QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, m.pixelColumn(nan));
    QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, m.pixelRow(nan));
}

void TestIsotropicModel::extremeBoxDoesNotOverflow()
{
    // A span of 2*INT_MAX does not fit in an int, yet the fit must still give a positive scale
    // near 507/(2*big).
    constexpr int big = std::numeric_limits<int>::max();
    IsotropicModel m = box(-big, big, -big, big);
    m.fitBox(508, 515);
    QVERIFY(m.xToPixel > 0.0);
    QCOMPARE(m.xZeroPix, 253);
    // big times that scale is 253.5, and 253 + 253.5 = 506.5 rounds to 507, the last column.
    QCOMPARE(m.pixelColumn(big), 253 + 254);
    // Pixels this far off must still map back to finite world coordinates.
    const WorldPoint p = m.worldFromPixel(-big, big, 508, 515);
    QVERIFY(std::isfinite(p.x) && std::isfinite(p.y));
}

QTEST_GUILESS_MAIN(TestIsotropicModel)
#include "tst_isotropic_model.moc"
