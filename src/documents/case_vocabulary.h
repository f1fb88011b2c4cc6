#pragma once

#include "documents/template_filler.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace zelvar {
class TDM;
}

namespace zelvar::documents {

// The values of the placeholder vocabulary for one case and one of its
// documents: the case row with everything it refers to (article, ground,
// identity document, payee and bank, bailiffs' office, the official who
// drew up the protocol and his unit), the document of the kind with its
// detail rows, the program parameters and the commission.
//
// The values are the standard ones, each date and number taken from the
// case and the document as stored; printing a document from the card puts
// what the user set on the page over them.
class CaseVocabulary
{
public:
    explicit CaseVocabulary(TDM &dm);

    // Reads the case and its document of kind (the one with documentId, or
    // the first one not cancelled; none is fine). False with error set to
    // the user's message when the case is not there or the database
    // refused.
    //
    // A document formed before a later review of the decision is printed
    // with the decision's values as they stood before that review (the
    // copy the review kept); when no such copy was kept, load refuses with
    // a message that says the document can no longer be printed as issued.
    bool load(const QVariant &caseId, int kind, QString *error, const QVariant &documentId = {});

    int category() const;            // NARUSHEN, -1 when empty
    bool hasDocument() const;        // the case has a document of the kind
    const QVariantMap &caseRow() const { return m_case; }
    const QVariantMap &documentRow() const { return m_document; }

    // The date of the document: its own when it was formed, else the
    // date the document is usually dated with, else today.
    QDate documentDate() const;

    // Every placeholder of the vocabulary. Throws text::TextError when a
    // declension fails.
    PlaceholderValues values() const;
    // The paragraph conditions ("@if_shtraf", ...) and whether each holds.
    QMap<QString, bool> conditions() const;
    static QStringList conditionMarkers();

    // The commission: the case's meeting's composition when it has one,
    // else the commission directory; roles chosen on a page (empty or
    // "Выбор из списка" for none) go over the members marked for them.
    CommissionList commission(const QString &chairman = {}, const QString &secretary = {},
                              const QString &deputy = {}) const;

    // The post of the member chosen on a page to sign where the chairman
    // signs, as given and in the genitive; nullopt when no one was chosen,
    // the chairman was, or the name is no member's.
    struct Post
    {
        QString title;
        QString genitive;
    };
    std::optional<Post> signerPost(const QString &chosen) const;

    // Whether the document is a review's decision, numbered and dated as
    // its own document rather than with the case's decision.
    bool numberedAsOwnDocument() const;

    // Whether the commission has members to name (the meeting's or the
    // directory's).
    bool hasMembers() const { return !m_members.isEmpty(); }

    // "@Rass_Docum" rows: the documents examined at the hearing.
    QList<QMap<QString, QString>> examinedDocuments() const;
    // "@pnd" rows: the case's documents in the order they were formed.
    QList<QMap<QString, QString>> caseDocuments() const;
    // The placeholders whose source row may be missing (payee, bank,
    // bailiffs' office, revision, unit) or whose value may be unknown: left
    // in the document then, for the secretary to see.
    static QStringList placeholdersLeftWhenMissing();
    // "@dtr_mr": the birth date, marked with "г.р." or plain, and place.
    QString birthDatePlace(bool marked) const;
    // The legal entity's own correspondent account ("@ks" where the
    // payee's bank is not printed).
    QString entityKs() const { return text("KS"); }
    // The bookmarks whose alternative words apply to this case.
    QStringList underlinedBookmarks() const;

private:
    QString text(const char *column) const;
    QVariant at(const char *column) const;
    void addPersonValues(PlaceholderValues &v) const;
    void addEntityValues(PlaceholderValues &v) const;
    void addCaseValues(PlaceholderValues &v) const;
    void addOfficialValues(PlaceholderValues &v) const;
    void addCommissionValues(PlaceholderValues &v) const;
    void addPaymentValues(PlaceholderValues &v) const;
    void addDocumentValues(PlaceholderValues &v) const;

    bool loadAsIssued(const QVariant &caseId, QString *error);
    QString motionsText() const;
    const QVariantMap *memberNamed(const QString &name) const;
    bool loadHearingFacts(const QVariant &caseId);
    std::optional<int> punishment() const;

    TDM &m_dm;
    int m_kind = -1;
    QVariantMap m_cancelled;       // the decision this review document cancelled or amended
    QVariantMap m_notice;          // the notice of the hearing the case holds
    QList<QVariantMap> m_motions;  // motions and recusals the case holds
    QVariantMap m_case;
    QVariantMap m_document;
    QVariantMap m_params;
    QList<QVariantMap> m_members;
    bool m_membersHaveParticipation = false;
    QList<QVariantMap> m_examined;
    QList<QVariantMap> m_caseDocuments;
};

// Date group values: day without a leading zero, " month" in the genitive,
// four-digit year; all empty for an invalid date.
struct DateParts
{
    QString day, month, year;
};
DateParts dateParts(const QDate &date);

} // namespace zelvar::documents
