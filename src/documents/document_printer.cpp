#include "documents/document_printer.h"

#include "data/data_module.h"
#include "documents/case_vocabulary.h"
#include "documents/document_file.h"
#include "documents/template_catalog.h"
#include "documents/template_filler.h"
#include "reference/template_files.h"
#include "text/dates.h"

#include <QFileInfo>

namespace zelvar::documents {

namespace {

bool isPrintedKind(int kind)
{
    switch (kind) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
    case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 21: case 22:
    case 23: case 24: case 25: case 26: case 28:
        return true;
    default:
        return false;
    }
}

} // namespace

DocumentPrinter::DocumentPrinter(TDM &dm) : m_dm(dm) {}
DocumentPrinter::~DocumentPrinter() = default;

bool DocumentPrinter::canPrint(int kind) { return isPrintedKind(kind); }

bool DocumentPrinter::hasListForm(int kind)
{
    return kind == 0 || kind == 7 || kind == 8 || kind == 12 || kind == 13;
}

std::unique_ptr<DocumentFile> DocumentPrinter::fail(Failure failure, const QString &message)
{
    m_failure = failure;
    m_error = message;
    return nullptr;
}

std::unique_ptr<DocumentFile> DocumentPrinter::render(const PrintRequest &request)
{
    m_failure = Failure::None;
    m_error.clear();
    m_templateFile.clear();
    if (!canPrint(request.kind))
        return fail(Failure::NoRecipe, QStringLiteral("Документ не найден!"));

    CaseVocabulary vocabulary(m_dm);
    QString error;
    if (!vocabulary.load(request.caseId, request.kind, &error))
        return fail(Failure::NoCase, error);

    TemplateCatalog catalog(m_dm);
    const auto row = catalog.find(request.kind, vocabulary.category());
    if (!row)
        return fail(Failure::NoTemplateRow, TemplateCatalog::rowNotFoundMessage());
    m_templateFile = reference::templatePath(row->fileName);
    if (m_templateFile.isEmpty() || !QFileInfo(m_templateFile).isFile())
        return fail(Failure::NoTemplateFile, TemplateCatalog::fileNotFoundMessage(row->fileName));

    try {
        std::unique_ptr<DocumentFile> document = DocumentFile::open(m_templateFile);
        TemplateFiller filler(*document);
        filler.fillRows(QStringLiteral("@Rass_Docum"), vocabulary.examinedDocuments());
        filler.fillRows(QStringLiteral("@Naim_Doc_Delo"), vocabulary.caseDocuments(), QStringLiteral("@pnd"));
        filler.fillCommission(vocabulary.commission());
        filler.fill(vocabulary.values(), CaseVocabulary::placeholdersLeftWhenMissing() + request.kept);
        filler.underline(vocabulary.underlinedBookmarks());
        return document;
    } catch (const DocumentError &e) {
        return fail(Failure::Render, e.message());
    } catch (const text::TextError &e) {
        return fail(Failure::Render, e.message());
    }
}

} // namespace zelvar::documents
