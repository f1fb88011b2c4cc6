#pragma once

#include "documents/document_file.h"

#include <QFlags>
#include <QString>

#include <memory>
#include <stdexcept>

namespace zelvar::documents {

// A failure of the word-processor layer; the message is for the user.
class WordError : public std::runtime_error
{
public:
    explicit WordError(const QString &message);
    // head + "\n\r(Error:" + reason + ")", the form every failure of the
    // layer is reported in.
    static WordError wrapped(const QString &head, const QString &reason);
    QString message() const { return m_message; }

private:
    QString m_message;
};

enum TWordReplaceFlag {
    wrfReplaceAll = 1,
    wrfMatchCase = 2,
    wrfMatchWildcards = 4,  // Word's pattern language: not supported, ignored
    wrfReplaceOne = 8,      // only documents the intent: no wrfReplaceAll is what counts
};
Q_DECLARE_FLAGS(TWordReplaceFlags, TWordReplaceFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TWordReplaceFlags)

// The document being filled, with the operations the printing code asks
// of a word processor. It holds at most one document, made from a
// template and saved nowhere until SaveAs; dropping it drops the document.
class TWinWord
{
public:
    TWinWord();
    ~TWinWord();

    // Opens the template as a new document in place of any earlier one.
    // A file that cannot be read throws WordError with the reason.
    DocumentFile &NewDoc(const QString &templatePath);
    // Takes a document already filled (by the renderer) as the new one.
    DocumentFile &adoptDoc(std::unique_ptr<DocumentFile> document);
    int Documents_Count() const { return m_document ? 1 : 0; }
    // Null before NewDoc.
    DocumentFile *ActiveDocument() const { return m_document.get(); }

    // Searches from the selection on, ignoring case; selects what it finds.
    bool Word_StringFind(const QString &searchString);
    // Without wrfReplaceAll only the first occurrence is replaced, and it
    // stays selected for setSelectionText. Always true.
    bool Word_StringReplace(const QString &searchString, const QString &replaceString, TWordReplaceFlags flags);

    // The text of the selection replaced, of any length; it stays selected.
    void setSelectionText(const QString &text);
    void GotoBookmark(const QString &bookmark);
    void InsertText(const QString &text);
    void SaveAs(const QString &fileName);
    // Collapses the selection to the start of the document.
    void Selection_HomeKey();

private:
    DocumentFile &document() const;

    std::unique_ptr<DocumentFile> m_document;
};

} // namespace zelvar::documents
