/*
 * Checks the helpers that build the Russian phrases of case documents: the word for the offender
 * chosen by category, sex and grammatical case, the punishment phrase, the attendance sentence,
 * the test for article 2.9, directory names put into the case of the sentence, and typesetting
 * that joins words with no-break spaces. Each test passes literal inputs and compares either the
 * whole result or a telling piece of it. Where the result holds a no-break space, the expected
 * string is built by concatenating nb, so the literals stay readable.
 */
#include "documents/document_wording.h"

#include <gtest/gtest.h>

namespace zelvar::documents::wording {
namespace {

// The no-break space (U+00A0) that money(), punishmentGenitive() and signatureName() put between
// digit groups and between initials and surname.
const QString nb(QChar(0x00A0));

// Converting to std::string lets EXPECT_EQ compare results with the UTF-8 char literals of the
// tables and print both sides readably on failure.
std::string s(const QString &text) { return text.toStdString(); }

TEST(DocumentWording, TheWordThatFitsTheOffender)
{
    // category 2 gives the word for a citizen, 1 the word for an official, and 0 an empty word.
    // padeg is the grammatical case: 1 gives the capitalised nominative, 2 the genitive, 3 the
    // dative and 5 the instrumental. Unknown sex gives the masculine form followed by the feminine
    // in parentheses.
    const struct
    {
        int category;
        Sex sex;
        int padeg;
        const char *word;
    } cases[] = {
        {2, Sex::Male, 2, "гражданина"},          {2, Sex::Female, 2, "гражданки"},
        {2, Sex::Female, 3, "гражданке"},         {2, Sex::Male, 5, "гражданином"},
        {2, Sex::Female, 1, "Гражданка"},         {2, Sex::Unknown, 2, "гражданина (гражданки)"},
        {1, Sex::Female, 2, "должностного лица"}, {1, Sex::Male, 1, "Должностное лицо"},
        {1, Sex::Male, 3, "должностному лицу"},   {0, Sex::Male, 2, ""},
    };
    // The streamed category and padeg identify the failing row, because the table row itself is
    // not printed.
    for (const auto &c : cases)
        EXPECT_EQ(s(subjectWord(c.category, c.sex, c.padeg)), c.word) << c.category << " " << c.padeg;
    // Sex::Female gives the feminine form of the participle.
    EXPECT_EQ(s(residing(Sex::Female)), "проживающей");
}

TEST(DocumentWording, PunishmentAfterInTheFormOf)
{
    // A warning has no amount, so the sum is nullopt and only the noun in the genitive comes back.
    EXPECT_EQ(s(punishmentGenitive(Warning, std::nullopt)), "предупреждения");
    // A fine gives the sum twice. In figures 1500 becomes "1 500,00", with a no-break space
    // between thousands and a decimal comma. In words it becomes the spelled-out roubles followed
    // by "00 копеек".
    EXPECT_EQ(punishmentGenitive(Fine, Decimal::parse(QStringLiteral("1500"))),
              QStringLiteral("административного штрафа в размере 1") + nb + QStringLiteral("500,00") + nb
                  + QStringLiteral("руб. (одна тысяча пятьсот рублей 00 копеек)"));
    // Nothing imposed, or the case ended: no punishment, and no blank spaces.
    EXPECT_EQ(s(punishmentGenitive(std::nullopt, std::nullopt)), "");
    // A terminated case gives an empty string, the same as when no punishment is imposed.
    EXPECT_EQ(s(punishmentGenitive(Terminated, std::nullopt)), "");
    // Digits are grouped by three from the right and the fraction is padded to two places:
    // 1234567.5 becomes 1, 234 and 567, joined by no-break spaces, followed by ",50".
    EXPECT_EQ(money(*Decimal::parse(QStringLiteral("1234567.5"))), QStringLiteral("1") + nb + QStringLiteral("234") + nb + QStringLiteral("567,50"));
    // Below a thousand there is only one group, so no separator appears.
    EXPECT_EQ(s(money(*Decimal::parse(QStringLiteral("300")))), "300,00");
}

TEST(DocumentWording, AttendanceTellsHowAnAbsentPersonWasNotified)
{
    // The notice number and date appear in the sentence only when the person was absent.
    const Notice notice{QStringLiteral("12"), QDate(2026, 2, 1)};
    EXPECT_EQ(s(attendance(2, Sex::Female, true, notice)), "явилась");
    // Category 0 takes the neuter verb, whatever the sex.
    EXPECT_EQ(s(attendance(0, Sex::Male, true, notice)), "явилось");
    // Without a notice, absence is stated with the bare verb and no clause about notification.
    EXPECT_EQ(s(attendance(2, Sex::Male, false, std::nullopt)), "не явился");
    // With a notice, the sentence names the notice number and its date in dd.MM.yyyy form, says
    // that the case was heard in the person's absence, and cites article 25.1 of the Code.
    const QString absent = attendance(2, Sex::Female, false, notice);
    EXPECT_TRUE(absent.startsWith(QStringLiteral("не явилась, о времени и месте рассмотрения дела извещена надлежащим образом (извещение №")))
        << s(absent);
    EXPECT_TRUE(absent.contains(QStringLiteral("12 от 01.02.2026); дело рассмотрено в ее отсутствие"))) << s(absent);
    EXPECT_TRUE(absent.contains(QStringLiteral("25.1 Кодекса Российской Федерации"))) << s(absent);
    // Not known yet (a new hearing): a line to fill by hand, never the placeholder.
    EXPECT_FALSE(attendance(2, Sex::Male, std::nullopt, notice).contains(QLatin1Char('@')));
}

TEST(DocumentWording, InsignificanceIsArticleTwoNine)
{
    // The match allows an optional space after "ст." and any trailing text.
    EXPECT_TRUE(isInsignificance(QStringLiteral("ст. 2.9")));
    EXPECT_TRUE(isInsignificance(QStringLiteral("ст.2.9 КоАП РФ")));
    EXPECT_FALSE(isInsignificance(QStringLiteral("п. 2 ч. 1 ст. 24.5")));
    // "2.91" and "12.9" are refused, so the article number must be bounded on both sides. The 24.5
    // case shows that a "2" elsewhere in the text does not count.
    EXPECT_FALSE(isInsignificance(QStringLiteral("ст. 2.91")));
    EXPECT_FALSE(isInsignificance(QStringLiteral("ст. 12.9")));
}

TEST(DocumentWording, NamesFromDirectoriesTakeTheCaseOfTheSentence)
{
    // Only the surname is declined. The initials stay as they are.
    EXPECT_EQ(s(declinedName(QStringLiteral("Киселев П.А."), 2)), "Киселева П.А.");
    // A surname ending in "-ко" stays the same, while the first name and patronymic are declined.
    EXPECT_EQ(s(declinedName(QStringLiteral("Гончаренко Степан Ильич"), 2)), "Гончаренко Степана Ильича");
    // For an organisation only the first word is declined, and the rest of the name is kept word
    // for word.
    EXPECT_EQ(s(declinedName(QStringLiteral("Управление Роспотребнадзора по Краснодарскому краю"), 2)),
              "Управления Роспотребнадзора по Краснодарскому краю");
    EXPECT_EQ(s(declinedName(QStringLiteral("Управление МВД России по г. Краснодару"), 3)), "Управлению МВД России по г. Краснодару");
    // The declined first word also loses its capital letter, because it goes into the middle of a
    // sentence.
    EXPECT_EQ(s(declinedName(QStringLiteral("Лицо, в отношении которого ведется производство"), 2)),
              "лица, в отношении которого ведется производство");
    // An empty name gives an empty result for any case.
    EXPECT_EQ(s(declinedName(QString(), 2)), "");
    // officialGenitive lower-cases the post, declines the post, the court name and the surname,
    // and shortens the first name and patronymic to initials.
    EXPECT_EQ(s(officialGenitive(QStringLiteral("Судья"), QStringLiteral("Ленинский районный суд г. Краснодара"),
                                 QStringLiteral("Кузнецова"), QStringLiteral("Ольга"), QStringLiteral("Викторовна"))),
              "судьи Ленинского районного суда г. Краснодара Кузнецовой О.В.");
}

TEST(DocumentWording, TypesettingKeepsWordsTogether)
{
    // Each result has its no-break spaces replaced by "~" before comparison. A no-break space
    // follows abbreviations such as "ул.", "д." and "ст.", and joins "№" to its number. "г.р."
    // glued to a date is split into "г. р." and joined to the date. Telephone groups are joined
    // together. Spaced initials are closed up and joined to the surname on either side. A plain
    // sentence comes back unchanged.
    const struct
    {
        const char *in;
        const char *out;  // "~" stands for a non-breaking space
    } cases[] = {
        {"ул. Красная, д. 122, кв. 5", "ул.~Красная, д.~122, кв.~5"},
        {"паспорт № 481527", "паспорт №~481527"},
        {"12.04.1979г.р., г. Краснодар", "12.04.1979~г.~р., г.~Краснодар"},
        {"выдан 01.02.2000 г.", "выдан 01.02.2000~г."},
        {"тел. 8 (861) 255-12-34", "тел.~8~(861)~255-12-34"},
        {"Гречко А.В. и А. В. Гречко", "Гречко~А.В. и А.В.~Гречко"},
        {"ч. 1 ст. 20.25", "ч.~1 ст.~20.25"},
        {"Дело рассмотрено.", "Дело рассмотрено."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(s(typeset(QString::fromUtf8(c.in)).replace(nb, QStringLiteral("~"))), c.out) << c.in;
    // The initials are moved before the surname. A full first name and patronymic are first cut
    // down to initials, so both forms give the same signature.
    EXPECT_EQ(signatureName(QStringLiteral("Гречко А.В.")), QStringLiteral("А.В.") + nb + QStringLiteral("Гречко"));
    EXPECT_EQ(signatureName(QStringLiteral("Гречко Анна Викторовна")), QStringLiteral("А.В.") + nb + QStringLiteral("Гречко"));
    // A single word with no initials is returned unchanged.
    EXPECT_EQ(s(signatureName(QStringLiteral("председатель"))), "председатель");
}

} // namespace
} // namespace zelvar::documents::wording
