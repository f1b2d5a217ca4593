// The raster canvas's coordinate model, picture and life cycle: fitting the box, mapping and
// back, making the picture and its size failure, backgrounds and their colour rule, the open
// and paint events, and the canvas's failure report under every operation's name.
#include "PixelSets.h"
#include "canvas/cnvsIsotropic.h"
#include "platform/testing/FakePlatform.h"

#include <QtTest>

#include <functional>

using namespace vp;
using namespace vp::test;

namespace {

// Builds the exact log line written when the operation named member fails.
QString reportOf(const QString& member)
{
    return QStringLiteral("log: Exception - cnvsIsotropic: ") + member;
}

// Builds the exact box text for the same failure, with the member after "Method Name: ".
QString boxOf(const QString& member)
{
    return QStringLiteral("box: --- Exception ---\nCustom Control: cnvsIsotropic\nMethod Name: ") +
           member;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
  public:
    int paints = 0;
    // Returning false lets every event, paints included, go on to the widget.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A point list that notes every read.
class ReadLog : public Dou2Array
{
  public:
    QStringList reads;
    // Records the read as x plus the index, then returns the stored value unchanged; get2 does the
    // same with y.
    double get1(int index) override
    {
        reads << QStringLiteral("x%1").arg(index);
        return Dou2Array::get1(index);
    }
    double get2(int index) override
    {
        reads << QStringLiteral("y%1").arg(index);
        return Dou2Array::get2(index);
    }
};

} // namespace

class TestCnvsIsotropicModel : public QObject
{
    Q_OBJECT
  private slots:
    void fitsTheBox_data();
    void fitsTheBox();
    void mapsWorldToPixel_data();
    void mapsWorldToPixel();
    void beforeFittingEverythingIsPixelZero();
    void pixelToWorld_data();
    void pixelToWorld();
    void flatBoxIsReported();
    void newControlHoldsItsDefaults();
    void erasedPictureHasTheControlsSize();
    void pictureSizeFailureKeepsTheOldPicture_data();
    void pictureSizeFailureKeepsTheOldPicture();
    void backgroundsRestoreTheColour_data();
    void backgroundsRestoreTheColour();
    void backgroundBeforeEraseColoursTheOnePixel();
    void grownControlStillFillsOnlyThePicture();
    void openStartsAfresh();
    void openCalledFirstIsTheOnlyOpen();
    void pointListIsReadInOrder();
    void paintShowsThePictureUnscaled();
    void paintFireAsksForAPaint();
    void paintFailureNamesTheEvent();
    void everyOperationReportsUnderItsName_data();
    void everyOperationReportsUnderItsName();
};

void TestCnvsIsotropicModel::fitsTheBox_data()
{
    QTest::addColumn<QSize>("control");
    QTest::addColumn<QRect>("box"); // xMin, yMin as the corner; xMax, yMax as the far corner
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("xZero");
    QTest::addColumn<int>("yZero");
    // A QRect built from two corners keeps them as given, so left, right, top and bottom return
    // x0, x1, y0 and y1.
    const auto box = [](int x0, int x1, int y0, int y1) {
        return QRect(QPoint(x0, y0), QPoint(x1, y1));
    };
    // The 200 × 50 box is wider in shape than the 201 × 101 control, so the width fits. 200 pixel
    // steps over 200 units is scale 1, and the centre (0, 0) lands on 200 / 2 = 100 and 100 / 2 =
    // 50.
    QTest::newRow("width limits") << QSize(201, 101) << box(-100, 100, -25, 25) << 1.0 << 100 << 50;
    // The 100 × 100 box is taller in shape than 300 × 101, so the height fits at 100 steps over
    // 100 units, scale 1. The column is 299 / 2 taken whole, 149, less 0. The row is 100 / 2 = 50
    // plus the centre height 50 × 1, giving 100.
    QTest::newRow("height limits") << QSize(300, 101) << box(-50, 50, 0, 100) << 1.0 << 149 << 100;
    // Equal ratios pick the width: 199/100, not 99/50.
    QTest::newRow("tie picks width") << QSize(200, 100) << box(0, 100, 0, 50) << 1.99 << -1 << 99;
    // The odd sum of the edges keeps its half: 100 - nearest(100/21).
    QTest::newRow("odd sum") << QSize(201, 101) << box(-10, 11, -5, 5) << 200.0 / 21 << 95 << 50;
    // One flat direction is fitted by the other.
    QTest::newRow("flat in y") << QSize(101, 51) << box(0, 100, 0, 0) << 1.0 << 0 << 25;
}

void TestCnvsIsotropicModel::fitsTheBox()
{
    QFETCH(QSize, control);
    QFETCH(QRect, box);
    QFETCH(double, scale);
    QFETCH(int, xZero);
    QFETCH(int, yZero);
    FakePlatform fake;
    cnvsIsotropic c;
    c.resize(control);
    c.xMin = box.left();
    c.xMax = box.right();
    c.yMin = box.top();
    c.yMax = box.bottom();
    c.InitialDimension();
    // The y scale is the x scale negated, since rows grow downward while world y grows upward.
    QCOMPARE(c.xToPixel, scale);
    QCOMPARE(c.yToPixel, -scale);
    QCOMPARE(c.xZeroPix, xZero);
    QCOMPARE(c.yZeroPix, yZero);
    // Fitting a box that has area raises no report.
    QVERIFY(fake.events.isEmpty());
}

void TestCnvsIsotropicModel::mapsWorldToPixel_data()
{
    QTest::addColumn<QSize>("control");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<int>("worldX");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("worldY");
    QTest::addColumn<int>("row");
    const auto box = [](int x0, int x1, int y0, int y1) {
        return QRect(QPoint(x0, y0), QPoint(x1, y1));
    };
    // World y 25, the top of the box, is row 50 - 25 = 25. The box fits across, so spare rows stay
    // above and below it.
    QTest::newRow("left and top") << QSize(201, 101) << box(-100, 100, -25, 25) << -100 << 0 << 25
                                  << 25;
    QTest::newRow("right and bottom")
        << QSize(201, 101) << box(-100, 100, -25, 25) << 100 << 200 << -25 << 75;
    QTest::newRow("origin") << QSize(201, 101) << box(-100, 100, -25, 25) << 0 << 100 << 0 << 50;
    // Here y 0 is the box's bottom edge, which meets the bottom row 100 exactly.
    QTest::newRow("bottom row") << QSize(300, 101) << box(-50, 50, 0, 100) << 0 << 149 << 0 << 100;
    QTest::newRow("top row") << QSize(300, 101) << box(-50, 50, 0, 100) << 50 << 199 << 100 << 0;
    // At scale 200 / 21, x -10 gives 95 - 95.24, which rounds to 0, and y 5 gives 50 - 47.62,
    // which rounds to 2. At the other end 95 + 104.76 gives 200, and 50 + 47.62 gives 98.
    QTest::newRow("odd sum, left") << QSize(201, 101) << box(-10, 11, -5, 5) << -10 << 0 << 5 << 2;
    QTest::newRow("odd sum, right")
        << QSize(201, 101) << box(-10, 11, -5, 5) << 11 << 200 << -5 << 98;
}

void TestCnvsIsotropicModel::mapsWorldToPixel()
{
    QFETCH(QSize, control);
    QFETCH(QRect, box);
    QFETCH(int, worldX);
    QFETCH(int, column);
    QFETCH(int, worldY);
    QFETCH(int, row);
    FakePlatform fake;
    cnvsIsotropic c;
    c.resize(control);
    c.xMin = box.left();
    c.xMax = box.right();
    c.yMin = box.top();
    c.yMax = box.bottom();
    c.InitialDimension();
    QCOMPARE(c.xPixelFromX(worldX), column);
    QCOMPARE(c.yPixelFromY(worldY), row);
    // The primitives place a world point the same way: a dot lands on that pixel.
    c.ErasePictureReadyToDraw();
    c.DrawDot(worldX, worldY, 0x123456);
    QCOMPARE(describe(pixelsOf(*c.myPict, 0x123456)), describe(PixelSet{{column, row}}));
}

void TestCnvsIsotropicModel::beforeFittingEverythingIsPixelZero()
{
    FakePlatform fake;
    cnvsIsotropic c;
    c.resize(50, 40);
    c.ErasePictureReadyToDraw();
    // With the scales still 0, every coordinate maps to pixel 0.
    for (int v : {-1000, -1, 0, 7, 123456}) {
        QCOMPARE(c.xPixelFromX(v), 0);
        QCOMPARE(c.yPixelFromY(v), 0);
    }
    c.DrawDot(33.3, -12.0, 0xFF0000);
    // The whole line collapses onto pixel (0, 0), painting over the red dot.
    c.DrawRealLineColor(-5, 9, 20, 30, 0x00FF00);
    c.DrawID_Star(9, 9, 0x0000FF); // its arms reach out from pixel (0, 0)
    // The star leaves its centre out, so (0, 0) keeps the line's green. Only its arms pointing
    // right, down and down-right fall inside the picture.
    QCOMPARE(c.myPict->pixel(0, 0), qRgb(0, 0xFF, 0));
    QCOMPARE(describe(touched(*c.myPict)),
             describe(unite(unite(block(1, 0, 7, 0), block(0, 1, 0, 7)),
                            PixelSet{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}})));
}

void TestCnvsIsotropicModel::pixelToWorld_data()
{
    QTest::addColumn<QSize>("control");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QPointF>("world");
    const auto box = [](int x0, int x1, int y0, int y1) {
        return QRect(QPoint(x0, y0), QPoint(x1, y1));
    };
    // PixelToXY needs no InitialDimension. This box fits across at 1 unit per pixel. Columns count
    // from the box's left edge, and rows count from the middle row 50 at world y 0, so row 0 is y
    // 50 even though the box stops at 25.
    QTest::newRow("top left") << QSize(201, 101) << box(-100, 100, -25, 25) << QPoint(0, 0)
                              << QPointF(-100, 50);
    QTest::newRow("bottom right") << QSize(201, 101) << box(-100, 100, -25, 25) << QPoint(200, 100)
                                  << QPointF(100, -50);
    // This 100 × 50 box fits by height: 50 units over 100 rows is 0.5 per pixel. Column 150 and
    // row 50 sit at the box centre (50, 5).
    QTest::newRow("centre") << QSize(301, 101) << box(0, 100, -20, 30) << QPoint(150, 50)
                            << QPointF(50, 5);
    // Column 50 is 100 pixels left of centre, so x is 50 - 50 = 0. Row 100 is 50 pixels below
    // centre, so y is 5 - 25 = -20. That is the box corner, which InitialDimension maps back to
    // pixel (50, 100).
    QTest::newRow("inverse of the map")
        << QSize(301, 101) << box(0, 100, -20, 30) << QPoint(50, 100) << QPointF(0, -20);
}

void TestCnvsIsotropicModel::pixelToWorld()
{
    QFETCH(QSize, control);
    QFETCH(QRect, box);
    QFETCH(QPoint, pixel);
    QFETCH(QPointF, world);
    FakePlatform fake;
    cnvsIsotropic c;
    c.resize(control);
    c.xMin = box.left();
    c.xMax = box.right();
    c.yMin = box.top();
    c.yMax = box.bottom();
    // The results are written to the fields PixelToX and PixelToY.
    c.PixelToXY(pixel.x(), pixel.y());
    QCOMPARE(c.PixelToX, world.x());
    QCOMPARE(c.PixelToY, world.y());
}

void TestCnvsIsotropicModel::flatBoxIsReported()
{
    FakePlatform fake;
    cnvsIsotropic c;
    c.resize(100, 80);
    c.xToPixel = 3.0;
    c.yToPixel = -3.0;
    c.xZeroPix = 7;
    c.yZeroPix = 8;
    // Both ranges have zero size, so no scale can be fitted.
    c.xMin = c.xMax = 5;
    c.yMin = c.yMax = 5;
    c.InitialDimension();
    // The failure is reported as a log line followed by a box.
    QCOMPARE(fake.events, QStringList({reportOf("InitialDimension"), boxOf("InitialDimension")}));
    // Nothing was written: the old, finite mapping stands.
    QCOMPARE(c.xToPixel, 3.0);
    QCOMPARE(c.yToPixel, -3.0);
    QCOMPARE(c.xZeroPix, 7);
    QCOMPARE(c.yZeroPix, 8);
}

void TestCnvsIsotropicModel::newControlHoldsItsDefaults()
{
    FakePlatform fake;
    cnvsIsotropic c;
    // A new control has a 1 × 1 picture, an empty point list whose upper bound is -1, and zeros in
    // the box and the mapping.
    QCOMPARE(c.arX, Array<double>({0.0, 0.0}));
    QCOMPARE(c.arY, Array<double>({0.0, 0.0}));
    QVERIFY(c.D2A);
    QCOMPARE(c.D2A->uBound(), -1);
    QVERIFY(c.myPict);
    QCOMPARE(c.myPict->width(), 1);
    QCOMPARE(c.myPict->height(), 1);
    QCOMPARE(c.PixelToX, 0.0);
    QCOMPARE(c.PixelToY, 0.0);
    QCOMPARE(c.theOldWay, false);
    QCOMPARE(c.xMin, 0);
    QCOMPARE(c.xMax, 0);
    QCOMPARE(c.yMin, 0);
    QCOMPARE(c.yMax, 0);
    QCOMPARE(c.xToPixel, 0.0);
    QCOMPARE(c.yToPixel, 0.0);
    QCOMPARE(c.xZeroPix, 0);
    QCOMPARE(c.yZeroPix, 0);
    QVERIFY(fake.events.isEmpty());
}

void TestCnvsIsotropicModel::erasedPictureHasTheControlsSize()
{
    FakePlatform fake;
    cnvsIsotropic c;
    c.resize(173, 100);
    // This colour is set on the old picture, so it is lost when the erase replaces that picture.
    c.myPict->setForeColor(0x336699);
    c.ErasePictureReadyToDraw();
    QCOMPARE(c.myPict->width(), 173);
    QCOMPARE(c.myPict->height(), 100);
    QVERIFY(touched(*c.myPict).empty());              // transparent
    QCOMPARE(c.myPict->foreColor(), QColor(0, 0, 0)); // a new picture, a new drawing colour
    QVERIFY(fake.events.isEmpty());
}

void TestCnvsIsotropicModel::pictureSizeFailureKeepsTheOldPicture_data()
{
    QTest::addColumn<QSize>("control");
    // A zero side or a width of 32768 is refused as a picture size.
    QTest::newRow("0 wide") << QSize(0, 50);
    QTest::newRow("0 high") << QSize(50, 0);
    QTest::newRow("32768 wide") << QSize(32768, 2);
}

void TestCnvsIsotropicModel::pictureSizeFailureKeepsTheOldPicture()
{
    QFETCH(QSize, control);
    FakePlatform fake;
    cnvsIsotropic c;
    c.resize(20, 10);
    c.ErasePictureReadyToDraw();
    // Holding this reference lets the comparison below check that the very same picture object is
    // still in place.
    const Ref<RasterPicture> old = c.myPict;
    c.resize(control);
    c.ErasePictureReadyToDraw();
    QCOMPARE(fake.events,
             QStringList({reportOf("ErasePictureReadyToDraw"), boxOf("ErasePictureReadyToDraw")}));
    QCOMPARE(c.myPict, old);
}

void TestCnvsIsotropicModel::backgroundsRestoreTheColour_data()
{
    QTest::addColumn<std::function<void(cnvsIsotropic&)>>("fill");
    QTest::addColumn<uint>("colour");
    using F = std::function<void(cnvsIsotropic&)>;
    QTest::newRow("ColorBackground")
        << F([](cnvsIsotropic& c) { c.ColorBackground(0xFF0000); }) << 0xFF0000u;
    QTest::newRow("WhiteBackground")
        << F([](cnvsIsotropic& c) { c.WhiteBackground(); }) << 0xFFFFFFu;
    QTest::newRow("LightGrayBackground")
        << F([](cnvsIsotropic& c) { c.LightGrayBackground(); }) << 0xE6E6E6u;
}

void TestCnvsIsotropicModel::backgroundsRestoreTheColour()
{
    QFETCH(std::function<void(cnvsIsotropic&)>, fill);
    QFETCH(uint, colour);
    FakePlatform fake;
    cnvsIsotropic c;
    c.resize(173, 100);
    c.ErasePictureReadyToDraw();
    c.myPict->setForeColor(0x800000);
    fill(c);
    // Every one of the 173 × 100 pixels takes the fill colour.
    QCOMPARE(int(pixelsOf(*c.myPict, colour).size()), 173 * 100);
    // The fill leaves the foreground colour as it was.
    QCOMPARE(c.myPict->foreColor(), QColor(0x80, 0, 0));
    QVERIFY(fake.events.isEmpty());
}

void TestCnvsIsotropicModel::backgroundBeforeEraseColoursTheOnePixel()
{
    FakePlatform fake;
    cnvsIsotropic c;
    c.resize(173, 100);
    // Before any erase the picture is still the 1 × 1 one the control started with, so the fill
    // covers just that pixel.
    c.ColorBackground(0x00FF00);
    QCOMPARE(c.myPict->width(), 1);
    QCOMPARE(c.myPict->pixel(0, 0), qRgb(0, 0xFF, 0));
    // grab paints the control, and the picture shows at its top-left corner.
    const QImage shown = c.grab().toImage();
    QCOMPARE(shown.pixel(0, 0), qRgb(0, 0xFF, 0));
}

void TestCnvsIsotropicModel::grownControlStillFillsOnlyThePicture()
{
    FakePlatform fake;
    cnvsIsotropic c;
    c.resize(40, 30);
    c.ErasePictureReadyToDraw();
    // The picture stays 40 × 30 after the control grows; it is not erased again here.
    c.resize(80, 60);
    c.ColorBackground(0x0000FF);
    QCOMPARE(c.myPict->width(), 40);
    QCOMPARE(c.myPict->height(), 30);
    QCOMPARE(int(pixelsOf(*c.myPict, 0x0000FF).size()), 40 * 30);
    QVERIFY(fake.events.isEmpty());
}

void TestCnvsIsotropicModel::openStartsAfresh()
{
    FakePlatform fake;
    cnvsIsotropic c;
    c.resize(60, 40);
    c.ErasePictureReadyToDraw();
    c.D2A->append(1.0, 2.0);
    c.D2A->append(3.0, 4.0);
    const Ref<Dou2Array> before = c.D2A;
    // The first showing runs the Open event, which puts in a new, empty point list and a new 1 × 1
    // picture.
    c.show(); // the window opens
    QVERIFY(c.D2A != before);
    QCOMPARE(c.D2A->uBound(), -1);
    QCOMPARE(c.myPict->width(), 1);
    QCOMPARE(c.myPict->height(), 1);
    // Only the first showing is the Open event.
    c.ErasePictureReadyToDraw();
    c.hide();
    c.show();
    // Hiding and showing again did not reset the 60-wide picture.
    QCOMPARE(c.myPict->width(), 60);
}

void TestCnvsIsotropicModel::openCalledFirstIsTheOnlyOpen()
{
    FakePlatform fake;
    cnvsIsotropic c;
    c.resize(60, 40);
    // Calling Event_Open directly counts as the open, so the later first showing does not reset
    // the picture.
    c.Event_Open();
    c.ErasePictureReadyToDraw();
    c.show(); // already opened: the picture stays
    QCOMPARE(c.myPict->width(), 60);
}

void TestCnvsIsotropicModel::pointListIsReadInOrder()
{
    FakePlatform fake;
    cnvsIsotropic c;
    c.resize(60, 40);
    c.ErasePictureReadyToDraw();
    auto list = std::make_shared<ReadLog>();
    list->append(1.0, 2.0);
    list->append(3.0, 4.0);
    list->append(5.0, 6.0);
    c.D2A = list;
    c.DrawD2A_AndMirror();
    // Each of the two segments reads both its ends, x before y, so the middle point is read twice.
    QCOMPARE(list->reads, (QStringList{"x0", "y0", "x1", "y1", "x1", "y1", "x2", "y2"}));
    QVERIFY(fake.events.isEmpty());
}

void TestCnvsIsotropicModel::paintShowsThePictureUnscaled()
{
    FakePlatform fake;
    cnvsIsotropic c;
    c.resize(30, 20);
    c.ErasePictureReadyToDraw();
    c.ColorBackground(0xFFFFF0);
    c.DrawDot(0, 0, 0xFF0000); // pixel (0, 0): the scale is still 0
    c.resize(60, 40);          // larger than its picture now
    // The image starts transparent, so any pixel the paint leaves alone reads as 0.
    QImage shown(60, 40, QImage::Format_ARGB32);
    shown.fill(Qt::transparent);
    // render draws the control into the image through its paint event.
    c.render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(shown.pixel(0, 0), qRgb(0xFF, 0, 0));
    QCOMPARE(shown.pixel(29, 19), qRgb(0xFF, 0xFF, 0xF0));
    QCOMPARE(shown.pixel(30, 19), 0u); // nothing is drawn outside the picture
    QCOMPARE(shown.pixel(29, 20), 0u);
    QVERIFY(fake.events.isEmpty());
}

void TestCnvsIsotropicModel::paintFireAsksForAPaint()
{
    FakePlatform fake;
    cnvsIsotropic c;
    c.resize(30, 20);
    PaintCounter counter;
    c.installEventFilter(&counter);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    QTRY_VERIFY(counter.paints > 0);
    // The count is reset after the window's first paints arrive, so the next count comes from
    // PaintFire.
    counter.paints = 0;
    // PaintFire only asks for a paint; the paint arrives later, which is why QTRY waits for it.
    c.PaintFire();
    QTRY_VERIFY(counter.paints > 0);
    QVERIFY(fake.events.isEmpty());
}

void TestCnvsIsotropicModel::paintFailureNamesTheEvent()
{
    FakePlatform fake;
    cnvsIsotropic c;
    c.resize(30, 20);
    // With no picture in place, painting fails.
    c.myPict.reset();
    (void)c.grab();
    // No box opens inside the paint event: the report comes once redrawing has settled.
    QVERIFY(fake.events.isEmpty());
    // QTRY polls until the deferred report arrives. Unlike the method reports, it names an Event.
    QTRY_COMPARE(
        fake.events,
        QStringList({QStringLiteral("log: Exception - cnvsIsotropic: Paint"),
                     QStringLiteral("box: --- Exception ---\nCustom Control: cnvsIsotropic\n"
                                    "Event Name: Paint")}));
}

void TestCnvsIsotropicModel::everyOperationReportsUnderItsName_data()
{
    QTest::addColumn<std::function<void(cnvsIsotropic&)>>("call");
    QTest::addColumn<QString>("member");
    using F = std::function<void(cnvsIsotropic&)>;
    // Each row's tag is the member name. The test keeps only the first word, so "DrawFillPoly of
    // no list" is expected to report as DrawFillPoly.
    const auto row = [](const char* member, F call) {
        QTest::newRow(member) << call << QString::fromLatin1(member);
    };
    row("ColorBackground", [](cnvsIsotropic& c) { c.ColorBackground(0x102030); });
    row("WhiteBackground", [](cnvsIsotropic& c) { c.WhiteBackground(); });
    row("LightGrayBackground", [](cnvsIsotropic& c) { c.LightGrayBackground(); });
    row("DrawCircleCenterRadius", [](cnvsIsotropic& c) { c.DrawCircleCenterRadius(1, 2, 3); });
    row("DrawCircleCenterRadiusYM", [](cnvsIsotropic& c) { c.DrawCircleCenterRadiusYM(1, 2, 3); });
    row("DrawFillCircleCenterRadius",
        [](cnvsIsotropic& c) { c.DrawFillCircleCenterRadius(1, 2, 3); });
    row("DrawFillCircleCenterPixel",
        [](cnvsIsotropic& c) { c.DrawFillCircleCenterPixel(1, 2, 3); });
    row("DrawFillCircleCenterPixelColor",
        [](cnvsIsotropic& c) { c.DrawFillCircleCenterPixelColor(1, 2, 3, 0xFF); });
    row("DrawDownHemiCircleCenterRadius",
        [](cnvsIsotropic& c) { c.DrawDownHemiCircleCenterRadius(1, 2, 3); });
    row("DrawFillDownHemiCircleCenterRadius",
        [](cnvsIsotropic& c) { c.DrawFillDownHemiCircleCenterRadius(1, 2, 3); });
    row("DrawDot", [](cnvsIsotropic& c) { c.DrawDot(1, 2, 0xFF); });
    row("DrawDotSmallSize", [](cnvsIsotropic& c) { c.DrawDotSmallSize(1, 2, 3, 0xFF); });
    row("DrawID_SquareNine", [](cnvsIsotropic& c) { c.DrawID_SquareNine(1, 2, 0xFF); });
    row("DrawID_Star", [](cnvsIsotropic& c) { c.DrawID_Star(1, 2, 0xFF); });
    row("DrawFillTriangle", [](cnvsIsotropic& c) { c.DrawFillTriangle(0, 0, 1, 0, 0, 1, 0xFF); });
    row("DrawFill4VertexPoly",
        [](cnvsIsotropic& c) { c.DrawFill4VertexPoly(0, 0, 1, 0, 1, 1, 0, 1, 0xFF); });
    row("DrawFill4VertexPolyEdge", [](cnvsIsotropic& c) {
        c.DrawFill4VertexPolyEdge("L", "T", "R", "T", "R", "B", "L", "B", 0xFF);
    });
    row("DrawFillPoly", [](cnvsIsotropic& c) {
        auto list = std::make_shared<Dou2Array>();
        list->append(0, 0);
        list->append(1, 0);
        list->append(0, 1);
        c.DrawFillPoly(list, 0xFF);
    });
    row("DrawFillPolyOneArray", [](cnvsIsotropic& c) {
        c.DrawFillPolyOneArray(Array<double>{0, 0, 0, 1, 0, 0, 1}, 0xFF);
    });
    row("DrawHorizontalLine", [](cnvsIsotropic& c) { c.DrawHorizontalLine(1, 0xFF); });
    row("DrawVerticalLine", [](cnvsIsotropic& c) { c.DrawVerticalLine(1, 0xFF); });
    row("DrawRealLine", [](cnvsIsotropic& c) { c.DrawRealLine(0, 0, 1, 1); });
    row("DrawRealLineColor", [](cnvsIsotropic& c) { c.DrawRealLineColor(0, 0, 1, 1, 0xFF); });
    row("DrawRealLineXM", [](cnvsIsotropic& c) { c.DrawRealLineXM(0, 0, 1, 1); });
    row("DrawRealLineYM", [](cnvsIsotropic& c) { c.DrawRealLineYM(0, 0, 1, 1); });
    row("DrawSquareCenterSide", [](cnvsIsotropic& c) { c.DrawSquareCenterSide(0, 0, 1); });
    row("DrawStartStopVerticalBlock",
        [](cnvsIsotropic& c) { c.DrawStartStopVerticalBlock(0, 1, 0xFF); });
    row("DrawWaterRect", [](cnvsIsotropic& c) { c.DrawWaterRect(0xFF); });
    row("DrawText", [](cnvsIsotropic& c) { c.DrawText("System", 12, 0xFF, 0, 0, "x"); });
    // The point-list operations need their list, not the picture.
    row("DrawD2A", [](cnvsIsotropic& c) {
        c.D2A.reset();
        c.DrawD2A();
    });
    row("DrawD2A_AndMirror", [](cnvsIsotropic& c) {
        c.D2A.reset();
        c.DrawD2A_AndMirror();
    });
    row("DrawD2A_AndReflection", [](cnvsIsotropic& c) {
        c.D2A.reset();
        c.DrawD2A_AndReflection();
    });
    row("DrawD2A_OnlyMirror", [](cnvsIsotropic& c) {
        c.D2A.reset();
        c.DrawD2A_OnlyMirror();
    });
    row("DrawD2A_Opaque", [](cnvsIsotropic& c) {
        c.D2A.reset();
        c.DrawD2A_Opaque(0, 0);
    });
    row("DrawD2A_AndMirrorOpaque", [](cnvsIsotropic& c) {
        c.D2A.reset();
        c.DrawD2A_AndMirrorOpaque(0, 0);
    });
    row("DrawD2A_OnlyMirrorOpaque", [](cnvsIsotropic& c) {
        c.D2A.reset();
        c.DrawD2A_OnlyMirrorOpaque(0, 0);
    });
    row("DrawFillPoly of no list", [](cnvsIsotropic& c) { c.DrawFillPoly(nullptr, 0xFF); });
    row("xPixelFromX", [](cnvsIsotropic& c) {
        c.xToPixel = std::numeric_limits<double>::infinity();
        c.xPixelFromX(0); // infinity times 0 has no pixel
    });
    row("yPixelFromY", [](cnvsIsotropic& c) {
        // NaN times any y is NaN, which has no pixel either.
        c.yToPixel = std::numeric_limits<double>::quiet_NaN();
        c.yPixelFromY(3);
    });
}

void TestCnvsIsotropicModel::everyOperationReportsUnderItsName()
{
    QFETCH(std::function<void(cnvsIsotropic&)>, call);
    QFETCH(QString, member);
    // Keeps only the text before the first space.
    member = member.section(u' ', 0, 0);
    FakePlatform fake;
    cnvsIsotropic c;
    c.resize(50, 40);
    // Each call is made to fail; the point-list rows also drop their list.
    c.myPict.reset(); // no picture in place
    call(c);
    // The expected report is exactly one log line and then one box, each naming the member.
    QCOMPARE(fake.events, QStringList({reportOf(member), boxOf(member)}));
}

QTEST_MAIN(TestCnvsIsotropicModel)
#include "tst_cnvsisotropic_model.moc"
