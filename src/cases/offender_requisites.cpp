/*
 * Checks the codes typed on an offender form. Each code kind gets a length or pattern test, and
 * ИНН, ОГРН/ОГРНИП and bank accounts also get a check-digit test. problem() turns a kind and a
 * value into the tail of a message, which is empty when the value is right. offenderCodes() lists
 * the columns of the legal-entity or person form with their kinds. checkOffender() reads each
 * column through the given callback, trims it and stops at the first problem. The БИК is read
 * once, before the loop, and passed to every check so that the account kinds can be keyed by it.
 */
#include "cases/offender_requisites.h"

#include <QRegularExpression>
#include <QVariant>

#include <array>

namespace zelvar::requisites {

namespace {

// Only ASCII 0–9 pass. An empty string also passes, so every caller checks the length as well.
bool allDigits(const QString &s)
{
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The numeric value of the character at i. i must be in range and the character a digit; callers
// ensure this with allDigits and a length check first.
int digit(const QString &s, qsizetype i) { return s.at(i).unicode() - '0'; }

// The check digit over the first digits of s, one weight a digit.
int weightedCheck(const QString &s, const std::initializer_list<int> &weights)
{
    int sum = 0;
    qsizetype i = 0;
    for (const int w : weights)
        sum += digit(s, i++) * w;
    // Remainder mod 11, then mod 10, so a remainder of 10 gives check digit 0. For example, sum 87
    // → 87 % 11 = 10 → 10 % 10 = 0.
    return sum % 11 % 10;
}

QString digitsOnly(const QString &name, int count)
{
    return QStringLiteral("%1 состоит из %2 цифр").arg(name).arg(count);
}

} // namespace

bool innCheckDigitsAgree(const QString &s)
{
    if (!allDigits(s))
        return false;
    // Ten digits: nine weights over digits 0–8, and the result must equal digit 9.
    if (s.size() == 10)
        return weightedCheck(s, {2, 4, 10, 3, 5, 9, 4, 6, 8}) == digit(s, 9);
    // Twelve digits: the first check runs over digits 0–9 and must equal digit 10. The second runs
    // over digits 0–10, including that first check digit, and must equal digit 11.
    if (s.size() == 12)
        return weightedCheck(s, {7, 2, 4, 10, 3, 5, 9, 4, 6, 8}) == digit(s, 10)
               && weightedCheck(s, {3, 7, 2, 4, 10, 3, 5, 9, 4, 6, 8}) == digit(s, 11);
    return false;
}

bool ogrnCheckDigitAgrees(const QString &s)
{
    if (!allDigits(s) || (s.size() != 13 && s.size() != 15))
        return false;
    // All but the last digit, read as one number. That is at most 14 digits, which fits in a
    // qulonglong.
    const qulonglong body = s.left(s.size() - 1).toULongLong();
    // ОГРН uses modulus 11 and ОГРНИП uses 13. The last digit of the remainder is the check, so a
    // remainder of 12 gives 2.
    const qulonglong divisor = s.size() == 13 ? 11 : 13;
    return int(body % divisor % 10) == digit(s, s.size() - 1);
}

bool accountKeyAgrees(const QString &account, const QString &bik, bool correspondent)
{
    if (account.size() != 20 || bik.size() != 9 || !allDigits(account) || !allDigits(bik))
        return false;
    // An account at a bank is keyed by the last three digits of its БИК;
    // one at a settlement centre of the central bank (БИК ending 000, 001
    // or 002), and every correspondent account, by "0" and the БИК's fifth
    // and sixth digits.
    const QString tail = bik.right(3);
    const bool centre = tail == QLatin1String("000") || tail == QLatin1String("001") || tail == QLatin1String("002");
    // The 3-digit prefix plus the 20-digit account gives 23 digits. For БИК 123456789, a bank
    // account is prefixed with 789 and a correspondent account with 056.
    const QString keyed = (correspondent || centre ? QStringLiteral("0") + bik.mid(4, 2) : tail) + account;
    static constexpr std::array<int, 3> weights{7, 1, 3};
    int sum = 0;
    for (qsizetype i = 0; i < keyed.size(); ++i)
        sum += digit(keyed, i) * weights[size_t(i % 3)];
    return sum % 10 == 0;
}

QString problem(Kind kind, const QString &value, const QString &bik)
{
    // An empty value is unknown, not wrong. checkOffender passes trimmed text, so a value of
    // blanks alone also counts as empty.
    if (value.isEmpty())
        return QString();
    switch (kind) {
    case Kind::InnOfEntity:
    case Kind::InnOfPerson: {
        const bool entity = kind == Kind::InnOfEntity;
        const int count = entity ? 10 : 12;
        // Length or non-digits fail with the message naming the expected digit count; only then is
        // the check digit tested.
        if (value.size() != count || !allDigits(value))
            return digitsOnly(entity ? QStringLiteral("ИНН юридического лица") : QStringLiteral("ИНН физического лица"), count);
        return innCheckDigitsAgree(value) ? QString() : QStringLiteral("неверное контрольное число ИНН");
    }
    case Kind::Ogrn:
    case Kind::Ogrnip: {
        const bool entity = kind == Kind::Ogrn;
        const QString name = entity ? QStringLiteral("ОГРН") : QStringLiteral("ОГРНИП");
        const int count = entity ? 13 : 15;
        if (value.size() != count || !allDigits(value))
            return digitsOnly(name, count);
        return ogrnCheckDigitAgrees(value) ? QString() : QStringLiteral("неверное контрольное число %1").arg(name);
    }
    case Kind::Kpp: {
        // Compiled once. Positions 5–6 accept only capital A–Z or digits, so lowercase letters
        // fail.
        static const QRegularExpression form(QStringLiteral("^[0-9]{4}[0-9A-Z]{2}[0-9]{3}$"));
        return form.match(value).hasMatch()
                   ? QString()
                   : QStringLiteral("КПП состоит из 9 знаков: четыре цифры, две цифры или заглавные латинские буквы, три цифры");
    }
    case Kind::Bik:
        return value.size() == 9 && allDigits(value) ? QString() : digitsOnly(QStringLiteral("БИК"), 9);
    case Kind::Account:
    case Kind::CorrAccount: {
        if (value.size() != 20 || !allDigits(value))
            return digitsOnly(QStringLiteral("номер счета"), 20);
        // problem() returns empty for an empty БИК, so the empty case needs its own test here. On
        // the legal-entity form a malformed БИК is refused at its own field, which comes earlier
        // in the list.
        if (!problem(Kind::Bik, bik).isEmpty() || bik.isEmpty())
            return QString();  // the bank is not known: its key cannot be checked
        return accountKeyAgrees(value, bik, kind == Kind::CorrAccount)
                   ? QString()
                   : QStringLiteral("номер счета не сходится с БИК %1 (неверный контрольный ключ)").arg(bik);
    }
    case Kind::Phone: {
        // Needs at least one digit, anywhere among the allowed characters. Letters and any other
        // signs fail.
        static const QRegularExpression form(QStringLiteral("^[0-9 +\\-(),;.]*[0-9][0-9 +\\-(),;.]*$"));
        return form.match(value).hasMatch()
                   ? QString()
                   : QStringLiteral("в номере телефона допускаются только цифры, пробелы, скобки и знаки «+», «-», «,», «;», «.»");
    }
    }
    // Reached only for a value outside the enum.
    return QString();
}

QList<Checked> offenderCodes(bool legalEntity)
{
    if (legalEntity)
        return {
            {QStringLiteral("TEL"), QStringLiteral("Телефон"), Kind::Phone},
            {QStringLiteral("OGRN"), QStringLiteral("ОГРН"), Kind::Ogrn},
            {QStringLiteral("INN"), QStringLiteral("ИНН"), Kind::InnOfEntity},
            {QStringLiteral("KPP"), QStringLiteral("КПП"), Kind::Kpp},
            // the bank before its accounts, which are checked by it
            {QStringLiteral("BIK"), QStringLiteral("БИК"), Kind::Bik},
            {QStringLiteral("RS"), QStringLiteral("Р/С"), Kind::Account},
            {QStringLiteral("KS"), QStringLiteral("К/С"), Kind::CorrAccount},
        };
    return {
        {QStringLiteral("DOMTEL"), QStringLiteral("Дом. телефон"), Kind::Phone},
        {QStringLiteral("TEL"), QStringLiteral("Телефон"), Kind::Phone},
        {QStringLiteral("OGRN"), QStringLiteral("ОГРНИП"), Kind::Ogrnip},
        {QStringLiteral("INN"), QStringLiteral("ИНН"), Kind::InnOfPerson},
    };
}

std::optional<Refusal> checkOffender(bool legalEntity, const std::function<QVariant(const QString &)> &value)
{
    // A null column and a column of blanks both become an empty string, which problem() accepts.
    const auto text = [&value](const QString &column) {
        const QVariant v = value(column);
        return v.isNull() ? QString() : v.toString().trimmed();
    };
    // Read once. The accounts of the legal-entity form are checked against it. The person form has
    // no accounts, so there it stays empty.
    const QString bik = legalEntity ? text(QStringLiteral("BIK")) : QString();
    for (const Checked &c : offenderCodes(legalEntity)) {
        const QString typed = text(c.column);
        const QString wrong = problem(c.kind, typed, bik);
        if (!wrong.isEmpty())
            return Refusal{c.column, QStringLiteral("Поле «%1»: «%2» — %3.").arg(c.label, typed, wrong)};
    }
    return std::nullopt;
}

} // namespace zelvar::requisites
