#pragma once
// A plain canvas that shows a picture as its backdrop, and the application's print icon.
#include <QImage>
#include <QWidget>

namespace vp {

class BackdropCanvas : public QWidget
{
    Q_OBJECT
  public:
    explicit BackdropCanvas(QWidget* parent = nullptr) : QWidget(parent) {}
    QImage backdrop;

  protected:
    void paintEvent(QPaintEvent*) override;
};

// The picture "VornPrint_Icon1.png", opened on the first call and kept; null when it could
// not be loaded.
const QImage& VornPrint_Icon1();

} // namespace vp
