/*
 * Adapts a Dataset to Qt's item views. The dataset's signals become the matching model
 * notifications, and every query reads straight through to the dataset, so the model keeps no rows
 * of its own. Display text comes from display::formatted with the column's display format. For a
 * lookup column, the edit value and the written value both go through its key column. The dataset
 * is held by QPointer, so once it is destroyed every method answers as an empty model would.
 */
#include "data/dataset_model.h"

#include "data/dataset.h"
#include "data/display_format.h"

namespace zelvar {

DatasetModel::DatasetModel(Dataset *dataset, QObject *parent)
    : QAbstractTableModel(parent)
    , m_dataset(dataset)
{
    // The object name drops the dataset name's first character and puts "ds" before it: a dataset
    // named "qOrders" gives "dsOrders".
    setObjectName(QStringLiteral("ds") + dataset->name().mid(1));
    // Each begin call is followed at once by its end, since the dataset sends one signal per
    // change. Only a reset comes as a pair of signals, aboutToReset before and reset after.
    connect(dataset, &Dataset::aboutToReset, this, [this] { beginResetModel(); });
    connect(dataset, &Dataset::reset, this, [this] { endResetModel(); });
    connect(dataset, &Dataset::rowsAppended, this, [this](int first, int last) {
        beginInsertRows(QModelIndex(), first, last);
        endInsertRows();
    });
    connect(dataset, &Dataset::rowInserted, this, [this](int row) {
        beginInsertRows(QModelIndex(), row, row);
        endInsertRows();
    });
    connect(dataset, &Dataset::rowRemoved, this, [this](int row) {
        beginRemoveRows(QModelIndex(), row, row);
        endRemoveRows();
    });
    connect(dataset, &Dataset::rowChanged, this, [this](int row) {
        // A negative row stands for every row, so the whole table is reported changed.
        if (row < 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        else
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    connect(dataset, &Dataset::currentRowChanged, this, &DatasetModel::currentRowChanged);
}

void DatasetModel::setTitle(const QString &field, const QString &title)
{
    m_titles.insert(field.toUpper(), title);
}

int DatasetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_dataset ? 0 : m_dataset->rowCount();
}

int DatasetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_dataset ? 0 : int(m_dataset->fields().size());
}

QVariant DatasetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_dataset)
        return QVariant();
    const QVariant v = m_dataset->value(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        // The format is looked up by the column's name. A column with no format gets an empty
        // pattern, and formatted then falls back to display::text.
        return display::formatted(v, m_dataset->displayFormat(m_dataset->fields()[size_t(index.column())].name));
    case Qt::EditRole: {
        // A lookup column is edited through its key.
        const int key = m_dataset->lookupKeyField(index.column());
        return key >= 0 ? m_dataset->value(index.row(), key) : v;
    }
    case Qt::TextAlignmentRole: {
        const auto type = m_dataset->fields()[size_t(index.column())].type;
        // Decimal and the integer types are right-aligned; every other type, dates and text
        // included, is left-aligned.
        const bool number = type == fb::ColumnType::Decimal || type == fb::ColumnType::Integer
                            || type == fb::ColumnType::SmallInt || type == fb::ColumnType::BigInt;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    default:
        return QVariant();
    }
}

bool DatasetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !m_dataset)
        return false;
    const int key = m_dataset->lookupKeyField(index.column());
    // The dataset's answer is returned as it is; no dataChanged is emitted here.
    return m_dataset->setValue(index.row(), key >= 0 ? key : index.column(), value);
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // A title cut by a narrow column is read whole in its tool tip.
    if ((role != Qt::DisplayRole && role != Qt::ToolTipRole) || !m_dataset)
        return QVariant();
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    if (section < 0 || section >= int(m_dataset->fields().size()))
        return QVariant();
    const QString &name = m_dataset->fields()[size_t(section)].name;
    return m_titles.value(name, name);
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || !m_dataset)
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int key = m_dataset->lookupKeyField(index.column());
    // For a lookup column, editability is judged by its key column, the one setData writes to.
    // That column must be a column of the dataset's table, and the dataset must allow updates.
    const auto &field = m_dataset->fields()[size_t(key >= 0 ? key : index.column())];
    if (field.writable && (m_dataset->writes() & Dataset::CanUpdate))
        f |= Qt::ItemIsEditable;
    return f;
}

bool DatasetModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_dataset && m_dataset->canFetchMore();
}

void DatasetModel::fetchMore(const QModelIndex &parent)
{
    // The dataset fetches its default page, and the new rows reach views through rowsAppended.
    if (!parent.isValid() && m_dataset)
        m_dataset->fetchMore();
}

} // namespace zelvar
