/*
 * Composes the texts of the proceedings pages from stored values: the meeting heading, organ and
 * official lines, and commission members, offenders and reporters in the genitive. The declining
 * helpers return a DeclensionResult and hand back a failed one unchanged, so a caller gets either
 * the whole text or the failure code. Only reporterOfCase reads the database, and it alone turns a
 * failed declension into a message to the user. Texts are put together with joinNonEmpty, so an
 * empty part is dropped along with its separator.
 */
#include "cases/proceedings_texts.h"

#include "data/data_module.h"
#include "text/name_parts.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

namespace zelvar::proceedings {

namespace {

// The grammatical case that every declension call in this file asks for, passed to declineOffice
// and declineFullName as an int.
constexpr int kGenitive = int(text::GrammaticalCase::Genitive);

using text::initial;
using text::joinNonEmpty;

// A null or invalid variant gives an empty text. A QDate or QDateTime is written as day, month and
// year. Any other type, such as a stored text, goes through toString unchanged.
QString dateText(const QVariant &date)
{
    if (date.isNull() || !date.isValid())
        return QString();
    switch (date.metaType().id()) {
    case QMetaType::QDate: return date.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    // A QDateTime loses its time of day; only the date is shown.
    case QMetaType::QDateTime: return date.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
    default: return date.toString();
    }
}

} // namespace

QString meetingText(const QVariant &number, const QVariant &date)
{
    // A null number leaves nothing between the '№' and the comma. Number 5 gives '…№5, ' followed
    // by the date; with neither number nor date the text ends in '№, '.
    const QString n = number.isNull() ? QString() : number.toString().trimmed();
    return QStringLiteral("Заседание адм.комиссии №") + n + QStringLiteral(", ") + dateText(date);
}

QString organText(const QString &naim, const QString &adress)
{
    const QString address = adress.trimmed();
    // Only the address decides whether there is a bracket. The name is trimmed in both cases, so
    // an empty name with an address gives ' (address)'.
    return address.isEmpty() ? naim.trimmed() : naim.trimmed() + QStringLiteral(" (") + address + QLatin1Char(')');
}

QString officialText(const QString &fam, const QString &name, const QString &otch, const QString &post,
                     const QString &organ)
{
    QString result = joinNonEmpty({fam, initial(name), initial(otch)}, QStringLiteral(" "));
    // The bracket is added only when both post and organ are non-blank after trimming, and it is
    // attached to the last initial with no blank before it. A post without an organ adds nothing.
    if (!post.trimmed().isEmpty() && !organ.trimmed().isEmpty())
        result += QLatin1Char('(') + post.trimmed() + QStringLiteral(", ") + organ.trimmed() + QLatin1Char(')');
    return result;
}

text::DeclensionResult memberWithDeclinedName(const QString &post, const QString &fioRp)
{
    // Without a post there is nothing to decline, and fioRp is taken as already in the genitive;
    // it is only trimmed.
    if (post.trimmed().isEmpty())
        return {text::DeclensionOk, fioRp.trimmed()};
    text::DeclensionResult declined = text::declineOffice(post.trimmed(), kGenitive);
    // A refused post declension is returned as it came, so the caller never sees a half-declined
    // text.
    if (!declined.ok())
        return declined;
    return {text::DeclensionOk, joinNonEmpty({declined.text, fioRp}, QStringLiteral(", "))};
}

text::DeclensionResult memberInGenitive(const QString &post, const QString &fullName)
{
    // simplified() collapses runs of blanks and trims the ends before declension, so stray spacing
    // in the stored name does not reach the declined text.
    const text::DeclensionResult name = text::declineFullName(fullName.simplified(), kGenitive);
    if (!name.ok())
        return name;
    return memberWithDeclinedName(post, name.text);
}

text::DeclensionResult offenderInGenitive(int narushen, const QString &sex, const QString &naimur, const QString &fam,
                                          const QString &name, const QString &otch)
{
    const QString fullName = joinNonEmpty({fam, name, otch}, QStringLiteral(" "));
    text::DeclensionResult declined{text::DeclensionOk, QString()};
    // With every name part empty, declension is skipped and the result is the prefix alone.
    if (!fullName.isEmpty()) {
        declined = text::declineFullName(fullName, kGenitive);
        if (!declined.ok())
            return declined;
    }
    QString prefix;
    switch (narushen) {
    // The outer trim removes the trailing blank of 'руководителя ' when NAIMUR is empty.
    case kLegalEntity: prefix = (QStringLiteral("руководителя ") + naimur.trimmed()).trimmed(); break;
    case kOfficial: prefix = QStringLiteral("должностного лица"); break;
    case kNaturalPerson: {
        // SEX is trimmed and upper-cased before the comparison, so a lower-case letter also
        // matches. Any other value leaves no prefix, and so does an unrecognised narushen.
        const QString s = sex.trimmed().toUpper();
        if (s == QStringLiteral("Ж"))
            prefix = QStringLiteral("гражданки");
        else if (s == QStringLiteral("М"))
            prefix = QStringLiteral("гражданина");
        break;
    }
    default: break;
    }
    return {text::DeclensionOk, joinNonEmpty({prefix, declined.text}, QStringLiteral(", "))};
}

QString personWithStatus(const QString &status, const QString &name)
{
    return joinNonEmpty({status, name}, QStringLiteral(", "));
}

text::DeclensionResult reporterText(const QString &unit, const QString &fam, const QString &name, const QString &otch,
                                    const QString &chosenItem)
{
    // The value the item starts with: the chosen item's text, replaced by
    // the unit when there is one.
    const QString value = unit.trimmed().isEmpty() ? chosenItem.trimmed() : unit.trimmed();
    const QString fullName = joinNonEmpty({fam, name, otch}, QStringLiteral(" "));
    if (fullName.isEmpty())
        return {text::DeclensionOk, value};
    const text::DeclensionResult declined = text::declineFullName(fullName, kGenitive);
    if (!declined.ok())
        return declined;
    // The surname keeps the blank that ends it and one more goes before the
    // initials; a declined name of one word is the surname whole.
    const qsizetype blank = declined.text.indexOf(QLatin1Char(' '));
    // Everything up to and including the first blank counts as the surname. For a declined
    // three-word name, the surname is its first word plus a blank; a one-word result gets a blank
    // appended.
    const QString surname = blank < 0 ? declined.text + QLatin1Char(' ') : declined.text.left(blank + 1);
    const QString initials = initial(name) + initial(otch);
    // The added blank gives two blanks between surname and initials. With no initials, the
    // surname's own trailing blank is trimmed off.
    QString result = initials.isEmpty() ? surname.trimmed() : surname + QLatin1Char(' ') + initials;
    if (!value.isEmpty())
        result += QStringLiteral(" (") + value + QLatin1Char(')');
    return {text::DeclensionOk, result};
}

std::optional<QString> reporterOfCase(TDM &dm, const QVariant &upolnomId, const QString &chosenItem)
{
    QString unit, fam, name, otch;
    // A null or invalid id skips the lookup and leaves all four parts empty, so reporterText
    // returns the chosen item alone.
    if (!upolnomId.isNull() && upolnomId.isValid()) {
        // The unit is the item of the tree row above the person's row.
        const auto row = dm.readRecord(
            QStringLiteral("qSubject_Istreb"),
            QStringLiteral("select P.NAIM_PODRAZDELEN, U.FAM_U, U.NAME_U, U.OTCH_U from STRUCTURA S "
                           "left join STRUCTURA PARENT_ROW on PARENT_ROW.ID = S.ID_PARENT "
                           "left join SP_PODRAZDELEN P on P.ID = PARENT_ROW.ID_ITEM "
                           "left join SP_UPOLNOM U on U.ID = S.ID_ITEM "
                           "where S.ID = :ID_UPOLNOM"),
            {{QStringLiteral("ID_UPOLNOM"), upolnomId}});
        // An empty result from readRecord ends the lookup with nullopt, and no message is shown at
        // this point.
        if (!row)
            return std::nullopt;
        unit = row->value(QStringLiteral("NAIM_PODRAZDELEN")).toString();
        fam = row->value(QStringLiteral("FAM_U")).toString();
        name = row->value(QStringLiteral("NAME_U")).toString();
        otch = row->value(QStringLiteral("OTCH_U")).toString();
    }
    const text::DeclensionResult result = reporterText(unit, fam, name, otch, chosenItem);
    // Unlike the other helpers, this one shows the declension failure to the user itself before
    // returning nullopt.
    if (!result.ok()) {
        dm.prompts().error(text::declensionMessage(result.code), QStringLiteral("Ошибка!"));
        return std::nullopt;
    }
    return result.text;
}

} // namespace zelvar::proceedings
