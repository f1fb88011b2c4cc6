#pragma once

#include "app/open_office.h"

#include <QStringList>

class QWidget;

namespace zelvar::documents {

class PlaceholderValues;

// A text document in the office suite (LibreOffice Writer).
class TOOWriter : public TOpenOffice
{
public:
    using TOpenOffice::TOpenOffice;

    // The file, or a new empty text document when fileName is empty.
    void OpenDocument(const QString &fileName, TOpenOM openMode = {}, TOpenMM macro = ommNever) override;

    // Replaces every occurrence; orpCaseSensitive matches letter case,
    // orpWholeWords whole words only. Returns the count. Throws OfficeError.
    int ReplaceAll(const QString &searchString, const QString &replaceString, TOpenRP param);

    // Underlines the anchor of the bookmark (text is not used). A missing
    // bookmark is told ("Такой метки нет") and nothing else happens.
    // Throws OfficeError.
    void InsertTextByNameWriter(const QString &text, const QString &bookmarkName, QWidget *parent = nullptr);

    // Underlines the anchor of the bookmark; false, with nothing told,
    // when it is missing. Throws OfficeError.
    bool underlineBookmark(const QString &bookmarkName);

    // Puts text at the named field: over a bookmark's text, as the content
    // of a user field of that name, or of input fields with that hint.
    // False when the document has none of them. Throws OfficeError.
    bool InsertTextAtField(const QString &name, const QString &text);

    // Fills the placeholders the document holds with values, as the
    // word-processor path fills them: a placeholder is one whatever the
    // letter case it is written in, so each spelling the document holds is
    // replaced, case-sensitively, by its value; longer placeholders before
    // the ones they begin with, the kept ones left whole; a value is never
    // searched again; line breaks in a value start paragraphs. Values are
    // worked out only for the placeholders present (and may throw what
    // they throw). Returns the number of replacements. Throws OfficeError.
    int fill(const PlaceholderValues &values, const QStringList &kept = {});

    // The main text of the document, paragraphs by "\n".
    QString text();
};

} // namespace zelvar::documents
