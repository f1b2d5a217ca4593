#include "app/EditMenu.h"

#include "app/winHelp.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vp::edit {

namespace {

struct NamedItem
{
    const char* name;
    Item item;
};

constexpr NamedItem kItems[] = {{"EditUndo", Item::Undo},   {"EditCut", Item::Cut},
                                {"EditCopy", Item::Copy},   {"EditPaste", Item::Paste},
                                {"EditClear", Item::Clear}, {"EditSelectAll", Item::SelectAll}};

// A label whose text the user can select, such as the location label.
const QLabel* selectableLabel(const QWidget* control)
{
    const auto* label = qobject_cast<const QLabel*>(control);
    const Qt::TextInteractionFlags selectable =
        Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
    return label && (label->textInteractionFlags() & selectable) ? label : nullptr;
}

// The text areas (the printer report, the help page): none of them can be edited, so Cut,
// Paste, Delete and Undo have nothing to act on.
template <class TextArea> bool canActOnArea(Item item, const TextArea& area)
{
    if (item == Item::Copy) return area.textCursor().hasSelection();
    if (item == Item::SelectAll) return !area.document()->isEmpty();
    return false;
}

template <class TextArea> void actOnArea(Item item, TextArea& area)
{
    if (item == Item::Copy) area.copy();
    if (item == Item::SelectAll) area.selectAll();
}

QList<QAction*> editEntries(QMenu* menu)
{
    QList<QAction*> entries;
    for (QAction* action : menu->actions())
        if (itemNamed(action->objectName())) entries << action;
    return entries;
}

} // namespace

std::optional<Item> itemNamed(const QString& name)
{
    for (const NamedItem& named : kItems)
        if (name == QLatin1String(named.name)) return named.item;
    return std::nullopt;
}

QWidget* target()
{
    QWidget* window = QApplication::activeWindow();
    // The help window holds one page of text and a button: its page is what there is to copy
    // or select, wherever the focus is (on "Done", where Tab puts it).
    if (const auto* help = qobject_cast<const winHelp*>(window)) return help->hvHelpInfo();
    QWidget* focus = window ? window->focusWidget() : nullptr;
    const bool text = qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QTextEdit*>(focus) ||
                      selectableLabel(focus);
    return text ? focus : nullptr;
}

bool canAct(Item item, const QWidget* control)
{
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(control))
        return canActOnArea(item, *area);
    if (const auto* area = qobject_cast<const QTextEdit*>(control))
        return canActOnArea(item, *area);
    if (const QLabel* label = selectableLabel(control)) {
        if (item == Item::Copy) return label->hasSelectedText();
        if (item == Item::SelectAll) return !label->text().isEmpty();
    }
    return false;
}

void act(Item item, QWidget* control)
{
    if (!canAct(item, control)) return;
    if (auto* area = qobject_cast<QPlainTextEdit*>(control)) return actOnArea(item, *area);
    if (auto* area = qobject_cast<QTextEdit*>(control)) return actOnArea(item, *area);
    // A label has no copy of its own: its selection goes to the clipboard as plain text.
    auto* label = qobject_cast<QLabel*>(control);
    if (item == Item::Copy) QGuiApplication::clipboard()->setText(label->selectedText());
    if (item == Item::SelectAll) label->setSelection(0, int(label->text().size()));
}

void bindItems(QMenu* menu)
{
    for (QAction* action : editEntries(menu)) {
        const Item item = *itemNamed(action->objectName());
        QObject::connect(action, &QAction::triggered, menu, [item] { act(item, target()); });
    }
}

void enableItems(QMenu* menu)
{
    QWidget* control = target();
    for (QAction* action : editEntries(menu))
        action->setEnabled(canAct(*itemNamed(action->objectName()), control));
}

void enableAllItems(QMenu* menu)
{
    for (QAction* action : editEntries(menu))
        action->setEnabled(true);
}

} // namespace vp::edit
