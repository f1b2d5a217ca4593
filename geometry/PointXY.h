#pragma once
// A point of a polyline: two real coordinates in whatever unit the polyline's user chooses.
#include <QString>

namespace vp {

class PointXY
{
  public:
    PointXY() = default;
    PointXY(double x, double y) : X(x), Y(y) {}
    virtual ~PointXY() = default;

    double X = 0.0;
    double Y = 0.0;

    // One message box with the two coordinates, "X: 0012.5000" and "Y: 0003.0000", on two lines
    // joined by a bare line feed.
    virtual void showXY();
};

} // namespace vp
