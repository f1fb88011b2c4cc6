/*
 * Checks the amount-in-words conversion and the date helpers. sumInWords turns a typed amount or a
 * Decimal into roubles in words and kopecks as two digits, and gives no value for amounts out of
 * range or not numbers. The month helpers give the genitive month name with a leading space, from
 * a month number, a QDate or dd.MM.yyyy text. Impossible dates come back either as an empty
 * optional or as a TextError whose message quotes the text. The format constants and the format
 * and parse helpers are checked against fixed dates and times.
 */
#include "text/dates.h"
#include "text/sum_in_words.h"

#include <gtest/gtest.h>

using namespace zelvar::text;

namespace {

std::string show(const std::optional<QString> &s)
{
    return s ? s->toStdString() : std::string("<none>");
}

TEST(SumInWordsTest, RoublesAndKopecks)
{
    struct Row
    {
        const char *amount;
        const char16_t *words;
    };
    // The rows cover noun agreement for roubles, kopecks, thousands (feminine одна, две) and
    // millions, plus teens, which break the last-digit rule.
    const Row rows[] = {
        {"1521.30", u"одна тысяча пятьсот двадцать один рубль 30 копеек"},
        {"2000.05", u"две тысячи рублей 05 копеек"},
        {"1", u"один рубль 00 копеек"},
        {"2.01", u"два рубля 01 копейка"},
        {"5.02", u"пять рублей 02 копейки"},
        {"11.11", u"одиннадцать рублей 11 копеек"},
        {"12.12", u"двенадцать рублей 12 копеек"},
        {"14.14", u"четырнадцать рублей 14 копеек"},
        {"21.21", u"двадцать один рубль 21 копейка"},
        {"22.24", u"двадцать два рубля 24 копейки"},
        {"100.10", u"сто рублей 10 копеек"},
        {"111", u"сто одиннадцать рублей 00 копеек"},
        {"300", u"триста рублей 00 копеек"},
        {"1000", u"одна тысяча рублей 00 копеек"},
        {"4000", u"четыре тысячи рублей 00 копеек"},
        {"5000", u"пять тысяч рублей 00 копеек"},
        {"11000", u"одиннадцать тысяч рублей 00 копеек"},
        {"21000", u"двадцать одна тысяча рублей 00 копеек"},
        {"112000", u"сто двенадцать тысяч рублей 00 копеек"},
        {"1000000", u"один миллион рублей 00 копеек"},
        {"2000000", u"два миллиона рублей 00 копеек"},
        {"15000000", u"пятнадцать миллионов рублей 00 копеек"},
        {"5001001", u"пять миллионов одна тысяча один рубль 00 копеек"},
        {"999999999.99", u"девятьсот девяносто девять миллионов девятьсот девяносто девять тысяч "
                         u"девятьсот девяносто девять рублей 99 копеек"},
        // the roubles word comes even when there are no roubles
        {"0.50", u"рублей 50 копеек"},
        {"0", u"рублей 00 копеек"},
        // typed amounts; more places are rounded to whole kopecks
        {"1 521,30", u"одна тысяча пятьсот двадцать один рубль 30 копеек"},
        {"3.005", u"три рубля 01 копейка"},
        {"3.999", u"четыре рубля 00 копеек"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(show(sumInWords(QString::fromLatin1(row.amount))), show(QString::fromUtf16(row.words)))
            << row.amount;

    // Decimal(152130, 2) stands for 1521.30, so the Decimal overload must give exactly the words
    // of the first row.
    EXPECT_EQ(show(sumInWords(zelvar::Decimal(152130, 2))), show(QString::fromUtf16(rows[0].words)));
}

// Each input here must give no value: one past the top amount, a sign, a word, too many digits and
// empty text.
TEST(SumInWordsTest, OutOfRangeAndNotANumber)
{
    EXPECT_FALSE(sumInWords(QStringLiteral("1000000000")));
    // Expected to fail because rounding to whole kopecks, as 3.005 becomes 3.01 above, carries
    // this amount up to 1000000000.
    EXPECT_FALSE(sumInWords(QStringLiteral("999999999.995")));
    EXPECT_FALSE(sumInWords(QStringLiteral("-1")));
    EXPECT_FALSE(sumInWords(QStringLiteral("сто")));
    EXPECT_FALSE(sumInWords(QStringLiteral("99999999999999999")));
    EXPECT_FALSE(sumInWords(QString()));
}

TEST(DatesTest, MonthNamesInTheGenitiveWithTheirSpace)
{
    const char16_t *months[] = {u" января", u" февраля", u" марта", u" апреля", u" мая", u" июня",
                                u" июля", u" августа", u" сентября", u" октября", u" ноября", u" декабря"};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(monthGenitive(m).toStdString(), QString::fromUtf16(months[m - 1]).toStdString());
        // The QDate overload must agree with the month number; the year plays no part.
        EXPECT_EQ(monthGenitive(QDate(2012, m, 1)), monthGenitive(m));
    }
    // Month numbers outside 1..12 give empty text rather than an error.
    EXPECT_TRUE(monthGenitive(0).isEmpty());
    EXPECT_TRUE(monthGenitive(13).isEmpty());

    // Text parsing accepts one-digit day and month and ignores spaces around the date; 29.02.2012
    // is valid because 2012 is a leap year.
    EXPECT_EQ(show(monthGenitiveOfText(QStringLiteral("05.05.2012"))), " мая");
    EXPECT_EQ(show(monthGenitiveOfText(QStringLiteral("5.5.2012"))), " мая");
    EXPECT_EQ(show(monthGenitiveOfText(QStringLiteral(" 29.02.2012 "))), " февраля");
}

TEST(DatesTest, TextThatIsNotADate)
{
    // Each text fails in a different way: a day past the month's end, 29 February in a non-leap
    // year, month 13, a word, and empty text.
    for (const char *text : {"31.02.2012", "29.02.2013", "12.13.2012", "вчера", ""}) {
        const QString t = QString::fromUtf8(text);
        EXPECT_FALSE(monthGenitiveOfText(t)) << text;
        try {
            monthGenitiveOfTextOrThrow(t);
            // Reached only when the throwing form returned instead of throwing.
            ADD_FAILURE() << text;
        } catch (const TextError &e) {
            EXPECT_EQ(e.message(), QLatin1Char('"') + t + QStringLiteral("\" - такой даты нет!"));
        }
    }
    // notADateMessage must give the same wording as the error thrown above.
    EXPECT_EQ(notADateMessage(QStringLiteral("31.02.2012")).toStdString(), "\"31.02.2012\" - такой даты нет!");
}

TEST(DatesTest, DateAndTimeFormats)
{
    // formatTime drops the seconds (9:05:30 gives 09:05), an invalid QDate formats as empty text,
    // and parseDate gives no value for text in another pattern such as ISO.
    EXPECT_STREQ(kDateFormat, "dd.MM.yyyy");
    EXPECT_STREQ(kTimeFormat, "HH:mm");
    EXPECT_EQ(formatDate(QDate(2012, 5, 5)), QStringLiteral("05.05.2012"));
    EXPECT_EQ(formatTime(QTime(9, 5, 30)), QStringLiteral("09:05"));
    EXPECT_EQ(formatDateTime(QDateTime(QDate(2012, 5, 5), QTime(14, 30))), QStringLiteral("05.05.2012 14:30"));
    EXPECT_TRUE(formatDate(QDate()).isEmpty());
    EXPECT_EQ(parseDate(QStringLiteral("05.05.2012")), QDate(2012, 5, 5));
    EXPECT_FALSE(parseDate(QStringLiteral("2012-05-05")));
}

} // namespace
