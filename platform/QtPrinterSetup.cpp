/*
 * Keeps the printer set-up's settings in a shared QPrinter and reports every size in pixels of
 * that printer's single resolution. settle finds the highest resolution the printer offers, and
 * applyLimits lowers it by the two limits; the constructor, pdf, setSetupString, PageSetupDialog
 * and readChosenPrinter each end in settle. SetupString writes the settings as compact JSON that
 * setSetupString reads back, and renewPrinter uses that pair to move them onto a fresh QPrinter.
 * beginJob hands the QPrinter to a PrinterGraphics and keeps only a weak hold on the job, so
 * SetupString can report the job's PDF path while it lives.
 */
#include "platform/QtPrinterSetup.h"

#include "platform/Exceptions.h"
#include "platform/Graphics.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageLayout>
#include <QPrinter>

#include <algorithm>
#include <utility>

namespace vp {

namespace {
// Marks a string as a set-up string; setSetupString rejects JSON whose "kind" differs.
const QString kSetupKind = QStringLiteral("vp-printer-setup");

// A probe in high-resolution mode with the same format and printer gives a starting value, and the
// printer's listed resolutions can only raise it: probe 600 with a list of {300, 1200} gives 1200.
// If both give nothing above zero, the printer's current resolution is used.
int highestOffered(const QPrinter& printer)
{
    // A printer in high-resolution mode starts at its best; some also list what they support.
    QPrinter probe(QPrinter::HighResolution);
    probe.setOutputFormat(printer.outputFormat());
    // The name only matters for native output, and an empty name leaves the probe on its own
    // printer.
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty())
        probe.setPrinterName(printer.printerName());
    int best = probe.resolution();
    for (int r : printer.supportedResolutions())
        best = std::max(best, r);
    return best > 0 ? best : printer.resolution();
}

QRect paintRect(const QPrinter& p)
{
    // Offsets are relative to the full page, so the left and top of this rectangle are the margins
    // in pixels.
    return p.pageLayout().paintRectPixels(p.resolution());
}
QRect fullRect(const QPrinter& p)
{
    return p.pageLayout().fullRectPixels(p.resolution());
}
} // namespace

QtPrinterSetup::QtPrinterSetup() : m_printer(std::make_shared<QPrinter>(QPrinter::HighResolution))
{
    settle();
}

Ref<QtPrinterSetup> QtPrinterSetup::pdf(const QString& pdfFile)
{
    auto setup = std::make_shared<QtPrinterSetup>();
    setup->m_printer->setOutputFormat(QPrinter::PdfFormat);
    setup->m_printer->setOutputFileName(pdfFile);
    // Settled again because the output format changes what is offered.
    setup->settle();
    return setup;
}

QtPrinterSetup::~QtPrinterSetup() = default;

void QtPrinterSetup::settle()
{
    m_offered = highestOffered(*m_printer);
    applyLimits();
}

void QtPrinterSetup::applyLimits()
{
    // A QPrinter has one resolution for both axes: the tighter limit holds for both.
    int r = m_offered;
    if (m_maxH > 0) r = std::min(r, m_maxH);
    if (m_maxV > 0) r = std::min(r, m_maxV);
    if (r > 0 && m_printer->resolution() != r) m_printer->setResolution(r);
}

void QtPrinterSetup::setMaxHorizontalResolution(int dpi)
{
    // Zero or less clears the limit, stored as -1, which applyLimits and setSetupString both treat
    // as no limit.
    m_maxH = dpi > 0 ? dpi : -1;
    applyLimits();
}

void QtPrinterSetup::setMaxVerticalResolution(int dpi)
{
    m_maxV = dpi > 0 ? dpi : -1;
    applyLimits();
}

int QtPrinterSetup::HorizontalResolution() const
{
    return m_printer->resolution();
}
int QtPrinterSetup::VerticalResolution() const
{
    return m_printer->resolution();
}
int QtPrinterSetup::Width() const
{
    return paintRect(*m_printer).width();
}
int QtPrinterSetup::Height() const
{
    return paintRect(*m_printer).height();
}
int QtPrinterSetup::PageWidth() const
{
    return fullRect(*m_printer).width();
}
int QtPrinterSetup::PageHeight() const
{
    return fullRect(*m_printer).height();
}
int QtPrinterSetup::PageLeft() const
{
    // Negative of the margin: with a 100-pixel left margin this gives -100, so the paper's edge
    // lies left of the drawing origin.
    return -paintRect(*m_printer).left();
}
int QtPrinterSetup::PageTop() const
{
    return -paintRect(*m_printer).top();
}

bool QtPrinterSetup::Landscape() const
{
    return m_printer->pageLayout().orientation() == QPageLayout::Landscape;
}

void QtPrinterSetup::setLandscape(bool landscape)
{
    m_printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QString QtPrinterSetup::SetupString() const
{
    const QPageLayout layout = m_printer->pageLayout();
    const QPageSize size = layout.pageSize();
    const QMarginsF m = layout.margins();
    QJsonObject o;
    o[QStringLiteral("kind")] = kSetupKind;
    o[QStringLiteral("format")] = m_printer->outputFormat() == QPrinter::PdfFormat
                                      ? QStringLiteral("pdf")
                                      : QStringLiteral("native");
    o[QStringLiteral("printer")] = m_printer->printerName();
    // While the last job lives and prints on this same QPrinter, its PDF path is written in place
    // of the output file name the printer now carries.
    const auto job = m_job.lock();
    o[QStringLiteral("file")] =
        job && job->printsOn(*m_printer) ? job->pdfPath() : m_printer->outputFileName();
    // Both the standard id and the defining size are written, so a custom size can be rebuilt from
    // width, height, units and name.
    o[QStringLiteral("sizeId")] = int(size.id());
    const QSizeF pt = size.definitionSize();
    o[QStringLiteral("sizeUnits")] = int(size.definitionUnits());
    o[QStringLiteral("sizeW")] = pt.width();
    o[QStringLiteral("sizeH")] = pt.height();
    o[QStringLiteral("sizeName")] = size.name();
    o[QStringLiteral("landscape")] = layout.orientation() == QPageLayout::Landscape;
    o[QStringLiteral("marginUnits")] = int(layout.units());
    o[QStringLiteral("margins")] = QJsonArray{m.left(), m.top(), m.right(), m.bottom()};
    o[QStringLiteral("fullPage")] = m_printer->fullPage();
    o[QStringLiteral("color")] = m_printer->colorMode() == QPrinter::Color;
    o[QStringLiteral("duplex")] = int(m_printer->duplex());
    o[QStringLiteral("copies")] = m_printer->copyCount();
    o[QStringLiteral("collate")] = m_printer->collateCopies();
    o[QStringLiteral("paperSource")] = int(m_printer->paperSource());
    o[QStringLiteral("maxH")] = m_maxH;
    o[QStringLiteral("maxV")] = m_maxV;
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

void QtPrinterSetup::setSetupString(const QString& setup)
{
    // A document that is not an object gives an empty object and fails the checks. Every check
    // comes before the printer is touched, so a rejected string leaves the set-up unchanged.
    const QJsonDocument doc = QJsonDocument::fromJson(setup.toUtf8());
    const QJsonObject o = doc.object();
    const QJsonArray m = o.value(QStringLiteral("margins")).toArray();
    if (!doc.isObject() || o.value(QStringLiteral("kind")).toString() != kSetupKind ||
        m.size() != 4)
        throw InvalidArgumentException(QStringLiteral("Not a printer set-up string"));

    const int sizeId = o.value(QStringLiteral("sizeId")).toInt(-1);
    QPageSize size;
    // A missing id (-1), Custom, or an id outside the enum falls back to the defining size.
    if (sizeId >= 0 && sizeId != int(QPageSize::Custom) && sizeId <= int(QPageSize::LastPageSize))
        size = QPageSize(QPageSize::PageSizeId(sizeId));
    else
        size = QPageSize(QSizeF(o.value(QStringLiteral("sizeW")).toDouble(),
                                o.value(QStringLiteral("sizeH")).toDouble()),
                         QPageSize::Unit(o.value(QStringLiteral("sizeUnits")).toInt()),
                         o.value(QStringLiteral("sizeName")).toString());
    if (!size.isValid()) throw InvalidArgumentException(QStringLiteral("No valid page size"));
    const int units = o.value(QStringLiteral("marginUnits")).toInt();
    // The margin unit must lie within QPageLayout's unit range.
    if (units < int(QPageLayout::Millimeter) || units > int(QPageLayout::Cicero))
        throw InvalidArgumentException(QStringLiteral("No valid margin unit"));
    const QPageLayout layout(
        size,
        o.value(QStringLiteral("landscape")).toBool() ? QPageLayout::Landscape
                                                      : QPageLayout::Portrait,
        QMarginsF(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble()),
        QPageLayout::Unit(units));

    if (o.value(QStringLiteral("format")).toString() == QLatin1String("pdf")) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
    } else {
        m_printer->setOutputFormat(QPrinter::NativeFormat);
        const QString name = o.value(QStringLiteral("printer")).toString();
        // An empty name keeps the printer already chosen.
        if (!name.isEmpty()) m_printer->setPrinterName(name);
    }
    m_printer->setOutputFileName(o.value(QStringLiteral("file")).toString());
    m_printer->setPageLayout(layout);
    // A new layout puts the margins back in force: full page goes after it.
    m_printer->setFullPage(o.value(QStringLiteral("fullPage")).toBool());
    m_printer->setColorMode(o.value(QStringLiteral("color")).toBool(true) ? QPrinter::Color
                                                                          : QPrinter::GrayScale);
    // Out-of-range duplex and paper-source values are clamped into their enums, not rejected.
    m_printer->setDuplex(QPrinter::DuplexMode(
        std::clamp(o.value(QStringLiteral("duplex")).toInt(), 0, int(QPrinter::DuplexShortSide))));
    // Missing or non-positive copies become 1; a missing collation or paper source keeps the
    // current value.
    m_printer->setCopyCount(std::max(1, o.value(QStringLiteral("copies")).toInt(1)));
    m_printer->setCollateCopies(
        o.value(QStringLiteral("collate")).toBool(m_printer->collateCopies()));
    m_printer->setPaperSource(QPrinter::PaperSource(
        std::clamp(o.value(QStringLiteral("paperSource")).toInt(int(m_printer->paperSource())), 0,
                   int(QPrinter::LastPaperSource))));
    // Missing limits mean none; settle then reapplies whatever limits are set to the resolution
    // the printer offers.
    m_maxH = o.value(QStringLiteral("maxH")).toInt(-1);
    m_maxV = o.value(QStringLiteral("maxV")).toInt(-1);
    settle();
}

bool QtPrinterSetup::PageSetupDialog()
{
    const bool accepted = PrinterSetup::PageSetupDialog();
    settle(); // the dialog may have chosen another printer or touched the resolution
    return accepted;
}

void QtPrinterSetup::renewPrinter()
{
    // Captured before the swap: setSetupString settles the fresh printer and may choose another
    // resolution.
    const QString settings = SetupString();
    const int resolution = m_printer->resolution();
    std::shared_ptr<QPrinter> old =
        std::exchange(m_printer, std::make_shared<QPrinter>(QPrinter::HighResolution));
    try {
        setSetupString(settings);
    } catch (...) {
        m_printer = std::move(old);
        throw;
    }
    // The same printer offers the same; the resolution in force is kept as it stood, so that
    // the window's sheets still fit the pages.
    if (m_printer->resolution() != resolution) m_printer->setResolution(resolution);
}

void QtPrinterSetup::readChosenPrinter()
{
    settle();
}

JobPage QtPrinterSetup::jobPage() const
{
    // What the printer as a paint device will report once the job has begun.
    const int r = m_printer->resolution();
    // Width and height are the paint device's own pixel sizes at the resolution now in force.
    return {r, r, m_printer->width(), m_printer->height()};
}

JobCopies QtPrinterSetup::copiesToPrint() const
{
    // Passes whether the printer can make copies itself, along with the copy count and collation.
    return copiesLeftToProgram(m_printer->supportsMultipleCopies(), m_printer->copyCount(),
                               m_printer->collateCopies());
}

Ref<Graphics> QtPrinterSetup::beginJob()
{
    // The job also gets the shared owner, so the QPrinter outlives a later renewPrinter for as
    // long as the job lasts.
    auto job = std::make_shared<PrinterGraphics>(*m_printer, m_printer);
    // Held weakly, so the set-up never keeps an ended job alive.
    m_job = job;
    return job;
}

} // namespace vp
