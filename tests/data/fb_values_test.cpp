// Values of every type the schema uses go to the database and come back
// unchanged, through named parameters and the WIN1251 conversion.
#include "base/decimal.h"
#include "data/fb/error.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "base/win1251.h"
#include "support/test_database.h"

#include <QDate>
#include <QDateTime>
#include <QRandomGenerator>
#include <QTime>

#include <gtest/gtest.h>

using namespace zelvar::test;
using zelvar::Decimal;

namespace {

// The table has one column of each type used. The suite creates it once, and each test attaches
// anew and empties it.
class ValuesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        auto a = TestDatabase::instance().attach();
        run(*a, QStringLiteral(
                    "create table T_VALUES (ID integer not null primary key, S smallint, I integer, "
                    "B bigint, M numeric(15,2), D date, T time, TS timestamp, V varchar(100), "
                    "C char(5), TB blob sub_type text, BB blob sub_type binary)"));
    }

    void SetUp() override
    {
        att = TestDatabase::instance().attach();
        run(*att, QStringLiteral("delete from T_VALUES"));
    }

    // Returns the eleven values of one row in column order S to BB, or an empty list when no row
    // has that ID. The lowercase "id" binds :ID because parameter names ignore case.
    QVariantList readBack(int id)
    {
        const auto rows = run(*att, QStringLiteral("select S, I, B, M, D, T, TS, V, C, TB, BB from T_VALUES where ID = :ID"),
                              {{QStringLiteral("id"), id}});
        return rows.empty() ? QVariantList() : rows.front();
    }

    std::unique_ptr<fb::Attachment> att;
};

// Every column has a named parameter. Those a test leaves unset are bound as NULL, so the same
// text serves full and partial rows.
const QString kInsert = QStringLiteral(
    "insert into T_VALUES (ID, S, I, B, M, D, T, TS, V, C, TB, BB) "
    "values (:ID, :S, :I, :B, :M, :D, :T, :TS, :V, :C, :TB, :BB)");

TEST_F(ValuesTest, EveryTypeRoundTrips)
{
    // The explicit length 12 keeps the leading zero byte and everything after it; without a
    // length, the array would end at that first zero byte.
    const QByteArray binary = QByteArray("\x00\x01\xFF\xFE zelvar", 12);
    const QDateTime stamp(QDate(2024, 3, 5), QTime(14, 30, 15, 250));
    // These are values at type limits: the smallest smallint, the largest integer, and a bigint
    // above 2^53 that a double cannot hold exactly. Decimal(-123456789012345, 2) is
    // -1234567890123.45, filling all 15 digits of NUMERIC(15,2). The time keeps milliseconds, 999.
    run(*att, kInsert,
        {{"ID", 1}, {"S", -32768}, {"I", 2147483647}, {"B", qlonglong(9007199254740993LL)},
         {"M", QVariant::fromValue(Decimal(-123456789012345LL, 2))}, {"D", QDate(1858, 11, 17)},
         {"T", QTime(23, 59, 59, 999)}, {"TS", stamp}, {"V", QStringLiteral("Ёжиков Пётр «№1» — тест")},
         {"C", QStringLiteral("ЖМ")}, {"TB", QStringLiteral("Текст\nв две строки")}, {"BB", binary}});

    const QVariantList row = readBack(1);
    ASSERT_EQ(row.size(), 11);
    EXPECT_EQ(row[0].toInt(), -32768);
    EXPECT_EQ(row[1].toInt(), 2147483647);
    EXPECT_EQ(row[2].toLongLong(), 9007199254740993LL);
    ASSERT_TRUE(row[3].canConvert<Decimal>());
    EXPECT_EQ(row[3].value<Decimal>().toString(), QStringLiteral("-1234567890123.45"));
    EXPECT_EQ(row[4].toDate(), QDate(1858, 11, 17));
    EXPECT_EQ(row[5].toTime(), QTime(23, 59, 59, 999));
    EXPECT_EQ(row[6].toDateTime(), stamp);
    EXPECT_EQ(row[7].toString(), QStringLiteral("Ёжиков Пётр «№1» — тест"));
    EXPECT_EQ(row[8].toString(), QStringLiteral("ЖМ   "));  // CHAR keeps its padding
    EXPECT_EQ(row[9].toString(), QStringLiteral("Текст\nв две строки"));
    EXPECT_EQ(row[10].toByteArray(), binary);
}

TEST_F(ValuesTest, NullsOfEveryTypeStayNull)
{
    // A row with every column NULL checks that absence survives each type's conversion.
    run(*att, kInsert, {{"ID", 2}});  // unset parameters are NULL
    const QVariantList row = readBack(2);
    ASSERT_EQ(row.size(), 11);
    for (int i = 0; i < row.size(); ++i)
        EXPECT_TRUE(row[i].isNull()) << "column " << i;
}

// "0,20" with a comma parses like "0.20". The stored sum is Decimal(30, 2), that is "0.30". The
// last check shows equality compares values across scales: 0.10 + 0.20 equals Decimal(3, 1).
TEST_F(ValuesTest, MoneyIsExact)
{
    run(*att, kInsert, {{"ID", 1}, {"M", QVariant::fromValue(*Decimal::parse(QStringLiteral("0.10")))}});
    run(*att, kInsert, {{"ID", 2}, {"M", QVariant::fromValue(*Decimal::parse(QStringLiteral("0,20")))}});
    const QVariant sum = scalar(*att, QStringLiteral("select sum(M) from T_VALUES"));
    ASSERT_TRUE(sum.canConvert<Decimal>());
    EXPECT_EQ(sum.value<Decimal>(), Decimal(30, 2));
    EXPECT_EQ(sum.value<Decimal>().toString(), QStringLiteral("0.30"));
    EXPECT_EQ(*Decimal::parse(QStringLiteral("0.10")) + *Decimal::parse(QStringLiteral("0.20")), Decimal(3, 1));

    // Text typed by the user reaches a NUMERIC parameter through the server's conversion.
    run(*att, kInsert, {{"ID", 3}, {"M", QStringLiteral("1521.30")}, {"D", QStringLiteral("12.03.2024")}});
    // Strings go to the server unconverted, and "12.03.2024" comes back as 12 March, so the server
    // reads the day first.
    const QVariantList row = readBack(3);
    EXPECT_EQ(row[3].value<Decimal>().toString(), QStringLiteral("1521.30"));
    EXPECT_EQ(row[4].toDate(), QDate(2024, 3, 12));
}

// A binary blob 17 bytes past 5 MiB, filled from a fixed seed so every run uses the same bytes.
// The text has 200000 numbered pieces. Both must come back byte for byte.
TEST_F(ValuesTest, BlobsOfSeveralMegabytes)
{
    QByteArray binary(5 * 1024 * 1024 + 17, Qt::Uninitialized);
    QRandomGenerator gen(42);
    for (char &c : binary)
        c = char(gen.bounded(256));
    QString text;
    for (int i = 0; i < 200000; ++i)
        text += QStringLiteral("Строка %1; ").arg(i);
    run(*att, kInsert, {{"ID", 1}, {"TB", text}, {"BB", binary}});
    const QVariantList row = readBack(1);
    EXPECT_EQ(row[9].toString(), text);
    EXPECT_EQ(row[10].toByteArray(), binary);
}

// 日 has no WIN1251 byte. The error must name the character and its code point, and the count check
// shows no row was stored.
TEST_F(ValuesTest, CharacterWithoutWin1251FormIsRefusedByName)
{
    try {
        run(*att, kInsert, {{"ID", 1}, {"V", QStringLiteral("Иванов 日")}});
        FAIL() << "the insert should have failed";
    } catch (const fb::Error &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("«日»"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("U+65E5"))) << e.message().toStdString();
    }
    EXPECT_EQ(scalar(*att, QStringLiteral("select count(*) from T_VALUES")).toInt(), 0);
}

TEST(Win1251, WholeCodePageRoundTrips)
{
    // All 256 bytes are decoded and re-encoded; getting the same bytes back means each byte maps
    // to a character that maps back to it.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(zelvar::win1251::encode(zelvar::win1251::decode(all)), all);
    EXPECT_EQ(zelvar::win1251::decode(QByteArray("\xB9\xA8\xB8\xC0\xFF")), QStringLiteral("№ЁёАя"));
}

// A nullptr expectation means parse returns an empty optional. Spaces between digits are dropped,
// a comma acts as the decimal point, and a leading + disappears. Empty text, a second point,
// trailing letters and a lone sign are refused.
TEST(DecimalParse, Cases)
{
    struct Case
    {
        const char *text;
        const char *expected;  // nullptr: refused
    };
    const Case cases[] = {
        {"1521.30", "1521.30"}, {"-0,5", "-0.5"}, {"1 234.56", "1234.56"}, {"+7", "7"},
        {"", nullptr},          {"1.2.3", nullptr}, {"12a", nullptr},     {"-", nullptr},
    };
    for (const Case &c : cases) {
        const auto d = Decimal::parse(QString::fromUtf8(c.text));
        if (!c.expected)
            EXPECT_FALSE(d.has_value()) << c.text;
        else
            EXPECT_EQ(d ? d->toString().toStdString() : std::string("<none>"), c.expected) << c.text;
    }
    // rescaled rounds halves away from zero: 12.345 gives 12.35, and -12.345 gives -12.35, not
    // -12.34.
    EXPECT_EQ(Decimal(12345, 3).rescaled(2).toString(), QStringLiteral("12.35"));
    EXPECT_EQ(Decimal(-12345, 3).rescaled(2).toString(), QStringLiteral("-12.35"));
    // Value 5 at scale 2 is padded with zeros to 0.05.
    EXPECT_EQ(Decimal(5, 2).toString(), QStringLiteral("0.05"));
}

} // namespace
