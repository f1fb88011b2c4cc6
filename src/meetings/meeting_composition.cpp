/*
 * Keeps a cached working copy of one meeting's STRUCTURE_KOMISS rows, with each member's position
 * looked up and full name calculated from the members' directory dSp_AdmK, and a model over it for
 * the window. Edits stay pending in the copy until apply() turns each pending insert, update and
 * delete into a statement of a single unit of work, then refreshes the copy and the shared
 * dSTRUCTURE_KOMISS. open() and close() bound an editing session, and both drop changes that were
 * not applied.
 */
#include "meetings/meeting_composition.h"

#include "data/data_module.h"
#include "data/dataset.h"
#include "data/dataset_model.h"
#include "data/unit_of_work.h"

#include <QStringList>

namespace zelvar {

namespace {
const QString kId = QStringLiteral("ID");
const QString kMember = QStringLiteral("ID_SP_ZELVAR");
const QString kParticipation = QStringLiteral("PARTICIPATION");
const QString kName = QStringLiteral("mtStructure_Komiss");
} // namespace

MeetingComposition::MeetingComposition(TDM &dm)
    : m_dm(dm)
    , m_copy(std::make_unique<Dataset>(dm, kName))
{
    m_copy->setSelectSql(QStringLiteral("select ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION from STRUCTURE_KOMISS "
                                        "where ID_ZASEDAN_KOMISS = :MAS_ID order by ID"));
    m_copy->setTable(QStringLiteral("STRUCTURE_KOMISS"), QStringLiteral("GEN_STRUCTURE_KOMISS_ID"),
                     Dataset::CanInsert | Dataset::CanUpdate | Dataset::CanDelete);
    // Cached updates keep edits in the copy, where apply() later reads them as pending changes.
    m_copy->setCachedUpdates(true);
    m_copy->setFetchAll(true);
    m_copy->addMasterLink(QStringLiteral("ID_ZASEDAN_KOMISS"), QStringLiteral("MAS_ID"));
    Dataset *members = dm.dataset(QStringLiteral("dSp_AdmK"));
    // The lookup and the name calculation read the members' directory, so it is opened if it is
    // not already.
    if (!members->isOpen())
        members->open();
    m_copy->addLookup(QStringLiteral("Dolgnost"), kMember, members, kId, QStringLiteral("Naim_Dolgn"));
    // The whole name: two members may share a surname.
    m_copy->addCalculated(QStringLiteral("FIO"), [members](const Dataset &copy, int row) -> QVariant {
        const int found = members->findRow(kId, copy.value(row, kMember));
        // A member no longer in the directory gets an empty name.
        if (found < 0)
            return QVariant();
        QStringList parts;
        for (const char *column : {"FAM_AK", "NAME_AK", "OTCH_AK"})
            parts << members->value(found, QString::fromLatin1(column)).toString().trimmed();
        // Empty parts are dropped, so a surname and a first name with an empty third part join as
        // two words with one space.
        parts.removeAll(QString());
        return parts.join(QLatin1Char(' '));
    });
    m_model = std::make_unique<DatasetModel>(m_copy.get());
}

MeetingComposition::~MeetingComposition()
{
    close();
}

bool MeetingComposition::open(const QVariant &meetingId)
{
    m_meeting = meetingId;
    // An invalid or null id falls back to the current meeting, or to no meeting at all when
    // dSpisok_Komiss has no current row.
    if (!m_meeting.isValid() || m_meeting.isNull()) {
        Dataset *meetings = m_dm.dataset(QStringLiteral("dSpisok_Komiss"));
        m_meeting = meetings->currentRow() >= 0 ? meetings->value(kId) : QVariant();
    }
    // Closing first discards the previous meeting's pending changes before the parameter changes.
    close();
    m_copy->setParam(QStringLiteral("MAS_ID"), m_meeting);
    return m_copy->open();
}

bool MeetingComposition::reread()
{
    return m_copy->refresh();
}

void MeetingComposition::close()
{
    if (!m_copy->isOpen())
        return;
    m_copy->cancel();
    m_copy->discardPending();
    m_copy->close();
}

void MeetingComposition::addMembers(const QVariantList &memberIds)
{
    for (const QVariant &member : memberIds) {
        // A refused append stops the loop; members added before it remain in the copy.
        if (!m_copy->append())
            return;
        m_copy->setValue(kMember, member);
        m_copy->setValue(kParticipation, 1);
        m_copy->post();
    }
}

void MeetingComposition::setParticipation(int row, bool takesPart)
{
    // A row outside the copy is ignored.
    if (row < 0 || row >= m_copy->rowCount())
        return;
    m_copy->setValue(row, m_copy->fieldIndex(kParticipation), takesPart ? 1 : 0);
    m_copy->post();
}

bool MeetingComposition::participates(int row) const
{
    // Only a value of exactly 1 counts as taking part; null or 0 does not.
    return m_copy->value(row, kParticipation).toInt() == 1;
}

void MeetingComposition::removeRows(const QVariantList &keys)
{
    // Posting first puts a row still being edited into the cache before the deletion.
    m_copy->post();
    m_copy->removeRows(kId, keys);
}

bool MeetingComposition::hasChanges() const
{
    return m_copy->hasPendingChanges();
}

bool MeetingComposition::apply()
{
    // A closed copy has nothing to write and counts as applied.
    if (!m_copy->isOpen())
        return true;
    m_copy->post();
    const std::vector<Dataset::PendingChange> changes = m_copy->pendingChanges();
    if (!changes.empty()) {
        const int id = m_copy->fieldIndex(kId);
        const int member = m_copy->fieldIndex(kMember);
        const int participation = m_copy->fieldIndex(kParticipation);
        UnitOfWork unit(m_dm, kName);
        for (const Dataset::PendingChange &c : changes) {
            // An inserted row has no original ID, so its current value is used; other rows use the
            // ID they were read with.
            const QVariant key = c.original.value(id).isNull() ? c.values.value(id) : c.original.value(id);
            switch (c.kind) {
            case Dataset::Pending::Insert:
                // The new ID comes from the generator, not from the copy, and the meeting is
                // m_meeting rather than the row's own column.
                unit.exec(QStringLiteral("insert into STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) "
                                         "values (gen_id(GEN_STRUCTURE_KOMISS_ID, 1), :MEETING, :MEMBER, :PARTICIPATION)"),
                          {{QStringLiteral("MEETING"), m_meeting}, {QStringLiteral("MEMBER"), c.values.value(member)},
                           {QStringLiteral("PARTICIPATION"), c.values.value(participation)}});
                break;
            case Dataset::Pending::Update:
                // Only PARTICIPATION is written on update.
                unit.exec(QStringLiteral("update STRUCTURE_KOMISS set PARTICIPATION = :PARTICIPATION where ID = :ID"),
                          {{QStringLiteral("ID"), key}, {QStringLiteral("PARTICIPATION"), c.values.value(participation)}});
                break;
            case Dataset::Pending::Delete:
                unit.exec(QStringLiteral("delete from STRUCTURE_KOMISS where ID = :ID"), {{QStringLiteral("ID"), key}});
                break;
            case Dataset::Pending::None:
                break;
            }
            // The first failed statement stops the loop; commit() below then decides the outcome.
            if (unit.failed())
                break;
        }
        if (!unit.commit())
            return false;
        // Pending changes are dropped only after a successful commit, so a refused apply can be
        // retried.
        m_copy->discardPending();
    }
    // The copy is re-read even when there was nothing to write; dSTRUCTURE_KOMISS is refreshed
    // only when open.
    m_copy->refresh();
    Dataset *shared = m_dm.dataset(QStringLiteral("dSTRUCTURE_KOMISS"));
    if (shared->isOpen())
        shared->refresh();
    return true;
}

} // namespace zelvar
