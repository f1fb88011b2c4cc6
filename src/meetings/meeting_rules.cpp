/*
 * Keeps meetings, their composition and the cases assigned to them consistent in the database.
 * Saving a meeting posts dSpisok_Komiss and, when the server counts no composition rows for it,
 * runs FORMATION_STRUCTURE_KOMISS and refreshes dSTRUCTURE_KOMISS. Assigning and taking off cases
 * both go through writeCases, one update of REG_POST per case, collecting refusals that
 * failureText turns into a message naming each case.
 */
#include "meetings/meeting_rules.h"

#include "data/data_module.h"
#include "data/dataset.h"

namespace zelvar {

namespace {
const QString kMeetings = QStringLiteral("dSpisok_Komiss");
const QString kComposition = QStringLiteral("dSTRUCTURE_KOMISS");
} // namespace

MeetingRules::MeetingRules(TDM &dm)
    : m_dm(dm)
{
}

int MeetingRules::compositionCount(const QVariant &meetingId)
{
    // Asked of the server: the fetched rows may be older than another
    // workstation's changes.
    const auto row = m_dm.readRow(kComposition, QStringLiteral("select count(*) from STRUCTURE_KOMISS where ID_ZASEDAN_KOMISS = :ID"),
                                  {{QStringLiteral("ID"), meetingId}});
    // -1 when the count could not be read, which saveMeeting treats as not empty.
    return row && !row->isEmpty() ? row->first().toInt() : -1;
}

bool MeetingRules::saveMeeting()
{
    Dataset *meetings = m_dm.dataset(kMeetings);
    // A refused post stops here: no composition is formed for an unsaved meeting.
    if (!meetings->post())
        return false;
    const QVariant id = meetings->value(QStringLiteral("ID"));
    // The meeting stays saved when its composition cannot be formed now:
    // having none, it is formed at its next save.
    if (compositionCount(id) == 0)
        m_dm.execWrite(QStringLiteral("spFORMATION_STRUCTURE_KOMISS"),
                       QStringLiteral("execute procedure FORMATION_STRUCTURE_KOMISS (:PID_ZASEDAN_KOMISS)"),
                       {{QStringLiteral("PID_ZASEDAN_KOMISS"), id}});
    Dataset *composition = m_dm.dataset(kComposition);
    // Refreshed when open and opened otherwise, so the composition shown follows the procedure's
    // rows.
    composition->isOpen() ? composition->refresh() : composition->open();
    return true;
}

std::optional<int> MeetingRules::nextNumber()
{
    return m_dm.nextNKomiss();
}

QList<MeetingRules::CaseFailure> MeetingRules::assignCases(const QVariantList &caseIds, const QVariant &meetingId,
                                                           const QVariant &meetingTime)
{
    // Sets both the meeting and DATA_RASS_PROT of each case from meetingTime.
    return writeCases(caseIds,
                      QStringLiteral("update REG_POST set ID_ZASEDAN_KOMISS = :MEETING, DATA_RASS_PROT = :WHEN where ID = :ID"),
                      {{QStringLiteral("MEETING"), meetingId}, {QStringLiteral("WHEN"), meetingTime}});
}

QList<MeetingRules::CaseFailure> MeetingRules::takeOffCases(const QVariantList &caseIds, const QVariant &meetingId)
{
    // Only a case still on this meeting is cleared; a case assigned elsewhere since is left on its
    // meeting.
    return writeCases(caseIds,
                      QStringLiteral("update REG_POST set ID_ZASEDAN_KOMISS = null where ID = :ID and ID_ZASEDAN_KOMISS = :MEETING"),
                      {{QStringLiteral("MEETING"), meetingId}});
}

QList<MeetingRules::CaseFailure> MeetingRules::writeCases(const QVariantList &caseIds, const QString &sql,
                                                          const QVariantMap &params)
{
    QList<CaseFailure> failures;
    for (const QVariant &id : caseIds) {
        // Each case gets its own copy of the shared parameters, with its ID added.
        QVariantMap p = params;
        p.insert(QStringLiteral("ID"), id);
        QString refusal;
        if (m_dm.execWrite(QStringLiteral("dReg_post"), sql, p, &refusal))
            continue;
        if (refusal.isEmpty())
            break;  // the connection is lost: the data module has said so, the rest cannot go either
        // Failures keep the order of caseIds.
        failures.append({id, refusal});
    }
    // Runs even when the loop stopped early, so the card shows what was written.
    rereadCaseRecord();
    return failures;
}

void MeetingRules::rereadCaseRecord()
{
    // The card's record shows the meeting written; a record being edited
    // is left to its window.
    Dataset *record = m_dm.dataset(QStringLiteral("dReg_post"));
    if (record->isOpen() && record->state() == Dataset::State::Browse)
        record->refresh();
}

QString MeetingRules::failureText(const QList<CaseFailure> &failures, bool assigning)
{
    if (failures.isEmpty())
        return QString();
    QStringList lines;
    for (const CaseFailure &f : failures) {
        const auto row = m_dm.readRow(QStringLiteral("dReg_post"), QStringLiteral("select NN from REG_POST where ID = :ID"),
                                      {{QStringLiteral("ID"), f.caseId}});
        const QVariant nn = row && !row->isEmpty() ? row->first() : QVariant();
        // A case without a number is named by its ID alone: ID 42 gives дело (ID 42); with NN 15/2
        // it gives дело № 15/2 (ID 42).
        const QString name = nn.isNull() || nn.toString().isEmpty()
                                 ? QStringLiteral("дело (ID %1)").arg(f.caseId.toString())
                                 : QStringLiteral("дело № %1 (ID %2)").arg(nn.toString(), f.caseId.toString());
        lines << name + QStringLiteral(": ") + f.reason;
    }
    // The heading follows assigning; an empty list has already returned an empty text.
    return (assigning ? QStringLiteral("Не удалось назначить на заседание комиссии:\n")
                      : QStringLiteral("Не удалось снять с заседания комиссии:\n"))
           + lines.join(QLatin1Char('\n'));
}

} // namespace zelvar
