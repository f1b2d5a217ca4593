#pragma once
// A polyline: an ordered list of shared points, its nodes, with copies of its four extreme
// nodes and their positions in the list. The extremes are a snapshot: they change only when
// calcMaxMinXY_Point runs.
#include "geometry/PointXY.h"
#include "platform/Array.h"
#include "platform/Ref.h"

#include <QString>

namespace vp {

using PointList = Array<Ref<PointXY>>;

class Polyline
{
  public:
    // A new polyline has an empty node list, its four extreme points new at (0, 0) and all
    // indices 0.
    Polyline();
    virtual ~Polyline() = default;
    Polyline(const Polyline&) = delete;
    Polyline& operator=(const Polyline&) = delete;

    // The nodes in order. Entries are shared: a node is the very point its owner put in, and
    // the same point may stand in the list more than once.
    Ref<PointList> node = std::make_shared<PointList>();
    // Copies of the extreme nodes' coordinates, never the node objects themselves.
    Ref<PointXY> minX_Point;
    Ref<PointXY> maxX_Point;
    // Always 0: the length was never computed.
    double lengthPoly() const { return 0.0; }
    Ref<PointXY> minY_Point;
    Ref<PointXY> maxY_Point;
    int maxX_Index = 0;
    int maxY_Index = 0;
    int minX_Index = 0;
    int minY_Index = 0;

    // The x at which the polyline reaches height y; its y must run monotonically from the first
    // node to the last.
    virtual double rxKnowingYNotArch(double y);
    // Makes the four extreme points anew at (0, 0).
    virtual void Constructor();
    // The older thinning: the node objects themselves, or the node list itself when there is
    // nothing to thin; count - 1 points (at least six) when it thins.
    virtual Ref<PointList> reduceNodeNumNoUse(int count);
    // The first three and last three nodes and evenly spaced ones between, as count + 1 new
    // points; a full copy when the list is too short to thin. Nil after a reported failure.
    virtual Ref<PointList> reduceNodeNum(int count);
    // Finds the nodes with the smallest and largest X and Y (the first of equals) and copies
    // their coordinates and indices into the extremes.
    virtual void calcMaxMinXY_Point();
    // The y at x; the nodes' x must rise from the first to the last.
    virtual double ryKnowingX(double x);
    // The x at height y between nodes iStart and iEnd, over which y runs monotonically.
    virtual double rxKnowingYLimitedRange(double y, int iStart, int iEnd);
    // Appends a new point for each of other's nodes, with its coordinates.
    virtual void addPolyline(const Ref<Polyline>& other);

    // Writes the extremes as they stand and the node table into a new dated file of the
    // "DeBug" folder named after `name`.
    virtual void diskPolylineProperties(const QString& name);

    // The text of that file: tab-separated fields, each line ended by a line feed. Throws a
    // RuntimeException on a Nil extreme point or node.
    QString propertiesReportText() const;

  private:
    [[maybe_unused]] double mlengthProperty = 0.0;
};

} // namespace vp
