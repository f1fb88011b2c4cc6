// What the program relies on from the database's procedures: running
// numbers, the accrual identifier, deleting a document, the composition of
// a meeting and the structure tree.
#include "data/fb/error.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "support/test_database.h"

#include <QDate>
#include <QDateTime>
#include <QSet>

#include <gtest/gtest.h>

using namespace zelvar::test;

namespace {

// Numbers are read the way the data module reads them: a selectable
// procedure in a read-only, read-committed transaction.
int readNumber(fb::Attachment &att, const QString &sql)
{
    // A fresh read-only, read-committed transaction per call lets each read see what other
    // attachments have committed up to that moment, which the two-attachment test below depends
    // on.
    fb::Transaction tr(att, fb::TransactionOptions::readCommittedReadOnly());
    fb::Statement st(att, tr, sql);
    st.execute(tr);
    // When the procedure returns no row, the failure is recorded against the statement text and -1
    // is returned, so the calling test goes on instead of stopping here.
    const bool got = st.fetch();
    EXPECT_TRUE(got) << sql.toStdString();
    const int n = got ? st.value(0).toInt() : -1;
    // The statement is closed before the transaction ends, and commitRetaining followed by commit
    // leaves no transaction open when the function returns.
    st.close();
    tr.commitRetaining();
    tr.commit();
    return n;
}

// Three statements per running number: one reading the current value, one issuing the next value,
// and one setting the current value through a single named parameter.
struct Counter
{
    const char *current;
    const char *next;
    const char *set;
};

// Each set statement must end in a single "(?NAME)" parameter, because
// SetThenCurrentReadsBackAndNextFollows cuts the parameter name out of that text.
const Counter kCounters[] = {
    {"select P_NN from CURENT_NN_REG_POST", "select P_NEXT_NN from NEXT_NN_REG_POST",
     "execute procedure EDIT_CURENT_NN_REG_POST (?P_CUR_REG_NN)"},
    {"select P_NOMER_IZV from CURENT_NOMER_IZV", "select P_NEXT_NN from NEXT_NN_REG_IZV",
     "execute procedure EDIT_CURENT_NN_IZV (?P_CUR_NN_IZV)"},
    {"select P_N_KOMISS from CURENT_N_KOMISS", "select P_N_KOMISS from NEXT_N_KOMISS",
     "execute procedure EDIT_CURENT_N_KOMISS (?P_CUR_N_KOMISS)"},
};

// Two attachments draw alternately from each counter for 20 rounds, so all 40 numbers per counter
// must differ; a number issued on one attachment must never come back on the other.
TEST(RunningNumbers, NextNeverRepeatsAcrossAttachments)
{
    auto a = TestDatabase::instance().attach();
    auto b = TestDatabase::instance().attach();
    for (const Counter &c : kCounters) {
        // The set is rebuilt for each counter, so different counters may issue the same values.
        QSet<int> issued;
        for (int i = 0; i < 20; ++i) {
            const int n1 = readNumber(*a, QString::fromLatin1(c.next));
            const int n2 = readNumber(*b, QString::fromLatin1(c.next));
            EXPECT_FALSE(issued.contains(n1)) << c.next << " repeated " << n1;
            issued.insert(n1);
            EXPECT_FALSE(issued.contains(n2)) << c.next << " repeated " << n2;
            issued.insert(n2);
        }
        // "current" is the last number issued, whoever issued it
        EXPECT_EQ(readNumber(*a, QString::fromLatin1(c.current)), *std::max_element(issued.begin(), issued.end()))
            << c.current;
    }
}

// Setting the current value to 41 must read back as 41, after which next issues 42 and moves
// current to 42 as well.
TEST(RunningNumbers, SetThenCurrentReadsBackAndNextFollows)
{
    auto att = TestDatabase::instance().attach();
    for (const Counter &c : kCounters) {
        // The parameter name is cut out of the set statement: for "... (?P_CUR_REG_NN)",
        // section('?', 1) gives "P_CUR_REG_NN)" and chopped(1) drops the closing bracket, leaving
        // "P_CUR_REG_NN".
        run(*att, QString::fromLatin1(c.set), {{QString::fromLatin1(c.set).section('?', 1).chopped(1), 41}});
        EXPECT_EQ(readNumber(*att, QString::fromLatin1(c.current)), 41) << c.set;
        EXPECT_EQ(readNumber(*att, QString::fromLatin1(c.next)), 42) << c.next;
        EXPECT_EQ(readNumber(*att, QString::fromLatin1(c.current)), 42) << c.current;
    }
}

// The identifier is built from eight digits of the URN in decimal, sixteen digits of the case id,
// and one check digit computed over those 24 characters.
TEST(AccrualIdentifier, ExampleOfCase1234WithUrn1A)
{
    auto att = TestDatabase::instance().attach();
    // HEXTOINT turns hexadecimal text into decimal digits, so '1A' gives "26".
    EXPECT_EQ(scalar(*att, QStringLiteral("select DEC_ST from HEXTOINT('1A')")).toString(), QStringLiteral("26"));
    EXPECT_EQ(scalar(*att, QStringLiteral("select KOD from CHECK_DIGIT('000000260000000000001234')")).toString(),
              QStringLiteral("4"));
    // The identifier query reads URN from PARAMS, so it is set here and cleared again at the end
    // of the test.
    run(*att, QStringLiteral("update PARAMS set VALUE_PARAM = '1A' where NAME = 'URN'"));
    // Traced: '1A' becomes "00000026", 1234 becomes "0000000000001234", and CHECK_DIGIT over the
    // joined 24 characters gives "4", which is appended; P_ID fills both :p_id placeholders.
    const QString uin = scalar(*att, QStringLiteral(
        "select lpad(dec_st, 8, '0')||lpad(cast(:p_id as VARCHAR(16)), 16, '0')"
        "||(select kod from check_digit(lpad(dec_st, 8, '0')||lpad(cast(:p_id as VARCHAR(16)), 16, '0'))) "
        "from hextoint((select value_param from params where name='URN'))"), {{"P_ID", 1234}}).toString();
    EXPECT_EQ(uin, QStringLiteral("0000002600000000000012344"));
    // 8 + 16 + 1 digits make 25 characters.
    EXPECT_EQ(uin.size(), 25);
    run(*att, QStringLiteral("update PARAMS set VALUE_PARAM = null where NAME = 'URN'"));
    // a second control pass: weights 1..10 give 10, weights from 3 decide
    EXPECT_THROW(run(*att, QStringLiteral("select KOD from CHECK_DIGIT('12a')")), fb::Error);
    // Text that is not hexadecimal makes HEXTOINT raise fb::Error.
    EXPECT_THROW(run(*att, QStringLiteral("select DEC_ST from HEXTOINT('XYZ')")), fb::Error);
}

// Each test gets its own attachment and a fresh case in REG_POST with status 0, whose ID the
// helpers below attach their rows to.
class CaseFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        att = TestDatabase::instance().attach();
        // The key comes from GEN_REG_POST_ID and returning ID hands it back, so no test assumes
        // which number it gets.
        caseId = scalar(*att, QStringLiteral(
            "insert into REG_POST (ID, STATUS_DELO, FAM, NAME, OTCH, SEX, NARUSHEN, ADRESSMG) "
            "values (gen_id(GEN_REG_POST_ID, 1), 0, 'Кузнецов', 'Иван', 'Петрович', 'М', 2, 'г. Краснодар, ул. Красная, д. 1') returning ID")).toInt();
    }
    // Adds a document of the given kind to the fixture's case, dated today and numbered '1', and
    // returns its new ID.
    int addDocument(int kind)
    {
        return scalar(*att, QStringLiteral("insert into DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) "
                                           "values (gen_id(GEN_DOC_DELO_ID, 1), :R, :K, current_date, '1') returning ID"),
                      {{"R", caseId}, {"K", kind}}).toInt();
    }
    // Counts rows of table whose column equals id; table and column are pasted into the statement
    // text, so only fixed names belong here.
    int count(const QString &table, const QString &column, int id)
    {
        return scalar(*att, QStringLiteral("select count(*) from %1 where %2 = :ID").arg(table, column), {{"ID", id}}).toInt();
    }
    std::unique_ptr<fb::Attachment> att;
    int caseId = 0;
};

// Three documents on one case: the postponement carries OPRED_OTLOGEN and IP rows, the correction
// carries an OPRED_ISPRAVLEN row, and EDITED_DOC links that correction to the third document.
TEST_F(CaseFixture, DeleteDocDeloRemovesTheDocumentAndItsDetailRows)
{
    const int postponement = addDocument(22);
    const int correction = addDocument(25);
    const int other = addDocument(0);
    run(*att, QStringLiteral("insert into OPRED_OTLOGEN (ID, ID_DOC_DELO, PR_OTLOGEN, DATA_RASS_PROT_OLD, DATA_RASS_PROT_NEW) "
                             "values (gen_id(GEN_OPRED_OTLOGEN_ID, 1), :D, 1, '2026-03-01 10:00', '2026-03-15 11:30')"),
        {{"D", postponement}});
    run(*att, QStringLiteral("insert into IP (ID, ID_DOC_DELO, NOM_IP) values (gen_id(GEN_IP_ID, 1), :D, '12345/26/23039-ИП')"),
        {{"D", postponement}});
    const int ispr = scalar(*att, QStringLiteral("insert into OPRED_ISPRAVLEN (ID, ID_DOC_DELO, SODERG_ISPRAVLEN) "
                                                 "values (gen_id(GEN_OPRED_ISPRAVLEN_ID, 1), :D, 'описка') returning ID"),
                            {{"D", correction}}).toInt();
    run(*att, QStringLiteral("insert into EDITED_DOC (ID, ID_OPRED_ISPRAVLEN, ID_DOC_DELO) values (gen_id(GEN_EDITED_DOC_ID, 1), :I, :D)"),
        {{"I", ispr}, {"D", other}});

    // the postponement dates are read back for the case
    const auto dates = run(*att, QStringLiteral("select P_DATA_RASS_OLD, P_DATA_RASS_NEW from GET_DATA_OTLOGEN_RASS(:P_ID)"),
                           {{"P_ID", caseId}});
    // One postponement on the case gives one row, and column 1 is the new date, matching the one
    // inserted above.
    ASSERT_EQ(dates.size(), 1u);
    EXPECT_EQ(dates[0][1].toDateTime(), QDateTime(QDate(2026, 3, 15), QTime(11, 30)));

    // Deleting the postponement must take its OPRED_OTLOGEN and IP rows with it but leave the
    // case's other documents.
    run(*att, QStringLiteral("execute procedure DELETE_DOC_DELO (?P_ID)"), {{"P_ID", postponement}});
    EXPECT_EQ(count("DOC_DELO", "ID", postponement), 0);
    EXPECT_EQ(count("OPRED_OTLOGEN", "ID_DOC_DELO", postponement), 0);
    EXPECT_EQ(count("IP", "ID_DOC_DELO", postponement), 0);
    EXPECT_EQ(count("DOC_DELO", "ID", other), 1);

    // Deleting the correction removes its OPRED_ISPRAVLEN row and the EDITED_DOC link pointing at
    // it.
    run(*att, QStringLiteral("execute procedure DELETE_DOC_DELO (?P_ID)"), {{"P_ID", correction}});
    EXPECT_EQ(count("OPRED_ISPRAVLEN", "ID", ispr), 0);
    EXPECT_EQ(count("EDITED_DOC", "ID_OPRED_ISPRAVLEN", ispr), 0);
    EXPECT_EQ(count("DOC_DELO", "ID", other), 1);  // the corrected document stays
}

// Each of the two marks has its own procedure: setting P_PRN must leave P_PRN_IZV null until
// EDIT_REG_P_PRN_IZV runs.
TEST_F(CaseFixture, RegisterMarksAndOffenderData)
{
    run(*att, QStringLiteral("execute procedure EDIT_REG_P_PRN (?P_ID)"), {{"P_ID", caseId}});
    EXPECT_FALSE(scalar(*att, QStringLiteral("select P_PRN from REG_POST where ID = :ID"), {{"ID", caseId}}).isNull());
    EXPECT_TRUE(scalar(*att, QStringLiteral("select P_PRN_IZV from REG_POST where ID = :ID"), {{"ID", caseId}}).isNull());
    run(*att, QStringLiteral("execute procedure EDIT_REG_P_PRN_IZV (?P_ID)"), {{"P_ID", caseId}});
    EXPECT_FALSE(scalar(*att, QStringLiteral("select P_PRN_IZV from REG_POST where ID = :ID"), {{"ID", caseId}}).isNull());

    // GET_SVED_NARUSHIT runs as an executable procedure with one fetched row, its outputs are read
    // by name, and the expected values are the ones SetUp inserted.
    fb::Transaction tr(*att, fb::TransactionOptions::readCommittedReadOnly());
    fb::Statement st(*att, tr, QStringLiteral("execute procedure GET_SVED_NARUSHIT (?P_ID)"));
    st.setParam(QStringLiteral("P_ID"), caseId);
    st.execute(tr);
    ASSERT_TRUE(st.fetch());
    EXPECT_EQ(st.value(QStringLiteral("FAM")).toString(), QStringLiteral("Кузнецов"));
    EXPECT_EQ(st.value(QStringLiteral("OTCH")).toString(), QStringLiteral("Петрович"));
    EXPECT_EQ(st.value(QStringLiteral("SEX")).toString(), QStringLiteral("М"));
}

// Of three members, only the one whose DN..DK range covers the meeting date is taken: the current
// one started 2025-01-01 with no end, the former ended 2024-12-31, the future starts 2027-01-01,
// and the meeting is on 2026-06-10.
TEST(Meetings, FormationTakesTheMembersOfThatDateOnce)
{
    auto att = TestDatabase::instance().attach();
    const QString addMember = QStringLiteral(
        "insert into SP_ADMK (ID, FAM_AK, NAME_AK, OTCH_AK, DOLGN, DN, DK) "
        "values (gen_id(GEN_SP_ADMK_ID, 1), :F, 'Анна', 'Сергеевна', 3, :DN, :DK) returning ID");
    // The current member has no DK and must still be taken for a meeting after its DN.
    const int current = scalar(*att, addMember, {{"F", QStringLiteral("Действующая")}, {"DN", QDate(2025, 1, 1)}, {"DK", QVariant()}}).toInt();
    const int former = scalar(*att, addMember, {{"F", QStringLiteral("Бывшая")}, {"DN", QDate(2020, 1, 1)}, {"DK", QDate(2024, 12, 31)}}).toInt();
    const int future = scalar(*att, addMember, {{"F", QStringLiteral("Будущая")}, {"DN", QDate(2027, 1, 1)}, {"DK", QVariant()}}).toInt();
    const int meeting = scalar(*att, QStringLiteral("insert into ZASEDAN_KOMISS (ID, N_KOMISS, D_KOMISS) "
                                                    "values (gen_id(GEN_ZASEDAN_KOMISS_ID, 1), 7, '2026-06-10 10:00') returning ID")).toInt();
    // Running the formation twice must not add anyone a second time, which the loop below checks.
    for (int i = 0; i < 2; ++i)
        run(*att, QStringLiteral("execute procedure FORMATION_STRUCTURE_KOMISS (?PID_ZASEDAN_KOMISS)"),
            {{"PID_ZASEDAN_KOMISS", meeting}});
    QSet<int> members;
    for (const auto &row : run(*att, QStringLiteral("select ID_SP_ZELVAR, PARTICIPATION from STRUCTURE_KOMISS where ID_ZASEDAN_KOMISS = :Z"),
                               {{"Z", meeting}})) {
        EXPECT_FALSE(members.contains(row[0].toInt())) << "member listed twice";
        members.insert(row[0].toInt());
        // Every formed row must carry PARTICIPATION 1.
        EXPECT_EQ(row[1].toInt(), 1);
    }
    EXPECT_TRUE(members.contains(current));
    EXPECT_FALSE(members.contains(former));
    EXPECT_FALSE(members.contains(future));
    // The view must list the meeting's composition row for row, so its count equals the number of
    // distinct members found.
    EXPECT_EQ(scalar(*att, QStringLiteral("select count(*) from SPISOK_ADMK_STRUCTURE_KOMISS where ID_ZASEDAN_KOMISS = :Z"),
                     {{"Z", meeting}}).toInt(),
              members.size());
}

// Builds a tree of two top-level units and one person under unit A, moves the person to unit B,
// then deletes unit B.
TEST(Structure, AddMoveAndDeleteThroughTheProcedures)
{
    auto att = TestDatabase::instance().attach();
    const int unitA = scalar(*att, QStringLiteral("insert into SP_PODRAZDELEN (ID, NAIM_PODRAZDELEN) values (gen_id(GEN_SP_PODRAZDELEN_ID, 1), 'Отдел А') returning ID")).toInt();
    const int unitB = scalar(*att, QStringLiteral("insert into SP_PODRAZDELEN (ID, NAIM_PODRAZDELEN) values (gen_id(GEN_SP_PODRAZDELEN_ID, 1), 'Отдел Б') returning ID")).toInt();
    const int person = scalar(*att, QStringLiteral("insert into SP_UPOLNOM (ID, FAM_U, NAME_U, OTCH_U, ID_SP_PODRAZDELEN) "
                                                   "values (gen_id(GEN_SP_UPOLNOM_ID, 1), 'Орлов', 'Олег', 'Олегович', :U) returning ID"),
                              {{"U", unitA}}).toInt();
    const QString add = QStringLiteral("execute procedure ADD_STRUCTURA (?ID_PARENT, ?ID_ITEM, ?STATE, ?IMAGE)");
    // A parent of 0 puts the node at the top level, and the procedure's output is the new node's
    // ID, read by scalar.
    const int nodeA = scalar(*att, add, {{"ID_PARENT", 0}, {"ID_ITEM", unitA}, {"STATE", 0}, {"IMAGE", 13}}).toInt();
    const int nodeB = scalar(*att, add, {{"ID_PARENT", 0}, {"ID_ITEM", unitB}, {"STATE", 0}, {"IMAGE", 13}}).toInt();
    const int nodeP = scalar(*att, add, {{"ID_PARENT", nodeA}, {"ID_ITEM", person}, {"STATE", 0}, {"IMAGE", 14}}).toInt();
    // The person node must have a real key before its name and its move are checked.
    ASSERT_GT(nodeP, 0);
    // The view resolves NAIM from the item: a unit node shows the unit's name, and a person node
    // shows a text containing the surname.
    EXPECT_EQ(scalar(*att, QStringLiteral("select NAIM from SPISOK_STRUCTURA where ID = :ID"), {{"ID", nodeA}}).toString(),
              QStringLiteral("Отдел А"));
    EXPECT_TRUE(scalar(*att, QStringLiteral("select NAIM from SPISOK_STRUCTURA where ID = :ID"), {{"ID", nodeP}})
                    .toString().contains(QStringLiteral("Орлов")));

    // moving sends only the node and its new parent: item and icon stay
    run(*att, QStringLiteral("execute procedure EDIT_STRUCTURA (?ID, ?ID_PARENT, ?ID_ITEM, ?IMAGE)"),
        {{"ID", nodeP}, {"ID_PARENT", nodeB}, {"ID_ITEM", QVariant()}, {"IMAGE", QVariant()}});
    // Read straight from the table, so the item and image left untouched by the move are checked
    // and not values the view derives.
    const auto moved = run(*att, QStringLiteral("select ID_PARENT, ID_ITEM, IMAGE_INDEX from STRUCTURA where ID = :ID"), {{"ID", nodeP}});
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0][0].toInt(), nodeB);
    EXPECT_EQ(moved[0][1].toInt(), person);
    EXPECT_EQ(moved[0][2].toInt(), 14);

    // deleting a unit takes its persons along
    run(*att, QStringLiteral("execute procedure DELETE_STRUCTURA (?ID)"), {{"ID", nodeB}});
    // After unit B is deleted, neither it nor the person moved under it remains, while unit A is
    // untouched.
    EXPECT_EQ(scalar(*att, QStringLiteral("select count(*) from STRUCTURA where ID in (:A, :B)"), {{"A", nodeB}, {"B", nodeP}}).toInt(), 0);
    EXPECT_EQ(scalar(*att, QStringLiteral("select count(*) from STRUCTURA where ID = :A"), {{"A", nodeA}}).toInt(), 1);
}

// The text is 200000 'x' characters followed by the phrase, so the match lies far into the blob,
// and a capitalised phrase found with a lowercase pattern shows that case is ignored.
TEST(Posall, FindsTextInBigBlobsIgnoringCase)
{
    auto att = TestDatabase::instance().attach();
    QString big(200000, QLatin1Char('x'));
    big += QStringLiteral("Нарушение ТИШИНЫ");
    EXPECT_GT(scalar(*att, QStringLiteral("select posall(cast(:T as blob sub_type text), :P, 0) from RDB$DATABASE"),
                     {{"T", big}, {"P", QStringLiteral("тишины")}}).toInt(), -1);
    // An absent phrase gives -1, which is why the first check only asks for more than -1.
    EXPECT_EQ(scalar(*att, QStringLiteral("select posall(cast(:T as blob sub_type text), :P, 0) from RDB$DATABASE"),
                     {{"T", big}, {"P", QStringLiteral("покоя")}}).toInt(), -1);
}

} // namespace
