// The documents window of a case over the real database: the saved copy of
// a document opened in the (scripted) word processor, the case card opened
// for the correction of the ticked documents, the title page's dates and
// their checks, the inventory rendered from the shipped template, and the
// title menu's copy and sort.
#include "cases/proceedings_page_view.h"
#include "cases/proceedings_tab.h"
#include "cases/tf_reg_prot.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "documents/document_file.h"
#include "documents/document_fixture.h"
#include "documents/documents_of_case.h"
#include "documents/tf_print_tl_delo.h"
#include "documents/tf_sposok_doc_delo.h"
#include "documents/word_session.h"
#include "support/data_module_fixture.h"
#include "support/scripted_dialogs.h"
#include "ui/data_grid.h"
#include "ui/grid_row_selection.h"
#include "ui/param_list.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Lets GoogleTest print QString values as quoted text in failure messages instead of as raw bytes.
// It sits at global scope, where lookup finds it for QString arguments.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace zelvar::documents {
namespace {

// Returns an empty array when the file cannot be opened, so a missing exchange file never equals a
// non-empty expected copy.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes a minimal document of the given kind, with one paragraph holding the text, into a
// temporary folder and returns its bytes. The folder is deleted on return, so only the bytes
// outlive the call.
QByteArray documentBytes(test::DocKind kind, const char *text)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("copy") + QLatin1String(test::suffixOf(kind)));
    // Docx gets a WordprocessingML paragraph; every other kind gets an OpenDocument text
    // paragraph.
    const std::string body = kind == test::DocKind::Docx ? std::string("<w:p><w:r><w:t>") + text + "</w:t></w:r></w:p>"
                                                         : std::string("<text:p>") + text + "</text:p>";
    test::writeDocument(kind, path, body);
    return readAll(path);
}

// Fixture for the documents window of one case. Each test calls openCase, which builds both the
// word session and the window over the new case. The window holds a raw pointer to the session, so
// TearDown must destroy the window first.
class CaseDocumentsWindowTest : public test::DataModuleFixture
{
protected:
    // Points the shared data path at a "shared" subfolder of the local folder, which is where
    // installTemplate puts the templates.
    LocalConfig config() const override
    {
        LocalConfig c = DataModuleFixture::config();
        c.dataPath = localFolder + QStringLiteral("/shared");
        c.wordProcessor = QStringLiteral("sh");  // found everywhere; the scripted dialogs start nothing
        return c;
    }

    // The window keeps the session pointer it got from setWordSession, so it is reset before the
    // session and before the fixture closes the data module.
    void TearDown() override
    {
        window.reset();
        session.reset();
        DataModuleFixture::TearDown();
    }

    // A case of a natural person, its documents of these kinds, and the
    // window over it.
    int openCase(const QVariantMap &values, const QList<int> &kinds = {})
    {
        // Static, so every call in the process gets a fresh NN: the first case gets 810001, the
        // next 810002, and so on.
        static int nn = 810000;
        QVariantMap row = values;
        row.insert(QStringLiteral("NN"), ++nn);
        row.insert(QStringLiteral("NARUSHEN"), 2);
        row.insert(QStringLiteral("STATUS_DELO"), 1);
        caseId = insert(QStringLiteral("REG_POST"), row);
        // Cleared so that documentIds[i] is always the document of kinds[i] in this case.
        documentIds.clear();
        // Document i gets number "Д-(i+1)" and date 1 March 2026 plus i days. For example, the
        // third document gets Д-3 and 03.03.2026, which the inventory and copy tests check
        // exactly.
        for (int i = 0; i < kinds.size(); ++i)
            documentIds << insert(QStringLiteral("DOC_DELO"), {{"ID_REG", caseId}, {"TIP_DOC", kinds[i]},
                                                              {"N_DOC", QStringLiteral("Д-%1").arg(i + 1)},
                                                              {"DATA_DOC", QDate(2026, 3, 1).addDays(i)}});
        // The new case must be the current row of the case list before the window is built,
        // because the window's documents dataset has to be open right after construction.
        Dataset &list = ds(QStringLiteral("dSpisok_Reg_Post"));
        list.setParam(QStringLiteral("CNT_GRID"), 500);
        // Opens the list the first time; later calls refresh it so the row inserted above becomes
        // visible.
        EXPECT_TRUE(list.isOpen() ? list.refresh() : list.open());
        EXPECT_TRUE(list.locate({QStringLiteral("ID")}, {caseId}));
        session = std::make_unique<WordSession>(*dm);
        session->setHandOverWait(std::chrono::milliseconds(0));
        // The session is created before the window and handed to it afterwards. It must outlive
        // the window.
        window = std::make_unique<TfSposok_Doc_Delo>(*dm, TfFormStyle::Mode::Ordinary);
        window->setWordSession(session.get());
        EXPECT_TRUE(docs().isOpen());
        return caseId;
    }

    Dataset &docs() { return ds(QStringLiteral("dDoc_Delo")); }
    // The name is trimmed so that it compares equal to the names the window and the inventory
    // show.
    QString kindName(int kind)
    {
        return stored(QStringLiteral("select NAME from SP_VID_DOC_DELO where ID = :ID"), {{"ID", kind}}).toString().trimmed();
    }
    // Streams the bytes into the FILE column of one document. The bytes go through a temporary
    // file because execWriteStreamed reads from an open device. The file is closed after writing
    // and reopened read-only so the written data is what gets read.
    void store(int documentId, const QByteArray &bytes)
    {
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("copy")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(dm->execWriteStreamed(QStringLiteral("test"), QStringLiteral("update DOC_DELO set \"FILE\" = :CONTENT where ID = :ID"),
                                          {{QStringLiteral("ID"), documentId}}, QStringLiteral("CONTENT"), file));
    }
    // Copies a template from the build's template folder into "shared/Шаблоны" under the
    // configured data path. QFile::copy does not overwrite, so the assertion fails if the file is
    // already there.
    void installTemplate(const QString &name)
    {
        const QString folder = localFolder + QStringLiteral("/shared/Шаблоны");
        QDir().mkpath(folder);
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVAR_TEMPLATES_DIR "/") + name, folder + QLatin1Char('/') + name));
    }
    // Finds an action by object name. Tests trigger the result directly, so a renamed action
    // crashes the test instead of failing it.
    QAction *command(const char *name) { return window->findChild<QAction *>(QString::fromLatin1(name)); }
    int columnOf(const char *field) { return window->grid()->columnOf(QString::fromLatin1(field)); }

    int caseId = 0;
    QList<int> documentIds;
    std::unique_ptr<WordSession> session;
    std::unique_ptr<TfSposok_Doc_Delo> window;
};

// Only the second document has a saved copy. The first shows the text "пусто" and refuses to open;
// the second is written to an exchange file and started in the word processor.
TEST_F(CaseDocumentsWindowTest, ASavedCopyOpensInTheWordProcessorAndAMissingOneIsRefused)
{
    openCase({}, {27, 22});
    const QByteArray copy = documentBytes(test::DocKind::Docx, "Вызов на заседание");
    store(documentIds[1], copy);
    ASSERT_TRUE(docs().refresh());

    const int file = columnOf("FILE");
    ASSERT_GE(file, 0);
    auto *delegate = qobject_cast<QStyledItemDelegate *>(window->grid()->itemDelegateForColumn(file));
    ASSERT_NE(delegate, nullptr);
    const auto shown = [&](int row) { return delegate->displayText(window->grid()->model()->index(row, file).data(), QLocale()); };
    EXPECT_EQ(shown(0), QStringLiteral("пусто"));
    EXPECT_EQ(shown(1), QString()) << "a saved copy is drawn as an icon";

    // With no copy, exactly one message appears, nothing is started and the session stays stopped.
    docs().setCurrentRow(0);
    command("actOpenFile")->trigger();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Электронная копия документа отсутствует!"));
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Административная комиссия"));
    EXPECT_TRUE(dialogs.started.isEmpty());
    EXPECT_FALSE(session->isRunning());

    dialogs.clear();
    docs().setCurrentRow(1);
    command("actOpenFile")->trigger();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    const QString exchange = localFolder + QStringLiteral("/%1_%2.docx").arg(caseId).arg(documentIds[1]);
    EXPECT_EQ(session->exchangeFile(), exchange);
    EXPECT_EQ(readAll(exchange), copy);
    EXPECT_EQ(dialogs.started, QStringList{QStringLiteral("sh ") + exchange});
    // The session keeps the kind of the opened row (22 for row 1), so a later save goes back into
    // a document of that kind.
    EXPECT_EQ(session->TIP_DOC(), 22) << "the save command stores into the document of this kind";
    EXPECT_TRUE(session->panel() && session->isRunning());
}

// The suffix is chosen from the bytes alone. The last two entries are not complete documents, so
// only their leading bytes decide the result.
TEST(SavedCopySuffix, TheContentTellsTheFormat)
{
    struct Case
    {
        QByteArray bytes;
        const char *suffix;
    };
    const Case cases[] = {
        {documentBytes(test::DocKind::Odt, "текст"), ".odt"},
        {documentBytes(test::DocKind::Docx, "текст"), ".docx"},
        {documentBytes(test::DocKind::FlatOdt, "текст"), ".fodt"},
        {QByteArray("\xD0\xCF\x11\xE0 an old binary document"), ".doc"},
        {QByteArray("PK\x03\x04 damaged"), ".docx"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WordSession::savedCopySuffix(c.bytes), QString::fromLatin1(c.suffix)) << c.suffix;
}

// Rows 2, 0 and 3 are ticked in that order, and row 1 (kind 8) stays unticked. The card must
// receive the ids in tick order rather than row order, open on page 24, and list the kind names
// one per line in that same order.
TEST_F(CaseDocumentsWindowTest, CorrectionOpensTheCardWithTheTickedDocuments)
{
    openCase({}, {0, 8, 12, 27});
    ui::GridRowSelection *ticked = window->grid()->rowSelection();
    for (int row : {2, 0, 3})
        ticked->toggle(row);

    QList<int> ids;
    QString names;
    int page = -1;
    bool edited = false;
    // The handler runs inside the modal exec of the card. Calling correctDocuments again while the
    // card is open must only show the refusal message.
    onExec([&](QDialog *dialog) {
        auto *card = qobject_cast<TfReg_Prot *>(dialog);
        if (!card)
            return int(QDialog::Rejected);
        ids = card->mas_Id_Doc_Delo();
        page = card->proceedings()->currentPage();
        names = card->proceedings()->pageView(24)->params().value(QStringLiteral("Doc_Delo"));
        edited = card->Edited();
        // a second card is refused while this one is open
        dialogs.clear();
        window->correctDocuments();
        EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Окно регистрации протокола уже открыто!")});
        return int(QDialog::Rejected);
    });
    command("actCorrect")->trigger();
    EXPECT_EQ(ids, (QList<int>{documentIds[2], documentIds[0], documentIds[3]}));
    EXPECT_EQ(page, 24);
    EXPECT_TRUE(edited);
    // For example, the ticks give kind 12, then 0, then 27, so the names are joined in that order
    // with newlines, and kind 8 is absent.
    EXPECT_EQ(names, kindName(12) + QLatin1Char('\n') + kindName(0) + QLatin1Char('\n') + kindName(27));
    EXPECT_EQ(names.split(QLatin1Char('\n')).size(), 3);
}

// With row 1 (kind 8) current, the card opens in View mode on the page stored for kind 8 in
// SP_VID_DOC_DELO. Nothing is put into edit, and the card instance is gone once exec returns.
TEST_F(CaseDocumentsWindowTest, TheRegistrationCardOpensForViewingAtTheDocumentsPage)
{
    openCase({}, {27, 8});
    docs().setCurrentRow(1);
    const int expected = stored(QStringLiteral("select NN_PAGE from SP_VID_DOC_DELO where ID = 8")).toInt();
    int page = -1;
    TfReg_Prot::Opening opening = TfReg_Prot::Opening::NewCase;
    onExec([&](QDialog *dialog) {
        auto *card = qobject_cast<TfReg_Prot *>(dialog);
        if (!card)
            return int(QDialog::Rejected);
        page = card->proceedings()->currentPage();
        opening = card->opening();
        EXPECT_EQ(card->record().state(), Dataset::State::Browse) << "viewing puts nothing into edit";
        return int(QDialog::Rejected);
    });
    command("actCard")->trigger();
    EXPECT_EQ(page, expected);
    EXPECT_EQ(opening, TfReg_Prot::Opening::View);
    EXPECT_EQ(TfReg_Prot::instance(), nullptr) << "the card is destroyed after";
}

// The begin date is always the protocol date as dd.MM.yyyy. The end date depends on the outcome: a
// fine with a paid mark of 1 gives the payment date (05.04.2026), punishments 0 and 2 give the
// decision date (04.03.2026), and every other row gives an empty end.
TEST_F(CaseDocumentsWindowTest, TheTitlePageProposesTheEndOfTheCaseByItsOutcome)
{
    const QDate protocol(2026, 2, 3), decision(2026, 3, 4), payment(2026, 4, 5);
    struct Case
    {
        const char *what;
        QVariant punishment, paid;
        QString end;
    };
    const Case cases[] = {
        {"paid fine", 1, 1, QStringLiteral("05.04.2026")},
        {"unpaid fine", 1, 0, QString()},
        {"fine without a payment mark", 1, QVariant(), QString()},
        {"warning", 0, QVariant(), QStringLiteral("04.03.2026")},
        {"terminated", 2, QVariant(), QStringLiteral("04.03.2026")},
        {"sent on by jurisdiction", 3, 1, QString()},
        {"no outcome yet", QVariant(), QVariant(), QString()},
    };
    for (const Case &c : cases) {
        const auto dates = DocumentsOfCase::titlePagePresets({{"DATA_SOST_PROT", protocol}, {"VID_NAKAZAN", c.punishment},
                                                              {"PR_OPLAT", c.paid}, {"DATA_POST", decision}, {"DATA_PLAT", payment}});
        EXPECT_EQ(dates.begin, QStringLiteral("03.02.2026")) << c.what;
        EXPECT_EQ(dates.end, c.end) << c.what;
    }

    // the window proposes them from the current case; closing prints nothing
    openCase({{"DATA_SOST_PROT", protocol}, {"VID_NAKAZAN", 1}, {"PR_OPLAT", 1}, {"DATA_POST", decision}, {"DATA_PLAT", payment}});
    QString begin, end;
    onExec([&](QDialog *dialog) {
        auto *titlePage = qobject_cast<TfPrint_tl_Delo *>(dialog);
        if (!titlePage)
            return int(QDialog::Rejected);
        EXPECT_EQ(titlePage->windowTitle(), QStringLiteral("Печать титульного листа дела об АП"));
        begin = titlePage->params().value(QStringLiteral("D_Begin_Delo"));
        end = titlePage->params().value(QStringLiteral("D_End_Delo"));
        return int(QDialog::Rejected);
    });
    command("actTitlePage")->trigger();
    EXPECT_EQ(begin, QStringLiteral("03.02.2026"));
    EXPECT_EQ(end, QStringLiteral("05.04.2026"));
    EXPECT_TRUE(dialogs.started.isEmpty());
}

// A fresh dialog is built for each row so that no earlier result carries over. An empty or
// impossible begin date (31.02.2026) is refused. An empty end date is refused unless the end
// setting is "пусто", in which case the accepted dialog reports an empty end date.
TEST_F(CaseDocumentsWindowTest, TheTitlePageDatesAreCheckedOnPrint)
{
    struct Case
    {
        const char *begin, *end, *endSetting;
        const char *message;  // nullptr: accepted
    };
    const Case cases[] = {
        {"", "05.04.2026", "не пусто", "Некорректный ввод даты начала рассмотрения дела!"},
        {"31.02.2026", "05.04.2026", "не пусто", "Некорректный ввод даты начала рассмотрения дела!"},
        {"03.02.2026", "", "не пусто", "Некорректный ввод даты окончания рассмотрения дела!"},
        {"03.02.2026", "", "пусто", nullptr},
        {"03.02.2026", "05.04.2026", "не пусто", nullptr},
    };
    for (const Case &c : cases) {
        dialogs.clear();
        TfPrint_tl_Delo dialog;
        dialog.setDates(QString::fromUtf8(c.begin), QString::fromUtf8(c.end));
        dialog.params().setValue(QStringLiteral("P_D_End_Delo"), QString::fromUtf8(c.endSetting));
        dialog.printButton()->click();
        if (c.message) {
            ASSERT_EQ(dialogs.shown().size(), 1) << c.begin << " " << c.end;
            EXPECT_EQ(dialogs.shown()[0].text, QString::fromUtf8(c.message));
            EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Ошибка!"));
            EXPECT_NE(dialog.result(), QDialog::Accepted);
        } else {
            EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.begin << " " << c.end;
            EXPECT_EQ(dialog.beginDate(), QString::fromUtf8(c.begin));
            // With setting "пусто" the end date is empty even when one was typed; otherwise it is
            // the typed text.
            EXPECT_EQ(dialog.endDate(), QString::fromUtf8(c.endSetting) == QStringLiteral("пусто") ? QString() : QString::fromUtf8(c.end));
        }
    }
}

// Accepting the dialog fills the installed template into the exchange file and starts the word
// processor once. The file must contain the protocol date, and the case's document count must stay
// unchanged.
TEST_F(CaseDocumentsWindowTest, TheTitlePagePrintsThroughTheWordProcessorAndWritesNothing)
{
    installTemplate(QStringLiteral("titul_delo_fl.odt"));
    openCase({{"DATA_SOST_PROT", QDate(2026, 2, 3)}, {"VID_NAKAZAN", 0}, {"DATA_POST", QDate(2026, 3, 4)}}, {27});
    // Counted before printing, so the later comparison shows that the print added no document row.
    const QVariant documents = stored(QStringLiteral("select count(*) from DOC_DELO where ID_REG = :ID"), {{"ID", caseId}});
    onExec([&](QDialog *dialog) {
        dialog->accept();
        return dialog->result();
    });
    command("actTitlePage")->trigger();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(dialogs.started.size(), 1);
    ASSERT_FALSE(session->exchangeFile().isEmpty());
    EXPECT_TRUE(DocumentFile::open(session->exchangeFile())->text().contains(QStringLiteral("03.02.2026")));
    EXPECT_EQ(stored(QStringLiteral("select count(*) from DOC_DELO where ID_REG = :ID"), {{"ID", caseId}}), documents);
}

// The inventory template is filled with one row per document, in the order the documents were
// inserted.
TEST_F(CaseDocumentsWindowTest, TheInventoryHasANumberedRowPerDocument)
{
    installTemplate(QStringLiteral("opis_delo_fl.odt"));
    openCase({}, {27, 0, 8, 12, 22});
    command("actInventory")->trigger();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(dialogs.started.size(), 1);
    const auto inventory = DocumentFile::open(session->exchangeFile());
    // The cell "1" marks the first numbered row. The table then has exactly five rows from there
    // to its end, with columns for number, kind name, date and document number.
    const TableCell first = inventory->findCell(QStringLiteral("1"), Qt::CaseSensitive);
    ASSERT_TRUE(first.isValid()) << inventory->text().toStdString();
    // rowCount equal to first.row + 5 means no template row is left after the five filled ones.
    EXPECT_EQ(inventory->rowCount(first.table), first.row + 5);
    const QList<int> kinds{27, 0, 8, 12, 22};
    for (int i = 0; i < 5; ++i) {
        const int row = first.row + i;
        EXPECT_EQ(inventory->cellText({first.table, row, first.column}), QString::number(i + 1));
        EXPECT_EQ(inventory->cellText({first.table, row, first.column + 1}), kindName(kinds[i]));
        EXPECT_EQ(inventory->cellText({first.table, row, first.column + 2}), QDate(2026, 3, 1).addDays(i).toString(QStringLiteral("dd.MM.yyyy")));
        EXPECT_EQ(inventory->cellText({first.table, row, first.column + 3}), QStringLiteral("Д-%1").arg(i + 1));
    }

    // without its template the inventory says so
    dialogs.clear();
    QFile::remove(localFolder + QStringLiteral("/shared/Шаблоны/opis_delo_fl.odt"));
    command("actInventory")->trigger();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("opis_delo_fl.odt"))) << dialogs.shown()[0].text.toStdString();
}

// titleClicked selects the column the menu's copy works on. With nothing ticked, copy takes the
// current row (Д-2). With ticks, it joins the ticked rows with "/" in tick order: rows 2 then 0
// give Д-3/Д-1.
TEST_F(CaseDocumentsWindowTest, TheTitleMenuCopiesTheTickedRowsAndSorts)
{
    openCase({}, {27, 0, 8});
    const int number = columnOf("N_DOC");
    QAction *copy = window->titlePopup()->findChild<QAction *>(QStringLiteral("actCopy"));
    ASSERT_NE(copy, nullptr);

    docs().setCurrentRow(1);
    window->titleClicked(number);
    copy->trigger();
    EXPECT_EQ(dialogs.clipboard, QStringLiteral("Д-2"));

    for (int row : {2, 0})
        window->grid()->rowSelection()->toggle(row);
    copy->trigger();
    EXPECT_EQ(dialogs.clipboard, QStringLiteral("Д-3/Д-1"));
    window->titleClicked(columnOf("Naim_Vid_Doc"));
    copy->trigger();
    EXPECT_EQ(dialogs.clipboard, kindName(8) + QLatin1Char('/') + kindName(27));

    // Sorting by ID assumes ids grow in insert order: descending puts the last inserted document
    // first, and ascending puts the first one first.
    window->titleClicked(columnOf("ID"));
    window->titlePopup()->findChild<QAction *>(QStringLiteral("actSortDesc"))->trigger();
    EXPECT_EQ(docs().value(0, QStringLiteral("ID")).toInt(), documentIds[2]);
    window->titlePopup()->findChild<QAction *>(QStringLiteral("actSortAsc"))->trigger();
    EXPECT_EQ(docs().value(0, QStringLiteral("ID")).toInt(), documentIds[0]);
}

} // namespace
} // namespace zelvar::documents
