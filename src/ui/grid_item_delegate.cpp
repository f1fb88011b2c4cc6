/*
 * Paints and edits grid cells, choosing the editor from the dataset column's type, which fieldOf
 * finds. A date gets a masked line edit, a decimal gets a right-aligned line edit, and anything
 * else gets Qt's default editor. setEditorData fills the editor in that typed form, and refusalOf
 * checks what was typed. setModelData then either writes the converted value or, on a refusal,
 * shows a warning later and reopens the cell with the same text. A value equal to the stored one
 * is never written, and initStyleOption adds ticked rows and the focused current cell to the
 * painted selection.
 */
#include "ui/grid_item_delegate.h"

#include "ui/data_grid.h"
#include "ui/grid_row_selection.h"

#include "data/dataset.h"
#include "data/dataset_model.h"
#include "ui/dialogs.h"
#include "ui/date_edit.h"
#include "ui/input_checks.h"
#include "base/decimal.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QMetaProperty>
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
    // The focus tested is the grid's own, and the index is compared with the grid's current index,
    // so every view painted with this delegate marks the same cell.
    return m_grid && m_grid->hasFocus() && index.isValid() && index == m_grid->currentIndex();
}

void GridItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Ticked rows are known only when the grid is a DataGrid; other views paint Qt's own selection
    // alone.
    if (const auto *grid = qobject_cast<const DataGrid *>(m_grid.data()))
        if (grid->rowSelection()->isChecked(index.row()))
            option->state |= QStyle::State_Selected;
    // HasFocus is cleared on every other cell, so no focus frame is drawn on a cell that is not
    // current, or on any cell once the grid loses focus.
    if (holdsFocus(index))
        option->state |= QStyle::State_Selected | QStyle::State_HasFocus;
    else
        option->state &= ~QStyle::State_HasFocus;
}

namespace {

// A mask of two, two and four digit places separated by points, with '_' shown in places not yet
// typed.
const QString kDateMask = QStringLiteral("99.99.9999;_");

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

// The dataset's column of a model cell; nullptr for a model of another
// kind and for columns computed on the client.
const Field *fieldOf(const QModelIndex &index)
{
    const auto *source = qobject_cast<const DatasetModel *>(index.model());
    const Dataset *ds = source ? source->dataset() : nullptr;
    // A model column beyond the dataset's field list gives no field, as a column of another kind
    // of model does.
    if (!ds || index.column() < 0 || index.column() >= int(ds->fields().size()))
        return nullptr;
    const Field &f = ds->fields()[size_t(index.column())];
    return f.kind == Field::Kind::Data ? &f : nullptr;
}

enum class Typed { Other, Date, Number };

Typed typedOf(const QModelIndex &index)
{
    const Field *f = fieldOf(index);
    if (!f)
        return Typed::Other;
    if (f->type == ColumnType::Date)
        return Typed::Date;
    if (f->type == ColumnType::Decimal)
        return Typed::Number;
    return Typed::Other;
}

// A text with no digit or letter counts as empty, so an untouched date mask, which holds only
// points and '_' blanks, is stored as null.
bool blank(const QString &text)
{
    for (const QChar c : text)
        if (c.isDigit() || c.isLetter())
            return false;
    return true;
}

QString columnTitle(const QModelIndex &index)
{
    return index.model()->headerData(index.column(), Qt::Horizontal).toString().simplified();
}

bool isNullValue(const QVariant &v)
{
    // An empty string counts as null, just like an invalid or null variant.
    return !v.isValid() || v.isNull() || (v.metaType().id() == QMetaType::QString && v.toString().isEmpty());
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    // Two nulls are equal; a null and a non-null value never are.
    if (isNullValue(a) || isNullValue(b))
        return isNullValue(a) == isNullValue(b);
    const QMetaType decimal = QMetaType::fromType<Decimal>();
    // Decimals are compared with Decimal's own equality instead of QVariant's.
    if (a.metaType() == decimal && b.metaType() == decimal)
        return a.value<Decimal>() == b.value<Decimal>();
    // Other values must also share a type, so an int 5 and a string "5" count as different.
    return a.metaType() == b.metaType() && a == b;
}

} // namespace

QWidget *GridItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    switch (typedOf(index)) {
    case Typed::Date: {
        auto *edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("GridDate"));
        edit->setInputMask(kDateMask);
        edit->setFrame(false);
        return edit;
    }
    case Typed::Number: {
        auto *edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("GridNumber"));
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setFrame(false);
        return edit;
    }
    case Typed::Other:
        break;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void GridItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QVariant v = index.data(Qt::EditRole);
    switch (typedOf(index)) {
    case Typed::Date:
        setEditorText(editor, isNullValue(v) ? QString() : DateEdit::format(v.toDate()));
        return;
    case Typed::Number: {
        // Edited as "0.00": the column's places, no thousands apart.
        const Field *f = fieldOf(index);
        QString text;
        if (!isNullValue(v)) {
            // A stored Decimal is used as it is, and any other value is parsed from its text; if
            // parsing fails, the raw text is shown.
            const std::optional<Decimal> d = v.metaType() == QMetaType::fromType<Decimal>() ? std::optional(v.value<Decimal>())
                                                                                             : Decimal::parse(v.toString());
            // The number is written with the column's scale and a comma in place of the point, so
            // with a scale of 2 the editor shows a text like "12,50".
            text = d ? d->toString(f->scale).replace(QLatin1Char('.'), QLatin1Char(',')) : v.toString();
        }
        setEditorText(editor, text);
        return;
    }
    case Typed::Other:
        break;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

QString GridItemDelegate::refusalOf(QWidget *editor, const QModelIndex &index) const
{
    const QString typed = editorText(editor);
    switch (typedOf(index)) {
    case Typed::Date:
        // A blank date is accepted and stored as null; any other text must parse as a date.
        return blank(typed) || DateEdit::parse(typed).isValid() ? QString() : notADate(columnTitle(index), typed);
    case Typed::Number:
        // Blank input is accepted and stored as null; the message quotes the trimmed text.
        return typed.trimmed().isEmpty() || Decimal::parse(typed) ? QString() : notANumber(columnTitle(index), typed.trimmed());
    case Typed::Other:
        break;
    }
    const Field *f = fieldOf(index);
    const bool text = f && (f->type == ColumnType::VarChar || f->type == ColumnType::Char);
    // Only Char and VarChar columns with a positive length are checked: with a length of 10, a
    // 12-character text is refused.
    if (text && f->length > 0 && typed.size() > f->length)
        return tooLongText(columnTitle(index), typed.size(), f->length);
    return QString();
}

void GridItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const QString message = refusalOf(editor, index);
    if (!message.isEmpty()) {
        const QString typed = editorText(editor);
        // After the editor has closed: the message and the cell again, with what was typed.
        QPointer<QAbstractItemView> view = m_grid;
        const QPersistentModelIndex at(index);
        QTimer::singleShot(0, view.data(), [view, at, typed, message] {
            if (!view)
                return;
            dialogs().warning(view->window(), message);
            // Checked again, because the modal warning runs its own event loop, during which the
            // view or row may go away.
            if (!view || !at.isValid())
                return;
            view->setCurrentIndex(at);
            // Reopening the cell fills it from the stored value, so the rejected text is put back
            // for the user to correct.
            view->edit(at);
            if (QWidget *again = view->indexWidget(at))
                setEditorText(again, typed);
        });
        return;
    }
    const QString typed = editorText(editor);
    QVariant value;
    switch (typedOf(index)) {
    case Typed::Date:
        value = blank(typed) ? QVariant() : QVariant(DateEdit::parse(typed));
        break;
    case Typed::Number:
        if (!typed.trimmed().isEmpty())
            value = QVariant::fromValue(Decimal::parse(typed)->rescaled(fieldOf(index)->scale));
        break;
    case Typed::Other: {
        // Reads the editor's user property, the value Qt's base class would write, so an unchanged
        // value can be skipped before the row is put into edit.
        const QByteArray property = editor->metaObject()->userProperty().name();
        value = property.isEmpty() ? QVariant() : editor->property(property.constData());
        if (!property.isEmpty() && sameValue(value, index.data(Qt::EditRole)))
            return;  // an unchanged cell does not put its row into edit
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    }
    // A date or number equal to the stored value is not written.
    if (!sameValue(value, index.data(Qt::EditRole)))
        model->setData(index, value, Qt::EditRole);
}

} // namespace zelvar::ui
