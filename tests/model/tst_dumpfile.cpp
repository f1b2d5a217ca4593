// The plumbing every dump shares: the folder, the entry test, and files that are never replaced.
#include "model/DumpFile.h"
#include "platform/Exceptions.h"
#include "platform/testing/FakePlatform.h"

#include <QtTest>

using namespace vp;

class TestDumpFile : public QObject
{
    Q_OBJECT
  private slots:
    void folderIsMadeOnceAndKept();
    void folderBlockedByFile();
    void entries_data();
    void entries();
    void createNewRefusesTakenName();
};

void TestDumpFile::folderIsMadeOnceAndKept()
{
    FakePlatform fake;
    const QString folder = DumpFile::debugFolder();
    QCOMPARE(folder, fake.working + "/DeBug");
    QVERIFY(QFileInfo(folder).isDir());
    QFile kept(folder + "/old");
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.close();
    QCOMPARE(DumpFile::debugFolder(), folder);
    QVERIFY(QFileInfo::exists(folder + "/old"));
    QCOMPARE(DumpFile::takeFolder(fake.desktop, "ZenkDeBug"), fake.desktop + "/ZenkDeBug");
    QVERIFY(fake.events.isEmpty());
}

void TestDumpFile::folderBlockedByFile()
{
    FakePlatform fake;
    QFile inTheWay(fake.working + "/DeBug");
    QVERIFY(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();
    QVERIFY_THROWS_EXCEPTION(IOException, DumpFile::debugFolder());
}

void TestDumpFile::entries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("entry");
    QTest::newRow("plain") << "260307_090504_D3A_x" << true;
    QTest::newRow("inner dots") << "a..b.txt" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("nul") << QString("a") + QChar(0) << false;
}

void TestDumpFile::entries()
{
    QFETCH(QString, name);
    QFETCH(bool, entry);
    QCOMPARE(DumpFile::hasEntry(name), entry);
}

void TestDumpFile::createNewRefusesTakenName()
{
    FakePlatform fake;
    const QString folder = DumpFile::debugFolder();
    {
        const auto file = DumpFile::createNew(folder, "d");
        DumpFile::write(*file, QString::fromUtf8("x\t\u00e9\n"));
    }
    QVERIFY_THROWS_EXCEPTION(IOException, DumpFile::createNew(folder, "d"));
    QFile check(folder + "/d");
    QVERIFY(check.open(QIODevice::ReadOnly));
    QCOMPARE(check.readAll(), QByteArray("x\t\xc3\xa9\n"));
}

QTEST_GUILESS_MAIN(TestDumpFile)
#include "tst_dumpfile.moc"
