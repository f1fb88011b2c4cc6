/*
 * Creates a case document for a page of the proceedings card: it finds the document kind assigned
 * to the page, refuses unless the case in dReg_post is written and registered, and runs the page's
 * checks and column-length checks before anything is written. Writing then happens in one unit of
 * work, in this order: the step's prepare hook, the case columns and status, the afterCase hook,
 * the dDoc_Delo row, the detail rows and the afterDetails hook. A StepContext carries the parsed
 * dates, the case values from before the step and the new IDs from one stage to the next. On
 * failure both datasets are cancelled and the card gets back what the user typed; on success the
 * affected datasets are refreshed.
 */
#include "cases/document_creation.h"

#include "base/date_format.h"
#include "cases/case_rules.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "data/unit_of_work.h"

#include <QTime>

#include <utility>
#include <vector>

namespace zelvar::proceedings {

namespace {

// Caption shared by every error prompt in this file.
const QString kErrorCaption = QStringLiteral("Ошибка!");

// Gives the step hooks a writer whose statements run inside the same unit of work as the case and
// document rows, so they commit together.
class UnitWriter : public StepWriter
{
public:
    UnitWriter(UnitOfWork &unit, StepContext &context) : StepWriter(context), m_unit(unit) {}
    std::optional<QVariantList> exec(const QString &sql, const QVariantMap &params) override
    {
        return m_unit.exec(sql, params);
    }

private:
    UnitOfWork &m_unit;
};

// A condition that is not set means the item always applies.
bool applies(const Condition &when, const StepContext &context)
{
    return !when || when(context);
}

// Null, invalid or whitespace-only values count as not given, so a case column holding "  " fails
// a CaseValue check.
bool isGiven(const QVariant &value)
{
    return !value.isNull() && value.isValid() && !value.toString().trimmed().isEmpty();
}

} // namespace

DocumentCreation::DocumentCreation(TDM &dm) : m_dm(dm) {}

// Nullopt both when the read fails and when no kind has this page (that case is told). With "first
// 1 … order by ID", the kind with the lowest ID wins when several share a page. The status may be
// null, which later stops the case status from moving.
std::optional<DocumentCreation::DocumentKind> DocumentCreation::kindOf(int page)
{
    const auto row = m_dm.readRecord(QStringLiteral("dSp_Vid_Doc_Delo"),
                                     QStringLiteral("select first 1 ID, NAME, ID_STATUS_DELO from SP_VID_DOC_DELO "
                                                    "where NN_PAGE = :P order by ID"),
                                     {{QStringLiteral("P"), page}});
    if (!row)
        return std::nullopt;
    if (row->isEmpty()) {
        m_dm.prompts().error(QStringLiteral("Документ не найден!"), kErrorCaption);
        return std::nullopt;
    }
    return DocumentKind{row->value(QStringLiteral("ID")).toInt(), row->value(QStringLiteral("NAME")).toString(),
                        row->value(QStringLiteral("ID_STATUS_DELO"))};
}

// Gives true when the check's condition does not apply. Parsed dates are stored for later
// assignments: a Date under its field name at midnight, and a DateTime under "name+second" (fields
// "D" and "T" give the key "D+T").
bool DocumentCreation::check(const Check &check, StepContext &context)
{
    if (!applies(check.when, context))
        return true;
    auto refuse = [&] {
        m_dm.prompts().error(check.message, kErrorCaption);
        return false;
    };
    switch (check.kind) {
    case Check::Kind::Date: {
        const auto d = parseDate(context.text(check.name));
        if (!d)
            return refuse();
        context.dates.insert(check.name, QDateTime(*d, QTime(0, 0)));
        return true;
    }
    case Check::Kind::DateTime: {
        const auto d = parseDate(context.text(check.name));
        const auto t = parseTime(context.text(check.second));
        if (!d || !t)
            return refuse();
        context.dates.insert(check.name + QLatin1Char('+') + check.second, QDateTime(*d, *t));
        return true;
    }
    case Check::Kind::Chosen:
        // The error is shown only when the choice or value is missing.
        return context.isChosen(check.name) || refuse();
    case Check::Kind::CaseValue:
        return isGiven(context.record.value(check.name)) || refuse();
    // Reads the old and new hearing dates into the context. When both are null it warns and
    // refuses; a failed read refuses without a prompt of its own here.
    case Check::Kind::Postponement: {
        const auto row = m_dm.readRecord(QStringLiteral("qData_Otlogen_Rass"),
                                         QStringLiteral("select P_DATA_RASS_OLD, P_DATA_RASS_NEW from GET_DATA_OTLOGEN_RASS(:P_ID)"),
                                         {{QStringLiteral("P_ID"), context.record.value(QStringLiteral("ID"))}});
        if (!row)
            return false;
        context.postponementOld = row->value(QStringLiteral("P_DATA_RASS_OLD"));
        context.postponementNew = row->value(QStringLiteral("P_DATA_RASS_NEW"));
        if (context.postponementOld.isNull() && context.postponementNew.isNull()) {
            m_dm.prompts().warning(check.message, QStringLiteral("Предупреждение!"));
            return false;
        }
        return true;
    }
    }
    return true;
}

// Lengths are cached per table and column, including 0 for a column without a character length or
// one not found, so each pair is queried at most once for this object. A length of 0 disables the
// check.
int DocumentCreation::columnLength(const QString &table, const QString &column)
{
    QHash<QString, int> &lengths = m_lengths[table];
    const auto it = lengths.constFind(column);
    if (it != lengths.constEnd())
        return *it;
    const auto row = m_dm.readRow(QStringLiteral("qColumn_Length"),
                                  QStringLiteral("select F.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS RF "
                                                 "join RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                                 "where RF.RDB$RELATION_NAME = :T and RF.RDB$FIELD_NAME = :C"),
                                  {{QStringLiteral("T"), table}, {QStringLiteral("C"), column}});
    const int length = row && !row->isEmpty() && !row->front().isNull() ? row->front().toInt() : 0;
    lengths.insert(column, length);
    return length;
}

// A text longer than its column is refused before anything is written:
// the database would refuse it in the middle of the step, and cutting it
// would lose what the user typed.
bool DocumentCreation::fitsColumns(const ProceedingsPage &page, StepContext &context)
{
    // Only string values are measured. The message shows at most the first 60 characters, followed
    // by "..." when the text is longer.
    auto fits = [&](const QString &table, const Assignment &a) {
        if (!applies(a.when, context))
            return true;
        const QVariant v = a.value(context);
        if (v.metaType() != QMetaType::fromType<QString>())
            return true;
        const int length = columnLength(table, a.column);
        if (length <= 0 || v.toString().size() <= length)
            return true;
        m_dm.prompts().error(QStringLiteral("Текст \"%1\" длиннее %2 знаков, отведенных ему в базе данных (%3.%4).\r\n"
                                            "Сократите его. Документ не сформирован.")
                                 .arg(v.toString().left(60) + (v.toString().size() > 60 ? QStringLiteral("...") : QString()))
                                 .arg(length)
                                 .arg(table, a.column),
                             kErrorCaption);
        return false;
    };
    for (const Assignment &a : page.step.caseColumns)
        if (!fits(QStringLiteral("REG_POST"), a))
            return false;
    // The document number is checked against DOC_DELO.N_DOC as an assignment with no condition.
    if (page.step.documentNumber && !fits(QStringLiteral("DOC_DELO"), {QStringLiteral("N_DOC"), page.step.documentNumber}))
        return false;
    for (const DetailRow &row : page.step.details)
        for (const Assignment &a : row.columns)
            if (!fits(row.table, a))
                return false;
    return true;
}

// Gives the new document's ID, or nullopt when refused or failed. Every refusal before the unit of
// work starts leaves the database and the card untouched.
std::optional<int> DocumentCreation::create(const ProceedingsPage &page, const QVariantMap &values, const ChosenRows &chosen)
{
    const std::optional<DocumentKind> kind = kindOf(page.index);
    if (!kind)
        return std::nullopt;
    Dataset &record = *m_dm.dataset(QStringLiteral("dReg_post"));
    Dataset &docs = *m_dm.dataset(QStringLiteral("dDoc_Delo"));
    // Needs a current case row and an open document dataset.
    if (record.currentRow() < 0 || (!docs.isOpen() && !docs.open()))
        return std::nullopt;
    // Documents belong to a registered case: a new or unregistered one
    // would skip its registration (and a new one has no key yet).
    if (!CaseRules::isWritten(record) || !CaseRules::isRegistered(record)) {
        m_dm.prompts().error(QStringLiteral("Дело не зарегистрировано!\r\nДокументы дела формируются после регистрации дела."),
                             kErrorCaption);
        return std::nullopt;
    }

    // The case's data values before the step changes anything, kept in the context so that step
    // code can still read them after the record is overwritten.
    StepContext context(m_dm, record, values, chosen);
    for (const Field &f : record.fields())
        if (f.kind == Field::Kind::Data)
            context.caseBefore.insert(f.name, record.value(f.name));
    // Checks run in page order and the first failure stops. They also fill the context dates that
    // the assignments use.
    for (const Check &c : page.step.checks)
        if (!check(c, context))
            return std::nullopt;
    if (!fitsColumns(page, context))
        return std::nullopt;

    // The case record as the card holds it, to be put back if the step fails.
    const Dataset::State stateBefore = record.state();
    const CaseRules::TypedValues typed = CaseRules::typedValues(record);

    const PageStep &step = page.step;
    // The status moves only when the step asks for it and the kind has a status to move to.
    const bool movesStatus = step.movesStatus && !kind->status.isNull();
    bool committed = false;
    {
        UnitOfWork unit(m_dm, QStringLiteral("spCreate_Doc_Delo"));
        UnitWriter writer(unit, context);
        auto run = [&]() -> bool {
            if (step.prepare && !step.prepare(writer))
                return false;
            // The record enters edit mode only when there is something to write. A record already
            // in insert or edit mode is posted together with whatever the user had typed.
            if (movesStatus || !step.caseColumns.isEmpty()) {
                if (record.state() == Dataset::State::Browse && !record.edit())
                    return false;
                for (const Assignment &a : step.caseColumns) {
                    if (!applies(a.when, context))
                        continue;
                    const QVariant v = a.value(context);
                    // skipNull keeps the existing column value instead of clearing it.
                    if (a.skipNull && v.isNull())
                        continue;
                    record.setValue(a.column, v);
                }
                if (movesStatus)
                    record.setValue(QStringLiteral("STATUS_DELO"), kind->status);
                if (!record.post())
                    return false;
            }
            if (step.afterCase && !step.afterCase(writer))
                return false;

            if (!docs.append())
                return false;
            docs.setValue(QStringLiteral("ID_REG"), record.value(QStringLiteral("ID")));
            docs.setValue(QStringLiteral("TIP_DOC"), kind->id);
            docs.setValue(QStringLiteral("DATA_DOC"), step.documentDate ? step.documentDate(context) : QVariant());
            docs.setValue(QStringLiteral("N_DOC"), step.documentNumber ? step.documentNumber(context) : QVariant());
            // The document's status comes from the kind, from the case after its status has moved,
            // or is left unset.
            switch (step.documentStatus) {
            case PageStep::DocumentStatus::Kind: docs.setValue(QStringLiteral("ID_STATUS_DELO"), kind->status); break;
            case PageStep::DocumentStatus::Case: docs.setValue(QStringLiteral("ID_STATUS_DELO"), record.value(QStringLiteral("STATUS_DELO"))); break;
            case PageStep::DocumentStatus::None: break;
            }
            if (!docs.post())
                return false;
            // The ID the posted row received, which detail rows and the afterDetails hook can use
            // through the context.
            context.documentId = docs.value(QStringLiteral("ID"));

            for (const DetailRow &row : step.details) {
                if (!applies(row.when, context))
                    continue;
                // The SQL is built from the assignments that apply. For two assignments to table T
                // with generator G it reads "insert into T (ID, A, B) values (gen_id(G, 1), :P0,
                // :P1) returning ID". Parameters are numbered by the count already added, so
                // skipped assignments leave no gaps.
                QStringList columns{QStringLiteral("ID")};
                QStringList params{QStringLiteral("gen_id(%1, 1)").arg(row.generator)};
                QVariantMap values;
                for (const Assignment &a : row.columns) {
                    if (!applies(a.when, context))
                        continue;
                    const QString param = QStringLiteral("P%1").arg(values.size());
                    columns << a.column;
                    params << QLatin1Char(':') + param;
                    values.insert(param, a.value(context));
                }
                const auto id = writer.exec(QStringLiteral("insert into %1 (%2) values (%3) returning ID")
                                                .arg(row.table, columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))),
                                            values);
                if (!id || id->isEmpty())
                    return false;
                // Keyed by table, so a later row for the same table replaces the earlier ID.
                context.detailIds.insert(row.table, id->front());
            }
            if (step.afterDetails && !step.afterDetails(writer))
                return false;
            return true;
        };
        // The commit is attempted only after every stage succeeded. On failure the cached rows are
        // cancelled while the unit is still in scope.
        committed = run() && unit.commit();
        if (!committed) {
            if (docs.state() != Dataset::State::Browse)
                docs.cancel();
            if (record.state() != Dataset::State::Browse)
                record.cancel();
        }
    }

    // Only a record that was being edited has typed values to put back.
    if (!committed) {
        // Back to the card as it was, with every value the user typed.
        if (stateBefore == Dataset::State::Edit)
            CaseRules::restoreTyped(record, typed, false);
        return std::nullopt;
    }

    const int id = context.documentId.toInt();
    // Cancellations and corrections changed rows the datasets hold.
    if (step.afterCase || step.afterDetails) {
        docs.refresh();
        docs.locate({QStringLiteral("ID")}, {id});
    }
    // Only detail datasets that are already open are reloaded.
    for (const DetailRow &row : step.details)
        if (Dataset *detail = m_dm.dataset(row.dataset); detail->isOpen())
            detail->refresh();
    // Posting left the record browsing, so the card goes back to the edit mode it was in.
    if (stateBefore == Dataset::State::Edit && record.state() == Dataset::State::Browse)
        record.edit();

    m_dm.prompts().information(QStringLiteral("Документ: '") + kind->name + QStringLiteral("'") + QStringLiteral(" успешно сформирован!"),
                               QStringLiteral("Создание документа дела"));
    return id;
}

} // namespace zelvar::proceedings
