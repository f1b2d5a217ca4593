#pragma once
// The print-file reader: cross-section files ("xsVSPF") and profile files ("pfVSPF"), read
// line by line into a loaded design. It works on bytes, not on a window, so that a load can be
// read into a copy of the window's design and taken whole only once all of the file is read.
//
// Every fault of the file's contents is a thrown RuntimeException whose message starts "Line "
// and the line's number: a file that ends early (IOException), a count, position or point value
// that is not a number or not finite, or a count out of range (InvalidArgumentException), a point
// line with too few fields (OutOfBoundsException).
#include "model/DesignState.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <exception>
#include <optional>

namespace vp {

// The largest print file read: the largest real one is a small fraction of it.
inline constexpr qint64 kMaxPrintFileBytes = 100LL * 1024 * 1024;

// The lines of a print file, split at LF, CRLF or CR. Bytes that are valid UTF-8 read as
// UTF-8 (a byte-order mark is dropped), anything else as Latin-1. Each line is made into text
// only when it is read, so that reading costs little more memory than the file's own bytes.
class PrintFileLines
{
  public:
    // Holds `bytes` (shared, not copied) for as long as the lines are read.
    explicit PrintFileLines(const QByteArray& bytes);

    // The whole file; IOException, saying why, when it cannot be opened or read, or is not a
    // regular file of at most kMaxPrintFileBytes.
    static QByteArray readFileBytes(const QString& path);

    // A failure of the reading in the reader's own words, starting "Line " and the number of
    // the line where it happened.
    QString failureReason(const std::exception& e) const;

    // The next line without its line end; IOException past the last line.
    QString readLine();
    // Passes over the next line, which nothing uses; IOException past the last line.
    void skipLine();
    // Lines not read yet.
    int linesLeft() const { return m_count - m_next; }
    // The number (from 1) of the line read last.
    int lineNumber() const { return m_next; }
    int lineCount() const { return m_count; }

  private:
    // Moves past the next line and gives its bytes, without the line end.
    QByteArrayView nextLineBytes();

    QByteArray m_bytes;
    bool m_utf8 = true;
    qsizetype m_at = 0; // where the next line starts
    int m_count = 0;
    int m_next = 0;
};

enum class PrintFileKind
{
    CrossSection,
    Profile,
    Other
};

// The kind named by the first six characters of line 1.
PrintFileKind printFileKind(const QString& line1);

// The cross-section body, from line 2 on: empties the working profile, reads the header,
// positions and stations into `design`, sets crossSecOrProfile to 0 at the end, and returns
// the description text (lines ended by a carriage return).
QString readCrossSectionBody(PrintFileLines& in, LoadedDesign& design);

// The profile body, from line 2 on: empties the station arrays, reads the header, sets the
// kind from line 9 (an unrecognised kind shows "Problem reading file in
// winMain.OpenFileStoreContents" with a line that quotes the kind line, and reads on as kind
// -1), and reads the points into the working profile or, for a bow-and-stern file, the two
// holders. Returns the description.
QString readProfileBody(PrintFileLines& in, LoadedDesign& design);

// A whole file: tag test and the body of its kind. Kind Other reads nothing further.
struct PrintFileRead
{
    PrintFileKind kind = PrintFileKind::Other;
    QString description;
};
PrintFileRead readPrintFile(const QByteArray& bytes, LoadedDesign& design);

namespace printfile {
// The longest line of the file that a description, a sheet or a message shows whole.
inline constexpr qsizetype kShownLineChars = 200;
// A line of the file as the description and the sheets show it: as read, but one longer than
// kShownLineChars characters is cut to that many, the last being "…", so that a damaged or
// hostile file's long text costs no more to show or print than a short one.
QString shownLine(QStringView line);
// A field or line of the file as a message quotes it: in double quotes, as written, cut as
// shownLine cuts it, with every character that would not show (a control character such as a
// NUL, a format character, a line separator) written as "<U+" and its code in hex and ">", so
// that "18", code 18 and ".4" quote as "18<U+0012>.4". Only messages show this form.
QString quoted(QStringView text);
// A count, position or point value: surrounding blanks are ignored; anything but a finite
// decimal number fails, quoting `text`. `emptyIsZero` lets an empty field read as 0.
double number(QStringView text, int lineNumber, const char* what, bool emptyIsZero = false);
// The same for a whole string (or a literal).
inline double number(const QString& text, int lineNumber, const char* what,
                     bool emptyIsZero = false)
{
    return number(QStringView(text), lineNumber, what, emptyIsZero);
}
// A value shown only in the description (skin thickness, interval): the leading number of
// the text truncated, 0 when it has none; nothing when that number is not a finite value
// within the Integer range, so that the description shows the text as it stands.
std::optional<int> descriptionInteger(const QString& text);
// `value`, read from `text`, truncated toward zero; a value outside the Integer range fails,
// quoting `text`.
int truncated(double value, QStringView text, int lineNumber, const char* what);
} // namespace printfile

} // namespace vp
