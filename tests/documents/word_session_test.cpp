// The word-processor layer: the wrapper's find and replace on real ODT and
// DOCX files, and the session over a real database and a real LibreOffice
// (the tests' headless one, the user's changes made through UNO):
// presenting a filled document, storing it as it is on screen into the
// case's document, printing, every way the session ends and what it asks
// first, the panel under a modal window; and another word processor,
// played by the scripted dialogs, whose launcher returns at once.
#include "data/data_module.h"
#include "data/dataset.h"
#include "documents/document_file.h"
#include "documents/document_fixture.h"
#include "documents/win_word.h"
#include "documents/word_session.h"
#include "documents/zelvar_panel_user.h"
#include "support/data_module_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/test_office.h"
#include "documents/oo_writer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

// Lets gtest print QString values in failure messages. It is defined in the global namespace,
// where QString lives, so argument-dependent lookup finds it.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace zelvar::documents {
namespace {

using test::DocKind;
using test::writeDocument;

// Builds one paragraph per string. DOCX runs carry xml:space="preserve" so that leading and
// trailing spaces are kept; ODT uses plain text:p paragraphs.
std::string body(DocKind kind, const std::vector<std::string> &paragraphs)
{
    std::string xml;
    for (const std::string &p : paragraphs)
        xml += kind == DocKind::Docx ? "<w:p><w:r><w:t xml:space=\"preserve\">" + p + "</w:t></w:r></w:p>"
                                     : "<text:p>" + p + "</text:p>";
    return xml;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // An unreadable file gives an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ---- the wrapper ----

class WinWordTest : public ::testing::TestWithParam<DocKind>
{
protected:
    QString templateOf(const std::vector<std::string> &paragraphs)
    {
        // The template's suffix follows the test parameter, so each test runs on both ODT and
        // DOCX.
        const QString path = folder.filePath(QStringLiteral("template") + QLatin1String(test::suffixOf(GetParam())));
        writeDocument(GetParam(), path, body(GetParam(), paragraphs), true);
        return path;
    }

    QTemporaryDir folder;
    TWinWord word;
};

TEST_P(WinWordTest, ReplacingOneLeavesItSelectedForTextOfAnyLength)
{
    word.NewDoc(templateOf({"Основание: @Obosnov.", "Повторно: @Obosnov."}));
    QString longText;
    // Lines are added until the text passes 600 characters; the final chop removes the last
    // newline.
    for (int line = 0; longText.size() < 600; ++line)
        longText += QStringLiteral("Строка %1 длинного основания возврата протокола\n").arg(line);
    longText.chop(1);
    ASSERT_GT(longText.size(), 600);

    // Without wrfMatchCase the lower-case "@obosnov" finds "@Obosnov". Replacing one occurrence
    // leaves the replacement selected, and only the first paragraph is touched.
    EXPECT_TRUE(word.Word_StringReplace(QStringLiteral("@obosnov"), QStringLiteral("@Obosnov"), wrfReplaceOne));
    EXPECT_EQ(word.ActiveDocument()->selectionText(), QStringLiteral("@Obosnov"));
    // The long text replaces the selection; the expected text shows it in full, with the second
    // paragraph unchanged.
    word.setSelectionText(longText);

    const QString saved = folder.filePath(QStringLiteral("filled") + QLatin1String(test::suffixOf(GetParam())));
    word.SaveAs(saved);
    const auto reread = DocumentFile::open(saved);
    EXPECT_EQ(reread->text(), QStringLiteral("Основание: ") + longText + QStringLiteral(".\nПовторно: @Obosnov."));
}

TEST_P(WinWordTest, FlagsChooseHowManyAndWhetherCaseCounts)
{
    struct Case
    {
        TWordReplaceFlags flags;
        const char *what;
        const char *text;
    };
    // From "@FIO и @FIO, @Telephon": ignoring case, every @FIO is replaced; "@fio" with
    // wrfMatchCase finds nothing; wrfReplaceOne replaces only the first. @Telephon is left alone
    // in every case.
    const Case cases[] = {
        {wrfReplaceAll, "@fio", "Иванов и Иванов, @Telephon"},
        {wrfReplaceAll | wrfMatchCase, "@fio", "@FIO и @FIO, @Telephon"},
        {wrfReplaceAll | wrfMatchCase | wrfMatchWildcards, "@FIO", "Иванов и Иванов, @Telephon"},
        {wrfReplaceOne, "@Fio", "Иванов и @FIO, @Telephon"},
        {wrfReplaceOne | wrfMatchCase, "@Fio", "@FIO и @FIO, @Telephon"},
    };
    const QString path = templateOf({"@FIO и @FIO, @Telephon"});
    for (const Case &c : cases) {
        // Each case starts over from the same template.
        word.NewDoc(path);
        EXPECT_TRUE(word.Word_StringReplace(QString::fromUtf8(c.what), QStringLiteral("Иванов"), c.flags));
        EXPECT_EQ(word.ActiveDocument()->text(), QString::fromUtf8(c.text)) << c.what << " flags " << int(c.flags);
    }
    // The search ignores case: "@telephon" finds "@Telephon".
    EXPECT_TRUE(word.Word_StringFind(QStringLiteral("@telephon")));
    EXPECT_FALSE(word.Word_StringFind(QStringLiteral("@Nom_ReshenRevision")));
}

INSTANTIATE_TEST_SUITE_P(Formats, WinWordTest, ::testing::Values(DocKind::Odt, DocKind::Docx),
                         [](const auto &info) { return std::string(info.param == DocKind::Odt ? "Odt" : "Docx"); });

TEST(WinWord, FailuresCarryTheMessagesForTheUser)
{
    QTemporaryDir folder;
    const QString damaged = folder.filePath(QStringLiteral("damaged.ott"));
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file starts with bytes that make it look like an archive but cannot be read as one.
    f.write("PK\x03\x04 not a zip at all");
    f.close();

    TWinWord word;
    try {
        word.NewDoc(damaged);
        FAIL() << "a damaged template opened";
    } catch (const WordError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Ошибка файла документа \"%1\": ").arg(damaged))) << e.message().toStdString();
    }
    // A template that fails to open leaves no document behind.
    EXPECT_EQ(word.Documents_Count(), 0);

    try {
        // With no document open, a replacement throws a WordError carrying the user message.
        word.Word_StringReplace(QStringLiteral("@FIO"), QStringLiteral("Иванов"), wrfReplaceAll);
        FAIL() << "replaced with no document";
    } catch (const WordError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Ошибка замены текста шаблона документа Word!\n\r(Error:Нет открытого документа)"));
    }
}

// ---- whether the word processor is there ----

TEST(WordProcessorSetting, InstalledMeansAnExecutableFoundOrNamed)
{
    QTemporaryDir folder;
    const QString plain = folder.filePath(QStringLiteral("plain"));
    const QString runnable = folder.filePath(QStringLiteral("runnable"));
    for (const QString &path : {plain, runnable}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
    }
    // Only the runnable file gets the owner's execute bit; plain stays non-executable.
    QFile::setPermissions(runnable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    struct Case
    {
        QString program;
        bool installed;
    };
    // A name found on PATH or an executable path counts as installed. A non-executable file, a
    // directory, an unknown name and an empty string do not.
    const Case cases[] = {
        {QStringLiteral("sh"), true},
        {runnable, true},
        {plain, false},
        {folder.path(), false},
        {QStringLiteral("zelvar-no-such-editor"), false},
        {QString(), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsWordInstalled(c.program), c.installed) << c.program.toStdString();
    EXPECT_EQ(wordNotInstalledText(QStringLiteral("soffice")), QStringLiteral("Текстовый редактор не инсталирован в системе: soffice"));
}

// ---- the session ----

class WordSessionTest : public test::DataModuleFixture
{
protected:
    // The TIP_DOC values of the two case documents inserted in SetUp.
    static constexpr int kProtocol = 27;
    static constexpr int kCall = 22;
    static constexpr const char *kFilled = "Вызов гражданина Иванова Ивана Ивановича на заседание.";

    void SetUp() override
    {
        DataModuleFixture::SetUp();
        // One case with two documents of different kinds; storing must go to the document whose
        // kind matches the session's TIP_DOC.
        caseId = insert(QStringLiteral("REG_POST"), {{"STATUS_DELO", 1}});
        protocolDoc = insert(QStringLiteral("DOC_DELO"), {{"ID_REG", caseId}, {"TIP_DOC", kProtocol}});
        callDoc = insert(QStringLiteral("DOC_DELO"), {{"ID_REG", caseId}, {"TIP_DOC", kCall}});
        Dataset &list = ds(QStringLiteral("dSpisok_Reg_Post"));
        list.setParam(QStringLiteral("CNT_GRID"), 500);
        // The list, the case and its documents are opened and positioned as the program leaves
        // them before printing; the current document row is the call document.
        ASSERT_TRUE(list.open());
        ASSERT_TRUE(list.locate({QStringLiteral("ID")}, {caseId}));
        ASSERT_TRUE(ds(QStringLiteral("dReg_post")).open());
        ASSERT_TRUE(docs().open());
        ASSERT_TRUE(docs().locate({QStringLiteral("ID")}, {callDoc}));
        templatePath = localFolder + QStringLiteral("/Шаблоны/Вызов.ott");
        QDir().mkpath(QFileInfo(templatePath).absolutePath());
        writeDocument(DocKind::Odt, templatePath, body(DocKind::Odt, {"Вызов гражданина @FIO на заседание."}), true);
        session = std::make_unique<WordSession>(*dm);
        // Set to zero here; one test sets 10 seconds to let a launcher return at once.
        session->setHandOverWait(std::chrono::milliseconds(0));
        // An office printer, whatever the machine running the tests has.
        session->setPrinters([] { return QStringList{QStringLiteral("Канцелярия")}; });
        usesOffice = session->drivesOffice();
        if (usesOffice) {
            ASSERT_TRUE(test::TestOffice::start()) << test::TestOffice::error().toStdString();
            // Closes documents left from earlier tests, because the tests count the open
            // documents.
            test::TestOffice::closeAll();
            // The tests' office has no screen; it stands for one with windows.
            session->setOffice(test::TestOffice::settings(), true);
            // Set short, so that a window closed in the office ends the session within the 5 s the
            // tests wait.
            session->setOfficeWatchInterval(std::chrono::milliseconds(100));
        }
    }
    void TearDown() override
    {
        // The session goes before the office cleanup and the base tear-down, because it uses both.
        session.reset();
        if (usesOffice && test::TestOffice::documentCount() > 0)
            test::TestOffice::closeAll();
        DataModuleFixture::TearDown();
    }

    Dataset &docs() { return ds(QStringLiteral("dDoc_Delo")); }
    QString expectedExchange() const { return localFolder + QStringLiteral("/%1_%2.odt").arg(caseId).arg(callDoc); }
    // The call filled and shown, as a printing procedure leaves it.
    void presentCall()
    {
        // The order matters: the kind is set, the word processor started, the template opened and
        // filled, and only then shown.
        session->setTIP_DOC(kCall);
        session->RunWord();
        session->word().NewDoc(templatePath);
        session->word().Word_StringReplace(QStringLiteral("@fio"), QStringLiteral("Иванова Ивана Ивановича"), wrfReplaceAll);
        session->present();
    }
    QByteArray storedFile(int docId)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const auto size = dm->readBlobTo(QStringLiteral("test"), QStringLiteral("select \"FILE\" from DOC_DELO where ID = :ID"),
                                         {{QStringLiteral("ID"), docId}}, buffer);
        // When readBlobTo's result tests false, the marker text is returned, so a missing row
        // never equals an empty stored file.
        return size ? buffer.data() : QByteArray("(no row)");
    }
    // The text of a stored document, read by our own engine.
    QString storedText(int docId, const QString &suffix)
    {
        const QByteArray bytes = storedFile(docId);
        // Written to read_back.<suffix>; the storing test expects this to be the only .odt file
        // left in localFolder.
        const QString path = localFolder + QStringLiteral("/read_back.") + suffix;
        QFile f(path);
        if (bytes.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return QStringLiteral("(nothing stored)");
        f.close();
        return DocumentFile::open(path)->text();
    }
    // The secretary at work in the office's window: the document open
    // there under the file's name, changed and not saved.
    void typeInOffice(const QString &path, const QString &from, const QString &to)
    {
        // A second UNO connection stands for the user. The find operation picks the document open
        // under that path, and exactly one case-sensitive replacement must occur.
        TOOWriter user(test::TestOffice::settings());
        user.setConnect(true);
        ASSERT_TRUE(user.Connect()) << user.connectError().toStdString();
        ASSERT_TRUE(user.request({{QStringLiteral("op"), QStringLiteral("find")},
                                  {QStringLiteral("path"), path}})
                        .value(QStringLiteral("found"))
                        .toBool())
            << "not open in the office: " << path.toStdString();
        EXPECT_EQ(user.ReplaceAll(from, to, orpCaseSensitive), 1);
    }
    // The user closing the document's window.
    void closeInOffice(const QString &path)
    {
        TOOWriter user(test::TestOffice::settings());
        user.setConnect(true);
        ASSERT_TRUE(user.Connect());
        ASSERT_TRUE(user.request({{QStringLiteral("op"), QStringLiteral("find")},
                                  {QStringLiteral("path"), path}})
                        .value(QStringLiteral("found"))
                        .toBool());
        // Closes the document that the find selected, as closing its window would.
        user.CloseDocument();
    }
    // Compares whole document texts of every document open in the office.
    bool openInOffice(const QString &text) { return test::TestOffice::documentTexts().contains(text); }
    void click(QToolButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    int caseId = 0, protocolDoc = 0, callDoc = 0;
    QString templatePath;
    std::unique_ptr<WordSession> session;
    bool usesOffice = false;
};

TEST_F(WordSessionTest, PresentingOpensTheFilledDocumentInTheOffice)
{
    presentCall();
    const QString exchange = expectedExchange();
    EXPECT_EQ(session->exchangeFile(), exchange);
    EXPECT_EQ(DocumentFile::open(exchange)->text(), QString::fromUtf8(kFilled));
    // Filling works on a copy, so the template keeps its placeholder.
    EXPECT_EQ(DocumentFile::open(templatePath)->text(), QStringLiteral("Вызов гражданина @FIO на заседание.")) << "the template was written";
    EXPECT_EQ(test::TestOffice::documentTexts(), QStringList{QString::fromUtf8(kFilled)});
    // With LibreOffice driven through UNO, no external program is started.
    EXPECT_TRUE(dialogs.started.isEmpty()) << dialogs.started.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(session->panel()->isVisible());
    // The note about saving first is hidden here; it appears only for another word processor.
    EXPECT_FALSE(session->panel()->noteLabel()->isVisible());
    EXPECT_TRUE(session->isRunning());
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(WordSessionTest, StoringPutsTheDocumentAsOnScreenIntoTheCaseDocumentOfItsKind)
{
    presentCall();
    const QString exchange = session->exchangeFile();
    // Corrected in the office and not saved there.
    typeInOffice(exchange, QStringLiteral("на заседание"), QStringLiteral("на заседание комиссии 10.12.2026"));
    // The change exists only in the office's window, so the stored text proves that storing took
    // the document as it is on screen.
    ASSERT_EQ(DocumentFile::open(exchange)->text(), QString::fromUtf8(kFilled)) << "saved in the office";
    // The current document row is moved to the protocol, but storing still goes to the call
    // document by its kind and leaves the current row on it.
    ASSERT_TRUE(docs().locate({QStringLiteral("ID")}, {protocolDoc}));

    click(session->panel()->saveButton());

    EXPECT_EQ(storedText(callDoc, QStringLiteral("odt")),
              QStringLiteral("Вызов гражданина Иванова Ивана Ивановича на заседание комиссии 10.12.2026."));
    EXPECT_EQ(storedFile(protocolDoc), QByteArray());
    EXPECT_EQ(docs().value(QStringLiteral("ID")).toInt(), callDoc);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Документ %1_%2.odt сохранен в БД").arg(caseId).arg(callDoc)});
    EXPECT_EQ(dialogs.shown().value(0).caption, QStringLiteral("Административная комиссия"));
    // After storing, the exchange file is deleted, the session ends, the panel hides and the
    // office's document is closed.
    EXPECT_FALSE(QFileInfo::exists(exchange));
    EXPECT_EQ(QDir(localFolder).entryList({QStringLiteral("*.odt")}, QDir::Files), QStringList{QStringLiteral("read_back.odt")})
        << "a copy left behind";
    EXPECT_FALSE(session->isRunning());
    EXPECT_FALSE(session->panel()->isVisible());
    EXPECT_EQ(test::TestOffice::documentCount(), 0) << "the document stays open in the office";
}

TEST_F(WordSessionTest, StoringWithoutADocumentOfItsKindWarnsAndKeepsTheSession)
{
    presentCall();
    // The case has no document of kind 5, so storing is refused with a critical warning, and the
    // session, the file and the office document all stay.
    session->setTIP_DOC(5);
    click(session->panel()->saveButton());

    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].icon, ui::Dialogs::Icon::Critical);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Административная комиссия"));
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Внимание! Документ не может быть сохранен!\n\r"
                                                      "Необходимо сформировать документ в регистрационной карточке."));
    EXPECT_EQ(storedFile(callDoc), QByteArray());
    EXPECT_EQ(storedFile(protocolDoc), QByteArray());
    EXPECT_TRUE(session->isRunning());
    EXPECT_TRUE(QFileInfo::exists(session->exchangeFile()));
    EXPECT_TRUE(session->panel()->isVisible());
    EXPECT_TRUE(openInOffice(QString::fromUtf8(kFilled)));
}

TEST_F(WordSessionTest, LeavingADocumentChangedAndNotStoredAsksFirst)
{
    presentCall();
    const QString exchange = session->exchangeFile();
    typeInOffice(exchange, QStringLiteral("Вызов"), QStringLiteral("Повторный вызов"));
    const QString changed = QStringLiteral("Повторный вызов гражданина Иванова Ивана Ивановича на заседание.");

    // No keeps the session and the changed document. Yes on the second exit ends it without
    // storing anything, and two questions have been shown in all.
    dialogs.answer(QMessageBox::No);
    click(session->panel()->exitButton());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, WordSession::unstoredChangesText());
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Административная комиссия"));
    EXPECT_TRUE(session->isRunning());
    EXPECT_TRUE(session->panel()->isVisible());
    EXPECT_TRUE(openInOffice(changed));

    dialogs.answer(QMessageBox::Yes);
    click(session->panel()->exitButton());
    EXPECT_EQ(dialogs.shown().size(), 2);
    EXPECT_FALSE(session->isRunning());
    EXPECT_FALSE(QFileInfo::exists(exchange));
    EXPECT_EQ(test::TestOffice::documentCount(), 0);
    EXPECT_EQ(storedFile(callDoc), QByteArray());
}

TEST_F(WordSessionTest, ANextDocumentAsksBeforeClosingAChangedOneAndLeavesItOpenWhenToldNot)
{
    presentCall();
    const QString first = session->exchangeFile();
    typeInOffice(first, QStringLiteral("Вызов"), QStringLiteral("Исправленный вызов"));
    dialogs.answer(QMessageBox::No);
    // Presenting again while the first document is changed asks a question; No leaves that
    // document and its file in place and opens a second one beside it.
    presentCall();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].icon, ui::Dialogs::Icon::Question);
    EXPECT_TRUE(openInOffice(QStringLiteral("Исправленный вызов гражданина Иванова Ивана Ивановича на заседание.")));
    EXPECT_TRUE(QFileInfo::exists(first)) << "the file of the document left open";
    EXPECT_NE(session->exchangeFile(), first);
    EXPECT_EQ(test::TestOffice::documentCount(), 2);
}

TEST_F(WordSessionTest, EveryEndClosesTheDocumentAndDeletesTheExchangeFile)
{
    enum class End { ExitButton, WindowClosed, SecondRunWord };
    struct Case
    {
        const char *name;
        End end;
        bool runningAfter;
    };
    // Each way of ending closes the document and deletes the exchange file. A second RunWord
    // starts over, so the session is running again afterwards.
    const Case cases[] = {
        {"Выход", End::ExitButton, false},
        {"the document's window closed", End::WindowClosed, false},
        {"a second RunWord", End::SecondRunWord, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        presentCall();
        const QString exchange = session->exchangeFile();
        ASSERT_TRUE(QFileInfo::exists(exchange));
        ASSERT_EQ(test::TestOffice::documentCount(), 1);

        switch (c.end) {
        case End::ExitButton: click(session->panel()->exitButton()); break;
        case End::WindowClosed:
            closeInOffice(exchange);
            // The session notices the closed window through its watch, so the test waits up to 5
            // s.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !session->isRunning(); }, 5000));
            break;
        case End::SecondRunWord: session->RunWord(); break;
        }
        EXPECT_FALSE(QFileInfo::exists(exchange));
        EXPECT_EQ(session->isRunning(), c.runningAfter);
        EXPECT_FALSE(session->panel()->isVisible());
        EXPECT_TRUE(session->exchangeFile().isEmpty());
        EXPECT_EQ(test::TestOffice::documentCount(), 0);
        EXPECT_EQ(storedFile(callDoc), QByteArray());
        // QuitWord resets the session before the next case.
        session->QuitWord();
    }
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(WordSessionTest, ThePanelWorksUnderAModalWindow)
{
    // The case card is modal while a document is printed from it.
    QDialog card;
    card.setModal(true);
    bool stored = false;
    // A zero timer runs this inside the card's own exec loop, so the panel has to accept clicks
    // while a modal dialog is up.
    QTimer::singleShot(0, &card, [&] {
        presentCall();
        typeInOffice(session->exchangeFile(), QStringLiteral("Вызов"), QStringLiteral("Вызов (из карточки)"));
        click(session->panel()->saveButton());
        stored = !session->isRunning();
        // Rejecting the card ends its exec, and the test goes on after that call.
        card.reject();
    });
    card.exec();
    EXPECT_TRUE(stored) << "the panel did not answer";
    EXPECT_EQ(storedText(callDoc, QStringLiteral("odt")),
              QStringLiteral("Вызов (из карточки) гражданина Иванова Ивана Ивановича на заседание."));
    EXPECT_EQ(session->panel()->parentWidget(), nullptr) << "the panel goes with the card";
}

TEST_F(WordSessionTest, AnOfficeThatCannotShowAWindowIsToldAndNothingIsHidden)
{
    // false marks an office that cannot show windows: the check fails with a message, presenting
    // throws noWindowsText, and no document or exchange file is left.
    session->setOffice(test::TestOffice::settings(), false);
    EXPECT_FALSE(session->checkWordInstalled(nullptr));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("LibreOffice Writer не установлен"))) << dialogs.shown()[0].text.toStdString();
    try {
        presentCall();
        FAIL() << "presented";
    } catch (const WordError &e) {
        EXPECT_EQ(e.message(), TOpenOffice::noWindowsText());
    }
    EXPECT_FALSE(session->panel()->isVisible());
    EXPECT_EQ(test::TestOffice::documentCount(), 0);
    session->QuitWord();
    EXPECT_TRUE(QDir(localFolder).entryList({QStringLiteral("*.odt")}, QDir::Files).isEmpty());
}

// Another program named in the settings, not installed here.
class OtherWordProcessorTest : public WordSessionTest
{
protected:
    LocalConfig config() const override
    {
        // Names a program that is not installed, so the session hands files to it instead of
        // driving LibreOffice.
        LocalConfig c = WordSessionTest::config();
        c.wordProcessor = QStringLiteral("zelvar-other-editor");
        return c;
    }
};

TEST_F(OtherWordProcessorTest, IsGivenJustTheFileAndWhenMissingIsToldPlainly)
{
    EXPECT_FALSE(session->checkWordInstalled(nullptr));
    ASSERT_EQ(dialogs.shown().size(), 1);
    // The missing program is told with no icon, using the same text as wordNotInstalledText.
    EXPECT_EQ(dialogs.shown()[0].icon, ui::Dialogs::Icon::None);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Текстовый редактор не инсталирован в системе: zelvar-other-editor"));

    presentCall();
    EXPECT_EQ(session->exchangeFile(), expectedExchange());
    EXPECT_TRUE(session->panel()->noteLabel()->isVisible());
    EXPECT_EQ(session->panel()->noteLabel()->text(), WordSession::saveFirstText(QStringLiteral("zelvar-other-editor")));
    click(session->panel()->printButton());
    // Both presenting and printing start the program with just the file path, so two equal starts
    // are recorded.
    EXPECT_EQ(dialogs.started, QStringList(2, QStringLiteral("zelvar-other-editor ") + expectedExchange()));
}

TEST_F(OtherWordProcessorTest, ALauncherThatReturnsAtOnceKeepsTheSessionAndTheFileAsSavedIsStored)
{
    // A long hand-over wait keeps the session alive when the program's launcher exits at once.
    session->setHandOverWait(std::chrono::milliseconds(10000));
    presentCall();
    const QString exchange = session->exchangeFile();
    dialogs.endProgram();
    QCoreApplication::processEvents();
    QTest::qWait(300);
    ASSERT_TRUE(session->isRunning()) << "ended with its launcher";
    ASSERT_TRUE(QFileInfo::exists(exchange));
    EXPECT_TRUE(session->panel()->isVisible());

    // The secretary corrects and saves in the program.
    {
        // Stands for the user saving in the other program; storing must then take the file's bytes
        // exactly as saved.
        auto edited = DocumentFile::open(exchange);
        edited->replaceAll(QStringLiteral("на заседание"), QStringLiteral("на заседание комиссии"), Qt::CaseSensitive);
        edited->save();
    }
    const QByteArray saved = readAll(exchange);
    click(session->panel()->saveButton());
    EXPECT_EQ(storedFile(callDoc), saved);
    EXPECT_FALSE(session->isRunning());
    EXPECT_FALSE(QFileInfo::exists(exchange));
}

TEST_F(OtherWordProcessorTest, TheProgramEndingEndsTheSessionUnlessItsFileWaitsToBeStored)
{
    presentCall();
    const QString exchange = session->exchangeFile();
    // With a zero wait and the file still as presented, the program ending ends the session and
    // deletes the file.
    dialogs.endProgram();
    QCoreApplication::processEvents();
    EXPECT_FALSE(session->isRunning());
    EXPECT_FALSE(QFileInfo::exists(exchange));

    presentCall();
    {
        auto edited = DocumentFile::open(session->exchangeFile());
        edited->replaceAll(QStringLiteral("Вызов"), QStringLiteral("Вызов!"), Qt::CaseSensitive);
        edited->save();
    }
    // Once the file is saved with changes, the program ending keeps the session, and the exit
    // button asks before dropping the file.
    dialogs.endProgram();
    QCoreApplication::processEvents();
    ASSERT_TRUE(session->isRunning()) << "a saved file dropped";
    // and "Выход" asks before dropping it
    click(session->panel()->exitButton());
    EXPECT_EQ(dialogs.texts(), QStringList{WordSession::unstoredChangesText()});
    EXPECT_TRUE(session->isRunning());
}

} // namespace
} // namespace zelvar::documents
