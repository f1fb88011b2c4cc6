#pragma once

// The grammar behind the declension functions: endings of the cases and the
// tables that choose them from the ending of a word in the nominative.
// Words are looked up by their key: lower case, with "ё" read as "е".

#include "text/declension.h"

#include <QString>
#include <QStringView>

#include <array>

namespace zelvar::text::rules {

// How the four oblique cases are made from the nominative: drop `cut`
// letters, then add the ending of the case (lower case).
struct Pattern
{
    int cut = 0;
    QStringView genitive;
    QStringView dative;
    QStringView accusative;
    QStringView instrumental;
    // A masculine word whose accusative is the genitive for a person and the
    // nominative for a thing ("главного специалиста", but "отдел").
    bool animacyAccusative = false;
};

// The forms of one word. An empty paradigm leaves the word as it is.
struct Paradigm
{
    bool declines = false;
    Pattern pattern;
    bool inanimate = false; // with pattern.animacyAccusative: accusative = nominative

    static Paradigm none() { return {}; }
    static Paradigm of(const Pattern *p, bool inanimate = false)
    {
        Paradigm r;
        if (p) {
            r.declines = true;
            r.pattern = *p;
            r.inanimate = inanimate;
        }
        return r;
    }
};

// The form of `word` (as written, any letter case) in case `c`. The letters
// that are kept keep their case; new letters take the case of the letter they
// stand in for, or of the last letter of the word.
QString inflect(QStringView word, const Paradigm &paradigm, GrammaticalCase c);
void appendInflected(QString &out, QStringView word, const Paradigm &paradigm, GrammaticalCase c);

// Lower case with "ё" read as "е".
QString fold(QStringView word);

bool isVowel(QChar c);            // lower case
bool hasCyrillic(QStringView word);

// --- personal names ---------------------------------------------------------

Paradigm surname(QStringView key, Gender gender);
// `written` is the name as written, for what the key does not keep ("ё").
Paradigm firstName(QStringView key, Gender gender, QStringView written = {});
Paradigm patronymic(QStringView key, Gender gender);

// "оглы", "кызы" and their kin: the Turkic word after the father's name.
// Returns the gender it marks, or Unknown when the word is not one of them.
Gender turkicPatronymicMarker(QStringView key);

Gender genderOfPatronymic(QStringView key);

// The gender of a first name: `known` when a list says it, otherwise a guess
// from the ending (Unknown when even that says nothing).
struct NameGender
{
    Gender gender = Gender::Unknown;
    bool known = false;
};
NameGender genderOfFirstName(QStringView key);
Gender genderOfSurname(QStringView key);

// --- names of posts, bodies and laws --------------------------------------

enum class WordGender { None, Masculine, Feminine, Neuter, Plural };

struct Adjective
{
    WordGender gender = WordGender::None; // None: not an adjective in the nominative
    const Pattern *pattern = nullptr;
};

// A full adjective or participle in the nominative ("главный", "исполняющий",
// "Административная", "Центральное"); plural ones are reported as Plural.
Adjective adjective(QStringView key);

// Whether a noun can stand as the head after adjectives of that gender, in
// the nominative: "главный специалист", "дежурная часть". A word that cannot
// ("уполномоченный полиции") leaves the last adjective as the head.
bool canBeHeadOf(QStringView key, WordGender adjectivesGender);

// The head noun of a phrase; `context` is the gender of its adjectives.
Paradigm headNoun(QStringView key, WordGender context);

// An adjective that stands for a person by itself ("уполномоченный",
// "дежурный"): before an abbreviation it is the head ("оперуполномоченный
// ОУР"), where another adjective agrees with it ("Западный ОСП").
bool isPersonAdjective(QStringView key);

// A person rather than a thing: "специалист", "инспектор", "заместитель".
bool isAnimate(QStringView key);

// The first part of a compound that never changes: "вице", "экс", "генерал"
// (in "генерал-майор"), "штаб" (in "штаб-квартира").
bool isFixedCompoundPart(QStringView key);

// The first part of a double name that never changes: "жан" (Жан-Поль),
// "абдул" (Абдул-Азиз).
bool isFixedNamePart(QStringView key);
// A title ending a double name, after which the name stays: "хан" (Ахмед-Хан).
bool isNameTitle(QStringView key);

// A known abbreviation written in capitals ("ООО", "МВД", "РФ").
bool isKnownAbbreviation(QStringView key);

// The words our rules cannot reach (fleeting vowels, stressed endings, parts
// that never change), in the format of the exceptions file.
QStringView builtinExceptions();

} // namespace zelvar::text::rules
