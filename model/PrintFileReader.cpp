#include "model/PrintFileReader.h"

#include "platform/Exceptions.h"
#include "platform/IntegerRange.h"
#include "platform/Platform.h"
#include "platform/RegularFile.h"
#include "platform/Report.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>
#include <limits>

namespace vp {

namespace {

const QChar kCR(13);
const QChar kTab(9);

// The end of the line that starts at `p`: its first CR or LF, or the end of the bytes.
const char* lineEnd(const char* p, const char* end)
{
    while (p < end && *p != '\n' && *p != '\r')
        ++p;
    return p;
}

// The start of the line after the line end at `p` (CRLF is one line end).
const char* afterLineEnd(const char* p, const char* end)
{
    if (p == end) return p;
    if (*p == '\r' && p + 1 < end && p[1] == '\n') return p + 2;
    return p + 1;
}

[[noreturn]] void fail(int lineNumber, const QString& what)
{
    throw InvalidArgumentException(QStringLiteral("Line %1: %2").arg(lineNumber).arg(what));
}

// A count read from the current line: at least `least` and no more than the lines left.
int count(PrintFileLines& in, int least, const char* what)
{
    const QString line = in.readLine();
    const int n =
        printfile::truncated(printfile::number(line, in.lineNumber(), what), in.lineNumber(), what);
    if (n < least)
        fail(in.lineNumber(),
             QStringLiteral("%1 %2 is below %3").arg(QLatin1String(what)).arg(n).arg(least));
    if (n > in.linesLeft())
        fail(in.lineNumber(), QStringLiteral("%1 %2 is more than the %3 lines left")
                                  .arg(QLatin1String(what))
                                  .arg(n)
                                  .arg(in.linesLeft()));
    return n;
}

// The first `needed` tab-separated fields of a point line, as numbers; an empty field is 0.
// Fields past those needed are neither looked at nor counted.
QList<double> pointFields(PrintFileLines& in, int needed)
{
    const QString line = in.readLine();
    QList<QStringView> fields;
    qsizetype start = 0;
    while (fields.size() < needed) {
        const qsizetype tab = line.indexOf(kTab, start);
        fields << QStringView(line).sliced(start, (tab < 0 ? line.size() : tab) - start);
        if (tab < 0) break;
        start = tab + 1;
    }
    if (fields.size() < needed)
        throw OutOfBoundsException(QStringLiteral("Line %1: point line has %2 fields, needs %3")
                                       .arg(in.lineNumber())
                                       .arg(fields.size())
                                       .arg(needed));
    QList<double> values;
    for (const QStringView field : fields)
        values << printfile::number(field, in.lineNumber(), "point value", true);
    return values;
}

// Sizes a station list to `rows` rows, failing if the list could not be sized.
void sizeList(Dou2Array& list, int rows)
{
    list.myRedim(rows - 1);
    if (list.uBound() != rows - 1)
        throw OutOfBoundsException(QStringLiteral("A point list could not take %1 rows").arg(rows));
}

void sizeList(Dou3Array& list, int rows)
{
    list.myRedim(rows - 1);
    if (list.uBound() != rows - 1)
        throw OutOfBoundsException(
            QStringLiteral("A profile list could not take %1 rows").arg(rows));
}

// Reads one outline of a station: its count line and its point lines.
void readOutline(PrintFileLines& in, LoadedDesign& design, bool hull, int station, int fieldCount)
{
    const int rows = count(in, 0, hull ? "hull point count" : "deck point count");
    Dou2Array& shell = deref(hull ? design.xSecHullShell(station) : design.xSecDeckShell(station));
    sizeList(shell, rows);
    Dou2Array* skin = nullptr;
    if (design.fSkin) {
        skin = &deref(hull ? design.xSecHullSkin(station) : design.xSecDeckSkin(station));
        sizeList(*skin, rows);
    }
    for (int k = 0; k < rows; ++k) {
        const QList<double> v = pointFields(in, fieldCount);
        shell.set(k, v.at(0), v.at(1));
        if (skin) skin->set(k, v.at(2), v.at(3));
    }
}

} // namespace

// --- lines

PrintFileLines::PrintFileLines(const QByteArray& bytes) : m_bytes(bytes)
{
    m_utf8 = QByteArrayView(m_bytes).isValidUtf8();
    if (m_utf8 && m_bytes.startsWith("\xEF\xBB\xBF")) m_at = 3;
    // Counted first, without making any line, so that a count in the file can be checked
    // against the lines left.
    const char* p = m_bytes.constData() + m_at;
    const char* const end = m_bytes.constData() + m_bytes.size();
    qint64 lines = 0;
    while (p < end) {
        p = afterLineEnd(lineEnd(p, end), end);
        ++lines;
    }
    if (!isInteger(lines))
        throw IOException(QStringLiteral("Line %1: the file has more lines than can be counted")
                              .arg(qint64(std::numeric_limits<int>::max()) + 1));
    m_count = static_cast<int>(lines);
}

QByteArray PrintFileLines::readFileBytes(const QString& path)
{
    return readRegularFile(path, kMaxPrintFileBytes);
}

QByteArrayView PrintFileLines::nextLineBytes()
{
    if (m_next >= m_count)
        throw IOException(QStringLiteral("Line %1: missing, the file ends after line %2")
                              .arg(qint64(m_count) + 1)
                              .arg(m_count));
    const char* const begin = m_bytes.constData();
    const char* const end = begin + m_bytes.size();
    const char* const start = begin + m_at;
    const char* const stop = lineEnd(start, end);
    m_at = afterLineEnd(stop, end) - begin;
    ++m_next;
    return QByteArrayView(start, stop);
}

QString PrintFileLines::readLine()
{
    const QByteArrayView line = nextLineBytes();
    if (!m_utf8) return QString::fromLatin1(line);
    // The file's own byte-order mark is already passed over; one at the start of a later line
    // is a character of that line.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8(line);
}

void PrintFileLines::skipLine()
{
    nextLineBytes();
}

QString PrintFileLines::failureReason(const std::exception& e) const
{
    const auto* ours = dynamic_cast<const RuntimeException*>(&e);
    const QString message = ours ? ours->message() : exceptionTypeName(e);
    if (message.startsWith(QLatin1String("Line "))) return message;
    return QStringLiteral("Line %1: %2").arg(m_next).arg(message);
}

PrintFileKind printFileKind(const QString& line1)
{
    const QString tag = line1.left(6);
    if (tag == QLatin1String("xsVSPF")) return PrintFileKind::CrossSection;
    if (tag == QLatin1String("pfVSPF")) return PrintFileKind::Profile;
    return PrintFileKind::Other;
}

// --- numbers

namespace printfile {

QString shownLine(QStringView line)
{
    if (line.size() <= kShownLineChars) return line.toString();
    qsizetype keep = kShownLineChars - 1;
    // A character made of two UTF-16 units is kept whole or left out.
    if (line.at(keep - 1).isHighSurrogate()) --keep;
    return line.first(keep).toString() + QChar(0x2026);
}

double number(QStringView text, int lineNumber, const char* what, bool emptyIsZero)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty() && emptyIsZero) return 0.0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || t.isEmpty())
        fail(lineNumber,
             QStringLiteral("%1 \"%2\" is not a number").arg(QLatin1String(what), shownLine(text)));
    if (!std::isfinite(v))
        fail(lineNumber,
             QStringLiteral("%1 \"%2\" is not finite").arg(QLatin1String(what), shownLine(text)));
    return v;
}

std::optional<int> descriptionInteger(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) return 0;
    bool ok = false;
    const double t = std::trunc(m.capturedView(0).trimmed().toDouble(&ok));
    if (!ok || !truncatesToInteger(t)) return std::nullopt;
    return static_cast<int>(t);
}

int truncated(double value, int lineNumber, const char* what)
{
    const double t = std::trunc(value);
    if (!truncatesToInteger(t))
        fail(lineNumber, QStringLiteral("%1 %2 is outside the Integer range")
                             .arg(QLatin1String(what))
                             .arg(value));
    return static_cast<int>(t);
}

} // namespace printfile

// --- cross-section files

QString readCrossSectionBody(PrintFileLines& in, LoadedDesign& design)
{
    design.profile_Pos_Ht_Dpth.rows().myRedim(-1);

    QString d = QStringLiteral("CROSS_SECTION") + kCR;
    // The name and date are kept as shown, for the description and every sheet alike.
    design.sKayakName = printfile::shownLine(in.readLine());
    d += QStringLiteral("Boat Name: ") + design.sKayakName + kCR;
    design.sCreateDateTime = printfile::shownLine(in.readLine());
    d += QStringLiteral("File Creation Date/Time: ") + design.sCreateDateTime + kCR;
    design.fSkin = in.readLine() == QLatin1String("SKIN YES");
    const QString thickness = in.readLine();
    // A thickness that is no Integer is shown as it stands.
    const std::optional<int> skin = printfile::descriptionInteger(thickness);
    if (!skin || *skin > 0)
        d += QStringLiteral("Skin Thickness: ") + printfile::shownLine(thickness) +
             QStringLiteral("mm") + kCR;
    else
        d += QStringLiteral("No Skin Specified") + kCR;
    in.skipLine();
    const int n = count(in, 1, "station count");
    design.numberXSEC = n;
    in.skipLine();
    const QString intervalLine = in.readLine();
    const std::optional<int> interval = printfile::descriptionInteger(intervalLine);
    in.skipLine();
    const QString scale = printfile::shownLine(in.readLine());
    in.skipLine();

    auto position = [&in](const QString& line) {
        return printfile::truncated(printfile::number(line, in.lineNumber(), "position"),
                                    in.lineNumber(), "position");
    };
    if (n == 1) {
        d += QStringLiteral("Single Cross-Section") + kCR;
        const QString line = in.readLine();
        d += QStringLiteral("Position: ") + printfile::shownLine(line) + kCR;
        d += QStringLiteral("Scale: ") + scale + kCR;
        design.xSecPosition.redim(0);
        design.xSecPosition(0) = position(line);
    } else {
        d += QStringLiteral("Multiple Cross-Sections: ") + QString::number(n) + kCR;
        d += QStringLiteral("Scale: ") + scale + kCR;
        d += QStringLiteral("Interval: ") +
             (interval ? QString::number(*interval) : printfile::shownLine(intervalLine)) +
             QStringLiteral(" cm") + kCR;
        design.xSecPosition.redim(n - 1);
        QString all;
        QString firstFour;
        QString last;
        for (int i = 0; i < n; ++i) {
            const QString line = in.readLine();
            design.xSecPosition(i) = position(line);
            if (i >= 6 && i < n - 1) continue;
            const QString shown = printfile::shownLine(line);
            if (i < 6) all += QStringLiteral(", ") + shown;
            if (i < 4) firstFour += QStringLiteral(", ") + shown;
            last = shown;
        }
        all = all.mid(2);
        firstFour = firstFour.mid(2);
        if (n < 6)
            d += QStringLiteral("Positions: ") + all + kCR;
        else
            d += QStringLiteral("Positions: ") + firstFour + QStringLiteral(" ...") + last + kCR;
    }

    const int fieldCount = design.fSkin ? 4 : 2;
    design.instantiateShell(n);
    if (design.fSkin) design.instantiateSkin(n);
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < 3; ++k)
            in.skipLine();
        readOutline(in, design, true, i, fieldCount);
        for (int k = 0; k < 2; ++k)
            in.skipLine();
        readOutline(in, design, false, i, fieldCount);
    }
    design.crossSecOrProfile = 0;
    return d;
}

// --- profile files

QString readProfileBody(PrintFileLines& in, LoadedDesign& design)
{
    design.xSecPosition.redim(-1);
    design.xSecHullShell.redim(-1);
    design.xSecDeckShell.redim(-1);
    design.xSecHullSkin.redim(-1);
    design.xSecDeckSkin.redim(-1);

    QString d = QStringLiteral("PROFILE") + kCR;
    in.skipLine();
    design.sKayakName = printfile::shownLine(in.readLine());
    d += QStringLiteral("Boat Name: ") + design.sKayakName + kCR;
    design.sCreateDateTime = printfile::shownLine(in.readLine());
    d += QStringLiteral("File Created: ") + design.sCreateDateTime + kCR;
    in.skipLine();
    d += QStringLiteral("Profile Length: ") + printfile::shownLine(in.readLine()) + kCR;
    in.skipLine();
    const int n = count(in, 0, "point count");
    const QString kind = in.readLine();
    QString kindText;
    if (kind == QLatin1String("Bow & Stern")) {
        design.crossSecOrProfile = 3;
        kindText = QStringLiteral("Bow and Stern");
    } else if (kind == QLatin1String("Bow")) {
        design.crossSecOrProfile = 1;
        kindText = QStringLiteral("Bow");
    } else if (kind == QLatin1String("Stern")) {
        design.crossSecOrProfile = 2;
        kindText = QStringLiteral("Stern");
    } else {
        design.crossSecOrProfile = -1;
        // The kind is the whole line, quoted so that a blank at its end shows.
        report::emitReport(
            {}, {QStringLiteral("Problem reading file in winMain.OpenFileStoreContents"),
                 QStringLiteral("Line %1: \"%2\" is not \"Bow & Stern\", \"Bow\" or \"Stern\".")
                     .arg(QString::number(in.lineNumber()), printfile::shownLine(kind))});
    }
    d += QStringLiteral("Profile: ") + kindText + kCR;
    in.skipLine();

    Dou3Array& working = design.profile_Pos_Ht_Dpth.rows();
    Dou3Array& bow = design.profileHoldBow.rows();
    Dou3Array& stern = design.profileHoldStern.rows();
    sizeList(working, n);
    sizeList(bow, n);
    sizeList(stern, n);

    auto scaled = [&in](double centimetres) {
        const double mm = centimetres * 10.0;
        if (!std::isfinite(mm))
            fail(in.lineNumber(),
                 QStringLiteral("point value %1 cm is too large").arg(centimetres));
        return mm;
    };
    // A shifted profile starts at the fraction of a centimetre of its first position.
    auto readShifted = [&](Dou3Array& target) {
        for (int i = 0; i < n; ++i) {
            const QList<double> v = pointFields(in, 3);
            if (i == 0)
                design.leftmostProfilePoint =
                    printfile::truncated(v.at(0), in.lineNumber(), "position");
            target.set(i, scaled(v.at(0) - design.leftmostProfilePoint), scaled(v.at(1)),
                       scaled(v.at(2)));
        }
    };
    if (design.crossSecOrProfile == 3) {
        for (int i = 0; i < n; ++i) {
            const QList<double> v = pointFields(in, 3);
            bow.set(i, scaled(v.at(0)), scaled(v.at(1)), scaled(v.at(2)));
        }
        in.skipLine();
        readShifted(stern);
    } else {
        readShifted(working);
    }
    return d;
}

PrintFileRead readPrintFile(const QByteArray& bytes, LoadedDesign& design)
{
    PrintFileLines in(bytes);
    PrintFileRead result;
    result.kind = printFileKind(in.linesLeft() > 0 ? in.readLine() : QString());
    if (result.kind == PrintFileKind::CrossSection)
        result.description = readCrossSectionBody(in, design);
    else if (result.kind == PrintFileKind::Profile)
        result.description = readProfileBody(in, design);
    return result;
}

} // namespace vp
