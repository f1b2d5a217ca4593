#pragma once
// What the Edit menu's items do, wherever the menu is: each acts on the text control that has
// the focus in the active window (the printer report, the location label), as the desktop's
// own editing items would; in the help window, on its page whatever has the focus. Every
// control of this program that shows text is read-only, so only Copy and Select All ever act.
#include <optional>

class QMenu;
class QString;
class QWidget;

namespace vp::edit {

enum class Item
{
    Undo,
    Cut,
    Copy,
    Paste,
    Clear,
    SelectAll
};

// The item an Edit menu entry of that name stands for ("EditCopy", ...); none for any other.
std::optional<Item> itemNamed(const QString& name);

// The text control the items act on: the page when the help window is the active one; else
// the focused control of the active window, when it shows text that can be selected; else
// nullptr.
QWidget* target();

// Whether `item` can act on `control` as it is now (nothing can act on nullptr).
bool canAct(Item item, const QWidget* control);
// Acts on `control`, or does nothing where the item cannot act.
void act(Item item, QWidget* control);

// Binds each Edit entry of `menu` to act on the target when chosen or keyed.
void bindItems(QMenu* menu);
// Enables each Edit entry of `menu` as it can act on the target now: run when the menu opens.
void enableItems(QMenu* menu);
// Enables every Edit entry of `menu` again once it closes, so that a shortcut always reaches
// the items, which then decide for themselves.
void enableAllItems(QMenu* menu);

} // namespace vp::edit
