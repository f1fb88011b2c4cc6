#pragma once

#include "lists/condition_grid.h"
#include "lists/prop_query.h"

#include <QString>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace zelvar::lists {

// The statement a navigator setting gives, with its values as parameters.
struct NavStatement
{
    struct Column
    {
        int row = 0;          // the condition-grid row the column comes from
        bool visible = true;  // output-marked; a hidden column is selected but not shown
    };

    QString sql;
    QVariantMap params;           // every value of a condition, by parameter name
    std::vector<Column> columns;  // in the order of the select list
};

// A part of the statement could not be written; message names the part.
struct NavBuildError
{
    QString message;
};

// The navigator without its widgets: the condition grid, the field
// descriptions, the rules of the mouse and of the end of an edit, the rows
// the user adds, and the statement they make.
class NavCore
{
public:
    NavCore() = default;

    ConditionGrid &grid() { return m_grid; }
    const ConditionGrid &grid() const { return m_grid; }
    TPropQuery &prop() { return m_prop; }
    const TPropQuery &prop() const { return m_prop; }
    // The FROM part of every statement.
    void setFromQuery(const QString &from) { m_from = from; }
    const QString &fromQuery() const { return m_from; }

    int dataRows() const { return m_grid.rowCount() - 1; }
    // The description of grid row row (from 1); null when there is none.
    TRecQuery *record(int row);
    const TRecQuery *record(int row) const;

    bool hasOutput(int row) const;
    bool hasGroup(int row) const;
    bool anyGroup() const;
    // 1 ascending, -1 descending, 0 none.
    int sortOf(int row) const;
    QString functionOf(int row) const { return m_grid.cell(ConditionGrid::Func, row); }
    QString conditionOf(int row) const { return m_grid.cell(ConditionGrid::Where, row); }
    QString valueOf(int row) const { return m_grid.cell(ConditionGrid::Values, row); }

    // A left click on a mark cell (columns 3 to 5), on a data row or on
    // the header (row 0). False when the cell has no mouse rule.
    bool click(int column, int row);

    // Writes a cell as an edit or a popup choice does, then runs the rules
    // of the end of an edit. A title edit remembers the title it replaces.
    void editCell(int column, int row, const QString &text);
    // The rules of the end of an edit, for the cell just edited.
    void endOfEdit(int column, int row);
    // The title a row had before its title cell was edited.
    const QString &oldTitle() const { return m_oldTitle; }
    void setOldTitle(const QString &title) { m_oldTitle = title; }

    // The title popup. Each returns the new row, or -1 when no row can be
    // added (a setting holds at most 255 rows).
    int duplicateRow(int row);
    int addFormulaRow(const QString &visibleText, const QString &expression);
    void changeRow(int row, const QString &text);
    // text with every "{n}" (n from 1 to the number of records) replaced by
    // the Naim of record n.
    QString expandReferences(const QString &text) const;

    // Moves a row with its description; rows keep their numbers in column 0.
    void moveRow(int from, int to);
    // Column 0: the row number and the description of the row's type.
    void renumber();

    // Presetting by callers: clears the function, mark, condition and value
    // cells of every row, then sets cells of rows found by their Naim.
    void clearConditions();
    bool preset(const QString &naim, int column, const QString &text);

    // The statement of the present setting; throws NavBuildError.
    NavStatement build() const;
    // The first condition value that is not what its field holds (a date
    // that does not exist, letters for a number), said for the user naming
    // the field; nullopt when every value can be compared.
    std::optional<QString> valueProblem() const;

private:
    ConditionGrid m_grid;
    TPropQuery m_prop;
    QString m_from;
    QString m_oldTitle;
};

// The formula of "Новая стока (формула)": the text the user sees and the
// expression it stands for, grown by double-clicks on fields and operators.
class FormulaBuilder
{
public:
    explicit FormulaBuilder(const NavCore &core)
        : m_core(core)
    {
    }

    static QStringList operators() { return {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"), QStringLiteral("/")}; }
    QStringList fieldTitles() const;

    void addOperator(const QString &op);
    // index: the position of the title in fieldTitles().
    void addField(int index);

    const QString &visibleText() const { return m_visible; }
    const QString &expression() const { return m_expression; }
    // The expression as it becomes the row's Naim.
    QString result() const { return QLatin1Char('(') + m_expression + QLatin1Char(')'); }

private:
    const NavCore &m_core;
    QString m_visible;
    QString m_expression;
};

// The escaped form of a value for the database function posall: "\x" and
// the character code in hexadecimal for each character.
QString posallEscape(const QString &value);

} // namespace zelvar::lists
