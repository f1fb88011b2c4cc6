#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariant>

class QAbstractItemView;

namespace zelvar {
class Dataset;
}

namespace zelvar::ui {

// The rows a user has ticked in a grid, kept as the values of a key column
// in the order they were ticked, so that a re-sort or a re-read keeps them.
// The grid's cell painters show ticked rows as selected (the views' own
// selection models stay empty: a model reset would clear them); a
// Ctrl+click on a cell of a watched view ticks or unticks its row.
class GridRowSelection : public QObject
{
    Q_OBJECT
public:
    explicit GridRowSelection(QAbstractItemView *view);

    // The column whose values identify rows ("ID" unless told); several
    // columns joined with "+" ("ID+POST_DOC") identify rows together.
    void setKeyField(const QString &field);
    const QString &keyField() const { return m_keyField; }

    // Follows the view's present model; the grid calls it after setModel.
    void attach();
    // Ctrl+click on this view's cells toggles a row, Shift+click ticks the
    // rows from the current one to the clicked one.
    void watch(QAbstractItemView *view);

    bool isChecked(int row) const;
    void setChecked(int row, bool checked);
    void toggle(int row);
    void checkAll();    // every fetched row, in row order
    void clear();

    int count() const { return int(m_keys.size()); }
    bool isEmpty() const { return m_keys.isEmpty(); }
    // The keys in the order the rows were ticked.
    const QVariantList &keys() const { return m_keys; }
    QString keysText(const QString &separator = QStringLiteral("/")) const;
    // The rows' present positions, in the order they were ticked.
    QList<int> rows() const;

    // The value that identifies a row: its key column, or the row position
    // when the dataset has no such column.
    QVariant keyAt(int row) const;

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Dataset *dataset() const;
    bool mark(int row, bool checked);  // true when it changed anything
    static QString hashKey(const QVariant &key) { return key.toString(); }
    void showAsSelection();
    void dropVanished();

    QPointer<QAbstractItemView> m_view;
    QList<QPointer<QAbstractItemView>> m_watched;
    QString m_keyField = QStringLiteral("ID");
    QVariantList m_keys;
    QSet<QString> m_index;  // the keys as text, for the look-up per row
};

} // namespace zelvar::ui
