#pragma once
// The example print files of examples/, as a test opens them, the box that names a PDF file the
// disk had no room to finish, and the box in which a print names the failure that stopped it.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace vp::test {

// The bytes of the example `name`; a test that cannot read it stops.
inline QByteArray example(const QString& name)
{
    QFile f(QDir(QStringLiteral(VP_EXAMPLES)).filePath(name));
    if (!f.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(name));
    return f.readAll();
}

// The box at the end of a job whose PDF file `pdf` could not be written to its end.
inline QString incompletePdf(const QString& pdf)
{
    return QStringLiteral("The PDF file \"%1\" is incomplete and cannot be used: it could not be "
                          "written to its end. The disk may be full, or the file was moved or "
                          "deleted while it was written.")
        .arg(QDir::toNativeSeparators(pdf));
}

// The box of the window's print `method` stopped by a failure: "printCrossSection" in the spaced
// form, "printProfile" in the plain one, its reason last.
inline QString printFailure(const QString& method, const QString& reason, bool spaced)
{
    const QStringList lines =
        spaced
            ? QStringList{QStringLiteral(" - - - Exception - - - "),
                          QStringLiteral(" CLASS : winMain"), QStringLiteral(" METHOD : ") + method,
                          QStringLiteral("winMain.") + method, reason}
            : QStringList{QStringLiteral("--- Exception ---"), QStringLiteral("CLASS: winMain"),
                          QStringLiteral("METHOD: ") + method, QStringLiteral("winMain.") + method,
                          reason};
    return lines.join(QLatin1Char('\n'));
}

} // namespace vp::test
