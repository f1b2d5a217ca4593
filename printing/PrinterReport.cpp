/*
 * Builds the plain-text report of a printer set-up: resolution, then paper size, print size and
 * margins in pixels, the same in inches, a paper name when the size matches a known sheet, and the
 * orientation. printerReportText reads the set-up once, turns pixels into inches with the
 * resolution of the matching axis, and works out margins in 64 bits, checked against the integer
 * range. ShowUserPrintParameters wraps it, so any failure becomes a boxed report and a false
 * return.
 */
#include "printing/PrinterReport.h"

#include "model/MathMethods.h"
#include "model/NumberFormat.h"
#include "platform/Exceptions.h"
#include "platform/IntegerRange.h"
#include "platform/Platform.h"
#include "platform/Report.h"

#include <cmath>
#include <cstdlib>

namespace vp {

namespace {
// Sizes are in inches to one decimal, since the report rounds the paper size to one place before
// it looks a row up.
struct PaperRow
{
    double width;
    double height;
    bool landscape;
    const char* name;
};

// Tried in order; the first row whose size and orientation match names the paper.
constexpr PaperRow kPapers[] = {
    {8.5, 11, false, "US Letter"}, {11, 8.5, true, "US Letter"}, {8.5, 14, false, "US Legal"},
    {14, 8.5, true, "US Legal"},   {11.7, 16.5, false, "A3"},    {16.5, 11.7, true, "A3"},
    {8.3, 11.7, false, "A4"},      {11.7, 8.3, true, "A4"},      {5.8, 8.3, false, "A5"},
    {8.3, 5.8, true, "A5"},
};

// A quotient of pixels by dots per inch; a resolution of 0 would make it meaningless.
double inches(int pixels, int dpi)
{
    // Example: 2550 pixels at 300 dpi gives 8.5 inches.
    if (dpi <= 0) throw InvalidArgumentException(QStringLiteral("Resolution %1 dpi").arg(dpi));
    return double(pixels) / double(dpi);
}

// Margins are differences of pixel sizes; done in 64 bits so no size can overflow them.
int difference(qint64 value)
{
    // A value that isInteger rejects throws here rather than wrapping when cast to int.
    if (!isInteger(value)) throw InvalidArgumentException(QStringLiteral("Margin out of range"));
    return int(value);
}

QString inch(double value)
{
    return formatNumber(value, QStringLiteral("-#0.000"));
}
} // namespace

QString paperName(double widthInch, double heightInch, bool landscape)
{
    // Compared with ==, so only sizes rounded to the table's one decimal match. The landscape flag
    // must agree too, so 11 x 8.5 flagged portrait matches no row and gives an empty name.
    for (const PaperRow& row : kPapers)
        if (widthInch == row.width && heightInch == row.height && landscape == row.landscape)
            return QString::fromLatin1(row.name);
    return {};
}

QString printerReportText(PrinterSetup& setup)
{
    const bool ls = setup.Landscape();
    const int hr = setup.HorizontalResolution();
    const int vr = setup.VerticalResolution();
    const int pw = setup.PageWidth();
    const int ph = setup.PageHeight();
    // Rounding lets near sizes match the table: A4 at 300 dpi is 2480 pixels, 8.27 inches, which
    // reads as 8.3.
    const double pwi = MathMethods::rRoundPlace(inches(pw, hr), 1);
    const double phi = MathMethods::rRoundPlace(inches(ph, vr), 1);
    const QString name = paperName(pwi, phi, ls);
    const int w = setup.Width();
    const int h = setup.Height();
    // The absolute value is taken, so a negative offset counts as a margin of the same size.
    const int t = difference(std::llabs(qint64(setup.PageTop())));
    const int l = difference(std::llabs(qint64(setup.PageLeft())));
    // Bottom is what is left below the print area. For example, 3300 - 3150 - 75 gives 75 pixels;
    // right works the same way across.
    const int b = difference(qint64(ph) - h - t);
    const int r = difference(qint64(pw) - w - l);

    const QString ind4(4, u' ');
    const QString ind8(8, u' ');
    auto n = [](int value, const char* pattern) {
        return formatNumber(value, QString::fromLatin1(pattern));
    };
    QStringList lines;
    lines << QStringLiteral("DPI Resolution")
          << ind4 + QStringLiteral("Horizontal: ") + n(hr, "-###") +
                 QStringLiteral("  Vertical: ") + n(vr, "-###")
          << QString() << QStringLiteral("INFORMATION IN PIXELS")
          << ind4 + QStringLiteral("Paper Size")
          << ind8 + QStringLiteral("Width: ") + n(pw, "-##,###") + QStringLiteral("  Height: ") +
                 n(ph, "-##,###")
          << ind4 + QStringLiteral("Print Size")
          << ind8 + QStringLiteral("Width: ") + n(w, "-##,###") + QStringLiteral("  Height: ") +
                 n(h, "-##,###")
          << ind4 + QStringLiteral("Margins")
          << ind8 + QStringLiteral("Top: ") + n(t, "-#") + QStringLiteral("  Left: ") +
                 n(l, "##,###") + QStringLiteral("  Bottom: ") + n(b, "##,###") +
                 QStringLiteral("  Right: ") + n(r, "##,###")
          << QString() << QStringLiteral("INFORMATION IN INCHES")
          << ind4 + QStringLiteral("Paper Size")
          << ind8 + QStringLiteral("Width: ") + inch(pwi) + QStringLiteral("  Height: ") + inch(phi)
          << ind4 + QStringLiteral("Print Size")
          << ind8 + QStringLiteral("Width: ") + inch(inches(w, hr)) + QStringLiteral("  Height: ") +
                 inch(inches(h, vr))
          << ind4 + QStringLiteral("Margins")
          << ind8 + QStringLiteral("Top: ") + inch(inches(t, vr)) + QStringLiteral("  Left: ") +
                 inch(inches(l, hr)) + QStringLiteral("  Bottom: ") + inch(inches(b, vr)) +
                 QStringLiteral("  Right: ") + inch(inches(r, hr))
          << QString();
    // The paper section appears only when a table row matched.
    if (!name.isEmpty()) lines << QStringLiteral("PAPER SIZE") << ind4 + name << QString();
    lines << QStringLiteral("ORIENTATION")
          << ind4 + (ls ? QStringLiteral("Landscape") : QStringLiteral("Portrait")) << QString();
    // Every line ends with a line end; the trim takes the last one and the empty line before it.
    return (lines.join(kLineEnd) + kLineEnd).trimmed();
}

bool ShowUserPrintParameters(const Ref<PrinterSetup>& setup, QString& text)
{
    try {
        text = printerReportText(deref(setup));
        return true;
    } catch (...) {
        report::boxedMethod(report::Owner::Window, QStringLiteral("winMain"),
                            QStringLiteral("ShowUserPrintParameters"));
    }
    return false;
}

} // namespace vp
