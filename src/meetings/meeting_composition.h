#pragma once

#include <QList>
#include <QVariant>
#include <QVariantList>

#include <memory>

namespace zelvar {

class Dataset;
class DatasetModel;
class TDM;

// The composition of one meeting as its window edits it: the working copy
// mtStructure_Komiss of the meeting's rows of STRUCTURE_KOMISS, with the
// member's position (Dolgnost) and full name (FIO) from the members'
// directory.
// Added members, participation marks and deletions stay in the copy until
// apply() writes them all in one unit of work: all reach the database or
// none does, and a refused apply keeps them in the copy for another try.
class MeetingComposition
{
public:
    explicit MeetingComposition(TDM &dm);
    ~MeetingComposition();

    Dataset *workingCopy() const { return m_copy.get(); }
    DatasetModel *model() const { return m_model.get(); }
    const QVariant &meetingId() const { return m_meeting; }

    // Reads the rows of the meeting (the current meeting of dSpisok_Komiss
    // unless another is given).
    bool open(const QVariant &meetingId = QVariant());
    // Re-reads the rows, keeping the changes not yet applied.
    bool reread();
    // Drops the changes not applied and the rows.
    void close();

    // New rows for the members, in order, each taking part (PARTICIPATION 1).
    // A member already in the composition is added again.
    void addMembers(const QVariantList &memberIds);
    void setParticipation(int row, bool takesPart);
    bool participates(int row) const;
    // Deletes the rows whose keys are given.
    void removeRows(const QVariantList &keys);
    bool hasChanges() const;

    // Writes the copy's changes into STRUCTURE_KOMISS as one unit of work
    // and re-reads the copy and dSTRUCTURE_KOMISS. False when the database
    // refused (the data module has said why): nothing is written and the
    // changes stay in the copy.
    bool apply();

private:
    TDM &m_dm;
    std::unique_ptr<Dataset> m_copy;
    std::unique_ptr<DatasetModel> m_model;
    QVariant m_meeting;
};

} // namespace zelvar
