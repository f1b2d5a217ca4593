// The plumbing every dump shares: the folder, the entry test, files that are never replaced, and
// writes that say why they fell short.
#include "model/DumpFile.h"
#include "platform/Exceptions.h"
#include "platform/testing/FakePlatform.h"
#include "tests/support/FileSizeLimit.h"

#include <QtTest>

#include <sys/stat.h>

using namespace vp;

class TestDumpFile : public QObject
{
    Q_OBJECT
  private slots:
    void folderIsMadeOnceAndKept();
    void folderRefused_data();
    void folderRefused();
    void entries_data();
    void entries();
    void createNewRefusesTakenName();
    void shortWriteSaysWhy_data();
    void shortWriteSaysWhy();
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

void TestDumpFile::folderRefused_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("why"); // %1: the working folder
    QTest::newRow("a file in the way") << "file"
                                       << "%1/DeBug is a file, not a folder";
    QTest::newRow("a pipe in the way") << "pipe"
                                       << "%1/DeBug is not a folder";
    QTest::newRow("read-only folder") << "read-only"
                                      << "The folder %1/DeBug is read-only";
    QTest::newRow("read-only working folder")
        << "read-only base"
        << "The folder %1/DeBug cannot be made: %1 is read-only";
    QTest::newRow("no working folder") << "no base"
                                       << "The folder %1/DeBug cannot be made";
}

void TestDumpFile::folderRefused()
{
    QFETCH(QString, what);
    QFETCH(QString, why);
    FakePlatform fake;
    const QString folder = fake.working + "/DeBug";
    QString readOnly;
    if (what == "file") {
        QFile inTheWay(folder);
        QVERIFY(inTheWay.open(QIODevice::WriteOnly));
    } else if (what == "pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(folder).constData(), 0600), 0);
    } else if (what == "read-only") {
        QVERIFY(QDir().mkdir(folder));
        readOnly = folder;
    } else if (what == "read-only base") {
        readOnly = fake.working;
    } else {
        fake.working = fake.root() + "/missing";
    }
    if (!readOnly.isEmpty()) {
        QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
        if (QFileInfo(readOnly).isWritable()) {
            QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("Running as root, who may write into a read-only folder");
        }
    }
    QString message;
    try {
        DumpFile::debugFolder();
    } catch (const IOException& e) {
        message = e.message();
    }
    if (!readOnly.isEmpty())
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(message, why.arg(fake.working));
    QVERIFY(!QFileInfo(folder).isDir() || what == "read-only");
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

// A disk with less room than the text: Qt takes a text under 16 KB whole into its buffer and fails
// only at the flush, and gives a longer one back short, both without a reason. The write goes on
// until the system refuses it, and its message ends with the system's reason.
void TestDumpFile::shortWriteSaysWhy_data()
{
    QTest::addColumn<int>("room");    // bytes a file may grow to
    QTest::addColumn<int>("size");    // bytes of text
    QTest::addColumn<QString>("why"); // the reason, or nothing when it all fits
    const QString tooLarge = QStringLiteral("File too large");
    QTest::newRow("under 16 KB, no room") << 0 << 4000 << tooLarge;
    QTest::newRow("under 16 KB, part taken") << 1000 << 4000 << tooLarge;
    QTest::newRow("under 16 KB, all taken") << 4000 << 4000 << QString();
    QTest::newRow("over 16 KB, no room") << 0 << 40000 << tooLarge;
    QTest::newRow("over 16 KB, part taken") << 1000 << 40000 << tooLarge;
    QTest::newRow("over 16 KB, all taken") << 40000 << 40000 << QString();
}

void TestDumpFile::shortWriteSaysWhy()
{
    QFETCH(int, room);
    QFETCH(int, size);
    QFETCH(QString, why);
    FakePlatform fake;
    const QString folder = DumpFile::debugFolder();
    QString text;
    for (int i = 0; text.size() < size; ++i)
        text += QString::number(i % 10);
    QString message;
    {
        test::FileSizeLimit full(room);
        if (!full.isSet()) QSKIP("the file size limit cannot be set");
        const auto file = DumpFile::createNew(folder, "d");
        try {
            DumpFile::write(*file, text);
        } catch (const IOException& e) {
            message = e.message();
        }
        file->close();
    }
    QCOMPARE(message,
             why.isEmpty() ? QString() : QString("Writing %1/d failed: %2").arg(folder, why));
    // As much as the disk took is there.
    QFile check(folder + "/d");
    QVERIFY(check.open(QIODevice::ReadOnly));
    QCOMPARE(check.readAll(), text.left(qMin(room, size)).toUtf8());
    QVERIFY(fake.events.isEmpty());
}

QTEST_GUILESS_MAIN(TestDumpFile)
#include "tst_dumpfile.moc"
