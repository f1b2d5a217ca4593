/*
 * Draws a station's sheet with vector shapes whose coordinates are already in page pixels. The
 * grid and the alignment circles come from layouts worked out elsewhere; only the lines and
 * circles that meet the painter's page area go into a Group2D, which is painted once.
 * drawShellWhich rebuilds the printer state's polyPoint (and polySkinPoint for skin) on each call:
 * the hull and the reversed deck are scaled to pixels, mirrored into the whole outline and moved
 * onto the sheet. Each outline then becomes a line figure and a band figure, kept only where its
 * bounding box meets the page. drawShell is the older path, drawing plain polygons straight onto
 * the painter.
 */
#include "printing/CrossSecSheet.h"

#include "model/ArrayReindex.h"
#include "model/Dou2Array.h"
#include "model/PolyMorph.h"
#include "platform/Platform.h"
#include "platform/Report.h"
#include "platform/Shapes.h"
#include "printing/ProfileSheet.h"
#include "printing/ShapeBuilders.h"
#include "printing/SheetGeometry.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace vp {

namespace {
const QString kWinMain = QStringLiteral("winMain");
const QColor kWhite(QRgb(0xFFFFFF));

// Each kind maps to one builder: Horiz takes a single y (y1) between x1 and x2, and Vert takes a
// single x (x1) between y1 and y2.
void buildLine(CurveShape& shape, const SheetLine& l)
{
    const QColor colour(l.color);
    switch (l.kind) {
    case SheetLine::Horiz:
        o2D_CurveShapeHoriz(&shape, l.x1, l.x2, l.y1, l.border, colour, l.width);
        break;
    case SheetLine::Vert:
        o2D_CurveShapeVert(&shape, l.x1, l.y1, l.y2, l.border, colour, l.width);
        break;
    case SheetLine::Straight:
        o2D_CurveShapeStraight(&shape, l.x1, l.x2, l.y1, l.y2, l.border, colour, l.width);
        break;
    }
}

// Differing resolutions only warn; the callers go on and scale both axes by rezX.
void warnOfUnequalResolutions(int rezX, int rezY)
{
    if (rezX == rezY) return;
    platform().messageBox(QStringLiteral("rezX: ") + QString::number(rezX) +
                          QStringLiteral("rezY: ") + QString::number(rezY) +
                          QStringLiteral("They are supposed to be equal"));
    platform().beep();
}

// One side of a station, hull from its bottom up, then the deck from the seam in to its top,
// in whole printer pixels about the drawing's origin, heights still upward.
void buildHalfOutline(Array<int>& poly, Dou2Array& hull, const Ref<Dou2Array>& deck, double k)
{
    // Example with k of 10: hull point (12.34, -5.06) becomes the pair 123, -51, with the height
    // still pointing upward.
    for (int i = 0; i <= hull.uBound(); ++i) {
        poly.append(roundToInt(hull.get1(i) * k));
        poly.append(roundToInt(hull.get2(i) * k));
    }
    // A reversed copy: the station's own list keeps its order.
    auto copy = std::make_shared<Dou2Array>();
    deref(deck).cloneMe(copy);
    copy->reverse();
    for (int i = 0; i <= copy->uBound(); ++i) {
        poly.append(roundToInt(copy->get1(i) * k));
        poly.append(roundToInt(copy->get2(i) * k));
    }
}

// Mirrors the half outline into the whole one and moves it onto the sheet.
void closeOutline(Array<int>& poly, const QString& caller, int offX, int offY)
{
    // The mirroring works about zero, so it has to come before the offset; offsetting first would
    // mirror about the wrong point.
    PolyMorph::checkArray(poly, caller);
    PolyMorph::horizMirrorAtZero(poly);
    PolyMorph::appendVerticalMirror(poly);
    PolyMorph::offsetValues(poly, offX, offY);
}

// Keeps a shape together with its bounding box, so that a figure lying off the page can be left
// out before painting.
struct Figure
{
    FigureShape shape;
    QRectF box; // the points' bounding box; empty for a figure without points
};

// The shell or skin figure: its line and then its band, from the one list of page points.
void addOutlineFigures(std::vector<Figure>& out, Array<int>& poly, QRgb lineColour, QRgb bandColour)
{
    // The caller puts a -1 ahead of the points, which makes the list 1-based. Reindexing before
    // the conversion leaves x at the even indices of reals and y at the odd ones, as the box loop
    // reads them.
    ArrayReindex::ArrayInteger1BasedToZeroBased(poly);
    Array<double> reals;
    ArrayReindex::ArrayIntegerToArrayDouble(poly, reals);
    QRectF box;
    // Fewer than two values leave the box empty.
    if (reals.count() >= 2) {
        double left = reals(0), right = left, top = reals(1), bottom = top;
        // Only whole pairs are read: with 5 values, indices 0 to 3 form two points and index 4 is
        // ignored.
        for (int i = 0; i + 1 <= reals.uBound(); i += 2) {
            left = std::min(left, reals(i));
            right = std::max(right, reals(i));
            top = std::min(top, reals(i + 1));
            bottom = std::max(bottom, reals(i + 1));
        }
        box = QRectF(QPointF(left, top), QPointF(right, bottom));
    }
    Figure line, band;
    // The line and the band are built from the same reals and share one box. The line is pushed
    // first, so the band paints over it.
    o2D_Polygon(&line.shape, &reals, 0, 0, 100, QColor(lineColour), 1, 0, kWhite);
    o2D_Polygon(&band.shape, &reals, 0, 0, 20, QColor(bandColour), 20, 0, kWhite);
    line.box = band.box = box;
    out.push_back(std::move(line));
    out.push_back(std::move(band));
}
} // namespace

void drawGridCrossSec(QPainter& g, int rezX, int paperWthPix, int paperHtPix, int offX, int offY,
                      double currentHullDepth, double currentDeckHt, double currentSeamHalfWidth,
                      double currentSeamHt)
{
    // The group is painted only at the end, so a throw anywhere above leaves none of the grid on
    // the page and is reported.
    try {
        // Only the lines that meet the page are worked out.
        const QList<SheetLine> lines =
            crossSecGridInArea(rezX, paperWthPix, paperHtPix, offX, offY, currentHullDepth,
                               currentDeckHt, currentSeamHalfWidth, currentSeamHt, pageArea(g));
        Group2D group;
        for (const SheetLine& l : lines) {
            CurveShape shape;
            buildLine(shape, l);
            group.Append(shape);
        }
        // The shapes already hold page coordinates, so the group is painted at the origin.
        group.paint(g, QPointF(0, 0));
    } catch (...) {
        report::boxedMethod(report::Owner::Class, kWinMain, QStringLiteral("drawGridCrossSec"));
    }
}

void drawWaterCircleCrossSec(QPainter& g, int rezX, int offX, int offY, double currentDeckHt,
                             double currentHullDepth, double currentSeamHalfWidth)
{
    try {
        const QList<SheetCircle> circles = crossSecCircleLayout(
            rezX, offX, offY, currentDeckHt, currentHullDepth, currentSeamHalfWidth);
        const QRect page = pageArea(g);
        Group2D group;
        for (const SheetCircle& c : circles) {
            // The radius is half the size, and the pen width is passed too, so a circle whose
            // stroke alone reaches the page is still kept. For example, size 200 gives a radius of
            // 100.
            if (!circleMeetsArea(c.centreX(), c.centreY(), c.size / 2, c.width, page)) continue;
            OvalShape shape;
            o2D_Oval(&shape, c.size, c.size, c.left, c.top, true, c.border, QColor(c.color),
                     c.width, 0, kWhite);
            group.Append(shape);
        }
        group.paint(g, QPointF(0, 0));
    } catch (...) {
        report::boxedMethod(report::Owner::Class, kWinMain,
                            QStringLiteral("drawWaterCircleCrossSec"));
    }
}

void drawShellWhich(PrinterState& ps, const DesignState& ds, int offX, int offY, int index)
{
    try {
        const QString caller = QStringLiteral("winMain.drawShellWhich");
        const bool skin = ds.loaded.fSkin;
        // The lists are rebuilt from empty on every call. The skin list is touched only when the
        // file has skin.
        ps.polyPoint.clear();
        if (skin) ps.polySkinPoint.clear();
        Dou2Array& hull = deref(ds.loaded.xSecHullShell(index));
        // hullSkin stays null without skin and is used only behind the same flag.
        Dou2Array* hullSkin = skin ? &deref(ds.loaded.xSecHullSkin(index)) : nullptr;
        const double k = pixelsPerMm(ps.rezX);
        warnOfUnequalResolutions(ps.rezX, ps.rezY);

        // The leading -1 makes the lists 1-based, as addOutlineFigures expects when it reindexes
        // them.
        ps.polyPoint.append(-1);
        if (skin) ps.polySkinPoint.append(-1);
        buildHalfOutline(ps.polyPoint, hull, ds.loaded.xSecDeckShell(index), k);
        if (skin) buildHalfOutline(ps.polySkinPoint, *hullSkin, ds.loaded.xSecDeckSkin(index), k);

        std::vector<Figure> figures;
        closeOutline(ps.polyPoint, caller, offX, offY);
        // The shell gets a black line with a grey band; the skin is red in both.
        addOutlineFigures(figures, ps.polyPoint, 0x000000, 0x666666);
        if (skin) {
            closeOutline(ps.polySkinPoint, caller, offX, offY);
            addOutlineFigures(figures, ps.polySkinPoint, 0xFF0000, 0xFF0000);
        }

        // The painter is fetched only after both outlines are built, so a failure while building
        // them paints nothing.
        QPainter& g = deref(ps.gPrinter).painter();
        const QRect page = pageArea(g);
        Group2D group;
        for (const Figure& f : figures) {
            // A figure without lines is always kept. Any other figure is kept only when its box,
            // widened by its border width, meets the page.
            if (f.shape.Lines.isEmpty() || boxMeetsArea(f.box.left(), f.box.top(), f.box.right(),
                                                        f.box.bottom(), f.shape.BorderWidth, page))
                group.Append(f.shape);
        }
        group.paint(g, QPointF(0, 0));
    } catch (...) {
        report::boxedMethod(report::Owner::Class, kWinMain, QStringLiteral("drawShellWhich"));
    }
}

void drawShell(QPainter& g, PrinterState& ps, const DesignState& ds, int offX, int offY)
{
    try {
        // The notice appears on every call, and the drawing goes on after it.
        platform().messageBox(
            QStringLiteral("drawShell method is no longer used or I don't expect it to be used"));
        const QString caller = QStringLiteral("winMain.drawShell");
        const bool skin = ds.loaded.fSkin;
        ps.polyPoint.clear();
        if (skin) ps.polySkinPoint.clear();
        Dou2Array& hull = deref(ds.loaded.xSecHullShell(0));
        Dou2Array* hullSkin = skin ? &deref(ds.loaded.xSecHullSkin(0)) : nullptr;
        const double k = pixelsPerMm(ps.rezX);
        warnOfUnequalResolutions(ps.rezX, ps.rezY);

        ps.polyPoint.append(-1);
        if (skin) ps.polySkinPoint.append(-1);
        buildHalfOutline(ps.polyPoint, hull, ds.loaded.xSecDeckShell(0), k);
        if (skin) buildHalfOutline(ps.polySkinPoint, *hullSkin, ds.loaded.xSecDeckSkin(0), k);

        // Opaque colour, the pen's width as it was.
        auto colour = [&g](QRgb rgb) {
            QPen pen = g.pen();
            pen.setColor(QColor::fromRgb(rgb));
            g.setPen(pen);
            g.setBrush(Qt::NoBrush);
        };
        // The shell is drawn before the skin, so the red skin outline lies on top.
        closeOutline(ps.polyPoint, caller, offX, offY);
        colour(0x000000);
        drawPolygonOnPage(g, ps.polyPoint);
        if (skin) {
            closeOutline(ps.polySkinPoint, caller, offX, offY);
            colour(0xFF0000);
            drawPolygonOnPage(g, ps.polySkinPoint);
        }
    } catch (...) {
        report::boxedMethod(report::Owner::Class, kWinMain, QStringLiteral("drawShell"));
    }
}

} // namespace vp
