#pragma once
// The window's two decoration kinds: an oval and a rounded rectangle, each a filled shape with
// a one-pixel border.
#include <QColor>
#include <QWidget>

namespace vp {

class OvalDecoration : public QWidget {
    Q_OBJECT
public:
    explicit OvalDecoration(QWidget* parent = nullptr) : QWidget(parent) {}
    QColor fillColor{0xCC, 0xCC, 0xCC};
    QColor borderColor{0xCC, 0xCC, 0xCC};

protected:
    void paintEvent(QPaintEvent*) override;
};

class RoundRectDecoration : public QWidget {
    Q_OBJECT
public:
    explicit RoundRectDecoration(QWidget* parent = nullptr) : QWidget(parent) {}
    QColor fillColor{0xE0, 0xE0, 0xE1};
    QColor borderColor{0xCC, 0xCC, 0xCC};
    int cornerWidth = 16;
    int cornerHeight = 16;

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace vp
