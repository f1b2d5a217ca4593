// The polyline report file: its lines, exactly, and where and under which name it is written.
#include "PolylineTestSupport.h"
#include "platform/testing/FakePlatform.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace vp;
using namespace vp::test;

namespace {

// The stamp of style 4 under the fake's fixed clock (2026-03-07 09:05:04).
const QString kStamp = QStringLiteral("260307_090504");

// Every report file is expected in the DeBug folder under the fake's working folder, so each check
// that lists or reads report files starts from this path.
QString debugFolder(const FakePlatform& fake)
{
    return fake.working + QStringLiteral("/DeBug");
}

// Only plain files are listed, sorted by name, so comparing with a one-element list also fails
// when a second or stray file has been written.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// A file that cannot be opened gives a marker text naming the path instead of an error, so
// QCOMPARE shows the missing path in its mismatch message.
QString readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<cannot open %1>").arg(path);
    return QString::fromUtf8(f.readAll());
}

// The report of a polyline without nodes: eight extreme lines, each with a zero index or zero
// point, then the column header and no node rows. Every line, the last one included, ends with a
// line feed.
const QString kNewPolylineReport = QStringLiteral("MaxX_Index\tx00\n"
                                                  "MaxX_Point X_Y\tx0.0000\tx0.0000\n"
                                                  "MaxY_Index\tx00\n"
                                                  "MaxY_Point X_Y\tx0.0000\tx0.0000\n"
                                                  "MinX_Index\tx00\n"
                                                  "MinX_Point X_Y\tx0.0000\tx0.0000\n"
                                                  "MinY_Index\tx00\n"
                                                  "MinY_Point X_Y\tx0.0000\tx0.0000\n"
                                                  "Index: \tX\tY\n");

} // namespace

class TestPolylineReport : public QObject
{
    Q_OBJECT
  private slots:
    void newPolylineHasNineLines();
    void threeNodes();
    void indexColumnIsUnpadded();
    void extremesAreReportedAsTheyStand();
    void writesTheFileAndAnnouncesIt();
    void fileNames_data();
    void fileNames();
    void failureWritesNoFile_data();
    void failureWritesNoFile();
    void takenNameIsNotReplaced();
};

// A default-constructed polyline is reported as it stands, with no call made before the report is
// read.
void TestPolylineReport::newPolylineHasNineLines()
{
    FakePlatform fake;
    Polyline poly;
    QCOMPARE(poly.propertiesReportText(), kNewPolylineReport);
}

void TestPolylineReport::threeNodes()
{
    FakePlatform fake;
    auto poly = measured({{1.5, -2}, {-3.25, 4}, {10, 0.125}});
    // The expected extremes, traced from the three points: the largest X is 10 at index 2, the
    // largest Y is 4 at index 1, the smallest X is -3.25 at index 1, and the smallest Y is -2 at
    // index 0. A minus sign stands before the x, and every value has four decimals.
    QCOMPARE(poly->propertiesReportText(), QStringLiteral("MaxX_Index\tx02\n"
                                                          "MaxX_Point X_Y\tx10.0000\tx0.1250\n"
                                                          "MaxY_Index\tx01\n"
                                                          "MaxY_Point X_Y\t-x3.2500\tx4.0000\n"
                                                          "MinX_Index\tx01\n"
                                                          "MinX_Point X_Y\t-x3.2500\tx4.0000\n"
                                                          "MinY_Index\tx00\n"
                                                          "MinY_Point X_Y\tx1.5000\t-x2.0000\n"
                                                          "Index: \tX\tY\n"
                                                          "0\tx1.5000\t-x2.0000\n"
                                                          "1\t-x3.2500\tx4.0000\n"
                                                          "2\tx10.0000\tx0.1250\n"));
}

void TestPolylineReport::indexColumnIsUnpadded()
{
    FakePlatform fake;
    // The node rows below show that node i sits at (i, 10*i).
    auto poly = indexedPolyline(13);
    // The extremes are worked out before the report is read, so the first lines name node 12 as
    // the largest X.
    poly->calcMaxMinXY_Point();
    const QStringList lines = poly->propertiesReportText().split(u'\n');
    // There are 9 fixed lines and 13 node rows, so row i is lines[9 + i]. For example, node 12 is
    // lines[21].
    QCOMPARE(lines.size(), 9 + 13 + 1); // the last line's line feed leaves an empty tail
    QCOMPARE(lines.last(), QString());
    QCOMPARE(lines[0], QStringLiteral("MaxX_Index\tx12"));
    QCOMPARE(lines[1], QStringLiteral("MaxX_Point X_Y\tx12.0000\tx120.0000"));
    QCOMPARE(lines[9], QStringLiteral("0\tx0.0000\tx0.0000"));
    // Node indexes of two digits are written as they are, with nothing padded in front.
    QCOMPARE(lines[19], QStringLiteral("10\tx10.0000\tx100.0000"));
    QCOMPARE(lines[21], QStringLiteral("12\tx12.0000\tx120.0000"));
}

void TestPolylineReport::extremesAreReportedAsTheyStand()
{
    FakePlatform fake;
    auto poly = measured({{1, 1}, {2, 2}});
    // The node is added after the extremes were measured and nothing measures them again. The
    // report therefore still names index 1 as the largest X, while row 2 shows the added point at
    // X 50.
    poly->node->append(std::make_shared<PointXY>(50, -50));
    const QStringList lines = poly->propertiesReportText().split(u'\n');
    QCOMPARE(lines[0], QStringLiteral("MaxX_Index\tx01"));
    QCOMPARE(lines[1], QStringLiteral("MaxX_Point X_Y\tx2.0000\tx2.0000"));
    QCOMPARE(lines[7], QStringLiteral("MinY_Point X_Y\tx1.0000\tx1.0000"));
    QCOMPARE(lines[11], QStringLiteral("2\tx50.0000\t-x50.0000"));
}

void TestPolylineReport::writesTheFileAndAnnouncesIt()
{
    FakePlatform fake;
    auto poly = measured({{1.5, -2}, {-3.25, 4}, {10, 0.125}});
    poly->diskPolylineProperties(QStringLiteral("Hull"));

    // The fake's fixed clock makes the stamp known in advance. The file name is the stamp, then
    // the name as given, then ".txt".
    const QString fileName = kStamp + QStringLiteral("Hull.txt");
    QCOMPARE(fake.events, QStringList{QStringLiteral("box: A file: ") + fileName +
                                      QStringLiteral(" was created in the DeBug folder")});
    QCOMPARE(filesIn(debugFolder(fake)), QStringList{fileName});
    // The file holds exactly the report text, with nothing added before or after it.
    QCOMPARE(readAll(debugFolder(fake) + u'/' + fileName), poly->propertiesReportText());
}

void TestPolylineReport::fileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");
    // An empty name leaves only the stamp and the extension.
    QTest::newRow("empty") << QString() << kStamp + ".txt";
    // Each blank, colon and slash becomes an underscore. So ": " turns into two underscores.
    QTest::newRow("blanks, colons, slashes")
        << "deck line: 3/4 aft" << kStamp + "deck_line__3_4_aft.txt";
    // 13 stamp characters + 45 + ".txt" is 62: the cut keeps 60, losing "xt".
    QTest::newRow("cut to 60") << QString(45, u'a') << kStamp + QString(45, u'a') + ".t";
    // 13 + 43 + 4 is exactly 60, so the name is kept whole, extension included.
    QTest::newRow("exactly 60") << QString(43, u'b') << kStamp + QString(43, u'b') + ".txt";
}

void TestPolylineReport::fileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    FakePlatform fake;
    Polyline poly;
    // A default polyline is written, so every case expects the contents of kNewPolylineReport.
    poly.diskPolylineProperties(name);
    QCOMPARE(filesIn(debugFolder(fake)), QStringList{fileName});
    QCOMPARE(readAll(debugFolder(fake) + u'/' + fileName), kNewPolylineReport);
}

// One case makes a node nil and the other the stored lowest point. Both must end the same way.
void TestPolylineReport::failureWritesNoFile_data()
{
    QTest::addColumn<bool>("nilNode");
    QTest::newRow("nil node") << true;
    QTest::newRow("nil extreme point") << false;
}

void TestPolylineReport::failureWritesNoFile()
{
    QFETCH(bool, nilNode);
    FakePlatform fake;
    auto poly = measured({{1, 1}, {2, 2}, {3, 3}});
    if (nilNode)
        (*poly->node)(1) = nullptr;
    else
        poly->minY_Point = nullptr;
    poly->diskPolylineProperties(QStringLiteral("Hull"));
    // The failure is reported once, as a NilObjectException from Polyline.diskPolylineProperties,
    // and the folder is left with no file.
    QCOMPARE(fake.events, oopsEvents("Polyline", "diskPolylineProperties", "NilObjectException"));
    QVERIFY(filesIn(debugFolder(fake)).isEmpty());
}

void TestPolylineReport::takenNameIsNotReplaced()
{
    FakePlatform fake;
    auto poly = measured({{1, 1}});
    poly->diskPolylineProperties(QStringLiteral("Hull"));
    // The events of the first write are cleared, so the boxes checked below come only from the
    // second write.
    fake.clear();
    // Same second, same name: the first report stays as it was.
    auto other = measured({{7, 7}});
    // The fake's clock does not move, so both writes build the same file name.
    other->diskPolylineProperties(QStringLiteral("Hull"));
    const QString path = debugFolder(fake) + u'/' + kStamp + QStringLiteral("Hull.txt");
    QCOMPARE(readAll(path), poly->propertiesReportText());
    QCOMPARE(fake.boxes.size(), 1);
    // The second write is refused with a single box from DebuggingTools.diskText, and the first
    // report is left as it was.
    QVERIFY(fake.boxes[0].startsWith(QStringLiteral("Oops! DebuggingTools.diskText")));
}

QTEST_GUILESS_MAIN(TestPolylineReport)
#include "tst_polyline_report.moc"
