// The diagnostic report of a polyline: its extremes as they stand, then every node.
#include "geometry/GeometryReports.h"
#include "geometry/NumberPattern.h"
#include "geometry/Polyline.h"
#include "model/DebuggingTools.h"
#include "platform/Exceptions.h"

namespace vp {

namespace {

// The report's own line end, whatever the platform's.
constexpr QChar kLf = u'\n';
constexpr QChar kTab = u'\t';

QString indexField(int index)
{
    return formatZeroPadded(index, 2, 0, QStringLiteral("x"));
}
QString coordinateField(double value)
{
    return formatZeroPadded(value, 1, 4, QStringLiteral("x"));
}

void appendExtreme(QString& text, const QString& label, int index, const Ref<PointXY>& point)
{
    const PointXY& p = deref(point);
    text += label + QStringLiteral("_Index") + kTab + indexField(index) + kLf;
    text += label + QStringLiteral("_Point X_Y") + kTab + coordinateField(p.X) + kTab +
            coordinateField(p.Y) + kLf;
}

} // namespace

QString Polyline::propertiesReportText() const
{
    QString text;
    appendExtreme(text, QStringLiteral("MaxX"), maxX_Index, maxX_Point);
    appendExtreme(text, QStringLiteral("MaxY"), maxY_Index, maxY_Point);
    appendExtreme(text, QStringLiteral("MinX"), minX_Index, minX_Point);
    appendExtreme(text, QStringLiteral("MinY"), minY_Index, minY_Point);
    text += QStringLiteral("Index: ") + kTab + u'X' + kTab + u'Y' + kLf;

    const PointList& nodes = deref(node);
    const int last = nodes.uBound();
    for (int i = 0; i <= last; ++i) {
        const PointXY& p = deref(nodes(i));
        text +=
            QString::number(i) + kTab + coordinateField(p.X) + kTab + coordinateField(p.Y) + kLf;
    }
    return text;
}

void Polyline::diskPolylineProperties(const QString& name)
{
    QString text;
    try {
        // The whole text first: a failure while building it leaves no file behind.
        text = propertiesReportText();
    } catch (const RuntimeException& e) {
        reportGeometryOops(QStringLiteral("Polyline"), QStringLiteral("diskPolylineProperties"), e);
        return;
    }
    // The writing reports its own failures.
    DebuggingTools::diskText(text, name, 4);
}

} // namespace vp
