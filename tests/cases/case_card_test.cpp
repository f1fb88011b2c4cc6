// The case card as the case file opens it, over a real database: a new
// case saved or registered, the refusals of a second card, the exit
// question, a write the database refuses, and two workstations on one case.
#include "base/decimal.h"
#include "cases/case_rules.h"
#include "cases/tf_add_oplat.h"
#include "cases/offender_form.h"
#include "cases/tf_reg_prot.h"
#include "ui/choice_group.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "lists/case_colours.h"
#include "lists/list_windows.h"
#include "lists/tf_list.h"
#include "support/case_card_runner.h"
#include "support/data_module_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"
#include "ui/form_binding.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace zelvar;
using namespace zelvar::test;

namespace {

// Text of the question asked when a card in edit is closed without saving.
const QString kExitQuestion = QStringLiteral("Вы действительно хотите выйти без сохранения?");

// Tests drive the case card through withCard, check the result in the database through "stored",
// and act as a second workstation through "other".
class CaseCardTest : public DataModuleFixture
{
protected:
    Dataset &list() { return ds(QStringLiteral("dSpisok_Reg_Post")); }
    Dataset &record() { return ds(QStringLiteral("dReg_post")); }

    void SetUp() override
    {
        DataModuleFixture::SetUp();
        // The case list is open before every test, because Edit_Doc works on its current row.
        list().setParam(QStringLiteral("CNT_GRID"), 500);
        ASSERT_TRUE(list().isOpen() ? list().refresh() : list().open());
    }
    void rereadList() { ASSERT_TRUE(list().refresh()); }
    int storedCase(const QVariantMap &values = {})
    {
        // STATUS_DELO defaults to 0, and a value passed by the test replaces it, since
        // QVariantMap::insert of a map overwrites shared keys. The list is then reread so the new
        // row can be located.
        QVariantMap all{{QStringLiteral("STATUS_DELO"), 0}};
        all.insert(values);
        const int id = insert(QStringLiteral("REG_POST"), all);
        rereadList();
        return id;
    }
    QVariant column(int caseId, const char *name)
    {
        // The column name is spliced into the SQL text; only fixed names written in these tests
        // are passed.
        return stored(QStringLiteral("select %1 from REG_POST where ID = :ID").arg(QString::fromLatin1(name)), {{"ID", caseId}});
    }
    // The largest ID, which the tests take to be the case the card just saved.
    int newestCase() { return stored(QStringLiteral("select max(ID) from REG_POST")).toInt(); }
    int withCard(const std::function<int()> &opener, const std::function<void(TfReg_Prot &)> &work)
    {
        return test::withCard(dialogs, opener, work);
    }
    static void type(TfReg_Prot &card, const char *field, const QString &text)
    {
        // Sets the value through the form binding, as typing into the editor would.
        card.protocolBinding().setValue(QString::fromLatin1(field), text);
    }
    // An article and an official to choose on the card (before it opens).
    void prepareChoices()
    {
        m_article = insert(QStringLiteral("SP_STAT"), {{"NAIM_ST", QStringLiteral("Нарушение тишины")}, {"NAIM_ST_SOCR", QStringLiteral("ст. 3.1")}});
        const int person = insert(QStringLiteral("SP_UPOLNOM"), {{"FAM_U", QStringLiteral("Орлов")}, {"NAME_U", QStringLiteral("Иван")}});
        // m_official is the STRUCTURA row's ID, not the SP_UPOLNOM person's, and that is the ID
        // chosen on the card. dSp_Stat is refreshed so the card's choices include the new article.
        m_official = insert(QStringLiteral("STRUCTURA"), {{"ID_ITEM", person}, {"IMAGE_INDEX", 1}});
        ASSERT_TRUE(ds(QStringLiteral("dSp_Stat")).refresh());
    }
    // Types on the card what registration requires besides the protocol number.
    void typeRequired(TfReg_Prot &card)
    {
        ui::FormBinding &p = card.protocolBinding();
        p.setValue(QStringLiteral("DATA_SOST_PROT"), QDate(2026, 4, 1));
        p.setValue(QStringLiteral("DATA_PAST_PROT"), QDate(2026, 4, 3));
        p.setValue(QStringLiteral("UPOLNOM"), m_official);
        p.setValue(QStringLiteral("ID_SP_ST"), m_article);
        // Reading the values back checks that the editors accepted the IDs, i.e. that they are
        // among the choices offered.
        ASSERT_EQ(p.value(QStringLiteral("UPOLNOM")).toInt(), m_official);
        ASSERT_EQ(p.value(QStringLiteral("ID_SP_ST")).toInt(), m_article);
        // The offender form is reached by showing tab 1, where the surname and name are filled in;
        // tab 0 is shown again afterwards so the card returns to the protocol.
        card.showTab(1);
        ASSERT_NE(card.offenderForm(), nullptr);
        card.offenderForm()->binding().setValue(QStringLiteral("FAM"), QStringLiteral("Сидоров"));
        card.offenderForm()->binding().setValue(QStringLiteral("NAME"), QStringLiteral("Пётр"));
        card.showTab(0);
    }
    int m_article = 0;
    int m_official = 0;
};

TEST_F(CaseCardTest, NewCaseSavedWithoutRegistrationHasNoNumberAndOffersRegistrationAgain)
{
    withCard([&] { return TfReg_Prot::New_Doc(*dm, nullptr); }, [&](TfReg_Prot &card) {
        EXPECT_TRUE(card.Inserted());
        // A new, unsaved case offers registration, but the examined-documents and attached-files
        // buttons stay disabled until the case has a row.
        EXPECT_TRUE(card.registerAction()->isVisible());
        EXPECT_FALSE(card.examinedDocumentsButton()->isEnabled());
        EXPECT_FALSE(card.attachedFilesButton()->isEnabled());
        type(card, "N_PROTOKOL", QStringLiteral("АА-101"));
        EXPECT_TRUE(card.saveAndClose());
    });
    const int caseId = newestCase();
    EXPECT_EQ(column(caseId, "N_PROTOKOL").toString(), QStringLiteral("АА-101"));
    EXPECT_EQ(column(caseId, "STATUS_DELO").toInt(), CaseRules::kStatusEntered);
    // Saving without registration takes no case number, so NN stays null and the status remains
    // "entered".
    EXPECT_TRUE(column(caseId, "NN").isNull());
    EXPECT_EQ(column(caseId, "NARUSHEN").toInt(), 2);
    // the case file stands on the new case, and its card offers registration
    EXPECT_EQ(list().value(QStringLiteral("ID")).toInt(), caseId);
    withCard([&] { return TfReg_Prot::Edit_Doc(*dm, nullptr); }, [&](TfReg_Prot &card) {
        EXPECT_TRUE(card.Edited());
        EXPECT_EQ(card.record().value(QStringLiteral("ID")).toInt(), caseId);
        EXPECT_TRUE(card.registerAction()->isVisible());
        EXPECT_TRUE(card.saveAndClose());
    });
    // Once the card has closed, no card instance remains.
    EXPECT_EQ(TfReg_Prot::instance(), nullptr);
}

TEST_F(CaseCardTest, RegistrationFromTheCard)
{
    struct Answer
    {
        const char *name;
        QMessageBox::StandardButton button;
        bool cardStaysOpen;
    };
    // Ok keeps the card open on the registered case; Cancel saves and closes it with Accepted.
    const Answer answers[] = {
        {"continue with the case", QMessageBox::Ok, true},
        {"cancel saves and closes", QMessageBox::Cancel, false},
    };
    prepareChoices();
    for (const Answer &a : answers) {
        SCOPED_TRACE(a.name);
        dialogs.clear();
        // The case number registration takes is the one after this, and it must appear in the
        // caption of the closing message, e.g. 41 gives "Дело №42".
        const int before = dm->Curent_Ndoc();
        const int result = withCard([&] { return TfReg_Prot::New_Doc(*dm, nullptr); }, [&](TfReg_Prot &card) {
            type(card, "N_PROTOKOL", QStringLiteral("РГ-%1").arg(int(a.button)));
            typeRequired(card);
            dialogs.answer(a.button);
            ASSERT_TRUE(card.registerCase()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
            ASSERT_FALSE(dialogs.shown().isEmpty());
            EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Дело №%1").arg(before + 1));
            EXPECT_EQ(card.result() == QDialog::Accepted, !a.cardStaysOpen);
            if (a.cardStaysOpen) {
                // While the card stays open its result is still 0 and the record is in edit;
                // registration is hidden, and the buttons that need a saved case become enabled.
                EXPECT_EQ(card.result(), 0);
                EXPECT_EQ(card.record().state(), Dataset::State::Edit);
                EXPECT_FALSE(card.registerAction()->isVisible());
                EXPECT_TRUE(card.examinedDocumentsButton()->isEnabled());
                EXPECT_TRUE(card.paymentsButton()->isEnabled());
                EXPECT_EQ(card.statusText(), QStringLiteral("Номер дела: %1  Статус дела: Зарегистрировано").arg(before + 1));
                // registering again is refused before anything is written
                dialogs.clear();
                // A second registration of the same case is refused with one message, before
                // anything is written.
                EXPECT_FALSE(card.registerCase());
                EXPECT_EQ(dialogs.shown().size(), 1);
                EXPECT_TRUE(card.saveAndClose());
            }
        });
        EXPECT_EQ(result, QDialog::Accepted);
        const int caseId = newestCase();
        EXPECT_EQ(column(caseId, "NN").toInt(), before + 1);
        EXPECT_EQ(column(caseId, "STATUS_DELO").toInt(), CaseRules::kStatusRegistered);
        // Registration adds exactly one DOC_DELO row of TIP_DOC 27 for the case.
        EXPECT_EQ(stored(QStringLiteral("select count(*) from DOC_DELO where ID_REG = :ID and TIP_DOC = 27"), {{"ID", caseId}}).toInt(), 1);
        EXPECT_EQ(list().value(QStringLiteral("ID")).toInt(), caseId);
    }
}

TEST_F(CaseCardTest, ContinuingAfterRegistrationStandsTheCaseFileOnTheNewCaseAndKeepsTheCardInEdit)
{
    prepareChoices();
    const int before = dm->Curent_Ndoc();
    withCard([&] { return TfReg_Prot::New_Doc(*dm, nullptr); }, [&](TfReg_Prot &card) {
        type(card, "N_PROTOKOL", QStringLiteral("ПР-55"));
        typeRequired(card);
        dialogs.answer(QMessageBox::Ok);
        ASSERT_TRUE(card.registerCase()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        const int caseId = newestCase();
        // the case file holds the new case, registered, and stands on it
        const int row = list().findRow(QStringLiteral("ID"), caseId);
        ASSERT_GE(row, 0);
        EXPECT_EQ(list().currentRow(), row);
        EXPECT_EQ(list().value(row, QStringLiteral("NN")).toInt(), before + 1);
        EXPECT_EQ(list().value(row, QStringLiteral("N_PROTOKOL")).toString(), QStringLiteral("ПР-55"));
        // the card goes on with the case, in edit, with what was typed
        EXPECT_EQ(card.result(), 0);
        EXPECT_EQ(card.record().state(), Dataset::State::Edit);
        EXPECT_EQ(card.record().value(QStringLiteral("ID")).toInt(), caseId);
        EXPECT_EQ(card.record().value(QStringLiteral("N_PROTOKOL")).toString(), QStringLiteral("ПР-55"));
        EXPECT_EQ(card.record().value(QStringLiteral("FAM")).toString(), QStringLiteral("Сидоров"));
        EXPECT_EQ(card.protocolBinding().value(QStringLiteral("N_PROTOKOL")).toString(), QStringLiteral("ПР-55"));
        EXPECT_EQ(card.protocolBinding().value(QStringLiteral("UPOLNOM")).toInt(), m_official);
        // A change made after registration saves into the same row, and NN keeps its number.
        type(card, "N_PROTOKOL", QStringLiteral("ПР-55/1"));
        EXPECT_TRUE(card.saveAndClose()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(column(caseId, "N_PROTOKOL").toString(), QStringLiteral("ПР-55/1"));
        EXPECT_EQ(column(caseId, "NN").toInt(), before + 1);
    });
}

TEST_F(CaseCardTest, PaymentsChosenShowInTheCaseFilesRowWithoutSavingTheCard)
{
    // Two registered cases; the second one lets the test show that only the current case's row is
    // reread.
    const int caseId = storedCase({{QStringLiteral("NN"), 78}, {QStringLiteral("STATUS_DELO"), 1}, {QStringLiteral("N_PROTOKOL"), QStringLiteral("ОП-1")}});
    const int otherCase = storedCase({{QStringLiteral("NN"), 79}, {QStringLiteral("STATUS_DELO"), 1}});
    ASSERT_TRUE(list().locate({QStringLiteral("ID")}, {caseId}));
    const int row = list().currentRow();
    // Reads the colour afresh on each call, so it follows the reread row value.
    const auto paidColour = [&] { return lists::caseCellColour(QStringLiteral("SUMM_PAYMENTS"), list().value(row, QStringLiteral("SUMM_PAYMENTS"))); };
    const std::optional<lists::CellColour> unpaid = paidColour();
    withCard([&] { return TfReg_Prot::Edit_Doc(*dm, nullptr); }, [&](TfReg_Prot &card) {
        type(card, "N_PROTOKOL", QStringLiteral("ОП-1 исправлен"));
        onExec([&](QDialog *dialog) {
            auto *payments = qobject_cast<TfAdd_Oplat *>(dialog);
            if (!payments)
                return int(QDialog::Rejected);
            // While the payments dialog is open, the other workstation adds 700 to this case and
            // 900 to the other case; choosing then closes the dialog.
            run(*other, QStringLiteral("insert into PAYMENTS (ID, ID_REG, SUMM_PAY) values (gen_id(GEN_PAYMENTS_ID, 1), :ID, 700)"),
                {{"ID", caseId}});
            run(*other, QStringLiteral("insert into PAYMENTS (ID, ID_REG, SUMM_PAY) values (gen_id(GEN_PAYMENTS_ID, 1), :ID, 900)"),
                {{"ID", otherCase}});
            payments->choose();
            return payments->result();
        });
        card.paymentsButton()->click();
        // the case's row shows the sum paid, and its colour follows
        EXPECT_EQ(list().currentRow(), row);
        EXPECT_EQ(list().value(row, QStringLiteral("ID")).toInt(), caseId);
        // The current row now shows 700.00, while the other case still shows null although 900 is
        // stored for it.
        EXPECT_EQ(list().value(row, QStringLiteral("SUMM_PAYMENTS")).value<Decimal>().toString(2), QStringLiteral("700.00"));
        EXPECT_NE(paidColour(), unpaid);
        // only that row was read again
        EXPECT_TRUE(list().value(list().findRow(QStringLiteral("ID"), otherCase), QStringLiteral("SUMM_PAYMENTS")).isNull());
        // the card was not saved: what is typed stays, in edit
        EXPECT_EQ(card.record().state(), Dataset::State::Edit);
        EXPECT_EQ(card.protocolBinding().value(QStringLiteral("N_PROTOKOL")).toString(), QStringLiteral("ОП-1 исправлен"));
        // The database still holds the old protocol number, since choosing payments does not save
        // the card.
        EXPECT_EQ(column(caseId, "N_PROTOKOL").toString(), QStringLiteral("ОП-1"));
        EXPECT_TRUE(card.saveAndClose()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    });
    EXPECT_EQ(column(caseId, "N_PROTOKOL").toString(), QStringLiteral("ОП-1 исправлен"));
}

TEST_F(CaseCardTest, RegistrationOfAnIncompleteCaseNamesWhatIsMissingAndPutsTheCursorThere)
{
    prepareChoices();
    const int before = dm->Curent_Ndoc();
    const int cases = stored(QStringLiteral("select count(*) from REG_POST")).toInt();
    withCard([&] { return TfReg_Prot::New_Doc(*dm, nullptr); }, [&](TfReg_Prot &card) {
        // The card is shown and made active so that focus can be checked after the refusal.
        card.show();
        card.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&card));
        type(card, "N_PROTOKOL", QStringLiteral("ТОЛЬКО-1"));
        EXPECT_FALSE(card.registerCase());
        ASSERT_EQ(dialogs.shown().size(), 1);
        // The message names each missing field by its label in «» quotes.
        EXPECT_TRUE(dialogs.shown().front().text.contains(QStringLiteral("«Дата составления протокола»")));
        EXPECT_TRUE(dialogs.shown().front().text.contains(QStringLiteral("«Фамилия»")));
        EXPECT_EQ(card.tabs()->currentIndex(), 0);
        QWidget *drawnUp = card.protocolBinding().editor(QStringLiteral("DATA_SOST_PROT"));
        // Focus is accepted on the date editor itself or on a child inside it.
        EXPECT_TRUE(QApplication::focusWidget() == drawnUp || drawnUp->isAncestorOf(QApplication::focusWidget()));
        EXPECT_EQ(card.record().state(), Dataset::State::Insert);
        EXPECT_TRUE(card.registerAction()->isVisible());

        // the protocol's details given, the offender's name is asked for on its tab
        dialogs.clear();
        typeRequired(card);
        // The surname is cleared after typeRequired, so it is the only field missing; the exact
        // message is compared, its lines separated by \r\n.
        card.offenderForm()->binding().setValue(QStringLiteral("FAM"), QString());
        EXPECT_FALSE(card.registerCase());
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown().front().text,
                  QStringLiteral("Для регистрации дела не заполнены сведения:\r\n«Фамилия».\r\nДело не зарегистрировано."));
        // The card switches to the offender tab and puts focus on the surname editor.
        EXPECT_EQ(card.tabs()->currentIndex(), 1);
        EXPECT_EQ(QApplication::focusWidget(), card.offenderForm()->binding().editor(QStringLiteral("FAM")));
        EXPECT_EQ(card.protocolBinding().value(QStringLiteral("N_PROTOKOL")).toString(), QStringLiteral("ТОЛЬКО-1"));
        // The insert is cancelled, and the count check below shows that no row was written.
        card.record().cancel();
    });
    // A refused registration takes no case number.
    EXPECT_EQ(dm->Curent_Ndoc(), before) << "no case number is taken";
    EXPECT_EQ(stored(QStringLiteral("select count(*) from REG_POST")).toInt(), cases);
}

TEST_F(CaseCardTest, OnlyOneCardAtATime)
{
    const int caseId = storedCase();
    ASSERT_TRUE(list().locate({QStringLiteral("ID")}, {caseId}));
    struct Opener
    {
        const char *name;
        std::function<int()> open;
        QString warning;
    };
    // Each way of opening a card is tried while one card is already open; a new case gets its own
    // warning text, and the other three share the same one.
    const Opener openers[] = {
        {"new case", [&] { return TfReg_Prot::New_Doc(*dm, nullptr); }, QStringLiteral("Окно регистрации нового протокола уже открыто!")},
        {"existing case", [&] { return TfReg_Prot::Edit_Doc(*dm, nullptr); }, QStringLiteral("Окно регистрации протокола уже открыто!")},
        {"view a document", [&] { return TfReg_Prot::View_Doc(*dm, nullptr, 27); }, QStringLiteral("Окно регистрации протокола уже открыто!")},
        {"correct documents", [&] { return TfReg_Prot::Correct_Doc(*dm, nullptr, {1}); }, QStringLiteral("Окно регистрации протокола уже открыто!")},
    };
    withCard([&] { return TfReg_Prot::Edit_Doc(*dm, nullptr); }, [&](TfReg_Prot &card) {
        for (const Opener &o : openers) {
            SCOPED_TRACE(o.name);
            dialogs.clear();
            // A refused open returns -1, shows one warning and leaves the first card as the
            // instance.
            EXPECT_EQ(o.open(), -1);
            ASSERT_EQ(dialogs.shown().size(), 1);
            EXPECT_EQ(dialogs.shown().front().text, o.warning);
            EXPECT_EQ(TfReg_Prot::instance(), &card);
        }
        EXPECT_TRUE(card.saveAndClose());
    });
}

TEST_F(CaseCardTest, ExitQuestionKeepsOrDiscardsWhatWasTyped)
{
    const int caseId = storedCase({{QStringLiteral("N_PROTOKOL"), QStringLiteral("ИСХ-1")}});
    ASSERT_TRUE(list().locate({QStringLiteral("ID")}, {caseId}));
    withCard([&] { return TfReg_Prot::Edit_Doc(*dm, nullptr); }, [&](TfReg_Prot &card) {
        type(card, "N_PROTOKOL", QStringLiteral("ИЗМ-2"));
        dialogs.answer(QMessageBox::Cancel);
        // Answering Cancel to the exit question keeps the card in edit with the typed text in
        // place.
        card.reject();  // the close box goes the same way
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown().front().text, kExitQuestion);
        EXPECT_EQ(dialogs.shown().front().caption, QStringLiteral("Подтверждение сохранения записи"));
        EXPECT_EQ(card.protocolBinding().value(QStringLiteral("N_PROTOKOL")).toString(), QStringLiteral("ИЗМ-2"));
        EXPECT_EQ(card.record().state(), Dataset::State::Edit);

        dialogs.answer(QMessageBox::Ok);
        // Answering Ok discards the edit and puts the record back in Browse, so the database keeps
        // "ИСХ-1".
        card.reject();
        EXPECT_EQ(card.record().state(), Dataset::State::Browse);
    });
    EXPECT_EQ(column(caseId, "N_PROTOKOL").toString(), QStringLiteral("ИСХ-1"));

    // a new card closed without saving writes nothing
    const int cases = stored(QStringLiteral("select count(*) from REG_POST")).toInt();
    dialogs.clear();
    withCard([&] { return TfReg_Prot::New_Doc(*dm, nullptr); }, [&](TfReg_Prot &card) {
        type(card, "N_PROTOKOL", QStringLiteral("НЕТ-1"));
        dialogs.answer(QMessageBox::Ok);
        // Discarding a new card inserts no row.
        card.reject();
    });
    EXPECT_EQ(stored(QStringLiteral("select count(*) from REG_POST")).toInt(), cases);
}

TEST_F(CaseCardTest, RefusedWriteKeepsTheCardOpenWithEveryTypedValue)
{
    const int article = insert(QStringLiteral("SP_STAT"), {{QStringLiteral("NAIM_ST"), QStringLiteral("Статья для удаления")},
                                                           {QStringLiteral("NAIM_ST_SOCR"), QStringLiteral("ст. 99")}});
    ASSERT_TRUE(ds(QStringLiteral("dSp_Stat")).refresh());
    const int cases = stored(QStringLiteral("select count(*) from REG_POST")).toInt();
    withCard([&] { return TfReg_Prot::New_Doc(*dm, nullptr); }, [&](TfReg_Prot &card) {
        type(card, "N_PROTOKOL", QStringLiteral("ОТК-7"));
        card.protocolBinding().setValue(QStringLiteral("ID_SP_ST"), article);
        ASSERT_EQ(card.protocolBinding().value(QStringLiteral("ID_SP_ST")).toInt(), article);
        // another workstation removes the article meanwhile
        run(*other, QStringLiteral("delete from SP_STAT where ID = :ID"), {{"ID", article}});

        EXPECT_FALSE(card.saveAndClose());
        EXPECT_FALSE(dialogs.shown().isEmpty());
        // After the refusal the card stays open with result 0, the record still in Insert, and the
        // typed protocol number kept.
        EXPECT_EQ(card.result(), 0);
        EXPECT_EQ(card.record().state(), Dataset::State::Insert);
        EXPECT_EQ(card.protocolBinding().value(QStringLiteral("N_PROTOKOL")).toString(), QStringLiteral("ОТК-7"));
        // the article chosen again, the same card saves
        card.protocolBinding().setValue(QStringLiteral("ID_SP_ST"), QVariant());
        EXPECT_TRUE(card.saveAndClose());
    });
    EXPECT_EQ(stored(QStringLiteral("select count(*) from REG_POST")).toInt(), cases + 1);
    EXPECT_EQ(column(newestCase(), "N_PROTOKOL").toString(), QStringLiteral("ОТК-7"));
}

TEST_F(CaseCardTest, TwoWorkstationsOnOneCaseKeepEachOthersColumns)
{
    const int caseId = storedCase({{QStringLiteral("N_PROTOKOL"), QStringLiteral("ДВ-1")}, {QStringLiteral("FAM"), QStringLiteral("Петров")}});
    ASSERT_TRUE(list().locate({QStringLiteral("ID")}, {caseId}));
    withCard([&] { return TfReg_Prot::Edit_Doc(*dm, nullptr); }, [&](TfReg_Prot &card) {
        type(card, "N_PROTOKOL", QStringLiteral("ДВ-2"));
        // the other workstation corrects the surname while this card is open
        run(*other, QStringLiteral("update REG_POST set FAM = 'Петрова' where ID = :ID"), {{"ID", caseId}});
        EXPECT_TRUE(card.saveAndClose()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    });
    EXPECT_EQ(column(caseId, "N_PROTOKOL").toString(), QStringLiteral("ДВ-2"));
    // Both changes must survive: the card's protocol number and the other workstation's surname.
    EXPECT_EQ(column(caseId, "FAM").toString(), QStringLiteral("Петрова"));
}

TEST_F(CaseCardTest, PaidSumOnTheCardFollowsThePaymentsChosen)
{
    const int caseId = storedCase({{QStringLiteral("NN"), 77}, {QStringLiteral("STATUS_DELO"), 1}});
    // One stored payment of 500 that the card shows when it opens.
    insert(QStringLiteral("PAYMENTS"), {{QStringLiteral("ID_REG"), caseId}, {QStringLiteral("SUMM_PAY"), 500}});
    ASSERT_TRUE(list().locate({QStringLiteral("ID")}, {caseId}));
    withCard([&] { return TfReg_Prot::Edit_Doc(*dm, nullptr); }, [&](TfReg_Prot &card) {
        auto *paid = card.findChild<QLabel *>(QStringLiteral("lbSumm_Payments"));
        ASSERT_NE(paid, nullptr);
        EXPECT_EQ(paid->text(), QStringLiteral("500,00"));
        ASSERT_TRUE(card.paymentsButton()->isEnabled());
        struct Closing
        {
            const char *name;
            bool choose;
            QString shown;
        };
        // The first pass rejects the dialog after the other workstation has added 1000, so the
        // label stays at 500,00. The second pass chooses, so the sum is read again: 500 + 1000 =
        // 1500.
        for (const Closing &c : {Closing{"close box: the sum stays", false, QStringLiteral("500,00")},
                                 Closing{"chosen: the new sum", true, QStringLiteral("1\u00A0500,00")}}) {
            SCOPED_TRACE(c.name);
            onExec([&](QDialog *dialog) {
                auto *payments = qobject_cast<TfAdd_Oplat *>(dialog);
                if (!payments)
                    return int(QDialog::Rejected);
                if (c.choose) {
                    payments->choose();
                    return payments->result();
                }
                run(*other, QStringLiteral("insert into PAYMENTS (ID, ID_REG, SUMM_PAY) values (gen_id(GEN_PAYMENTS_ID, 1), :ID, 1000)"),
                    {{"ID", caseId}});
                return int(QDialog::Rejected);
            });
            card.paymentsButton()->click();
            EXPECT_EQ(paid->text(), c.shown);
        }
        EXPECT_TRUE(card.saveAndClose());
    });
}

TEST_F(CaseCardTest, RepeatedOffenceIsMarkedFromAnEarlierCaseChosenInTheGeneralList)
{
    registerGeneralListChooser();
    // The earlier case heard on 2026-02-10 falls within a year of the 2026-03-20 hearing; the copy
    // heard on 2024-02-10 does not, so the general list must offer one row only, the earlier case.
    const int article = insert(QStringLiteral("SP_STAT"), {{QStringLiteral("NAIM_ST"), QStringLiteral("Нарушение тишины")},
                                                           {QStringLiteral("NAIM_ST_SOCR"), QStringLiteral("ст. 3.2")}});
    const QVariantMap person{{QStringLiteral("FAM"), QStringLiteral("Жуков")}, {QStringLiteral("NAME"), QStringLiteral("Олег")},
                             {QStringLiteral("OTCH"), QStringLiteral("Петрович")}, {QStringLiteral("ADRESSMG"), QStringLiteral("ул. Лесная, 4")},
                             {QStringLiteral("NARUSHEN"), 2}, {QStringLiteral("ID_SP_ST"), article}};
    QVariantMap heard = person;
    heard.insert({{QStringLiteral("PR_RASS"), 1}, {QStringLiteral("VID_NAKAZAN"), 1}, {QStringLiteral("DATA_POST"), QDate(2026, 2, 10)},
                  {QStringLiteral("STATUS_DELO"), 1}});
    const int earlier = insert(QStringLiteral("REG_POST"), heard);
    heard.insert(QStringLiteral("DATA_POST"), QDate(2024, 2, 10));  // more than a year before: not repeated
    insert(QStringLiteral("REG_POST"), heard);
    const int current = storedCase(person);
    ASSERT_TRUE(list().locate({QStringLiteral("ID")}, {current}));

    withCard([&] { return TfReg_Prot::Edit_Doc(*dm, nullptr); }, [&](TfReg_Prot &card) {
        // a hearing date that is no date opens nothing
        int listsShown = 0;
        onExec([&](QDialog *) {
            ++listsShown;
            return int(QDialog::Rejected);
        });
        // 31 February is no date: a message is shown and no list is opened.
        EXPECT_FALSE(card.checkRepeatedOffence(QStringLiteral("31.02.2026 10:00")));
        EXPECT_EQ(listsShown, 0);
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown().front().text, QStringLiteral("Некорректный ввод даты рассмотрения!"));

        for (const bool choose : {false, true}) {
            SCOPED_TRACE(choose ? "chosen" : "cancelled");
            // The general list is checked for its class name and single row. Choosing triggers
            // actChoose and returns the list's result; cancelling rejects it.
            onExec([&](QDialog *dialog) {
                auto *general = qobject_cast<TfList *>(dialog);
                EXPECT_NE(general, nullptr);
                if (!general)
                    return int(QDialog::Rejected);
                EXPECT_EQ(general->description().className, QStringLiteral("TfSpisok_All_Prot"));
                EXPECT_EQ(general->dataset()->rowCount(), 1);
                if (general->dataset()->rowCount() > 0) {
                    EXPECT_EQ(general->dataset()->value(0, QStringLiteral("ID")).toInt(), earlier);
                }
                if (!choose)
                    return int(QDialog::Rejected);
                general->action(QStringLiteral("actChoose"))->trigger();
                return general->result();
            });
            // Cancelling leaves PR_POVTOR_NARUSH at 0 and choosing sets it to 1; false runs first,
            // so the saved value is 1.
            EXPECT_EQ(card.checkRepeatedOffence(QDateTime(QDate(2026, 3, 20), QTime(10, 0))), choose);
            EXPECT_EQ(card.record().value(QStringLiteral("PR_POVTOR_NARUSH")).toInt(), choose ? 1 : 0);
        }
        EXPECT_TRUE(card.saveAndClose());
    });
    EXPECT_EQ(column(current, "PR_POVTOR_NARUSH").toInt(), 1);
}

TEST_F(CaseCardTest, OffenderTabShowsTheFormOfTheSubjectAndKeepsBoth)
{
    withCard([&] { return TfReg_Prot::New_Doc(*dm, nullptr); }, [&](TfReg_Prot &card) {
        card.showTab(1);
        ASSERT_NE(card.offenderForm(), nullptr);
        EXPECT_FALSE(card.offenderForm()->isLegal());
        // On a new case the offender form starts as a natural person with SEM set to 2.
        EXPECT_EQ(card.offenderForm()->binding().value(QStringLiteral("SEM")).toInt(), 2);  // a new case: not established
        card.offenderForm()->binding().setValue(QStringLiteral("FAM"), QStringLiteral("Соколова"));
        card.offenderForm()->binding().setValue(QStringLiteral("OTCH"), QStringLiteral("Ивановна"));

        card.showTab(0);
        // Subject group value 0 makes the form show a legal entity, and the surname typed before
        // is still there, since both forms use the same columns.
        card.subjectGroup()->setValue(0);
        card.showTab(1);
        ASSERT_TRUE(card.offenderForm()->isLegal());
        // the head of the legal entity is the same columns: what was typed shows
        EXPECT_EQ(card.offenderForm()->binding().value(QStringLiteral("FAM")).toString(), QStringLiteral("Соколова"));
        card.offenderForm()->binding().setValue(QStringLiteral("NAIMUR"), QStringLiteral("ООО \"Ромашка\""));

        card.showTab(0);
        // Switching back to value 2 shows the natural-person form again with the surname kept;
        // value 0 is then set again before saving.
        card.subjectGroup()->setValue(2);
        card.showTab(1);
        EXPECT_FALSE(card.offenderForm()->isLegal());
        EXPECT_EQ(card.offenderForm()->binding().value(QStringLiteral("FAM")).toString(), QStringLiteral("Соколова"));
        card.subjectGroup()->setValue(0);
        card.showTab(1);
        EXPECT_TRUE(card.saveAndClose()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    });
    const int caseId = newestCase();
    // NARUSHEN is saved as 0 from the subject group. SEX is expected to be "Ж" although this test
    // never sets it, and NAIMUR and SEM keep their values.
    EXPECT_EQ(column(caseId, "NARUSHEN").toInt(), 0);
    EXPECT_EQ(column(caseId, "FAM").toString(), QStringLiteral("Соколова"));
    EXPECT_EQ(column(caseId, "SEX").toString(), QStringLiteral("Ж"));
    EXPECT_EQ(column(caseId, "NAIMUR").toString(), QStringLiteral("ООО \"Ромашка\""));
    EXPECT_EQ(column(caseId, "SEM").toInt(), 2);
}

} // namespace
