/*
 * Prepares the printing of a document from the case card. A fixed table lists, for each card page,
 * the checks to pass in order and the arguments to pass on. prepare finds the page's document
 * kind, the case row and the template, runs the checks against the values typed on the page, and
 * returns either a print job or a message. postCase and markPrinted write the case before and
 * after printing: through the card's dReg_post dataset when it holds the case, otherwise directly
 * in the database. storedArguments rebuilds the arguments of a formed document from the values
 * kept for it.
 */
#include "documents/card_print.h"

#include "base/date_format.h"
#include "cases/formed_documents.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "data/unit_of_work.h"
#include "documents/office_printer.h"
#include "documents/template_catalog.h"
#include "documents/word_session.h"
#include "reference/template_files.h"

#include <QFileInfo>
#include <QTime>

#include <algorithm>

namespace zelvar::documents {

namespace {

using Step = CardStep::Kind;
using From = CardArgument::Source;

const QString kErrorCaption = QStringLiteral("Ошибка!");
const QString kFirstDate = QStringLiteral("Некорректный ввод даты определения о рассмотрении дела!");
const QString kSecondDate = QStringLiteral("Некорректный ввод даты или времени\r\n вызова нарушителя на рассмотрение дела!");
const QString kTransferDate = QStringLiteral("Некорректный ввод даты определения о передаче по подведомственности!");
const QString kLetterDate = QStringLiteral("Некорректный ввод даты сопроводительного письма!");
const QString kNotFormed = QStringLiteral("Документ не сформирован. Сначала нажмите «Сформировать документ в дело».");
// The texts a choice box shows before anything is chosen; isChosen treats them as no choice.
const QString kChooseFromList = QStringLiteral("Выбор из списка");
const QString kChooseFromDirectory = QStringLiteral("Выбор из справочника");

// The case columns the pages read.
const QStringList kCaseColumns{QStringLiteral("ID"), QStringLiteral("NARUSHEN"), QStringLiteral("PR_HODAT"),
                               QStringLiteral("OBOSNOV_VOZVR"), QStringLiteral("ID_SP_ST_KOAP"), QStringLiteral("COMENT_PREKR")};

// The invalid QVariant that value() gives on an empty row also counts as null.
bool isNull(const QVariant &v) { return !v.isValid() || v.isNull(); }

// Whether dReg_post holds this case (the card's record).
bool holdsCase(const Dataset *record, const QVariant &caseId)
{
    // A closed dataset, or one with no current row, never holds the case. The IDs are compared as
    // 64-bit integers.
    return record && record->isOpen() && record->currentRow() >= 0 && !isNull(caseId)
           && record->value(QStringLiteral("ID")).toLongLong() == caseId.toLongLong();
}

// ---- the vocabulary of the table ----

CardStep document() { return {Step::Document, {}, {}, {}}; }
// Each factory builds one check. prepare runs a page's checks in the order listed, so the first
// failing one decides the message.
CardStep documentOrPost() { return {Step::DocumentOrPost, {}, {}, {}}; }
CardStep exportMode() { return {Step::ExportMode, {}, {}, {}}; }
CardStep wordInstalled() { return {Step::WordInstalled, {}, {}, {}}; }
CardStep postponement()
{
    return {Step::Postponement, {}, {}, QStringLiteral("Необходимо сформировать определение об отложении \r\n рассмотрения дела об АП!")};
}
CardStep dateStep(const QString &name, const QString &message = kFirstDate) { return {Step::Date, name, {}, message}; }
// Both the hearing date D_Rass and the time T_Rass must read. With onlyWhenGranted, the check is
// skipped unless the case's PR_HODAT is 1.
CardStep hearing(bool onlyWhenGranted = false)
{
    return {Step::DateTime, QStringLiteral("D_Rass"), QStringLiteral("T_Rass"), kSecondDate, onlyWhenGranted};
}
CardStep chosen(const QString &name, const QString &message) { return {Step::Chosen, name, {}, message}; }

// The procedure argument takes the page value of the same name.
CardArgument arg(const QString &name) { return {name, From::Value, name}; }
// The argument and the page value differ in name: arg("D_Opred", "D_Opred_Vozvr") passes the value
// of D_Opred_Vozvr as D_Opred.
CardArgument arg(const QString &argument, const QString &name) { return {argument, From::Value, name}; }
CardArgument caseColumn(const QString &argument, const QString &column) { return {argument, From::CaseColumn, column}; }

// Page numbers are the card's own and have gaps (no 10, no 18 to 20), so page() finds a page by
// its number, not its position. The last entry, when set, is the case column that markPrinted sets
// to 1 after printing.
std::vector<CardPage> makePages()
{
    std::vector<CardPage> pages;
    const QString signedBy = QStringLiteral("FIO_Opred");

    // Page 0 has no export-mode step, so it always prints through the word processor.
    pages.push_back({0, QStringLiteral("Print_Opred_Izv_Word"),
                     {document(), dateStep(QStringLiteral("D_Opred")), hearing(), wordInstalled()},
                     {arg(QStringLiteral("D_Opred")), arg(QStringLiteral("D_Rass")), arg(QStringLiteral("T_Rass")),
                      arg(QStringLiteral("Adress_Plat"), QStringLiteral("cbAdress_Plat")), arg(signedBy), arg(QStringLiteral("FIO_Izv"))},
                     QStringLiteral("PR_PRINT_OPRED_IZV")});
    pages.push_back({1, QStringLiteral("Print_Opred_Istreb_Word"),
                     {document(), dateStep(QStringLiteral("D_Opred_Istreb")), wordInstalled()},
                     {arg(QStringLiteral("tempD_Opred_Istreb"), QStringLiteral("D_Opred_Istreb")), arg(QStringLiteral("Nom_Opred_Istreb")),
                      arg(QStringLiteral("Subject_Istreb")), arg(QStringLiteral("SODERG_Istreb"), QStringLiteral("Osnov_Istreb")),
                      arg(QStringLiteral("Dop_Doc_Istreb"), QStringLiteral("Spisok_Istreb")), arg(signedBy)},
                     {}});
    // Shared by pages 2 and 22. Entries 2 and 3 are the hearing date and time, which page 2 makes
    // conditional by their index.
    const QList<CardArgument> postponementArguments{
        arg(QStringLiteral("tempD_Opred_Otlogen"), QStringLiteral("D_Opred_Otlogen")), arg(QStringLiteral("Nom_Opred_Otlogen")),
        arg(QStringLiteral("D_Rass")), arg(QStringLiteral("T_Rass")),
        {QStringLiteral("COMMENT_OTLOGEN"), From::PostponementNote, {}}, arg(signedBy)};
    {
        // A refused motion sets no new hearing: its date and time are
        // neither read nor passed.
        QList<CardArgument> arguments = postponementArguments;
        // These indexes must follow any reordering of postponementArguments.
        arguments[2].onlyWhenMotionGranted = arguments[3].onlyWhenMotionGranted = true;
        pages.push_back({2, QStringLiteral("Print_Opred_Otlogen_Word"),
                         {document(), dateStep(QStringLiteral("D_Opred_Otlogen")), hearing(true), exportMode(), wordInstalled()},
                         arguments,
                         QStringLiteral("PR_PRINT_OPRED_IZV")});
    }
    // Here the export mode and the word processor are checked before the document, so their
    // messages come first.
    pages.push_back({3, QStringLiteral("Print_Opred_Vozvrat_Word"),
                     {exportMode(), wordInstalled(), document(), dateStep(QStringLiteral("D_Opred_Vozvr"))},
                     {arg(QStringLiteral("D_Opred"), QStringLiteral("D_Opred_Vozvr")),
                      arg(QStringLiteral("Nomer_Opred_Vozvr"), QStringLiteral("Nom_Opred_Vozvr")),
                      caseColumn(QStringLiteral("Obosnov_Vozvr"), QStringLiteral("OBOSNOV_VOZVR")),
                      arg(QStringLiteral("FIO_Predsedatel"), QStringLiteral("FIO_Opred_Vozvr"))},
                     {}});
    // Pages 4, 11 and 17 print the same document with the same checks.
    const auto transfer = [&](int index) {
        return CardPage{index, QStringLiteral("Print_Opred_Podved_Word"),
                        {exportMode(), wordInstalled(), document(), dateStep(QStringLiteral("D_Opred_Podved"), kTransferDate)},
                        {arg(QStringLiteral("tempD_Opred_Podved"), QStringLiteral("D_Opred_Podved")), arg(QStringLiteral("Nom_Opred_Podved")),
                         arg(QStringLiteral("SODERG_PODVED"), QStringLiteral("Osnov_Podved")), arg(QStringLiteral("Naim_Podved")),
                         arg(signedBy)},
                        {}};
    };
    // Each decision page signs with the chairman and secretary chosen on
    // it; the change of a decision (page 14) has no chairman's list and
    // leaves the commission's own.
    const auto decision = [&](int index) {
        QList<CardArgument> signatures{arg(QStringLiteral("FIO_Secretar"))};
        if (index != 14)
            signatures.prepend(arg(QStringLiteral("FIO_Predsedatel")));
        return CardPage{index, QStringLiteral("Print_Post_Word"), {exportMode(), wordInstalled(), documentOrPost()}, signatures,
                        QStringLiteral("PR_PRINT_POST")};
    };
    pages.push_back(transfer(4));
    pages.push_back(decision(5));
    // The postponement check comes before the date, so a case with no postponement is reported
    // first.
    pages.push_back({6, QStringLiteral("Print_Opred_Privod_Word"),
                     {exportMode(), wordInstalled(), document(), postponement(),
                      dateStep(QStringLiteral("D_Opred_Privod"), QStringLiteral("Некорректный ввод даты определения\r\n о приводе лица!")),
                      chosen(QStringLiteral("User_Privod"), QStringLiteral("Не выбрано лицо, подвергнутое приводу!")),
                      chosen(QStringLiteral("Ispolnitel_Privod"), QStringLiteral("Не выбран исполнитель привода лица!"))},
                     {arg(QStringLiteral("tempD_Opred_Privod"), QStringLiteral("D_Opred_Privod")), arg(QStringLiteral("Nom_Opred_Privod")),
                      arg(QStringLiteral("User_Privod")), arg(QStringLiteral("Ispolnitel_Privod")), arg(signedBy)},
                     {}});
    // DocumentOrPost lets page 7 print before its document is formed; with no export-mode step, it
    // always uses the word processor.
    pages.push_back({7, QStringLiteral("Print_Doc_Prot_Rass_Word"),
                     {wordInstalled(), documentOrPost()},
                     {arg(QStringLiteral("FIO_Predsedatel")), arg(QStringLiteral("FIO_Secretar"))},
                     QStringLiteral("PR_PRINT_PROT_RASS")});
    pages.push_back(decision(8));
    pages.push_back(decision(9));
    pages.push_back(transfer(11));
    pages.push_back({12, QStringLiteral("Print_Izv_Kvit_Word"),
                     {exportMode(), wordInstalled(), document()},
                     {arg(QStringLiteral("Adress_Plat"), QStringLiteral("cbAdress_Plat"))},
                     QStringLiteral("PR_PRINT_IZV_KVIT")});
    pages.push_back({13, QStringLiteral("Print_Doc_SSP_Word"),
                     {exportMode(), wordInstalled(), document(), dateStep(QStringLiteral("D_Doc_FSSP"), kLetterDate),
                      chosen(QStringLiteral("FSSP"), QStringLiteral("Не выбран орган ФССП для передачи!"))},
                     {arg(QStringLiteral("D_Doc_FSSP")), arg(QStringLiteral("Nom_Doc_FSSP")), arg(QStringLiteral("FIO_Secretar"))},
                     QStringLiteral("PR_PRINT_DOC_SSP")});
    pages.push_back(decision(14));
    pages.push_back(decision(15));
    pages.push_back(decision(16));
    pages.push_back(transfer(17));
    // The ground text is looked up in SP_STAT_KOAP by the case's ID_SP_ST_KOAP, and COMENT_PREKR
    // is passed as read.
    pages.push_back({21, QStringLiteral("Print_Post_prekr_Ispoln_Word"),
                     {document(), dateStep(QStringLiteral("D_Doc_Opred_Prekr_Ispoln")), exportMode(), wordInstalled()},
                     {arg(QStringLiteral("tempD_Post_Prekr_Ispoln"), QStringLiteral("D_Doc_Opred_Prekr_Ispoln")),
                      arg(QStringLiteral("Nom_Opred_Prekr_Ispoln")),
                      {QStringLiteral("Osnovan_Prekr"), From::GroundText, QStringLiteral("ID_SP_ST_KOAP")},
                      caseColumn(QStringLiteral("Soderg_Prekr_Ispoln"), QStringLiteral("COMENT_PREKR")), arg(signedBy)},
                     {}});
    // Unlike page 2, this page always checks and passes the hearing date and time, and sets no
    // mark.
    pages.push_back({22, QStringLiteral("Print_Opred_Otlogen_Word"),
                     {document(), dateStep(QStringLiteral("D_Opred_Otlogen")), hearing(), exportMode(), wordInstalled()},
                     postponementArguments,
                     {}});
    pages.push_back({23, QStringLiteral("Print_Opred_Otvod_Word"),
                     {document(), dateStep(QStringLiteral("D_Opred_Otvod")), dateStep(QStringLiteral("D_Zayavlen_Otvod")), exportMode(),
                      wordInstalled()},
                     {arg(QStringLiteral("tempD_Opred_Otvod"), QStringLiteral("D_Opred_Otvod")), arg(QStringLiteral("Nom_Opred_Otvod")),
                      arg(QStringLiteral("Reshen_Otvod"), QStringLiteral("pr_Otvod")),
                      arg(QStringLiteral("tempD_Zayavlen_Otvod"), QStringLiteral("D_Zayavlen_Otvod")), arg(QStringLiteral("Zayavitel_Otvod")),
                      arg(QStringLiteral("FIO_Otvod"), QStringLiteral("FIO_Dolgn")), arg(QStringLiteral("Osnovan_Otvod"), QStringLiteral("Osnov_Otvod")),
                      arg(signedBy)},
                     {}});
    pages.push_back({24, QStringLiteral("Print_Opred_Ispravlen_Word"),
                     {document(), dateStep(QStringLiteral("D_Opred_Ispravlen")), exportMode(), wordInstalled()},
                     {arg(QStringLiteral("tempD_Opred_Ispravlen"), QStringLiteral("D_Opred_Ispravlen")),
                      arg(QStringLiteral("Nom_Opred_Ispravlen")), arg(QStringLiteral("Soderg_Ispravlen"), QStringLiteral("Opiski")),
                      arg(QStringLiteral("Opred_Ispravlen"), QStringLiteral("Opred_Komiss")), arg(signedBy)},
                     {}});
    pages.push_back({25, QStringLiteral("Print_Sopr_Post_Word"),
                     {exportMode(), wordInstalled(), document(), dateStep(QStringLiteral("D_Sopr_Post"), kLetterDate)},
                     {arg(QStringLiteral("tempD_Sopr_Post"), QStringLiteral("D_Sopr_Post")), arg(QStringLiteral("N_Sopr_Post")),
                      arg(QStringLiteral("Adress_Plat"), QStringLiteral("cbAdress_Plat")), arg(QStringLiteral("FIO_Secretar"))},
                     {}});
    return pages;
}

bool isChosen(const QVariant &value)
{
    // Empty or blank text counts as not chosen, and so do the two placeholder texts.
    const QString t = value.toString().trimmed();
    return !t.isEmpty() && t != kChooseFromList && t != kChooseFromDirectory;
}

// A value for a procedure argument: dates and times in the one written
// form, texts as typed; nullopt when a date or time does not read.
std::optional<QVariant> argumentValue(const QString &argument, const QVariant &value)
{
    // The argument's name decides the treatment: D_ and tempD_ arguments are dates, T_ arguments
    // times. A date that does not read gives nullopt, and buildArguments leaves the argument out.
    if (argument.startsWith(QLatin1String("D_")) || argument.startsWith(QLatin1String("tempD_"))) {
        const auto d = parseDate(value.toString());
        return d ? std::optional<QVariant>(formatDate(*d)) : std::nullopt;
    }
    if (argument.startsWith(QLatin1String("T_"))) {
        const auto t = parseTime(value.toString());
        return t ? std::optional<QVariant>(formatTime(*t)) : std::nullopt;
    }
    // A null becomes an empty string, not a null.
    return QVariant(isNull(value) ? QString() : value.toString());
}

CardMessage error(const QString &text) { return {text, kErrorCaption, CardMessage::Icon::Error}; }

CardOutcome say(const CardMessage &message)
{
    CardOutcome outcome;
    outcome.kind = CardOutcome::Kind::Message;
    outcome.message = message;
    return outcome;
}

// The kind of a page's document; nullopt when the database refused (told).
std::optional<QVariant> kindOfPage(TDM &dm, int page)
{
    // When several kinds share the page number, the lowest ID wins. With no row, the empty row's
    // ID is an invalid QVariant, which callers treat as null.
    const auto row = dm.readRecord(QStringLiteral("dSp_Vid_Doc_Delo"),
                                   QStringLiteral("select first 1 ID from SP_VID_DOC_DELO where NN_PAGE = :P order by ID"),
                                   {{QStringLiteral("P"), page}});
    if (!row)
        return std::nullopt;
    return row->value(QStringLiteral("ID"));
}

// The case as the card holds it when dReg_post is that case, else as stored.
std::optional<QVariantMap> caseRow(TDM &dm, const QVariant &caseId)
{
    const Dataset *record = dm.dataset(QStringLiteral("dReg_post"));
    // The card's copy is used so that values typed but not yet saved count.
    if (holdsCase(record, caseId)) {
        QVariantMap row;
        for (const QString &column : kCaseColumns)
            row.insert(column, record->value(column));
        return row;
    }
    // Only the fixed column names go into the text; the ID is bound.
    return dm.readRecord(QStringLiteral("qCard_Print_Case"),
                         QStringLiteral("select ") + kCaseColumns.join(QStringLiteral(", ")) + QStringLiteral(" from REG_POST where ID = :ID"),
                         {{QStringLiteral("ID"), caseId}});
}

// The first case document of the kind; null when there is none, nullopt
// when the database refused.
std::optional<QVariant> caseDocument(TDM &dm, const QVariant &caseId, const QVariant &kind)
{
    // Cancelled documents (PR_OTMENA set) are passed over; among several, the lowest ID is taken.
    const auto row = dm.readRecord(QStringLiteral("dDoc_Delo"),
                                   QStringLiteral("select first 1 ID from DOC_DELO where ID_REG = :ID_REG and TIP_DOC = :TIP_DOC "
                                                  "and PR_OTMENA is null order by ID"),
                                   {{QStringLiteral("ID_REG"), caseId}, {QStringLiteral("TIP_DOC"), kind}});
    if (!row)
        return std::nullopt;
    return row->value(QStringLiteral("ID"));
}

// The template message for the kind and the case's category, or nothing
// when its file is there.
std::optional<QString> templateMissing(TDM &dm, const QVariant &kind, const QVariantMap &caseRow)
{
    TemplateCatalog catalog(dm);
    const QVariant category = caseRow.value(QStringLiteral("NARUSHEN"));
    // A case without a category is looked up with -1.
    const auto row = catalog.find(kind.toInt(), isNull(category) ? -1 : category.toInt());
    if (!row)
        return TemplateCatalog::rowNotFoundMessage();
    const QString path = reference::templatePath(row->fileName);
    // An empty path from templatePath also counts as a missing file.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return TemplateCatalog::fileNotFoundMessage(row->fileName);
    return std::nullopt;
}

bool motionGranted(const QVariantMap &caseRow)
{
    const QVariant v = caseRow.value(QStringLiteral("PR_HODAT"));
    // Only the value 1 counts as granted; null or any other number does not.
    return !isNull(v) && v.toInt() == 1;
}

// The page's arguments from its values, the case and the page's document;
// nullopt when the database refused.
std::optional<PrintArguments> buildArguments(TDM &dm, const CardPage &page, const QVariantMap &values, const QVariantMap &caseRow,
                                             const QVariant &documentId)
{
    PrintArguments arguments;
    const bool granted = motionGranted(caseRow);
    for (const CardArgument &a : page.arguments) {
        // A continue inside the switch below also moves on to the next argument, leaving this one
        // out.
        if (a.onlyWhenMotionGranted && !granted)
            continue;
        QVariant value;
        switch (a.source) {
        case From::Value:
            if (!values.contains(a.name))
                continue;  // not on this page, or not stored: the procedure's own default
            value = values.value(a.name);
            break;
        case From::CaseColumn:
            value = caseRow.value(a.name);
            break;
        case From::PostponementNote: {
            // The note belongs to the page's document, so it is read only when one was found.
            if (isNull(documentId))
                continue;
            const auto row = dm.readRecord(QStringLiteral("dOpred_Otlogen"),
                                           QStringLiteral("select first 1 COMMENT_OTLOGEN from OPRED_OTLOGEN "
                                                          "where ID_DOC_DELO = :ID order by ID"),
                                           {{QStringLiteral("ID"), documentId}});
            if (!row)
                return std::nullopt;
            // No note stored: the argument is left out.
            if (row->isEmpty())
                continue;
            value = row->value(QStringLiteral("COMMENT_OTLOGEN"));
            break;
        }
        case From::GroundText: {
            const QVariant ground = caseRow.value(a.name);
            if (isNull(ground))
                continue;
            const auto row = dm.readRecord(QStringLiteral("dSP_Stat_koAP"),
                                           QStringLiteral("select NAIM_ST from SP_STAT_KOAP where ID = :ID"),
                                           {{QStringLiteral("ID"), ground}});
            if (!row)
                return std::nullopt;
            if (row->isEmpty())
                continue;
            value = row->value(QStringLiteral("NAIM_ST")).toString().trimmed();
            break;
        }
        }
        // Texts always arrive; a date or time that does not read is dropped.
        if (const auto v = argumentValue(a.argument, value))
            arguments.insert(a.argument, *v);
    }
    return arguments;
}

} // namespace

bool CardPage::alwaysWord() const
{
    // Pages without an ExportMode step never use the office suite.
    return std::none_of(steps.cbegin(), steps.cend(), [](const CardStep &s) { return s.kind == Step::ExportMode; });
}

bool CardPage::requiresDocument() const
{
    // DocumentOrPost does not count, because those pages may print before their document is
    // formed.
    return std::any_of(steps.cbegin(), steps.cend(), [](const CardStep &s) { return s.kind == Step::Document; });
}

CardPrint::CardPrint(TDM &dm) : m_dm(dm) {}

const std::vector<CardPage> &CardPrint::pages()
{
    // Built once on first use and never changed, so the pointers that page() returns stay valid.
    static const std::vector<CardPage> pages = makePages();
    return pages;
}

const CardPage *CardPrint::page(int index)
{
    for (const CardPage &p : pages())
        if (p.page == index)
            return &p;
    return nullptr;
}

QString CardPrint::unknownExportModeMessage(const QString &value)
{
    return QStringLiteral("Неизвестное значение параметра Export_proc2: ") + value;
}

QString CardPrint::notFormedMessage() { return kNotFormed; }
QString CardPrint::firstDateMessage() { return kFirstDate; }
QString CardPrint::secondDateMessage() { return kSecondDate; }

CardOutcome CardPrint::prepare(int pageIndex, const QVariant &caseId, const QVariantMap &values)
{
    // An empty outcome means the database refused and the data module has already spoken.
    const auto kind = kindOfPage(m_dm, pageIndex);
    if (!kind)
        return {};
    // A page whose step records no printed document says so as well.
    const CardPage *page = CardPrint::page(pageIndex);
    // The messages come in this order: no kind for the page, a kind the card cannot print, no
    // case, then no template.
    if (isNull(*kind))
        return say(error(QStringLiteral("Документ не найден!")));
    if (!page)
        return say(error(DocumentPrinter::notPrintedMessage(m_dm, kind->toInt())));
    const auto row = caseRow(m_dm, caseId);
    if (!row)
        return {};
    if (row->isEmpty())
        return say(error(QStringLiteral("Дело не найдено!")));
    if (const auto missing = templateMissing(m_dm, *kind, *row))
        return say(error(*missing));

    // Read once; the ExportMode step accepts only 1 (office suite) and 0 (word processor).
    const QString exportMode = m_dm.param(QStringLiteral("Export_proc2")).trimmed();
    const bool granted = motionGranted(*row);
    QVariant documentId;
    bool saveFirst = false;
    bool office = false;
    // The first failing step ends prepare with its message. Steps marked for a granted motion are
    // skipped when PR_HODAT is not 1.
    for (const CardStep &step : page->steps) {
        if (step.onlyWhenMotionGranted && !granted)
            continue;
        switch (step.kind) {
        case Step::Document:
        case Step::DocumentOrPost: {
            const auto found = caseDocument(m_dm, caseId, *kind);
            if (!found)
                return {};
            documentId = *found;
            // Document refuses to print without a formed document, while DocumentOrPost prints
            // anyway from the case that the caller saves first.
            if (isNull(documentId)) {
                if (step.kind == Step::Document)
                    return say({kNotFormed, QStringLiteral("Предупреждение!"), CardMessage::Icon::Warning});
                saveFirst = true;
            }
            break;
        }
        case Step::Date:
            if (!parseDate(values.value(step.name).toString()))
                return say(error(step.message));
            break;
        case Step::DateTime:
            if (!parseDate(values.value(step.name).toString()) || !parseTime(values.value(step.second).toString()))
                return say(error(step.message));
            break;
        case Step::Chosen:
            if (!isChosen(values.value(step.name)))
                return say(error(step.message));
            break;
        case Step::Postponement: {
            // At least one of the old and new hearing dates must be present; both null stops the
            // print with a warning.
            const auto dates = m_dm.readRecord(QStringLiteral("qData_Otlogen_Rass"),
                                               QStringLiteral("SELECT P_DATA_RASS_OLD, P_DATA_RASS_NEW FROM GET_DATA_OTLOGEN_RASS(:P_ID)"),
                                               {{QStringLiteral("P_ID"), caseId}});
            if (!dates)
                return {};
            if (isNull(dates->value(QStringLiteral("P_DATA_RASS_OLD"))) && isNull(dates->value(QStringLiteral("P_DATA_RASS_NEW"))))
                return say({step.message, QStringLiteral("Предупреждение!"), CardMessage::Icon::Warning});
            break;
        }
        case Step::ExportMode:
            if (exportMode == QLatin1String("1")) {
                // The hook connects to the office suite and reports whether that worked; without a
                // hook, the suite counts as not installed.
                if (!m_officeConnect || !m_officeConnect())
                    return say({officeNotInstalledText(), QString(), CardMessage::Icon::None});
                office = true;
                break;
            }
            if (exportMode != QLatin1String("0"))
                return say(error(unknownExportModeMessage(exportMode)));
            break;
        case Step::WordInstalled: {
            // On pages without ExportMode, office stays false, so the word processor is always
            // checked.
            if (office)
                break;  // the office suite prints it
            const QString program = m_dm.config().wordProcessor;
            if (!IsWordInstalled(program))
                return say({wordNotInstalledText(program), QString(), CardMessage::Icon::None});
            break;
        }
        }
    }

    // Arguments are built only after every check has passed, with the document the Document step
    // found (null on pages without such a step).
    const auto arguments = buildArguments(m_dm, *page, values, *row, documentId);
    if (!arguments)
        return {};
    CardOutcome outcome;
    outcome.kind = CardOutcome::Kind::Print;
    outcome.job.request.caseId = caseId;
    outcome.job.request.kind = kind->toInt();
    outcome.job.request.card = *arguments;
    outcome.job.request.documentId = documentId;
    // Printed before its document was formed: from the case as saved now,
    // and not yet a printed document of the journal.
    outcome.job.postCaseFirst = saveFirst;
    outcome.job.mark = saveFirst ? QString() : page->mark;
    outcome.job.officeSuite = office;
    return outcome;
}

bool CardPrint::postCase(const QVariant &caseId)
{
    Dataset *record = m_dm.dataset(QStringLiteral("dReg_post"));
    if (!holdsCase(record, caseId))
        return true;  // not open on the card: the case is as stored
    // An inserting record counts as editing, and after its post the card is put back into edit of
    // the saved row.
    const bool editing = record->state() == Dataset::State::Edit || record->state() == Dataset::State::Insert;
    // Edit followed by post saves the card's row even with nothing typed; a refused edit or post
    // gives false.
    if (!editing && !record->edit())
        return false;
    if (!record->post())
        return false;
    // The card goes on editing the case it has saved.
    if (editing)
        record->edit();
    return true;
}

bool CardPrint::markPrinted(const QVariant &caseId, const QString &mark)
{
    // No mark for this page: there is nothing to write, which counts as success.
    if (mark.isEmpty())
        return true;
    // Only the mark columns are named here: never a text of the caller.
    static const QStringList kMarks{QStringLiteral("PR_PRINT_OPRED_IZV"), QStringLiteral("PR_PRINT_POST"),
                                    QStringLiteral("PR_PRINT_PROT_RASS"), QStringLiteral("PR_PRINT_IZV_KVIT"),
                                    QStringLiteral("PR_PRINT_DOC_SSP")};
    // Any other text gives false, so only a known column name is ever put into the update below.
    if (!kMarks.contains(mark))
        return false;
    Dataset *record = m_dm.dataset(QStringLiteral("dReg_post"));
    // The case is not on the card, or the card is still inserting it: the stored row is updated by
    // ID in a unit of its own, and the card is left untouched.
    if (!holdsCase(record, caseId) || record->state() == Dataset::State::Insert) {
        UnitOfWork unit(m_dm, QStringLiteral("dReg_post"));
        if (!unit.exec(QStringLiteral("update REG_POST set %1 = 1 where ID = :ID").arg(mark), {{QStringLiteral("ID"), caseId}}))
            return false;
        return unit.commit();
    }

    // The card's record. Posting its edit would save whatever the user has
    // typed so far and leave the card with no edit to store the rest in:
    // the edit is set aside, the mark posted on the row as read, and the
    // edit taken up again with the values the card had put into it.
    const bool editing = record->state() == Dataset::State::Edit;
    // The modified fields of the current row are kept as (field, value) pairs before cancel
    // discards them.
    const int row = record->currentRow();
    QList<QPair<int, QVariant>> typed;
    if (editing) {
        for (int field = 0; field < int(record->fields().size()); ++field)
            if (record->isModified(row, field))
                typed.append({field, record->value(row, field)});
        record->cancel();
    }
    bool written = false;
    {
        UnitOfWork unit(m_dm, QStringLiteral("dReg_post"));
        // Each step runs only if the one before succeeded; at the closing brace, the unit's
        // destructor rolls back unless commit succeeded.
        written = record->edit() && record->setValue(mark, 1) && record->post() && unit.commit();
    }
    if (!written)
        record->cancel();  // a refused mark stays out of the card's edit
    if (editing && record->edit()) {
        const int markField = record->fieldIndex(mark);
        // When the mark was written, a value the user had typed into the mark field is not put
        // back, so the stored 1 shows; when it was not written, every typed value returns.
        for (const auto &[field, value] : std::as_const(typed))
            if (field != markField || !written)
                record->setValue(row, field, value);
    }
    return written;
}

std::optional<PrintArguments> CardPrint::storedArguments(TDM &dm, int kind, const QVariant &caseId, QString *error)
{
    // Cleared first, so that nullopt with an empty error means the page is not filled from stored
    // values (list form, or document not formed), not a failure.
    if (error)
        error->clear();
    const auto fail = [error](const QString &message) -> std::optional<PrintArguments> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    const QString refused = QStringLiteral("Ошибка чтения базы данных");
    const auto pageRow = dm.readRecord(QStringLiteral("dSp_Vid_Doc_Delo"),
                                       QStringLiteral("select NN_PAGE from SP_VID_DOC_DELO where ID = :ID"), {{QStringLiteral("ID"), kind}});
    if (!pageRow)
        return fail(refused);
    const QVariant pageIndex = pageRow->value(QStringLiteral("NN_PAGE"));
    const CardPage *page = isNull(pageIndex) ? nullptr : CardPrint::page(pageIndex.toInt());
    // No card page for the kind, whether NN_PAGE is null, the row is missing, or the number has no
    // page: not an error.
    if (!page)
        return std::nullopt;  // the list form

    const auto row = caseRow(dm, caseId);
    if (!row)
        return fail(refused);
    if (row->isEmpty())
        return fail(QStringLiteral("Дело не найдено!"));
    if (const auto missing = templateMissing(dm, kind, *row))
        return fail(*missing);
    // Null when no document was formed; nullopt only when the database refused.
    const auto documentId = caseDocument(dm, caseId, kind);
    if (!documentId)
        return fail(refused);
    // Not formed: the template is filled from the case as it stands.
    if (isNull(*documentId) && page->requiresDocument())
        return std::nullopt;
    FormedDocuments formed(dm);
    // The page's values come from FormedDocuments for this page and case, not from the card.
    const auto stored = formed.storedValues(page->page, caseId);
    if (!stored)
        return fail(refused);
    const auto arguments = buildArguments(dm, *page, *stored, *row, *documentId);
    if (!arguments)
        return fail(refused);
    return arguments;
}

} // namespace zelvar::documents
