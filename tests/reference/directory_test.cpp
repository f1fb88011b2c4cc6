// The directory windows over the real reference tables: every directory
// adds, edits, filters and deletes a row through its window and dialogs;
// choosing returns the current row or the ticked rows; deletes of several
// rows, refused deletes, over-long texts and the input box's empty name.
#include "reference/directory_edit_dialog.h"
#include "reference/find_dialog.h"
#include "reference/reference_windows.h"
#include "reference/tf_directory.h"
#include "reference_fixture.h"
#include "support/key_input.h"
#include "ui/data_grid.h"
#include "ui/date_edit.h"
#include "ui/grid_row_selection.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace zelvar;
using namespace zelvar::reference;
using namespace zelvar::test;

namespace {

// Fixture for the directory tests: it seeds one row into each table that the edit dialogs' lookups
// read, then opens the datasets, so every lookup combo has something to offer.
class DirectoryTest : public ReferenceTest
{
protected:
    // The base SetUp runs first, then the seed rows are inserted before OpenDs so the opened
    // datasets already hold them.
    void SetUp() override
    {
        ReferenceTest::SetUp();
        // Rows for the lookups to point at.
        insert(QStringLiteral("SP_PODRAZDELEN"), {{QStringLiteral("NAIM_PODRAZDELEN"), QStringLiteral("Отдел для выбора")}});
        insert(QStringLiteral("SP_BANK"), {{QStringLiteral("NAIM"), QStringLiteral("Банк для выбора")}});
        insert(QStringLiteral("SP_ORG"), {{QStringLiteral("NAIM_ORG"), QStringLiteral("Орган для выбора")}});
        insert(QStringLiteral("SP_DOLGN_ORG"), {{QStringLiteral("NAIM"), QStringLiteral("Должность для выбора")}});
        // ASSERT inside SetUp stops the test here if the datasets cannot be opened, rather than
        // running every check against closed datasets.
        ASSERT_TRUE(dm->OpenDs());
    }

    // Builds the directory window by its class name with no parent, shows it, makes it the active
    // window and lets queued events run, so the window is fully up before the test touches it; the
    // caller owns the window through the returned pointer.
    std::unique_ptr<TfDirectory> open(const QString &className)
    {
        auto w = TfDirectory::create(className, nullptr);
        w->show();
        QApplication::setActiveWindow(w.get());
        QCoreApplication::processEvents();
        return w;
    }

    // A text for a field of this many characters, unique to the seed.
    static QString textFor(int length, int seed)
    {
        // The readable form is used whenever it fits the column; e.g. seed 1002 gives a
        // 13-character text, kept for any length of 13 or more.
        const QString long_ = QStringLiteral("Проверка %1").arg(seed);
        if (length >= long_.size())
            return long_;
        // Shorter columns get the last digits of 100000000 + seed, still unique per seed: length
        // 5, seed 1002 gives "100001002".right(5) = "01002"; a length above 9 but below the
        // readable text's size keeps all nine digits.
        return QString::number(100000000 + seed).right(length);
    }
};

// What a test wrote into a field and expects to read back.
struct Written
{
    // Column name, used both to set the editor and to read the stored value back.
    QString field;
    // Value handed to the editor; a QDate is compared as a date, anything else as text.
    QVariant value;
};

// Walks every directory description and drives its window through the full cycle; read-only
// directories only check their filter.
TEST_F(DirectoryTest, EveryDirectoryAddsEditsFiltersAndDeletesThroughItsWindow)
{
    // One counter shared by all directories and fields, so every text and date written differs
    // from the others.
    int seed = 1000;
    for (const DirectoryDescription &description : directories()) {
        SCOPED_TRACE(description.className.toStdString());
        auto window = open(description.className);
        Dataset *d = window->dataset();
        const QString table = d->table();
        EXPECT_EQ(window->windowTitle(), description.caption);
        EXPECT_EQ(window->statusText(), QStringLiteral("Выделено 0 записей"));
        EXPECT_NE(window->action(Choose), nullptr);
        // The Add action exists exactly when the description has an editor, and Filter exactly
        // when it names a search field.
        EXPECT_EQ(window->action(Add) != nullptr, description.editor != Editor::None);
        EXPECT_EQ(window->action(Filter) != nullptr, !description.searchField.isEmpty());
        ASSERT_EQ(window->grid()->dataset(), d);
        EXPECT_EQ(window->grid()->model()->rowCount(), d->rowCount());

        // Directories with no editor get no add, edit or delete checks, only the filter round
        // trip.
        if (description.editor == Editor::None) {
            // A system directory is only read; its filter still works.
            ASSERT_GT(d->rowCount(), 0);
            if (!description.searchField.isEmpty()) {
                const QString value = d->value(0, description.searchField).toString();
                const int all = d->rowCount();
                onExec([&](QDialog *dialog) {
                    auto *find = qobject_cast<FindDialog *>(dialog);
                    // Searches five characters from the third one of the first row's value,
                    // lower-cased, so a match proves case-insensitive substring search; it must
                    // find at least one row but fewer than all.
                    find->setText(value.mid(2, 5).toLower());
                    find->findNext();
                    return find->result();
                });
                window->action(Filter)->trigger();
                EXPECT_TRUE(window->isFiltered());
                EXPECT_GE(d->rowCount(), 1);
                EXPECT_LT(d->rowCount(), all);
                // A second trigger switches the filter off and must bring back every row.
                window->action(Filter)->trigger();
                EXPECT_EQ(d->rowCount(), all);
            }
            continue;
        }

        // ---- add ----
        std::vector<Written> written;
        // Fills each field of the add dialog by its kind, records what was written in the written
        // list, then presses OK and returns the dialog's result.
        onExec([&](QDialog *dialog) {
            auto *edit = qobject_cast<DirectoryEditDialog *>(dialog);
            EXPECT_NE(edit, nullptr);
            // If the dialog is not the expected type the handler rejects, so no row is added and
            // the failed EXPECT is what gets reported.
            if (!edit)
                return int(QDialog::Rejected);
            // Input-box editors share one fixed caption; other editors use the caption from their
            // description.
            EXPECT_EQ(edit->windowTitle(), description.editor == Editor::InputBox ? QStringLiteral("Добавить/редактировать") : description.dialogCaption);
            // Cleared so only the values of the last run of the handler are checked.
            written.clear();
            for (const EditField &f : description.fields) {
                QVariant v;
                switch (f.kind) {
                case EditKind::Text:
                case EditKind::Memo: {
                    // The length comes from the dataset's own field of that name, so the text just
                    // fits the column.
                    const int length = d->fields()[size_t(d->fieldIndex(f.field))].length;
                    v = textFor(length, ++seed);
                    break;
                }
                // Takes the third choice; QStringList::value returns an empty string if there are
                // fewer.
                case EditKind::Choices: v = f.choices.value(2); break;
                case EditKind::Index: v = 2; break;
                // Post-increment: seed 1003 gives 1003 % 300 = 103 days after 1 March 2024, i.e.
                // 12 June 2024; the modulo keeps all dates within 300 days.
                case EditKind::Date: v = QDate(2024, 3, 1).addDays(seed++ % 300); break;
                case EditKind::Lookup: {
                    QComboBox *combo = edit->lookup(f.field)->combo();
                    // The lookup needs at least two items because the second one's data is taken;
                    // the rows seeded in SetUp supply them.
                    EXPECT_GT(combo->count(), 1) << f.field.toStdString();
                    v = combo->itemData(1);
                    break;
                }
                }
                edit->setEditorValue(f.field, v);
                written.push_back({f.field, v});
            }
            edit->okButton()->click();
            return edit->result();
        });
        const int before = d->rowCount();
        window->addRecord();
        ASSERT_EQ(d->rowCount(), before + 1);
        // With no row argument the value is read from the current row, which after the add is the
        // new record.
        const QVariant id = d->value(QStringLiteral("ID"));
        ASSERT_FALSE(id.isNull());
        for (const Written &w : written) {
            // Each field is read back from the table by the new ID, so the check covers what
            // reached the database, not just the dataset.
            const QVariant got = stored(QStringLiteral("select %1 from %2 where ID = :ID").arg(w.field, table), {{"ID", id}});
            // Dates are compared as QDate so the text form of a stored date does not matter.
            if (w.value.metaType().id() == QMetaType::QDate)
                EXPECT_EQ(got.toDate(), w.value.toDate()) << w.field.toStdString();
            else
                EXPECT_EQ(got.toString(), w.value.toString()) << w.field.toStdString();
        }

        // ---- edit: the first field gets a new text ----
        const EditField &first = description.fields.front();
        // A fresh seed keeps the changed text unique, so the filter below can find exactly this
        // row.
        const QString changed = QStringLiteral("Изменено %1").arg(++seed);
        onExec([&](QDialog *dialog) {
            auto *edit = qobject_cast<DirectoryEditDialog *>(dialog);
            // The edit dialog must open loaded with the current row: its last field shows what the
            // add wrote.
            EXPECT_EQ(edit->editorValue(written.back().field).toString(), written.back().value.toString());
            edit->setEditorValue(first.field, changed);
            edit->okButton()->click();
            return edit->result();
        });
        window->editRecord();
        EXPECT_EQ(stored(QStringLiteral("select %1 from %2 where ID = :ID").arg(first.field, table), {{"ID", id}}).toString(), changed);
        // After OK the dataset must be back in Browse, not left in edit state.
        EXPECT_EQ(d->state(), Dataset::State::Browse);

        // ---- filter: the search field, any letter case ----
        if (!description.searchField.isEmpty()) {
            // The changed text is in the first field, so filtering only finds it when that field
            // is the search field.
            ASSERT_EQ(first.field, description.searchField);
            const int all = d->rowCount();
            onExec([&](QDialog *dialog) {
                auto *find = qobject_cast<FindDialog *>(dialog);
                // Drops the first two letters and lower-cases the rest, e.g. for seed 1050 it
                // searches a lower-case "менено 1050"; only the edited row should match.
                find->setText(changed.mid(2).toLower());
                find->findNext();
                return find->result();
            });
            window->action(Filter)->trigger();
            EXPECT_TRUE(window->action(Filter)->isChecked());
            ASSERT_EQ(d->rowCount(), 1);
            EXPECT_EQ(d->value(0, QStringLiteral("ID")), id);
            window->action(Filter)->trigger();
            EXPECT_FALSE(window->isFiltered());
            EXPECT_EQ(d->rowCount(), all);
        }

        // ---- delete the current row ----
        ASSERT_TRUE(d->locate({QStringLiteral("ID")}, {id}));
        // Cleared so texts holds just the delete question; the queued Yes answers it.
        dialogs.clear();
        dialogs.answer(QMessageBox::Yes);
        window->action(Delete)->trigger();
        ASSERT_EQ(dialogs.texts(), QStringList{QStringLiteral("Удалить запись из справочника?")});
        // The row must be gone both from the table and from the dataset's rows.
        EXPECT_EQ(stored(QStringLiteral("select count(*) from %1 where ID = :ID").arg(table), {{"ID", id}}).toInt(), 0);
        EXPECT_EQ(d->findRow(QStringLiteral("ID"), id), -1);
        window->close();
    }
}

TEST_F(DirectoryTest, DeleteOfTickedRowsAsksTheirNumberAndDeletesThemWhateverTheCurrentRow)
{
    QList<int> ids;
    // Four rows whose codes 99900 to 99903 all start with 9990, so the counts below see only these
    // rows.
    for (int i = 0; i < 4; ++i)
        ids << insert(QStringLiteral("SP_KBK"), {{QStringLiteral("KBK"), QStringLiteral("9990%1").arg(i)}, {QStringLiteral("NAIM"), QStringLiteral("КБК %1").arg(i)}});
    // Refreshed so the dataset holds the new rows before the window is opened on it.
    ds(QStringLiteral("dSp_KBK")).refresh();
    auto window = open(QStringLiteral("TfSp_KBK"));
    Dataset *d = window->dataset();
    ui::GridRowSelection *ticks = window->grid()->rowSelection();
    // Ticks three rows and leaves ids[1] unticked.
    for (const int i : {2, 0, 3})
        ticks->setChecked(d->findRow(QStringLiteral("ID"), ids[i]), true);
    EXPECT_EQ(window->statusText(), QStringLiteral("Выделено 3 записи"));
    // The unticked row is made current to show that the delete follows the ticks, not the current
    // row.
    d->setCurrentRow(d->findRow(QStringLiteral("ID"), ids[1]));

    // Answering No must leave all four rows in the table.
    dialogs.answer(QMessageBox::No);
    window->deleteRecords();
    EXPECT_EQ(stored(QStringLiteral("select count(*) from SP_KBK where KBK starting with '9990'")).toInt(), 4);

    dialogs.answer(QMessageBox::Yes);
    window->deleteRecords();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Удалить 3 записи из справочника?"));
    // After Yes only the unticked row is left, so list(ID) returns just its ID.
    EXPECT_EQ(stored(QStringLiteral("select list(ID) from SP_KBK where KBK starting with '9990'")).toString(), QString::number(ids[1]));
    // The deleted rows take their ticks with them, so the status shows none selected.
    EXPECT_EQ(window->statusText(), QStringLiteral("Выделено 0 записей"));
}

TEST_F(DirectoryTest, ARefusedDeleteShowsTheDatabaseErrorAndKeepsTheRow)
{
    // A person row pointing at this unit is what makes the database refuse deleting it.
    const int unit = insert(QStringLiteral("SP_PODRAZDELEN"), {{QStringLiteral("NAIM_PODRAZDELEN"), QStringLiteral("Отдел с людьми")}});
    insert(QStringLiteral("SP_UPOLNOM"), {{QStringLiteral("FAM_U"), QStringLiteral("Сидоров")}, {QStringLiteral("ID_SP_PODRAZDELEN"), unit}});
    ds(QStringLiteral("dSp_Podrazdelen")).refresh();
    auto window = open(QStringLiteral("TfSp_Podrazdelen"));
    ASSERT_TRUE(window->dataset()->locate({QStringLiteral("ID")}, {unit}));
    dialogs.answer(QMessageBox::Yes);
    window->deleteRecords();
    // Two messages: the delete question, then the error, which is critical and begins with the
    // dataset's name.
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[1].icon, ui::Dialogs::Icon::Critical);
    EXPECT_TRUE(dialogs.shown()[1].text.startsWith(QStringLiteral("dSp_Podrazdelen:")));
    EXPECT_EQ(stored(QStringLiteral("select count(*) from SP_PODRAZDELEN where ID = :ID"), {{"ID", unit}}).toInt(), 1);
    // The refused row stays in the dataset as well as in the table.
    EXPECT_GE(window->dataset()->findRow(QStringLiteral("ID"), unit), 0);
}

TEST_F(DirectoryTest, ATextLongerThanItsColumnIsRefusedNamingTheField)
{
    auto window = open(QStringLiteral("TfSp_Bank"));
    const int before = window->dataset()->rowCount();
    int result = -1;
    onExec([&](QDialog *dialog) {
        auto *edit = qobject_cast<DirectoryEditDialog *>(dialog);
        edit->setEditorValue(QStringLiteral("NAIM"), QStringLiteral("Банк с длинным БИК"));
        edit->setEditorValue(QStringLiteral("BIK"), QStringLiteral("04030301234"));  // 11 of 10
        edit->okButton()->click();
        result = edit->result();
        // After OK the dialog is either still open or not accepted; a too-long value must never be
        // accepted.
        EXPECT_TRUE(edit->isVisible() || result != QDialog::Accepted);
        return result;
    });
    window->addRecord();
    EXPECT_EQ(result, int(QDialog::Rejected));
    ASSERT_EQ(dialogs.shown().size(), 1);
    // The message names the field by its caption and gives both counts, 11 typed against 10
    // allowed.
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Слишком длинный текст в поле «БИК»: 11 знаков, допускается не более 10."));
    EXPECT_EQ(window->dataset()->rowCount(), before);
    // The add is cancelled: no new row, and the dataset returns to Browse.
    EXPECT_EQ(window->dataset()->state(), Dataset::State::Browse);
    EXPECT_EQ(stored(QStringLiteral("select count(*) from SP_BANK where NAIM = 'Банк с длинным БИК'")).toInt(), 0);
}

TEST_F(DirectoryTest, TypedDatesAreSavedAndAnImpossibleOneIsRefusedNamingTheField)
{
    auto window = open(QStringLiteral("TfSp_AdmK"));
    int result = -1;
    onExec([&](QDialog *dialog) {
        auto *edit = qobject_cast<DirectoryEditDialog *>(dialog);
        // Shown and activated so the focus set below and the typed keys reach the date line edits.
        edit->show();
        QApplication::setActiveWindow(edit);
        edit->setEditorValue(QStringLiteral("FAM_AK"), QStringLiteral("Датова"));
        auto *start = qobject_cast<ui::DateEdit *>(edit->editor(QStringLiteral("DN")));
        auto *end = qobject_cast<ui::DateEdit *>(edit->editor(QStringLiteral("DK")));
        EXPECT_NE(start, nullptr);
        EXPECT_NE(end, nullptr);
        if (!start || !end)
            return int(QDialog::Rejected);
        start->lineEdit()->setFocus();
        // Only digits are typed; the editor puts in the dots itself, so "15032026" reads
        // "15.03.2026".
        QTest::keyClicks(start->lineEdit(), QStringLiteral("15032026"));
        EXPECT_EQ(start->lineEdit()->text(), QStringLiteral("15.03.2026"));
        end->lineEdit()->setFocus();
        QTest::keyClicks(end->lineEdit(), QStringLiteral("31022026"));
        // The 31st of February cannot be a date: OK must leave the dialog open and show a warning.
        edit->okButton()->click();
        EXPECT_EQ(edit->result(), int(QDialog::Rejected));  // still open
        EXPECT_FALSE(dialogs.shown().isEmpty());
        // The impossible date is mended to an empty one: the record goes without it.
        end->clear();
        edit->okButton()->click();
        result = edit->result();
        return result;
    });
    window->addRecord();
    // With the end date cleared the second OK is accepted, so the first message seen is the
    // warning about the typed date.
    EXPECT_EQ(result, int(QDialog::Accepted));
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown()[0].icon, ui::Dialogs::Icon::Warning);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("«Дата окончания участия в комиссии»")))
        << dialogs.shown()[0].text.toStdString();
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("31.02.2026")));
    EXPECT_EQ(stored(QStringLiteral("select DN from SP_ADMK where FAM_AK = 'Датова'")).toDate(), QDate(2026, 3, 15));
    // The start date is saved as typed and the cleared end date is stored as NULL.
    EXPECT_TRUE(stored(QStringLiteral("select DK from SP_ADMK where FAM_AK = 'Датова'")).isNull());
}

TEST_F(DirectoryTest, TheInputBoxTakesNoRowWithoutItsFirstValue)
{
    auto window = open(QStringLiteral("TfSp_Org"));
    const int before = window->dataset()->rowCount();
    onExec([&](QDialog *dialog) {
        auto *box = qobject_cast<DirectoryEditDialog *>(dialog);
        EXPECT_EQ(box->objectName(), QStringLiteral("InputBox"));
        // OK stays disabled until the first value, NAIM_ORG, has text; filling the address alone
        // does not enable it.
        EXPECT_FALSE(box->okButton()->isEnabled());
        typeText(box->editor(QStringLiteral("ADRESS_ORG")), QStringLiteral("ул. Красная"));
        EXPECT_FALSE(box->okButton()->isEnabled());
        typeText(box->editor(QStringLiteral("NAIM_ORG")), QStringLiteral("Суд"));
        EXPECT_EQ(box->editorValue(QStringLiteral("NAIM_ORG")).toString(), QStringLiteral("Суд"));
        EXPECT_TRUE(box->okButton()->isEnabled());
        // The name is emptied again and accept is called directly, bypassing the disabled button;
        // the box must still add no row.
        box->setEditorValue(QStringLiteral("NAIM_ORG"), QString());
        box->accept();  // as the OK of a box whose first value is empty
        return box->result();
    });
    window->addRecord();
    EXPECT_EQ(window->dataset()->rowCount(), before);
    EXPECT_EQ(stored(QStringLiteral("select count(*) from SP_ORG where ADRESS_ORG = 'ул. Красная'")).toInt(), 0);
}

TEST_F(DirectoryTest, FilterWithoutMatchesWarnsAndCancelledFilterLeavesTheItemOnAndEveryRowShown)
{
    auto window = open(QStringLiteral("TfSp_Bank"));
    Dataset *d = window->dataset();
    const int all = d->rowCount();
    ASSERT_GT(all, 0);
    int tries = 0;
    onExec([&](QDialog *dialog) {
        auto *find = qobject_cast<FindDialog *>(dialog);
        // No bank name contains this text, so the search finds nothing.
        find->setText(QStringLiteral("нет_такого%"));  // the wildcards are searched as typed
        find->findNext();
        ++tries;
        // When nothing is found the find dialog stays open with result 0; the handler then rejects
        // it as a cancel would.
        EXPECT_EQ(find->result(), 0);  // the find dialog stays open
        return int(QDialog::Rejected);
    });
    window->action(Filter)->trigger();
    EXPECT_EQ(tries, 1);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Записей не найдено!"));
    EXPECT_EQ(dialogs.shown()[0].icon, ui::Dialogs::Icon::Warning);
    // After the cancelled search the Filter action stays checked, yet the dataset is not filtered:
    // its main condition is empty and every row shows.
    EXPECT_TRUE(window->action(Filter)->isChecked());
    EXPECT_FALSE(window->isFiltered());
    EXPECT_EQ(d->rowCount(), all);
    EXPECT_TRUE(d->mainCondition().isEmpty());

    // F7 switches it off again.
    QTest::keyClick(window->grid(), Qt::Key_F7);
    EXPECT_FALSE(window->action(Filter)->isChecked());
    EXPECT_EQ(d->rowCount(), all);
}

TEST_F(DirectoryTest, ChoosingTakesCtrlLeftOnlyWhileEnabled)
{
    auto window = open(QStringLiteral("TfSp_KBK"));  // opens with "Выбрать" disabled
    window->grid()->setFocus();
    // While choosing is disabled Ctrl+Left does nothing and the window stays open.
    QTest::keyClick(window->grid(), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_TRUE(window->isVisible());
    window->setChooseEnabled(true);
    // Once enabled, the same key chooses the row and closes the window with Accepted.
    QTest::keyClick(window->grid(), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), int(QDialog::Accepted));
}

TEST_F(DirectoryTest, PickersWriteTheCurrentKeyOrTheTickedKeysJoinedWithSlash)
{
    QList<int> ids;
    for (int i = 0; i < 3; ++i)
        ids << insert(QStringLiteral("SP_OBST_OTYAG"), {{QStringLiteral("NAIM"), QStringLiteral("Обстоятельство %1").arg(i)}});
    ds(QStringLiteral("dSp_Obst_Otyag")).refresh();

    // A one-row, two-column model whose current cell (0, 1) is where the picker writes its result.
    QStandardItemModel cells(1, 2);
    QTableView navigatorGrid;
    navigatorGrid.setModel(&cells);
    navigatorGrid.setCurrentIndex(cells.index(0, 1));
    const auto picker = directoryPicker(QStringLiteral("TfSp_Obst_Otyag"), true);

    onExec([&](QDialog *dialog) {
        auto *w = qobject_cast<TfDirectory *>(dialog);
        EXPECT_TRUE(w->isChooseEnabled());
        w->dataset()->setCurrentRow(w->dataset()->findRow(QStringLiteral("ID"), ids[1]));
        w->action(Choose)->trigger();
        return w->result();
    });
    // A single choice writes the current row's ID into the navigator grid's current cell.
    picker(&navigatorGrid);
    EXPECT_EQ(cells.data(cells.index(0, 1)).toString(), QString::number(ids[1]));

    onExec([&](QDialog *dialog) {
        auto *w = qobject_cast<TfDirectory *>(dialog);
        for (const int i : {2, 0})
            w->grid()->rowSelection()->setChecked(w->dataset()->findRow(QStringLiteral("ID"), ids[i]), true);
        w->action(Choose)->trigger();
        return w->result();
    });
    picker(&navigatorGrid);
    // Ticked rows are written as their IDs joined by "/", ids[2] first as expected here: IDs 7 and
    // 5 would give "7/5".
    EXPECT_EQ(cells.data(cells.index(0, 1)).toString(), QStringLiteral("%1/%2").arg(ids[2]).arg(ids[0]));

    // Cancelled: the cell keeps its value.
    onExec([](QDialog *) { return int(QDialog::Rejected); });
    picker(&navigatorGrid);
    EXPECT_EQ(cells.data(cells.index(0, 1)).toString(), QStringLiteral("%1/%2").arg(ids[2]).arg(ids[0]));
}

TEST_F(DirectoryTest, TheUnitChooserOfThePersonsDialogSetsTheUnitAndLiftsItsFilter)
{
    const int unit = insert(QStringLiteral("SP_PODRAZDELEN"), {{QStringLiteral("NAIM_PODRAZDELEN"), QStringLiteral("Отдел выездных проверок")}});
    ds(QStringLiteral("dSp_Podrazdelen")).refresh();
    auto window = open(QStringLiteral("TfSp_Upolnom"));
    Dataset &units = ds(QStringLiteral("dSp_Podrazdelen"));
    const int allUnits = units.rowCount();
    int unitRowsInChooser = -1;
    onExec([&](QDialog *dialog) {
        // The handler serves two nested dialogs: the chooser opens while the edit dialog's handler
        // is still running, so the dialog's type tells which one this is.
        if (auto *chooser = qobject_cast<TfDirectory *>(dialog)) {
            EXPECT_EQ(chooser->description().className, QStringLiteral("TfSp_Podrazdelen"));
            EXPECT_TRUE(chooser->isChooseEnabled());
            // Filtering on "выездных" leaves only the unit inserted above, so choosing takes that
            // unit.
            EXPECT_TRUE(chooser->applyFilter(QStringLiteral("выездных")));
            unitRowsInChooser = chooser->dataset()->rowCount();
            chooser->chooseRecord();
            return chooser->result();
        }
        auto *edit = qobject_cast<DirectoryEditDialog *>(dialog);
        edit->setEditorValue(QStringLiteral("FAM_U"), QStringLiteral("Петренко"));
        LookupBox *lookup = edit->lookup(QStringLiteral("ID_SP_PODRAZDELEN"));
        EXPECT_TRUE(lookup->isEnabled());
        lookup->chooseButton()->click();
        // The lookup must now hold the chosen unit's ID and show its name.
        EXPECT_EQ(lookup->value().toInt(), unit);
        EXPECT_EQ(lookup->combo()->currentText(), QStringLiteral("Отдел выездных проверок"));
        edit->okButton()->click();
        return edit->result();
    });
    window->addRecord();
    EXPECT_EQ(unitRowsInChooser, 1);
    // After choosing, the units dataset has its filter lifted: no main condition and every row
    // back.
    EXPECT_TRUE(units.mainCondition().isEmpty());
    EXPECT_EQ(units.rowCount(), allUnits);
    EXPECT_EQ(stored(QStringLiteral("select ID_SP_PODRAZDELEN from SP_UPOLNOM where FAM_U = 'Петренко'")).toInt(), unit);
}

} // namespace

// Each case passes a search text straight to applyFilter and checks whether rows were found and,
// if not, which single message was shown.
TEST_F(DirectoryTest, FilterFindsOrMissesWhateverTheTextsLengthOrUpperCase)
{
    insert(QStringLiteral("SP_BANK"), {{QStringLiteral("NAIM"), QStringLiteral("Банк µ-Кредит")}});
    auto window = open(QStringLiteral("TfSp_Bank"));
    const struct
    {
        QString text;
        bool found;
        // Beginning of the only message expected when nothing is found; empty when rows are found.
        QString said;  // when nothing is found
    } cases[] = {
        // longer than the column: told so before anything runs, not an engine error
        {QString(300, QChar(0x44F)), false, QStringLiteral("Слишком длинный текст в поле")},
        {QStringLiteral("µ-кредит"), true, {}},   // its client upper case is not in the code page
        {QStringLiteral("µ"), true, {}},
        {QStringLiteral("для ВЫБОРА"), true, {}},
        {QStringLiteral("нет такого банка"), false, QStringLiteral("Записей не найдено!")},
    };
    for (const auto &c : cases) {
        // The trace shows only the first 20 characters, so the 300-character case stays readable.
        SCOPED_TRACE(c.text.left(20).toStdString());
        // Cleared for each case, so the message checks see only this case's dialogs.
        dialogs.clear();
        // applyFilter reports whether anything was found; found cases must show no message and
        // leave rows in the dataset.
        EXPECT_EQ(window->applyFilter(c.text), c.found);
        if (c.found) {
            EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
            EXPECT_GT(window->dataset()->rowCount(), 0);
        } else {
            // Not-found cases must show exactly one message, starting with the text given for the
            // case.
            ASSERT_EQ(dialogs.texts().size(), 1);
            EXPECT_TRUE(dialogs.texts().front().startsWith(c.said)) << dialogs.texts().front().toStdString();
        }
    }
}
