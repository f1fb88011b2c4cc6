#pragma once

#include <QAbstractTableModel>
#include <QPointer>

namespace zelvar {

class Dataset;

// The data source that views and edit boxes bind to: a table model over a
// dataset that fetches as the view scrolls, shows values in the program's
// display formats and edits through the dataset. Selecting a row in a view
// moves the dataset, and the dataset's moves reach QDataWidgetMapper
// through currentRowChanged. A lookup column is edited through its key:
// its edit value is the key, and what is written goes to the key column.
class DatasetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DatasetModel(Dataset *dataset, QObject *parent = nullptr);

    Dataset *dataset() const { return m_dataset; }
    // Column titles the window gives; the field name otherwise.
    void setTitle(const QString &field, const QString &title);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

signals:
    void currentRowChanged(int row);

private:
    QPointer<Dataset> m_dataset;
    QHash<QString, QString> m_titles;
};

} // namespace zelvar
