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

// The start of a reason about one field: what it is and the field quoted as written.
QString aField(const char* what, QStringView text)
{
    return QLatin1String(what) + QLatin1Char(' ') + printfile::quoted(text);
}

// A count read from the current line: at least `least` and no more than the lines left. The
// reason quotes the line, and says what it was taken as when that is not what it says.
int count(PrintFileLines& in, int least, const char* what)
{
    const QString line = in.readLine();
    const int n = printfile::truncated(printfile::number(line, in.lineNumber(), what), line,
                                       in.lineNumber(), what);
    auto counted = [&] {
        const QString taken = QString::number(n);
        return aField(what, line) +
               (line == taken ? QString() : QStringLiteral(" (taken as ") + taken + u')');
    };
    if (n < least)
        fail(in.lineNumber(), counted() + QStringLiteral(" is below ") + QString::number(least));
    if (n > in.linesLeft())
        fail(in.lineNumber(), counted() + QStringLiteral(" is more than the ") +
                                  QString::number(in.linesLeft()) + QStringLiteral(" lines left"));
    return n;
}

// A point line: its tab-separated fields as written, and their values.
struct PointLine
{
    QString line;
    QList<QStringView> fields; // views into `line`
    QList<double> values;
};

// The first `needed` tab-separated fields of a point line, as numbers; an empty field is 0.
// Fields past those needed are neither looked at nor counted.
PointLine pointFields(PrintFileLines& in, int needed)
{
    PointLine p;
    p.line = in.readLine();
    const QString& line = p.line;
    qsizetype start = 0;
    while (p.fields.size() < needed) {
        const qsizetype tab = line.indexOf(kTab, start);
        p.fields << QStringView(line).sliced(start, (tab < 0 ? line.size() : tab) - start);
        if (tab < 0) break;
        start = tab + 1;
    }
    if (p.fields.size() < needed)
        throw OutOfBoundsException(
            QStringLiteral("Line %1: point line has %2 %3, needs %4")
                .arg(in.lineNumber())
                .arg(p.fields.size())
                .arg(p.fields.size() == 1 ? QStringLiteral("field") : QStringLiteral("fields"))
                .arg(needed));
    for (const QStringView field : p.fields)
        p.values << printfile::number(field, in.lineNumber(), "point value", true);
    return p;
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
        const QList<double> v = pointFields(in, fieldCount).values;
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

namespace {

// Whether a character would not show in a message box: a control character (codes 0 to 31, 127
// to 159), a format character (zero-width ones, direction marks and overrides, a byte-order
// mark), a line or paragraph separator, or half of a broken surrogate pair.
bool hidden(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Surrogate:
        return true;
    default:
        return false;
    }
}

// The character of `text` at `at` (a surrogate pair whole) as shown: itself, or, when
// `visible` and it would not show, its code in one visible form, "<U+" and at least four upper
// case hex digits and ">" (a NUL is "<U+0000>", code 18 "<U+0012>"). `units` is set to the
// UTF-16 units it takes in `text`.
QString shownChar(QStringView text, qsizetype at, bool visible, qsizetype& units)
{
    const QChar c = text.at(at);
    char32_t code = c.unicode();
    units = 1;
    if (c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
        code = QChar::surrogateToUcs4(c, text.at(at + 1));
        units = 2;
    }
    if (visible && hidden(code))
        return QStringLiteral("<U+%1>").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
    return text.sliced(at, units).toString();
}

// `text` as shown, cut when longer than kShownLineChars characters to that many, the last being
// "…"; a character is kept whole or left out, also in its visible form.
QString shown(QStringView text, bool visible)
{
    qsizetype units = 0;
    qsizetype length = 0;
    for (qsizetype at = 0; at < text.size() && length <= printfile::kShownLineChars; at += units)
        length += shownChar(text, at, visible, units).size();
    const bool cut = length > printfile::kShownLineChars;
    const qsizetype room = cut ? printfile::kShownLineChars - 1 : length;
    QString out;
    for (qsizetype at = 0; at < text.size(); at += units) {
        const QString c = shownChar(text, at, visible, units);
        if (out.size() + c.size() > room) break;
        out += c;
    }
    if (cut) out += QChar(0x2026);
    return out;
}

} // namespace

QString shownLine(QStringView line)
{
    return shown(line, false);
}

QString quoted(QStringView text)
{
    return u'"' + shown(text, true) + u'"';
}

double number(QStringView text, int lineNumber, const char* what, bool emptyIsZero)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty() && emptyIsZero) return 0.0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || t.isEmpty()) {
        // A number written in decimals that a double cannot hold is refused as what it is. The
        // pattern never backtracks, so a field of a million digits costs one pass.
        static const QRegularExpression decimal(
            QStringLiteral("^[+-]?+(?:\\d++(?:\\.\\d*+)?+|\\.\\d++)(?:[eE][+-]?+\\d++)?+$"));
        if (!t.isEmpty() && decimal.match(t).hasMatch())
            fail(lineNumber,
                 aField(what, text) + (std::isinf(v) ? QStringLiteral(" is too large to be read")
                                                     : QStringLiteral(" is too small to be read")));
        fail(lineNumber, aField(what, text) + QStringLiteral(" is not a number"));
    }
    if (!std::isfinite(v)) fail(lineNumber, aField(what, text) + QStringLiteral(" is not finite"));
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

int truncated(double value, QStringView text, int lineNumber, const char* what)
{
    const double t = std::trunc(value);
    if (!truncatesToInteger(t))
        fail(lineNumber, aField(what, text) + QStringLiteral(" is outside the Integer range"));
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
        return printfile::truncated(printfile::number(line, in.lineNumber(), "position"), line,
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
                 QStringLiteral("Line %1: %2 is not \"Bow & Stern\", \"Bow\" or \"Stern\".")
                     .arg(QString::number(in.lineNumber()), printfile::quoted(kind))});
    }
    d += QStringLiteral("Profile: ") + kindText + kCR;
    in.skipLine();

    Dou3Array& working = design.profile_Pos_Ht_Dpth.rows();
    Dou3Array& bow = design.profileHoldBow.rows();
    Dou3Array& stern = design.profileHoldStern.rows();
    sizeList(working, n);
    sizeList(bow, n);
    sizeList(stern, n);

    // A value in centimetres, in millimetres; the reason quotes the field it was read from.
    auto scaled = [&in](double centimetres, QStringView field) {
        const double mm = centimetres * 10.0;
        if (!std::isfinite(mm))
            fail(in.lineNumber(), aField("point value", field) +
                                      QStringLiteral(" is too large to be held in millimetres"));
        return mm;
    };
    // The fields in order, so that the first too large is the one named.
    auto scaledRow = [&](Dou3Array& target, int i, const PointLine& p, double shift) {
        const double position = scaled(p.values.at(0) - shift, p.fields.at(0));
        const double height = scaled(p.values.at(1), p.fields.at(1));
        target.set(i, position, height, scaled(p.values.at(2), p.fields.at(2)));
    };
    // A shifted profile starts at the fraction of a centimetre of its first position.
    auto readShifted = [&](Dou3Array& target) {
        for (int i = 0; i < n; ++i) {
            const PointLine p = pointFields(in, 3);
            if (i == 0)
                design.leftmostProfilePoint = printfile::truncated(p.values.at(0), p.fields.at(0),
                                                                   in.lineNumber(), "position");
            scaledRow(target, i, p, design.leftmostProfilePoint);
        }
    };
    if (design.crossSecOrProfile == 3) {
        for (int i = 0; i < n; ++i)
            scaledRow(bow, i, pointFields(in, 3), 0.0);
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
