#pragma once

#include <QString>
#include <QStringList>

namespace zelvar::documents {

// Conversions by the office suite's own filters, run headless as
// "soffice --headless --convert-to FORMAT --outdir DIR FILE...". The office
// runs with a profile of its own under the temporary folder, so it works
// beside an office the user has open.
class OfficeConvert
{
public:
    // The office program: ZELVAR_SOFFICE, else soffice or libreoffice on
    // the path; empty when there is none.
    static QString program();

    // Converts each file to format ("pdf", "odt", "docx", ...) into folder;
    // returns the files written, in the order given. Sets error (the
    // user's message) for the files that failed, naming them.
    static QStringList convert(const QStringList &files, const QString &format, const QString &folder, QString *error);

    static QString notInstalledMessage();
};

} // namespace zelvar::documents
