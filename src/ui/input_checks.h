#pragma once

#include <QDate>
#include <QString>

namespace zelvar::ui {

// The messages of typed values that cannot be stored or searched, said
// before any statement runs, naming the field.
QString tooLongText(const QString &fieldName, qsizetype length, int maxLength);
QString notADate(const QString &fieldName, const QString &text);
QString notANumber(const QString &fieldName, const QString &text);
// A date that cannot be later than today (a birth, a payment).
QString notYetCome(const QString &fieldName, const QDate &date);

} // namespace zelvar::ui
