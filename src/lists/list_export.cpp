/*
 * Writes an ExportTable in two ways. writeXlsx builds an .xlsx file with libxlsxwriter: the
 * setting name goes in row 0, the titles in row 1 and the data from row 2, typed when the table
 * supplies typed cells. writeCalc sends every cell as text into an office spreadsheet in batches.
 * Both report progress through the callback and stop when it returns false.
 */
#include "lists/list_export.h"

#include "lists/oo_calc.h"

#include <QFile>

#include <xlsxwriter.h>

namespace zelvar::lists {

namespace {

// Progress is reported after row 1, then every 500th row and after the last row. For 1200 rows
// that is 1, 501, 1001 and 1200.
constexpr int kProgressStep = 500;

// "&" starts a code in page header and footer texts.
QByteArray headerText(const QString &text)
{
    QString t = text;
    // Doubling makes each "&" literal. The result is then cut to 240 characters, counted after the
    // doubling.
    t.replace(QLatin1Char('&'), QLatin1String("&&"));
    return t.left(240).toUtf8();
}

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// The number formats of typed cells, made once a workbook.
struct CellFormats
{
    explicit CellFormats(lxw_workbook *book)
        : money(workbook_add_format(book))
        , date(workbook_add_format(book))
        , dateTime(workbook_add_format(book))
    {
        format_set_num_format(money, "#,##0.00");
        format_set_num_format(date, "dd.mm.yyyy");
        format_set_num_format(dateTime, "dd.mm.yyyy hh:mm");
    }
    lxw_format *money;
    lxw_format *date;
    lxw_format *dateTime;
};

void writeCell(lxw_worksheet *sheet, lxw_row_t row, lxw_col_t column, const ExportCell &cell, const CellFormats &formats)
{
    switch (cell.kind) {
    case ExportCell::Kind::Number:
        worksheet_write_number(sheet, row, column, cell.number, nullptr);
        return;
    case ExportCell::Kind::Money:
        worksheet_write_number(sheet, row, column, cell.number, formats.money);
        return;
    case ExportCell::Kind::Date:
    case ExportCell::Kind::DateTime: {
        // An invalid date leaves the cell empty. Seconds are kept as whole numbers, and
        // milliseconds are dropped.
        if (!cell.when.isValid())
            return;
        const QDate d = cell.when.date();
        const QTime t = cell.when.time();
        lxw_datetime when{d.year(), uint8_t(d.month()), uint8_t(d.day()), uint8_t(t.hour()), uint8_t(t.minute()), double(t.second())};
        worksheet_write_datetime(sheet, row, column, &when,
                                 cell.kind == ExportCell::Kind::Date ? formats.date : formats.dateTime);
        return;
    }
    case ExportCell::Kind::Text:
        if (!cell.text.isEmpty())
            worksheet_write_string(sheet, row, column, cell.text.toUtf8().constData(), nullptr);
        return;
    }
}

} // namespace

bool writeXlsx(const QString &path, const ExportTable &table, const XlsxTexts &texts, const ExportProgress &progress,
               QString *error)
{
    lxw_workbook_options options{};
    // In constant-memory mode libxlsxwriter flushes a row once a later row is written. So every
    // cell here is written strictly row by row.
    options.constant_memory = LXW_TRUE;
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook *book = workbook_new_opt(file.constData(), &options);
    if (!book)
        return fail(error, QStringLiteral("Не удалось создать файл %1").arg(path));
    lxw_worksheet *sheet = workbook_add_worksheet(book, QStringLiteral("Результат запроса").toUtf8().constData());
    bool cancelled = false;
    // Without a sheet nothing is written, but the book is still closed and false is returned.
    if (sheet) {
        worksheet_set_header(sheet, (QByteArray("&R") + QStringLiteral("Страница  &P из &N").toUtf8()).constData());
        worksheet_set_footer(sheet, (QByteArray("&R") + headerText(texts.footerRight)).constData());
        worksheet_write_string(sheet, 0, 0, texts.settingName.toUtf8().constData(), nullptr);
        for (int c = 0; c < table.titles.size(); ++c)
            worksheet_write_string(sheet, 1, lxw_col_t(c), table.titles[c].toUtf8().constData(), nullptr);
        CellFormats formats(book);
        for (int r = 0; r < table.rows && !cancelled; ++r) {
            for (int c = 0; c < table.titles.size(); ++c) {
                // When typed is set, it replaces cell for every data cell.
                if (table.typed)
                    writeCell(sheet, lxw_row_t(r + 2), lxw_col_t(c), table.typed(r, c), formats);
                else if (const QString text = table.cell(r, c); !text.isEmpty())
                    worksheet_write_string(sheet, lxw_row_t(r + 2), lxw_col_t(c), text.toUtf8().constData(), nullptr);
            }
            if (progress && (r % kProgressStep == 0 || r + 1 == table.rows))
                cancelled = !progress(r + 1, table.rows);
        }
        if (!cancelled && !texts.signature.isEmpty()) {
            // the last used row (1-based) is row 2 plus the data rows
            const int lastRow = 2 + table.rows;
            worksheet_write_string(sheet, lxw_row_t(lastRow + 3 - 1), 0, texts.signature.toUtf8().constData(), nullptr);
        }
    }
    // The book is closed even after a cancel, so its file is complete and released before it is
    // removed.
    const lxw_error rc = workbook_close(book);
    if (cancelled) {
        QFile::remove(path);
        // A cancel gives false with an empty error text, which sets it apart from a write failure.
        return fail(error, QString());
    }
    if (!sheet || rc != LXW_NO_ERROR)
        return fail(error, QString::fromUtf8(lxw_strerror(rc)));
    return true;
}

bool writeCalc(TOOCalc &calc, const ExportTable &table, const ExportProgress &progress)
{
    // Rows go to the office in batches: one request each, and a progress
    // display that moves.
    constexpr int kBatch = 200;
    const int columns = int(table.titles.size());
    // For example, 450 rows go as rows 0–199, 200–399 and 400–449 at row offsets 1, 201 and 401.
    // Progress receives 200, 400 and 450.
    for (int first = 0; first < table.rows; first += kBatch) {
        QList<QStringList> rows;
        const int last = std::min(table.rows, first + kBatch);
        for (int r = first; r < last; ++r) {
            QStringList values;
            values.reserve(columns);
            for (int c = 0; c < columns; ++c)
                values << table.cell(r, c);
            rows << values;
        }
        calc.setStrings(1, 1 + first, rows);
        if (progress && !progress(last, table.rows))
            return false;
    }
    return true;
}

} // namespace zelvar::lists
