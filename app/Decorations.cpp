/*
 * Paints each decoration as an antialiased shape filling its widget, in its fill colour with a
 * one-pixel border.
 */
#include "app/Decorations.h"

#include <QPainter>

namespace vp {

void OvalDecoration::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(borderColor, 1));
    p.setBrush(fillColor);
    // Shrunk by one pixel at the right and bottom so the border is drawn inside the widget.
    p.drawEllipse(rect().adjusted(0, 0, -1, -1));
}

void RoundRectDecoration::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(borderColor, 1));
    p.setBrush(fillColor);
    // The corner sizes are full diameters, so they are halved to radii: 16 by 16 gives 8-pixel
    // corners.
    p.drawRoundedRect(rect().adjusted(0, 0, -1, -1), cornerWidth / 2.0, cornerHeight / 2.0);
}

} // namespace vp
