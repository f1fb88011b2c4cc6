#pragma once

#include "data/dataset.h"

#include <QString>
#include <QStringList>

namespace zelvar::lists {

// The value type of a navigator row. The ordinals name the types in the
// field-description files and decide which conditions and functions a row
// offers; ordinal 0 is a type the files do not know.
enum Tip : int {
    ftUnknown = 0,
    ftString = 1, ftSmallint, ftInteger, ftWord, ftBoolean, ftFloat, ftCurrency, ftBCD, ftDate, ftTime,
    ftDateTime, ftBytes, ftVarBytes, ftAutoInc, ftBlob, ftMemo, ftGraphic, ftFmtMemo, ftParadoxOle, ftDBaseOle,
    ftTypedBinary, ftCursor, ftFixedChar, ftWideString, ftLargeInt, ftADT, ftArray, ftReference, ftDataSet,
    ftOraBlob, ftOraClob, ftVariant, ftInterface, ftIDispatch,
    kTipCount
};

// "ftString" for 1; empty for ordinals outside the table.
QString tipName(int tip);
// The ordinal of a type name; 0 for a name not in the table.
int tipFromName(const QString &name);
// " (String)" for 1: what column 0 of the condition grid shows after the
// row number; empty for 0.
QString tipDescription(int tip);

// The conditions of column 6 and the functions of column 1 for a type, in
// menu order; the first entry of each clears the cell.
QStringList conditionsFor(int tip);
QStringList functionsFor(int tip);

// The type a dataset column is described by when the field descriptions
// are made from a dataset's fields.
int tipOfColumn(ColumnType type);

// Text types (string and memo family): their emptiness includes ''.
bool isTextTip(int tip);
bool isNumericTip(int tip);

// The texts of the conditions and functions.
namespace cond {
inline const QString None = QStringLiteral("без условий");
inline const QString Empty = QStringLiteral("пусто");
inline const QString NotEmpty = QStringLiteral("не пусто");
inline const QString Equal = QStringLiteral("равно");
inline const QString NotEqual = QStringLiteral("не равно");
inline const QString Greater = QStringLiteral("больше");
inline const QString Less = QStringLiteral("меньше");
inline const QString NotGreater = QStringLiteral("не больше");
inline const QString NotLess = QStringLiteral("не меньше");
inline const QString InList = QStringLiteral("из перечня");
inline const QString NotInList = QStringLiteral("вне перечня");
inline const QString InRange = QStringLiteral("в диапазоне");
inline const QString NotInRange = QStringLiteral("вне диапазона");
inline const QString Matches = QStringLiteral("совпадает");
inline const QString Contains = QStringLiteral("содержит");
inline const QString NotContains = QStringLiteral("не содержит");
inline const QString StartsWith = QStringLiteral("начинается");
inline const QString EndsWith = QStringLiteral("заканчивается");
} // namespace cond

namespace func {
inline const QString None = QStringLiteral("без условий");
inline const QString Count = QStringLiteral("кол-во");
inline const QString Sum = QStringLiteral("сумма");
} // namespace func

} // namespace zelvar::lists
