#include "lists/list_export.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <xlsxwriter.h>

namespace zelvar::lists {

namespace {

constexpr int kProgressStep = 500;

// "&" starts a code in page header and footer texts.
QByteArray headerText(const QString &text)
{
    QString t = text;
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
    options.constant_memory = LXW_TRUE;
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook *book = workbook_new_opt(file.constData(), &options);
    if (!book)
        return fail(error, QStringLiteral("Не удалось создать файл %1").arg(path));
    lxw_worksheet *sheet = workbook_add_worksheet(book, QStringLiteral("Результат запроса").toUtf8().constData());
    bool cancelled = false;
    if (sheet) {
        worksheet_set_header(sheet, (QByteArray("&R") + QStringLiteral("Страница  &P из &N").toUtf8()).constData());
        worksheet_set_footer(sheet, (QByteArray("&R") + headerText(texts.footerRight)).constData());
        worksheet_write_string(sheet, 0, 0, texts.settingName.toUtf8().constData(), nullptr);
        for (int c = 0; c < table.titles.size(); ++c)
            worksheet_write_string(sheet, 1, lxw_col_t(c), table.titles[c].toUtf8().constData(), nullptr);
        CellFormats formats(book);
        for (int r = 0; r < table.rows && !cancelled; ++r) {
            for (int c = 0; c < table.titles.size(); ++c) {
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
    const lxw_error rc = workbook_close(book);
    if (cancelled) {
        QFile::remove(path);
        return fail(error, QString());
    }
    if (!sheet || rc != LXW_NO_ERROR)
        return fail(error, QString::fromUtf8(lxw_strerror(rc)));
    return true;
}

bool writeCalc(const QString &path, const ExportTable &table, const ExportProgress &progress, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, file.errorString());
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(false);
    xml.writeStartDocument();
    const QString office = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
    const QString tableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
    const QString text = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
    xml.writeNamespace(office, QStringLiteral("office"));
    xml.writeNamespace(tableNs, QStringLiteral("table"));
    xml.writeNamespace(text, QStringLiteral("text"));
    xml.writeStartElement(office, QStringLiteral("document"));
    xml.writeAttribute(office, QStringLiteral("version"), QStringLiteral("1.2"));
    xml.writeAttribute(office, QStringLiteral("mimetype"), QStringLiteral("application/vnd.oasis.opendocument.spreadsheet"));
    xml.writeStartElement(office, QStringLiteral("body"));
    xml.writeStartElement(office, QStringLiteral("spreadsheet"));
    xml.writeStartElement(tableNs, QStringLiteral("table"));
    xml.writeAttribute(tableNs, QStringLiteral("name"), QStringLiteral("Лист1"));
    const int columns = table.titles.size();
    xml.writeEmptyElement(tableNs, QStringLiteral("table-column"));
    xml.writeAttribute(tableNs, QStringLiteral("number-columns-repeated"), QString::number(columns + 1));
    // row 1 stays empty
    xml.writeStartElement(tableNs, QStringLiteral("table-row"));
    xml.writeEmptyElement(tableNs, QStringLiteral("table-cell"));
    xml.writeEndElement();
    bool cancelled = false;
    for (int r = 0; r < table.rows && !cancelled; ++r) {
        xml.writeStartElement(tableNs, QStringLiteral("table-row"));
        xml.writeEmptyElement(tableNs, QStringLiteral("table-cell"));  // column A stays empty
        for (int c = 0; c < columns; ++c) {
            const QString value = table.cell(r, c);
            if (value.isEmpty()) {
                xml.writeEmptyElement(tableNs, QStringLiteral("table-cell"));
                continue;
            }
            xml.writeStartElement(tableNs, QStringLiteral("table-cell"));
            xml.writeAttribute(office, QStringLiteral("value-type"), QStringLiteral("string"));
            xml.writeTextElement(text, QStringLiteral("p"), value);
            xml.writeEndElement();
        }
        xml.writeEndElement();
        if (progress && (r % kProgressStep == 0 || r + 1 == table.rows))
            cancelled = !progress(r + 1, table.rows);
    }
    xml.writeEndDocument();
    if (cancelled) {
        file.cancelWriting();
        return fail(error, QString());
    }
    if (!file.commit())
        return fail(error, file.errorString());
    return true;
}

} // namespace zelvar::lists
