// The dump files of both point lists: names, folders, layouts line by line, row ranges, and
// the refusal to replace a file.
#include "model/Dou2Array.h"
#include "model/Dou3Array.h"
#include "model/ReturnString.h"
#include "platform/testing/FakePlatform.h"

#include <QtTest>

using namespace vp;

namespace {

// The fake clock reads 2026-03-07 09:05:04.
const QString kStamp4 = QStringLiteral("260307_090504");

// Returns a marker naming the path instead of an empty string when the file cannot be opened, so a
// dump that was never written fails the QCOMPARE visibly and cannot match an expected empty body.
QString readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing %1>").arg(path);
    return QString::fromUtf8(f.readAll());
}

// Lists plain files only, sorted by name, so the result can be compared with a QStringList literal
// in a fixed order; a folder that does not exist gives an empty list.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Three rows covering a fraction, a negative value, a whole number and zero; r2 holds their
// expected text lines in the same order, so r2[i] is row i.
Ref<Dou2Array> two()
{
    auto d = std::make_shared<Dou2Array>();
    d->append(1.5, -2.25);
    d->append(-0.125, 30);
    d->append(100, 0);
    return d;
}

// The first two columns equal those of two(), so each r3 line is the matching r2 line with one
// more field.
Ref<Dou3Array> three()
{
    auto d = std::make_shared<Dou3Array>();
    d->append(1.5, -2.25, 7);
    d->append(-0.125, 30, 0.5);
    d->append(100, 0, -1);
    return d;
}

// Each value is written with five integer digits, four decimals and a leading minus when negative,
// and the columns are split by tabs: 1.5 becomes 00001.5000 and -2.25 becomes -00002.2500.
const QString r2[] = {"00001.5000\t-00002.2500", "-00000.1250\t00030.0000",
                      "00100.0000\t00000.0000"};
const QString r3[] = {"00001.5000\t-00002.2500\t00007.0000", "-00000.1250\t00030.0000\t00000.5000",
                      "00100.0000\t00000.0000\t-00001.0000"};

} // namespace

class TestPointListDumps : public QObject
{
    Q_OBJECT
  private slots:
    // Runs before every test slot, so the letter pair in the names of plain dumps restarts at Aa
    // in each test, as dou2DesktopDump and styleSevenNamesDiffer expect.
    void init() { ReturnString::resetLetterPair(); }
    void dou2MessageDump();
    void dou2DesktopDump();
    void dou3Dumps();
    void limitedRanges_data();
    void limitedRanges();
    void emptyListAndEmptyLabels();
    void styleSevenNamesDiffer();
    void takenNameIsRefused();
    void folderInTheWay();
};

// The message form writes to the DeBug folder under the working folder. Its file name is the
// stamp, then _Dou2Array_, then the debug name with the colon, the space and the slash each turned
// into an underscore ("Hull: 3/a" becomes Hull__3_a). The body gives the class name, the debug
// name and the message, then the fixed column header, then the caller's labels, then one indexed
// line per row.
void TestPointListDumps::dou2MessageDump()
{
    FakePlatform fake;
    auto d = two();
    d->sNameForDebug = QStringLiteral("Hull: 3/a");
    d->diskAllDebugMessage("the message", "x mm", "y mm");
    const QString folder = fake.working + "/DeBug";
    const QString name = kStamp4 + "_Dou2Array_Hull__3_a";
    QCOMPARE(filesIn(folder), QStringList{name});
    QCOMPARE(readFile(folder + "/" + name),
             "Dou2Array\nHull: 3/a\nthe message\nindex\tDou1\tDou2\nindex\tx mm\ty mm\n0\t" +
                 r2[0] + "\n1\t" + r2[1] + "\n2\t" + r2[2] + "\n");
    // A dump that succeeds adds no log line, box or beep.
    QVERIFY(fake.events.isEmpty());
}

void TestPointListDumps::dou2DesktopDump()
{
    FakePlatform fake;
    auto d = two();
    // Forty characters is more than the file name keeps, so the cut shows, while the body still
    // carries the whole name.
    d->sNameForDebug = QString(40, u'n');
    d->diskAllDebug();
    // 15 characters of stamp, 5 of label and 30 of the name, then ".txt" after the cut.
    const QString name = kStamp4 + "Aa_D2A_" + QString(30, u'n') + ".txt";
    const QString folder = fake.desktop + "/ZenkDeBug";
    QCOMPARE(filesIn(folder), QStringList{name});
    QCOMPARE(readFile(folder + "/" + name), "Dou2Array\n" + QString(40, u'n') +
                                                "\nindex\tDou1\tDou2\n0\t" + r2[0] + "\n1\t" +
                                                r2[1] + "\n2\t" + r2[2] + "\n");
    // The plain Dou2Array dump goes only to the desktop folder and creates no DeBug folder in the
    // working folder.
    QVERIFY(!QDir(fake.working + "/DeBug").exists());
    QVERIFY(fake.events.isEmpty());
}

// All three dump forms run on one Dou3Array and land in the same working DeBug folder, each with
// its own file name and its own cut of the debug name.
void TestPointListDumps::dou3Dumps()
{
    FakePlatform fake;
    auto d = three();
    d->sNameForDebug = QStringLiteral("bow profile, long name");
    const QString folder = fake.working + "/DeBug";
    const QString rows = "0\t" + r3[0] + "\n1\t" + r3[1] + "\n2\t" + r3[2] + "\n";

    d->diskAllDebugMessage("msg", "pos", "ht", "dp");
    // 13 + 11 + 11 characters of the name.
    const QString msgName = kStamp4 + "_Dou4Array_bow_profile";
    QCOMPARE(
        readFile(folder + "/" + msgName),
        "Dou3Array\nbow profile, long name\nmsg\nindex\tDou1\tDou2\tDou3\nindex\tpos\tht\tdp\n" +
            rows);

    d->diskAllDebug();
    // In this form only the space becomes an underscore while the comma stays, and the name is cut
    // after "lo".
    const QString allName = kStamp4 + "Aa_D3A_bow_profile,_lo";
    QCOMPARE(readFile(folder + "/" + allName),
             "Dou3Array\nbow profile, long name\nindex\tDou1\tDou2\tDou3\n" + rows);

    // The argument is the last row written, counting from zero, so 1 writes rows 0 and 1. The
    // limited form has no message line and no labels line.
    d->diskAllDebugLimited(1);
    const QString limName = kStamp4 + "_Dou3Array_bow_profile";
    QCOMPARE(readFile(folder + "/" + limName),
             "Dou3Array\nbow profile, long name\nindex\tDou1\tDou2\tDou3\n0\t" + r3[0] + "\n1\t" +
                 r3[1] + "\n");
    // The three forms give three different names, so no dump was refused or replaced another file.
    QCOMPARE(filesIn(folder).size(), 3);
    QVERIFY(fake.events.isEmpty());
}

// Maps the last row asked for to the number of rows written from the three-row list: a negative
// value writes the header alone, and a value past uBound writes every row with no report.
void TestPointListDumps::limitedRanges_data()
{
    QTest::addColumn<int>("lastRow");
    QTest::addColumn<int>("rows");
    QTest::newRow("0 writes row 0") << 0 << 1;
    QTest::newRow("negative writes none") << -3 << 0;
    // Even the most negative int only gives an empty body and no report.
    QTest::newRow("int min writes none") << INT_MIN << 0;
    QTest::newRow("uBound writes all") << 2 << 3;
    QTest::newRow("beyond writes all") << 99 << 3;
}

void TestPointListDumps::limitedRanges()
{
    QFETCH(int, lastRow);
    QFETCH(int, rows);
    FakePlatform fake;
    two()->diskAllDebugLimited(lastRow);
    // No debug name is set, so its line is empty and the file name ends right after _Dou2Array_.
    QString expect = "Dou2Array\n\nindex\tDou1\tDou2\n";
    for (int i = 0; i < rows; ++i)
        expect += QString::number(i) + "\t" + r2[i] + "\n";
    QCOMPARE(readFile(fake.working + "/DeBug/" + kStamp4 + "_Dou2Array_"), expect);
    QVERIFY(fake.events.isEmpty());
}

// Empty lists and empty strings still give every header line: the empty debug name and message
// keep their own lines, and the labels line keeps its tabs.
void TestPointListDumps::emptyListAndEmptyLabels()
{
    FakePlatform fake;
    std::make_shared<Dou2Array>()->diskAllDebugMessage("", "", "");
    QCOMPARE(readFile(fake.working + "/DeBug/" + kStamp4 + "_Dou2Array_"),
             QStringLiteral("Dou2Array\n\n\nindex\tDou1\tDou2\nindex\t\t\n"));
    std::make_shared<Dou3Array>()->diskAllDebugMessage("", "", "", "");
    QCOMPARE(readFile(fake.working + "/DeBug/" + kStamp4 + "_Dou4Array_"),
             QStringLiteral("Dou3Array\n\n\nindex\tDou1\tDou2\tDou3\nindex\t\t\t\n"));
    QVERIFY(fake.events.isEmpty());
}

// Two plain dumps in the same second differ only by the letter pair, Aa and then Ab, so the second
// does not hit the name of the first.
void TestPointListDumps::styleSevenNamesDiffer()
{
    FakePlatform fake;
    auto d = three();
    d->diskAllDebug();
    d->diskAllDebug();
    QCOMPARE(filesIn(fake.working + "/DeBug"),
             (QStringList{kStamp4 + "Aa_D3A_", kStamp4 + "Ab_D3A_"}));
    QVERIFY(fake.events.isEmpty());
}

// A dump never replaces a file: the second dump of the same name in one second is reported and
// the first file stays as it was.
void TestPointListDumps::takenNameIsRefused()
{
    FakePlatform fake;
    const QString path2 = fake.working + "/DeBug/" + kStamp4 + "_Dou2Array_";
    // Neither list has a debug name, so the limited and message forms both want the same name,
    // _Dou2Array_ after the stamp.
    two()->diskAllDebugLimited(0);
    const QString first = readFile(path2);
    two()->diskAllDebugMessage("other", "a", "b");
    QCOMPARE(readFile(path2), first);
    // A two-column list reports a refused name as a log line and a box, both of the form
    // "Exception: Dou2Array <method>".
    QCOMPARE(fake.events, (QStringList{"log: Exception: Dou2Array diskAllDebugMessage",
                                       "box: Exception: Dou2Array diskAllDebugMessage"}));

    fake.clear();
    // Row 5 is past uBound, so all three rows are written; the second call wants the same name and
    // is refused with the boxed report of the three-column form.
    three()->diskAllDebugLimited(5);
    three()->diskAllDebugLimited(0);
    QCOMPARE(fake.events, (QStringList{"log: Exception - Dou3Array.diskAllDebugLimited",
                                       "box: --- Exception ---\nCLASS: Dou3Array\nMETHOD: "
                                       "diskAllDebugLimited\nDou3Array.diskAllDebugLimited"}));
    // The file still ends with the last row, so the later row-0 dump did not shorten it.
    QVERIFY(readFile(fake.working + "/DeBug/" + kStamp4 + "_Dou3Array_").endsWith(r3[2] + "\n"));
}

// A plain file at the folder's path makes the dump fail with a report, in the two-column form for
// Dou2Array and in the boxed form for Dou3Array.
void TestPointListDumps::folderInTheWay()
{
    FakePlatform fake;
    QFile blocker(fake.desktop + "/ZenkDeBug");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    two()->diskAllDebug();
    QCOMPARE(fake.events, (QStringList{"log: Exception: Dou2Array diskAllDebug",
                                       "box: Exception: Dou2Array diskAllDebug"}));
    fake.clear();
    QFile blocker2(fake.working + "/DeBug");
    QVERIFY(blocker2.open(QIODevice::WriteOnly));
    blocker2.close();
    three()->diskAllDebug();
    // The three-column plain dump goes to the working DeBug folder, so that is where its blocker
    // is put.
    QCOMPARE(fake.events, (QStringList{"log: Exception - Dou3Array.diskAllDebug",
                                       "box: --- Exception ---\nCLASS: Dou3Array\nMETHOD: "
                                       "diskAllDebug\nDou3Array.diskAllDebug"}));
}

QTEST_GUILESS_MAIN(TestPointListDumps)
#include "tst_pointlist_dumps.moc"
