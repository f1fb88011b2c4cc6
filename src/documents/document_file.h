#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

namespace zelvar::documents {

// A document file that cannot be read or written. The message names the
// file and the reason and is meant for the user.
class DocumentError : public std::runtime_error
{
public:
    DocumentError(const QString &path, const QString &reason);
    QString path() const { return m_path; }
    QString reason() const { return m_reason; }
    QString message() const;

private:
    QString m_path;
    QString m_reason;
};

enum class DocumentFormat {
    Odt,      // OpenDocument text or template, zipped (.odt, .ott)
    FlatOdt,  // OpenDocument text as one XML file (.fodt)
    Docx,     // Office Open XML document or template (.docx, .dotx)
};

// A cell of a table: indexes from 0, in document order of the tables.
struct TableCell
{
    int table = -1;
    int row = -1;
    int column = -1;
    bool isValid() const { return table >= 0; }
};

class DocumentEngine;

// A text document held in memory and edited the way a word processor's
// automation does it: find and replace in the main text, a current
// selection, bookmarks, tables and drop-down lists, then save.
//
// Texts are searched per paragraph over its flattened text, so a
// placeholder is found however the word processor has cut it into runs or
// spans; a replacement takes the character formatting of the first
// character it replaces. In texts written into the document "^p" and line
// ends (CR LF, CR, LF) start a new paragraph, "^l" and "\v" break the line,
// "^t" and "\t" are tabs, "^^" is a caret.
class DocumentFile
{
public:
    // Reads the file; throws DocumentError for a file it cannot read.
    static std::unique_ptr<DocumentFile> open(const QString &path);
    ~DocumentFile();

    DocumentFile(const DocumentFile &) = delete;
    DocumentFile &operator=(const DocumentFile &) = delete;

    QString path() const;
    DocumentFormat format() const;

    // The main text: paragraphs joined by "\n", line breaks as "\v".
    QString text() const;

    // Searches from the start of the current selection to the end of the
    // document and on from its start; selects the occurrence found.
    bool find(const QString &what, Qt::CaseSensitivity cs);
    // Replaces every occurrence; the replaced texts are not searched again.
    // "^&" in the replacement stands for the text found. Returns the count.
    int replaceAll(const QString &what, const QString &with, Qt::CaseSensitivity cs);
    // Replaces the occurrence find() would select and selects the
    // replacement. False, with nothing changed, when there is none.
    bool replaceFirst(const QString &what, const QString &with, Qt::CaseSensitivity cs);
    // Removes every paragraph whose text holds what; a paragraph that is
    // the last one of a table cell or a frame is emptied instead, so the
    // cell stays well-formed. Returns the number of paragraphs found.
    int removeParagraphsWith(const QString &what, Qt::CaseSensitivity cs);

    QString selectionText() const;
    // Puts text in place of the selection, which then covers the new text.
    void setSelectionText(const QString &text);
    // Types text over the selection and leaves the cursor after it.
    void insertText(const QString &text);
    void underlineSelection();
    // Collapses the selection to the start of the document.
    void home();

    QStringList bookmarks() const;
    // Selects the bookmark's text (or its place); false when missing.
    bool gotoBookmark(const QString &name);
    // Writes text over the bookmark's text; false when missing.
    bool writeAtBookmark(const QString &name, const QString &text, bool underline = false);
    bool underlineBookmark(const QString &name);

    int tableCount() const;
    int rowCount(int table) const;
    int columnCount(int table) const;
    // The first cell (in document order) whose text, with blanks trimmed,
    // equals text; invalid when none.
    TableCell findCell(const QString &text, Qt::CaseSensitivity cs) const;
    QString cellText(const TableCell &cell) const;
    void setCellText(const TableCell &cell, const QString &text);
    // Adds a row at the end of the table like its last row, with empty
    // cells; returns its index.
    int appendRow(int table);

    QStringList dropDownNames() const;
    // Empty list for a missing control.
    QStringList dropDownItems(const QString &name) const;
    QString dropDownValue(const QString &name) const;
    bool setDropDownItems(const QString &name, const QStringList &items);
    bool setDropDownValue(const QString &name, const QString &value);

    // Saves over the file it was read from.
    void save();
    // Saves to path; a template saved under a document's extension (.odt,
    // .docx) becomes a document, and back. Throws DocumentError.
    void saveAs(const QString &path);

private:
    explicit DocumentFile(std::unique_ptr<DocumentEngine> engine);
    std::unique_ptr<DocumentEngine> m_engine;
};

} // namespace zelvar::documents
