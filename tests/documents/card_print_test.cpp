// "Печать" on the proceedings pages of the case card, over the real
// database, the shipped templates and the word-processor session played by
// the scripted dialogs: every page's checks, request and mark, the order in
// which a failure is told, and that a mark is written only for a document
// that was shown.
#include "app/tf_main.h"
#include "cases/proceedings_page.h"
#include "cases/proceedings_page_view.h"
#include "cases/proceedings_tab.h"
#include "cases/tf_reg_prot.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "documents/card_print.h"
#include "documents/card_print_command.h"
#include "documents/case_document.h"
#include "documents/template_catalog.h"
#include "documents/word_session.h"
#include "documents/zelvar_panel_user.h"
#include "support/case_card_runner.h"
#include "support/data_module_fixture.h"
#include "support/test_database.h"
#include "support/test_office.h"
#include "documents/document_file.h"
#include "documents/document_printer.h"
#include "documents/office_printer.h"
#include "documents/oo_writer.h"
#include "documents/print_recipes.h"
#include "ui/dialogs.h"
#include "ui/param_list.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <set>

// Lets gtest failure messages show QString values as quoted UTF-8 text instead of raw object
// bytes.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace zelvar::documents {
namespace {

using proceedings::PageField;

// The card form of each printing procedure: its arguments after File_Name.
const std::map<QString, QStringList> kProcedureArguments{
    {"Print_Opred_Izv_Word", {"D_Opred", "D_Rass", "T_Rass", "Adress_Plat", "FIO_Opred", "FIO_Izv"}},
    {"Print_Opred_Istreb_Word", {"tempD_Opred_Istreb", "Nom_Opred_Istreb", "Subject_Istreb", "SODERG_Istreb", "Dop_Doc_Istreb", "FIO_Opred"}},
    {"Print_Opred_Otlogen_Word", {"tempD_Opred_Otlogen", "Nom_Opred_Otlogen", "D_Rass", "T_Rass", "COMMENT_OTLOGEN", "FIO_Opred"}},
    {"Print_Opred_Vozvrat_Word", {"D_Opred", "Nomer_Opred_Vozvr", "Obosnov_Vozvr", "FIO_Predsedatel"}},
    {"Print_Opred_Podved_Word", {"tempD_Opred_Podved", "Nom_Opred_Podved", "SODERG_PODVED", "Naim_Podved", "FIO_Opred"}},
    {"Print_Post_Word", {"FIO_Predsedatel", "FIO_Secretar"}},
    {"Print_Opred_Privod_Word", {"tempD_Opred_Privod", "Nom_Opred_Privod", "User_Privod", "Ispolnitel_Privod", "FIO_Opred"}},
    {"Print_Doc_Prot_Rass_Word", {"FIO_Predsedatel", "FIO_Secretar"}},
    {"Print_Izv_Kvit_Word", {"Adress_Plat"}},
    {"Print_Doc_SSP_Word", {"D_Doc_FSSP", "Nom_Doc_FSSP", "FIO_Secretar"}},
    {"Print_Post_prekr_Ispoln_Word", {"tempD_Post_Prekr_Ispoln", "Nom_Opred_Prekr_Ispoln", "Osnovan_Prekr", "Soderg_Prekr_Ispoln", "FIO_Opred"}},
    {"Print_Opred_Otvod_Word", {"tempD_Opred_Otvod", "Nom_Opred_Otvod", "Reshen_Otvod", "tempD_Zayavlen_Otvod", "Zayavitel_Otvod",
                                "FIO_Otvod", "Osnovan_Otvod", "FIO_Opred"}},
    {"Print_Opred_Ispravlen_Word", {"tempD_Opred_Ispravlen", "Nom_Opred_Ispravlen", "Soderg_Ispravlen", "Opred_Ispravlen", "FIO_Opred"}},
    {"Print_Sopr_Post_Word", {"tempD_Sopr_Post", "N_Sopr_Post", "Adress_Plat", "FIO_Secretar"}},
};

// One card page that prints, as the tests expect it to be described.
struct Expected
{
    int page;
    // The document kind (TIP_DOC) the page prints. It equals the page index except for pages 23,
    // 24 and 25, which print kinds 24, 25 and 28.
    int kind;
    const char *procedure;
    // The REG_POST column set to 1 once the document is shown; an empty text means the page marks
    // nothing.
    const char *mark;
    // Compared with CardPage::alwaysWord(). Page 0 has it set, and the office-suite test shows
    // page 0 still going through the word processor when Export_proc2 is 1.
    bool alwaysWord;
    // Compared with the negation of requiresDocument(). These pages print with no DOC_DELO row of
    // their kind, saving the case first and leaving it unmarked.
    bool printsBeforeForming;
};
// Pages 10, 18, 19, 20 and 26 are left out. The first test checks that exactly the listed pages
// have a CardPage, and that the left-out ones answer with a "печатная форма не предусмотрена"
// message. Page 2 and page 22 share Print_Opred_Otlogen_Word, but only page 2 marks.
const Expected kPages[] = {
    {0, 0, "Print_Opred_Izv_Word", "PR_PRINT_OPRED_IZV", true, false},
    {1, 1, "Print_Opred_Istreb_Word", "", true, false},
    {2, 2, "Print_Opred_Otlogen_Word", "PR_PRINT_OPRED_IZV", false, false},
    {3, 3, "Print_Opred_Vozvrat_Word", "", false, false},
    {4, 4, "Print_Opred_Podved_Word", "", false, false},
    {5, 5, "Print_Post_Word", "PR_PRINT_POST", false, true},
    {6, 6, "Print_Opred_Privod_Word", "", false, false},
    {7, 7, "Print_Doc_Prot_Rass_Word", "PR_PRINT_PROT_RASS", true, true},
    {8, 8, "Print_Post_Word", "PR_PRINT_POST", false, true},
    {9, 9, "Print_Post_Word", "PR_PRINT_POST", false, true},
    {11, 11, "Print_Opred_Podved_Word", "", false, false},
    {12, 12, "Print_Izv_Kvit_Word", "PR_PRINT_IZV_KVIT", false, false},
    {13, 13, "Print_Doc_SSP_Word", "PR_PRINT_DOC_SSP", false, false},
    {14, 14, "Print_Post_Word", "PR_PRINT_POST", false, true},
    {15, 15, "Print_Post_Word", "PR_PRINT_POST", false, true},
    {16, 16, "Print_Post_Word", "PR_PRINT_POST", false, true},
    {17, 17, "Print_Opred_Podved_Word", "", false, false},
    {21, 21, "Print_Post_prekr_Ispoln_Word", "", false, false},
    {22, 22, "Print_Opred_Otlogen_Word", "", false, false},
    {23, 24, "Print_Opred_Otvod_Word", "", false, false},
    {24, 25, "Print_Opred_Ispravlen_Word", "", false, false},
    {25, 28, "Print_Sopr_Post_Word", "", false, false},
};

// Takes the list by value, so the caller's list is untouched; used to compare argument lists
// regardless of their order.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Fixture over the data module with shipped templates, a commission member and a word-processor
// session whose dialogs are scripted.
class CardPrintTest : public test::DataModuleFixture
{
protected:
    LocalConfig config() const override
    {
        LocalConfig c = DataModuleFixture::config();
        // Templates are copied under this shared folder in SetUp, in its Шаблоны subfolder.
        c.dataPath = localFolder + QStringLiteral("/shared");
        c.wordProcessor = QStringLiteral("sh");  // found everywhere; the scripted dialogs start nothing
        // the office suite of the test run (started by the tests that use it)
        c.officeSuite = test::TestOffice::program();
        c.officePipe = test::TestOffice::pipe();
        c.officeHeadless = true;
        return c;
    }

    // SetUp copies every shipped .odt template into shared/Шаблоны. QFile::copy does not overwrite
    // a file already there, so a template removed by one test is copied anew only into a fresh
    // folder.
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        templates = localFolder + QStringLiteral("/shared/Шаблоны");
        QDir().mkpath(templates);
        const QDir shipped(QStringLiteral(ZELVAR_TEMPLATES_DIR));
        for (const QString &file : shipped.entryList({QStringLiteral("*.odt")}, QDir::Files))
            QFile::copy(shipped.filePath(file), templates + QLatin1Char('/') + file);
        // The commission the documents name: printing refuses without one.
        insert(QStringLiteral("SP_ADMK"), {{"FAM_AK", QStringLiteral("Гречко")}, {"NAME_AK", QStringLiteral("Анна")},
                                           {"OTCH_AK", QStringLiteral("Викторовна")}, {"DOLGN", 1}});
        // Set through setParam so the value found before is recorded for TearDown; "1" selects the
        // office suite and "2" is reported as unknown in the office-suite test.
        setParam(QStringLiteral("Export_proc2"), QStringLiteral("0"));
        session = std::make_unique<WordSession>(*dm);
        // A zero hand-over wait keeps the tests from pausing each time a document is handed to the
        // word processor.
        session->setHandOverWait(std::chrono::milliseconds(0));
    }

    // Order: the tab's printer is cleared and the session released before the parameters are
    // written back and the data module is torn down.
    void TearDown() override
    {
        ProceedingsTab::setPrinter({});
        session.reset();
        // Writes each saved value back through the other connection, in the order the setParam
        // calls saved them.
        for (const auto &[name, value] : savedParams)
            test::run(*other, QStringLiteral("update PARAMS set VALUE_PARAM = :V where NAME = :N"),
                      {{QStringLiteral("V"), value}, {QStringLiteral("N"), name}});
        DataModuleFixture::TearDown();
    }

    // Records the value stored before overwriting it, so each call adds one entry for TearDown;
    // calling it twice for one name records two entries.
    void setParam(const QString &name, const QVariant &value)
    {
        savedParams.emplace_back(name, stored(QStringLiteral("select VALUE_PARAM from PARAMS where NAME = :N"), {{QStringLiteral("N"), name}}));
        test::run(*other, QStringLiteral("update PARAMS set VALUE_PARAM = :V where NAME = :N"),
                  {{QStringLiteral("V"), value}, {QStringLiteral("N"), name}});
    }

    // Builds a REG_POST row with a full set of defaults, and any key in extra replaces its
    // default. For example, {"NARUSHEN", 7} replaces 2.
    int makeCase(const QVariantMap &extra = {})
    {
        // Static, so every case made in the process gets a distinct NN: 810001, 810002, and so on
        // across all tests.
        static int nn = 810000;
        // A new ground for each case. Its NAIM_ST comes back as Osnovan_Prekr on page 21.
        const int ground = insert(QStringLiteral("SP_STAT_KOAP"), {{"NAIM_ST", QStringLiteral("истечение срока давности")}, {"GROUP_OSNOVAN", 3}});
        QVariantMap row{{"NN", ++nn}, {"STATUS_DELO", 1}, {"NARUSHEN", 2}, {"N_PROTOKOL", QStringLiteral("ПР-11")},
                        {"FAM", QStringLiteral("Смирнова")}, {"NAME", QStringLiteral("Анна")}, {"OTCH", QStringLiteral("Сергеевна")},
                        {"SEX", QStringLiteral("Ж")}, {"DATA_ROJDEN", QDate(1980, 3, 4)}, {"M_ROJDEN", QStringLiteral("г. Тула")},
                        {"ADRESSMG", QStringLiteral("ул. Мира, 1")}, {"DATA_RASS_PROT", QDateTime(QDate(2026, 9, 1), QTime(10, 0))},
                        {"OBOSNOV_VOZVR", QStringLiteral("неполнота материалов")}, {"ID_SP_ST_KOAP", ground},
                        {"COMENT_PREKR", QStringLiteral("штраф уплачен")}};
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            row.insert(it.key(), it.value());
        return insert(QStringLiteral("REG_POST"), row);
    }
    // Adds a DOC_DELO row dated 20.08.2026 and numbered "7". storedArguments later reads these
    // values back as the date and number of the postponement.
    int addDocument(int caseId, int kind)
    {
        const int id = insert(QStringLiteral("DOC_DELO"), {{"ID_REG", caseId}, {"TIP_DOC", kind}, {"DATA_DOC", QDate(2026, 8, 20)},
                                                           {"N_DOC", QStringLiteral("7")}});
        // Kinds 2 and 22 also get an OPRED_OTLOGEN row. Its new hearing time, 01.09.2026 10:00,
        // becomes D_Rass and T_Rass, and its comment becomes COMMENT_OTLOGEN.
        if (kind == 2 || kind == 22)
            insert(QStringLiteral("OPRED_OTLOGEN"), {{"ID_DOC_DELO", id}, {"COMMENT_OTLOGEN", QStringLiteral("болезнь")},
                                                     {"DATA_RASS_PROT_OLD", QDateTime(QDate(2026, 8, 25), QTime(9, 0))},
                                                     {"DATA_RASS_PROT_NEW", QDateTime(QDate(2026, 9, 1), QTime(10, 0))}});
        return id;
    }
    // The card open on the case, as "Печать" finds it.
    void openCase(int caseId)
    {
        // The case list is reopened with room for 500 rows, then the case is located in it, then
        // the record and its documents are opened. A failed ASSERT here returns only from this
        // helper, not from the calling test.
        Dataset &list = ds(QStringLiteral("dSpisok_Reg_Post"));
        list.close();
        list.setParam(QStringLiteral("CNT_GRID"), 500);
        ASSERT_TRUE(list.open());
        ASSERT_TRUE(list.locate({QStringLiteral("ID")}, {caseId}));
        ASSERT_TRUE(ds(QStringLiteral("dReg_post")).open());
        ASSERT_TRUE(ds(QStringLiteral("dDoc_Delo")).open());
    }

    // Values as a careful user leaves the page: dates, times, chosen items
    // and texts everywhere.
    static QVariantMap goodValues(int page)
    {
        // Every DATE param gets "05.09.2026", every TIME MASK param gets "11:30", and every other
        // param gets "Значение " plus its name. For example, cbAdress_Plat gets "Значение
        // cbAdress_Plat", which is then passed as Adress_Plat.
        QVariantMap values;
        for (const proceedings::PageParam &p : proceedings::page(page)->params) {
            if (p.cls == QLatin1String("DATE"))
                values.insert(p.name, QStringLiteral("05.09.2026"));
            else if (p.cls == QLatin1String("TIME MASK"))
                values.insert(p.name, QStringLiteral("11:30"));
            else
                values.insert(p.name, QStringLiteral("Значение ") + p.name);
        }
        // Memo fields get "Текст " plus their name; page 1's Osnov_Istreb becomes SODERG_Istreb as
        // "Текст Osnov_Istreb".
        for (const PageField &f : proceedings::page(page)->fields)
            if (f.kind == PageField::Kind::Memo)
                values.insert(f.name, QStringLiteral("Текст ") + f.name);
        return values;
    }

    // Runs the whole command: checks, messages through the scripted dialogs, the print and the
    // mark. It returns false whenever a message stops it.
    bool print(int page, int caseId, const QVariantMap &values)
    {
        return CardPrintCommand::run(*dm, *session, page, caseId, values, nullptr);
    }
    // Reads REG_POST from the database rather than from the card's dataset, so it tells what was
    // actually stored.
    QVariant caseValue(int caseId, const char *column)
    {
        return stored(QStringLiteral("select %1 from REG_POST where ID = :ID").arg(QString::fromLatin1(column)), {{QStringLiteral("ID"), caseId}});
    }

    // The shared template folder, so a test can remove one template file.
    QString templates;
    // The name and prior value for each setParam call, written back in TearDown.
    std::vector<std::pair<QString, QVariant>> savedParams;
    // The word-processor session; it reports whether it runs and which kind it last showed.
    std::unique_ptr<WordSession> session;
};

TEST_F(CardPrintTest, EveryPageAsksItsProcedureWithThePagesValuesAndRefusesEachBadValueWithItsMessage)
{
    // PR_HODAT 1 makes the pages check and pass the hearing values. A document of every listed
    // kind is added, so every page finds its document.
    const int caseId = makeCase({{"PR_HODAT", 1}});
    std::set<int> described;
    for (const Expected &e : kPages) {
        addDocument(caseId, e.kind);
        described.insert(e.page);
    }
    // Exactly the pages listed in kPages have a CardPage.
    for (int index = 0; index < proceedings::kPageCount; ++index)
        EXPECT_EQ(CardPrint::page(index) != nullptr, described.count(index) == 1) << "page " << index;

    CardPrint print(*dm);
    for (const Expected &e : kPages) {
        SCOPED_TRACE("page " + std::to_string(e.page));
        const CardPage *page = CardPrint::page(e.page);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->procedure, QString::fromLatin1(e.procedure));
        EXPECT_EQ(page->mark, QString::fromLatin1(e.mark));
        EXPECT_EQ(page->alwaysWord(), e.alwaysWord);
        EXPECT_EQ(page->requiresDocument(), !e.printsBeforeForming);

        // The arguments are the procedure's, each read from a value the page has.
        const QStringList procedureArguments = kProcedureArguments.at(page->procedure);
        QStringList names;
        for (const CardArgument &a : page->arguments) {
            names << a.argument;
            EXPECT_TRUE(procedureArguments.contains(a.argument)) << a.argument.toStdString();
            // Only arguments read from a page value must name something the page offers; the other
            // sources read the case or its documents.
            if (a.source == CardArgument::Source::Value) {
                EXPECT_TRUE(goodValues(e.page).contains(a.name)) << a.name.toStdString() << " is not on the page";
            }
        }
        // The change of a decision has no chairman's list.
        EXPECT_EQ(sorted(names), e.page == 14 ? QStringList{"FIO_Secretar"} : sorted(procedureArguments));

        const QVariantMap good = goodValues(e.page);
        // With good values and a formed document, prepare must choose to print.
        const CardOutcome outcome = print.prepare(e.page, caseId, good);
        ASSERT_EQ(outcome.kind, CardOutcome::Kind::Print) << outcome.message.text.toStdString();
        const PrintRequest &request = outcome.job.request;
        EXPECT_EQ(request.kind, e.kind);
        EXPECT_EQ(request.caseId.toInt(), caseId);
        EXPECT_FALSE(request.documentId.isNull());
        EXPECT_EQ(outcome.job.mark, QString::fromLatin1(e.mark));
        // The document exists, so nothing is saved before printing; compare the unformed pages
        // below, where postCaseFirst is set.
        EXPECT_FALSE(outcome.job.postCaseFirst);
        ASSERT_TRUE(request.card.has_value());
        // The request carries one value per argument name, and no others.
        EXPECT_EQ(sorted(request.card->keys()), sorted(names));

        // Each checked value, made bad, is refused with its own message.
        for (const CardStep &step : page->steps) {
            QList<QPair<QString, QString>> breaks;
            if (step.kind == CardStep::Kind::Date)
                breaks = {{step.name, QStringLiteral("  .  .    ")}, {step.name, QStringLiteral("31.02.2026")}};
            else if (step.kind == CardStep::Kind::DateTime)
                breaks = {{step.name, QStringLiteral("  .  .    ")}, {step.second, QStringLiteral("  :  ")}, {step.second, QStringLiteral("25:00")}};
            else if (step.kind == CardStep::Kind::Chosen)
                breaks = {{step.name, QStringLiteral("Выбор из списка")}, {step.name, QStringLiteral("Выбор из справочника")}, {step.name, QString()}};
            for (const auto &[name, bad] : breaks) {
                // A fresh copy of the good values each time, so only one value is bad per prepare.
                QVariantMap values = good;
                values.insert(name, bad);
                const CardOutcome refused = print.prepare(e.page, caseId, values);
                ASSERT_EQ(refused.kind, CardOutcome::Kind::Message) << name.toStdString() << " = " << bad.toStdString();
                EXPECT_EQ(refused.message.text, step.message);
                EXPECT_EQ(refused.message.caption, QStringLiteral("Ошибка!"));
                EXPECT_EQ(refused.message.icon, CardMessage::Icon::Error);
            }
        }
    }

    // Values the card passes as they are and values it takes elsewhere.
    const CardPrintJob call = print.prepare(0, caseId, goodValues(0)).job;
    EXPECT_EQ(call.request.card->value(QStringLiteral("D_Rass")).toString(), QStringLiteral("05.09.2026"));
    EXPECT_EQ(call.request.card->value(QStringLiteral("T_Rass")).toString(), QStringLiteral("11:30"));
    EXPECT_EQ(call.request.card->value(QStringLiteral("Adress_Plat")).toString(), QStringLiteral("Значение cbAdress_Plat"));
    // On page 22 the comment comes from the stored OPRED_OTLOGEN row ("болезнь"), while the date
    // is the typed one.
    const PrintArguments postponed = *print.prepare(22, caseId, goodValues(22)).job.request.card;
    EXPECT_EQ(postponed.value(QStringLiteral("COMMENT_OTLOGEN")).toString(), QStringLiteral("болезнь"));
    EXPECT_EQ(postponed.value(QStringLiteral("tempD_Opred_Otlogen")).toString(), QStringLiteral("05.09.2026"));
    // On page 3 the return grounds come from the case's OBOSNOV_VOZVR column, and the chairman
    // from the page's FIO_Opred_Vozvr value.
    const PrintArguments returned = *print.prepare(3, caseId, goodValues(3)).job.request.card;
    EXPECT_EQ(returned.value(QStringLiteral("Obosnov_Vozvr")).toString(), QStringLiteral("неполнота материалов"));
    EXPECT_EQ(returned.value(QStringLiteral("FIO_Predsedatel")).toString(), QStringLiteral("Значение FIO_Opred_Vozvr"));
    // On page 21 the grounds are the NAIM_ST of the case's SP_STAT_KOAP row, and the content is
    // the case's COMENT_PREKR.
    const PrintArguments ended = *print.prepare(21, caseId, goodValues(21)).job.request.card;
    EXPECT_EQ(ended.value(QStringLiteral("Osnovan_Prekr")).toString(), QStringLiteral("истечение срока давности"));
    EXPECT_EQ(ended.value(QStringLiteral("Soderg_Prekr_Ispoln")).toString(), QStringLiteral("штраф уплачен"));
    EXPECT_EQ(print.prepare(1, caseId, goodValues(1)).job.request.card->value(QStringLiteral("SODERG_Istreb")).toString(), QStringLiteral("Текст Osnov_Istreb"));

    // Pages whose step records no printed document say so.
    for (int index : {10, 18, 19, 20, 26}) {
        // These pages refuse with a message that ends in the "no printed form" text, even with no
        // values given.
        const CardOutcome outcome = print.prepare(index, caseId, {});
        EXPECT_EQ(outcome.kind, CardOutcome::Kind::Message) << index;
        EXPECT_TRUE(outcome.message.text.endsWith(QStringLiteral("\" печатная форма не предусмотрена."))) << index;
    }
    // prepare decides without showing anything; only the command shows its messages.
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(CardPrintTest, WithoutItsDocumentAPageSaysToFormItWhileDecisionsAndTheProtocolAreSavedAndPrintedUnmarked)
{
    // No documents are added, so every page meets the not-formed case.
    const int caseId = makeCase({{"PR_HODAT", 1}});
    CardPrint print(*dm);
    for (const Expected &e : kPages) {
        SCOPED_TRACE("page " + std::to_string(e.page));
        QVariantMap values = goodValues(e.page);
        const CardOutcome outcome = print.prepare(e.page, caseId, values);
        // Pages that need their document warn with notFormedMessage under the "Предупреждение!"
        // caption.
        if (!e.printsBeforeForming) {
            ASSERT_EQ(outcome.kind, CardOutcome::Kind::Message);
            EXPECT_EQ(outcome.message.text, CardPrint::notFormedMessage());
            EXPECT_EQ(outcome.message.caption, QStringLiteral("Предупреждение!"));
            EXPECT_EQ(outcome.message.icon, CardMessage::Icon::Warning);
            continue;
        }
        ASSERT_EQ(outcome.kind, CardOutcome::Kind::Print);
        // Pages that print before forming save the case first and carry no mark, although kPages
        // gives them one for when their document exists.
        EXPECT_TRUE(outcome.job.postCaseFirst);
        EXPECT_TRUE(outcome.job.mark.isEmpty());
    }

    // A refused motion: its hearing is neither checked nor passed.
    const int refused = makeCase({{"PR_HODAT", 0}});
    addDocument(refused, 2);
    QVariantMap values = goodValues(2);
    values.insert(QStringLiteral("T_Rass"), QStringLiteral("  :  "));
    const CardOutcome outcome = print.prepare(2, refused, values);
    ASSERT_EQ(outcome.kind, CardOutcome::Kind::Print) << outcome.message.text.toStdString();
    EXPECT_FALSE(outcome.job.request.card->contains(QStringLiteral("D_Rass")));
    EXPECT_FALSE(outcome.job.request.card->contains(QStringLiteral("T_Rass")));
}

TEST_F(CardPrintTest, AMissingTemplateRowOrFileIsToldAndNeitherStartsTheWordProcessorNorMarks)
{
    // No template row for an offender category the list does not know.
    const int unknownCategory = makeCase({{"NARUSHEN", 7}});
    addDocument(unknownCategory, 0);
    openCase(unknownCategory);
    EXPECT_FALSE(print(0, unknownCategory, goodValues(0)));

    const int caseId = makeCase();
    addDocument(caseId, 0);
    openCase(caseId);
    // For the default category, page 0's template is opred_izv_fl.odt; without the file, the
    // command stops with fileNotFoundMessage, which quotes the name.
    ASSERT_TRUE(QFile::remove(templates + QStringLiteral("/opred_izv_fl.odt")));
    EXPECT_FALSE(print(0, caseId, goodValues(0)));

    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[0].text, TemplateCatalog::rowNotFoundMessage());
    EXPECT_EQ(dialogs.shown()[1].text, TemplateCatalog::fileNotFoundMessage(QStringLiteral("opred_izv_fl.odt")));
    EXPECT_TRUE(dialogs.shown()[1].text.contains(QStringLiteral("\"opred_izv_fl.odt\"")));
    // Both refusals use the "Ошибка!" caption and the critical icon.
    for (const auto &shown : dialogs.shown()) {
        EXPECT_EQ(shown.caption, QStringLiteral("Ошибка!"));
        EXPECT_EQ(shown.icon, ui::Dialogs::Icon::Critical);
    }
    // Neither refusal starts the word processor, runs the session or writes PR_PRINT_OPRED_IZV on
    // either case.
    EXPECT_TRUE(dialogs.started.isEmpty());
    EXPECT_FALSE(session->isRunning());
    EXPECT_TRUE(caseValue(caseId, "PR_PRINT_OPRED_IZV").isNull());
    EXPECT_TRUE(caseValue(unknownCategory, "PR_PRINT_OPRED_IZV").isNull());
}

TEST_F(CardPrintTest, TheCallWithAnEmptyTimeIsRefusedWithTheSecondMessage)
{
    const int caseId = makeCase();
    addDocument(caseId, 0);
    openCase(caseId);
    QVariantMap values = goodValues(0);
    // A blank time with a good date still fails the call's date-and-time check. The message text
    // holds a CR-LF inside it.
    values.insert(QStringLiteral("T_Rass"), QStringLiteral("  :  "));
    EXPECT_FALSE(print(0, caseId, values));
    EXPECT_EQ(dialogs.texts(), QStringList{CardPrint::secondDateMessage()});
    EXPECT_EQ(dialogs.texts().value(0), QStringLiteral("Некорректный ввод даты или времени\r\n вызова нарушителя на рассмотрение дела!"));
    EXPECT_TRUE(dialogs.started.isEmpty());
    EXPECT_TRUE(caseValue(caseId, "PR_PRINT_OPRED_IZV").isNull());
}

TEST_F(CardPrintTest, TheCompelledAppearanceWithoutAPostponementWarnsBeforeAnyDateIsRead)
{
    const int caseId = makeCase();
    addDocument(caseId, 6);
    openCase(caseId);
    // The blank date would fail its own check, but with no kind-22 document the postponement
    // warning comes first and alone.
    QVariantMap values = goodValues(6);
    values.insert(QStringLiteral("D_Opred_Privod"), QStringLiteral("  .  .    "));
    EXPECT_FALSE(print(6, caseId, values));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Необходимо сформировать определение об отложении \r\n рассмотрения дела об АП!"));
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Предупреждение!"));
    EXPECT_EQ(dialogs.shown()[0].icon, ui::Dialogs::Icon::Warning);

    // With a postponement the date is read.
    addDocument(caseId, 22);
    dialogs.clear();
    EXPECT_FALSE(print(6, caseId, values));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Некорректный ввод даты определения\r\n о приводе лица!")});
}

TEST_F(CardPrintTest, ADecisionPrintedBeforeItsDocumentIsFormedSavesTheCaseAndKeepsItsPrintedMark)
{
    // The punishment, fine and decision date are set on the case; no document of kind 8 is added,
    // so page 8 prints before forming.
    const int caseId = makeCase({{"VID_NAKAZAN", 1}, {"SUMM_SHTRAF", QStringLiteral("500")}, {"DATA_POST", QDate(2026, 9, 1)}});
    openCase(caseId);
    Dataset &record = ds(QStringLiteral("dReg_post"));
    // The card is mid-edit with a number the user typed; printing page 8 must save it.
    ASSERT_TRUE(record.edit());
    ASSERT_TRUE(record.setValue(QStringLiteral("NOMER_POST"), QStringLiteral("П-31")));

    // Prints: the case is saved with П-31, no PR_PRINT_POST is written, and one word-processor
    // start shows kind 8.
    EXPECT_TRUE(print(8, caseId, goodValues(8))) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(caseValue(caseId, "NOMER_POST").toString().trimmed(), QStringLiteral("П-31"));
    EXPECT_TRUE(caseValue(caseId, "PR_PRINT_POST").isNull());
    EXPECT_EQ(dialogs.started.size(), 1);
    EXPECT_EQ(session->TIP_DOC(), 8);
    EXPECT_TRUE(session->isRunning());
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();

    // The card goes on editing: what is set afterwards is saved as well.
    ASSERT_EQ(record.state(), Dataset::State::Edit);
    ASSERT_TRUE(record.setValue(QStringLiteral("NOMER_POST"), QStringLiteral("П-32")));
    ASSERT_TRUE(record.post());
    EXPECT_EQ(caseValue(caseId, "NOMER_POST").toString().trimmed(), QStringLiteral("П-32"));
}

TEST_F(CardPrintTest, TheMotionToPostponeMarksTheCallPrintedWhileThePostponementMarksNothing)
{
    const int caseId = makeCase({{"PR_HODAT", 1}});
    addDocument(caseId, 2);
    addDocument(caseId, 22);
    openCase(caseId);

    // Page 22 marks nothing: after it, each mark column checked stays null.
    EXPECT_TRUE(print(22, caseId, goodValues(22))) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(session->TIP_DOC(), 22);
    for (const char *mark : {"PR_PRINT_OPRED_IZV", "PR_PRINT_POST", "PR_PRINT_PROT_RASS", "PR_PRINT_IZV_KVIT", "PR_PRINT_DOC_SSP"})
        EXPECT_TRUE(caseValue(caseId, mark).isNull()) << mark;

    // Page 2 writes PR_PRINT_OPRED_IZV into the database and into the open dataset, and leaves the
    // dataset in Browse because openCase never put it in Edit; each print starts the word
    // processor once.
    EXPECT_TRUE(print(2, caseId, goodValues(2))) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(caseValue(caseId, "PR_PRINT_OPRED_IZV").toInt(), 1);
    EXPECT_EQ(ds(QStringLiteral("dReg_post")).value(QStringLiteral("PR_PRINT_OPRED_IZV")).toInt(), 1);
    EXPECT_EQ(ds(QStringLiteral("dReg_post")).state(), Dataset::State::Browse);
    EXPECT_EQ(dialogs.started.size(), 2);
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}

// The placeholders a text still holds.
QSet<QString> placeholdersIn(const QString &text)
{
    QSet<QString> found;
    static const QRegularExpression word(QStringLiteral("@[A-Za-z0-9_]+"));
    for (auto it = word.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

TEST_F(CardPrintTest, InOfficeSuiteModeThePagesPrintThroughTheOfficeWhileTheCallStillPrintsThroughTheWordProcessor)
{
    ASSERT_TRUE(test::TestOffice::start()) << test::TestOffice::error().toStdString();
    // closeAll here and before each case leaves exactly one open document to read back after each
    // print.
    test::TestOffice::closeAll();
    const int caseId = makeCase({{"VID_NAKAZAN", 1}, {"SUMM_SHTRAF", QStringLiteral("500")}, {"DATA_POST", QDate(2026, 9, 1)}});
    // Kind 28 is the document of page 25; 0, 8 and 12 serve pages 0, 8 and 12.
    for (int kind : {0, 8, 12, 28})
        addDocument(caseId, kind);
    openCase(caseId);
    // "1" sends the office-suite pages through the office instead of the word processor.
    setParam(QStringLiteral("Export_proc2"), QStringLiteral("1"));

    // A decision, and a page the office-suite procedures leave out, each
    // filled in the office and marked.
    struct Case
    {
        int page;
        const char *mark;
        const char *shown;
    };
    // Page 25 has no mark in kPages, so its case checks only the text.
    const Case cases[] = {
        {8, "PR_PRINT_POST", "Смирнов"},
        {12, "PR_PRINT_IZV_KVIT", "Смирнова Анна Сергеевна"},
        {25, nullptr, "Смирнов"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        test::TestOffice::closeAll();
        EXPECT_TRUE(print(c.page, caseId, goodValues(c.page))) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        if (c.mark) {
            EXPECT_EQ(caseValue(caseId, c.mark).toInt(), 1);
        }
        const QStringList texts = test::TestOffice::documentTexts();
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(texts[0].contains(QString::fromUtf8(c.shown))) << texts[0].toStdString();
    }
    // No page in the loop started the word processor.
    EXPECT_TRUE(dialogs.started.isEmpty());
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();

    // the call to the hearing prints through the word processor whatever the parameter says
    test::TestOffice::closeAll();
    // Page 0 prints through the word processor even with Export_proc2 1, as alwaysWord says: one
    // start, the mark written, and no office document.
    EXPECT_TRUE(print(0, caseId, goodValues(0))) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dialogs.started.size(), 1);
    EXPECT_EQ(caseValue(caseId, "PR_PRINT_OPRED_IZV").toInt(), 1);
    EXPECT_EQ(test::TestOffice::documentCount(), 0);

    // Neither 0 nor 1: said, not silently ignored.
    setParam(QStringLiteral("Export_proc2"), QStringLiteral("2"));
    dialogs.clear();
    // An Export_proc2 value of "2" stops page 8 with a message naming the value.
    EXPECT_FALSE(print(8, caseId, goodValues(8)));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Неизвестное значение параметра Export_proc2: 2")});
}

// The office fills each shipped template with the values the word-processor
// path puts there: what one leaves of the placeholders the other does too,
// and the texts agree.
TEST_F(CardPrintTest, TheOfficeFillsEveryPrintedKindAsTheWordProcessorPathDoes)
{
    ASSERT_TRUE(test::TestOffice::start()) << test::TestOffice::error().toStdString();
    // A male offender with a fine and PR_HODAT 1, so each kind finds the values its template asks
    // for.
    const int caseId = makeCase({{"VID_NAKAZAN", 1}, {"SUMM_SHTRAF", QStringLiteral("500")}, {"DATA_POST", QDate(2026, 9, 1)},
                                 {"SEX", QStringLiteral("М")}, {"FAM", QStringLiteral("Смирнов")}, {"NAME", QStringLiteral("Антон")},
                                 {"OTCH", QStringLiteral("Сергеевич")}, {"PR_HODAT", 1}});
    // Every kind any print recipe lists, once each; the set also orders them.
    std::set<int> kinds;
    for (const PrintRecipe &recipe : printRecipes())
        for (int kind : recipe.kinds)
            kinds.insert(kind);
    // One writer is connected once and reused for every kind.
    TOOWriter writer(OfficeSettings::fromConfig(dm->config()));
    writer.setConnect(true);
    ASSERT_TRUE(writer.Connect()) << writer.connectError().toStdString();
    int compared = 0;
    for (int kind : kinds) {
        SCOPED_TRACE(kind);
        PrintRequest request;
        request.caseId = caseId;
        request.kind = kind;
        DocumentPrinter printer(*dm);
        // The word-processor path's filling, kept in memory for comparison; a null result means
        // that path has no template for the kind.
        const std::unique_ptr<DocumentFile> engine = printer.render(request);
        if (!engine)
            continue;  // no template for the category: both paths say so alike
        OfficePrinter office(*dm, writer);
        // The office fills its current document; it is saved to a copy and closed, so the next
        // kind starts from nothing open.
        ASSERT_TRUE(office.print(request)) << office.error().toStdString();
        const QString copy = localFolder + QStringLiteral("/office_%1.odt").arg(kind);
        writer.SaveDocument(copy);
        writer.CloseDocument();
        const QString filled = DocumentFile::open(copy)->text();
        // Both paths must leave the same unfilled placeholders.
        EXPECT_EQ(placeholdersIn(filled), placeholdersIn(engine->text())) << filled.toStdString();
        // Whitespace runs are collapsed before comparing, so only the sequence of words must
        // agree.
        const auto words = [](const QString &text) { return text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts); };
        EXPECT_EQ(words(filled), words(engine->text()));
        ++compared;
    }
    // More than ten kinds must actually be compared, so a run that skips most of them fails.
    EXPECT_GT(compared, 10);
    // The shipped templates word the offender themselves: no alternative
    // to underline, none told missing.
    EXPECT_EQ(dialogs.texts(), QStringList());
}

// Same fixture, but the office program is a name no installed program has.
class MissingOfficeCardTest : public CardPrintTest
{
protected:
    LocalConfig config() const override
    {
        LocalConfig c = CardPrintTest::config();
        c.officeSuite = QStringLiteral("zelvar-no-such-office");
        return c;
    }
};

TEST_F(MissingOfficeCardTest, IsToldPlainlyAndNothingElseHappens)
{
    // Documents exist for pages 8, 12 and 25. Page 9 has none, yet it prints before forming, so it
    // reaches the office check too.
    const int caseId = makeCase();
    for (int kind : {8, 12, 28})
        addDocument(caseId, kind);
    openCase(caseId);
    setParam(QStringLiteral("Export_proc2"), QStringLiteral("1"));
    // Each page shows one plain message, with no icon and no caption, and stops there.
    for (int page : {8, 12, 25, 9}) {
        SCOPED_TRACE(page);
        dialogs.clear();
        EXPECT_FALSE(print(page, caseId, goodValues(page)));
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Open Office не инсталирован в системе."));
        EXPECT_EQ(dialogs.shown()[0].icon, ui::Dialogs::Icon::None);
        EXPECT_TRUE(dialogs.shown()[0].caption.isEmpty());
    }
    // Nothing is started and neither mark is written.
    EXPECT_TRUE(dialogs.started.isEmpty());
    EXPECT_TRUE(caseValue(caseId, "PR_PRINT_POST").isNull());
    EXPECT_TRUE(caseValue(caseId, "PR_PRINT_IZV_KVIT").isNull());
}

TEST_F(CardPrintTest, ADocumentPrintedOutsideTheCardTakesTheValuesItsFormedPageStores)
{
    const int caseId = makeCase({{"PR_HODAT", 1}});
    addDocument(caseId, 22);
    QString error;

    // The postponement's stored values: date and number from DOC_DELO, hearing date and time and
    // comment from OPRED_OTLOGEN.
    const auto postponed = CardPrint::storedArguments(*dm, 22, caseId, &error);
    ASSERT_TRUE(postponed.has_value()) << error.toStdString();
    EXPECT_EQ(postponed->value(QStringLiteral("tempD_Opred_Otlogen")).toString(), QStringLiteral("20.08.2026"));
    EXPECT_EQ(postponed->value(QStringLiteral("Nom_Opred_Otlogen")).toString(), QStringLiteral("7"));
    EXPECT_EQ(postponed->value(QStringLiteral("D_Rass")).toString(), QStringLiteral("01.09.2026"));
    EXPECT_EQ(postponed->value(QStringLiteral("T_Rass")).toString(), QStringLiteral("10:00"));
    EXPECT_EQ(postponed->value(QStringLiteral("COMMENT_OTLOGEN")).toString(), QStringLiteral("болезнь"));
    EXPECT_FALSE(postponed->contains(QStringLiteral("FIO_Opred")));  // not stored: the commission's own

    // The title page has no card page, and a page not formed has nothing
    // stored: both are filled from the case as it stands.
    for (int kind : {23, 0, 1}) {
        EXPECT_FALSE(CardPrint::storedArguments(*dm, kind, caseId, &error).has_value()) << kind;
        EXPECT_TRUE(error.isEmpty()) << kind;
    }
    // The template is looked for first, as on the card.
    ASSERT_TRUE(QFile::remove(templates + QStringLiteral("/opred_otlogen_fl.odt")));
    EXPECT_FALSE(CardPrint::storedArguments(*dm, 22, caseId, &error).has_value());
    EXPECT_EQ(error, TemplateCatalog::fileNotFoundMessage(QStringLiteral("opred_otlogen_fl.odt")));
    // An ID no case has gives the case-not-found error, even with the template still missing.
    EXPECT_FALSE(CardPrint::storedArguments(*dm, 22, -1, &error).has_value());
    EXPECT_EQ(error, QStringLiteral("Дело не найдено!"));

    CaseDocument document(*dm);
    // Kind 23 is filled from the case as it stands, although it has no stored card values.
    EXPECT_NE(document.fill(caseId, 23), nullptr) << document.error().toStdString();
    // A document the case does not hold is refused rather than filled.
    EXPECT_EQ(document.fill(caseId, 1), nullptr);
    EXPECT_TRUE(document.error().contains(QStringLiteral("нет документа «Определение об истребовании"))) << document.error().toStdString();
    // Kind 22 has its document, but its template file was removed above.
    EXPECT_EQ(document.fill(caseId, 22), nullptr);
    EXPECT_EQ(document.error(), TemplateCatalog::fileNotFoundMessage(QStringLiteral("opred_otlogen_fl.odt")));
}

TEST_F(CardPrintTest, PrintOnTheProceedingsTabPrintsThePageShownWithWhatIsTypedThere)
{
    const int caseId = makeCase({{"PR_HODAT", 1}});
    // A registered-case row of kind 27, as the card expects it; the call to the hearing is formed
    // by addDocument below.
    insert(QStringLiteral("DOC_DELO"), {{"ID_REG", caseId}, {"TIP_DOC", 27}, {"ID_STATUS_DELO", 1}});
    addDocument(caseId, 0);
    openCase(caseId);
    // Connects the proceedings tab's print action to this data module and session.
    registerCardPrinting(*dm, *session);
    test::withCard(dialogs, [&] { return TfReg_Prot::Edit_Doc(*dm, nullptr); }, [&](TfReg_Prot &card) {
        card.showTab(2);
        ProceedingsTab &tab = *card.proceedings();
        tab.showPage(0);
        EXPECT_TRUE(tab.printAction()->isVisible());
        // The formed page shows its stored date; the time typed is refused.
        ProceedingsPageView &page = *tab.currentView();
        // The formed page shows the DATA_DOC of its document, 20.08.2026, as its date.
        EXPECT_EQ(page.params().value(QStringLiteral("D_Opred")), QStringLiteral("20.08.2026"));
        page.params().setValue(QStringLiteral("T_Rass"), QStringLiteral("  :  "));
        // A blank time is refused with the second-date message before anything starts.
        tab.printAction()->trigger();
        EXPECT_EQ(dialogs.texts(), QStringList{CardPrint::secondDateMessage()});
        EXPECT_TRUE(dialogs.started.isEmpty());

        page.params().setValue(QStringLiteral("T_Rass"), QStringLiteral("12:15"));
        dialogs.clear();
        // With a time, one word-processor start shows kind 0, and the call is marked in the
        // database.
        tab.printAction()->trigger();
        EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(dialogs.started.size(), 1);
        EXPECT_EQ(session->TIP_DOC(), 0);
        EXPECT_EQ(caseValue(caseId, "PR_PRINT_OPRED_IZV").toInt(), 1);
        // Answers the leave-without-saving question that reject asks.
        dialogs.answer(QMessageBox::Ok);  // leave without saving
        card.reject();
    });
}

// ---- the card around a print ----

// Types into the editor of a case column on a page, as the user does.
void type(ProceedingsPageView &page, const QString &column, const QString &text)
{
    // Sets the editor the way its widget type takes text. A combo with no item of that text gets
    // index -1, which clears the choice; a column with no editor fails the test without stopping
    // it.
    QWidget *editor = page.editor(column);
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setText(text);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(editor))
        memo->setPlainText(text);
    else if (auto *combo = qobject_cast<QComboBox *>(editor))
        combo->setCurrentIndex(combo->findText(text));
    else
        ADD_FAILURE() << column.toStdString() << " has no editor on page " << page.page().index;
}

QString typed(ProceedingsPageView &page, const QString &column)
{
    // Empty for any editor other than a line edit.
    auto *line = qobject_cast<QLineEdit *>(page.editor(column));
    return line ? line->text() : QString();
}

// Chooses a page in the list of the proceedings tab, as the user does.
void choosePage(ProceedingsTab &tab, int index)
{
    // The list rows do not follow page indexes, so the row holding the page is searched for; the
    // check after the loop fails if no row held it.
    const auto &entries = proceedings::listEntries();
    for (size_t row = 0; row < entries.size(); ++row)
        if (entries[row].page == index)
            tab.list()->setCurrentRow(int(row));
    EXPECT_EQ(tab.currentPage(), index);
}

QAction *cardCommand(TfReg_Prot &card, const char *name)
{
    // Finds the card's command by its object name.
    QAction *action = card.findChild<QAction *>(QString::fromLatin1(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
}

// Card tests that start from a registered case with its call formed and the print action
// connected.
class CardAroundAPrintTest : public CardPrintTest
{
protected:
    // A registered case whose call to the hearing is formed, open in the case file.
    int registeredCase(const QVariantMap &extra = {})
    {
        const int caseId = makeCase(extra);
        // Same registration as in the tab test: kind 27 with status 1, then the formed call.
        insert(QStringLiteral("DOC_DELO"), {{"ID_REG", caseId}, {"TIP_DOC", 27}, {"ID_STATUS_DELO", 1}});
        addDocument(caseId, 0);
        openCase(caseId);
        registerCardPrinting(*dm, *session);
        return caseId;
    }
    // "Печать" of the call to the hearing on the card, which shows it.
    void printCall(ProceedingsTab &tab)
    {
        // Selects page 0, types a good time, and triggers print. It must start the word processor
        // exactly once; otherwise the ASSERT returns from this helper.
        choosePage(tab, 0);
        tab.currentView()->params().setValue(QStringLiteral("T_Rass"), QStringLiteral("12:15"));
        tab.printAction()->trigger();
        ASSERT_EQ(dialogs.started.size(), 1) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    }
    QString fine(int caseId)
    {
        // Cast to varchar so the stored scale shows: a fine typed as 1500 reads "1500.00".
        return stored(QStringLiteral("select cast(SUMM_SHTRAF as varchar(20)) from REG_POST where ID = :ID"), {{QStringLiteral("ID"), caseId}})
            .toString();
    }
};

TEST_F(CardPrintTest, APrintedMarkIsWrittenAloneAndTheCardsEditStaysOpenWithWhatItHolds)
{
    const int caseId = makeCase();
    addDocument(caseId, 0);
    openCase(caseId);
    Dataset &record = ds(QStringLiteral("dReg_post"));
    ASSERT_TRUE(record.edit());
    // An unsaved number on the card when printing page 0.
    ASSERT_TRUE(record.setValue(QStringLiteral("NOMER_POST"), QStringLiteral("П-5")));

    // The print writes only the mark. The typed number stays unsaved in the database, while the
    // dataset stays in Edit holding both the number and the mark.
    ASSERT_TRUE(print(0, caseId, goodValues(0))) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(caseValue(caseId, "PR_PRINT_OPRED_IZV").toInt(), 1);
    EXPECT_TRUE(caseValue(caseId, "NOMER_POST").isNull()) << "the print saved what the user had not";
    ASSERT_EQ(record.state(), Dataset::State::Edit);
    EXPECT_EQ(record.value(QStringLiteral("NOMER_POST")).toString(), QStringLiteral("П-5"));
    EXPECT_EQ(record.value(QStringLiteral("PR_PRINT_OPRED_IZV")).toInt(), 1);

    // What is set after the print is saved with what was set before, and
    // the mark is no change of another workstation to ask about.
    ASSERT_TRUE(record.setValue(QStringLiteral("UIN"), QStringLiteral("0355")));
    ASSERT_TRUE(record.post());
    EXPECT_EQ(caseValue(caseId, "NOMER_POST").toString().trimmed(), QStringLiteral("П-5"));
    EXPECT_EQ(caseValue(caseId, "UIN").toString().trimmed(), QStringLiteral("0355"));
    EXPECT_EQ(caseValue(caseId, "PR_PRINT_OPRED_IZV").toInt(), 1);
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();

    // An edit given up after a print leaves the record as stored, mark and all.
    ASSERT_TRUE(record.edit());
    ASSERT_TRUE(record.setValue(QStringLiteral("NOMER_POST"), QStringLiteral("П-6")));
    ASSERT_TRUE(print(0, caseId, goodValues(0)));
    EXPECT_EQ(record.value(QStringLiteral("NOMER_POST")).toString(), QStringLiteral("П-6"));
    record.cancel();
    EXPECT_EQ(record.value(QStringLiteral("NOMER_POST")).toString().trimmed(), QStringLiteral("П-5"));
    EXPECT_EQ(record.value(QStringLiteral("PR_PRINT_OPRED_IZV")).toInt(), 1);
    EXPECT_EQ(caseValue(caseId, "NOMER_POST").toString().trimmed(), QStringLiteral("П-5"));
}

TEST_F(CardPrintTest, PrintOfAPageWhoseDocumentIsNotFormedSaysSoAndShowsNothing)
{
    const int caseId = makeCase();
    openCase(caseId);
    // Page 1 needs its document; with none, the command warns with the forming instruction and
    // starts nothing.
    EXPECT_FALSE(print(1, caseId, goodValues(1)));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Документ не сформирован. Сначала нажмите «Сформировать документ в дело»."));
    EXPECT_EQ(dialogs.shown()[0].icon, ui::Dialogs::Icon::Warning);
    EXPECT_TRUE(dialogs.started.isEmpty());
    EXPECT_FALSE(session->isRunning());
}

TEST_F(CardAroundAPrintTest, WhatIsTypedOnTheCardBeforeAndAfterAPrintIsSavedByF2)
{
    // Registered case open in the card, with the call already formed.
    const int caseId = registeredCase();
    const int result = test::withCard(dialogs, [&] { return TfReg_Prot::Edit_Doc(*dm, nullptr); }, [&](TfReg_Prot &card) {
        card.showTab(2);
        ProceedingsTab &tab = *card.proceedings();
        choosePage(tab, 8);
        type(*tab.currentView(), QStringLiteral("NOMER_POST"), QStringLiteral("П-8"));
        // Printing moves the list to page 0; returning to page 8 must still show the number typed
        // before the print.
        printCall(tab);
        EXPECT_EQ(caseValue(caseId, "PR_PRINT_OPRED_IZV").toInt(), 1);

        choosePage(tab, 8);
        ProceedingsPageView &page = *tab.currentView();
        EXPECT_EQ(typed(page, QStringLiteral("NOMER_POST")), QStringLiteral("П-8"));
        type(page, QStringLiteral("VID_NAKAZAN"), QStringLiteral("Штраф"));
        type(page, QStringLiteral("SUMM_SHTRAF"), QStringLiteral("1500"));
        type(page, QStringLiteral("COMENT_NARUSH"), QStringLiteral("Шум после 23 часов"));
        // actSave saves what was typed both before and after the print; the card closes accepted.
        cardCommand(card, "actSave")->trigger();
    });
    EXPECT_EQ(result, QDialog::Accepted) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(caseValue(caseId, "NOMER_POST").toString().trimmed(), QStringLiteral("П-8"));
    // The punishment typed as "Штраф" is stored as 1.
    EXPECT_EQ(caseValue(caseId, "VID_NAKAZAN").toInt(), 1);
    EXPECT_EQ(fine(caseId), QStringLiteral("1500.00"));
    EXPECT_EQ(caseValue(caseId, "COMENT_NARUSH").toString(), QStringLiteral("Шум после 23 часов"));
    EXPECT_EQ(caseValue(caseId, "PR_PRINT_OPRED_IZV").toInt(), 1);
}

TEST_F(CardAroundAPrintTest, AfterAPrintFormingTakesThePunishmentShownAndLeavingWithoutSavingAsks)
{
    const int article = insert(QStringLiteral("SP_STAT"), {{"NAIM_ST", QStringLiteral("ст. 3.1")}});
    // Article and decision date set so forming page 8 needs only a punishment.
    const int caseId = registeredCase({{"ID_SP_ST", article}, {"DATA_POST", QDate(2026, 9, 5)}, {"PR_YAVKA_NARUSHIT", 1}});
    const int result = test::withCard(dialogs, [&] { return TfReg_Prot::Edit_Doc(*dm, nullptr); }, [&](TfReg_Prot &card) {
        card.showTab(2);
        ProceedingsTab &tab = *card.proceedings();
        printCall(tab);

        choosePage(tab, 8);
        type(*tab.currentView(), QStringLiteral("VID_NAKAZAN"), QStringLiteral("Штраф"));
        type(*tab.currentView(), QStringLiteral("SUMM_SHTRAF"), QStringLiteral("700"));
        dialogs.clear();
        // Forming page 8 after the print takes the punishment typed, so the missing-punishment
        // warning must not appear.
        tab.createAction()->trigger();
        EXPECT_TRUE(tab.isFormed(8)) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(dialogs.texts().contains(QStringLiteral("Не выбран вид наказания!")));

        // Typed after the print and the forming: the way out without saving asks.
        type(*tab.currentView(), QStringLiteral("NOMER_POST"), QStringLiteral("П-9"));
        const QString question = QStringLiteral("Вы действительно хотите выйти без сохранения?");
        dialogs.clear();
        // Cancel on the leave question keeps the card in Edit with the typed number.
        dialogs.answer(QMessageBox::Cancel);
        cardCommand(card, "actExit")->trigger();
        EXPECT_EQ(dialogs.texts(), QStringList{question});
        EXPECT_EQ(card.record().state(), Dataset::State::Edit);
        EXPECT_EQ(typed(*tab.currentView(), QStringLiteral("NOMER_POST")), QStringLiteral("П-9"));

        dialogs.clear();
        // Ok leaves: the card closes rejected, the punishment and fine saved by forming stay, the
        // later number is not saved, and exactly one kind-8 document exists.
        dialogs.answer(QMessageBox::Ok);
        cardCommand(card, "actExit")->trigger();
        EXPECT_EQ(dialogs.texts(), QStringList{question});
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(caseValue(caseId, "VID_NAKAZAN").toInt(), 1);
    EXPECT_EQ(fine(caseId), QStringLiteral("700.00"));
    EXPECT_TRUE(caseValue(caseId, "NOMER_POST").isNull());
    EXPECT_EQ(stored(QStringLiteral("select count(*) from DOC_DELO where ID_REG = :ID and TIP_DOC = 8"), {{QStringLiteral("ID"), caseId}}).toInt(), 1);
}

// The main window hidden by the print, a box without an owner (the data
// module's) closing is the last window of the program closed: Qt would
// quit, closing every window it can, the card first.
TEST_F(CardAroundAPrintTest, AMessageWithoutAnOwnerWhileThePrintHidesTheMainWindowLeavesTheCardOpen)
{
    // Article and decision date set, but no punishment, so forming page 8 shows a real message
    // box.
    const int article = insert(QStringLiteral("SP_STAT"), {{"NAIM_ST", QStringLiteral("ст. 3.2")}});
    registeredCase({{"ID_SP_ST", article}, {"DATA_POST", QDate(2026, 9, 5)}});
    TfMain main;
    main.show();
    // The program starts out quitting when its last window closes.
    ASSERT_TRUE(QGuiApplication::quitOnLastWindowClosed());
    test::withCard(dialogs, [&] { return TfReg_Prot::Edit_Doc(*dm, &main); }, [&](TfReg_Prot &card) {
        // Over the main window, as the case file shows it.
        card.setWindowModality(Qt::ApplicationModal);
        card.show();
        card.showTab(2);
        ProceedingsTab &tab = *card.proceedings();
        // The print hides the main window and shows the session's panel.
        printCall(tab);
        ASSERT_TRUE(main.isHidden());
        ASSERT_TRUE(session->panel()->isVisible());

        choosePage(tab, 8);
        type(*tab.currentView(), QStringLiteral("NOMER_POST"), QStringLiteral("П-8"));
        // "Сформировать документ в дело" without a punishment, in the
        // program's event loop: a real box, answered with Return.
        dialogs.clear();
        QString told;
        // Runs inside the event loop started below. The scripted dialogs are switched off so a
        // real QMessageBox appears, and a 10 ms timer waits for it as the active modal widget,
        // records its text and presses Return.
        QTimer::singleShot(0, [&] {
            QTimer answer;
            QObject::connect(&answer, &QTimer::timeout, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!box)
                    return;
                told = box->text();
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(box, &press);
            });
            answer.start(10);
            ui::Dialogs *scripted = ui::setDialogs(nullptr);
            tab.createAction()->trigger();
            // Restores the scripted dialogs once the box has been answered and forming has
            // returned.
            ui::setDialogs(scripted);
            answer.stop();
            // What the box's closing set off has its turn first.
            QTimer::singleShot(100, [] { QCoreApplication::exit(7); });
        });
        // QCoreApplication::quit exits with 0, so 7 means the loop ended by the scheduled exit and
        // not by the last window closing.
        EXPECT_EQ(QApplication::exec(), 7) << "the program quit";
        EXPECT_EQ(told, QStringLiteral("Не выбран вид наказания!"));
        // Nothing tried to close the card (which would have asked whether
        // to leave without saving).
        EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(card.isVisible());
        EXPECT_EQ(card.record().state(), Dataset::State::Edit);
        EXPECT_EQ(typed(*tab.currentView(), QStringLiteral("NOMER_POST")), QStringLiteral("П-8"));

        // The session's end brings the main window back, and the program
        // ends by its windows again.
        session->panel()->exitButton()->click();
        EXPECT_FALSE(main.isHidden());
        EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
        // Answers the leave question that reject asks.
        dialogs.answer(QMessageBox::Ok);
        card.reject();
    });
}

TEST_F(CardPrintTest, ThePanelsPrintWithoutAPrinterSaysSoAndWithOneHandsTheDocumentOver)
{
    const int caseId = makeCase();
    addDocument(caseId, 0);
    openCase(caseId);
    // Page 0 is shown in the word processor, so the session runs with an exchange file.
    ASSERT_TRUE(print(0, caseId, goodValues(0))) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    const QString exchange = session->exchangeFile();

    // No printers: the panel's print warns with noPrinterText and starts nothing more.
    session->setPrinters([] { return QStringList(); });
    session->panel()->printButton()->click();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, WordSession::noPrinterText());
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Административная комиссия"));
    EXPECT_EQ(dialogs.shown()[0].icon, ui::Dialogs::Icon::Warning);
    EXPECT_EQ(dialogs.started.size(), 1);  // only the word processor that shows it

    // With a printer, the print hands over by starting the word-processor command on the exchange
    // file, and the session keeps running.
    session->setPrinters([] { return QStringList{QStringLiteral("Канцелярия")}; });
    dialogs.clear();
    session->panel()->printButton()->click();
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dialogs.started.value(1), QStringLiteral("sh ") + exchange);
    EXPECT_TRUE(session->isRunning());
}

} // namespace
} // namespace zelvar::documents
