// Text dumps: the file, its name and cut, its message, and the failures.
#include "model/DebuggingTools.h"
#include "model/ReturnString.h"
#include "platform/testing/FakePlatform.h"

#include <QtTest>

using namespace vp;

namespace {

// The raw bytes are returned, so the check compares the file's exact UTF-8 encoding. A missing
// file reads as a marker instead.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll();
}

// The two events of a refused write from diskText: the IOException box, then the log line.
const QStringList kOops{"box: Oops! DebuggingTools.diskText\nMODULE: DebuggingTools\n"
                        "METHOD: diskText\nTYPE: IOException",
                        "log: Exception - DebuggingTools.diskText"};

} // namespace

class TestDebuggingTools : public QObject
{
    Q_OBJECT
  private slots:
    // Runs before each test function, so every test starts with ReturnString's letter pair reset.
    void init() { ReturnString::resetLetterPair(); }

    void writesFileAndMessage_data();
    void writesFileAndMessage();
    void sameNameTwiceIsRefused();
    void folderInTheWay();
    void nameStaysInFolder();
    void failedStampStillNamesAFile();
};

void TestDebuggingTools::writesFileAndMessage_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("fileName");

    // Style 4 gives the stamp with seconds, "260307_090504", and style 1 gives only "260307". The
    // name follows the stamp unchanged, then ".txt".
    QTest::newRow("plain") << "a\tb\nc"
                           << "_Poly_props" << 4 << "260307_090504_Poly_props.txt";
    QTest::newRow("no line end at the end") << "last line"
                                            << " x:y/z" << 7 << "260307_090504Aa_x_y_z.txt";
    const QString fifty = QString(50, QLatin1Char('n'));
    // 13 + 50 + 4 is 67 characters. The cut to 60 keeps 13 stamp characters and 47 of the name, so
    // no extension is left.
    QTest::newRow("extension cut off") << "x" << fifty << 4 << "260307_090504" + fifty.left(47);
    QTest::newRow("extension cut short")
        << "x" << fifty.left(45) << 4 << "260307_090504" + fifty.left(45) + ".t";
    QTest::newRow("empty content") << ""
                                   << "_e" << 1 << "260307_e.txt";
    QTest::newRow("non-ASCII") << QString::fromUtf8("B\u00f6 \u20ac") << "_u" << 1
                               << "260307_u.txt";
}

void TestDebuggingTools::writesFileAndMessage()
{
    QFETCH(QString, content);
    QFETCH(QString, name);
    QFETCH(int, style);
    QFETCH(QString, fileName);
    FakePlatform fake;
    DebuggingTools::diskText(content, name, style);
    QCOMPARE(fake.events,
             QStringList{"box: A file: " + fileName + " was created in the DeBug folder"});
    QCOMPARE(QDir(fake.working + "/DeBug").entryList(QDir::Files), QStringList{fileName});
    // The content is written as given, in UTF-8. No line end is added, and empty content makes an
    // empty file.
    QCOMPARE(readAll(fake.working + "/DeBug/" + fileName), content.toUtf8());
}

void TestDebuggingTools::sameNameTwiceIsRefused()
{
    FakePlatform fake;
    DebuggingTools::diskText("first", "_same", 4);
    fake.clear();
    // The same style and name on the fixed clock build the same name as the first write.
    DebuggingTools::diskText("second", "_same", 4);
    QCOMPARE(fake.events, kOops);
    // The refusal leaves the first file's content in place.
    QCOMPARE(readAll(fake.working + "/DeBug/260307_090504_same.txt"), QByteArray("first"));
}

void TestDebuggingTools::folderInTheWay()
{
    FakePlatform fake;
    // A plain file named DeBug takes the folder's place, so the folder cannot be made and the
    // write fails.
    QFile inTheWay(fake.working + "/DeBug");
    QVERIFY(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();
    DebuggingTools::diskText("x", "_y", 4);
    QCOMPARE(fake.events, kOops);
    // The file in the way is left empty, with nothing written into it.
    QCOMPARE(QFileInfo(fake.working + "/DeBug").size(), 0);
}

void TestDebuggingTools::nameStaysInFolder()
{
    FakePlatform fake;
    // Each slash becomes an underscore, so the name cannot reach a folder above DeBug.
    DebuggingTools::diskText("x", "/../../escape", 1);
    QCOMPARE(QDir(fake.working + "/DeBug").entryList(QDir::Files),
             QStringList{"260307_.._.._escape.txt"});
    // No file ends up anywhere under the fake's root.
    QCOMPARE(QDir(fake.root()).entryList(QDir::Files), QStringList());
}

void TestDebuggingTools::failedStampStillNamesAFile()
{
    // The stamp's failure is reported and leaves ".txt" alone, which the cleaner keeps from
    // becoming a hidden file.
    FakePlatform fake;
    // An invalid time makes the stamp fail.
    fake.fixedNow = QDateTime();
    DebuggingTools::diskText("x", "", 4);
    // The stamp's failure comes first, as a log line and then a box, and the write still goes
    // ahead under the name "_txt".
    QCOMPARE(fake.events,
             QStringList({"log: Exception - ReturnString.rsAlphaDateTime",
                          "box: Exception - CLASS: ReturnString * METHOD: rsAlphaDateTime\n"
                          "ReturnString.rsAlphaDateTime",
                          "box: A file: _txt was created in the DeBug folder"}));
    QCOMPARE(readAll(fake.working + "/DeBug/_txt"), QByteArray("x"));
}

QTEST_GUILESS_MAIN(TestDebuggingTools)
#include "tst_debuggingtools.moc"
