#pragma once
// A paint device that draws nothing and counts what the painter is asked to draw, so a test
// can see what a sheet leaves out.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>

namespace vp::test {
// Counts what the painter is asked to draw.
class CountingEngine : public QPaintEngine
{
  public:
    CountingEngine() : QPaintEngine(AllFeatures) {}
    int lines = 0, ellipses = 0, polygons = 0, paths = 0;
    int total() const { return lines + ellipses + polygons + paths; }
    void drawPath(const QPainterPath&) override { ++paths; }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return User; }
    void drawLines(const QLine*, int n) override { lines += n; }
    void drawLines(const QLineF*, int n) override { lines += n; }
    void drawEllipse(const QRectF&) override { ++ellipses; }
    void drawEllipse(const QRect&) override { ++ellipses; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++polygons; }
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override { ++polygons; }
};

class CountingDevice : public QPaintDevice
{
  public:
    CountingDevice(int w, int h) : m_w(w), m_h(h) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable CountingEngine engine;

  protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return m_w;
        case PdmHeight:
            return m_h;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 300;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }

  private:
    int m_w, m_h;
};

} // namespace vp::test
