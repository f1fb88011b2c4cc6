#pragma once

#include "documents/register_description.h"
#include "documents/report_layout.h"

#include <QString>

class QPagedPaintDevice;

namespace zelvar {
class Dataset;
class TDM;
}

namespace zelvar::documents {

// What the register window's selection panel holds, as typed.
struct RegisterSelection
{
    enum class Way { OnDate, Period };
    Way way = Way::OnDate;
    QString day;                 // dd.MM.yyyy
    QString from;
    QString to;
    bool repeat = false;         // "Повторная печать": printed cases too, and no marks
};

// The commands of a register over its shared dataset, apart from any
// window: select the cases, lay the sheet out, write it, and mark the
// cases once the sheet has really been printed.
class RegisterPrint
{
public:
    RegisterPrint(TDM &dm, const RegisterDescription &description);

    const RegisterDescription &description() const { return m_description; }
    Dataset &dataset() const { return m_dataset; }

    // "Выполнить запрос": the dataset narrowed to the selection and opened.
    // A date that is not one is told and leaves the dataset closed with the
    // new condition; false then, and when the database refused.
    bool select(const RegisterSelection &selection);

    // The sheet, with the footer line set from the parameter
    // Name_Prog_OutDoc.
    ReportLayout layout();
    // Opens the dataset with its current statement if it is closed and
    // reads every row; false when the database refused.
    bool prepare();
    // Gives device the sheet's page: A4 across, margins of 10 mm.
    void preparePage(QPagedPaintDevice *device) const;
    // Paints the sheet on device (a printer or the preview), giving the
    // number of pages, or -1 with *error said.
    int render(QPagedPaintDevice *device, QString *error);
    // The sheet as a PDF file; marks nothing.
    bool writePdf(const QString &path, QString *error);

    // After the sheet was printed: every listed case marked, all in one
    // transaction or none, then the list read again (printed cases drop
    // out unless "Повторная печать"). With repeat nothing is marked.
    // False, with the error told and no mark kept, when a mark failed.
    bool markPrinted(bool repeat);

    static const QString kMarkError;

private:
    TDM &m_dm;
    const RegisterDescription &m_description;
    Dataset &m_dataset;
};

} // namespace zelvar::documents
