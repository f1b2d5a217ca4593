#pragma once
// When reports reach the user. A report raised inside one user action (an open, a slider step,
// a print) is held until the action ends; the action's boxes then show in the order they came,
// each text once, the first of several identical ones with a last line "(shown N times)". The
// debug log keeps every line, in order with the boxes. An action shows at most
// kMaxBoxesPerAction boxes: the debug log takes the rest, and one last box counts them. No box
// opens inside a paint or resize event: what those raise waits until redrawing has settled,
// about 200 ms after the last of them, and then shows the same way. Each box is centred on the
// window that raised it.
//
// The windows open the scopes: a handler of a user action holds an ActionScope, a paint or
// resize event a RedrawScope. Scopes nest; the outermost one decides when the reports show.
#include <QString>

class QWidget;

namespace vp {

class ActionScope
{
  public:
    // `window` is the window whose handler runs the action; its boxes are centred on it.
    explicit ActionScope(QWidget* window);
    ~ActionScope();
    ActionScope(const ActionScope&) = delete;
    ActionScope& operator=(const ActionScope&) = delete;
};

class RedrawScope
{
  public:
    explicit RedrawScope(QWidget* window);
    ~RedrawScope();
    RedrawScope(const RedrawScope&) = delete;
    RedrawScope& operator=(const RedrawScope&) = delete;
};

// Keeps a print's further copies of a sheet from saying again what the sheet's first copy said.
// Within it, a box or debug-log line whose text the action under way has raised already is
// dropped, and a box dropped so does not count towards its "(shown N times)". Any other report
// goes through as usual, so that a failure met only in a copy still reaches the user. Outside an
// action nothing has been gathered, and nothing is dropped. Scopes nest.
class QuietScope
{
  public:
    QuietScope();
    ~QuietScope();
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;
};

// How long redrawing must be quiet before what it raised is shown.
inline constexpr int kRedrawSettleMs = 200;

// Shows at once what redrawing has gathered, unless an action is under way (whose end shows
// it). The scripted platform calls it before it goes, so that no report outlives it.
void settleRedrawReports();

// The last line of a box that came `count` times in one action.
QString shownTimesLine(int count);

// The most message boxes one action shows. The messages after them go to the debug log, each
// text once (with a last line "(N times)" where it came more often), and one closing box says
// how many there were (moreMessagesText).
inline constexpr int kMaxBoxesPerAction = 10;
QString timesLine(int count);
QString moreMessagesText(int count);

} // namespace vp
