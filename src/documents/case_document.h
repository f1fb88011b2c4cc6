#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace zelvar {
class TDM;
}

namespace zelvar::documents {

class DocumentFile;

// A case document filled from its template: the template chosen by the
// document's kind and the offender's category, every placeholder of the
// vocabulary replaced with the case's values, the underlined alternatives,
// the tables and the commission lists. Nothing is written to the database.
class CaseDocument
{
public:
    explicit CaseDocument(TDM &dm);

    // The filled document, still in memory; null with error() set to the
    // user's message when the case, the kind or the template is missing, a
    // template cannot be read or a declension fails. A kind printed from a
    // card page takes the values its formed page stores, as "Печать" there
    // does (CardPrint::storedArguments).
    std::unique_ptr<DocumentFile> fill(const QVariant &caseId, int kind);

    // Writes the document to path: the copy saved into the case when there
    // is one, else filled as above; as the template's own format
    // when path ends in .odt or .docx (a template of the other format is
    // converted by the office suite), as PDF through the office suite when
    // it ends in .pdf. False with error() set otherwise.
    bool write(const QVariant &caseId, int kind, const QString &path);

    QString error() const { return m_error; }
    // Whether the last write gave the copy saved into the case.
    bool fromStoredCopy() const { return m_fromStoredCopy; }

private:
    // False (error set) when the kind is not printed, the case is missing,
    // or the case holds no document of the kind (the title page and the
    // inventory belong to every case).
    bool checkHeld(const QVariant &caseId, int kind);
    bool writeStoredCopy(const QString &path);
    // Writes path through save, which writes a file of the format own:
    // directly when path wants that format, else converted by the office
    // suite. False (error set) when it cannot.
    bool writeAs(const QString &path, const QString &own, const std::function<bool(const QString &)> &save);

    // Moves the finished file over the target; false (error set) when it
    // cannot.
    bool moveOver(const QString &part, const QString &path);

    TDM &m_dm;
    QString m_error;
    QVariant m_storedDocument;  // the document whose saved copy is in the case
    bool m_fromStoredCopy = false;
};

} // namespace zelvar::documents
