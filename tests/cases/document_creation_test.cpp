// Creation of case documents over a real database: every proceedings page
// refuses its first check with the exact message and writes nothing, and
// with complete values writes its document, its rows and its status; the
// cancellation, correction and postponement steps; a failure in the last
// write of a step leaves the case and its documents as they were.
#include "cases/document_creation.h"
#include "cases/proceedings_page.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "support/data_module_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

using namespace zelvar;
using namespace zelvar::proceedings;
using namespace zelvar::test;

namespace {

// Name given to the SP_SSP row in SetUp; completeValues puts the same text into an FSSP parameter,
// so the typed name matches a stored row.
const QString kFsspName = QStringLiteral("ОСП по Центральному району");

// SetUp stores the directory rows a page can point at, the helpers build a prepared case and open
// the card on it, completeValues fills a page as a user would, and create runs DocumentCreation
// with the rows held in chosen.
class DocumentCreationTest : public DataModuleFixture
{
protected:
    void SetUp() override
    {
        // The base SetUp runs before any insert here uses the database.
        DataModuleFixture::SetUp();
        // The ids are kept in article and ground so that preparedCase can point every case at
        // them.
        article = insert(QStringLiteral("SP_STAT"), {{"NAIM_ST_SOCR", QStringLiteral("ст. 3.2")}});
        ground = insert(QStringLiteral("SP_STAT_KOAP"), {{"NAIM_ST_SOCR", QStringLiteral("п.1 ч.1 ст.24.5")}, {"GROUP_OSNOVAN", 2}});
        // The meeting's date and time, 10.12.2026 10:30, are the same ones completeValues types
        // into DATE and TIME parameters.
        chosen.meeting = insert(QStringLiteral("ZASEDAN_KOMISS"),
                                {{"N_KOMISS", 7}, {"D_KOMISS", QDateTime(QDate(2026, 12, 10), QTime(10, 30))}});
        chosen.organ = insert(QStringLiteral("SP_ORG"), {{"NAIM_ORG", QStringLiteral("Отдел полиции")}});
        chosen.official = insert(QStringLiteral("SP_UPOLNOM_ORG"), {{"FAM_U", QStringLiteral("Судьин")}});
        chosen.member = insert(QStringLiteral("SP_ADMK"), {{"FAM_AK", QStringLiteral("Мельников")}});
        ssp = insert(QStringLiteral("SP_SSP"), {{"NAIM_SSP", kFsspName}});
    }

    // record() is the card's case dataset and docs() its list of documents; tests read their state
    // after create to see what the card shows.
    Dataset &record() { return ds(QStringLiteral("dReg_post")); }
    Dataset &docs() { return ds(QStringLiteral("dDoc_Delo")); }

    // A registered case ready for any step: an article, a fine, a decision,
    // a ground and a hearing date, and a postponement unless told not.
    int preparedCase(bool withPostponement = true, const QVariantMap &given = {})
    {
        // Defaults give status 1 and a hearing at 20.11.2026 9:00, the date the postponement row
        // below moves the hearing to.
        QVariantMap values{{"STATUS_DELO", 1}, {"NN", nextCaseNumber()}, {"NARUSHEN", 1}, {"ID_SP_ST", article}, {"VID_NAKAZAN", 1},
                           {"SUMM_SHTRAF", 500}, {"NOMER_POST", QStringLiteral("15")}, {"DATA_POST", QDate(2026, 11, 20)},
                           {"ID_SP_ST_KOAP", ground}, {"DATA_RASS_PROT", QDateTime(QDate(2026, 11, 20), QTime(9, 0))}};
        // QVariantMap::insert(map) overwrites shared keys, so caseGiven replaces defaults:
        // {{"VID_NAKAZAN", 2}} turns the 1 into 2, and a null QVariant stores null.
        values.insert(given);
        const int id = insert(QStringLiteral("REG_POST"), values);
        // Every prepared case gets a kind-27 document with status 1; this is one of the two
        // documents left after page 16 cancels the rest.
        document(id, 27, 1);
        if (withPostponement) {
            // With a postponement, the case has one OPRED_OTLOGEN row from the start, which is why
            // a refused page 2 or 22 still finds one row there.
            const int postponement = document(id, 22, 23);
            insert(QStringLiteral("OPRED_OTLOGEN"),
                   {{"ID_DOC_DELO", postponement},
                    {"DATA_RASS_PROT_OLD", QDateTime(QDate(2026, 11, 1), QTime(9, 0))},
                    {"DATA_RASS_PROT_NEW", QDateTime(QDate(2026, 11, 20), QTime(9, 0))}});
        }
        return id;
    }
    // The database serves the whole test program: case numbers go on
    // from test to test.
    static int nextCaseNumber()
    {
        // A function-local static keeps counting across tests, so the first call returns 900001
        // and no two cases share a number.
        static int number = 900000;
        return ++number;
    }
    // Inserts a DOC_DELO row for the case with the given kind and status, and returns its id.
    int document(int caseId, int kind, const QVariant &status)
    {
        return insert(QStringLiteral("DOC_DELO"), {{"ID_REG", caseId}, {"TIP_DOC", kind}, {"ID_STATUS_DELO", status}});
    }

    // The card on the case, its record in edit as the card holds it.
    void openCard(int caseId)
    {
        // The case list is limited to 500 rows and must contain the case, so that locate can move
        // to it.
        Dataset &list = ds(QStringLiteral("dSpisok_Reg_Post"));
        list.setParam(QStringLiteral("CNT_GRID"), 500);
        // An already open list is refreshed so that a case inserted after it was opened is found.
        ASSERT_TRUE(list.isOpen() ? list.refresh() : list.open());
        ASSERT_TRUE(list.locate({QStringLiteral("ID")}, {caseId}));
        // The record and documents datasets are opened only once, and the check below proves the
        // record follows the located case.
        if (!record().isOpen()) {
            ASSERT_TRUE(record().open());
        }
        if (!docs().isOpen()) {
            ASSERT_TRUE(docs().open());
        }
        ASSERT_EQ(record().value(QStringLiteral("ID")).toInt(), caseId);
        // Edit state is the card's state; each test cancels it when done with a case.
        ASSERT_TRUE(record().edit());
    }

    // Every parameter and memo of the page given, as a secretary fills it.
    QVariantMap completeValues(const ProceedingsPage &page)
    {
        // Each parameter gets a value by class: DATE gives 10.12.2026, any TIME class gives 10:30,
        // EDIT gives "N-" plus the page index (N-3 on page 3, as kPages expects in NOMER_POST),
        // and props give their first option.
        QVariantMap values;
        for (const PageParam &p : page.params) {
            QString v;
            if (p.cls == QLatin1String("DATE"))
                v = QStringLiteral("10.12.2026");
            else if (p.cls.startsWith(QLatin1String("TIME")))
                v = QStringLiteral("10:30");
            else if (p.cls == QLatin1String("EDIT"))
                v = QStringLiteral("N-%1").arg(page.index);
            else if (!p.props.isEmpty())
                v = p.props.section(QLatin1Char('|'), 0, 0);
            else if (p.name == QLatin1String("FSSP"))
                v = kFsspName;
            else
                v = QStringLiteral("Выбрано: ") + p.name;
            // A parameter with no class rule and no props, other than FSSP, gets "Выбрано: " plus
            // its own name.
            values.insert(p.name, v);
        }
        for (const PageField &f : page.fields)
            if (f.kind == PageField::Kind::Memo)
                values.insert(f.name, QStringLiteral("Текст ") + f.name);
        // Pr_Otlogen is added to every page's values, whether or not the page has that parameter.
        values.insert(QStringLiteral("Pr_Otlogen"), 1);
        return values;
    }

    int count(const QString &sql, const QVariantMap &params) { return stored(sql, params).toInt(); }
    int documentsOf(int caseId)
    {
        // Only documents with PR_OTMENA null are counted, so documents cancelled by page 16 drop
        // out.
        return count(QStringLiteral("select count(*) from DOC_DELO where ID_REG = :ID and PR_OTMENA is null"), {{"ID", caseId}});
    }
    int detailRows(const QString &table, int caseId)
    {
        // The detail table's name is put into the SQL text, and rows are counted through DOC_DELO,
        // so a row under any document of the case counts.
        return count(QStringLiteral("select count(*) from %1 T join DOC_DELO D on D.ID = T.ID_DOC_DELO where D.ID_REG = :ID").arg(table),
                     {{"ID", caseId}});
    }
    QVariant caseValue(int caseId, const QString &column)
    {
        return stored(QStringLiteral("select %1 from REG_POST where ID = :ID").arg(column), {{"ID", caseId}});
    }

    // A new DocumentCreation is built for each call. An empty optional means refused; otherwise
    // the tests use the value as the new DOC_DELO id.
    std::optional<int> create(int pageIndex, const QVariantMap &values)
    {
        DocumentCreation creation(*dm);
        return creation.create(*page(pageIndex), values, chosen);
    }

    // These stay zero until SetUp stores the rows.
    int article = 0, ground = 0, ssp = 0;
    ChosenRows chosen;
};

// ---- every page ----

struct PageCase
{
    // Index of the page; kPages lists pages 0 to 26 in order, each once.
    int page;
    // What breaks the page's first check: a value made empty or unread, or
    // a case column cleared (prefixed "case:"), or "postponement" to give
    // the case none; empty for a page without checks.
    QString breaks;
    // The single dialog text expected when the first check refuses.
    QString message;
    QString detail;     // the table that gets the page's row, or empty
    int status;         // the case's status afterwards; -1 for unchanged
    // Case columns expected after creation; a null value means the column must be null.
    QVariantMap caseAfter;
    QVariantMap caseGiven = {};  // case columns the page needs beyond the prepared case
};

// Blanks with only the date separators, as an empty masked date field reads; put into a DATE
// parameter, it makes the page's date check fail.
const QString kDateBroken = QStringLiteral("  .  .    ");

// Each entry drives both halves of the loop below. Pages 12, 24 and 25 leave the status at 1, and
// pages 5, 7 and 12 have no check to refuse.
const PageCase kPages[] = {
    {0, "D_Opred", "Некорректный ввод даты Определения!", {}, 2,
     {{"PR_DOC_OPRED_IZV", 1}, {"PR_PRINT_OPRED_IZV", 0}, {"DATA_RASS_PROT", QDateTime(QDate(2026, 12, 10), QTime(10, 30))}}},
    {1, "Subject_Istreb", "Не выбрано лицо, в отношении которого\r\nпроизводится истребование.", "OPRED_ISTREBOVAN", 3, {}},
    {2, "pr_Otlogen", "Не выбрано решение по ходатайству!", "OPRED_OTLOGEN", 4,
     {{"PR_HODAT", 1}, {"DATA_RASS_PROT", QDateTime(QDate(2026, 12, 10), QTime(10, 30))}}},
    {3, "D_Opred_Vozvr", "Некорректный ввод даты Определения!", {}, 5,
     {{"PR_RASS", 0}, {"NOMER_POST", "N-3"}, {"DATA_POST", QDate(2026, 12, 10)}}},
    {4, "D_Opred_Podved", "Некорректный ввод даты определения\r\n о передаче материалов дела по подведомственности!", "OPRED_PODVED",
     6, {{"PR_RASS", 2}, {"NOMER_POST", "N-4"}}},
    {5, {}, {}, {}, 7, {{"PR_RASS", 3}}},
    {6, "postponement", "Необходимо сформировать определение об отложении \r\n рассмотрения дела об АП!", "OPRED_PRIVOD", 8, {}},
    {7, {}, {}, {}, 9, {{"PR_RASS", 1}, {"PR_DOC_PROT_RASS", 1}, {"PR_YAVKA_NARUSHIT", 1}}},
    {8, "case:ID_SP_ST", "Не выбрана статья КоАП!", {}, 10,
     {{"PR_DOC_POST", 1}, {"PR_RASS", 1}, {"PR_YAVKA_NARUSHIT", 0}, {"VID_DOC", "Постановление о назначении административного наказания"}},
     {{"PR_YAVKA_NARUSHIT", 0}}},
    {9, "case:DATA_POST", "Отсутствует дата постановления!", {}, 11, {{"VID_NAKAZAN", 2}, {"PR_DOC_POST", 1}}},
    {10, "D_Opred_Peredach", "Некорректный ввод даты документа!", {}, 12, {}},
    {11, "D_Opred_Podved", "Некорректный ввод даты определения\r\n о передаче материалов дела по подведомственности!",
     "OPRED_PODVED", 13, {{"VID_NAKAZAN", 3}, {"PR_DOC_POST", 1}, {"NOMER_POST", "N-11"}}},
    {12, {}, {}, {}, -1, {{"PR_IZV_KVIT", 1}}},
    {13, "D_Doc_FSSP", "Некорректный ввод даты письма!", {}, 14, {{"PR_DOC_SSP", 1}}},
    {14, "D_Doc_Post_Izm", "Некорректный ввод даты Решения!", "OUT_DOC", 15, {}},
    {15, "case:ID_SP_ST_KOAP", "Не выбрано основание для прекращения дела об АП!", "OTMENA_POST", 16,
     {{"VID_NAKAZAN", 2}, {"SUMM_SHTRAF", QVariant()}}},
    {16, "case:ID_SP_ST_KOAP", "Не выбрано основание для прекращения дела об АП!", "OTMENA_POST", 17,
     {{"VID_NAKAZAN", QVariant()}, {"DATA_RASS_PROT", QVariant()}, {"PR_DOC_POST", QVariant()}}},
    {17, "case:ID_SP_ST_KOAP", "Не выбрано основание для прекращения дела об АП!", "OPRED_PODVED", 18,
     {{"VID_NAKAZAN", 3}, {"SUMM_SHTRAF", QVariant()}}},
    {18, "D_Opred_Otsroch", "Некорректный ввод даты документа!", {}, 19, {}},
    {19, "D_Opred_Rassroch", "Некорректный ввод даты документа!", {}, 20, {}},
    {20, "D_Opred_Priostanov", "Некорректный ввод даты документа!", {}, 21, {}},
    {21, "case:ID_SP_ST_KOAP", "Не выбрано основание для прекращения исполнения постановления!", {}, 22,
     {{"VID_NAKAZAN", 2}, {"SUMM_SHTRAF", QVariant()}}},
    {22, "Pr_Otlogen", "Не выбрана причина отложения рассмотрения дела!", "OPRED_OTLOGEN", 23,
     {{"DATA_RASS_PROT", QDateTime(QDate(2026, 12, 10), QTime(10, 30))}}},
    {23, "D_Opred_Otvod", "Некорректный ввод даты определения\r\n об отводе (самоотводе)!", "OTVOD", 24, {}},
    {24, "D_Opred_Ispravlen", "Некорректный ввод даты определения\r\n об исправлении  описки (ошибки, опечатки)!", "OPRED_ISPRAVLEN",
     -1, {}},
    {25, "D_Sopr_Post", "Некорректный ввод даты письма!", {}, -1, {}},
    {26, "D_IP", "Некорректный ввод даты письма!", "IP", 25, {}},
};

TEST_F(DocumentCreationTest, EveryPageRefusesItsFirstCheckAndOtherwiseWritesItsDocument)
{
    for (const PageCase &c : kPages) {
        SCOPED_TRACE(QStringLiteral("page %1").arg(c.page).toStdString());
        const ProceedingsPage &p = *page(c.page);
        const QString breaks = c.breaks;

        // The first check refused: its message, and nothing written.
        if (!breaks.isEmpty()) {
            // Only the "postponement" break, used by page 6, prepares the case without its
            // postponement document.
            const int id = preparedCase(breaks != QLatin1String("postponement"), c.caseGiven);
            if (breaks.startsWith(QLatin1String("case:"))) {
                const QString column = breaks.mid(5);
                // The column is cleared through the other attachment before the card opens, so the
                // card reads it as null.
                run(*other, QStringLiteral("update REG_POST set %1 = null where ID = :ID").arg(column), {{"ID", id}});
            }
            openCard(id);
            QVariantMap values = completeValues(p);
            // A DATE parameter gets the broken date, any other named parameter its initial value,
            // and a name the page lacks gets a null value.
            if (!breaks.startsWith(QLatin1String("case:")) && breaks != QLatin1String("postponement")) {
                const PageParam *param = p.param(breaks);
                values.insert(breaks, param && param->cls == QLatin1String("DATE") ? kDateBroken
                                      : param                                    ? param->initial
                                                                                 : QVariant());
            }
            // Counts and the notice counter are taken first, so any write or counter step made
            // before the refusal would show.
            const int documentsBefore = documentsOf(id);
            const int noticeBefore = dm->Curent_Ndoc_Izv();
            dialogs.clear();
            EXPECT_FALSE(create(c.page, values));
            ASSERT_EQ(dialogs.texts().size(), 1);
            EXPECT_EQ(dialogs.texts().front(), QString(c.message));
            EXPECT_EQ(documentsOf(id), documentsBefore);
            // preparedCase stores status 1, so 1 here means the status was never written.
            EXPECT_EQ(caseValue(id, QStringLiteral("STATUS_DELO")).toInt(), 1);
            EXPECT_EQ(dm->Curent_Ndoc_Izv(), noticeBefore);  // no notice number wasted
            if (!c.detail.isEmpty()) {
                // OPRED_OTLOGEN expects 1 for the row preparedCase already wrote; every other
                // detail table must stay empty.
                EXPECT_EQ(detailRows(c.detail, id), c.detail == QLatin1String("OPRED_OTLOGEN") ? 1 : 0);
            }
            // Cancelling leaves the record free for the next openCard.
            record().cancel();
        }

        // Complete values: the document, its row, the case's columns.
        const int id = preparedCase(true, c.caseGiven);
        openCard(id);
        const int documentsBefore = documentsOf(id);
        const int detailBefore = c.detail.isEmpty() ? 0 : detailRows(c.detail, id);
        dialogs.clear();
        const auto created = create(c.page, completeValues(p));
        // On failure, every dialog text is printed, joined by '|', to show which check refused.
        ASSERT_TRUE(created) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        ASSERT_FALSE(dialogs.shown().isEmpty());
        // The last dialog is the success report, whatever warnings came before it.
        EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Создание документа дела"));
        EXPECT_TRUE(dialogs.texts().back().endsWith(QStringLiteral("' успешно сформирован!")));

        // The expected kind is the SP_VID_DOC_DELO row whose NN_PAGE equals the page index.
        const QVariant kind = stored(QStringLiteral("select ID from SP_VID_DOC_DELO where NN_PAGE = :P"), {{"P", c.page}});
        EXPECT_EQ(stored(QStringLiteral("select TIP_DOC from DOC_DELO where ID = :ID"), {{"ID", *created}}), kind);
        // Page 16 cancels the case's earlier documents, so the count of uncancelled documents does
        // not simply grow by one.
        if (c.page != 16) {
            EXPECT_EQ(documentsOf(id), documentsBefore + 1);
        }
        if (!c.detail.isEmpty()) {
            EXPECT_EQ(detailRows(c.detail, id), detailBefore + 1) << c.detail.toStdString();
        }
        // -1 in the entry means the status stays at the prepared 1.
        EXPECT_EQ(caseValue(id, QStringLiteral("STATUS_DELO")).toInt(), c.status < 0 ? 1 : c.status);
        for (auto it = c.caseAfter.cbegin(); it != c.caseAfter.cend(); ++it) {
            const QVariant v = caseValue(id, it.key());
            // Null values are checked with isNull, because toString of a null and of an empty
            // value are both empty.
            if (it.value().isNull()) {
                EXPECT_TRUE(v.isNull()) << it.key().toStdString();
            } else {
                EXPECT_EQ(v.toString(), it.value().toString()) << it.key().toStdString();
            }
        }
        // The card's record stays in edit, and shows the new document.
        EXPECT_EQ(record().state(), Dataset::State::Edit);
        // findRow returns a non-negative row, so the card's document list already holds the new
        // document.
        EXPECT_GE(docs().findRow(QStringLiteral("ID"), *created), 0);
        record().cancel();
    }
}

// ---- the steps that do more than one row ----

// A decision formed without the protocol of the hearing: the attendance it
// words is asked for, and the case list then shows the hearing's result.
TEST_F(DocumentCreationTest, DecisionWithoutTheHearingProtocolAsksForAttendanceAndGivesTheResult)
{
    // The prepared case sets no PR_YAVKA_NARUSHIT, so page 8's attendance check refuses first.
    const int id = preparedCase();
    openCard(id);
    const int documentsBefore = documentsOf(id);
    dialogs.clear();
    EXPECT_FALSE(create(8, completeValues(*page(8))));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Не указана явка правонарушителя на рассмотрение дела!")});
    EXPECT_EQ(documentsOf(id), documentsBefore);

    // The attendance is set only on the card's edited record, not in the database, yet the second
    // call passes.
    record().setValue(QStringLiteral("PR_YAVKA_NARUSHIT"), 1);
    ASSERT_TRUE(create(8, completeValues(*page(8)))) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    // The hearing's result is read back from SPISOK_REG_POST.
    EXPECT_EQ(stored(QStringLiteral("select RESULT_RASS from SPISOK_REG_POST where ID = :ID"), {{"ID", id}}).toString(),
              QStringLiteral("Постановление о назначении административного наказания"));
    record().cancel();

    // The result the protocol of the hearing gave stays.
    const int heard = preparedCase(true, {{"PR_YAVKA_NARUSHIT", 0}, {"PR_RASS", 1},
                                          {"VID_DOC", QStringLiteral("Постановление о прекращении производства по делу об АП")}});
    openCard(heard);
    ASSERT_TRUE(create(8, completeValues(*page(8)))) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(caseValue(heard, QStringLiteral("VID_DOC")).toString(), QStringLiteral("Постановление о прекращении производства по делу об АП"));
    record().cancel();
}

TEST_F(DocumentCreationTest, CallDeterminationStoresTheMeetingAndANewNoticeNumber)
{
    const int id = preparedCase();
    openCard(id);
    // The notice counter is read before creation; one call to page 0 must raise it by exactly one.
    const int before = dm->Curent_Ndoc_Izv();
    const auto created = create(0, completeValues(*page(0)));
    ASSERT_TRUE(created);
    EXPECT_EQ(caseValue(id, QStringLiteral("NOMER_IZV")).toInt(), before + 1);
    EXPECT_EQ(caseValue(id, QStringLiteral("ID_ZASEDAN_KOMISS")), chosen.meeting);
    // N_DOC comes from page 0's EDIT value ("N-0"), and DATA_DOC comes from its DATE value.
    EXPECT_EQ(stored(QStringLiteral("select N_DOC from DOC_DELO where ID = :ID"), {{"ID", *created}}).toString(), QStringLiteral("N-0"));
    EXPECT_EQ(stored(QStringLiteral("select DATA_DOC from DOC_DELO where ID = :ID"), {{"ID", *created}}).toDate(), QDate(2026, 12, 10));

    // The meeting parameter left untouched stores no meeting.
    const int second = preparedCase();
    record().cancel();
    openCard(second);
    QVariantMap values = completeValues(*page(0));
    // kChooseFromDirectory is the value of an untouched directory parameter, so no meeting id is
    // stored.
    values.insert(QStringLiteral("Zasedan_Komiss"), kChooseFromDirectory);
    ASSERT_TRUE(create(0, values));
    EXPECT_TRUE(caseValue(second, QStringLiteral("ID_ZASEDAN_KOMISS")).isNull());
}

TEST_F(DocumentCreationTest, HearingTimeMissingStopsTheCallBeforeAnyWrite)
{
    const int id = preparedCase();
    openCard(id);
    QVariantMap values = completeValues(*page(0));
    // An empty hearing time alone makes page 0 refuse.
    values.insert(QStringLiteral("T_Rass"), QString());
    const int documents = documentsOf(id);
    EXPECT_FALSE(create(0, values));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Некорректный ввод даты или времени\r\n вызова нарушителя на рассмотрение дела!")});
    EXPECT_EQ(documentsOf(id), documents);
}

TEST_F(DocumentCreationTest, RefusedMotionKeepsTheHearingDate)
{
    const int id = preparedCase();
    openCard(id);
    QVariantMap values = completeValues(*page(2));
    // With the motion refused, the new hearing date is not read, so the broken date causes no
    // refusal.
    values.insert(QStringLiteral("pr_Otlogen"), QStringLiteral("Отказать"));
    values.insert(QStringLiteral("D_Rass"), kDateBroken);  // not read when refused
    const auto created = create(2, values);
    ASSERT_TRUE(created);
    const QDateTime hearing(QDate(2026, 11, 20), QTime(9, 0));
    EXPECT_EQ(caseValue(id, QStringLiteral("DATA_RASS_PROT")).toDateTime(), hearing);
    EXPECT_EQ(caseValue(id, QStringLiteral("PR_HODAT")).toInt(), 0);
    // Both the old and the new date on the postponement row are the existing hearing, 20.11.2026
    // 9:00.
    EXPECT_EQ(stored(QStringLiteral("select DATA_RASS_PROT_OLD from OPRED_OTLOGEN where ID_DOC_DELO = :ID"), {{"ID", *created}}).toDateTime(),
              hearing);
    EXPECT_EQ(stored(QStringLiteral("select DATA_RASS_PROT_NEW from OPRED_OTLOGEN where ID_DOC_DELO = :ID"), {{"ID", *created}}).toDateTime(),
              hearing);
}

TEST_F(DocumentCreationTest, NewHearingCancelsTheEarlierDocumentsAndKeepsTheProtocol)
{
    // The case has no postponement, and three earlier documents with statuses 2, 10 and 10.
    const int id = preparedCase(false);
    const int call = document(id, 0, 2);
    const int decision = document(id, 8, 10);
    const int notice = document(id, 12, 10);
    openCard(id);
    const auto created = create(16, completeValues(*page(16)));
    ASSERT_TRUE(created);
    for (int cancelled : {call, decision, notice})
        EXPECT_EQ(stored(QStringLiteral("select PR_OTMENA from DOC_DELO where ID = :ID"), {{"ID", cancelled}}).toInt(), 1);
    // Two documents remain: the kind-27 document from preparedCase and the new one.
    EXPECT_EQ(count(QStringLiteral("select count(*) from DOC_DELO where ID_REG = :ID and PR_OTMENA is null"), {{"ID", id}}), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from DOC_DELO where ID_REG = :ID and TIP_DOC = 27 and PR_OTMENA is null"), {{"ID", id}}),
              1);
    // The cancelled decision as it stood, on the new document.
    EXPECT_EQ(stored(QStringLiteral("select cast(SUMM_SHTRAF as integer) from OTMENA_POST where ID_DOC_DELO = :ID"), {{"ID", *created}})
                  .toInt(),
              500);
    EXPECT_EQ(stored(QStringLiteral("select ID_SP_UPOLNOM_ORG from OUT_DOC where ID_DOC_DELO = :ID"), {{"ID", *created}}), chosen.official);
    // The documents the card shows are the ones left.
    EXPECT_EQ(docs().rowCount(), 2);
}

TEST_F(DocumentCreationTest, CorrectionMarksEveryChosenDocument)
{
    const int id = preparedCase(false);
    // The documents chosen for correction are passed through chosen.documents, not through the
    // page values.
    chosen.documents = {document(id, 0, 2), document(id, 8, 10), document(id, 12, 10)};
    openCard(id);
    const auto created = create(24, completeValues(*page(24)));
    ASSERT_TRUE(created);
    for (int corrected : chosen.documents)
        EXPECT_EQ(stored(QStringLiteral("select PR_EDITED from DOC_DELO where ID = :ID"), {{"ID", corrected}}).toInt(), 1);
    // One EDITED_DOC row per chosen document gives 3, joined through the correction's
    // OPRED_ISPRAVLEN row.
    EXPECT_EQ(count(QStringLiteral("select count(*) from EDITED_DOC E join OPRED_ISPRAVLEN O on O.ID = E.ID_OPRED_ISPRAVLEN "
                                   "where O.ID_DOC_DELO = :ID"),
                    {{"ID", *created}}),
              3);
    // The correction document stores a null status, matching page 24's -1 in kPages.
    EXPECT_TRUE(stored(QStringLiteral("select ID_STATUS_DELO from DOC_DELO where ID = :ID"), {{"ID", *created}}).isNull());
}

TEST_F(DocumentCreationTest, NoticeReceiptRecordsTheCaseStatus)
{
    const int id = preparedCase();
    // The status is changed to 10 through the other attachment before the card opens, so the card
    // reads 10.
    run(*other, QStringLiteral("update REG_POST set STATUS_DELO = 10 where ID = :ID"), {{"ID", id}});
    openCard(id);
    const auto created = create(12, completeValues(*page(12)));
    ASSERT_TRUE(created);
    EXPECT_EQ(caseValue(id, QStringLiteral("STATUS_DELO")).toInt(), 10);
    EXPECT_EQ(stored(QStringLiteral("select ID_STATUS_DELO from DOC_DELO where ID = :ID"), {{"ID", *created}}).toInt(), 10);
}

// ---- nothing half done ----

TEST_F(DocumentCreationTest, FailureInTheLastWriteLeavesTheCaseAsItWas)
{
    // The database serves the whole test program: the trigger goes with the test.
    run(*other, QStringLiteral("create exception E_TEST_REFUSED 'refused by the test'"));
    // The trigger refuses every insert into OTMENA_POST, which page 16 writes in its last step.
    run(*other, QStringLiteral("create trigger T_TEST_OTMENA for OTMENA_POST before insert as begin exception E_TEST_REFUSED; end"));
    // The destructor drops the trigger and the exception when the test ends, even after a failed
    // ASSERT, so later tests on the shared database can insert again.
    struct DropTrigger
    {
        fb::Attachment &db;
        ~DropTrigger()
        {
            run(db, QStringLiteral("drop trigger T_TEST_OTMENA"));
            run(db, QStringLiteral("drop exception E_TEST_REFUSED"));
        }
    } dropTrigger{*other};
    const int id = preparedCase(false);
    const int call = document(id, 0, 2);
    openCard(id);
    // The text is typed on the card's record only and is never stored; after the failure it must
    // still be there.
    record().setValue(QStringLiteral("COMENT_NARUSH"), QStringLiteral("набрано, не сохранено"));
    // Each key is a column expression passed to caseValue; the cast makes the fine read as the
    // integer 500.
    const QVariantMap before = {{"STATUS_DELO", 1}, {"VID_NAKAZAN", 1}, {"cast(SUMM_SHTRAF as integer)", 500}};
    const int documents = documentsOf(id);

    EXPECT_FALSE(create(16, completeValues(*page(16))));

    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(caseValue(id, it.key()).toString(), it.value().toString()) << it.key().toStdString();
    // The earlier call document is still uncancelled, so page 16's cancellation was undone along
    // with the failed insert.
    EXPECT_TRUE(stored(QStringLiteral("select PR_OTMENA from DOC_DELO where ID = :ID"), {{"ID", call}}).isNull());
    EXPECT_EQ(documentsOf(id), documents);
    // No OUT_DOC row is left under any document of the case.
    EXPECT_EQ(detailRows(QStringLiteral("OUT_DOC"), id), 0);
    // The card keeps what the user typed, in edit.
    EXPECT_EQ(record().state(), Dataset::State::Edit);
    EXPECT_EQ(record().value(QStringLiteral("COMENT_NARUSH")).toString(), QStringLiteral("набрано, не сохранено"));
    EXPECT_EQ(record().value(QStringLiteral("VID_NAKAZAN")).toInt(), 1);
    // The card's document list has as many rows as there were uncancelled documents before the
    // call.
    EXPECT_EQ(docs().rowCount(), documents);
}

TEST_F(DocumentCreationTest, LongApplicantIsStoredWholeAndTooLongTextIsRefused)
{
    const int id = preparedCase();
    openCard(id);
    QVariantMap values = completeValues(*page(23));
    // The applicant text is long; it must be stored in ZAYAVITEL unchanged.
    const QString applicant = QStringLiteral("гражданина, Константинопольского Александра Вячеславовича, проживающего по адресу: "
                                             "г. Энск, ул. Первомайская, д. 1");
    values.insert(QStringLiteral("Zayavitel_Otvod"), applicant);
    const auto created = create(23, values);
    ASSERT_TRUE(created);
    EXPECT_EQ(stored(QStringLiteral("select ZAYAVITEL from OTVOD where ID_DOC_DELO = :ID"), {{"ID", *created}}).toString(), applicant);

    const int second = preparedCase();
    record().cancel();
    openCard(second);
    // 1100 characters is more than the 1024 the refusal message names.
    values.insert(QStringLiteral("Osnov_Otvod"), QString(1100, QLatin1Char('x')));
    dialogs.clear();
    EXPECT_FALSE(create(23, values));
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().front().contains(QStringLiteral("1024 знаков"))) << dialogs.texts().front().toStdString();
    // The refused call leaves no OTVOD row for the second case.
    EXPECT_EQ(detailRows(QStringLiteral("OTVOD"), second), 0);
}

} // namespace
