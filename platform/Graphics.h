#pragma once
// A print job's page: a painter whose coordinates are printer pixels from the top-left corner of
// the printable area, and the step to the next page. PrinterGraphics draws on a QPrinter (the
// desktop's printers and Qt's PDF printer); ImageGraphics draws each page into an image, for
// tests and for a look at a job without paper. The job ends when the last reference goes.
#include "platform/Exceptions.h"
#include "platform/Ref.h"

#include <QImage>
#include <QList>
#include <QPainter>

#include <memory>

class QFile;
class QPrinter;
class QTemporaryFile;

namespace vp {

class Object2D;

// A print job that could not begin. Its message is one plain line naming the file or printer
// and what went wrong.
class JobNotBegunException : public IOException
{
  public:
    using IOException::IOException;
};

// A page that could not be had because the job's file could not be written on (a full disk):
// nothing more of the job can be printed, and its end names the file as incomplete.
class OutputCutShortException : public IOException
{
  public:
    using IOException::IOException;
};

class Graphics
{
  public:
    Graphics() = default;
    virtual ~Graphics() = default;
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // The painter of the current page. Throws NilObjectException once the job has ended.
    QPainter& painter();
    // Draws a retained shape (a group, as a rule) on the current page, moved by (x, y).
    void DrawObject(const Object2D& shape, double x, double y);
    // Ends the current page and starts the next one. Throws IOException when the device gives
    // no new page, OutputCutShortException when that is because its file could not be written.
    virtual void NextPage() = 0;
    // The printable area of a page in printer pixels, and its resolution in dots per inch.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual int Resolution() const = 0;
    // Pages begun so far, the current one included.
    int pageCount() const { return m_pages; }
    // Ends the job: the last page is finished and nothing more can be drawn. Returns one plain
    // line when the job's output could not be written whole, else (and once ended) nothing.
    virtual QString finish();

  protected:
    // Opens the painter on `device` the way every page is drawn: pixels, no antialiasing.
    bool beginOn(QPaintDevice* device);
    QPainter m_painter;
    int m_pages = 0;
};

// Whether `path` is a whole PDF file: a regular file that ends with the PDF end-of-file mark,
// white space after it allowed. A file cut short (a full disk) or taken away is not.
bool isWholePdfFile(const QString& path);

class PrinterGraphics : public Graphics
{
  public:
    // Begins the job on `printer`. `held` is `printer` itself, shared, so that the printer lives
    // as long as the job even when its set-up takes a fresh one meanwhile; Nil when the caller
    // keeps the printer alive until the job has ended. Throws JobNotBegunException, saying why,
    // when the printer cannot begin; a file that the printer would have written is then left as
    // it was.
    //
    // A PDF job whose path is a device or a pipe (neither a file nor a folder), which keeps
    // nothing to read back, is written to a temporary file of its own instead, with the
    // printer's output file switched to it until the job ends; that file is checked whole and
    // then copied to the device. The device is opened first: one that cannot be written on
    // refuses the job before it begins.
    PrinterGraphics(QPrinter& printer, std::shared_ptr<QPrinter> held);
    ~PrinterGraphics() override;
    // A PDF job that could not be written to its end is named. A file (or a path where there
    // was none when the job began) is read back once written, and named unless it is there
    // whole. A device's job is copied to it once whole, and named unless the device took it
    // all; its temporary file is removed however the job ends.
    QString finish() override;
    void NextPage() override;
    int Width() const override;
    int Height() const override;
    int Resolution() const override;
    // Whether the job prints on `printer`.
    bool printsOn(const QPrinter& printer) const { return &printer == &m_printer; }
    // The PDF file, device or pipe the job writes, as named when it began (while the job writes
    // a temporary file in a device's place, its printer names that file); empty when it writes
    // none of its own.
    QString pdfPath() const { return m_pdfPath; }

  private:
    void beginThroughTemporaryFile();
    QString finishOnDevice(bool ended);

    QPrinter& m_printer;
    std::shared_ptr<QPrinter> m_held;
    // The PDF file the job writes, as named when it began; empty when it writes none of its own.
    QString m_pdfPath;
    // Whether that path was a file, or nothing yet, when the job began: what is there once the
    // job has ended is then the job's output.
    bool m_readBack = false;
    // Set once the PDF file could not be written on.
    bool m_cutShort = false;
    // For a device: the file the job is written to first, and the device, open for writing.
    std::unique_ptr<QTemporaryFile> m_temporary;
    std::unique_ptr<QFile> m_device;
};

class ImageGraphics : public Graphics
{
  public:
    // Pages of `width` × `height` pixels at `dpi`, white when begun.
    ImageGraphics(int width, int height, int dpi);
    ~ImageGraphics() override;
    void NextPage() override;
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    int Resolution() const override { return m_dpi; }
    // The pages drawn so far; call finish() first for the last page to be complete.
    const QList<QImage>& pages() const { return m_images; }

  private:
    void beginPage();
    int m_width;
    int m_height;
    int m_dpi;
    QList<QImage> m_images;
};

} // namespace vp
