// The proceedings tab of the case card over a real database: the marks of
// the formed pages, a page filled through its parameters and dialogs and
// its document created, the rewriting of a chosen person, an empty list,
// the case columns carried from page to page, and a correction opened from
// the documents window.
#include "app/meeting_chooser.h"
#include "cases/proceedings_page_view.h"
#include "cases/proceedings_tab.h"
#include "cases/tf_reg_prot.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "reference/tf_directory.h"
#include "support/case_card_runner.h"
#include "support/data_module_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"
#include "ui/date_edit.h"
#include "ui/form_binding.h"
#include "ui/lookup_box.h"
#include "ui/param_list.h"
#include "ui/param_list_view.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace zelvar;
using namespace zelvar::test;

namespace {

// The list item that the genitive test chooses; rewriteChosen is expected to replace it with
// "гражданки, …" or "гражданина, …" followed by the case's offender.
const QString kOffenderPerson = QStringLiteral("Лицо, в отношении которого ведется адм. производство");

// Builds cases straight in the database through the fixture's insert, opens the case card on them
// with scripted dialogs, and reads results back with stored once the card is gone.
class ProceedingsTabTest : public DataModuleFixture
{
protected:
    // caseOf leaves this dataset positioned on the new case, and the card is then opened by
    // Edit_Doc with no id, so each test's case is the list's current row.
    Dataset &list() { return ds(QStringLiteral("dSpisok_Reg_Post")); }

    void SetUp() override
    {
        DataModuleFixture::SetUp();
        // Set before the open or refresh below, so the fetch that follows uses it.
        list().setParam(QStringLiteral("CNT_GRID"), 500);
        // The list may still be open from an earlier test, so it is refreshed then, and opened
        // otherwise; ASSERT in SetUp stops the test if neither works.
        ASSERT_TRUE(list().isOpen() ? list().refresh() : list().open());
    }
    void TearDown() override
    {
        // Clears a chooser scripted by a test, such as the postponement test's, so later tests
        // don't pick that meeting; this is done before the fixture's own teardown.
        MeetingChooser::set({});
        DataModuleFixture::TearDown();
    }
    static int nextCaseNumber()
    {
        // Shared by every test in the program: the first call returns 800001, the next 800002, so
        // NN never repeats between the cases made here.
        static int number = 800000;
        return ++number;
    }
    // A registered case, the case file standing on it.
    int caseOf(const QVariantMap &values = {})
    {
        // Defaults first: QVariantMap::insert(map) overwrites equal keys, so a caller's
        // STATUS_DELO or NN replaces these values.
        QVariantMap all{{"STATUS_DELO", 1}, {"NN", nextCaseNumber()}, {"NARUSHEN", 2}};
        all.insert(values);
        const int id = insert(QStringLiteral("REG_POST"), all);
        // Kind 27 is the protocol, which has no page, so this row never marks a page formed.
        insert(QStringLiteral("DOC_DELO"), {{"ID_REG", id}, {"TIP_DOC", 27}, {"ID_STATUS_DELO", 1}});
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value; a failed locate leaves the list on another row, and the card then opens on that
        // row.
        EXPECT_TRUE(list().refresh());
        EXPECT_TRUE(list().locate({QStringLiteral("ID")}, {id}));
        return id;
    }
    // Adds a DOC_DELO row of the given kind to the case; the extra values add to or override
    // ID_REG and TIP_DOC.
    int document(int caseId, int kind, const QVariantMap &values = {})
    {
        QVariantMap all{{"ID_REG", caseId}, {"TIP_DOC", kind}};
        all.insert(values);
        return insert(QStringLiteral("DOC_DELO"), all);
    }
    // Passes the fixture's scripted dialogs to the shared runner, so the questions the card asks
    // are answered from that script.
    int withCard(const std::function<int()> &opener, const std::function<void(TfReg_Prot &)> &work)
    {
        return test::withCard(dialogs, opener, work);
    }
    // Opens the current case, switches to the proceedings tab (index 2), runs the checks, then
    // leaves without writing the card.
    void onCard(const std::function<void(TfReg_Prot &, ProceedingsTab &)> &work)
    {
        withCard([&] { return TfReg_Prot::Edit_Doc(*dm, nullptr); }, [&](TfReg_Prot &card) {
            card.showTab(2);
            work(card, *card.proceedings());
            // Leave without saving: the exit question answered Yes.
            dialogs.answer(QMessageBox::Yes);
            // The Yes answer must be queued before this call, because the exit question is asked
            // from inside reject.
            card.reject();
        });
    }
};

TEST_F(ProceedingsTabTest, FormedPagesAreMarkedAndACancelledDocumentIsNot)
{
    // Kind 0 in force, kind 8 cancelled and kind 9 corrected; here the page number equals the
    // kind, so only pages 0 and 9 should count as formed.
    const int id = caseOf();
    document(id, 0, {{"ID_STATUS_DELO", 2}});
    document(id, 8, {{"ID_STATUS_DELO", 10}, {"PR_OTMENA", 1}});
    document(id, 9, {{"ID_STATUS_DELO", 11}, {"PR_EDITED", 1}});
    onCard([&](TfReg_Prot &, ProceedingsTab &tab) {
        // Covers pages 0 to 26; page 8 stays unformed because its only document is cancelled.
        for (int page = 0; page < 27; ++page) {
            SCOPED_TRACE(page);
            EXPECT_EQ(tab.isFormed(page), page == 0 || page == 9);
        }
        // A document in force gets the "formed" mark, while the one with PR_EDITED set gets the
        // "corrected" mark.
        EXPECT_EQ(tab.markText(0), QStringLiteral("Документ сформирован"));
        EXPECT_EQ(tab.markText(9), QStringLiteral("Документ исправлен"));
        // A formed page shows its document and cannot make it again.
        tab.showPage(0);
        EXPECT_FALSE(tab.createAction()->isEnabled());
        tab.showPage(1);
        EXPECT_TRUE(tab.createAction()->isEnabled());
        // Headers cannot be chosen.
        EXPECT_FALSE(tab.list()->item(0)->flags() & Qt::ItemIsSelectable);
    });
}

TEST_F(ProceedingsTabTest, PostponementFilledThroughThePageIsCreatedAndMarked)
{
    // Meeting №12 at 24.12.2026 14:00, a different day from the case's own hearing date of
    // 10.12.2026.
    const int meeting = insert(QStringLiteral("ZASEDAN_KOMISS"),
                               {{"N_KOMISS", 12}, {"D_KOMISS", QDateTime(QDate(2026, 12, 24), QTime(14, 0))}});
    // Every meeting choice in this test returns that meeting, whatever the parent widget.
    MeetingChooser::set([meeting](QWidget *) -> std::optional<QVariant> { return QVariant(meeting); });
    const int id = caseOf({{"DATA_RASS_PROT", QDateTime(QDate(2026, 12, 10), QTime(10, 0))}});
    onCard([&](TfReg_Prot &card, ProceedingsTab &tab) {
        tab.showPage(22);
        ProceedingsPageView &page = *tab.currentView();
        // The chooser fills the meeting text and also overwrites D_Rass and T_Rass with the
        // meeting's date and time, so 24.12 and 14:00 replace the case's 10.12 and 10:00.
        page.runDialog(QStringLiteral("Zasedan_Komiss"));
        EXPECT_EQ(page.params().value(QStringLiteral("Zasedan_Komiss")), QStringLiteral("Заседание адм.комиссии №12, 24.12.2026"));
        EXPECT_EQ(page.params().value(QStringLiteral("D_Rass")), QStringLiteral("24.12.2026"));
        EXPECT_EQ(page.params().value(QStringLiteral("T_Rass")), QStringLiteral("14:00"));
        page.params().setValue(QStringLiteral("D_Opred_Otlogen"), QStringLiteral("11.12.2026"));
        page.params().setValue(QStringLiteral("Nom_Opred_Otlogen"), QStringLiteral("5"));
        auto *reason = qobject_cast<QComboBox *>(page.editor(QStringLiteral("Pr_Otlogen")));
        ASSERT_NE(reason, nullptr);
        ASSERT_GT(reason->count(), 0);
        // Any reason will do; the count check above makes sure there is at least one to pick.
        reason->setCurrentIndex(0);
        qobject_cast<QPlainTextEdit *>(page.editor(QStringLiteral("Comment_Otlogen")))->setPlainText(QStringLiteral("Болезнь"));

        // Earlier dialogs are cleared so that back() below is the last message shown by
        // createDocument, and so a failure prints only its own messages.
        dialogs.clear();
        ASSERT_TRUE(tab.createDocument()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Создание документа дела"));
        EXPECT_TRUE(tab.isFormed(22));
        EXPECT_FALSE(tab.createAction()->isEnabled());
        // Creating the document updates the card's record, which stays in Edit state; the card has
        // not yet saved that record.
        EXPECT_EQ(card.record().value(QStringLiteral("STATUS_DELO")).toInt(), 23);
        EXPECT_EQ(card.record().state(), Dataset::State::Edit);
    });
    // onCard leaves without saving, yet the meeting id is found on the case row, and the
    // postponement comment is found in OPRED_OTLOGEN through the case's DOC_DELO rows.
    EXPECT_EQ(stored(QStringLiteral("select ID_ZASEDAN_KOMISS from REG_POST where ID = :ID"), {{"ID", id}}).toInt(), meeting);
    EXPECT_EQ(stored(QStringLiteral("select O.COMMENT_OTLOGEN from OPRED_OTLOGEN O join DOC_DELO D on D.ID = O.ID_DOC_DELO "
                                    "where D.ID_REG = :ID"),
                     {{"ID", id}})
                  .toString(),
              QStringLiteral("Болезнь"));
}

TEST_F(ProceedingsTabTest, OffenderChosenAsThePersonIsRewrittenInTheGenitive)
{
    struct Person
    {
        const char *sex;
        const char *begins;
    };
    // One case per sex, with the same name; only the opening word of the rewritten value should
    // differ.
    for (const Person &p : {Person{"Ж", "гражданки, "}, Person{"М", "гражданина, "}}) {
        SCOPED_TRACE(p.sex);
        caseOf({{"FAM", QStringLiteral("Смирнова")}, {"NAME", QStringLiteral("Анна")}, {"OTCH", QStringLiteral("Петровна")},
                {"SEX", QString::fromUtf8(p.sex)}});
        onCard([&](TfReg_Prot &, ProceedingsTab &tab) {
            tab.showPage(6);
            ProceedingsPageView &page = *tab.currentView();
            // The value before the change is passed to rewriteChosen along with the new one, just
            // as a choice in the parameter list would pass it.
            const QString previous = page.params().value(QStringLiteral("User_Privod"));
            page.params().setValue(QStringLiteral("User_Privod"), kOffenderPerson);
            page.rewriteChosen(QStringLiteral("User_Privod"), previous);
            const QString value = page.params().value(QStringLiteral("User_Privod"));
            // The rest of the value after the opening word is not checked.
            EXPECT_TRUE(value.startsWith(QString::fromUtf8(p.begins))) << value.toStdString();
        });
    }
}

TEST_F(ProceedingsTabTest, EmptyMemberListIsToldAndOpensNothing)
{
    caseOf();
    // Every member has left the commission, until the end of the test (the
    // database serves the whole test program).
    run(*other, QStringLiteral("update SP_ADMK set DK = '2000-01-01' where DK is null"));
    // Its destructor restores DK at the end of the test body or on an exception, so the other
    // tests in the program still see the members.
    struct Return
    {
        fb::Attachment &db;
        ~Return() { run(db, QStringLiteral("update SP_ADMK set DK = null where DK = '2000-01-01'")); }
    } back{*other};
    onCard([&](TfReg_Prot &, ProceedingsTab &tab) {
        tab.showPage(3);
        ProceedingsPageView &page = *tab.currentView();
        dialogs.clear();
        // Opening the member editor with no serving members shows only "Список пуст!" and leaves
        // no editor open.
        page.paramView().openEditor(QStringLiteral("FIO_Opred_Vozvr"));
        EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Список пуст!")});
        EXPECT_EQ(page.paramView().activeEditor(), nullptr);
    });
}

TEST_F(ProceedingsTabTest, CaseColumnsTypedOnOnePageAreThoseOfTheNext)
{
    caseOf();
    onCard([&](TfReg_Prot &card, ProceedingsTab &tab) {
        tab.showPage(8);
        // NOMER_POST is a case column, so the page edits it through the card's record and not as a
        // page parameter.
        auto *number = qobject_cast<QLineEdit *>(tab.currentView()->editor(QStringLiteral("NOMER_POST")));
        ASSERT_NE(number, nullptr);
        number->setText(QStringLiteral("П-17"));
        // setText does not emit textEdited, which fires only for user edits, so the signal is sent
        // by hand as typing would send it.
        emit number->textEdited(number->text());
        // value(0) gives a null item if the text is missing; the page check below then fails.
        tab.list()->setCurrentItem(tab.list()->findItems(QStringLiteral("пп.2 п.1 ст.29.9"), Qt::MatchContains).value(0));
        ASSERT_EQ(tab.currentPage(), 9);
        // The typed number is in the card record and in the editor of page 9, so both pages show
        // one shared value.
        EXPECT_EQ(card.record().value(QStringLiteral("NOMER_POST")).toString(), QStringLiteral("П-17"));
        auto *shown = qobject_cast<QLineEdit *>(tab.currentView()->editor(QStringLiteral("NOMER_POST")));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text(), QStringLiteral("П-17"));
    });
}

TEST_F(ProceedingsTabTest, CorrectionOfThreeDocumentsFromTheDocumentsWindow)
{
    const int id = caseOf();
    // Three documents of kinds 0, 8 and 12; their ids are handed to the card as the documents to
    // correct.
    const QList<int> ids{document(id, 0, {{"ID_STATUS_DELO", 2}}), document(id, 8, {{"ID_STATUS_DELO", 10}}),
                         document(id, 12, {{"ID_STATUS_DELO", 10}})};
    withCard([&] { return TfReg_Prot::Correct_Doc(*dm, nullptr, ids); }, [&](TfReg_Prot &card) {
        ProceedingsTab &tab = *card.proceedings();
        // Correct_Doc opens straight on the correction page (24), without a call to showTab.
        ASSERT_EQ(tab.currentPage(), 24);
        ProceedingsPageView &page = *tab.currentView();
        // Doc_Delo has one line per document handed in, so three lines.
        EXPECT_EQ(page.params().value(QStringLiteral("Doc_Delo")).split(QLatin1Char('\n')).size(), 3);
        page.params().setValue(QStringLiteral("D_Opred_Ispravlen"), QStringLiteral("12.12.2026"));
        ASSERT_TRUE(tab.createDocument()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        // After the save each of the three documents carries PR_EDITED, and each has an EDITED_DOC
        // row.
        EXPECT_TRUE(card.saveAndClose());
    });
    EXPECT_EQ(stored(QStringLiteral("select count(*) from DOC_DELO where ID_REG = :ID and PR_EDITED = 1"), {{"ID", id}}).toInt(), 3);
    EXPECT_EQ(stored(QStringLiteral("select count(*) from EDITED_DOC E join DOC_DELO D on D.ID = E.ID_DOC_DELO where D.ID_REG = :ID"),
                     {{"ID", id}})
                  .toInt(),
              3);
}

TEST_F(ProceedingsTabTest, DocumentsAreMadeOnlyForARegisteredCase)
{
    withCard([&] { return TfReg_Prot::New_Doc(*dm, nullptr); }, [&](TfReg_Prot &card) {
        card.showTab(2);
        ProceedingsTab &tab = *card.proceedings();
        // A new, unsaved case has no id, so the create action is hidden and createDocument fails.
        EXPECT_FALSE(tab.createAction()->isVisible());
        tab.showPage(12);
        EXPECT_FALSE(tab.createDocument());
        dialogs.answer(QMessageBox::Yes);
        card.reject();
    });
    // The database is shared by the whole test program, so this checks that no DOC_DELO row
    // without a case exists anywhere, not only this test's.
    EXPECT_EQ(stored(QStringLiteral("select count(*) from DOC_DELO where ID_REG is null")).toInt(), 0);
}

TEST_F(ProceedingsTabTest, WhatIsTypedOnAPageSurvivesLeavingItAndTheTab)
{
    caseOf();
    onCard([&](TfReg_Prot &card, ProceedingsTab &tab) {
        tab.showPage(22);
        // A page parameter and a memo editor value, both typed before going to another page and
        // another tab.
        tab.currentView()->params().setValue(QStringLiteral("Nom_Opred_Otlogen"), QStringLiteral("77"));
        qobject_cast<QPlainTextEdit *>(tab.currentView()->editor(QStringLiteral("Comment_Otlogen")))->setPlainText(QStringLiteral("Отпуск"));
        tab.showPage(1);
        card.showTab(0);
        card.showTab(2);
        tab.showPage(22);
        EXPECT_EQ(tab.currentView()->params().value(QStringLiteral("Nom_Opred_Otlogen")), QStringLiteral("77"));
        // The memo is read through values(), since it is an editor on the page and not an entry in
        // the parameter list.
        EXPECT_EQ(tab.currentView()->values().value(QStringLiteral("Comment_Otlogen")).toString(), QStringLiteral("Отпуск"));
    });
}

TEST_F(ProceedingsTabTest, ArticleChangedOnTheFirstTabIsNotUndoneByAPage)
{
    // Two articles, so a page writing back the value it loaded would put the first one back.
    const int first = insert(QStringLiteral("SP_STAT"), {{"NAIM_ST", QStringLiteral("Первая статья")}});
    const int second = insert(QStringLiteral("SP_STAT"), {{"NAIM_ST", QStringLiteral("Вторая статья")}});
    const int id = caseOf({{"ID_SP_ST", first}});
    withCard([&] { return TfReg_Prot::Edit_Doc(*dm, nullptr); }, [&](TfReg_Prot &card) {
        card.showTab(2);
        ProceedingsTab &tab = *card.proceedings();
        tab.showPage(8);
        auto *number = qobject_cast<QLineEdit *>(tab.currentView()->editor(QStringLiteral("NOMER_POST")));
        number->setText(QStringLiteral("П-1"));
        emit number->textEdited(number->text());
        card.showTab(0);
        // The article is changed on the first tab after page 8 was edited, and the save must keep
        // both the new article and the typed number.
        card.protocolBinding().setValue(QStringLiteral("ID_SP_ST"), second);
        EXPECT_TRUE(card.saveAndClose());
    });
    EXPECT_EQ(stored(QStringLiteral("select ID_SP_ST from REG_POST where ID = :ID"), {{"ID", id}}).toInt(), second);
    EXPECT_EQ(stored(QStringLiteral("select NOMER_POST from REG_POST where ID = :ID"), {{"ID", id}}).toString(), QStringLiteral("П-1"));
}

TEST_F(ProceedingsTabTest, PagesOfferTheGroundsOfTheirGroup)
{
    // Group 0 is expected on page 5 and group 1 on page 9.
    const int before = insert(QStringLiteral("SP_STAT_KOAP"), {{"NAIM_ST", QStringLiteral("До рассмотрения")}, {"GROUP_OSNOVAN", 0}});
    const int at = insert(QStringLiteral("SP_STAT_KOAP"), {{"NAIM_ST", QStringLiteral("При рассмотрении")}, {"GROUP_OSNOVAN", 1}});
    caseOf({{"ID_SP_ST_KOAP", at}});
    onCard([&](TfReg_Prot &, ProceedingsTab &tab) {
        // Returns an empty list when the page has no LookupBox under ID_SP_ST_KOAP, so the
        // contains checks fail instead of crashing.
        auto groundsOffered = [&] {
            auto *ground = qobject_cast<ui::LookupBox *>(tab.currentView()->editor(QStringLiteral("ID_SP_ST_KOAP")));
            QStringList items;
            for (int i = 0; ground && i < ground->combo()->count(); ++i)
                items << ground->combo()->itemText(i);
            return items;
        };
        tab.showPage(5);
        EXPECT_TRUE(groundsOffered().contains(QStringLiteral("До рассмотрения")));
        EXPECT_FALSE(groundsOffered().contains(QStringLiteral("При рассмотрении")));
        tab.showPage(9);
        EXPECT_TRUE(groundsOffered().contains(QStringLiteral("При рассмотрении")));
        EXPECT_FALSE(groundsOffered().contains(QStringLiteral("До рассмотрения")));
        auto *ground = qobject_cast<ui::LookupBox *>(tab.currentView()->editor(QStringLiteral("ID_SP_ST_KOAP")));
        // Page 9 shows the case's stored ground, which is in its group.
        EXPECT_EQ(ground->value().toInt(), at);
    });
    // before is checked only by its name text, so its id is marked unused to silence the warning.
    Q_UNUSED(before)
}

TEST_F(ProceedingsTabTest, HearingDateChosenOnTheProtocolPageIsSaved)
{
    const int id = caseOf({{"DATA_RASS_PROT", QDateTime(QDate(2026, 12, 1), QTime(9, 30))}});
    withCard([&] { return TfReg_Prot::Edit_Doc(*dm, nullptr); }, [&](TfReg_Prot &card) {
        card.showTab(2);
        ProceedingsTab &tab = *card.proceedings();
        tab.showPage(7);
        auto *date = qobject_cast<ui::DateEdit *>(tab.currentView()->editor(QStringLiteral("DATA_RASS_PROT")));
        ASSERT_NE(date, nullptr);
        // as the calendar sets it
        date->setDate(QDate(2026, 12, 20));  // as the calendar sets it
        EXPECT_TRUE(card.saveAndClose());
    });
    // Only the date changes: 01.12 at 09:30 becomes 20.12 at 09:30, keeping the time the case
    // already had.
    EXPECT_EQ(stored(QStringLiteral("select DATA_RASS_PROT from REG_POST where ID = :ID"), {{"ID", id}}).toDateTime(),
              QDateTime(QDate(2026, 12, 20), QTime(9, 30)));
}

// The signers, the address and the preview chosen on a page are not
// stored with its document: they stay for the print after the forming and
// after leaving the page.
TEST_F(ProceedingsTabTest, PeopleAndAddressChosenOnAPageStayAfterItsDocumentIsFormed)
{
    // The case's address is the same text chosen below for cbAdress_Plat.
    caseOf({{"ADRESSMG", QStringLiteral("г. Заречный, ул. Садовая, д. 4")}});
    // Parameters that are not stored with the document; after forming and after coming back they
    // must still show what was chosen.
    const QVariantMap chosen{{"FIO_Opred", QStringLiteral("Климова Ольга Сергеевна")},
                             {"FIO_Izv", QStringLiteral("Бондаренко Сергей Иванович")},
                             {"cbAdress_Plat", QStringLiteral("г. Заречный, ул. Садовая, д. 4")},
                             {"pr_preview", QStringLiteral("Нет")}};
    onCard([&](TfReg_Prot &, ProceedingsTab &tab) {
        tab.showPage(0);
        ProceedingsPageView &page = *tab.currentView();
        for (auto it = chosen.cbegin(); it != chosen.cend(); ++it)
            page.params().setValue(it.key(), it.value().toString());
        // These four are what createDocument stores, and they must be set for it to succeed.
        page.params().setValue(QStringLiteral("D_Opred"), QStringLiteral("10.12.2026"));
        page.params().setValue(QStringLiteral("Nom_Opred"), QStringLiteral("31"));
        page.params().setValue(QStringLiteral("D_Rass"), QStringLiteral("24.12.2026"));
        page.params().setValue(QStringLiteral("T_Rass"), QStringLiteral("14:00"));
        ASSERT_TRUE(tab.createDocument()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(tab.isFormed(0));
        // First pass right after the forming, second after moving to page 1 and back to page 0.
        for (const bool comeBack : {false, true}) {
            SCOPED_TRACE(comeBack ? "after leaving the page" : "after the forming");
            if (comeBack) {
                tab.showPage(1);
                tab.showPage(0);
            }
            const QVariantMap values = tab.currentView()->values();
            for (auto it = chosen.cbegin(); it != chosen.cend(); ++it)
                EXPECT_EQ(values.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();
            // What the document stores, as stored.
            EXPECT_EQ(values.value(QStringLiteral("D_Opred")).toString(), QStringLiteral("10.12.2026"));
            EXPECT_EQ(values.value(QStringLiteral("Nom_Opred")).toString(), QStringLiteral("31"));
            EXPECT_EQ(values.value(QStringLiteral("T_Rass")).toString(), QStringLiteral("14:00"));
        }
    });
}

// Only a fine has a sum, a UIN and "Невозможность взыскания".
TEST_F(ProceedingsTabTest, DecisionPageOffersWhatBelongsToAFineOnlyForAFine)
{
    // The case starts with a fine (VID_NAKAZAN 1) of 500.
    caseOf({{"VID_NAKAZAN", 1}, {"SUMM_SHTRAF", 500}});
    onCard([&](TfReg_Prot &, ProceedingsTab &tab) {
        tab.showPage(8);
        ProceedingsPageView &page = *tab.currentView();
        auto *punishment = qobject_cast<QComboBox *>(page.editor(QStringLiteral("VID_NAKAZAN")));
        ASSERT_NE(punishment, nullptr);
        EXPECT_EQ(punishment->toolTip(), QStringLiteral("Очистить значения - Ctrl+D"));
        auto *generate = page.findChild<QPushButton *>(QStringLiteral("btnGen_UIN"));
        auto *clear = page.findChild<QPushButton *>(QStringLiteral("btnClear_UIN"));
        ASSERT_NE(generate, nullptr);
        ASSERT_NE(clear, nullptr);
        struct Punishment
        {
            const char *name;
            QVariant value;  // null: none (Ctrl+D)
            bool fine;
        };
        // Ends on a fine again, to check that the fine-only editors are enabled again after being
        // disabled.
        for (const Punishment &p : {Punishment{"штраф", 1, true}, Punishment{"предупреждение", 0, false},
                                    Punishment{"без наказания", QVariant(), false}, Punishment{"снова штраф", 1, true}}) {
            SCOPED_TRACE(p.name);
            // A null value sets index -1, which clears the combo as Ctrl+D would; the other values
            // are found by their item data.
            punishment->setCurrentIndex(p.value.isNull() ? -1 : punishment->findData(p.value));
            for (const char *name : {"SUMM_SHTRAF", "UIN", "PR_NEVZISK"})
                EXPECT_EQ(page.editor(QString::fromLatin1(name))->isEnabled(), p.fine) << name;
            EXPECT_EQ(generate->isEnabled(), p.fine);
            EXPECT_EQ(clear->isEnabled(), p.fine);
        }
    });
}

// The circumstances picked from their directory: the text into the
// decision's circumstances, the key into the case.
TEST_F(ProceedingsTabTest, CircumstancePickedOnTheDecisionPageIsTheCaseOne)
{
    const int circumstance =
        insert(QStringLiteral("SP_OBST_OTYAG"), {{"NAIM", QStringLiteral("Раскаяние лица, совершившего правонарушение")}});
    const int id = caseOf();
    // Set by the directory branch, so the class opened for the pick can be checked after the card
    // closes.
    QString opened;
    // Handles every dialog exec in this test: the card opened by Edit_Doc and the directory opened
    // from inside it by the button click; any other dialog is rejected.
    onExec([&](QDialog *dialog) {
        if (auto *directory = qobject_cast<TfDirectory *>(dialog)) {
            opened = directory->description().className;
            EXPECT_TRUE(directory->dataset()->locate({QStringLiteral("ID")}, {circumstance}));
            // Choosing the located record closes the directory, and its result is returned as
            // exec's result.
            directory->chooseRecord();
            return directory->result();
        }
        auto *card = qobject_cast<TfReg_Prot *>(dialog);
        if (!card)
            return int(QDialog::Rejected);
        card->showTab(2);
        ProceedingsTab &tab = *card->proceedings();
        tab.showPage(8);
        auto *pick = tab.currentView()->findChild<QToolButton *>(QStringLiteral("btnObst_Otyag"));
        EXPECT_NE(pick, nullptr);
        // EXPECT_NE does not stop the handler, so this check avoids clicking through a null
        // pointer.
        if (!pick)
            return int(QDialog::Rejected);
        EXPECT_EQ(pick->toolTip(), QStringLiteral("Обстоятельства, отягчающие административную ответственность"));
        // Opens the directory dialog, which is handled by the branch above while this handler is
        // still running.
        pick->click();
        auto *memo = qobject_cast<QPlainTextEdit *>(tab.currentView()->editor(QStringLiteral("COMENT_NARUSH")));
        EXPECT_EQ(memo ? memo->toPlainText() : QString(), QStringLiteral("Раскаяние лица, совершившего правонарушение"));
        // The card's result from the save is returned as the result of its exec.
        EXPECT_TRUE(card->saveAndClose());
        return card->result();
    });
    // Opens the card modally, so all the checks in the handler run before this call returns.
    TfReg_Prot::Edit_Doc(*dm, nullptr);
    EXPECT_EQ(opened, QStringLiteral("TfSp_Obst_Otyag"));
    // The circumstance's key goes to ID_SP_OBST_OTYAG and its text to COMENT_NARUSH of the case.
    EXPECT_EQ(stored(QStringLiteral("select ID_SP_OBST_OTYAG from REG_POST where ID = :ID"), {{"ID", id}}).toInt(), circumstance);
    EXPECT_EQ(stored(QStringLiteral("select COMENT_NARUSH from REG_POST where ID = :ID"), {{"ID", id}}).toString(),
              QStringLiteral("Раскаяние лица, совершившего правонарушение"));
}

// The hearing's result is chosen from long texts: the list is as wide as
// the longest, the box shows the choice from its beginning; the hearing's
// time stands beside its date.
TEST_F(ProceedingsTabTest, HearingProtocolPageShowsItsLongResultWholeAndTheTimeBesideTheDate)
{
    caseOf();
    onCard([&](TfReg_Prot &card, ProceedingsTab &tab) {
        // Shown so that the layout gives the widgets real sizes and places, which mapTo and the
        // view's width depend on.
        card.show();
        tab.showPage(7);
        ProceedingsPageView &page = *tab.currentView();
        auto *result = qobject_cast<QComboBox *>(page.editor(QStringLiteral("VID_DOC")));
        ASSERT_NE(result, nullptr);
        int longest = 0;
        // Widest item text as measured with the view's font; the popup must be at least this wide.
        for (int i = 0; i < result->count(); ++i)
            longest = std::max(longest, result->view()->fontMetrics().horizontalAdvance(result->itemText(i)));
        EXPECT_GE(result->view()->minimumWidth(), longest);
        const QString choice = result->itemText(2);
        result->setCurrentIndex(2);
        // The combo is editable; its line edit shows the chosen long text from its beginning, with
        // the cursor at 0.
        EXPECT_EQ(result->lineEdit()->cursorPosition(), 0);
        EXPECT_EQ(result->toolTip(), choice);

        QWidget *date = page.editor(QStringLiteral("DATA_RASS_PROT"));
        auto *time = page.findChild<QWidget *>(QStringLiteral("DATA_RASS_PROT_TIME"));
        ASSERT_NE(date, nullptr);
        ASSERT_NE(time, nullptr);
        // Both corners are mapped into page coordinates, so widgets with different parents can be
        // compared.
        const QPoint dateEnd = date->mapTo(&page, date->rect().topRight());
        const QPoint timeStart = time->mapTo(&page, time->rect().topLeft());
        EXPECT_GE(timeStart.x(), dateEnd.x());
        // The time starts at or after the date's right edge and no more than 30 pixels away from
        // it.
        EXPECT_LT(timeStart.x() - dateEnd.x(), 30);
    });
}

} // namespace
