#pragma once

#include "app/open_office.h"

#include <QString>
#include <QVariant>

#include <optional>

class QWidget;

namespace zelvar {

class Dataset;

namespace reference {

// The template files of the documents: the folder "Шаблоны" of the shared
// data folder, which the template list (TEMPLET) names files of.
QString templatesFolder();
// The full path of a template named by TEMPLET.FILE_NAME; empty when the
// name is not a bare file name (a folder, "..", a path: it is refused, as
// the name comes from the database).
QString templatePath(const QString &fileName);

// "Добавить новый файл шаблона": a template file chosen anywhere is copied
// into the folder under its own name, never over a file already there.
// Gives the name for FILE_NAME (also when the copy failed, as told).
std::optional<QVariant> addNewTemplateFile(QWidget *parent, const QVariant &current);
// "Выбрать файл шаблона из списка имеющихся в программе".
std::optional<QVariant> chooseTemplateFile(QWidget *parent, const QVariant &current);
// "Открыть файл шаблона для редактирования": the template of the
// current row opened for editing in a LibreOffice Writer window, driven as
// the word-processor session drives it (or given to the program
// WordProcessor= names); an office that cannot show a window is told.
void openTemplateForEditing(QWidget *parent, Dataset &templates);
// The office it is opened in and whether that can show a window; none:
// the program's own (tests give theirs).
void setTemplateEditingOffice(const std::optional<OfficeSettings> &office, bool canShow);

} // namespace reference
} // namespace zelvar
