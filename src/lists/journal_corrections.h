#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace zelvar {
class TDM;
}

namespace zelvar::lists {

// The two marks a journal document has in its case row.
enum class JournalMark {
    Created,  // while set, the document is in the journal
    Printed
};

// The case row's field of the mark of the journal's document (POST_DOC);
// empty for a text that names none of the journal's documents.
QString journalMarkField(const QString &document, JournalMark mark);

// The journal's two corrections over dJournal_Post: each row's case is
// located in the case file (dSpisok_Reg_Post), which dReg_post follows, and
// the mark of the row's own document is cleared through dReg_post.
class JournalCorrections
{
public:
    // The confirmation (Yes and No) the window shows; true for Yes.
    using Confirm = std::function<bool(const QString &question)>;

    JournalCorrections(TDM &dm, Confirm confirm);

    // tickedRows: the journal's ticked rows in the order ticked; when none
    // is ticked the current row is corrected. Asks first; a single row whose
    // case is not in the case file is named, among ticked rows it is passed
    // over. The journal is read again once. Gives the rows changed.
    int clearMarks(JournalMark mark, const QList<int> &tickedRows);

    static QString question(JournalMark mark, int tickedCount);

private:
    // Clears the mark of the journal's current row's document; false when
    // its case is not in the case file.
    bool clearCurrent(JournalMark mark, bool &changed);
    void reopenJournal();

    TDM &m_dm;
    Confirm m_confirm;
};

} // namespace zelvar::lists
