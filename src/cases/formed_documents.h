#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace zelvar {

class TDM;

// The documents a case already has, as the proceedings pages of the card
// see them: which pages are formed, and the values a formed page shows.
// Cancelled documents (PR_OTMENA set) do not count. Database refusals are
// told by the data module; the functions then give nullopt.
class FormedDocuments
{
public:
    explicit FormedDocuments(TDM &dm);

    // Page index (SP_VID_DOC_DELO.NN_PAGE) -> the page's document was
    // corrected (PR_EDITED = 1), for every document of the case whose kind
    // has a page. With several documents of one kind, the first (the one
    // the page shows) tells.
    std::optional<QMap<int, bool>> formedPages(const QVariant &caseId);

    // The stored values of the page's document (the first document of the
    // case of the page's kind; on page 24 the one with documentId when
    // given), by the page's parameter and control names, as texts (dates
    // dd.MM.yyyy, times HH:mm) except Pr_Otlogen, DATA_OKONCH_IP,
    // ID_OSNOVAN_OKONCH_IP and IP_ID; DOC_ID is the document's ID. Values
    // of a detail row that does not exist are left out. Empty when the case
    // has no such document, and for pages without stored values. The
    // recusal's member not found, or a declension that failed, is told and
    // its value left out; the other values are given.
    std::optional<QVariantMap> storedValues(int page, const QVariant &caseId, const QVariant &documentId = {});

private:
    TDM &m_dm;
};

} // namespace zelvar
