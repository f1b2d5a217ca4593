#pragma once
// The help topics: four HTML texts built into the program, shown one at a time in the help
// window, which is sized to the amount of text.
#include <QString>

namespace vp::Help {

// The built-in text of a topic key; empty for a key that is not one of the four.
QString topicText(const QString& key);

// Shows the topic in the help window, modally; returns when the window has closed.
void LaunchHelp(const QString& key);

// The size measure of a help text: its length, plus 100 for each "</p>" after its first
// character.
int TextSizeEvaluate(const QString& text);

// The help window's size for a measure on a screen of the given available height.
struct HelpSize
{
    int width;
    int height;
};
HelpSize helpWindowSize(int measure, int availableHeight);

} // namespace vp::Help
