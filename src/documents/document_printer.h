#pragma once

#include "documents/template_filler.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace zelvar {
class TDM;
}

namespace zelvar::documents {

class DocumentFile;

// The values a card page hands to a printing procedure, by the procedure's
// argument names (D_Opred, FIO_Opred, tempD_Opred_Istreb, ...): texts as
// the user typed or chose them, dates "dd.MM.yyyy" (a date and time
// "dd.MM.yyyy HH:mm"), times "HH:mm". The title page takes D_Begin_Delo and
// D_End_Delo the same way.
using PrintArguments = QVariantMap;

// What to print: the document of a kind for a case, in the list form (every
// date and number from the case as stored) or the card form (the page's
// values over them).
struct PrintRequest
{
    QVariant caseId;
    int kind = -1;                         // SP_VID_DOC_DELO.ID
    std::optional<PrintArguments> card;    // nullopt: the list form
    // The case document whose rows the procedure reads (postponement,
    // compelled appearance, revision); empty: the first of the kind.
    QVariant documentId;
    // Placeholders left in the document for the caller to fill afterwards
    // (TemplateFiller::fill): a number that is drawn only once the document
    // has been made, so that a failed render wastes none.
    QStringList kept;
};

// A template made ready to be filled: its tables and the commission's
// lists filled already, the values of its placeholders and the bookmarks
// to underline, for whoever fills the placeholders (our engine, or the
// office suite).
struct PreparedDocument
{
    std::unique_ptr<DocumentFile> document;
    PlaceholderValues values;
    QStringList kept;        // placeholders left as they are
    QStringList underlined;  // bookmarks of the alternatives that apply
};

// The one renderer of the output documents: finds the template of the
// kind for the case's offender category and fills it by the kind's recipe.
// Writes nothing to the database.
class DocumentPrinter
{
public:
    enum class Failure {
        None,
        NoRecipe,         // no such kind ("Документ не найден!"), or it is not printed
        NoCase,           // "Дело не найдено!" or the database refused
        NoTemplateRow,    // the template list has no row for kind and category
        NoTemplateFile,   // the row's file is not in the templates folder
        Render,           // the template could not be read, a declension failed
        NoMembers,        // the commission has no members to name
    };

    explicit DocumentPrinter(TDM &dm);
    ~DocumentPrinter();

    // Whether the kind has a printing recipe, and whether the case file
    // prints it (the list form).
    static bool canPrint(int kind);
    static bool hasListForm(int kind);
    // What a kind without a printed form is told: by its name, or
    // "Документ не найден!" when there is no such kind.
    static QString notPrintedMessage(TDM &dm, int kind);

    // The filled document; null with failure() and error() (the user's
    // message) set.
    std::unique_ptr<DocumentFile> render(const PrintRequest &request);
    // The same up to the placeholders; nullopt with failure() and error()
    // set.
    std::optional<PreparedDocument> prepare(const PrintRequest &request);

    Failure failure() const { return m_failure; }
    QString error() const { return m_error; }
    // The template the last render used (or looked for).
    QString templateFile() const { return m_templateFile; }

private:
    std::unique_ptr<DocumentFile> fail(Failure failure, const QString &message);
    std::optional<PreparedDocument> failed(Failure failure, const QString &message);

    TDM &m_dm;
    Failure m_failure = Failure::None;
    QString m_error;
    QString m_templateFile;
};

} // namespace zelvar::documents
