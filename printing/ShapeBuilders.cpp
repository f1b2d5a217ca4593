/*
 * Fills in vector shapes the caller has made for a sheet. The oval and rectangle share buildBox,
 * the three segment builders share setOutline, and the polygon turns a flat coordinate list into
 * consecutive AddLine calls through narrow. Each public builder catches only RuntimeException and
 * turns it into the "Oops!" report written by oops, naming that builder. Any other exception
 * passes on to the caller.
 */
#include "printing/ShapeBuilders.h"

#include "model/RuntimeExceptionExtension.h"
#include "platform/Platform.h"
#include "platform/Ref.h"
#include "platform/Report.h"

#include <limits>

namespace vp {

namespace {
const QString kWindow = QStringLiteral("winMain");

// The "Oops!" report of a builder: `member` is the text of its METHOD line, which for the oval
// differs from its name.
void oops(const QString& builder, const QString& member, const RuntimeException& e)
{
    // The title and the first line both name the builder, the METHOD line carries `member`, and
    // the TYPE line carries the exception's type as RuntimeExceptionExtension gives it.
    report::emitReport(QStringLiteral("Exception - ") + kWindow + u'.' + builder,
                       {QStringLiteral("Oops! ") + kWindow + u'.' + builder,
                        report::ownerLine(report::Owner::Window, kWindow),
                        QStringLiteral("METHOD: ") + member,
                        QStringLiteral("TYPE: ") + RuntimeExceptionExtension::Type(e)},
                       /*boxFirst=*/true);
}

template <class Box>
void buildBox(Box* shape, double wth, double ht, double x, double y, bool fromCorner, double border,
              QColor borderColor, double borderWidth, double fill, QColor fillColor)
{
    Box& s = deref(shape);
    s.Height = ht;
    s.Width = wth;
    s.Border = border;
    s.BorderColor = borderColor;
    s.BorderWidth = borderWidth;
    s.Fill = fill;
    s.FillColor = fillColor;
    s.X = x;
    s.Y = y;
    // With fromCorner the stored X and Y still end up as the centre, worked out from the Width and
    // Height just stored. A 40 × 20 box from the corner (10, 5) gets X = 30 and Y = 15.
    if (fromCorner) {
        s.X = x + s.Width / 2;
        s.Y = y + s.Height / 2;
    } else {
        s.X = x;
        s.Y = y;
    }
}

// AddLine takes single precision; a value beyond its range becomes an infinity, which the figure
// then declines to draw, rather than an undefined conversion.
float narrow(double v)
{
    // The bound is float's largest finite value. Anything beyond it on either side becomes the
    // matching infinity, and a NaN fails both tests and is converted as it is.
    if (v > double(std::numeric_limits<float>::max()))
        return std::numeric_limits<float>::infinity();
    if (v < -double(std::numeric_limits<float>::max()))
        return -std::numeric_limits<float>::infinity();
    return float(v);
}

// Segments get only these three members; no fill is set for them.
void setOutline(Object2D& s, double border, QColor borderColor, double borderWidth)
{
    s.Border = border;
    s.BorderColor = borderColor;
    s.BorderWidth = borderWidth;
}
} // namespace

void o2D_Oval(OvalShape* shape, double wth, double ht, double x, double y, bool fromCorner,
              double border, QColor borderColor, double borderWidth, double fill, QColor fillColor)
{
    try {
        buildBox(shape, wth, ht, x, y, fromCorner, border, borderColor, borderWidth, fill,
                 fillColor);
    } catch (const RuntimeException& e) {
        oops(QStringLiteral("o2D_Oval"), QStringLiteral("ro2D_Oval"), e);
    }
}

void o2D_Rect(RectShape* shape, double wth, double ht, double x, double y, bool fromCorner,
              double border, QColor borderColor, double borderWidth, double fill, QColor fillColor)
{
    try {
        buildBox(shape, wth, ht, x, y, fromCorner, border, borderColor, borderWidth, fill,
                 fillColor);
    } catch (const RuntimeException& e) {
        oops(QStringLiteral("o2D_Rect"), QStringLiteral("o2D_Rect"), e);
    }
}

void o2D_StringShape(StringShape* shape, const QString& text, double x, double y, int hAlign,
                     int vAlign, double fill, QColor fillColor)
{
    try {
        StringShape& s = deref(shape);
        s.Text = text;
        s.X = x;
        s.Y = y;
        // Example: hAlign 1 becomes 2 and vAlign 0 becomes 3, while the kept codes pass through
        // unchanged.
        s.HorizontalAlignment = hAlign == 0 || hAlign == 2 || hAlign == 4 ? hAlign : 2;
        s.VerticalAlignment = vAlign == 1 || vAlign == 3 || vAlign == 5 ? vAlign : 3;
        s.Fill = fill;
        s.FillColor = fillColor;
    } catch (const RuntimeException& e) {
        oops(QStringLiteral("o2D_StringShape"), QStringLiteral("o2D_StringShape"), e);
    }
}

void o2D_StringStyle(StringShape* shape, const QString& font, double size, int unit, bool bold,
                     bool italic, bool underline)
{
    try {
        StringShape& s = deref(shape);
        // Font and size are stored exactly as given, without any check.
        s.TextFont = font;
        s.TextSize = size;
        if (unit >= 0 && unit <= 4)
            s.TextUnit = unit;
        else
            platform().messageBox(QStringLiteral("Unexpected result: winMain.o2D_StringStyle"));
        s.Bold = bold;
        s.Italic = italic;
        s.Underline = underline;
    } catch (const RuntimeException& e) {
        oops(QStringLiteral("o2D_StringStyle"), QStringLiteral("o2D_StringStyle"), e);
    }
}

void o2D_CurveShapeHoriz(CurveShape* shape, double x1, double x2, double y, double border,
                         QColor borderColor, double borderWidth)
{
    try {
        CurveShape& s = deref(shape);
        s.X = x1;
        s.X2 = x2;
        s.Y = y;
        s.Y2 = y;
        setOutline(s, border, borderColor, borderWidth);
    } catch (const RuntimeException& e) {
        oops(QStringLiteral("o2D_CurveShapeHoriz"), QStringLiteral("o2D_CurveShapeHoriz"), e);
    }
}

void o2D_CurveShapeVert(CurveShape* shape, double x, double y1, double y2, double border,
                        QColor borderColor, double borderWidth)
{
    try {
        CurveShape& s = deref(shape);
        s.X = x;
        s.X2 = x;
        s.Y = y1;
        s.Y2 = y2;
        setOutline(s, border, borderColor, borderWidth);
    } catch (const RuntimeException& e) {
        oops(QStringLiteral("o2D_CurveShapeVert"), QStringLiteral("o2D_CurveShapeVert"), e);
    }
}

void o2D_CurveShapeStraight(CurveShape* shape, double x1, double x2, double y1, double y2,
                            double border, QColor borderColor, double borderWidth)
{
    try {
        CurveShape& s = deref(shape);
        s.X = x1;
        s.X2 = x2;
        s.Y = y1;
        s.Y2 = y2;
        setOutline(s, border, borderColor, borderWidth);
    } catch (const RuntimeException& e) {
        oops(QStringLiteral("o2D_CurveShapeStraight"), QStringLiteral("o2D_CurveShapeStraight"), e);
    }
}

void o2D_Polygon(FigureShape* shape, const Array<double>* aPoint, double x, double y, double border,
                 QColor borderColor, double borderWidth, double fill, QColor fillColor)
{
    try {
        FigureShape& s = deref(shape);
        s.X = x;
        s.Y = y;
        const Array<double>& points = deref(aPoint);
        const int u = points.uBound();
        // uBound is the last index, so the list holds u + 1 values. u must be odd so the values
        // come in whole pairs, and at least 5 so there are three points. Example: u = 7 holds 4
        // points and gives 3 segments, at i = 2, 4 and 6.
        if (u % 2 == 0 || u < 5) {
            platform().messageBox(QStringLiteral(
                "o2D_Polygon passed the wrong number of values in the array aPoint. Cannot draw."));
            return;
        }
        // Each segment runs from the previous point to the point at index i. Because i stays even
        // and u is odd, points(i + 1) never goes past u.
        double px = points(0);
        double py = points(1);
        for (int i = 2; i <= u; i += 2) {
            s.AddLine(narrow(px), narrow(py), narrow(points(i)), narrow(points(i + 1)));
            px = points(i);
            py = points(i + 1);
        }
        s.Border = border;
        s.BorderColor = borderColor;
        s.BorderWidth = borderWidth;
        s.Fill = fill;
        s.FillColor = fillColor;
    } catch (const RuntimeException& e) {
        oops(QStringLiteral("o2D_Polygon"), QStringLiteral("o2D_Polygon"), e);
    }
}

} // namespace vp
