#pragma once

#include "app/form_style.h"

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace zelvar {

// The work menu: a fixed tree of commands. Double-click or Enter on a node
// runs the command of the leaf whose caption the node's text matches.
class TfMenu : public TfFormStyle
{
    Q_OBJECT
public:
    // A command: "show:<window class>", "cmd:<name>", or empty for none.
    using Runner = std::function<void(const QString &command)>;

    TfMenu(const QString &articlesCaption, Runner runner, QWidget *parent = nullptr);

    QTreeWidget *tree() const { return m_tree; }
    // Runs the command of the selected node, as a double-click does.
    void runSelected();
    // Finds the first node with this text (for tests and for the caller).
    QTreeWidgetItem *findNode(const QString &text) const;
    void collapseToTop();

    // Every leaf caption with its command, in tree order.
    static QList<QPair<QString, QString>> leaves();

private:
    QTreeWidget *m_tree;
    Runner m_runner;
    QString m_articlesCaption;
};

} // namespace zelvar
