// The rules of the case card over a real database: registration as one
// unit of work and its refusals, punishment, UIN, payer identifier, sex
// from the patronymic, the repeated-offence conditions and the paid sum.
#include "cases/case_rules.h"
#include "cases/offender_requisites.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "support/data_module_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

#include <functional>

using namespace zelvar;
using namespace zelvar::test;

namespace {

// Checks CaseRules against the fixture's database and its scripted dialogs. It covers registration
// with its refusals and rollback, punishment, UIN, payer identifier, sex, repeated-offence
// conditions and the paid sum, then the requisites checks, which need no database. The helpers
// open the case list, then the card dReg_post and its documents dDoc_Delo, and put the card into
// append or edit; registrable() and fillRegistrable() supply the columns registration requires.
// Rows another workstation would write go through run on other, and stored reads the database
// back, so the database and the card are checked apart. kViewModeError is the exact text expected
// when registration meets a browsing or already numbered card.
const QString kViewModeError = QStringLiteral("Внимание! Карточка дела открыта в режиме просмотра!\r\n"
                                              "Процедура регистрации нового дела \r\nоб АП была завершена некорректно!");

// The helpers here reproduce how the case file opens a card. m_article and m_official make
// registrable() insert its reference rows only once per test.
class CaseRulesTest : public DataModuleFixture
{
protected:
    // Looks up a data module dataset by name; the tests use dReg_post as the card, dDoc_Delo as
    // its documents, dSpisok_Reg_Post as the list and dPayments for payments.
    Dataset &ds(const char *name) { return *dm->dataset(QString::fromLatin1(name)); }
    Dataset &card() { return ds("dReg_post"); }
    Dataset &docs() { return ds("dDoc_Delo"); }

    // A case as another workstation wrote it, not registered.
    int storedCase(const QVariantMap &values = {})
    {
        // STATUS_DELO 0 is the unregistered default. QMap::insert(map) replaces keys both maps
        // share, so a caller's STATUS_DELO overrides it, as the number blocker's 1 does.
        QVariantMap all{{QStringLiteral("STATUS_DELO"), 0}};
        all.insert(values);
        return insert(QStringLiteral("REG_POST"), all);
    }
    // The card on a case, the way the case file opens it: the list on the
    // case, the record and its documents following it.
    void openCard(int caseId)
    {
        Dataset &list = ds("dSpisok_Reg_Post");
        // Refreshing an already open list picks up cases stored since it was opened, which locate
        // needs to find a case inserted earlier in the same test.
        list.setParam(QStringLiteral("CNT_GRID"), 500);
        ASSERT_TRUE(list.isOpen() ? list.refresh() : list.open());
        // caseId 0 stands for a new case: the list is not positioned and the card will be appended
        // to instead of located.
        if (caseId) {
            // ASSERT_* inside a void helper returns only from the helper; the calling test goes
            // on, so later expectations may add follow-on failures.
            ASSERT_TRUE(list.locate({QStringLiteral("ID")}, {caseId}));
        }
        // The card and its documents are opened only on the first call, after the list is
        // positioned; on later calls they already follow the list, and the ID check below confirms
        // the card shows the located record.
        if (!card().isOpen()) {
            ASSERT_TRUE(card().open());
        }
        if (!docs().isOpen()) {
            ASSERT_TRUE(docs().open());
        }
        if (caseId) {
            ASSERT_EQ(card().value(QStringLiteral("ID")).toInt(), caseId);
        }
    }
    // The card of a new case, or of a stored one put into edit.
    void startCard(bool newCase, int caseId)
    {
        // A new case opens the card without locating and appends; a stored one is located and
        // edited, so registration always meets a card being changed.
        openCard(newCase ? 0 : caseId);
        ASSERT_TRUE(newCase ? card().append() : card().edit());
    }
    // Counts stored documents of one kind for a case, the protocol kind by default, reading the
    // database rather than the docs dataset.
    int docsOf(int caseId, int kind = CaseRules::kProtocolKind)
    {
        return stored(QStringLiteral("select count(*) from DOC_DELO where ID_REG = :ID and TIP_DOC = :K"), {{"ID", caseId}, {"K", kind}})
            .toInt();
    }
    // Counts stored cases with a given protocol number; used where a new case's ID is unknown
    // after a failed registration.
    int casesWithProtocol(const QString &protocol)
    {
        return stored(QStringLiteral("select count(*) from REG_POST where N_PROTOKOL = :P"), {{"P", protocol}}).toInt();
    }
    // Card value as text, so a null column reads as an empty string.
    QString value(const char *column) { return card().value(QString::fromLatin1(column)).toString(); }
    // What a registered case must hold besides its protocol number: the
    // dates, the official, the article and the offender's name.
    QVariantMap registrable()
    {
        // The article and official rows are inserted on the first call only; later calls reuse
        // their keys, so every map in one test names the same article and official.
        if (!m_article) {
            m_article = insert(QStringLiteral("SP_STAT"), {{"NAIM_ST", QStringLiteral("Нарушение тишины")}});
            m_official = insert(QStringLiteral("STRUCTURA"), {{"ID_ITEM", 1}, {"IMAGE_INDEX", 1}});
        }
        // These six columns match, in this order, the six labels the registration message lists
        // for a case holding only a protocol number: drawn-up date, receipt date, official,
        // article, surname, name.
        return {{QStringLiteral("DATA_SOST_PROT"), QDate(2026, 3, 14)}, {QStringLiteral("DATA_PAST_PROT"), QDate(2026, 3, 16)},
                {QStringLiteral("UPOLNOM"), m_official},           {QStringLiteral("ID_SP_ST"), m_article},
                {QStringLiteral("FAM"), QStringLiteral("Сидоров")}, {QStringLiteral("NAME"), QStringLiteral("Пётр")}};
    }
    void fillRegistrable()
    {
        const QVariantMap values = registrable();
        // Only null columns are filled, so values the test typed first, such as FAM or
        // DATA_SOST_PROT, survive; a blank string is not null and stays as typed.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            if (card().value(it.key()).isNull())
                card().setValue(it.key(), it.value());
    }

private:
    // Zero until registrable() inserts the reference rows; checking m_article alone guards both
    // inserts.
    int m_article = 0;
    int m_official = 0;
};

// ---- registration ----

struct RegistrationCase
{
    const char *name;
    bool newCase;
    QString protocol;  // empty: no protocol number typed
};

// Runs one registration on a new card and one on a stored case located and edited; the new case's
// 20-character protocol number checks that the document keeps the number at full width.
TEST_F(CaseRulesTest, RegistrationNumbersTheCaseAndAddsItsProtocolDocumentTogether)
{
    const RegistrationCase cases[] = {
        {"new case, protocol number of the full 20 characters", true, QStringLiteral("АП-2026/000000012345")},
        {"stored case", false, QStringLiteral("17-03")},
    };
    for (const RegistrationCase &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        const QDate drawnUp(2026, 3, 14);
        // The stored case starts with surname Иванов, so finding Сидоров afterwards proves the
        // typed surname was written together with the registration.
        const int existing = c.newCase ? 0 : storedCase({{QStringLiteral("FAM"), QStringLiteral("Иванов")}});
        startCard(c.newCase, existing);
        card().setValue(QStringLiteral("N_PROTOKOL"), c.protocol);
        card().setValue(QStringLiteral("DATA_SOST_PROT"), drawnUp);
        card().setValue(QStringLiteral("FAM"), QStringLiteral("Сидоров"));
        fillRegistrable();

        // registerCase returns the issued number on success and nothing when it refuses or fails.
        const std::optional<int> number = CaseRules(*dm).registerCase();

        // On failure the streamed dialog texts show why registration stopped.
        ASSERT_TRUE(number) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(dialogs.shown().isEmpty());
        // The issued number equals the data module's current document number after the call, and
        // the same value is stored in REG_POST.NN.
        EXPECT_EQ(*number, dm->Curent_Ndoc());
        const int caseId = card().value(QStringLiteral("ID")).toInt();
        ASSERT_GT(caseId, 0);
        if (!c.newCase) {
            EXPECT_EQ(caseId, existing);
        }
        EXPECT_EQ(stored(QStringLiteral("select NN from REG_POST where ID = :ID"), {{"ID", caseId}}).toInt(), *number);
        EXPECT_EQ(stored(QStringLiteral("select STATUS_DELO from REG_POST where ID = :ID"), {{"ID", caseId}}).toInt(),
                  CaseRules::kStatusRegistered);
        EXPECT_EQ(stored(QStringLiteral("select FAM from REG_POST where ID = :ID"), {{"ID", caseId}}).toString(), QStringLiteral("Сидоров"));
        // the protocol document, whole number and date, with no status of its own
        ASSERT_EQ(docsOf(caseId), 1);
        // Counting documents of every kind shows registration adds nothing besides the protocol
        // document.
        ASSERT_EQ(stored(QStringLiteral("select count(*) from DOC_DELO where ID_REG = :ID"), {{"ID", caseId}}).toInt(), 1);
        EXPECT_EQ(stored(QStringLiteral("select N_DOC from DOC_DELO where ID_REG = :ID"), {{"ID", caseId}}).toString(), c.protocol);
        EXPECT_EQ(stored(QStringLiteral("select DATA_DOC from DOC_DELO where ID_REG = :ID"), {{"ID", caseId}}).toDate(), drawnUp);
        // The document's ID_STATUS_DELO stays null even though the protocol kind row has an
        // ID_STATUS_DELO column of its own.
        EXPECT_TRUE(stored(QStringLiteral("select ID_STATUS_DELO from DOC_DELO where ID_REG = :ID"), {{"ID", caseId}}).isNull());
        // the card shows what was written
        EXPECT_EQ(card().state(), Dataset::State::Browse);
        EXPECT_EQ(card().value(QStringLiteral("NN")).toInt(), *number);
        EXPECT_EQ(card().value(QStringLiteral("STATUS_DELO")).toInt(), CaseRules::kStatusRegistered);

        // back into edit, as the card continues: a second registration is refused
        ASSERT_TRUE(card().edit());
        // Refused because the case now has a number; the counter, the stored NN and the document
        // count confirm nothing was issued or added.
        EXPECT_FALSE(CaseRules(*dm).registerCase());
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown().front().text, kViewModeError);
        EXPECT_EQ(dm->Curent_Ndoc(), *number);
        EXPECT_EQ(stored(QStringLiteral("select NN from REG_POST where ID = :ID"), {{"ID", caseId}}).toInt(), *number);
        EXPECT_EQ(docsOf(caseId), 1);
        // Cancelling returns the card to Browse, so the next row can start with append or edit.
        card().cancel();
    }
}

// One way registration must stop before it writes: arrange runs before the card opens, restore
// after the checks, and either may be null.
struct RefusalCase
{
    const char *name;
    std::function<void()> arrange;  // before the card is opened
    bool numbered;                                  // the case already has a number
    bool browsing;                                  // the card is not in edit
    QString protocol;
    QString message;
    std::function<void()> restore;
};

TEST_F(CaseRulesTest, RegistrationIsRefusedBeforeAnythingIsWritten)
{
    // Holds the deleted protocol-kind row between arrange and restore; both lambdas capture it by
    // reference, so it lives outside the table.
    QVariantList protocolKind;
    const RefusalCase cases[] = {
        {"registered twice", nullptr, true, false, QStringLiteral("1"), kViewModeError, nullptr},
        {"card only browsing", nullptr, false, true, QStringLiteral("2"), kViewModeError, nullptr},
        {"no document kind of the protocol",
         [this, &protocolKind] {
             // the kind goes, with the documents that have it
             protocolKind = run(*other, QStringLiteral("select ID, NN_PAGE, NAME, ID_STATUS_DELO from SP_VID_DOC_DELO where ID = 27")).front();
             run(*other, QStringLiteral("delete from DOC_DELO where TIP_DOC = 27"));
             run(*other, QStringLiteral("delete from SP_VID_DOC_DELO where ID = 27"));
         },
         false, false, QStringLiteral("3"),
         QStringLiteral("В справочнике видов документов дела нет вида 27 (протокол об административном правонарушении).\r\n"
                        "Дело не зарегистрировано."),
         [this, &protocolKind] {
             // Puts the kind back with its saved columns so later rows and tests find it again;
             // the documents deleted with it are not recreated.
             run(*other, QStringLiteral("insert into SP_VID_DOC_DELO (ID, NN_PAGE, NAME, ID_STATUS_DELO) values (:I, :P, :N, :S)"),
                 {{"I", protocolKind[0]}, {"P", protocolKind[1]}, {"N", protocolKind[2]}, {"S", protocolKind[3]}});
         }},
        {"document number narrower than the protocol number (a database not yet upgraded)",
         [this] {
             // The docs dataset is closed before its query changes; openCard reopens it with N_DOC
             // cast to varchar(10), narrower than the 13-character protocol number of this row.
             docs().close();
             docs().setSelectSql(QStringLiteral("select ID, ID_REG, TIP_DOC, DATA_DOC, cast(N_DOC as varchar(10)) as N_DOC, PR_OTMENA, "
                                                  "PR_EDITED, ID_STATUS_DELO from DOC_DELO where ID_REG = :MAS_ID and PR_OTMENA is null "
                                                  "order by ID"));
         },
         false, false, QStringLiteral("АП-0000012345"),
         QStringLiteral("Номер протокола \"АП-0000012345\" длиннее 10 знаков, отведенных в базе данных номеру документа дела.\r\n"
                        "Обновите базу данных сценарием обновления до версии 2.3.0.\r\nДело не зарегистрировано."),
         nullptr},
    };
    for (const RefusalCase &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        if (c.arrange)
            c.arrange();
        // Derives a distinct number for each row from its index (600000, 600001, …); it is used
        // only when the case is pre-numbered.
        const int nn = 600000 + int(&c - cases);
        QVariantMap values = registrable();
        values.insert(QStringLiteral("FAM"), QStringLiteral("Иванов"));
        values.insert(QStringLiteral("N_PROTOKOL"), c.protocol);
        // The stored case already holds everything registration requires, with surname Иванов, so
        // any refusal comes from the rule under test.
        const int caseId = storedCase(values);
        // Setting NN and STATUS_DELO 1 through the other connection makes the case look registered
        // elsewhere.
        if (c.numbered)
            run(*other, QStringLiteral("update REG_POST set NN = :NN, STATUS_DELO = 1 where ID = :ID"), {{"NN", nn}, {"ID", caseId}});
        openCard(caseId);
        // A browsing card is left alone; otherwise the surname is changed to Петров, so the checks
        // can tell the card's unsaved edit from the stored Иванов.
        if (!c.browsing) {
            ASSERT_TRUE(card().edit());
            card().setValue(QStringLiteral("FAM"), QStringLiteral("Петров"));
        }
        // Read after the card opens, so only registerCase could move it.
        const int numberBefore = dm->Curent_Ndoc();

        EXPECT_FALSE(CaseRules(*dm).registerCase());

        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown().front().text, c.message);
        EXPECT_EQ(dialogs.shown().front().caption, QStringLiteral("Ошибка!"));
        EXPECT_EQ(dm->Curent_Ndoc(), numberBefore) << "no number is issued";
        const QVariant storedNn = stored(QStringLiteral("select NN from REG_POST where ID = :ID"), {{"ID", caseId}});
        // A null NN reads as 0, so an unnumbered case compares against 0.
        EXPECT_EQ(storedNn.isNull() ? 0 : storedNn.toInt(), c.numbered ? nn : 0);
        EXPECT_EQ(stored(QStringLiteral("select STATUS_DELO from REG_POST where ID = :ID"), {{"ID", caseId}}).toInt(), c.numbered ? 1 : 0);
        EXPECT_EQ(stored(QStringLiteral("select FAM from REG_POST where ID = :ID"), {{"ID", caseId}}).toString(), QStringLiteral("Иванов"));
        EXPECT_EQ(stored(QStringLiteral("select count(*) from DOC_DELO where ID_REG = :ID"), {{"ID", caseId}}).toInt(), 0);
        // the card as it was
        EXPECT_EQ(card().state(), c.browsing ? Dataset::State::Browse : Dataset::State::Edit);
        // The unsaved edit is neither written nor discarded: the card still shows Петров while the
        // database keeps Иванов.
        EXPECT_EQ(value("FAM"), c.browsing ? QStringLiteral("Иванов") : QStringLiteral("Петров"));
        // Only a card still in edit needs cancelling; the browsing row needs nothing.
        if (card().state() != Dataset::State::Browse)
            card().cancel();
        if (c.restore)
            c.restore();
    }
}

// A card lacking some required columns, together with the labels registration must name, in order.
struct IncompleteCase
{
    const char *name;
    bool newCase;
    QVariantMap typed;          // over what a registrable case holds; a null value empties the column
    bool onlyProtocol;          // nothing typed but the protocol number
    QStringList missing;
};

TEST_F(CaseRulesTest, RegistrationNeedsWhatARegisteredCaseHoldsAndNamesWhatIsMissing)
{
    const IncompleteCase cases[] = {
        {"a new case with only a protocol number", true, {}, true,
         {QStringLiteral("Дата составления протокола"), QStringLiteral("Дата поступления протокола"),
          QStringLiteral("Уполномоченное лицо"), QStringLiteral("Статья"), QStringLiteral("Фамилия"), QStringLiteral("Имя")}},
        {"a stored case without a protocol number", false, {{"N_PROTOKOL", QVariant()}}, false, {QStringLiteral("Номер протокола")}},
        {"no date of receipt", true, {{"DATA_PAST_PROT", QVariant()}}, false, {QStringLiteral("Дата поступления протокола")}},
        {"no official and no article", false, {{"UPOLNOM", QVariant()}, {"ID_SP_ST", QVariant()}}, false,
         {QStringLiteral("Уполномоченное лицо"), QStringLiteral("Статья")}},
        {"an official whose surname is blanks", true, {{"NARUSHEN", 1}, {"FAM", QStringLiteral("   ")}}, false,
         {QStringLiteral("Фамилия")}},
        {"a legal entity without its name, its head unnamed", true,
         {{"NARUSHEN", 0}, {"FAM", QVariant()}, {"NAME", QVariant()}}, false,
         {QStringLiteral("Полное наименование юридического лица")}},
    };
    for (const IncompleteCase &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        const int existing = c.newCase ? 0 : storedCase({{QStringLiteral("FAM"), QStringLiteral("Иванов")}});
        startCard(c.newCase, existing);
        // Each row gets its own protocol number from its index, for example НП-0, so no two rows
        // share one.
        card().setValue(QStringLiteral("N_PROTOKOL"), QStringLiteral("НП-%1").arg(int(&c - cases)));
        if (!c.onlyProtocol)
            fillRegistrable();
        // Typed values are applied after fillRegistrable, so a null here empties a column the fill
        // had just set.
        for (auto it = c.typed.cbegin(); it != c.typed.cend(); ++it)
            card().setValue(it.key(), it.value());
        // Remembered so the refusal can be shown to leave the card in the same append or edit
        // state.
        const Dataset::State typedState = card().state();
        const int numberBefore = dm->Curent_Ndoc();

        EXPECT_FALSE(CaseRules(*dm).registerCase());

        // Builds the expected text: each label in «», joined by a comma and CRLF, with a full stop
        // after the last; two labels give «A»,\r\n«B».
        QStringList quoted;
        for (const QString &m : c.missing)
            quoted << QStringLiteral("«%1»").arg(m);
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown().front().text, QStringLiteral("Для регистрации дела не заполнены сведения:\r\n%1.\r\n"
                                                               "Дело не зарегистрировано.")
                                                    .arg(quoted.join(QStringLiteral(",\r\n"))));
        EXPECT_EQ(dialogs.shown().front().caption, QStringLiteral("Ошибка!"));
        QStringList columns;
        // missingForRegistration reads the card directly and must give the same labels as the
        // dialog, in the same order.
        for (const CaseRules::MissingField &f : CaseRules::missingForRegistration(card()))
            columns << f.label;
        EXPECT_EQ(columns, c.missing);
        EXPECT_EQ(dm->Curent_Ndoc(), numberBefore) << "no number is taken";
        EXPECT_EQ(card().state(), typedState);
        // The card gets no number either, whether it is new or stored.
        EXPECT_TRUE(card().value(QStringLiteral("NN")).isNull());
        if (!c.newCase) {
            EXPECT_TRUE(stored(QStringLiteral("select NN from REG_POST where ID = :ID"), {{"ID", existing}}).isNull());
            EXPECT_EQ(docsOf(existing), 0);
        }
        card().cancel();
    }
}

// What makes a write inside the registration fail.
enum class Obstacle { NumberTaken, DocumentKeyTaken };

// Four rounds cross new and stored cases with two ways another workstation can make a write inside
// registration fail. Each round then registers again without removing the blocker, and this second
// attempt must succeed.
TEST_F(CaseRulesTest, FailedRegistrationLeavesTheCaseAsItWasAndCanBeRepeated)
{
    int round = 0;
    for (const bool newCase : {true, false}) {
        for (const Obstacle obstacle : {Obstacle::NumberTaken, Obstacle::DocumentKeyTaken}) {
            SCOPED_TRACE(std::string(newCase ? "new case, " : "stored case, ")
                         + (obstacle == Obstacle::NumberTaken ? "its number held by another case" : "its document refused"));
            dialogs.clear();
            // round numbers the protocol СБОЙ-1 to СБОЙ-4, so each round's rows can be found by
            // protocol number alone.
            const QString protocol = QStringLiteral("СБОЙ-%1").arg(++round);
            const int existing = newCase ? 0 : storedCase({{QStringLiteral("FAM"), QStringLiteral("Иванов")}});
            // another workstation holds what the registration will write
            int blocker = 0;
            if (obstacle == Obstacle::NumberTaken) {
                // The blocker holds the number registration will issue next, Curent_Ndoc() + 1, as
                // a registered case with STATUS_DELO 1.
                blocker = storedCase({{QStringLiteral("NN"), dm->Curent_Ndoc() + 1}, {QStringLiteral("STATUS_DELO"), 1}});
            } else {
                blocker = storedCase();
                // gen_id with increment 0 reads the document key generator without advancing it,
                // so nextDoc is the key registration's document insert will get; the blocker's own
                // document of kind 27 takes that key first.
                const int nextDoc = stored(QStringLiteral("select gen_id(GEN_DOC_DELO_ID, 0) from RDB$DATABASE")).toInt() + 1;
                run(*other, QStringLiteral("insert into DOC_DELO (ID, ID_REG, TIP_DOC) values (:ID, :R, 27)"), {{"ID", nextDoc}, {"R", blocker}});
            }
            startCard(newCase, existing);
            card().setValue(QStringLiteral("N_PROTOKOL"), protocol);
            card().setValue(QStringLiteral("FAM"), QStringLiteral("Петров"));
            card().setValue(QStringLiteral("DATA_SOST_PROT"), QDate(2026, 5, 4));
            fillRegistrable();
            const Dataset::State typedState = card().state();

            EXPECT_FALSE(CaseRules(*dm).registerCase());

            EXPECT_EQ(dialogs.shown().size(), 1) << "the database's refusal is told once";
            // nothing of it in the database
            EXPECT_EQ(stored(QStringLiteral("select count(*) from DOC_DELO where N_DOC = :P"), {{"P", protocol}}).toInt(), 0);
            // A new case has no known ID, so its absence is checked by protocol number.
            if (newCase) {
                EXPECT_EQ(casesWithProtocol(protocol), 0);
            } else {
                EXPECT_TRUE(stored(QStringLiteral("select NN from REG_POST where ID = :ID"), {{"ID", existing}}).isNull());
                EXPECT_EQ(stored(QStringLiteral("select STATUS_DELO from REG_POST where ID = :ID"), {{"ID", existing}}).toInt(), 0);
                EXPECT_EQ(stored(QStringLiteral("select FAM from REG_POST where ID = :ID"), {{"ID", existing}}).toString(),
                          QStringLiteral("Иванов"));
                EXPECT_EQ(docsOf(existing), 0);
            }
            // the card still holds what the user typed, unnumbered
            EXPECT_EQ(card().state(), typedState);
            EXPECT_EQ(value("N_PROTOKOL"), protocol);
            EXPECT_EQ(value("FAM"), QStringLiteral("Петров"));
            EXPECT_EQ(card().value(QStringLiteral("DATA_SOST_PROT")).toDate(), QDate(2026, 5, 4));
            // A null NN and the entered status show that neither a number nor the registered
            // status remains on the card.
            EXPECT_TRUE(card().value(QStringLiteral("NN")).isNull());
            EXPECT_EQ(card().value(QStringLiteral("STATUS_DELO")).toInt(), CaseRules::kStatusEntered);
            if (!newCase) {
                EXPECT_EQ(card().value(QStringLiteral("ID")).toInt(), existing);
            }
            // The documents dataset is back in Browse, not left in an insert.
            EXPECT_EQ(docs().state(), Dataset::State::Browse);

            // the obstacle gone (the number passed, the key used), it registers once
            dialogs.clear();
            // Same card, same values: nothing needs to be retyped after a failure.
            const std::optional<int> number = CaseRules(*dm).registerCase();
            ASSERT_TRUE(number) << dialogs.texts().join(QLatin1Char('|')).toStdString();
            const int caseId = card().value(QStringLiteral("ID")).toInt();
            EXPECT_EQ(casesWithProtocol(protocol), 1);
            EXPECT_EQ(docsOf(caseId), 1);
            EXPECT_EQ(stored(QStringLiteral("select FAM from REG_POST where ID = :ID"), {{"ID", caseId}}).toString(), QStringLiteral("Петров"));
            // In the key round the blocker keeps the document it was given; in the number round it
            // never had one.
            EXPECT_EQ(docsOf(blocker), obstacle == Obstacle::DocumentKeyTaken ? 1 : 0);
        }
    }
}

// ---- punishment ----

struct PunishmentCase
{
    QVariant punishment;
    bool fine;
};

// Each punishment is set over a sum of 1500.00 (Decimal 150000 at scale 2); applyPunishment
// returns whether a fine applies and clears the sum when it does not.
TEST_F(CaseRulesTest, OnlyAFineKeepsItsSumAndUin)
{
    // The null row checks that having no punishment also drops the sum; 2 and 3 are punishments
    // other than fine or warning.
    const PunishmentCase cases[] = {
        {CaseRules::kPunishmentFine, true},
        {CaseRules::kPunishmentWarning, false},
        {QVariant(), false},
        {2, false},  // terminated
        {3, false},  // passed on
    };
    // One stored case is edited and cancelled for every row, so each row starts from the stored
    // values.
    const int caseId = storedCase();
    openCard(caseId);
    const QVariant sum = QVariant::fromValue(Decimal(150000, 2));
    for (const PunishmentCase &c : cases) {
        SCOPED_TRACE(c.punishment.toString().toStdString());
        ASSERT_TRUE(card().edit());
        card().setValue(QStringLiteral("SUMM_SHTRAF"), sum);
        card().setValue(QStringLiteral("VID_NAKAZAN"), c.punishment);
        // fineApplies is the plain test on the punishment value; applyPunishment applies that
        // result to the card.
        EXPECT_EQ(CaseRules::fineApplies(card().value(QStringLiteral("VID_NAKAZAN"))), c.fine);
        EXPECT_EQ(CaseRules(*dm).applyPunishment(), c.fine);
        if (c.fine)
            EXPECT_EQ(card().value(QStringLiteral("SUMM_SHTRAF")).value<Decimal>(), Decimal(150000, 2));
        else
            EXPECT_TRUE(card().value(QStringLiteral("SUMM_SHTRAF")).isNull());
        card().cancel();
    }

    // Ctrl+D: no punishment, no fine
    ASSERT_TRUE(card().edit());
    card().setValue(QStringLiteral("VID_NAKAZAN"), CaseRules::kPunishmentFine);
    card().setValue(QStringLiteral("SUMM_SHTRAF"), sum);
    // clearPunishment empties both the punishment and the sum, whatever they held.
    CaseRules(*dm).clearPunishment();
    EXPECT_TRUE(card().value(QStringLiteral("VID_NAKAZAN")).isNull());
    EXPECT_TRUE(card().value(QStringLiteral("SUMM_SHTRAF")).isNull());
    card().cancel();

    // a card only browsing is never changed
    run(*other, QStringLiteral("update REG_POST set VID_NAKAZAN = 0, SUMM_SHTRAF = 700 where ID = :ID"), {{"ID", caseId}});
    ASSERT_TRUE(card().refresh());
    EXPECT_FALSE(CaseRules(*dm).applyPunishment());
    EXPECT_EQ(card().value(QStringLiteral("SUMM_SHTRAF")).value<Decimal>(), Decimal(70000, 2));
    EXPECT_EQ(card().state(), Dataset::State::Browse);
}

// ---- UIN ----

struct UinCase
{
    QString urn;  // hexadecimal participant code
    int caseId;
    std::optional<QString> uin;
};

// uin(caseId) gives 25 characters: the hexadecimal code from PARAMS.URN written in decimal as 8
// digits (1A gives 00000026), the case key padded to 16 digits, and a control digit.
TEST_F(CaseRulesTest, UinIsTheParticipantCodeTheCaseKeyAndTheControlDigit)
{
    // The stored URN is kept so it can be put back at the end, since the test rewrites it through
    // the other connection.
    const QVariant urnBefore = stored(QStringLiteral("select VALUE_PARAM from PARAMS where NAME = 'URN'"));
    // control digits by hand: weights 1..10 from the left, sum mod 11
    const UinCase cases[] = {
        {QStringLiteral("1A"), 1234, QStringLiteral("0000002600000000000012344")},  // 14+48+1+4+9+16 = 92, 92 mod 11 = 4
        {QStringLiteral("3C8E41"), 1, QStringLiteral("0396857700000000000000015")},  // 236 mod 11 = 5
        {QString(), 1234, std::nullopt},  // no participant code, no identifier
    };
    for (const UinCase &c : cases) {
        SCOPED_TRACE(c.urn.toStdString());
        // An empty code is stored as SQL null, for which uin returns nothing.
        run(*other, QStringLiteral("update PARAMS set VALUE_PARAM = :V where NAME = 'URN'"), {{"V", c.urn.isEmpty() ? QVariant() : c.urn}});
        const std::optional<QString> uin = CaseRules(*dm).uin(c.caseId);
        EXPECT_EQ(uin, c.uin);
        if (uin) {
            EXPECT_EQ(uin->size(), 25);
        }
    }

    // on the card: the case's own key; a new case has none yet
    run(*other, QStringLiteral("update PARAMS set VALUE_PARAM = '1A' where NAME = 'URN'"));
    const int caseId = storedCase();
    // A stored case is located and edited, so the card has a key for generateUin to use.
    startCard(false, caseId);
    dialogs.clear();
    EXPECT_TRUE(CaseRules(*dm).generateUin());
    EXPECT_EQ(value("UIN"), CaseRules(*dm).uin(caseId).value_or(QStringLiteral("?")));
    EXPECT_TRUE(value("UIN").startsWith(QStringLiteral("00000026")));
    // Characters 9 to 24 are the 16-digit key field, so they end with the case ID.
    EXPECT_TRUE(value("UIN").mid(8, 16).endsWith(QString::number(caseId)));
    card().cancel();
    // An appended card has no ID yet: generateUin refuses with one dialog and leaves UIN null.
    ASSERT_TRUE(card().append());
    EXPECT_FALSE(CaseRules(*dm).generateUin());
    EXPECT_TRUE(card().value(QStringLiteral("UIN")).isNull());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().front().text,
              QStringLiteral("УИН формируется по коду записи дела.\r\nСохраните или зарегистрируйте дело и повторите действие."));
    card().cancel();
    // Restores whatever URN the database held before, including null.
    run(*other, QStringLiteral("update PARAMS set VALUE_PARAM = :V where NAME = 'URN'"), {{"V", urnBefore}});
}

// ---- offender ----

struct PayerIdCase
{
    const char *name;
    QVariantMap offender;  // REG_POST columns
    QString expected;      // empty: refused, the field left as it was
};

// The static builders are checked on plain strings first. A legal entity's identifier is 2 + INN +
// KPP. A natural person's is the document code, then series and number left-padded with zeros to
// 20, then the nationality code: 25 characters.
TEST_F(CaseRulesTest, PayerIdentifierOfLegalEntityAndNaturalPerson)
{
    EXPECT_EQ(CaseRules::legalPayerId(QStringLiteral("7701234567"), QStringLiteral("770101001")), QStringLiteral("27701234567770101001"));
    EXPECT_EQ(CaseRules::naturalPayerId(QStringLiteral("21"), QString(), QString(), QStringLiteral("643")),
              QStringLiteral("21") + QString(20, QLatin1Char('0')) + QStringLiteral("643"));

    // The reference rows carry the document code 21 and nationality code 643 that appear in the
    // expected identifiers, reached through the case's DOC and NATIONALITY keys.
    const int passport = insert(QStringLiteral("SP_DOC"), {{"NAIM_DOC", QStringLiteral("Паспорт гражданина РФ")}, {"KOD_DOC", QStringLiteral("21")}});
    const int noCode = insert(QStringLiteral("SP_DOC"), {{"NAIM_DOC", QStringLiteral("Справка")}});
    const int russia = insert(QStringLiteral("SP_NATIONALITY"), {{"NAME", QStringLiteral("Россия")}, {"KOD", QStringLiteral("643")}});
    const PayerIdCase cases[] = {
        {"legal entity: 2, ten-digit INN, nine-digit KPP",
         {{"NARUSHEN", 0}, {"INN", QStringLiteral("7701234567")}, {"KPP", QStringLiteral("770101001")}},
         QStringLiteral("27701234567770101001")},
        {"natural person",
         {{"NARUSHEN", 2}, {"DOC", passport}, {"NATIONALITY", russia}, {"PASP_SERIA", QStringLiteral("4510")}, {"PASP_NOMER", QStringLiteral("123456")}},
         QStringLiteral("21") + QStringLiteral("0000000000") + QStringLiteral("4510123456") + QStringLiteral("643")},
        {"official, empty series and number",
         {{"NARUSHEN", 1}, {"DOC", passport}, {"NATIONALITY", russia}},
         QStringLiteral("21") + QString(20, QLatin1Char('0')) + QStringLiteral("643")},
        {"document kind without a code",
         {{"NARUSHEN", 2}, {"DOC", noCode}, {"NATIONALITY", russia}, {"PASP_SERIA", QStringLiteral("4510")}},
         QString()},
    };
    for (const PayerIdCase &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        startCard(false, storedCase(c.offender));
        // A marker value shows that a refusal leaves the field as it was rather than emptying it.
        card().setValue(QStringLiteral("IP_GISGMP"), QStringLiteral("прежний"));
        // True only when an identifier was written; a document kind with no code is refused with
        // one dialog.
        EXPECT_EQ(CaseRules(*dm).generatePayerId(), !c.expected.isEmpty());
        EXPECT_EQ(value("IP_GISGMP"), c.expected.isEmpty() ? QStringLiteral("прежний") : c.expected);
        if (!c.expected.isEmpty()) {
            EXPECT_LE(c.expected.size(), 25);
        }
        EXPECT_EQ(dialogs.shown().size(), c.expected.isEmpty() ? 1 : 0);
        card().cancel();
    }
}

struct SexCase
{
    QString patronymic;
    QString before;
    QString after;
};

// sexFromPatronymic takes the patronymic and the current sex and returns the new one. Feminine and
// masculine endings switch it, capitals and a trailing blank are accepted, and Оглы, Кызы, a
// single letter or an empty patronymic keep the current value.
TEST_F(CaseRulesTest, SexFollowsThePatronymicEnding)
{
    const SexCase cases[] = {
        {QStringLiteral("Ивановна"), QStringLiteral("М"), QStringLiteral("Ж")},
        {QStringLiteral("Петрович"), QStringLiteral("Ж"), QStringLiteral("М")},
        {QStringLiteral("ИЛЬИНИЧНА "), QString(), QStringLiteral("Ж")},
        {QStringLiteral("Ильич"), QString(), QStringLiteral("М")},
        {QStringLiteral("Оглы"), QStringLiteral("М"), QStringLiteral("М")},
        {QStringLiteral("Кызы"), QStringLiteral("Ж"), QStringLiteral("Ж")},
        {QStringLiteral("н"), QStringLiteral("М"), QStringLiteral("М")},
        {QString(), QStringLiteral("Ж"), QStringLiteral("Ж")},
    };
    const int caseId = storedCase();
    openCard(caseId);
    for (const SexCase &c : cases) {
        SCOPED_TRACE(c.patronymic.toStdString());
        EXPECT_EQ(CaseRules::sexFromPatronymic(c.patronymic, c.before), c.after);
        ASSERT_TRUE(card().edit());
        // An empty starting value is stored as null, not as an empty string.
        card().setValue(QStringLiteral("SEX"), c.before.isEmpty() ? QVariant() : QVariant(c.before));
        card().setValue(QStringLiteral("OTCH"), c.patronymic);
        CaseRules(*dm).applySexFromPatronymic();
        EXPECT_EQ(value("SEX"), c.after);
        card().cancel();
    }
    // only while the case is being edited
    run(*other, QStringLiteral("update REG_POST set OTCH = 'Ивановна', SEX = 'М' where ID = :ID"), {{"ID", caseId}});
    ASSERT_TRUE(card().refresh());
    CaseRules(*dm).applySexFromPatronymic();
    EXPECT_EQ(value("SEX"), QStringLiteral("М"));
}

// ---- repeated offence ----

TEST_F(CaseRulesTest, RepeatedOffenceCheckPresetsTheListForTheOffender)
{
    // One offender kind: the card columns to type, and the name and address the conditions must
    // search for. The other kind's columns (NAIMUR, ADRESSMG) are given wrong values to show they
    // are ignored.
    struct Subject
    {
        const char *name;
        QVariantMap values;
        QString offender, address;
    };
    const Subject subjects[] = {
        {"natural person",
         {{"NARUSHEN", 2}, {"FAM", QStringLiteral("Иванов")}, {"NAME", QStringLiteral("Иван")}, {"OTCH", QStringLiteral("Иванович")},
          {"ADRESSMG", QStringLiteral("г. Энск, ул. Ленина, 1")}, {"NAIMUR", QStringLiteral("не то")}},
         QStringLiteral("Иванов Иван Иванович"), QStringLiteral("г. Энск, ул. Ленина, 1")},
        {"official without a patronymic",
         {{"NARUSHEN", 1}, {"FAM", QStringLiteral("Петров")}, {"NAME", QStringLiteral("Пётр")}}, QStringLiteral("Петров Пётр"), QString()},
        {"legal entity",
         {{"NARUSHEN", 0}, {"FAM", QStringLiteral("Сидоров")}, {"NAIMUR", QStringLiteral("ООО \"Ромашка\"")},
          {"ADRESSUR", QStringLiteral("г. Энск, пр. Мира, 5")}, {"ADRESSMG", QStringLiteral("не то")}},
         QStringLiteral("ООО \"Ромашка\""), QStringLiteral("г. Энск, пр. Мира, 5")},
    };
    // The hearing is given both as a QDateTime and as the masked text 15.03.2025 10:30, and both
    // must give identical conditions.
    const QDateTime hearing(QDate(2025, 3, 15), QTime(10, 30));
    const QVariant typed[] = {QVariant(hearing), QVariant(QStringLiteral("15.03.2025 10:30"))};
    openCard(0);
    for (const Subject &s : subjects) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(card().append());
        // Article key 12 is only compared back, so it needs no SP_STAT row.
        card().setValue(QStringLiteral("ID_SP_ST"), 12);
        for (auto it = s.values.begin(); it != s.values.end(); ++it)
            card().setValue(it.key(), it.value());
        for (const QVariant &date : typed) {
            const auto conditions = CaseRules(*dm).repeatCheckConditions(date);
            ASSERT_TRUE(conditions);
            // The conditions must come in this exact order, and the range start keeps the
            // hearing's time of day, 10:30.
            const QList<PresetCondition> expected{
                {QStringLiteral("ID_SP_ST"), QStringLiteral("совпадает"), {12}},
                {QStringLiteral("VID_NAKAZAN"), QStringLiteral("из перечня"), {1, 0}},
                {QStringLiteral("NARUSHEN"), QStringLiteral("из перечня"), {s.values.value(QStringLiteral("NARUSHEN"))}},
                {QStringLiteral("PR_RASS"), QStringLiteral("равно"), {1}},
                // 375 days back over a leap February
                {QStringLiteral("DATA_POST"), QStringLiteral("в диапазоне"),
                 {QDateTime(QDate(2024, 3, 5), QTime(10, 30)), hearing}},
                {QStringLiteral("NAIMNARUSHITEL"), QStringLiteral("содержит"), {s.offender}},
                {QStringLiteral("ADRESS"), QStringLiteral("содержит"), {s.address}},
            };
            ASSERT_EQ(conditions->size(), expected.size());
            for (qsizetype i = 0; i < expected.size(); ++i) {
                SCOPED_TRACE(expected[i].column.toStdString());
                EXPECT_EQ((*conditions)[i].column, expected[i].column);
                EXPECT_EQ((*conditions)[i].operation, expected[i].operation);
                ASSERT_EQ((*conditions)[i].values.size(), expected[i].values.size());
                // Values are compared as text, so a date and an equal QDateTime, or an int and its
                // string, match.
                for (qsizetype v = 0; v < expected[i].values.size(); ++v)
                    EXPECT_EQ((*conditions)[i].values[v].toString(), expected[i].values[v].toString());
            }
        }
        card().cancel();
    }
    EXPECT_TRUE(CaseRules::repeatCheckColumns().contains(QStringLiteral("NAIMNARUSHITEL")));
    // The repeated-offence check offers 11 columns, the offender name column among them.
    EXPECT_EQ(CaseRules::repeatCheckColumns().size(), 11);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(CaseRulesTest, RepeatedOffenceCheckStopsOnABadHearingDate)
{
    // Null, empty, the blank input mask, an impossible day, month or hour, and an invalid
    // QDateTime or QDate must each be refused with one dialog.
    const QVariant bad[] = {QVariant(), QVariant(QString()), QVariant(QStringLiteral("  .  .       :  ")),
                            QVariant(QStringLiteral("31.02.2025 10:00")), QVariant(QStringLiteral("15.13.2025")),
                            QVariant(QStringLiteral("15.03.2025 25:00")), QVariant(QDateTime()), QVariant(QDate())};
    // An empty appended card is enough: the bad date alone must cause the refusal.
    openCard(0);
    ASSERT_TRUE(card().append());
    for (const QVariant &date : bad) {
        SCOPED_TRACE(date.toString().toStdString());
        dialogs.clear();
        EXPECT_FALSE(CaseRules(*dm).repeatCheckConditions(date));
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown().front().text, QStringLiteral("Некорректный ввод даты рассмотрения!"));
        EXPECT_EQ(dialogs.shown().front().caption, QStringLiteral("Ошибка!"));
    }
    card().cancel();
}

// ---- payments ----

TEST_F(CaseRulesTest, PaidSumIsTheSumOfTheCasePayments)
{
    const int caseId = storedCase();
    const int otherCase = storedCase();
    // A payment on another case (999.99) must not count for caseId, and a case with no payments
    // gives 0.00 rather than nothing.
    insert(QStringLiteral("PAYMENTS"), {{"ID_REG", otherCase}, {"SUMM_PAY", QVariant::fromValue(Decimal(99999, 2))}});
    EXPECT_EQ(CaseRules(*dm).paidSum(caseId), Decimal(0, 2));

    // two payments entered in the payments window
    openCard(caseId);
    // Payments are appended without setting ID_REG and still count for caseId, so dPayments
    // follows the card opened on that case.
    Dataset &payments = ds("dPayments");
    ASSERT_TRUE(payments.open());
    for (const Decimal &sum : {Decimal(50000, 2), Decimal(100000, 2)}) {
        ASSERT_TRUE(payments.append());
        payments.setValue(QStringLiteral("DATA_PAY"), QDate(2026, 4, 1));
        payments.setValue(QStringLiteral("SUMM_PAY"), QVariant::fromValue(sum));
        ASSERT_TRUE(payments.post());
    }
    const std::optional<Decimal> paid = CaseRules(*dm).paidSum(caseId);
    ASSERT_TRUE(paid);
    // 500.00 + 1000.00 = 1500.00, printed with two decimals.
    EXPECT_EQ(*paid, Decimal(150000, 2));
    EXPECT_EQ(paid->toString(2), QStringLiteral("1500.00"));
}

} // namespace

namespace {

// ---- the offender's codes ----

struct CodeCase
{
    requisites::Kind kind;
    const char *value;
    const char *problem;  // empty: right
    const char *bik = "";
};

// requisites::problem returns an empty string for an acceptable code and the message otherwise; an
// empty INN is accepted.
TEST(OffenderRequisitesTest, CodesAreCheckedByTheirDigitsAndCheckDigits)
{
    using K = requisites::Kind;
    // KPP accepts capital Latin letters only in its fifth and sixth places. The account key is
    // checked only against a nine-digit BIK, so the same wrong account passes with no bank or a
    // short BIK. A phone made only of allowed signs but with no digit, such as ---, is still
    // refused.
    const CodeCase cases[] = {
        {K::InnOfEntity, "7707083893", ""},
        {K::InnOfEntity, "7736207543", ""},
        {K::InnOfEntity, "", ""},
        {K::InnOfEntity, "7707083894", "неверное контрольное число ИНН"},
        {K::InnOfEntity, "770708389", "ИНН юридического лица состоит из 10 цифр"},
        {K::InnOfEntity, "500100732259", "ИНН юридического лица состоит из 10 цифр"},
        {K::InnOfEntity, "77O7083893", "ИНН юридического лица состоит из 10 цифр"},
        {K::InnOfPerson, "500100732259", ""},
        {K::InnOfPerson, "500100732258", "неверное контрольное число ИНН"},
        {K::InnOfPerson, "7707083893", "ИНН физического лица состоит из 12 цифр"},
        {K::Ogrn, "1027700132195", ""},
        {K::Ogrn, "1037739010891", ""},
        {K::Ogrn, "1027700132196", "неверное контрольное число ОГРН"},
        {K::Ogrn, "1O27700132195", "ОГРН состоит из 13 цифр"},  // a Latin O
        {K::Ogrn, "1027700132", "ОГРН состоит из 13 цифр"},
        {K::Ogrnip, "304500116000157", ""},
        {K::Ogrnip, "316861700133226", ""},
        {K::Ogrnip, "304500116000158", "неверное контрольное число ОГРНИП"},
        {K::Ogrnip, "1027700132195", "ОГРНИП состоит из 15 цифр"},
        {K::Kpp, "773601001", ""},
        {K::Kpp, "7736AB001", ""},
        {K::Kpp, "77360100", "КПП состоит из 9 знаков: четыре цифры, две цифры или заглавные латинские буквы, три цифры"},
        {K::Kpp, "7736ab001", "КПП состоит из 9 знаков: четыре цифры, две цифры или заглавные латинские буквы, три цифры"},
        {K::Kpp, "77360100A", "КПП состоит из 9 знаков: четыре цифры, две цифры или заглавные латинские буквы, три цифры"},
        {K::Bik, "044525225", ""},
        {K::Bik, "04452522", "БИК состоит из 9 цифр"},
        {K::Bik, "04452522Б", "БИК состоит из 9 цифр"},
        {K::Account, "40702810638000000000", "", "044525225"},
        {K::Account, "40702810938000000001", "", "044525225"},
        {K::Account, "40702810938000000000", "номер счета не сходится с БИК 044525225 (неверный контрольный ключ)", "044525225"},
        {K::Account, "40702810938000000000", ""},                 // no bank: the key is not checked
        {K::Account, "40702810938000000000", "", "04452522"},     // nor with a wrong БИК
        {K::Account, "4070281093800000000", "номер счета состоит из 20 цифр", "044525225"},
        {K::CorrAccount, "30101810400000000225", "", "044525225"},
        {K::CorrAccount, "30101810400000000226", "номер счета не сходится с БИК 044525225 (неверный контрольный ключ)", "044525225"},
        {K::Phone, "8 (861) 255-14-03", ""},
        {K::Phone, "+7 918 345-12-67, 22-33-44", ""},
        {K::Phone, "8-861-ab", "в номере телефона допускаются только цифры, пробелы, скобки и знаки «+», «-», «,», «;», «.»"},
        {K::Phone, "---", "в номере телефона допускаются только цифры, пробелы, скобки и знаки «+», «-», «,», «;», «.»"},
    };
    for (const CodeCase &c : cases) {
        // The trace names the value and the BIK it was checked with.
        SCOPED_TRACE(std::string(c.value) + " / " + c.bik);
        EXPECT_EQ(requisites::problem(c.kind, QString::fromUtf8(c.value), QString::fromUtf8(c.bik)), QString::fromUtf8(c.problem));
    }
}

// checkOffender reads columns through the callback and returns the first wrong field with its
// column and full message, or nothing when every field is right or empty.
TEST(OffenderRequisitesTest, TheFirstWrongCodeOfAFormIsNamedWithItsField)
{
    struct FormCase
    {
        bool legal;
        QVariantMap values;
        QString column;  // empty: all right
        QString message;
    };
    // A legal entity whose every code passes; each failing row changes one or two of its columns.
    const QVariantMap entity{{"INN", "7707083893"}, {"OGRN", "1027700132195"}, {"KPP", "773601001"}, {"BIK", "044525225"},
                             {"RS", "40702810638000000000"}, {"KS", "30101810400000000225"}, {"TEL", "8 (495) 500-55-50"}};
    // Takes the map by value and returns the changed copy, so entity itself is never altered and
    // calls can be nested.
    const auto with = [](QVariantMap values, const char *column, const QVariant &value) {
        values.insert(QString::fromLatin1(column), value);
        return values;
    };
    // For a legal entity a wrong BIK is reported before the account, and blanks around an account
    // are trimmed before the check and in the message. For a person OGRN is checked and labelled
    // as an OGRNIP, and DOMTEL as the home phone.
    const FormCase cases[] = {
        {true, entity, {}, {}},
        {true, {}, {}, {}},
        {true, with(entity, "OGRN", "1O2770013219"), "OGRN", QStringLiteral("Поле «ОГРН»: «1O2770013219» — ОГРН состоит из 13 цифр.")},
        {true, with(entity, "TEL", "8-861-ab"), "TEL",
         QStringLiteral("Поле «Телефон»: «8-861-ab» — в номере телефона допускаются только цифры, пробелы, скобки и знаки «+», «-», «,», «;», «.».")},
        {true, with(with(entity, "BIK", "04452522"), "RS", "1"), "BIK", QStringLiteral("Поле «БИК»: «04452522» — БИК состоит из 9 цифр.")},
        {true, with(entity, "RS", " 40702810938000000000 "), "RS",
         QStringLiteral("Поле «Р/С»: «40702810938000000000» — номер счета не сходится с БИК 044525225 (неверный контрольный ключ).")},
        {false, {{"INN", "500100732259"}, {"OGRN", "304500116000157"}, {"DOMTEL", "255-14-03"}}, {}, {}},
        {false, {{"INN", "7707083893"}}, "INN", QStringLiteral("Поле «ИНН»: «7707083893» — ИНН физического лица состоит из 12 цифр.")},
        {false, {{"OGRN", "1027700132195"}}, "OGRN", QStringLiteral("Поле «ОГРНИП»: «1027700132195» — ОГРНИП состоит из 15 цифр.")},
        {false, {{"DOMTEL", "дом"}}, "DOMTEL",
         QStringLiteral("Поле «Дом. телефон»: «дом» — в номере телефона допускаются только цифры, пробелы, скобки и знаки «+», «-», «,», «;», «.».")},
    };
    for (const FormCase &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // The lambda returns an invalid QVariant for columns a row lacks, which the check treats
        // as empty.
        const auto refusal = requisites::checkOffender(c.legal, [&c](const QString &column) { return c.values.value(column); });
        ASSERT_EQ(refusal.has_value(), !c.column.isEmpty());
        if (refusal) {
            EXPECT_EQ(refusal->column, c.column);
            EXPECT_EQ(refusal->message, c.message);
        }
    }
}

} // namespace
