/*
 * Prints a case document through the office suite. DocumentPrinter prepares the template and its
 * values, the optional beforeFill hook may change or refuse them, and the prepared document is
 * saved to a file of its own. The connected TOOWriter then loads that file as a template, fills it
 * while hidden and shows it. Each failure is kept in m_error and m_failure, which print clears
 * first, so they describe the last call only.
 */
#include "documents/office_printer.h"

#include "data/data_module.h"
#include "documents/document_file.h"
#include "documents/oo_writer.h"
#include "documents/print_recipes.h"
#include "text/dates.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zelvar::documents {

QString officeNotInstalledText()
{
    return QStringLiteral("Open Office не инсталирован в системе.");
}

OfficePrinter::OfficePrinter(TDM &dm, TOOWriter &writer, QWidget *parent) : m_dm(dm), m_writer(writer), m_parent(parent) {}

// Records why the print stopped and returns false, so each early exit is a single return.
bool OfficePrinter::fail(const QString &text, DocumentPrinter::Failure failure)
{
    m_error = text;
    m_failure = failure;
    return false;
}

bool OfficePrinter::print(const PrintRequest &request, const BeforeFill &beforeFill)
{
    m_error.clear();
    m_failure = DocumentPrinter::Failure::None;
    DocumentPrinter printer(m_dm);
    std::optional<PreparedDocument> prepared = printer.prepare(request);
    if (!prepared)
        return fail(printer.error(), printer.failure());
    // A refusal by beforeFill leaves the error empty; that is the sign the hook has already told
    // the user why.
    if (beforeFill && !beforeFill(prepared->values))
        return fail(QString());

    // The template as the renderer made it ready, in a file of its own that
    // the office loads as a template: the user's document is a new one, and
    // the file goes as soon as it is loaded.
    const QString folder = m_dm.LocalDataPath().isEmpty() ? QDir::tempPath() : m_dm.LocalDataPath();
    QDir().mkpath(folder);
    // The name joins kind, case id and the current milliseconds, and keeps the template's suffix;
    // for kind 5 and a template ending in .odt it reads oo_5_<case id>_<ms>.odt.
    const QString copy = QDir(folder).filePath(QStringLiteral("oo_%1_%2_%3.%4")
                                                   .arg(request.kind)
                                                   .arg(request.caseId.toString())
                                                   .arg(QDateTime::currentMSecsSinceEpoch())
                                                   .arg(QFileInfo(printer.templateFile()).suffix()));
    // Deletes the copy on every way out of print, the early failure returns and the caught
    // exceptions included.
    struct Remove
    {
        QString path;
        ~Remove() { QFile::remove(path); }
    } removeCopy{copy};
    try {
        prepared->document->saveAs(copy);
    } catch (const DocumentError &e) {
        return fail(e.message());
    }

    // Set only once OpenDocument has returned, so the recovery below shows a window only when a
    // document was really loaded.
    bool opened = false;
    try {
        m_writer.OpenDocument(copy, oomAsTemplate, ommNever);
        opened = true;
        m_writer.setVisible(false);
        m_writer.fill(prepared->values, prepared->kept);
        const PrintRecipe *recipe = printRecipe(request.kind);
        for (const QString &bookmark : prepared->underlined) {
            if (recipe && recipe->missingBookmarksTold)
                m_writer.InsertTextByNameWriter(QString(), bookmark, m_parent);
            else
                m_writer.underlineBookmark(bookmark);
        }
        m_writer.setVisible(true);
        return true;
    } catch (const OfficeError &e) {
        m_error = e.message();
    } catch (const text::TextError &e) {
        m_error = e.message();
    }
    // What was filled stays for the user, in sight.
    if (opened) {
        // An error while showing the window is dropped, so m_error keeps the message of the first
        // failure.
        try {
            m_writer.setVisible(true);
        } catch (const OfficeError &) {
        }
    }
    m_failure = DocumentPrinter::Failure::Render;
    return false;
}

} // namespace zelvar::documents
