#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace zelvar {
class TDM;
}

namespace zelvar::documents {

// What the documents window of a case does apart from its widgets: the
// dates it proposes for the title page and their checks, and the saved
// copies of the case's documents.
class DocumentsOfCase
{
public:
    explicit DocumentsOfCase(TDM &dm);

    // The title page's dates ("dd.MM.yyyy", empty for none) proposed from
    // the case record (its columns by name): from the protocol to the
    // decision for a warning or a termination, to the payment for a fine
    // that is paid; an unpaid fine or any other outcome proposes no end.
    struct TitlePageDates
    {
        QString begin;
        QString end;
    };
    static TitlePageDates titlePagePresets(const QVariantMap &caseRecord);

    // Why the dates typed cannot be printed (the user's message), or empty:
    // the start must be a date, the end too when it is required.
    static QString titlePageDateError(const QString &begin, const QString &end, bool endRequired);

    // The bytes of the document's saved copy; nullopt when it has none or
    // the database refused (told by the data module).
    std::optional<QByteArray> savedCopy(const QVariant &documentId) const;
    // Whether the kind of document is in the directory of kinds.
    bool kindExists(const QVariant &kind) const;

private:
    TDM &m_dm;
};

} // namespace zelvar::documents
