#pragma once

#include "ui/command_icons.h"

#include <QAction>
#include <QKeySequence>
#include <QToolBar>

#include <utility>

class QMenu;
class QToolButton;

namespace zelvar::ui {

// A command of a window's toolbar, as the window describes it.
struct ToolCommand
{
    QString text = QString();              // the button's caption
    QString hint = QString();              // the tool tip; Qt's default (the text) when empty
    CommandIcon icon = CommandIcon::None;
    QKeySequence key = QKeySequence();     // works anywhere in the window
    bool caption = true;                   // false: the button shows the icon alone
    QString name = QString();              // the action's object name, where one is looked up
};

// The toolbar of a working window: commands made from their description,
// so that every window's buttons look and answer alike.
//
//     auto *bar = new ui::CommandToolBar(this);
//     bar->addCommand({.text = QStringLiteral("Поиск (F7)"), .icon = ui::CommandIcon::Find, .key = Qt::Key_F7},
//                     this, &Window::search);
class CommandToolBar : public QToolBar
{
    Q_OBJECT
public:
    explicit CommandToolBar(QWidget *parent = nullptr);

    QAction *addCommand(const ToolCommand &command);
    // The command whose triggering calls slot (a member of context, or a
    // function object living as long as context).
    template <typename Context, typename Slot>
    QAction *addCommand(const ToolCommand &command, const Context *context, Slot &&slot)
    {
        QAction *action = addCommand(command);
        connect(action, &QAction::triggered, context, std::forward<Slot>(slot));
        return action;
    }

    // A button that opens menu at once, its caption beside its icon.
    QToolButton *addMenuButton(const QString &text, CommandIcon icon, QMenu *menu, const QString &name = QString());
    // The button of action shows its icon alone, whatever the toolbar's style.
    void hideCaption(QAction *action);
};

} // namespace zelvar::ui
