// The word-processor layer: the wrapper's find and replace on real ODT and
// DOCX files, and the session over a real database, with the word
// processor's start and end played by the scripted dialogs: presenting a
// filled document, storing the file as the word processor saved it into
// the case's document, and every way the session ends.
#include "data/data_module.h"
#include "data/dataset.h"
#include "documents/document_file.h"
#include "documents/document_fixture.h"
#include "documents/win_word.h"
#include "documents/word_session.h"
#include "documents/zelvar_panel_user.h"
#include "support/data_module_fixture.h"
#include "support/scripted_dialogs.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace zelvar::documents {
namespace {

using test::DocKind;
using test::writeDocument;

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
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ---- the wrapper ----

class WinWordTest : public ::testing::TestWithParam<DocKind>
{
protected:
    QString templateOf(const std::vector<std::string> &paragraphs)
    {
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
    for (int line = 0; longText.size() < 600; ++line)
        longText += QStringLiteral("Строка %1 длинного основания возврата протокола\n").arg(line);
    longText.chop(1);
    ASSERT_GT(longText.size(), 600);

    EXPECT_TRUE(word.Word_StringReplace(QStringLiteral("@obosnov"), QStringLiteral("@Obosnov"), wrfReplaceOne));
    EXPECT_EQ(word.ActiveDocument()->selectionText(), QStringLiteral("@Obosnov"));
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
    const Case cases[] = {
        {wrfReplaceAll, "@fio", "Иванов и Иванов, @Telephon"},
        {wrfReplaceAll | wrfMatchCase, "@fio", "@FIO и @FIO, @Telephon"},
        {wrfReplaceAll | wrfMatchCase | wrfMatchWildcards, "@FIO", "Иванов и Иванов, @Telephon"},
        {wrfReplaceOne, "@Fio", "Иванов и @FIO, @Telephon"},
        {wrfReplaceOne | wrfMatchCase, "@Fio", "@FIO и @FIO, @Telephon"},
    };
    const QString path = templateOf({"@FIO и @FIO, @Telephon"});
    for (const Case &c : cases) {
        word.NewDoc(path);
        EXPECT_TRUE(word.Word_StringReplace(QString::fromUtf8(c.what), QStringLiteral("Иванов"), c.flags));
        EXPECT_EQ(word.ActiveDocument()->text(), QString::fromUtf8(c.text)) << c.what << " flags " << int(c.flags);
    }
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
    f.write("PK\x03\x04 not a zip at all");
    f.close();

    TWinWord word;
    try {
        word.NewDoc(damaged);
        FAIL() << "a damaged template opened";
    } catch (const WordError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Ошибка файла документа \"%1\": ").arg(damaged))) << e.message().toStdString();
    }
    EXPECT_EQ(word.Documents_Count(), 0);

    try {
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
    QFile::setPermissions(runnable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    struct Case
    {
        QString program;
        bool installed;
    };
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
    static constexpr int kProtocol = 27;
    static constexpr int kCall = 22;

    void SetUp() override
    {
        DataModuleFixture::SetUp();
        caseId = insert(QStringLiteral("REG_POST"), {{"STATUS_DELO", 1}});
        protocolDoc = insert(QStringLiteral("DOC_DELO"), {{"ID_REG", caseId}, {"TIP_DOC", kProtocol}});
        callDoc = insert(QStringLiteral("DOC_DELO"), {{"ID_REG", caseId}, {"TIP_DOC", kCall}});
        Dataset &list = ds(QStringLiteral("dSpisok_Reg_Post"));
        list.setParam(QStringLiteral("CNT_GRID"), 500);
        ASSERT_TRUE(list.open());
        ASSERT_TRUE(list.locate({QStringLiteral("ID")}, {caseId}));
        ASSERT_TRUE(ds(QStringLiteral("dReg_post")).open());
        ASSERT_TRUE(docs().open());
        ASSERT_TRUE(docs().locate({QStringLiteral("ID")}, {callDoc}));
        templatePath = localFolder + QStringLiteral("/Шаблоны/Вызов.ott");
        QDir().mkpath(QFileInfo(templatePath).absolutePath());
        writeDocument(DocKind::Odt, templatePath, body(DocKind::Odt, {"Вызов гражданина @FIO на заседание."}), true);
        session = std::make_unique<WordSession>(*dm);
        // The scripted word processor ends for good when told to.
        session->setHandOverWait(std::chrono::milliseconds(0));
        // An office printer, whatever the machine running the tests has.
        session->setPrinters([] { return QStringList{QStringLiteral("Канцелярия")}; });
    }
    void TearDown() override
    {
        session.reset();
        DataModuleFixture::TearDown();
    }

    Dataset &docs() { return ds(QStringLiteral("dDoc_Delo")); }
    QString expectedExchange(const QString &suffix = QString()) const
    {
        return localFolder + QStringLiteral("/%1_%2%3.odt").arg(caseId).arg(callDoc).arg(suffix);
    }
    // The call filled and shown, as a printing procedure leaves it.
    void presentCall()
    {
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
        return size ? buffer.data() : QByteArray("(no row)");
    }
    void click(QToolButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    int caseId = 0, protocolDoc = 0, callDoc = 0;
    QString templatePath;
    std::unique_ptr<WordSession> session;
};

TEST_F(WordSessionTest, PresentingSavesTheExchangeFileAndOpensItInTheWordProcessor)
{
    presentCall();
    const QString exchange = expectedExchange();
    EXPECT_EQ(session->exchangeFile(), exchange);
    EXPECT_EQ(dialogs.started, QStringList{QStringLiteral("soffice --writer ") + exchange});
    EXPECT_EQ(DocumentFile::open(exchange)->text(), QStringLiteral("Вызов гражданина Иванова Ивана Ивановича на заседание."));
    EXPECT_EQ(DocumentFile::open(templatePath)->text(), QStringLiteral("Вызов гражданина @FIO на заседание.")) << "the template was written";
    EXPECT_TRUE(session->panel()->isVisible());
    EXPECT_TRUE(session->isRunning());

    click(session->panel()->printButton());
    EXPECT_EQ(dialogs.started.value(1), QStringLiteral("soffice -p ") + exchange);
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(WordSessionTest, StoringPutsTheFileAsTheWordProcessorSavedItIntoTheCaseDocumentOfItsKind)
{
    presentCall();
    const QString exchange = session->exchangeFile();
    // The secretary edits and saves in the word processor.
    {
        auto edited = DocumentFile::open(exchange);
        edited->replaceAll(QStringLiteral("на заседание"), QStringLiteral("на заседание комиссии 10.12.2026"), Qt::CaseSensitive);
        edited->save();
    }
    const QByteArray saved = readAll(exchange);
    ASSERT_FALSE(saved.isEmpty());
    ASSERT_TRUE(docs().locate({QStringLiteral("ID")}, {protocolDoc}));

    click(session->panel()->saveButton());

    EXPECT_EQ(storedFile(callDoc), saved);
    EXPECT_EQ(storedFile(protocolDoc), QByteArray());
    EXPECT_EQ(docs().value(QStringLiteral("ID")).toInt(), callDoc);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Документ %1_%2.odt сохранен в БД").arg(caseId).arg(callDoc)});
    EXPECT_EQ(dialogs.shown().value(0).caption, QStringLiteral("Административная комиссия"));
    EXPECT_FALSE(QFileInfo::exists(exchange));
    EXPECT_FALSE(session->isRunning());
    EXPECT_FALSE(session->panel()->isVisible());
}

TEST_F(WordSessionTest, StoringWithoutADocumentOfItsKindWarnsAndKeepsTheSession)
{
    presentCall();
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
}

TEST_F(WordSessionTest, EveryEndDeletesTheExchangeFileAndStopsWatchingTheWordProcessor)
{
    enum class End { ExitButton, WordProcessorEnds, SecondRunWord };
    struct Case
    {
        const char *name;
        End end;
        bool runningAfter;
    };
    const Case cases[] = {
        {"Выход", End::ExitButton, false},
        {"the word processor ends", End::WordProcessorEnds, false},
        {"a second RunWord", End::SecondRunWord, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.watched.clear();
        presentCall();
        const QString exchange = session->exchangeFile();
        ASSERT_TRUE(QFileInfo::exists(exchange));
        ASSERT_EQ(dialogs.watched.size(), 1);

        switch (c.end) {
        case End::ExitButton: click(session->panel()->exitButton()); break;
        case End::WordProcessorEnds:
            dialogs.endProgram();
            QCoreApplication::processEvents();
            break;
        case End::SecondRunWord: session->RunWord(); break;
        }
        EXPECT_FALSE(QFileInfo::exists(exchange));
        EXPECT_TRUE(dialogs.watched[0].isNull()) << "still watched";
        EXPECT_EQ(session->isRunning(), c.runningAfter);
        EXPECT_FALSE(session->panel()->isVisible());
        EXPECT_TRUE(session->exchangeFile().isEmpty());
        EXPECT_EQ(storedFile(callDoc), QByteArray());
        session->QuitWord();
    }
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(WordSessionTest, AFileHandedToARunningLibreOfficeLastsWhileItIsOpenThere)
{
    const auto lockOf = [](const QString &path) {
        const QFileInfo info(path);
        return info.dir().filePath(QStringLiteral(".~lock.") + info.fileName() + QLatin1Char('#'));
    };
    const auto touch = [](const QString &path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    session->setHandOverWait(std::chrono::milliseconds(1500));
    // An earlier session's file still open there is not written over.
    touch(lockOf(expectedExchange()));
    presentCall();
    const QString exchange = session->exchangeFile();
    EXPECT_EQ(exchange, expectedExchange(QStringLiteral("_2")));

    // The starter hands the file over and ends before LibreOffice has it open.
    dialogs.endProgram();
    QCoreApplication::processEvents();
    QTest::qWait(200);
    EXPECT_TRUE(session->isRunning());
    touch(lockOf(exchange));
    QTest::qWait(1800);
    EXPECT_TRUE(session->isRunning()) << "ended while the file is open";
    EXPECT_TRUE(QFileInfo::exists(exchange));
    QFile::remove(lockOf(exchange));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !session->isRunning(); }, 3000));
    EXPECT_FALSE(QFileInfo::exists(exchange));

    // A file that never opens there ends the session after the wait.
    session->setHandOverWait(std::chrono::milliseconds(300));
    presentCall();
    dialogs.endProgram();
    QCoreApplication::processEvents();
    EXPECT_TRUE(session->isRunning());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !session->isRunning(); }, 3000));
}

// Another program named in the settings, not installed here.
class OtherWordProcessorTest : public WordSessionTest
{
protected:
    LocalConfig config() const override
    {
        LocalConfig c = WordSessionTest::config();
        c.wordProcessor = QStringLiteral("zelvar-other-editor");
        return c;
    }
};

TEST_F(OtherWordProcessorTest, IsGivenJustTheFileAndWhenMissingIsToldPlainly)
{
    EXPECT_FALSE(session->checkWordInstalled(nullptr));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].icon, ui::Dialogs::Icon::None);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Текстовый редактор не инсталирован в системе: zelvar-other-editor"));

    presentCall();
    click(session->panel()->printButton());
    EXPECT_EQ(dialogs.started, QStringList(2, QStringLiteral("zelvar-other-editor ") + expectedExchange()));
}

} // namespace
} // namespace zelvar::documents
