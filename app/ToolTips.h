#pragma once
// Tooltips a user can read at a glance: a long one is wrapped at word boundaries so that it is
// never shown wider than kToolTipWidth pixels. The control's toolTip() keeps its own text.
#include <QString>

class QFont;
class QWidget;

namespace vp {

inline constexpr int kToolTipWidth = 480;

// `text` with its lines broken at word boundaries (a word longer than a line, anywhere) so
// that none is wider than `width` pixels in `font`; its own line breaks are kept.
QString wrappedToolTip(const QString& text, const QFont& font, int width);

// From now on `control` shows its tooltip wrapped to at most kToolTipWidth pixels.
void keepToolTipNarrow(QWidget* control);

} // namespace vp
