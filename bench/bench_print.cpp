// bench_print KAYAK_FILE [PDF_DIR]: the whole print of a design to PDF (every station in one job,
// through the print button and Qt's PDF printer at 300 dpi on Letter), against a bare program that
// replays the very lines, circles, polylines and texts of each sheet with a QPainter into a
// QPdfWriter of the same page. Prints time and bytes per sheet of both, and their ratios. The
// two PDFs (program.pdf, bare.pdf) are left in PDF_DIR when one is given, to compare by eye.
#include "BenchSupport.h"
#include "tests/printing/CountingDevice.h"
#include "tests/support/LetterPdf.h"
#include "tests/support/WinMainTestAccess.h"

#include "platform/testing/FakePrinterSetup.h"

#include <QApplication>
#include <QFile>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <variant>

using namespace vp;

namespace {

// --- recording what the sheets draw, at the paint engine, where QPainter hands it over

struct Style
{
    // The painter state in force when a shape arrives. Each Op holds a full copy, so replay can
    // set all four parts before every shape without tracking what changed between shapes.
    QPen pen;
    QBrush brush;
    QFont font;
    QTransform transform;
};
struct Lines
{
    QList<QLineF> lines;
};
struct Ellipse
{
    QRectF rect;
};
struct Polygon
{
    QPolygonF points;
    // True only when the engine was called with PolylineMode, so replay draws an open polyline;
    // every other mode is replayed as a closed polygon.
    bool open;
};
struct Text
{
    QPointF at;
    QString text;
};
struct Path
{
    QPainterPath path;
};
struct Rects
{
    QList<QRectF> rects;
};
using Shape = std::variant<Lines, Ellipse, Polygon, Text, Path, Rects>;
struct Op
{
    Style style;
    Shape shape;
};
using Page = std::vector<Op>;

class RecordingEngine : public QPaintEngine
{
  public:
    // Claiming every feature leaves QPainter nothing to emulate, so it passes shapes to the
    // overrides below as they are.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    std::vector<Page> pages;
    int unsupported = 0;

    // Each begin() opens a new Page and resets the style to defaults, so one sheet's pen or
    // transform cannot carry into the next.
    bool begin(QPaintDevice*) override
    {
        pages.emplace_back();
        m_style = {};
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    // Only pen, brush, font and transform are recorded. Clipping, opacity and render hints are not
    // stored, so replay does not reproduce them.
    void updateState(const QPaintEngineState& s) override
    {
        if (s.state() & DirtyPen) m_style.pen = s.pen();
        if (s.state() & DirtyBrush) m_style.brush = s.brush();
        if (s.state() & DirtyFont) m_style.font = s.font();
        if (s.state() & DirtyTransform) m_style.transform = s.transform();
    }
    // The lines are copied into the Op because the array belongs to the caller.
    void drawLines(const QLineF* lines, int n) override
    {
        add(Lines{QList<QLineF>(lines, lines + n)});
    }
    void drawRects(const QRectF* rects, int n) override
    {
        add(Rects{QList<QRectF>(rects, rects + n)});
    }
    void drawEllipse(const QRectF& r) override { add(Ellipse{r}); }
    void drawPolygon(const QPointF* p, int n, PolygonDrawMode mode) override
    {
        add(Polygon{QPolygonF(QList<QPointF>(p, p + n)), mode == PolylineMode});
    }
    void drawPath(const QPainterPath& path) override { add(Path{path}); }
    // Text takes the item's own font rather than the last DirtyFont. It is kept as a string and a
    // baseline point, with no glyph positions.
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        Op op{m_style, Text{at, item.text()}};
        op.style.font = item.font();
        pages.back().push_back(op);
    }
    // Pixmaps are only counted, not recorded. main notes in its report when any were skipped.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++unsupported; }

  private:
    // Needs at least one Page, that is, begin() must run before any drawing call.
    void add(Shape shape) { pages.back().push_back(Op{m_style, std::move(shape)}); }
    Style m_style;
};

using RecordingDevice = test::EngineDevice<RecordingEngine>;

// A print job whose pages are recordings.
class RecordingGraphics : public Graphics
{
  public:
    // Painting starts on the device at construction, so the first sheet has a Page before the
    // program draws anything.
    RecordingGraphics(int width, int height, int dpi) : device(width, height, dpi)
    {
        beginOn(&device);
    }
    ~RecordingGraphics() override { finish(); }
    // Ending and restarting the painter on the same device gives each sheet its own recorded Page.
    void NextPage() override
    {
        m_painter.end();
        beginOn(&device);
    }
    int Width() const override { return device.width(); }
    int Height() const override { return device.height(); }
    int Resolution() const override { return device.logicalDpiX(); }
    RecordingDevice device;
};

// The test printer (Letter, 0.25 in all round) whose jobs are recorded.
class RecordingSetup : public FakePrinterSetup
{
  public:
    RecordingSetup() { marginBottomInch = 0.25; }
    Ref<Graphics> beginJob() override
    {
        // The device gets this setup's size and horizontal resolution. The job is kept so main can
        // read its pages after the print.
        job = std::make_shared<RecordingGraphics>(Width(), Height(), HorizontalResolution());
        return job;
    }
    Ref<RecordingGraphics> job;
};

// --- the bare program: the recorded sheets replayed with QPainter into a QPdfWriter

void replay(QPainter& p, const Page& page)
{
    // Transform, pen and brush are set again for every op. The recorded transform already maps
    // into the device, so it replaces rather than composes.
    for (const Op& op : page) {
        p.setTransform(op.style.transform);
        p.setPen(op.style.pen);
        p.setBrush(op.style.brush);
        std::visit(
            [&](const auto& s) {
                using T = std::decay_t<decltype(s)>;
                if constexpr (std::is_same_v<T, Lines>)
                    p.drawLines(s.lines);
                else if constexpr (std::is_same_v<T, Ellipse>)
                    p.drawEllipse(s.rect);
                else if constexpr (std::is_same_v<T, Polygon>)
                    s.open ? p.drawPolyline(s.points) : p.drawPolygon(s.points);
                else if constexpr (std::is_same_v<T, Text>) {
                    // Only text needs the font, so it is set only here.
                    p.setFont(op.style.font);
                    p.drawText(s.at, s.text);
                } else if constexpr (std::is_same_v<T, Path>)
                    p.drawPath(s.path);
                else
                    p.drawRects(s.rects);
            },
            op.shape);
    }
}

// Letter, 0.25 in margins and 300 dpi match the program's PDF page, so the recorded transforms
// land the same way. Antialiasing is off for both.
void barePrint(const std::vector<Page>& pages, const QString& file)
{
    QPdfWriter writer(file);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    writer.setResolution(300);
    QPainter p(&writer);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // newPage() comes before every page but the first, so n recorded pages give n sheets with
        // no blank one at the end.
        if (i > 0) writer.newPage();
        replay(p, pages[i]);
    }
}

qint64 fileSize(const QString& file)
{
    // QFileInfo gives 0 for a file that does not exist, so a missing PDF reports 0 bytes.
    return QFileInfo(file).size();
}

} // namespace

int main(int argc, char* argv[])
{
    // Runs on the offscreen platform unless the caller has chosen one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: bench_print KAYAK_FILE [PDF_DIR]\n");
        return 2;
    }
    QTemporaryDir temporary;
    // Without PDF_DIR the files go into the temporary directory, which is removed when main
    // returns.
    const QDir dir(argc == 3 ? QString::fromLocal8Bit(argv[2]) : temporary.path());
    if (!dir.mkpath(QStringLiteral("."))) return 2;
    FakePlatform fake;
    fake.printerSetupFactory = [] { return test::letterPdfSetup(); };
    winMain w;
    w.show();
    if (!bench::openInWindow(fake, w, QString::fromLocal8Bit(argv[1]))) return 1;

    // What every sheet draws, recorded once from the program's own print.
    auto recorder = std::make_shared<RecordingSetup>();
    // The recorder is swapped in for one print and the PDF setup restored afterwards.
    // printerSetHighestResolution() is called again after each swap.
    Ref<PrinterSetup> pdfSetup = WinMainTestAccess::printer(w).thePrinterSetup;
    WinMainTestAccess::printer(w).thePrinterSetup = recorder;
    w.printerSetHighestResolution();
    fake.printAnswers = {true};
    w.pbPrint()->click();
    // The pages are copied out before the setup is restored, because job belongs to the recorder.
    const std::vector<Page> pages = recorder->job->device.engine.pages;
    WinMainTestAccess::printer(w).thePrinterSetup = pdfSetup;
    w.printerSetHighestResolution();
    const int sheets = int(pages.size());
    std::size_t ops = 0;
    for (const Page& page : pages)
        ops += page.size();
    // No sheets, or any message box text, counts as a failed print.
    if (sheets == 0 || !fake.boxes.isEmpty()) {
        std::fprintf(stderr, "the print failed: %s\n", qPrintable(fake.boxes.join(" | ")));
        return 1;
    }

    const QString programPdf = dir.filePath(QStringLiteral("program.pdf"));
    const QString barePdf = dir.filePath(QStringLiteral("bare.pdf"));
    constexpr int rounds = 5;
    const bench::BestPair ms = bench::bestMs(
        rounds,
        [&] {
            // Each timed round sets the dialog answer again and prints to programPdf, overwriting
            // the previous round's file.
            fake.onPrintDialog = [&](PrinterSetup& s) {
                return test::acceptLetterPdf(s, programPdf);
            };
            w.pbPrint()->click();
        },
        [&] { barePrint(pages, barePdf); });
    const double programMs = ms.first, bareMs = ms.second;
    // Per sheet: 17 sheets and a 340,000-byte file give 20,000 bytes per sheet.
    const double programBytes = double(fileSize(programPdf)) / sheets;
    const double bareBytes = double(fileSize(barePdf)) / sheets;

    std::printf("whole print to PDF: %d stations, %d sheets, %zu drawing calls recorded%s\n",
                w.design().loaded.numberXSEC, sheets, ops,
                recorder->job->device.engine.unsupported ? " (some pixmaps not replayed)" : "");
    std::printf("  program:     %8.2f ms per sheet  %9.0f bytes per sheet\n", programMs / sheets,
                programBytes);
    std::printf("  bare replay: %8.2f ms per sheet  %9.0f bytes per sheet\n", bareMs / sheets,
                bareBytes);
    // Above 1 means the program is slower or larger. For example, 40 ms against 20 ms prints
    // 2.00x.
    std::printf("print ratio: time %.2fx, bytes %.2fx\n", programMs / bareMs,
                programBytes / bareBytes);
    return 0;
}
