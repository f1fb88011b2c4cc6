// The template list's files: names from the database kept inside the
// templates folder, a new template copied without replacing one, and the
// template opened for editing in a real LibreOffice (the tests' headless
// one standing for one with windows), or refused plainly by an office that
// cannot show it.
#include "data/data_module.h"
#include "data/dataset.h"
#include "reference/template_files.h"
#include "reference/tf_directory.h"
#include "support/data_module_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"
#include "support/test_office.h"

#include <QAction>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace zelvar;
using namespace zelvar::test;

namespace {

// What the office has open: the files of its documents.
class OfficeLook : public TOpenOffice
{
public:
    using TOpenOffice::TOpenOffice;
    // Does nothing, so this second client, made only to Connect and send a find request, cannot
    // open a document and change documentCount.
    void OpenDocument(const QString &, TOpenOM, TOpenMM) override {}
};

class TemplateFilesTest : public DataModuleFixture
{
protected:
    LocalConfig config() const override
    {
        LocalConfig c = DataModuleFixture::config();
        // Templates then live under the test's own folder: templatesFolder becomes localFolder +
        // "/shared/Шаблоны".
        c.dataPath = localFolder + QStringLiteral("/shared");
        return c;
    }
    static void write(const QString &path, const QByteArray &content)
    {
        // Creates the missing parent folders, such as "elsewhere" or the templates folder, in the
        // freshly emptied local folder.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        // A missing file reads as an empty array, which differs from any content the tests write.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(TemplateFilesTest, NamesFromTheDatabaseStayInsideTheFolder)
{
    const QString folder = reference::templatesFolder();
    EXPECT_EQ(folder, localFolder + QStringLiteral("/shared/Шаблоны"));
    EXPECT_EQ(reference::templatePath(QStringLiteral("Постановление ФЛ.ott")), folder + QStringLiteral("/Постановление ФЛ.ott"));
    // Parent steps, an absolute path, a subfolder, backslash parent steps, a bare ".." and an
    // empty name each give an empty path instead of one outside the folder.
    for (const char *hostile : {"../x.ott", "/etc/passwd", "a/b.ott", "..\\..\\x.dot", "..", ""})
        EXPECT_TRUE(reference::templatePath(QString::fromUtf8(hostile)).isEmpty()) << hostile;
}

TEST_F(TemplateFilesTest, NewTemplateIsCopiedAndNeverReplacesOne)
{
    const QString source = localFolder + QStringLiteral("/elsewhere/Извещение.ott");
    write(source, "first");
    // The next file dialog answers with this path; the copy is named after its last part.
    dialogs.answerFile(source);
    EXPECT_EQ(reference::addNewTemplateFile(nullptr, {}), QVariant(QStringLiteral("Извещение.ott")));
    EXPECT_EQ(read(reference::templatePath(QStringLiteral("Извещение.ott"))), QByteArray("first"));

    write(source, "second");
    dialogs.answerFile(source);
    dialogs.clear();
    // A second copy under the same name still returns the name, shows one error and leaves the
    // first content in place.
    EXPECT_EQ(reference::addNewTemplateFile(nullptr, {}), QVariant(QStringLiteral("Извещение.ott")));
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().front().startsWith(QStringLiteral("Ошибка копирования нового шаблона документа")));
    EXPECT_EQ(read(reference::templatePath(QStringLiteral("Извещение.ott"))), QByteArray("first"));

    // An empty answer is how the scripted file dialog cancels; the result then has no value at
    // all.
    dialogs.answerFile(QString());  // cancelled
    EXPECT_FALSE(reference::addNewTemplateFile(nullptr, {}).has_value());
}

TEST_F(TemplateFilesTest, TemplateListOpensTheCurrentTemplateForEditing)
{
    Dataset &templates = ds(QStringLiteral("dTemplet"));
    const int id = insert(QStringLiteral("TEMPLET"), {{"ID_VID_DOC_DELO", 8}, {"NARUSHEN", 2}, {"NAME", QStringLiteral("Постановление")},
                                                     {"FILE_NAME", QStringLiteral("Постановление.ott")}});
    const int hostile = insert(QStringLiteral("TEMPLET"), {{"ID_VID_DOC_DELO", 8}, {"NARUSHEN", 1}, {"NAME", QStringLiteral("Чужой")},
                                                          {"FILE_NAME", QStringLiteral("../../etc/passwd")}});
    // The template list window is made by its class name; its actions are found as child objects
    // by their object names.
    auto window = TfDirectory::create(QStringLiteral("TfTemplet"), nullptr);
    ASSERT_NE(window, nullptr);
    QAction *open = window->findChild<QAction *>(QStringLiteral("actOpenTemplet"));
    ASSERT_NE(open, nullptr);
    struct Case
    {
        int row;
        bool fileThere;
        QString shown;  // the start of the message, empty when the editor starts
    };
    // Cases run in order on one window and one office: the file is still missing, then written,
    // then a row whose FILE_NAME climbs out of the folder while the valid file exists, so only the
    // name check can refuse it.
    const Case cases[] = {
        {id, false, QStringLiteral("Файл шаблона не найден.")},
        {id, true, QString()},
        {hostile, true, QStringLiteral("Недопустимое имя файла шаблона")},
    };
    // closeAll makes documentCount start at 0 for the first case.
    ASSERT_TRUE(TestOffice::start()) << TestOffice::error().toStdString();
    TestOffice::closeAll();
    // True declares an office that can show windows, so opening goes through it.
    reference::setTemplateEditingOffice(TestOffice::settings(), true);
    for (const Case &c : cases) {
        ASSERT_TRUE(templates.locate({QStringLiteral("ID")}, {c.row}));
        if (c.fileThere)
            write(reference::templatePath(QStringLiteral("Постановление.ott")), "template");
        dialogs.clear();
        open->trigger();
        // No program was started through the dialogs; the office opened the template itself.
        EXPECT_TRUE(dialogs.started.isEmpty());
        if (c.shown.isEmpty()) {
            EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
            // The template itself, not a new document made from it.
            OfficeLook look(TestOffice::settings());
            look.setConnect(true);
            ASSERT_TRUE(look.Connect());
            // The office reports the template's own path as open, so the file was opened for
            // editing rather than used to create a new document.
            EXPECT_TRUE(look.request({{QStringLiteral("op"), QStringLiteral("find")},
                                      {QStringLiteral("path"), reference::templatePath(QStringLiteral("Постановление.ott"))}})
                            .value(QStringLiteral("found"))
                            .toBool());
            // Exactly one document, closed again so the next case starts with none.
            EXPECT_EQ(TestOffice::documentCount(), 1);
            TestOffice::closeAll();
        } else {
            ASSERT_EQ(dialogs.texts().size(), 1);
            EXPECT_TRUE(dialogs.texts().front().startsWith(c.shown)) << dialogs.texts().front().toStdString();
            EXPECT_EQ(TestOffice::documentCount(), 0);
        }
    }
    // An office that cannot show a window.
    reference::setTemplateEditingOffice(TestOffice::settings(), false);
    ASSERT_TRUE(templates.locate({QStringLiteral("ID")}, {id}));
    dialogs.clear();
    open->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{TOpenOffice::noWindowsText()});
    EXPECT_EQ(TestOffice::documentCount(), 0);
    // The template setting is cleared, the window destroyed, and both rows removed by the other
    // attachment, so later tests find neither.
    reference::setTemplateEditingOffice(std::nullopt, false);
    window.reset();
    run(*other, QStringLiteral("delete from TEMPLET where ID in (:A, :B)"), {{"A", id}, {"B", hostile}});
}

} // namespace
