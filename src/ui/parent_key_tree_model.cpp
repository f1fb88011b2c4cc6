/*
 * Builds a one-column tree from dataset rows that each name their parent's key, and keeps it in
 * step with later single-node changes. Every item is made by makeItem, which also records it in
 * m_items under its key, so each lookup method is a hash lookup followed by reading one of the
 * item's roles. Brothers are ordered by the collator set up in the constructor. load sorts all
 * rows once through inOrder, while insertNode and setNodeText place a single node with
 * insertInOrder. removeNode drops the whole branch from m_items before deleting the row, so the
 * hash keeps no pointers to removed items.
 */
#include "ui/parent_key_tree_model.h"

#include "data/dataset.h"

#include <QSet>

#include <algorithm>
#include <functional>

namespace zelvar::ui {

ParentKeyTreeModel::ParentKeyTreeModel(const TreeColumns &columns, IconOfKind icons, QObject *parent)
    : QStandardItemModel(parent)
    , m_columns(columns)
    , m_icons(std::move(icons))
{
    // Numeric mode puts "item 2" before "item 10"; without it the text comparison would put "10"
    // first.
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

void ParentKeyTreeModel::setTopLevelDragEnabled(bool enabled)
{
    // makeItem reads the flag when it creates each item, so it must be set before load or
    // insertNode to take effect.
    m_topLevelDrag = enabled;
}

void ParentKeyTreeModel::load(const Dataset &dataset)
{
    // clear() deletes every old item, so m_items must be emptied too before makeItem refills it.
    clear();
    m_items.clear();
    QList<QStandardItem *> all;
    for (int r = 0; r < dataset.rowCount(); ++r) {
        const int key = dataset.value(r, m_columns.key).toInt();
        // Without a kind column every node has kind 0 and so shares one icon.
        const int kind = m_columns.kind.isEmpty() ? 0 : dataset.value(r, m_columns.kind).toInt();
        QStandardItem *item = makeItem(key, dataset.value(r, m_columns.parentKey).toInt(), kind,
                                       dataset.value(r, m_columns.text).toString());
        // Without an item column ItemRole stays unset and itemKeyOf reads it as 0.
        if (!m_columns.item.isEmpty())
            item->setData(dataset.value(r, m_columns.item).toInt(), ItemRole);
        all << item;
    }
    // Each row finds its parent whatever the order of the rows; brothers
    // keep the order of this list.
    std::sort(all.begin(), all.end(), [this](const QStandardItem *a, const QStandardItem *b) { return inOrder(a, b); });
    // A parent key of 0 (a null value also reads as 0), a key that names no row, or a row naming
    // itself all leave the node at the top.
    QHash<QStandardItem *, QList<QStandardItem *>> children;
    QList<QStandardItem *> top;
    for (QStandardItem *item : std::as_const(all)) {
        const int parentKey = item->data(ParentKeyRole).toInt();
        QStandardItem *parent = parentKey != 0 ? m_items.value(parentKey) : nullptr;
        if (parent && parent != item)
            children[parent] << item;
        else
            top << item;
    }
    // placed guards the recursion: each node is attached once only, and a walk that comes back
    // round a circle stops at the node already placed.
    QSet<QStandardItem *> placed;
    std::function<void(QStandardItem *, QStandardItem *)> attach = [&](QStandardItem *parent, QStandardItem *item) {
        placed.insert(item);
        parent->appendRow(item);
        // Children lists were filled in sorted order, so appendRow adds each parent's children
        // already in order.
        for (QStandardItem *child : std::as_const(children[item]))
            if (!placed.contains(child))
                attach(item, child);
    };
    for (QStandardItem *item : std::as_const(top))
        attach(invisibleRootItem(), item);
    // Rows whose parents lead round in a circle: the first of each circle
    // stands at the top after the others, so that nothing vanishes.
    for (QStandardItem *item : std::as_const(all))
        if (!placed.contains(item))
            attach(invisibleRootItem(), item);
}

QModelIndex ParentKeyTreeModel::indexOf(int key) const
{
    const QStandardItem *item = m_items.value(key);
    return item ? item->index() : QModelIndex();
}

int ParentKeyTreeModel::keyOf(const QModelIndex &index) const
{
    return index.isValid() ? index.data(KeyRole).toInt() : -1;
}

QString ParentKeyTreeModel::textOf(int key) const
{
    const QStandardItem *item = m_items.value(key);
    return item ? item->text() : QString();
}

int ParentKeyTreeModel::kindOf(int key) const
{
    const QStandardItem *item = m_items.value(key);
    return item ? item->data(KindRole).toInt() : -1;
}

int ParentKeyTreeModel::itemKeyOf(int key) const
{
    const QStandardItem *item = m_items.value(key);
    return item ? item->data(ItemRole).toInt() : -1;
}

int ParentKeyTreeModel::storedParentOf(int key) const
{
    const QStandardItem *item = m_items.value(key);
    return item ? item->data(ParentKeyRole).toInt() : -1;
}

// This reads the tree, not the stored key: for a node put at the top because its parent is missing
// or part of a circle it gives 0, while storedParentOf still gives the row's value.
int ParentKeyTreeModel::parentOf(int key) const
{
    const QStandardItem *item = m_items.value(key);
    const QStandardItem *parent = item ? item->parent() : nullptr;
    return parent ? parent->data(KeyRole).toInt() : 0;
}

QString ParentKeyTreeModel::pathOf(int key, const QString &separator) const
{
    QStringList texts;
    // A top-level item's parent() is null, so the walk ends there. Example: "Street" under "City"
    // with separator "/" gives "City/Street"; an unknown key gives "".
    for (const QStandardItem *item = m_items.value(key); item; item = item->parent())
        texts.prepend(item->text());
    return texts.join(separator);
}

QList<int> ParentKeyTreeModel::keysInOrder() const
{
    QList<int> order;
    // Depth first: a key is appended before the recursion into its children.
    std::function<void(const QStandardItem *)> walk = [&](const QStandardItem *parent) {
        for (int r = 0; r < parent->rowCount(); ++r) {
            const QStandardItem *child = parent->child(r);
            order << child->data(KeyRole).toInt();
            walk(child);
        }
    };
    walk(invisibleRootItem());
    return order;
}

QList<int> ParentKeyTreeModel::branchOf(int key) const
{
    QList<int> branch;
    // The node's own key is appended after all of its descendants, so it comes last in the list;
    // an unknown key gives an empty list.
    std::function<void(const QStandardItem *)> collect = [&](const QStandardItem *item) {
        for (int r = 0; r < item->rowCount(); ++r)
            collect(item->child(r));
        branch << item->data(KeyRole).toInt();
    };
    if (const QStandardItem *item = m_items.value(key))
        collect(item);
    return branch;
}

void ParentKeyTreeModel::insertNode(int key, int parentKey, int kind, const QString &text)
{
    // makeItem has already registered the new key, so the parent lookup can return the item itself
    // when parentKey equals key; that case goes to the top.
    QStandardItem *item = makeItem(key, parentKey, kind, text);
    QStandardItem *parent = parentKey != 0 ? m_items.value(parentKey) : nullptr;
    insertInOrder(parent && parent != item ? parent : invisibleRootItem(), item);
}

void ParentKeyTreeModel::setNodeText(int key, const QString &text)
{
    QStandardItem *item = m_items.value(key);
    if (!item)
        return;
    item->setText(text);
    QStandardItem *parent = item->parent() ? item->parent() : invisibleRootItem();
    // takeRow detaches the item without deleting it, so it can be put back at the place its new
    // text calls for.
    const QList<QStandardItem *> taken = parent->takeRow(item->row());
    insertInOrder(parent, taken.front());
}

void ParentKeyTreeModel::removeNode(int key)
{
    QStandardItem *item = m_items.value(key);
    if (!item)
        return;
    // removeRow deletes the item and all its children, so their keys must leave m_items first or
    // the hash would hold dangling pointers.
    for (const int k : branchOf(key))
        m_items.remove(k);
    QStandardItem *parent = item->parent() ? item->parent() : invisibleRootItem();
    parent->removeRow(item->row());
}

QStandardItem *ParentKeyTreeModel::makeItem(int key, int parentKey, int kind, const QString &text)
{
    auto *item = new QStandardItem(iconOf(kind), text);
    item->setData(key, KeyRole);
    item->setData(parentKey, ParentKeyRole);
    item->setData(kind, KindRole);
    item->setEditable(false);
    // Drag is decided by the stored parent key, so a node moved to the top because its parent is
    // missing still allows dragging.
    item->setDragEnabled(m_topLevelDrag || parentKey != 0);
    m_items.insert(key, item);
    return item;
}

QIcon ParentKeyTreeModel::iconOf(int kind)
{
    if (!m_icons)
        return QIcon();
    auto it = m_iconCache.find(kind);
    // m_icons runs once per kind; every later node of that kind reuses the cached icon.
    if (it == m_iconCache.end())
        it = m_iconCache.insert(kind, m_icons(kind));
    return *it;
}

bool ParentKeyTreeModel::inOrder(const QStandardItem *a, const QStandardItem *b) const
{
    const int c = m_collator.compare(a->text(), b->text());
    // Texts the collator counts as equal (differing only in case, say) fall back to the key, so
    // the sort in load gives the same order on every load.
    return c != 0 ? c < 0 : a->data(KeyRole).toInt() < b->data(KeyRole).toInt();
}

void ParentKeyTreeModel::insertInOrder(QStandardItem *parent, QStandardItem *item)
{
    // After its namesakes: a new node is the newest of them.
    int row = 0;
    // The scan assumes the brothers are already sorted and stops at the first one whose text
    // compares greater. Because of <= the new item lands after every equal text whatever its key,
    // unlike inOrder. Example: with brothers "a" (key 5) and "b", inserting "A" (key 3) puts it
    // between them.
    while (row < parent->rowCount() && m_collator.compare(parent->child(row)->text(), item->text()) <= 0)
        ++row;
    parent->insertRow(row, item);
}

} // namespace zelvar::ui
