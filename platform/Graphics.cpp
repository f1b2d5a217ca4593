#include "platform/Graphics.h"

#include "platform/DeviceFile.h"
#include "platform/Exceptions.h"
#include "platform/Shapes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>

namespace vp {

namespace {
// A path as the boxes show it.
QString shown(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// How every line about a job for a device begins: the device as it was chosen.
QString deviceHead(const QString& device)
{
    return QStringLiteral("The PDF could not be written to \"%1\": ").arg(shown(device));
}

// One plain line saying why `printer` could not begin: the file or printer, and what is wrong.
QString whyNotBegun(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const QString path = printer.outputFileName();
        if (path.isEmpty()) return QStringLiteral("No PDF file was named to print into.");
        const QFileInfo file(path);
        const QFileInfo folder(file.absolutePath());
        const QString head =
            QStringLiteral("The PDF file \"%1\" could not be written: ").arg(shown(path));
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

QString Graphics::finish()
{
    if (m_painter.isActive()) m_painter.end();
    return {};
}

bool isWholePdfFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // The mark ends the file; a writer may put an end of line or other white space after it.
    constexpr qint64 kTail = 1024;
    if (file.size() > kTail && !file.seek(file.size() - kTail)) return false;
    QByteArray tail = file.read(kTail);
    auto isWhiteSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\0';
    };
    while (!tail.isEmpty() && isWhiteSpace(tail.back()))
        tail.chop(1);
    return tail.endsWith("%%EOF");
}

bool Graphics::beginOn(QPaintDevice* device)
{
    if (!m_painter.begin(device)) return false;
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    ++m_pages;
    return true;
}

PrinterGraphics::PrinterGraphics(QPrinter& printer, std::shared_ptr<QPrinter> held)
    : m_printer(printer), m_held(std::move(held))
{
    if (m_held && m_held.get() != &printer)
        throw InvalidArgumentException(QStringLiteral("A job holds only its own printer"));
    // A PDF job begins only on a named file, unless the printer draws through an engine of its
    // own and writes no file at all: then there is no file to check. Beginning opens the file,
    // so what the path is gets looked at first.
    if (m_printer.outputFormat() == QPrinter::PdfFormat) {
        m_pdfPath = m_printer.outputFileName();
        const QFileInfo target(m_pdfPath);
        if (!m_pdfPath.isEmpty() && target.exists() && !target.isFile() && !target.isDir()) {
            beginThroughTemporaryFile();
            return;
        }
        m_readBack = !m_pdfPath.isEmpty() && (!target.exists() || target.isFile());
    }
    if (!beginOn(&m_printer)) throw JobNotBegunException(whyNotBegun(m_printer));
}

void PrinterGraphics::beginThroughTemporaryFile()
{
    const QString head = deviceHead(m_pdfPath);
    try {
        m_device = openDeviceForWriting(m_pdfPath);
    } catch (const IOException& e) {
        throw JobNotBegunException(head + e.message() + u'.');
    }
    const QString folder = QDir::tempPath();
    // No folder gives an empty name, which would put the file in the root folder. Qt names it
    // by TMPDIR, or "/tmp" where that is unset or empty; the user is told which.
    if (folder.isEmpty()) {
        QString named = qEnvironmentVariable("TMPDIR");
        if (named.isEmpty()) named = QStringLiteral("/tmp");
        throw JobNotBegunException(head + QStringLiteral("it is made first in the temporary folder "
                                                         "\"%1\", which does not exist.")
                                              .arg(shown(named)));
    }
    m_temporary = std::make_unique<QTemporaryFile>(
        QDir(folder).filePath(QCoreApplication::applicationName() + QStringLiteral("-XXXXXX.pdf")));
    if (!m_temporary->open())
        throw JobNotBegunException(head + QStringLiteral("it is made first in the temporary folder "
                                                         "\"%1\", where no file could be made: %2.")
                                              .arg(shown(folder), m_temporary->errorString()));
    // The printer opens the file by its name; the object removes it when it goes.
    const QString temporary = m_temporary->fileName();
    m_temporary->close();
    m_printer.setOutputFileName(temporary);
    if (!beginOn(&m_printer)) {
        m_printer.setOutputFileName(m_pdfPath);
        throw JobNotBegunException(
            head +
            QStringLiteral("its temporary file \"%1\" could not be opened.").arg(shown(temporary)));
    }
}

PrinterGraphics::~PrinterGraphics()
{
    finish();
}

QString PrinterGraphics::finish()
{
    if (!m_painter.isActive()) return {};
    const bool ended = m_painter.end();
    if (m_temporary) return finishOnDevice(ended);
    if (m_pdfPath.isEmpty()) return {};
    if (ended && !m_cutShort && (!m_readBack || isWholePdfFile(m_pdfPath))) return {};
    return QStringLiteral("The PDF file \"%1\" is incomplete and cannot be used: it could not be "
                          "written to its end. The disk may be full, or the file was moved or "
                          "deleted while it was written.")
        .arg(shown(m_pdfPath));
}

QString PrinterGraphics::finishOnDevice(bool ended)
{
    // However this ends, the temporary file is removed and the device closed.
    const std::unique_ptr<QTemporaryFile> temporary = std::move(m_temporary);
    const std::unique_ptr<QFile> device = std::move(m_device);
    m_printer.setOutputFileName(m_pdfPath);
    const QString written = temporary->fileName();
    // A temporary file that is not whole is the temporary folder's fault, not the device's.
    const QString notWhole =
        deviceHead(m_pdfPath) +
        QStringLiteral("it is made first in the temporary folder \"%1\", and it could not be "
                       "written there to its end; that folder's disk may be full. Nothing was "
                       "written to \"%2\".")
            .arg(shown(QFileInfo(written).absolutePath()), shown(m_pdfPath));
    if (!ended || m_cutShort || !isWholePdfFile(written)) return notWhole;
    QString why;
    try {
        why = copyWholeFile(written, *device);
    } catch (const IOException&) {
        return notWhole;
    }
    return why.isEmpty() ? QString() : deviceHead(m_pdfPath) + why + u'.';
}

void PrinterGraphics::NextPage()
{
    if (!m_painter.isActive()) throw NilObjectException(QStringLiteral("No print job"));
    if (!m_printer.newPage()) {
        // A PDF printer gives no page once writing its file has failed.
        if (m_printer.outputFormat() == QPrinter::PdfFormat) {
            m_cutShort = true;
            throw OutputCutShortException(QStringLiteral("The PDF file could not be written on"));
        }
        throw IOException(QStringLiteral("The printer gave no new page"));
    }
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
