/*
 * Runs one register's commands against the shared dataset named by its description, with no window
 * involved. select puts the day or period condition and the parsed dates on the dataset and opens
 * it. prepare reads every row, and render lays the sheet out and paints it from those rows.
 * markPrinted runs the mark procedure for each row inside one UnitOfWork and then reopens the
 * dataset so that marked cases drop out. select is expected before render or markPrinted, since
 * both read whatever the dataset currently holds.
 */
#include "documents/register_print.h"

#include "base/date_format.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "data/unit_of_work.h"
#include "documents/report_renderer.h"
#include "ui/input_checks.h"


namespace zelvar::documents {

// Shown by markPrinted when a mark or the commit fails.
const QString RegisterPrint::kMarkError =
    QStringLiteral("Ошибка, ошибка изменения записи!!! Обратитесь к администратору!!!");

// The description is held by reference, so it must outlive this object; entries of
// registerDescriptions() do. The dataset pointer is dereferenced, so the data module must know the
// name.
RegisterPrint::RegisterPrint(TDM &dm, const RegisterDescription &description)
    : m_dm(dm), m_description(description), m_dataset(*dm.dataset(description.dataset))
{
}

bool RegisterPrint::select(const RegisterSelection &selection)
{
    m_dataset.close();
    m_dataset.setMainCondition(QString());
    const bool onDate = selection.way == RegisterSelection::Way::OnDate;
    QString condition = onDate ? m_description.dayCondition : m_description.periodCondition;
    // Without repeat, a one-day protocol selection becomes "DATA_PAST_PROT=:p_data_post_prot AND
    // P_PRN IS NULL".
    if (!selection.repeat)
        condition += m_description.notPrintedCondition;
    m_dataset.setMainCondition(condition);

    // Each date as typed; the first that is not one is told, by its field.
    struct Typed
    {
        QString param, field, text;
    };
    // One entry for a day and two for a period. They are parsed in order, so a bad "from" date is
    // reported before "to".
    const QList<Typed> typed = onDate
                                   ? QList<Typed>{{m_description.dayParam, QStringLiteral("на дату"), selection.day}}
                                   : QList<Typed>{{QStringLiteral("p_date_reg1"), QStringLiteral("В диапазоне дат, с"), selection.from},
                                                  {QStringLiteral("p_date_reg2"), QStringLiteral("В диапазоне дат, по"), selection.to}};
    for (const Typed &t : typed) {
        const std::optional<QDate> date = parseDate(t.text);
        if (!date) {
            // Stops at the first bad date. The dataset stays closed, keeping the new condition and
            // any parameter already set.
            m_dm.prompts().error(ui::notADate(t.field, t.text));
            return false;
        }
        m_dataset.setParam(t.param, *date);
    }
    // The dataset opens only once every date has parsed.
    return m_dataset.open();
}

ReportLayout RegisterPrint::layout()
{
    ReportLayout layout = registerLayout(m_description);
    // If the sheet lacks the object, the layout is returned unchanged.
    if (ReportObject *footer = layout.object(QStringLiteral("mName_Org")))
        footer->text = m_dm.param(QStringLiteral("Name_Prog_OutDoc"));
    return layout;
}

bool RegisterPrint::prepare()
{
    if (!m_dataset.isOpen() && !m_dataset.open())
        return false;
    // Fetches the remaining rows so that the renderer and markPrinted see the whole list, not only
    // the first batch.
    return !m_dataset.canFetchMore() || m_dataset.fetchAll();
}

void RegisterPrint::preparePage(QPagedPaintDevice *device) const
{
    // A fresh layout is built here because the page size and margins do not depend on the footer
    // parameter.
    ReportRenderer::preparePage(registerLayout(m_description), device);
}

int RegisterPrint::render(QPagedPaintDevice *device, QString *error)
{
    if (!prepare()) {
        if (error)
            *error = QStringLiteral("Не удалось прочитать реестр из базы данных.");
        return -1;
    }
    const ReportLayout sheet = layout();
    DatasetReportData data(m_dataset);
    ReportRenderer renderer(sheet, data);
    const int pages = renderer.render(device);
    // error may be null. A negative page count passes on the renderer's own message.
    if (pages < 0 && error)
        *error = renderer.error();
    return pages;
}

bool RegisterPrint::writePdf(const QString &path, QString *error)
{
    // Both callbacks capture this, so the object must live through the call. Nothing is marked.
    return writeReportPdf(
        path, m_description.title, [this](QPagedPaintDevice *device) { preparePage(device); },
        [this](QPagedPaintDevice *device, QString *why) { return render(device, why); }, error);
}

bool RegisterPrint::markPrinted(bool repeat)
{
    if (repeat)
        return true;
    m_dataset.first();
    {
        // The inner block ends the unit before the dataset is closed and reopened below.
        UnitOfWork unit(m_dm, m_description.dataset);
        const QString sql = QStringLiteral("execute procedure %1(:P_ID)").arg(m_description.markProcedure);
        // Rows are addressed by index, with P_ID taken from each row's ID. The loop stops at the
        // first failed statement, and failed() reports it below.
        for (int row = 0; row < m_dataset.rowCount(); ++row)
            if (!unit.exec(sql, {{QStringLiteral("P_ID"), m_dataset.value(row, QStringLiteral("ID"))}}))
                break;
        // On failure the dataset is left open with its old rows.
        if (unit.failed() || !unit.commit()) {
            m_dm.prompts().error(kMarkError);
            return false;
        }
    }
    // Reopening reruns the same condition, so without repeat the newly marked cases no longer
    // appear.
    m_dataset.close();
    return m_dataset.open();
}

} // namespace zelvar::documents
