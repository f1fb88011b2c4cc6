#pragma once

#include <QCollator>
#include <QHash>
#include <QIcon>
#include <QStandardItemModel>

#include <functional>

namespace zelvar {

class Dataset;

namespace ui {

// The columns of a dataset whose rows name their parent row.
struct TreeColumns
{
    QString key = QStringLiteral("ID");
    QString parentKey = QStringLiteral("ID_PARENT");   // null or 0 at the top
    QString text = QStringLiteral("NAIM");
    QString kind = QString();   // the node's kind (a level, a picture number), which picks its icon
    QString item = QString();   // optional: the key of what the node stands for
};

// A tree of the rows of a parent-key dataset, one column, keyed by the
// rows' keys. Brothers stand in the order a reader looks for them:
// alphabetical without regard to case, numbers by their value, then by key.
// A node whose parent is missing stands at the top rather than vanish.
//
//     ui::ParentKeyTreeModel model({.kind = QStringLiteral("STATE")}, reference::addressIcon);
//     model.load(*dataset);
//     view->setCurrentIndex(model.indexOf(id));
class ParentKeyTreeModel : public QStandardItemModel
{
    Q_OBJECT
public:
    enum Role { KeyRole = Qt::UserRole + 1, ParentKeyRole, KindRole, ItemRole };
    using IconOfKind = std::function<QIcon(int kind)>;

    ParentKeyTreeModel(const TreeColumns &columns, IconOfKind icons, QObject *parent = nullptr);

    // Top nodes may be dragged (Qt's default) or stay where they are.
    void setTopLevelDragEnabled(bool enabled);

    // Builds the tree anew from the dataset's rows.
    void load(const Dataset &dataset);

    bool contains(int key) const { return m_items.contains(key); }
    QStandardItem *itemForKey(int key) const { return m_items.value(key); }
    QModelIndex indexOf(int key) const;
    int keyOf(const QModelIndex &index) const;   // -1 for no node
    QString textOf(int key) const;
    int kindOf(int key) const;                   // -1 for an unknown node
    int itemKeyOf(int key) const;                // -1 for an unknown node
    // The parent key the row holds; -1 for an unknown node.
    int storedParentOf(int key) const;
    // The node it stands under in the tree; 0 at the top or for an unknown node.
    int parentOf(int key) const;
    // The texts of the node and its ancestors, from the top down.
    QString pathOf(int key, const QString &separator) const;
    // Every node in display order, each before its children.
    QList<int> keysInOrder() const;
    // The node and everything under it, children before their parents.
    QList<int> branchOf(int key) const;

    // A node written by the caller, put in its place among its brothers.
    void insertNode(int key, int parentKey, int kind, const QString &text);
    // The new text, and the place among its brothers that follows from it.
    void setNodeText(int key, const QString &text);
    // The node with everything under it.
    void removeNode(int key);

private:
    QStandardItem *makeItem(int key, int parentKey, int kind, const QString &text);
    QIcon iconOf(int kind);
    bool inOrder(const QStandardItem *a, const QStandardItem *b) const;
    void insertInOrder(QStandardItem *parent, QStandardItem *item);

    TreeColumns m_columns;
    IconOfKind m_icons;
    QHash<int, QIcon> m_iconCache;   // drawing an icon per node would cost more than the rows
    QCollator m_collator;
    bool m_topLevelDrag = true;
    QHash<int, QStandardItem *> m_items;
};

} // namespace ui
} // namespace zelvar
