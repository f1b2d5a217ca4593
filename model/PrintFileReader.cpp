#include "model/PrintFileReader.h"

#include "platform/Exceptions.h"
#include "platform/Platform.h"
#include "platform/RegularFile.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>
#include <limits>

namespace vp {

namespace {

const QChar kCR(13);
const QChar kTab(9);

QString decode(const QByteArray& bytes)
{
    // Stateless, so that a sequence cut off at the end of the file counts as an error rather
    // than being held back (and silently dropped) as the start of a character to come.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    return text;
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
QList<double> pointFields(PrintFileLines& in, int needed)
{
    const QStringList fields = in.readLine().split(kTab);
    if (fields.size() < needed)
        throw OutOfBoundsException(QStringLiteral("Line %1: point line has %2 fields, needs %3")
                                       .arg(in.lineNumber())
                                       .arg(fields.size())
                                       .arg(needed));
    QList<double> values;
    for (int i = 0; i < needed; ++i)
        values << printfile::number(fields.at(i), in.lineNumber(), "point value", true);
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

PrintFileLines::PrintFileLines(const QByteArray& bytes)
{
    const QString text = decode(bytes);
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\n') && c != kCR) continue;
        m_lines << text.mid(start, i - start);
        if (c == kCR && i + 1 < n && text.at(i + 1) == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    if (start < n) m_lines << text.mid(start);
}

QByteArray PrintFileLines::readFileBytes(const QString& path)
{
    return readRegularFile(path, kMaxPrintFileBytes);
}

QString PrintFileLines::readLine()
{
    if (m_next >= m_lines.size())
        throw IOException(QStringLiteral("Line %1: missing, the file ends after line %2")
                              .arg(m_lines.size() + 1)
                              .arg(m_lines.size()));
    return m_lines.at(m_next++);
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

double number(const QString& text, int lineNumber, const char* what, bool emptyIsZero)
{
    const QString t = text.trimmed();
    if (t.isEmpty() && emptyIsZero) return 0.0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || t.isEmpty())
        fail(lineNumber,
             QStringLiteral("%1 \"%2\" is not a number").arg(QLatin1String(what), text));
    if (!std::isfinite(v))
        fail(lineNumber, QStringLiteral("%1 \"%2\" is not finite").arg(QLatin1String(what), text));
    return v;
}

std::optional<int> descriptionInteger(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) return 0;
    bool ok = false;
    const double t = std::trunc(m.captured(0).trimmed().toDouble(&ok));
    if (!ok || !(t >= std::numeric_limits<int>::min() && t <= std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(t);
}

int truncated(double value, int lineNumber, const char* what)
{
    const double t = std::trunc(value);
    if (!(t >= std::numeric_limits<int>::min() && t <= std::numeric_limits<int>::max()))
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
    design.sKayakName = in.readLine();
    d += QStringLiteral("Boat Name: ") + design.sKayakName + kCR;
    design.sCreateDateTime = in.readLine();
    d += QStringLiteral("File Creation Date/Time: ") + design.sCreateDateTime + kCR;
    design.fSkin = in.readLine() == QLatin1String("SKIN YES");
    const QString thickness = in.readLine();
    // A thickness that is no Integer is shown as it stands.
    const std::optional<int> skin = printfile::descriptionInteger(thickness);
    if (!skin || *skin > 0)
        d += QStringLiteral("Skin Thickness: ") + thickness + QStringLiteral("mm") + kCR;
    else
        d += QStringLiteral("No Skin Specified") + kCR;
    in.readLine();
    const int n = count(in, 1, "station count");
    design.numberXSEC = n;
    in.readLine();
    const QString intervalLine = in.readLine();
    const std::optional<int> interval = printfile::descriptionInteger(intervalLine);
    in.readLine();
    const QString scale = in.readLine();
    in.readLine();

    auto position = [&in](const QString& line) {
        return printfile::truncated(printfile::number(line, in.lineNumber(), "position"),
                                    in.lineNumber(), "position");
    };
    if (n == 1) {
        d += QStringLiteral("Single Cross-Section") + kCR;
        const QString line = in.readLine();
        d += QStringLiteral("Position: ") + line + kCR;
        d += QStringLiteral("Scale: ") + scale + kCR;
        design.xSecPosition.redim(0);
        design.xSecPosition(0) = position(line);
    } else {
        d += QStringLiteral("Multiple Cross-Sections: ") + QString::number(n) + kCR;
        d += QStringLiteral("Scale: ") + scale + kCR;
        d += QStringLiteral("Interval: ") + (interval ? QString::number(*interval) : intervalLine) +
             QStringLiteral(" cm") + kCR;
        design.xSecPosition.redim(n - 1);
        QString all;
        QString firstFour;
        QString last;
        for (int i = 0; i < n; ++i) {
            const QString line = in.readLine();
            design.xSecPosition(i) = position(line);
            if (i < 6) all += QStringLiteral(", ") + line;
            if (i < 4) firstFour += QStringLiteral(", ") + line;
            last = line;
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
            in.readLine();
        readOutline(in, design, true, i, fieldCount);
        for (int k = 0; k < 2; ++k)
            in.readLine();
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
    in.readLine();
    design.sKayakName = in.readLine();
    d += QStringLiteral("Boat Name: ") + design.sKayakName + kCR;
    design.sCreateDateTime = in.readLine();
    d += QStringLiteral("File Created: ") + design.sCreateDateTime + kCR;
    in.readLine();
    d += QStringLiteral("Profile Length: ") + in.readLine() + kCR;
    in.readLine();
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
        platform().messageBox(
            QStringLiteral("Problem reading file in winMain.OpenFileStoreContents"));
    }
    d += QStringLiteral("Profile: ") + kindText + kCR;
    in.readLine();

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
        in.readLine();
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
