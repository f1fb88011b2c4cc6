/*
 * Spreadsheet operations over the office connection inherited from TOpenOffice. Opening goes
 * through load. Writing and reading cells each send one request carrying an op name and sheet,
 * column and row numbers, and a read returns the reply's text field.
 */
#include "lists/oo_calc.h"

#include <QJsonArray>

namespace zelvar::lists {

void TOOCalc::OpenDocument(const QString &fileName, TOpenOM openMode, TOpenMM macro)
{
    // An empty name opens the factory URL for a new spreadsheet; any other name is converted to a
    // URL first.
    load(fileName.isEmpty() ? QStringLiteral("private:factory/scalc") : ConvertToURL(fileName), openMode, macro);
}

void TOOCalc::setStrings(int column, int row, const QList<QStringList> &rows, int sheet)
{
    QJsonArray data;
    for (const QStringList &values : rows)
        data.append(QJsonArray::fromStringList(values));
    request({{QStringLiteral("op"), QStringLiteral("cells")},
             {QStringLiteral("sheet"), sheet},
             {QStringLiteral("column"), column},
             {QStringLiteral("row"), row},
             {QStringLiteral("rows"), data}});
}

QString TOOCalc::cellText(int column, int row, int sheet)
{
    return request({{QStringLiteral("op"), QStringLiteral("cell")},
                    {QStringLiteral("sheet"), sheet},
                    {QStringLiteral("column"), column},
                    {QStringLiteral("row"), row}})
        .value(QStringLiteral("text"))
        .toString();
}

} // namespace zelvar::lists
