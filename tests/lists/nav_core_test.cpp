// The navigator without widgets: the statement of a setting with its
// parameters, the mouse rules, the rules of the end of an edit, the rows a
// user adds, the default grid text and the saved-setting snapshot.
#include "lists/condition_grid.h"
#include "lists/nav_core.h"
#include "lists/nav_expression.h"
#include "lists/nav_types.h"
#include "lists/prop_query.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace zelvar;
using namespace zelvar::lists;
using G = ConditionGrid;

namespace {

// Rows: 1 ID integer, 2 NAME string, 3 D date, 4 S BCD, 5 NOTE BLOB,
// 6 SM small integer, 7 LONGTXT string selected only while marked.
NavCore sampleCore()
{
    // Builds seven rows. Each field becomes a TRecQuery in prop() and a grid row titled with it,
    // so record index i belongs to grid row i + 1; the tests rely on that when they read
    // prop()[row - 1].
    NavCore core;
    // The source name; every built statement ends its select list with "from V".
    core.setFromQuery(QStringLiteral("V"));
    // The gr flag is set only for LONGTXT. The default statement leaves that row out until it is
    // output-marked.
    const struct
    {
        const char *naim;
        int tip;
        const char *title;
        bool gr;
    } fields[] = {{"ID", ftInteger, "Код", false},     {"NAME", ftString, "Имя", false},
                  {"D", ftDate, "Дата", false},        {"S", ftBCD, "Сумма", false},
                  {"NOTE", ftBlob, "Примечание", false}, {"SM", ftSmallint, "Признак", false},
                  {"LONGTXT", ftString, "Описание", true}};
    for (const auto &f : fields) {
        TRecQuery r;
        r.Naim = QString::fromLatin1(f.naim);
        r.tip = f.tip;
        r.title = QString::fromUtf8(f.title);
        r.grColumn = f.gr;
        core.prop().RecQuery.push_back(r);
        // addRow returns the new row's number; data rows count from 1, with row 0 left to the
        // header.
        const int row = core.grid().addRow();
        core.grid().setCell(G::Nazv, row, r.title);
    }
    core.renumber();
    return core;
}

// Returns the text after "where " on the first line that starts with it. This works because build
// puts each clause on a line of its own, as the expected statements show.
QString where(const NavStatement &st)
{
    for (const QString &line : st.sql.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("where ")))
            return line.mid(6);
    // No where line gives an empty string, which is what a case with no fragment (an empty list,
    // for instance) compares against.
    return QString();
}

// Reads NAV_1 to NAV_n in order, where n is the number of parameters. A gap in the numbering shows
// up as an empty entry, because value() of an absent key gives an invalid QVariant whose
// toString() is empty.
QStringList paramValues(const NavStatement &st)
{
    QStringList values;
    for (int i = 1; i <= st.params.size(); ++i)
        values << st.params.value(QStringLiteral("NAV_%1").arg(i)).toString();
    return values;
}

} // namespace

// Row 2 is output-marked and sorted descending; row 3 is sorted but has no output mark. Only the
// marked row reaches "order by", yet all six unflagged rows are still selected.
TEST(NavCore, DefaultStatementSelectsUnmarkedRowsWithClearFlagHidden)
{
    NavCore core = sampleCore();
    core.grid().setCell(G::Group, 2, G::MarkOut);
    core.grid().setCell(G::OrderBy, 2, G::MarkDesc);
    core.grid().setCell(G::OrderBy, 3, G::MarkAsc);  // not output-marked: not sorted
    const NavStatement st = core.build();
    // ":cnt_grid" is not among st.params; the caller binds the row limit separately.
    EXPECT_EQ(st.sql, QStringLiteral("Select first :cnt_grid ID, NAME, D, S, NOTE, SM from V\norder by NAME DESC"));
    EXPECT_TRUE(st.params.isEmpty());
    // One column per selected row. LONGTXT is absent, and each column keeps its 1-based grid row.
    ASSERT_EQ(st.columns.size(), 6u);
    EXPECT_EQ(st.columns[0].row, 1);
    EXPECT_FALSE(st.columns[0].visible);
    EXPECT_TRUE(st.columns[1].visible);

    // Marking the flagged row appends LONGTXT after the six default columns.
    core.grid().setCell(G::Group, 7, G::MarkOut);  // a flagged row comes with its mark
    EXPECT_EQ(core.build().sql.split(QLatin1Char('\n')).first(),
              QStringLiteral("Select first :cnt_grid ID, NAME, D, S, NOTE, SM, LONGTXT from V"));
}

TEST(NavCore, EveryConditionIsAFragmentWithItsValuesAsParameters)
{
    struct Case
    {
        int row;
        QString condition;
        QString value;
        QString fragment;
        QStringList params;
    };
    // The cast length is the parameter's length, with a floor of 1: "15" gives varchar(2) and ""
    // gives varchar(1). Pattern conditions add their percent signs before measuring, so "ван"
    // becomes "%ван%" and varchar(5), and StartsWith "Ив" becomes "Ив%" and varchar(3). Each list
    // or range item gets its own length. An empty list yields neither a fragment nor a parameter.
    const QList<Case> cases = {
        // integer
        {1, cond::Empty, "", "(upper(ID) is null)", {}},
        {1, cond::NotEmpty, "", "(upper(ID) is not null)", {}},
        {1, cond::Equal, "15", "ID=upper(cast(:NAV_1 as varchar(2)))", {"15"}},
        {1, cond::Equal, "", "ID=upper(cast(:NAV_1 as varchar(1)))", {""}},
        {1, cond::NotEqual, "15", "not ID=upper(cast(:NAV_1 as varchar(2)))", {"15"}},
        {1, cond::Greater, "7", "ID>upper(cast(:NAV_1 as varchar(1)))", {"7"}},
        {1, cond::Less, "7", "ID<upper(cast(:NAV_1 as varchar(1)))", {"7"}},
        {1, cond::NotLess, "7", "ID>=upper(cast(:NAV_1 as varchar(1)))", {"7"}},
        {1, cond::NotGreater, "7", "ID<=upper(cast(:NAV_1 as varchar(1)))", {"7"}},
        {1, cond::InList, "1/22/333", "ID in (cast(:NAV_1 as varchar(1)),cast(:NAV_2 as varchar(2)),cast(:NAV_3 as varchar(3)))", {"1", "22", "333"}},
        {1, cond::InList, "", "", {}},
        {1, cond::NotInList, "4", "ID not in (cast(:NAV_1 as varchar(1)))", {"4"}},
        {1, cond::InRange, "10/20", "ID between cast(:NAV_1 as varchar(2)) And cast(:NAV_2 as varchar(2))", {"10", "20"}},
        {1, cond::NotInRange, "10/20", "ID not between cast(:NAV_1 as varchar(2)) And cast(:NAV_2 as varchar(2))", {"10", "20"}},
        {1, cond::InRange, "10", "ID between cast(:NAV_1 as varchar(2))", {"10"}},
        // small integer and date
        {6, cond::Empty, "", "(upper(SM) is null)", {}},
        {3, cond::Empty, "", "(upper(D) is null)", {}},
        {3, cond::InRange, "01.01.2024/31.12.2024", "D between cast(:NAV_1 as varchar(10)) And cast(:NAV_2 as varchar(10))", {"01.01.2024", "31.12.2024"}},
        {3, cond::Greater, "01.02.2024", "D>upper(cast(:NAV_1 as varchar(10)))", {"01.02.2024"}},
        // BCD: a number is empty only when NULL
        {4, cond::Empty, "", "(upper(S) is null)", {}},
        {4, cond::NotEmpty, "", "(upper(S) is not null)", {}},
        {4, cond::NotLess, "1500.50", "S>=upper(cast(:NAV_1 as varchar(7)))", {"1500.50"}},
        // string: values upper-cased by the database, like patterns; lists keep their case
        {2, cond::Empty, "", "(upper(NAME) is null or (NAME=''))", {}},
        {2, cond::NotEmpty, "", "(upper(NAME) is not null or not NAME='')", {}},
        {2, cond::Matches, "Иванов", "upper(NAME)=upper(cast(:NAV_1 as varchar(6)))", {"Иванов"}},
        {2, cond::Contains, "ван", "upper(NAME) like upper(cast(:NAV_1 as varchar(5)))", {"%ван%"}},
        {2, cond::NotContains, "ван", "not upper(NAME) like upper(cast(:NAV_1 as varchar(5)))", {"%ван%"}},
        {2, cond::StartsWith, "Ив", "upper(NAME) like upper(cast(:NAV_1 as varchar(3)))", {"Ив%"}},
        {2, cond::EndsWith, "ов", "upper(NAME) like upper(cast(:NAV_1 as varchar(3)))", {"%ов"}},
        {2, cond::InList, "Ан/Бо", "NAME in (cast(:NAV_1 as varchar(2)),cast(:NAV_2 as varchar(2)))", {"Ан", "Бо"}},
        {2, cond::NotInList, "Ан", "NAME not in (cast(:NAV_1 as varchar(2)))", {"Ан"}},
        {2, cond::Contains, "x' or 1=1 --", "upper(NAME) like upper(cast(:NAV_1 as varchar(14)))", {"%x' or 1=1 --%"}},
        // BLOB: escaped for posall, a list as alternatives
        {5, cond::Contains, "Aя\n", "posall(NOTE,:NAV_1,0)>-1", {"\\x41\\x44f\\x0a"}},
        {5, cond::InList, "a/б", "(posall(NOTE,:NAV_1,0)>-1 or posall(NOTE,:NAV_2,0)>-1)", {"\\x61", "\\x431"}},
    };
    // A fresh core per case keeps the parameter numbering starting at NAV_1.
    for (const Case &c : cases) {
        NavCore core = sampleCore();
        core.grid().setCell(G::Where, c.row, c.condition);
        core.grid().setCell(G::Values, c.row, c.value);
        const NavStatement st = core.build();
        // Failures are labelled with the condition and value of the case at fault.
        SCOPED_TRACE((c.condition + QStringLiteral(" ") + c.value).toStdString());
        EXPECT_EQ(where(st), c.fragment);
        EXPECT_EQ(paramValues(st), c.params);
        // Also catches parameters beyond NAV_n, which paramValues would not read.
        EXPECT_EQ(st.params.size(), c.params.size());
    }
}

TEST(NavCore, ConditionsJoinWithAndAndNoneIsSkipped)
{
    NavCore core = sampleCore();
    // Row 2's None is overwritten with an empty condition, so its value "ignored" yields nothing.
    // Parameters are numbered over the conditions actually used, which gives SM NAV_2 rather than
    // NAV_3.
    core.grid().setCell(G::Where, 1, cond::Greater);
    core.grid().setCell(G::Values, 1, QStringLiteral("5"));
    core.grid().setCell(G::Where, 2, cond::None);
    core.grid().setCell(G::Values, 2, QStringLiteral("ignored"));
    core.grid().setCell(G::Where, 2, QString());
    core.grid().setCell(G::Where, 6, cond::Equal);
    core.grid().setCell(G::Values, 6, QStringLiteral("1"));
    const NavStatement st = core.build();
    // Fragments are joined with " and " in row order.
    EXPECT_EQ(where(st), QStringLiteral("ID>upper(cast(:NAV_1 as varchar(1))) and SM=upper(cast(:NAV_2 as varchar(1)))"));
    EXPECT_EQ(paramValues(st), (QStringList{"5", "1"}));

    // A condition text that is not one of the known conditions makes build throw NavBuildError
    // instead of writing a fragment.
    core.grid().setCell(G::Where, 3, QStringLiteral("похоже на"));
    EXPECT_THROW(core.build(), NavBuildError);
}

TEST(NavCore, GroupsHavingAndOrderOfAggregates)
{
    NavCore core = sampleCore();
    // group by NAME, sum of S with a comparison, count of ID sorted
    core.click(G::GroupBy, 2);
    // Applying a function retypes the record; its previous type is kept in vOld_RecQuery_tip.
    core.editCell(G::Func, 4, func::Sum);
    core.editCell(G::Func, 1, func::Count);
    // Two clicks move the sort from empty to ascending, then to descending.
    core.click(G::OrderBy, 1);
    core.click(G::OrderBy, 1);  // descending
    // A condition on an aggregated row is written twice: on S in "where" and on sum(S) in
    // "having". Each copy gets its own parameter, hence "100" twice.
    core.editCell(G::Where, 4, cond::Greater);
    core.editCell(G::Values, 4, QStringLiteral("100"));
    const NavStatement st = core.build();
    // The select list holds only rows that carry a function or a group mark, in row order:
    // count(ID), NAME, sum(S).
    EXPECT_EQ(st.sql, QStringLiteral("Select first :cnt_grid count(ID), NAME, sum(S) from V\n"
                                     "where S>upper(cast(:NAV_1 as varchar(3)))\n"
                                     "Group by NAME\n"
                                     "having sum(S)>upper(cast(:NAV_2 as varchar(3)))\n"
                                     "order by count(ID) DESC"));
    EXPECT_EQ(paramValues(st), (QStringList{"100", "100"}));
    ASSERT_EQ(st.columns.size(), 3u);
    EXPECT_TRUE(st.columns[0].visible && st.columns[1].visible && st.columns[2].visible);
    // the aggregate made the rows integer, keeping their own type
    EXPECT_EQ(core.prop()[3].tip, int(ftInteger));
    EXPECT_EQ(core.prop()[3].vOld_RecQuery_tip, int(ftBCD));
    // "сумма" then "без условий" gives the type back and drops the mark
    core.editCell(G::Func, 4, func::None);
    EXPECT_EQ(core.prop()[3].tip, int(ftBCD));
    EXPECT_EQ(core.prop()[3].vOld_RecQuery_tip, 0);
    EXPECT_EQ(core.functionOf(4), QString());
    EXPECT_FALSE(core.hasOutput(4));
}

TEST(NavCore, MouseRulesForMarks)
{
    NavCore core = sampleCore();
    // output mark toggles while nothing is grouped
    core.click(G::Group, 2);
    EXPECT_TRUE(core.hasOutput(2));
    core.click(G::Group, 2);
    EXPECT_FALSE(core.hasOutput(2));
    // sort cycles empty -> ascending -> descending -> empty
    QList<int> sorts;
    for (int i = 0; i < 4; ++i) {
        sorts << core.sortOf(3);
        core.click(G::OrderBy, 3);
    }
    EXPECT_EQ(sorts, (QList<int>{0, 1, -1, 0}));
    // a group mark sets the output mark of grouped rows only, and then the
    // output marks of data rows no longer toggle
    core.click(G::Group, 1);
    core.click(G::GroupBy, 2);
    EXPECT_TRUE(core.hasGroup(2));
    EXPECT_TRUE(core.hasOutput(2));
    EXPECT_FALSE(core.hasOutput(1));
    // While a group mark exists, clicking a data row's output cell changes nothing.
    core.click(G::Group, 3);
    EXPECT_FALSE(core.hasOutput(3));
    EXPECT_EQ(core.build().sql, QStringLiteral("Select first :cnt_grid NAME from V\nGroup by NAME"));
    // Ungrouping clears both the group mark and the output mark of that row.
    core.click(G::GroupBy, 2);
    EXPECT_FALSE(core.hasGroup(2));
    EXPECT_FALSE(core.hasOutput(2));

    // header: output marks all on, then all off
    core.click(G::Group, 0);
    for (int r = 1; r <= 7; ++r)
        EXPECT_TRUE(core.hasOutput(r));
    core.click(G::Group, 0);
    for (int r = 1; r <= 7; ++r)
        EXPECT_FALSE(core.hasOutput(r));
    // header: sort all ascending, all descending, none
    core.click(G::OrderBy, 0);
    EXPECT_EQ(core.sortOf(5), 1);
    core.click(G::OrderBy, 0);
    EXPECT_EQ(core.sortOf(5), -1);
    core.click(G::OrderBy, 0);
    EXPECT_EQ(core.sortOf(5), 0);
    // header: group all (with output marks), then none
    core.click(G::GroupBy, 0);
    for (int r = 1; r <= 7; ++r)
        EXPECT_TRUE(core.hasGroup(r) && core.hasOutput(r));
    core.click(G::GroupBy, 0);
    for (int r = 1; r <= 7; ++r)
        EXPECT_FALSE(core.hasGroup(r) || core.hasOutput(r));
    // columns without a rule
    EXPECT_FALSE(core.click(G::Nazv, 1));
}

// Rows 1 and 2 are output-marked with no grouping. Giving row 4 a sum output-marks row 4 and
// removes the plain marks of rows 1 and 2.
TEST(NavCore, AggregateDropsPlainOutputColumns)
{
    NavCore core = sampleCore();
    core.click(G::Group, 1);
    core.click(G::Group, 2);
    core.editCell(G::Func, 4, func::Sum);
    EXPECT_TRUE(core.hasOutput(4));
    EXPECT_FALSE(core.hasOutput(1));
    EXPECT_FALSE(core.hasOutput(2));
}

// Ending an edit with None empties the condition cell, so nothing reaches the where clause even
// though the value cell still holds "ab".
TEST(NavCore, NoConditionEmptiesTheCell)
{
    NavCore core = sampleCore();
    core.editCell(G::Where, 2, cond::Contains);
    core.editCell(G::Values, 2, QStringLiteral("ab"));
    core.editCell(G::Where, 2, cond::None);
    EXPECT_EQ(core.conditionOf(2), QString());
    EXPECT_EQ(where(core.build()), QString());
}

TEST(NavCore, DuplicatedRowsAndFormulas)
{
    NavCore core = sampleCore();
    // "{2}" typed over row 2 duplicates it; the row keeps its title
    core.editCell(G::Nazv, 2, QStringLiteral("{2}"));
    ASSERT_EQ(core.dataRows(), 8);
    EXPECT_EQ(core.grid().cell(G::Nazv, 2), QStringLiteral("Имя"));
    EXPECT_EQ(core.grid().cell(G::Nazv, 8), QStringLiteral("{2}"));
    EXPECT_EQ(core.grid().cell(G::Type, 8), QStringLiteral("8 (String)"));
    EXPECT_EQ(core.prop()[7].Naim, QStringLiteral("NAME"));
    EXPECT_TRUE(core.prop()[7].grColumn);
    // the popup's duplicate of row 1
    EXPECT_EQ(core.duplicateRow(1), 9);
    EXPECT_EQ(core.grid().cell(G::Nazv, 9), QStringLiteral("{1}"));
    EXPECT_EQ(core.prop()[8].Naim, QStringLiteral("ID"));
    // a title starting with "case" becomes a computed row
    core.editCell(G::Nazv, 3, QStringLiteral("case when {1} > 10 then 1 else 0 end"));
    EXPECT_EQ(core.grid().cell(G::Nazv, 3), QStringLiteral("Дата"));
    ASSERT_EQ(core.dataRows(), 10);
    EXPECT_EQ(core.prop()[9].Naim, QStringLiteral("case when ID > 10 then 1 else 0 end"));
    EXPECT_EQ(core.prop()[9].tip, int(ftInteger));
    // a formula from the dialog
    core.editCell(G::Func, 4, func::Sum);
    // fieldTitles lists record titles in record order, and addField takes that 0-based index, so 3
    // is "Сумма" and 0 is "Код".
    FormulaBuilder formula(core);
    EXPECT_EQ(formula.fieldTitles().mid(0, 4), (QStringList{"Код", "Имя", "Дата", "Сумма"}));
    formula.addField(3);
    formula.addOperator(QStringLiteral("-"));
    formula.addField(0);
    formula.addOperator(QStringLiteral("+"));
    formula.addField(2);
    // A string field appears in the visible text but adds nothing to the expression: NAME is
    // absent from result().
    formula.addField(1);  // a string adds nothing to the expression
    EXPECT_EQ(formula.visibleText(), QStringLiteral(" Сумма - Код + Дата Имя"));
    // Numeric fields are wrapped in a null-to-0 case, with an aggregate wrapping the case. The
    // date field is added bare, and the whole expression is parenthesised.
    EXPECT_EQ(formula.result(), QStringLiteral("( sum(case when S is null then 0 else S end) - case when ID is null then 0 else ID end +D)"));
    // The new row 11 is titled with the visible text in braces, while its record title is the
    // visible text as it stands.
    EXPECT_EQ(core.addFormulaRow(formula.visibleText(), formula.result()), 11);
    EXPECT_EQ(core.grid().cell(G::Nazv, 11), QStringLiteral("{ Сумма - Код + Дата Имя}"));
    EXPECT_EQ(core.prop()[10].title, QStringLiteral(" Сумма - Код + Дата Имя"));
    // the user rows are selected only while output-marked
    core.editCell(G::Func, 4, func::None);
    core.click(G::Group, 10);
    EXPECT_EQ(core.build().sql, QStringLiteral("Select first :cnt_grid ID, NAME, D, S, NOTE, SM, case when ID > 10 then 1 else 0 end from V"));
    // "Изменить" rewrites title and expression
    core.changeRow(10, QStringLiteral("{1} * 2"));
    EXPECT_EQ(core.prop()[9].Naim, QStringLiteral("ID * 2"));
    EXPECT_EQ(core.grid().cell(G::Nazv, 10), QStringLiteral("{1} * 2"));
    // a plain title edit renames the record
    core.editCell(G::Nazv, 1, QStringLiteral("Код дела"));
    EXPECT_EQ(core.prop()[0].title, QStringLiteral("Код дела"));
}

TEST(NavCore, RowsMoveWithTheirDescriptionsAndCallersPreset)
{
    NavCore core = sampleCore();
    core.click(G::Group, 2);
    // Moving row 2 to row 5 carries its record, title and output mark. The Type cell is
    // renumbered, and rows 3 to 5 shift up by one.
    core.moveRow(2, 5);
    EXPECT_EQ(core.prop()[4].Naim, QStringLiteral("NAME"));
    EXPECT_EQ(core.grid().cell(G::Nazv, 5), QStringLiteral("Имя"));
    EXPECT_TRUE(core.hasOutput(5));
    EXPECT_EQ(core.grid().cell(G::Type, 5), QStringLiteral("5 (String)"));
    // FindRecQuery_ID returns the 0-based record index for a field name; FindRecQuery_name maps a
    // title back to its field name.
    EXPECT_EQ(core.prop().FindRecQuery_ID(QStringLiteral("NAME")), 4);
    EXPECT_EQ(core.prop().FindRecQuery_name(QStringLiteral("Имя")), QStringLiteral("NAME"));

    core.editCell(G::Where, 1, cond::Equal);
    // After the move, row 4 holds NOTE, so the sum retypes NOTE. clearConditions then removes both
    // the condition and the function.
    core.editCell(G::Func, 4, func::Sum);
    core.clearConditions();
    EXPECT_EQ(core.prop()[3].tip, int(ftBlob));  // the sum's integer type is given back
    // preset finds a row by field name and writes a cell in it. It returns false when no record
    // has that name.
    EXPECT_TRUE(core.preset(QStringLiteral("NAME"), G::Where, cond::Contains));
    EXPECT_TRUE(core.preset(QStringLiteral("NAME"), G::Values, QStringLiteral("ов")));
    EXPECT_TRUE(core.preset(QStringLiteral("ID"), G::Group, G::MarkOut));
    EXPECT_FALSE(core.preset(QStringLiteral("NOPE"), G::Where, cond::Equal));
    // The select list follows the moved order. ID is now output-marked as well, and the cleared
    // Equal on row 1 leaves only NAME's condition.
    EXPECT_EQ(core.build().sql, QStringLiteral("Select first :cnt_grid ID, D, S, NOTE, NAME, SM from V\n"
                                               "where upper(NAME) like upper(cast(:NAV_1 as varchar(4)))"));
}

TEST(NavExpressionCheck, TakesWhatTheNavigatorWritesAndNothingElse)
{
    const NavCore core = sampleCore();
    // The allowed column names are taken from the records' field names.
    const NavExpressionCheck check(NavExpressionCheck::columnsOf(core.prop()));

    // every formula the dialog builds, whatever the fields' functions
    for (const QString &function : {QString(), func::Sum, func::Count}) {
        NavCore withFunctions = sampleCore();
        for (int r = 1; r <= withFunctions.dataRows(); ++r)
            withFunctions.grid().setCell(G::Func, r, function);
        FormulaBuilder formula(withFunctions);
        for (int i = 0; i < formula.fieldTitles().size(); ++i) {
            formula.addField(i);
            formula.addOperator(FormulaBuilder::operators()[i % 4]);
        }
        formula.addField(0);
        EXPECT_TRUE(check.accepts(formula.result())) << formula.result().toStdString();
    }
    // Column names match regardless of case. Quoted literals with doubled quotes, case
    // expressions, arithmetic, and sum with a space before its parenthesis are all accepted.
    const char *accepted[] = {
        "NAME",
        "name",
        "case when SM = 1 then 'да' else 'нет' end",
        "case when S is null then 0 else S * 1.5 end",
        "ID + 1",
        "(sum (case when S is null then 0 else S end))",
        "case when NAME = 'it''s' then 1 end",
    };
    for (const char *e : accepted)
        EXPECT_TRUE(check.accepts(QString::fromUtf8(e))) << e;

    // Nesting one level deeper than kMaxDepth is refused, as is an expression longer than 70000
    // characters built from accepted parts.
    const QString deep = QString(NavExpressionCheck::kMaxDepth + 1, QLatin1Char('(')) + QStringLiteral("ID")
                         + QString(NavExpressionCheck::kMaxDepth + 1, QLatin1Char(')'));
    QString huge = QStringLiteral("(ID");
    while (huge.size() < 70000)
        huge += QStringLiteral(" + case when ID is null then 0 else ID end");
    huge += QLatin1Char(')');
    // Refused here: calls to other functions, subselects, both comment styles, statement
    // separators, quoted identifiers, unknown columns, sum without parentheses, unclosed literals,
    // unbalanced parentheses and context variables.
    const QString refused[] = {
        QStringLiteral("gen_id(GEN_NN_REG_POST, -1)"),
        QStringLiteral("(select first 1 RDB$RELATION_NAME from RDB$RELATIONS)"),
        QStringLiteral("ID -- comment"),
        QStringLiteral("ID /* comment */"),
        QStringLiteral("ID; delete from REG_POST"),
        QStringLiteral("\"ID\""),
        QStringLiteral("OTHER_COLUMN"),
        QStringLiteral("sum ID"),
        QStringLiteral("'not closed"),
        QStringLiteral("(ID"),
        QStringLiteral("ID)"),
        QStringLiteral("current_user"),
        deep,
        huge,
    };
    for (const QString &e : refused)
        EXPECT_FALSE(check.accepts(e)) << e.left(100).toStdString();

    // firstRefused returns the first field name the check refuses, or an empty string when every
    // name passes. The edit applies only to this copy of prop.
    TPropQuery prop = core.prop();
    EXPECT_TRUE(check.firstRefused(prop).isEmpty());
    prop[2].Naim = QStringLiteral("gen_id(GEN_NN_REG_POST, -1)");
    EXPECT_EQ(check.firstRefused(prop), QStringLiteral("gen_id(GEN_NN_REG_POST, -1)"));
}

TEST(NavCore, ValuesThatAreNotTheirFieldsTypeAreNamedBeforeAnyStatement)
{
    struct Case
    {
        int row;
        const char *condition;
        const char *value;
        // An empty problem text means valueProblem must return no value; the test checks for this
        // through its first character being zero.
        const char *problem;  // empty: none
    } const cases[] = {
        {3, "равно", "15.03.2026", ""},
        {3, "равно", "5.3.2026", ""},
        {3, "равно", "2026-03-15", ""},
        {3, "больше", "today", ""},
        {3, "равно", "31.02.2026", "Поле «Дата»: «31.02.2026» — не дата."},
        {3, "в диапазоне", "01.01.2026/30.02.2026", "Поле «Дата»: «30.02.2026» — не дата."},
        {3, "из перечня", "01.01.2026/вчера", "Поле «Дата»: «вчера» — не дата."},
        {3, "равно", "15.03.2026 10:00", "Поле «Дата»: «15.03.2026 10:00» — не дата."},
        {3, "пусто", "31.02.2026", ""},  // no value is compared
        {4, "больше", "1500,50", ""},
        {4, "меньше", "-3", ""},
        {4, "равно", "abc", "Поле «Сумма»: «abc» — не число."},
        {1, "из перечня", "1/2/x3", "Поле «Код»: «x3» — не число."},
        {2, "равно", "abc", ""},  // text compares with any text
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.condition) + " " + c.value);
        NavCore core = sampleCore();
        core.grid().setCell(G::Where, c.row, QString::fromUtf8(c.condition));
        core.grid().setCell(G::Values, c.row, QString::fromUtf8(c.value));
        // When a value is wrong, valueProblem names the field and the value. The expected text
        // only has to begin the message, so further text may follow.
        const std::optional<QString> problem = core.valueProblem();
        if (*c.problem == 0)
            EXPECT_FALSE(problem.has_value()) << problem.value_or(QString()).toStdString();
        else
            EXPECT_TRUE(problem && problem->startsWith(QString::fromUtf8(c.problem))) << problem.value_or(QString()).toStdString();
    }
}
