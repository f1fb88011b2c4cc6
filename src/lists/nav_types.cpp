/*
 * Maps the navigator's type ordinals to their names and descriptions through one table indexed by
 * ordinal. It also decides, for each type, which condition and function texts the grid offers.
 * tipOfColumn turns a dataset column type into an ordinal when field descriptions are built from a
 * dataset, and isTextTip and isNumericTip sort ordinals into families. Ordinal 0 and any ordinal
 * outside the table give empty text.
 */
#include "lists/nav_types.h"

namespace zelvar::lists {

namespace {

struct TipInfo
{
    const char *name;
    const char *description;
};

// Index = ordinal.
const TipInfo kTips[kTipCount] = {
    {"", ""},
    {"ftString", " (String)"},
    {"ftSmallint", " (16-bit integer field)"},
    {"ftInteger", " (Integer)"},
    {"ftWord", " (16-bit unsigned integer field)"},
    {"ftBoolean", " (Boolean)"},
    {"ftFloat", " (Float)"},
    {"ftCurrency", " (Currency)"},
    {"ftBCD", " (Binary-Coded)"},
    {"ftDate", " (Date field)"},
    {"ftTime", " (Time field)"},
    {"ftDateTime", " (Date and time field)"},
    {"ftBytes", " (Fixed number of bytes)"},
    {"ftVarBytes", " (Variable number of bytes)"},
    {"ftAutoInc", " (Auto-incrementing 32-bit integer counter field)"},
    {"ftBlob", " (Binary Large OBject field)"},
    {"ftMemo", " (Text memo field)"},
    {"ftGraphic", " (Bitmap field)"},
    {"ftFmtMemo", " (Formatted text memo field)"},
    {"ftParadoxOle", " (Paradox OLE field)"},
    {"ftDBaseOle", " (dBASE OLE field)"},
    {"ftTypedBinary", " (Typed binary field)"},
    {"ftCursor", " (Output cursor from an Oracle stored procedure)"},
    {"ftFixedChar", " (Fixed character field)"},
    {"ftWideString", " (Wide string field)"},
    {"ftLargeInt", " (Large integer field)"},
    {"ftADT", " (Abstract Data Type field)"},
    {"ftArray", " (Array field)"},
    {"ftReference", " (REF field)"},
    {"ftDataSet", " (DataSet field)"},
    {"ftOraBlob", " (BLOB fields in Oracle 8 tables)"},
    {"ftOraClob", " (CLOB fields in Oracle 8 tables)"},
    {"ftVariant", " (Data of unknown or undetermined type)"},
    {"ftInterface", " (References to interfaces (IUnknown))"},
    {"ftIDispatch", " (References to interfaces (References to IDispatch interfaces ftGuid))"},
};

// Excludes 0, whose entry is empty, along with negative and too-large ordinals, so the lookups
// never index outside kTips.
bool valid(int tip)
{
    return tip > 0 && tip < kTipCount;
}

} // namespace

QString tipName(int tip)
{
    return valid(tip) ? QString::fromLatin1(kTips[tip].name) : QString();
}

// A linear search from ordinal 1 over the trimmed name. The match is case-sensitive, so "ftstring"
// gives ftUnknown. Starting at 1 keeps an empty name from matching the empty entry 0.
int tipFromName(const QString &name)
{
    const QString n = name.trimmed();
    for (int t = 1; t < kTipCount; ++t)
        if (n == QLatin1String(kTips[t].name))
            return t;
    return ftUnknown;
}

QString tipDescription(int tip)
{
    return valid(tip) ? QString::fromLatin1(kTips[tip].description) : QString();
}

// Integer-like types and ftDate get comparison, list and range conditions; ftString gets text
// matching; ftBlob gets only contains and list. Any other type, such as ftFloat or ftMemo, gets an
// empty list.
QStringList conditionsFor(int tip)
{
    using namespace cond;
    switch (tip) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftBCD:
    case ftDate:
        return {None, Empty, NotEmpty, Equal, NotEqual, Greater, Less, NotGreater, NotLess, InList, NotInList,
                InRange, NotInRange};
    case ftString:
        return {None, Empty, NotEmpty, Matches, Contains, NotContains, StartsWith, EndsWith, InList, NotInList};
    case ftBlob:
        return {None, Contains, InList};
    default:
        return {};
    }
}

// ftString and ftDate allow counting but not summing. ftFloat is absent, so it gets an empty list.
QStringList functionsFor(int tip)
{
    switch (tip) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftBCD:
        return {func::None, func::Count, func::Sum};
    case ftString:
    case ftDate:
        return {func::None, func::Count};
    default:
        return {};
    }
}

// Float and Double both map to ftFloat, and Char and VarChar to ftString. TextBlob becomes ftMemo,
// for which conditionsFor gives no entries. Unlisted types give ftUnknown.
int tipOfColumn(ColumnType type)
{
    switch (type) {
    case ColumnType::SmallInt: return ftSmallint;
    case ColumnType::Integer: return ftInteger;
    case ColumnType::BigInt: return ftLargeInt;
    case ColumnType::Decimal: return ftBCD;
    case ColumnType::Float:
    case ColumnType::Double: return ftFloat;
    case ColumnType::Boolean: return ftBoolean;
    case ColumnType::Date: return ftDate;
    case ColumnType::Time: return ftTime;
    case ColumnType::Timestamp: return ftDateTime;
    case ColumnType::Char:
    case ColumnType::VarChar: return ftString;
    case ColumnType::TextBlob: return ftMemo;
    case ColumnType::BinaryBlob: return ftBlob;
    default: return ftUnknown;
    }
}

// ftBlob counts as text here, while ftBytes and ftVarBytes do not.
bool isTextTip(int tip)
{
    switch (tip) {
    case ftString:
    case ftBlob:
    case ftMemo:
    case ftFmtMemo:
    case ftFixedChar:
    case ftWideString:
    case ftOraClob:
        return true;
    default:
        return false;
    }
}

// ftFloat, ftCurrency, ftAutoInc and ftLargeInt are numeric here, although functionsFor gives them
// no entries.
bool isNumericTip(int tip)
{
    switch (tip) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftAutoInc:
    case ftLargeInt:
        return true;
    default:
        return false;
    }
}

} // namespace zelvar::lists
