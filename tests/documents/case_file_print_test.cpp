// The case file's output documents over a real database, with the word
// processor played by the scripted dialogs: each document's flags written
// only once it has been shown, the notice number drawn once per case and
// never wasted, the bailiffs' office chosen first, the refusals; and the
// submenu's items enabled for the current case.
#include "app/form_style.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "documents/case_file_print.h"
#include "documents/document_file.h"
#include "documents/document_fixture.h"
#include "documents/template_catalog.h"
#include "documents/word_session.h"
#include "lists/list_description.h"
#include "lists/tf_list.h"
#include "reference/tf_directory.h"
#include "support/data_module_fixture.h"
#include "support/test_database.h"
#include "support/test_office.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace zelvar::documents {
namespace {

using test::DocKind;

// Every flag column the printer may set, in the order flagsSet reads them back; the tests'
// expected flag lists follow this order because QStringList equality compares position by
// position.
const char *const kAllFlags[] = {"PR_DOC_OPRED_IZV", "PR_PRINT_OPRED_IZV", "PR_DOC_PROT_RASS", "PR_PRINT_PROT_RASS",
                                 "PR_DOC_POST",      "PR_PRINT_POST",      "PR_IZV_KVIT",      "PR_PRINT_IZV_KVIT",
                                 "PR_DOC_SSP",       "PR_PRINT_DOC_SSP"};

// The fixture runs over the data module's database. dSpisok_Reg_Post picks the current case and
// dReg_post follows it. The other connection changes PARAMS and holds row locks apart from the
// data module. A fresh WordSession is built for each test.
class CaseFilePrintTest : public test::DataModuleFixture
{
protected:
    // Puts the shared data path under the test's local folder, so the template catalogue reads the
    // Шаблоны folder that SetUp fills. The word processor is the shell, so a start appears in
    // dialogs.started as "sh " followed by the exchange file.
    LocalConfig config() const override
    {
        LocalConfig c = DataModuleFixture::config();
        c.dataPath = localFolder + QStringLiteral("/shared");
        c.wordProcessor = QStringLiteral("sh");  // there, and not LibreOffice
        // the office suite of the test run (started by the tests that use it)
        c.officeSuite = test::TestOffice::program();
        c.officePipe = test::TestOffice::pipe();
        c.officeHeadless = true;
        return c;
    }

    void SetUp() override
    {
        // The base fixture runs first because everything below uses its data module and its local
        // folder.
        DataModuleFixture::SetUp();
        // Templates live under the shared data path set in config, which is where the printer
        // looks for them.
        templates = localFolder + QStringLiteral("/shared/Шаблоны");
        QDir().mkpath(templates);
        // the seed's template rows for a natural person
        writeTemplate("opred_izv_fl.odt", "Определение о вызове. Извещение № @nn_izv для @narushit_rp");
        writeTemplate("prot_rass_fl.odt", "Протокол рассмотрения дела @N_Delo");
        writeTemplate("post_nakaz_fl.odt", "Постановление по делу @NN от @dp@mes @year");
        writeTemplate("izv_kvit_fl.odt", "Извещение и квитанция: @narushit");
        writeTemplate("sopr_fssp_fl.odt", "В @Naim_SSP по постановлению @Nomer_Post");
        // The commission the documents name: printing refuses without one.
        insert(QStringLiteral("SP_ADMK"), {{"FAM_AK", QStringLiteral("Гречко")}, {"NAME_AK", QStringLiteral("Анна")},
                                           {"OTCH_AK", QStringLiteral("Викторовна")}, {"DOLGN", 1}});
        // Export_proc2 = 0 sends prints through the word processor and the scripted dialogs. The
        // office-suite tests switch it to 1, and the refusal test switches it to a value that is
        // neither.
        setParam(QStringLiteral("Export_proc2"), QStringLiteral("0"));
        // Keeps the inserted office's ID so chooseOffice can pick it and tests can compare
        // ID_SP_SSP with it.
        office = insert(QStringLiteral("SP_SSP"), {{"NAIM_SSP", QStringLiteral("Западный отдел судебных приставов")}});
        list().setParam(QStringLiteral("CNT_GRID"), 500);
        // The list has to be open before makeCase, because useCase refreshes it and locates the
        // new case in it.
        ASSERT_TRUE(list().open());
        session = std::make_unique<WordSession>(*dm);
        // A zero wait keeps the printer from pausing after it hands a document to the word
        // processor.
        session->setHandOverWait(std::chrono::milliseconds(0));
    }

    void TearDown() override
    {
        // The session is dropped first because it was built over the data module that the base
        // fixture tears down.
        session.reset();
        // Saved values go back through the other connection, just as setParam wrote them.
        for (const auto &[name, value] : savedParams)
            test::run(*other, QStringLiteral("update PARAMS set VALUE_PARAM = :V where NAME = :N"),
                      {{QStringLiteral("V"), value}, {QStringLiteral("N"), name}});
        DataModuleFixture::TearDown();
    }

    // Writes an ODT template whose only paragraph is the given text. The @-words are fields the
    // printer fills from the case; for example, @narushit comes out as "Смирнова Анна Сергеевна"
    // in the first test.
    void writeTemplate(const char *name, const char *text)
    {
        test::writeDocument(DocKind::Odt, templates + QLatin1Char('/') + QString::fromLatin1(name),
                            "<text:p>" + std::string(text) + "</text:p>", true);
    }

    // Reads the stored value before overwriting it so TearDown can write it back. The new value is
    // committed through the other connection, so the printer sees it in the database.
    void setParam(const QString &name, const QVariant &value)
    {
        savedParams.emplace_back(name, stored(QStringLiteral("select VALUE_PARAM from PARAMS where NAME = :N"),
                                              {{QStringLiteral("N"), name}}));
        test::run(*other, QStringLiteral("update PARAMS set VALUE_PARAM = :V where NAME = :N"),
                  {{QStringLiteral("V"), value}, {QStringLiteral("N"), name}});
    }

    // The case list: its current row decides which case the printer works on.
    Dataset &list() { return ds(QStringLiteral("dSpisok_Reg_Post")); }
    // The single case row, which follows the list's current row; useCase waits for it to catch up.
    Dataset &record() { return ds(QStringLiteral("dReg_post")); }

    // A heard case of a natural person, made the case file's current row.
    int makeCase(const QVariantMap &extra = {})
    {
        // Static, so every case in the run gets its own NN, counting up from 810001; the
        // office-suite test reads NN back to check the decision's number.
        static int nn = 810000;
        QVariantMap values{{"NN", ++nn},
                           {"NARUSHEN", 2},
                           {"FAM", QStringLiteral("Смирнова")},
                           {"NAME", QStringLiteral("Анна")},
                           {"OTCH", QStringLiteral("Сергеевна")},
                           {"SEX", QStringLiteral("Ж")},
                           {"DATA_RASS_PROT", QDateTime(QDate(2026, 8, 5), QTime(10, 30))},
                           {"PR_RASS", 1}};
        // Keys in extra replace the defaults. For example, {"PR_RASS", 0} replaces 1, and an empty
        // QVariant replaces a set value.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            values.insert(it.key(), it.value());
        // insert returns the new row's ID, which useCase then locates.
        const int id = insert(QStringLiteral("REG_POST"), values);
        useCase(id);
        return id;
    }
    void useCase(int id)
    {
        // Refreshes the list first, since the new row was inserted after the list was opened.
        EXPECT_TRUE(list().refresh());
        EXPECT_TRUE(list().locate({QStringLiteral("ID")}, {id}));
        // The record dataset is opened once and then reused by every later case in the same test.
        if (!record().isOpen()) {
            EXPECT_TRUE(record().open());
        }
        // The record need not follow the list at once, so this polls for up to two seconds until
        // it shows the same ID.
        EXPECT_TRUE(QTest::qWaitFor([&] { return record().value(QStringLiteral("ID")).toInt() == id; }, 2000));
    }

    CaseFilePrint::Result print(int kind)
    {
        // A fresh printer on each call, sharing only the data module and the session. Anything
        // that carries over between prints, such as the notice number, must come from the
        // database.
        CaseFilePrint printer(*dm, *session);
        return printer.print(kind);
    }
    // The directory of bailiffs' offices answers with office (or is cancelled).
    void chooseOffice(std::optional<int> chosen)
    {
        // The handler stays in place for later modal dialogs. A dialog that is not a TfDirectory,
        // or any dialog when chosen is empty, is rejected. Otherwise the directory's dataset is
        // moved to the chosen ID and the dialog is accepted.
        onExec([chosen](QDialog *dialog) {
            auto *directory = qobject_cast<TfDirectory *>(dialog);
            if (!directory || !chosen)
                return int(QDialog::Rejected);
            EXPECT_EQ(directory->windowTitle(), QStringLiteral("Справочник органов ФССП"));
            EXPECT_TRUE(directory->dataset()->locate({QStringLiteral("ID")}, {*chosen}));
            return int(QDialog::Accepted);
        });
    }

    QVariant column(int caseId, const char *name)
    {
        // Reads the committed value from REG_POST rather than from the cached row. The name is
        // spliced into the SQL text, so it must be a plain column name.
        return stored(QStringLiteral("select %1 from REG_POST where ID = :ID").arg(QString::fromLatin1(name)),
                      {{QStringLiteral("ID"), caseId}});
    }
    QStringList flagsSet(int caseId)
    {
        // A flag counts only when it is exactly 1, so null and 0 both read as unset.
        QStringList set;
        for (const char *flag : kAllFlags)
            if (column(caseId, flag).toInt() == 1)
                set << QString::fromLatin1(flag);
        return set;
    }
    // Each drawn notice number raises this counter by one, and the case stores the counter's new
    // value; the notice test checks both.
    int noticeCounter() { return stored(QStringLiteral("select P_NOMER_IZV from CURENT_NOMER_IZV")).toInt(); }
    // The exchange file is what the session hands to the word processor, so its text is the filled
    // template.
    QString shownText() { return DocumentFile::open(session->exchangeFile())->text(); }

    QString templates;
    // The SP_SSP row's ID from SetUp.
    int office = 0;
    std::unique_ptr<WordSession> session;
    // Each entry pairs a parameter name with the value it held before the change.
    std::vector<std::pair<QString, QVariant>> savedParams;
};

// Each kind is printed on a fresh case. The print must start the shell once on the exchange file,
// set exactly that kind's two flags, leave TIP_DOC at the kind and keep the case current.
TEST_F(CaseFilePrintTest, EachDocumentIsShownAndThenSetsItsOwnFlags)
{
    struct Case
    {
        int kind;
        QStringList flags;
        const char *shown;
    };
    const Case cases[] = {
        {0, {"PR_DOC_OPRED_IZV", "PR_PRINT_OPRED_IZV"}, "Извещение №"},
        {7, {"PR_DOC_PROT_RASS", "PR_PRINT_PROT_RASS"}, "Протокол рассмотрения дела"},
        {8, {"PR_DOC_POST", "PR_PRINT_POST"}, "Постановление по делу"},
        {12, {"PR_IZV_KVIT", "PR_PRINT_IZV_KVIT"}, "Извещение и квитанция: Смирнова Анна Сергеевна"},
        {13, {"PR_DOC_SSP", "PR_PRINT_DOC_SSP"}, "В Западный отдел судебных приставов"},
    };
    // Set once here; the handler also answers kind 13's office choice later in the loop.
    chooseOffice(office);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        const int id = makeCase();
        // Cleared so the start check below sees only this print's start.
        dialogs.started.clear();
        // On failure, the joined dialog texts show which refusal stopped the print.
        ASSERT_EQ(print(c.kind), CaseFilePrint::Result::Printed) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(flagsSet(id), c.flags);
        EXPECT_TRUE(shownText().contains(QString::fromUtf8(c.shown))) << shownText().toStdString();
        EXPECT_EQ(dialogs.started, QStringList{QStringLiteral("sh ") + session->exchangeFile()});
        EXPECT_EQ(session->TIP_DOC(), c.kind);
        EXPECT_EQ(record().value(QStringLiteral("ID")).toInt(), id);
    }
    // None of the five prints may have shown a message.
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(CaseFilePrintTest, TheNoticeNumberIsDrawnOncePerCaseAndPrintedAgainAsStored)
{
    const int id = makeCase();
    // The counter before the first draw. Each step below is measured from it: a first draw makes
    // it before + 1.
    const int before = noticeCounter();
    ASSERT_EQ(print(0), CaseFilePrint::Result::Printed);
    const int number = column(id, "NOMER_IZV").toInt();
    EXPECT_EQ(noticeCounter(), before + 1);
    // The stored number is the counter's new value.
    EXPECT_EQ(number, noticeCounter());
    const QString first = shownText();
    EXPECT_EQ(first, QStringLiteral("Определение о вызове. Извещение № %1 для Смирновой Анны Сергеевны").arg(number));

    // A second print reuses the number stored on the case. The counter stays at before + 1 and the
    // text is the same.
    ASSERT_EQ(print(0), CaseFilePrint::Result::Printed);
    EXPECT_EQ(noticeCounter(), before + 1) << "a second number drawn";
    EXPECT_EQ(column(id, "NOMER_IZV").toInt(), number);
    EXPECT_EQ(shownText(), first);

    // another case gets the next number
    const int second = makeCase();
    ASSERT_EQ(print(0), CaseFilePrint::Result::Printed);
    EXPECT_EQ(column(second, "NOMER_IZV").toInt(), number + 1);
}

TEST_F(CaseFilePrintTest, AMissingTemplateIsToldAndNeitherDrawsANumberNorSetsAFlag)
{
    // Without the template, print must stop before it draws a number, writes a flag or starts the
    // session.
    QFile::remove(templates + QStringLiteral("/opred_izv_fl.odt"));
    const int id = makeCase();
    const int before = noticeCounter();
    EXPECT_EQ(print(0), CaseFilePrint::Result::Failed);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].icon, ui::Dialogs::Icon::Critical);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Ошибка!"));
    EXPECT_EQ(dialogs.shown()[0].text, TemplateCatalog::fileNotFoundMessage(QStringLiteral("opred_izv_fl.odt")));
    EXPECT_EQ(noticeCounter(), before);
    EXPECT_TRUE(column(id, "NOMER_IZV").isNull());
    EXPECT_TRUE(flagsSet(id).isEmpty());
    EXPECT_FALSE(session->isRunning());
    EXPECT_TRUE(dialogs.started.isEmpty());

    // a category the template list has no row for
    dialogs.clear();
    // Kind 7 with NARUSHEN 3 finds no catalogue row and fails with the row-not-found message
    // alone.
    const int unknown = makeCase({{"NARUSHEN", 3}});
    EXPECT_EQ(print(7), CaseFilePrint::Result::Failed);
    EXPECT_EQ(dialogs.texts(), QStringList{TemplateCatalog::rowNotFoundMessage()});
    EXPECT_TRUE(flagsSet(unknown).isEmpty());
}

TEST_F(CaseFilePrintTest, ADocumentThatCannotBeShownSetsNoPrintedFlagButKeepsTheNumber)
{
    const int protocolCase = makeCase();
    // From here on, every start of the word processor fails.
    dialogs.startSucceeds = false;
    EXPECT_EQ(print(7), CaseFilePrint::Result::Failed);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Ошибка запуска редактора Word!")));
    EXPECT_TRUE(flagsSet(protocolCase).isEmpty());
    EXPECT_FALSE(session->isRunning());

    // For kind 0 the number is drawn and PR_DOC_OPRED_IZV is stored even though the start fails;
    // only PR_PRINT_OPRED_IZV waits for the document to be shown.
    const int id = makeCase();
    const int before = noticeCounter();
    EXPECT_EQ(print(0), CaseFilePrint::Result::Failed);
    const int number = column(id, "NOMER_IZV").toInt();
    EXPECT_EQ(number, before + 1);
    EXPECT_EQ(flagsSet(id), QStringList{QStringLiteral("PR_DOC_OPRED_IZV")});

    // Once starts succeed, a reprint adds the missing flag and reuses the stored number, so the
    // counter stays at before + 1.
    dialogs.startSucceeds = true;
    ASSERT_EQ(print(0), CaseFilePrint::Result::Printed);
    EXPECT_EQ(noticeCounter(), before + 1);
    EXPECT_EQ(column(id, "NOMER_IZV").toInt(), number);
    EXPECT_EQ(flagsSet(id), (QStringList{QStringLiteral("PR_DOC_OPRED_IZV"), QStringLiteral("PR_PRINT_OPRED_IZV")}));
}

TEST_F(CaseFilePrintTest, ACaseHeldByAnotherWorkstationGetsNoNumberAndShowsNothing)
{
    const int id = makeCase();
    // An uncommitted update from another transaction locks the row. The printer's write of the
    // notice number then fails instead of waiting.
    fb::Transaction holder(*other, fb::TransactionOptions::concurrencyWrite());
    fb::Statement hold(*other, holder, QStringLiteral("update REG_POST set FAM = FAM where ID = :ID"));
    hold.setParam(QStringLiteral("ID"), id);
    hold.execute(holder);

    EXPECT_EQ(print(0), CaseFilePrint::Result::Failed);
    // The refusal comes before the word processor is started.
    EXPECT_EQ(dialogs.shown().size(), 1);  // the database's refusal
    EXPECT_TRUE(dialogs.started.isEmpty());
    EXPECT_FALSE(session->isRunning());
    // Rolling back releases the row, so the reprint below can write it.
    holder.rollback();
    EXPECT_TRUE(column(id, "NOMER_IZV").isNull());
    EXPECT_TRUE(flagsSet(id).isEmpty());
    // The failed write must not leave the number in the cached dReg_post row either.
    EXPECT_TRUE(record().value(QStringLiteral("NOMER_IZV")).isNull()) << "the cached row keeps what was not stored";

    // Once the row is free, the same case prints and stores the current counter value as its
    // number.
    ASSERT_EQ(print(0), CaseFilePrint::Result::Printed);
    EXPECT_EQ(column(id, "NOMER_IZV").toInt(), noticeCounter());
    EXPECT_EQ(flagsSet(id), (QStringList{QStringLiteral("PR_DOC_OPRED_IZV"), QStringLiteral("PR_PRINT_OPRED_IZV")}));
}

TEST_F(CaseFilePrintTest, TheBailiffsOfficeIsChosenFirstAndCancellingChangesNothing)
{
    const int id = makeCase();
    // Cancelling the directory gives Cancelled rather than Failed. Nothing is stored and no
    // message is shown.
    chooseOffice(std::nullopt);
    EXPECT_EQ(print(13), CaseFilePrint::Result::Cancelled);
    EXPECT_TRUE(column(id, "ID_SP_SSP").isNull());
    EXPECT_TRUE(flagsSet(id).isEmpty());
    EXPECT_TRUE(dialogs.texts().isEmpty());
    EXPECT_TRUE(dialogs.started.isEmpty());

    // chosen, the office stays in the case even when the letter cannot be made
    QFile::remove(templates + QStringLiteral("/sopr_fssp_fl.odt"));
    chooseOffice(office);
    EXPECT_EQ(print(13), CaseFilePrint::Result::Failed);
    EXPECT_EQ(column(id, "ID_SP_SSP").toInt(), office);
    EXPECT_TRUE(flagsSet(id).isEmpty());
}

TEST_F(CaseFilePrintTest, AnExportWayThatIsNeitherIsToldAndNothingPrints)
{
    struct Case
    {
        const char *exportProc2;
        QString message;
    };
    // Each entry pairs an Export_proc2 value with the exact message expected for it.
    const Case cases[] = {
        {"7", QStringLiteral("Параметр Export_proc2 = \"7\" не задаёт способ печати документов. "
                             "Установите параметр Export_proc2 = 0 для печати через текстовый процессор.")},
    };
    const int id = makeCase();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.exportProc2);
        dialogs.clear();
        // setParam saves the value in force, which is 0 from SetUp, so TearDown can write it back.
        setParam(QStringLiteral("Export_proc2"), QString::fromLatin1(c.exportProc2));
        EXPECT_EQ(print(7), CaseFilePrint::Result::Failed);
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown()[0].text, c.message);
        EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Ошибка!"));
    }
    EXPECT_TRUE(flagsSet(id).isEmpty());
    EXPECT_TRUE(dialogs.started.isEmpty());
}

TEST_F(CaseFilePrintTest, TheOfficeSuitePrintsEachDocumentAndThenSetsItsFlags)
{
    // The office suite is started here only, since only this test uses it.
    ASSERT_TRUE(test::TestOffice::start()) << test::TestOffice::error().toStdString();
    // 1 sends prints through the office suite instead of the word processor.
    setParam(QStringLiteral("Export_proc2"), QStringLiteral("1"));
    struct Case
    {
        int kind;
        QStringList flags;
        const char *shown;
    };
    // The case file's three documents the office-suite procedures leave
    // out (7, 12, 13) print as the other two do.
    const Case cases[] = {
        {0, {"PR_DOC_OPRED_IZV", "PR_PRINT_OPRED_IZV"}, "Определение о вызове. Извещение № %1 для Смирновой Анны Сергеевны"},
        {7, {"PR_DOC_PROT_RASS", "PR_PRINT_PROT_RASS"}, "Протокол рассмотрения дела"},
        {8, {"PR_DOC_POST", "PR_PRINT_POST"}, "Постановление по делу %2 от "},
        {12, {"PR_IZV_KVIT", "PR_PRINT_IZV_KVIT"}, "Извещение и квитанция: Смирнова Анна Сергеевна"},
        {13, {"PR_DOC_SSP", "PR_PRINT_DOC_SSP"}, "В Западный отдел судебных приставов по постановлению"},
    };
    chooseOffice(office);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        // Closing every open document first means documentTexts holds only the one this print
        // opens.
        test::TestOffice::closeAll();
        // DATA_POST supplies the decision template's @dp, @mes and @year fields.
        const int id = makeCase({{"DATA_POST", QDate(2026, 8, 5)}});
        ASSERT_EQ(print(c.kind), CaseFilePrint::Result::Printed) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(flagsSet(id), c.flags);
        const QStringList texts = test::TestOffice::documentTexts();
        ASSERT_EQ(texts.size(), 1);
        // %1 and %2 are filled from the stored NOMER_IZV and NN, which are only known after the
        // print.
        const QString shown = QString::fromUtf8(c.shown)
                                  .replace(QStringLiteral("%1"), column(id, "NOMER_IZV").toString())
                                  .replace(QStringLiteral("%2"), column(id, "NN").toString());
        EXPECT_TRUE(texts[0].startsWith(shown)) << texts[0].toStdString() << " / " << shown.toStdString();
        // No @ may remain, meaning every field in the template was filled.
        EXPECT_FALSE(texts[0].contains(QLatin1Char('@'))) << texts[0].toStdString();
    }
    // These templates hold none of the alternatives to underline: they word
    // the offender themselves, and nothing is told missing.
    EXPECT_EQ(dialogs.texts(), QStringList());
    for (const auto &shown : dialogs.shown()) {
        EXPECT_EQ(shown.icon, ui::Dialogs::Icon::Warning);
        EXPECT_TRUE(shown.caption.isEmpty());
    }
    // With Export_proc2 = 1 neither the word processor nor the session may be used.
    EXPECT_TRUE(dialogs.started.isEmpty()) << "the word processor started";
    EXPECT_FALSE(session->isRunning());
    // the temporary copies of the templates are gone
    EXPECT_TRUE(QDir(dm->LocalDataPath()).entryList({QStringLiteral("oo_*")}, QDir::Files).isEmpty());
    test::TestOffice::closeAll();
}

// Points the office suite at a path under the local folder where no program exists.
class MissingOfficeSuiteTest : public CaseFilePrintTest
{
protected:
    LocalConfig config() const override
    {
        LocalConfig c = CaseFilePrintTest::config();
        c.officeSuite = localFolder + QStringLiteral("/no-such-office/soffice");
        return c;
    }
};

TEST_F(MissingOfficeSuiteTest, IsToldAndNothingElseHappens)
{
    // Export_proc2 = 1 makes the printer need the office suite.
    setParam(QStringLiteral("Export_proc2"), QStringLiteral("1"));
    const int before = noticeCounter();
    chooseOffice(office);
    // Each kind must fail before anything is written. Even kind 13 leaves ID_SP_SSP null although
    // the directory would be accepted.
    for (int kind : {0, 7, 8, 12, 13}) {
        SCOPED_TRACE(kind);
        dialogs.clear();
        const int id = makeCase();
        EXPECT_EQ(print(kind), CaseFilePrint::Result::Failed);
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Open Office не инсталирован в системе."));
        EXPECT_EQ(dialogs.shown()[0].icon, ui::Dialogs::Icon::None);
        EXPECT_TRUE(dialogs.shown()[0].caption.isEmpty());
        EXPECT_TRUE(flagsSet(id).isEmpty());
        EXPECT_TRUE(column(id, "ID_SP_SSP").isNull());
        EXPECT_TRUE(column(id, "NOMER_IZV").isNull());
    }
    // Across all five kinds, no notice number was drawn.
    EXPECT_EQ(noticeCounter(), before);
    EXPECT_TRUE(dialogs.started.isEmpty());
    EXPECT_FALSE(session->isRunning());
}

// Names a word processor program that cannot be found.
class MissingWordProcessorTest : public CaseFilePrintTest
{
protected:
    LocalConfig config() const override
    {
        LocalConfig c = CaseFilePrintTest::config();
        c.wordProcessor = QStringLiteral("zelvar-no-such-editor");
        return c;
    }
};

TEST_F(MissingWordProcessorTest, IsToldAndNothingIsWritten)
{
    const int id = makeCase();
    const int before = noticeCounter();
    EXPECT_EQ(print(0), CaseFilePrint::Result::Failed);
    // The only message is the not-installed text naming that program. No number is drawn and no
    // flag is set.
    EXPECT_EQ(dialogs.texts(), QStringList{wordNotInstalledText(QStringLiteral("zelvar-no-such-editor"))});
    EXPECT_EQ(noticeCounter(), before);
    EXPECT_TRUE(flagsSet(id).isEmpty());
}

// ---- the case file's submenu ----

TEST_F(CaseFilePrintTest, TheSubmenuEnablesTheDocumentsOfTheCurrentCaseAndPrintsThroughTheHook)
{
    // The TfSpisok description builds the case list window whose data popup holds the submenu.
    const lists::ListDescription *description = lists::listDescription(QStringLiteral("TfSpisok"));
    ASSERT_NE(description, nullptr);
    TfList window(*description, *dm, TfFormStyle::Mode::Ordinary);
    // The submenu is found by its object name inside the data popup.
    QMenu *submenu = window.dataPopup()->findChild<QMenu *>(QStringLiteral("mnuOutputDocuments"));
    ASSERT_NE(submenu, nullptr);
    EXPECT_EQ(submenu->title(), QStringLiteral("Выходные документы"));
    QStringList captions;
    for (QAction *action : submenu->actions())
        captions << action->text();
    // The order of these captions is the index order the enabled lists below rely on.
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Определение и извещение для вызова на комиссию"),
                                     QStringLiteral("Определение о возвращении материалов дела об АП"),
                                     QStringLiteral("Протокол рассмотрения дела"),
                                     QStringLiteral("Постановление  по делу  об административном правонарушении "),
                                     QStringLiteral("Извещение и квитанция на оплату адм.штрафа"),
                                     QStringLiteral("Сопроводительное письмо в ССП")}));

    struct Case
    {
        const char *what;
        QVariantMap values;
        std::vector<bool> enabled;  // the six items in order
    };
    // An empty QVariant passed in the values blanks that column for the case.
    const QVariant none;
    const Case cases[] = {
        {"heard", {{"PR_RASS", 1}}, {true, false, true, true, true, true}},
        {"returned, no hearing date", {{"PR_RASS", 0}, {"DATA_RASS_PROT", none}}, {false, true, true, false, true, true}},
        {"no outcome yet", {{"PR_RASS", none}}, {true, false, true, false, true, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        makeCase(c.values);
        // Emitting aboutToShow makes the submenu recompute its items from the current case, as
        // opening it would.
        emit submenu->aboutToShow();
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(submenu->actions()[i]->isEnabled(), c.enabled[size_t(i)]) << captions[i].toStdString();
    }

    QList<std::pair<QWidget *, int>> printed;
    // The hook is static. It receives the window and the kind in place of a real print, and it
    // captures printed by reference.
    TfList::setOutputDocumentPrinter([&](QWidget *caseFile, int kind) { printed.append({caseFile, kind}); });
    makeCase({{"PR_RASS", 0}});
    emit submenu->aboutToShow();
    // The protocol item goes through the hook with kind 7. The other item does not reach the hook;
    // it shows the notice instead.
    submenu->findChild<QAction *>(QStringLiteral("actPrintProtRass"))->trigger();
    submenu->findChild<QAction *>(QStringLiteral("actOpredVozvrat"))->trigger();
    // Cleared before printed goes out of scope, so a later print cannot call into a dead capture.
    TfList::setOutputDocumentPrinter({});
    // Only the protocol print reached the hook, with this window as the case file.
    EXPECT_EQ(printed, (QList<std::pair<QWidget *, int>>{{&window, 7}}));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Административная комиссия"));
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Определение о возвращении материалов печатается из карточки дела, "
                                                      "вкладка «Административные действия по делу об АП»."));
}

} // namespace
} // namespace zelvar::documents
