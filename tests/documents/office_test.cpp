// The office-suite wrapper against a real headless LibreOffice: the URL of
// a file, opening, replacing with and without letter case, text at a named
// field, the underlined bookmark and its message, saving in three formats
// read back by our own engine, an office started and ended by the wrapper,
// and an office that is not there.
#include "app/open_office.h"
#include "documents/document_file.h"
#include "documents/oo_writer.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"
#include "support/test_office.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <csignal>

namespace zelvar::documents {
namespace {

// Backslashes become slashes, a space becomes %20, '%' becomes %25 and '#' becomes %23. The host
// is localhost. Cyrillic letters stay as letters rather than being percent-encoded.
TEST(OfficeUrl, BlanksAndBackslashesAreWrittenForTheUrlAndLettersStay)
{
    const struct
    {
        const char *path;
        const char *url;
    } cases[] = {
        {"C:\\Мои документы\\Шаблоны\\Постановление ФЛ.dot", "file://localhost/C:/Мои%20документы/Шаблоны/Постановление%20ФЛ.dot"},
        {"/home/секретарь/Шаблоны/Определение.odt", "file://localhost/home/секретарь/Шаблоны/Определение.odt"},
        {"/tmp/50% #2.odt", "file://localhost/tmp/50%25%20%232.odt"},
    };
    // Each path is decoded from UTF-8 before conversion, so the Cyrillic literals arrive intact.
    for (const auto &c : cases)
        EXPECT_EQ(TOpenOffice::ConvertToURL(QString::fromUtf8(c.path)), QString::fromUtf8(c.url));
}

// Each test needs the shared test office to be running. Each gets its own folder, named after the
// test, and a ScriptedDialogs object that records message boxes instead of showing them.
class OfficeWriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion in SetUp keeps the test body from running, so no test talks to an
        // office that failed to start.
        ASSERT_TRUE(test::TestOffice::start()) << test::TestOffice::error().toStdString();
        folder = test::tempFolder() + QStringLiteral("/Шаблоны офиса ") + QString::fromLatin1(
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder is wiped first, so files left by an earlier run cannot pass for results of
        // this one.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
    }

    // A text document with a bookmark, a user field and placeholders in
    // two spellings, as a flat OpenDocument file.
    QString writeTemplate()
    {
        // A flat .fodt file is plain XML, so the template can be written as text without building
        // a zip package.
        const QString path = folder + QStringLiteral("/Постановление ФЛ.fodt");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The template holds two placeholders that differ only in letter case, "cat" both alone
        // and inside "catalog", a user field named Адресат, bookmark gr1 around text to replace
        // and bookmark gr2 around text to keep.
        f.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2"
 office:mimetype="application/vnd.oasis.opendocument.text">
<office:body><office:text>
<text:user-field-decls><text:user-field-decl office:value-type="string" office:string-value="" text:name="Адресат"/></text:user-field-decls>
<text:p>Телефон: @telephon, справки: @Telephon.</text:p>
<text:p>Слово cat и catalog.</text:p>
<text:p>Кому: <text:user-field-get text:name="Адресат"></text:user-field-get>.</text:p>
<text:p>Гражданин <text:bookmark-start text:name="gr1"/>старый<text:bookmark-end text:name="gr1"/> текст.</text:p>
<text:p>Отметка: <text:bookmark-start text:name="gr2"/>подчеркнуть<text:bookmark-end text:name="gr2"/>.</text:p>
</office:text></office:body></office:document>
)");
        return path;
    }

    QString folder;
    // Lives as long as the fixture, so each test checks only the dialogs raised during its own
    // run.
    test::ScriptedDialogs dialogs;
};

TEST_F(OfficeWriterTest, OpensReplacesFillsFieldsAndSavesWhatOurEngineReadsBack)
{
    TOOWriter writer(test::TestOffice::settings());
    // Connect() stays false until setConnect(true) allows a connection.
    EXPECT_FALSE(writer.Connect());
    writer.setConnect(true);
    ASSERT_TRUE(writer.Connect()) << writer.connectError().toStdString();
    // The test office is already listening, so the writer attaches to it and does not count the
    // office as started by itself.
    EXPECT_FALSE(writer.startedOffice());

    writer.OpenDocument(writeTemplate(), {}, ommNever);
    // The document is edited while hidden and shown again before its text is read.
    writer.setVisible(false);
    // with letter case: "@Telephon" is another word
    EXPECT_EQ(writer.ReplaceAll(QStringLiteral("@telephon"), QStringLiteral("8-800"), orpCaseSensitive), 1);
    // Without orpCaseSensitive the search ignores case. The first call has already replaced
    // "@telephon", so only "@Telephon" is left to count.
    EXPECT_EQ(writer.ReplaceAll(QStringLiteral("@telephon"), QStringLiteral("8-900"), {}), 1);
    // whole words only: "catalog" stays
    EXPECT_EQ(writer.ReplaceAll(QStringLiteral("cat"), QStringLiteral("dog"), orpWholeWords), 1);
    // A name may be a bookmark or a user field. For gr1 the bookmarked "старый" is replaced. An
    // unknown name returns false rather than throwing.
    EXPECT_TRUE(writer.InsertTextAtField(QStringLiteral("gr1"), QStringLiteral("новый")));
    EXPECT_TRUE(writer.InsertTextAtField(QStringLiteral("Адресат"), QStringLiteral("Иванову И.И.")));
    EXPECT_FALSE(writer.InsertTextAtField(QStringLiteral("Нет такого"), QStringLiteral("x")));
    // For an existing bookmark this shows no dialog. The expected text shows that gr2 keeps its
    // word.
    writer.InsertTextByNameWriter(QString(), QStringLiteral("gr2"));
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // A missing bookmark gives exactly one warning, with no caption.
    writer.InsertTextByNameWriter(QString(), QStringLiteral("gr5"));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Такой метки нет"));
    EXPECT_EQ(dialogs.shown()[0].icon, ui::Dialogs::Icon::Warning);
    EXPECT_TRUE(dialogs.shown()[0].caption.isEmpty());
    writer.setVisible(true);

    // text() joins paragraphs with "\n". "И.И.." has two periods because the template puts its own
    // period after the field.
    const QString expected = QStringLiteral("Телефон: 8-800, справки: 8-900.\nСлово dog и catalog.\nКому: Иванову И.И..\n"
                                            "Гражданин новый текст.\nОтметка: подчеркнуть.");
    EXPECT_EQ(writer.text(), expected);
    // Each saved copy is read back by DocumentFile, so the check covers the written file and not
    // the office's view of the document. The gr2 bookmark must survive both formats.
    for (const char *format : {"odt", "docx"}) {
        SCOPED_TRACE(format);
        const QString path = folder + QStringLiteral("/Сохранено.") + QString::fromLatin1(format);
        writer.SaveDocument(path);
        const auto saved = DocumentFile::open(path);
        EXPECT_TRUE(saved->text().startsWith(QStringLiteral("Телефон: 8-800, справки: 8-900.\nСлово dog и catalog.")))
            << saved->text().toStdString();
        EXPECT_TRUE(saved->text().contains(QStringLiteral("Гражданин новый текст."))) << saved->text().toStdString();
        EXPECT_TRUE(saved->bookmarks().contains(QStringLiteral("gr2")));
    }
    const QString pdf = folder + QStringLiteral("/Сохранено.pdf");
    // PDF is written by naming the format explicitly. The file is checked by its magic bytes, and
    // its text only when pdftotext is installed.
    writer.SaveDocument(pdf, QStringLiteral("pdf"));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    if (const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext")); !pdftotext.isEmpty()) {
        QProcess p;
        p.start(pdftotext, {pdf, QStringLiteral("-")});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("Гражданин новый текст.")));
    }
    // a format the document has not
    EXPECT_THROW(writer.SaveDocument(folder + QStringLiteral("/x.ods")), OfficeError);

    writer.CloseDocument();
    // setConnect(false) drops the connection, after which every document operation is expected to
    // throw.
    writer.setConnect(false);
    EXPECT_FALSE(writer.Connect());
    // an operation without a connection is an error, not a crash
    EXPECT_THROW(writer.ReplaceAll(QStringLiteral("a"), QStringLiteral("b"), {}), OfficeError);
}

// A pipe name that no office listens on makes the wrapper start its own office. The fresh
// temporary profile, passed as a file URL, keeps that office apart from the shared one, and
// startSeconds sets how long the wrapper waits for it.
TEST_F(OfficeWriterTest, AnOfficeNobodyListensForIsStartedAndEndedByTheWrapper)
{
    QTemporaryDir profile;
    OfficeSettings settings;
    settings.program = test::TestOffice::program();
    settings.pipe = test::TestOffice::pipe() + QStringLiteral("_own");
    settings.headless = true;
    settings.profile = QUrl::fromLocalFile(profile.path()).toString();
    settings.startSeconds = 120;
    TOOWriter writer(settings);
    writer.setConnect(true);
    ASSERT_TRUE(writer.Connect()) << writer.connectError().toStdString();
    EXPECT_TRUE(writer.startedOffice());
    const qint64 pid = writer.officeProcess();
    ASSERT_GT(pid, 0);
    // An empty path opens a new empty document, so its text is empty.
    writer.OpenDocument(QString());
    EXPECT_EQ(writer.text(), QString());
    // Quit ends the office the wrapper started, and Connect() then reports no connection.
    EXPECT_TRUE(writer.Quit());
    EXPECT_FALSE(writer.Connect());
    // the office and everything it started are gone
    EXPECT_NE(::kill(pid_t(pid), 0), 0);
    EXPECT_NE(::kill(-pid_t(pid), 0), 0);
}

TEST_F(OfficeWriterTest, AnOfficeThatIsNotThereLeavesTheWrapperUnconnected)
{
    // An empty directory that serves as a PATH with no soffice in it.
    const QString empty = folder + QStringLiteral("/bin");
    QDir().mkpath(empty);
    const QByteArray path = qgetenv("PATH");
    struct Case
    {
        const char *name;
        QString program;
        QByteArray pathVariable;
    };
    // One case names a program that does not exist. The other looks up a bare name on a PATH where
    // it cannot be found.
    const Case cases[] = {
        {"a setting naming a missing program", folder + QStringLiteral("/нет/soffice"), path},
        {"no soffice in PATH", QStringLiteral("soffice"), QFile::encodeName(empty)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // PATH is swapped for each case and put back at the end of the loop, so later cases and
        // tests see the real PATH.
        qputenv("PATH", c.pathVariable);
        OfficeSettings settings;
        settings.program = c.program;
        settings.pipe = test::TestOffice::pipe() + QStringLiteral("_none");
        TOOWriter writer(settings);
        writer.setConnect(true);
        // The failure is reported through connectError() only: the dialogs check after the loop
        // expects no message box.
        EXPECT_FALSE(writer.Connect());
        EXPECT_FALSE(writer.connectError().isEmpty());
        // Without a connection, opening a document throws OfficeError instead of trying to start
        // an office.
        EXPECT_THROW(writer.OpenDocument(QString()), OfficeError);
        qputenv("PATH", path);
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

} // namespace
} // namespace zelvar::documents
