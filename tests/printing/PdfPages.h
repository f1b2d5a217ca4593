#pragma once
// Reading a printed PDF back with poppler's tools: its page count, each page's text, each page
// rendered to an image at a given resolution without antialiasing, and what poppler finds wrong
// in it.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace vp::test {

inline QString runTool(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(120000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int pdfPageCount(const QString& pdf)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(u'\n'))
        if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

inline QString pdfPageText(const QString& pdf, int page)
{
    return runTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                    QString::number(page), pdf, QStringLiteral("-")});
}

// The text of every page, in order (pdftotext ends each page with a form feed).
inline QStringList pdfPagesText(const QString& pdf)
{
    QStringList pages =
        runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// What poppler reports while it reads every page through, drawing included, one report a line
// ("Syntax Error (1747): No current point in closepath"); empty for a sound file. A file that
// cannot be read, or a tool that does not run, is reported too, never passed over.
inline QString pdfReadErrors(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!p.waitForFinished(120000))
        return QStringLiteral("pdftotext did not run: ") + p.errorString();
    const QString errors = QString::fromUtf8(p.readAllStandardError()).trimmed();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("pdftotext failed (%1): %2").arg(p.exitCode()).arg(errors);
    return errors;
}

// pdftoppm's arguments that render at `dpi` without antialiasing, as PNG.
inline QStringList pdfRenderArguments(int dpi)
{
    return {QStringLiteral("-r"),  QString::number(dpi),        QStringLiteral("-aa"),
            QStringLiteral("no"),  QStringLiteral("-aaVector"), QStringLiteral("no"),
            QStringLiteral("-png")};
}

// Page `page` (from 1) rendered at `dpi` into `folder`.
inline QImage pdfPageImage(const QString& pdf, int page, int dpi, const QString& folder)
{
    const QString prefix = folder + QStringLiteral("/page%1").arg(page);
    runTool(QStringLiteral("pdftoppm"),
            pdfRenderArguments(dpi) + QStringList{QStringLiteral("-f"), QString::number(page),
                                                  QStringLiteral("-l"), QString::number(page),
                                                  QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Every page rendered at `dpi`, in order, into `folder` (which is emptied first): one run of
// pdftoppm for the whole file.
inline QList<QImage> pdfPageImages(const QString& pdf, int dpi, const QString& folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    runTool(QStringLiteral("pdftoppm"),
            pdfRenderArguments(dpi) + QStringList{pdf, folder + QStringLiteral("/p")});
    QList<QImage> pages;
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("p-*.png")}, QDir::Files, QDir::Name);
    for (const QString& name : names)
        pages << QImage(QDir(folder).filePath(name)).convertToFormat(QImage::Format_RGB32);
    return pages;
}

} // namespace vp::test
