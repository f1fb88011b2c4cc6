#pragma once

#include "documents/document_printer.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <vector>

namespace zelvar {
class TDM;
}

namespace zelvar::documents {

// "Печать" on a proceedings page of the case card, described page by page:
// what is checked, in which order, which values the printing procedure gets
// under which names, and which printed mark of the case is set afterwards.

struct CardStep
{
    enum class Kind {
        Document,        // the page's case document; missing: the user is told to form it first
        DocumentOrPost,  // missing: the case is saved and printed without the mark
        Date,            // name reads as a date
        DateTime,        // name as a date and second as a time
        Chosen,          // name is chosen
        Postponement,    // the case has a postponement (a warning)
        ExportMode,      // Export_proc2: 0 goes on through the word processor, 1 through the office suite
        WordInstalled,
    };
    Kind kind;
    QString name;
    QString second;
    QString message;
    bool onlyWhenMotionGranted = false;  // the case's PR_HODAT is 1
};

struct CardArgument
{
    enum class Source {
        Value,             // the page's value name
        CaseColumn,        // the case column name, as the card holds it
        PostponementNote,  // COMMENT_OTLOGEN of the postponement row of the page's document
        GroundText,        // the ground of termination as shown (SP_STAT_KOAP.NAIM_ST by ID_SP_ST_KOAP)
    };
    QString argument;  // the procedure's argument
    Source source = Source::Value;
    QString name;
    bool onlyWhenMotionGranted = false;
};

struct CardPage
{
    int page = -1;        // SP_VID_DOC_DELO.NN_PAGE
    QString procedure;    // the printing procedure whose card form runs
    QList<CardStep> steps;
    QList<CardArgument> arguments;
    QString mark;         // the case's printed mark set afterwards; empty: none

    // Whether the page prints through the word processor whatever
    // Export_proc2 says.
    bool alwaysWord() const;
    bool requiresDocument() const;
};

// What the command shows instead of printing.
struct CardMessage
{
    enum class Icon { None, Error, Warning };
    QString text;
    QString caption;
    Icon icon = Icon::Error;
};

// A document to print: the request for the renderer, the mark to set once
// it is shown, and whether the case is to be saved first (a decision or
// the protocol of the hearing printed before its document was formed).
struct CardPrintJob
{
    PrintRequest request;
    QString mark;
    bool postCaseFirst = false;
    bool officeSuite = false;  // printed through the office suite, connected by the check
};

struct CardOutcome
{
    enum class Kind { Nothing, Message, Print };
    Kind kind = Kind::Nothing;
    CardMessage message;
    CardPrintJob job;
};

// Runs a page's description; shows nothing itself (the caller does) and
// writes only through postCase and markPrinted. Database refusals are told
// by the data module and end in Nothing.
class CardPrint
{
public:
    explicit CardPrint(TDM &dm);

    // Connects the office suite when a page finds Export_proc2 = 1; false
    // when it cannot be reached. Without one the office suite is missing.
    void setOfficeConnect(std::function<bool()> connect) { m_officeConnect = std::move(connect); }

    static const std::vector<CardPage> &pages();
    static const CardPage *page(int index);

    // The checks of the page against the values the user set on it (by the
    // page's parameter and memo names). The case is taken as the card holds
    // it (dReg_post) when that is the case, else as stored.
    CardOutcome prepare(int page, const QVariant &caseId, const QVariantMap &values);

    // Saves what the user entered on the card: dReg_post posted when it
    // holds the case. A record the card was editing is put back into edit,
    // so that what is typed afterwards is saved as well.
    bool postCase(const QVariant &caseId);
    // Sets the printed mark of the case to 1 and commits it. The mark is
    // written alone: an edit of the case open on the card stays open with
    // every value the card has put into it, neither saved nor lost.
    bool markPrinted(const QVariant &caseId, const QString &mark);

    // The card arguments of a kind as its formed page stores them, so that
    // a document printed outside the card reads as "Печать" prints it.
    // nullopt with error empty: the kind has no page, or its page's
    // document is not formed (the template is filled from the case as
    // stored); nullopt with error set: cannot be printed (the case or the
    // template is missing, the database refused).
    static std::optional<PrintArguments> storedArguments(TDM &dm, int kind, const QVariant &caseId, QString *error);

    static QString unknownExportModeMessage(const QString &value);
    // "Печать" on a page whose document has not been formed yet.
    static QString notFormedMessage();
    static QString firstDateMessage();
    static QString secondDateMessage();

private:
    TDM &m_dm;
    std::function<bool()> m_officeConnect;
};

} // namespace zelvar::documents
