#pragma once
// Captions shown whole. A control keeps the font size its layout gives it wherever its caption
// fits; where the desktop's font is wider, or a caption set while the program runs is longer,
// the font shrinks just enough for the caption to fit.
#include <QFont>
#include <QString>

class QWidget;

namespace vp::caption {

// Whether `text` in `font` shows whole on `control` (a label, push button or radio button) at
// the control's present size.
bool fits(const QWidget& control, const QString& text, const QFont& font);

// The largest pixel size, `largest` at most, at which `text` in `font` fits `control`.
int fittingPixelSize(const QWidget& control, const QString& text, const QFont& font, int largest);

// The control's caption: a label's text, a button's caption.
QString captionOf(const QWidget& control);

// From now on, whenever `control` is drawn, its font is its present one at the largest size,
// the present size at most, at which its caption fits.
void keepWhole(QWidget* control);

} // namespace vp::caption
