// Opening print files through the main window: the scripted open dialog, a temporary
// Documents folder, the name and tag tests, the rename, the controls a load sets, the station
// slider, the profile holders, and malformed files that leave the earlier design loaded.
#include "app/Decorations.h"
#include "app/winMain.h"
#include "model/PrintFileReader.h"
#include "model/PrintFileTypes.h"
#include "platform/testing/FakePlatform.h"
#include "tests/support/PrintFileSamples.h"
#include "tests/support/WinMainTestAccess.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace vp;

namespace {

const QString kFailure = "--- Exception ---\nCLASS: winMain\nMETHOD: OpenFileStoreContents\n"
                         "winMain.OpenFileStoreContents";

// Reads the whole file, or gives an empty array when it cannot be opened. A missing file therefore
// compares equal to an empty one, so checks on renamed files also test the name they expect.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Records what the window shows at the moment a message box comes up.
class WatchingPlatform : public FakePlatform
{
  public:
    // Optional hook run at the moment a box is asked for, before the base class records it.
    // wrongTag uses it to sample the window while the message is still up.
    std::function<void()> onBox;

  protected:
    // The hook runs first, so what it records is the window state before any later step of the
    // failing open can change it.
    void showMessageBox(const QString& text, QWidget* parent) override
    {
        if (onBox) onBox();
        FakePlatform::showMessageBox(text, parent);
    }
};

// Members are built in declaration order, so the fake platform exists before the window and is
// destroyed after it.
struct Harness
{
    WatchingPlatform fake;
    winMain w;
    // Runs the window's open event, as showing the window would, and then clears the events. Each
    // test then starts with the profile holders and printer setup in place and an empty event
    // list.
    Harness()
    {
        w.Event_Open();
        fake.clear();
    }
    // Writes the bytes into the fake Documents folder and returns the full path. A failed or short
    // write ends the whole run through qFatal, because every check after it would test the wrong
    // file.
    QString put(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(fake.documents).filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write");
        return path;
    }
    // Queues the path as the next answer of the scripted open dialog and presses a button. Flag 0
    // uses pbOpenFileAny_Action and any other value uses pbOpenFile_Action. An empty path is the
    // dialog's cancel answer.
    void open(const QString& path, int flag = 0)
    {
        fake.openFileAnswers << path;
        if (flag == 0)
            w.pbOpenFileAny_Action();
        else
            w.pbOpenFile_Action();
    }
    // The record the dialog leaves when it is opened from pbOpenFileAny_Action: the title, the
    // Documents folder as the start folder and an empty filter.
    QString openEvent() const { return "open: Select a VSPF file|" + fake.documents + "|"; }
    // Sets up an earlier design: opens the file, then clears the events so later checks see only
    // what the next step causes.
    void load(const QString& name, const QByteArray& bytes)
    {
        open(put(name, bytes));
        fake.clear();
    }
};

// A sample cross-section file in which only the station positions differ from the samples'
// defaults.
samples::CrossSection stations(const QStringList& positions)
{
    samples::CrossSection file;
    file.positions = positions;
    return file;
}

// The three values of point i, in get1, get2, get3 order, so a whole row is checked in one
// comparison.
QList<double> row(Dou3Array& a, int i)
{
    return {a.get1(i), a.get2(i), a.get3(i)};
}

// The rows of every station's list, for lists that two readings made apart.
QList<QList<double>> stationRows(const Array<Ref<Dou2Array>>& lists)
{
    QList<QList<double>> rows;
    // The loop runs from 0 to uBound inclusive, so a list with uBound -1 adds no row.
    for (int i = 0; i <= lists.uBound(); ++i) {
        Dou2Array& list = deref(lists(i));
        QList<double> values;
        // Each point adds its two values in order, giving one flat row per station. Two lists are
        // equal only when they hold the same points in the same order.
        for (int k = 0; k <= list.uBound(); ++k)
            values << list.get1(k) << list.get2(k);
        rows << values;
    }
    return rows;
}

} // namespace

// Each private slot is one test. A slot ending in _data fills a table whose rows QtTest feeds, one
// at a time, to the slot of the same name without the suffix.
class TestWinMainReader : public QObject
{
    Q_OBJECT
  private slots:
    // QtTest calls initTestCase once, before the first test, so the print file types are set up
    // before any window reads a file.
    void initTestCase() { PrintFileTypes::instantiateTypes(); }
    void openEventMakesProfilesAndHidesControls();
    void showRunsOpenEventOnce();
    void cancel();
    void refusedNames_data();
    void refusedNames();
    void acceptedNamesAndRename_data();
    void acceptedNamesAndRename();
    void renameNeverOverwrites();
    void wrongTag();
    void oneStation();
    void threeStations();
    void sixStationsWithSkin();
    void profileKinds_data();
    void profileKinds();
    void profileUnknownKind();
    void bowSternProfileUse_data();
    void bowSternProfileUse();
    void sternChoiceCopiesStern();
    void profileAfterOneStationDrawsNothing();
    void loadTakesAllItReads_data();
    void loadTakesAllItReads();
    void malformedKeepsEarlierDesign_data();
    void malformedKeepsEarlierDesign();
    void failedCrossSectionKeepsProfiles();
    void refusedFiles_data();
    void refusedFiles();
    void openDialogStartsInDocumentsElseHome();
    void sliderChoosesStation_data();
    void sliderChoosesStation();
    void priorAndNext();
    void showX_SecChecks();
    void unexpectedKind();
    void examplesLoad();
};

void TestWinMainReader::openEventMakesProfilesAndHidesControls()
{
    FakePlatform fake;
    winMain w;
    // A window that has not had its open event reports kind 0, has no holders and has no printer
    // setup. Only Event_Open sets the kind to -1, which means nothing is loaded.
    QCOMPARE(w.design().loaded.crossSecOrProfile, 0);
    QVERIFY(!w.design().loaded.profile_Pos_Ht_Dpth && !w.design().loaded.profileHoldBow &&
            !w.design().loaded.profileHoldStern);
    QVERIFY(!w.printer().thePrinterSetup);
    QCOMPARE(w.design().loaded.xSecPosition.uBound(), -1);
    QCOMPARE(w.design().loaded.xSecDeckShell.uBound(), -1);
    w.Event_Open();
    QCOMPARE(w.design().loaded.crossSecOrProfile, -1);
    QCOMPARE(w.design().loaded.profile_Pos_Ht_Dpth->uBound(), -1);
    QCOMPARE(w.design().loaded.profileHoldBow->uBound(), -1);
    QCOMPARE(w.design().loaded.profileHoldStern->uBound(), -1);
    // The two holders must be separate objects, or filling the stern holder would also change the
    // bow holder.
    QVERIFY(w.design().loaded.profileHoldBow.ref() != w.design().loaded.profileHoldStern.ref());
    QVERIFY(w.printer().thePrinterSetup);
    // Every control that needs a loaded design starts hidden. The object name in each failure
    // message names the control that is still shown.
    for (QWidget* c : std::initializer_list<QWidget*>{
             w.pbPrint(), w.pbPrintStern(), w.labHelpCrossSection(), w.labHelpGridSize(),
             w.slLocXS(), w.labLocXS(), w.labLocation(), w.labMinX_Sec(), w.labMaxX_Sec(),
             w.rrSliderBackground(), w.pbSlidePrior(), w.pbSlideNext(), w.rbBow(), w.rbStern(),
             w.ovPrint(), w.ovGrid()})
        QVERIFY2(c->isHidden(), qPrintable(c->objectName()));
    QVERIFY(w.lzDescription()->text().isEmpty());
    QVERIFY(w.rbBow()->isChecked());
    QVERIFY(!w.rbStern()->isChecked());
    // The open event alone shows no dialog or box and writes no log.
    QVERIFY(fake.events.isEmpty());
}

void TestWinMainReader::showRunsOpenEventOnce()
{
    FakePlatform fake;
    winMain shown;
    // Showing a window that never had its open event runs that event, which gives kind -1 and a
    // working profile.
    shown.show();
    QCOMPARE(shown.design().loaded.crossSecOrProfile, -1);
    QVERIFY(shown.design().loaded.profile_Pos_Ht_Dpth);

    winMain w;
    w.Event_Open();
    // Kept to check that a later show neither makes a new working profile nor runs the open event
    // again.
    const auto working = w.design().loaded.profile_Pos_Ht_Dpth.ref();
    w.show();
    w.hide();
    w.show();
    QCOMPARE(w.design().loaded.profile_Pos_Ht_Dpth.ref(), working);
}

// Cancelling the dialog changes nothing: the design stays loaded and shown.
void TestWinMainReader::cancel()
{
    Harness h;
    h.load("boatVSPF.txt", stations({"100", "150", "200"}).bytes());
    // The station list object is kept, so the check below proves the same list survives the cancel
    // and not merely equal rows.
    const auto hull = h.w.design().loaded.xSecHullShell(1);
    const QString description = h.w.lzDescription()->text();
    h.open(QString());
    // Cancelling leaves only the dialog record: no box, no log and no read.
    QCOMPARE(h.fake.events, QStringList{h.openEvent()});
    QCOMPARE(h.w.design().loaded.crossSecOrProfile, 0);
    QCOMPARE(h.w.lzDescription()->text(), description);
    QVERIFY(!h.w.pbPrint()->isHidden());
    QVERIFY(!h.w.slLocXS()->isHidden());
    // The loaded lists stay.
    QCOMPARE(h.w.design().loaded.xSecHullShell(1), hull);
    QCOMPARE(h.w.design().loaded.xSecPosition, (Array<int>{100, 150, 200}));

    h.fake.clear();
    // The other open button passes a text/plain filter to the dialog, so its record ends with the
    // filter list.
    h.open(QString(), 1);
    QCOMPARE(h.fake.events,
             QStringList{"open: Select a VSPF file|" + h.fake.documents +
                         "|text/plain (*.asc *.ascii *.bas *.c *.class *.cp *.cpp *.h *.hp *.hpp "
                         "*.i3 *.java *.m2 *.m3 *.mak *.text *.txt)"});
}

void TestWinMainReader::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("flag");
    // The name alone decides refusal: it must contain "VSPF" with that case, and any extension
    // must be .txt.
    QTest::newRow("plain txt") << "kayak.txt" << 0;
    QTest::newRow("other extension") << "kayakVSPF.dat" << 0;
    QTest::newRow("lower case") << "kayakvspf.txt" << 0;
    // Through pbOpenFile_Action a name without ".txt" is refused, while the other button accepts
    // it and renames it.
    QTest::newRow("hidden button wants .txt") << "kayakVSPF" << 1;
    // The box repeats the name exactly as given, so markup-like characters in it come back
    // unchanged.
    QTest::newRow("markup in the name") << "<i>kayak&amp;.txt" << 0;
}

void TestWinMainReader::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(int, flag);
    Harness h;
    h.load("boatVSPF.txt", stations({"100", "150"}).bytes());
    const QString path = h.put(name, stations({"1"}).bytes());
    h.open(path, flag);
    // The name test runs before the file is opened, which is why there is a box but no log.
    QCOMPARE(h.fake.boxes, QStringList{"You can only select VSPF files. " + name +
                                       " does not have the right name for a VSPF file."});
    QVERIFY(h.fake.logs.isEmpty());
    // The file loaded before stays loaded and shown.
    QCOMPARE(h.w.design().loaded.crossSecOrProfile, 0);
    QVERIFY(h.w.lzDescription()->text().startsWith("CROSS_SECTION\n"));
    QVERIFY(!h.w.pbPrint()->isHidden());
    QCOMPARE(h.w.design().loaded.xSecPosition, (Array<int>{100, 150}));
    // A refused file keeps its name: the ".txt" rename happens only after the name is accepted.
    QVERIFY(QFile::exists(path));
    QVERIFY(!QFile::exists(path + ".txt"));
}

void TestWinMainReader::acceptedNamesAndRename_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("nameAfter");
    // A name ending in VSPF with no extension is renamed to end in ".txt" before it is read. A
    // name already ending in .txt stays as it is.
    QTest::newRow("VSPF gets .txt") << "kayakVSPF" << 0 << "kayakVSPF.txt";
    QTest::newRow("only VSPF") << "VSPF" << 0 << "VSPF.txt";
    QTest::newRow("VSPF.txt stays") << "kayakVSPF.txt" << 0 << "kayakVSPF.txt";
    QTest::newRow("hidden button") << "kayakVSPF.txt" << 1 << "kayakVSPF.txt";
}

void TestWinMainReader::acceptedNamesAndRename()
{
    QFETCH(QString, name);
    QFETCH(int, flag);
    QFETCH(QString, nameAfter);
    Harness h;
    const QByteArray bytes = stations({"100", "150"}).bytes();
    const QString path = h.put(name, bytes);
    h.open(path, flag);
    // Exactly one event, the dialog, is recorded, so an accepted file shows no box.
    QCOMPARE(h.fake.events, QStringList{h.fake.events.value(0)});
    QCOMPARE(h.w.design().loaded.crossSecOrProfile, 0);
    // Only one file is left in the folder, so the rename moved the file and did not copy it.
    QCOMPARE(QDir(h.fake.documents).entryList(QDir::Files), QStringList{nameAfter});
    QCOMPARE(fileBytes(QDir(h.fake.documents).filePath(nameAfter)), bytes);
}

// When "kayakVSPF.txt" already exists, the rename is skipped. The chosen file is still read from
// its own path, and both files keep their contents.
void TestWinMainReader::renameNeverOverwrites()
{
    Harness h;
    samples::CrossSection own = stations({"100", "150"});
    own.name = "Own Boat";
    samples::CrossSection other = stations({"7", "8"});
    other.name = "Other Boat";
    const QString path = h.put("kayakVSPF", own.bytes());
    const QString target = h.put("kayakVSPF.txt", other.bytes());
    h.open(path);
    QVERIFY(h.fake.boxes.isEmpty());
    // The loaded name comes from the chosen file, not from the existing ".txt" file.
    QCOMPARE(h.w.design().loaded.sKayakName, QString("Own Boat"));
    QCOMPARE(fileBytes(path), own.bytes());
    QCOMPARE(fileBytes(target), other.bytes());
}

void TestWinMainReader::wrongTag()
{
    Harness h;
    h.load("boatVSPF.txt", stations({"100", "150"}).bytes());
    const QString description = h.w.lzDescription()->text();
    // The starting values differ from every expected value, so if the hook never ran, the checks
    // below fail.
    int kindAtBox = 99;
    bool printHiddenAtBox = true;
    QString descriptionAtBox = "not seen";
    h.fake.onBox = [&] {
        kindAtBox = h.w.design().loaded.crossSecOrProfile;
        printHiddenAtBox = h.w.pbPrint()->isHidden();
        descriptionAtBox = h.w.lzDescription()->text();
    };
    // The first line is not the print file tag. The name has no .txt, so the rename also takes
    // place before the tag test.
    const QString path = h.put("otherVSPF", "xsVSP\nnot a print file\n");
    h.open(path);
    QCOMPARE(h.fake.events,
             (QStringList{h.openEvent(),
                          "box: That is not a VornskelPrint file. It is some other file."}));
    // The file loaded before stays loaded and shown, also while the message is up.
    QCOMPARE(kindAtBox, 0);
    QVERIFY(!printHiddenAtBox);
    QCOMPARE(descriptionAtBox, description);
    QCOMPARE(h.w.design().loaded.crossSecOrProfile, 0);
    QCOMPARE(h.w.lzDescription()->text(), description);
    QCOMPARE(h.w.design().loaded.xSecPosition, (Array<int>{100, 150}));
    // The rename comes before the tag test and stays.
    QVERIFY(QFile::exists(path + ".txt"));

    h.fake.clear();
    // An empty file fails the same tag test, with the same message.
    h.open(h.put("emptyVSPF.txt", ""));
    QCOMPARE(h.fake.boxes, QStringList{"That is not a VornskelPrint file. It is some other file."});
}

void TestWinMainReader::oneStation()
{
    Harness h;
    // A position such as 250.9 is kept for the description, and its whole part, 250, is used for
    // the slider and its label.
    h.open(h.put("oneVSPF.txt", stations({"250.9"}).bytes()));
    QVERIFY(h.fake.boxes.isEmpty());
    QCOMPARE(h.w.design().loaded.crossSecOrProfile, 0);
    QCOMPARE(h.w.lzDescription()->text(),
             QString("CROSS_SECTION\nBoat Name: Test Boat\nFile Creation Date/Time: 2026-03-01 "
                     "10:00\nNo Skin Specified\nSingle Cross-Section\nPosition: 250.9\nScale: "
                     "1:10\n"));
    // Plain text format makes the description show boat names literally, even when they contain
    // markup.
    QCOMPARE(h.w.lzDescription()->textFormat(), Qt::PlainText);
    QCOMPARE(h.w.slLocXS()->minimum(), 250);
    QCOMPARE(h.w.slLocXS()->maximum(), 250);
    QCOMPARE(h.w.labLocXS()->text(), QString("250"));
    QCOMPARE(h.w.design().indexShowCrossSec, 0);
    // The single station is previewed directly: its extents are set.
    QCOMPARE(h.w.design().maxDeckHt, 150.0);
    // With one station these extents are the single station's own: a deck height of 150, a hull
    // depth of -100 and a half width of 200.
    QCOMPARE(h.w.design().maxHullDepth, -100.0);
    QCOMPARE(h.w.design().maxSeamHalfWth, 200.0);
    QCOMPARE(h.w.pbPrint()->text(), QString("Print Cross-Section"));
    QVERIFY(!h.w.pbPrint()->isHidden());
    // With one station the slider is hidden, but its position label stays visible.
    QVERIFY(h.w.slLocXS()->isHidden());
    QVERIFY(!h.w.labLocXS()->isHidden());
    QVERIFY(!h.w.labLocation()->isHidden());
    QVERIFY(h.w.pbSlideNext()->isHidden());
    QVERIFY(h.w.pbPrintStern()->isHidden());
}

void TestWinMainReader::threeStations()
{
    Harness h;
    h.open(h.put("threeVSPF.txt", stations({"100", "150", "200"}).bytes()));
    QVERIFY(h.fake.events.size() == 1);
    QCOMPARE(h.w.lzDescription()->text(),
             QString("CROSS_SECTION\nBoat Name: Test Boat\nFile Creation Date/Time: 2026-03-01 "
                     "10:00\nNo Skin Specified\nMultiple Cross-Sections: 3\nScale: 1:10\n"
                     "Interval: 50 cm\nPositions: 100, 150, 200\n"));
    // The slider runs from the first position to the last and starts on the first station. The
    // interval in the description is the spacing, 150 - 100 = 50.
    QCOMPARE(h.w.slLocXS()->minimum(), 100);
    QCOMPARE(h.w.slLocXS()->maximum(), 200);
    QCOMPARE(h.w.slLocXS()->value(), 100);
    QCOMPARE(h.w.labLocXS()->text(), QString("100"));
    QCOMPARE(h.w.design().indexShowCrossSec, 0);
    QCOMPARE(h.w.design().maxDeckHt,
             152.0); // the slider's handler previewed: extents of all stations
    QCOMPARE(h.w.design().maxHullDepth, -102.0);
    QCOMPARE(h.w.design().maxSeamHalfWth, 202.0);
    for (QWidget* c : std::initializer_list<QWidget*>{
             h.w.slLocXS(), h.w.labLocXS(), h.w.labLocation(), h.w.labMinX_Sec(), h.w.labMaxX_Sec(),
             h.w.rrSliderBackground(), h.w.pbSlidePrior(), h.w.pbSlideNext(), h.w.ovPrint(),
             h.w.ovGrid(), h.w.labHelpCrossSection(), h.w.labHelpGridSize()})
        QVERIFY2(!c->isHidden(), qPrintable(c->objectName()));
    QCOMPARE(h.w.labMinX_Sec()->text(), QString("100"));
    QCOMPARE(h.w.labMaxX_Sec()->text(), QString("200"));
    // On the first station the Prior button is disabled and the Next button is enabled.
    QVERIFY(!h.w.pbSlidePrior()->isEnabled());
    QVERIFY(h.w.pbSlideNext()->isEnabled());
    // The Bow and Stern choice is only for profiles, so it stays hidden for cross-sections.
    QVERIFY(h.w.rbBow()->isHidden());
}

void TestWinMainReader::sixStationsWithSkin()
{
    Harness h;
    samples::CrossSection file = stations({"0", "50", "100", "150", "200", "250"});
    file.skinLine = "SKIN YES";
    file.thickness = "3";
    file.skinFields = true;
    h.open(h.put("sixVSPF.txt", file.bytes()));
    // With six stations the position list shows the first four, then "...", then the last: "0, 50,
    // 100, 150 ...250". The skin thickness is shown in mm.
    QCOMPARE(h.w.lzDescription()->text(),
             QString("CROSS_SECTION\nBoat Name: Test Boat\nFile Creation Date/Time: 2026-03-01 "
                     "10:00\nSkin Thickness: 3mm\nMultiple Cross-Sections: 6\nScale: 1:10\n"
                     "Interval: 50 cm\nPositions: 0, 50, 100, 150 ...250\n"));
    QVERIFY(h.w.design().loaded.fSkin);
    QCOMPARE(h.w.design().loaded.numberXSEC, 6);
    QCOMPARE(h.w.design().loaded.xSecDeckSkin.count(), 6);
    QCOMPARE(h.w.design().loaded.xSecDeckSkin(5)->get2(0), 152.0);
    // Loading a cross-section leaves the working profile empty.
    QCOMPARE(h.w.design().loaded.profile_Pos_Ht_Dpth->uBound(), -1);
}

void TestWinMainReader::profileKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("expectedKind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("kindText");
    // "Bow", "Stern" and "Bow & Stern" give kinds 1, 2 and 3. The description writes the third as
    // "Bow and Stern".
    QTest::newRow("bow") << "Bow" << 1 << "Print Bow Profile"
                         << "Bow";
    QTest::newRow("stern") << "Stern" << 2 << "Print Stern Profile"
                           << "Stern";
    QTest::newRow("both") << "Bow & Stern" << 3 << "Print Bow Profile"
                          << "Bow and Stern";
}

void TestWinMainReader::profileKinds()
{
    QFETCH(QString, kind);
    QFETCH(int, expectedKind);
    QFETCH(QString, caption);
    QFETCH(QString, kindText);
    Harness h;
    h.load("xsVSPF.txt", stations({"100", "150"}).bytes());
    // Kept to check that the profile load refills this same working list instead of making a new
    // one.
    const auto working = h.w.design().loaded.profile_Pos_Ht_Dpth.ref();
    h.open(h.put("pfVSPF.txt", samples::profile(kind, {"0\t40\t-10", "50.5\t30\t-12"},
                                                {"90.5\t30\t-12", "140\t45\t-9"})));
    QVERIFY(h.fake.boxes.isEmpty());
    QCOMPARE(h.w.design().loaded.crossSecOrProfile, expectedKind);
    QCOMPARE(h.w.lzDescription()->text(),
             "PROFILE\nBoat Name: Test Boat\nFile Created: 2026-03-01 11:00\nProfile Length: "
             "520\nProfile: " +
                 kindText + "\n");
    QCOMPARE(h.w.pbPrint()->text(), caption);
    QVERIFY(!h.w.pbPrint()->isHidden());
    // Only kind 3 shows the second print button and the Bow and Stern radio buttons.
    QCOMPARE(h.w.pbPrintStern()->isHidden(), expectedKind != 3);
    QCOMPARE(h.w.rbBow()->isHidden(), expectedKind != 3);
    QCOMPARE(h.w.rbStern()->isHidden(), expectedKind != 3);
    QVERIFY(h.w.slLocXS()->isHidden());
    QCOMPARE(h.w.design().loaded.profile_Pos_Ht_Dpth.ref(), working); // the same list, new rows
    // The positions of the earlier cross-section file are cleared, while its station count of 2 is
    // kept.
    QCOMPARE(h.w.design().loaded.xSecPosition.count(), 0);
    QCOMPARE(h.w.design().loaded.numberXSEC, 2);
    // The working profile holds the bow: read with the shift for one kind, copied from the
    // unshifted bow holder for both.
    QCOMPARE(h.w.design().loaded.profile_Pos_Ht_Dpth->uBound(), 1);
    // File values are multiplied by ten. For example, 0, 40, -10 becomes 0, 400, -100, and the
    // position 50.5 becomes 505.
    QCOMPARE(row(*h.w.design().loaded.profile_Pos_Ht_Dpth, 0), (QList<double>{0, 400, -100}));
    QCOMPARE(row(*h.w.design().loaded.profile_Pos_Ht_Dpth, 1), (QList<double>{505, 300, -120}));
    // The deck height is the largest height, 400. The hull depth is the deepest value, -120. The
    // length is last position minus first, 505 - 0 = 505.
    QCOMPARE(h.w.design().currentDeckHt, 400.0);
    QCOMPARE(h.w.design().currentHullDepth, -120.0);
    QCOMPARE(h.w.design().profileLength, 505);
    if (expectedKind == 3) {
        // The whole part of the stern's first position, 90.5, gives 90. Stern positions are
        // shifted by 900, so 905 becomes 5.
        QCOMPARE(h.w.design().loaded.leftmostProfilePoint, 90);
        QCOMPARE(row(*h.w.design().loaded.profileHoldStern, 0), (QList<double>{5, 300, -120}));
    }
}

// A profile of a kind the reader does not know is read to its end, said so once, and not
// taken: the working profile keeps its rows.
void TestWinMainReader::profileUnknownKind()
{
    Harness h;
    // The test access lets the working profile hold a known row before the open, so the check can
    // see whether the failed load touched it.
    LoadedDesign& loaded = WinMainTestAccess::loaded(h.w);
    loaded.profile_Pos_Ht_Dpth->myRedim(0);
    loaded.profile_Pos_Ht_Dpth->set(0, 4, 5, 6);
    // "Bow " with a trailing space is not one of the three kinds: the kind must match exactly.
    h.open(h.put("pfVSPF.txt", samples::profile("Bow ", {"1\t2\t3", "4\t5\t6"})));
    QCOMPARE(h.fake.boxes, QStringList{"Problem reading file in winMain.OpenFileStoreContents\n"
                                       "Line 9: \"Bow \" is not \"Bow & Stern\", \"Bow\" or "
                                       "\"Stern\"."});
    QVERIFY(h.fake.logs.isEmpty());
    // The unknown kind leaves nothing loaded: kind -1, an empty description, a hidden print button
    // and no boat name taken.
    QCOMPARE(h.w.design().loaded.crossSecOrProfile, -1);
    QVERIFY(h.w.lzDescription()->text().isEmpty());
    QVERIFY(h.w.pbPrint()->isHidden());
    QCOMPARE(h.w.design().loaded.profile_Pos_Ht_Dpth->uBound(), 0);
    QCOMPARE(row(*h.w.design().loaded.profile_Pos_Ht_Dpth, 0), (QList<double>{4, 5, 6}));
    QCOMPARE(h.w.design().loaded.sKayakName, QString());

    // A file that fails after the kind's message says both.
    h.fake.clear();
    // Reading continues after the kind message. A later bad point line therefore adds a second
    // box, the failure report, after the first.
    h.open(h.put("pfVSPF.txt", samples::profile("Bow ", {"1\t2\t3", "4\t5"})));
    QCOMPARE(h.fake.boxes, (QStringList{"Problem reading file in winMain.OpenFileStoreContents\n"
                                        "Line 9: \"Bow \" is not \"Bow & Stern\", \"Bow\" or "
                                        "\"Stern\".",
                                        kFailure + "\nLine 12: point line has 2 fields, needs 3"}));
    QCOMPARE(row(*h.w.design().loaded.profile_Pos_Ht_Dpth, 0), (QList<double>{4, 5, 6}));
}

void TestWinMainReader::bowSternProfileUse_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("stern");
    // Only 2 selects the stern holder. 0, 1 and 3 all select the bow holder.
    QTest::newRow("0 is bow") << 0 << false;
    QTest::newRow("1 bow") << 1 << false;
    QTest::newRow("2 stern") << 2 << true;
    QTest::newRow("3 is bow") << 3 << false;
}

void TestWinMainReader::bowSternProfileUse()
{
    QFETCH(int, which);
    QFETCH(bool, stern);
    Harness h;
    // Holders of different lengths, which no file gives.
    LoadedDesign& loaded = WinMainTestAccess::loaded(h.w);
    // The bow holder ends at index 2 and the stern holder at index 0, so the working list's size
    // shows which holder was copied.
    loaded.profileHoldBow->myRedim(2);
    loaded.profileHoldBow->set(2, 1, 2, 3);
    loaded.profileHoldStern->myRedim(0);
    loaded.profileHoldStern->set(0, 7, 8, 9);
    // The working list is set to six rows first, so a copy that kept the old size fails the uBound
    // check.
    loaded.profile_Pos_Ht_Dpth->myRedim(5);
    h.w.BowSternProfileUse(which);
    Dou3Array& working = *h.w.design().loaded.profile_Pos_Ht_Dpth;
    if (stern) {
        QCOMPARE(working.uBound(), 0);
        QCOMPARE(row(working, 0), (QList<double>{7, 8, 9}));
    } else {
        QCOMPARE(working.uBound(), 2);
        QCOMPARE(row(working, 2), (QList<double>{1, 2, 3}));
    }
    // Copying into the working profile leaves both holders unchanged.
    QCOMPARE(h.w.design().loaded.profileHoldBow->uBound(), 2);
    QCOMPARE(h.w.design().loaded.profileHoldStern->uBound(), 0);
    QVERIFY(h.fake.events.isEmpty());

    // An empty ProfileList replaces the bow holder. The next copy fails and is logged, then shown
    // in an exception box.
    loaded.profileHoldBow = ProfileList(); // a missing holder is reported, not a crash
    h.w.BowSternProfileUse(1);
    QCOMPARE(h.fake.events, (QStringList{"log: Exception - winMain.BowSternProfileUse",
                                         "box: --- Exception ---\nWINDOW: winMain\nMETHOD: "
                                         "BowSternProfileUse\nwinMain.BowSternProfileUse"}));
}

void TestWinMainReader::sternChoiceCopiesStern()
{
    Harness h;
    h.load("pfVSPF.txt", samples::profile("Bow & Stern", {"0\t40\t-10", "50\t30\t-12"},
                                          {"90.5\t30\t-12", "140\t45\t-9"}));
    // Choosing the stern copies the stern holder into the working list: 140 becomes 1400, shifted
    // by 900 to 500. The deck height is 450 and the length is 500 - 5 = 495.
    h.w.rbStern()->click();
    QCOMPARE(row(*h.w.design().loaded.profile_Pos_Ht_Dpth, 1), (QList<double>{500, 450, -90}));
    QCOMPARE(h.w.design().currentDeckHt, 450.0);
    QCOMPARE(h.w.design().profileLength, 495);
    // Choosing the bow again restores the bow row, with 50 becoming 500.
    h.w.rbBow()->click();
    QCOMPARE(row(*h.w.design().loaded.profile_Pos_Ht_Dpth, 1), (QList<double>{500, 300, -120}));
    QVERIFY(h.fake.events.isEmpty());
}

void TestWinMainReader::profileAfterOneStationDrawsNothing()
{
    Harness h;
    h.load("oneVSPF.txt", stations({"100"}).bytes());
    // The marker -1 shows whether a cross-section preview runs when the profile loads.
    WinMainTestAccess::design(h.w).maxDeckHt = -1;
    h.open(h.put("pfVSPF.txt", samples::profile("Stern", {"1\t2\t3"})));
    QCOMPARE(h.w.design().loaded.numberXSEC, 1);
    // The marker is unchanged, so loading a profile after one station drew no cross-section. The
    // station count stays at 1.
    QCOMPARE(h.w.design().maxDeckHt, -1.0);
    QVERIFY(h.fake.boxes.isEmpty());
}

void TestWinMainReader::loadTakesAllItReads_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    samples::CrossSection skin = stations({"100", "150", "200"});
    skin.name = "Skinned";
    skin.skinLine = "SKIN YES";
    skin.skinFields = true;
    samples::CrossSection plain = stations({"10", "20"});
    plain.name = "Plain";
    const QByteArray bow = samples::profile("Bow", {"20.5\t40\t-10", "50.5\t30\t-12"});
    // A profile keeps the station count and the skin flag of the file before it.
    QTest::newRow("profile after skin") << skin.bytes() << bow;
    // Loading a skinned file after a profile, the reverse order, must match the reader just as
    // well.
    QTest::newRow("skin after profile") << bow << skin.bytes();
    // Without a skin the earlier file's skin lists stay.
    QTest::newRow("plain after skin") << skin.bytes() << plain.bytes();
}

// The window's design after a load is exactly what the reader reads into a copy of the design
// before it: a part of the design that a load reads and the window left behind would differ.
void TestWinMainReader::loadTakesAllItReads()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    Harness h;
    h.load("firstVSPF.txt", first);
    // A copy of the design taken before the second load. The reader runs on this copy alone, which
    // gives the expected result.
    LoadedDesign expected = h.w.design().loaded;
    readPrintFile(second, expected);
    h.open(h.put("secondVSPF.txt", second));
    QVERIFY(h.fake.boxes.isEmpty());

    LoadedDesign taken = h.w.design().loaded;
    // The loaded name differs from that of an empty design, which shows the file was read and the
    // comparison is not between two blank designs.
    QVERIFY(taken.sKayakName != LoadedDesign().sKayakName);
    // Station lists are new objects at each reading: compared by their rows.
    for (auto lists : {&LoadedDesign::xSecHullShell, &LoadedDesign::xSecDeckShell,
                       &LoadedDesign::xSecHullSkin, &LoadedDesign::xSecDeckSkin}) {
        QCOMPARE(stationRows(taken.*lists), stationRows(expected.*lists));
        expected.*lists = taken.*lists;
    }
    QVERIFY(taken == expected);
}

// A bad file after a good one: the failure report with the reader's own words on the line and
// what is wrong there, and the good design kept whole and shown.
void TestWinMainReader::malformedKeepsEarlierDesign_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    samples::CrossSection bad = stations({"10", "20"});
    bad.name = "Bad Boat";
    const QByteArray xs = bad.bytes();
    // Replaces the line at a 1-based number, so the row's line number and the reason's line number
    // are the same.
    auto withLine = [](QByteArray b, int lineNumber, const QByteArray& text) {
        QList<QByteArray> lines = b.split('\n');
        lines[lineNumber - 1] = text;
        return lines.join('\n');
    };
    // Cutting the last 12 bytes leaves fewer point lines than the deck count promises.
    QTest::newRow("truncated") << xs.left(xs.size() - 12)
                               << "Line 34: deck point count \"2\" is more than the 1 lines left";
    QTest::newRow("ends in the header")
        << xs.split('\n').mid(0, 12).join('\n') << "Line 13: missing, the file ends after line 12";
    QTest::newRow("non-numeric position")
        << withLine(xs, 13, "ten") << "Line 13: position \"ten\" is not a number";
    QTest::newRow("zero stations")
        << withLine(xs, 7, "0") << "Line 7: station count \"0\" is below 1";
    // The count 0.9 is truncated to 0 before the range test, and the reason gives both values.
    QTest::newRow("stations below 1 once truncated")
        << withLine(xs, 7, "0.9") << "Line 7: station count \"0.9\" (taken as 0) is below 1";
    // 2147483648 is one above the largest 32-bit signed integer, so the count does not fit the
    // Integer range.
    QTest::newRow("stations beyond Integer")
        << withLine(xs, 7, "2147483648")
        << "Line 7: station count \"2147483648\" is outside the Integer range";
    QTest::newRow("position with a control character")
        << withLine(xs, 14, "18\x12.4") << "Line 14: position \"18<U+0012>.4\" is not a number";
    QTest::newRow("negative stations")
        << withLine(xs, 7, "-3") << "Line 7: station count \"-3\" is below 1";
    QTest::newRow("huge stations")
        << withLine(xs, 7, "99999999")
        << "Line 7: station count \"99999999\" is more than the 29 lines left";
    QTest::newRow("negative hull count")
        << withLine(xs, 18, "-1") << "Line 18: hull point count \"-1\" is below 0";
    QTest::newRow("huge deck count")
        << withLine(xs, 23, "1e9")
        << "Line 23: deck point count \"1e9\" (taken as 1000000000) is more than the 13 lines left";
    QTest::newRow("empty point line")
        << withLine(xs, 19, "") << "Line 19: point line has 1 field, needs 2";
    QTest::newRow("non-numeric point")
        << withLine(xs, 19, "0\tx") << "Line 19: point value \"x\" is not a number";
    // The skin line is set but the skin fields are not, so point lines have 2 fields where a
    // skinned file needs 4.
    bad.skinLine = "SKIN YES";
    QTest::newRow("too few fields with skin")
        << bad.bytes() << "Line 19: point line has 2 fields, needs 4";
    QTest::newRow("profile truncated") << samples::profile("Bow", {"1\t2\t3", "4\t5\t6"}).left(60)
                                       << "Line 11: point line has 2 fields, needs 3";
    QTest::newRow("profile huge count")
        << samples::profile("Bow", {"1\t2\t3"}, {}, "2147483647")
        << "Line 8: point count \"2147483647\" is more than the 3 lines left";
    QTest::newRow("profile value too large")
        << samples::profile("Bow", {"1\t1e308\t3"})
        << "Line 11: point value \"1e308\" is too large to be held in millimetres";
    QTest::newRow("profile negative count")
        << samples::profile("Bow", {}, {}, "-1") << "Line 8: point count \"-1\" is below 0";
    QTest::newRow("profile empty point line")
        << samples::profile("Stern", {"1\t2\t3", ""}) << "Line 12: point line has 1 field, needs 3";
    QTest::newRow("profile two fields") << samples::profile("Bow & Stern", {"1\t2\t3"}, {"4\t5"})
                                        << "Line 13: point line has 2 fields, needs 3";
}

void TestWinMainReader::malformedKeepsEarlierDesign()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    Harness h;
    samples::CrossSection good = stations({"100", "150", "200"});
    good.skinLine = "SKIN YES";
    good.skinFields = true;
    h.load("goodVSPF.txt", good.bytes());
    const auto hull = h.w.design().loaded.xSecHullShell(2);
    const auto skin = h.w.design().loaded.xSecDeckSkin(0);
    const auto working = h.w.design().loaded.profile_Pos_Ht_Dpth.ref();
    // Rows that no later file may touch.
    LoadedDesign& loaded = WinMainTestAccess::loaded(h.w);
    // Rows set in the bow holder and the working profile, to prove that a failed read leaves them
    // alone.
    loaded.profileHoldBow->myRedim(0);
    loaded.profileHoldBow->set(0, 1, 2, 3);
    loaded.profile_Pos_Ht_Dpth->myRedim(0);
    loaded.profile_Pos_Ht_Dpth->set(0, 4, 5, 6);
    // A whole copy of the design before the bad file, compared with the design after it at the
    // end.
    LoadedDesign before = h.w.design().loaded;

    const QString description = h.w.lzDescription()->text();
    h.open(h.put("badVSPF.txt", bytes));
    // A read failure is first logged and then shown. The dialog record comes before both.
    QCOMPARE(h.fake.events,
             (QStringList{h.openEvent(), "log: Exception - winMain.OpenFileStoreContents",
                          "box: " + kFailure + "\n" + reason}));
    QCOMPARE(h.w.design().loaded.crossSecOrProfile, 0);
    QVERIFY(!h.w.pbPrint()->isHidden());
    QCOMPARE(h.w.pbPrint()->text(), QString("Print Cross-Section"));
    QVERIFY(!h.w.slLocXS()->isHidden());
    QCOMPARE(h.w.lzDescription()->text(), description);
    QCOMPARE(h.w.design().loaded.sKayakName, QString("Test Boat"));
    QVERIFY(h.w.design().loaded.fSkin);
    QCOMPARE(h.w.design().loaded.numberXSEC, 3);
    QCOMPARE(h.w.design().loaded.xSecPosition, (Array<int>{100, 150, 200}));
    QCOMPARE(h.w.design().loaded.xSecHullShell(2), hull);
    QCOMPARE(h.w.design().loaded.xSecHullShell(2)->get2(0), -102.0);
    QCOMPARE(h.w.design().loaded.xSecDeckSkin(0), skin);
    QCOMPARE(h.w.design().loaded.profile_Pos_Ht_Dpth.ref(), working);
    QCOMPARE(row(*h.w.design().loaded.profile_Pos_Ht_Dpth, 0), (QList<double>{4, 5, 6}));
    QCOMPARE(h.w.design().loaded.profileHoldBow->uBound(), 0);
    QCOMPARE(h.w.design().loaded.profileHoldStern->uBound(), -1);
    // Nothing of the design moved: the same station lists, the same rows, the same kind.
    QVERIFY(h.w.design().loaded == before);
}

void TestWinMainReader::failedCrossSectionKeepsProfiles()
{
    Harness h;
    // A kind 3 profile is loaded first, so the failure below must keep a profile design and its
    // holders.
    h.load("pfVSPF.txt", samples::profile("Bow & Stern", {"0\t40\t-10"}, {"90.5\t30\t-12"}));
    QCOMPARE(h.w.design().loaded.crossSecOrProfile, 3);
    QCOMPARE(h.w.design().loaded.profile_Pos_Ht_Dpth->uBound(), 0);
    samples::CrossSection bad = stations({"1", "2"});
    bad.skinLine = "SKIN YES";
    h.open(h.put("xsVSPF.txt", bad.bytes()));
    // The failure is found in the first station's point line, after the header has been read. Even
    // so, nothing of the profile changes.
    QCOMPARE(h.fake.boxes, QStringList{kFailure + "\nLine 19: point line has 2 fields, needs 4"});
    QCOMPARE(h.w.design().loaded.crossSecOrProfile, 3);
    QCOMPARE(row(*h.w.design().loaded.profile_Pos_Ht_Dpth, 0), (QList<double>{0, 400, -100}));
    QCOMPARE(row(*h.w.design().loaded.profileHoldStern, 0), (QList<double>{5, 300, -120}));
    QCOMPARE(h.w.design().loaded.sKayakName, QString("Test Boat"));
    // The caption and the Stern print button stay as the profile set them.
    QCOMPARE(h.w.pbPrint()->text(), QString("Print Bow Profile"));
    QVERIFY(!h.w.pbPrintStern()->isHidden());
}

void TestWinMainReader::openDialogStartsInDocumentsElseHome()
{
    Harness h;
    h.w.pbOpenFileAny_Action();
    QCOMPARE(h.fake.events, QStringList{"open: Select a VSPF file|" + h.fake.documents + "|"});
    h.fake.clear();
    // With the Documents folder removed, the dialog starts in the home folder instead.
    QVERIFY(QDir(h.fake.documents).removeRecursively());
    h.w.pbOpenFileAny_Action();
    QCOMPARE(h.fake.events, QStringList{"open: Select a VSPF file|" + h.fake.home + "|"});
}

// Anything but a regular file of at most 100 MB is refused at once, with the reason; a pipe
// that nothing writes to must not keep the program waiting.
void TestWinMainReader::refusedFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("why");
    QTest::newRow("missing") << "missing"
                             << "goneVSPF.txt"
                             << "No such file or directory";
    QTest::newRow("dangling link") << "dangling"
                                   << "linkVSPF.txt"
                                   << "No such file or directory";
    QTest::newRow("folder") << "folder"
                            << "folderVSPF.txt"
                            << "it is a folder, not a file";
    QTest::newRow("folder without .txt") << "folder"
                                         << "dirVSPF"
                                         << "it is a folder, not a file";
    QTest::newRow("pipe") << "fifo"
                          << "pipeVSPF.txt"
                          << "it is a pipe, not a file";
    QTest::newRow("device") << "device"
                            << "zeroVSPF.txt"
                            << "it is a device, not a file";
    QTest::newRow("over 100 MB") << "large"
                                 << "bigVSPF.txt"
                                 << "it is larger than 100 MB";
    QTest::newRow("unreadable") << "unreadable"
                                << "lockedVSPF.txt"
                                << "Permission denied";
}

void TestWinMainReader::refusedFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, why);
    Harness h;
    const QString path = QDir(h.fake.documents).filePath(name);
    const QByteArray local = QFile::encodeName(path);
    if (kind == "dangling") {
        // A link to a path that does not exist, so opening it fails as for a missing file.
        QVERIFY(QFile::link(QDir(h.fake.documents).filePath("nothing"), path));
    } else if (kind == "folder") {
        QVERIFY(QDir(h.fake.documents).mkdir(name));
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(local.constData(), 0600), 0);
    } else if (kind == "device") {
        // A link to /dev/zero: the check follows the link and finds a device.
        QVERIFY(QFile::link("/dev/zero", path));
    } else if (kind == "large") {
        h.put(name, stations({"1", "2"}).bytes());
        QFile big(path);
        // One byte over the 100 MB limit.
        QVERIFY(big.resize(100LL * 1024 * 1024 + 1)); // sparse: no disk is used
    } else if (kind == "unreadable") {
        // The superuser is skipped, since removing read permission would not stop it from reading
        // the file.
        if (::geteuid() == 0) QSKIP("the superuser reads every file");
        h.put(name, stations({"1", "2"}).bytes());
        // Only the owner's write permission is left, so opening the file for reading is denied.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }
    h.open(path);
    QCOMPARE(h.fake.boxes, QStringList{kFailure + "\nCannot open " + path + ": " + why});
    // The harness loaded nothing before, so a refused file leaves kind -1.
    QCOMPARE(h.w.design().loaded.crossSecOrProfile, -1);
    // Only a regular file gets ".txt" added to its name.
    if (kind == "folder") QVERIFY(QFileInfo(path).isDir());
    // The folder named "dirVSPF" is not renamed to dirVSPF.txt.
    QVERIFY(!QFileInfo::exists(QDir(h.fake.documents).filePath("dirVSPF.txt")));
}

void TestWinMainReader::sliderChoosesStation_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("prior");
    QTest::addColumn<bool>("next");
    // With stations at 0, 300, 600 and 900, the slider value picks the nearest station. Exactly
    // halfway picks the later one: 150 gives 300 and 450 gives 600, while 449 gives 300.
    QTest::newRow("0") << 0 << "0" << 0 << false << true;
    QTest::newRow("150") << 150 << "300" << 1 << true << true;
    QTest::newRow("449") << 449 << "300" << 1 << true << true;
    QTest::newRow("450") << 450 << "600" << 2 << true << true;
    QTest::newRow("900") << 900 << "900" << 3 << true << false;
}

void TestWinMainReader::sliderChoosesStation()
{
    QFETCH(int, value);
    QFETCH(QString, label);
    QFETCH(int, index);
    QFETCH(bool, prior);
    QFETCH(bool, next);
    Harness h;
    h.load("fourVSPF.txt", stations({"0", "300", "600", "900"}).bytes());
    // The label is set to "other" so an unchanged label cannot pass the check.
    h.w.labLocXS()->setText("other");
    {
        // The blocker stops setValue from running the handler. The handler then runs exactly once,
        // by the call below.
        QSignalBlocker block(h.w.slLocXS());
        h.w.slLocXS()->setValue(value);
    }
    h.w.slLocXS_ValueChanged();
    QCOMPARE(h.w.labLocXS()->text(), label);
    QCOMPARE(h.w.design().indexShowCrossSec, index);
    QCOMPARE(h.w.pbSlidePrior()->isEnabled(), prior);
    QCOMPARE(h.w.pbSlideNext()->isEnabled(), next);
    QCOMPARE(h.w.slLocXS()->value(), value); // the slider is not moved onto the station
    QVERIFY(h.fake.events.isEmpty());
}

void TestWinMainReader::priorAndNext()
{
    Harness h;
    h.load("fourVSPF.txt", stations({"0", "300", "600", "900"}).bytes());
    // Next moves the slider onto the next station's position, 300, and enables Prior.
    h.w.pbSlideNext()->click();
    QCOMPARE(h.w.design().indexShowCrossSec, 1);
    QCOMPARE(h.w.slLocXS()->value(), 300);
    QCOMPARE(h.w.labLocXS()->text(), QString("300"));
    QVERIFY(h.w.pbSlidePrior()->isEnabled());
    h.w.pbSlideNext_Action();
    h.w.pbSlideNext_Action();
    QCOMPARE(h.w.design().indexShowCrossSec, 3);
    QCOMPARE(h.w.labLocXS()->text(), QString("900"));
    QVERIFY(!h.w.pbSlideNext()->isEnabled());
    // At the last station Next changes nothing.
    h.w.pbSlideNext_Action();
    QCOMPARE(h.w.design().indexShowCrossSec, 3);
    h.w.pbSlidePrior_Action();
    QCOMPARE(h.w.design().indexShowCrossSec, 2);
    QCOMPARE(h.w.slLocXS()->value(), 600);
    // With the index forced to 0, Prior changes nothing, and the slider stays where it was, at
    // 600.
    WinMainTestAccess::design(h.w).indexShowCrossSec = 0;
    h.w.pbSlidePrior_Action();
    QCOMPARE(h.w.design().indexShowCrossSec, 0);
    QCOMPARE(h.w.slLocXS()->value(), 600);
    QVERIFY(h.fake.events.isEmpty());
}

void TestWinMainReader::showX_SecChecks()
{
    Harness h;
    // With nothing loaded, ShowX_Sec returns without any box or log.
    h.w.ShowX_Sec(0); // nothing loaded: nothing at all
    QVERIFY(h.fake.events.isEmpty());
    h.load("threeVSPF.txt", stations({"100", "150", "200"}).bytes());
    // Three stations allow indexes 0 to 2, so 3 and -1 are each reported in a box.
    h.w.ShowX_Sec(3);
    h.w.ShowX_Sec(-1);
    // Different rezX and rezY values are reported in a box before any drawing.
    WinMainTestAccess::printer(h.w).rezX = 300;
    WinMainTestAccess::printer(h.w).rezY = 150;
    h.w.ShowX_Sec(1);
    QCOMPARE(h.fake.boxes,
             (QStringList{"winMain.ShowX_Sec passed an out of range parameter. which = 3",
                          "winMain.ShowX_Sec passed an out of range parameter. which = -1",
                          "winMain.ShowX_Sec assumes that rezX and rezY are the same. Problem."}));
    QVERIFY(h.fake.logs.isEmpty());
}

void TestWinMainReader::unexpectedKind()
{
    Harness h;
    // Kind 7 is not one of kinds 0 to 3. UI_AfterSelection reports it in a box, and the print
    // button is still shown.
    WinMainTestAccess::loaded(h.w).crossSecOrProfile = 7;
    h.w.UI_AfterSelection();
    // (The profile preview of the Bow selection reports the empty working profile first.)
    QCOMPARE(h.fake.events.last(), QString("box: Unexpected result: winMain.UI_AfterSelection"));
    QVERIFY(!h.w.pbPrint()->isHidden());
    h.fake.clear();
    // A cross-section kind without stations is a reported failure.
    WinMainTestAccess::loaded(h.w).crossSecOrProfile = 0;
    h.w.UI_AfterSelection();
    QCOMPARE(h.fake.logs, QStringList{"Exception - winMain.UI_AfterSelection"});
}

void TestWinMainReader::examplesLoad()
{
    Harness h;
    // VP_EXAMPLES gives the examples folder. Each example is copied into the fake Documents
    // folder, so it goes through the same name tests and reading.
    const QString examples = QStringLiteral(VP_EXAMPLES);
    h.open(h.put("SampleKayakXsVSPF.txt", fileBytes(examples + "/SampleKayakXsVSPF.txt")));
    QVERIFY(h.fake.boxes.isEmpty());
    QCOMPARE(h.w.design().loaded.crossSecOrProfile, 0);
    QVERIFY(h.w.design().loaded.fSkin);
    QVERIFY(h.w.design().loaded.numberXSEC >= 3);
    h.open(h.put("SampleKayakPfVSPF.txt", fileBytes(examples + "/SampleKayakPfVSPF.txt")));
    QVERIFY(h.fake.boxes.isEmpty());
    QCOMPARE(h.w.design().loaded.crossSecOrProfile, 3);
    // The stern holder of the example profile has more than three rows.
    QVERIFY(h.w.design().loaded.profileHoldStern->uBound() > 2);
}

// QTEST_MAIN makes the application and runs every test slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestWinMainReader)
#include "tst_winmain_reader.moc"
