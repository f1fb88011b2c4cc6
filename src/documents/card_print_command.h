#pragma once

#include <QVariant>
#include <QVariantMap>

class QWidget;

namespace zelvar {
class TDM;
}

namespace zelvar::documents {

class WordSession;

// "Печать" of the proceedings tab of the case card: the page's checks, the
// document filled and shown in the word processor, and only then the
// case's printed mark. Any failure is told, shows nothing and marks nothing.
class CardPrintCommand
{
public:
    // True when the document was shown.
    static bool run(TDM &dm, WordSession &session, int page, const QVariant &caseId, const QVariantMap &values,
                    QWidget *parent);
};

// Gives the proceedings tab its "Печать": the page shown, with what is
// typed there, over the program's data module and word-processor session.
void registerCardPrinting();
// The same over the given ones.
void registerCardPrinting(TDM &dm, WordSession &session);

} // namespace zelvar::documents
