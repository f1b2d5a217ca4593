// A print file with very long text in its description lines (the boat's name, the date), as a
// damaged or hostile file has it: the window's description and every sheet of the print show
// each such line cut to 200 characters ending in "…", and the rest of the file reads and
// prints as the example itself does.
#include "app/winMain.h"
#include "model/PrintFileReader.h"
#include "model/PrintFileTypes.h"
#include "platform/Graphics.h"
#include "platform/testing/FakePlatform.h"
#include "platform/testing/FakePrinterSetup.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/ShownMainWindow.h"

#include <QFile>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QtTest>

using namespace vp;
using namespace vp::test;
using vp::testing::ShownMainWindow;

namespace {

const QChar kEllipsis(0x2026);

// The test printer (Letter, 0.25 in all round, printed at 300 dpi) whose jobs are recorded.
class RecordingSetup : public FakePrinterSetup
{
  public:
    RecordingSetup() { marginBottomInch = 0.25; }
    Ref<Graphics> beginJob() override
    {
        ++jobsBegun;
        return std::make_shared<PrinterGraphics>(printer, nullptr);
    }
    RecordingPrinter printer;
};

QByteArray example(const char* name)
{
    QFile f(QStringLiteral(VP_EXAMPLES) + QLatin1Char('/') + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly)) qFatal("cannot read %s", name);
    return f.readAll();
}

// `bytes` with line `number` (from 1) in place of the one there.
QByteArray withLine(const QByteArray& bytes, int number, const QByteArray& line)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines[number - 1] = line;
    return lines.join('\n');
}

// The text lines drawn on each page: the pieces drawn on one baseline, joined.
QMap<int, QStringList> textLinesByPage(const Recording& r)
{
    QMap<int, QMap<double, QString>> pieces;
    for (const Recording::Text& t : r.texts)
        pieces[t.page][t.at.y()] += t.text;
    QMap<int, QStringList> out;
    for (auto page = pieces.cbegin(); page != pieces.cend(); ++page)
        out[page.key()] = page.value().values();
    return out;
}

} // namespace

class TestLongText : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { PrintFileTypes::instantiateTypes(); }
    void cutOnScreenAndOnEverySheet_data();
    void cutOnScreenAndOnEverySheet();
};

void TestLongText::cutOnScreenAndOnEverySheet_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("onScreen");
    QTest::addColumn<QString>("onSheet");
    QTest::addColumn<int>("pages");

    const QByteArray xs = example("SampleKayakXsVSPF.txt");
    const QByteArray pf = example("SampleKayakPfVSPF.txt");
    const QByteArray megabyteName(1 << 20, 'N');
    const QString cutName = QString(199, u'N') + kEllipsis;
    const QByteArray date = QByteArray(201, '7');
    const QString cutDate = QString(199, u'7') + kEllipsis;

    QTest::newRow("stations, 1 MB name")
        << withLine(xs, 2, megabyteName) << "Boat Name: " + cutName << "Name: " + cutName << 30;
    QTest::newRow("stations, long date")
        << withLine(xs, 3, date) << "File Creation Date/Time: " + cutDate << "Created: " + cutDate
        << 30;
    QTest::newRow("profiles, 1 MB name")
        << withLine(pf, 3, megabyteName) << "Boat Name: " + cutName << "Name: " + cutName << 4;
    QTest::newRow("profiles, long date")
        << withLine(pf, 4, date) << "File Created: " + cutDate << "Created: " + cutDate << 4;
}

void TestLongText::cutOnScreenAndOnEverySheet()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, onScreen);
    QFETCH(QString, onSheet);
    QFETCH(int, pages);
    auto setup = std::make_shared<RecordingSetup>();
    ShownMainWindow h;
    h.fake.printerSetupFactory = [setup] { return setup; };
    h.w.Event_Open();
    h.open("longVSPF.txt", file);
    QVERIFY2(h.fake.boxes.isEmpty(), qPrintable(h.fake.boxes.join('|')));
    QVERIFY2(h.w.lzDescription()->text().split('\n').contains(onScreen),
             qPrintable(h.w.lzDescription()->text().left(500)));

    h.fake.printAnswers << true;
    h.w.pbPrint()->click();
    QVERIFY2(h.fake.boxes.isEmpty(), qPrintable(h.fake.boxes.join('|')));
    const Recording& r = setup->printer.recorded();
    QCOMPARE(r.pages, pages);
    const QMap<int, QStringList> lines = textLinesByPage(r);
    QCOMPARE(lines.size(), pages);
    for (auto page = lines.cbegin(); page != lines.cend(); ++page) {
        // Four copies of the description on every sheet, each with the line cut.
        QCOMPARE(page.value().count(onSheet), 4);
        for (const QString& line : page.value())
            QVERIFY2(line.size() <= 250, qPrintable(line.left(80)));
    }
}

QTEST_MAIN(TestLongText)
#include "tst_long_text.moc"
