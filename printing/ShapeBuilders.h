#pragma once
// The shape builders: each fills in a vector shape that the caller has made (and later appends
// to a group and draws), from the geometry and style it is given, in page pixels. They create
// nothing, draw nothing and keep nothing. A missing shape or point list is a run-time failure
// reported in the "Oops!" form, after which the caller goes on; members set before it keep their
// values.
#include "platform/Array.h"
#include "platform/Shapes.h"

#include <QColor>
#include <QString>

namespace vp {

// A `wth` × `ht` oval; with `fromCorner`, (x, y) is the upper-left corner of its box, else its
// centre. A circle of radius r about (cx, cy): (2r, 2r, cx - r, cy - r, true, ...).
void o2D_Oval(OvalShape* shape, double wth, double ht, double x, double y, bool fromCorner,
              double border, QColor borderColor, double borderWidth, double fill, QColor fillColor);
// The same for a rectangle.
void o2D_Rect(RectShape* shape, double wth, double ht, double x, double y, bool fromCorner,
              double border, QColor borderColor, double borderWidth, double fill, QColor fillColor);
// A text anchored at (x, y). Horizontal codes 0, 2, 4 and vertical codes 1, 3, 5 are kept; any
// other becomes 2 or 3. The border is left alone.
void o2D_StringShape(StringShape* shape, const QString& text, double x, double y, int hAlign,
                     int vAlign, double fill, QColor fillColor);
// Font, size and style of a text. A unit code outside 0 to 4 is shown as unexpected and leaves
// the unit as it was; the rest is set all the same.
void o2D_StringStyle(StringShape* shape, const QString& font, double size, int unit, bool bold,
                     bool italic, bool underline);
// Straight segments: horizontal from x1 to x2 at y, vertical from y1 to y2 at x, and from
// (x1, y1) to (x2, y2) (note the order of the arguments). Only the outline is set.
void o2D_CurveShapeHoriz(CurveShape* shape, double x1, double x2, double y, double border,
                         QColor borderColor, double borderWidth);
void o2D_CurveShapeVert(CurveShape* shape, double x, double y1, double y2, double border,
                        QColor borderColor, double borderWidth);
void o2D_CurveShapeStraight(CurveShape* shape, double x1, double x2, double y1, double y2,
                            double border, QColor borderColor, double borderWidth);
// An open chain through the points of `aPoint` (x0, y0, x1, y1, ...), moved by (x, y): one
// segment per pair of neighbouring points and none back to the first, so a closed outline ends
// on its first point. Fewer than three points or an odd count of values is shown as a message,
// and then only X and Y are set.
void o2D_Polygon(FigureShape* shape, const Array<double>* aPoint, double x, double y, double border,
                 QColor borderColor, double borderWidth, double fill, QColor fillColor);

} // namespace vp
