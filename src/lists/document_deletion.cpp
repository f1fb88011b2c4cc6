/*
 * Deletes generated case documents one at a time through a stored procedure and collects each one
 * the database refused, with the reason it gave. refusedDocumentsText turns that list into one
 * message with a line per document.
 */
#include "lists/document_deletion.h"

#include "data/data_module.h"

namespace zelvar::lists {

QList<RefusedDocument> deleteCaseDocuments(TDM &dm, const QList<CaseDocument> &documents)
{
    QList<RefusedDocument> refused;
    for (const CaseDocument &document : documents) {
        QString reason;
        // A failed call does not stop the loop. The reason is trimmed, so a blank one adds no dash
        // to the message.
        if (!dm.execWrite(QStringLiteral("spDELETE_DOC_DELO"), QStringLiteral("execute procedure DELETE_DOC_DELO (:P_ID)"),
                          {{QStringLiteral("P_ID"), document.id}}, &reason))
            refused.append({document, reason.trimmed()});
    }
    return refused;
}

QString refusedDocumentsText(const QList<RefusedDocument> &refused)
{
    QString text = refused.size() == 1 ? QStringLiteral("Документ не удалён:")
                                       : QStringLiteral("Документы не удалены:");
    for (const RefusedDocument &r : refused) {
        text += QStringLiteral("\n") + r.document.label;
        if (!r.reason.isEmpty())
            text += QStringLiteral(" — ") + r.reason;
    }
    return text;
}

} // namespace zelvar::lists
