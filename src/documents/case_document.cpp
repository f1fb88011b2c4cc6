/*
 * Fills a case document from its template and writes it to a file, preferring a copy already saved
 * into the case. fill clears the error and the saved-copy id, runs checkHeld, takes any card-page
 * arguments and renders through DocumentPrinter. write checks the target's suffix and folder
 * first, then calls fill; if checkHeld found a saved copy, writeStoredCopy writes that copy
 * instead. Both paths end in writeAs, which writes a .part file beside the target, converting
 * through the office suite when the formats differ, and moveOver then renames it into place. Every
 * failure leaves its message in m_error.
 */
#include "documents/case_document.h"

#include "data/data_module.h"
#include "documents/card_print.h"
#include "documents/document_printer.h"
#include "documents/document_file.h"
#include "documents/documents_of_case.h"
#include "documents/word_session.h"
#include "documents/office_convert.h"
#include "text/dates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace zelvar::documents {

namespace {

// Lowercased and taken after the last dot, so "Act.PDF" and "a.b.pdf" both give "pdf".
QString suffixOf(const QString &path) { return QFileInfo(path).suffix().toLower(); }

// Documents of the whole case, printed whether or not the case holds one.
bool isCaseWide(int kind) { return kind == 23 || kind == 26; }

// Why a document cannot be written into the folder of path, or empty.
QString folderProblem(const QString &path)
{
    // The folder is judged, not the file: a target that does not exist yet is accepted as long as
    // its folder exists, is a directory and is writable.
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.exists())
        return QStringLiteral("Папка для документа не существует: ") + folder.absoluteFilePath();
    if (!folder.isDir())
        return QStringLiteral("Путь для документа не является папкой: ") + folder.absoluteFilePath();
    if (!folder.isWritable())
        return QStringLiteral("Нет прав на запись в папку ") + folder.absoluteFilePath();
    const QFileInfo target(path);
    // An existing target must be a writable file, because moveOver removes it and renames the part
    // file over it.
    if (target.exists() && (target.isDir() || !target.isWritable()))
        return QStringLiteral("Файл нельзя перезаписать: ") + target.absoluteFilePath();
    return {};
}


} // namespace

CaseDocument::CaseDocument(TDM &dm) : m_dm(dm) {}

bool CaseDocument::checkHeld(const QVariant &caseId, int kind)
{
    // Checked before any query, so an unprintable kind gets DocumentPrinter's own message.
    if (!DocumentPrinter::canPrint(kind)) {
        m_error = DocumentPrinter::notPrintedMessage(m_dm, kind);
        return false;
    }
    // One row per case; the left join keeps the case row even when the kind has no directory
    // entry. DOC_ID is the earliest uncancelled document of the kind, and STORED_ID is the
    // earliest of those that also has a FILE.
    const auto row = m_dm.readRecord(
        QStringLiteral("qCase_Document_Held"),
        QStringLiteral("select R.NN, V.NAME, (select first 1 D.ID from DOC_DELO D where D.ID_REG = R.ID and D.TIP_DOC = :KIND "
                       "and D.PR_OTMENA is null order by D.ID) as DOC_ID, "
                       "(select first 1 D.ID from DOC_DELO D where D.ID_REG = R.ID and D.TIP_DOC = :KIND "
                       "and D.PR_OTMENA is null and D.\"FILE\" is not null order by D.ID) as STORED_ID "
                       "from REG_POST R left join SP_VID_DOC_DELO V on V.ID = :KIND where R.ID = :ID"),
        {{QStringLiteral("ID"), caseId}, {QStringLiteral("KIND"), kind}});
    // A null optional means the query failed; an empty row means no case has that id.
    if (!row) {
        m_error = QStringLiteral("Ошибка чтения данных дела из базы данных.");
        return false;
    }
    if (row->isEmpty()) {
        m_error = QStringLiteral("Дело не найдено!");
        return false;
    }
    // STORED_ID's conditions include DOC_ID's, so a non-null saved copy always comes with a
    // non-null DOC_ID and never with the not-held failure below.
    m_storedDocument = row->value(QStringLiteral("STORED_ID"));
    if (isCaseWide(kind) || !row->value(QStringLiteral("DOC_ID")).isNull())
        return true;
    // With NN "12/3" and NAME "Протокол" the message reads «В деле № 12/3 нет документа
    // «Протокол»: …»; an empty number drops the " № " part.
    const QString number = row->value(QStringLiteral("NN")).toString().trimmed();
    m_error = QStringLiteral("В деле") + (number.isEmpty() ? QString() : QStringLiteral(" № ") + number)
              + QStringLiteral(" нет документа «") + row->value(QStringLiteral("NAME")).toString().trimmed()
              + QStringLiteral("»: сначала сформируйте его в карточке дела.");
    return false;
}

std::unique_ptr<DocumentFile> CaseDocument::fill(const QVariant &caseId, int kind)
{
    // Both are reset so a previous call's message or saved-copy id cannot carry into this one;
    // write reads m_storedDocument right after.
    m_error.clear();
    m_storedDocument.clear();
    if (!checkHeld(caseId, kind))
        return nullptr;
    DocumentPrinter printer(m_dm);
    PrintRequest request;
    request.caseId = caseId;
    request.kind = kind;
    // A kind with a card page prints as "Печать" on its formed page does.
    QString error;
    // error stays empty on success; any message aborts before rendering.
    request.card = CardPrint::storedArguments(m_dm, kind, caseId, &error);
    if (!error.isEmpty()) {
        m_error = error;
        return nullptr;
    }
    std::unique_ptr<DocumentFile> document = printer.render(request);
    // render gives null on failure, and its message is copied so callers only need error().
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
    // The folder is checked before fill, so no case data is read for a target that cannot be
    // written.
    m_error = folderProblem(path);
    if (!m_error.isEmpty())
        return false;
    // Reset first so a write that fails after an earlier saved-copy write does not still report
    // fromStoredCopy.
    m_fromStoredCopy = false;
    // fill runs even when a saved copy wins, because it is what checks the case and finds the
    // saved document; its rendered result is then dropped.
    std::unique_ptr<DocumentFile> document = fill(caseId, kind);
    // A document saved into the case is printed as it was issued.
    if (!m_storedDocument.isNull())
        return writeStoredCopy(path);
    if (!document)
        return false;

    // A flat template is written zipped by the office suite.
    const QString own = document->format() == DocumentFormat::Docx      ? QStringLiteral("docx")
                        : document->format() == DocumentFormat::FlatOdt ? QStringLiteral("fodt")
                                                                        : QStringLiteral("odt");
    // own is the format the rendered document saves as; for a Docx template written to "x.pdf",
    // writeAs saves a .docx in a temporary folder and converts it to pdf.
    return writeAs(path, own, [this, &document, &path](const QString &file) {
        // saveAs reports failure by throwing DocumentError; it becomes the bool writeAs expects,
        // with the target path in the message rather than the temporary one.
        try {
            document->saveAs(file);
            return true;
        } catch (const DocumentError &) {
            m_error = QStringLiteral("Не удалось записать файл ") + path;
            return false;
        }
    });
}

bool CaseDocument::writeStoredCopy(const QString &path)
{
    // Cleared because fill may have left a message when a saved copy exists.
    m_error.clear();
    DocumentsOfCase documents(m_dm);
    // nullopt when the saved bytes could not be read.
    const std::optional<QByteArray> copy = documents.savedCopy(m_storedDocument);
    if (!copy) {
        m_error = QStringLiteral("Не удалось прочитать сохраненную копию документа из базы данных.");
        return false;
    }
    m_fromStoredCopy = true;
    // own is compared with suffixOf, which has no dot, so the first character of the copy's suffix
    // is dropped.
    return writeAs(path, WordSession::savedCopySuffix(*copy).mid(1), [this, &copy, &path](const QString &file) {
        QFile out(file);
        // Success needs the open, a full-length write and a flush; a short write counts as
        // failure.
        if (out.open(QIODevice::WriteOnly) && out.write(*copy) == copy->size() && out.flush())
            return true;
        m_error = QStringLiteral("Не удалось записать файл ") + path;
        return false;
    });
}

bool CaseDocument::writeAs(const QString &path, const QString &own, const std::function<bool(const QString &)> &save)
{
    // Written beside the target and moved over it whole, so that a failed
    // write leaves the file that was there.
    const QString part = path + QStringLiteral(".part");
    // A leftover .part from an earlier run is removed first, since neither QFile::copy nor
    // QFile::rename replaces an existing file.
    QFile::remove(part);
    // Same format: the save goes straight into the part file.
    if (suffixOf(path) == own)
        return save(part) && moveOver(part, path);
    // Another format: the office suite converts the written file.
    QTemporaryDir work;
    // The temporary folder and its contents are removed when work goes out of scope, after the
    // result has been copied out.
    if (!work.isValid()) {
        m_error = QStringLiteral("Не удалось создать временный каталог: ") + work.errorString();
        return false;
    }
    // The source keeps the target's base name, so for "/docs/act.pdf" with own "odt" it is
    // "<tmp>/act.odt".
    const QString source = QDir(work.path()).filePath(QFileInfo(path).completeBaseName() + QLatin1Char('.') + own);
    if (!save(source))
        return false;
    // convert writes into the out subfolder and returns the files it wrote; it is given m_error to
    // report into, and an empty list means failure.
    const QStringList written = OfficeConvert::convert({source}, suffixOf(path), work.path() + QStringLiteral("/out"), &m_error);
    if (written.isEmpty())
        return false;
    // Copied rather than renamed, because the temporary folder is removed on return.
    if (!QFile::copy(written.first(), part)) {
        m_error = QStringLiteral("Не удалось записать файл ") + path;
        return false;
    }
    return moveOver(part, path);
}

bool CaseDocument::moveOver(const QString &part, const QString &path)
{
    // QFile::rename does not overwrite an existing file, so the old target is removed first.
    QFile::remove(path);
    if (QFile::rename(part, path))
        return true;
    // A failed rename removes the part file, so no .part is left behind.
    QFile::remove(part);
    m_error = QStringLiteral("Не удалось записать файл ") + path;
    return false;
}

} // namespace zelvar::documents
