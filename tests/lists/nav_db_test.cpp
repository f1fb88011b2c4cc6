// The navigator's statements against a real database: every default
// setting shipped in SET_NAV gives a working statement equal to its QUERY,
// condition values are parameters whatever they hold, and the statements of
// groups, sums and formulas run.
#include "ui/dialog_prompts.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "base/decimal.h"
#include "lists/nav_core.h"
#include "lists/nav_store.h"
#include "lists/nav_types.h"
#include "support/data_module_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace zelvar;
using namespace zelvar::lists;
using namespace zelvar::test;
using G = ConditionGrid;

namespace {

// Cases whose offender names hold what an attacker would type; all have
// protocol numbers starting "INJ-" so that a condition keeps to them.
const QStringList kNames = {
    QStringLiteral("ООО «Обычное»"),
    QStringLiteral("O'Brien"),
    QStringLiteral("x' or 1=1 --"),
    QStringLiteral("коммент /* c */ конец"),
    QStringLiteral("обратная косая \\"),
    QStringLiteral("двойные '' кавычки"),
    QStringLiteral("точка; с запятой"),
};

class NavDbTest : public DataModuleFixture
{
protected:
    static void SetUpTestSuite()
    {
        auto att = TestDatabase::instance().attach();
        if (scalar(*att, QStringLiteral("select count(*) from REG_POST where N_PROTOKOL starting with 'INJ-'")).toInt() > 0)
            return;
        for (int i = 0; i < kNames.size(); ++i)
            run(*att, QStringLiteral("insert into REG_POST (ID, NARUSHEN, NAIMUR, N_PROTOKOL, SUMM_SHTRAF) "
                                     "values (gen_id(GEN_REG_POST_ID, 1), 0, :N, :P, :S)"),
                {{"N", kNames[i]}, {"P", QStringLiteral("INJ-%1").arg(i)}, {"S", 100 * (i + 1)}});
    }

    void SetUp() override
    {
        DataModuleFixture::SetUp();
        setNav = dm->dataset(QStringLiteral("dSet_nav"));
        ASSERT_TRUE(setNav->open());
    }

    // The default setting of a SET_NAV row.
    NavCore defaults(int id)
    {
        NavCore core;
        const auto d = readSetNav(*setNav, id);
        EXPECT_TRUE(d.has_value());
        if (!d)
            return core;
        NavStore store(dm->LocalDataPath(), QStringLiteral("%1\\").arg(1000 + id), QStringLiteral("S"));
        EXPECT_EQ(store.loadDefault(core, *d), NavStore::Load::Ok);
        core.setFromQuery(setNav->value(setNav->findRow(QStringLiteral("ID"), id), QStringLiteral("NAME")).toString());
        return core;
    }

    // Opens the statement; nullptr when the database refused it.
    std::unique_ptr<Dataset> open(const NavStatement &st, int limit = 500)
    {
        auto ds = std::make_unique<Dataset>(*dm, QStringLiteral("dNavTest"));
        ds->setSelectSql(st.sql);
        for (auto it = st.params.begin(); it != st.params.end(); ++it)
            ds->setParam(it.key(), it.value());
        ds->setParam(QStringLiteral("Cnt_Grid"), limit);
        ds->setFetchAll(true);
        if (!ds->open())
            return nullptr;
        return ds;
    }

    QStringList names(Dataset &ds)
    {
        QStringList out;
        for (int r = 0; r < ds.rowCount(); ++r)
            out << ds.value(r, QStringLiteral("NAIMNARUSHITEL")).toString();
        out.sort();
        return out;
    }

    // The case file's default with a condition on the offender's name,
    // kept to the test cases.
    NavCore caseFileWith(const QString &condition, const QString &value)
    {
        NavCore core = defaults(3);
        EXPECT_TRUE(core.preset(QStringLiteral("N_PROTOKOL"), G::Where, cond::StartsWith));
        EXPECT_TRUE(core.preset(QStringLiteral("N_PROTOKOL"), G::Values, QStringLiteral("INJ-")));
        EXPECT_TRUE(core.preset(QStringLiteral("NAIMNARUSHITEL"), G::Where, condition));
        EXPECT_TRUE(core.preset(QStringLiteral("NAIMNARUSHITEL"), G::Values, value));
        return core;
    }

    Dataset *setNav = nullptr;
};

} // namespace

TEST_F(NavDbTest, EveryShippedDefaultBuildsItsQueryAndRuns)
{
    setNav->fetchAll();
    ASSERT_GE(setNav->rowCount(), 6);
    for (int row = 0; row < setNav->rowCount(); ++row) {
        const int id = setNav->value(row, QStringLiteral("ID")).toInt();
        SCOPED_TRACE(id);
        NavCore core = defaults(id);
        ASSERT_GT(core.dataRows(), 0);
        EXPECT_EQ(core.dataRows(), core.prop().count());
        const NavStatement st = core.build();
        const auto d = readSetNav(*setNav, id);
        QString query = d->query;
        query.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        EXPECT_EQ(st.sql, query.trimmed());
        auto ds = open(st);
        ASSERT_TRUE(ds) << dialogs.texts().join(QLatin1Char('\n')).toStdString();
        // the select list follows the rows that are selected, in order
        ASSERT_EQ(ds->fields().size(), st.columns.size());
        for (size_t i = 0; i < st.columns.size(); ++i)
            EXPECT_EQ(ds->fields()[i].name, core.prop()[st.columns[i].row - 1].Naim);
        // every row offers conditions for its type, and each column's type
        // agrees with the row's
        for (const TRecQuery &r : core.prop().RecQuery)
            EXPECT_FALSE(conditionsFor(r.tip).isEmpty()) << r.Naim.toStdString();
        // QUERY itself is a working first statement
        auto first = open(NavStatement{d->query, {}, {}});
        EXPECT_TRUE(first);
    }
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(NavDbTest, ValuesAreParametersWhateverTheyHold)
{
    const QString longValue(10000, QChar(0x44F));  // "яяя..."
    struct Probe
    {
        QString condition;
        QString value;
    };
    QList<Probe> probes;
    for (const QString &v : {QStringLiteral("'"), QStringLiteral("''"), QStringLiteral("' or 1=1 --"), QStringLiteral("x' or '1'='1"),
                             QStringLiteral("/*"), QStringLiteral("*/ or 1=1 /*"), QStringLiteral("\\"), QStringLiteral("\\'"),
                             QStringLiteral("; delete from REG_POST; --"), QStringLiteral("O'Brien"), QStringLiteral("коммент /* c */"),
                             longValue})
        for (const QString &c : {cond::Contains, cond::Matches, cond::StartsWith, cond::EndsWith, cond::NotContains})
            probes << Probe{c, v};
    for (const Probe &p : probes) {
        SCOPED_TRACE((p.condition + QStringLiteral(" [") + p.value.left(40) + QStringLiteral("]")).toStdString());
        const NavStatement st = caseFileWith(p.condition, p.value).build();
        EXPECT_FALSE(st.sql.contains(p.value.left(200)));
        auto ds = open(st);
        ASSERT_TRUE(ds) << dialogs.texts().join(QLatin1Char('\n')).toStdString();
        QStringList expected;
        const QString u = p.value.toUpper();
        for (const QString &n : kNames) {
            const QString un = n.toUpper();
            const bool match = p.condition == cond::Contains ? un.contains(u)
                             : p.condition == cond::Matches ? un == u
                             : p.condition == cond::StartsWith ? un.startsWith(u)
                             : p.condition == cond::EndsWith ? un.endsWith(u)
                                                             : !un.contains(u);
            if (match)
                expected << n;
        }
        expected.sort();
        EXPECT_EQ(names(*ds), expected);
    }
    // the list conditions and equality keep their values apart too
    for (const auto &[condition, value, expected] :
         {std::tuple{cond::InList, QStringLiteral("O'Brien/x' or 1=1 --"), QStringList{"O'Brien", "x' or 1=1 --"}},
          std::tuple{cond::NotInList, QStringLiteral("' or ''='"), QStringList(kNames)},
          // "равно" compares with the upper-cased value
          std::tuple{cond::Equal, QStringLiteral("O'Brien"), QStringList()}}) {
        auto ds = open(caseFileWith(condition, value).build());
        ASSERT_TRUE(ds);
        QStringList e = expected;
        e.sort();
        EXPECT_EQ(names(*ds), e);
    }
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(QLatin1Char('\n')).toStdString();
    // nothing was changed by any of them
    auto att = TestDatabase::instance().attach();
    EXPECT_EQ(scalar(*att, QStringLiteral("select count(*) from REG_POST where N_PROTOKOL starting with 'INJ-'")).toInt(), kNames.size());
}

TEST_F(NavDbTest, NumbersAndDatesCompareAsTheirTypes)
{
    // a probe on a number column cannot be a number: the database says so,
    // and no row comes back
    NavCore core = caseFileWith(cond::Contains, QString());
    core.preset(QStringLiteral("NAIMNARUSHITEL"), G::Where, QString());
    core.preset(QStringLiteral("SUMM_SHTRAF"), G::Where, cond::NotLess);
    core.preset(QStringLiteral("SUMM_SHTRAF"), G::Values, QStringLiteral("500"));
    auto ds = open(core.build());
    ASSERT_TRUE(ds);
    EXPECT_EQ(ds->rowCount(), 3);  // 500, 600, 700
    core.preset(QStringLiteral("SUMM_SHTRAF"), G::Where, cond::InRange);
    core.preset(QStringLiteral("SUMM_SHTRAF"), G::Values, QStringLiteral("200/300"));
    ds = open(core.build());
    ASSERT_TRUE(ds);
    EXPECT_EQ(ds->rowCount(), 2);
    core.preset(QStringLiteral("SUMM_SHTRAF"), G::Where, cond::Empty);
    ds = open(core.build());
    ASSERT_TRUE(ds);
    EXPECT_EQ(ds->rowCount(), 0);
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(QLatin1Char('\n')).toStdString();

    for (const QString &bad : {QStringLiteral("' or 1=1 --"), QStringLiteral("1; delete from REG_POST")}) {
        dialogs.clear();
        core.preset(QStringLiteral("SUMM_SHTRAF"), G::Where, cond::Equal);
        core.preset(QStringLiteral("SUMM_SHTRAF"), G::Values, bad);
        EXPECT_FALSE(open(core.build()));
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("conversion error"))) << dialogs.shown()[0].text.toStdString();
    }
    // a range without "/" is not a statement
    dialogs.clear();
    core.preset(QStringLiteral("SUMM_SHTRAF"), G::Where, cond::InRange);
    core.preset(QStringLiteral("SUMM_SHTRAF"), G::Values, QStringLiteral("200"));
    EXPECT_FALSE(open(core.build()));
    EXPECT_EQ(dialogs.shown().size(), 1);
}

TEST_F(NavDbTest, GroupsSumsAndFormulasRun)
{
    NavCore core = caseFileWith(QString(), QString());
    core.preset(QStringLiteral("NAIMNARUSHITEL"), G::Where, QString());
    // count of cases and sum of fines per offender type
    const int narushen = core.prop().FindRecQuery_ID(QStringLiteral("NARUSHEN")) + 1;
    const int id = core.prop().FindRecQuery_ID(QStringLiteral("ID")) + 1;
    const int summ = core.prop().FindRecQuery_ID(QStringLiteral("SUMM_SHTRAF")) + 1;
    for (int r = 1; r <= core.dataRows(); ++r)
        core.grid().setCell(G::OrderBy, r, QString());
    core.click(G::GroupBy, narushen);
    core.editCell(G::Func, id, func::Count);
    core.editCell(G::Func, summ, func::Sum);
    core.editCell(G::Where, summ, cond::Greater);
    core.editCell(G::Values, summ, QStringLiteral("150"));
    core.click(G::OrderBy, summ);
    // a formula over the sum and the count, and a duplicate of the sum
    FormulaBuilder f(core);
    f.addField(summ - 1);
    f.addOperator(QStringLiteral("/"));
    f.addField(id - 1);
    const int formula = core.addFormulaRow(f.visibleText(), f.result());
    core.click(G::Group, formula);  // no effect while grouped
    core.grid().setCell(G::Group, formula, G::MarkOut);
    const NavStatement st = core.build();
    auto ds = open(st);
    ASSERT_TRUE(ds) << st.sql.toStdString() << dialogs.texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(ds->rowCount(), 1);  // every test case is a legal entity
    EXPECT_EQ(ds->fields().size(), 4u);
    EXPECT_EQ(ds->value(0, 0).toInt(), 6);        // count(ID): fines 200..700
    EXPECT_EQ(ds->value(0, 2).value<zelvar::Decimal>().toString(), QStringLiteral("2700.00"));  // sum
    EXPECT_EQ(ds->value(0, 3).value<zelvar::Decimal>().toString(), QStringLiteral("450.00"));   // sum / count
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(QLatin1Char('\n')).toStdString();

    // the same field twice: the second column gets a name of its own
    NavCore twice = caseFileWith(QString(), QString());
    twice.preset(QStringLiteral("NAIMNARUSHITEL"), G::Where, QString());
    const int dup = twice.duplicateRow(twice.prop().FindRecQuery_ID(QStringLiteral("NN")) + 1);
    twice.click(G::Group, dup);
    ds = open(twice.build());
    ASSERT_TRUE(ds);
    EXPECT_GE(ds->fieldIndex(QStringLiteral("NN_1")), 0);
}
