#include "model/PolyMorph.h"

#include "model/DumpFile.h"
#include "model/ReturnString.h"
#include "platform/Exceptions.h"
#include "platform/IntegerRange.h"
#include "platform/Platform.h"
#include "platform/Report.h"

namespace vp::PolyMorph {

namespace {

const QString kModule = QStringLiteral("PolyMorph");

void reportFailure(const char* method)
{
    report::boxedMethod(report::Owner::Class, kModule, QLatin1String(method));
}

// A result of integer arithmetic done wide, or the failure that it does not fit.
int fitted(qint64 value)
{
    if (!isInteger(value))
        throw InvalidArgumentException(
            QStringLiteral("%1 is outside the range of a polygon coordinate").arg(value));
    return static_cast<int>(value);
}

} // namespace

bool checkArray(const Array<int>& values, const QString& caller)
{
    try {
        bool result = true;
        const int u = values.uBound();
        if (u < 6) {
            platform().messageBox(
                QStringLiteral(
                    "Array should be large enough to at least draw a triangle with it: ") +
                caller);
            result = false;
        }
        if (u % 2 != 0) {
            platform().messageBox(QStringLiteral("Array should have even number of elements that "
                                                 "are greater than zero: ") +
                                  caller);
            result = false;
        }
        if (values(1) != values(u - 1)) {
            platform().messageBox(
                QStringLiteral("First and last X values are supposed to be the same: ") + caller);
            result = false;
        }
        if (!result) platform().beep();
        return result;
    } catch (...) {
        reportFailure("checkArray");
    }
    return false;
}

void horizMirrorAtZero(Array<int>& values)
{
    try {
        checkArray(values, QStringLiteral("PolyMorph.horizMirrorAtZero"));
        const int u = values.uBound();
        // Check every value first, so that a failure leaves no half-mirrored outline.
        for (int i = 2; i <= u; i += 2)
            fitted(-qint64(values(i)));
        for (int i = 2; i <= u; i += 2)
            values(i) = -values(i);
    } catch (...) {
        reportFailure("horizMirrorAtZero");
    }
}

void appendVerticalMirror(Array<int>& values)
{
    try {
        checkArray(values, QStringLiteral("PolyMorph.appendVerticalMirror"));
        const int n = values.uBound();
        const int x0 = values(1);
        const int xL = values(n - 1);
        if (x0 != xL) {
            platform().messageBox(QStringLiteral("Logical error in appendVerticalMirror - the "
                                                 "first and last X values are supposed to be the "
                                                 "same"));
            platform().messageBox(QStringLiteral("FirstX: ") + QString::number(x0) +
                                  QStringLiteral("  LastX: ") + QString::number(xL));
            return;
        }
        Array<int> mirrored(n);
        mirrored(0) = -1;
        for (int i = 1; i <= n - 1; i += 2) {
            mirrored(i) = fitted(2 * qint64(x0) - values(i));
            mirrored(i + 1) = values(i + 1);
        }
        // Appended to a copy first, so that a failure cannot leave half an outline.
        Array<int> closed = values;
        for (int j = n; j >= 2; j -= 2) {
            closed.append(mirrored(j - 1));
            closed.append(mirrored(j));
        }
        values = std::move(closed);
    } catch (...) {
        reportFailure("appendVerticalMirror");
    }
}

void offsetValues(Array<int>& values, int dx, int dy)
{
    try {
        checkArray(values, QStringLiteral("PolyMorph.offsetValues"));
        const int u = values.uBound();
        // Check every sum first, so that a failure leaves no half-shifted outline.
        for (int i = 1; i <= u - 1; i += 2)
            fitted(qint64(values(i)) + dx);
        for (int i = 2; i <= u; i += 2)
            fitted(qint64(values(i)) + dy);
        for (int i = 1; i <= u - 1; i += 2)
            values(i) += dx;
        for (int i = 2; i <= u; i += 2)
            values(i) += dy;
    } catch (...) {
        reportFailure("offsetValues");
    }
}

void diskAllDebug(const Array<int>& values)
{
    // A further copy of a sheet repeats its page, not its notes.
    if (DumpFile::inCopy()) return;
    try {
        const QString folder = DumpFile::debugFolder();
        const QString fileName = ReturnString::rsCleanFileName(
            ReturnString::rsAlphaDateTime(7) + QStringLiteral("_PoMo_") +
                QStringLiteral("PolyMorph pArray"),
            35);
        if (!DumpFile::hasEntry(fileName)) {
            platform().beep();
            return;
        }
        QString text = QStringLiteral("PolyMorph") + kLineEnd + QStringLiteral("PolyMorph pArray") +
                       kLineEnd + QStringLiteral("index\tInt1") + kLineEnd;
        for (int i = 0; i <= values.uBound(); ++i)
            text += QString::number(i) + QLatin1Char('\t') + QString::number(values(i)) + kLineEnd;
        const auto file = DumpFile::createNew(folder, fileName);
        try {
            DumpFile::write(*file, text);
        } catch (const IOException&) {
            // A print job writes many notes; on a full disk an empty or cut-off one for each
            // sheet would only mislead whoever reads them.
            file->close();
            QFile::remove(file->fileName());
            throw;
        }
        file->close();
    } catch (const IOException& e) {
        // Its reason names the folder or file and says what is wrong with it.
        if (DumpFile::failureShowsBox())
            report::boxedMethod(report::Owner::Class, kModule, QStringLiteral("diskAllDebug"),
                                e.message());
        else
            platform().debugLog(QStringLiteral("Exception - PolyMorph.diskAllDebug"));
    } catch (...) {
        reportFailure("diskAllDebug");
    }
}

} // namespace vp::PolyMorph
