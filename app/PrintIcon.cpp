/*
 * Draws a canvas's backdrop at its top-left corner, and loads the print icon once from resources.
 */
#include "app/PrintIcon.h"

#include <QPainter>

namespace vp {

void BackdropCanvas::paintEvent(QPaintEvent*)
{
    if (backdrop.isNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, backdrop);
}

const QImage& VornPrint_Icon1()
{
    static const QImage picture(QStringLiteral(":/VornPrint_Icon1.png"));
    return picture;
}

} // namespace vp
