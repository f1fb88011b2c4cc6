#pragma once

// the delegate header needs the complete view type
#include <QAbstractItemView>

#include "ui/grid_item_delegate.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace zelvar::lists {

// How a cell of the case file is drawn: a fill with black text, and the
// text to write (the cell's own text when keepText is set).
struct CellColour
{
    QColor fill;
    QString text;
    bool keepText = false;

    bool operator==(const CellColour &) const = default;
};

// The colour of a case-file cell from its column and its own value;
// nullopt leaves the cell to the grid's default drawing.
std::optional<CellColour> caseCellColour(const QString &field, const QVariant &value);

// The fields whose cells caseCellColour may colour.
const QStringList &colouredCaseFields();

// The journal of printed documents colours only its printed marks: red
// when empty or 0, lime when "1", anything else drawn normally.
std::optional<CellColour> journalCellColour(const QString &field, const QVariant &value);

// Draws the case file's coloured cells from the row's values already
// fetched; the field is looked up when painting, so the delegate stays
// right when the navigator lays the columns out anew.
class CaseCellDelegate : public ui::GridItemDelegate
{
    Q_OBJECT
public:
    using ui::GridItemDelegate::GridItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    virtual std::optional<CellColour> colourOf(const QString &field, const QVariant &value) const
    {
        return caseCellColour(field, value);
    }
};

// The same drawing with the journal's colours.
class JournalCellDelegate : public CaseCellDelegate
{
    Q_OBJECT
public:
    using CaseCellDelegate::CaseCellDelegate;

protected:
    std::optional<CellColour> colourOf(const QString &field, const QVariant &value) const override
    {
        return journalCellColour(field, value);
    }
};

} // namespace zelvar::lists
