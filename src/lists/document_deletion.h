#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace zelvar {
class TDM;
}

namespace zelvar::lists {

// A generated case document to delete, named for the user.
struct CaseDocument
{
    QVariant id;
    QString label;  // "№ 12 от 01.02.2024", or the key when the list shows no number
};

struct RefusedDocument
{
    CaseDocument document;
    QString reason;
};

// Deletes each document with its details through DELETE_DOC_DELO, each in
// its own committed call: a document the database refuses is rolled back
// and the others are still deleted. Gives the refused ones in order.
QList<RefusedDocument> deleteCaseDocuments(TDM &dm, const QList<CaseDocument> &documents);

// The message that names every refused document and why.
QString refusedDocumentsText(const QList<RefusedDocument> &refused);

} // namespace zelvar::lists
