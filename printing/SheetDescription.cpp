/*
 * Lays out and draws the sheet's description. descriptionGroup builds the four text shapes through
 * the shape builders, with positions and sizes taken from rezX. drawDescription then draws the
 * finished group in a single call.
 */
#include "printing/SheetDescription.h"

#include "platform/Report.h"
#include "printing/ShapeBuilders.h"

namespace vp {

int descriptionTextSize(int rezX)
{
    if (rezX < 75) return 12;
    if (rezX < 160) return 24;
    if (rezX < 310) return 48;
    if (rezX < 610) return 96;
    return 128;
}

int descriptionStep(int rezX)
{
    return 10 * descriptionTextSize(rezX);
}

Group2D descriptionGroup(int rezX, const QString& sDescription)
{
    Group2D group;
    const int size = descriptionTextSize(rezX);
    const int step = descriptionStep(rezX);
    int p = kDescriptionStart;
    // At 300 dpi the size is 48 and the step 480. The copies then stand at (47, 47), (527, 527),
    // (1007, 1007) and (1487, 1487), with opacities 50, 40, 30 and 20.
    for (int opacity : kDescriptionOpacities) {
        StringShape shape;
        o2D_StringShape(&shape, sDescription, p, p, 0, 3, opacity, QColor(0, 0, 0));
        o2D_StringStyle(&shape, QStringLiteral("System"), size, 0, false, false, false);
        group.Append(shape);
        p += step;
    }
    return group;
}

void drawDescription(const Ref<Graphics>& g, int rezX, const QString& sDescription)
{
    try {
        const Group2D group = descriptionGroup(rezX, sDescription);
        deref(g).DrawObject(group, 0, 0);
    } catch (...) {
        report::boxedMethod(report::Owner::Class, QStringLiteral("winMain"),
                            QStringLiteral("drawDescription"));
    }
}

} // namespace vp
