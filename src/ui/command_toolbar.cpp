/*
 * Turns ToolCommand descriptions into QActions on a QToolBar and adds buttons that drop a menu
 * down. The object name, tool tip and shortcut are set only when the description gives them. The
 * template addCommand in the header calls addCommand here first and then connects triggered.
 * hideCaption changes the QToolButton the toolbar made for the action, so it works only after the
 * action has been added.
 */
#include "ui/command_toolbar.h"

#include <QMenu>
#include <QToolButton>

namespace zelvar::ui {

CommandToolBar::CommandToolBar(QWidget *parent)
    : QToolBar(parent)
{
}

QAction *CommandToolBar::addCommand(const ToolCommand &command)
{
    QAction *action = addAction(commandIcon(command.icon), command.text);
    if (!command.name.isEmpty())
        action->setObjectName(command.name);
    if (!command.hint.isEmpty())
        action->setToolTip(command.hint);
    if (!command.key.isEmpty()) {
        action->setShortcut(command.key);
        // With WindowShortcut the key works anywhere in the window holding the toolbar, not only
        // when the toolbar has focus.
        action->setShortcutContext(Qt::WindowShortcut);
    }
    // This comes after addAction because the action's button exists only once the action is on the
    // toolbar.
    if (!command.caption)
        hideCaption(action);
    return action;
}

QToolButton *CommandToolBar::addMenuButton(const QString &text, CommandIcon icon, QMenu *menu, const QString &name)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(text);
    button->setIcon(commandIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setMenu(menu);
    // InstantPopup opens the menu on any click on the button, with no separate arrow to press.
    button->setPopupMode(QToolButton::InstantPopup);
    addWidget(button);
    return button;
}

void CommandToolBar::hideCaption(QAction *action)
{
    // qobject_cast gives null for an action without a widget or with a widget that is not a
    // QToolButton, and then nothing changes.
    if (auto *button = qobject_cast<QToolButton *>(widgetForAction(action)))
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

} // namespace zelvar::ui
