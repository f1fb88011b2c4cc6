#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class QWidget;

namespace zelvar {
class TDM;
}

namespace zelvar::documents {

class WordSession;

// One of the output documents the case file prints for its current case.
struct CaseFileDocument
{
    enum class Before {
        Nothing,
        NoticeNumber,    // the case's notice number, drawn once per case
        BailiffsOffice,  // the office the letter goes to, chosen by the user
    };
    int kind;            // TEMPLET.ID_VID_DOC_DELO
    Before before;
    // Set to 1 in the case once the document has been shown.
    QStringList flags;
};

// The five documents, in the order of the case file's submenu.
const QList<CaseFileDocument> &caseFileDocuments();
const CaseFileDocument *caseFileDocument(int kind);

// Prints an output document of the case file's current case (the data
// module's dReg_post, which follows the case file): made from its template
// by DocumentPrinter and shown in the word-processor session, or, when
// Export_proc2 is 1, filled and shown in the office suite (OfficePrinter). The case's
// flags are written only after the document was shown, all of one command
// together; a failure writes none. The notice number is drawn only once the
// document has been made, so a failed render wastes none, and is stored at
// once with PR_DOC_OPRED_IZV, so a failure to show it loses none either.
class CaseFilePrint
{
public:
    // The bailiffs' office chosen for the covering letter (its SP_SSP.ID);
    // nullopt when the user cancels.
    using ChooseOffice = std::function<std::optional<QVariant>(QWidget *parent)>;

    enum class Result { Printed, Cancelled, Failed };

    // parent: the window the messages and the directory are shown over.
    CaseFilePrint(TDM &dm, WordSession &session, QWidget *parent = nullptr);

    // The directory "Справочник органов ФССП" opened as a chooser, unless replaced.
    void setOfficeChooser(ChooseOffice choose) { m_chooseOffice = std::move(choose); }

    Result print(int kind);

private:
    enum class Way { WordProcessor, OfficeSuite };
    // By Export_proc2; nullopt, told, for another value.
    std::optional<Way> way();
    bool chooseOffice();
    // Draws the notice number unless the case has one, and stores it.
    std::optional<QString> noticeNumber();
    bool setFlags(const QStringList &flags);
    void error(const QString &text);

    TDM &m_dm;
    WordSession &m_session;
    QWidget *m_parent;
    ChooseOffice m_chooseOffice;
};

} // namespace zelvar::documents
