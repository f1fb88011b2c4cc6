/*
 * Shows and edits a key that points into a source dataset. textOf finds the source row whose
 * sourceKey matches the key and returns that row's resultField. When painting, the cell text is
 * replaced by that name unless the column is a lookup column that already holds text. For editing,
 * a combo box lists every source row, with the text as the label and the key as the item data. A
 * choice is committed as soon as it is activated, and setModelData writes the key only when it
 * differs from the stored one.
 */
#include "ui/grid_lookup_delegate.h"

#include "data/dataset.h"
#include "data/dataset_model.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace zelvar::ui {

namespace {

bool isNullKey(const QVariant &key)
{
    return !key.isValid() || key.isNull() || (key.metaType().id() == QMetaType::QString && key.toString().isEmpty());
}

// A lookup column of the dataset shows its text already; a key column
// shows the number the delegate turns into text.
bool isLookupColumn(const QModelIndex &index)
{
    const auto *model = qobject_cast<const DatasetModel *>(index.model());
    // The dataset links the column to a key field, so its displayed text is already the name.
    return model && model->dataset() && model->dataset()->lookupKeyField(index.column()) >= 0;
}

} // namespace

GridLookupDelegate::GridLookupDelegate(QAbstractItemView *grid, Dataset *source, const QString &resultField, bool emptyEntry,
                                       const QString &sourceKey)
    : GridItemDelegate(grid)
    , m_source(source)
    , m_resultField(resultField)
    , m_sourceKey(sourceKey)
    , m_emptyEntry(emptyEntry)
{
    // The source is opened here so that textOf and the combo box have rows to read.
    if (m_source && !m_source->isOpen())
        m_source->open();
}

QString GridLookupDelegate::textOf(const QVariant &key) const
{
    if (isNullKey(key) || !m_source)
        return QString();
    const int row = m_source->findRow(m_sourceKey, key);
    // A key that no source row holds shows as an empty cell.
    return row < 0 ? QString() : m_source->value(row, m_resultField).toString();
}

void GridLookupDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    GridItemDelegate::initStyleOption(option, index);
    option->displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;  // a text, though the key is a number
    if (!isLookupColumn(index))
        option->text = textOf(index.data(Qt::EditRole));
}

QWidget *GridLookupDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("GridLookup"));
    combo->setMaxVisibleItems(20);
    // The empty entry sits at index 0 with an invalid key; setEditorData selects it for a null
    // key.
    if (m_emptyEntry)
        combo->addItem(QString(), QVariant());
    if (m_source)
        for (int r = 0; r < m_source->rowCount(); ++r)
            combo->addItem(m_source->value(r, m_resultField).toString(), m_source->value(r, m_sourceKey));
    // The list shows whole names, however narrow the column.
    combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 24);
    // activated fires only on a user's choice, not on setCurrentIndex, so filling the editor
    // commits nothing. commitData makes the view call setModelData right away, and const_cast is
    // needed because createEditor is const.
    connect(combo, &QComboBox::activated, this, [this, combo] { emit const_cast<GridLookupDelegate *>(this)->commitData(combo); });
    return combo;
}

void GridLookupDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    const QVariant key = index.data(Qt::EditRole);
    // A null key selects the empty entry, or nothing when there is none; an unknown key also gives
    // -1 from findData.
    const int at = isNullKey(key) ? (m_emptyEntry ? 0 : -1) : combo->findData(key);
    combo->setCurrentIndex(at);
}

QString GridLookupDelegate::refusalOf(QWidget *, const QModelIndex &) const
{
    return QString();  // only the source's keys can be chosen
}

void GridLookupDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    // With no entry selected there is nothing to write.
    if (!combo || combo->currentIndex() < 0)
        return;
    const QVariant key = combo->currentData();
    const QVariant before = index.data(Qt::EditRole);
    // Keys are compared as text, so the same number held in two different numeric types counts as
    // unchanged.
    if (isNullKey(key) ? isNullKey(before) : (!isNullKey(before) && key.toString() == before.toString()))
        return;  // unchanged: the row stays as it was
    model->setData(index, key, Qt::EditRole);
}

} // namespace zelvar::ui
