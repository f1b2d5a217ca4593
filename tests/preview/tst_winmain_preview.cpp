// The preview through the main window: a load draws on both canvases, Prior/Next and the Bow
// and Stern buttons redraw, a resize redraws at the new size, the condition and failure reports
// of the station and profile previews, and the station slider's rules for uneven stations.
#include "app/winMain.h"
#include "canvas/cnIsotropic.h"
#include "canvas/cnvsIsotropic.h"
#include "model/PrintFileTypes.h"
#include "platform/Platform.h"
#include "platform/ReportGate.h"
#include "platform/testing/FakePlatform.h"
#include "tests/support/PrintFileSamples.h"
#include "tests/support/WinMainTestAccess.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

#include <array>
#include <functional>

using namespace vp;

namespace {

struct Harness
{
    FakePlatform fake;
    winMain w;
    explicit Harness(bool shown = false)
    {
        if (shown) {
            w.show();
            QCoreApplication::processEvents();
        } else {
            w.Event_Open();
        }
        fake.clear();
    }
    // Opens the file through "Open File (Any)", keeping what the open reports.
    void open(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(fake.documents).filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write");
        f.close();
        fake.openFileAnswers << path;
        w.pbOpenFileAny()->click();
    }
    void load(const QString& name, const QByteArray& bytes)
    {
        open(name, bytes);
        fake.clear();
    }
    void loadStations(const QStringList& positions)
    {
        samples::CrossSection file;
        file.positions = positions;
        load("xsVSPF.txt", file.bytes());
    }
    void loadBowAndStern()
    {
        load("pfVSPF.txt", samples::profile("Bow & Stern", {"0\t40\t-10", "50.5\t30\t-12"},
                                            {"90.5\t30\t-12", "140\t45\t-9"}));
    }
    // What the window reported: the debug log and the boxes, without the open dialog.
    QStringList reports() const
    {
        QStringList l = fake.events;
        l.removeIf([](const QString& e) { return e.startsWith("open: "); });
        return l;
    }
    QList<int> box(const IsotropicModel& c) const { return {c.xMin, c.xMax, c.yMin, c.yMax}; }
    // The two canvases' boxes, which always agree.
    QList<int> boxes() const
    {
        const QList<int> raster = box(*w.cnShow());
        return raster == box(*w.cnShowCase()) ? raster : QList<int>{};
    }
    // The raster picture's pixel at world point (x, y).
    QRgb rasterAt(int x, int y) const
    {
        cnvsIsotropic& c = *w.cnShow();
        return c.myPict->pixel(c.xPixelFromX(x), c.yPixelFromY(y)) & 0xFFFFFF;
    }
};

// A cross-section file of one station with the given hull and deck point lines.
QByteArray oneStation(const QStringList& hull, const QStringList& deck)
{
    QStringList l{"xsVSPF test",
                  "Far Boat",
                  "2026-03-01 10:00",
                  "SKIN NO",
                  "0",
                  "-",
                  "1",
                  "-",
                  "50",
                  "-",
                  "1:10",
                  "-",
                  "100",
                  "s",
                  "s",
                  "hull",
                  QString::number(hull.size())};
    l += hull;
    l << "-"
      << "deck" << QString::number(deck.size());
    l += deck;
    return (l.join('\n') + '\n').toUtf8();
}

// A hull that leaves the box, which only the seam, the deck's and the hull's centres decide:
// from its centre out to a mile away, many points to and fro there, and back to the seam.
QStringList hullOffTheCanvas(int points)
{
    QStringList l{"0\t-100"};
    for (int i = 0; i < points; ++i)
        l << QString::number(1e6 + (i % 2) * 1e5) + '\t' + QString::number(-50 - i % 7);
    l << "200\t50";
    return l;
}

QSet<QRgb> colours(const QImage& picture)
{
    QSet<QRgb> found;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            found.insert(picture.pixel(x, y) & 0xFFFFFF);
    return found;
}

// Both canvases as they show on screen hold their opaque background and nothing else.
bool cleared(winMain& w)
{
    for (const QImage& picture : {w.cnShow()->myPict->image(), w.cnShow()->grab().toImage(),
                                  w.cnShowCase()->grab().toImage()}) {
        const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                if (argb.pixel(x, y) != 0xFFFFFFF0u) return false;
    }
    return true;
}

// The example with every point of station `index` (0 to 4) multiplied by `factor`.
QByteArray exampleScaled(int index, double factor)
{
    QFile f(QStringLiteral(VP_EXAMPLES "/SampleKayakXsVSPF.txt"));
    if (!f.open(QIODevice::ReadOnly)) qFatal("no example");
    QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    int station = -1;
    for (QString& line : lines) {
        if (line.startsWith("Station ")) ++station;
        if (station != index || !line.contains('\t')) continue;
        QStringList fields = line.split('\t');
        for (QString& field : fields)
            field = QString::number(field.toDouble() * factor, 'g', 17);
        line = fields.join('\t');
    }
    return lines.join('\n').toUtf8();
}

const QString kShowX_SecFailure =
    "box: --- Exception ---\nWINDOW: winMain\nMETHOD: ShowX_Sec\nwinMain.ShowX_Sec";
const QString kShowX_SecLog = "log: Exception - winMain.ShowX_Sec";

// What a file of several stations adds when one of them is too far out to preview.
const QString kOneScale = " The stations are drawn to one scale, so none of them can be shown.";

// The log line and the box of a preview failing in `method`, with its reason last.
QStringList failureEvents(const QString& method, const QString& reason)
{
    return {"log: Exception - winMain." + method,
            "box: --- Exception ---\nWINDOW: winMain\nMETHOD: " + method + "\nwinMain." + method +
                '\n' + reason};
}

} // namespace

class tst_winmain_preview : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { PrintFileTypes::instantiateTypes(); }

    // Station i of the sample files: deck (0, 150 + i) to the seam (200 + i, 50), hull
    // (0, -100 - i). Two stations: box -211 .. 211 across, -111 .. 161 up.
    void loadDrawsStationOnBothCanvases()
    {
        Harness h;
        h.loadStations({"0", "300"});
        QCOMPARE(h.boxes(), (QList<int>{-211, 211, -111, 161}));
        QCOMPARE(h.w.cnShow()->myPict->width(), h.w.cnShow()->width());
        QCOMPARE(h.w.cnShow()->myPict->height(), h.w.cnShow()->height());
        QCOMPARE(h.rasterAt(0, 150), QRgb(0x000000));
        QCOMPARE(h.w.cnShow()->D2A->get2(0), -100.0); // station 0's hull was drawn last
        QCOMPARE(h.w.cnShowCase()->D2A->get2(0), -100.0);
        const Group2D& g = *h.w.cnShowCase()->g2D_Draw;
        const CurveShape& seam = g.ItemAs<CurveShape>(g.Count() - 3);
        QCOMPARE(seam.BorderColor, QColor(0xF4, 0xBC, 0x00));
        QCOMPARE(seam.Y, double(h.w.cnShowCase()->yPixelFromY(50)));
        QCOMPARE(seam.X2, double(h.w.cnShowCase()->xPixelFromX(200)));

        h.w.pbSlideNext()->click();
        QCOMPARE(h.w.design().indexShowCrossSec, 1);
        QCOMPARE(h.w.cnShowCase()->D2A->get2(0), -101.0);
        const Group2D& g1 = *h.w.cnShowCase()->g2D_Draw;
        QCOMPARE(g1.ItemAs<CurveShape>(g1.Count() - 3).X2,
                 double(h.w.cnShowCase()->xPixelFromX(201)));
        QCOMPARE(h.boxes(), (QList<int>{-211, 211, -111, 161})); // the box stays the file's
        QVERIFY(h.fake.events.isEmpty());
    }

    void resizeRedrawsStation()
    {
        Harness h(true);
        h.loadStations({"0", "300"});
        h.w.pbSlideNext()->click();
        const int before = h.w.cnShow()->width();
        const double scale = h.w.cnShowCase()->xToPixel;
        h.w.resize(h.w.width() + 300, h.w.height() + 200);
        QCoreApplication::processEvents();
        QCOMPARE(h.w.cnShow()->width(), before + 300);
        QCOMPARE(h.w.cnShow()->myPict->width(), before + 300);
        QVERIFY(h.w.cnShowCase()->xToPixel > scale);
        QCOMPARE(h.boxes(), (QList<int>{-211, 211, -111, 161}));
        QCOMPARE(h.w.cnShowCase()->D2A->get2(0), -101.0); // still the station shown
        QCOMPARE(h.rasterAt(0, 151), QRgb(0x000000));
        QVERIFY(h.fake.events.isEmpty());
    }

    // What the user sees: the vector canvas painted inside the window, away from its top left
    // corner, shows its lines over its whole area.
    void vectorCanvasOnScreen()
    {
        Harness h(true);
        h.loadStations({"0", "300"});
        cnIsotropic& c = *h.w.cnShowCase();
        const QImage window = h.w.grab().toImage();
        const QImage alone = c.grab().toImage();
        const QPoint at = c.mapTo(&h.w, QPoint(0, 0));
        const int seamRow = c.yPixelFromY(50);
        const int rightSeam = c.xPixelFromX(150);
        QCOMPARE(alone.pixel(rightSeam, seamRow) & 0xFFFFFF, QRgb(0xF4BC00));
        QCOMPARE(window.pixel(at + QPoint(rightSeam, seamRow)) & 0xFFFFFF, QRgb(0xF4BC00));
        const int gridColumn = c.xPixelFromX(160);
        QCOMPARE(window.pixel(at + QPoint(gridColumn, c.height() - 3)) & 0xFFFFFF, QRgb(0xDCDCDC));
    }

    void resizeRedrawsProfile()
    {
        Harness h(true);
        h.loadBowAndStern();
        h.w.rbStern()->click();
        h.w.resize(h.w.width() + 100, h.w.height() + 50);
        QCoreApplication::processEvents();
        QCOMPARE(h.w.cnShow()->myPict->width(), h.w.cnShow()->width());
        QCOMPARE(h.w.design().profileLength, 495); // the stern, copied again
        QCOMPARE(h.boxes(), (QList<int>{-10, 505, -130, 460}));
        QVERIFY(h.fake.events.isEmpty());
    }

    void resizeWithNothingLoaded()
    {
        Harness h(true);
        h.w.resize(h.w.width() + 100, h.w.height() + 50);
        QCoreApplication::processEvents();
        QCOMPARE(h.w.cnShow()->myPict->width(), 1);
        QCOMPARE(h.w.cnShowCase()->g2D_Draw->Count(), 0);
        QVERIFY(h.fake.events.isEmpty());
    }

    // The window is sized before it opens, while no file kind is set yet: that must not try to
    // preview a station.
    void startUpShowsNoPreviewMessage()
    {
        FakePlatform fake;
        winMain w;
        w.show();
        QCoreApplication::processEvents();
        for (const QString& box : fake.boxes)
            QVERIFY2(!box.contains("ShowX_Sec"), qPrintable(box));
        QCOMPARE(w.design().loaded.crossSecOrProfile, -1);
    }

    void bowAndSternButtonsRedraw()
    {
        Harness h;
        h.loadBowAndStern();
        // Bow positions 0 .. 505 mm, heights 400 and 300, depths -100 and -120.
        QCOMPARE(h.boxes(), (QList<int>{-10, 515, -130, 410}));
        h.w.rbStern()->click();
        QVERIFY(h.w.rbStern()->isChecked());
        QCOMPARE(h.w.design().loaded.profile_Pos_Ht_Dpth->get1(1), 500.0);
        QCOMPARE(h.w.design().currentDeckHt, 450.0);
        QCOMPARE(h.w.design().currentHullDepth, -120.0);
        QCOMPARE(h.boxes(), (QList<int>{-10, 505, -130, 460}));
        QCOMPARE(h.w.cnShowCase()->D2A->get2(1), -90.0); // the hull line, drawn last
        QCOMPARE(h.rasterAt(500, 450), QRgb(0x800000));
        h.w.rbBow()->click();
        QCOMPARE(h.boxes(), (QList<int>{-10, 515, -130, 410}));
        QCOMPARE(h.w.design().profileLength, 505);
        QVERIFY(h.fake.events.isEmpty());
    }

    // Without rows the measures are read as 0 with the point list's reports, and the grid and
    // waterline of the box -10 .. 10 are drawn.
    void emptyProfile()
    {
        Harness h;
        h.load("pfVSPF.txt", samples::profile("Bow", {}));
        WinMainTestAccess::design(h.w).currentDeckHt = 5;
        h.w.ShowProfile();
        QCOMPARE(h.fake.boxes,
                 (QStringList{"Exception: Dou3Array get2", "Exception: Dou3Array get3",
                              "Exception: Dou3Array get1", "Exception: Dou3Array get1"}));
        QVERIFY(h.fake.logs.isEmpty());
        QCOMPARE(h.w.design().currentDeckHt, 0.0);
        QCOMPARE(h.w.design().profileLength, 0);
        QCOMPARE(h.boxes(), (QList<int>{-10, 10, -10, 10}));
        QCOMPARE(h.rasterAt(0, 0), QRgb(0x66CCFF));
        // Background, 1 + 1 grid lines (of -20, 0 and 20, halves going away from zero, the
        // outer two fall off the control), waterline and the two lines' empty groups.
        QCOMPARE(h.w.cnShowCase()->g2D_Draw->Count(), 1 + 1 + 1 + 1 + 2);
    }

    // Neither preview draws for a kind that is not its own: a profile over stations, and
    // nothing at all for "none loaded" over the stations' drawing.
    void profileKindsNoneAndStationsDrawNothing()
    {
        Harness h;
        h.loadStations({"0", "300"});
        const int shapes = h.w.cnShowCase()->g2D_Draw->Count();
        WinMainTestAccess::design(h.w).currentDeckHt = 7;
        h.w.ShowProfile();
        QCOMPARE(h.w.cnShowCase()->g2D_Draw->Count(), shapes);
        QCOMPARE(h.w.design().currentDeckHt, 7.0);
        h.w.pbOpenFileAny_Action(); // the open dialog cancelled: nothing changes
        QCOMPARE(h.w.design().loaded.crossSecOrProfile, 0);
        QCOMPARE(h.w.cnShowCase()->g2D_Draw->Count(), shapes);
        // No control leaves a drawing under "none loaded" any more; the previews keep to the
        // kind all the same.
        WinMainTestAccess::loaded(h.w).crossSecOrProfile = -1;
        h.fake.clear();
        h.w.ShowProfile();
        h.w.ShowX_Sec(0);
        QCOMPARE(h.w.cnShowCase()->g2D_Draw->Count(), shapes);
        QCOMPARE(h.w.cnShowCase()->D2A->get2(0), -100.0);
        QVERIFY(h.fake.events.isEmpty());
    }

    // An invalid index with unequal resolutions gives the index message only; nothing is
    // drawn for either message.
    void conditionMessagesDrawNothing()
    {
        Harness h;
        h.loadStations({"0", "300"});
        const int shapes = h.w.cnShowCase()->g2D_Draw->Count();
        WinMainTestAccess::printer(h.w).rezX = 300;
        WinMainTestAccess::printer(h.w).rezY = 150;
        h.w.ShowX_Sec(2);
        h.w.ShowX_Sec(1);
        QCOMPARE(
            h.fake.boxes,
            (QStringList{"winMain.ShowX_Sec passed an out of range parameter. which = 2",
                         "winMain.ShowX_Sec assumes that rezX and rezY are the same. Problem."}));
        QCOMPARE(h.w.cnShowCase()->g2D_Draw->Count(), shapes);
        QCOMPARE(h.w.cnShowCase()->D2A->get2(0), -100.0);
    }

    // A deck outline without rows: the extents read it with the point list's reports, then the
    // station's preview fails with the boxed report, its reason last, and both canvases show
    // their background and nothing else.
    void emptyDeckOutline()
    {
        Harness h(true);
        h.load("xsVSPF.txt", oneStation({"0\t-40", "60\t0"}, {}));
        h.w.ShowX_Sec(0);
        QCOMPARE(h.fake.events.mid(h.fake.events.size() - 2),
                 (QStringList{"log: Exception - winMain.ShowX_Sec",
                              kShowX_SecFailure + "\nIndex -1 outside 0 to -1"}));
        QVERIFY(h.fake.boxes.contains("Exception: Dou2Array get2"));
        QVERIFY(h.fake.boxes.contains("Exception: Dou2Array get1"));
        QCOMPARE(h.w.design().maxDeckHt, 0.0);
        QCOMPARE(h.w.design().maxHullDepth, -40.0);
        QCOMPARE(h.boxes(), (QList<int>{-10, 10, -50, 10}));
        QCOMPARE(h.w.cnShowCase()->g2D_Draw->Count(), 1); // its background only
        QCOMPARE(h.rasterAt(0, -20), QRgb(0xFFFFF0));     // no axes, no grid
        QVERIFY(cleared(h.w));
    }

    // Station slider: the station nearest the value, a tie going to the larger position, and
    // the label showing that station's own position.
    void sliderRules_data()
    {
        QTest::addColumn<QStringList>("positions");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("index");
        QTest::newRow("odd, 3 below") << QStringList{"0", "7", "14"} << 11 << "14" << 2;
        QTest::newRow("odd, 4 below") << QStringList{"0", "7", "14"} << 10 << "7" << 1;
        QTest::newRow("half below") << QStringList{"100", "150", "200"} << 175 << "200" << 2;
        QTest::newRow("half below and 1") << QStringList{"100", "150", "200"} << 174 << "150" << 1;
        QTest::newRow("first position") << QStringList{"100", "150", "200"} << 100 << "100" << 0;
        QTest::newRow("last position") << QStringList{"100", "150", "200"} << 200 << "200" << 2;
        QTest::newRow("uneven, nearer above")
            << QStringList{"0", "100", "250"} << 180 << "250" << 2;
        QTest::newRow("uneven, nearer below")
            << QStringList{"0", "100", "250"} << 170 << "100" << 1;
        QTest::newRow("uneven, tie") << QStringList{"0", "100", "250"} << 175 << "250" << 2;
        QTest::newRow("uneven, close pair")
            << QStringList{"0", "100", "110", "200"} << 140 << "110" << 2;
        QTest::newRow("descending") << QStringList{"300", "200", "100", "0"} << 140 << "100" << 2;
        QTest::newRow("descending, tie")
            << QStringList{"300", "200", "100", "0"} << 250 << "300" << 0;
        QTest::newRow("any order, lowest") << QStringList{"1000", "0", "990"} << 0 << "0" << 1;
        QTest::newRow("any order, middle") << QStringList{"1000", "0", "990"} << 500 << "990" << 2;
        QTest::newRow("any order, tie") << QStringList{"1000", "0", "990"} << 995 << "1000" << 0;
        QTest::newRow("any order, below tie")
            << QStringList{"1000", "0", "990"} << 994 << "990" << 2;
        QTest::newRow("negative positions") << QStringList{"-40", "-90", "10"} << -66 << "-90" << 1;
    }
    void sliderRules()
    {
        QFETCH(QStringList, positions);
        QFETCH(int, value);
        QFETCH(QString, label);
        QFETCH(int, index);
        Harness h;
        h.loadStations(positions);
        h.w.labLocXS()->setText("other");
        WinMainTestAccess::design(h.w).indexShowCrossSec = -5;
        {
            QSignalBlocker block(h.w.slLocXS());
            h.w.slLocXS()->setValue(value);
        }
        h.w.slLocXS_ValueChanged();
        QCOMPARE(h.w.labLocXS()->text(), label);
        QCOMPARE(h.w.design().indexShowCrossSec, index);
        QCOMPARE(h.w.cnShowCase()->D2A->get2(0), -100.0 - index); // that station was drawn
        QCOMPARE(h.w.slLocXS()->value(), value);
        QVERIFY(h.fake.events.isEmpty());
    }

    // Uneven stations: Prior and Next step in the file's order, and the station drawn is always
    // the one the index and the label name.
    void unevenStationsShowTheStationChosen()
    {
        Harness h;
        h.loadStations({"0", "100", "110", "200"});
        h.w.slLocXS()->setValue(140);
        QCOMPARE(h.w.labLocXS()->text(), QString("110"));
        QCOMPARE(h.w.design().indexShowCrossSec, 2);
        QCOMPARE(h.w.cnShowCase()->D2A->get2(0), -102.0);
        h.w.pbSlidePrior()->click();
        QCOMPARE(h.w.slLocXS()->value(), 100);
        QCOMPARE(h.w.design().indexShowCrossSec, 1);
        QCOMPARE(h.w.labLocXS()->text(), QString("100"));
        QCOMPARE(h.w.cnShowCase()->D2A->get2(0), -101.0);
        QVERIFY(h.w.pbSlidePrior()->isEnabled());
        QVERIFY(h.fake.events.isEmpty());
    }

    // Stations in any order: the slider runs from the smallest to the largest position, its
    // ends are labelled so, and Prior and Next keep the file's order. Nothing is out of range.
    void stationsInAnyOrder()
    {
        Harness h;
        h.loadStations({"1000", "0", "990"});
        QSlider& slider = *h.w.slLocXS();
        QCOMPARE(slider.minimum(), 0);
        QCOMPARE(slider.maximum(), 1000);
        QCOMPARE(h.w.labMinX_Sec()->text(), QString("0"));
        QCOMPARE(h.w.labMaxX_Sec()->text(), QString("1000"));
        // The slider stands at its lowest value, on the station there.
        QCOMPARE(slider.value(), 0);
        QCOMPARE(h.w.design().indexShowCrossSec, 1);
        QCOMPARE(h.w.labLocXS()->text(), QString("0"));
        QCOMPARE(h.w.cnShowCase()->D2A->get2(0), -101.0);
        QVERIFY(h.w.pbSlidePrior()->isEnabled());
        QVERIFY(h.w.pbSlideNext()->isEnabled());
        struct Step
        {
            QPushButton* button;
            int index;
            int value;
        };
        for (const Step& step :
             {Step{h.w.pbSlideNext(), 2, 990}, Step{h.w.pbSlidePrior(), 1, 0},
              Step{h.w.pbSlidePrior(), 0, 1000}, Step{h.w.pbSlideNext(), 1, 0}}) {
            step.button->click();
            QCOMPARE(h.w.design().indexShowCrossSec, step.index);
            QCOMPARE(slider.value(), step.value);
            QCOMPARE(h.w.labLocXS()->text(), QString::number(step.value));
            QCOMPARE(h.w.cnShowCase()->D2A->get2(0), -100.0 - step.index);
            QCOMPARE(h.w.pbSlidePrior()->isEnabled(), step.index != 0);
            QCOMPARE(h.w.pbSlideNext()->isEnabled(), step.index != 2);
        }
        QVERIFY(h.fake.events.isEmpty());
    }

    // Descending stations: the slider starts at the lowest position, the last station.
    void descendingStations()
    {
        Harness h;
        h.loadStations({"300", "200", "100", "0"});
        QCOMPARE(h.w.slLocXS()->value(), 0);
        QCOMPARE(h.w.design().indexShowCrossSec, 3);
        QCOMPARE(h.w.labLocXS()->text(), QString("0"));
        QCOMPARE(h.w.cnShowCase()->D2A->get2(0), -103.0);
        QVERIFY(h.w.pbSlidePrior()->isEnabled());
        QVERIFY(!h.w.pbSlideNext()->isEnabled());
        h.w.pbSlidePrior()->click();
        QCOMPARE(h.w.slLocXS()->value(), 100);
        QCOMPARE(h.w.design().indexShowCrossSec, 2);
        QCOMPARE(h.w.labLocXS()->text(), QString("100"));
        QCOMPARE(h.w.cnShowCase()->D2A->get2(0), -102.0);
        h.w.slLocXS()->setValue(260);
        QCOMPARE(h.w.design().indexShowCrossSec, 0);
        QCOMPARE(h.w.labLocXS()->text(), QString("300"));
        QVERIFY(!h.w.pbSlidePrior()->isEnabled());
        QVERIFY(h.fake.events.isEmpty());
    }

    // Stations that share a position: Prior and Next still reach each of them in turn and show
    // it, although the slider's value does not change between them.
    void stationsSharingAPosition()
    {
        Harness h;
        h.loadStations({"0", "100", "100", "200"});
        for (int index : {1, 2, 3}) {
            h.w.pbSlideNext()->click();
            QCOMPARE(h.w.design().indexShowCrossSec, index);
            QCOMPARE(h.w.cnShowCase()->D2A->get2(0), -100.0 - index);
        }
        for (int index : {2, 1, 0}) {
            h.w.pbSlidePrior()->click();
            QCOMPARE(h.w.design().indexShowCrossSec, index);
            QCOMPARE(h.w.labLocXS()->text(),
                     QString::number(h.w.design().loaded.xSecPosition(index)));
            QCOMPARE(h.w.cnShowCase()->D2A->get2(0), -100.0 - index);
            QCOMPARE(h.w.pbSlidePrior()->isEnabled(), index != 0);
            QVERIFY(h.w.pbSlideNext()->isEnabled());
        }
        QVERIFY(h.fake.events.isEmpty());
    }

    // Files whose extents are far beyond a boat's open, resize and redraw like any other: the
    // grid lines on one pixel are drawn once and lines off the canvases are not kept, so the
    // work is bounded by the canvases, not by the extents.
    void hugeExtentsOpen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        QTest::newRow("station 1e9 mm wide")
            << oneStation({"0\t-100", "1000000000\t50"}, {"0\t150", "1000000000\t50"}) << 0;
        QTest::newRow("hull 1e9 mm deep")
            << oneStation({"0\t-1000000000", "200\t50"}, {"0\t150", "200\t50"}) << 0;
        QTest::newRow("station 1e7 mm wide")
            << oneStation({"0\t-100", "10000000\t50"}, {"0\t150", "10000000\t50"}) << 0;
        QTest::newRow("deck 1e9 mm high, seam 1e9 mm out")
            << oneStation({"0\t-100", "1000000000\t50"}, {"0\t1000000000", "1000000000\t50"}) << 0;
        QTest::newRow("hull points far off the canvas")
            << oneStation(hullOffTheCanvas(100000), {"0\t150", "200\t50"}) << 0;
        QTest::newRow("profile 2e8 cm long")
            << samples::profile("Bow", {"0\t40\t-10", "200000000\t30\t-12"}) << 1;
        QTest::newRow("profile 2e8 cm deep")
            << samples::profile("Stern", {"0\t40\t-10", "50\t30\t-200000000"}) << 2;
    }
    void hugeExtentsOpen()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        Harness h(true);
        h.load("farVSPF.txt", bytes);
        QCOMPARE(h.w.design().loaded.crossSecOrProfile, kind);
        h.w.resize(h.w.width() + 60, h.w.height() + 40);
        QCoreApplication::processEvents();
        h.w.cnShowCase()->repaint();
        QVERIFY2(h.fake.boxes.isEmpty(), qPrintable(h.fake.boxes.join('\n')));
        for (const IsotropicModel* c :
             std::initializer_list<const IsotropicModel*>{h.w.cnShow(), h.w.cnShowCase()})
            QCOMPARE(QList<int>({c->xMin, c->xMax, c->yMin, c->yMax}), h.boxes());
        // At most a line for each column and row, the background, the axes, the seam and the
        // outlines' groups.
        cnIsotropic& v = *h.w.cnShowCase();
        QVERIFY2(v.g2D_Draw->Count() <= v.width() + v.height() + 8,
                 qPrintable(QString::number(v.g2D_Draw->Count())));
        // Both pictures are drawn: they show grid lines and the outlines or profile lines.
        for (const QImage& picture : {h.w.cnShow()->myPict->image(), v.grab().toImage()}) {
            const QSet<QRgb> shown = colours(picture);
            QVERIFY(shown.contains(0xDCDCDC));
            QVERIFY(shown.contains(kind == 0 ? 0x000000 : 0x800000));
        }
    }

    // A station far larger than a boat: its preview either draws, or clears both canvases with
    // one box whose last line names the station and how far it reaches. The box comes once for
    // the file's load: Prior, Next, the slider and resizing clear the canvases again and only
    // log each try, and the location label follows the station chosen. Loading the file again
    // says it again. Station 3 (at 260) has its seam 290 mm out.
    void scaledStationPreviews_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("reason");
        QTest::newRow("1e3") << 1e3 << QString();
        QTest::newRow("1e7") << 1e7
                             << "The station at position 260 reaches 2,900,000 m to the side of "
                                "the centre line." +
                                    kOneScale;
        QTest::newRow("1e9") << 1e9
                             << "The station at position 260 reaches 290,000,000 m to the side of "
                                "the centre line." +
                                    kOneScale;
        QTest::newRow("1e13") << 1e13
                              << "The station at position 260 reaches more than 1,000,000,000 km "
                                 "to the side of the centre line." +
                                     kOneScale;
    }
    void scaledStationPreviews()
    {
        QFETCH(double, factor);
        QFETCH(QString, reason);
        const bool fails = !reason.isEmpty();
        const QStringList tried = fails ? QStringList{kShowX_SecLog} : QStringList{};
        Harness h(true);
        h.load("SampleKayakXsVSPF.txt", exampleScaled(-1, 1));
        h.w.pbSlideNext()->click();
        h.w.pbSlideNext()->click(); // a drawing of another file stands at 260
        h.fake.clear();
        const QByteArray scaled = exampleScaled(2, factor);
        h.open("ScaledVSPF.txt", scaled);
        QCOMPARE(h.reports(), fails ? failureEvents("ShowX_Sec", reason) : QStringList{});
        QCOMPARE(h.w.labLocXS()->text(), QString("160"));
        QCOMPARE(cleared(h.w), fails);
        if (!fails) {
            // The other stations are specks in the common box: the grid and the waterline show
            // that it was drawn.
            QVERIFY(colours(h.w.cnShow()->myPict->image()).contains(0x66CCFF));
            QVERIFY(colours(h.w.cnShowCase()->grab().toImage()).contains(0x66CCFF));
        }

        struct Step
        {
            const char* what;
            std::function<void()> act;
            QString label;
        };
        const QList<Step> steps{
            {"Next", [&] { h.w.pbSlideNext()->click(); }, "210"},
            {"Next", [&] { h.w.pbSlideNext()->click(); }, "260"},
            {"Next", [&] { h.w.pbSlideNext()->click(); }, "310"},
            {"Next", [&] { h.w.pbSlideNext()->click(); }, "360"},
            {"Prior", [&] { h.w.pbSlidePrior()->click(); }, "310"},
            {"slider", [&] { h.w.slLocXS()->setValue(200); }, "210"},
        };
        for (const Step& step : steps) {
            h.fake.clear();
            step.act();
            QVERIFY2(h.reports() == tried,
                     qPrintable(QString(step.what) + ": " + h.reports().join(" | ")));
            QCOMPARE(h.w.labLocXS()->text(), step.label);
            QCOMPARE(cleared(h.w), fails);
        }
        // Resizing draws the station shown again: no box, however long it goes on, and a log
        // line for each try.
        h.fake.clear();
        for (int step = 1; step <= 3; ++step)
            h.w.resize(h.w.width() + 10, h.w.height() + 5);
        settleRedrawReports();
        QVERIFY(h.fake.boxes.isEmpty());
        QCOMPARE(h.fake.logs, fails ? QStringList(3, kShowX_SecLog.mid(5)) : QStringList{});
        QCOMPARE(cleared(h.w), fails);

        // The same file loaded again says so again, on its first station.
        h.fake.clear();
        h.open("ScaledVSPF.txt", scaled);
        QCOMPARE(h.reports(), fails ? failureEvents("ShowX_Sec", reason) : QStringList{});
        QCOMPARE(h.w.labLocXS()->text(), QString("160"));
        h.fake.clear();
        h.w.pbSlideNext()->click();
        QCOMPARE(h.reports(), tried);
    }

    // The station that sets the edge out of range is named by its position: the widest seam
    // for the left and right edges, the lowest hull for the bottom, the highest deck for the
    // top; the first of equals, and the sides before the bottom before the top. An edge is out
    // of range beyond 2,147,483,647 mm, 10 mm beyond the extent; 2,147,483,638 mm is
    // 2,147,484 m. A file of one station (at 100) has no others to print.
    void stationSettingTheEdgeIsNamed_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        // Three stations at 100, 150 and 200; station i has its hull centre at -100 - i, its
        // deck centre at 150 + i and its seam 200 mm out, unless `far` gives it other values.
        using Far = QMap<int, std::array<double, 3>>; // station: hull, deck, seam
        const auto three = [](const Far& far) {
            samples::CrossSection f;
            f.positions = {"100", "150", "200"};
            f.outline = [far](int i) {
                const std::array<double, 3> v = far.value(i, {-100.0 - i, 150.0 + i, 200});
                return samples::StationOutline{{{0, v[0]}, {v[2], 50}}, {{0, v[1]}, {v[2], 50}}};
            };
            return f.bytes();
        };
        QTest::newRow("sides: the widest seam")
            << three({{0, {-100, 150, 2.5e9}}, {1, {-101, 151, 3e9}}})
            << "The station at position 150 reaches 3,000,000 m to the side of the centre line." +
                   kOneScale;
        QTest::newRow("sides: the first of two widest")
            << three({{0, {-100, 150, 3e9}}, {2, {-102, 152, 3e9}}})
            << "The station at position 100 reaches 3,000,000 m to the side of the centre line." +
                   kOneScale;
        QTest::newRow("bottom: the lowest hull")
            << three({{0, {-2.5e9, 150, 200}}, {2, {-4e9, 152, 200}}})
            << "The station at position 200 reaches 4,000,000 m below the waterline." + kOneScale;
        QTest::newRow("top: the highest deck")
            << three({{1, {-101, 3e9, 200}}, {2, {-102, 2.5e9, 200}}})
            << "The station at position 150 reaches 3,000,000 m above the waterline." + kOneScale;
        QTest::newRow("the sides before the bottom")
            << three({{0, {-3e9, 150, 200}}, {2, {-102, 152, 3e9}}})
            << "The station at position 200 reaches 3,000,000 m to the side of the centre line." +
                   kOneScale;
        QTest::newRow("the bottom before the top")
            << three({{0, {-100, 3e9, 200}}, {1, {-3e9, 151, 200}}})
            << "The station at position 150 reaches 3,000,000 m below the waterline." + kOneScale;
        QTest::newRow("one station, the widest seam that fits")
            << oneStation({"0\t-100", "2147483637\t50"}, {"0\t150", "2147483637\t50"}) << QString();
        QTest::newRow("one station, a millimetre wider")
            << oneStation({"0\t-100", "2147483638\t50"}, {"0\t150", "2147483638\t50"})
            << "The station at position 100 reaches 2,147,484 m to the side of the centre line, "
               "too far to be shown.";
        QTest::newRow("one station, the deepest hull that fits")
            << oneStation({"0\t-2147483638", "200\t50"}, {"0\t150", "200\t50"}) << QString();
        QTest::newRow("one station, a millimetre deeper")
            << oneStation({"0\t-2147483639", "200\t50"}, {"0\t150", "200\t50"})
            << "The station at position 100 reaches 2,147,484 m below the waterline, too far to "
               "be shown.";
        QTest::newRow("one station, the highest deck that fits")
            << oneStation({"0\t-100", "200\t50"}, {"0\t2147483637", "200\t50"}) << QString();
        QTest::newRow("one station, a millimetre higher")
            << oneStation({"0\t-100", "200\t50"}, {"0\t2147483638", "200\t50"})
            << "The station at position 100 reaches 2,147,484 m above the waterline, too far to "
               "be shown.";
    }
    void stationSettingTheEdgeIsNamed()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        Harness h(true);
        h.open("farVSPF.txt", file);
        QCOMPARE(h.w.design().loaded.crossSecOrProfile, 0);
        QCOMPARE(h.reports(),
                 reason.isEmpty() ? QStringList{} : failureEvents("ShowX_Sec", reason));
        QCOMPARE(cleared(h.w), !reason.isEmpty());
    }

    // The preview's words say nothing of printing, which has its own limit: here one station
    // lies 3,000 km up, past the preview's, and the others 190 km up, past the print's (about
    // 182 km at 300 dpi), so no station prints.
    void farStationsSayNothingOfPrinting()
    {
        Harness h(true);
        samples::CrossSection file;
        file.positions = {"100", "150", "200"};
        file.outline = [](int i) {
            // Station 100 from 2,999,800 m up to 3,000,000 m; the others from 190,000 m up to
            // 190,020 m.
            const QList<QPointF> hull = i == 0 ? QList<QPointF>{{0, 2.9998e9}, {1000, 2.9999e9}}
                                               : QList<QPointF>{{0, 1.9e8}, {1000, 1.9001e8}};
            const QList<QPointF> deck = i == 0 ? QList<QPointF>{{0, 3e9}, {1000, 2.9999e9}}
                                               : QList<QPointF>{{0, 1.9002e8}, {1000, 1.9001e8}};
            return samples::StationOutline{hull, deck};
        };
        h.open("farVSPF.txt", file.bytes());
        QCOMPARE(h.reports(),
                 failureEvents("ShowX_Sec", "The station at position 100 reaches 3,000,000 m "
                                            "above the waterline." +
                                                kOneScale));
        QVERIFY(cleared(h.w));

        h.fake.clear();
        h.fake.printAnswers << true;
        h.w.pbPrint()->click();
        const QStringList refused{
            "These 3 stations were not printed:",
            "Position 100: 2,999,800 m above the waterline, too far out to be placed on sheets",
            "Position 150: 190,000 m above the waterline, too far out to be placed on sheets",
            "Position 200: 190,000 m above the waterline, too far out to be placed on sheets",
            "Nothing was printed."};
        QCOMPARE(h.fake.boxes, QStringList{refused.join(kLineEnd)});
    }

    // A profile whose box the canvases cannot hold: one box naming the bow or the stern and how
    // far it reaches, or where it lies, and both canvases cleared. Profile values are in
    // centimetres: 3e8 cm is 3,000,000 m.
    void profileTooFar_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("bow too long")
            << samples::profile("Bow", {"0\t40\t-10", "300000000\t30\t-12"})
            << "The bow is 3,000,000 m long, too long to be shown.";
        QTest::newRow("stern's keel too deep")
            << samples::profile("Stern", {"0\t40\t-10", "50\t30\t-250000000"})
            << "The stern's keel reaches 2,500,000 m below the waterline, too far to be shown.";
        QTest::newRow("bow's deck too high")
            << samples::profile("Bow", {"0\t300000000\t-10", "50\t30\t-12"})
            << "The bow's deck reaches 3,000,000 m above the waterline, too far to be shown.";
        // Wholly above the waterline, its keel at least 3,000,000 m up.
        QTest::newRow("bow far above")
            << samples::profile("Bow", {"0\t300000040\t300000000", "50\t300000030\t300000005"})
            << "The bow lies 3,000,000 m above the waterline, too far to be shown.";
        // Wholly below it, its deck at most 2,500,000 m down.
        QTest::newRow("stern far below")
            << samples::profile("Stern",
                                {"0\t-250000000\t-250000040", "50\t-250000005\t-250000030"})
            << "The stern lies 2,500,000 m below the waterline, too far to be shown.";
        QTest::newRow("the bow of both")
            << samples::profile("Bow & Stern", {"0\t40\t-10", "300000000\t30\t-12"},
                                {"0\t30\t-12", "140\t45\t-9"})
            << "The bow is 3,000,000 m long, too long to be shown.";
    }
    void profileTooFar()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        Harness h(true);
        h.load("SampleKayakXsVSPF.txt", exampleScaled(-1, 1));
        h.open("farVSPF.txt", file);
        QCOMPARE(h.reports(), failureEvents("ShowProfile", reason));
        QVERIFY(cleared(h.w));
    }

    // Bow and Stern of a file whose bow is too long: the bow's box comes once for the load;
    // resizing, and choosing the bow again, clear the canvases and only log; the stern draws.
    // Loading the file again says it again. Where both are too far, each says so once.
    void profileTooFarOncePerLoad()
    {
        Harness h(true);
        const QByteArray longBow = samples::profile(
            "Bow & Stern", {"0\t40\t-10", "300000000\t30\t-12"}, {"0\t30\t-12", "140\t45\t-9"});
        const QString bow = "The bow is 3,000,000 m long, too long to be shown.";
        const QStringList tried{"log: Exception - winMain.ShowProfile"};
        h.open("longVSPF.txt", longBow);
        QCOMPARE(h.reports(), failureEvents("ShowProfile", bow));
        QVERIFY(cleared(h.w));
        h.fake.clear();
        h.w.resize(h.w.width() + 10, h.w.height() + 5);
        settleRedrawReports();
        QCOMPARE(h.reports(), tried);
        QVERIFY(cleared(h.w));
        for (int round = 1; round <= 2; ++round) {
            h.fake.clear();
            h.w.rbStern()->click();
            QVERIFY(h.reports().isEmpty());
            QVERIFY(colours(h.w.cnShow()->myPict->image()).contains(0x800000));
            QCOMPARE(h.w.design().profileLength, 1400);
            h.fake.clear();
            h.w.rbBow()->click();
            QCOMPARE(h.reports(), tried);
            QVERIFY(cleared(h.w));
        }
        h.fake.clear();
        h.open("longVSPF.txt", longBow);
        QCOMPARE(h.reports(), failureEvents("ShowProfile", bow));

        h.fake.clear();
        h.open("farVSPF.txt", samples::profile("Bow & Stern", {"0\t40\t-10", "300000000\t30\t-12"},
                                               {"0\t30\t-12", "140\t45\t-250000000"}));
        QCOMPARE(h.reports(), failureEvents("ShowProfile", bow));
        h.fake.clear();
        h.w.rbStern()->click();
        QCOMPARE(h.reports(),
                 failureEvents("ShowProfile", "The stern's keel reaches 2,500,000 m below the "
                                              "waterline, too far to be shown."));
        QVERIFY(cleared(h.w));
        for (QRadioButton* choice : {h.w.rbBow(), h.w.rbStern()}) {
            h.fake.clear();
            choice->click();
            QCOMPARE(h.reports(), tried);
            QVERIFY(cleared(h.w));
        }
    }

    // Only the box of a station too far is held back: a station's own failure (a deck outline
    // without rows) says so each time the station is chosen, also in a file whose preview was
    // too far once it no longer is.
    void otherFailuresStillShow()
    {
        Harness h(true);
        const QString emptyDeck = kShowX_SecFailure.mid(5) + "\nIndex -1 outside 0 to -1";
        samples::CrossSection file;
        file.positions = {"100", "150", "200"};
        file.outline = [](int i) {
            const double seam = i == 2 ? 3e9 : 200;
            return samples::StationOutline{{{0, -100.0 - i}, {seam, 50}},
                                           i == 1 ? QList<QPointF>{}
                                                  : QList<QPointF>{{0, 150.0 + i}, {seam, 50}}};
        };
        // With every station within reach, the empty deck is told at each visit.
        samples::CrossSection near = file;
        near.outline = [&file](int i) {
            samples::StationOutline o = file.outline(i);
            if (i == 2) o = {{{0, -102}, {202, 50}}, {{0, 152}, {202, 50}}};
            return o;
        };
        h.open("nearVSPF.txt", near.bytes());
        QVERIFY(!h.fake.boxes.contains(emptyDeck));
        QVERIFY(!cleared(h.w));
        for (QPushButton* step : {h.w.pbSlideNext(), h.w.pbSlideNext(), h.w.pbSlidePrior()}) {
            h.fake.clear();
            step->click();
            const bool onEmptyDeck = h.w.design().indexShowCrossSec == 1;
            QCOMPARE(h.fake.boxes.contains(emptyDeck), onEmptyDeck);
            QCOMPARE(cleared(h.w), onEmptyDeck);
        }

        // Station 3 too far: that is told once, while the extents' reports of the empty deck
        // come with every try.
        h.fake.clear();
        h.open("farVSPF.txt", file.bytes());
        const QString tooFar =
            "--- Exception ---\nWINDOW: winMain\nMETHOD: ShowX_Sec\nwinMain.ShowX_Sec\nThe "
            "station at position 200 reaches 3,000,000 m to the side of the centre line." +
            kOneScale;
        QVERIFY(h.fake.boxes.contains(tooFar));
        QVERIFY(h.fake.boxes.contains("Exception: Dou2Array get1"));
        h.fake.clear();
        h.w.pbSlideNext()->click();
        QVERIFY(!h.fake.boxes.contains(tooFar));
        QVERIFY(!h.fake.boxes.contains(emptyDeck));
        QVERIFY(h.fake.boxes.contains("Exception: Dou2Array get1"));
        QCOMPARE(h.fake.logs.count("Exception - winMain.ShowX_Sec"), 1);
        QVERIFY(cleared(h.w));
        // The far seam brought in (no file does this while it is open): the empty deck's own
        // failure is told again.
        WinMainTestAccess::loaded(h.w).xSecDeckShell(2)->set(1, 202, 50);
        h.w.pbSlideNext()->click();
        h.fake.clear();
        h.w.pbSlidePrior()->click();
        QCOMPARE(h.w.design().indexShowCrossSec, 1);
        QVERIFY(h.fake.boxes.contains(emptyDeck));
        QVERIFY(cleared(h.w));
    }

    // The common extents cannot be found (a station count beyond the lists, which no file
    // gives): one box, of MaxHtWthEstablish with its reason, and both canvases cleared.
    void extentsFailureClearsBoth()
    {
        Harness h(true);
        h.loadStations({"0", "300"});
        WinMainTestAccess::loaded(h.w).numberXSEC = 3;
        h.w.ShowX_Sec(1);
        QCOMPARE(h.fake.events,
                 (QStringList{"log: Exception - winMain.MaxHtWthEstablish",
                              "box: --- Exception ---\nWINDOW: winMain\nMETHOD: "
                              "MaxHtWthEstablish\nwinMain.MaxHtWthEstablish\nIndex 2 outside 0 "
                              "to 1"}));
        QVERIFY(cleared(h.w));
    }

    // Files of stations that all share one position, opened while the slider already stands
    // there: each is drawn at once, once, on its first station, with Prior and Next set for it.
    // Hulls without rows make every drawing report them, so the counts show how often: twice
    // for the common extents, once for the station drawn.
    void stationsAtOnePositionDrawnOncePerFile()
    {
        Harness h(true);
        QCOMPARE(h.w.slLocXS()->value(), 0);
        samples::CrossSection first;
        first.positions = {"0", "0"};
        first.outline = [](int i) {
            return samples::StationOutline{{}, {{0, 150.0 + 40 * i}, {200, 50}}};
        };
        h.open("sharedVSPF.txt", first.bytes());
        QCOMPARE(h.fake.boxes, QStringList{"Exception: Dou2Array get2\n" + shownTimesLine(3)});
        QCOMPARE(h.w.design().indexShowCrossSec, 0);
        QCOMPARE(h.w.labLocXS()->text(), QString("0"));
        QCOMPARE(h.rasterAt(0, 150), QRgb(0x000000)); // the first station's deck
        QVERIFY(h.rasterAt(0, 190) != QRgb(0x000000));
        QVERIFY(!h.w.pbSlidePrior()->isEnabled());
        QVERIFY(h.w.pbSlideNext()->isEnabled());
        h.fake.clear();
        h.w.pbSlideNext()->click();
        QCOMPARE(h.fake.boxes, QStringList{"Exception: Dou2Array get2\n" + shownTimesLine(3)});
        QCOMPARE(h.rasterAt(0, 190), QRgb(0x000000));
        QVERIFY(!h.w.pbSlideNext()->isEnabled());

        // The same stations again, exported anew with other outlines.
        samples::CrossSection second = first;
        second.outline = [](int i) {
            return samples::StationOutline{{}, {{0, 170.0 + 40 * i}, {220, 60}}};
        };
        h.fake.clear();
        h.open("sharedVSPF.txt", second.bytes());
        QCOMPARE(h.fake.boxes, QStringList{"Exception: Dou2Array get2\n" + shownTimesLine(3)});
        QCOMPARE(h.w.design().indexShowCrossSec, 0);
        QCOMPARE(h.w.labLocXS()->text(), QString("0"));
        QCOMPARE(h.rasterAt(0, 170), QRgb(0x000000));
        QCOMPARE(h.boxes(), (QList<int>{-230, 230, -10, 220}));
        QVERIFY(!h.w.pbSlidePrior()->isEnabled());
        QVERIFY(h.w.pbSlideNext()->isEnabled());
    }

    // No stations: the search is skipped; at index 0 Prior is off and Next on (0 is not -1).
    void sliderWithoutStations()
    {
        Harness h;
        h.w.pbSlidePrior()->setEnabled(true);
        h.w.pbSlideNext()->setEnabled(false);
        h.w.slLocXS_ValueChanged();
        QVERIFY(!h.w.pbSlidePrior()->isEnabled());
        QVERIFY(h.w.pbSlideNext()->isEnabled());
        QVERIFY(h.fake.events.isEmpty());
    }
};

QTEST_MAIN(tst_winmain_preview)
#include "tst_winmain_preview.moc"
