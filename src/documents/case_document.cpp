#include "documents/case_document.h"

#include "data/data_module.h"
#include "documents/card_print.h"
#include "documents/document_printer.h"
#include "documents/document_file.h"
#include "documents/office_convert.h"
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
    DocumentPrinter printer(m_dm);
    PrintRequest request;
    request.caseId = caseId;
    request.kind = kind;
    // A kind with a card page prints as "Печать" on its formed page does.
    QString error;
    request.card = CardPrint::storedArguments(m_dm, kind, caseId, &error);
    if (!error.isEmpty()) {
        m_error = error;
        return nullptr;
    }
    std::unique_ptr<DocumentFile> document = printer.render(request);
    if (!document)
        m_error = printer.error();
    return document;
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
