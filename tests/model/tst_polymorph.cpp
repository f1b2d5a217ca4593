// Integer polygon arrays: the checks with their boxes and beep in order, the three transforms,
// overflow, and the dump file.
#include "model/DumpFile.h"
#include "model/PolyMorph.h"
#include "model/ReturnString.h"
#include "platform/testing/FakePlatform.h"
#include "tests/support/FileSizeLimit.h"

#include <QtTest>

#include <limits>

using namespace vp;

namespace {

// Each message is followed in the events by the name passed to the check as its caller, so the
// tests can tell which check and which transform spoke.
const QString kTriangle =
    QStringLiteral("box: Array should be large enough to at least draw a triangle with it: ");
const QString kEven =
    QStringLiteral("box: Array should have even number of elements that are greater than zero: ");
const QString kFirstLast =
    QStringLiteral("box: First and last X values are supposed to be the same: ");

// The Boxed report, with the failure's own reason as its last line where it has one.
QStringList boxedReport(const QString& method, const QString& why = {})
{
    return {"log: Exception - PolyMorph." + method,
            "box: --- Exception ---\nCLASS: PolyMorph\nMETHOD: " + method + "\nPolyMorph." +
                method + (why.isEmpty() ? QString() : "\n" + why)};
}

// Creates an empty file at the path, or empties an existing one. It is used to put a plain file
// where a dump expects its folder; the file closes when QFile goes out of scope.
bool makeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

QString readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<missing>");
    return QString::fromUtf8(file.readAll());
}

// Bounds used to push an offset, a negation or a mirror just past the range of int.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

} // namespace

using IntArray = Array<int>;
// Registers Array<int> as a metatype so it can be a column of the QTest data tables.
Q_DECLARE_METATYPE(IntArray)

class TestPolyMorph : public QObject
{
    Q_OBJECT
  private slots:
    void init() { ReturnString::resetLetterPair(); }

    void check_data();
    void check();

    void transforms_data();
    void transforms();
    void mirrorOfUnequalEndsStops();
    void emptyArrayInTransforms();
    void overflowChangesNothing_data();
    void overflowChangesNothing();

    void dumpLineByLine();
    void dumpOfEmptyArray();
    void dumpNeverReplaces();
    void dumpWithoutFolder();
    void dumpFailuresOfOneJobShowOneBox();
    void copyOfASheetWritesNoDump();
    void dumpNotWrittenWholeIsRemoved_data();
    void dumpNotWrittenWholeIsRemoved();
};

// Element 0 holds the placeholder -1 and the x, y pairs follow. The rows show three checks
// reported in order: fewer than three points (uBound below 6), an odd uBound, and a first x
// (element 1) different from the last x (element uBound - 1). A beep follows when any of them
// fails. For an empty array and for the placeholder alone, a boxed checkArray report takes the
// place of the beep.
void TestPolyMorph::check_data()
{
    QTest::addColumn<IntArray>("values");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("events");
    const QString c = QStringLiteral("winMain.drawShell");

    QTest::newRow("triangle") << IntArray{-1, 0, 0, 10, 5, 0, 8} << true << QStringList();
    QTest::newRow("two points") << IntArray{-1, 4, 0, 4, 9} << false
                                << QStringList{kTriangle + c, "beep"};
    // {-1, 3, 0, 8, 3, 1} has uBound 5, so it is too small and odd, but elements 1 and 4 are both
    // 3, so the ends check passes.
    QTest::newRow("bound 5, ends equal")
        << IntArray{-1, 3, 0, 8, 3, 1} << false << QStringList{kTriangle + c, kEven + c, "beep"};
    QTest::newRow("bound 5, ends differ")
        << IntArray{-1, 3, 0, 8, 4, 1} << false
        << QStringList{kTriangle + c, kEven + c, kFirstLast + c, "beep"};
    QTest::newRow("bound 6, ends differ")
        << IntArray{-1, 3, 0, 10, 5, 7, 8} << false << QStringList{kFirstLast + c, "beep"};
    QTest::newRow("bound 7") << IntArray{-1, 2, 0, 10, 5, 8, 2, 6} << false
                             << QStringList{kEven + c, "beep"};
    QTest::newRow("empty") << IntArray{} << false
                           << QStringList{kTriangle + c, kEven + c} + boxedReport("checkArray");
    QTest::newRow("placeholder only")
        << IntArray{-1} << false << QStringList{kTriangle + c} + boxedReport("checkArray");
}

void TestPolyMorph::check()
{
    QFETCH(IntArray, values);
    QFETCH(bool, result);
    QFETCH(QStringList, events);
    FakePlatform fake;
    // The caller name passed here appears at the end of each warning in the expected events.
    QCOMPARE(PolyMorph::checkArray(values, QStringLiteral("winMain.drawShell")), result);
    QCOMPARE(fake.events, events);
}

// op chooses the transform: 0 negates every y, 1 closes the shape with its mirror image, 2 and 3
// offset by (100, 200) and (-7, 3). The mirror appends the points in reverse, each x reflected
// about the first x as 2·first − x. Off centre, 80 becomes 2·50 − 80 = 20, and the last point is
// repeated so the outline carries on from it.
void TestPolyMorph::transforms_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<IntArray>("before");
    QTest::addColumn<IntArray>("after");
    QTest::addColumn<QStringList>("events");
    const IntArray half{-1, 0, 0, 10, 5, 0, 8};

    QTest::newRow("mirror y") << 0 << half << IntArray{-1, 0, 0, 10, -5, 0, -8} << QStringList();
    QTest::newRow("close with mirror")
        << 1 << half << IntArray{-1, 0, 0, 10, 5, 0, 8, 0, 8, -10, 5, 0, 0} << QStringList();
    QTest::newRow("close off-centre")
        << 1 << IntArray{-1, 50, 0, 80, 20, 50, 30}
        << IntArray{-1, 50, 0, 80, 20, 50, 30, 50, 30, 20, 20, 50, 0} << QStringList();
    QTest::newRow("offset") << 2 << half << IntArray{-1, 100, 200, 110, 205, 100, 208}
                            << QStringList();
    QTest::newRow("offset negative")
        << 3 << half << IntArray{-1, -7, 3, 3, 8, -7, 11} << QStringList();
    // An odd bound is warned about, then transformed all the same, its last element untouched.
    QTest::newRow("mirror y, odd bound")
        << 0 << IntArray{-1, 2, 1, 10, 5, 8, 2, 6} << IntArray{-1, 2, -1, 10, -5, 8, -2, 6}
        << QStringList{kEven + "PolyMorph.horizMirrorAtZero", "beep"};
    QTest::newRow("offset, odd bound")
        << 2 << IntArray{-1, 2, 1, 10, 5, 8, 2, 6} << IntArray{-1, 102, 201, 110, 205, 108, 202, 6}
        << QStringList{kEven + "PolyMorph.offsetValues", "beep"};
    // Even after both warnings, the pairs at elements 1–2 and 3–4 are offset and element 5 is left
    // alone.
    QTest::newRow("offset, bound 5")
        << 2 << IntArray{-1, 3, 0, 8, 3, 1} << IntArray{-1, 103, 200, 108, 203, 1}
        << QStringList{kTriangle + "PolyMorph.offsetValues", kEven + "PolyMorph.offsetValues",
                       "beep"};
}

void TestPolyMorph::transforms()
{
    QFETCH(int, op);
    QFETCH(IntArray, before);
    QFETCH(IntArray, after);
    QFETCH(QStringList, events);
    FakePlatform fake;
    IntArray values = before;
    switch (op) {
    case 0:
        PolyMorph::horizMirrorAtZero(values);
        break;
    case 1:
        PolyMorph::appendVerticalMirror(values);
        break;
    case 2:
        PolyMorph::offsetValues(values, 100, 200);
        break;
    case 3:
        PolyMorph::offsetValues(values, -7, 3);
        break;
    }
    // Compares the whole storage, placeholder included, so a change to element 0 would also fail.
    QCOMPARE(values.raw(), after.raw());
    QCOMPARE(fake.events, events);
}

// With first x 3 and last x 7, the check warns and beeps, then appendVerticalMirror shows two
// boxes of its own with both values and leaves the array unchanged.
void TestPolyMorph::mirrorOfUnequalEndsStops()
{
    FakePlatform fake;
    IntArray values{-1, 3, 0, 10, 5, 7, 8};
    const IntArray before = values;
    PolyMorph::appendVerticalMirror(values);
    QCOMPARE(values.raw(), before.raw());
    QCOMPARE(fake.events,
             QStringList({kFirstLast + "PolyMorph.appendVerticalMirror", "beep",
                          "box: Logical error in appendVerticalMirror - the first and last X "
                          "values are supposed to be the same",
                          "box: FirstX: 3  LastX: 7"}));
}

// Each transform runs the check first under its own name. On an empty array, appendVerticalMirror
// then adds its own boxed report, while horizMirrorAtZero and offsetValues add nothing after the
// check's report. The array stays empty in every case.
void TestPolyMorph::emptyArrayInTransforms()
{
    FakePlatform fake;
    const QStringList checkOf = QStringList{kTriangle + "PolyMorph.appendVerticalMirror",
                                            kEven + "PolyMorph.appendVerticalMirror"} +
                                boxedReport("checkArray");
    IntArray values;
    PolyMorph::appendVerticalMirror(values);
    QCOMPARE(values.uBound(), -1);
    QCOMPARE(fake.events, checkOf + boxedReport("appendVerticalMirror"));

    fake.clear();
    PolyMorph::horizMirrorAtZero(values);
    PolyMorph::offsetValues(values, 1, 1);
    QCOMPARE(values.uBound(), -1);
    const QStringList expected =
        QStringList{kTriangle + "PolyMorph.horizMirrorAtZero",
                    kEven + "PolyMorph.horizMirrorAtZero"} +
        boxedReport("checkArray") +
        QStringList{kTriangle + "PolyMorph.offsetValues", kEven + "PolyMorph.offsetValues"} +
        boxedReport("checkArray");
    QCOMPARE(fake.events, expected);
}

// Each row pushes exactly one result outside int. For example, in the last row the first x is
// kMin/2, so mirroring kMax gives 2·(kMin/2) − kMax, which is below kMin.
void TestPolyMorph::overflowChangesNothing_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<IntArray>("values");
    QTest::addColumn<QString>("method");
    QTest::newRow("x past max") << 0 << IntArray{-1, 0, 0, kMax - 50, 5, 0, 8} << "offsetValues";
    QTest::newRow("y past max") << 0 << IntArray{-1, 0, 0, 10, kMax - 150, 0, 8} << "offsetValues";
    QTest::newRow("x past min") << 1 << IntArray{-1, kMin + 50, 0, 10, 5, kMin + 50, 8}
                                << "offsetValues";
    QTest::newRow("negate min") << 2 << IntArray{-1, 0, 4, 10, 5, 0, kMin} << "horizMirrorAtZero";
    QTest::newRow("mirror past max")
        << 3 << IntArray{-1, 0, 0, kMin, 5, 0, 8} << "appendVerticalMirror";
    QTest::newRow("mirror past min")
        << 3 << IntArray{-1, kMin / 2, 0, kMax, 5, kMin / 2, 8} << "appendVerticalMirror";
}

void TestPolyMorph::overflowChangesNothing()
{
    QFETCH(int, op);
    QFETCH(IntArray, values);
    QFETCH(QString, method);
    FakePlatform fake;
    const IntArray before = values;
    switch (op) {
    case 0:
        PolyMorph::offsetValues(values, 100, 200);
        break;
    case 1:
        PolyMorph::offsetValues(values, -100, 0);
        break;
    case 2:
        PolyMorph::horizMirrorAtZero(values);
        break;
    case 3:
        PolyMorph::appendVerticalMirror(values);
        break;
    }
    // The array is compared as a whole, so a transform that fails partway must not leave earlier
    // pairs changed. Only one boxed report naming the method follows, with no beep, since these
    // arrays pass the checks.
    QCOMPARE(values.raw(), before.raw());
    QCOMPARE(fake.events, boxedReport(method));
}

// PolyMorph dumps go to the working DeBug folder under the stamp, the letter pair and
// _PoMo_PolyMorph_pArr, so two dumps in the same second take Aa and then Ab. The body gives the
// class, a title line, the index/Int1 header and every element with its index, the placeholder
// included.
void TestPolyMorph::dumpLineByLine()
{
    FakePlatform fake;
    PolyMorph::diskAllDebug(IntArray{-1, 0, 0, 10, -5, 0, -8});
    PolyMorph::diskAllDebug(IntArray{-1, 1, 2, 3, 4, 1, 6});
    QVERIFY(fake.events.isEmpty());

    const QDir folder(fake.working + "/DeBug");
    QCOMPARE(folder.entryList(QDir::Files), QStringList({"260307_090504Aa_PoMo_PolyMorph_pArr",
                                                         "260307_090504Ab_PoMo_PolyMorph_pArr"}));
    QCOMPARE(readAll(folder.filePath("260307_090504Aa_PoMo_PolyMorph_pArr")),
             QStringLiteral("PolyMorph\nPolyMorph pArray\nindex\tInt1\n"
                            "0\t-1\n1\t0\n2\t0\n3\t10\n4\t-5\n5\t0\n6\t-8\n"));
}

void TestPolyMorph::dumpOfEmptyArray()
{
    FakePlatform fake;
    // An empty array writes the three header lines alone and reports nothing.
    PolyMorph::diskAllDebug(IntArray{});
    QCOMPARE(readAll(fake.working + "/DeBug/260307_090504Aa_PoMo_PolyMorph_pArr"),
             QStringLiteral("PolyMorph\nPolyMorph pArray\nindex\tInt1\n"));
    QVERIFY(fake.events.isEmpty());
}

void TestPolyMorph::dumpNeverReplaces()
{
    FakePlatform fake;
    PolyMorph::diskAllDebug(IntArray{-1, 1, 2});
    // After the reset the second dump wants the name of the first; it is refused with a boxed
    // report whose last line gives the full path, and the first file keeps its content.
    ReturnString::resetLetterPair(); // the same name once more
    PolyMorph::diskAllDebug(IntArray{-1, 7, 7, 7, 7});
    QCOMPARE(fake.events,
             boxedReport("diskAllDebug", "The file " + fake.working +
                                             "/DeBug/260307_090504Aa_PoMo_PolyMorph_pArr exists "
                                             "already"));
    QCOMPARE(readAll(fake.working + "/DeBug/260307_090504Aa_PoMo_PolyMorph_pArr"),
             QStringLiteral("PolyMorph\nPolyMorph pArray\nindex\tInt1\n0\t-1\n1\t1\n2\t2\n"));
}

void TestPolyMorph::dumpWithoutFolder()
{
    FakePlatform fake;
    QVERIFY(makeFile(fake.working + "/DeBug"));
    PolyMorph::diskAllDebug(IntArray{-1, 1, 2});
    QCOMPARE(fake.events,
             boxedReport("diskAllDebug", fake.working + "/DeBug is a file, not a folder"));
    // Size 0 shows that nothing was written into the blocking file.
    QCOMPARE(QFileInfo(fake.working + "/DeBug").size(), 0);
}

// Inside a JobScope only the job's first failure shows its box; later failures add only a log
// line, and an inner scope does not start a new job. Here three failures give one full report and
// two log lines.
void TestPolyMorph::dumpFailuresOfOneJobShowOneBox()
{
    FakePlatform fake;
    QVERIFY(makeFile(fake.working + "/DeBug"));
    const QStringList told =
        boxedReport("diskAllDebug", fake.working + "/DeBug is a file, not a folder");
    const QString logOnly = "log: Exception - PolyMorph.diskAllDebug";
    {
        const DumpFile::JobScope job;
        PolyMorph::diskAllDebug(IntArray{-1, 1, 2});
        {
            const DumpFile::JobScope inner; // the outermost scope is the job
            PolyMorph::diskAllDebug(IntArray{-1, 1, 2});
        }
        PolyMorph::diskAllDebug(IntArray{-1, 1, 2});
    }
    QCOMPARE(fake.events, told + (QStringList{logOnly, logOnly}));

    // The next job says it again; a dump outside any job says it each time.
    fake.clear();
    {
        const DumpFile::JobScope job;
        PolyMorph::diskAllDebug(IntArray{-1, 1, 2});
        PolyMorph::diskAllDebug(IntArray{-1, 1, 2});
    }
    PolyMorph::diskAllDebug(IntArray{-1, 1, 2});
    // A new job shows its box again, and a dump outside any job gives the full report every time.
    QCOMPARE(fake.events, told + QStringList(logOnly) + told);
}

// A further copy of a printed sheet repeats its page, not its notes: nothing is written, no
// failure is told, and the next note still takes the first name.
void TestPolyMorph::copyOfASheetWritesNoDump()
{
    FakePlatform fake;
    {
        // Under a CopyScope a dump writes nothing, and closing the nested scope does not end this
        // one, so the second dump also writes nothing.
        const DumpFile::CopyScope copy;
        PolyMorph::diskAllDebug(IntArray{-1, 1, 2});
        {
            const DumpFile::CopyScope nested;
        }
        PolyMorph::diskAllDebug(IntArray{-1, 1, 2});
    }
    // Not even the folder was made.
    QVERIFY(!QFileInfo::exists(fake.working + "/DeBug"));
    // The dumps skipped under the scope did not use up letter pairs, so this one still takes Aa.
    PolyMorph::diskAllDebug(IntArray{-1, 1, 2});
    QCOMPARE(QDir(fake.working + "/DeBug").entryList(QDir::Files),
             QStringList{"260307_090504Aa_PoMo_PolyMorph_pArr"});
    QVERIFY(fake.events.isEmpty());

    QVERIFY(QDir(fake.working + "/DeBug").removeRecursively());
    // A file blocks the folder, yet under a CopyScope no failure is reported.
    QVERIFY(makeFile(fake.working + "/DeBug"));
    {
        const DumpFile::CopyScope copy;
        PolyMorph::diskAllDebug(IntArray{-1, 1, 2});
    }
    QVERIFY(fake.events.isEmpty());
}

// A disk that fills up during a print job: a note that does not fit is taken away, not left
// empty or cut off, and one that fits is written whole. The job's first failure shows its box.
void TestPolyMorph::dumpNotWrittenWholeIsRemoved_data()
{
    QTest::addColumn<int>("room");             // bytes a file may grow to
    QTest::addColumn<QString>("firstFailing"); // the name of the note that shows the box
    // How many of the four dumps fail.
    QTest::addColumn<int>("failures");
    QTest::addColumn<QStringList>("kept");
    const QString name = QStringLiteral("260307_090504%1_PoMo_PolyMorph_pArr");
    // With no room every dump fails, no file is left behind, and the first failure is Aa.
    QTest::newRow("no room at all") << 0 << name.arg("Aa") << 4 << QStringList();
    // The small note takes 51 bytes; the large one is cut off there.
    QTest::newRow("room for the small notes")
        << 51 << name.arg("Ab") << 2 << QStringList{name.arg("Aa"), name.arg("Ac")};
}

void TestPolyMorph::dumpNotWrittenWholeIsRemoved()
{
    QFETCH(int, room);
    QFETCH(QString, firstFailing);
    QFETCH(int, failures);
    QFETCH(QStringList, kept);
    FakePlatform fake;
    const IntArray small{-1, 1, 2};
    const IntArray large{-1, 100000, 200000, 300000, 400000, 100000, 600000};
    {
        // Limits how large a file may grow inside this block; the test is skipped where the limit
        // cannot be set.
        test::FileSizeLimit full(room);
        if (!full.isSet()) QSKIP("the file size limit cannot be set");
        const DumpFile::JobScope job;
        PolyMorph::diskAllDebug(small);
        PolyMorph::diskAllDebug(large);
        PolyMorph::diskAllDebug(small);
        PolyMorph::diskAllDebug(large);
    }
    const QString folder = fake.working + "/DeBug";
    // The box with its log line, then a log line for each later failure.
    const QString logOnly = QStringLiteral("log: Exception - PolyMorph.diskAllDebug");
    // The first failure gives two events, its log line and then its box, and each later failure
    // gives one log line.
    QCOMPARE(fake.events.size(), failures + 1);
    QCOMPARE(fake.events.at(0), logOnly);
    const QString box = boxedReport("diskAllDebug").at(1);
    // The box ends with a "Writing <path> failed:" line naming the first note that did not fit,
    // and only the start of that line is compared.
    QVERIFY2(fake.events.at(1).startsWith(box + "\nWriting " + folder + "/" + firstFailing +
                                          " failed: "),
             qPrintable(fake.events.at(1)));
    for (qsizetype i = 2; i < fake.events.size(); ++i)
        QCOMPARE(fake.events.at(i), logOnly);
    // Only the notes written whole remain; a note that was cut off leaves no file.
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), kept);
    for (const QString& name : kept)
        QCOMPARE(readAll(folder + "/" + name),
                 QStringLiteral("PolyMorph\nPolyMorph pArray\nindex\tInt1\n0\t-1\n1\t1\n2\t2\n"));
}

QTEST_GUILESS_MAIN(TestPolyMorph)
#include "tst_polymorph.moc"
