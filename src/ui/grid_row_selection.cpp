/*
 * Keeps the ticked rows of a grid as keys rather than row numbers: m_keys holds them in tick order
 * and m_index holds their hashKey strings for lookup. keyAt reads a row's key from the dataset
 * behind the view's model, taken from one key field or from several joined by '+'. Ticks change
 * through mark; the public calls then repaint every watched view and emit changed. Model resets
 * and row removals drop keys that are no longer present. attach connects to the view's current
 * model, so it must run after the model is set or replaced. An event filter on each watched
 * viewport turns Ctrl-click into a toggle and Shift-click into ticking a range.
 */
#include "ui/grid_row_selection.h"

#include "data/dataset.h"
#include "data/dataset_model.h"

#include <QAbstractItemView>
#include <QMouseEvent>

namespace zelvar::ui {

GridRowSelection::GridRowSelection(QAbstractItemView *view)
    : QObject(view)
    , m_view(view)
{
    // The owning view is always watched; other views, such as a frozen part, are added with watch.
    watch(view);
}

void GridRowSelection::attach()
{
    QAbstractItemModel *model = m_view ? m_view->model() : nullptr;
    if (!model)
        return;
    // Removes this object's earlier connections to the model, so calling attach twice does not
    // connect twice.
    disconnect(model, nullptr, this, nullptr);
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        dropVanished();
        showAsSelection();
    });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] {
        dropVanished();
        showAsSelection();
    });
    // Rows that arrive later (fetched, inserted) may be ticked ones.
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] {
        if (!m_keys.isEmpty())
            showAsSelection();
    });
    // attach drops all ticks without emitting changed.
    m_keys.clear();
    m_index.clear();
    showAsSelection();
}

void GridRowSelection::setKeyField(const QString &field)
{
    // Field names are compared case-insensitively; the same field keeps the ticks, and a different
    // one clears them.
    if (field.compare(m_keyField, Qt::CaseInsensitive) == 0)
        return;
    m_keyField = field;
    clear();
}

void GridRowSelection::watch(QAbstractItemView *view)
{
    m_watched << view;
    // Only the viewport is filtered, so clicks on the headers never reach eventFilter.
    view->viewport()->installEventFilter(this);
}

Dataset *GridRowSelection::dataset() const
{
    auto *model = m_view ? qobject_cast<DatasetModel *>(m_view->model()) : nullptr;
    return model ? model->dataset() : nullptr;
}

QVariant GridRowSelection::keyAt(int row) const
{
    Dataset *ds = dataset();
    if (!ds || row < 0 || row >= ds->rowCount())
        return QVariant();
    if (!m_keyField.contains(QLatin1Char('+'))) {
        const int field = ds->fieldIndex(m_keyField);
        // An unknown key field falls back to the row number as the key.
        return field < 0 ? QVariant(row) : ds->value(row, field);
    }
    // a key of several columns, for lists whose rows repeat a record's ID
    QStringList parts;
    for (const QString &name : m_keyField.split(QLatin1Char('+'))) {
        const int field = ds->fieldIndex(name);
        if (field < 0)
            return QVariant(row);
        parts << ds->value(row, field).toString();
    }
    // Parts are joined with the unit separator: fields "ID+LINE" holding 12 and 3 give "12\x1f3",
    // so a composite key is always a string.
    return parts.join(QLatin1Char('\x1f'));
}

bool GridRowSelection::isChecked(int row) const
{
    // Returns at once when nothing is ticked, which saves a keyAt call for every painted cell.
    if (m_index.isEmpty())
        return false;
    const QVariant key = keyAt(row);
    return key.isValid() && m_index.contains(hashKey(key));
}

bool GridRowSelection::mark(int row, bool checked)
{
    const QVariant key = keyAt(row);
    // A row without a key cannot be ticked; false tells the caller that nothing changed.
    if (!key.isValid() || key.isNull())
        return false;
    const QString h = hashKey(key);
    // A row already in the requested state returns false, so callers neither repaint nor emit.
    if (checked == m_index.contains(h))
        return false;
    if (checked) {
        m_keys << key;
        m_index.insert(h);
        return true;
    }
    m_index.remove(h);
    // Searched in order to keep the tick order of the remaining keys; only the first match is
    // removed.
    for (qsizetype i = 0; i < m_keys.size(); ++i)
        if (hashKey(m_keys[i]) == h) {
            m_keys.removeAt(i);
            break;
        }
    return true;
}

void GridRowSelection::setChecked(int row, bool checked)
{
    // Repaints and emits only when mark changed something.
    if (!mark(row, checked))
        return;
    showAsSelection();
    emit changed();
}

void GridRowSelection::toggle(int row)
{
    setChecked(row, !isChecked(row));
}

void GridRowSelection::checkAll()
{
    Dataset *ds = dataset();
    if (!ds)
        return;
    // changed is emitted once after the loop, even when every row was already ticked.
    for (int r = 0; r < ds->rowCount(); ++r)
        mark(r, true);
    showAsSelection();
    emit changed();
}

void GridRowSelection::clear()
{
    // Clearing an empty selection emits nothing.
    if (m_keys.isEmpty())
        return;
    m_keys.clear();
    m_index.clear();
    showAsSelection();
    emit changed();
}

QString GridRowSelection::keysText(const QString &separator) const
{
    QStringList parts;
    for (const QVariant &k : m_keys)
        parts << k.toString();
    return parts.join(separator);
}

QList<int> GridRowSelection::rows() const
{
    QList<int> result;
    Dataset *ds = dataset();
    if (!ds)
        return result;
    QHash<QString, int> position;
    // When rows share a key, the later row wins; the result follows tick order and skips keys no
    // row holds.
    for (int r = 0; r < ds->rowCount(); ++r)
        position.insert(hashKey(keyAt(r)), r);
    for (const QVariant &k : m_keys) {
        const auto it = position.constFind(hashKey(k));
        if (it != position.constEnd())
            result << it.value();
    }
    return result;
}

void GridRowSelection::dropVanished()
{
    if (m_keys.isEmpty())
        return;
    QSet<QString> present;
    if (Dataset *ds = dataset())
        for (int r = 0; r < ds->rowCount(); ++r)
            present.insert(hashKey(keyAt(r)));
    const qsizetype before = m_keys.size();
    // Keys that no row now holds are removed, and the index is rebuilt from the remaining keys.
    m_keys.removeIf([&](const QVariant &k) { return !present.contains(hashKey(k)); });
    if (m_keys.size() == before)
        return;
    m_index.clear();
    for (const QVariant &k : std::as_const(m_keys))
        m_index.insert(hashKey(k));
    emit changed();
}

// The grid's cell painters show ticked rows as selected; the views only
// need to paint again.
void GridRowSelection::showAsSelection()
{
    for (const auto &v : std::as_const(m_watched))
        if (v)
            v->viewport()->update();
}

bool GridRowSelection::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QObject::eventFilter(watched, event);
    auto *me = static_cast<QMouseEvent *>(event);
    const Qt::KeyboardModifiers mods = me->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    // Only a left press with Ctrl or Shift is handled; when both are held, Ctrl wins and the row
    // is toggled.
    if (me->button() != Qt::LeftButton || !mods)
        return QObject::eventFilter(watched, event);
    for (const auto &v : std::as_const(m_watched)) {
        if (!v || v->viewport() != watched)
            continue;
        const QModelIndex index = v->indexAt(me->position().toPoint());
        if (!index.isValid())
            break;
        if (mods & Qt::ControlModifier) {
            toggle(index.row());
            break;
        }
        const int to = index.row();
        // Ticks from the grid's current row to the clicked row, inclusive: current row 3 and a
        // click on 7 tick rows 3 to 7. With no current row, only the clicked row is ticked.
        const int from = m_view && m_view->currentIndex().isValid() ? m_view->currentIndex().row() : to;
        for (int r = std::min(from, to); r <= std::max(from, to); ++r)
            mark(r, true);
        showAsSelection();
        emit changed();
        break;
    }
    // The press is still passed on, so the view handles it as usual and moves its current cell.
    return QObject::eventFilter(watched, event);
}

} // namespace zelvar::ui
