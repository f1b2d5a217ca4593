#pragma once
// The description block of a sheet: the whole text (boat name, dates, station or profile, and
// last the sheet id, lines separated by carriage returns) drawn four times in black along the
// diagonal from the top-left corner of the printable area, each copy fainter than the one
// before, in the application's font at a size chosen from the printer resolution.
#include "platform/Graphics.h"
#include "platform/Ref.h"
#include "platform/Shapes.h"

#include <QString>

namespace vp {

// Text size by resolution (dpi): below 75 it is 12, below 160 24, below 310 48, below 610 96,
// else 128. Copies lie ten sizes apart along the diagonal.
int descriptionTextSize(int rezX);
int descriptionStep(int rezX);

// Where the first copy stands (x = y, printer pixels) and the copies' fill opacities in order.
inline constexpr int kDescriptionStart = 47;
inline constexpr int kDescriptionOpacities[] = {50, 40, 30, 20};

// The four copies of `sDescription` as text shapes, in the order they are drawn. Each shape is
// filled in by the shape builders, which report their own failures.
Group2D descriptionGroup(int rezX, const QString& sDescription);

// Builds the group and draws it once at offset (0, 0) on the page `g`, so that a failure draws
// no copy at all. Reports its own failure in the main window's words ("winMain.drawDescription").
void drawDescription(const Ref<Graphics>& g, int rezX, const QString& sDescription);

} // namespace vp
