// The vector canvas: the shapes and members each operation appends, the messages and failure
// reports, the rendered picture, and that the retained group stays one redraw long.
#include "canvas/cnIsotropic.h"
#include "geometry/Polyline.h"
#include "platform/testing/FakePlatform.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <limits>
#include <memory>
#include <numbers>

using namespace vp;

namespace {

// Colours shared by the cases; white is also the fill the opaque figures are expected to carry.
const QColor kBlack(Qt::black);
const QColor kWhite(Qt::white);
// Wraps a 0xRRGGBB value as an opaque QColor, so expected colours can be written as hex.
QColor rgb(QRgb v)
{
    return QColor(v);
}

// Each case gets its own control with a known size. The default 300 by 300 is the size newControl
// compares against a plain widget.
std::unique_ptr<cnIsotropic> makeCanvas(int w = 300, int h = 300)
{
    auto c = std::make_unique<cnIsotropic>();
    c->resize(w, h);
    return c;
}

// Sets the scale and origin directly, as the examples give them.
void preset(cnIsotropic& c, double s, int xZero, int yZero)
{
    // The y scale is the x scale negated, so a larger world y gives a smaller row: with s 2 and
    // yZero 50, y 4.2 maps to 50 - 8.4 = 41.6, row 42.
    c.xToPixel = s;
    c.yToPixel = -s;
    c.xZeroPix = xZero;
    c.yZeroPix = yZero;
}

// Appends each point as one row of the canvas's list D2A, x in the first column and y in the
// second. The draw calls that read D2A see the rows in this order.
void fill(cnIsotropic& c, const QList<QPointF>& rows)
{
    for (const QPointF& p : rows)
        c.D2A->append(p.x(), p.y());
}

const Object2D& last(const cnIsotropic& c)
{
    // The member appended most recently. The group must not be empty, since Count() - 1 would then
    // be -1.
    return c.g2D_Draw->Item(c.g2D_Draw->Count() - 1);
}

QList<double> ends(const Object2D& o)
{
    // A dynamic_cast to a reference throws std::bad_cast when the member is not a line, so a
    // member of the wrong kind stops the test instead of being read as zeros.
    const auto& c = dynamic_cast<const CurveShape&>(o);
    return {c.X, c.Y, c.X2, c.Y2};
}

QList<QList<double>> groupEnds(const Object2D& o)
{
    const auto& g = dynamic_cast<const Group2D&>(o);
    // One list of four ends per member, in the group's order, so comparisons also check the order
    // of the segments.
    QList<QList<double>> out;
    for (int i = 0; i < g.Count(); ++i)
        out << ends(g.Item(i));
    return out;
}

QList<QList<double>> figureLines(const Object2D& o)
{
    const auto& f = dynamic_cast<const FigureShape&>(o);
    QList<QList<double>> out;
    // Each line is read as stored: x1, y1, x2, y2 in pixels.
    for (const FigureLine& l : f.Lines)
        out << QList<double>{l.x1, l.y1, l.x2, l.y2};
    return out;
}

QImage render(cnIsotropic& c)
{
    // Filled white first, so whatever the control leaves unpainted compares as white and not as
    // uninitialised memory.
    QImage img(c.size(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    // QWidget::render sends the control a paint event, so this takes the same path as an on-screen
    // redraw, including the report a failing paint makes.
    c.render(&img);
    return img;
}

// The lines of the canvas's own "Oops!" report, as the fake records them.
QStringList oops(const QString& member, const QString& type,
                 const QString& label = QStringLiteral("METHOD NAME"))
{
    // The box names the member twice, the control, the label and the error type. A second line
    // logs it. The fake records both, box first.
    return {QStringLiteral("box: Oops! cnIsotropic.%1\nCUSTOM CONTROL: cnIsotropic\n%2: %1\n"
                           "TYPE: %3")
                .arg(member, label, type),
            QStringLiteral("log: Exception - cnIsotropic: %1").arg(member)};
}

QStringList classOops(const QString& member, const QString& type)
{
    // The class form has CLASS and METHOD where the control form has CUSTOM CONTROL and the label,
    // and it logs with a dot where that form has a colon. drawVerticalLine and drawSquareNine
    // report this way.
    return {QStringLiteral("box: Oops! cnIsotropic.%1\nCLASS: cnIsotropic\nMETHOD: %1\n"
                           "TYPE: %2")
                .arg(member, type),
            QStringLiteral("log: Exception - cnIsotropic.%1").arg(member)};
}

// A redraw of a cross-section as the preview makes it.
void previewRedraw(cnIsotropic& c)
{
    // The box is set before initialDimension, because the fit reads it.
    c.xMin = -90;
    c.xMax = 90;
    c.yMin = -30;
    c.yMax = 80;
    c.erasePictureReadyToDraw();
    c.initialDimension();
    // Each redraw starts with a full opaque background; manyRedrawsKeepOneRedraw expects the group
    // to stay at one redraw's length because of it.
    c.colorBackground(rgb(0xFFFFFF), 100);
    for (int x = -80; x <= 80; x += 20)
        c.drawVerticalLine(x, rgb(0xC0C0C0));
    for (int y = -20; y <= 70; y += 10)
        c.drawHorizontalLine(y, rgb(0xC0C0C0));
    c.drawRealLineColor(-70, 45.5, 70, 45.5, rgb(0xFF0000));
    // A fresh list for each half, so the second drawD2A_AndMirror does not draw the first half
    // again. The halves share the row (66.3, 45.5), so the outline is joined there.
    c.D2A = std::make_shared<Dou2Array>();
    fill(c, {{0, -21.3}, {23.7, -17.9}, {48.1, -6.2}, {61.9, 12.4}, {66.3, 45.5}});
    c.drawD2A_AndMirror(100, kBlack, 1);
    c.D2A = std::make_shared<Dou2Array>();
    fill(c, {{66.3, 45.5}, {52.2, 61.7}, {31.5, 70.2}, {0, 73.9}});
    c.drawD2A_AndMirror(100, rgb(0x0000FF), 1);
    c.paintFire();
}

} // namespace

class TestCnIsotropic : public QObject
{
    Q_OBJECT
  private slots:
    void newControl();
    void openReplacesListAndGroup();
    void initialDimensionFitsTheControl();
    void conversionsBeforeAndAfterFitting();
    void conversionFailuresAreOneLineBoxes();
    void pixelToXY();
    void erasePictureMakesATransparentPicture();
    void erasePictureRefusesAnEmptyControl();
    void fullBackgroundMakesTheControlOpaque();
    void backgrounds();
    void waterRect_data();
    void waterRect();
    void fullSpanLines();
    void segments();
    void linesOffTheControlAreNotKept();
    void groupsKeepTheirLinesThatShow();
    void directLinesShowAtTheNextPaintOnly();
    void pointListOutlines();
    void shortPointLists();
    void opaqueFigures();
    void opaqueFiguresOfShortLists();
    void fillPoly();
    void polyline();
    void circlesSquaresRectangles_data();
    void circlesSquaresRectangles();
    void circleStyle();
    void figures();
    void polygonCounts_data();
    void polygonCounts();
    void textAlignmentCodes_data();
    void textAlignmentCodes();
    void textMembers();
    void markers_data();
    void markers();
    void markerShades();
    void markerPosition();
    void smallDotDiameters_data();
    void smallDotDiameters();
    void failureReports_data();
    void failureReports();
    void mirroredOutlineRendersSymmetric();
    void mirroredOpaqueFigureRendersSymmetric();
    void manyRedrawsKeepOneRedraw();
    void translucentBackgroundKeepsWhatShowsThrough();
    void paintDrawsGroupThenStack();
};

void TestCnIsotropic::newControl()
{
    FakePlatform fake;
    auto c = makeCanvas();
    // A new control has no box and no scale: xMax 0 and xToPixel 0, so every conversion gives
    // pixel 0 until initialDimension or preset sets them.
    QCOMPARE(c->xMax, 0);
    QCOMPARE(c->xToPixel, 0.0);
    // arX starts with upper bound 1, so it holds indexes 0 and 1, both 0.
    QCOMPARE(c->arX.uBound(), 1);
    QCOMPARE(c->arX(0), 0.0);
    QCOMPARE(c->arY(1), 0.0);
    QVERIFY(c->D2A);
    // An empty Dou2Array has upper bound -1, one less than its number of rows.
    QCOMPARE(c->D2A->uBound(), -1);
    QVERIFY(c->g2D_Draw);
    QCOMPARE(c->g2D_Draw->Count(), 0);
    QCOMPARE(c->ao2D_Stack.count(), 0);
    // No picture exists until something asks for one.
    QVERIFY(!c->myPict);
    // Opened and never drawn on: paints nothing of its own.
    c->paintFire();
    // A plain widget of the same size, rendered the same way, is the reference for painting
    // nothing of its own.
    QWidget plain;
    plain.resize(300, 300);
    QImage bare(plain.size(), QImage::Format_ARGB32);
    bare.fill(Qt::white);
    plain.render(&bare);
    QCOMPARE(render(*c), bare);
    QVERIFY(fake.events.isEmpty());
}

void TestCnIsotropic::openReplacesListAndGroup()
{
    FakePlatform fake;
    auto c = makeCanvas();
    // A row in the list and a member in the group, so the test can see Event_Open clear both.
    c->D2A->append(1, 2);
    c->colorBackground(kWhite, 100);
    QSignalSpy told(c.get(), &cnIsotropic::TellWindowOpen);
    // Event_Open emits TellWindowOpen once and leaves an empty list and an empty group.
    c->Event_Open();
    QCOMPARE(told.count(), 1);
    QCOMPARE(c->D2A->uBound(), -1);
    QCOMPARE(c->g2D_Draw->Count(), 0);
    // Showing the control does not open it a second time.
    c->D2A->append(1, 2);
    // Already opened by hand, so showing it must keep the row appended after the opening.
    c->show();
    QCOMPARE(told.count(), 1);
    QCOMPARE(c->D2A->uBound(), 0);

    auto fresh = makeCanvas();
    QSignalSpy freshTold(fresh.get(), &cnIsotropic::TellWindowOpen);
    fresh->D2A->append(3, 4);
    // A control never opened is opened by its first show: the signal fires and the row added
    // before is gone.
    fresh->show();
    QCOMPARE(freshTold.count(), 1);
    QCOMPARE(fresh->D2A->uBound(), -1);
}

void TestCnIsotropic::initialDimensionFitsTheControl()
{
    FakePlatform fake;
    auto c = makeCanvas(508, 515);
    c->xMin = -10;
    c->xMax = 90;
    c->yMin = -10;
    c->yMax = 40;
    // The scale is the smaller fit of the two axes: 507 pixels over a width of 100 gives 5.07,
    // while 514 over a height of 50 gives 10.28. So 5.07 serves across and up, negative for y. The
    // 514 - 253.5 = 260.5 rows left over are split above and below, which puts yMax on row 130 and
    // y 0 on row 333.
    c->initialDimension();
    QCOMPARE(c->xToPixel, 5.07);
    QCOMPARE(c->yToPixel, -5.07);
    QCOMPARE(c->xZeroPix, 50);
    QCOMPARE(c->yZeroPix, 333);
    QCOMPARE(c->xPixelFromX(90), 506);
    QCOMPARE(c->yPixelFromY(40), 130);
    // Conversions round to the nearest pixel: -10 maps to 50 - 50.7 = -0.7, column -1, and to 333
    // + 50.7 = 383.7, row 384.
    QCOMPARE(c->xPixelFromX(-10), -1);
    QCOMPARE(c->yPixelFromY(-10), 384);
    // The control's size at the call decides.
    c->resize(300, 101);
    c->xMin = 0;
    c->xMax = 100;
    c->yMin = -20;
    c->yMax = 30;
    // Across, 299/100 = 2.99; up, 100/50 = 2, so the scale is 2. The box takes 200 of 299 columns,
    // and with half the spare 99 on the left the zero column is 49. yMax 30 on row 0 puts y 0 on
    // row 60.
    c->initialDimension();
    QCOMPARE(c->xToPixel, 2.0);
    QCOMPARE(c->xZeroPix, 49);
    QCOMPARE(c->yZeroPix, 60);
    // A control of one pixel gets the scale 0: every point on its one pixel.
    c->resize(1, 1);
    // A single pixel leaves no span to divide, so the scale is 0.
    c->initialDimension();
    QCOMPARE(c->xToPixel, 0.0);
    QCOMPARE(c->xPixelFromX(100), 0);
    QCOMPARE(c->yPixelFromY(-20), 0);
    QVERIFY(fake.events.isEmpty());
}

void TestCnIsotropic::conversionsBeforeAndAfterFitting()
{
    FakePlatform fake;
    auto c = makeCanvas();
    for (double v : {-5.5, 0.0, 123.4}) {
        // Before any fit the scale and zero pixels are 0, so every value maps to pixel 0.
        QCOMPARE(c->xPixelFromX(v), 0);
        QCOMPARE(c->yPixelFromY(v), 0);
    }
    preset(*c, 2, 100, 50);
    // 100 + 2 × 10.3 = 120.6 rounds to 121; 50 - 2 × 4.2 = 41.6 rounds to 42; 100 - 20.6 = 79.4
    // gives 79.
    QCOMPARE(c->xPixelFromX(10.3), 121);
    QCOMPARE(c->yPixelFromY(4.2), 42);
    QCOMPARE(c->xPixelFromX(-10.3), 79);
    // A result too large for a pixel is held at kPixelLimit instead of overflowing int.
    QCOMPARE(c->xPixelFromX(1e300), kPixelLimit);
    QVERIFY(fake.events.isEmpty());
}

void TestCnIsotropic::conversionFailuresAreOneLineBoxes()
{
    FakePlatform fake;
    auto c = makeCanvas();
    preset(*c, 2, 100, 50);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN gives pixel 0 and a one-line box naming the conversion, not the full Oops report.
    QCOMPARE(c->xPixelFromX(nan), 0);
    QCOMPARE(c->yPixelFromY(nan), 0);
    QCOMPARE(fake.events, (QStringList{"box: Exception: cnIsotropic xPixelFromX",
                                       "box: Exception: cnIsotropic yPixelFromY"}));
    // An operation that maps through them goes on with 0.
    fake.clear();
    // The first end's column fails and becomes 0. Its mirror across column 100 fails again, so
    // there are two boxes. The other ends map normally: x 10 to column 120, its mirror to 80, y 0
    // to row 50.
    c->drawRealLineYM(nan, 0, 10, 0, 100, kBlack, 1);
    QCOMPARE(fake.events.count(), 2);
    QCOMPARE(groupEnds(last(*c)), (QList<QList<double>>{{0, 50, 120, 50}, {0, 50, 80, 50}}));
}

void TestCnIsotropic::pixelToXY()
{
    auto c = makeCanvas(301, 101);
    c->xMin = 0;
    c->xMax = 100;
    c->yMin = -20;
    c->yMax = 30;
    // The pixel is mapped back through the same isotropic fit. Across, 300/100 = 3; up, 100/50 =
    // 2, so the scale is 2. The box is 200 columns wide with 50 spare on each side, so column 150
    // is (150 - 50)/2 = 50, and row 50 is 30 - 50/2 = 5. The results land in pixelToX and
    // pixelToY.
    c->PixelToXY(150, 50);
    QCOMPARE(c->pixelToX, 50.0);
    QCOMPARE(c->pixelToY, 5.0);
    // Column 50 is the box's left edge, x 0, and the last row, 100, its bottom, y -20.
    c->PixelToXY(50, 100);
    QCOMPARE(c->pixelToX, 0.0);
    QCOMPARE(c->pixelToY, -20.0);
    // A control one pixel wide: the box's centre, never a division by zero.
    c->resize(1, 1);
    // With one pixel there is no span to scale by, and the result is the box's centre whatever the
    // pixel.
    c->PixelToXY(5, 5);
    QCOMPARE(c->pixelToX, 50.0);
    QCOMPARE(c->pixelToY, 5.0);
}

void TestCnIsotropic::erasePictureMakesATransparentPicture()
{
    FakePlatform fake;
    auto c = makeCanvas(40, 30);
    // A background first, so the group holds a member that the erase must leave alone.
    c->colorBackground(kWhite, 100);
    c->erasePictureReadyToDraw();
    QVERIFY(!c->myPict); // not made until it is used
    // usedPicture makes the picture on first use, at the control's size, with an alpha channel and
    // every pixel fully transparent.
    const Ref<QImage> picture = c->usedPicture();
    QVERIFY(picture);
    QCOMPARE(picture->size(), QSize(40, 30));
    QVERIFY(picture->hasAlphaChannel());
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            QCOMPARE(qAlpha(picture->pixel(x, y)), 0);
    QCOMPARE(c->usedPicture(), picture); // made once
    c->erasePictureReadyToDraw();
    QVERIFY(c->usedPicture() != picture); // a fresh one at the next use after a redraw
    QCOMPARE(c->g2D_Draw->Count(), 1);    // the drawing is left as it was
    QVERIFY(fake.events.isEmpty());
}

void TestCnIsotropic::erasePictureRefusesAnEmptyControl()
{
    FakePlatform fake;
    auto c = makeCanvas(40, 30);
    // A 40 by 30 picture becomes due here; the next erase, at width 0, is refused with an
    // OutOfBoundsException report.
    c->erasePictureReadyToDraw();
    const auto old = c->usedPicture();
    c->resize(0, 30);
    c->erasePictureReadyToDraw();
    // The refused erase leaves the picture in use as it was.
    QCOMPARE(c->usedPicture(), old);
    QCOMPARE(fake.events, oops("erasePictureReadyToDraw", "OutOfBoundsException"));
    // A refused size leaves the picture due at the size asked for before.
    c->resize(40, 30);
    c->erasePictureReadyToDraw();
    c->resize(0, 30);
    c->erasePictureReadyToDraw();
    // The second refusal also leaves the size due from the erase before it, 40 by 30.
    QCOMPARE(c->usedPicture()->size(), QSize(40, 30));
}

void TestCnIsotropic::fullBackgroundMakesTheControlOpaque()
{
    // Painted whole by an opaque background, the control needs nothing painted behind it; a
    // translucent one, a new drawing or a new size leave that to the parent again.
    FakePlatform fake;
    auto c = makeCanvas(40, 30);
    c->show();
    // Shown but never painted whole, the control still leaves its background to the parent.
    QVERIFY(!c->testAttribute(Qt::WA_OpaquePaintEvent));
    c->colorBackground(kWhite, 50);
    QVERIFY(!c->testAttribute(Qt::WA_OpaquePaintEvent));
    c->colorBackground(kWhite, 100);
    QVERIFY(c->testAttribute(Qt::WA_OpaquePaintEvent));
    c->resize(50, 30);
    QVERIFY(!c->testAttribute(Qt::WA_OpaquePaintEvent));
    c->colorBackground(kWhite, 100);
    QVERIFY(c->testAttribute(Qt::WA_OpaquePaintEvent));
    // Constructor counts as a new drawing and hands painting behind the control back to the
    // parent.
    c->Constructor();
    QVERIFY(!c->testAttribute(Qt::WA_OpaquePaintEvent));
    QVERIFY(fake.events.isEmpty());
}

void TestCnIsotropic::backgrounds()
{
    FakePlatform fake;
    auto c = makeCanvas(508, 515);
    // The background is one rectangle as large as the control, centred: 508/2 = 254 and 515/2 =
    // 257.5, kept as 257. The fill takes the given opacity, and the border stays at RectShape's
    // default.
    c->colorBackground(rgb(0x123456), 70);
    {
        const auto& r = c->g2D_Draw->ItemAs<RectShape>(0);
        QCOMPARE(r.Width, 508.0);
        QCOMPARE(r.Height, 515.0);
        QCOMPARE(r.X, 254.0);
        QCOMPARE(r.Y, 257.0);
        QCOMPARE(r.Fill, 70.0);
        QCOMPARE(r.FillColor, rgb(0x123456));
        QCOMPARE(r.Border, RectShape().Border);
    }
    // One column wider, 509/2 = 254.5 is again kept as 254, so the centre is whole pixels with the
    // fraction dropped.
    c->resize(509, 515);
    c->colorBackground(kBlack, 30);
    QCOMPARE(c->g2D_Draw->ItemAs<RectShape>(1).X, 254.0);

    RectShape white;
    {
        // The reference comes from a second control of the same size, so whiteBackground is
        // checked as colorBackground with 0xFFFFFF and the same opacity.
        auto d = makeCanvas(509, 515);
        d->colorBackground(rgb(0xFFFFFF), 100);
        white = d->g2D_Draw->ItemAs<RectShape>(0);
    }
    c->whiteBackground(100);
    QVERIFY(last(*c).equals(white));
    // lightGrayBackground uses 0xFAFAFA with the given opacity as Fill.
    c->lightGrayBackground(40);
    const auto& grey = dynamic_cast<const RectShape&>(last(*c));
    QCOMPARE(grey.FillColor, rgb(0xFAFAFA));
    QCOMPARE(grey.Fill, 40.0);
    QVERIFY(fake.events.isEmpty());
}

void TestCnIsotropic::waterRect_data()
{
    QTest::addColumn<int>("yZero");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("height");
    // The water runs from row yZeroPix to the control's bottom at 515, centred in that span. From
    // 300 the height is 215 and the centre 300 + 107.5, kept as 407; from 301 the height is 214
    // and the centre 408.
    QTest::newRow("yZeroPix 300") << 300 << 407.0 << 215.0;
    QTest::newRow("yZeroPix 301") << 301 << 408.0 << 214.0;
    // With yZeroPix on the bottom edge the height is 0 and the centre 515.
    QTest::newRow("at the bottom edge") << 515 << 515.0 << 0.0;
    // Above the top it is not cut at row 0: 515 + 100 = 615 rows tall, with its centre at -100 +
    // 307.5, kept as 207.
    QTest::newRow("above the top") << -100 << 207.0 << 615.0;
}

void TestCnIsotropic::waterRect()
{
    QFETCH(int, yZero);
    QFETCH(double, y);
    QFETCH(double, height);
    FakePlatform fake;
    auto c = makeCanvas(508, 515);
    c->yZeroPix = yZero;
    // The rectangle is always as wide as the control, whatever yZeroPix is.
    c->drawWaterRect(rgb(0x99CCFF), 60);
    const auto& r = c->g2D_Draw->ItemAs<RectShape>(0);
    QCOMPARE(r.X, 254.0);
    QCOMPARE(r.Y, y);
    QCOMPARE(r.Width, 508.0);
    QCOMPARE(r.Height, height);
    QCOMPARE(r.Fill, 60.0);
    QCOMPARE(r.FillColor, rgb(0x99CCFF));
}

void TestCnIsotropic::fullSpanLines()
{
    FakePlatform fake;
    auto c = makeCanvas(508, 515);
    preset(*c, 2, 100, 50);
    // A vertical line spans rows 0 to the height, 515, at x's column: 100 + 2 × 10.3 = 120.6,
    // rounded to 121. Only the colour is set; the opacity stays at CurveShape's default.
    c->drawVerticalLine(10.3, rgb(0x808080));
    QCOMPARE(ends(last(*c)), (QList<double>{121, 0, 121, 515}));
    QCOMPARE(dynamic_cast<const CurveShape&>(last(*c)).BorderColor, rgb(0x808080));
    QCOMPARE(dynamic_cast<const CurveShape&>(last(*c)).Border, CurveShape().Border);
    // A horizontal line spans columns 0 to the width, 508, at row 50 - 8.4 = 41.6, rounded to 42.
    c->drawHorizontalLine(4.2, rgb(0x808080));
    QCOMPARE(ends(last(*c)), (QList<double>{0, 42, 508, 42}));
    // Far outside the control it could never show, so it is not kept.
    c->drawVerticalLine(1e4, kBlack);
    QCOMPARE(c->g2D_Draw->Count(), 2);
    // The grid lines show with only their colour set.
    c->g2D_Draw->Clear();
    c->drawVerticalLine(10.3, kBlack);
    c->drawHorizontalLine(4.2, kBlack);
    const QImage img = render(*c);
    QCOMPARE(img.pixel(121, 300), 0xFF000000u);
    QCOMPARE(img.pixel(300, 42), 0xFF000000u);
}

void TestCnIsotropic::segments()
{
    FakePlatform fake;
    auto c = makeCanvas();
    preset(*c, 2, 100, 50);
    // Both ends map through the fit: (10.3, 4.2) to (121, 42) and (-5, 0) to (90, 50). Opacity,
    // colour and width become Border, BorderColor and BorderWidth, and Order is 0.
    c->drawRealLine(10.3, 4.2, -5, 0, 80, rgb(0x800000), 3);
    {
        const auto& s = dynamic_cast<const CurveShape&>(last(*c));
        QCOMPARE(ends(s), (QList<double>{121, 42, 90, 50}));
        QCOMPARE(s.Order, 0);
        QCOMPARE(s.Border, 80.0);
        QCOMPARE(s.BorderColor, rgb(0x800000));
        QCOMPARE(s.BorderWidth, 3.0);
    }
    // The colour-only form keeps CurveShape's default opacity and width.
    c->drawRealLineColor(10.3, 4.2, -5, 0, rgb(0x00FF00));
    {
        const auto& s = dynamic_cast<const CurveShape&>(last(*c));
        QCOMPARE(ends(s), (QList<double>{121, 42, 90, 50}));
        QCOMPARE(s.BorderColor, rgb(0x00FF00));
        QCOMPARE(s.Border, CurveShape().Border);
        QCOMPARE(s.BorderWidth, CurveShape().BorderWidth);
    }
    // The YM form appends one group: the segment, then its mirror across column xZeroPix 100, 200
    // - 121 = 79 and 200 - 90 = 110. Both copies take the given width.
    c->drawRealLineYM(10.3, 4.2, -5, 0, 50, kBlack, 2);
    QCOMPARE(groupEnds(last(*c)), (QList<QList<double>>{{121, 42, 90, 50}, {79, 42, 110, 50}}));
    QCOMPARE(dynamic_cast<const Group2D&>(last(*c)).ItemAs<CurveShape>(1).BorderWidth, 2.0);
    // The XM form mirrors across row yZeroPix 50 instead: 100 - 42 = 58, while row 50 maps to
    // itself.
    c->drawRealLineXM(10.3, 4.2, -5, 0, 50, kBlack, 2);
    QCOMPARE(groupEnds(last(*c)), (QList<QList<double>>{{121, 42, 90, 50}, {121, 58, 90, 50}}));
    // A segment on x 0 is its own mirror, yet both copies are kept.
    c->drawRealLineYM(0, 1, 0, 7, 100, kBlack, 1);
    const auto onAxis = groupEnds(last(*c));
    QCOMPARE(onAxis[0], onAxis[1]);
    // Five calls, five members: each group form counts as one.
    QCOMPARE(c->g2D_Draw->Count(), 5);
    QVERIFY(fake.events.isEmpty());
}

// A line that no pixel of the control can show is not kept, and the picture is still that of
// every line drawn. Lines are given in pixels: with the scale 1 and the origin at the top left
// corner, world (x, y) lies on column x, row -y.
void TestCnIsotropic::linesOffTheControlAreNotKept()
{
    FakePlatform fake;
    auto c = makeCanvas(100, 80);
    preset(*c, 1, 0, 0);
    // all holds every line at its pixel ends, kept or not, so painting it gives the picture the
    // control would show if nothing were dropped.
    Group2D all;
    auto line = [&](double c1, double r1, double c2, double r2, double width) {
        // World y is minus the row, because the preset y scale is -1.
        c->drawRealLine(c1, -r1, c2, -r2, 100, kBlack, width);
        CurveShape s;
        s.X = c1;
        s.Y = r1;
        s.X2 = c2;
        s.Y2 = r2;
        s.BorderColor = kBlack;
        s.BorderWidth = width;
        all.Append(s);
    };
    c->whiteBackground(100);
    line(-50, 10, -5, 70, 1);      // left of the control
    line(10, -30, 90, -3, 1);      // above
    line(104, 0, 300, 79, 1);      // right
    line(0, 84, 99, 200, 1);       // below
    // An 11-pixel pen centred on column -20 reaches about 5.5 columns either side, to -14.5, still
    // left of column 0.
    line(-20, 10, -20, 70, 11);    // a wide pen, still left of it
    line(0, 0, 0, 79, 1);          // the first column
    line(99, 0, 99, 79, 1);        // the last column
    line(-1e6, -1e6, 1e6, 1e6, 1); // across it from far away
    line(50, 40, 5000, 40, 1);     // from inside to far outside
    // The same pen centred on column -4 reaches past column 0, so this line is kept although its
    // ends lie outside.
    line(-4, 10, -4, 70, 11);      // a wide pen that reaches the first column
    // The background and five lines: the first column, the last column, the long diagonal, the one
    // from inside, and the wide pen at -4.
    QCOMPARE(c->g2D_Draw->Count(), 1 + 5);
    QCOMPARE(ends(c->g2D_Draw->Item(1)), (QList<double>{0, 0, 0, 79}));
    QCOMPARE(ends(last(*c)), (QList<double>{-4, 10, -4, 70}));

    // The picture is that of every line drawn.
    QImage every(c->size(), QImage::Format_ARGB32);
    every.fill(Qt::white);
    QPainter p(&every);
    all.paint(p);
    p.end();
    const QImage shown = render(*c);
    QCOMPARE(shown, every);
    QCOMPARE(shown.pixel(0, 40), 0xFF000000u);
    QVERIFY(fake.events.isEmpty());
}

void TestCnIsotropic::groupsKeepTheirLinesThatShow()
{
    FakePlatform fake;
    auto c = makeCanvas(100, 80);
    preset(*c, 1, 0, 0);
    c->whiteBackground(100);
    // An outline that runs off the control and back: only its segments that show are kept.
    fill(*c, {{-60, -10}, {-20, -10}, {-20, -50}, {50, -50}, {50, -200}, {80, -200}});
    c->drawD2A(100, kBlack, 1);
    QCOMPARE(c->g2D_Draw->Count(), 2);
    // Of the five segments only (-20, 50)-(50, 50) and (50, 50)-(50, 200) touch the control. The
    // second runs off the bottom and is kept whole, not cut at row 79.
    QCOMPARE(groupEnds(last(*c)), (QList<QList<double>>{{-20, 50, 50, 50}, {50, 50, 50, 200}}));
    const QImage outline = render(*c);
    QCOMPARE(outline.pixel(30, 50), 0xFF000000u);
    QCOMPARE(outline.pixel(50, 79), 0xFF000000u);
    // An outline wholly off the control adds nothing.
    c->D2A = std::make_shared<Dou2Array>();
    fill(*c, {{-60, -10}, {-20, -10}, {-20, -500}});
    c->drawD2A(100, kBlack, 1);
    QCOMPARE(c->g2D_Draw->Count(), 2);
    QCOMPARE(render(*c), outline);
    // A segment and its mirror: the half that shows is kept; neither showing adds nothing.
    c->D2A = std::make_shared<Dou2Array>();
    fill(*c, {{10, -10}, {20, -10}});
    // One group per segment holds only the copies that show: the mirror across column 0 lies at
    // columns -10 to -20, off the control.
    c->drawD2A_AndMirror(100, kBlack, 1);
    QCOMPARE(c->g2D_Draw->Count(), 3);
    QCOMPARE(groupEnds(last(*c)), (QList<QList<double>>{{10, 10, 20, 10}}));
    c->D2A = std::make_shared<Dou2Array>();
    // The segment lies on columns 200 to 300 and its mirror on -200 to -300; neither shows, so no
    // group is appended.
    fill(*c, {{200, -10}, {300, -10}});
    c->drawD2A_AndMirror(100, kBlack, 1);
    QCOMPARE(c->g2D_Draw->Count(), 3);
    QVERIFY(fake.events.isEmpty());
}

void TestCnIsotropic::directLinesShowAtTheNextPaintOnly()
{
    FakePlatform fake;
    auto c = makeCanvas(200, 100);
    preset(*c, 2, 100, 50);
    c->show();
    // DrawRealLineYM__ takes no style and appends nothing to the group. The segment and its mirror
    // are painted at the next paint only; the second call's end (0, -20) maps to row 50 + 40 = 90.
    c->DrawRealLineYM__(10.3, 4.2, -5, 0);
    c->DrawRealLineYM__(0, -10, 0, -20);
    QCOMPARE(c->g2D_Draw->Count(), 0);
    const QImage first = render(*c);
    QCOMPARE(first.pixel(121, 42), 0xFF000000u); // the segment's end
    QCOMPARE(first.pixel(79, 42), 0xFF000000u);  // its mirror's end
    QCOMPARE(first.pixel(100, 80), 0xFF000000u); // the second call's
    // The second render is a new paint, and by then the lines are gone.
    const QImage second = render(*c);
    QVERIFY(second.pixel(121, 42) != 0xFF000000u);
    QVERIFY(second.pixel(100, 80) != 0xFF000000u);
    // A hidden control keeps nothing for later.
    c->hide();
    // A line drawn while hidden is not painted when the control is shown again.
    c->DrawRealLineYM__(10.3, 4.2, -5, 0);
    c->show();
    QVERIFY(render(*c).pixel(121, 42) != 0xFF000000u);
    QVERIFY(fake.events.isEmpty());
}

void TestCnIsotropic::pointListOutlines()
{
    FakePlatform fake;
    auto c = makeCanvas();
    preset(*c, 2, 50, 40);
    // At scale 2 with the origin at (50, 40), the rows land on (50, 40), (70, 30) and (70, 40).
    fill(*c, {{0, 0}, {10, 5}, {10, 0}});

    // drawD2A makes one group with a segment between each pair of neighbouring rows: three rows,
    // two segments, each with the given style and Order 0.
    c->drawD2A(100, rgb(0x800000), 1);
    QCOMPARE(c->g2D_Draw->Count(), 1);
    QCOMPARE(groupEnds(last(*c)), (QList<QList<double>>{{50, 40, 70, 30}, {70, 30, 70, 40}}));
    const auto& first = dynamic_cast<const Group2D&>(last(*c)).ItemAs<CurveShape>(0);
    QCOMPARE(first.Order, 0);
    QCOMPARE(first.Border, 100.0);
    QCOMPARE(first.BorderColor, rgb(0x800000));
    QCOMPARE(first.BorderWidth, 1.0);

    // drawD2A_AndMirror appends a group per segment instead, each with the segment and its mirror
    // across column 50: 100 - 70 = 30.
    c->drawD2A_AndMirror(100, kBlack, 1);
    QCOMPARE(c->g2D_Draw->Count(), 3);
    QCOMPARE(groupEnds(c->g2D_Draw->Item(1)),
             (QList<QList<double>>{{50, 40, 70, 30}, {50, 40, 30, 30}}));
    QCOMPARE(groupEnds(c->g2D_Draw->Item(2)),
             (QList<QList<double>>{{70, 30, 70, 40}, {30, 30, 30, 40}}));

    // drawD2A_AndReflection takes no style and reflects across row 40: 80 - 30 = 50. Its copies
    // are expected black, at full opacity and width 1.
    c->drawD2A_AndReflection();
    QCOMPARE(c->g2D_Draw->Count(), 5);
    QCOMPARE(groupEnds(c->g2D_Draw->Item(3)),
             (QList<QList<double>>{{50, 40, 70, 30}, {50, 40, 70, 50}}));
    QCOMPARE(groupEnds(c->g2D_Draw->Item(4)),
             (QList<QList<double>>{{70, 30, 70, 40}, {70, 50, 70, 40}}));
    const auto& refl = dynamic_cast<const Group2D&>(c->g2D_Draw->Item(4)).ItemAs<CurveShape>(1);
    QCOMPARE(refl.BorderColor, kBlack);
    QCOMPARE(refl.Border, 100.0);
    QCOMPARE(refl.BorderWidth, 1.0);

    // drawD2A_OnlyMirror appends one group with only the mirrored segments, left at CurveShape's
    // default border and colour.
    c->drawD2A_OnlyMirror();
    QCOMPARE(c->g2D_Draw->Count(), 6);
    QCOMPARE(groupEnds(last(*c)), (QList<QList<double>>{{100, 90, 80, 80}, {80, 80, 80, 90}}));
    const auto& m = dynamic_cast<const Group2D&>(last(*c)).ItemAs<CurveShape>(0);
    QCOMPARE(m.Border, CurveShape().Border);
    QCOMPARE(m.BorderColor, CurveShape().BorderColor);

    // The mirror lies about xZeroPix, wherever that is: appended even outside the control.
    auto d = makeCanvas();
    // With the origin column at 10, the mirror of column 30 is 2 × 10 - 30 = -10.
    preset(*d, 2, 10, 40);
    fill(*d, {{0, 0}, {10, 0}});
    d->drawD2A_AndMirror(100, kBlack, 1);
    QCOMPARE(groupEnds(last(*d)), (QList<QList<double>>{{10, 40, 30, 40}, {10, 40, -10, 40}}));
    QVERIFY(fake.events.isEmpty());
}

void TestCnIsotropic::shortPointLists()
{
    FakePlatform fake;
    // With no row or one row there is no segment. The forms that build one group for the whole
    // list still append it, empty; the forms that build a group per segment append nothing.
    for (int rows : {0, 1}) {
        auto c = makeCanvas();
        preset(*c, 2, 50, 40);
        if (rows == 1) fill(*c, {{3, 4}});
        c->drawD2A(100, kBlack, 1);
        c->drawD2A_OnlyMirror();
        QCOMPARE(c->g2D_Draw->Count(), 2);
        QCOMPARE(c->g2D_Draw->ItemAs<Group2D>(0).Count(), 0);
        QCOMPARE(c->g2D_Draw->ItemAs<Group2D>(1).Count(), 0);
        c->drawD2A_AndMirror(100, kBlack, 1);
        c->drawD2A_AndReflection();
        QCOMPARE(c->g2D_Draw->Count(), 2);
    }
    // A row that get2 cannot read is reported by the list and read as 0.
    auto c = makeCanvas();
    preset(*c, 2, 50, 40);
    // ar1 gets two values but ar2 only one, so the second row has no y.
    c->D2A->ar1.append(0);
    c->D2A->ar1.append(10);
    c->D2A->ar2.append(5);
    c->drawD2A(100, kBlack, 1);
    // The rows read as (0, 5) and (10, 0), the missing y taken as 0, giving (50, 30) to (70, 40).
    QCOMPARE(groupEnds(last(*c)), (QList<QList<double>>{{50, 30, 70, 40}}));
    // The list reports through its own box, so the check is on fake.boxes.
    QCOMPARE(fake.boxes, QStringList{"Exception: Dou2Array get2"});
}

void TestCnIsotropic::opaqueFigures()
{
    FakePlatform fake;
    auto c = makeCanvas();
    preset(*c, 2, 50, 40);
    fill(*c, {{0, 0}, {10, 5}, {10, 0}});
    // drawD2A_Opaque takes no arguments and makes one FigureShape from the mapped rows. It has a
    // black border of width 1, a white fill at 100 and offsets X and Y of 0.
    c->drawD2A_Opaque();
    QCOMPARE(figureLines(last(*c)), (QList<QList<double>>{{50, 40, 70, 30}, {70, 30, 70, 40}}));
    const auto& f = dynamic_cast<const FigureShape&>(last(*c));
    QCOMPARE(f.Border, 100.0);
    QCOMPARE(f.BorderColor, kBlack);
    QCOMPARE(f.BorderWidth, 1.0);
    QCOMPARE(f.Fill, 100.0);
    QCOMPARE(f.FillColor, kWhite);
    QCOMPARE(f.X, 0.0);
    QCOMPARE(f.Y, 0.0);

    // The mirrored outline alone, across column 50, as one figure.
    c->drawD2A_OnlyMirrorOpaque();
    QCOMPARE(figureLines(last(*c)), (QList<QList<double>>{{50, 40, 30, 30}, {30, 30, 30, 40}}));

    // The outline runs forward through the rows, crosses to the mirror of the last row and runs
    // back through the mirrors to the first. n rows give 2n - 1 lines; 3 rows give 5.
    c->drawD2A_AndMirrorOpaque();
    QCOMPARE(figureLines(last(*c)), (QList<QList<double>>{{50, 40, 70, 30},
                                                          {70, 30, 70, 40},
                                                          {70, 40, 30, 40},
                                                          {30, 40, 30, 30},
                                                          {30, 30, 50, 40}}));

    auto d = makeCanvas();
    preset(*d, 2, 50, 40);
    fill(*d, {{4, 0}, {10, 5}});
    // Two rows give 3 lines. The first row is off the axis, so the figure has no line between (58,
    // 40) and its mirror (42, 40).
    d->drawD2A_AndMirrorOpaque();
    QCOMPARE(figureLines(last(*d)),
             (QList<QList<double>>{{58, 40, 70, 30}, {70, 30, 30, 30}, {30, 30, 42, 40}}));
    QVERIFY(fake.events.isEmpty());
}

void TestCnIsotropic::opaqueFiguresOfShortLists()
{
    FakePlatform fake;
    auto c = makeCanvas();
    preset(*c, 2, 50, 40);
    // All three forms on an empty list append figures without lines, still filled white.
    c->drawD2A_Opaque();
    c->drawD2A_OnlyMirrorOpaque();
    // An empty list never reads a row before 0: a figure without lines, no report.
    c->drawD2A_AndMirrorOpaque();
    QCOMPARE(c->g2D_Draw->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(c->g2D_Draw->ItemAs<FigureShape>(i).Lines.count(), 0);
        QCOMPARE(c->g2D_Draw->ItemAs<FigureShape>(i).FillColor, kWhite);
    }
    // One row gives only the crossing line, from (60, 30) to its mirror (40, 30).
    fill(*c, {{5, 5}});
    c->drawD2A_AndMirrorOpaque();
    QCOMPARE(figureLines(last(*c)), (QList<QList<double>>{{60, 30, 40, 30}}));
    QVERIFY(fake.events.isEmpty());
}

void TestCnIsotropic::fillPoly()
{
    FakePlatform fake;
    auto c = makeCanvas(120, 80);
    preset(*c, 2, 50, 40);
    // drawFillPoly takes its own list, not D2A.
    auto list = std::make_shared<Dou2Array>();
    list->append(0, 0);
    list->append(10, 5);
    list->append(10, 0);
    // It fills into the picture that erasePictureReadyToDraw makes ready. Before that there is
    // none, and the call is reported as a Nil object.
    c->drawFillPoly(list, rgb(0x00FF00)); // no picture yet
    QCOMPARE(fake.events, oops("drawFillPoly", "NilObjectException"));
    fake.clear();
    c->erasePictureReadyToDraw();
    // It fills straight into myPict and appends nothing. (66, 36) lies inside the triangle (50,
    // 40), (70, 30), (70, 40); (40, 36) lies left of it and stays transparent.
    c->drawFillPoly(list, rgb(0x00FF00));
    QVERIFY(fake.events.isEmpty());
    QCOMPARE(c->myPict->pixelColor(66, 36), QColor(0x00FF00));
    QCOMPARE(qAlpha(c->myPict->pixel(40, 36)), 0);
    QCOMPARE(c->g2D_Draw->Count(), 0);
    // Paint never shows the picture.
    const QImage img = render(*c);
    QVERIFY(img.pixel(66, 36) != 0xFF00FF00u);
    // Short lists fill nothing and fail nothing.
    c->drawFillPoly(std::make_shared<Dou2Array>(), kBlack);
    QVERIFY(fake.events.isEmpty());
}

void TestCnIsotropic::polyline()
{
    FakePlatform fake;
    auto c = makeCanvas();
    preset(*c, 2, 50, 40);
    auto p = std::make_shared<Polyline>();
    // Shared PointXY nodes with the same three points as pointListOutlines, so the same two
    // segments are expected.
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 5.0}, {10.0, 0.0}})
        p->node->append(std::make_shared<PointXY>(x, y));
    c->drawPolyline(p, 70, rgb(0x0000FF), 2);
    QCOMPARE(groupEnds(last(*c)), (QList<QList<double>>{{50, 40, 70, 30}, {70, 30, 70, 40}}));
    const auto& s = dynamic_cast<const Group2D&>(last(*c)).ItemAs<CurveShape>(1);
    QCOMPARE(s.Border, 70.0);
    QCOMPARE(s.BorderColor, rgb(0x0000FF));
    QCOMPARE(s.BorderWidth, 2.0);
    // Polylines with no node or one node append an empty group.
    c->drawPolyline(std::make_shared<Polyline>(), 70, kBlack, 2);
    QCOMPARE(c->g2D_Draw->ItemAs<Group2D>(1).Count(), 0);
    auto one = std::make_shared<Polyline>();
    one->node->append(std::make_shared<PointXY>(1, 1));
    c->drawPolyline(one, 70, kBlack, 2);
    QCOMPARE(c->g2D_Draw->ItemAs<Group2D>(2).Count(), 0);
    QVERIFY(fake.events.isEmpty());
    // A Nil node is reported and nothing is appended.
    p->node->append(nullptr);
    c->drawPolyline(p, 70, kBlack, 2);
    QCOMPARE(c->g2D_Draw->Count(), 3);
    QCOMPARE(fake.events, oops("drawPolyline", "NilObjectException"));
}

void TestCnIsotropic::circlesSquaresRectangles_data()
{
    // Each row holds the call, the kind of shape it should append, and X, Y, Width, Height for
    // each shape.
    QTest::addColumn<std::function<void(cnIsotropic&)>>("call");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<double>>("xywh"); // of each shape appended, in order

    using F = std::function<void(cnIsotropic&)>;
    const QColor b = kBlack, f = kWhite;
    // At scale 2 with the origin at (100, 200), the centre (10, 5) lies at (120, 190), and radius
    // 3 gives a diameter of 2 × 3 × 2 = 12. Without the corner flag, X and Y are the centre.
    QTest::newRow("circle") << F([=](cnIsotropic& c) {
        c.drawCircleCenterRadius(10, 5, 3, false, 100, b, 1, 50, f);
    }) << "oval" << QList<double>{120, 190, 12, 12};
    // With the flag, X and Y move back by half the size: 120 - 6 = 114 and 190 - 6 = 184.
    QTest::newRow("circle from corner")
        << F([=](cnIsotropic& c) { c.drawCircleCenterRadius(10, 5, 3, true, 100, b, 1, 50, f); })
        << "oval" << QList<double>{114, 184, 12, 12};
    // 1.3 × 2 × 2 = 5.2 is rounded once, to 5, and used for both width and height.
    QTest::newRow("diameter rounded once")
        << F([=](cnIsotropic& c) { c.drawCircleCenterRadius(10, 5, 1.3, false, 100, b, 1, 50, f); })
        << "oval" << QList<double>{120, 190, 5, 5};
    QTest::newRow("radius 0") << F([=](cnIsotropic& c) {
        c.drawCircleCenterRadius(10, 5, 0, true, 100, b, 1, 50, f);
    }) << "oval" << QList<double>{120, 190, 0, 0};
    // The YM form adds a mirror across column 100: 200 - 120 = 80, and from the corner 80 - 6 =
    // 74.
    QTest::newRow("circle and mirror")
        << F([=](cnIsotropic& c) { c.drawCircleCenterRadiusYM(10, 5, 3, false, 100, b, 1, 50, f); })
        << "oval" << QList<double>{120, 190, 12, 12, 80, 190, 12, 12};
    QTest::newRow("circle and mirror from corner")
        << F([=](cnIsotropic& c) { c.drawCircleCenterRadiusYM(10, 5, 3, true, 100, b, 1, 50, f); })
        << "oval" << QList<double>{114, 184, 12, 12, 74, 184, 12, 12};
    // A side of 4 gives 8 pixels, centred or moved back by 4 from the corner.
    QTest::newRow("square") << F([=](cnIsotropic& c) {
        c.drawSquareCenterSide(10, 5, 4, false, 100, b, 1, 50, f);
    }) << "rect" << QList<double>{120, 190, 8, 8};
    QTest::newRow("square from corner")
        << F([=](cnIsotropic& c) { c.drawSquareCenterSide(10, 5, 4, true, 100, b, 1, 50, f); })
        << "rect" << QList<double>{116, 186, 8, 8};
    // The height goes through yToPixel -2 and stays negative: 4 × -2 = -8. From the corner, y
    // moves by half of it: 190 + (-8)/2 = 186.
    QTest::newRow("rectangle: height by the y scale") << F([=](cnIsotropic& c) {
        c.drawRectangleCenterWthHt(10, 5, 6, 4, false, 100, b, 1, 50, f);
    }) << "rect" << QList<double>{120, 190, 12, -8};
    QTest::newRow("rectangle from corner") << F([=](cnIsotropic& c) {
        c.drawRectangleCenterWthHt(10, 5, 6, 4, true, 100, b, 1, 50, f);
    }) << "rect" << QList<double>{114, 186, 12, -8};
    // The radius is already in pixels and is not scaled: 7.5 gives a diameter of 15.
    QTest::newRow("circle of a pixel radius")
        << F([=](cnIsotropic& c) { c.drawCirclePixelAtLocation(10, 5, 7.5, 100, b, 1, 50, f); })
        << "oval" << QList<double>{120, 190, 15, 15};
    // The lower half-disc keeps 5.2 unrounded and is an ArcShape from angle 0 over pi.
    QTest::newRow("lower half-disc, size not rounded") << F([=](cnIsotropic& c) {
        c.drawDownHemiCircleCenterRadius(10, 5, 1.3, 100, b, 1, 50, f);
    }) << "arc" << QList<double>{120, 190, 5.2, 5.2};
}

void TestCnIsotropic::circlesSquaresRectangles()
{
    QFETCH(std::function<void(cnIsotropic&)>, call);
    QFETCH(QString, kind);
    QFETCH(QList<double>, xywh);
    FakePlatform fake;
    auto c = makeCanvas();
    preset(*c, 2, 100, 200);
    call(*c);
    // Four values of xywh per shape, so the expected count is its size divided by 4.
    QCOMPARE(c->g2D_Draw->Count(), xywh.size() / 4);
    for (int i = 0; i < c->g2D_Draw->Count(); ++i) {
        const auto& s = dynamic_cast<const BoxShape&>(c->g2D_Draw->Item(i));
        // Each appended shape is exactly one of the three kinds, the one the row names.
        QCOMPARE(kind == "oval", dynamic_cast<const OvalShape*>(&s) != nullptr);
        QCOMPARE(kind == "rect", dynamic_cast<const RectShape*>(&s) != nullptr);
        QCOMPARE(kind == "arc", dynamic_cast<const ArcShape*>(&s) != nullptr);
        QCOMPARE((QList<double>{s.X, s.Y, s.Width, s.Height}), xywh.mid(4 * i, 4));
        if (const auto* a = dynamic_cast<const ArcShape*>(&s)) {
            QCOMPARE(a->StartAngle, 0.0);
            QCOMPARE(a->ArcAngle, 3.141592653589793);
        }
    }
    QVERIFY(fake.events.isEmpty());
}

void TestCnIsotropic::circleStyle()
{
    FakePlatform fake;
    auto c = makeCanvas();
    preset(*c, 2, 100, 200);
    // Both the circle and its mirror carry every style argument.
    c->drawCircleCenterRadiusYM(10, 5, 3, false, 60, rgb(0x112233), 2.5, 40, rgb(0x445566));
    for (int i = 0; i < 2; ++i) {
        const auto& o = c->g2D_Draw->ItemAs<OvalShape>(i);
        QCOMPARE(o.Border, 60.0);
        QCOMPARE(o.BorderColor, rgb(0x112233));
        QCOMPARE(o.BorderWidth, 2.5);
        QCOMPARE(o.Fill, 40.0);
        QCOMPARE(o.FillColor, rgb(0x445566));
    }
}

void TestCnIsotropic::figures()
{
    FakePlatform fake;
    auto c = makeCanvas();
    preset(*c, 2, 100, 200);
    // Three corners give two lines, first to second and second to third. The last two arguments
    // are offsets kept in X and Y as given, not converted.
    c->drawTriangle(0, 0, 10, 0, 0, 10, 100, kBlack, 1, 50, rgb(0xFF0000), 0, 0);
    const QList<QList<double>> triangle{{100, 200, 120, 200}, {120, 200, 100, 180}};
    QCOMPARE(figureLines(last(*c)), triangle);
    const auto& t = dynamic_cast<const FigureShape&>(last(*c));
    QCOMPARE(t.Fill, 50.0);
    QCOMPARE(t.FillColor, rgb(0xFF0000));
    QCOMPARE(t.X, 0.0);

    // Four corners give three lines; the offsets 5 and -3 are stored unchanged.
    c->draw4VertexPoly(0, 0, 10, 0, 10, 10, 0, 10, 100, kBlack, 1, 50, kWhite, 5, -3);
    QCOMPARE(
        figureLines(last(*c)),
        (QList<QList<double>>{{100, 200, 120, 200}, {120, 200, 120, 180}, {120, 180, 100, 180}}));
    QCOMPARE(dynamic_cast<const FigureShape&>(last(*c)).X, 5.0);
    QCOMPARE(dynamic_cast<const FigureShape&>(last(*c)).Y, -3.0);

    // Six values read as three x, y pairs give the same triangle, so the member equals the first
    // one.
    auto values = std::make_shared<Array<double>>(Array<double>{0, 0, 10, 0, 0, 10});
    c->drawPolygon(values, 100, kBlack, 1, 50, rgb(0xFF0000), 0, 0);
    QVERIFY(last(*c).equals(c->g2D_Draw->Item(0)));

    // x 0.3 maps to 100 + 0.6 = 100.6, rounded to 101.
    c->drawTriangle(0.3, 0, 0, 0, 0, 0, 100, kBlack, 1, 50, kWhite, 0, 0);
    QCOMPARE(figureLines(last(*c))[0][0], 101.0);
    QVERIFY(fake.events.isEmpty());
}

void TestCnIsotropic::polygonCounts_data()
{
    QTest::addColumn<int>("values");
    QTest::addColumn<int>("lines"); // -1: refused
    QTest::newRow("0") << 0 << -1;
    QTest::newRow("2") << 2 << -1;
    QTest::newRow("4") << 4 << -1;
    QTest::newRow("5") << 5 << -1;
    QTest::newRow("7") << 7 << -1;
    QTest::newRow("6") << 6 << 2;
    QTest::newRow("8") << 8 << 3;
}

void TestCnIsotropic::polygonCounts()
{
    QFETCH(int, values);
    QFETCH(int, lines);
    FakePlatform fake;
    auto c = makeCanvas();
    preset(*c, 2, 100, 200);
    // The argument is taken as the upper bound, so the array holds `values` numbers, all 0.
    auto a = std::make_shared<Array<double>>(values - 1);
    c->drawPolygon(a, 100, kBlack, 1, 100, kWhite, 0, 0);
    // Fewer than six values, or an odd count, are refused with one box and nothing appended. An
    // accepted count of 2k values gives k - 1 lines: 6 give 2, 8 give 3.
    if (lines < 0) {
        QCOMPARE(fake.events, QStringList{"box: drawPolygon passed unusable node array"});
        QCOMPARE(c->g2D_Draw->Count(), 0);
    } else {
        QVERIFY(fake.events.isEmpty());
        QCOMPARE(c->g2D_Draw->ItemAs<FigureShape>(0).Lines.count(), lines);
    }
}

void TestCnIsotropic::textAlignmentCodes_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("hSet");
    QTest::addColumn<int>("vSet");
    // Only the pairs 0,1, 2,3 and 4,5 are kept. Any other pair becomes 2,3, even when each number
    // alone occurs in a kept pair.
    QTest::newRow("0,1") << 0 << 1 << 0 << 1;
    QTest::newRow("2,3") << 2 << 3 << 2 << 3;
    QTest::newRow("4,5") << 4 << 5 << 4 << 5;
    QTest::newRow("1,0") << 1 << 0 << 2 << 3;
    QTest::newRow("3,2") << 3 << 2 << 2 << 3;
    QTest::newRow("5,4") << 5 << 4 << 2 << 3;
    QTest::newRow("-1,6") << -1 << 6 << 2 << 3;
}

void TestCnIsotropic::textAlignmentCodes()
{
    QFETCH(int, h);
    QFETCH(int, v);
    QFETCH(int, hSet);
    QFETCH(int, vSet);
    auto c = makeCanvas();
    c->drawText("x", 0, 0, "System", 12, h, v, 100, kBlack, false, false, false);
    const auto& s = c->g2D_Draw->ItemAs<StringShape>(0);
    QCOMPARE(s.HorizontalAlignment, hSet);
    QCOMPARE(s.VerticalAlignment, vSet);
}

void TestCnIsotropic::textMembers()
{
    FakePlatform fake;
    auto c = makeCanvas(200, 100);
    preset(*c, 2, 100, 50);
    // The position maps through the fit to (121, 42). The opacity and colour go to Fill and
    // FillColor, not to the border, and TextUnit and Border stay at StringShape's defaults.
    c->drawText("Station 3", 10.3, 4.2, "Serif", 14.5, 0, 1, 80, rgb(0x0000FF), true, false, true);
    {
        const auto& s = c->g2D_Draw->ItemAs<StringShape>(0);
        QCOMPARE(s.Text, QString("Station 3"));
        QCOMPARE(s.X, 121.0);
        QCOMPARE(s.Y, 42.0);
        QCOMPARE(s.TextFont, QString("Serif"));
        QCOMPARE(s.TextSize, 14.5);
        QCOMPARE(s.Fill, 80.0);
        QCOMPARE(s.FillColor, rgb(0x0000FF));
        QVERIFY(s.Bold && !s.Italic && s.Underline);
        QCOMPARE(s.TextUnit, StringShape().TextUnit);
        QCOMPARE(s.Border, StringShape().Border);
    }
    auto d = makeCanvas(200, 100); // the corner form needs no coordinate model
    // The corner form puts the text at pixel (5, 5) with alignment 0, 1 and takes an empty font
    // name and opacity 0 as given.
    d->drawTextLeftUpperCorner("Bow", "", 12, 0, kBlack, false, true, false);
    const auto& s = d->g2D_Draw->ItemAs<StringShape>(0);
    QCOMPARE(s.X, 5.0);
    QCOMPARE(s.Y, 5.0);
    QCOMPARE(s.HorizontalAlignment, 0);
    QCOMPARE(s.VerticalAlignment, 1);
    QCOMPARE(s.Fill, 0.0);
    QVERIFY(s.Italic);
    QCOMPARE(d->g2D_Draw->Count(), 1);

    // The corner text starts 5 pixels in from the left and top edges.
    auto e = makeCanvas(200, 100);
    e->whiteBackground(100);
    e->drawTextLeftUpperCorner("MW", "System", 20, 100, kBlack, false, false, false);
    const QImage img = render(*e);
    // ink grows to the bounding box of every non-white pixel. The ranges leave room for the font's
    // own bearing and ascent above the glyphs.
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != 0xFFFFFFFFu) ink |= QRect(x, y, 1, 1);
    QVERIFY2(ink.left() >= 5 && ink.left() <= 8, qPrintable(QString::number(ink.left())));
    QVERIFY2(ink.top() >= 5 && ink.top() <= 12, qPrintable(QString::number(ink.top())));
    QVERIFY(fake.events.isEmpty());
}

void TestCnIsotropic::markers_data()
{
    QTest::addColumn<std::function<void(cnIsotropic&)>>("call");
    QTest::addColumn<QStringList>("grid"); // C colour, H half shade, T third shade, . transparent
    using F = std::function<void(cnIsotropic&)>;
    const QColor c(0x800000);
    // Each marker is one PixmapShape whose image is the grid. The dot is 3 by 3 with half shades
    // at the corners.
    QTest::newRow("dot3") << F([=](cnIsotropic& v) { v.drawDot3Pixel(0, 0, c); })
                          << QStringList{"HCH", "CCC", "HCH"};
    QTest::newRow("square nine") << F([=](cnIsotropic& v) {
        v.drawSquareNine(0, 0, c);
    }) << QStringList{"CCCCCCCCC", "C.......C", "C.......C", "C.......C", "C.......C",
                      "C.......C", "C.......C", "C.......C", "CCCCCCCCC"};
    QTest::newRow("star") << F([=](cnIsotropic& v) {
        v.drawStar(0, 0, c);
    }) << QStringList{".......C.......", ".C.....C.....C.", "..C....C....C..", "...C...C...C...",
                      "....C..C..C....", ".....C.C.C.....", "......CCC......", "CCCCCCC.CCCCCCC",
                      "......CCC......", ".....C.C.C.....", "....C..C..C....", "...C...C...C...",
                      "..C....C....C..", ".C.....C.....C.", ".......C......."};
    QTest::newRow("small 1") << F([=](cnIsotropic& v) { v.drawDotSmallSize(0, 0, 1, c); })
                             << QStringList{"C"};
    QTest::newRow("small 3") << F([=](cnIsotropic& v) { v.drawDotSmallSize(0, 0, 3, c); })
                             << QStringList{".C.", "CCC", ".C."};
    QTest::newRow("small 5") << F([=](cnIsotropic& v) { v.drawDotSmallSize(0, 0, 5, c); })
                             << QStringList{"..H..", ".TCT.", "HCCCH", ".TCT.", "..H.."};
    QTest::newRow("small 7") << F([=](cnIsotropic& v) {
        v.drawDotSmallSize(0, 0, 7, c);
    }) << QStringList{"...C...", ".CCCCC.", ".CCCCC.", "CCCCCCC", ".CCCCC.", ".CCCCC.", "...C..."};
    QTest::newRow("small 9") << F([=](cnIsotropic& v) {
        v.drawDotSmallSize(0, 0, 9, c);
    }) << QStringList{"...CCC...", ".CCCCCCC.", ".CCCCCCC.", "CCCCCCCCC", "CCCCCCCCC",
                      "CCCCCCCCC", ".CCCCCCC.", ".CCCCCCC.", "...CCC..."};
}

void TestCnIsotropic::markers()
{
    QFETCH(std::function<void(cnIsotropic&)>, call);
    QFETCH(QStringList, grid);
    FakePlatform fake;
    auto c = makeCanvas();
    call(*c);
    QCOMPARE(c->g2D_Draw->Count(), 1);
    // The image must be as many pixels square as the grid has rows, and its corner transparent
    // exactly when the grid's corner is '.'.
    const QImage& pic = c->g2D_Draw->ItemAs<PixmapShape>(0).Image;
    QCOMPARE(pic.size(), QSize(grid.size(), grid.size()));
    QCOMPARE(pic.pixelColor(0, 0).alpha() == 0, grid[0][0] == '.');
    for (int row = 0; row < grid.size(); ++row)
        for (int col = 0; col < grid.size(); ++col) {
            const QRgb p = pic.pixel(col, row);
            QRgb want = 0;
            switch (grid[row][col].toLatin1()) {
            case 'C':
                // For 0x800000, a half shade moves each channel halfway to 255: 0x80 + 127/2 gives
                // 0xBF and 0x00 gives 0x7F. A third shade moves it a third: 0x80 + 42 = 0xAA and
                // 0x00 gives 0x55.
                want = 0xFF800000;
                break;
            case 'H':
                want = 0xFFBF7F7F;
                break;
            case 'T':
                want = 0xFFAA5555;
                break;
            default:
                want = 0;
                break;
            }
            // A '.' must be fully transparent; its colour channels are not checked.
            if (want == 0)
                QVERIFY2(qAlpha(p) == 0, qPrintable(QString("%1,%2").arg(col).arg(row)));
            else
                QVERIFY2(p == want,
                         qPrintable(QString("%1,%2: %3").arg(col).arg(row).arg(p, 0, 16)));
        }
    QVERIFY(fake.events.isEmpty());
}

void TestCnIsotropic::markerShades()
{
    auto c = makeCanvas();
    // Each row is the colour, its half shade and its third shade. Channel 0x40 gives 0x40 + 191/2
    // = 0x9F and 0x40 + 191/3 = 0x7F, with the fraction dropped; white stays white.
    const QList<std::tuple<QRgb, QRgb, QRgb>> table{{0x000000, 0x7F7F7F, 0x555555},
                                                    {0xFF0000, 0xFF7F7F, 0xFF5555},
                                                    {0x008040, 0x7FBF9F, 0x55AA7F},
                                                    {0xFFFFFF, 0xFFFFFF, 0xFFFFFF}};
    for (const auto& [colour, half, third] : table) {
        c->g2D_Draw->Clear();
        c->drawDotSmallSize(0, 0, 5, QColor(colour));
        const QImage& pic = c->g2D_Draw->ItemAs<PixmapShape>(0).Image;
        // In the 5-pixel dot, (2, 0) is a half shade, (1, 1) a third shade and the centre (2, 2)
        // the colour itself.
        QCOMPARE(pic.pixel(2, 0), 0xFF000000u | half);
        QCOMPARE(pic.pixel(1, 1), 0xFF000000u | third);
        QCOMPARE(pic.pixel(2, 2), 0xFF000000u | colour);
    }
}

void TestCnIsotropic::markerPosition()
{
    FakePlatform fake;
    auto c = makeCanvas(200, 100);
    preset(*c, 2, 100, 50);
    // (-3.2, 1.3) maps to 100 - 6.4 = 93.6 and 50 - 2.6 = 47.4, rounded to 94 and 47. The pixmap's
    // X and Y are the mapped point.
    c->drawStar(-3.2, 1.3, rgb(0xFF0000));
    const auto& p = c->g2D_Draw->ItemAs<PixmapShape>(0);
    QCOMPARE(p.X, 94.0);
    QCOMPARE(p.Y, 47.0);
    // A tenfold scale leaves the star at 15 by 15 pixels; the marker does not grow with the scale.
    preset(*c, 20, 100, 50);
    c->drawStar(0, 0, kBlack);
    QCOMPARE(c->g2D_Draw->ItemAs<PixmapShape>(1).Image.size(), QSize(15, 15));
    // Rendered: the star's arms meet around the point, which stays clear.
    c->g2D_Draw->Clear();
    c->whiteBackground(100);
    c->drawStar(0, 0, kBlack);
    const QImage img = render(*c);
    // The 15-pixel star is painted centred on the point. Its clear centre lands on (100, 50), and
    // the arm ends 7 pixels out land on columns 93 and 107.
    QCOMPARE(img.pixel(100, 50), 0xFFFFFFFFu);
    QCOMPARE(img.pixel(100, 49), 0xFF000000u);
    QCOMPARE(img.pixel(93, 50), 0xFF000000u);
    QCOMPARE(img.pixel(107, 50), 0xFF000000u);
    QCOMPARE(img.pixel(107, 57), 0xFFFFFFFFu); // corners stay clear
}

void TestCnIsotropic::smallDotDiameters_data()
{
    QTest::addColumn<int>("diameter");
    QTest::addColumn<bool>("accepted");
    // Zero, even, negative and diameters above 9 are refused.
    for (int d : {0, 2, 4, 6, 8, 10, 11, -1, -3})
        QTest::addRow("%d", d) << d << false;
    for (int d : {1, 3, 5, 7, 9})
        QTest::addRow("%d", d) << d << true;
}

void TestCnIsotropic::smallDotDiameters()
{
    QFETCH(int, diameter);
    QFETCH(bool, accepted);
    FakePlatform fake;
    auto c = makeCanvas();
    // A refused diameter gives one box and appends nothing; an accepted one gives an image as wide
    // as the diameter.
    c->drawDotSmallSize(1, 1, diameter, kBlack);
    if (accepted) {
        QVERIFY(fake.events.isEmpty());
        QCOMPARE(c->g2D_Draw->ItemAs<PixmapShape>(0).Image.width(), diameter);
    } else {
        QCOMPARE(fake.events, QStringList{"box: drawDotSmallSize method does not accept the passed "
                                          "diameter parameter. It is not in accepted range"});
        QCOMPARE(c->g2D_Draw->Count(), 0);
    }
}

void TestCnIsotropic::failureReports_data()
{
    QTest::addColumn<std::function<void(cnIsotropic&)>>("call");
    QTest::addColumn<QStringList>("events");
    using F = std::function<void(cnIsotropic&)>;
    const QString nil = "NilObjectException";
    const QColor k = kBlack;
    // noGroup removes the group before the call, so a member that appends to it fails with a
    // NilObjectException report.
    auto noGroup = [](std::function<void(cnIsotropic&)> f) {
        return F([f](cnIsotropic& c) {
            c.g2D_Draw = nullptr;
            f(c);
        });
    };
    // noList removes D2A instead, for the forms that read the list before they reach the group.
    auto noList = [](std::function<void(cnIsotropic&)> f) {
        return F([f](cnIsotropic& c) {
            c.D2A = nullptr;
            f(c);
        });
    };
    struct Row
    {
        const char* member;
        F call;
    };
    // Each of these members is expected to report under its own name, in the control form.
    const QList<Row> standard{
        {"colorBackground", noGroup([=](cnIsotropic& c) { c.colorBackground(k, 100); })},
        {"drawWaterRect", noGroup([=](cnIsotropic& c) { c.drawWaterRect(k, 100); })},
        {"drawHorizontalLine", noGroup([=](cnIsotropic& c) { c.drawHorizontalLine(1, k); })},
        {"drawRealLine", noGroup([=](cnIsotropic& c) { c.drawRealLine(0, 0, 1, 1, 100, k, 1); })},
        {"drawRealLineColor", noGroup([=](cnIsotropic& c) { c.drawRealLineColor(0, 0, 1, 1, k); })},
        {"drawRealLineYM",
         noGroup([=](cnIsotropic& c) { c.drawRealLineYM(0, 0, 1, 1, 100, k, 1); })},
        {"drawRealLineXM",
         noGroup([=](cnIsotropic& c) { c.drawRealLineXM(0, 0, 1, 1, 100, k, 1); })},
        {"drawD2A", noList([=](cnIsotropic& c) { c.drawD2A(100, k, 1); })},
        {"drawD2A_AndMirror", noList([=](cnIsotropic& c) { c.drawD2A_AndMirror(100, k, 1); })},
        {"drawD2A_AndReflection", noList([=](cnIsotropic& c) { c.drawD2A_AndReflection(); })},
        {"drawD2A_OnlyMirror", noList([=](cnIsotropic& c) { c.drawD2A_OnlyMirror(); })},
        {"drawD2A_Opaque", noGroup([=](cnIsotropic& c) { c.drawD2A_Opaque(); })},
        {"drawD2A_AndMirrorOpaque", noGroup([=](cnIsotropic& c) { c.drawD2A_AndMirrorOpaque(); })},
        {"drawD2A_OnlyMirrorOpaque", noList([=](cnIsotropic& c) { c.drawD2A_OnlyMirrorOpaque(); })},
        {"drawFillPoly", F([=](cnIsotropic& c) { c.drawFillPoly(nullptr, k); })},
        {"drawPolyline", F([=](cnIsotropic& c) { c.drawPolyline(nullptr, 100, k, 1); })},
        {"drawCircleCenterRadius", noGroup([=](cnIsotropic& c) {
             c.drawCircleCenterRadius(0, 0, 1, false, 100, k, 1, 100, k);
         })},
        {"drawCircleCenterRadiusYM", noGroup([=](cnIsotropic& c) {
             c.drawCircleCenterRadiusYM(0, 0, 1, false, 100, k, 1, 100, k);
         })},
        {"drawSquareCenterSide", noGroup([=](cnIsotropic& c) {
             c.drawSquareCenterSide(0, 0, 1, false, 100, k, 1, 100, k);
         })},
        {"drawRectangleCenterWthHt", noGroup([=](cnIsotropic& c) {
             c.drawRectangleCenterWthHt(0, 0, 1, 1, false, 100, k, 1, 100, k);
         })},
        {"drawCirclePixelAtLocation",
         noGroup([=](cnIsotropic& c) { c.drawCirclePixelAtLocation(0, 0, 1, 100, k, 1, 100, k); })},
        {"drawDownHemiCircleCenterRadius", noGroup([=](cnIsotropic& c) {
             c.drawDownHemiCircleCenterRadius(0, 0, 1, 100, k, 1, 100, k);
         })},
        {"drawTriangle", noGroup([=](cnIsotropic& c) {
             c.drawTriangle(0, 0, 1, 0, 0, 1, 100, k, 1, 100, k, 0, 0);
         })},
        {"draw4VertexPoly", noGroup([=](cnIsotropic& c) {
             c.draw4VertexPoly(0, 0, 1, 0, 1, 1, 0, 1, 100, k, 1, 100, k, 0, 0);
         })},
        {"drawPolygon",
         F([=](cnIsotropic& c) { c.drawPolygon(nullptr, 100, k, 1, 100, k, 0, 0); })},
        {"drawText", noGroup([=](cnIsotropic& c) {
             c.drawText("t", 0, 0, "System", 12, 0, 1, 100, k, false, false, false);
         })},
        {"drawTextLeftUpperCorner", noGroup([=](cnIsotropic& c) {
             c.drawTextLeftUpperCorner("t", "System", 12, 100, k, false, false, false);
         })},
        {"drawDot3Pixel", noGroup([=](cnIsotropic& c) { c.drawDot3Pixel(0, 0, k); })},
        {"drawStar", noGroup([=](cnIsotropic& c) { c.drawStar(0, 0, k); })},
        {"drawDotSmallSize", noGroup([=](cnIsotropic& c) { c.drawDotSmallSize(0, 0, 3, k); })},
    };
    // The row's name doubles as the member named in the expected report.
    for (const Row& r : standard)
        QTest::newRow(r.member) << r.call << oops(r.member, nil);

    // whiteBackground and lightGrayBackground go through colorBackground, so the report names that
    // member.
    QTest::newRow("whiteBackground: reported by colorBackground")
        << noGroup([](cnIsotropic& c) { c.whiteBackground(100); }) << oops("colorBackground", nil);
    QTest::newRow("lightGrayBackground: reported by colorBackground")
        << noGroup([](cnIsotropic& c) { c.lightGrayBackground(100); })
        << oops("colorBackground", nil);
    QTest::newRow("drawVerticalLine: class form")
        << noGroup([](cnIsotropic& c) { c.drawVerticalLine(1, kBlack); })
        << classOops("drawVerticalLine", nil);
    QTest::newRow("drawSquareNine: class form")
        << noGroup([](cnIsotropic& c) { c.drawSquareNine(0, 0, kBlack); })
        << classOops("drawSquareNine", nil);
    // A NaN end has no pixel; the direct form reports InvalidArgumentException.
    QTest::newRow("DrawRealLineYM__: no pixel for NaN") << F([](cnIsotropic& c) {
        c.DrawRealLineYM__(std::numeric_limits<double>::quiet_NaN(), 0, 1, 1);
    }) << oops("DrawRealLineYM__", "InvalidArgumentException");
    // A new control's box is 0 wide and 0 high, so there is nothing to fit, and the fit reports
    // it.
    QTest::newRow("initialDimension: box flat both ways")
        << F([](cnIsotropic& c) { c.initialDimension(); })
        << oops("initialDimension", "InvalidArgumentException");
    // A paint is reported with the label EVENT NAME. Calling Event_Paint directly and rendering
    // the control are expected to give the same report.
    QTest::newRow("Paint without a group") << noGroup([](cnIsotropic& c) {
        QImage img(10, 10, QImage::Format_ARGB32);
        QPainter p(&img);
        c.Event_Paint(p);
    }) << oops("Paint", nil, "EVENT NAME");
    QTest::newRow("Paint event without a group")
        << noGroup([](cnIsotropic& c) { render(c); }) << oops("Paint", nil, "EVENT NAME");
    // Three rows make two segments, each drawn through drawRealLineYM. Each fails on its own and
    // the next is still tried, so the report comes twice.
    QTest::newRow("drawD2A_AndMirror: a failing segment goes on") << F([](cnIsotropic& c) {
        c.D2A->append(0, 0);
        c.D2A->append(1, 1);
        c.D2A->append(2, 2);
        c.g2D_Draw = nullptr;
        c.drawD2A_AndMirror(100, kBlack, 1);
    }) << oops("drawRealLineYM", nil) + oops("drawRealLineYM", nil);
}

void TestCnIsotropic::failureReports()
{
    QFETCH(std::function<void(cnIsotropic&)>, call);
    QFETCH(QStringList, events);
    FakePlatform fake;
    auto c = makeCanvas(50, 50);
    // A 50 by 50 control, which is not 0 high or 0 wide.
    call(*c);
    // What a paint event raises is shown once redrawing has settled.
    QTRY_COMPARE(fake.events, events);
}

void TestCnIsotropic::mirroredOutlineRendersSymmetric()
{
    FakePlatform fake;
    // 508 and 509 give even and odd widths, and 301 a narrower fit, so the axis lands on different
    // columns.
    for (int w : {508, 509, 301}) {
        auto c = makeCanvas(w, 515);
        previewRedraw(*c);
        const int axis = c->xZeroPix;
        const QImage img = render(*c);
        int inked = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                // m is column x mirrored across the axis; columns whose mirror falls off the
                // control are skipped.
                const int m = 2 * axis - x;
                if (m < 0 || m >= img.width()) continue;
                if (img.pixel(x, y) == 0xFF000000u) ++inked;
                QVERIFY2(img.pixel(x, y) == img.pixel(m, y),
                         qPrintable(QString("width %1: (%2, %3) against (%4, %3) %5 %6")
                                        .arg(w)
                                        .arg(x)
                                        .arg(y)
                                        .arg(m)
                                        .arg(img.pixel(x, y), 0, 16)
                                        .arg(img.pixel(m, y), 0, 16)));
            }
        // More than 100 black pixels are required, so a blank picture cannot pass as symmetric.
        QVERIFY(inked > 100);
    }
    QVERIFY(fake.events.isEmpty());
}

void TestCnIsotropic::mirroredOpaqueFigureRendersSymmetric()
{
    // The outline and its mirror as one opaque figure over a coloured background: the white
    // fill stays inside the black outline on both sides alike.
    FakePlatform fake;
    for (int w : {508, 509, 301}) {
        auto c = makeCanvas(w, 515);
        c->xMin = -90;
        c->xMax = 90;
        c->yMin = -30;
        c->yMax = 80;
        c->initialDimension();
        c->colorBackground(rgb(0x3050A0), 100);
        // Seven rows make one figure of 2 × 7 - 1 = 13 lines: the outline, its mirror and the
        // crossing at the top.
        fill(*c, {{0, -21.3},
                  {23.7, -17.9},
                  {48.1, -6.2},
                  {61.9, 12.4},
                  {66.3, 45.5},
                  {31.5, 70.2},
                  {0, 73.9}});
        c->drawD2A_AndMirrorOpaque();
        const int axis = c->xZeroPix;
        const QImage img = render(*c);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const int m = 2 * axis - x;
                if (m < 0 || m >= img.width()) continue;
                QVERIFY2(img.pixel(x, y) == img.pixel(m, y),
                         qPrintable(QString("width %1: (%2, %3) against (%4, %3)")
                                        .arg(w)
                                        .arg(x)
                                        .arg(y)
                                        .arg(m)));
            }
        // Row 300 on the axis lies inside the outline, where only the white fill can show.
        QCOMPARE(img.pixel(axis, 300), 0xFFFFFFFFu); // inside: the white fill
    }
    QVERIFY(fake.events.isEmpty());
}

void TestCnIsotropic::manyRedrawsKeepOneRedraw()
{
    FakePlatform fake;
    auto c = makeCanvas(508, 515);
    previewRedraw(*c);
    const int perRedraw = c->g2D_Draw->Count();
    const QImage once = render(*c);
    // Each previewRedraw appends a full opaque background. That drops everything before it, so
    // after 200 more redraws the count and the picture match the first.
    for (int i = 0; i < 200; ++i)
        previewRedraw(*c);
    QCOMPARE(c->g2D_Draw->Count(), perRedraw);
    QCOMPARE(render(*c), once);
    // The first member is the redraw's background.
    QCOMPARE(c->g2D_Draw->ItemAs<RectShape>(0).FillColor, rgb(0xFFFFFF));
    QVERIFY(fake.events.isEmpty());
}

void TestCnIsotropic::translucentBackgroundKeepsWhatShowsThrough()
{
    FakePlatform fake;
    auto c = makeCanvas(100, 100);
    preset(*c, 1, 50, 50);
    c->whiteBackground(100);
    c->drawRealLine(-20, 0, 20, 0, 100, kBlack, 1);
    // A background at 50 lets what is under it show, so the earlier members are kept: three in
    // all. The centre pixel, on the line, is not white.
    c->colorBackground(rgb(0xFFFFFF), 50); // lets the line show through
    QCOMPARE(c->g2D_Draw->Count(), 3);
    QImage img = render(*c);
    QVERIFY(img.pixel(50, 50) != 0xFFFFFFFFu);
    // A background smaller than the control hides only part: nothing is dropped.
    c->g2D_Draw->X = 0;
    RectShape part;
    // A rectangle centred on (40, 40), 80 wide, covers columns and rows 0 to 80 only, not the
    // whole 100 by 100.
    part.X = part.Y = 40;
    part.Width = part.Height = 80;
    c->g2D_Draw->Append(part);
    // With yZeroPix 50 the water covers rows 50 to 100 only, so nothing before it is dropped: five
    // members.
    c->drawWaterRect(kWhite, 100); // covers from y = 0 down only
    QCOMPARE(c->g2D_Draw->Count(), 5);
    // A full opaque one drops everything before it, and the picture is the same.
    c->g2D_Draw->Clear();
    c->drawRealLine(-20, 10, 20, 10, 100, kBlack, 1);
    // yZeroPix -5 makes the water start above the top, so it covers the whole control. Being
    // opaque, it drops the line, leaving one member and an all-green picture.
    c->yZeroPix = -5;
    c->drawWaterRect(rgb(0x00FF00), 100); // here taller than the control
    QCOMPARE(c->g2D_Draw->Count(), 1);
    img = render(*c);
    QCOMPARE(img.pixel(50, 40), 0xFF00FF00u);
    QCOMPARE(img.pixel(0, 0), 0xFF00FF00u);
    QCOMPARE(img.pixel(99, 99), 0xFF00FF00u);
}

void TestCnIsotropic::paintDrawsGroupThenStack()
{
    FakePlatform fake;
    auto c = makeCanvas(60, 60);
    c->whiteBackground(100);
    auto cover = std::make_shared<RectShape>();
    cover->X = cover->Y = 30;
    cover->Width = cover->Height = 10;
    cover->FillColor = QColor(0x0000FF);
    // Members of ao2D_Stack are painted after the group, so the blue square, centred on (30, 30)
    // and 10 wide, shows over the white background. The corner stays white.
    c->ao2D_Stack.append(cover);
    const QImage img = render(*c);
    QCOMPARE(img.pixel(30, 30), 0xFF0000FFu);
    QCOMPARE(img.pixel(5, 5), 0xFFFFFFFFu);
}

QTEST_MAIN(TestCnIsotropic)
#include "tst_cnisotropic.moc"
