/*
 * Draws a profile sheet straight onto a QPainter. The alignment circles and the grid come from the
 * sheet geometry's layouts as marks handed over one at a time through callbacks, while the outline
 * is built here from the profile's rows. The circle and grid methods change the pen through
 * setPageColour only when a mark's colour or transparency differs from the one in force. Every
 * mark is tested against pageArea before it is drawn. The three public drawing methods catch their
 * own failures and report them under kWinMain; the helpers report nothing.
 */
#include "printing/ProfileSheet.h"

#include "model/Dou2Array.h"
#include "model/PolyMorph.h"
#include "platform/Platform.h"
#include "platform/Report.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace vp {

namespace {
const QString kWinMain = QStringLiteral("winMain");
} // namespace

void setPageColour(QPainter& g, QRgb color, int transparency)
{
    QColor c = QColor::fromRgb(color);
    // Transparency is a percentage turned into an alpha from 0 to 255: 0 gives 255 (opaque), 30
    // gives round(178.5) = 179 and 70 gives round(76.5) = 77.
    c.setAlpha(int(std::lround(255.0 * (100 - transparency) / 100.0)));
    QPen pen(c);
    pen.setWidth(1);
    g.setPen(pen);
    g.setBrush(Qt::NoBrush);
    g.setRenderHint(QPainter::Antialiasing, false);
}

QRect pageArea(const QPainter& g)
{
    const QPaintDevice* device = g.device();
    if (!device) return {};
    QRect area(0, 0, device->width(), device->height());
    // A printer's page shows what is drawn in its margins too: its whole paper counts.
    if (const auto* paged = dynamic_cast<const QPagedPaintDevice*>(device)) {
        const QPageLayout layout = paged->pageLayout();
        const int dpi = device->logicalDpiX();
        if (layout.isValid() && dpi > 0)
            area |= layout.fullRectPixels(dpi).translated(-layout.paintRectPixels(dpi).topLeft());
    }
    return area;
}

void drawWaterCircleProfile(QPainter& g, int rezX, int offX, int offY, double currentDeckHt,
                            double currentHullDepth, int profileLength)
{
    try {
        const QRect page = pageArea(g);
        // Each family sets its colour even when it draws no circle.
        const int transparency = rezX < 300 ? 70 : 30;
        setPageColour(g, 0x00FFFF, transparency);
        ProfileMark current{0x00FFFF, transparency};
        profileCircleLayout(rezX, offX, offY, currentDeckHt, currentHullDepth, profileLength,
                            [&](const ProfileOval& o) {
                                if (!(o.mark == current)) {
                                    setPageColour(g, o.mark.color, o.mark.transparency);
                                    current = o.mark;
                                }
                                const double r = o.size / 2.0;
                                // The oval's box gives its centre (left + r, top + r) and radius
                                // r, and one pixel of pen width is allowed for.
                                if (circleMeetsArea(o.left + r, o.top + r, r, 1, page))
                                    g.drawEllipse(QRect(o.left, o.top, o.size, o.size));
                            });
        setPageColour(g, 0x008040, transparency);
    } catch (...) {
        report::boxedMethod(report::Owner::Class, kWinMain,
                            QStringLiteral("drawWaterCircleProfile"));
    }
}

void drawGridProfile(QPainter& g, int rezX, int paperWthPix, int paperHtPix, int offX, int offY,
                     double currentDeckHt, double currentHullDepth, int profileLength)
{
    try {
        // Only the lines that meet the page are worked out, each drawn as it comes.
        ProfileMark current{0xFFFFFFFF, -1};
        profileGridInArea(rezX, paperWthPix, paperHtPix, offX, offY, currentDeckHt,
                          currentHullDepth, profileLength, pageArea(g), [&](const ProfileLine& l) {
                              if (!(l.mark == current)) {
                                  setPageColour(g, l.mark.color, l.mark.transparency);
                                  current = l.mark;
                              }
                              g.drawLine(QPoint(l.x1, l.y1), QPoint(l.x2, l.y2));
                          });
    } catch (...) {
        report::boxedMethod(report::Owner::Class, kWinMain, QStringLiteral("drawGridProfile"));
    }
}

void drawPolygonOnPage(QPainter& g, const Array<int>& polygon)
{
    // Element 0 is a placeholder, so an array whose upper bound is 2n holds n points; an upper
    // bound below 2 draws nothing.
    const int points = polygon.uBound() / 2;
    if (points < 1) return;
    QPolygon shape(points);
    int left = polygon(1), right = left, top = polygon(2), bottom = top;
    for (int p = 1; p <= points; ++p) {
        const int x = polygon(2 * p - 1), y = polygon(2 * p);
        shape.setPoint(p - 1, x, y);
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // The bounding box of all the points is what gets tested, not each edge, with a pen width of
    // 1.
    if (!boxMeetsArea(left, top, right, bottom, 1, pageArea(g))) return;
    g.drawPolygon(shape);
}

void drawProfile(QPainter& g, int rezX, int rezY, int offX, int offY, const Ref<Dou3Array>& profile,
                 Array<int>& polyPoint)
{
    try {
        // The buffer is refilled from scratch on every call, so afterwards it holds only this
        // sheet's polygon.
        polyPoint.clear();
        Dou3Array& rows = deref(profile);
        const int n = rows.uBound();
        // Millimetres become printer pixels by rezX alone: 300 dpi gives 11.811 px per mm.
        const double k = pixelsPerMm(rezX);
        if (rezX != rezY) {
            platform().messageBox(QStringLiteral("rezX: ") + QString::number(rezX) +
                                  QStringLiteral("rezY: ") + QString::number(rezY) +
                                  QStringLiteral("They are supposed to be equal"));
            platform().beep();
        }
        Dou2Array deck;
        Dou2Array keel;
        // Rows 0 to uBound inclusive are read. Column 1 is the position along the profile, column
        // 2 the deck height and column 3 the keel height.
        for (int i = 0; i <= n; ++i) {
            deck.append(rows.get1(i), rows.get2(i));
            keel.append(rows.get1(i), rows.get3(i));
        }
        // This is the placeholder at index 0 of the integer-polygon convention; drawPolygonOnPage
        // starts reading at index 1.
        polyPoint.append(-1);
        for (int i = 0; i <= n; ++i) {
            polyPoint.append(roundToInt(deck.get1(i) * k));
            polyPoint.append(roundToInt(deck.get2(i) * k));
        }
        // Back along the keel, so the outline closes on the first position.
        keel.reverse();
        for (int i = 0; i <= keel.uBound(); ++i) {
            polyPoint.append(roundToInt(keel.get1(i) * k));
            polyPoint.append(roundToInt(keel.get2(i) * k));
        }
        // The mirror about zero comes before the offset. Only the profile's own heights flip, and
        // the sheet origin (offX, offY) is then added unchanged.
        PolyMorph::diskAllDebug(polyPoint);
        PolyMorph::horizMirrorAtZero(polyPoint);
        PolyMorph::diskAllDebug(polyPoint);
        PolyMorph::offsetValues(polyPoint, offX, offY);
        setPageColour(g, 0x000000, 0);
        drawPolygonOnPage(g, polyPoint);
    } catch (...) {
        report::boxedMethod(report::Owner::Class, kWinMain, QStringLiteral("drawProfile"));
    }
}

} // namespace vp
