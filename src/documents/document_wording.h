#pragma once

#include "base/decimal.h"

#include <QDate>
#include <QString>

#include <optional>

// How the documents word what the case holds: the words that fit the
// offender, the punishment, the attendance, names from the directories in
// the case a sentence needs, and Russian typesetting of the values. Pure
// functions of their arguments, apart from the declension they call.
namespace zelvar::documents::wording {

enum class Sex { Unknown, Male, Female };
Sex sexOf(const QString &code);  // "М", "Ж", anything else unknown

// REG_POST.NARUSHEN: 2 a natural person, 1 an official, 0 a legal entity.
// "гражданина" / "гражданки" / "должностного лица" in the case padeg (1
// nominative, capitalised for the start of a sentence; 2 genitive; 3
// dative; 5 instrumental); "гражданина (гражданки)" when the sex is not
// known. Empty for a legal entity.
QString subjectWord(int category, Sex sex, int padeg);
// "проживающего" / "проживающей".
QString residing(Sex sex);

// "1 500,00": two decimals, thousands kept apart by non-breaking spaces.
QString money(const Decimal &amount);

// VID_NAKAZAN: 0 a warning, 1 a fine, 2 termination, 3 transfer.
enum Punishment { Warning = 0, Fine = 1, Terminated = 2, Transferred = 3 };
// The punishment after "в виде" (genitive): "предупреждения", "административного
// штрафа в размере 1 500,00 руб. (одна тысяча пятьсот рублей 00 копеек)";
// empty when the case imposes none.
QString punishmentGenitive(std::optional<int> punishment, const std::optional<Decimal> &fine);

// The notice of the hearing that the case holds.
struct Notice
{
    QString number;
    QDate date;
};
// What follows "на рассмотрение дела": "явился", or "не явился, о времени и
// месте рассмотрения дела извещен надлежащим образом (извещение № 12 от
// 01.02.2026), ..."; a blank to fill by hand when attendance is not known.
QString attendance(int category, Sex sex, std::optional<bool> came, const std::optional<Notice> &notice);

// Whether a termination ground (SP_STAT_KOAP.NAIM_ST_SOCR) is the
// insignificance of the offence, article 2.9 of the Code.
bool isInsignificance(const QString &groundArticle);

// A name taken from a directory, in the case padeg (2 genitive, 3
// dative): a person's name ("Киселев П.А.", "Гончаренко Степан Ильич")
// is declined as a name, anything else as the name of a body. Texts the
// declension cannot take are given as they are.
QString declinedName(const QString &name, int padeg);

// An official outside the commission cited in the genitive: "судьи
// Ленинского районного суда г. Краснодара Кузнецовой О.В.".
QString officialGenitive(const QString &post, const QString &organ, const QString &surname, const QString &name,
                         const QString &patronymic);

// A name or post placed inside a sentence: its first letter lowered,
// unless it is an abbreviation ("ГИБДД").
QString inRunningText(const QString &text);

// A signer's name as signatures give it: "Гречко А.В." and "Гречко Анна
// Викторовна" become "А.В. Гречко" (with a non-breaking space).
QString signatureName(const QString &name);

// Russian typesetting of a value: non-breaking spaces after "№", after
// short words of addresses and references ("д. 122", "ул. Красная", "ч. 1",
// "ст. 20.25", "тел. 8 (861) …"), inside a telephone number, between
// initials and a surname, and before "г." after a year.
QString typeset(const QString &text);

} // namespace zelvar::documents::wording
