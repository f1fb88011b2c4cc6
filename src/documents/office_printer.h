#pragma once

#include "documents/document_printer.h"

#include <QString>

#include <functional>

class QWidget;

namespace zelvar {
class TDM;
}

namespace zelvar::documents {

class TOOWriter;

// Printing through the office suite (Export_proc2 = 1): the document of a
// kind made by the one renderer (the kind's template for the case's
// category, its tables and commission lists, the same values as the
// word-processor path) and filled in the office on the connected writer:
// the template loaded, its window hidden while the placeholders are
// replaced and the alternatives underlined, then shown. The call to the
// hearing (Print_Opred_Izv_OO) and the decision (Print_Post_OO) are two of
// the kinds it prints; every kind with a printing recipe prints the same
// way. The document stays open in the office for the user.
class OfficePrinter
{
public:
    // Changes the values once they are known and before the document is
    // filled (the notice number drawn only for a document that can be
    // made); false stops the print, having told why.
    using BeforeFill = std::function<bool(PlaceholderValues &values)>;

    // writer: connected. parent: the window messages are shown over.
    OfficePrinter(TDM &dm, TOOWriter &writer, QWidget *parent = nullptr);

    // True when the document was shown; else error() says why (empty when
    // beforeFill stopped it).
    bool print(const PrintRequest &request, const BeforeFill &beforeFill = {});

    QString error() const { return m_error; }
    DocumentPrinter::Failure failure() const { return m_failure; }

private:
    bool fail(const QString &text, DocumentPrinter::Failure failure = DocumentPrinter::Failure::Render);

    TDM &m_dm;
    TOOWriter &m_writer;
    QWidget *m_parent;
    QString m_error;
    DocumentPrinter::Failure m_failure = DocumentPrinter::Failure::None;
};

// What the user is told when the office suite cannot be reached.
QString officeNotInstalledText();

} // namespace zelvar::documents
