#pragma once
// A paint device that draws nothing and counts what the painter is asked to draw, so a test
// can see what a sheet leaves out; and the device around any such engine.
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

// A paint device of `w` × `h` pixels at `dpi` that hands all painting to its engine.
template <class Engine> class EngineDevice : public QPaintDevice
{
  public:
    EngineDevice(int w, int h, int dpi = 300) : m_w(w), m_h(h), m_dpi(dpi) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable Engine engine;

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
            return m_dpi;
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
    int m_w, m_h, m_dpi;
};

using CountingDevice = EngineDevice<CountingEngine>;

} // namespace vp::test
