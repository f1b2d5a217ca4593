// Drawing a station and a profile on the two preview canvases, without the main window: the
// world boxes and grid values of the worked examples, the pixels of the raster picture and the
// shapes of the vector canvas's retained drawing.
#include "canvas/cnIsotropic.h"
#include "canvas/cnvsIsotropic.h"
#include "platform/Exceptions.h"
#include "platform/testing/FakePlatform.h"
#include "preview/PreviewDrawing.h"

#include <QtTest>

#include <memory>

using namespace vp;
using preview::WorldBox;

namespace {

Ref<Dou2Array> outline(const QList<QPointF>& rows)
{
    auto list = std::make_shared<Dou2Array>();
    for (const QPointF& p : rows)
        list->append(p.x(), p.y());
    return list;
}

// One station: deck (0, 150) to the seam at (200, 50), hull (0, -100) to (200, 50); skins 5 mm
// inside. Its box is -210 .. 210 across and -110 .. 160 up, which a 421 x 271 control shows at
// one pixel per millimetre with the world origin at pixel (210, 160).
struct Station
{
    DesignState design;
    cnvsIsotropic raster;
    cnIsotropic vector;
    Station()
    {
        design.loaded.crossSecOrProfile = 0;
        design.loaded.numberXSEC = 1;
        design.loaded.xSecDeckShell.append(outline({{0, 150}, {200, 50}}));
        design.loaded.xSecHullShell.append(outline({{0, -100}, {200, 50}}));
        design.loaded.xSecDeckSkin.append(outline({{0, 145}, {190, 50}}));
        design.loaded.xSecHullSkin.append(outline({{0, -95}, {190, 50}}));
        design.maxDeckHt = 150;
        design.maxHullDepth = -100;
        design.maxSeamHalfWth = 200;
        raster.resize(421, 271);
        vector.resize(421, 271);
    }
    void draw()
    {
        preview::eraseBoth(raster, vector);
        preview::drawCrossSection(design, 0, raster, vector);
    }
    // The raster pixel of world point (x, y).
    QRgb at(int x, int y) const { return raster.myPict->pixel(x + 210, 160 - y) & 0xFFFFFF; }
};

const CurveShape& curve(const Object2D& o)
{
    return dynamic_cast<const CurveShape&>(o);
}

QList<double> ends(const Object2D& o)
{
    const CurveShape& c = curve(o);
    return {c.X, c.Y, c.X2, c.Y2};
}

// A profile from (0, height) to (length, height) over depths `depth` .. -10, measured.
DesignState longProfile(double length, double height, double depth)
{
    DesignState d;
    d.loaded.crossSecOrProfile = 1;
    d.loaded.profile_Pos_Ht_Dpth.makeNew();
    d.loaded.profile_Pos_Ht_Dpth->ar1 = {0, length / 3, length};
    d.loaded.profile_Pos_Ht_Dpth->ar2 = {height, height / 2, 30};
    d.loaded.profile_Pos_Ht_Dpth->ar3 = {-10, depth, -10};
    d.profileLength = int(length);
    d.currentDeckHt = std::max(height, 30.0);
    d.currentHullDepth = depth;
    return d;
}

// The profile drawn by the plain steps: every grid line from the first to the last, however
// many of them fall on one pixel or off the canvas.
void drawProfileLineByLine(DesignState& d, cnvsIsotropic& raster, cnIsotropic& vector)
{
    const WorldBox box = preview::profileBox(d.profileLength, d.currentHullDepth, d.currentDeckHt);
    for (IsotropicModel* c : std::initializer_list<IsotropicModel*>{&raster, &vector}) {
        c->xMin = box.xMin;
        c->xMax = box.xMax;
        c->yMin = box.yMin;
        c->yMax = box.yMax;
    }
    preview::eraseBoth(raster, vector);
    raster.InitialDimension();
    raster.ColorBackground(preview::kBackground);
    vector.initialDimension();
    vector.colorBackground(preview::kBackground, 100.0);
    const preview::GridRange across = preview::gridRange(box.xMin, box.xMax);
    const preview::GridRange up = preview::gridRange(box.yMin, box.yMax);
    for (qint64 k = across.first; k <= across.last; k += 20)
        raster.DrawVerticalLine(double(k), preview::kGrid);
    for (qint64 k = up.first; k <= up.last; k += 20)
        raster.DrawHorizontalLine(double(k), preview::kGrid);
    raster.DrawHorizontalLine(0, preview::kWaterline);
    // The deck line (heights, column 2) or the hull line (depths, column 3) as a point list.
    Dou3Array& p = *d.loaded.profile_Pos_Ht_Dpth;
    auto line = [&](int column) {
        auto list = std::make_shared<Dou2Array>();
        for (int i = 0; i <= p.uBound(); ++i)
            list->append(p.ar1(i), column == 2 ? p.ar2(i) : p.ar3(i));
        return list;
    };
    raster.myPict->setForeColor(preview::kProfileLine);
    raster.D2A = line(2);
    raster.DrawD2A();
    raster.D2A = line(3);
    raster.DrawD2A();
    for (qint64 k = across.first; k <= across.last; k += 20)
        vector.drawVerticalLine(double(k), preview::kGrid);
    for (qint64 k = up.first; k <= up.last; k += 20)
        vector.drawHorizontalLine(double(k), preview::kGrid);
    vector.drawHorizontalLine(0, preview::kWaterline);
    vector.D2A = line(2);
    vector.drawD2A(100.0, preview::kProfileLine, 1.0);
    vector.D2A = line(3);
    vector.drawD2A(100.0, preview::kProfileLine, 1.0);
}

QImage vectorPicture(cnIsotropic& c)
{
    QImage img(c.size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    c.render(&img);
    return img;
}

} // namespace

class tst_preview_drawing : public QObject
{
    Q_OBJECT

  private slots:
    void crossSectionBox_data()
    {
        QTest::addColumn<double>("seam");
        QTest::addColumn<double>("hull");
        QTest::addColumn<double>("deck");
        QTest::addColumn<int>("xMin");
        QTest::addColumn<int>("xMax");
        QTest::addColumn<int>("yMin");
        QTest::addColumn<int>("yMax");
        QTest::newRow("worked") << 95.3 << -52.6 << 21.4 << -105 << 105 << -62 << 31;
        QTest::newRow("deck below water") << 95.3 << -52.6 << 0.0 << -105 << 105 << -62 << 10;
        QTest::newRow("truncated toward zero") << 0.9 << 3.7 << 0.5 << -10 << 10 << -6 << 10;
    }
    void crossSectionBox()
    {
        QFETCH(double, seam);
        QFETCH(double, hull);
        QFETCH(double, deck);
        QFETCH(int, xMin);
        QFETCH(int, xMax);
        QFETCH(int, yMin);
        QFETCH(int, yMax);
        QCOMPARE(preview::crossSectionBox(seam, hull, deck), (WorldBox{xMin, xMax, yMin, yMax}));
    }

    void profileBox()
    {
        QCOMPARE(preview::profileBox(96, -18.9, 41.3), (WorldBox{-10, 106, -29, 51}));
        QCOMPARE(preview::profileBox(0, 0.0, 0.0), (WorldBox{-10, 10, -10, 10}));
    }

    // An edge no Integer holds (a wild extent, or none at all) is refused, never wrapped.
    void boxOutOfRange()
    {
        QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, preview::crossSectionBox(3e9, -50, 20));
        QVERIFY_THROWS_EXCEPTION(InvalidArgumentException,
                                 preview::crossSectionBox(100, -50, qQNaN()));
        QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, preview::profileBox(2147483645, -5, 5));
        // A length beyond an Integer is refused by the box's edge, with the edge's value in
        // metres: 3,000,000,010 mm.
        try {
            preview::profileBox(3e9, -5, 5);
            QFAIL("no refusal");
        } catch (const InvalidArgumentException& e) {
            QCOMPARE(e.message(),
                     QString("The preview box's right edge (3,000,000 m) is out of range"));
        }
    }

    // What the user is told of a profile whose box cannot be drawn: the first edge out of range
    // (right, bottom, top), in metres from the measures. An edge is in range from -2,147,483,648
    // to 2,147,483,647 mm, and lies 10 mm outside the length or the rounded depth or height: the
    // rows take the right and top edges to the greatest, the bottom edge to the least and (a
    // keel wholly above the waterline) to the greatest, and each one millimetre past it. Where
    // the keel is wholly above the waterline, or the deck wholly below it, the words say where the
    // part lies, or the whole profile when the other line comes no nearer ("deck low" is the
    // least height, "keel high" the greatest depth).
    void profileTooFar_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("depth");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("deckLow");
        QTest::addColumn<double>("keelHigh");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("words");
        // A profile of level lines: its deck and keel each at one height.
        const auto level = [](const char* row, double length, double depth, double height,
                              const char* name, const QString& words) {
            QTest::newRow(row) << length << depth << height << height << depth << name << words;
        };
        level("fits", 96.0, -18.9, 41.3, "bow", QString());
        level("longest that fits", 2147483637.0, -5.0, 5.0, "bow", QString());
        level("a millimetre longer", 2147483638.0, -5.0, 5.0, "bow",
              "The bow is 2,147,484 m long, too long to be shown.");
        level("no length in metres", qInf(), -5.0, 5.0, "stern",
              "The stern is more than 1,000,000,000 km long, too long to be shown.");
        // The bottom edge, the depth rounded less 10, reaches the lowest Integer and no further.
        level("deepest that fits, rounded down", 50.0, -2147483638.4, 5.0, "stern", QString());
        level("rounded a millimetre deeper", 50.0, -2147483638.6, 5.0, "stern",
              "The stern's keel reaches 2,147,484 m below the waterline, too far to be shown.");
        level("highest that fits", 50.0, -5.0, 2147483637.0, "bow", QString());
        level("deck too high", 50.0, -5.0, 2147483638.0, "bow",
              "The bow's deck reaches 2,147,484 m above the waterline, too far to be shown.");
        level("length before depth", 3e9, -3e9, 5.0, "bow",
              "The bow is 3,000,000 m long, too long to be shown.");
        level("depth before height", 50.0, -3e9, 4e9, "stern",
              "The stern's keel reaches 3,000,000 m below the waterline, too far to be shown.");
        // Wholly above the waterline: the bottom edge is out of range, and all of the profile
        // lies at least as high as its keel.
        level("the whole profile far above", 50.0, 3e9, 4e9, "bow",
              "The bow lies 3,000,000 m above the waterline, too far to be shown.");
        level("the highest keel that fits", 50.0, 2147483657.0, 2147483637.0, "bow", QString());
        level("the keel the least that is too far up", 50.0, 2147483658.0, 2147483700.0, "bow",
              "The bow lies 2,147,484 m above the waterline, too far to be shown.");
        QTest::newRow("a deck on the keel's lowest point")
            << 50.0 << 3e9 << 4e9 << 3e9 << 3.5e9 << "stern"
            << "The stern lies 3,000,000 m above the waterline, too far to be shown.";
        QTest::newRow("a deck coming nearer than the keel")
            << 50.0 << 3e9 << 4e9 << 20.0 << 3.5e9 << "bow"
            << "The bow's keel lies 3,000,000 m above the waterline, too far to be shown.";
        // Wholly below it: the top edge is out of range, and all of it lies at least as low as
        // its deck.
        level("the whole profile far below", 50.0, -4.5e9, -4e9, "stern",
              "The stern lies 4,000,000 m below the waterline, too far to be shown.");
        QTest::newRow("a keel coming nearer than the deck")
            << 50.0 << -5.0 << -4.5e9 << -4.6e9 << 20.0 << "stern"
            << "The stern's deck lies 4,500,000 m below the waterline, too far to be shown.";
        QTest::newRow("a keel on the deck's highest point")
            << 50.0 << -5e9 << -4.5e9 << -4.6e9 << -4.5e9 << "bow"
            << "The bow lies 4,500,000 m below the waterline, too far to be shown.";
    }
    void profileTooFar()
    {
        QFETCH(double, length);
        QFETCH(double, depth);
        QFETCH(double, height);
        QFETCH(double, deckLow);
        QFETCH(double, keelHigh);
        QFETCH(QString, name);
        QFETCH(QString, words);
        preview::ProfileMeasures m;
        m.length = length;
        m.hullDepth = depth;
        m.deckHt = height;
        m.lowestDeckHt = deckLow;
        m.highestHullDepth = keelHigh;
        QCOMPARE(preview::profileTooFar(m, name), words);
        // The words and the box agree on whether it can be drawn.
        bool refused = false;
        try {
            preview::profileBox(length, depth, height);
        } catch (const InvalidArgumentException&) {
            refused = true;
        }
        QCOMPARE(refused, !words.isEmpty());
    }

    // The measures a profile's words go by, over its rows: the greatest and least height of the
    // deck, the least and greatest depth of the keel, and the length.
    void profileMeasures()
    {
        Dou3Array rows;
        rows.append(100, 40, -10);
        rows.append(250, 55, -30);
        rows.append(-20, 35, -5);
        const preview::ProfileMeasures m = preview::profileMeasures(rows);
        QCOMPARE(m.deckHt, 55.0);
        QCOMPARE(m.lowestDeckHt, 35.0);
        QCOMPARE(m.hullDepth, -30.0);
        QCOMPARE(m.highestHullDepth, -5.0);
        QCOMPARE(m.length, 120.0);
    }

    void gridValues_data()
    {
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        QTest::addColumn<int>("count");
        QTest::newRow("station across") << -105 << 105 << qint64(-100) << qint64(100) << 11;
        QTest::newRow("station up") << -62 << 31 << qint64(-60) << qint64(40) << 6;
        QTest::newRow("profile up") << -29 << 51 << qint64(-20) << qint64(60) << 5;
        // Halves go away from zero, so the profile's grid starts 20 mm left of position 0.
        QTest::newRow("profile across") << -10 << 106 << qint64(-20) << qint64(100) << 7;
        // The step past the last value would not fit an Integer.
        QTest::newRow("at the Integer's end")
            << 2147483600 << 2147483647 << qint64(2147483600) << qint64(2147483640) << 3;
    }
    void gridValues()
    {
        QFETCH(int, lo);
        QFETCH(int, hi);
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        QFETCH(int, count);
        const preview::GridRange grid = preview::gridRange(lo, hi);
        QCOMPARE(grid.first, first);
        QCOMPARE(grid.last, last);
        QCOMPARE(grid.count(), qint64(count));
        // On a canvas with a pixel for every millimetre, every value shows.
        const std::vector<qint64> v =
            preview::visibleGridValues(grid, 1 << 30, [&](qint64 k) { return k - first; });
        QCOMPARE(int(v.size()), count);
        QCOMPARE(v.front(), first);
        QCOMPARE(v.back(), last);
        for (size_t i = 1; i < v.size(); ++i)
            QCOMPARE(v[i] - v[i - 1], qint64(20));
    }

    // Only the first of the grid values on one pixel is kept, and none off the pixels; the
    // pixels may fall as the values rise.
    void visibleGridValues()
    {
        const preview::GridRange grid{-100, 300}; // 21 values
        auto fifth = [](qint64 k) { return qint64(std::floor(k / 100.0)) + 1; };
        QCOMPARE(preview::visibleGridValues(grid, 4, fifth),
                 (std::vector<qint64>{-100, 0, 100, 200}));
        QCOMPARE(preview::visibleGridValues(grid, 2, fifth), (std::vector<qint64>{-100, 0}));
        auto falling = [](qint64 k) { return 3 - k / 100; };
        QCOMPARE(preview::visibleGridValues(grid, 3, falling),
                 (std::vector<qint64>{100, 200, 300}));
        QCOMPARE(preview::visibleGridValues(grid, 0, fifth), std::vector<qint64>{});
        QCOMPARE(preview::visibleGridValues(preview::GridRange{20, 0}, 9, fifth),
                 std::vector<qint64>{});
        // A grid as wide as an Integer, on a thousand pixels: a value per pixel.
        const preview::GridRange wide = preview::gridRange(-2147483647 - 1, 2147483647);
        auto scaled = [](qint64 k) { return qint64(std::floor(k * 1e-6)) + 2148; };
        const std::vector<qint64> v = preview::visibleGridValues(wide, 1000, scaled);
        QCOMPARE(int(v.size()), 1000);
        QCOMPARE(v.front(), wide.first);
        for (size_t i = 0; i < v.size(); ++i) {
            QCOMPARE(scaled(v[i]), qint64(i));
            if (i > 0) QCOMPARE(scaled(v[i] - 20), qint64(i) - 1); // the first on its pixel
        }
    }

    // The grid drawn line by line, with many lines on each pixel and lines off the canvases,
    // gives the very pictures the preview draws.
    void gridAsEveryLine_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("depth");
        QTest::addColumn<QSize>("rasterSize");
        QTest::addColumn<QSize>("vectorSize");
        // A few lines on each pixel are enough: the plain steps paint every line in turn.
        QTest::newRow("ordinary") << 5200.0 << 170.0 << -140.0 << QSize(173, 100)
                                  << QSize(508, 515);
        QTest::newRow("long") << 2.0e4 << 170.0 << -140.0 << QSize(173, 100) << QSize(508, 515);
        QTest::newRow("long and deep")
            << 2.1e4 << 170.0 << -1.5e4 << QSize(301, 131) << QSize(611, 389);
        QTest::newRow("deep") << 5200.0 << 170.0 << -2.0e4 << QSize(173, 100) << QSize(508, 515);
        QTest::newRow("high") << 5200.0 << 1.9e4 << -140.0 << QSize(301, 131) << QSize(611, 389);
    }
    void gridAsEveryLine()
    {
        QFETCH(double, length);
        QFETCH(double, height);
        QFETCH(double, depth);
        QFETCH(QSize, rasterSize);
        QFETCH(QSize, vectorSize);
        FakePlatform fake;
        DesignState d = longProfile(length, height, depth);
        cnvsIsotropic raster, rasterEvery;
        cnIsotropic vector, vectorEvery;
        raster.resize(rasterSize);
        rasterEvery.resize(rasterSize);
        vector.resize(vectorSize);
        vectorEvery.resize(vectorSize);
        preview::drawProfile(d, raster, vector);
        drawProfileLineByLine(d, rasterEvery, vectorEvery);
        QCOMPARE(raster.myPict->image(), rasterEvery.myPict->image());
        QCOMPARE(vectorPicture(vector), vectorPicture(vectorEvery));
        QVERIFY(vector.g2D_Draw->Count() <= 1 + vectorSize.width() + vectorSize.height() + 3);
        QVERIFY(fake.events.isEmpty());
    }

    void stationRasterPixels()
    {
        FakePlatform fake;
        Station s;
        s.draw();
        QCOMPARE(s.raster.myPict->width(), 421);
        QCOMPARE(s.raster.xZeroPix, 210);
        QCOMPARE(s.raster.yZeroPix, 160);
        QCOMPARE(s.at(5, -45), QRgb(0xFFFFF0));     // background
        QCOMPARE(s.at(20, -90), QRgb(0xDCDCDC));    // vertical grid line
        QCOMPARE(s.at(-150, -100), QRgb(0xDCDCDC)); // horizontal grid line
        QCOMPARE(s.at(90, 0), QRgb(0x66CCFF));      // waterline
        QCOMPARE(s.at(0, -40), QRgb(0xC3686C));     // centre line
        QCOMPARE(s.at(50, 50), QRgb(0xF4BC00));     // seam line, inside the section
        QCOMPARE(s.at(-190, 50), QRgb(0xF4BC00));   // and its mirrored half
        QCOMPARE(s.at(0, 150), QRgb(0x000000));     // deck centre
        QCOMPARE(s.at(100, 100), QRgb(0x000000));   // deck, both halves
        QCOMPARE(s.at(-100, 100), QRgb(0x000000));
        QCOMPARE(s.at(100, -25), QRgb(0x000000)); // hull, both halves
        QCOMPARE(s.at(-100, -25), QRgb(0x000000));
        QCOMPARE(s.at(4, -97), QRgb(0x000000));
        QCOMPARE(s.at(0, 145), QRgb(0xC3686C)); // skins are off: the centre line shows there
        QCOMPARE(s.raster.myPict->foreColor(), QColor(0, 0, 0));
        // The last outline drawn stays in the point list.
        QCOMPARE(s.raster.D2A->get2(0), -100.0);
        QVERIFY(fake.events.isEmpty());
    }

    void stationSkins()
    {
        FakePlatform fake;
        Station s;
        s.design.loaded.fSkin = true;
        s.draw();
        QCOMPARE(s.at(0, 145), QRgb(0xFF0000));
        QCOMPARE(s.at(-190, 50), QRgb(0xFF0000)); // the skins end on the seam line
        QCOMPARE(s.at(0, -95), QRgb(0xFF0000));
        QCOMPARE(s.at(100, 100), QRgb(0x000000));
        QCOMPARE(s.raster.myPict->foreColor(), QColor(0xFF, 0, 0));
        QCOMPARE(s.vector.D2A->get2(0), -95.0);
        const Group2D& g = *s.vector.g2D_Draw;
        QCOMPARE(g.Count(), 41 + 2);
        const Group2D& hullSkin = g.ItemAs<Group2D>(g.Count() - 1);
        QCOMPARE(hullSkin.Count(), 2);
        QCOMPARE(curve(hullSkin.Item(0)).BorderColor, QColor(0xFF, 0, 0));
        QCOMPARE(ends(hullSkin.Item(0)), (QList<double>{210, 255, 400, 110}));
        QCOMPARE(ends(hullSkin.Item(1)), (QList<double>{210, 255, 20, 110}));
    }

    void stationVectorShapes()
    {
        FakePlatform fake;
        Station s;
        s.draw();
        const Group2D& g = *s.vector.g2D_Draw;
        // Background, 21 vertical and 14 horizontal grid lines (-200 .. 200, -100 .. 160: of
        // the grid -220 .. 220 by -120 .. 160 the lines off the control are not kept),
        // waterline, centre line, seam line, deck and hull.
        QCOMPARE(g.Count(), 41);
        QCOMPARE(g.Item(0).FillColor, QColor(0xFF, 0xFF, 0xF0));
        QCOMPARE(g.Item(0).Fill, 100.0);
        QCOMPARE(ends(g.Item(1)), (QList<double>{10, 0, 10, 271}));
        QCOMPARE(curve(g.Item(1)).BorderColor, QColor(0xDC, 0xDC, 0xDC));
        QCOMPARE(ends(g.Item(21)), (QList<double>{410, 0, 410, 271}));
        QCOMPARE(ends(g.Item(22)), (QList<double>{0, 260, 421, 260}));
        QCOMPARE(ends(g.Item(35)), (QList<double>{0, 0, 421, 0}));
        QCOMPARE(ends(g.Item(36)), (QList<double>{0, 160, 421, 160}));
        QCOMPARE(curve(g.Item(36)).BorderColor, QColor(0x66, 0xCC, 0xFF));
        QCOMPARE(ends(g.Item(37)), (QList<double>{210, 0, 210, 271}));
        QCOMPARE(curve(g.Item(37)).BorderColor, QColor(0xC3, 0x68, 0x6C));
        QCOMPARE(ends(g.Item(38)), (QList<double>{10, 110, 410, 110}));
        QCOMPARE(curve(g.Item(38)).BorderColor, QColor(0xF4, 0xBC, 0x00));
        const Group2D& deck = g.ItemAs<Group2D>(39);
        QCOMPARE(deck.Count(), 2);
        QCOMPARE(ends(deck.Item(0)), (QList<double>{210, 10, 410, 110}));
        QCOMPARE(ends(deck.Item(1)), (QList<double>{210, 10, 10, 110}));
        QCOMPARE(curve(deck.Item(0)).BorderColor, QColor(0, 0, 0));
        QCOMPARE(curve(deck.Item(0)).Border, 100.0);
        QCOMPARE(curve(deck.Item(0)).BorderWidth, 1.0);
        const Group2D& hull = g.ItemAs<Group2D>(40);
        QCOMPARE(ends(hull.Item(0)), (QList<double>{210, 260, 410, 110}));
    }

    // A second draw at another size fits the same box to the new size and starts afresh.
    void redrawAtNewSize()
    {
        FakePlatform fake;
        Station s;
        s.draw();
        s.raster.resize(841, 541);
        s.vector.resize(841, 541);
        s.draw();
        QCOMPARE(s.raster.myPict->width(), 841);
        QCOMPARE(s.raster.xToPixel, 2.0);
        QCOMPARE(s.raster.myPict->pixel(420 + 200, 320 - 200) & 0xFFFFFF, QRgb(0x000000));
        QCOMPARE(s.vector.g2D_Draw->Count(), 41);
        QCOMPARE(ends(s.vector.g2D_Draw->Item(38)), (QList<double>{20, 220, 820, 220}));
    }

    // A deck outline without rows has no seam: the drawing stops after the raster canvas's grid
    // and axes, and the vector canvas has only its background.
    void emptyDeckStops()
    {
        FakePlatform fake;
        Station s;
        s.design.loaded.xSecDeckShell(0) = std::make_shared<Dou2Array>();
        preview::eraseBoth(s.raster, s.vector);
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException,
                                 preview::drawCrossSection(s.design, 0, s.raster, s.vector));
        QCOMPARE(s.at(0, -40), QRgb(0xC3686C));
        QCOMPARE(s.at(50, 50), QRgb(0xFFFFF0));
        QCOMPARE(s.vector.g2D_Draw->Count(), 1);
    }

    // A one-row outline draws no segment; the hull without rows draws nothing.
    void shortOutlines()
    {
        FakePlatform fake;
        Station s;
        s.design.loaded.xSecDeckShell(0) = outline({{0, 150}});
        s.design.loaded.xSecHullShell(0) = std::make_shared<Dou2Array>();
        s.draw();
        QVERIFY(fake.events.isEmpty());
        const Group2D& g = *s.vector.g2D_Draw;
        QCOMPARE(g.Count(), 39);
        QCOMPARE(ends(g.Item(38)), (QList<double>{210, 10, 210, 10})); // seam of zero length
        QCOMPARE(s.at(4, -97), QRgb(0xFFFFF0));
    }

    // Profile rows (0, 30, -10), (100, 40, -20): box -10 .. 110 across, -30 .. 50 up, which a
    // 121 x 81 control shows at one pixel per millimetre with the origin at pixel (10, 50).
    void profile()
    {
        FakePlatform fake;
        DesignState d;
        d.loaded.crossSecOrProfile = 1;
        d.loaded.profile_Pos_Ht_Dpth.makeNew();
        d.loaded.profile_Pos_Ht_Dpth->ar1 = {0, 100};
        d.loaded.profile_Pos_Ht_Dpth->ar2 = {30, 40};
        d.loaded.profile_Pos_Ht_Dpth->ar3 = {-10, -20};
        d.profileLength = 100;
        d.currentDeckHt = 40;
        d.currentHullDepth = -20;
        cnvsIsotropic raster;
        cnIsotropic vector;
        raster.resize(121, 81);
        vector.resize(121, 81);
        preview::drawProfile(d, raster, vector);
        QCOMPARE(raster.xMin, -10);
        QCOMPARE(vector.yMax, 50);
        auto at = [&](int x, int y) { return raster.myPict->pixel(x + 10, 50 - y) & 0xFFFFFF; };
        QCOMPARE(at(5, 25), QRgb(0xFFFFF0));
        QCOMPARE(at(20, 25), QRgb(0xDCDCDC));
        QCOMPARE(at(25, 0), QRgb(0x66CCFF));
        QCOMPARE(at(0, 5), QRgb(0xDCDCDC)); // no centre line in a profile
        QCOMPARE(at(0, 30), QRgb(0x800000));
        QCOMPARE(at(50, 35), QRgb(0x800000));
        QCOMPARE(at(50, -15), QRgb(0x800000));
        QCOMPARE(at(100, -20), QRgb(0x800000));
        QCOMPARE(raster.myPict->foreColor(), QColor(0, 0, 0));
        QCOMPARE(raster.D2A->get2(1), -20.0);

        const Group2D& g = *vector.g2D_Draw;
        // Background, 6 vertical (0 .. 100) and 4 horizontal (-20 .. 40) grid lines (the grid
        // runs from -20 to 120 and from -40 to 60, but the outermost lines fall off the
        // control), waterline, deck line, hull line.
        QCOMPARE(g.Count(), 14);
        QCOMPARE(ends(g.Item(1)), (QList<double>{10, 0, 10, 81}));
        QCOMPARE(ends(g.Item(7)), (QList<double>{0, 70, 121, 70}));
        QCOMPARE(ends(g.Item(11)), (QList<double>{0, 50, 121, 50}));
        QCOMPARE(curve(g.Item(11)).BorderColor, QColor(0x66, 0xCC, 0xFF));
        const Group2D& deck = g.ItemAs<Group2D>(12);
        QCOMPARE(deck.Count(), 1);
        QCOMPARE(ends(deck.Item(0)), (QList<double>{10, 20, 110, 10}));
        QCOMPARE(curve(deck.Item(0)).BorderColor, QColor(0x80, 0, 0));
        QCOMPARE(ends(g.ItemAs<Group2D>(13).Item(0)), (QList<double>{10, 60, 110, 70}));
        QVERIFY(fake.events.isEmpty());
    }
};

QTEST_MAIN(tst_preview_drawing)
#include "tst_preview_drawing.moc"
