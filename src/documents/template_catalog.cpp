/*
 * Looks up the template of a case document in two steps. find() reads, through the data module,
 * the first TEMPLET row by ID for a document kind and an offender category. templateFile() calls
 * find(), turns the row's file name into a path in the templates folder and checks that a file is
 * there. Either failure gives an empty result and, when error is given, one of the two user
 * messages that the static helpers below build.
 */
#include "documents/template_catalog.h"

#include "data/data_module.h"
#include "reference/template_files.h"

#include <QFileInfo>

namespace zelvar::documents {

TemplateCatalog::TemplateCatalog(TDM &dm) : m_dm(dm) {}

std::optional<TemplateRow> TemplateCatalog::find(int kind, int category)
{
    const auto row = m_dm.readRecord(QStringLiteral("dTemplet"),
                                     QStringLiteral("select first 1 ID, ID_VID_DOC_DELO, NARUSHEN, NAME, FILE_NAME from TEMPLET "
                                                    "where ID_VID_DOC_DELO = :KIND and NARUSHEN = :NARUSHEN order by ID"),
                                     {{QStringLiteral("KIND"), kind}, {QStringLiteral("NARUSHEN"), category}});
    // A null result and an empty record both mean there is no template for this kind and category.
    if (!row || row->isEmpty())
        return std::nullopt;
    TemplateRow t;
    t.id = row->value(QStringLiteral("ID")).toInt();
    t.kind = row->value(QStringLiteral("ID_VID_DOC_DELO")).toInt();
    t.category = row->value(QStringLiteral("NARUSHEN")).toInt();
    t.name = row->value(QStringLiteral("NAME")).toString();
    // Trimmed so that spaces around the stored name do not become part of the path that
    // templatePath() builds.
    t.fileName = row->value(QStringLiteral("FILE_NAME")).toString().trimmed();
    return t;
}

QString TemplateCatalog::templateFile(int kind, int category, QString *error)
{
    const auto row = find(kind, category);
    if (!row) {
        if (error)
            *error = rowNotFoundMessage();
        return {};
    }
    // templatePath() refuses a name that would leave the templates folder.
    const QString path = reference::templatePath(row->fileName);
    // An empty path (a name templatePath() refused) and a path that is not a regular file, such as
    // a folder or nothing at all, both get the message that names the stored file name.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        if (error)
            *error = fileNotFoundMessage(row->fileName);
        return {};
    }
    return path;
}

QString TemplateCatalog::rowNotFoundMessage()
{
    return QStringLiteral("Файл шаблона документа не найден!\r\nПроверьте настройки справочника\r\n"
                          "\"Список шаблонов выходных документов\"\r\nили обратитесь к разработчику программы.");
}

QString TemplateCatalog::fileNotFoundMessage(const QString &fileName)
{
    return QStringLiteral("Файл шаблона документа не найден!\r\nИмя файла:\r\n\"") + fileName
           + QStringLiteral("\"\r\nПроверьте настройки справочника\r\n\"Список шаблонов выходных документов\"\r\n"
                            "или обратитесь к разработчику программы.");
}

} // namespace zelvar::documents
