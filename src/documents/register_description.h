#pragma once

#include "documents/report_layout.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zelvar::documents {

// A column of a register: in the window's grid and on the printed sheet.
struct RegisterColumn
{
    QString field;
    QString gridTitle;
    double width = 0;          // mm on the sheet; 0: not printed
    QStringList headerLines;   // the sheet's column title, line by line
    QString format;            // as ReportObject::format
};

// Everything that tells one register from the other; one window class,
// one selection and one report serve both.
struct RegisterDescription
{
    QString className;         // "TfPrint_reestr"
    QString caption;
    QString commandName;       // the command line's name: "protocols"
    QString dataset;           // the shared dataset of the data module
    QString dayCondition;      // with the one-day parameter
    QString dayParam;
    QString periodCondition;   // with p_date_reg1 and p_date_reg2
    QString notPrintedCondition;
    QString markProcedure;     // run with P_ID for each printed row
    QString title;             // the sheet's title
    int helpNumber = 0;
    QList<RegisterColumn> columns;
};

const QList<RegisterDescription> &registerDescriptions();
// By window class or command-line name; null when there is none.
const RegisterDescription *registerDescription(const QString &name);

// The sheet of a register: A4 landscape with its title, date, column
// titles, one row per case and the footer line "mName_Org" (whose text is
// set before printing), with the page numbers beside it.
ReportLayout registerLayout(const RegisterDescription &description);

} // namespace zelvar::documents
