#pragma once

#include "ui/grid_item_delegate.h"

#include <QPointer>

namespace zelvar {
class Dataset;
}

namespace zelvar::ui {

// The cell of a key into another dataset: it shows the text of the row
// the key points at and is edited with a drop-down of the source's rows
// by their text. Serves a key column itself (its cells show the text) and
// a lookup column of the dataset (its edit value is already the key). A
// choice from the list is written at once, as a picked value is meant.
//
//     grid->setColumnDelegate("TIP_DOC", [docs](ui::DataGrid *g) {
//         return new ui::GridLookupDelegate(g, docs, "NAIM_DOC");
//     });
class GridLookupDelegate : public GridItemDelegate
{
    Q_OBJECT
public:
    // emptyEntry: the list starts with an empty entry, which clears the key.
    GridLookupDelegate(QAbstractItemView *grid, Dataset *source, const QString &resultField, bool emptyEntry = true,
                       const QString &sourceKey = QStringLiteral("ID"));

    Dataset *source() const { return m_source; }
    // The source's text of key; empty for a null or unknown key.
    QString textOf(const QVariant &key) const;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    QString refusalOf(QWidget *editor, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QPointer<Dataset> m_source;
    QString m_resultField;
    QString m_sourceKey;
    bool m_emptyEntry;
};

} // namespace zelvar::ui
