#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace zelvar::lists {

// A cell as the spreadsheet types it, so numbers and sums stay numbers.
struct ExportCell
{
    enum class Kind { Text, Number, Money, Date, DateTime };
    Kind kind = Kind::Text;
    QString text;         // Text; also what the other kinds show in the list
    double number = 0;    // Number, Money
    QDateTime when;       // Date, DateTime
};

// A table to export: its column titles, its row count and the display
// text of each cell; typed, when set, gives the spreadsheet's cells.
struct ExportTable
{
    QStringList titles;
    int rows = 0;
    std::function<QString(int row, int column)> cell;
    std::function<ExportCell(int row, int column)> typed;
};

// Called as rows are written; false cancels the export.
using ExportProgress = std::function<bool(int done, int total)>;

// The spreadsheet form of a list: sheet "Результат запроса", the setting
// name in row 1, the titles and rows from row 2, the page number at the
// right of the page header, the footer text at the right of the page
// footer and the signature line (if any) three rows below the last row.
// Written row by row, so that the memory used does not grow with the rows.
struct XlsxTexts
{
    QString settingName;
    QString footerRight;
    QString signature;  // empty: no signature line
};
bool writeXlsx(const QString &path, const ExportTable &table, const XlsxTexts &texts, const ExportProgress &progress,
               QString *error);

class TOOCalc;

// The office-suite form of a list, written into the spreadsheet open in
// the office: every cell from B2 (column A and row 1 stay empty), no
// titles, each as its text. False when progress cancels it. Throws
// OfficeError.
bool writeCalc(TOOCalc &calc, const ExportTable &table, const ExportProgress &progress);

} // namespace zelvar::lists
