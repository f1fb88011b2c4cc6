#include "ui/grid_item_delegate.h"

#include "ui/data_grid.h"
#include "ui/grid_row_selection.h"

#include "data/dataset.h"
#include "data/dataset_model.h"
#include "ui/dialogs.h"
#include "ui/input_checks.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace zelvar::ui {

GridItemDelegate::GridItemDelegate(QAbstractItemView *grid)
    : QStyledItemDelegate(grid)
    , m_grid(grid)
{
}

bool GridItemDelegate::holdsFocus(const QModelIndex &index) const
{
    return m_grid && m_grid->hasFocus() && index.isValid() && index == m_grid->currentIndex();
}

void GridItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (const auto *grid = qobject_cast<const DataGrid *>(m_grid.data()))
        if (grid->rowSelection()->isChecked(index.row()))
            option->state |= QStyle::State_Selected;
    if (holdsFocus(index))
        option->state |= QStyle::State_Selected | QStyle::State_HasFocus;
    else
        option->state &= ~QStyle::State_HasFocus;
}

namespace {

QString editorText(QWidget *editor)
{
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        return line->text();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(editor))
        return plain->toPlainText();
    return QString();
}

void setEditorText(QWidget *editor, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setText(text);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(editor))
        plain->setPlainText(text);
}

} // namespace

void GridItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const auto *source = qobject_cast<const DatasetModel *>(model);
    const Dataset *ds = source ? source->dataset() : nullptr;
    if (ds && index.column() < int(ds->fields().size())) {
        const Field &f = ds->fields()[size_t(index.column())];
        const bool text = f.type == ColumnType::VarChar || f.type == ColumnType::Char;
        const QString typed = editorText(editor);
        if (text && f.length > 0 && typed.size() > f.length) {
            const QString title = model->headerData(index.column(), Qt::Horizontal).toString();
            const QString message = tooLongText(title, typed.size(), f.length);
            // After the editor has closed: the message and the cell again, with what was typed.
            QPointer<QAbstractItemView> view = m_grid;
            const QPersistentModelIndex at(index);
            QTimer::singleShot(0, view.data(), [view, at, typed, message] {
                if (!view)
                    return;
                dialogs().warning(view->window(), message);
                if (!view || !at.isValid())
                    return;
                view->setCurrentIndex(at);
                view->edit(at);
                if (QWidget *again = view->indexWidget(at))
                    setEditorText(again, typed);
            });
            return;
        }
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

} // namespace zelvar::ui
