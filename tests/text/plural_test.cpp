// Nouns agreed with their number.
#include "text/plural.h"

#include <gtest/gtest.h>

using namespace zelvar::text;

// Each case pairs a count with two nouns, so both word patterns are checked on the same numbers:
// the last-digit rule, the 11–14 exception and its repeat past 100 (111, 112), and 1002 where only
// the last digits matter.
TEST(PluralTest, NounAgreesWithItsNumber)
{
    struct Case
    {
        // Signed, so the -1 row can expect the same noun form as 1, with the minus sign kept in
        // the text.
        qint64 n;
        const char *records;
        const char *characters;
    } const cases[] = {
        {0, "0 записей", "0 знаков"},       {1, "1 запись", "1 знак"},         {2, "2 записи", "2 знака"},
        {4, "4 записи", "4 знака"},         {5, "5 записей", "5 знаков"},      {11, "11 записей", "11 знаков"},
        {12, "12 записей", "12 знаков"},    {14, "14 записей", "14 знаков"},   {21, "21 запись", "21 знак"},
        {22, "22 записи", "22 знака"},      {34, "34 записи", "34 знака"},     {100, "100 записей", "100 знаков"},
        {101, "101 запись", "101 знак"},    {111, "111 записей", "111 знаков"}, {112, "112 записей", "112 знаков"},
        {1002, "1002 записи", "1002 знака"}, {-1, "-1 запись", "-1 знак"},
    };
    for (const Case &c : cases) {
        // Tags any failure below with the count, since every table row otherwise fails with the
        // same message.
        SCOPED_TRACE(c.n);
        EXPECT_EQ(countOf(c.n, nouns::records), QString::fromUtf8(c.records));
        EXPECT_EQ(countOf(c.n, nouns::characters), QString::fromUtf8(c.characters));
    }
    // Bytes are checked apart because its many-form has no ending: 5 байт against 3 байта.
    EXPECT_EQ(countOf(3, nouns::bytes), QStringLiteral("3 байта"));
    EXPECT_EQ(countOf(5, nouns::bytes), QStringLiteral("5 байт"));
}
