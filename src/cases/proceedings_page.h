#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <vector>

namespace zelvar {

class Dataset;
class TDM;

namespace proceedings {

// The proceedings of a case are carried on one page per kind of document:
// the page's parameters, the case columns it shows, and the step that
// "Сформировать документ в дело" runs. Every page is one ProceedingsPage
// record of the table in proceedings_pages.cpp; the card draws them all
// with one widget and DocumentCreation runs every step with one routine.

// The rows the page's dialogs left chosen.
struct ChosenRows
{
    QVariant meeting;          // ZASEDAN_KOMISS.ID
    QVariant organ;            // SP_ORG.ID
    QVariant official;         // SP_UPOLNOM_ORG.ID (the deciding official)
    QVariant member;           // SP_ADMK.ID (the commission member)
    QVariant currentDocument;  // DOC_DELO.ID current in the documents window
    QList<int> documents;      // DOC_DELO.ID marked there, for a correction
};

// What a step reads while it checks and writes.
class StepContext
{
public:
    StepContext(TDM &dm, Dataset &record, const QVariantMap &values, const ChosenRows &chosen);

    TDM &dm;
    Dataset &record;            // the case as it now stands
    const QVariantMap &values;  // the page's values by name
    const ChosenRows &chosen;
    QVariantMap caseBefore;     // the case's columns before the step
    QHash<QString, QDateTime> dates;  // read by the checks, by parameter name(s)
    QVariant postponementOld, postponementNew;
    QVariant noticeNumber;
    QVariant documentId;        // the document the step adds
    QHash<QString, QVariant> detailIds;  // by table, the rows the step added

    QString text(const QString &name) const;
    // Neither empty nor one of the prompts of an untouched choice.
    bool isChosen(const QString &name) const;
};

using Source = std::function<QVariant(const StepContext &)>;
using Condition = std::function<bool(const StepContext &)>;

// ---- the vocabulary of the table ----
Source text(const QString &name);                  // the value's text; null when empty
Source value(const QString &name);                 // the value as it is (a key, a number)
Source mapped(const QString &name, const QVariantMap &values);  // the value's text to a value; null when unknown
Source date(const QString &name);                  // the date a check read
Source dateTime(const QString &date, const QString &time);
Source constant(const QVariant &value);
Source nothing();
Source chosenRow(QVariant ChosenRows::*row, const QString &name);  // null unless name is chosen
Source caseNow(const QString &column);
Source caseBefore(const QString &column);
Source caseDate(const QString &column);            // the date part of a date and time column
Source documentId();
Source noticeNumber();
Source postponementOld();
Source postponementNew();
// The first column of the first row of sql, with :V the value's text.
Source lookup(const QString &sql, const QString &name);

Condition valueIs(const QString &name, const QString &text);
Condition chosen(const QString &name);

struct Check
{
    enum class Kind {
        Date,          // name reads as a date
        DateTime,      // name followed by second reads as a date and time
        Chosen,        // name is chosen
        CaseValue,     // the case column name is given
        Postponement,  // the case has a postponement (a warning)
    };
    Kind kind;
    QString name;
    QString second;
    QString message;
    Condition when = {};
};

struct Assignment
{
    QString column;
    Source value;
    Condition when = {};
    bool skipNull = false;  // a null value leaves the column as it is
};

// A row of the table that belongs to the kind of document.
struct DetailRow
{
    QString table;
    QString generator;
    QString dataset;  // the shared dataset showing it, re-read afterwards
    QList<Assignment> columns;
    Condition when = {};
};

// Writes of a step that no table describes, run in the step's unit of
// work.
class StepWriter
{
public:
    explicit StepWriter(StepContext &context) : context(context) {}
    virtual ~StepWriter() = default;
    // Runs a statement in the unit; its first row, or nullopt when it
    // failed (told, and the whole step undone).
    virtual std::optional<QVariantList> exec(const QString &sql, const QVariantMap &params = {}) = 0;
    StepContext &context;
};
// False stops the step and undoes it.
using StepHook = std::function<bool(StepWriter &)>;

struct PageStep
{
    QList<Check> checks;
    StepHook prepare;                  // after the checks, before any write
    bool movesStatus = true;           // STATUS_DELO := the kind's status
    QList<Assignment> caseColumns;
    StepHook afterCase;
    enum class DocumentStatus { Kind, Case, None } documentStatus = DocumentStatus::Kind;
    Source documentDate;
    Source documentNumber;
    QList<DetailRow> details;
    StepHook afterDetails;
};

// A parameter of the page's list: a line of prompt and the value link.
struct PageParam
{
    QString name;
    QString prompt;
    QString cls;      // DATE, TIME MASK, EDIT, LIST, MENU, or empty for a dialog
    QString props;
    QString initial;
};

// A control of the page beside the parameter list.
struct PageField
{
    enum class Kind {
        Memo,          // a page value (name) in a memo
        CaseText,      // the case column name, as its editor
        CaseMemo,
        Circumstances, // COMENT_NARUSH with the pick of ID_SP_OBST_OTYAG
        CaseDate,
        DecisionDate,  // DATA_POST with "Дублировать дату рассмотрения протокола"
        CaseDateTime,
        Article,       // ID_SP_ST with the articles' directory
        Ground,        // ID_SP_ST_KOAP over the grounds of the page's group
        GroundNote,    // COMENT_PREKR with "Выбор значения из списка"
        DecisionKind,  // VID_DOC
        Attendance,    // PR_YAVKA_NARUSHIT
        Punishment,    // VID_NAKAZAN
        Flag,          // a 0/1 column as a check box
        RepeatFlag,    // PR_POVTOR_NARUSH with "Проверить на повторность"
        Money,         // SUMM_SHTRAF
        PaidSum,       // the paid sum with "Ввод сумм платежей"
        Kbk,           // ID_SP_KBK
        Recipient,     // ID_SP_POLUCHAT (ОКТМО)
        Uin,           // UIN with its generator
        ExaminedDocuments,  // the button of the examined documents
        PostponementReason, // Pr_Otlogen over SP_PR_OTLOGEN_RASS
        EnforcementEnd,     // the end of enforcement proceedings (IP row)
    };
    Kind kind;
    QString name;
    QString caption;
    bool readOnly = false;
};

struct ProceedingsPage
{
    int index = -1;            // SP_VID_DOC_DELO.NN_PAGE
    QString caption;           // the item of the list
    QString title;             // the page's group box
    QList<PageParam> params;
    QList<PageField> fields;
    int groundsGroup = -1;     // GROUP_OSNOVAN of the grounds offered, or -1
    bool hasStep = true;
    PageStep step;

    // The marked-up parameter list the page's ParamList reads.
    QString markup() const;
    const PageParam *param(const QString &name) const;
};

// An item of the list: a page, or a group header (page -1).
struct ListEntry
{
    QString caption;
    int page = -1;
};

// The pages by index (0..26) and the list in its order.
const std::vector<ProceedingsPage> &pages();
const ProceedingsPage *page(int index);
const std::vector<ListEntry> &listEntries();

inline constexpr int kPageCount = 27;

// The texts of a choice not yet made.
inline const QString kChooseFromList = QStringLiteral("Выбор из списка");
inline const QString kChooseFromDirectory = QStringLiteral("Выбор из справочника");
inline const QString kEmptyDate = QStringLiteral("  .  .    ");

// The items of the person menus, which the page rewrites when chosen. The
// "o" of "Лицo" is a Latin letter: the texts are compared as they stand.
inline const QString kOffenderPerson = QStringLiteral("Лицо, в отношении которого ведется адм. производство");
inline const QString kParticipant = QStringLiteral("Лицo, участвующее в производстве по делу об АП");
inline const QString kMemberPerson = QStringLiteral("Должностное лицо, член административной комиссии");
inline const QString kReporter = QStringLiteral("Лицо, составившее протокол об АП");
inline const QString kOthers = QStringLiteral("Прочие лица (участвующее в производстве по делу, уполномоченные органы и др.)");

// The case columns a cancellation copies into OTMENA_POST.
QStringList cancelledDecisionColumns();

} // namespace proceedings
} // namespace zelvar
