#include "reference/template_files.h"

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

} // namespace

QString templatesFolder()
{
    const QString data = TDM::instance() ? TDM::instance()->DataPath() : QString();
    return QDir(data).filePath(QStringLiteral("Шаблоны"));
}

QString templatePath(const QString &fileName)
{
    const QString name = fileName.trimmed();
    const QString bare = QFileInfo(name).fileName();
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
    const QString name = QFileInfo(source).fileName();
    const QString target = QDir(templatesFolder()).filePath(name);
    // QFile::copy never replaces a file: a template of that name stays.
    if (!QDir().mkpath(templatesFolder()) || !QFile::copy(source, target))
        ui::dialogs().error(parent,
                            QStringLiteral("Ошибка копирования нового шаблона документа в каталог данных программы!\n\r"
                                           "Возможные причины: отсутствуют права на запись в каталог."),
                            kCaption);
    return QVariant(name);
}

std::optional<QVariant> chooseTemplateFile(QWidget *parent, const QVariant &)
{
    const QString path = ui::dialogs().openFileName(parent, kDialogTitle, templatesFolder(), kFilter);
    if (path.isEmpty())
        return std::nullopt;
    return QVariant(QFileInfo(path).fileName());
}

void openTemplateForEditing(QWidget *parent, Dataset &templates)
{
    const QString name = templates.value(QStringLiteral("FILE_NAME")).toString();
    const QString path = templatePath(name);
    if (path.isEmpty()) {
        ui::dialogs().error(parent, QStringLiteral("Недопустимое имя файла шаблона: \"%1\".").arg(name), QStringLiteral("Ошибка!"));
        return;
    }
    if (!QFileInfo::exists(path)) {
        ui::dialogs().error(parent, QStringLiteral("Файл шаблона не найден.\r\n%1").arg(path), kCaption);
        return;
    }
    auto wait = ui::Show_Wait_Form(QStringLiteral("Запуск текстового редактора..."));
    // LibreOffice's "-o" opens a template itself for editing rather than a
    // new document made from it.
    const LocalConfig &config = TDM::instance()->config();
    const QStringList arguments = config.wordProcessorIsLibreOffice()
                                      ? QStringList{QStringLiteral("--writer"), QStringLiteral("-o"), path}
                                      : QStringList{path};
    const bool started = ui::dialogs().startProgram(config.wordProcessor, arguments);
    wait.reset();
    if (!started)
        ui::dialogs().error(parent, QStringLiteral("Ошибка запуска текстового редактора %1!").arg(config.wordProcessor),
                            QStringLiteral("Ошибка!"));
}

} // namespace zelvar::reference
