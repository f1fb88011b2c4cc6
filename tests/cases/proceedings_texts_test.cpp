// The texts of the proceedings pages, and what the pages of a case see of
// its stored documents: which pages are formed and the values they show.
#include "cases/formed_documents.h"
#include "cases/proceedings_texts.h"
#include "data/data_module.h"
#include "support/data_module_fixture.h"
#include "support/scripted_dialogs.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

using namespace zelvar;
using namespace zelvar::test;
namespace pr = zelvar::proceedings;

namespace {

// The reporter item: when there is no unit it goes in the bracket, and with no person at all it is
// the whole result.
const QString kReporterItem = QStringLiteral("Лицо, составившее протокол об АП");

// Wraps a plain text result as a successful declension, so plain builders and declining ones share
// the table below.
text::DeclensionResult ok(const QString &t) { return {text::DeclensionOk, t}; }

// One row of the table: a label for SCOPED_TRACE, the result already computed, and the text it
// must equal.
struct TextCase
{
    const char *name;
    text::DeclensionResult actual;
    QString expected;
};

TEST(ProceedingsTexts, ComposeThePageValues)
{
    // Worked rows: officialText adds the bracket only when both post and organ are given, and uses
    // initials ("И. П."), dropping any missing part; organText treats a blank address as none;
    // reporterText declines the surname (Иванов → Иванова) with a double space before the
    // initials.
    const TextCase cases[] = {
        {"official with post and organ",
         ok(pr::officialText(QStringLiteral("Иванов"), QStringLiteral("Иван"), QStringLiteral("Петрович"), QStringLiteral("Начальник"),
                             QStringLiteral("Отдел МВД"))),
         QStringLiteral("Иванов И. П.(Начальник, Отдел МВД)")},
        {"official without organ",
         ok(pr::officialText(QStringLiteral("Иванов"), QStringLiteral("Иван"), QStringLiteral("Петрович"), QStringLiteral("Начальник"), {})),
         QStringLiteral("Иванов И. П.")},
        {"official without post",
         ok(pr::officialText(QStringLiteral("Иванов"), QStringLiteral("Иван"), QStringLiteral("Петрович"), {}, QStringLiteral("Отдел МВД"))),
         QStringLiteral("Иванов И. П.")},
        {"official without name and patronymic",
         ok(pr::officialText(QStringLiteral("Иванов"), {}, {}, QStringLiteral("Начальник"), QStringLiteral("Отдел МВД"))),
         QStringLiteral("Иванов(Начальник, Отдел МВД)")},
        {"official without patronymic", ok(pr::officialText(QStringLiteral("Иванов"), QStringLiteral("Иван"), {}, {}, {})),
         QStringLiteral("Иванов И.")},
        {"organ without address", ok(pr::organText(QStringLiteral("Отдел МВД"), QStringLiteral("  "))), QStringLiteral("Отдел МВД")},
        {"organ with address", ok(pr::organText(QStringLiteral("Отдел МВД"), QStringLiteral("ул. Мира, 1"))),
         QStringLiteral("Отдел МВД (ул. Мира, 1)")},
        {"meeting", ok(pr::meetingText(7, QDateTime(QDate(2026, 4, 9), QTime(9, 30)))),
         QStringLiteral("Заседание адм.комиссии №7, 09.04.2026")},
        {"person with status", ok(pr::personWithStatus(QStringLiteral("Свидетель"), QStringLiteral("Сидоров С.С."))),
         QStringLiteral("Свидетель, Сидоров С.С.")},
        {"person without status", ok(pr::personWithStatus(QString(), QStringLiteral("Сидоров С.С."))), QStringLiteral("Сидоров С.С.")},
        {"offender: a woman",
         pr::offenderInGenitive(pr::kNaturalPerson, QStringLiteral("Ж"), {}, QStringLiteral("Петрова"), QStringLiteral("Анна"),
                                QStringLiteral("Сергеевна")),
         QStringLiteral("гражданки, Петровой Анны Сергеевны")},
        {"offender: a man",
         pr::offenderInGenitive(pr::kNaturalPerson, QStringLiteral("М"), {}, QStringLiteral("Иванов"), QStringLiteral("Иван"),
                                QStringLiteral("Петрович")),
         QStringLiteral("гражданина, Иванова Ивана Петровича")},
        {"offender: a natural person of unknown sex",
         pr::offenderInGenitive(pr::kNaturalPerson, {}, {}, QStringLiteral("Иванов"), QStringLiteral("Иван"), QStringLiteral("Петрович")),
         QStringLiteral("Иванова Ивана Петровича")},
        {"offender: a legal entity",
         pr::offenderInGenitive(pr::kLegalEntity, {}, QStringLiteral("ООО \"Ромашка\""), QStringLiteral("Иванов"), QStringLiteral("Иван"),
                                QStringLiteral("Петрович")),
         QStringLiteral("руководителя ООО \"Ромашка\", Иванова Ивана Петровича")},
        {"offender: an official",
         pr::offenderInGenitive(pr::kOfficial, QStringLiteral("М"), {}, QStringLiteral("Иванов"), QStringLiteral("Иван"),
                                QStringLiteral("Петрович")),
         QStringLiteral("должностного лица, Иванова Ивана Петровича")},
        {"member with the name in the genitive",
         pr::memberWithDeclinedName(QStringLiteral("Член административной комиссии"), QStringLiteral("Петровой А.С.")),
         QStringLiteral("Члена административной комиссии, Петровой А.С.")},
        {"member with the full name",
         pr::memberInGenitive(QStringLiteral("Член административной комиссии"), QStringLiteral("Петрова Анна Сергеевна")),
         QStringLiteral("Члена административной комиссии, Петровой Анны Сергеевны")},
        {"reporter with a unit",
         pr::reporterText(QStringLiteral("Отдел полиции"), QStringLiteral("Иванов"), QStringLiteral("Иван"), QStringLiteral("Петрович"),
                          kReporterItem),
         QStringLiteral("Иванова  И.П. (Отдел полиции)")},
        {"reporter without a unit: the item in the bracket",
         pr::reporterText({}, QStringLiteral("Иванов"), QStringLiteral("Иван"), QStringLiteral("Петрович"), kReporterItem),
         QStringLiteral("Иванова  И.П. (Лицо, составившее протокол об АП)")},
        {"reporter known by the surname alone", pr::reporterText({}, QStringLiteral("Иванов"), {}, {}, kReporterItem),
         QStringLiteral("Иванова (Лицо, составившее протокол об АП)")},
        {"reporter without a person", pr::reporterText(QStringLiteral("Отдел полиции"), {}, {}, {}, kReporterItem),
         QStringLiteral("Отдел полиции")},
    };
    // Each row must both report success and give the expected text.
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.actual.ok());
        EXPECT_EQ(c.actual.text, c.expected);
    }
}

// ---- over the database ----

class FormedDocumentsTest : public DataModuleFixture
{
protected:
    // Unlike caseOf in the tab tests, no protocol document is added here, so only the documents a
    // test inserts exist.
    int newCase(const QVariantMap &values = {})
    {
        QVariantMap all{{QStringLiteral("STATUS_DELO"), 1}};
        all.insert(values);
        return insert(QStringLiteral("REG_POST"), all);
    }
    int document(int caseId, int kind, const QVariantMap &values = {})
    {
        QVariantMap all{{QStringLiteral("ID_REG"), caseId}, {QStringLiteral("TIP_DOC"), kind}};
        all.insert(values);
        return insert(QStringLiteral("DOC_DELO"), all);
    }
    // A nullopt from storedValues fails the test and gives an empty map; an empty map it returns
    // itself passes.
    QVariantMap valuesOf(int page, int caseId, const QVariant &documentId = {})
    {
        // documentId is null by default, letting storedValues choose the case's document for the
        // page itself.
        const std::optional<QVariantMap> values = FormedDocuments(*dm).storedValues(page, caseId, documentId);
        EXPECT_TRUE(values);
        return values.value_or(QVariantMap());
    }
};

TEST_F(FormedDocumentsTest, PagesWithDocumentsAreFormedAndCancelledOnesAreNot)
{
    const int caseId = newCase();
    document(caseId, 27);                                                   // the protocol: no page
    document(caseId, 0);                                                    // call to the hearing
    document(caseId, 8, {{QStringLiteral("PR_OTMENA"), 1}});                // a cancelled decision
    document(caseId, 8, {{QStringLiteral("PR_EDITED"), 1}});                // the decision in force, corrected
    // A second case, so each case's pages must come only from its own documents.
    const int other = newCase();
    document(other, 8, {{QStringLiteral("PR_OTMENA"), 1}});
    document(other, 22, {{QStringLiteral("PR_EDITED"), 0}});

    // Maps each formed page to whether its document was corrected; for this case that is kind 0
    // with false and kind 8 with true.
    const auto pages = FormedDocuments(*dm).formedPages(caseId);
    ASSERT_TRUE(pages);
    // The cancelled decision is left out and the one in force with PR_EDITED gives true; the
    // protocol (27) gives no entry.
    EXPECT_EQ(*pages, (QMap<int, bool>{{0, false}, {8, true}}));

    const auto otherPages = FormedDocuments(*dm).formedPages(other);
    ASSERT_TRUE(otherPages);
    // For the other case the cancelled decision is left out, and PR_EDITED 0 counts as not
    // corrected.
    EXPECT_EQ(*otherPages, (QMap<int, bool>{{22, false}}));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(FormedDocumentsTest, CallToTheHearingShowsItsMeetingAndHearingDate)
{
    const int meeting = insert(QStringLiteral("ZASEDAN_KOMISS"),
                               {{"N_KOMISS", 41}, {"D_KOMISS", QDateTime(QDate(2026, 4, 10), QTime(9, 0))}});
    const int caseId = newCase({{"ID_ZASEDAN_KOMISS", meeting}, {"DATA_RASS_PROT", QDateTime(QDate(2026, 4, 10), QTime(14, 30))}});
    // A cancelled call with number 1; the values must come from the one in force, number 15.
    document(caseId, 0, {{"PR_OTMENA", 1}, {"N_DOC", QStringLiteral("1")}});
    const int doc = document(caseId, 0, {{"DATA_DOC", QDate(2026, 3, 20)}, {"N_DOC", QStringLiteral("15")}});

    // Reads page 0 for the case with no document id given.
    const QVariantMap values = valuesOf(0, caseId);

    EXPECT_EQ(values.value("DOC_ID").toInt(), doc);
    EXPECT_EQ(values.value("D_Opred").toString(), QStringLiteral("20.03.2026"));
    EXPECT_EQ(values.value("Nom_Opred").toString(), QStringLiteral("15"));
    // The meeting text uses the meeting's number and day, while D_Rass and T_Rass come from the
    // case's hearing date: 14:30, not the meeting's 9:00.
    EXPECT_EQ(values.value("Zasedan_Komiss").toString(), QStringLiteral("Заседание адм.комиссии №41, 10.04.2026"));
    EXPECT_EQ(values.value("D_Rass").toString(), QStringLiteral("10.04.2026"));
    EXPECT_EQ(values.value("T_Rass").toString(), QStringLiteral("14:30"));
    // a page whose document the case does not have, and a page with nothing stored
    EXPECT_TRUE(valuesOf(8, caseId).isEmpty());
    // A kind-18 document with nothing else stored for it: page 18 still gives an empty map.
    document(caseId, 18);
    EXPECT_TRUE(valuesOf(18, caseId).isEmpty());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(FormedDocumentsTest, RecusalShowsTheMemberInTheGenitiveOrSaysTheMemberIsNotFound)
{
    struct Recusal
    {
        const char *name;
        QVariant memberLeft;  // a member who has left is no longer in the list
        int granted;
        QString decision;
    };
    // One serving member who is refused, and one member who left in 2020 and is granted.
    const Recusal cases[] = {
        {"a serving member, refused", QVariant(), 0, QStringLiteral("Отказать в удовлетворении заявления")},
        {"a member who has left, granted", QDate(2020, 12, 31), 1, QStringLiteral("Удовлетворить заявление")},
    };
    for (const Recusal &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        // A new member each pass, with the genitive surname in FAM_AK_RP.
        const int member = insert(QStringLiteral("SP_ADMK"), {{"FAM_AK", QStringLiteral("Петрова")}, {"NAME_AK", QStringLiteral("Анна")},
                                                              {"OTCH_AK", QStringLiteral("Сергеевна")}, {"FAM_AK_RP", QStringLiteral("Петровой")},
                                                              {"DOLGN", 4}, {"DK", c.memberLeft}});
        const int caseId = newCase();
        // The recusal is a kind-24 document, read through page 23.
        const int doc = document(caseId, 24, {{"DATA_DOC", QDate(2026, 5, 6)}, {"N_DOC", QStringLiteral("3-О")}});
        insert(QStringLiteral("OTVOD"), {{"ID_DOC_DELO", doc}, {"ID_SP_ADMK", member}, {"SODERG_OTVOD", QStringLiteral("Родство\nс нарушителем")},
                                         {"PR_OTVOD", c.granted}, {"ZAYAVITEL", QStringLiteral("Иванов И.И.")},
                                         {"DATA_ZAYVLEN_OTVOD", QDate(2026, 5, 4)}});

        // Reads the recusal page, where the member's name has to be found through the OTVOD row.
        const QVariantMap values = valuesOf(23, caseId);

        EXPECT_EQ(values.value("DOC_ID").toInt(), doc);
        EXPECT_EQ(values.value("D_Opred_Otvod").toString(), QStringLiteral("06.05.2026"));
        EXPECT_EQ(values.value("Nom_Opred_Otvod").toString(), QStringLiteral("3-О"));
        EXPECT_EQ(values.value("Zayavitel_Otvod").toString(), QStringLiteral("Иванов И.И."));
        EXPECT_EQ(values.value("D_Zayavlen_Otvod").toString(), QStringLiteral("04.05.2026"));
        // The reason text comes through as stored, line break included.
        EXPECT_EQ(values.value("Osnov_Otvod").toString(), QStringLiteral("Родство\nс нарушителем"));
        // PR_OTVOD 0 gives the refusal and 1 gives the granting.
        EXPECT_EQ(values.value("pr_Otvod").toString(), c.decision);
        if (c.memberLeft.isNull()) {
            // Built from FAM_AK_RP and the initials: "Петровой А.С.".
            EXPECT_EQ(values.value("FIO_Dolgn").toString(), QStringLiteral("Члена административной комиссии, Петровой А.С."));
            EXPECT_TRUE(dialogs.shown().isEmpty());
        } else {
            // A member who has left is not found, so FIO_Dolgn is missing and one error dialog is
            // shown, while the other values are still filled.
            EXPECT_FALSE(values.contains("FIO_Dolgn"));
            ASSERT_EQ(dialogs.shown().size(), 1);
            EXPECT_EQ(dialogs.shown().front().caption, QStringLiteral("Ошибка!"));
            EXPECT_EQ(dialogs.shown().front().text,
                      QStringLiteral("Не найдено должностное лицо, в отношении\n\r которого рассматривается отвод (самоотвод)!"));
        }
    }
}

TEST_F(FormedDocumentsTest, CorrectionShowsTheDocumentsItCorrected)
{
    const int caseId = newCase();
    const int call = document(caseId, 0);
    const int decision = document(caseId, 8);
    const int letter = document(caseId, 28);
    // Each correction is a kind-25 document with an OPRED_ISPRAVLEN row, plus one EDITED_DOC row
    // per corrected document.
    auto correction = [&](const QString &number, const QVariantList &corrected) {
        const int doc = document(caseId, 25, {{"DATA_DOC", QDate(2026, 6, 1)}, {"N_DOC", number}});
        const int ispravlen = insert(QStringLiteral("OPRED_ISPRAVLEN"), {{"ID_DOC_DELO", doc}, {"SODERG_ISPRAVLEN", QStringLiteral("Опечатка в дате")},
                                                                         {"OPRED_ISPRAVLEN", QStringLiteral("Исправить дату")}});
        for (const QVariant &id : corrected)
            insert(QStringLiteral("EDITED_DOC"), {{"ID_OPRED_ISPRAVLEN", ispravlen}, {"ID_DOC_DELO", id}});
        return doc;
    };
    const int first = correction(QStringLiteral("1-И"), {call, decision});
    const int second = correction(QStringLiteral("2-И"), {letter});

    // The case has two corrections, so the document id chooses which one the page shows.
    const QVariantMap values = valuesOf(24, caseId, first);
    EXPECT_EQ(values.value("DOC_ID").toInt(), first);
    EXPECT_EQ(values.value("Nom_Opred_Ispravlen").toString(), QStringLiteral("1-И"));
    EXPECT_EQ(values.value("D_Opred_Ispravlen").toString(), QStringLiteral("01.06.2026"));
    EXPECT_EQ(values.value("Opiski").toString(), QStringLiteral("Опечатка в дате"));
    EXPECT_EQ(values.value("Opred_Komiss").toString(), QStringLiteral("Исправить дату"));
    // One line per corrected document, its name followed by "(ID=n)", joined by line breaks: the
    // call first, then the decision.
    EXPECT_EQ(values.value("Doc_Delo").toString(),
              QStringLiteral("Определение о назначении времени и места рассмотрения дела об АП (пп.1 п.1 ст.29.4) (ID=%1)\n"
                             "Постановление о назначении административного наказания (пп.1 п.1 ст.29.9) (ID=%2)")
                  .arg(call)
                  .arg(decision));

    // The second correction lists only the letter, not the first correction's documents.
    const QVariantMap other = valuesOf(24, caseId, second);
    EXPECT_EQ(other.value("Nom_Opred_Ispravlen").toString(), QStringLiteral("2-И"));
    EXPECT_EQ(other.value("Doc_Delo").toString(),
              QStringLiteral("Сопроводительное письмо к постановлению по делу об АП (ID=%1)").arg(letter));
}

TEST_F(FormedDocumentsTest, ReviewAndEnforcementShowTheirDetailRows)
{
    const int organ = insert(QStringLiteral("SP_ORG"), {{"NAIM_ORG", QStringLiteral("Районный суд")}, {"ADRESS_ORG", QStringLiteral("ул. Мира, 1")}});
    const int post = insert(QStringLiteral("SP_DOLGN_ORG"), {{"NAIM", QStringLiteral("Судья")}});
    // A judge of the court organ, so Upolnom_Org is built as in officialText: "Смирнов О.
    // И.(Судья, Районный суд)".
    const int judge = insert(QStringLiteral("SP_UPOLNOM_ORG"), {{"FAM_U", QStringLiteral("Смирнов")}, {"NAME_U", QStringLiteral("Олег")},
                                                                {"OTCH_U", QStringLiteral("Ильич")}, {"ID_SP_ORG", organ},
                                                                {"ID_SP_DOLGN_ORG", post}});
    const int ssp = insert(QStringLiteral("SP_SSP"), {{"NAIM_SSP", QStringLiteral("Отдел судебных приставов №2")}});
    const int caseId = newCase({{"ID_SP_SSP", ssp}});

    // The kind-17 document supplies the review number and date, while OUT_DOC supplies the date
    // and number of the decision being reviewed.
    const int cancel = document(caseId, 17, {{"DATA_DOC", QDate(2026, 7, 2)}, {"N_DOC", QStringLiteral("П-5")}});
    insert(QStringLiteral("OUT_DOC"), {{"ID_DOC_DELO", cancel}, {"N_DOC", QStringLiteral("12-44")}, {"DATA_DOC", QDate(2026, 7, 1)},
                                       {"ID_SP_UPOLNOM_ORG", judge}});
    // The organ named here supplies Naim_Podved, built as in organText with its address in
    // brackets.
    insert(QStringLiteral("OPRED_PODVED"), {{"ID_DOC_DELO", cancel}, {"ID_SP_ORG", organ}, {"SODERG_PODVED", QStringLiteral("По месту жительства")}});
    const QVariantMap review = valuesOf(17, caseId);
    EXPECT_EQ(review.value("D_Opred_Podved").toString(), QStringLiteral("02.07.2026"));
    EXPECT_EQ(review.value("Nom_Opred_Podved").toString(), QStringLiteral("П-5"));
    EXPECT_EQ(review.value("D_Doc_Post_Otmena").toString(), QStringLiteral("01.07.2026"));
    EXPECT_EQ(review.value("Nom_Reshen_Otmena").toString(), QStringLiteral("12-44"));
    EXPECT_EQ(review.value("Upolnom_Org").toString(), QStringLiteral("Смирнов О. И.(Судья, Районный суд)"));
    EXPECT_EQ(review.value("Naim_Podved").toString(), QStringLiteral("Районный суд (ул. Мира, 1)"));
    EXPECT_EQ(review.value("Osnov_Podved").toString(), QStringLiteral("По месту жительства"));

    // Enforcement is a kind-29 document, read through page 26; FSSP comes from the case's SP_SSP.
    const int enforcement = document(caseId, 29, {{"DATA_DOC", QDate(2026, 8, 3)}, {"N_DOC", QStringLiteral("ИП-9")}});
    const int ip = insert(QStringLiteral("IP"), {{"ID_DOC_DELO", enforcement}, {"DATA_IP", QDate(2026, 8, 3)}, {"NOM_IP", QStringLiteral("ИП-9")}});
    const QVariantMap open = valuesOf(26, caseId);
    EXPECT_EQ(open.value("D_IP").toString(), QStringLiteral("03.08.2026"));
    EXPECT_EQ(open.value("Nom_IP").toString(), QStringLiteral("ИП-9"));
    EXPECT_EQ(open.value("FSSP").toString(), QStringLiteral("Отдел судебных приставов №2"));
    EXPECT_EQ(open.value("IP_ID").toInt(), ip);
    // The IP is open, so its end date and end ground are still null.
    EXPECT_TRUE(open.value("DATA_OKONCH_IP").isNull());
    EXPECT_TRUE(open.value("ID_OSNOVAN_OKONCH_IP").isNull());
}

TEST_F(FormedDocumentsTest, ReporterOfACaseIsTheAuthorisedPersonWithTheUnitAboveIt)
{
    const int unit = insert(QStringLiteral("SP_PODRAZDELEN"), {{"NAIM_PODRAZDELEN", QStringLiteral("Отдел полиции")}});
    const int person = insert(QStringLiteral("SP_UPOLNOM"), {{"FAM_U", QStringLiteral("Иванов")}, {"NAME_U", QStringLiteral("Иван")},
                                                             {"OTCH_U", QStringLiteral("Петрович")}, {"ID_SP_PODRAZDELEN", unit}});
    // A small tree: the unit at the top, the person under it, and a second row for the same person
    // with no parent.
    const int unitRow = insert(QStringLiteral("STRUCTURA"), {{"ID_ITEM", unit}});
    const int personRow = insert(QStringLiteral("STRUCTURA"), {{"ID_PARENT", unitRow}, {"ID_ITEM", person}});
    const int topRow = insert(QStringLiteral("STRUCTURA"), {{"ID_ITEM", person}});

    // From the person's row, the unit above gives the bracket.
    EXPECT_EQ(pr::reporterOfCase(*dm, personRow, kReporterItem), QStringLiteral("Иванова  И.П. (Отдел полиции)"));
    // With no parent, the reporter item goes in the bracket instead.
    EXPECT_EQ(pr::reporterOfCase(*dm, topRow, kReporterItem), QStringLiteral("Иванова  И.П. (Лицо, составившее протокол об АП)"));
    // With no row at all, the result is the reporter item alone.
    EXPECT_EQ(pr::reporterOfCase(*dm, QVariant(), kReporterItem), kReporterItem);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

} // namespace
