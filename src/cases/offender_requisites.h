#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QVariant;

namespace zelvar::requisites {

// The codes of an offender that have a fixed form, each checked by that
// form: the number of its digits and, where it has one, its check digit.
enum class Kind {
    InnOfEntity,   // ИНН of a legal entity: 10 digits, the last a check digit
    InnOfPerson,   // ИНН of a person: 12 digits, the last two check digits
    Ogrn,          // ОГРН: 13 digits, the last a check digit
    Ogrnip,        // ОГРНИП: 15 digits, the last a check digit
    Kpp,           // КПП: 4 digits, 2 digits or capital Latin letters, 3 digits
    Bik,           // БИК: 9 digits
    Account,       // a settlement account: 20 digits, its key agreeing with the БИК
    CorrAccount,   // a correspondent account: the same, keyed by the БИК's settlement centre
    Phone,         // a telephone: digits, blanks and + - ( ) , ; .
};

// What is wrong with value as a code of this kind, as the end of a
// sentence ("ИНН юридического лица состоит из 10 цифр"); empty when it is
// right. An empty value is never wrong (the code is not known). An account
// is checked against bik only when bik is itself right.
QString problem(Kind kind, const QString &value, const QString &bik = QString());

// The check digits themselves, for the codes that have them.
bool innCheckDigitsAgree(const QString &digits);
bool ogrnCheckDigitAgrees(const QString &digits);
bool accountKeyAgrees(const QString &account, const QString &bik, bool correspondent);

// The codes each offender form holds, in the order of the form.
struct Checked
{
    QString column;
    QString label;  // as the form names the field
    Kind kind;
};
QList<Checked> offenderCodes(bool legalEntity);

// The first code of the form that is wrong, with the message that names
// the field and what is wrong with it; value gives the form's values.
struct Refusal
{
    QString column;
    QString message;
};
std::optional<Refusal> checkOffender(bool legalEntity, const std::function<QVariant(const QString &column)> &value);

} // namespace zelvar::requisites
