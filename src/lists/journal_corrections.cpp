/*
 * Clears the creation or print mark of journal documents. A fixed table maps each journal row's
 * POST_DOC text to a pair of case-row fields. The row's case is located in the case file, and the
 * chosen field is set to null through dReg_post with edit and post. clearMarks asks first, works
 * on the ticked rows or the current one, and reads the journal again once at the end.
 */
#include "lists/journal_corrections.h"

#include "data/data_module.h"
#include "data/dataset.h"
#include "data/user_prompts.h"

namespace zelvar::lists {

namespace {

struct JournalDocument
{
    const char *text;
    const char *created;
    const char *printed;
};

// Each journal document text names the field set when the document is made and the field set when
// it is printed. A POST_DOC text not in this table maps to no field and is left alone.
const JournalDocument kDocuments[] = {
    {"Постановление", "PR_DOC_POST", "PR_PRINT_POST"},
    {"Извещение о вызове на комиссию", "PR_DOC_OPRED_IZV", "PR_PRINT_OPRED_IZV"},
    {"Сопроводительное письмо в ССП", "PR_DOC_SSP", "PR_PRINT_DOC_SSP"},
    {"Извещение и квитанция", "PR_IZV_KVIT", "PR_PRINT_IZV_KVIT"},
    {"Протокол рассмотрения дела", "PR_DOC_PROT_RASS", "PR_PRINT_PROT_RASS"},
};

const QString kId = QStringLiteral("ID");

} // namespace

QString journalMarkField(const QString &document, JournalMark mark)
{
    // The match is exact, so case and spaces must be the same as in the journal's text.
    for (const JournalDocument &d : kDocuments)
        if (document == QString::fromUtf8(d.text))
            return QString::fromLatin1(mark == JournalMark::Created ? d.created : d.printed);
    return QString();
}

JournalCorrections::JournalCorrections(TDM &dm, Confirm confirm)
    : m_dm(dm),
      m_confirm(std::move(confirm))
{
}

// A tickedCount of 0 means the current row alone, which gets the singular wording. For example, 3
// ticked rows give "Удалить 3 записей из журнала?".
QString JournalCorrections::question(JournalMark mark, int tickedCount)
{
    if (mark == JournalMark::Created)
        return tickedCount == 0 ? QStringLiteral("Удалить документ из журнала?")
                                : QStringLiteral("Удалить %1 записей из журнала?").arg(tickedCount);
    return tickedCount == 0 ? QStringLiteral("Удалить признак печати?")
                            : QStringLiteral("Удалить признак печати %1 записей из журнала?").arg(tickedCount);
}

int JournalCorrections::clearMarks(JournalMark mark, const QList<int> &tickedRows)
{
    Dataset *journal = m_dm.dataset(QStringLiteral("dJournal_Post"));
    // Nothing happens when the journal is closed, or when nothing is ticked and no row is current.
    // No question is asked in either case.
    if (!journal->isOpen() || (tickedRows.isEmpty() && journal->currentRow() < 0))
        return 0;
    if (!m_confirm(question(mark, int(tickedRows.size()))))
        return 0;
    int changedRows = 0;
    if (tickedRows.isEmpty()) {
        bool changed = false;
        // Only this single-row path warns about a missing case. An unknown document text returns
        // true with no change and no warning.
        if (!clearCurrent(mark, changed)) {
            m_dm.prompts().warning(QStringLiteral("протокол не найден в картотеке!"));
            return 0;
        }
        changedRows = changed ? 1 : 0;
    } else {
        // the rows are positions of the journal as read now: it is read
        // again only after the last of them
        for (const int row : tickedRows) {
            // Out-of-range indexes are skipped. setCurrentRow moves the journal, and clearCurrent
            // reads the moved journal row.
            if (row < 0 || row >= journal->rowCount())
                continue;
            journal->setCurrentRow(row);
            bool changed = false;
            if (clearCurrent(mark, changed) && changed)
                ++changedRows;
        }
    }
    reopenJournal();
    return changedRows;
}

bool JournalCorrections::clearCurrent(JournalMark mark, bool &changed)
{
    changed = false;
    Dataset *journal = m_dm.dataset(QStringLiteral("dJournal_Post"));
    Dataset *caseFile = m_dm.dataset(QStringLiteral("dSpisok_Reg_Post"));
    Dataset *record = m_dm.dataset(QStringLiteral("dReg_post"));
    const QVariant caseId = journal->value(kId);
    if (caseId.isNull() || !caseFile->isOpen() || !caseFile->locate({kId}, {caseId}))
        return false;
    const QString field = journalMarkField(journal->value(QStringLiteral("POST_DOC")).toString(), mark);
    if (field.isEmpty())
        return true;  // a document the journal does not know: nothing to clear
    if (!record->isOpen())
        record->open();
    // the case row must be the one located before anything is written to it
    if (record->currentRow() < 0 || record->value(kId).toLongLong() != caseId.toLongLong())
        return false;
    // A failed edit or setValue still returns true with changed false, so the row counts as found
    // but not as changed.
    if (!record->edit() || !record->setValue(field, QVariant()))
        return true;
    if (!record->post()) {
        // The pending edit is cancelled, so dReg_post is not left in edit state for the next row.
        record->cancel();
        return true;
    }
    changed = true;
    return true;
}

void JournalCorrections::reopenJournal()
{
    Dataset *journal = m_dm.dataset(QStringLiteral("dJournal_Post"));
    // Closing and opening again re-runs the journal's query, so the cleared marks show and the old
    // row positions no longer apply.
    journal->close();
    journal->open();
}

} // namespace zelvar::lists
