/*
 * Serves the documents window of a case. It proposes title-page dates from a case record and
 * checks dates the user typed. It reads a document's saved copy from DOC_DELO and checks a kind
 * against SP_VID_DOC_DELO. The two static members work only on what they are given; the others
 * query through the data module passed at construction, which is held by reference and so must
 * outlive this object.
 */
#include "documents/documents_of_case.h"

#include "base/date_format.h"
#include "data/data_module.h"

#include <QBuffer>

namespace zelvar::documents {

namespace {

const QString kObject = QStringLiteral("dDoc_Delo");

QString dateText(const QVariant &value)
{
    // A null or unreadable value gives an empty string, so a missing column proposes no date.
    if (value.isNull())
        return QString();
    const QDate date = value.toDate();
    return date.isValid() ? formatDate(date) : QString();
}

} // namespace

DocumentsOfCase::DocumentsOfCase(TDM &dm) : m_dm(dm) {}

DocumentsOfCase::TitlePageDates DocumentsOfCase::titlePagePresets(const QVariantMap &caseRecord)
{
    TitlePageDates dates;
    dates.begin = dateText(caseRecord.value(QStringLiteral("DATA_SOST_PROT")));
    const QVariant punishment = caseRecord.value(QStringLiteral("VID_NAKAZAN"));
    // With no punishment recorded, only the start is proposed.
    if (punishment.isNull())
        return dates;
    switch (punishment.toInt()) {
    case 0:  // warning
    case 2:  // terminated
        dates.end = dateText(caseRecord.value(QStringLiteral("DATA_POST")));
        break;
    case 1:  // fine: ends with its payment
        // A fine's case ends only when PR_OPLAT is 1; an unpaid fine leaves the end empty.
        if (caseRecord.value(QStringLiteral("PR_OPLAT")).toInt() == 1)
            dates.end = dateText(caseRecord.value(QStringLiteral("DATA_PLAT")));
        break;
    default:
        break;
    }
    return dates;
}

QString DocumentsOfCase::titlePageDateError(const QString &begin, const QString &end, bool endRequired)
{
    // The start is checked first and always; an empty end passes when it is not required.
    if (!parseDate(begin.trimmed()))
        return QStringLiteral("Некорректный ввод даты начала рассмотрения дела!");
    if (endRequired && !parseDate(end.trimmed()))
        return QStringLiteral("Некорректный ввод даты окончания рассмотрения дела!");
    return QString();
}

std::optional<QByteArray> DocumentsOfCase::savedCopy(const QVariant &documentId) const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const auto size = m_dm.readBlobTo(kObject, QStringLiteral("select \"FILE\" from DOC_DELO where ID = :ID"),
                                      {{QStringLiteral("ID"), documentId}}, buffer);
    // A failed read and an empty blob alike give nullopt, so a zero-length copy counts as none.
    if (!size || *size == 0)
        return std::nullopt;
    return buffer.data();
}

bool DocumentsOfCase::kindExists(const QVariant &kind) const
{
    // A null kind is answered without querying the database.
    if (kind.isNull())
        return false;
    const auto row = m_dm.readRow(QStringLiteral("dSp_Vid_Doc_Delo"), QStringLiteral("select ID from SP_VID_DOC_DELO where ID = :ID"),
                                  {{QStringLiteral("ID"), kind}});
    return row && !row->isEmpty();
}

} // namespace zelvar::documents
