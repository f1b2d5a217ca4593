// docpictures: the README's pictures, made by the program itself without a screen, the same
// bytes on every run (scripts/make-docs-pictures.sh drives it).
//
//   docpictures shoot FILE POSITION OUTDIR
//     Runs the whole program on the cross-section file FILE as a user would, with the scripted
//     platform and its fixed clock: "Open File (Any)" on a copy of FILE, Next until the station
//     at POSITION is shown, then saves the main window as OUTDIR/main-window.png and prints
//     every station through the print button into OUTDIR/sections.pdf (Qt's PDF printer,
//     Letter, portrait, 0.25 in margins, at the program's 300 dpi). Fails when the station is
//     not in the file or when the program showed any message.
//
//   docpictures sheet IN.png OUT.png
//     Saves one rendered sheet again as a plain PNG with no text chunks.
//
//   docpictures montage OUT.png ID=PAGE.png ...
//     Lays rendered sheets out as they go together: column A on the left, then B, C, ...,
//     AA, AB, ...; row 1 at the top, then 2, 3, ...; each sheet with its id above it.
//
// Exits 0 on success, 1 when the work failed, 2 for bad arguments.
#include "app/App.h"
#include "app/winMain.h"
#include "model/PrintFileTypes.h"
#include "platform/testing/FakePlatform.h"
#include "tests/support/LetterPdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>

using namespace vp;

namespace {

int usage(const char* why)
{
    std::fprintf(stderr,
                 "docpictures: %s\n"
                 "usage: docpictures shoot FILE POSITION OUTDIR\n"
                 "       docpictures sheet IN.png OUT.png\n"
                 "       docpictures montage OUT.png ID=PAGE.png ...\n",
                 why);
    return 2;
}

int fail(const QString& why)
{
    std::fprintf(stderr, "docpictures: %s\n", qPrintable(why));
    return 1;
}

// A fresh image holds no text chunks, so the PNG carries nothing that differs between runs.
bool savePng(const QImage& image, const QString& path)
{
    QImage plain(image.size(), QImage::Format_RGB32);
    plain.fill(Qt::white);
    QPainter p(&plain);
    p.drawImage(0, 0, image);
    p.end();
    return plain.save(path, "PNG", 9);
}

// --- shoot

struct Shot
{
    QString error;
    QImage window;
    QStringList boxes;
};

void shootInWindow(FakePlatform& fake, winMain& w, const QString& file, int position,
                   const QString& pdf, Shot& shot)
{
    fake.openFileAnswers = QStringList{file};
    w.pbOpenFileAny()->click();
    if (w.design().loaded.crossSecOrProfile != 0) {
        shot.error = QStringLiteral("the file did not load as cross-sections");
        return;
    }
    // Next, as a user steps, until the location label shows the station.
    const QString wanted = QString::number(position);
    for (int step = 0; step <= w.design().loaded.numberXSEC; ++step) {
        if (w.labLocXS()->text() == wanted) break;
        if (!w.pbSlideNext()->isVisible() || !w.pbSlideNext()->isEnabled()) break;
        w.pbSlideNext()->click();
    }
    if (w.labLocXS()->text() != wanted) {
        shot.error = QStringLiteral("no station at %1").arg(position);
        return;
    }
    QCoreApplication::processEvents();
    shot.window = w.grab().toImage();

    fake.onPrintDialog = [pdf](PrinterSetup& setup) { return test::acceptLetterPdf(setup, pdf); };
    w.pbPrint()->click();
    fake.onPrintDialog = nullptr;
}

int shoot(int argc, char* argv[])
{
    if (argc != 5) return usage("shoot takes FILE POSITION OUTDIR");
    const QFileInfo source(QFile::decodeName(argv[2]));
    if (!source.isFile()) return usage("FILE does not exist");
    bool isNumber = false;
    const int position = QString::fromLocal8Bit(argv[3]).toInt(&isNumber);
    if (!isNumber) return usage("POSITION is no whole number");
    QDir out(QFile::decodeName(argv[4]));
    if (!out.mkpath(QStringLiteral("."))) return usage("OUTDIR cannot be made");
    out.makeAbsolute();
    const QString png = out.filePath(QStringLiteral("main-window.png"));
    const QString pdf = out.filePath(QStringLiteral("sections.pdf"));
    QFile::remove(png);
    QFile::remove(pdf);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    PrintFileTypes::instantiateTypes();
    // The scripted platform keeps its fixed clock, so the sheets' "Printed:" line never changes;
    // the print file is a copy in its own folder, so the program cannot touch the original.
    FakePlatform fake;
    fake.printerSetupFactory = [] { return test::letterPdfSetup(); };
    const QString file = QDir(fake.documents).filePath(source.fileName());
    if (!QFile::copy(source.absoluteFilePath(), file)) return fail("FILE cannot be copied");

    Shot shot;
    {
        App app(argc, argv);
        winMain* w = openMainWindow(app);
        QTimer::singleShot(0, w, [&] {
            shootInWindow(fake, *w, file, position, pdf, shot);
            w->pbQuit()->click();
        });
        App::exec();
        closeWindows();
    }
    if (!shot.error.isEmpty()) return fail(shot.error);
    if (!fake.boxes.isEmpty())
        return fail(QStringLiteral("the program said:\n") + fake.boxes.join(QLatin1Char('\n')));
    if (shot.window.isNull() || !savePng(shot.window, png))
        return fail(QStringLiteral("%1 cannot be written").arg(png));
    if (!QFileInfo(pdf).isFile()) return fail(QStringLiteral("nothing was printed"));
    std::printf("%s\n%s\n", qPrintable(png), qPrintable(pdf));
    return 0;
}

// --- sheet

int sheet(int argc, char* argv[])
{
    if (argc != 4) return usage("sheet takes IN.png OUT.png");
    const QImage image(QFile::decodeName(argv[2]));
    if (image.isNull()) return fail(QStringLiteral("%1 is no picture").arg(argv[2]));
    if (!savePng(image, QFile::decodeName(argv[3])))
        return fail(QStringLiteral("%1 cannot be written").arg(argv[3]));
    return 0;
}

// --- montage

struct Placed
{
    QString id;
    int col = 0; // from 0
    int row = 0; // from 0
    QImage image;
};

// "B3" is column 1, row 2 (from 0); "AA10" is column 26, row 9. False for anything else.
bool parseSheetId(const QString& id, int& col, int& row)
{
    static const QRegularExpression form(QStringLiteral("^([A-Z]+)([1-9][0-9]*)$"));
    const QRegularExpressionMatch m = form.match(id);
    if (!m.hasMatch()) return false;
    qint64 c = 0;
    for (const QChar letter : m.captured(1)) {
        c = c * 26 + (letter.unicode() - 'A' + 1);
        if (c > 10000) return false;
    }
    bool ok = false;
    const int r = m.captured(2).toInt(&ok);
    if (!ok || r > 10000) return false;
    col = int(c) - 1;
    row = r - 1;
    return true;
}

int montage(int argc, char* argv[])
{
    if (argc < 4) return usage("montage takes OUT.png and at least one ID=PAGE.png");
    QList<Placed> sheets;
    int cols = 0, rows = 0, cellW = 0, cellH = 0;
    for (int i = 3; i < argc; ++i) {
        const QString arg = QFile::decodeName(argv[i]);
        const qsizetype eq = arg.indexOf(QLatin1Char('='));
        Placed s;
        s.id = arg.left(eq);
        if (eq <= 0 || !parseSheetId(s.id, s.col, s.row))
            return usage("each sheet is ID=PAGE.png with an id such as A1");
        for (const Placed& other : sheets)
            if (other.id == s.id) return usage("a sheet id is given twice");
        s.image = QImage(arg.mid(eq + 1));
        if (s.image.isNull()) return fail(QStringLiteral("%1 is no picture").arg(arg.mid(eq + 1)));
        cols = std::max(cols, s.col + 1);
        rows = std::max(rows, s.row + 1);
        cellW = std::max(cellW, s.image.width());
        cellH = std::max(cellH, s.image.height());
        sheets << s;
    }

    constexpr int gap = 16;
    constexpr int label = 22;
    const qint64 width = qint64(cols) * (cellW + gap) + gap;
    const qint64 height = qint64(rows) * (cellH + label + gap) + gap;
    if (width > 20000 || height > 20000) return fail(QStringLiteral("the montage is too large"));
    QImage canvas(int(width), int(height), QImage::Format_RGB32);
    canvas.fill(QColor(0xD0, 0xD0, 0xD0));
    QPainter p(&canvas);
    QFont font = p.font();
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    for (const Placed& s : sheets) {
        const int x = gap + s.col * (cellW + gap);
        const int y = gap + s.row * (cellH + label + gap);
        p.setPen(Qt::black);
        p.drawText(QRect(x, y, cellW, label), Qt::AlignHCenter | Qt::AlignTop, s.id);
        p.drawImage(x, y + label, s.image);
        p.setPen(QColor(0x70, 0x70, 0x70));
        p.drawRect(x - 1, y + label - 1, s.image.width() + 1, s.image.height() + 1);
    }
    p.end();
    if (!savePng(canvas, QFile::decodeName(argv[2])))
        return fail(QStringLiteral("%1 cannot be written").arg(argv[2]));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) return usage("a command is needed");
    const QByteArray command(argv[1]);
    if (command == "shoot") return shoot(argc, argv);
    // Text on the montage needs fonts, hence an application, though never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (command == "sheet") return sheet(argc, argv);
    if (command == "montage") return montage(argc, argv);
    return usage("the command is shoot, sheet or montage");
}
