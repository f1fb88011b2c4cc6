// The proceedings pages of the case card: one record per page, in the
// order of their index (SP_VID_DOC_DELO.NN_PAGE), and the list that
// groups them.
#include "cases/proceedings_page.h"

#include "data/data_module.h"
#include "data/dataset.h"
#include "text/dates.h"

#include <QLocale>

namespace zelvar::proceedings {

namespace {

using Kind = PageField::Kind;

// ---- parameters ----

PageParam dateParam(const QString &name, const QString &prompt)
{
    // Builds a PageParam from five members in order: name, prompt, a kind string (DATE here),
    // props and initial value. A date starts at kEmptyDate. The other builders below fill the same
    // members in the same order.
    return {name, prompt, QStringLiteral("DATE"), {}, kEmptyDate};
}
PageParam timeParam(const QString &name, const QString &prompt)
{
    // A time is typed against the props 99:99 and starts empty. It appears only on pages 0, 2 and
    // 22, each time as T_Rass beside a D_Rass date, and hearingCheck tests the two together.
    return {name, prompt, QStringLiteral("TIME MASK"), QStringLiteral("99:99"), {}};
}
PageParam editParam(const QString &name, const QString &prompt)
{
    // Plain edit text with neither props nor initial value; number() is its only caller in this
    // file.
    return {name, prompt, QStringLiteral("EDIT"), {}, {}};
}
PageParam listParam(const QString &name, const QString &prompt, const QString &props = {})
{
    // A LIST starts at kChooseFromList. When props are given they hold the choices joined by '|',
    // as in the Удовлетворить|Отказать list on page 2.
    return {name, prompt, QStringLiteral("LIST"), props, kChooseFromList};
}
PageParam menuParam(const QString &name, const QString &prompt, const QString &props)
{
    // Like listParam but with the kind string MENU, and props that every caller supplies. The
    // callers build the props by joining shared constants with '|', for example kReporter|kOthers
    // on page 1.
    return {name, prompt, QStringLiteral("MENU"), props, kChooseFromList};
}
PageParam dialogParam(const QString &name, const QString &prompt, const QString &initial = kChooseFromDirectory)
{
    // Leaves both the kind string and props empty. Initial defaults to kChooseFromDirectory.
    // review() passes its own button-like texts, and page 24 passes an empty QString for its
    // document dialog.
    return {name, prompt, {}, {}, initial};
}
PageParam number(const QString &name, const QString &prompt = QStringLiteral("Номер определения:"))
{
    // Every number parameter is plain edit text under this default prompt. Letters, decisions and
    // enforcement proceedings override the prompt.
    return editParam(name, prompt);
}
PageParam preview()
{
    // Fixed name pr_preview, a Да|Нет list whose initial value is Да. Every page's parameter list
    // in this file ends with this parameter, including the four built by plainPage.
    return {QStringLiteral("pr_preview"), QStringLiteral("Предварительный просмотр документа перед печатью:"),
            QStringLiteral("LIST"), QStringLiteral("Да|Нет"), QStringLiteral("Да")};
}
PageParam signedBy()
{
    // Declared under the one name FIO_Opred on most pages. Page 3 instead declares its own
    // FIO_Opred_Vozvr list with the same prompt.
    return listParam(QStringLiteral("FIO_Opred"), QStringLiteral("Определение подписал:"));
}
PageParam chairman()
{
    // Used on pages 5, 7, 8, 9, 15 and 16, always followed by secretary() and preview().
    return listParam(QStringLiteral("FIO_Predsedatel"), QStringLiteral("Председательствующий на заседании комиссии:"));
}
PageParam secretary()
{
    // Used on pages 5, 7, 8, 9, 13, 14, 15, 16, 25 and 26 under the single name FIO_Secretar.
    return listParam(QStringLiteral("FIO_Secretar"), QStringLiteral("Секретарь административной комиссии:"));
}
PageParam meeting()
{
    // The name Zasedan_Komiss is what meetingColumn() both reads and tests with chosen(). The
    // pages that declare this parameter (0, 2 and 22) are exactly the ones whose case columns
    // include meetingColumn().
    return dialogParam(QStringLiteral("Zasedan_Komiss"), QStringLiteral("Заседание административной комиссии:"));
}
PageParam organ(const QString &prompt)
{
    // Only the prompt varies. The name stays Naim_Podved because transfer() reads the chosen organ
    // under it and pages 4 and 11 check it with chosenCheck.
    return dialogParam(QStringLiteral("Naim_Podved"), prompt);
}
PageParam deciding()
{
    // Upolnom_Org is read by outsideDecision() for ID_SP_UPOLNOM_ORG and is required by the
    // kNoOfficial check on pages 14 to 17.
    return dialogParam(QStringLiteral("Upolnom_Org"), QStringLiteral("Должностное лицо, вынесшее решение:"));
}
QList<PageParam> review(const QString &dateName, const QString &numberName)
{
    // The five parameters that open each review page (14 to 17), in this order: date, number,
    // content dialog, file dialog and deciding official. The caller's dateName and numberName must
    // match the names given to outsideDecision() and the page's dateCheck, since all three read
    // the same values.
    return {dateParam(dateName, QStringLiteral("Дата решения по жалобе (протесту):")),
            number(numberName, QStringLiteral("Номер решения:")),
            dialogParam(QStringLiteral("Soderg_Doc"), QStringLiteral("Краткое содержание решения:"),
                        QStringLiteral("Добавить/редактировать")),
            dialogParam(QStringLiteral("File_Doc"), QStringLiteral("Электронная копия решения:"),
                        QStringLiteral("Открыть для просмотра")),
            deciding()};
}

// ---- steps ----

const QString kBadDecisionDate = QStringLiteral("Некорректный ввод даты Решения!");
// Messages shared by several pages' checks. The \r\n inside some of them splits the shown text
// over two lines.
const QString kBadDeterminationDate = QStringLiteral("Некорректный ввод даты Определения!");
const QString kBadLetterDate = QStringLiteral("Некорректный ввод даты письма!");
const QString kBadHearingDate = QStringLiteral("Некорректный ввод даты или времени\r\n рассмотрения дела!");
const QString kNoOfficial = QStringLiteral("Не выбрано должностное лицо, вынесшее решение!");
const QString kNoDecisionDate = QStringLiteral("Отсутствует дата постановления!");
const QString kNoTerminationGround = QStringLiteral("Не выбрано основание для прекращения дела об АП!");
// Keeps its trailing space; pages 7 and 8 both use it as the caption of their Attendance field.
const QString kAttendanceCaption = QStringLiteral("Признак явки правонарушителя ");
// Page 8 writes this text to VID_DOC only when VID_DOC is still empty. It repeats the start of
// that page's caption.
const QString kDecisionImposing = QStringLiteral("Постановление о назначении административного наказания");

// The case column holds nothing yet (text: nothing but spaces).
Condition caseEmpty(const QString &column)
{
    // Reads the column from context.record, converts it to text and trims it. A null value or "  "
    // counts as empty, but a stored numeric 0 becomes "0" and does not. Pages 7 and 8 use this so
    // their assignments fill a column only while it holds nothing.
    return [column](const StepContext &context) { return context.record.value(column).toString().trimmed().isEmpty(); };
}

Check dateCheck(const QString &name, const QString &message, Condition when = {})
{
    // Check members in order: kind, first parameter name, second name (empty, since only one date
    // is tested), message and the optional condition, which is moved in.
    return {Check::Kind::Date, name, {}, message, std::move(when)};
}
Check hearingCheck(const QString &message, Condition when = {})
{
    // Always tests D_Rass and T_Rass together as one date and time; only the message and condition
    // vary. Page 2 passes its granted condition, so a refused motion needs no valid new hearing
    // time.
    return {Check::Kind::DateTime, QStringLiteral("D_Rass"), QStringLiteral("T_Rass"), message, std::move(when)};
}
Check chosenCheck(const QString &name, const QString &message)
{
    // Requires a choice in the named parameter. Unlike the date checks it takes no condition, so
    // it holds on every save of its page.
    return {Check::Kind::Chosen, name, {}, message};
}
Check caseCheck(const QString &column, const QString &message)
{
    // Tests a column of the case record rather than a page parameter, for example DATA_POST or
    // ID_SP_ST, which the page's fields edit.
    return {Check::Kind::CaseValue, column, {}, message};
}

Assignment set(const QString &column, Source value, Condition when = {})
{
    // Every column write goes through this as column, value source and optional condition. Pairs
    // such as page 2's two PR_HODAT writes rely on their conditions excluding each other, so that
    // at most one applies.
    return {column, std::move(value), std::move(when)};
}
Assignment setOne(const QString &column)
{
    // Writes the constant 1. Most PR_DOC_* and PR_IZV_KVIT flags are set this way.
    return set(column, constant(1));
}
Assignment clear(const QString &column)
{
    // Pairs the column with nothing(). Page 16 builds its sixteen cleared columns from this, and
    // pages 15, 17 and 21 clear SUMM_SHTRAF with it.
    return set(column, nothing());
}
// The value comes from the meeting member of ChosenRows, looked up under the same parameter name
// that the condition tests.
Assignment meetingColumn()
{
    // The meeting is stored only when one was chosen on the page.
    return set(QStringLiteral("ID_ZASEDAN_KOMISS"), chosenRow(&ChosenRows::meeting, QStringLiteral("Zasedan_Komiss")),
               chosen(QStringLiteral("Zasedan_Komiss")));
}
Assignment link()
{
    // Each detail row in this file starts with this assignment, which puts documentId() into
    // ID_DOC_DELO.
    return set(QStringLiteral("ID_DOC_DELO"), documentId());
}

DetailRow transfer()
{
    // Builds the OPRED_PODVED row, with ids drawn from GEN_OPRED_PODVED_ID. It reads Naim_Podved
    // and the Osnov_Podved memo, so a page using it must declare both, as pages 4, 11 and 17 do.
    return {QStringLiteral("OPRED_PODVED"), QStringLiteral("GEN_OPRED_PODVED_ID"), QStringLiteral("dOpred_Podved"),
            {link(),
             set(QStringLiteral("ID_SP_ORG"), chosenRow(&ChosenRows::organ, QStringLiteral("Naim_Podved"))),
             set(QStringLiteral("SODERG_PODVED"), text(QStringLiteral("Osnov_Podved")))}};
}
DetailRow outsideDecision(const QString &dateName, const QString &numberName)
{
    // Builds the OUT_DOC row. Date and number come from the caller's names, while content and
    // official come from the fixed names that review() declares (Soderg_Doc and Upolnom_Org).
    return {QStringLiteral("OUT_DOC"), QStringLiteral("GEN_OUT_DOC_ID"), QStringLiteral("dOut_Doc"),
            {link(),
             set(QStringLiteral("N_DOC"), text(numberName)),
             set(QStringLiteral("DATA_DOC"), date(dateName)),
             set(QStringLiteral("SODERG_DOC"), text(QStringLiteral("Soderg_Doc"))),
             set(QStringLiteral("ID_SP_UPOLNOM_ORG"), chosenRow(&ChosenRows::official, QStringLiteral("Upolnom_Org")))}};
}
// The decision a review cancelled or amended: the case's columns as they
// stood before the step, so that the documents issued before it can still
// be printed as they were.
DetailRow cancelledDecision(bool withPayment)
{
    // Starts with link() and ID_REG taken from caseNow("ID"). The archived columns are appended
    // after these two.
    DetailRow row{QStringLiteral("OTMENA_POST"), QStringLiteral("GEN_OTMENA_POST_ID"), QStringLiteral("dOtmena_Post"),
                  {link(), set(QStringLiteral("ID_REG"), caseNow(QStringLiteral("ID")))}};
    // Twelve base columns; withPayment adds three payment columns. The row therefore carries 14
    // assignments without payment and 17 with it.
    QStringList columns = cancelledDecisionColumns();
    // Pages 15 and 21 pass true, keeping the payment columns of the decision they end. Pages 14,
    // 16 and 17 pass false.
    if (withPayment)
        columns << QStringLiteral("PR_OPLAT") << QStringLiteral("DATA_PLAT") << QStringLiteral("DATA_VVOD_PLAT");
    for (const QString &column : columns)
        row.columns.append(set(column, caseBefore(column)));
    return row;
}

// ---- hooks ----

bool drawNoticeNumber(StepWriter &writer)
{
    // Drawn only now, after every check, so that a refusal wastes no number.
    const auto row = writer.exec(QStringLiteral("select P_NEXT_NN from NEXT_NN_REG_IZV"));
    // Fails when exec yields nothing, the row is empty or its first value is null. Each case shows
    // the same error and returns false before context.noticeNumber is written.
    if (!row || row->isEmpty() || row->front().isNull()) {
        writer.context.dm.prompts().error(QStringLiteral("Ошибка генерации номера извещения!"), QStringLiteral("Ошибка!"));
        return false;
    }
    // Kept in the shared step context. Page 0, the only page with this prepare hook, writes
    // noticeNumber() into NOMER_IZV.
    writer.context.noticeNumber = row->front();
    return true;
}

// A new hearing: the documents of the earlier proceedings no longer count.
bool cancelEarlierDocuments(StepWriter &writer)
{
    // Marks PR_OTMENA = 1 on the case's DOC_DELO rows with ID_STATUS_DELO above 1. Rows already
    // marked are skipped by the "is null" test, so running this twice changes nothing more. The
    // result is whether exec returned a value.
    return writer
        .exec(QStringLiteral("update DOC_DELO set PR_OTMENA = 1 where ID_REG = :ID and ID_STATUS_DELO > 1 and PR_OTMENA is null"),
              {{QStringLiteral("ID"), writer.context.record.value(QStringLiteral("ID"))}})
        .has_value();
}

QList<QVariant> correctedDocuments(const StepContext &context)
{
    // Collects the ids of the documents picked for correction, in their chosen order.
    QList<QVariant> ids;
    for (int id : context.chosen.documents)
        ids.append(id);
    // Falls back to the current document only when nothing was picked and it isn't null. For
    // example, documents {5, 7} give [5, 7]; none picked with current 9 gives [9]; none of either
    // gives [], and both callers then return true without any query.
    if (ids.isEmpty() && !context.chosen.currentDocument.isNull())
        ids.append(context.chosen.currentDocument);
    return ids;
}

bool markCorrectedDocuments(StepWriter &writer)
{
    // Updates one document at a time and returns false on the first failed exec. Updates already
    // made before that point are not undone here.
    for (const QVariant &id : correctedDocuments(writer.context))
        if (!writer.exec(QStringLiteral("update DOC_DELO set PR_EDITED = 1 where ID = :ID"), {{QStringLiteral("ID"), id}}))
            return false;
    return true;
}

bool linkCorrectedDocuments(StepWriter &writer)
{
    // Reads the id stored under OPRED_ISPRAVLEN, the table of page 24's detail row, so that row
    // must already have been written. A missing key gives an empty QVariant, which is then bound
    // as CORRECTION.
    const QVariant correction = writer.context.detailIds.value(QStringLiteral("OPRED_ISPRAVLEN"));
    // Inserts one EDITED_DOC row per corrected document, each with an id from GEN_EDITED_DOC_ID.
    // It stops at the first failed insert.
    for (const QVariant &id : correctedDocuments(writer.context))
        if (!writer.exec(QStringLiteral("insert into EDITED_DOC (ID, ID_OPRED_ISPRAVLEN, ID_DOC_DELO) "
                                        "values (gen_id(GEN_EDITED_DOC_ID, 1), :CORRECTION, :ID)"),
                         {{QStringLiteral("CORRECTION"), correction}, {QStringLiteral("ID"), id}}))
            return false;
    return true;
}

Condition reasonExists(int id)
{
    // Queries each time the condition is evaluated, counting SP_PR_OTLOGEN_RASS rows with the
    // given ID.
    return [id](const StepContext &context) {
        const auto row = context.dm.readRow(QStringLiteral("dSp_Pr_Otlogen_Rass"),
                                            QStringLiteral("select count(*) from SP_PR_OTLOGEN_RASS where ID = :ID"),
                                            {{QStringLiteral("ID"), id}});
        // True only if the read succeeds, returns a row and the count is above 0. A failed read
        // counts as absent.
        return row && !row->isEmpty() && row->front().toInt() > 0;
    };
}

Assignment bailiffOffice()
{
    // Picks the first SP_SP_SSP ID whose NAIM_SSP equals the FSSP parameter's value. Pages 13 and
    // 26 both declare FSSP for this.
    Assignment a = set(QStringLiteral("ID_SP_SSP"),
                       lookup(QStringLiteral("select first 1 ID from SP_SSP where NAIM_SSP = :V"), QStringLiteral("FSSP")));
    a.skipNull = true;  // an office not found leaves the case's one
    return a;
}

// ---- pages ----

// The steps of pages that record a step by its date and number alone.
ProceedingsPage plainPage(int index, const QString &caption, const QString &title, const QString &dateName,
                          const QString &numberName, const QString &datePrompt)
{
    // Used for pages 10, 18, 19 and 20. They have four parameters and one date check, take the
    // document date and number from the page, and write no case columns or detail rows.
    ProceedingsPage p;
    p.index = index;
    p.caption = caption;
    p.title = title;
    p.params = {dateParam(dateName, datePrompt), number(numberName, QStringLiteral("Номер документа:")), signedBy(), preview()};
    p.step.checks = {dateCheck(dateName, QStringLiteral("Некорректный ввод даты документа!"))};
    p.step.documentDate = date(dateName);
    p.step.documentNumber = text(numberName);
    return p;
}

std::vector<ProceedingsPage> makePages()
{
    // Holds kPageCount default pages; every index from 0 to 26 is filled below, so kPageCount must
    // exceed 26.
    std::vector<ProceedingsPage> pages(kPageCount);
    // Sets the index as it hands out the slot, so a page built in place cannot carry the wrong
    // index. plainPage sets the index itself for the slots it replaces.
    auto page = [&](int index) -> ProceedingsPage & {
        pages[size_t(index)].index = index;
        return pages[size_t(index)];
    };

    {  // 0: call to the hearing
        // The call to the hearing. It is the only page with a prepare hook, which draws the notice
        // number after the checks.
        ProceedingsPage &p = page(0);
        p.caption = QStringLiteral("Определение о назначении времени и места рассмотрения дела об АП (пп.1 п.1 ст.29.4)");
        p.title = QStringLiteral("Параметры определения о назначении времени и места рассмотрения дела об АП");
        p.params = {dateParam(QStringLiteral("D_Opred"),
                              QStringLiteral("Дата определения о вызове нарушителя на рассмотрение дела об АП:")),
                    number(QStringLiteral("Nom_Opred")),
                    meeting(),
                    dateParam(QStringLiteral("D_Rass"), QStringLiteral("Дата рассмотрения дела об АП:")),
                    timeParam(QStringLiteral("T_Rass"), QStringLiteral("Время рассмотрения дела об АП:")),
                    listParam(QStringLiteral("cbAdress_Plat"), QStringLiteral("Адрес нарушителя для извещения:")),
                    signedBy(),
                    listParam(QStringLiteral("FIO_Izv"), QStringLiteral("Извещение подписал:")),
                    preview()};
        p.fields = {{Kind::RepeatFlag, QStringLiteral("PR_POVTOR_NARUSH"), QStringLiteral("Признак повторности совершения правонарушения")}};
        p.step.checks = {dateCheck(QStringLiteral("D_Opred"), kBadDeterminationDate),
                         hearingCheck(QStringLiteral("Некорректный ввод даты или времени\r\n вызова нарушителя на "
                                                     "рассмотрение дела!"))};
        // drawNoticeNumber fills context.noticeNumber, which the NOMER_IZV assignment below takes
        // through noticeNumber().
        p.step.prepare = drawNoticeNumber;
        // Stores the hearing as a date and time combined from D_Rass and T_Rass. It sets
        // PR_DOC_OPRED_IZV to 1 and resets PR_PRINT_OPRED_IZV to 0.
        p.step.caseColumns = {set(QStringLiteral("DATA_RASS_PROT"), dateTime(QStringLiteral("D_Rass"), QStringLiteral("T_Rass"))),
                              meetingColumn(),
                              set(QStringLiteral("NOMER_IZV"), noticeNumber()),
                              setOne(QStringLiteral("PR_DOC_OPRED_IZV")),
                              set(QStringLiteral("PR_PRINT_OPRED_IZV"), constant(0))};
        p.step.documentDate = date(QStringLiteral("D_Opred"));
        p.step.documentNumber = text(QStringLiteral("Nom_Opred"));
    }
    {  // 1: request for further materials
        ProceedingsPage &p = page(1);
        p.caption = QStringLiteral("Определение об истребовании дополнительных материалов по делу об АП (пп.2 п.1 ст.29.4)");
        p.title = QStringLiteral("Параметры определения об истребовании дополнительных материалов по делу об АП");
        p.params = {dateParam(QStringLiteral("D_Opred_Istreb"),
                              QStringLiteral("Дата определения об истребовании дополнительных материалов:")),
                    number(QStringLiteral("Nom_Opred_Istreb")),
                    menuParam(QStringLiteral("Subject_Istreb"), QStringLiteral("Лицо, у которого истребуются материалы:"),
                              kReporter + QLatin1Char('|') + kOthers),
                    signedBy(),
                    preview()};
        p.fields = {{Kind::Memo, QStringLiteral("Osnov_Istreb"), QStringLiteral("Основания для истребования дополнительных материалов")},
                    {Kind::Memo, QStringLiteral("Spisok_Istreb"), QStringLiteral("Список дополнительных материалов для истребования")}};
        // The subject must be chosen, since its text goes to SUBJECT_ISTREB in the detail row
        // below.
        p.step.checks = {chosenCheck(QStringLiteral("Subject_Istreb"),
                                     QStringLiteral("Не выбрано лицо, в отношении которого\r\nпроизводится истребование.")),
                         dateCheck(QStringLiteral("D_Opred_Istreb"), QStringLiteral("Некорректный ввод даты определения\r\n "
                                                                                    "истребования дополнительных материалов!"))};
        p.step.documentDate = date(QStringLiteral("D_Opred_Istreb"));
        p.step.documentNumber = text(QStringLiteral("Nom_Opred_Istreb"));
        // One OPRED_ISTREBOVAN row per save, holding the two memos and the chosen subject as text.
        p.step.details = {{QStringLiteral("OPRED_ISTREBOVAN"), QStringLiteral("GEN_OPRED_ISTREBOVAN_ID"), QStringLiteral("dOpred_Istrebovan"),
                           {link(),
                            set(QStringLiteral("SODERG_ISTREB"), text(QStringLiteral("Osnov_Istreb"))),
                            set(QStringLiteral("SUBJECT_ISTREB"), text(QStringLiteral("Subject_Istreb"))),
                            set(QStringLiteral("DOP_DOC_ISTREB"), text(QStringLiteral("Spisok_Istreb")))}}};
    }
    {  // 2: motion to postpone
        ProceedingsPage &p = page(2);
        p.caption = QStringLiteral("Определение об удовлетворении (отказе) ходатайства об отложении рассмотрения дела (ст.24.4, ст.29.12)");
        p.title = QStringLiteral("Параметры определения об удовлетворении (отказе) ходатайства об отложении рассмотрения дела");
        p.params = {dateParam(QStringLiteral("D_Opred_Otlogen"), QStringLiteral("Дата определения по ходатайству:")),
                    number(QStringLiteral("Nom_Opred_Otlogen")),
                    listParam(QStringLiteral("pr_Otlogen"), QStringLiteral("Решение по ходатайству:"),
                              QStringLiteral("Удовлетворить|Отказать")),
                    meeting(),
                    dateParam(QStringLiteral("D_Rass"), QStringLiteral("Новая дата рассмотрения дела об АП:")),
                    timeParam(QStringLiteral("T_Rass"), QStringLiteral("Новое время рассмотрения дела об АП:")),
                    signedBy(),
                    preview()};
        p.fields = {{Kind::Memo, QStringLiteral("Osnov_Hodat"), QStringLiteral("Основание для удовлетворения (отказа) ходатайства")}};
        // These strings must match the props of pr_Otlogen word for word; a choice matching
        // neither leaves both PR_HODAT writes inactive.
        const Condition granted = valueIs(QStringLiteral("pr_Otlogen"), QStringLiteral("Удовлетворить"));
        const Condition refused = valueIs(QStringLiteral("pr_Otlogen"), QStringLiteral("Отказать"));
        // The hearing date and time are tested only when the motion is granted. The
        // determination's own date is always tested.
        p.step.checks = {chosenCheck(QStringLiteral("pr_Otlogen"), QStringLiteral("Не выбрано решение по ходатайству!")),
                         hearingCheck(kBadHearingDate, granted),
                         dateCheck(QStringLiteral("D_Opred_Otlogen"), kBadDeterminationDate)};
        // The new hearing time is written only when granted. PR_HODAT becomes 1 when granted and 0
        // when refused.
        p.step.caseColumns = {meetingColumn(),
                              set(QStringLiteral("DATA_RASS_PROT"), dateTime(QStringLiteral("D_Rass"), QStringLiteral("T_Rass")), granted),
                              set(QStringLiteral("PR_HODAT"), constant(1), granted),
                              set(QStringLiteral("PR_HODAT"), constant(0), refused)};
        p.step.documentDate = date(QStringLiteral("D_Opred_Otlogen"));
        p.step.documentNumber = text(QStringLiteral("Nom_Opred_Otlogen"));
        // PR_OTLOGEN is fixed at 1 here, and reasonExists(1) requires SP_PR_OTLOGEN_RASS to hold
        // ID 1. OLD and NEW read DATA_RASS_PROT through caseBefore and caseNow. Page 22 writes the
        // same table with the reason taken from the page instead.
        p.step.details = {{QStringLiteral("OPRED_OTLOGEN"), QStringLiteral("GEN_OPRED_OTLOGEN_ID"), QStringLiteral("dOpred_Otlogen"),
                           {link(),
                            set(QStringLiteral("PR_OTLOGEN"), constant(1)),
                            set(QStringLiteral("COMMENT_OTLOGEN"), text(QStringLiteral("Osnov_Hodat"))),
                            set(QStringLiteral("DATA_RASS_PROT_OLD"), caseBefore(QStringLiteral("DATA_RASS_PROT"))),
                            set(QStringLiteral("DATA_RASS_PROT_NEW"), caseNow(QStringLiteral("DATA_RASS_PROT")))},
                           reasonExists(1)}};
    }
    {  // 3: return of the protocol
        ProceedingsPage &p = page(3);
        p.caption = QStringLiteral("Определение о возвращении протокола об АП (пп.4 п.1 ст.29.4) ");
        p.title = QStringLiteral("Параметры определения о возвращении протокола об АП");
        p.params = {dateParam(QStringLiteral("D_Opred_Vozvr"), QStringLiteral("Дата определения о возвращении протокола:")),
                    number(QStringLiteral("Nom_Opred_Vozvr")),
                    listParam(QStringLiteral("FIO_Opred_Vozvr"), QStringLiteral("Определение подписал:")),
                    preview()};
        // The justification is a CaseMemo on OBOSNOV_VOZVR. The case gets PR_RASS 0, and this
        // determination's number and date go into NOMER_POST and DATA_POST.
        p.fields = {{Kind::CaseMemo, QStringLiteral("OBOSNOV_VOZVR"), QStringLiteral("Обоснование для возвращения материалов дела об АП")}};
        p.step.checks = {dateCheck(QStringLiteral("D_Opred_Vozvr"), kBadDeterminationDate)};
        p.step.caseColumns = {set(QStringLiteral("PR_RASS"), constant(0)),
                              set(QStringLiteral("NOMER_POST"), text(QStringLiteral("Nom_Opred_Vozvr"))),
                              set(QStringLiteral("DATA_POST"), date(QStringLiteral("D_Opred_Vozvr")))};
        p.step.documentDate = date(QStringLiteral("D_Opred_Vozvr"));
        p.step.documentNumber = text(QStringLiteral("Nom_Opred_Vozvr"));
    }
    // 4 and 11: transfer by jurisdiction, before and at the hearing.
    const QString transferDate = QStringLiteral("Некорректный ввод даты определения\r\n о передаче материалов дела по подведомственности!");
    // Pages 4 and 11 share parameters, fields, checks, document date, number and the transfer row;
    // they differ in captions and case columns.
    for (int index : {4, 11}) {
        ProceedingsPage &p = page(index);
        p.caption = index == 4 ? QStringLiteral("Определение о передаче протокола об АП по подведомственности (пп.5 п.1 ст.29.4)")
                               : QStringLiteral("Определение о передаче дела на рассмотрение по подведомственности (пп.2 п.2 ст.29.9)");
        p.title = index == 4 ? QStringLiteral("Параметры определения о передаче протокола об АП по подведомственности")
                             : QStringLiteral("Параметры определения о передаче дела на рассмотрение по подведомственности");
        p.params = {dateParam(QStringLiteral("D_Opred_Podved"), QStringLiteral("Дата определения о передаче по подведомственности:")),
                    number(QStringLiteral("Nom_Opred_Podved")),
                    organ(QStringLiteral("Орган, которому передаются материалы дела:")),
                    signedBy(),
                    preview()};
        p.fields = {{Kind::Memo, QStringLiteral("Osnov_Podved"), QStringLiteral("Обоснование передачи материалов дела по подведомственности")}};
        p.step.checks = {dateCheck(QStringLiteral("D_Opred_Podved"), transferDate),
                         chosenCheck(QStringLiteral("Naim_Podved"), QStringLiteral("Не выбран подведомственный орган!"))};
        p.step.caseColumns = {set(QStringLiteral("NOMER_POST"), text(QStringLiteral("Nom_Opred_Podved"))),
                              set(QStringLiteral("DATA_POST"), date(QStringLiteral("D_Opred_Podved")))};
        // Page 4 puts PR_RASS = 2 first in its case columns. Page 11 appends VID_NAKAZAN = 3 and
        // PR_DOC_POST = 1 after NOMER_POST and DATA_POST.
        if (index == 4)
            p.step.caseColumns.prepend(set(QStringLiteral("PR_RASS"), constant(2)));
        else
            p.step.caseColumns << set(QStringLiteral("VID_NAKAZAN"), constant(3)) << setOne(QStringLiteral("PR_DOC_POST"));
        p.step.documentDate = date(QStringLiteral("D_Opred_Podved"));
        p.step.documentNumber = text(QStringLiteral("Nom_Opred_Podved"));
        p.step.details = {transfer()};
    }
    // 5 and 9: termination before and at the hearing; the decision's number
    // and date are the case's, typed on the page.
    const QList<PageField> terminationFields = {
        {Kind::Article, QStringLiteral("ID_SP_ST"), QStringLiteral("Статья закона:")},
        {Kind::Ground, QStringLiteral("ID_SP_ST_KOAP"), QStringLiteral("Основание прекращения производства по делу:")},
        {Kind::GroundNote, QStringLiteral("COMENT_PREKR"), QStringLiteral("Пояснение к основанию прекращения:")},
        {Kind::CaseText, QStringLiteral("NOMER_POST"), QStringLiteral("Номер постановления:")},
        {Kind::CaseDate, QStringLiteral("DATA_POST"), QStringLiteral("Дата постановления:")}};
    // Pages 5 and 9 differ in groundsGroup (0 and 1) and in their steps. Only page 9 requires
    // DATA_POST in the case, sets VID_NAKAZAN to 2 and marks PR_DOC_POST.
    for (int index : {5, 9}) {
        ProceedingsPage &p = page(index);
        p.caption = index == 5 ? QStringLiteral("Постановление о прекращении производства по делу об АП (п.2 ст.29.4)")
                               : QStringLiteral("Постановление о прекращении производства по делу об АП (пп.2 п.1 ст.29.9)");
        p.title = QStringLiteral("Параметры постановления о прекращении производства по делу об АП");
        p.params = {chairman(), secretary(), preview()};
        p.fields = terminationFields;
        p.groundsGroup = index == 5 ? 0 : 1;
        p.step.documentDate = caseNow(QStringLiteral("DATA_POST"));
        p.step.documentNumber = caseNow(QStringLiteral("NOMER_POST"));
        if (index == 5) {
            p.step.caseColumns = {set(QStringLiteral("PR_RASS"), constant(3))};
        } else {
            p.step.checks = {caseCheck(QStringLiteral("DATA_POST"), kNoDecisionDate)};
            p.step.caseColumns = {set(QStringLiteral("VID_NAKAZAN"), constant(2)), setOne(QStringLiteral("PR_DOC_POST"))};
        }
    }
    {  // 6: compelled appearance
        ProceedingsPage &p = page(6);
        p.caption = QStringLiteral("Определение о приводе лиц, указанных в п.1 ст.27.15 КоАП (п.3 ст.29.4)");
        p.title = QStringLiteral("Параметры определения о приводе лица, участие которого признано обязательным");
        p.params = {dateParam(QStringLiteral("D_Opred_Privod"), QStringLiteral("Дата определения о приводе лица:")),
                    number(QStringLiteral("Nom_Opred_Privod")),
                    menuParam(QStringLiteral("User_Privod"), QStringLiteral("Лицо, подвергаемое приводу:"),
                              kOffenderPerson + QLatin1Char('|') + kParticipant),
                    dialogParam(QStringLiteral("Ispolnitel_Privod"), QStringLiteral("Орган, исполняющий определение о приводе:")),
                    signedBy(),
                    preview()};
        // The Postponement check names no parameter; only its kind and message are given.
        p.step.checks = {{Check::Kind::Postponement, {}, {},
                          QStringLiteral("Необходимо сформировать определение об отложении \r\n рассмотрения дела об АП!")},
                         dateCheck(QStringLiteral("D_Opred_Privod"), QStringLiteral("Некорректный ввод даты определения\r\n о приводе лица!")),
                         chosenCheck(QStringLiteral("User_Privod"), QStringLiteral("Не выбрано лицо, подвергнутое приводу!")),
                         chosenCheck(QStringLiteral("Ispolnitel_Privod"), QStringLiteral("Не выбран исполнитель привода лица!"))};
        p.step.documentDate = date(QStringLiteral("D_Opred_Privod"));
        p.step.documentNumber = text(QStringLiteral("Nom_Opred_Privod"));
        // The OPRED_PRIVOD row takes the executing organ through ChosenRows::organ, the same
        // member transfer() uses. The old and new dates come from postponementOld() and
        // postponementNew().
        p.step.details = {{QStringLiteral("OPRED_PRIVOD"), QStringLiteral("GEN_OPRED_PRIVOD_ID"), QStringLiteral("dOpred_Privod"),
                           {link(),
                            set(QStringLiteral("ID_SP_ORG"), chosenRow(&ChosenRows::organ, QStringLiteral("Ispolnitel_Privod"))),
                            set(QStringLiteral("USER_PRIVOD"), text(QStringLiteral("User_Privod"))),
                            set(QStringLiteral("DATA_OPRED_OLD"), postponementOld()),
                            set(QStringLiteral("DATA_OPRED_NEW"), postponementNew())}}};
    }
    {  // 7: protocol of the hearing
        ProceedingsPage &p = page(7);
        p.caption = QStringLiteral("Протокол о рассмотрении дела об АП (ст.29.8)");
        p.title = QStringLiteral("Параметры протокола о рассмотрении дела об АП");
        p.params = {chairman(), secretary(), preview()};
        // Shows the hearing's date and time, the article, the resulting decision kind, attendance
        // and the examined documents. ExaminedDocuments is bound to no column.
        p.fields = {{Kind::CaseDateTime, QStringLiteral("DATA_RASS_PROT"), QStringLiteral("Дата и время рассмотрения дела:")},
                    {Kind::Article, QStringLiteral("ID_SP_ST"), QStringLiteral("Статья закона:")},
                    {Kind::DecisionKind, QStringLiteral("VID_DOC"), QStringLiteral("В результате рассмотрения материалов дела вынесено:")},
                    {Kind::Attendance, QStringLiteral("PR_YAVKA_NARUSHIT"), kAttendanceCaption},
                    {Kind::ExaminedDocuments, {}, QStringLiteral("Документы, исследованные при рассмотрении дела ")}};
        // Marks attendance as 1 only while PR_YAVKA_NARUSHIT is empty, so a value already entered
        // in the Attendance field is kept.
        Assignment attended = set(QStringLiteral("PR_YAVKA_NARUSHIT"), constant(1), caseEmpty(QStringLiteral("PR_YAVKA_NARUSHIT")));
        p.step.caseColumns = {set(QStringLiteral("PR_RASS"), constant(1)), setOne(QStringLiteral("PR_DOC_PROT_RASS")), attended};
        // Takes the document date from the case's DATA_RASS_PROT through caseDate and gives the
        // protocol no number.
        p.step.documentDate = caseDate(QStringLiteral("DATA_RASS_PROT"));
        p.step.documentNumber = nothing();
    }
    {  // 8: decision imposing a penalty
        ProceedingsPage &p = page(8);
        p.caption = QStringLiteral("Постановление о назначении административного наказания (пп.1 п.1 ст.29.9)");
        p.title = QStringLiteral("Параметры постановления о назначении административного наказания");
        p.params = {chairman(), secretary(), preview()};
        p.fields = {{Kind::Article, QStringLiteral("ID_SP_ST"), QStringLiteral("Статья закона:"), true},
                    {Kind::Circumstances, QStringLiteral("COMENT_NARUSH"), QStringLiteral("Обстоятельства, установленные при рассмотрении дела:")},
                    {Kind::Punishment, QStringLiteral("VID_NAKAZAN"), QStringLiteral("Вид наказания:")},
                    {Kind::CaseText, QStringLiteral("NOMER_POST"), QStringLiteral("Номер постановления:")},
                    {Kind::DecisionDate, QStringLiteral("DATA_POST"), QStringLiteral("Дата постановления:")},
                    {Kind::Attendance, QStringLiteral("PR_YAVKA_NARUSHIT"), kAttendanceCaption},
                    {Kind::RepeatFlag, QStringLiteral("PR_POVTOR_NARUSH"), QStringLiteral("Признак повторности совершения правонарушения")},
                    {Kind::Money, QStringLiteral("SUMM_SHTRAF"), QStringLiteral("Сумма штрафа:")},
                    {Kind::PaidSum, {}, QStringLiteral("Оплачено:")},
                    {Kind::Flag, QStringLiteral("PR_NEVZISK"), QStringLiteral("Невозможность взыскания")},
                    {Kind::Kbk, QStringLiteral("ID_SP_KBK"), QStringLiteral("КБК:")},
                    {Kind::Recipient, QStringLiteral("ID_SP_POLUCHAT"), QStringLiteral("ОКТМО:")},
                    {Kind::CaseDate, QStringLiteral("DATA_VRUCH_POST"), QStringLiteral("Дата вручения постановления:")},
                    {Kind::Uin, QStringLiteral("UIN"), QStringLiteral("УИН:")}};
        // The decision words the offender's attendance: without the
        // protocol of the hearing the page asks for it. A decision is a
        // hearing's result, whether or not its protocol was formed.
        p.step.checks = {caseCheck(QStringLiteral("ID_SP_ST"), QStringLiteral("Не выбрана статья КоАП!")),
                         caseCheck(QStringLiteral("VID_NAKAZAN"), QStringLiteral("Не выбран вид наказания!")),
                         caseCheck(QStringLiteral("DATA_POST"), kNoDecisionDate),
                         caseCheck(QStringLiteral("PR_YAVKA_NARUSHIT"),
                                   QStringLiteral("Не указана явка правонарушителя на рассмотрение дела!"))};
        // PR_RASS and VID_DOC are filled only when empty, so values left by page 7's protocol
        // stay. With no protocol, PR_RASS becomes 1 and VID_DOC becomes kDecisionImposing.
        p.step.caseColumns = {setOne(QStringLiteral("PR_DOC_POST")),
                              set(QStringLiteral("PR_RASS"), constant(1), caseEmpty(QStringLiteral("PR_RASS"))),
                              set(QStringLiteral("VID_DOC"), constant(kDecisionImposing), caseEmpty(QStringLiteral("VID_DOC")))};
        // Date and number are the decision's own, as typed into the DATA_POST and NOMER_POST
        // fields on this page.
        p.step.documentDate = caseNow(QStringLiteral("DATA_POST"));
        p.step.documentNumber = caseNow(QStringLiteral("NOMER_POST"));
    }
    // 10, 18, 19, 20: steps of execution that the secretary records by their
    // document's date and number.
    pages[10] = plainPage(10,
                          QStringLiteral("Определение о передаче дела для назначения административного наказания  иного вида "
                                         "или размера (пп.1 п.2 ст.29.9) "),
                          QStringLiteral("Параметры определения о передаче дела для назначения наказания иного вида или размера"),
                          QStringLiteral("D_Opred_Peredach"), QStringLiteral("Nom_Opred_Peredach"),
                          QStringLiteral("Дата определения о передаче дела:"));
    pages[18] = plainPage(18,
                          QStringLiteral("Отсрочка исполнения постановления о назначении административного наказания (ч.1 ст.31.5 КоАП)"),
                          QStringLiteral("Параметры определения об отсрочке исполнения постановления"),
                          QStringLiteral("D_Opred_Otsroch"), QStringLiteral("Nom_Opred_Otsroch"),
                          QStringLiteral("Дата определения об отсрочке исполнения:"));
    pages[19] = plainPage(19,
                          QStringLiteral("Рассрочка исполнения постановления о назначении административного наказания (ч.2 ст.31.5 КоАП)"),
                          QStringLiteral("Параметры определения о рассрочке исполнения постановления"),
                          QStringLiteral("D_Opred_Rassroch"), QStringLiteral("Nom_Opred_Rassroch"),
                          QStringLiteral("Дата определения о рассрочке исполнения:"));
    pages[20] = plainPage(20,
                          QStringLiteral("Приостановление исполнения постановления о назначении административного наказания (ст.31.6 КоАП)"),
                          QStringLiteral("Параметры определения о приостановлении исполнения постановления"),
                          QStringLiteral("D_Opred_Priostanov"), QStringLiteral("Nom_Opred_Priostanov"),
                          QStringLiteral("Дата определения о приостановлении исполнения:"));
    {  // 12: notice and payment receipt
        ProceedingsPage &p = page(12);
        p.caption = QStringLiteral("Извещение и квитанция на уплату административного штрафа");
        p.title = QStringLiteral("Параметры извещения и квитанции на уплату административного штрафа");
        p.params = {listParam(QStringLiteral("cbAdress_Plat"), QStringLiteral("Адрес плательщика:")), preview()};
        // Doesn't move the status. It marks PR_IZV_KVIT, uses DocumentStatus::Case, and gives the
        // document neither date nor number.
        p.step.movesStatus = false;
        p.step.caseColumns = {setOne(QStringLiteral("PR_IZV_KVIT"))};
        p.step.documentStatus = PageStep::DocumentStatus::Case;
        p.step.documentDate = nothing();
        p.step.documentNumber = nothing();
    }
    {  // 13: letter to the bailiffs
        ProceedingsPage &p = page(13);
        p.caption = QStringLiteral("Сопроводительное письмо для передачи материалов в ФССП ");
        p.title = QStringLiteral("Параметры сопроводительного письма для передачи материалов в ФССП");
        p.params = {dateParam(QStringLiteral("D_Doc_FSSP"), QStringLiteral("Дата сопроводительного письма:")),
                    number(QStringLiteral("Nom_Doc_FSSP"), QStringLiteral("Номер письма:")),
                    listParam(QStringLiteral("FSSP"), QStringLiteral("Отдел судебных приставов:")),
                    secretary(),
                    preview()};
        p.step.checks = {dateCheck(QStringLiteral("D_Doc_FSSP"), kBadLetterDate)};
        // bailiffOffice() runs first, then PR_DOC_SSP is set to 1. An FSSP name not found in
        // SP_SSP leaves ID_SP_SSP unchanged.
        p.step.caseColumns = {bailiffOffice(), setOne(QStringLiteral("PR_DOC_SSP"))};
        p.step.documentDate = date(QStringLiteral("D_Doc_FSSP"));
        p.step.documentNumber = text(QStringLiteral("Nom_Doc_FSSP"));
    }
    // 14 to 17: review of the decision by an outside official.
    const QList<PageField> reviewFields = {
        {Kind::Article, QStringLiteral("ID_SP_ST"), QStringLiteral("Статья закона:"), true},
        {Kind::CaseText, QStringLiteral("NOMER_POST"), QStringLiteral("Номер постановления:"), true},
        {Kind::CaseDate, QStringLiteral("DATA_POST"), QStringLiteral("Дата постановления:"), true},
        {Kind::Ground, QStringLiteral("ID_SP_ST_KOAP"), QStringLiteral("Основание для отмены постановления:")},
        {Kind::GroundNote, QStringLiteral("COMENT_PREKR"), QStringLiteral("Пояснение к основанию:")}};
    {
        ProceedingsPage &p = page(14);
        p.caption = QStringLiteral("Изменение постановления о назначении административного наказания (п.2 ст.30.7 КоАП)");
        p.title = QStringLiteral("Параметры решения об изменении постановления о назначении административного наказания");
        p.params = review(QStringLiteral("D_Doc_Post_Izm"), QStringLiteral("Nom_Reshen_Izm"));
        p.params << secretary() << preview();
        p.fields = {{Kind::Article, QStringLiteral("ID_SP_ST"), QStringLiteral("Статья закона:")},
                    {Kind::Money, QStringLiteral("SUMM_SHTRAF"), QStringLiteral("Сумма штрафа:")},
                    {Kind::Circumstances, QStringLiteral("COMENT_NARUSH"), QStringLiteral("Обстоятельства, установленные при рассмотрении дела:")},
                    {Kind::Punishment, QStringLiteral("VID_NAKAZAN"), QStringLiteral("Вид наказания:")},
                    {Kind::CaseText, QStringLiteral("NOMER_POST"), QStringLiteral("Номер постановления:"), true},
                    {Kind::CaseDate, QStringLiteral("DATA_POST"), QStringLiteral("Дата постановления:"), true},
                    {Kind::Ground, QStringLiteral("ID_SP_ST_KOAP"), QStringLiteral("Основание для изменения ")},
                    {Kind::GroundNote, QStringLiteral("COMENT_PREKR"), QStringLiteral("Пояснение к основанию:")}};
        // Pages 14 to 17 all use grounds group 2.
        p.groundsGroup = 2;
        p.step.checks = {dateCheck(QStringLiteral("D_Doc_Post_Izm"), kBadDecisionDate), chosenCheck(QStringLiteral("Upolnom_Org"), kNoOfficial)};
        p.step.documentDate = date(QStringLiteral("D_Doc_Post_Izm"));
        p.step.documentNumber = text(QStringLiteral("Nom_Reshen_Izm"));
        // The OUT_DOC row records the outside decision. cancelledDecision(false) archives the
        // amended decision without its payment columns.
        p.step.details = {outsideDecision(QStringLiteral("D_Doc_Post_Izm"), QStringLiteral("Nom_Reshen_Izm")),
                          cancelledDecision(false)};
    }
    for (int index : {15, 16}) {
        ProceedingsPage &p = page(index);
        p.caption = index == 15 ? QStringLiteral("Отмена постановления и прекращение по делу об АП (п.3 ст.30.7 КоАП)")
                                : QStringLiteral("Отмена постановления и возвращение дела об АП на новое рассмотрение (п.4 ст.30.7 КоАП)");
        p.title = index == 15 ? QStringLiteral("Параметры решения об отмене постановления и прекращении производства по делу об АП")
                              : QStringLiteral("Параметры решения об отмене постановления и возвращении дела на новое рассмотрение");
        p.params = review(QStringLiteral("D_Doc_Post_Otmena"), QStringLiteral("Nom_Reshen_Otmena"));
        p.params << chairman() << secretary() << preview();
        p.fields = reviewFields;
        p.groundsGroup = 2;
        // The ground is required in the case before the review's date and the official are tested.
        p.step.checks = {caseCheck(QStringLiteral("ID_SP_ST_KOAP"), kNoTerminationGround),
                         dateCheck(QStringLiteral("D_Doc_Post_Otmena"), kBadDecisionDate),
                         chosenCheck(QStringLiteral("Upolnom_Org"), kNoOfficial)};
        p.step.documentDate = date(QStringLiteral("D_Doc_Post_Otmena"));
        p.step.documentNumber = text(QStringLiteral("Nom_Reshen_Otmena"));
        // Page 15 ends the case with VID_NAKAZAN 2 and no fine, keeping the decision together with
        // its payment state.
        if (index == 15) {
            p.step.caseColumns = {set(QStringLiteral("VID_NAKAZAN"), constant(2)), clear(QStringLiteral("SUMM_SHTRAF"))};
            p.step.details = {outsideDecision(QStringLiteral("D_Doc_Post_Otmena"), QStringLiteral("Nom_Reshen_Otmena")),
                              cancelledDecision(true)};
        } else {
            // Page 16 sends the case to a new hearing by clearing sixteen columns. This empties
            // PR_RASS and PR_YAVKA_NARUSHIT again, so the empty-only assignments on pages 7 and 8
            // write them anew at the next hearing.
            for (const char *column : {"VID_NAKAZAN", "DATA_RASS_PROT", "PR_RASS", "PR_YAVKA_NARUSHIT", "PR_HODAT", "SUMM_SHTRAF",
                                       "PR_DOC_POST", "PR_PRINT_POST", "PR_DOC_OPRED_IZV", "PR_PRINT_OPRED_IZV", "PR_DOC_PROT_RASS",
                                       "PR_PRINT_PROT_RASS", "PR_IZV_KVIT", "PR_PRINT_IZV_KVIT", "PR_DOC_SSP", "PR_PRINT_DOC_SSP"})
                p.step.caseColumns.append(clear(QString::fromLatin1(column)));
            // After the case columns, the earlier proceedings' documents are marked cancelled.
            p.step.afterCase = cancelEarlierDocuments;
            p.step.details = {outsideDecision(QStringLiteral("D_Doc_Post_Otmena"), QStringLiteral("Nom_Reshen_Otmena")),
                              cancelledDecision(false)};
        }
    }
    {
        ProceedingsPage &p = page(17);
        p.caption = QStringLiteral("Отмена постановления и направление дела об АП на рассмотрение по подведомственности (п.5 ст.30.7 КоАП)");
        p.title = QStringLiteral("Параметры решения об отмене постановления и направлении дела по подведомственности");
        // Declares both the review's parameters and the transfer's. The document date and number
        // are the transfer determination's, not the review decision's.
        p.params = review(QStringLiteral("D_Doc_Post_Otmena"), QStringLiteral("Nom_Reshen_Otmena"));
        p.params << dateParam(QStringLiteral("D_Opred_Podved"), QStringLiteral("Дата определения о передаче по подведомственности:"))
                 << number(QStringLiteral("Nom_Opred_Podved"))
                 << organ(QStringLiteral("Орган, которому передаются материалы дела:")) << signedBy() << preview();
        p.fields = {{Kind::Ground, QStringLiteral("ID_SP_ST_KOAP"), QStringLiteral("Основание для отмены постановления:")},
                    {Kind::Memo, QStringLiteral("Osnov_Podved"), QStringLiteral("Обоснование передачи материалов дела по подведомственности")}};
        p.groundsGroup = 2;
        p.step.checks = {caseCheck(QStringLiteral("ID_SP_ST_KOAP"), kNoTerminationGround),
                         dateCheck(QStringLiteral("D_Doc_Post_Otmena"), kBadDecisionDate),
                         dateCheck(QStringLiteral("D_Opred_Podved"), kBadDeterminationDate),
                         chosenCheck(QStringLiteral("Upolnom_Org"), kNoOfficial)};
        p.step.caseColumns = {set(QStringLiteral("VID_NAKAZAN"), constant(3)), clear(QStringLiteral("SUMM_SHTRAF"))};
        p.step.documentDate = date(QStringLiteral("D_Opred_Podved"));
        p.step.documentNumber = text(QStringLiteral("Nom_Opred_Podved"));
        // Writes three rows per save: the transfer, the outside decision and the archived
        // decision.
        p.step.details = {transfer(), outsideDecision(QStringLiteral("D_Doc_Post_Otmena"), QStringLiteral("Nom_Reshen_Otmena")),
                          cancelledDecision(false)};
    }
    {  // 21: termination of execution
        ProceedingsPage &p = page(21);
        p.caption = QStringLiteral("Прекращение исполнения постановления о назначении административного наказания (ст.31.7 КоАП)");
        p.title = QStringLiteral("Параметры определения о прекращении исполнения постановления");
        p.params = {dateParam(QStringLiteral("D_Doc_Opred_Prekr_Ispoln"), QStringLiteral("Дата определения о прекращении исполнения:")),
                    number(QStringLiteral("Nom_Opred_Prekr_Ispoln")),
                    signedBy(),
                    preview()};
        p.fields = {{Kind::Ground, QStringLiteral("ID_SP_ST_KOAP"), QStringLiteral("Основание прекращения исполнения:")},
                    {Kind::GroundNote, QStringLiteral("COMENT_PREKR"), QStringLiteral("Пояснение к основанию:")}};
        // Grounds group 3, used only by this page.
        p.groundsGroup = 3;
        p.step.checks = {caseCheck(QStringLiteral("ID_SP_ST_KOAP"),
                                   QStringLiteral("Не выбрано основание для прекращения исполнения постановления!")),
                         dateCheck(QStringLiteral("D_Doc_Opred_Prekr_Ispoln"), kBadDecisionDate)};
        // Ends execution with VID_NAKAZAN 2 and SUMM_SHTRAF cleared. cancelledDecision(true) keeps
        // the payment columns as they were.
        p.step.caseColumns = {set(QStringLiteral("VID_NAKAZAN"), constant(2)), clear(QStringLiteral("SUMM_SHTRAF"))};
        p.step.documentDate = date(QStringLiteral("D_Doc_Opred_Prekr_Ispoln"));
        p.step.documentNumber = text(QStringLiteral("Nom_Opred_Prekr_Ispoln"));
        // The decision whose execution ends is kept as it stood.
        p.step.details = {cancelledDecision(true)};
    }
    {  // 22: postponement
        ProceedingsPage &p = page(22);
        p.caption = QStringLiteral("Определение об отложении рассмотрения дела об АП (пп.3 п.1 ст.29.4)");
        p.title = QStringLiteral("Параметры определения об отложении рассмотрения дела об АП");
        p.params = {dateParam(QStringLiteral("D_Opred_Otlogen"), QStringLiteral("Дата определения об отложении рассмотрения:")),
                    number(QStringLiteral("Nom_Opred_Otlogen")),
                    meeting(),
                    dateParam(QStringLiteral("D_Rass"), QStringLiteral("Новая дата рассмотрения дела об АП:")),
                    timeParam(QStringLiteral("T_Rass"), QStringLiteral("Новое время рассмотрения дела об АП:")),
                    signedBy(),
                    preview()};
        p.fields = {{Kind::PostponementReason, QStringLiteral("Pr_Otlogen"), QStringLiteral("Причина отложения:")},
                    {Kind::Memo, QStringLiteral("Comment_Otlogen"), QStringLiteral("Описание причины отложения рассмотрения дела об АП")}};
        // A reason must be chosen; unlike page 2, the new hearing time is always tested.
        p.step.checks = {chosenCheck(QStringLiteral("Pr_Otlogen"), QStringLiteral("Не выбрана причина отложения рассмотрения дела!")),
                         hearingCheck(kBadHearingDate),
                         dateCheck(QStringLiteral("D_Opred_Otlogen"), kBadDeterminationDate)};
        p.step.caseColumns = {meetingColumn(),
                              set(QStringLiteral("DATA_RASS_PROT"), dateTime(QStringLiteral("D_Rass"), QStringLiteral("T_Rass")))};
        p.step.documentDate = date(QStringLiteral("D_Opred_Otlogen"));
        p.step.documentNumber = text(QStringLiteral("Nom_Opred_Otlogen"));
        // PR_OTLOGEN takes the chosen reason's value, where page 2 writes 1. This row has no
        // condition.
        p.step.details = {{QStringLiteral("OPRED_OTLOGEN"), QStringLiteral("GEN_OPRED_OTLOGEN_ID"), QStringLiteral("dOpred_Otlogen"),
                           {link(),
                            set(QStringLiteral("PR_OTLOGEN"), value(QStringLiteral("Pr_Otlogen"))),
                            set(QStringLiteral("COMMENT_OTLOGEN"), text(QStringLiteral("Comment_Otlogen"))),
                            set(QStringLiteral("DATA_RASS_PROT_OLD"), caseBefore(QStringLiteral("DATA_RASS_PROT"))),
                            set(QStringLiteral("DATA_RASS_PROT_NEW"), caseNow(QStringLiteral("DATA_RASS_PROT")))}}};
    }
    {  // 23: recusal
        ProceedingsPage &p = page(23);
        p.caption = QStringLiteral("Определение о рассмотрении заявления об отводе (самоотводе) должностного лица (п.4 ст.29.3) ");
        p.title = QStringLiteral("Параметры определения о рассмотрении заявления об отводе (самоотводе)");
        p.params = {dateParam(QStringLiteral("D_Opred_Otvod"), QStringLiteral("Дата определения об отводе (самоотводе):")),
                    number(QStringLiteral("Nom_Opred_Otvod")),
                    dateParam(QStringLiteral("D_Zayavlen_Otvod"), QStringLiteral("Дата заявления об отводе (самоотводе):")),
                    menuParam(QStringLiteral("Zayavitel_Otvod"), QStringLiteral("Заявитель:"),
                              kOffenderPerson + QLatin1Char('|') + kParticipant + QLatin1Char('|') + kMemberPerson),
                    listParam(QStringLiteral("FIO_Dolgn"), QStringLiteral("Должностное лицо, в отношении которого заявлен отвод:")),
                    listParam(QStringLiteral("pr_Otvod"), QStringLiteral("Решение по заявлению:"),
                              QStringLiteral("Удовлетворить заявление|Отказать в удовлетворении заявления")),
                    signedBy(),
                    preview()};
        p.fields = {{Kind::Memo, QStringLiteral("Osnov_Otvod"), QStringLiteral("Основания отвода (самоотвода), указанные в заявлении")}};
        p.step.checks = {dateCheck(QStringLiteral("D_Opred_Otvod"), QStringLiteral("Некорректный ввод даты определения\r\n об отводе (самоотводе)!")),
                         dateCheck(QStringLiteral("D_Zayavlen_Otvod"),
                                   QStringLiteral("Некорректный ввод даты заявления\r\n об отводе (самоотводе)!")),
                         chosenCheck(QStringLiteral("FIO_Dolgn"), QStringLiteral("Не выбрано должностное лицо, в отношении\n\r "
                                                                                 "которого рассматривается отвод (самоотвод)!"))};
        p.step.documentDate = date(QStringLiteral("D_Opred_Otvod"));
        p.step.documentNumber = text(QStringLiteral("Nom_Opred_Otvod"));
        // PR_OTVOD maps the two decision texts to 1 and 0. The keys repeat the props of pr_Otvod
        // word for word, so a change to one must be made in the other.
        p.step.details = {{QStringLiteral("OTVOD"), QStringLiteral("GEN_OTVOD_ID"), QStringLiteral("dOtvod"),
                           {link(),
                            set(QStringLiteral("SODERG_OTVOD"), text(QStringLiteral("Osnov_Otvod"))),
                            set(QStringLiteral("ZAYAVITEL"), text(QStringLiteral("Zayavitel_Otvod"))),
                            set(QStringLiteral("DATA_ZAYVLEN_OTVOD"), date(QStringLiteral("D_Zayavlen_Otvod"))),
                            set(QStringLiteral("ID_SP_ADMK"), chosenRow(&ChosenRows::member, QStringLiteral("FIO_Dolgn"))),
                            set(QStringLiteral("PR_OTVOD"), mapped(QStringLiteral("pr_Otvod"),
                                                                   {{QStringLiteral("Удовлетворить заявление"), 1},
                                                                    {QStringLiteral("Отказать в удовлетворении заявления"), 0}}))}}};
    }
    {  // 24: correction of clerical errors
        ProceedingsPage &p = page(24);
        p.caption = QStringLiteral("Определение об исправлении описки (ошибки, опечатки) по делу об АП (ст.29.12.1)");
        p.title = QStringLiteral("Параметры определения об исправлении описки (ошибки, опечатки)");
        p.params = {dateParam(QStringLiteral("D_Opred_Ispravlen"), QStringLiteral("Дата определения об исправлении:")),
                    number(QStringLiteral("Nom_Opred_Ispravlen")),
                    dialogParam(QStringLiteral("Doc_Delo"), QStringLiteral("Исправляемые документы:"), QString()),
                    signedBy(),
                    preview()};
        p.fields = {{Kind::Memo, QStringLiteral("Opiski"), QStringLiteral("Установленные описки (ошибки, опечатки)")},
                    {Kind::Memo, QStringLiteral("Opred_Komiss"), QStringLiteral("Определение комиссии")}};
        p.step.checks = {dateCheck(QStringLiteral("D_Opred_Ispravlen"), QStringLiteral("Некорректный ввод даты определения\r\n об "
                                                                                       "исправлении  описки (ошибки, опечатки)!")),
                         chosenCheck(QStringLiteral("Doc_Delo"), QStringLiteral("Не выбрано ни одного документа для исправления!"))};
        // Doesn't move the status and gives the document DocumentStatus::None.
        p.step.movesStatus = false;
        // Uses two hooks: markCorrectedDocuments after the case columns, and
        // linkCorrectedDocuments after the detail rows, which needs the OPRED_ISPRAVLEN id.
        p.step.afterCase = markCorrectedDocuments;
        p.step.documentStatus = PageStep::DocumentStatus::None;
        p.step.documentDate = date(QStringLiteral("D_Opred_Ispravlen"));
        p.step.documentNumber = text(QStringLiteral("Nom_Opred_Ispravlen"));
        p.step.details = {{QStringLiteral("OPRED_ISPRAVLEN"), QStringLiteral("GEN_OPRED_ISPRAVLEN_ID"), QStringLiteral("dOpred_Ispravlen"),
                           {link(),
                            set(QStringLiteral("SODERG_ISPRAVLEN"), text(QStringLiteral("Opiski"))),
                            set(QStringLiteral("OPRED_ISPRAVLEN"), text(QStringLiteral("Opred_Komiss")))}}};
        p.step.afterDetails = linkCorrectedDocuments;
    }
    {  // 25: covering letter to the decision
        ProceedingsPage &p = page(25);
        p.caption = QStringLiteral("Сопроводительное письмо к постановлению по делу об АП ");
        p.title = QStringLiteral("Параметры сопроводительного письма к постановлению по делу об АП");
        p.params = {dateParam(QStringLiteral("D_Sopr_Post"), QStringLiteral("Дата сопроводительного письма:")),
                    number(QStringLiteral("N_Sopr_Post"), QStringLiteral("Номер письма:")),
                    listParam(QStringLiteral("cbAdress_Plat"), QStringLiteral("Выбор адреса нарушителя (фактический/регистрация)")),
                    secretary(),
                    preview()};
        p.fields = {{Kind::CaseDate, QStringLiteral("DATA_VRUCH_POST"), QStringLiteral("Дата вручения постановления:")}};
        p.step.checks = {dateCheck(QStringLiteral("D_Sopr_Post"), kBadLetterDate)};
        // Doesn't move the status and writes no case columns.
        p.step.movesStatus = false;
        p.step.documentDate = date(QStringLiteral("D_Sopr_Post"));
        p.step.documentNumber = text(QStringLiteral("N_Sopr_Post"));
    }
    {  // 26: enforcement proceedings
        ProceedingsPage &p = page(26);
        p.caption = QStringLiteral("Исполнительное производство");
        p.title = QStringLiteral("Параметры исполнительного производства");
        p.params = {dateParam(QStringLiteral("D_IP"), QStringLiteral("Дата возбуждения исполнительного производства:")),
                    number(QStringLiteral("Nom_IP"), QStringLiteral("Номер исполнительного производства:")),
                    listParam(QStringLiteral("FSSP"), QStringLiteral("Отдел судебных приставов:")),
                    secretary(),
                    preview()};
        p.fields = {{Kind::EnforcementEnd, {}, QStringLiteral("Окончание исполнительного производства")}};
        p.step.checks = {dateCheck(QStringLiteral("D_IP"), kBadLetterDate)};
        // Only the bailiff office is written to the case; the enforcement proceedings go into its
        // own IP row.
        p.step.caseColumns = {bailiffOffice()};
        p.step.documentDate = date(QStringLiteral("D_IP"));
        p.step.documentNumber = text(QStringLiteral("Nom_IP"));
        p.step.details = {{QStringLiteral("IP"), QStringLiteral("GEN_IP_ID"), QStringLiteral("dIP"),
                           {link(), set(QStringLiteral("DATA_IP"), date(QStringLiteral("D_IP"))),
                            set(QStringLiteral("NOM_IP"), text(QStringLiteral("Nom_IP")))}}};
    }
    return pages;
}

std::vector<ListEntry> makeList()
{
    // Headers carry index -1, for which page() returns nullptr. The caption is decoded from UTF-8,
    // so this file must be saved in that encoding.
    auto header = [](const char *caption) { return ListEntry{QString::fromUtf8(caption), -1}; };
    std::vector<ListEntry> list;
    // Five headers, each followed by its pages in display order, which differs from index order.
    // Each of the 27 indices appears exactly once, 32 entries in all.
    list.push_back(header("Подготовка к рассмотрению дела об АП (Глава 29 КоАП)"));
    // Calls pages(), so building the list also builds every page if that hasn't happened yet.
    for (int index : {0, 1, 23, 2, 22, 3, 4, 5, 6})
        list.push_back({pages()[size_t(index)].caption, index});
    list.push_back(header("Рассмотрение дела об АП  (Глава 29 КоАП)"));
    for (int index : {7, 8, 9, 10, 11, 24})
        list.push_back({pages()[size_t(index)].caption, index});
    list.push_back(header("Пересмотр постановлений и решений по делу об АП (Глава 30 КоАП)"));
    for (int index : {14, 15, 16, 17})
        list.push_back({pages()[size_t(index)].caption, index});
    list.push_back(header("Исполнение постановлений по делам об АП (Глава 31 КоАП)"));
    for (int index : {26, 18, 19, 20, 21})
        list.push_back({pages()[size_t(index)].caption, index});
    list.push_back(header("Прочие документы"));
    for (int index : {12, 13, 25})
        list.push_back({pages()[size_t(index)].caption, index});
    return list;
}

} // namespace

const std::vector<ProceedingsPage> &pages()
{
    // Built once, on the first call, and shared by every later call; C++ makes that first
    // initialisation thread-safe.
    static const std::vector<ProceedingsPage> all = makePages();
    return all;
}

const ProceedingsPage *page(int index)
{
    // Returns nullptr for a negative index or one at or beyond kPageCount, including the -1 of
    // list headers.
    return index >= 0 && index < kPageCount ? &pages()[size_t(index)] : nullptr;
}

const std::vector<ListEntry> &listEntries()
{
    // Built on the first call; since makeList calls pages(), this also builds the pages.
    static const std::vector<ListEntry> list = makeList();
    return list;
}

QStringList cancelledDecisionColumns()
{
    // The twelve case columns that cancelledDecision archives, in this order. Each needs a column
    // of the same name in OTMENA_POST.
    return {QStringLiteral("ID_SP_ST"),       QStringLiteral("COMENT_NARUSH"), QStringLiteral("ID_SP_ST_KOAP"),
            QStringLiteral("COMENT_PREKR"),   QStringLiteral("SUMM_SHTRAF"),   QStringLiteral("DATA_RASS_PROT"),
            QStringLiteral("VID_DOC"),        QStringLiteral("NOMER_POST"),    QStringLiteral("DATA_POST"),
            QStringLiteral("VID_NAKAZAN"),    QStringLiteral("DOC_POST"),      QStringLiteral("NOMER_IZV")};
}

} // namespace zelvar::proceedings
