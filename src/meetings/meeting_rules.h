#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace zelvar {

class TDM;

// What the commands of the meetings list do to the data, apart from the
// windows: saving a meeting with its first composition, numbering, and
// putting cases on a meeting or taking them off.
class MeetingRules
{
public:
    explicit MeetingRules(TDM &dm);

    // Posts the meeting being added or edited in dSpisok_Komiss. A meeting
    // without composition rows on the server then gets its composition
    // from FORMATION_STRUCTURE_KOMISS (formed again after it was emptied
    // by hand); one with members keeps them. False when the post was
    // refused: the data module has said why and the edit stays.
    bool saveMeeting();
    // The composition rows the server holds for a meeting; -1 when it
    // could not be read.
    int compositionCount(const QVariant &meetingId);

    // The next meeting number from NEXT_N_KOMISS; nullopt when none came.
    std::optional<int> nextNumber();

    // A case the database refused, and why.
    struct CaseFailure
    {
        QVariant caseId;
        QString reason;
    };
    // Puts each case on the meeting with the meeting's date and time as
    // its hearing date. Each case is written and committed by itself, so
    // that one refused case does not stop the others; the record of the
    // case card is read again afterwards.
    QList<CaseFailure> assignCases(const QVariantList &caseIds, const QVariant &meetingId, const QVariant &meetingTime);
    // Takes each case off the meeting, keeping its hearing date. A case
    // that belongs to another meeting (the user widened the list's
    // conditions) stays where it is.
    QList<CaseFailure> takeOffCases(const QVariantList &caseIds, const QVariant &meetingId);
    // The message naming the refused cases (by their number when they
    // have one), or empty when none was refused.
    QString failureText(const QList<CaseFailure> &failures, bool assigning);

private:
    QList<CaseFailure> writeCases(const QVariantList &caseIds, const QString &sql, const QVariantMap &params);
    void rereadCaseRecord();

    TDM &m_dm;
};

} // namespace zelvar
