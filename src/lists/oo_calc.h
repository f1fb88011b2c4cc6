#pragma once

#include "app/open_office.h"

#include <QList>
#include <QStringList>

namespace zelvar::lists {

// A spreadsheet document in the office suite (LibreOffice Calc).
class TOOCalc : public TOpenOffice
{
public:
    using TOpenOffice::TOpenOffice;

    // The file, or a new empty spreadsheet when fileName is empty.
    void OpenDocument(const QString &fileName, TOpenOM openMode = {}, TOpenMM macro = ommNever) override;

    // Writes the texts row by row from the cell (column, row) of the sheet,
    // counted from 0, each as the cell's string; empty texts leave their
    // cells empty. Throws OfficeError.
    void setStrings(int column, int row, const QList<QStringList> &rows, int sheet = 0);
    QString cellText(int column, int row, int sheet = 0);
};

} // namespace zelvar::lists
