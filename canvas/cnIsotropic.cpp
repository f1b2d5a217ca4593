/*
 * A canvas widget that keeps what it is asked to draw as retained 2D shapes in the group g2D_Draw,
 * then repaints the group, the shapes in ao2D_Stack and the pending direct lines on every paint.
 * World coordinates are turned into whole pixels by pixelColumn and pixelRow, or by xPixelFromX
 * and yPixelFromY, before any shape is built. Most public methods run their body inside guarded or
 * guardedClassForm, so a RuntimeException becomes an "Oops!" report instead of escaping. Shapes
 * reach g2D_Draw only through appendToDrawing, which drops lines that lie wholly off the control
 * and clears the drawing when an opaque rectangle covers the whole control. Lines from
 * DrawRealLineYM__ last for one paint only, and drawFillPoly paints into an off-screen picture
 * that is made lazily after erasePictureReadyToDraw has asked for one.
 */
#include "canvas/cnIsotropic.h"

#include "geometry/Polyline.h"
#include "model/RuntimeExceptionExtension.h"
#include "platform/Exceptions.h"
#include "platform/IntegerRange.h"
#include "platform/Platform.h"
#include "platform/Report.h"
#include "platform/ReportGate.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace vp {

namespace {

// Used as the class name in every report this file emits.
const QString kClass = QStringLiteral("cnIsotropic");

// The canvas's "Oops!" form: box "Oops! cnIsotropic.<member>", "CUSTOM CONTROL: cnIsotropic",
// "<label>: <member>", "TYPE: <type>"; then the log line "Exception - cnIsotropic: <member>".
void reportOops(const QString& member, const std::exception& e,
                const QString& label = QStringLiteral("METHOD NAME"))
{
    report::emitReport(QStringLiteral("Exception - ") + kClass + QStringLiteral(": ") + member,
                       {QStringLiteral("Oops! ") + kClass + u'.' + member,
                        QStringLiteral("CUSTOM CONTROL: ") + kClass,
                        label + QStringLiteral(": ") + member,
                        QStringLiteral("TYPE: ") + RuntimeExceptionExtension::Type(e)},
                       /*boxFirst=*/true);
}

// Runs `body`, reporting a run-time failure in the canvas's form under `member`; any other
// failure goes on to the caller.
template <class F> void guarded(const QString& member, F&& body)
{
    // Only RuntimeException and what derives from it is caught here; anything else reaches the
    // caller.
    try {
        body();
    } catch (const RuntimeException& e) {
        reportOops(member, e);
    }
}

// The same with the class-and-method lines ("CLASS: ", "METHOD: ") and the dotted log line
// that two of the markers' and lines' reports use.
template <class F> void guardedClassForm(const QString& member, F&& body)
{
    try {
        body();
    } catch (const RuntimeException& e) {
        // Same catch rule as guarded, but reported with the class-owner form.
        report::oops(report::Owner::Class, kClass, member, RuntimeExceptionExtension::Type(e));
    }
}

// A whole-pixel size or length held as a Double: NaN is refused, the rest kept within the
// pixel range.
double pixelLength(double v)
{
    // NaN is refused. Infinities and other large values are clamped, so +infinity becomes
    // kPixelLimit.
    if (std::isnan(v))
        throw InvalidArgumentException(QStringLiteral("A pixel size is not a number"));
    if (v > kPixelLimit) return kPixelLimit;
    if (v < -kPixelLimit) return -kPixelLimit;
    return v;
}

void setBorder(Object2D& s, double border, const QColor& colour, double width)
{
    s.Border = border;
    s.BorderColor = colour;
    s.BorderWidth = width;
}

void applyStyle(Object2D& s, double border, const QColor& borderColor, double borderWidth,
                double fill, const QColor& fillColor)
{
    // Sets the border first, then the fill; nothing else about the shape is touched.
    setBorder(s, border, borderColor, borderWidth);
    s.Fill = fill;
    s.FillColor = fillColor;
}

// The black-bordered, white-filled style of the point-list figures.
void setOpaqueFigureStyle(FigureShape& f)
{
    f.Border = 100;
    f.BorderColor = QColor(Qt::black);
    f.BorderWidth = 1;
    f.Fill = 100;
    f.FillColor = QColor(Qt::white);
}

CurveShape segment(double x1, double y1, double x2, double y2)
{
    // Both ends are already in pixels. Only Order is set beyond the ends, so colour and width stay
    // at the CurveShape defaults until the caller sets them.
    CurveShape c;
    c.X = x1;
    c.Y = y1;
    c.X2 = x2;
    c.Y2 = y2;
    c.Order = 0;
    return c;
}

// --- marker pictures

// Each channel moved part of the way to white: ch + (255 - ch) / divisor, truncated.
QRgb shade(const QColor& c, double divisor)
{
    const QRgb rgb = c.rgb();
    // For example, with divisor 2 a channel of 100 becomes 100 + 77 = 177, and with divisor 3 it
    // becomes 100 + 51 = 151. A channel of 255 stays 255, and a larger divisor stays closer to the
    // original colour.
    auto ch = [divisor](int v) { return v + static_cast<int>((255 - v) / divisor); };
    return qRgb(ch(qRed(rgb)), ch(qGreen(rgb)), ch(qBlue(rgb)));
}

QRgb opaque(const QColor& c)
{
    // Any alpha in the colour is dropped: qRgb always yields a fully opaque value.
    return qRgb(qRed(c.rgb()), qGreen(c.rgb()), qBlue(c.rgb()));
}

QImage transparentPicture(int n)
{
    // Starts transparent so a marker covers only the pixels it sets. A null image means the memory
    // could not be had.
    QImage img(n, n, QImage::Format_ARGB32);
    if (img.isNull()) throw RuntimeException(QStringLiteral("No memory for a marker picture"));
    img.fill(Qt::transparent);
    return img;
}

QImage dot3Picture(const QColor& colour)
{
    QImage img = transparentPicture(3);
    const QRgb c = opaque(colour);
    const QRgb h = shade(colour, 2.0);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            img.setPixel(col, row, (row == 1 || col == 1) ? c : h);
    return img;
}

QImage squareNinePicture(const QColor& colour)
{
    QImage img = transparentPicture(9);
    const QRgb c = opaque(colour);
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col)
            if (row == 0 || row == 8 || col == 0 || col == 8) img.setPixel(col, row, c);
    return img;
}

QImage starPicture(const QColor& colour)
{
    QImage img = transparentPicture(15);
    const QRgb c = opaque(colour);
    for (int k = 0; k < 15; ++k) {
        if (k == 7) continue;
        img.setPixel(7, k, c);
        img.setPixel(k, 7, c);
        // The horizontal and vertical arms run across all 15 pixels, while the two diagonals leave
        // out the corner pixels (k = 0 and 14).
        if (k != 0 && k != 14) {
            img.setPixel(k, k, c);
            img.setPixel(14 - k, k, c);
        }
    }
    return img;
}

QImage smallDotPicture(int d, const QColor& colour)
{
    QImage img = transparentPicture(d);
    const QRgb c = opaque(colour);
    // The index of the middle row and column; for example, 2 when d is 5.
    const int m = (d - 1) / 2;
    // Only the odd sizes 1 to 9 have a pattern; any other size gives a fully transparent picture,
    // which drawDotSmallSize prevents by refusing such sizes.
    switch (d) {
    case 1:
        img.setPixel(0, 0, c);
        break;
    case 3:
        img.setPixel(1, 0, c);
        for (int col = 0; col < 3; ++col)
            img.setPixel(col, 1, c);
        img.setPixel(1, 2, c);
        break;
    case 5: {
        // h is half-way to white and t one third of the way. The arm tips therefore come out
        // lighter than the four diagonal neighbours of the middle.
        const QRgb h = shade(colour, 2.0);
        const QRgb t = shade(colour, 3.0);
        for (int k = 1; k <= 3; ++k) {
            img.setPixel(m, k, c);
            img.setPixel(k, m, c);
        }
        for (int dx : {-1, 1})
            for (int dy : {-1, 1})
                img.setPixel(m + dx, m + dy, t);
        img.setPixel(m, 0, h);
        img.setPixel(0, m, h);
        img.setPixel(4, m, h);
        img.setPixel(m, 4, h);
        break;
    }
    // A 5×5 block with one extra pixel at the middle of each side.
    case 7:
        for (int row = 1; row <= 5; ++row)
            for (int col = 1; col <= 5; ++col)
                img.setPixel(col, row, c);
        img.setPixel(3, 0, c);
        img.setPixel(0, 3, c);
        img.setPixel(6, 3, c);
        img.setPixel(3, 6, c);
        break;
    case 9:
        for (int row = 0; row < 9; ++row) {
            // Rows 0 and 8 cover columns 3..5, rows 1, 2, 6 and 7 cover columns 1..7, and rows
            // 3..5 cover the full width, giving a rounded disc.
            const int from = (row == 0 || row == 8) ? 3 : (row <= 2 || row >= 6) ? 1 : 0;
            for (int col = from; col <= 8 - from; ++col)
                img.setPixel(col, row, c);
        }
        break;
    default:
        break;
    }
    return img;
}

} // namespace

cnIsotropic::cnIsotropic(QWidget* parent) : QWidget(parent)
{
    // Constructor runs again from Event_Open on first show, so the drawing state is made twice.
    Constructor();
}

// ---------------------------------------------------------------- life cycle and paint

void cnIsotropic::Constructor()
{
    guarded(QStringLiteral("Constructor"), [&] {
        // Each call replaces the point list and the drawing with new, empty objects, so anything
        // drawn before Event_Open runs is discarded.
        D2A = std::make_shared<Dou2Array>();
        g2D_Draw = std::make_shared<Group2D>();
        // Lets Qt paint the background behind the drawing until a covering rectangle says
        // otherwise.
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    });
}

void cnIsotropic::Event_Open()
{
    // Set before anything that can fail, so a failing open still counts as done and showEvent
    // never retries it.
    m_opened = true;
    try {
        Constructor();
        // Emitted after the drawing state is fresh, so handlers can draw into it straight away.
        emit TellWindowOpen();
    } catch (const RuntimeException& e) {
        reportOops(QStringLiteral("Open"), e, QStringLiteral("EVENT NAME"));
    }
}

void cnIsotropic::Event_Paint(QPainter& g, const QRegion& /*areas*/)
{
    try {
        // On screen, outlines take the pixels right of and below their paths.
        deref(g2D_Draw).paint(g, {}, PixelConvention::Raster);
        for (const Ref<Object2D>& s : ao2D_Stack)
            deref(s).paint(g, {}, PixelConvention::Raster);
        m_directLines.paint(g, {}, PixelConvention::Raster);
    } catch (const RuntimeException& e) {
        reportOops(QStringLiteral("Paint"), e, QStringLiteral("EVENT NAME"));
    }
}

void cnIsotropic::paintEvent(QPaintEvent* event)
{
    const RedrawScope redraw(this);
    QPainter painter(this);
    // An exception must not cross the event loop: whatever Event_Paint lets through is
    // reported here in the same form.
    try {
        Event_Paint(painter, event->region());
    } catch (const std::exception& e) {
        reportOops(QStringLiteral("Paint"), e, QStringLiteral("EVENT NAME"));
    }
    // Direct lines show for a single paint: the next paint shows them only if they were added
    // again.
    m_directLines.Clear();
}

void cnIsotropic::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The background drawn for the old size may no longer cover the control.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void cnIsotropic::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Opening happens on the first show only.
    if (!m_opened) Event_Open();
}

void cnIsotropic::paintFire()
{
    // update only schedules a paint; nothing is drawn before the event loop runs.
    guarded(QStringLiteral("paintFire"), [&] { update(); });
}

void cnIsotropic::erasePictureReadyToDraw()
{
    // No picture is made here; only the size is recorded, and usedPicture makes the picture on its
    // next call. A control that has not yet been given a size has width or height 0, which throws
    // and is reported.
    guarded(QStringLiteral("erasePictureReadyToDraw"), [&] {
        const int w = width();
        const int h = height();
        if (w < 1 || w > 32767 || h < 1 || h > 32767)
            throw OutOfBoundsException(
                QStringLiteral("A picture of %1 x %2 pixels cannot be made").arg(w).arg(h));
        m_pictureDue = QSize(w, h);
    });
}

const Ref<QImage>& cnIsotropic::usedPicture()
{
    // A pending size replaces myPict with a new transparent picture, dropping the old contents,
    // and clears the request so later calls reuse that picture. With no request pending, the
    // current myPict is returned unchanged.
    if (!m_pictureDue.isEmpty()) {
        auto picture = std::make_shared<QImage>(m_pictureDue, QImage::Format_ARGB32_Premultiplied);
        if (picture->isNull())
            throw RuntimeException(QStringLiteral("No memory for a picture of %1 x %2 pixels")
                                       .arg(m_pictureDue.width())
                                       .arg(m_pictureDue.height()));
        picture->fill(Qt::transparent);
        myPict = picture;
        m_pictureDue = QSize();
    }
    return myPict;
}

bool cnIsotropic::hidesWholeControl(const RectShape& r) const
{
    const Group2D& g = *g2D_Draw;
    // All four conditions must hold: the fill is at least 100, the fill colour is valid, the
    // drawing group is not offset, and the rectangle's pixel box contains the whole control.
    return r.Fill >= 100.0 && r.FillColor.isValid() && g.X == 0.0 && g.Y == 0.0 &&
           r.pixelBox().contains(QRect(0, 0, width(), height()));
}

bool cnIsotropic::canBeSeen(const Object2D& shape, QPointF offset) const
{
    if (const auto* group = dynamic_cast<const Group2D*>(&shape)) {
        const QPointF at = offset + QPointF(group->X, group->Y);
        for (int i = 0; i < group->Count(); ++i)
            if (canBeSeen(group->Item(i), at)) return true;
        // A group counts as seen if any item is seen. An empty group also counts as seen, so it is
        // kept.
        return group->Count() == 0;
    }
    const auto* c = dynamic_cast<const CurveShape*>(&shape);
    // Only lines are tested. Every other kind of shape counts as seen.
    if (!c) return true;
    // A line's pixels lie within its ends' box, widened by half its pen and a pixel of rounding.
    const double reach = std::min(std::max(c->BorderWidth, 0.0), 1e4) / 2 + 1;
    const double left = std::min(c->X, c->X2) + offset.x() - reach;
    const double right = std::max(c->X, c->X2) + offset.x() + reach;
    const double top = std::min(c->Y, c->Y2) + offset.y() - reach;
    const double bottom = std::max(c->Y, c->Y2) + offset.y() + reach;
    // Comparisons with a value that is not a number are false: such a line counts as seen.
    return !(right < 0 || bottom < 0 || left > width() - 1 || top > height() - 1);
}

void cnIsotropic::appendToDrawing(const Object2D& shape)
{
    Group2D& g = deref(g2D_Draw);
    // A covering rectangle clears everything drawn before it, since nothing behind it could show;
    // the rectangle itself is appended below.
    if (const auto* r = dynamic_cast<const RectShape*>(&shape); r && hidesWholeControl(*r)) {
        g.Clear();
        // The drawing now paints every pixel of the control: nothing behind it need be painted.
        setAttribute(Qt::WA_OpaquePaintEvent, true);
    }
    // Lines wholly off the control are not kept: a redraw of a far-reaching design would
    // otherwise keep, and paint every time, shapes that never show.
    const QPointF at(g.X, g.Y);
    const auto* group = dynamic_cast<const Group2D*>(&shape);
    if (!group) {
        if (canBeSeen(shape, at)) g.Append(shape);
        return;
    }
    const QPointF inside = at + QPointF(group->X, group->Y);
    // The copy keeps the group's own position and style and gets only the items that are seen. The
    // group is appended unchanged if every item is seen, the trimmed copy if only some are, and
    // nothing if none are.
    Group2D seen = *group;
    seen.Clear();
    for (int i = 0; i < group->Count(); ++i)
        if (canBeSeen(group->Item(i), inside)) seen.Append(group->Item(i));
    if (seen.Count() == group->Count())
        g.Append(*group);
    else if (seen.Count() > 0)
        g.Append(seen);
}

// ---------------------------------------------------------------- coordinate model

void cnIsotropic::initialDimension()
{
    // Uses the control's size at the time of the call; resizeEvent does not call it again.
    guarded(QStringLiteral("initialDimension"), [&] { fitBox(width(), height()); });
}

int cnIsotropic::xPixelFromX(double x)
{
    try {
        // Any exception, not only a run-time one, is reported as a single line without a log entry
        // and yields column 0. The callers therefore go on drawing at that column instead of being
        // stopped.
        return pixelColumn(x);
    } catch (...) {
        report::singleLine(kClass, QStringLiteral("xPixelFromX"), /*withLog=*/false);
        return 0;
    }
}

int cnIsotropic::yPixelFromY(double y)
{
    try {
        return pixelRow(y);
    } catch (...) {
        report::singleLine(kClass, QStringLiteral("yPixelFromY"), /*withLog=*/false);
        return 0;
    }
}

void cnIsotropic::PixelToXY(int column, int row)
{
    // The result goes into the pixelToX and pixelToY fields, not into a return value. No guard is
    // used, so a failure reaches the caller.
    const WorldPoint p = worldFromPixel(column, row, width(), height());
    pixelToX = p.x;
    pixelToY = p.y;
}

// ---------------------------------------------------------------- backgrounds and full-span lines

void cnIsotropic::colorBackground(const QColor& colour, double fill)
{
    guarded(QStringLiteral("colorBackground"), [&] {
        RectShape r;
        r.Fill = fill;
        r.FillColor = colour;
        // The rectangle is the control's size, with X and Y at the control's middle; integer
        // division gives 100 for a width of 201. With a fill of at least 100 and a valid colour,
        // appendToDrawing may treat it as covering the control and clear the earlier shapes.
        r.Width = width();
        r.Height = height();
        r.X = width() / 2;
        r.Y = height() / 2;
        appendToDrawing(r);
    });
}

void cnIsotropic::whiteBackground(double fill)
{
    guarded(QStringLiteral("whiteBackground"),
            [&] { colorBackground(QColor(QRgb(0xFFFFFF)), fill); });
}

void cnIsotropic::lightGrayBackground(double fill)
{
    guarded(QStringLiteral("lightGrayBackground"),
            [&] { colorBackground(QColor(QRgb(0xFAFAFA)), fill); });
}

void cnIsotropic::drawWaterRect(const QColor& colour, double fill)
{
    guarded(QStringLiteral("drawWaterRect"), [&] {
        const double w = width();
        // The band runs from the zero row down to the bottom edge, worked out in 64 bits so a
        // far-off zero row cannot overflow. For example, with height 400 and yZeroPix 300, h is
        // 100 and Y is trunc(400 - 50) = 350, the band's middle row.
        const double h = static_cast<double>(std::int64_t{height()} - yZeroPix);
        RectShape r;
        r.X = std::trunc(w / 2.0);
        r.Y = pixelLength(std::trunc(height() - h / 2.0));
        r.Width = w;
        r.Height = pixelLength(h);
        r.Fill = fill;
        r.FillColor = colour;
        appendToDrawing(r);
    });
}

void cnIsotropic::drawVerticalLine(double x, const QColor& colour)
{
    guardedClassForm(QStringLiteral("drawVerticalLine"), [&] {
        const int px = pixelColumn(x);
        // Runs from row 0 to row height(), spanning the full height. Unlike drawHorizontalLine,
        // its failures are reported in the class-and-method form.
        CurveShape c = segment(px, 0, px, height());
        c.BorderColor = colour;
        appendToDrawing(c);
    });
}

void cnIsotropic::drawHorizontalLine(double y, const QColor& colour)
{
    guarded(QStringLiteral("drawHorizontalLine"), [&] {
        const int py = pixelRow(y);
        CurveShape c = segment(0, py, width(), py);
        c.BorderColor = colour;
        appendToDrawing(c);
    });
}

// ---------------------------------------------------------------- segments and their mirrors

void cnIsotropic::drawRealLine(double x1, double y1, double x2, double y2, double border,
                               const QColor& colour, double borderWidth)
{
    guarded(QStringLiteral("drawRealLine"), [&] {
        // All four ends are converted before any shape is built, so a failed conversion throws and
        // leaves the drawing unchanged.
        const int px1 = pixelColumn(x1);
        const int px2 = pixelColumn(x2);
        const int py1 = pixelRow(y1);
        const int py2 = pixelRow(y2);
        CurveShape c = segment(px1, py1, px2, py2);
        setBorder(c, border, colour, borderWidth);
        appendToDrawing(c);
    });
}

void cnIsotropic::drawRealLineColor(double x1, double y1, double x2, double y2,
                                    const QColor& colour)
{
    guarded(QStringLiteral("drawRealLineColor"), [&] {
        const int px1 = pixelColumn(x1);
        const int px2 = pixelColumn(x2);
        const int py1 = pixelRow(y1);
        const int py2 = pixelRow(y2);
        CurveShape c = segment(px1, py1, px2, py2);
        // Only the colour is set; the border amount and width stay at the CurveShape defaults.
        c.BorderColor = colour;
        appendToDrawing(c);
    });
}

void cnIsotropic::drawRealLineYM(double x1, double y1, double x2, double y2, double border,
                                 const QColor& colour, double borderWidth)
{
    guarded(QStringLiteral("drawRealLineYM"), [&] {
        Group2D pair;
        // Converts with xPixelFromX and yPixelFromY, which report a failure and give 0, so a bad
        // value still draws a line, unlike drawRealLine.
        const int px1 = xPixelFromX(x1);
        const int px2 = xPixelFromX(x2);
        const int py1 = yPixelFromY(y1);
        const int py2 = yPixelFromY(y2);
        CurveShape line = segment(px1, py1, px2, py2);
        setBorder(line, border, colour, borderWidth);
        pair.Append(line);
        // The mirror negates x, reflecting the line across x = 0 with the rows unchanged. Both
        // lines go in one group, so appendToDrawing keeps or drops each one on its own.
        const int qx1 = xPixelFromX(-x1);
        const int qx2 = xPixelFromX(-x2);
        CurveShape mirror = segment(qx1, py1, qx2, py2);
        setBorder(mirror, border, colour, borderWidth);
        pair.Append(mirror);
        appendToDrawing(pair);
    });
}

void cnIsotropic::drawRealLineXM(double x1, double y1, double x2, double y2, double border,
                                 const QColor& colour, double borderWidth)
{
    guarded(QStringLiteral("drawRealLineXM"), [&] {
        Group2D pair;
        const int px1 = xPixelFromX(x1);
        const int px2 = xPixelFromX(x2);
        const int py1 = yPixelFromY(y1);
        const int py2 = yPixelFromY(y2);
        CurveShape line = segment(px1, py1, px2, py2);
        setBorder(line, border, colour, borderWidth);
        pair.Append(line);
        // The reflection negates y, reflecting the line across y = 0 with the columns unchanged.
        const int qy1 = yPixelFromY(-y1);
        const int qy2 = yPixelFromY(-y2);
        CurveShape reflection = segment(px1, qy1, px2, qy2);
        setBorder(reflection, border, colour, borderWidth);
        pair.Append(reflection);
        appendToDrawing(pair);
    });
}

void cnIsotropic::DrawRealLineYM__(double x1, double y1, double x2, double y2)
{
    guarded(QStringLiteral("DrawRealLineYM__"), [&] {
        // Uses pixelColumn and pixelRow directly, so a failed conversion throws to the guard and
        // neither line is added.
        const CurveShape line =
            segment(pixelColumn(x1), pixelRow(y1), pixelColumn(x2), pixelRow(y2));
        const CurveShape mirror =
            segment(pixelColumn(-x1), pixelRow(y1), pixelColumn(-x2), pixelRow(y2));
        // Drawn by the next paint only, as lines put straight onto the screen would be. A
        // hidden control shows nothing, so there is nothing to keep for it.
        if (!isVisible()) return;
        m_directLines.Append(line);
        m_directLines.Append(mirror);
        // Schedules the paint that shows the lines; paintEvent clears them after that paint.
        update();
    });
}

// ---------------------------------------------------------------- point-list outlines

void cnIsotropic::drawD2A(double border, const QColor& colour, double borderWidth)
{
    guarded(QStringLiteral("drawD2A"), [&] {
        Dou2Array& list = deref(D2A);
        Group2D chain;
        // The list holds points 0..n, and each i joins point i - 1 to point i, giving n segments.
        // With n = 0 the group is empty but is still appended, since an empty group counts as
        // seen.
        const int n = list.uBound();
        for (int i = 1; i <= n; ++i) {
            const int x0 = pixelColumn(list.get1(i - 1));
            const int y0 = pixelRow(list.get2(i - 1));
            const int x1 = pixelColumn(list.get1(i));
            const int y1 = pixelRow(list.get2(i));
            CurveShape c = segment(x0, y0, x1, y1);
            setBorder(c, border, colour, borderWidth);
            chain.Append(c);
        }
        appendToDrawing(chain);
    });
}

void cnIsotropic::drawD2A_AndMirror(double border, const QColor& colour, double borderWidth)
{
    guarded(QStringLiteral("drawD2A_AndMirror"), [&] {
        Dou2Array& list = deref(D2A);
        const int n = list.uBound();
        for (int i = 1; i <= n; ++i) {
            const double x0 = list.get1(i - 1);
            const double y0 = list.get2(i - 1);
            const double x1 = list.get1(i);
            const double y1 = list.get2(i);
            // Each segment goes through drawRealLineYM, which has its own guard, so a failing
            // segment is reported and the loop goes on. Each segment and its mirror form a
            // separate group.
            drawRealLineYM(x0, y0, x1, y1, border, colour, borderWidth);
        }
    });
}

void cnIsotropic::drawD2A_AndReflection()
{
    guarded(QStringLiteral("drawD2A_AndReflection"), [&] {
        Dou2Array& list = deref(D2A);
        const int n = list.uBound();
        for (int i = 1; i <= n; ++i) {
            const double x0 = list.get1(i - 1);
            const double y0 = list.get2(i - 1);
            const double x1 = list.get1(i);
            const double y1 = list.get2(i);
            // The style is fixed here: border 100, black, width 1.
            drawRealLineXM(x0, y0, x1, y1, 100, QColor(Qt::black), 1);
        }
    });
}

void cnIsotropic::drawD2A_OnlyMirror()
{
    guarded(QStringLiteral("drawD2A_OnlyMirror"), [&] {
        Dou2Array& list = deref(D2A);
        Group2D chain;
        const int n = list.uBound();
        for (int i = 1; i <= n; ++i) {
            const int x0 = pixelColumn(-list.get1(i - 1));
            const int y0 = pixelRow(list.get2(i - 1));
            const int x1 = pixelColumn(-list.get1(i));
            const int y1 = pixelRow(list.get2(i));
            // After mirroring, every end is moved 50 pixels right and 50 pixels down. No border
            // style is set, so the CurveShape defaults apply.
            chain.Append(segment(x0 + 50, y0 + 50, x1 + 50, y1 + 50));
        }
        appendToDrawing(chain);
    });
}

// ---------------------------------------------------------------- opaque figures, fills, polylines

void cnIsotropic::drawD2A_Opaque()
{
    guarded(QStringLiteral("drawD2A_Opaque"), [&] {
        Dou2Array& list = deref(D2A);
        const int n = list.uBound();
        Array<double> vx(n), vy(n);
        // Every point is converted before any line is added, so a failed conversion throws before
        // the figure exists.
        for (int i = 0; i <= n; ++i) {
            vx(i) = pixelColumn(list.get1(i));
            vy(i) = pixelRow(list.get2(i));
        }
        FigureShape f;
        // Joins consecutive points only; no line is added from the last point back to the first.
        for (int i = 1; i <= n; ++i)
            f.AddLine(float(vx(i - 1)), float(vy(i - 1)), float(vx(i)), float(vy(i)));
        setOpaqueFigureStyle(f);
        appendToDrawing(f);
    });
}

void cnIsotropic::drawD2A_OnlyMirrorOpaque()
{
    guarded(QStringLiteral("drawD2A_OnlyMirrorOpaque"), [&] {
        Dou2Array& list = deref(D2A);
        const int n = list.uBound();
        Array<double> vx(n), vy(n);
        for (int i = 0; i <= n; ++i) {
            vx(i) = pixelColumn(-list.get1(i));
            vy(i) = pixelRow(list.get2(i));
        }
        FigureShape f;
        for (int i = 1; i <= n; ++i)
            f.AddLine(float(vx(i - 1)), float(vy(i - 1)), float(vx(i)), float(vy(i)));
        setOpaqueFigureStyle(f);
        appendToDrawing(f);
    });
}

void cnIsotropic::drawD2A_AndMirrorOpaque()
{
    guarded(QStringLiteral("drawD2A_AndMirrorOpaque"), [&] {
        Dou2Array& list = deref(D2A);
        const int n = list.uBound();
        Array<double> vx(n), vy(n), mx(n), my(n);
        for (int i = 0; i <= n; ++i) {
            vx(i) = pixelColumn(list.get1(i));
            vy(i) = pixelRow(list.get2(i));
            mx(i) = pixelColumn(-list.get1(i));
            // Mirroring negates only x, so the mirrored rows equal the original rows.
            my(i) = vy(i);
        }
        FigureShape f;
        for (int i = 1; i <= n; ++i)
            f.AddLine(float(vx(i - 1)), float(vy(i - 1)), float(vx(i)), float(vy(i)));
        // An empty list has no last row to cross from: the figure stays without lines.
        if (n >= 0) f.AddLine(float(vx(n)), float(vy(n)), float(mx(n)), float(my(n)));
        // The outline runs along the points, crosses over at the last point, and comes back along
        // the mirror in reverse. For example, with n = 2 the lines are P0-P1, P1-P2, P2-M2, M2-M1
        // and M1-M0.
        for (int k = n; k >= 1; --k)
            f.AddLine(float(mx(k)), float(my(k)), float(mx(k - 1)), float(my(k - 1)));
        setOpaqueFigureStyle(f);
        appendToDrawing(f);
    });
}

void cnIsotropic::drawFillPoly(const Ref<Dou2Array>& points, const QColor& colour)
{
    guarded(QStringLiteral("drawFillPoly"), [&] {
        Dou2Array& list = deref(points);
        const int n = list.uBound();
        // Computed in 64 bits so a huge list cannot overflow before the size check. For example,
        // uBound 2 gives 6: elements 1..6 hold the three points.
        const std::int64_t last = (std::int64_t{list.uBound()} + 1) * 2;
        if (!isInteger(last)) throw OutOfBoundsException(QStringLiteral("Too many points to fill"));
        // Element 0 is the polygon convention's placeholder; row i sits at 2i + 1 and 2i + 2.
        Array<int> poly(static_cast<int>(last));
        for (int i = 0; i <= n; ++i) {
            poly(2 * i + 1) = pixelColumn(list.get1(i));
            poly(2 * i + 2) = pixelRow(list.get2(i));
        }
        // The picture is fetched before the point-count check, so a pending picture is still made
        // when there is too little to fill.
        QImage& picture = deref(usedPicture());
        QPolygon polygon;
        for (int i = 0; i <= n; ++i)
            polygon << QPoint(poly(2 * i + 1), poly(2 * i + 2));
        if (polygon.size() < 3) return; // nothing to fill
        // Paints straight into the off-screen picture: nothing is added to the retained drawing,
        // and Event_Paint does not draw this picture.
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        // Alpha is dropped, and QPainter's default odd-even fill rule decides which pixels of a
        // self-crossing polygon are inside.
        p.setBrush(QColor(opaque(colour)));
        p.drawPolygon(polygon);
    });
}

void cnIsotropic::drawPolyline(const Ref<Polyline>& polyline, double border, const QColor& colour,
                               double borderWidth)
{
    guarded(QStringLiteral("drawPolyline"), [&] {
        const PointList& nodes = deref(deref(polyline).node);
        // Nodes 0..m give m segments from each node to the next. Failed conversions are reported
        // and yield 0, without stopping the chain.
        const int m = nodes.uBound();
        Group2D chain;
        for (int i = 0; i < m; ++i) {
            const PointXY& a = deref(nodes(i));
            const PointXY& b = deref(nodes(i + 1));
            const int x1 = xPixelFromX(a.X);
            const int y1 = yPixelFromY(a.Y);
            const int x2 = xPixelFromX(b.X);
            const int y2 = yPixelFromY(b.Y);
            CurveShape c = segment(x1, y1, x2, y2);
            setBorder(c, border, colour, borderWidth);
            chain.Append(c);
        }
        appendToDrawing(chain);
    });
}

// ---------------------------------------------------------------- circles, squares, rectangles

void cnIsotropic::drawCircleCenterRadius(double x, double y, double radius, bool fromCorner,
                                         double border, const QColor& borderColor,
                                         double borderWidth, double fill, const QColor& fillColor)
{
    guarded(QStringLiteral("drawCircleCenterRadius"), [&] {
        // Both the width and the height use the x scale. For example, radius 2.5 with xToPixel 10
        // gives a size of 50 pixels, rounded and then clamped.
        const double size = pixelLength(roundPixel(2 * radius * xToPixel));
        OvalShape o;
        // With fromCorner the position comes from the point at x - radius, y + radius; otherwise
        // it comes from the given point itself.
        o.X = fromCorner ? pixelColumn(x - radius) : pixelColumn(x);
        o.Y = fromCorner ? pixelRow(y + radius) : pixelRow(y);
        o.Height = size;
        o.Width = size;
        applyStyle(o, border, borderColor, borderWidth, fill, fillColor);
        appendToDrawing(o);
    });
}

void cnIsotropic::drawCircleCenterRadiusYM(double x, double y, double radius, bool fromCorner,
                                           double border, const QColor& borderColor,
                                           double borderWidth, double fill, const QColor& fillColor)
{
    guarded(QStringLiteral("drawCircleCenterRadiusYM"), [&] {
        const double size = pixelLength(roundPixel(2 * radius * xToPixel));
        OvalShape o;
        o.X = fromCorner ? pixelColumn(x - radius) : pixelColumn(x);
        o.Y = fromCorner ? pixelRow(y + radius) : pixelRow(y);
        o.Height = size;
        o.Width = size;
        applyStyle(o, border, borderColor, borderWidth, fill, fillColor);
        appendToDrawing(o);
        // The mirror differs only in X. It is appended on its own, so the cover and visibility
        // checks apply to each oval separately.
        OvalShape m = o;
        m.X = fromCorner ? pixelColumn(-x - radius) : pixelColumn(-x);
        appendToDrawing(m);
    });
}

void cnIsotropic::drawSquareCenterSide(double x, double y, double side, bool fromCorner,
                                       double border, const QColor& borderColor, double borderWidth,
                                       double fill, const QColor& fillColor)
{
    guarded(QStringLiteral("drawSquareCenterSide"), [&] {
        // A square uses the x scale for both sides, while drawRectangleCenterWthHt uses a separate
        // y scale for the height.
        const double size = pixelLength(roundPixel(side * xToPixel));
        RectShape r;
        r.X = fromCorner ? pixelColumn(x - side / 2) : pixelColumn(x);
        r.Y = fromCorner ? pixelRow(y + side / 2) : pixelRow(y);
        r.Height = size;
        r.Width = size;
        applyStyle(r, border, borderColor, borderWidth, fill, fillColor);
        appendToDrawing(r);
    });
}

void cnIsotropic::drawRectangleCenterWthHt(double x, double y, double width, double height,
                                           bool fromCorner, double border,
                                           const QColor& borderColor, double borderWidth,
                                           double fill, const QColor& fillColor)
{
    guarded(QStringLiteral("drawRectangleCenterWthHt"), [&] {
        RectShape r;
        // Inside this method, width and height are the parameters, not the control's size.
        r.X = fromCorner ? pixelColumn(x - width / 2) : pixelColumn(x);
        r.Y = fromCorner ? pixelRow(y + height / 2) : pixelRow(y);
        r.Width = pixelLength(roundPixel(width * xToPixel));
        r.Height = pixelLength(roundPixel(height * yToPixel));
        applyStyle(r, border, borderColor, borderWidth, fill, fillColor);
        appendToDrawing(r);
    });
}

void cnIsotropic::drawCirclePixelAtLocation(double x, double y, double radiusPixels, double border,
                                            const QColor& borderColor, double borderWidth,
                                            double fill, const QColor& fillColor)
{
    guarded(QStringLiteral("drawCirclePixelAtLocation"), [&] {
        // The radius is already in pixels, so the size is doubled and clamped but not rounded.
        const double size = pixelLength(2 * radiusPixels);
        OvalShape o;
        o.X = pixelColumn(x);
        o.Y = pixelRow(y);
        o.Height = size;
        o.Width = size;
        applyStyle(o, border, borderColor, borderWidth, fill, fillColor);
        appendToDrawing(o);
    });
}

void cnIsotropic::drawDownHemiCircleCenterRadius(double x, double y, double radius, double border,
                                                 const QColor& borderColor, double borderWidth,
                                                 double fill, const QColor& fillColor)
{
    guarded(QStringLiteral("drawDownHemiCircleCenterRadius"), [&] {
        // Unlike drawCircleCenterRadius, the size is clamped but not rounded.
        const double size = pixelLength(2 * radius * xToPixel);
        ArcShape a;
        a.Height = size;
        a.Width = size;
        a.StartAngle = 0;
        // The arc spans half a turn, π radians, starting from angle 0.
        a.ArcAngle = std::numbers::pi;
        a.X = pixelColumn(x);
        a.Y = pixelRow(y);
        applyStyle(a, border, borderColor, borderWidth, fill, fillColor);
        appendToDrawing(a);
    });
}

// ---------------------------------------------------------------- figures

namespace {

FigureShape figureThrough(const Array<double>& columns, const Array<double>& rows)
{
    FigureShape f;
    // Joins each point to the next, so n + 1 points give n lines; no closing line is added from
    // the last point to the first.
    for (int i = 1; i <= columns.uBound(); ++i)
        f.AddLine(float(columns(i - 1)), float(rows(i - 1)), float(columns(i)), float(rows(i)));
    return f;
}

} // namespace

void cnIsotropic::drawTriangle(double x1, double y1, double x2, double y2, double x3, double y3,
                               double border, const QColor& borderColor, double borderWidth,
                               double fill, const QColor& fillColor, double figureX, double figureY)
{
    guarded(QStringLiteral("drawTriangle"), [&] {
        const Array<double> columns{double(pixelColumn(x1)), double(pixelColumn(x2)),
                                    double(pixelColumn(x3))};
        const Array<double> rows{double(pixelRow(y1)), double(pixelRow(y2)), double(pixelRow(y3))};
        FigureShape f = figureThrough(columns, rows);
        applyStyle(f, border, borderColor, borderWidth, fill, fillColor);
        // figureX and figureY are stored as given, without any pixel conversion.
        f.X = figureX;
        f.Y = figureY;
        appendToDrawing(f);
    });
}

void cnIsotropic::draw4VertexPoly(double x1, double y1, double x2, double y2, double x3, double y3,
                                  double x4, double y4, double border, const QColor& borderColor,
                                  double borderWidth, double fill, const QColor& fillColor,
                                  double figureX, double figureY)
{
    guarded(QStringLiteral("draw4VertexPoly"), [&] {
        const Array<double> columns{double(pixelColumn(x1)), double(pixelColumn(x2)),
                                    double(pixelColumn(x3)), double(pixelColumn(x4))};
        const Array<double> rows{double(pixelRow(y1)), double(pixelRow(y2)), double(pixelRow(y3)),
                                 double(pixelRow(y4))};
        FigureShape f = figureThrough(columns, rows);
        applyStyle(f, border, borderColor, borderWidth, fill, fillColor);
        f.X = figureX;
        f.Y = figureY;
        appendToDrawing(f);
    });
}

void cnIsotropic::drawPolygon(const Ref<Array<double>>& values, double border,
                              const QColor& borderColor, double borderWidth, double fill,
                              const QColor& fillColor, double figureX, double figureY)
{
    guarded(QStringLiteral("drawPolygon"), [&] {
        const Array<double>& a = deref(values);
        const int u = a.uBound();
        // The values hold x, y pairs from index 0, so uBound must be odd (an even count of values)
        // and at least 5 (three points). Otherwise a message box is shown and nothing is drawn.
        if (u % 2 == 0 || u < 5) {
            platform().messageBox(QStringLiteral("drawPolygon passed unusable node array"));
            return;
        }
        // For example, uBound 7 gives m = 4 points, with x at values 0, 2, 4, 6 and y at values 1,
        // 3, 5, 7.
        const int m = (u + 1) / 2;
        Array<double> columns(m - 1), rows(m - 1);
        for (int k = 0; k < m; ++k) {
            columns(k) = pixelColumn(a(2 * k));
            rows(k) = pixelRow(a(2 * k + 1));
        }
        FigureShape f = figureThrough(columns, rows);
        applyStyle(f, border, borderColor, borderWidth, fill, fillColor);
        f.X = figureX;
        f.Y = figureY;
        appendToDrawing(f);
    });
}

// ---------------------------------------------------------------- text

void cnIsotropic::drawText(const QString& text, double x, double y, const QString& fontName,
                           double size, int horizontalAlignment, int verticalAlignment, double fill,
                           const QColor& colour, bool bold, bool italic, bool underline)
{
    guarded(QStringLiteral("drawText"), [&] {
        StringShape s;
        s.Text = text;
        // Only 0, 2 and 4 are accepted; any other value becomes 2. For example, 7 becomes 2.
        s.HorizontalAlignment =
            (horizontalAlignment == 0 || horizontalAlignment == 2 || horizontalAlignment == 4)
                ? horizontalAlignment
                : 2;
        // Only 1, 3 and 5 are accepted; any other value becomes 3.
        s.VerticalAlignment =
            (verticalAlignment == 1 || verticalAlignment == 3 || verticalAlignment == 5)
                ? verticalAlignment
                : 3;
        s.X = pixelColumn(x);
        s.Y = pixelRow(y);
        s.TextFont = fontName;
        s.TextSize = size;
        s.Fill = fill;
        s.FillColor = colour;
        s.Bold = bold;
        s.Italic = italic;
        s.Underline = underline;
        appendToDrawing(s);
    });
}

void cnIsotropic::drawTextLeftUpperCorner(const QString& text, const QString& fontName, double size,
                                          double fill, const QColor& colour, bool bold, bool italic,
                                          bool underline)
{
    guarded(QStringLiteral("drawTextLeftUpperCorner"), [&] {
        StringShape s;
        s.Text = text;
        s.HorizontalAlignment = 0;
        s.VerticalAlignment = 1;
        // A fixed pixel position, not converted from world coordinates, used with alignments 0 and
        // 1.
        s.X = 5;
        s.Y = 5;
        s.TextFont = fontName;
        s.TextSize = size;
        s.Fill = fill;
        s.FillColor = colour;
        s.Bold = bold;
        s.Italic = italic;
        s.Underline = underline;
        appendToDrawing(s);
    });
}

// ---------------------------------------------------------------- pixel markers

void cnIsotropic::appendMarker(double x, double y, const QImage& picture)
{
    // Not guarded itself: each marker method wraps the call, so a failed conversion or picture is
    // reported under that method's name.
    PixmapShape p(picture);
    p.X = pixelColumn(x);
    p.Y = pixelRow(y);
    appendToDrawing(p);
}

void cnIsotropic::drawDot3Pixel(double x, double y, const QColor& colour)
{
    guarded(QStringLiteral("drawDot3Pixel"), [&] { appendMarker(x, y, dot3Picture(colour)); });
}

void cnIsotropic::drawSquareNine(double x, double y, const QColor& colour)
{
    // Reported in the class-and-method form, unlike the other markers.
    guardedClassForm(QStringLiteral("drawSquareNine"),
                     [&] { appendMarker(x, y, squareNinePicture(colour)); });
}

void cnIsotropic::drawStar(double x, double y, const QColor& colour)
{
    guarded(QStringLiteral("drawStar"), [&] { appendMarker(x, y, starPicture(colour)); });
}

void cnIsotropic::drawDotSmallSize(double x, double y, int diameter, const QColor& colour)
{
    guarded(QStringLiteral("drawDotSmallSize"), [&] {
        // Only the odd diameters 1 to 9 have a pattern. Any other value gets a message box and
        // draws nothing.
        if (diameter < 1 || diameter > 9 || diameter % 2 == 0) {
            platform().messageBox(
                QStringLiteral("drawDotSmallSize method does not accept the passed diameter "
                               "parameter. It is not in accepted range"));
            return;
        }
        appendMarker(x, y, smallDotPicture(diameter, colour));
    });
}

} // namespace vp
