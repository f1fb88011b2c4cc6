#pragma once

#include <QString>

#include <optional>

namespace zelvar {
class TDM;
}

namespace zelvar::documents {

// A row of the template list.
struct TemplateRow
{
    int id = 0;
    int kind = 0;      // SP_VID_DOC_DELO.ID
    int category = 0;  // NARUSHEN: 0 legal entity, 1 official, 2 natural person
    QString name;
    QString fileName;
};

// The template of a case document: the first row of the template list (in
// its order, by ID) for the document's kind and the offender's category.
class TemplateCatalog
{
public:
    explicit TemplateCatalog(TDM &dm);

    // nullopt when the list has no such row or the database refused (told).
    std::optional<TemplateRow> find(int kind, int category);

    // The template's file; empty with error set to the user's message when
    // the list has no row or the file is not in the templates folder.
    QString templateFile(int kind, int category, QString *error);

    static QString rowNotFoundMessage();
    static QString fileNotFoundMessage(const QString &fileName);

private:
    TDM &m_dm;
};

} // namespace zelvar::documents
