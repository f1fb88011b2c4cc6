#include "documents/case_document.h"

#include "data/data_module.h"
#include "documents/case_vocabulary.h"
#include "documents/document_file.h"
#include "documents/office_convert.h"
#include "documents/template_catalog.h"
#include "documents/template_filler.h"
#include "text/dates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace zelvar::documents {

namespace {

QString suffixOf(const QString &path) { return QFileInfo(path).suffix().toLower(); }


} // namespace

CaseDocument::CaseDocument(TDM &dm) : m_dm(dm) {}

std::unique_ptr<DocumentFile> CaseDocument::fill(const QVariant &caseId, int kind)
{
    m_error.clear();
    const auto kindRow = m_dm.readRecord(QStringLiteral("dSP_Vid_Doc_Delo"),
                                         QStringLiteral("select ID from SP_VID_DOC_DELO where ID = :ID"),
                                         {{QStringLiteral("ID"), kind}});
    if (!kindRow || kindRow->isEmpty()) {
        m_error = QStringLiteral("Документ не найден!");
        return nullptr;
    }
    CaseVocabulary vocabulary(m_dm);
    if (!vocabulary.load(caseId, kind, &m_error))
        return nullptr;

    TemplateCatalog catalog(m_dm);
    const QString templateFile = catalog.templateFile(kind, vocabulary.category(), &m_error);
    if (templateFile.isEmpty())
        return nullptr;

    try {
        std::unique_ptr<DocumentFile> document = DocumentFile::open(templateFile);
        TemplateFiller filler(*document);
        // Tables and lists before the placeholders: their markers are
        // placeholders too.
        filler.fillRows(QStringLiteral("@Rass_Docum"), vocabulary.examinedDocuments());
        filler.fillRows(QStringLiteral("@Naim_Doc_Delo"), vocabulary.caseDocuments(), QStringLiteral("@pnd"));
        filler.fillCommission(vocabulary.commission());
        filler.fill(vocabulary.values(), CaseVocabulary::placeholdersLeftWhenMissing());
        filler.underline(vocabulary.underlinedBookmarks());
        return document;
    } catch (const DocumentError &e) {
        m_error = e.message();
    } catch (const text::TextError &e) {
        m_error = e.message();
    }
    return nullptr;
}

bool CaseDocument::write(const QVariant &caseId, int kind, const QString &path)
{
    const QString wanted = suffixOf(path);
    if (wanted != QLatin1String("odt") && wanted != QLatin1String("docx") && wanted != QLatin1String("pdf")) {
        m_error = QStringLiteral("Документ можно записать только в файл .odt, .docx или .pdf: ") + path;
        return false;
    }
    std::unique_ptr<DocumentFile> document = fill(caseId, kind);
    if (!document)
        return false;

    // A flat template is written zipped by the office suite.
    const QString own = document->format() == DocumentFormat::Docx      ? QStringLiteral("docx")
                        : document->format() == DocumentFormat::FlatOdt ? QStringLiteral("fodt")
                                                                        : QStringLiteral("odt");
    try {
        // Written beside the target and moved over it whole, so that a
        // failed write leaves the file that was there.
        const QString part = path + QStringLiteral(".part");
        QFile::remove(part);
        if (wanted == own) {
            document->saveAs(part);
            return moveOver(part, path);
        }
        // Another format: the office suite converts the filled document.
        QTemporaryDir work;
        if (!work.isValid()) {
            m_error = QStringLiteral("Не удалось создать временный каталог: ") + work.errorString();
            return false;
        }
        const QString filled = QDir(work.path()).filePath(QFileInfo(path).completeBaseName() + QLatin1Char('.') + own);
        document->saveAs(filled);
        const QStringList written = OfficeConvert::convert({filled}, wanted, work.path() + QStringLiteral("/out"), &m_error);
        if (written.isEmpty())
            return false;
        if (!QFile::copy(written.first(), part)) {
            m_error = QStringLiteral("Не удалось записать файл ") + path;
            return false;
        }
        return moveOver(part, path);
    } catch (const DocumentError &e) {
        m_error = e.message();
    }
    return false;
}

bool CaseDocument::moveOver(const QString &part, const QString &path)
{
    QFile::remove(path);
    if (QFile::rename(part, path))
        return true;
    QFile::remove(part);
    m_error = QStringLiteral("Не удалось записать файл ") + path;
    return false;
}

} // namespace zelvar::documents
