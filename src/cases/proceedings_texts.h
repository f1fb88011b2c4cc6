#pragma once

// The texts that the proceedings pages of the case card compose from
// stored rows and from the choices made on a page. Pure functions, apart
// from reporterOfCase, which reads the case's authorised person.

#include "text/declension.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace zelvar {
class TDM;
}

namespace zelvar::proceedings {

// The offender kinds of REG_POST.NARUSHEN.
inline constexpr int kLegalEntity = 0;
inline constexpr int kOfficial = 1;
inline constexpr int kNaturalPerson = 2;

// "Заседание адм.комиссии №" + number + ", " + the meeting's date as
// dd.MM.yyyy (a QDate, a QDateTime or a text given as it is).
QString meetingText(const QVariant &number, const QVariant &date);

// The organ's name, followed by " (" + address + ")" when it has one.
QString organText(const QString &naim, const QString &adress);

// "Иванов И. П.(post, organ)": surname and initials, the bracket only when
// both the post and the organ are known; a missing name or patronymic
// leaves its initial out.
QString officialText(const QString &fam, const QString &name, const QString &otch, const QString &post,
                     const QString &organ);

// A commission member in the genitive: the post declined + ", " + the full
// name ("Фамилия Имя Отчество") declined; the name alone without a post.
text::DeclensionResult memberInGenitive(const QString &post, const QString &fullName);
// The same with the name already in the genitive (SPISOK_ADMK.FIO_RP).
text::DeclensionResult memberWithDeclinedName(const QString &post, const QString &fioRp);

// "Лицо, в отношении которого ведется адм. производство": the prefix
// ("руководителя " + NAIMUR for a legal entity, "должностного лица" for an
// official, "гражданки"/"гражданина" by SEX for a natural person) + ", " +
// the full name in the genitive; the declined name alone without a prefix.
text::DeclensionResult offenderInGenitive(int narushen, const QString &sex, const QString &naimur, const QString &fam,
                                          const QString &name, const QString &otch);

// Status + ", " + name; either alone when the other is empty.
QString personWithStatus(const QString &status, const QString &name);

// "Лицо, составившее протокол об АП": the person's surname in the genitive
// (the declined full name up to and with its first blank), " " and the
// initials, then " (" + the unit + ")" — or, without a unit, the chosen
// item's own text in the bracket. With no person (all three parts empty)
// the text is the unit, or the chosen item without one.
text::DeclensionResult reporterText(const QString &unit, const QString &fam, const QString &name, const QString &otch,
                                    const QString &chosenItem);
// The same for the authorised person of a case (REG_POST.UPOLNOM, a
// STRUCTURA row): its unit is the item of the row above it, the person its
// own item. nullopt when the database refused or the declension failed
// (both told through the data module's prompts).
std::optional<QString> reporterOfCase(TDM &dm, const QVariant &upolnomId, const QString &chosenItem);

} // namespace zelvar::proceedings
