// docpictures, run as the README's picture script runs it: the sheets of a montage placed by
// their ids, ids it cannot place refused, the main window shot the same bytes on every run, and
// a station that is not in the file refused.
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One docpictures run: its exit code, or -1 when it did not end normally or in time, and what it
// wrote on stderr.
struct Run
{
    int code = -1;
    QString err;
};

// Runs the tool built at VP_DOCPICTURES with the offscreen platform forced, so that it needs no
// screen, and waits up to 240 seconds; a run that does not end by then gives the default Run, code
// -1 with no stderr.
Run docpictures(const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VP_DOCPICTURES), args);
    if (!p.waitForFinished(240000)) return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError())};
}

// The box of the pixels of one colour.
QRect boxOf(const QImage& image, QRgb colour)
{
    // Compares only the red, green and blue bits, so the alpha channel never hides a match; the
    // box grows to take in each matching pixel and stays empty when there is none.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) box |= QRect(x, y, 1, 1);
    return box;
}

// SHA-256 of the file's bytes, or an empty array when it cannot be opened.
QByteArray sha(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
               : QByteArray();
}

} // namespace

class TestDocpictures : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase();
    void placesSheetsByTheirIds();
    void refusesIds_data();
    void refusesIds();
    void shootsTheSameWindowEachRun();
    void refusesAStationNotInTheFile();

  private:
    QString sheet(const char* name, QRgb colour);
    QTemporaryDir m_dir;
};

void TestDocpictures::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// A 30 by 40 solid PNG in the test's folder; an empty path when it cannot be saved.
QString TestDocpictures::sheet(const char* name, QRgb colour)
{
    QImage image(30, 40, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = m_dir.filePath(QLatin1String(name) + QStringLiteral(".png"));
    return image.save(path) ? path : QString();
}

void TestDocpictures::placesSheetsByTheirIds()
{
    // Four colours that differ from each other, so each sheet's box is found on its own.
    const QRgb red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF, yellow = 0xFFFF00;
    const QString out = m_dir.filePath(QStringLiteral("montage.png"));
    // Given in no particular order; a column past Z and a row past 9.
    const Run run = docpictures(
        {QStringLiteral("montage"), out, QStringLiteral("AA10=") + sheet("yellow", yellow),
         QStringLiteral("B1=") + sheet("green", green), QStringLiteral("A2=") + sheet("blue", blue),
         QStringLiteral("A1=") + sheet("red", red)});
    QCOMPARE(run.code, 0);
    const QImage image(out);
    QVERIFY(!image.isNull());
    const QRect a1 = boxOf(image, red), b1 = boxOf(image, green), a2 = boxOf(image, blue),
                aa10 = boxOf(image, yellow);
    // Every sheet keeps its 30 by 40 size in the montage.
    for (const QRect& r : {a1, b1, a2, aa10})
        QCOMPARE(r.size(), QSize(30, 40));
    QVERIFY(b1.left() > a1.right());
    QCOMPARE(b1.top(), a1.top());
    QVERIFY(a2.top() > a1.bottom());
    QCOMPARE(a2.left(), a1.left());
    // AA is the 27th column, 10 the tenth row.
    QCOMPARE(aa10.left(), a1.left() + 26 * (b1.left() - a1.left()));
    // Row 10 lies nine row pitches, measured from A1 to A2, below row 1.
    QCOMPARE(aa10.top(), a1.top() + 9 * (a2.top() - a1.top()));
}

void TestDocpictures::refusesIds_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("small letters") << QStringList{"a1"};
    QTest::newRow("row 0") << QStringList{"A0"};
    QTest::newRow("no row") << QStringList{"A"};
    QTest::newRow("no column") << QStringList{"1"};
    QTest::newRow("row first") << QStringList{"1A"};
    // The same id given twice is refused like a malformed one.
    QTest::newRow("twice") << QStringList{"A1", "A1"};
}

void TestDocpictures::refusesIds()
{
    QFETCH(QStringList, ids);
    // One grey sheet serves every id of the row.
    const QString page = sheet("page", 0x808080);
    const QString out = m_dir.filePath(QStringLiteral("refused.png"));
    QStringList args{QStringLiteral("montage"), out};
    for (const QString& id : ids)
        args << id + u'=' + page;
    // Exit code 2 for refused ids, and no montage is left behind.
    QCOMPARE(docpictures(args).code, 2);
    QVERIFY(!QFile::exists(out));
}

void TestDocpictures::shootsTheSameWindowEachRun()
{
    const QString example = QStringLiteral(VP_EXAMPLES "/SampleKayakXsVSPF.txt");
    QByteArray first;
    for (const char* folder : {"shot1", "shot2"}) {
        const QString out = m_dir.filePath(QLatin1String(folder));
        // Shoots station 260 of the cross-section example into its own folder on each run.
        const Run run = docpictures({QStringLiteral("shoot"), example, QStringLiteral("260"), out});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        const QString png = out + QStringLiteral("/main-window.png");
        QVERIFY(!QImage(png).isNull());
        // The shoot also leaves a non-empty sections.pdf beside the picture.
        QVERIFY(QFileInfo(out + QStringLiteral("/sections.pdf")).size() > 0);
        // The first run's hash is kept, and the second run's PNG must match it byte for byte.
        if (first.isEmpty())
            first = sha(png);
        else
            QCOMPARE(sha(png), first);
    }
}

void TestDocpictures::refusesAStationNotInTheFile()
{
    const QString out = m_dir.filePath(QStringLiteral("missing"));
    const Run run =
        docpictures({QStringLiteral("shoot"), QStringLiteral(VP_EXAMPLES "/SampleKayakXsVSPF.txt"),
                     QStringLiteral("265"), out});
    // A station missing from the file gives exit code 1, not the 2 of bad ids, and no picture.
    QCOMPARE(run.code, 1);
    QVERIFY2(run.err.contains(QStringLiteral("no station at 265")), qPrintable(run.err));
    QVERIFY(!QFile::exists(out + QStringLiteral("/main-window.png")));
}

// The test itself needs no GUI; the window is drawn only in the child docpictures process.
QTEST_GUILESS_MAIN(TestDocpictures)
#include "tst_docpictures.moc"
