/*
 * TWinWord keeps at most one DocumentFile, either opened from a template by NewDoc or taken
 * ready-made by adoptDoc. Every other call reaches it through document(), which throws WordError
 * when none is held. Failures of opening and saving come back as WordError with the library's own
 * message, while find and replace failures get the replace heading through wrapped.
 */
#include "documents/win_word.h"

namespace zelvar::documents {

namespace {

// Heading for find and replace failures; wrapped appends the reason, giving
// "<heading>\n\r(Error:<reason>)".
const QString kReplaceFailed = QStringLiteral("Ошибка замены текста шаблона документа Word!");

} // namespace

WordError::WordError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message)
{
}

WordError WordError::wrapped(const QString &head, const QString &reason)
{
    // For head "A" and reason "B" the message is "A\n\r(Error:B)".
    return WordError(head + QStringLiteral("\n\r(Error:") + reason + QLatin1Char(')'));
}

TWinWord::TWinWord() = default;
TWinWord::~TWinWord() = default;

DocumentFile &TWinWord::adoptDoc(std::unique_ptr<DocumentFile> document)
{
    m_document = std::move(document);
    return *m_document;
}

DocumentFile &TWinWord::NewDoc(const QString &templatePath)
{
    try {
        m_document = DocumentFile::open(templatePath);
    } catch (const DocumentError &e) {
        // The assignment never ran, so without this the earlier document would survive a failed
        // open; now Documents_Count is 0.
        m_document.reset();
        throw WordError(e.message());
    }
    return *m_document;
}

DocumentFile &TWinWord::document() const
{
    if (!m_document)
        throw WordError(QStringLiteral("Нет открытого документа"));
    return *m_document;
}

bool TWinWord::Word_StringFind(const QString &searchString)
{
    try {
        // A missing document is caught here too, so "Нет открытого документа" appears as the
        // reason inside the replace heading.
        return document().find(searchString, Qt::CaseInsensitive);
    } catch (const WordError &e) {
        throw WordError::wrapped(kReplaceFailed, e.message());
    } catch (const std::exception &e) {
        throw WordError::wrapped(kReplaceFailed, QString::fromStdString(e.what()));
    }
}

bool TWinWord::Word_StringReplace(const QString &searchString, const QString &replaceString, TWordReplaceFlags flags)
{
    // wrfMatchWildcards is ignored: the search is always for the literal text.
    const Qt::CaseSensitivity cs = flags.testFlag(wrfMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    try {
        if (flags.testFlag(wrfReplaceAll))
            document().replaceAll(searchString, replaceString, cs);
        else
            document().replaceFirst(searchString, replaceString, cs);
    } catch (const WordError &e) {
        throw WordError::wrapped(kReplaceFailed, e.message());
    } catch (const std::exception &e) {
        throw WordError::wrapped(kReplaceFailed, QString::fromStdString(e.what()));
    }
    return true;
}

void TWinWord::setSelectionText(const QString &text)
{
    document().setSelectionText(text);
}

void TWinWord::GotoBookmark(const QString &bookmark)
{
    // A bookmark that is absent is an error, not a silent no-op.
    if (!document().gotoBookmark(bookmark))
        throw WordError(QStringLiteral("В документе нет закладки «%1»").arg(bookmark));
}

void TWinWord::InsertText(const QString &text)
{
    // No translation here: anything thrown reaches the caller unchanged.
    document().insertText(text);
}

void TWinWord::SaveAs(const QString &fileName)
{
    try {
        document().saveAs(fileName);
    } catch (const DocumentError &e) {
        throw WordError(e.message());
    }
}

void TWinWord::Selection_HomeKey()
{
    document().home();
}

} // namespace zelvar::documents
