// The offender forms of the case card over the case record: what they load
// and store (and keep when the card switches between them), the sex that
// follows the patronymic, the payer identifier, loading the offender of an
// earlier case, and the pick lists of earlier values with their filter.
#include "app/general_list.h"
#include "app/tf_main.h"
#include "base/decimal.h"
#include "cases/case_rules.h"
#include "cases/tf_earlier_values.h"
#include "cases/tf_fiz_lic.h"
#include "cases/tf_ur_lic.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "lists/list_windows.h"
#include "lists/tf_list.h"
#include "reference/find_dialog.h"
#include "reference/tf_directory.h"
#include "support/data_module_fixture.h"
#include "support/scripted_dialogs.h"
#include "ui/data_grid.h"
#include "ui/form_binding.h"
#include "ui/lookup_box.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace zelvar;
using namespace zelvar::test;

namespace {

// Fixture for the offender forms over one case card. Each test starts with the data module's
// datasets open and one document kind and one citizenship in their directories. The helpers open
// the card on a case, insert cases, and read or write a form's editors by column name the way a
// user would.
class OffenderTest : public DataModuleFixture
{
protected:
    // The base SetUp runs first because the data module it prepares is what OpenDs opens. The
    // directory rows are inserted afterwards.
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        ASSERT_TRUE(dm->OpenDs());
        passport = insert(QStringLiteral("SP_DOC"), {{"NAIM_DOC", QStringLiteral("Паспорт гражданина РФ")}, {"KOD_DOC", QStringLiteral("21")}});
        russia = insert(QStringLiteral("SP_NATIONALITY"), {{"NAME", QStringLiteral("Россия")}, {"KOD", QStringLiteral("643")}});
        // Both directory datasets are refreshed after the inserts so the lookup editors can find
        // the new rows by id. Without the refresh, DOC and NATIONALITY would show no text.
        ds("dSp_Doc").refresh();
        ds("dSP_Nationality").refresh();
    }
    void TearDown() override
    {
        // The earlier-case test replaces the general list's chooser. Resetting it here keeps that
        // replacement from reaching later tests.
        GeneralList::set({});
        DataModuleFixture::TearDown();
    }

    // The case record the forms load from and store into. Only this dataset's post reaches the
    // REG_POST table.
    Dataset &card() { return ds(QStringLiteral("dReg_post")); }
    // The card on a stored case put into edit (0: a new case), as the case file opens it.
    void openCard(int caseId)
    {
        // The card's current case comes from this list, so the list must be positioned on the case
        // before the card is put into edit.
        Dataset &list = ds(QStringLiteral("dSpisok_Reg_Post"));
        list.setParam(QStringLiteral("CNT_GRID"), 500);
        // The list is refreshed when already open, so a case inserted since the last open is in it
        // and locate can find it.
        ASSERT_TRUE(list.isOpen() ? list.refresh() : list.open());
        if (caseId) {
            ASSERT_TRUE(list.locate({QStringLiteral("ID")}, {caseId}));
        }
        // The card is opened once and reused by later calls in the same test.
        if (!card().isOpen()) {
            ASSERT_TRUE(card().open());
        }
        // A stored case is edited and a new one appended. Tests end with cancel so nothing is
        // posted unless they post it themselves.
        ASSERT_TRUE(caseId ? card().edit() : card().append());
    }
    int storedCase(const QVariantMap &values)
    {
        // STATUS_DELO defaults to 0. The given values are inserted over it, so a caller that names
        // STATUS_DELO replaces the default.
        QVariantMap all{{QStringLiteral("STATUS_DELO"), 0}};
        all.insert(values);
        return insert(QStringLiteral("REG_POST"), all);
    }
    // Returns the text a user would see, chosen by the kind of editor. A lookup box gives its
    // combo's text, so DOC shows the directory name rather than the stored id. Editors without
    // text, such as the date, fall back to the binding's value.
    static QString shown(OffenderForm &form, const char *field)
    {
        QWidget *e = form.binding().editor(QString::fromLatin1(field));
        if (auto *line = qobject_cast<QLineEdit *>(e))
            return line->text();
        if (auto *text = qobject_cast<QPlainTextEdit *>(e))
            return text->toPlainText();
        if (auto *combo = qobject_cast<QComboBox *>(e))
            return combo->currentText();
        if (auto *lookup = qobject_cast<ui::LookupBox *>(e))
            return lookup->combo()->currentText();
        return form.binding().value(QString::fromLatin1(field)).toString();
    }
    // Only line and plain-text editors can be typed into. Any other kind of editor fails the test
    // at once rather than leaving the value unchanged.
    static void type(OffenderForm &form, const char *field, const QString &text)
    {
        QWidget *e = form.binding().editor(QString::fromLatin1(field));
        if (auto *line = qobject_cast<QLineEdit *>(e))
            line->setText(text);
        else if (auto *wrapped = qobject_cast<QPlainTextEdit *>(e))
            wrapped->setPlainText(text);
        else
            ADD_FAILURE() << field << " is not typed into";
    }
    // Selects an item by its visible text. A missing item stops the test here instead of surfacing
    // as a confusing mismatch later.
    static void pick(OffenderForm &form, const char *field, const QString &item)
    {
        auto *combo = qobject_cast<QComboBox *>(form.binding().editor(QString::fromLatin1(field)));
        ASSERT_NE(combo, nullptr) << field;
        const int i = combo->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        combo->setCurrentIndex(i);
    }
    // Reads the column straight from the table, bypassing the card, so it shows only what has been
    // posted.
    QVariant storedOf(int caseId, const char *column)
    {
        return stored(QStringLiteral("select %1 from REG_POST where ID = :ID").arg(QString::fromLatin1(column)), {{"ID", caseId}});
    }

    // Ids of the document kind and citizenship inserted in SetUp, used as the DOC and NATIONALITY
    // values of cases.
    int passport = 0, russia = 0;
};

// ---- binding to the record ----

struct MaritalCase
{
    // The column value as stored. A null value must be shown as empty and stored back as null, not
    // as 0.
    QVariant stored;
    QString shown;
};

// Each form shows the record's columns in its editors and writes them back
// only when stored; the card stores the form it shows before it loads the
// other, so a value typed in either one reaches the record and the other.
TEST_F(OffenderTest, FormsLoadAndStoreTheRecordAndKeepValuesWhenSwitched)
{
    // The case carries values for both forms: names, sex, birth date, document, citizenship,
    // marital status, dependants, pay and address.
    const int caseId = storedCase({{"NARUSHEN", 2},
                                   {"FAM", QStringLiteral("Орлова")},
                                   {"NAME", QStringLiteral("Анна")},
                                   {"OTCH", QStringLiteral("Павловна")},
                                   {"SEX", QStringLiteral("Ж")},
                                   {"DATA_ROJDEN", QDate(1980, 5, 17)},
                                   {"DOC", passport},
                                   {"NATIONALITY", russia},
                                   {"PASP_SERIA", QStringLiteral("4510")},
                                   {"SEM", 0},
                                   {"IGDV", 2},
                                   {"ZP", QVariant::fromValue(Decimal(1500050, 2))},
                                   {"ADRESSMG", QStringLiteral("г. Рязань, ул. Ленина, д. 5")}});
    openCard(caseId);
    // Both forms work over the same data module and therefore the same card row.
    TfFizLic natural(*dm);
    TfUrLic legal(*dm);
    natural.binding().load();
    EXPECT_EQ(shown(natural, "FAM"), QStringLiteral("Орлова"));
    EXPECT_EQ(shown(natural, "SEX"), QStringLiteral("женский"));
    EXPECT_EQ(shown(natural, "SEM"), QStringLiteral("Нет"));  // stored 0 is the second choice
    // Decimal(1500050, 2) is 15000.50. It is shown with a decimal comma and two places.
    EXPECT_EQ(shown(natural, "ZP"), QStringLiteral("15000,50"));
    EXPECT_EQ(shown(natural, "IGDV"), QStringLiteral("2"));
    EXPECT_EQ(shown(natural, "DOC"), QStringLiteral("Паспорт гражданина РФ"));
    EXPECT_EQ(shown(natural, "NATIONALITY"), QStringLiteral("Россия"));
    EXPECT_EQ(shown(natural, "ADRESSMG"), QStringLiteral("г. Рязань, ул. Ленина, д. 5"));
    EXPECT_EQ(natural.binding().value(QStringLiteral("DATA_ROJDEN")).toDate(), QDate(1980, 5, 17));

    // typed into the natural-person form, then the card switches
    type(natural, "FAM", QStringLiteral("Орлова-Смирнова"));
    // Typed with a group space and one decimal place. After store it becomes Decimal(1725050, 2),
    // that is 17250.50, and is shown as "17250,50".
    type(natural, "ZP", QStringLiteral("17 250,5"));
    pick(natural, "SEM", QStringLiteral("Не установл."));
    EXPECT_EQ(card().value(QStringLiteral("FAM")).toString(), QStringLiteral("Орлова"));  // not before store()
    // The test validates before storing, in the same order the card uses.
    ASSERT_TRUE(natural.binding().validate());
    ASSERT_TRUE(natural.binding().store());
    // The legal form loaded after the natural form's store sees the new FAM. It also sees
    // PASP_SERIA, which neither form edited.
    legal.binding().load();
    EXPECT_EQ(shown(legal, "FAM"), QStringLiteral("Орлова-Смирнова"));
    EXPECT_EQ(shown(legal, "PASP_SERIA"), QStringLiteral("4510"));
    type(legal, "NAIMUR", QStringLiteral("ООО \"Речной порт\""));
    type(legal, "INN", QStringLiteral("6229012345"));
    type(legal, "KPP", QStringLiteral("622901001"));
    // The sex picked on the legal form is later posted as "М", just as a stored "Ж" was shown as
    // "женский".
    pick(legal, "SEX", QStringLiteral("мужской"));
    ASSERT_TRUE(legal.binding().validate());
    ASSERT_TRUE(legal.binding().store());
    natural.binding().load();
    EXPECT_EQ(shown(natural, "INN"), QStringLiteral("6229012345"));
    EXPECT_EQ(shown(natural, "SEX"), QStringLiteral("мужской"));
    // The marital status picked on the natural form before the switch survives the legal form's
    // store and the reload.
    EXPECT_EQ(shown(natural, "SEM"), QStringLiteral("Не установл."));
    EXPECT_EQ(shown(natural, "ZP"), QStringLiteral("17250,50"));

    // the forms never post: the card does
    EXPECT_EQ(card().state(), Dataset::State::Edit);
    EXPECT_EQ(storedOf(caseId, "FAM").toString(), QStringLiteral("Орлова"));
    ASSERT_TRUE(card().post());
    EXPECT_EQ(storedOf(caseId, "FAM").toString(), QStringLiteral("Орлова-Смирнова"));
    EXPECT_EQ(storedOf(caseId, "NAIMUR").toString(), QStringLiteral("ООО \"Речной порт\""));
    EXPECT_EQ(storedOf(caseId, "KPP").toString(), QStringLiteral("622901001"));
    // The shown "мужской" is written back as the one-letter code.
    EXPECT_EQ(storedOf(caseId, "SEX").toString(), QStringLiteral("М"));
    // The "Не установл." choice is stored as 2.
    EXPECT_EQ(storedOf(caseId, "SEM").toInt(), 2);
    EXPECT_EQ(storedOf(caseId, "ZP").value<Decimal>(), Decimal(1725050, 2));
    EXPECT_EQ(storedOf(caseId, "DOC").toInt(), passport);

    // every stored marital status shows its own choice, and back
    const MaritalCase statuses[] = {{1, QStringLiteral("Да")}, {0, QStringLiteral("Нет")}, {2, QStringLiteral("Не установл.")}, {QVariant(), QString()}};
    // The post ended the edit, so the card is put back into edit before values are set on it
    // directly.
    ASSERT_TRUE(card().edit());
    for (const MaritalCase &m : statuses) {
        SCOPED_TRACE(m.shown.toStdString());
        // The value is set on the card, bypassing the forms. A load followed by a store must give
        // it back unchanged, and a null must stay null rather than become 0.
        card().setValue(QStringLiteral("SEM"), m.stored);
        natural.binding().load();
        EXPECT_EQ(shown(natural, "SEM"), m.shown);
        ASSERT_TRUE(natural.binding().store());
        EXPECT_EQ(card().value(QStringLiteral("SEM")).isNull(), m.stored.isNull());
        if (!m.stored.isNull()) {
            EXPECT_EQ(card().value(QStringLiteral("SEM")).toInt(), m.stored.toInt());
        }
    }
    card().cancel();
}

// The dependants count is a number field. Typed words fail validation with a single message that
// names the field by its caption.
TEST_F(OffenderTest, AWordInANumberFieldIsRefusedNamingTheField)
{
    openCard(storedCase({{"NARUSHEN", 2}}));
    TfFizLic natural(*dm);
    natural.binding().load();
    type(natural, "IGDV", QStringLiteral("двое"));
    EXPECT_FALSE(natural.binding().validate());
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().front().contains(QStringLiteral("Количество иждивенцев"))) << dialogs.texts().front().toStdString();
    card().cancel();
}

// The codes typed on a form are checked as the card stores it: the first
// wrong one is named, with what is wrong, and the cursor put there.
TEST_F(OffenderTest, WrongCodesAndAFutureBirthDateAreRefusedNamingTheField)
{
    // One typed value: the form it goes to, the column, the text, and the single message expected.
    struct Typed
    {
        bool legal;
        const char *field;
        QString text;
        QString message;  // empty: taken
    };
    // Tomorrow is computed from today's date in the same dd.MM.yyyy format the message uses, so
    // the expected text matches on any day.
    const QString tomorrow = QDate::currentDate().addDays(1).toString(QStringLiteral("dd.MM.yyyy"));
    // The same column can have different rules per form. A 13-digit OGRN is refused on the
    // natural-person form, which names the field "ОГРНИП" and wants 15 digits.
    const Typed cases[] = {
        {true, "OGRN", QStringLiteral("1O27700132195"), QStringLiteral("Поле «ОГРН»: «1O27700132195» — ОГРН состоит из 13 цифр.")},
        {true, "OGRN", QStringLiteral("1027700132"), QStringLiteral("Поле «ОГРН»: «1027700132» — ОГРН состоит из 13 цифр.")},
        {true, "TEL", QStringLiteral("8-861-ab"),
         QStringLiteral("Поле «Телефон»: «8-861-ab» — в номере телефона допускаются только цифры, пробелы, скобки и знаки «+», «-», «,», «;», «.».")},
        {true, "INN", QStringLiteral("7707083894"), QStringLiteral("Поле «ИНН»: «7707083894» — неверное контрольное число ИНН.")},
        {true, "KPP", QStringLiteral("77360100"),
         QStringLiteral("Поле «КПП»: «77360100» — КПП состоит из 9 знаков: четыре цифры, две цифры или заглавные латинские буквы, три цифры.")},
        {true, "INN", QStringLiteral("7707083893"), {}},
        {false, "OGRN", QStringLiteral("1027700132195"), QStringLiteral("Поле «ОГРНИП»: «1027700132195» — ОГРНИП состоит из 15 цифр.")},
        {false, "INN", QStringLiteral("500100732259"), {}},
        {false, "DATA_ROJDEN", tomorrow,
         QStringLiteral("Поле «Дата рождения»: %1 — дата еще не наступила. Сегодня %2.")
             .arg(tomorrow, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")))},
        {false, "DATA_ROJDEN", QStringLiteral("17.05.1980"), {}},
    };
    openCard(storedCase({{"NARUSHEN", 2}}));
    TfFizLic natural(*dm);
    TfUrLic legal(*dm);
    // Both forms are shown so that a refused field can take focus; focus is checked after each
    // refusal.
    for (OffenderForm *form : {static_cast<OffenderForm *>(&natural), static_cast<OffenderForm *>(&legal)}) {
        form->binding().load();
        form->show();
    }
    // The test waits until the last form shown is actually on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&legal));
    for (const Typed &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        dialogs.clear();
        OffenderForm &form = c.legal ? static_cast<OffenderForm &>(legal) : natural;
        // Focus goes only to widgets in the active window, so the form under test is activated
        // before validating.
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        // Reloading from the record drops the text typed by the previous case. Only this case's
        // field then differs from the nearly empty record.
        form.binding().load();
        QWidget *editor = form.binding().editor(QString::fromLatin1(c.field));
        // The birth date is not a line editor, so its value is parsed from the same dd.MM.yyyy
        // text and set through the binding.
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setText(c.text);
        else
            form.binding().setValue(QString::fromLatin1(c.field), QDate::fromString(c.text, QStringLiteral("dd.MM.yyyy")));
        // The form's own validate is the check the card runs as it stores. It must pass exactly
        // when no message is expected.
        EXPECT_EQ(form.validate(), c.message.isEmpty());
        if (c.message.isEmpty()) {
            EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        } else {
            ASSERT_EQ(dialogs.texts().size(), 1);
            EXPECT_EQ(dialogs.texts().front(), c.message);
            // Focus may land on a child of the editor rather than on the editor itself, so either
            // is accepted.
            EXPECT_TRUE(editor->hasFocus() || editor->isAncestorOf(QApplication::focusWidget()));
        }
    }
    card().cancel();
}

// A long address shows its beginning (the town and street), not its end.
TEST_F(OffenderTest, ALongAddressShowsItsBeginning)
{
    // The address is longer than the edit boxes at the chosen window size.
    const QString address = QStringLiteral("350000, Краснодарский край, г. Краснодар, ул. Красная, д. 122, корп. 3, кв. 45, "
                                           "вход со двора, домофон 45");
    openCard(storedCase({{"NARUSHEN", 2}, {"ADRESSMG", address}, {"ADRESSREG", address}}));
    TfFizLic natural(*dm);
    // The fixed size makes the address boxes narrower than the text. The width check below
    // confirms that premise holds.
    natural.resize(700, 500);
    natural.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&natural));
    natural.binding().load();
    for (const char *field : {"ADRESSMG", "ADRESSREG"}) {
        SCOPED_TRACE(field);
        auto *line = qobject_cast<QLineEdit *>(natural.binding().editor(QString::fromLatin1(field)));
        ASSERT_NE(line, nullptr);
        ASSERT_LT(line->width(), line->fontMetrics().horizontalAdvance(address)) << "the address is longer than its box";
        EXPECT_EQ(line->text(), address);
        // With the cursor at 0 a line edit scrolls to its start, so the town and street stay
        // visible.
        EXPECT_EQ(line->cursorPosition(), 0);
    }
    // an address chosen in the registry is shown the same way
    natural.binding().setValue(QStringLiteral("ADRESSMR"), address);
    EXPECT_EQ(qobject_cast<QLineEdit *>(natural.binding().editor(QStringLiteral("ADRESSMR")))->cursorPosition(), 0);
    card().cancel();
}

// The test opens the card on a new, appended case (caseId 0).
TEST_F(OffenderTest, ANewCaseHasAnUnknownMaritalStatusUnlessOneIsChosen)
{
    openCard(0);
    TfFizLic natural(*dm);
    natural.binding().load();
    // On a new case this puts the unknown marital status both into the card and into the editor.
    natural.prepareNewCase();
    EXPECT_EQ(shown(natural, "SEM"), QStringLiteral("Не установл."));
    // The constant is the value the card must hold when the editor shows "Не установл.".
    EXPECT_EQ(card().value(QStringLiteral("SEM")).toInt(), TfFizLic::kMaritalStatusUnknown);
    pick(natural, "SEM", QStringLiteral("Да"));
    // Called again after a choice has been made, it leaves that choice in place.
    natural.prepareNewCase();
    EXPECT_EQ(shown(natural, "SEM"), QStringLiteral("Да"));
    card().cancel();
}

// The document kind and the citizenship are chosen in their directories,
// "Кем выдан" from the texts entered before; each goes into the editor.
TEST_F(OffenderTest, PickButtonsPutTheChosenValueIntoTheEditor)
{
    // A second case that is never opened supplies the issuer text offered in the pick list.
    storedCase({{"PASP_VIDAN", QStringLiteral("ОВД Заречного района")}});
    openCard(storedCase({{"NARUSHEN", 2}}));
    TfFizLic natural(*dm);
    natural.binding().load();
    struct Pick
    {
        const char *field;
        const char *window;
        QVariant key;
    };
    // Each entry names the editor, the directory window it must open, and the id to choose there.
    for (const Pick &p : {Pick{"DOC", "TfSp_Doc", passport}, Pick{"NATIONALITY", "TfSp_Nationality", russia}}) {
        SCOPED_TRACE(p.field);
        QString opened;
        // The handler is given the dialog the button opens and plays the user. It checks the
        // dialog's kind, records its class name, and chooses the row with the wanted id.
        onExec([&](QDialog *dialog) {
            auto *directory = qobject_cast<TfDirectory *>(dialog);
            EXPECT_NE(directory, nullptr);
            if (!directory)
                return int(QDialog::Rejected);
            opened = directory->description().className;
            // The row is located by id. The editor must then hold that id, not the name.
            EXPECT_TRUE(directory->dataset()->locate({QStringLiteral("ID")}, {p.key}));
            directory->chooseRecord();
            return directory->result();
        });
        auto *box = qobject_cast<ui::LookupBox *>(natural.binding().editor(QString::fromLatin1(p.field)));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->chooseButton(), nullptr);
        box->chooseButton()->click();
        EXPECT_EQ(opened, QString::fromLatin1(p.window));
        EXPECT_EQ(natural.binding().value(QString::fromLatin1(p.field)), p.key);
    }

    QString caption;
    onExec([&](QDialog *dialog) {
        auto *pickList = qobject_cast<TfEarlierValues *>(dialog);
        EXPECT_NE(pickList, nullptr);
        if (!pickList)
            return int(QDialog::Rejected);
        caption = pickList->windowTitle();
        // The row with the earlier issuer text is made current before "Выбрать" is triggered.
        pickList->dataset()->setCurrentRow(pickList->dataset()->findRow(QStringLiteral("PASP_VIDAN"), QStringLiteral("ОВД Заречного района")));
        pickList->chooseAction()->trigger();
        return pickList->result();
    });
    // The pick button is found by its object name, which is "Pick_" followed by the column.
    auto *issuedBy = natural.findChild<QToolButton *>(QStringLiteral("Pick_PASP_VIDAN"));
    ASSERT_NE(issuedBy, nullptr);
    EXPECT_EQ(issuedBy->toolTip(), QStringLiteral("Выбор из предыдущих значений"));
    issuedBy->click();
    EXPECT_EQ(caption, QStringLiteral("Выбор значения для ввода кем выдан документ"));
    EXPECT_EQ(shown(natural, "PASP_VIDAN"), QStringLiteral("ОВД Заречного района"));
    EXPECT_TRUE(dialogs.texts().isEmpty());
    card().cancel();
}

// ---- sex from the patronymic ----

struct PatronymicCase
{
    QString patronymic;
    QString sexBefore;  // as shown
    // Expected sex after the patronymic is typed. The sex is picked opposite beforehand so a
    // change is visible, and "Оглы" leaves the sex as it was.
    QString sexAfter;
};

TEST_F(OffenderTest, TheSexFollowsThePatronymicWhileTheRecordIsWritten)
{
    const PatronymicCase cases[] = {
        {QStringLiteral("Сергеевна"), QStringLiteral("мужской"), QStringLiteral("женский")},
        {QStringLiteral("Ильич"), QStringLiteral("женский"), QStringLiteral("мужской")},
        {QStringLiteral("Оглы"), QStringLiteral("женский"), QStringLiteral("женский")},
    };
    // NARUSHEN 0 is used for both forms. Both the natural-person form and the legal form must
    // follow the patronymic.
    const int caseId = storedCase({{"NARUSHEN", 0}});
    for (const bool legalForm : {false, true}) {
        // The same case is opened for each form. The card is cancelled in between, so each form
        // starts from the stored values.
        openCard(caseId);
        std::unique_ptr<OffenderForm> form;
        if (legalForm)
            form = std::make_unique<TfUrLic>(*dm);
        else
            form = std::make_unique<TfFizLic>(*dm);
        form->binding().load();
        for (const PatronymicCase &c : cases) {
            SCOPED_TRACE((legalForm ? "legal entity's head, " : "natural person, ") + c.patronymic.toStdString());
            pick(*form, "SEX", c.sexBefore);
            type(*form, "OTCH", c.patronymic);
            EXPECT_EQ(shown(*form, "SEX"), c.sexAfter);
        }
        // a record only browsed keeps its sex
        card().cancel();
        // The form is reloaded after cancel so its editors match the browsed record.
        form->binding().load();
        pick(*form, "SEX", QStringLiteral("мужской"));
        type(*form, "OTCH", QStringLiteral("Сергеевна"));
        EXPECT_EQ(shown(*form, "SEX"), QStringLiteral("мужской"));
    }
}

// ---- payer identifier ----

// The form's own editors decide, not the record, which the card stores
// only before it posts: the subject the card shows may not be stored yet.
TEST_F(OffenderTest, PayerIdentifierButtonsFillAndClearTheFormsField)
{
    // IP_GISGMP is stored as "прежний" to show that generating an identifier leaves the card
    // untouched.
    openCard(storedCase({{"NARUSHEN", 2}, {"IP_GISGMP", QStringLiteral("прежний")}}));
    TfUrLic legal(*dm);
    legal.binding().load();
    type(legal, "INN", QStringLiteral("7701234567"));
    type(legal, "KPP", QStringLiteral("770101001"));
    // The legal identifier is "2" + INN + KPP: "2" + "7701234567" + "770101001" =
    // "27701234567770101001", 20 characters.
    legal.generatePayerIdButton()->click();
    EXPECT_EQ(shown(legal, "IP_GISGMP"), QStringLiteral("27701234567770101001"));
    EXPECT_EQ(card().value(QStringLiteral("IP_GISGMP")).toString(), QStringLiteral("прежний"));
    // Clearing empties only the editor.
    legal.clearPayerIdButton()->click();
    EXPECT_EQ(shown(legal, "IP_GISGMP"), QString());

    TfFizLic natural(*dm);
    natural.binding().load();
    // DOC and NATIONALITY are set through the binding, not the card. The identifier is built from
    // the editors.
    natural.binding().setValue(QStringLiteral("DOC"), passport);
    natural.binding().setValue(QStringLiteral("NATIONALITY"), russia);
    // Without a series and number, the identifier is the document's KOD_DOC "21", twenty zeros,
    // and the citizenship's KOD "643": 25 characters.
    natural.generatePayerIdButton()->click();
    EXPECT_EQ(shown(natural, "IP_GISGMP"), QStringLiteral("21") + QString(20, QLatin1Char('0')) + QStringLiteral("643"));
    type(natural, "PASP_SERIA", QStringLiteral("4510"));
    type(natural, "PASP_NOMER", QStringLiteral("123456"));
    // Series "4510" and number "123456" give "4510123456". Padded on the left with zeros to 20
    // characters and placed between "21" and "643", this gives the expected identifier.
    natural.generatePayerIdButton()->click();
    EXPECT_EQ(shown(natural, "IP_GISGMP"), QStringLiteral("210000000000") + QStringLiteral("4510123456643"));
    EXPECT_TRUE(dialogs.texts().isEmpty());

    // no citizenship: told, the field stays
    natural.binding().setValue(QStringLiteral("NATIONALITY"), QVariant());
    natural.generatePayerIdButton()->click();
    EXPECT_EQ(dialogs.texts().size(), 1);
    EXPECT_EQ(shown(natural, "IP_GISGMP"), QStringLiteral("210000000000") + QStringLiteral("4510123456643"));
    card().cancel();
}

// ---- loading from an earlier case ----

TEST_F(OffenderTest, LoadingAnEarlierCaseFillsTheEditorsOfItsFormWithoutPosting)
{
    // The earlier case has values for both forms, so each form's copy can be checked against its
    // own columns.
    const int earlier = storedCase({{"NARUSHEN", 2},
                                    {"FAM", QStringLiteral("Белов")},
                                    {"NAME", QStringLiteral("Игорь")},
                                    {"OTCH", QStringLiteral("Олегович")},
                                    {"SEX", QStringLiteral("М")},
                                    {"DATA_ROJDEN", QDate(1975, 2, 3)},
                                    {"DOC", passport},
                                    {"PASP_VIDAN", QStringLiteral("ОВД Советского района")},
                                    {"SEM", 1},
                                    {"ZP", QVariant::fromValue(Decimal(3200000, 2))},
                                    {"NAIMUR", QStringLiteral("ООО \"Ромашка\"")},
                                    {"INN", QStringLiteral("6230000001")},
                                    {"KPP", QStringLiteral("623001001")},
                                    {"NATIONALITY", russia}});
    // The current case has a different surname and no citizenship. Columns that are not copied
    // therefore show empty, and the surname shows whether anything reached the card.
    const int current = storedCase({{"NARUSHEN", 2}, {"FAM", QStringLiteral("Прежний")}, {"NATIONALITY", QVariant()}});
    // Collects the conditions passed to each chooser call, in call order.
    QList<QList<PresetCondition>> asked;
    // Stands in for the chooser: it records the preset's conditions and answers with the earlier
    // case's id.
    GeneralList::set({[&](QWidget *, const ListPreset &preset) -> std::optional<QVariant> {
                          asked << preset.conditions;
                          return earlier;
                      },
                      {}});

    openCard(current);
    TfFizLic natural(*dm);
    natural.binding().load();
    // One click asks the chooser once, with the preset for the natural-person kind, NARUSHEN 2.
    natural.loadButton()->click();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.front(), CaseRules::earlierCasePreset(2).conditions);
    EXPECT_EQ(shown(natural, "FAM"), QStringLiteral("Белов"));
    EXPECT_EQ(shown(natural, "OTCH"), QStringLiteral("Олегович"));
    EXPECT_EQ(shown(natural, "SEX"), QStringLiteral("мужской"));
    EXPECT_EQ(shown(natural, "DOC"), QStringLiteral("Паспорт гражданина РФ"));
    EXPECT_EQ(shown(natural, "PASP_VIDAN"), QStringLiteral("ОВД Советского района"));
    EXPECT_EQ(shown(natural, "SEM"), QStringLiteral("Да"));
    EXPECT_EQ(shown(natural, "ZP"), QStringLiteral("32000,00"));
    EXPECT_EQ(natural.binding().value(QStringLiteral("DATA_ROJDEN")).toDate(), QDate(1975, 2, 3));
    EXPECT_EQ(shown(natural, "INN"), QString());          // not among the natural person's columns
    EXPECT_EQ(shown(natural, "NATIONALITY"), QString());  // nor the citizenship
    // in the editors only, until the card stores and posts
    EXPECT_EQ(card().value(QStringLiteral("FAM")).toString(), QStringLiteral("Прежний"));
    EXPECT_EQ(card().state(), Dataset::State::Edit);
    EXPECT_EQ(storedOf(current, "FAM").toString(), QStringLiteral("Прежний"));
    // Copying filled only the editors. Store and then post are what move the copied surname into
    // the table.
    ASSERT_TRUE(natural.binding().store());
    ASSERT_TRUE(card().post());
    EXPECT_EQ(storedOf(current, "FAM").toString(), QStringLiteral("Белов"));

    // The post ended the edit, so the card is edited again for the legal form.
    ASSERT_TRUE(card().edit());
    TfUrLic legal(*dm);
    legal.binding().load();
    // The legal form asks with the preset for NARUSHEN 0 even though the case is NARUSHEN 2. The
    // preset follows the form, not the record.
    legal.loadButton()->click();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked.back(), CaseRules::earlierCasePreset(0).conditions);
    EXPECT_EQ(shown(legal, "NAIMUR"), QStringLiteral("ООО \"Ромашка\""));
    EXPECT_EQ(shown(legal, "KPP"), QStringLiteral("623001001"));
    EXPECT_EQ(shown(legal, "FAM"), QStringLiteral("Белов"));

    // cancelled: nothing changes; a second chooser while one is open: told
    GeneralList::set({[&](QWidget *, const ListPreset &) -> std::optional<QVariant> {
                          // The replacement chooser starts a second load while the first is still
                          // open, then answers as if cancelled.
                          legal.loadEarlierCase();
                          return std::nullopt;
                      },
                      {}});
    // Text typed beforehand shows that the cancelled load leaves the editors as they were.
    type(legal, "NAIMUR", QStringLiteral("набрано"));
    legal.loadButton()->click();
    // The nested load is refused with this one message.
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Окно выбора сведений о правонарушителе уже открыто!")});
    EXPECT_EQ(shown(legal, "NAIMUR"), QStringLiteral("набрано"));
    card().cancel();
}

TEST_F(OffenderTest, OffenderOfACaseIsReadByColumnAndAnUnknownCaseGivesNothing)
{
    // The case has no NARUSHEN, since the lookup reads columns whatever the kind of subject.
    const int caseId = storedCase({{"FAM", QStringLiteral("Гусев")}, {"OKATO_UL", QStringLiteral("61401000000")}, {"IGDV", 3}});
    // Returns the case's columns as a map keyed by column name.
    const std::optional<QVariantMap> offender = CaseRules(*dm).offenderOf(caseId);
    ASSERT_TRUE(offender);
    EXPECT_EQ(offender->value(QStringLiteral("FAM")).toString(), QStringLiteral("Гусев"));
    EXPECT_EQ(offender->value(QStringLiteral("OKATO_UL")).toString(), QStringLiteral("61401000000"));
    EXPECT_EQ(offender->value(QStringLiteral("IGDV")).toInt(), 3);
    // every column either form copies comes from the procedure
    for (const bool legal : {false, true})
        for (const QString &column : CaseRules::offenderColumns(legal))
            EXPECT_TRUE(offender->contains(column)) << column.toStdString();
    // An id with no case still gives a map, with null values, rather than no result.
    const std::optional<QVariantMap> unknown = CaseRules(*dm).offenderOf(-1);
    ASSERT_TRUE(unknown);
    EXPECT_TRUE(unknown->value(QStringLiteral("FAM")).isNull());
}

// The program's chooser: the general list, shown with "Выбрать", holding
// only the cases of the form's kind of subject.
TEST_F(OffenderTest, TheEarlierCaseChooserListsCasesOfTheSameKindOfSubject)
{
    // Cases of three kinds: NARUSHEN 2, 1 and 0.
    const int natural = storedCase({{"NARUSHEN", 2}, {"FAM", QStringLiteral("Зуев")}});
    const int official = storedCase({{"NARUSHEN", 1}, {"FAM", QStringLiteral("Лосев")}});
    const int entity = storedCase({{"NARUSHEN", 0}, {"NAIMUR", QStringLiteral("АО \"Свет\"")}});
    auto main = std::make_unique<TfMain>();
    main->SetParam_Query();

    struct Expect
    {
        int narushen;
        QList<int> present, absent;
    };
    // The preset for 2 must list the NARUSHEN 2 and 1 cases but not the 0 case; the preset for 0
    // the reverse.
    const Expect expects[] = {{2, {natural, official}, {entity}}, {0, {entity}, {natural, official}}};
    for (const Expect &e : expects) {
        SCOPED_TRACE(e.narushen);
        QList<int> ids;
        // The handler collects the ids of every listed row and checks that the list can be chosen
        // from and has the expected columns. It then chooses the first id expected to be present.
        onExec([&](QDialog *dialog) {
            auto *list = qobject_cast<TfList *>(dialog);
            EXPECT_NE(list, nullptr);
            if (!list)
                return int(QDialog::Rejected);
            EXPECT_TRUE(list->action(QStringLiteral("actChoose"))->isVisible());
            Dataset *rows = list->dataset();
            for (int r = 0; r < rows->rowCount(); ++r)
                ids << rows->value(r, QStringLiteral("ID")).toInt();
            for (const char *column : {"DATA_RASS_PROT", "NAIMNARUSHITEL", "ADRESS", "NAIM_ST_SOCR", "VID_NAKAZAN", "SUMM_SHTRAF"})
                EXPECT_GE(rows->fieldIndex(QString::fromLatin1(column)), 0) << column;
            const int row = rows->findRow(QStringLiteral("ID"), e.present.front());
            // If the expected case is not listed, the dialog is rejected. The chooser then returns
            // nothing and the assertion below stops the test.
            if (row < 0)
                return int(QDialog::Rejected);
            rows->setCurrentRow(row);
            list->action(QStringLiteral("actChoose"))->trigger();
            return dialog->result();
        });
        // The chooser is the general list window TfSpisok_All_Prot, opened with the earlier-case
        // preset for this kind.
        const std::optional<QVariant> chosen =
            chooseFromList(main.get(), QStringLiteral("TfSpisok_All_Prot"), navPreset(CaseRules::earlierCasePreset(e.narushen)));
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->toInt(), e.present.front());
        for (const int id : e.present)
            EXPECT_TRUE(ids.contains(id)) << id;
        for (const int id : e.absent)
            EXPECT_FALSE(ids.contains(id)) << id;
        // Every listed row, not only the three inserted here, must fall on the same side of
        // NARUSHEN 0 as the preset.
        for (const int id : ids) {
            const int subject = storedOf(id, "NARUSHEN").toInt();
            EXPECT_EQ(e.narushen == 0, subject == 0) << id;
        }
    }
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}

// ---- earlier values ----

class EarlierValuesTest : public OffenderTest
{
protected:
    // The find dialog is given text; its result.
    void findWith(const QString &text, int *result)
    {
        // The lambda captures the text and the result pointer by value. The pointer's target must
        // live until the dialog runs, which the tests ensure by triggering before their locals go
        // out of scope.
        onExec([text, result](QDialog *dialog) {
            auto *find = qobject_cast<reference::FindDialog *>(dialog);
            EXPECT_NE(find, nullptr);
            if (!find)
                return int(QDialog::Rejected);
            find->setText(text);
            find->findNext();
            *result = find->result();
            return find->result();
        });
    }
    // The values of the column in every row of the window's dataset, in row order.
    static QStringList texts(TfEarlierValues &window, const char *column)
    {
        QStringList t;
        for (int r = 0; r < window.dataset()->rowCount(); ++r)
            t << window.dataset()->value(r, QString::fromLatin1(column)).toString();
        return t;
    }
};

TEST_F(EarlierValuesTest, TheFilterIgnoresLetterCaseAndMatchesAnywhere)
{
    // One issuer text is inserted twice and one is empty. The list must show each text once and
    // leave out the empty one.
    for (const char *issuer : {"ОВД Центрального района", "Отделом УФМС России по г. Рязани", "отделение полиции № 5",
                               "Отделом УФМС России по г. Рязани", ""})
        storedCase({{"PASP_VIDAN", QString::fromUtf8(issuer)}});
    // No article is given; issuers are listed from all cases.
    TfEarlierValues window(*dm, EarlierValues::IssuedBy, QVariant());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Выбор значения для ввода кем выдан документ"));
    EXPECT_EQ(window.grid()->columns().front().title, QStringLiteral("Кем выдан"));
    const QStringList all = texts(window, "PASP_VIDAN");
    EXPECT_EQ(all.count(QStringLiteral("Отделом УФМС России по г. Рязани")), 1);  // each text once
    EXPECT_FALSE(all.contains(QString()));
    // At least the three distinct non-empty issuers must be listed.
    ASSERT_GE(all.size(), 3);

    struct FilterCase
    {
        QString typed;
        QStringList found;  // empty: none, told
    };
    // "уфмс" and "ПОЛИЦИИ" match only when letter case is ignored. "Тверь" matches nothing.
    const FilterCase cases[] = {
        {QStringLiteral("уфмс"), {QStringLiteral("Отделом УФМС России по г. Рязани")}},
        {QStringLiteral("ПОЛИЦИИ"), {QStringLiteral("отделение полиции № 5")}},
        {QStringLiteral("о"), {}},  // set below: every text has it
        {QStringLiteral("100%"), {}},
        {QStringLiteral("Тверь"), {}},
    };
    // The loop takes each case by value so the found list can be filled in for the "о" case.
    for (FilterCase c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        if (c.typed == QStringLiteral("о"))
            c.found = all;
        dialogs.clear();
        int result = -1;
        findWith(c.typed, &result);
        window.filterAction()->trigger();  // checks the item, opens the find dialog
        if (c.found.isEmpty()) {
            EXPECT_EQ(result, int(QDialog::Rejected));  // the dialog stays for another try
            ASSERT_EQ(dialogs.shown().size(), 1);
            EXPECT_EQ(dialogs.shown().front().text, QStringLiteral("Записей не найдено!"));
            EXPECT_EQ(texts(window, "PASP_VIDAN"), all);
            // When nothing is found, the filter item ends unchecked and the full list stays.
            EXPECT_FALSE(window.filterAction()->isChecked());
            continue;
        }
        EXPECT_EQ(result, int(QDialog::Accepted));
        EXPECT_TRUE(dialogs.shown().isEmpty());
        EXPECT_TRUE(window.filterAction()->isChecked());
        QStringList found = texts(window, "PASP_VIDAN");
        found.sort();
        c.found.sort();
        EXPECT_EQ(found, c.found);
        window.filterAction()->trigger();  // unchecked: every text again
        EXPECT_EQ(texts(window, "PASP_VIDAN"), all);
    }

    // chosen with "Выбрать"; the shared dataset is left without the filter
    onExec([](QDialog *dialog) {
        auto *w = qobject_cast<TfEarlierValues *>(dialog);
        EXPECT_NE(w, nullptr);
        if (!w)
            return int(QDialog::Rejected);
        w->dataset()->setCurrentRow(w->dataset()->findRow(QStringLiteral("PASP_VIDAN"), QStringLiteral("ОВД Центрального района")));
        w->chooseAction()->trigger();
        return w->result();
    });
    // The chosen text is what the function returns.
    EXPECT_EQ(chooseEarlierValue(*dm, nullptr, EarlierValues::IssuedBy), QStringLiteral("ОВД Центрального района"));
    // The issuer dataset is shared. The window must leave it with no filter condition for its next
    // user.
    EXPECT_TRUE(ds(QStringLiteral("dPasp_Vidan")).mainCondition().isEmpty());
}

TEST_F(EarlierValuesTest, DescriptionsAreTheArticlesOwnNewestFirstAndNoneWithoutAnArticle)
{
    // Two articles. Descriptions must come only from cases of the article asked for.
    const int article = insert(QStringLiteral("SP_STAT"), {{"NAIM_ST_SOCR", QStringLiteral("ст. 3.2")}});
    const int other = insert(QStringLiteral("SP_STAT"), {{"NAIM_ST_SOCR", QStringLiteral("ст. 4.1")}});
    storedCase({{"ID_SP_ST", article}, {"SOSTNARUSHEN", QStringLiteral("Шум в ночное время")}, {"COMENT_PREKR", QStringLiteral("отсутствие состава")}});
    storedCase({{"ID_SP_ST", article}, {"SOSTNARUSHEN", QStringLiteral("Громкая музыка после 23 часов")}});
    // A case on the article with an empty description, which must not be listed.
    storedCase({{"ID_SP_ST", article}, {"SOSTNARUSHEN", QString()}});
    storedCase({{"ID_SP_ST", other}, {"SOSTNARUSHEN", QStringLiteral("Мусор во дворе")}});
    // A case without an article, which must not be listed.
    storedCase({{"SOSTNARUSHEN", QStringLiteral("Без статьи")}});

    {
        TfEarlierValues window(*dm, EarlierValues::OffenceDescription, article);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Выбор шаблона состава правонарушения"));
        EXPECT_EQ(window.grid()->columns().front().title, QStringLiteral("Состав правонарушения"));
        // The two non-empty descriptions of the article, with the later-inserted case first.
        EXPECT_EQ(texts(window, "SOSTNARUSHEN"),
                  (QStringList{QStringLiteral("Громкая музыка после 23 часов"), QStringLiteral("Шум в ночное время")}));
        int result = -1;
        // The find dialog is scripted before setFilter opens it.
        findWith(QStringLiteral("ШУМ"), &result);
        window.setFilter(true);
        EXPECT_EQ(texts(window, "SOSTNARUSHEN"), QStringList{QStringLiteral("Шум в ночное время")});
    }
    // Checked after the window is destroyed: the shared description dataset keeps no filter
    // condition.
    EXPECT_TRUE(ds(QStringLiteral("dSostNarushen")).mainCondition().isEmpty());
    {
        TfEarlierValues window(*dm, EarlierValues::TerminationExplanation, article);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Выбор шаблона пояснения прекращения"));
        EXPECT_EQ(window.grid()->columns().front().title, QStringLiteral("Пояснения к основанию прекращения дела"));
        // Only the one case of the article that has a termination explanation is listed.
        EXPECT_EQ(texts(window, "COMENT_PREKR"), QStringList{QStringLiteral("отсутствие состава")});
    }
    {
        TfEarlierValues window(*dm, EarlierValues::OffenceDescription, QVariant());
        // With no article, the description list is empty.
        EXPECT_EQ(window.dataset()->rowCount(), 0);
    }
    // an empty list gives nothing to choose
    onExec([](QDialog *dialog) {
        auto *w = qobject_cast<TfEarlierValues *>(dialog);
        if (w)
            w->chooseAction()->trigger();
        return dialog->result();
    });
    EXPECT_FALSE(chooseEarlierValue(*dm, nullptr, EarlierValues::TerminationExplanation, QVariant()));
}

} // namespace
