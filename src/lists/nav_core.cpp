/*
 * Turns the navigator's condition grid and field descriptions into a parameterised SELECT
 * statement, and keeps grid and descriptions in step as the user clicks marks, edits cells and
 * adds rows. Grid row r (from 1) pairs with record r-1 of m_prop, and row 0 is the header. click,
 * editCell and endOfEdit change the mark, function and title cells, while duplicateRow,
 * addFormulaRow and moveRow change both grid and m_prop and then rewrite column 0 through
 * renumber. build reads the grid row by row into select, where, group by, having and order by
 * lists, and binds every value through one Binder into the statement's params. valueProblem checks
 * date and number values before a statement runs, and FormulaBuilder grows a visible text and an
 * expression from the fields and operators picked.
 */
#include "lists/nav_core.h"

#include "base/win1251.h"
#include "lists/nav_types.h"
#include "ui/input_checks.h"

#include <QDate>
#include <QRegularExpression>

namespace zelvar::lists {

using G = ConditionGrid;

namespace {

// The messages NavBuildError carries, one for each part of the statement build writes; each is
// thrown when a grid row has no record, and kWhereError also for an unknown condition.
const QString kFieldsError = QStringLiteral("Ошибка формирования списка полей (Fields) запроса!!! Обратитесь к администратору!!!");
const QString kWhereError = QStringLiteral("Ошибка формирования условия запроса!!! Обратитесь к администратору!!!");
const QString kGroupError = QStringLiteral("Ошибка формирования группировок (Group) запроса!!! Обратитесь к администратору!!!");
const QString kOrderError = QStringLiteral("Ошибка формирования сортировки запроса!!! Обратитесь к администратору!!!");
const QString kHavingError = QStringLiteral("Ошибка формирования группировок запроса!!! Обратитесь к администратору!!!");

// The longest text a parameter carries (a VARCHAR of the database's
// one-byte character set).
constexpr int kMaxParamLength = 32765;

// Only sum and count count as aggregates; any other function text leaves the field as it stands in
// aggregate.
bool isAggregate(const QString &function)
{
    return function == func::Sum || function == func::Count;
}

// For example function Sum with field "a.qty" gives "sum(a.qty)"; no function gives "a.qty"
// unchanged.
QString aggregate(const QString &function, const QString &f)
{
    if (function == func::Sum)
        return QStringLiteral("sum(") + f + QLatin1Char(')');
    if (function == func::Count)
        return QStringLiteral("count(") + f + QLatin1Char(')');
    return f;
}

// The values of a statement: each one a parameter standing where the
// value's quoted text would stand, so it compares as that text would.
class Binder
{
public:
    // Keeps a reference to the statement's params, so it must not outlive that map; its counter
    // starts at 0, so names are unique only within one Binder, and build makes one for each
    // statement.
    explicit Binder(QVariantMap &params)
        : m_params(params)
    {
    }
    QString text(const QString &value)
    {
        // Each value gets the next name NAV_1, NAV_2, and so on, cast to a varchar as long as the
        // value and clamped to 1..kMaxParamLength; "abc" as the third value gives "cast(:NAV_3 as
        // varchar(3))", and an empty value still gets varchar(1).
        const QString name = QStringLiteral("NAV_%1").arg(++m_count);
        m_params.insert(name, value);
        const int length = std::clamp(int(value.size()), 1, kMaxParamLength);
        return QStringLiteral("cast(:%1 as varchar(%2))").arg(name).arg(length);
    }
    // The value upper-cased by the database: the client's upper case may
    // leave the code page (µ becomes a Greek capital).
    QString upperText(const QString &value) { return QStringLiteral("upper(") + text(value) + QLatin1Char(')'); }
    // Splits on "/" and binds each piece on its own; "1/5" joined by " And " gives "cast(:NAV_1 as
    // varchar(1)) And cast(:NAV_2 as varchar(1))". A value with no "/" gives one item, an empty
    // value one empty item.
    QString list(const QString &value, const QString &separator)
    {
        QStringList items;
        for (const QString &item : value.split(QLatin1Char('/')))
            items << text(item);
        return items.join(separator);
    }
    // Binds the escaped value, not the raw text; the fragment holds when posall gives a value
    // above -1.
    QString posall(const QString &f, const QString &value)
    {
        const QString name = QStringLiteral("NAV_%1").arg(++m_count);
        m_params.insert(name, posallEscape(value));
        return QStringLiteral("posall(") + f + QStringLiteral(",:") + name + QStringLiteral(",0)>-1");
    }

private:
    QVariantMap &m_params;
    int m_count = 0;
};

// One condition of the WHERE list for field expression f of type tip, or an empty string when
// nothing is to be added (an empty InList on a field that is not a blob).
QString whereFragment(const QString &condition, const QString &f, int tip, const QString &value, Binder &bind)
{
    // Blob fields take InList and Contains through posall instead of in or like.
    const bool blob = tip == ftBlob;
    // Text is empty when NULL or ''; a number or a date only when NULL
    // (comparing one with '' is a conversion error).
    const bool textEmptiness = isTextTip(tip) || tip == ftUnknown;
    if (condition == cond::Empty)
        return textEmptiness ? QStringLiteral("(upper(%1) is null or (%1=''))").arg(f) : QStringLiteral("(upper(%1) is null)").arg(f);
    if (condition == cond::NotEmpty)
        return textEmptiness ? QStringLiteral("(upper(%1) is not null or not %1='')").arg(f)
                             : QStringLiteral("(upper(%1) is not null)").arg(f);
    // The field is compared as it stands against the value upper-cased by the database; Equal with
    // "abc" gives "f=upper(cast(:NAV_1 as varchar(3)))".
    if (condition == cond::Equal)
        return f + QLatin1Char('=') + bind.upperText(value);
    if (condition == cond::NotEqual)
        return QStringLiteral("not ") + f + QLatin1Char('=') + bind.upperText(value);
    if (condition == cond::Greater)
        return f + QLatin1Char('>') + bind.upperText(value);
    if (condition == cond::Less)
        return f + QLatin1Char('<') + bind.upperText(value);
    if (condition == cond::NotLess)
        return f + QStringLiteral(">=") + bind.upperText(value);
    if (condition == cond::NotGreater)
        return f + QStringLiteral("<=") + bind.upperText(value);
    // For a blob each "/"-separated value is searched separately and the results or-ed; "x/y"
    // gives "(posall(f,:NAV_1,0)>-1 or posall(f,:NAV_2,0)>-1)".
    if (condition == cond::InList) {
        if (blob) {
            QStringList items;
            for (const QString &item : value.split(QLatin1Char('/')))
                items << bind.posall(f, item);
            return QLatin1Char('(') + items.join(QStringLiteral(" or ")) + QLatin1Char(')');
        }
        // An empty list on a plain field adds no condition at all rather than an empty "in ()".
        if (value.isEmpty())
            return QString();
        return f + QStringLiteral(" in (") + bind.list(value, QStringLiteral(",")) + QLatin1Char(')');
    }
    if (condition == cond::NotInList)
        return f + QStringLiteral(" not in (") + bind.list(value, QStringLiteral(",")) + QLatin1Char(')');
    // With the value "1/10" this gives "f between cast(:NAV_1 as varchar(1)) And cast(:NAV_2 as
    // varchar(2))".
    if (condition == cond::InRange)
        return f + QStringLiteral(" between ") + bind.list(value, QStringLiteral(" And "));
    if (condition == cond::NotInRange)
        return f + QStringLiteral(" not between ") + bind.list(value, QStringLiteral(" And "));
    if (condition == cond::Matches)
        return QStringLiteral("upper(") + f + QStringLiteral(")=") + bind.upperText(value);
    // The value is wrapped in "%" on both sides before it is bound, so the pattern matches
    // anywhere in the upper-cased field.
    if (condition == cond::Contains) {
        if (blob)
            return bind.posall(f, value);
        return QStringLiteral("upper(") + f + QStringLiteral(") like ") + bind.upperText(QLatin1Char('%') + value + QLatin1Char('%'));
    }
    if (condition == cond::NotContains)
        return QStringLiteral("not upper(") + f + QStringLiteral(") like ")
               + bind.upperText(QLatin1Char('%') + value + QLatin1Char('%'));
    if (condition == cond::StartsWith)
        return QStringLiteral("upper(") + f + QStringLiteral(") like ") + bind.upperText(value + QLatin1Char('%'));
    if (condition == cond::EndsWith)
        return QStringLiteral("upper(") + f + QStringLiteral(") like ") + bind.upperText(QLatin1Char('%') + value);
    // An unknown condition text aborts the whole build with kWhereError.
    throw NavBuildError{kWhereError};
}

} // namespace

// Works on UCS-4 code points, so a character outside the BMP gives one escape and not two
// surrogates. Codes below 16 get a leading zero, so each escape has at least two hex digits: "A"
// (65) gives "\x41" and a tab (9) gives "\x09".
QString posallEscape(const QString &value)
{
    QString out;
    out.reserve(value.size() * 5);
    for (const char32_t code : value.toUcs4()) {
        out += QStringLiteral("\\x");
        if (code < 16)
            out += QLatin1Char('0');
        out += QString::number(quint32(code), 16);
    }
    return out;
}

// Grid rows count from 1 because row 0 is the header, so row r maps to m_prop[r-1]; any row out of
// range, row 0 included, gives null.
TRecQuery *NavCore::record(int row)
{
    return row >= 1 && row - 1 < m_prop.count() ? &m_prop[row - 1] : nullptr;
}

const TRecQuery *NavCore::record(int row) const
{
    return row >= 1 && row - 1 < m_prop.count() ? &m_prop[row - 1] : nullptr;
}

// Any non-empty Group cell marks the row as output, whatever its text; hasGroup reads the GroupBy
// cell the same way.
bool NavCore::hasOutput(int row) const
{
    return !m_grid.cell(G::Group, row).isEmpty();
}

bool NavCore::hasGroup(int row) const
{
    return !m_grid.cell(G::GroupBy, row).isEmpty();
}

// True when any data row is marked for grouping; this decides how click and build treat the output
// marks.
bool NavCore::anyGroup() const
{
    for (int r = 1; r < m_grid.rowCount(); ++r)
        if (hasGroup(r))
            return true;
    return false;
}

// Any mark other than the two sort marks counts as no sort.
int NavCore::sortOf(int row) const
{
    const QString mark = m_grid.cell(G::OrderBy, row);
    if (mark == G::MarkAsc)
        return 1;
    if (mark == G::MarkDesc)
        return -1;
    return 0;
}

// Returns whether the cell has a mouse rule; a row outside the grid gives false and changes
// nothing.
bool NavCore::click(int column, int row)
{
    const int rows = m_grid.rowCount();
    if (row < 0 || row >= rows)
        return false;
    auto setOutput = [&](int r, bool on) { m_grid.setCell(G::Group, r, on ? G::MarkOut : QString()); };
    auto setSort = [&](int r, int sort) {
        m_grid.setCell(G::OrderBy, r, sort > 0 ? G::MarkAsc : (sort < 0 ? G::MarkDesc : QString()));
    };
    auto setGroup = [&](int r, bool on) { m_grid.setCell(G::GroupBy, r, on ? G::MarkGroup : QString()); };

    if (row > 0) {
        switch (column) {
        case G::Group:
            // While any row groups, the output marks follow the grouping, so a click here changes
            // nothing but still counts as handled.
            if (!anyGroup())
                setOutput(row, !hasOutput(row));
            return true;
        case G::OrderBy:
            // Each click moves the row through none, ascending, descending and back to none.
            setSort(row, sortOf(row) == 0 ? 1 : (sortOf(row) > 0 ? -1 : 0));
            return true;
        case G::GroupBy:
            // Removing a group mark also removes the row's output mark.
            if (hasGroup(row)) {
                setGroup(row, false);
                setOutput(row, false);
            } else {
                setGroup(row, true);
            }
            // After any group change every row is output exactly when it groups or has a function,
            // so only grouped and aggregated rows stay shown.
            for (int r = 1; r < rows; ++r)
                setOutput(r, hasGroup(r) || !functionOf(r).isEmpty());
            return true;
        default:
            return false;
        }
    }

    // A header with no data rows below it still reports its mark columns as handled.
    if (rows < 2)
        return column == G::Group || column == G::OrderBy || column == G::GroupBy;
    switch (column) {
    // A header click gives every row one state, taken from row 1: if row 1 is output, every row
    // loses its output mark.
    case G::Group: {
        const bool on = !hasOutput(1);
        for (int r = 1; r < rows; ++r)
            setOutput(r, on);
        return true;
    }
    case G::OrderBy: {
        const int first = sortOf(1);
        // The same cycle as a single row, stepped from row 1's sort and applied to all rows.
        const int sort = first == 0 ? 1 : (first > 0 ? -1 : 0);
        for (int r = 1; r < rows; ++r)
            setSort(r, sort);
        return true;
    }
    case G::GroupBy: {
        // Grouping every row outputs every row too; ungrouping clears both marks.
        const bool on = !hasGroup(1);
        for (int r = 1; r < rows; ++r) {
            setGroup(r, on);
            setOutput(r, on);
        }
        return true;
    }
    default:
        return false;
    }
}

// The old title is saved before the cell is overwritten, because endOfEdit puts it back when a
// typed title turns into a new row.
void NavCore::editCell(int column, int row, const QString &text)
{
    if (column == G::Nazv)
        m_oldTitle = m_grid.cell(G::Nazv, row);
    m_grid.setCell(column, row, text);
    endOfEdit(column, row);
}

// Runs the numbered rules in order on the edited row; the header and rows outside the grid are
// ignored. When the row has no record, only rules 1 to 3 apply, and those only in part.
void NavCore::endOfEdit(int column, int row)
{
    if (row < 1 || row >= m_grid.rowCount())
        return;
    TRecQuery *rec = record(row);

    // 1: a value cannot stand without a condition
    if (conditionOf(row) == cond::None)
        m_grid.setCell(column, row, QString());

    // 2: an aggregate makes the row an integer output column
    const QString function = functionOf(row);
    // The real type is saved only when the function cell itself was edited and nothing is saved
    // yet (0), so a later edit never saves the integer type as the original. Then every plain
    // output row that neither aggregates nor groups loses its output mark.
    if (rec && isAggregate(function) && rec->tip != rec->vOld_RecQuery_tip) {
        m_grid.setCell(G::Group, row, G::MarkOut);
        if (column == G::Func && rec->vOld_RecQuery_tip == 0) {
            rec->vOld_RecQuery_tip = rec->tip;
            rec->tip = ftInteger;
        }
        for (int r = 1; r < m_grid.rowCount(); ++r)
            if (hasOutput(r) && functionOf(r).isEmpty() && !hasGroup(r))
                m_grid.setCell(G::Group, r, QString());
    }

    // 3: no function any more
    if (function == func::None) {
        // Choosing no function clears the edited cell and the output mark; a function edit also
        // gives back the type that rule 2 saved.
        m_grid.setCell(column, row, QString());
        m_grid.setCell(G::Group, row, QString());
        if (rec && column == G::Func && rec->vOld_RecQuery_tip != 0) {
            rec->tip = rec->vOld_RecQuery_tip;
            rec->vOld_RecQuery_tip = 0;
        }
    }

    // Rules 4 to 6 need the row's description. Rule 6 copies the title cell into the record's
    // title for any edit that adds no row, and rule 7 renumbers only after a row was added.
    if (!rec)
        return;
    bool added = false;
    const QString title = m_grid.cell(G::Nazv, row);
    // Typing "{3}" over the title of row 3 appends a row titled "{3}" with a copy of record 3, and
    // row 3 gets its old title back. At the record limit nothing is added, but the old title still
    // comes back.
    if (title == QLatin1Char('{') + QString::number(row) + QLatin1Char('}')) {
        // 4: "{n}" typed over row n duplicates it
        const TRecQuery copy = *rec;
        if (m_prop.count() < TPropQuery::kMaxRecords) {
            const int added_row = m_grid.addRow();
            m_grid.setCell(G::Nazv, added_row, title);
            m_prop.AddRecQuery(copy.Naim, copy.tip, copy.title, copy.grColumnWidth, copy.grColumnNav);
            added = true;
        }
        m_grid.setCell(G::Nazv, row, m_oldTitle);
    } else if (column == G::Nazv && title.startsWith(QLatin1String("case"), Qt::CaseInsensitive)) {
        // 5: a case expression becomes a computed row
        if (m_prop.count() < TPropQuery::kMaxRecords) {
            const int added_row = m_grid.addRow();
            m_grid.setCell(G::Nazv, added_row, title);
            // The new record's Naim is the case text with each "{n}" replaced by the Naim of
            // record n; it is typed as an integer, with widths of -1.
            m_prop.AddRecQuery(expandReferences(title), ftInteger, title, -1, -1);
            added = true;
        }
        m_grid.setCell(G::Nazv, row, m_oldTitle);
    } else {
        // 6
        rec->title = title;
    }
    // 7
    if (added)
        renumber();
}

// The popup form of rule 4: the new row is titled "{row}", after the row it copies; -1 when the
// row has no record or the limit is reached.
int NavCore::duplicateRow(int row)
{
    const TRecQuery *rec = record(row);
    if (!rec || m_prop.count() >= TPropQuery::kMaxRecords)
        return -1;
    const TRecQuery copy = *rec;
    const int added = m_grid.addRow();
    m_grid.setCell(G::Nazv, added, QLatin1Char('{') + QString::number(row) + QLatin1Char('}'));
    m_prop.AddRecQuery(copy.Naim, copy.tip, copy.title, copy.grColumnWidth, copy.grColumnNav);
    renumber();
    return added;
}

// Both the record limit and the grid's row limit are checked; the user's text is shown in braces,
// and the expression becomes the Naim of an integer record.
int NavCore::addFormulaRow(const QString &visibleText, const QString &expression)
{
    if (m_prop.count() >= TPropQuery::kMaxRecords || m_grid.rowCount() >= ConditionGrid::kMaxRows)
        return -1;
    const int added = m_grid.addRow();
    m_grid.setCell(G::Nazv, added, QLatin1Char('{') + visibleText + QLatin1Char('}'));
    m_prop.AddRecQuery(expression, ftInteger, visibleText, -1, -1);
    renumber();
    return added;
}

// The title cell and the record's title take the text as typed, the Naim takes it expanded:
// "{1}+{2}" with Naims "a" and "b" gives the Naim "a+b".
void NavCore::changeRow(int row, const QString &text)
{
    TRecQuery *rec = record(row);
    if (!rec)
        return;
    m_grid.setCell(G::Nazv, row, text);
    rec->title = text;
    rec->Naim = expandReferences(text);
}

// Only one to four digits in braces match; numbers outside 1..count, "{0}" among them, are skipped
// without moving at, so they stay in the text as typed.
QString NavCore::expandReferences(const QString &text) const
{
    static const QRegularExpression ref(QStringLiteral("\\{(\\d{1,4})\\}"));
    QString out;
    qsizetype at = 0;
    auto it = ref.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const int n = m.captured(1).toInt();
        if (n < 1 || n > m_prop.count())
            continue;
        out += text.mid(at, m.capturedStart() - at) + m_prop[n - 1].Naim;
        at = m.capturedEnd();
    }
    return out + text.mid(at);
}

// Both rows need records. Grid rows (from 1) and m_prop indexes (from 0) move together, then
// column 0 is rewritten so the numbers follow the new positions.
void NavCore::moveRow(int from, int to)
{
    if (!record(from) || !record(to) || from == to)
        return;
    m_grid.moveRow(from, to);
    m_prop.MovedRecQuery(from - 1, to - 1);
    renumber();
}

// Each row's column 0 gets its number followed by tipDescription of its type, for example "2" and
// the date type's description for a date row; a row without a record shows only its number.
void NavCore::renumber()
{
    for (int r = 1; r < m_grid.rowCount(); ++r) {
        const TRecQuery *rec = record(r);
        m_grid.setCell(G::Type, r, QString::number(r) + (rec ? tipDescription(rec->tip) : QString()));
    }
}

// Also undoes rule 2's integer type on every row, since clearing the function cell alone would
// leave the row typed as an integer.
void NavCore::clearConditions()
{
    for (int r = 1; r < m_grid.rowCount(); ++r) {
        for (int c : {G::Func, G::Group, G::OrderBy, G::GroupBy, G::Where, G::Values})
            m_grid.setCell(c, r, QString());
        if (TRecQuery *rec = record(r); rec && rec->vOld_RecQuery_tip != 0) {
            rec->tip = rec->vOld_RecQuery_tip;
            rec->vOld_RecQuery_tip = 0;
        }
    }
}

// FindRecQuery_ID gives an index from 0, so the grid row is index+1; false when the Naim is not
// found or the grid lacks that row. The cell is written directly, without the end-of-edit rules.
bool NavCore::preset(const QString &naim, int column, const QString &text)
{
    const int index = m_prop.FindRecQuery_ID(naim);
    if (index < 0 || index + 1 >= m_grid.rowCount())
        return false;
    m_grid.setCell(column, index + 1, text);
    return true;
}

// Without grouping, every row whose record has grColumn false is also selected with visible false;
// with grouping only output rows are selected.
NavStatement NavCore::build() const
{
    NavStatement st;
    const int rows = m_grid.rowCount();
    const bool grouped = anyGroup();

    QStringList fields;
    for (int r = 1; r < rows; ++r) {
        const TRecQuery *rec = record(r);
        // Every grid row must have a record, or the statement cannot be built.
        if (!rec)
            throw NavBuildError{kFieldsError};
        if (hasOutput(r)) {
            fields << aggregate(functionOf(r), rec->Naim);
            st.columns.push_back({r, true});
        } else if (!rec->grColumn && !grouped) {
            fields << rec->Naim;
            st.columns.push_back({r, false});
        }
    }

    QStringList group;
    for (int r = 1; r < rows; ++r) {
        if (!hasGroup(r))
            continue;
        const TRecQuery *rec = record(r);
        if (!rec)
            throw NavBuildError{kGroupError};
        group << rec->Naim;
    }

    // One Binder for the whole statement, so the parameters of WHERE and HAVING number on from
    // each other without clashing names.
    Binder bind(st.params);
    QStringList where;
    for (int r = 1; r < rows; ++r) {
        const QString condition = conditionOf(r);
        if (condition.isEmpty() || condition == cond::None)
            continue;
        const TRecQuery *rec = record(r);
        if (!rec)
            throw NavBuildError{kWhereError};
        const QString fragment = whereFragment(condition, rec->Naim, rec->tip, valueOf(r), bind);
        if (!fragment.isEmpty())
            where << fragment;
    }

    // HAVING is written only when grouping, and only for output rows with one of the four
    // comparisons, compared against the aggregate expression.
    QStringList having;
    if (grouped) {
        for (int r = 1; r < rows; ++r) {
            if (!hasOutput(r))
                continue;
            const QString condition = conditionOf(r);
            QString op;
            if (condition == cond::Less)
                op = QStringLiteral("<");
            else if (condition == cond::Greater)
                op = QStringLiteral(">");
            else if (condition == cond::NotLess)
                op = QStringLiteral(">=");
            else if (condition == cond::NotGreater)
                op = QStringLiteral("<=");
            else
                continue;
            const TRecQuery *rec = record(r);
            if (!rec)
                throw NavBuildError{kHavingError};
            having << aggregate(functionOf(r), rec->Naim) + op + bind.upperText(valueOf(r));
        }
    }

    // Only output rows sort, in grid order, by the aggregate expression when a function is set.
    QStringList order;
    for (int r = 1; r < rows; ++r) {
        if (!hasOutput(r) || sortOf(r) == 0)
            continue;
        const TRecQuery *rec = record(r);
        if (!rec)
            throw NavBuildError{kOrderError};
        order << aggregate(functionOf(r), rec->Naim) + (sortOf(r) > 0 ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
    }

    // Output row "a" sorted ascending and non-output row "b" (grColumn true) with Equal "x" over
    // "T" give "Select first :cnt_grid a from T", "where b=upper(cast(:NAV_1 as varchar(1)))" and
    // "order by a ASC" on three lines.
    QStringList lines;
    // ":cnt_grid" is not put into params here; the statement's caller has to bind it.
    lines << QStringLiteral("Select first :cnt_grid ") + fields.join(QStringLiteral(", ")) + QStringLiteral(" from ") + m_from;
    if (!where.isEmpty())
        lines << QStringLiteral("where ") + where.join(QStringLiteral(" and "));
    if (!group.isEmpty())
        lines << QStringLiteral("Group by ") + group.join(QLatin1Char(','));
    if (!having.isEmpty())
        lines << QStringLiteral("having ") + having.join(QStringLiteral(" and "));
    if (!order.isEmpty())
        lines << QStringLiteral("order by ") + order.join(QLatin1Char(','));
    st.sql = lines.join(QLatin1Char('\n'));
    return st;
}

// ---- values checked before a statement runs ----

namespace {

// As the engine takes a date literal: dd.mm.yyyy, yyyy-mm-dd, a time after
// it for a timestamp, or one of its words.
bool isDateText(const QString &text, bool withTime)
{
    // The four words pass in any case. The dotted and ISO forms must name a day that exists, so a
    // 31 February fails QDate's check, and a time part passes only when withTime.
    const QString t = text.trimmed();
    static const QStringList words{QStringLiteral("TODAY"), QStringLiteral("NOW"), QStringLiteral("YESTERDAY"), QStringLiteral("TOMORROW")};
    if (words.contains(t, Qt::CaseInsensitive))
        return true;
    static const QRegularExpression dotted(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})(\\s+\\d{1,2}:\\d{2}(:\\d{2})?)?$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(\\s+\\d{1,2}:\\d{2}(:\\d{2})?)?$"));
    if (const auto m = dotted.match(t); m.hasMatch())
        return (withTime || m.captured(4).isEmpty()) && QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt()).isValid();
    if (const auto m = iso.match(t); m.hasMatch())
        return (withTime || m.captured(4).isEmpty()) && QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()).isValid();
    return false;
}

// A sign, digits and one dot or comma as decimal separator: "-1,5", "3." and ".5" pass; an
// exponent or a space inside does not.
bool isNumberText(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    return number.match(text.trimmed()).hasMatch();
}

// The conditions whose values valueProblem checks; Empty, NotEmpty and the text matches are not
// checked.
bool takesValues(const QString &condition)
{
    using namespace cond;
    return condition == Equal || condition == NotEqual || condition == Greater || condition == Less || condition == NotLess
           || condition == NotGreater || condition == InList || condition == NotInList || condition == InRange
           || condition == NotInRange;
}

} // namespace

// Only date and numeric fields are checked. List and range values are split on "/" and each piece
// is tested, empty pieces pass, and the message names the first bad value in grid order.
std::optional<QString> NavCore::valueProblem() const
{
    for (int r = 1; r < m_grid.rowCount(); ++r) {
        const QString condition = conditionOf(r);
        const TRecQuery *rec = record(r);
        if (!rec || !takesValues(condition))
            continue;
        const bool date = rec->tip == ftDate || rec->tip == ftDateTime;
        const bool number = isNumericTip(rec->tip);
        if (!date && !number)
            continue;
        const bool several = condition == cond::InList || condition == cond::NotInList || condition == cond::InRange
                             || condition == cond::NotInRange;
        const QStringList values = several ? valueOf(r).split(QLatin1Char('/')) : QStringList{valueOf(r)};
        for (const QString &value : values) {
            if (value.trimmed().isEmpty())
                continue;  // the statement's own rules say what an empty value means
            if (date && !isDateText(value, rec->tip == ftDateTime))
                return ui::notADate(rec->title, value);
            if (number && !isNumberText(value))
                return ui::notANumber(rec->title, value);
        }
    }
    return std::nullopt;
}

// ---- formulas ----

QStringList FormulaBuilder::fieldTitles() const
{
    // In record order, so position i matches grid row i+1, as addField takes it.
    QStringList titles;
    for (const TRecQuery &r : m_core.prop().RecQuery)
        titles << r.title;
    return titles;
}

// Each piece is preceded by a space in both texts.
void FormulaBuilder::addOperator(const QString &op)
{
    m_visible += QLatin1Char(' ') + op;
    m_expression += QLatin1Char(' ') + op;
}

// The field expression is found by its title. Sum and count wrap a null-guarded field, so a null
// counts as 0, and dates go in unguarded. A numeric field "qty" with no function adds " case when
// qty is null then 0 else qty end". Other fields show only in the visible text.
void FormulaBuilder::addField(int index)
{
    const QStringList titles = fieldTitles();
    if (index < 0 || index >= titles.size())
        return;
    const QString title = titles[index];
    m_visible += QLatin1Char(' ') + title;
    const QString f = m_core.prop().FindRecQuery_name(title);
    const QString function = m_core.functionOf(index + 1);
    const int tip = m_core.prop()[index].tip;
    const QString guarded = QStringLiteral("case when ") + f + QStringLiteral(" is null then 0 else ") + f + QStringLiteral(" end");
    if (function == func::Sum)
        m_expression += QStringLiteral(" sum(") + guarded + QLatin1Char(')');
    else if (function == func::Count)
        m_expression += QStringLiteral(" count(") + guarded + QLatin1Char(')');
    else if (tip == ftDate || tip == ftDateTime)
        m_expression += f;
    else if (isNumericTip(tip))
        m_expression += QLatin1Char(' ') + guarded;
}

} // namespace zelvar::lists
