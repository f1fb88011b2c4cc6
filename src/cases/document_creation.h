#pragma once

#include "cases/proceedings_page.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace zelvar {

class TDM;

namespace proceedings {

// "Сформировать документ в дело" without widgets: checks the values of a
// proceedings page and writes what its step decides into the case record
// (dReg_post), the document (dDoc_Delo) and the detail rows, all in one
// unit of work. Every refusal is told through the data module's prompts
// and writes nothing; a failed write undoes the whole step and leaves the
// case record with the values the user typed.
class DocumentCreation
{
public:
    explicit DocumentCreation(TDM &dm);

    struct DocumentKind
    {
        int id = -1;
        QString name;
        QVariant status;  // ID_STATUS_DELO, null for none
    };
    // The kind of document made on the page; nullopt when there is none
    // ("Документ не найден!", told) or the database refused.
    std::optional<DocumentKind> kindOf(int page);

    // Creates the page's document from the page's values (parameter texts
    // and memos by name) and the rows its dialogs chose. Gives the new
    // document's ID; nullopt when refused or failed.
    std::optional<int> create(const ProceedingsPage &page, const QVariantMap &values, const ChosenRows &chosen);

private:
    bool check(const Check &check, StepContext &context);
    bool fitsColumns(const ProceedingsPage &page, StepContext &context);
    int columnLength(const QString &table, const QString &column);

    TDM &m_dm;
    QHash<QString, QHash<QString, int>> m_lengths;  // by table, text columns' lengths
};

} // namespace proceedings
} // namespace zelvar
