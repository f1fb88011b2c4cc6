/*
 * Handles the document template files kept in the "Шаблоны" folder under the data path. Two field
 * buttons copy a new template in or pick an existing one, each giving back a bare file name;
 * templatePath turns a stored name into a path directly inside the folder; openTemplateForEditing
 * opens the current row's template. Editing goes either to the configured word processor started
 * as a program or, for LibreOffice, through a TOpenOffice session whose settings
 * setTemplateEditingOffice may preset.
 */
#include "reference/template_files.h"

#include "app/open_office.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "ui/dialogs.h"
#include "ui/wait_form.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zelvar::reference {

namespace {

const QString kDialogTitle = QStringLiteral("Выбрать новый файл шаблона документов");
const QString kFilter = QStringLiteral("Шаблоны документов (*.ott *.odt *.dotx *.docx *.dot *.doc *.rtf)");
const QString kCaption = QStringLiteral("Административная комиссия");

// Empty until setTemplateEditingOffice() sets it; while empty, openTemplateForEditing builds its
// settings from the current ones and the configured program.
std::optional<OfficeSettings> &editingOffice()
{
    static std::optional<OfficeSettings> office;
    return office;
}
// Used only while editingOffice() holds settings; otherwise TOpenOffice is asked whether the
// program can show windows.
bool editingOfficeCanShow = false;

// The office the template is opened in, for the user.
class TemplateOffice : public TOpenOffice
{
public:
    using TOpenOffice::TOpenOffice;
    // Sends an open request with editTemplate set; the open-mode argument is not used.
    void OpenDocument(const QString &fileName, TOpenOM, TOpenMM macro) override
    {
        // The template itself, not a new document made from it.
        request({{QStringLiteral("op"), QStringLiteral("open")},
                 {QStringLiteral("url"), ConvertToURL(fileName)},
                 {QStringLiteral("editTemplate"), true},
                 {QStringLiteral("macro"), int(macro)}});
    }
};

} // namespace

void setTemplateEditingOffice(const std::optional<OfficeSettings> &office, bool canShow)
{
    editingOffice() = office;
    editingOfficeCanShow = canShow;
}

QString templatesFolder()
{
    // Without a data module the folder is the relative path "Шаблоны".
    const QString data = TDM::instance() ? TDM::instance()->DataPath() : QString();
    return QDir(data).filePath(QStringLiteral("Шаблоны"));
}

QString templatePath(const QString &fileName)
{
    const QString name = fileName.trimmed();
    const QString bare = QFileInfo(name).fileName();
    // Only a bare name passes: "a.odt" gives the folder plus "a.odt", while "sub/a.odt" fails
    // because QFileInfo's file name "a.odt" differs from it; ".", "..", an empty name and any
    // backslash are refused too.
    if (name.isEmpty() || bare != name || bare == QLatin1String(".") || bare == QLatin1String("..") || name.contains(QLatin1Char('\\')))
        return {};
    return QDir(templatesFolder()).filePath(bare);
}

std::optional<QVariant> addNewTemplateFile(QWidget *parent, const QVariant &)
{
    // A file to copy must exist: the open kind of dialog.
    const QString source = ui::dialogs().openFileName(parent, kDialogTitle, QDir::homePath(), kFilter);
    if (source.isEmpty())
        return std::nullopt;
    // The copy keeps only the source's file name.
    const QString name = QFileInfo(source).fileName();
    const QString target = QDir(templatesFolder()).filePath(name);
    // QFile::copy never replaces a file: a template of that name stays.
    if (!QDir().mkpath(templatesFolder()) || !QFile::copy(source, target))
        ui::dialogs().error(parent,
                            QStringLiteral("Ошибка копирования нового шаблона документа в каталог данных программы!\n\r"
                                           "Возможные причины: отсутствуют права на запись в каталог."),
                            kCaption);
    // The name is handed back whether or not the copy succeeded.
    return QVariant(name);
}

std::optional<QVariant> chooseTemplateFile(QWidget *parent, const QVariant &)
{
    // Opens in the templates folder; only the bare name is kept, which templatePath later resolves
    // inside that folder.
    const QString path = ui::dialogs().openFileName(parent, kDialogTitle, templatesFolder(), kFilter);
    if (path.isEmpty())
        return std::nullopt;
    return QVariant(QFileInfo(path).fileName());
}

void openTemplateForEditing(QWidget *parent, Dataset &templates)
{
    const QString name = templates.value(QStringLiteral("FILE_NAME")).toString();
    // An empty or non-bare stored name gives an empty path and the error below.
    const QString path = templatePath(name);
    if (path.isEmpty()) {
        ui::dialogs().error(parent, QStringLiteral("Недопустимое имя файла шаблона: \"%1\".").arg(name), QStringLiteral("Ошибка!"));
        return;
    }
    if (!QFileInfo::exists(path)) {
        ui::dialogs().error(parent, QStringLiteral("Файл шаблона не найден.\r\n%1").arg(path), kCaption);
        return;
    }
    const LocalConfig &config = TDM::instance()->config();
    // A word processor other than LibreOffice is started directly with the file, under a wait
    // form.
    if (!config.wordProcessorIsLibreOffice()) {
        auto wait = ui::Show_Wait_Form(QStringLiteral("Запуск текстового редактора..."));
        const bool started = ui::dialogs().startProgram(config.wordProcessor, {path});
        // The wait form is removed before any error box appears.
        wait.reset();
        if (!started)
            ui::dialogs().error(parent, QStringLiteral("Ошибка запуска текстового редактора %1!").arg(config.wordProcessor),
                                QStringLiteral("Ошибка!"));
        return;
    }
    // LibreOffice, reached as the word-processor session reaches it: the
    // template opened in a Writer window of its own, which stays the user's.
    OfficeSettings settings = editingOffice() ? *editingOffice() : OfficeSettings::current();
    bool canShow = editingOfficeCanShow;
    // Without preset settings: the current ones, with the configured program and a visible,
    // non-headless window.
    if (!editingOffice()) {
        settings.program = config.wordProcessor;
        settings.headless = false;
        canShow = TOpenOffice::canShowWindows(settings.program);
    }
    // A missing program or one that cannot show windows ends with an information box and no
    // session.
    if (!TOpenOffice::programFound(settings.program) || !canShow) {
        ui::dialogs().message(parent, ui::Dialogs::Icon::None, QString(), TOpenOffice::noWindowsText(), QMessageBox::Ok,
                              QMessageBox::Ok);
        return;
    }
    auto wait = ui::Show_Wait_Form(QStringLiteral("Запуск текстового редактора Word..."));
    QString failure;
    TemplateOffice office(settings);
    // setConnect(true) before Connect(), and setConnect(false) afterwards on every path.
    office.setConnect(true);
    if (!office.Connect()) {
        failure = office.connectError();
    } else {
        try {
            // An OfficeError from opening or showing becomes the failure text, as a failed
            // Connect() gives its connectError().
            office.OpenDocument(path, {}, ommNever);
            office.setVisible(true);
        } catch (const OfficeError &e) {
            failure = e.message();
        }
    }
    // The document stays open in the office.
    office.setConnect(false);
    wait.reset();
    // One error box reports either failure.
    if (!failure.isEmpty())
        ui::dialogs().error(parent, QStringLiteral("Ошибка запуска редактора Word!\n\r(Error:") + failure + QLatin1Char(')'),
                            QStringLiteral("Ошибка!"));
}

} // namespace zelvar::reference
