#include "platform/Graphics.h"

#include "platform/Exceptions.h"
#include "platform/PrinterSetup.h"
#include "platform/Shapes.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>

namespace vp {

namespace {
// One plain line saying why `printer` could not begin: the file or printer, and what is wrong.
QString whyNotBegun(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const QString path = printer.outputFileName();
        if (path.isEmpty()) return QStringLiteral("No PDF file was named to print into.");
        const QFileInfo file(path);
        const QFileInfo folder(file.absolutePath());
        const QString head = QStringLiteral("The PDF file \"%1\" could not be written: ")
                                 .arg(QDir::toNativeSeparators(file.absoluteFilePath()));
        if (file.isDir()) return head + QStringLiteral("that name is a folder.");
        if (!folder.exists()) return head + QStringLiteral("its folder does not exist.");
        if (!folder.isDir()) return head + QStringLiteral("its folder is a file.");
        if (file.exists() && !file.isWritable())
            return head + QStringLiteral("the file is read-only.");
        if (!folder.isWritable()) return head + QStringLiteral("its folder is read-only.");
        return head + QStringLiteral("it could not be opened.");
    }
    return QStringLiteral("The printer \"%1\" could not begin printing: it may be switched off, "
                          "busy or no longer there.")
        .arg(printer.printerName());
}
} // namespace

QPainter& Graphics::painter()
{
    if (!m_painter.isActive()) throw NilObjectException(QStringLiteral("No page to draw on"));
    return m_painter;
}

void Graphics::DrawObject(const Object2D& shape, double x, double y)
{
    shape.paint(painter(), QPointF(x, y));
}

void Graphics::finish()
{
    if (m_painter.isActive()) m_painter.end();
}

bool Graphics::beginOn(QPaintDevice* device)
{
    if (!m_painter.begin(device)) return false;
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    ++m_pages;
    return true;
}

PrinterGraphics::PrinterGraphics(QPrinter& printer, Ref<PrinterSetup> keepAlive)
    : m_printer(printer), m_keepAlive(std::move(keepAlive))
{
    if (!beginOn(&m_printer)) throw JobNotBegunException(whyNotBegun(m_printer));
}

PrinterGraphics::~PrinterGraphics()
{
    finish();
}

void PrinterGraphics::NextPage()
{
    if (!m_painter.isActive()) throw NilObjectException(QStringLiteral("No print job"));
    if (!m_printer.newPage()) throw IOException(QStringLiteral("The printer gave no new page"));
    ++m_pages;
}

int PrinterGraphics::Width() const
{
    return m_printer.width();
}
int PrinterGraphics::Height() const
{
    return m_printer.height();
}
int PrinterGraphics::Resolution() const
{
    return m_printer.resolution();
}

ImageGraphics::ImageGraphics(int width, int height, int dpi)
    : m_width(width), m_height(height), m_dpi(dpi)
{
    if (width <= 0 || height <= 0 || dpi <= 0)
        throw InvalidArgumentException(QStringLiteral("A page needs a positive size"));
    beginPage();
}

ImageGraphics::~ImageGraphics()
{
    finish();
}

void ImageGraphics::beginPage()
{
    QImage page(m_width, m_height, QImage::Format_ARGB32);
    if (page.isNull()) throw IOException(QStringLiteral("No memory for a page"));
    page.fill(Qt::white);
    // Fonts sized in points come out at the page's own resolution.
    const int dpm = qRound(m_dpi / 0.0254);
    page.setDotsPerMeterX(dpm);
    page.setDotsPerMeterY(dpm);
    m_images.append(page);
    if (!beginOn(&m_images.last())) throw IOException(QStringLiteral("Cannot draw on a page"));
}

void ImageGraphics::NextPage()
{
    if (!m_painter.isActive()) throw NilObjectException(QStringLiteral("No print job"));
    m_painter.end();
    beginPage();
}

} // namespace vp
