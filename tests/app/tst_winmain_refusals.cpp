// A file that is not taken changes nothing the user sees: a cancelled open dialog, and a file
// refused for its name, its first line, because it cannot be opened, because it fails part
// way or because its profile kind is unknown, each after a load of every kind (or none), leave
// the design and every control as they were. The refusal's box, where it has one, comes once.
#include "app/Decorations.h"
#include "canvas/cnIsotropic.h"
#include "canvas/cnvsIsotropic.h"
#include "model/PrintFileTypes.h"
#include "tests/support/PrintFileSamples.h"
#include "tests/support/ShownMainWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

using namespace vp;

namespace {

// Each value names one branch of load(), the state the window is in before the refusal; Nothing
// leaves the window as it starts.
enum class Loaded
{
    Nothing,
    Stations,
    OneStation,
    Bow,
    Stern,
    BowAndStern
};

// Each value is one way refuse() makes an open fail; the cases fail at different points, from the
// dialog itself to part way through reading.
enum class Refusal
{
    Cancel,
    Name,
    FirstLine,
    CannotOpen,
    StationsFailPartWay,
    ProfileFailsPartWay,
    UnknownProfileKind
};

} // namespace

// These declarations let QTest::addColumn and QFETCH carry the two enums as values in data rows.
Q_DECLARE_METATYPE(Loaded)
Q_DECLARE_METATYPE(Refusal)

namespace {

// The start of the box text for failures raised inside the open; refuse() appends the path or the
// line detail that follows it.
const QString kFailure = "--- Exception ---\nCLASS: winMain\nMETHOD: OpenFileStoreContents\n"
                         "winMain.OpenFileStoreContents";

// Flattens the list row by row, from index 0 to uBound inclusive, so two profiles compare by
// value; if uBound is below zero the result is empty.
QList<QList<double>> rows(const ProfileList& list)
{
    QList<QList<double>> all;
    for (int i = 0; i <= list->uBound(); ++i)
        all << QList<double>{list->get1(i), list->get2(i), list->get3(i)};
    return all;
}

// Everything of the window a user sees, with the design's kind and working profile.
struct Seen
{
    // Taken from crossSecOrProfile: the tests below expect -1 with nothing loaded and 3 after the
    // bow-and-stern profile.
    int kind = 0;
    int station = 0;
    QString description;
    // Both previews are kept as images so compare() can check them pixel for pixel; the small
    // preview is read from myPict, the large one is grabbed from cnShowCase.
    QImage raster;
    QImage vector;
    int sliderMinimum = 0;
    int sliderMaximum = 0;
    int sliderValue = 0;
    QString lowest, highest, location;
    QList<QList<double>> working;
    QString printCaption, sternCaption;
    // Shown or enabled, by control name.
    QStringList on;

    // Reads every value at construction, so a Seen is a snapshot; take one before an action and
    // one after, then compare them.
    explicit Seen(winMain& w)
    {
        kind = w.design().loaded.crossSecOrProfile;
        station = w.design().indexShowCrossSec;
        description = w.lzDescription()->text();
        raster = w.cnShow()->myPict->image();
        vector = w.cnShowCase()->grab().toImage();
        sliderMinimum = w.slLocXS()->minimum();
        sliderMaximum = w.slLocXS()->maximum();
        sliderValue = w.slLocXS()->value();
        lowest = w.labMinX_Sec()->text();
        highest = w.labMaxX_Sec()->text();
        location = w.labLocXS()->text();
        working = rows(w.design().loaded.profile_Pos_Ht_Dpth);
        printCaption = w.pbPrint()->text();
        sternCaption = w.pbPrintStern()->text();
        // Each listed control that is not hidden adds "<name> shown" in this fixed order, so two
        // lists are equal only when the same controls show.
        for (QWidget* c : std::initializer_list<QWidget*>{
                 w.slLocXS(), w.rrSliderBackground(), w.labMinX_Sec(), w.labMaxX_Sec(),
                 w.labLocXS(), w.labLocation(), w.pbSlidePrior(), w.pbSlideNext(), w.rbBow(),
                 w.rbStern(), w.labHelpCrossSection(), w.labHelpGridSize(), w.labHelpOverview(),
                 w.ovPrint(), w.ovGrid(), w.pbPrint(), w.pbPrintStern()})
            if (!c->isHidden()) on << c->objectName() + " shown";
        // Only the two step buttons are checked for being enabled; the other controls count only
        // for being shown.
        for (QWidget* c : std::initializer_list<QWidget*>{w.pbSlidePrior(), w.pbSlideNext()})
            if (c->isEnabled()) on << c->objectName() + " enabled";
        if (w.rbBow()->isChecked()) on << "rbBow checked";
        if (w.rbStern()->isChecked()) on << "rbStern checked";
    }
};

// Checks one field at a time, so a failure names the first value that differs; the two image
// checks carry a message saying which preview changed.
void compare(const Seen& after, const Seen& before)
{
    QCOMPARE(after.kind, before.kind);
    QCOMPARE(after.station, before.station);
    QCOMPARE(after.description, before.description);
    QCOMPARE(after.on, before.on);
    QCOMPARE(after.sliderMinimum, before.sliderMinimum);
    QCOMPARE(after.sliderMaximum, before.sliderMaximum);
    QCOMPARE(after.sliderValue, before.sliderValue);
    QCOMPARE(after.lowest, before.lowest);
    QCOMPARE(after.highest, before.highest);
    QCOMPARE(after.location, before.location);
    QCOMPARE(after.working, before.working);
    QCOMPARE(after.printCaption, before.printCaption);
    QCOMPARE(after.sternCaption, before.sternCaption);
    QVERIFY2(after.raster == before.raster, "the small preview changed");
    QVERIFY2(after.vector == before.vector, "the large preview changed");
}

// Builds a profile file of the given kind with two bow rows and two stern rows, each row three
// tab-separated numbers.
QByteArray bowAndStern(const QString& kind)
{
    return samples::profile(kind, {"0\t40\t-10", "50.5\t30\t-12"},
                            {"90.5\t30\t-12", "140\t45\t-9"});
}

// Loads `what` and leaves it as a user may have: a station stepped to, the stern chosen.
void load(testing::ShownMainWindow& h, Loaded what)
{
    // Each case that loads opens a good file named loadedVSPF.txt; Stations then steps to the
    // second station and BowAndStern then picks the stern, so a refusal must keep more than the
    // state right after an open.
    samples::CrossSection stations;
    switch (what) {
    case Loaded::Nothing:
        return;
    case Loaded::Stations:
        stations.positions = {"100", "150", "200"};
        stations.skinLine = "SKIN YES";
        stations.skinFields = true;
        h.open("loadedVSPF.txt", stations.bytes());
        h.w.pbSlideNext()->click();
        break;
    // A single station with no skin line, so the slider has only one position.
    case Loaded::OneStation:
        stations.positions = {"250"};
        h.open("loadedVSPF.txt", stations.bytes());
        break;
    case Loaded::Bow:
        h.open("loadedVSPF.txt", bowAndStern("Bow"));
        break;
    case Loaded::Stern:
        h.open("loadedVSPF.txt", bowAndStern("Stern"));
        break;
    case Loaded::BowAndStern:
        h.open("loadedVSPF.txt", bowAndStern("Bow & Stern"));
        h.w.rbStern()->click();
        break;
    }
}

// Refuses a file as `how` says and returns the box that says why (none for a cancel).
QString refuse(testing::ShownMainWindow& h, Refusal how)
{
    // One bad design is shared by several cases; each case changes one thing, so the loader
    // rejects it at a different point.
    samples::CrossSection bad;
    bad.name = "Refused Boat";
    bad.positions = {"7", "8"};
    switch (how) {
    case Refusal::Cancel:
        // The fake open dialog answers with an empty string, which is a cancel, so no box is
        // expected.
        h.fake.openFileAnswers << QString();
        h.w.pbOpenFileAny()->click();
        return {};
    case Refusal::Name:
        h.open("refused.txt", bad.bytes());
        return "You can only select VSPF files. refused.txt does not have the right name for a "
               "VSPF file.";
    case Refusal::FirstLine:
        // A line placed ahead of the file's own first line makes the first-line check refuse the
        // file before anything else is read.
        h.open("refusedVSPF.txt", "pfVSP\n" + bad.bytes());
        return "That is not a VornskelPrint file. It is some other file.";
    case Refusal::CannotOpen: {
        // The path lies in the documents folder, but nothing is written there, so the open fails
        // with the system's message.
        const QString path = h.fake.documents + "/goneVSPF.txt";
        h.fake.openFileAnswers << path;
        h.w.pbOpenFileAny()->click();
        return kFailure + "\nCannot open " + path + ": No such file or directory";
    }
    case Refusal::StationsFailPartWay:
        bad.skinLine = "SKIN YES"; // and two fields on each point line
        h.open("refusedVSPF.txt", bad.bytes());
        return kFailure + "\nLine 19: point line has 2 fields, needs 4";
    case Refusal::ProfileFailsPartWay:
        h.open("refusedVSPF.txt", samples::profile("Bow & Stern", {"1\t2\t3"}, {"4\t5"}));
        return kFailure + "\nLine 13: point line has 2 fields, needs 3";
    case Refusal::UnknownProfileKind:
        h.open("refusedVSPF.txt", samples::profile("Both", {"1\t2\t3", "4\t5\t6"}));
        return "Problem reading file in winMain.OpenFileStoreContents\n"
               "Line 9: \"Both\" is not \"Bow & Stern\", \"Bow\" or \"Stern\".";
    }
    // Reached only for a value outside the enum; it returns no box text.
    return {};
}

} // namespace

class TestWinMainRefusals : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { PrintFileTypes::instantiateTypes(); }
    void refusalKeepsEverything_data();
    void refusalKeepsEverything();
    void refusalBeforeAnyFileKeepsTheStart();
    void loadAfterRefusalsIsTaken();
};

// Crosses the six loads with the seven refusals, giving 42 rows named like "stations, cannot
// open".
void TestWinMainRefusals::refusalKeepsEverything_data()
{
    QTest::addColumn<Loaded>("loaded");
    QTest::addColumn<Refusal>("refusal");
    const QList<QPair<Loaded, const char*>> loads{{Loaded::Nothing, "nothing"},
                                                  {Loaded::Stations, "stations"},
                                                  {Loaded::OneStation, "one station"},
                                                  {Loaded::Bow, "bow"},
                                                  {Loaded::Stern, "stern"},
                                                  {Loaded::BowAndStern, "bow and stern"}};
    const QList<QPair<Refusal, const char*>> refusals{
        {Refusal::Cancel, "cancel"},
        {Refusal::Name, "name"},
        {Refusal::FirstLine, "first line"},
        {Refusal::CannotOpen, "cannot open"},
        {Refusal::StationsFailPartWay, "stations fail part way"},
        {Refusal::ProfileFailsPartWay, "profile fails part way"},
        {Refusal::UnknownProfileKind, "unknown profile kind"}};
    for (const auto& [loaded, loadName] : loads)
        for (const auto& [refusal, refusalName] : refusals)
            QTest::addRow("%s, %s", loadName, refusalName) << loaded << refusal;
}

void TestWinMainRefusals::refusalKeepsEverything()
{
    QFETCH(Loaded, loaded);
    QFETCH(Refusal, refusal);
    testing::ShownMainWindow h;
    load(h, loaded);
    // The load must raise no box of its own; otherwise the refusal's boxes checked below would be
    // mixed with it.
    QVERIFY2(h.fake.boxes.isEmpty(), qPrintable(h.fake.boxes.join('\n')));
    // Both copies are taken before clear(), so they hold only the state the load left.
    const LoadedDesign design = h.w.design().loaded;
    const Seen before(h.w);
    // Empties the fake's records so the boxes and events checked next come from the refusal alone.
    h.fake.clear();

    const QString why = refuse(h, refusal);
    QCOMPARE(h.fake.boxes, why.isEmpty() ? QStringList() : QStringList{why});
    // Every refusal, cancel included, first opens the dialog titled "Select a VSPF file" in the
    // documents folder.
    QCOMPARE(h.fake.events.first(), "open: Select a VSPF file|" + h.fake.documents + "|");
    compare(Seen(h.w), before);
    // The same lists with the same rows: the design loaded before stays loaded.
    QVERIFY(h.w.design().loaded == design);
}

// With nothing loaded before, the window stays as it starts.
void TestWinMainRefusals::refusalBeforeAnyFileKeepsTheStart()
{
    // A window that is never touched gives the starting snapshot; all seven refusals then run one
    // after another on h, and h must still match it.
    testing::ShownMainWindow start;
    const Seen atStart(start.w);
    testing::ShownMainWindow h;
    for (Refusal how :
         {Refusal::Cancel, Refusal::Name, Refusal::FirstLine, Refusal::CannotOpen,
          Refusal::StationsFailPartWay, Refusal::ProfileFailsPartWay, Refusal::UnknownProfileKind})
        refuse(h, how);
    compare(Seen(h.w), atStart);
    // -1 is the kind the design holds with nothing loaded.
    QCOMPARE(h.w.design().loaded.crossSecOrProfile, -1);
    QVERIFY(h.w.design().loaded == start.w.design().loaded);
}

// After any refusal the next good file is taken and shown as after a first open.
void TestWinMainRefusals::loadAfterRefusalsIsTaken()
{
    // The reference: a fresh window opens the bow-and-stern profile and then switches back to the
    // bow.
    testing::ShownMainWindow fresh;
    load(fresh, Loaded::BowAndStern);
    fresh.w.rbBow()->click();
    const Seen firstOpen(fresh.w);

    testing::ShownMainWindow h;
    load(h, Loaded::Stations);
    for (Refusal how :
         {Refusal::Cancel, Refusal::Name, Refusal::FirstLine, Refusal::CannotOpen,
          Refusal::StationsFailPartWay, Refusal::ProfileFailsPartWay, Refusal::UnknownProfileKind})
        refuse(h, how);
    // After a stations load and all seven refusals, the same profile is opened and the bow chosen;
    // every checked value except the slider must match the fresh window.
    load(h, Loaded::BowAndStern);
    h.w.rbBow()->click();
    const Seen after(h.w);
    QCOMPARE(after.kind, 3);
    // The slider keeps the stations' range and value, which a profile does not show.
    QCOMPARE(after.on, firstOpen.on);
    QCOMPARE(after.description, firstOpen.description);
    QCOMPARE(after.working, firstOpen.working);
    QCOMPARE(after.printCaption, firstOpen.printCaption);
    QVERIFY(after.raster == firstOpen.raster);
    QVERIFY(after.vector == firstOpen.vector);
}

QTEST_MAIN(TestWinMainRefusals)
#include "tst_winmain_refusals.moc"
