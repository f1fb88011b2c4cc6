/*
 * Holds the query-condition grid: a header row followed by rows of cell text, up to kMaxRows in
 * all, and one width per column. Reads and writes outside the grid are ignored or give an empty
 * string. The grid is saved and loaded as line-based UTF-16 text or as a binary .dat. Each loader
 * fills a separate grid and replaces this one only when the data is accepted, so a refused file
 * leaves the grid as it was.
 */
#include "lists/condition_grid.h"

#include "lists/binary_io.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>

namespace zelvar::lists {

namespace {

const int kDefaultWidths[ConditionGrid::kColumns] = {170, 50, 250, 28, 28, 28, 110, 220};

// ".dat": magic, column and row counts, widths, then every cell, row by row,
// as a byte length and UTF-8 text; all integers 32-bit little-endian.
const QByteArray kDatMagic("ZNAVDAT\x01", 8);
// The limit on one cell's UTF-8 bytes: toDat cuts longer cells to it, and loadDat refuses any
// larger length.
constexpr quint32 kMaxCellBytes = 64 * 1024;

using binary::getU32;
using binary::putU32;

} // namespace

const QString ConditionGrid::MarkOut = QStringLiteral("<IMG src=\"idx:0\">");
const QString ConditionGrid::MarkAsc = QStringLiteral("<IMG src=\"idx:37\">");
const QString ConditionGrid::MarkDesc = QStringLiteral("<IMG src=\"idx:38\">");
const QString ConditionGrid::MarkGroup = QStringLiteral("<IMG src=\"idx:1\">");

QStringList ConditionGrid::headerTexts()
{
    return {QStringLiteral("Тип поля"), QStringLiteral("<IMG src=\"idx:8\">"), QStringLiteral("Наименование поля"),
            QStringLiteral("<IMG src=\"idx:0\">"), QStringLiteral("<IMG src=\"idx:2\">"),
            QStringLiteral("<IMG src=\"idx:1\">"), QStringLiteral("условие"), QStringLiteral("значения полей")};
}

QStringList ConditionGrid::headerHints()
{
    return {QStringLiteral("Тип данных"),
            QStringLiteral("функции, используемые для группировки значений"),
            QStringLiteral("Наименование поля, включаемого в запрос"),
            QStringLiteral("Признак включения поля в результат запроса"),
            QStringLiteral("Признак сортировки по данному полю"),
            QStringLiteral("Признак группировки по данному полю"),
            QStringLiteral("вырианты условия для поиска для каждого из полей"),
            QStringLiteral("Введите значения полей, для которых выбраны условия для поиска (для условий поиска "
                           "\"из перечня\", \"в диапазоне\" значения вводятся через символ \"/\")")};
}

ConditionGrid::ConditionGrid()
{
    for (int c = 0; c < kColumns; ++c)
        m_widths[size_t(c)] = kDefaultWidths[c];
    clear();
}

void ConditionGrid::clear()
{
    // All other rows are dropped and row 0 is refilled from headerTexts, so the grid never has
    // fewer than one row.
    m_rows.assign(1, {});
    const QStringList header = headerTexts();
    for (int c = 0; c < kColumns; ++c)
        m_rows[0][size_t(c)] = header[c];
}

void ConditionGrid::setRowCount(int rows)
{
    // Clamping to 1..kMaxRows keeps the header row. Growing adds empty rows; shrinking drops rows
    // from the end.
    m_rows.resize(size_t(std::clamp(rows, 1, kMaxRows)));
}

QString ConditionGrid::cell(int column, int row) const
{
    if (column < 0 || column >= kColumns || row < 0 || row >= rowCount())
        return QString();
    return m_rows[size_t(row)][size_t(column)];
}

void ConditionGrid::setCell(int column, int row, const QString &text)
{
    if (column < 0 || column >= kColumns || row < 0 || row >= rowCount())
        return;
    m_rows[size_t(row)][size_t(column)] = text;
}

void ConditionGrid::setColumnWidth(int column, int width)
{
    if (column >= 0 && column < kColumns)
        m_widths[size_t(column)] = width;
}

int ConditionGrid::addRow()
{
    // Returns the new row's index, or -1 when the grid is already full.
    if (rowCount() >= kMaxRows)
        return -1;
    m_rows.push_back({});
    return rowCount() - 1;
}

void ConditionGrid::moveRow(int from, int to)
{
    // Row 0 is the header and can neither move nor be displaced. Example: moving from 1 to 3 with
    // rows A, B, C in 1..3 gives B, C, A.
    if (from < 1 || to < 1 || from >= rowCount() || to >= rowCount() || from == to)
        return;
    auto row = m_rows[size_t(from)];
    m_rows.erase(m_rows.begin() + from);
    m_rows.insert(m_rows.begin() + to, row);
}

bool ConditionGrid::loadText(const QByteArray &bytes)
{
    QString text;
    // A big-endian byte-order mark selects UTF-16BE; anything else is read as UTF-16LE, with or
    // without its mark.
    if (bytes.startsWith("\xFE\xFF")) {
        text = QStringDecoder(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless).decode(bytes.mid(2));
    } else {
        const QByteArray body = bytes.startsWith("\xFF\xFE") ? bytes.mid(2) : bytes;
        text = QStringDecoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless).decode(body);
    }
    // Text written by toText ends with CRLF, so the last piece is empty and stops the loop below.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (lines.isEmpty())
        return false;

    static const QRegularExpression size(QStringLiteral("^(\\d{1,3}),(\\d{1,4})$"));
    const auto head = size.match(lines.first());
    // The first line must be "columns,rows"; a wrong column count or a row count out of range
    // refuses the whole text.
    if (!head.hasMatch())
        return false;
    const int cols = head.captured(1).toInt();
    const int rows = head.captured(2).toInt();
    if (cols != kColumns || rows < 1 || rows > kMaxRows)
        return false;

    ConditionGrid loaded;
    // Every row of the loaded grid starts empty, the header row included, so the header comes from
    // the file's own cells. Widths start from this grid's current ones.
    loaded.m_rows.assign(size_t(rows), {});
    loaded.m_widths = m_widths;
    static const QRegularExpression width(QStringLiteral("^cw (\\d{1,3}),(-?\\d{1,6})$"));
    static const QRegularExpression cellLine(QStringLiteral("^(\\d{1,3}),(\\d{1,4}),"));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.startsWith(QLatin1String("cw "))) {
            const auto m = width.match(line);
            if (!m.hasMatch() || m.captured(1).toInt() >= kColumns)
                break;
            loaded.m_widths[size_t(m.captured(1).toInt())] = std::clamp(m.captured(2).toInt(), -1, kMaxColumnWidth);
            continue;
        }
        const auto m = cellLine.match(line);
        // A line that does not parse, or that names a cell outside the grid, ends reading; the
        // cells read before it are kept and the load still succeeds.
        if (!m.hasMatch())
            break;
        const int c = m.captured(1).toInt();
        const int r = m.captured(2).toInt();
        if (c >= kColumns || r >= rows)
            break;
        // Everything after the second comma is the text, so the text may itself contain commas.
        QString value = line.mid(m.capturedLength(0));
        // Only text holding a char 8 was escaped by toText; in it, 9, 8 and 1 turn back into CR,
        // LF and NUL.
        if (value.contains(QChar(8))) {
            value.replace(QChar(9), QChar(13));
            value.replace(QChar(8), QChar(10));
            value.replace(QChar(1), QChar(0));
        }
        loaded.m_rows[size_t(r)][size_t(c)] = value;
    }
    *this = std::move(loaded);
    return true;
}

QByteArray ConditionGrid::toText() const
{
    QString text = QStringLiteral("%1,%2\r\n").arg(kColumns).arg(rowCount());
    for (int c = 0; c < kColumns; ++c)
        text += QStringLiteral("cw %1,%2\r\n").arg(c).arg(m_widths[size_t(c)]);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < kColumns; ++c) {
            QString value = m_rows[size_t(r)][size_t(c)];
            // Empty cells are not written, and on loading they stay empty.
            if (value.isEmpty())
                continue;
            // CR, LF and NUL would break the line format, so they become 9, 8 and 1.
            if (value.contains(QChar(13)) || value.contains(QChar(10)) || value.contains(QChar(0))) {
                value.replace(QChar(13), QChar(9));
                value.replace(QChar(10), QChar(8));
                value.replace(QChar(0), QChar(1));
                if (!value.contains(QChar(8)))
                    value += QChar(8);  // marks the text as escaped; reads back as a trailing LF
            }
            text += QStringLiteral("%1,%2,").arg(c).arg(r) + value + QStringLiteral("\r\n");
        }
    // A little-endian byte-order mark comes first, then each UTF-16 code unit as two little-endian
    // bytes.
    QByteArray out("\xFF\xFE", 2);
    for (const QChar ch : text) {
        char b[2];
        qToLittleEndian(ch.unicode(), b);
        out.append(b, 2);
    }
    return out;
}

QByteArray ConditionGrid::toDat() const
{
    QByteArray out = kDatMagic;
    putU32(out, kColumns);
    putU32(out, quint32(rowCount()));
    for (int c = 0; c < kColumns; ++c)
        putU32(out, quint32(qint32(m_widths[size_t(c)])));
    for (const auto &row : m_rows)
        for (const QString &value : row) {
            const QByteArray utf8 = value.toUtf8().left(kMaxCellBytes);
            putU32(out, quint32(utf8.size()));
            out.append(utf8);
        }
    return out;
}

bool ConditionGrid::loadDat(const QByteArray &bytes)
{
    if (!bytes.startsWith(kDatMagic))
        return false;
    qsizetype at = kDatMagic.size();
    quint32 cols = 0, rows = 0;
    if (!getU32(bytes, at, cols) || !getU32(bytes, at, rows))
        return false;
    if (cols != kColumns || rows < 1 || rows > kMaxRows)
        return false;
    ConditionGrid loaded;
    loaded.m_rows.assign(rows, {});
    for (int c = 0; c < kColumns; ++c) {
        quint32 w = 0;
        if (!getU32(bytes, at, w))
            return false;
        loaded.m_widths[size_t(c)] = std::clamp(qint32(w), -1, kMaxColumnWidth);
    }
    for (auto &row : loaded.m_rows)
        for (QString &value : row) {
            quint32 length = 0;
            // A length over kMaxCellBytes, or one running past the end of the data, refuses the
            // file; so do invalid UTF-8 and trailing bytes after the last cell.
            if (!getU32(bytes, at, length) || length > kMaxCellBytes || bytes.size() - at < qsizetype(length))
                return false;
            QStringDecoder utf8(QStringDecoder::Utf8);
            value = utf8.decode(QByteArrayView(bytes.constData() + at, length));
            if (utf8.hasError())
                return false;
            at += length;
        }
    if (at != bytes.size())
        return false;
    *this = std::move(loaded);
    return true;
}

} // namespace zelvar::lists
