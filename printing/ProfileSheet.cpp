#include "printing/ProfileSheet.h"

#include "platform/Report.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace vp {

namespace {
const QString kWinMain = QStringLiteral("winMain");

void drawLineOnPage(QPainter& g, const ProfileLine& l, QSize page)
{
    if (!lineMeetsPage(l.x1, l.y1, l.x2, l.y2, 1, page.width(), page.height())) return;
    g.drawLine(QPoint(l.x1, l.y1), QPoint(l.x2, l.y2));
}
} // namespace

void setPageColour(QPainter& g, QRgb color, int transparency)
{
    QColor c = QColor::fromRgb(color);
    c.setAlpha(int(std::lround(255.0 * (100 - transparency) / 100.0)));
    QPen pen(c);
    pen.setWidth(1);
    g.setPen(pen);
    g.setBrush(Qt::NoBrush);
    g.setRenderHint(QPainter::Antialiasing, false);
}

QSize pageSize(const QPainter& g)
{
    const QPaintDevice* device = g.device();
    return device ? QSize(device->width(), device->height()) : QSize();
}

void drawWaterCircleProfile(QPainter& g, int rezX, int offX, int offY, double currentDeckHt,
                            double currentHullDepth, int profileLength)
{
    try {
        const QSize page = pageSize(g);
        ProfileMark current{0xFFFFFFFF, -1};
        profileCircleLayout(rezX, offX, offY, currentDeckHt, currentHullDepth, profileLength,
                            [&](const ProfileOval& o) {
                                if (!(o.mark == current)) {
                                    setPageColour(g, o.mark.color, o.mark.transparency);
                                    current = o.mark;
                                }
                                const double r = o.size / 2.0;
                                if (circleMeetsPage(o.left + r, o.top + r, r, 1, page.width(),
                                                    page.height()))
                                    g.drawEllipse(QRect(o.left, o.top, o.size, o.size));
                            });
    } catch (...) {
        report::boxedMethod(report::Owner::Class, kWinMain,
                            QStringLiteral("drawWaterCircleProfile"));
    }
}

void drawGridProfile(QPainter& g, int rezX, int paperWthPix, int paperHtPix, int offX, int offY,
                     double currentDeckHt, double currentHullDepth, int profileLength)
{
    try {
        const QSize page = pageSize(g);
        ProfileMark current{0xFFFFFFFF, -1};
        profileGridLayout(rezX, paperWthPix, paperHtPix, offX, offY, currentDeckHt,
                          currentHullDepth, profileLength, [&](const ProfileLine& l) {
                              if (!(l.mark == current)) {
                                  setPageColour(g, l.mark.color, l.mark.transparency);
                                  current = l.mark;
                              }
                              drawLineOnPage(g, l, page);
                          });
    } catch (...) {
        report::boxedMethod(report::Owner::Class, kWinMain, QStringLiteral("drawGridProfile"));
    }
}

} // namespace vp
