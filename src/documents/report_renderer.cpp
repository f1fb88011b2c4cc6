/*
 * Lays a report out from a layout of bands and a row source, paints it onto a paged device, and
 * saves it as PDF. DatasetReportData adapts a Dataset as that row source. ReportRenderer first
 * checks the layout, then runs a Pass twice: once without a painter to count the pages, then with
 * a painter and that count, so "[TotalPages#]" can be filled. A Pass puts the title and headers at
 * the top of a page, the footer at the bottom of the body, and data rows in between, splitting a
 * row that is taller than a page. writeReportPdf writes through a QSaveFile, so a failed paint
 * discards the file instead of leaving part of it.
 */
#include "documents/report_renderer.h"

#include "data/dataset.h"
#include "data/display_format.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QRegularExpression>
#include <QHash>
#include <QTextLayout>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace zelvar::documents {

// ---- data from a dataset ----

DatasetReportData::DatasetReportData(Dataset &dataset) : m_dataset(dataset) {}

int DatasetReportData::rowCount() const
{
    return m_dataset.rowCount();
}

bool DatasetReportData::hasField(const QString &field) const
{
    // A negative field index means the dataset has no such column.
    return m_dataset.fieldIndex(field) >= 0;
}

QString DatasetReportData::text(int row, const QString &field, const QString &format) const
{
    const QVariant value = m_dataset.value(row, field);
    // Only the format "money" is special; any other format, including an empty one, gives plain
    // display text.
    if (format == QLatin1String("money"))
        return display::money(value);
    // Views pad some texts (a number kept as text sorts as a number when
    // right-aligned); on paper the box aligns them.
    return display::text(value).trimmed();
}

// ---- layout and painting ----

namespace {

constexpr double kPadding = 0.6;      // mm between a frame and its text
constexpr double kShadow = 0.7;       // mm a shadow falls to the right and down
constexpr double kSmallestFitted = 5; // points: a fitted text never gets smaller
const QColor kShadowColour(0x80, 0x80, 0x80);

// The font carries only the object's family, point size and boldness.
QFont fontOf(const ReportObject &o)
{
    QFont font(o.fontFamily);
    font.setPointSizeF(o.fontSize);
    font.setBold(o.bold);
    return font;
}

} // namespace

// One run over the report: lays every band out and, with a painter, paints
// it. Without a painter it only counts the pages.
class ReportRenderer::Pass
{
public:
    // m_scale turns millimetres into device pixels from the vertical logical DPI at 25.4 mm per
    // inch; at 300 DPI it is about 11.81 px per mm. Any band pointer is null when the layout lacks
    // that band.
    Pass(const ReportLayout &layout, const ReportData &data, QPaintDevice *device, const QDateTime &time)
        : m_layout(layout), m_data(data), m_device(device), m_dateText(dateText(time)),
          m_scale(device->logicalDpiY() / 25.4), m_title(layout.band(ReportBand::Kind::Title)),
          m_pageHeader(layout.band(ReportBand::Kind::PageHeader)),
          m_columnHeader(layout.band(ReportBand::Kind::ColumnHeader)), m_dataBand(layout.band(ReportBand::Kind::Data)),
          m_footer(layout.band(ReportBand::Kind::PageFooter))
    {
        // The footer is painted from this line, so rows may reach down to it and no further.
        m_bodyBottom = px(layout.printableSize().height() - (m_footer ? m_footer->height : 0));
    }

    // One run over every row: with a painter it paints, without one it
    // only counts the pages. The texts laid out in one run serve the next.
    int run(QPainter *painter, QPagedPaintDevice *paged, int totalPages)
    {
        // Page and row state are reset on each call so one Pass can run twice; m_wrapped is kept.
        // The value returned is the number of pages started. Without a data band, only the fixed
        // bands of a single page are placed.
        m_painter = painter;
        m_paged = paged;
        m_totalPages = totalPages;
        m_page = 0;
        m_row = -1;
        startPage();
        if (m_dataBand)
            for (int row = 0; row < m_data.rowCount(); ++row)
                placeRow(row);
        finishPage();
        return m_page;
    }

private:
    // A text broken into the lines of its box, in device pixels. Values
    // repeat down a register (dates, sums, officials): each distinct text
    // of a box is laid out once for the whole report.
    struct Wrapped
    {
        struct Line
        {
            // Offset and length index into the box's text; they stay valid for it because wrap
            // swaps characters one for one.
            int start = 0;
            int length = 0;
            double width = 0;
            double height = 0;
            double ascent = 0;
        };
        QFont font;
        std::vector<Line> lines;
    };

    // A box of the band being placed, and how far it has been painted.
    struct Cell
    {
        const ReportObject *object = nullptr;
        QString text;
        const Wrapped *wrapped = nullptr;
        int nextLine = 0;                  // the first line not yet painted

        int lineCount() const { return int(wrapped->lines.size()); }
        double lineHeight(int line) const { return wrapped->lines[size_t(line)].height; }
        // The height still to be painted, from line to the last line.
        double heightFrom(int line) const
        {
            double h = 0;
            for (int i = line; i < lineCount(); ++i)
                h += lineHeight(i);
            return h;
        }
    };

    double px(double mm) const { return mm * m_scale; }

    QString expand(const QString &text) const
    {
        // Without '[' the text has no placeholder and is returned unchanged. Page numbers are
        // substituted on every call, so each page gets its own text, and wrap lays out each
        // distinct result only once.
        if (!text.contains(QLatin1Char('[')))
            return text;
        QString out = text;
        out.replace(QLatin1String("[Date]"), m_dateText);
        out.replace(QLatin1String("[Page#]"), QString::number(m_page));
        out.replace(QLatin1String("[TotalPages#]"), QString::number(m_totalPages));
        // [frxDBDataset1."FIELD"]: a field of the current row written into a text.
        static const QRegularExpression field(QStringLiteral("\\[([A-Za-z0-9_]+)\\.\"([A-Za-z0-9_]+)\"\\]"));
        QRegularExpressionMatch m;
        qsizetype from = 0;
        while ((m = field.match(out, from)).hasMatch()) {
            // A source name other than the layout's dataSource expands to nothing. The search
            // resumes after the inserted value, so text from the data is never expanded again.
            const QString value = m.captured(1) == m_layout.dataSource ? fieldText(m.captured(2), QString()) : QString();
            out.replace(m.capturedStart(), m.capturedLength(), value);
            from = m.capturedStart() + value.size();
        }
        return out;
    }

    QString fieldText(const QString &field, const QString &format) const
    {
        // Outside a row, as in the title of the first page before any row is placed, a field gives
        // empty text.
        if (m_row < 0 || m_row >= m_data.rowCount())
            return {};
        return m_data.text(m_row, field, format);
    }

    QString textOf(const ReportObject &o) const
    {
        return o.kind == ReportObject::Kind::Field ? fieldText(o.text, o.format) : expand(o.text);
    }

    const Wrapped &wrap(const ReportObject &o, const QString &text, bool heading)
    {
        // Laid-out texts are cached first by the object's address and then by the expanded text.
        QHash<QString, Wrapped> &cache = m_wrapped[&o];
        auto it = cache.constFind(text);
        if (it != cache.constEnd())
            return *it;
        Wrapped w;
        w.font = fontOf(o);
        // The box width minus padding on both sides, never less than 1 px.
        const double width = std::max(1.0, px(o.rect.width() - 2 * kPadding));
        if (heading) {
            // A heading's words are not broken: where one is wider than its
            // box, the box's font is made smaller until it fits.
            const QFontMetricsF metrics(w.font, m_device);
            double widest = 0;
            for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s")), Qt::SkipEmptyParts))
                widest = std::max(widest, metrics.horizontalAdvance(word));
            if (widest > width)
                w.font.setPointSizeF(std::max(kSmallestFitted, o.fontSize * width / widest * 0.98));
        }
        QString laid = text;
        // Newlines become QChar::LineSeparator, one character for one, so QTextLayout breaks the
        // line there and line offsets still index the original text.
        laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(laid, w.font, m_device);
        QTextOption option(o.alignment & Qt::AlignHorizontal_Mask);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Lines get no position here; paint places each one using the width and ascent
            // recorded for it.
            line.setLineWidth(width);
            w.lines.push_back({line.textStart(), line.textLength(), line.naturalTextWidth(), line.height(), line.ascent()});
        }
        layout.endLayout();
        return *cache.insert(text, std::move(w));
    }

    Cell layOut(const ReportObject &o, bool dataRow)
    {
        Cell cell;
        cell.object = &o;
        cell.text = textOf(o);
        // Objects outside data rows are treated as headings and may have their font shrunk;
        // data-row texts wrap at the object's own size.
        cell.wrapped = &wrap(o, cell.text, !dataRow);
        return cell;
    }

    // Paints lines [from, to) of cell in a box of height h at the band's top y.
    void paint(const Cell &cell, double top, double height, int from, int to, bool whole)
    {
        if (!m_painter)
            return;
        const ReportObject &o = *cell.object;
        // The box starts at the object's offset within the band and runs to the bottom of the
        // given height, so every box of a data row reaches the row's bottom.
        const QRectF box(px(o.rect.x()), top + px(o.rect.y()), px(o.rect.width()), std::max(0.0, height - px(o.rect.y())));
        if (o.shadow)
            m_painter->fillRect(box.translated(px(kShadow), px(kShadow)), kShadowColour);
        if (o.background.isValid())
            m_painter->fillRect(box, o.background);
        else if (o.shadow)
            m_painter->fillRect(box, Qt::white);
        if (o.frame) {
            m_painter->setPen(QPen(Qt::black, px(0.2)));
            m_painter->setBrush(Qt::NoBrush);
            m_painter->drawRect(box);
        }
        double textHeight = 0;
        for (int i = from; i < to; ++i)
            textHeight += cell.lineHeight(i);
        double y = box.top() + px(kPadding);
        // Vertical alignment applies only when the whole text is painted; pieces of a split row
        // start at the top.
        if (whole) {
            const double room = box.height() - 2 * px(kPadding) - textHeight;
            if (o.alignment & Qt::AlignVCenter)
                y += std::max(0.0, room / 2);
            else if (o.alignment & Qt::AlignBottom)
                y += std::max(0.0, room);
        }
        // Clipping applies only when the text is more than half a pixel taller than the inner box.
        // save and restore keep the clip from reaching later cells.
        const bool overflows = textHeight > box.height() - 2 * px(kPadding) + 0.5;
        if (overflows) {
            m_painter->save();
            m_painter->setClipRect(box);
        }
        m_painter->setPen(o.color);
        m_painter->setFont(cell.wrapped->font);
        for (int i = from; i < to; ++i) {
            const Wrapped::Line &line = cell.wrapped->lines[size_t(i)];
            double x = box.left() + px(kPadding);
            const double room = box.width() - 2 * px(kPadding) - line.width;
            if (o.alignment & Qt::AlignHCenter)
                x += room / 2;
            else if (o.alignment & Qt::AlignRight)
                x += room;
            // The line's own text, without the spaces or break it ends in.
            QString part = cell.text.mid(line.start, line.length);
            while (!part.isEmpty() && part.back().isSpace())
                part.chop(1);
            if (!part.isEmpty())
                m_painter->drawText(QPointF(x, y + line.ascent), part);
            y += line.height;
        }
        if (overflows)
            m_painter->restore();
    }

    // A band of fixed height (title, headers, footer) at y.
    void placeFixed(const ReportBand *band, double y)
    {
        if (!band)
            return;
        for (const ReportObject &o : band->objects) {
            const Cell cell = layOut(o, false);
            paint(cell, y, px(o.rect.y() + o.rect.height()), 0, cell.lineCount(), true);
        }
    }

    // The title appears only on page 1; the page header and column header are stacked on every
    // page, and m_bodyTop marks where rows begin.
    void startPage()
    {
        ++m_page;
        m_y = 0;
        if (m_page == 1 && m_title) {
            placeFixed(m_title, m_y);
            m_y += px(m_title->height);
        }
        if (m_pageHeader) {
            placeFixed(m_pageHeader, m_y);
            m_y += px(m_pageHeader->height);
        }
        if (m_columnHeader) {
            placeFixed(m_columnHeader, m_y);
            m_y += px(m_columnHeader->height);
        }
        m_bodyTop = m_y;
    }

    // The footer always sits at m_bodyBottom, wherever the rows ended.
    void finishPage()
    {
        if (m_footer)
            placeFixed(m_footer, m_bodyBottom);
    }

    // Only the painting run asks the device for a new page; the counting run just advances the
    // page counters.
    void nextPage()
    {
        finishPage();
        if (m_painter)
            m_paged->newPage();
        startPage();
    }

    // At least the band's height, and enough for each cell's offset, remaining lines and padding
    // above and below. For example, an 8 mm band at 11.81 px/mm is 94.5 px, while a cell at 1 mm
    // with three 40 px lines needs 11.8 + 120 + 14.2 = 146 px, so the row is 146 px.
    double rowHeight(const std::vector<Cell> &cells) const
    {
        double h = px(m_dataBand->height);
        for (const Cell &c : cells)
            h = std::max(h, px(c.object->rect.y()) + c.heightFrom(c.nextLine) + 2 * px(kPadding));
        return h;
    }

    void placeRow(int row)
    {
        m_row = row;
        std::vector<Cell> cells;
        cells.reserve(size_t(m_dataBand->objects.size()));
        for (const ReportObject &o : m_dataBand->objects)
            cells.push_back(layOut(o, true));
        const double height = rowHeight(cells);
        // Half a pixel of tolerance. A row taller than a whole body is split starting on the
        // current page; any other row that does not fit moves to a new page.
        if (m_y + height > m_bodyBottom + 0.5) {
            if (height > m_bodyBottom - m_bodyTop + 0.5) {
                splitRow(cells);
                return;
            }
            nextPage();
        }
        for (const Cell &c : cells)
            paint(c, m_y, height, 0, c.lineCount(), true);
        m_y += height;
    }

    // A row taller than a page: as many lines of each box as the page holds,
    // then the rest on the next pages, each piece framed as a row.
    void splitRow(std::vector<Cell> &cells)
    {
        // Each pass of the loop either paints the rest and returns, moves to the next page, or
        // paints as many lines as fit before turning the page.
        for (;;) {
            const double rest = rowHeight(cells);
            if (m_y + rest <= m_bodyBottom + 0.5) {
                for (const Cell &c : cells)
                    paint(c, m_y, rest, c.nextLine, c.lineCount(), false);
                m_y += rest;
                return;
            }
            // Free height down to the body bottom. paint gets it as the piece's height, so the
            // frames of a piece reach the bottom of the body.
            const double room = m_bodyBottom - m_y;
            bool anyFits = false;
            std::vector<int> ends;
            for (const Cell &c : cells) {
                double used = px(c.object->rect.y()) + 2 * px(kPadding);
                int end = c.nextLine;
                while (end < c.lineCount() && used + c.lineHeight(end) <= room + 0.5)
                    used += c.lineHeight(end++);
                // On a fresh page at least one line goes, however tall.
                if (end == c.nextLine && m_y <= m_bodyTop && end < c.lineCount())
                    ++end;
                anyFits = anyFits || end > c.nextLine;
                ends.push_back(end);
            }
            // When no cell can place a line on a page that is already partly used, the whole
            // remainder moves to a fresh page rather than painting empty frames.
            if (!anyFits && m_y > m_bodyTop) {
                nextPage();
                continue;
            }
            for (size_t i = 0; i < cells.size(); ++i) {
                paint(cells[i], m_y, room, cells[i].nextLine, ends[i], false);
                cells[i].nextLine = ends[i];
            }
            // After a piece is painted, the page counts as full.
            m_y = m_bodyBottom;
            bool done = true;
            for (const Cell &c : cells)
                done = done && c.nextLine >= c.lineCount();
            if (done)
                return;
            nextPage();
        }
    }

    const ReportLayout &m_layout;
    const ReportData &m_data;
    QPaintDevice *m_device;
    QPainter *m_painter = nullptr;
    QPagedPaintDevice *m_paged = nullptr;
    int m_totalPages = 0;
    QString m_dateText;
    double m_scale;
    const ReportBand *m_title;
    const ReportBand *m_pageHeader;
    const ReportBand *m_columnHeader;
    const ReportBand *m_dataBand;
    const ReportBand *m_footer;
    double m_bodyTop = 0;
    double m_bodyBottom = 0;
    double m_y = 0;
    int m_page = 0;
    int m_row = -1;
    std::unordered_map<const ReportObject *, QHash<QString, Wrapped>> m_wrapped;
};

// The print time is taken once, so both runs and pageCount show the same date text.
ReportRenderer::ReportRenderer(const ReportLayout &layout, const ReportData &data)
    : m_layout(layout), m_data(data), m_printTime(QDateTime::currentDateTime())
{
}

// Builds a 12-hour time with am or pm, followed by the standalone Russian month name with a
// capital first letter, the two-digit day and the year. For example, hour 0 shows as 12 am and
// hour 13 as 01 pm.
QString ReportRenderer::dateText(const QDateTime &time)
{
    const QTime t = time.time();
    const int hour12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    QString month = QLocale(QLocale::Russian).standaloneMonthName(time.date().month());
    if (!month.isEmpty())
        month[0] = month[0].toUpper();
    return QStringLiteral("%1:%2 %3, %4 %5, %6")
        .arg(hour12, 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"), month)
        .arg(time.date().day(), 2, 10, QLatin1Char('0'))
        .arg(time.date().year());
}

void ReportRenderer::preparePage(const ReportLayout &layout, QPagedPaintDevice *device)
{
    // QPageSize gets portrait dimensions and the orientation carries landscape. For example,
    // 297×210 mm is passed as 210×297 mm with Landscape. Margins are in millimetres.
    const bool landscape = layout.pageSize.width() > layout.pageSize.height();
    const QSizeF portrait = landscape ? layout.pageSize.transposed() : layout.pageSize;
    device->setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                                      landscape ? QPageLayout::Landscape : QPageLayout::Portrait, layout.margins,
                                      QPageLayout::Millimeter));
}

// Fails if none of the data, title or page header bands is present, or if any field object names a
// column the data lacks. Only the first missing column is reported.
bool ReportRenderer::check()
{
    m_error.clear();
    if (!m_layout.band(ReportBand::Kind::Data) && !m_layout.band(ReportBand::Kind::Title)
        && !m_layout.band(ReportBand::Kind::PageHeader)) {
        m_error = QStringLiteral("В шаблоне отчёта нет ни одной полосы для печати.");
        return false;
    }
    for (const ReportBand &band : m_layout.bands)
        for (const ReportObject &o : band.objects)
            if (o.kind == ReportObject::Kind::Field && !m_data.hasField(o.text)) {
                m_error = QStringLiteral("В данных отчёта нет поля «%1».").arg(o.text);
                return false;
            }
    return true;
}

int ReportRenderer::pageCount(QPaintDevice *device)
{
    if (!check())
        return -1;
    return Pass(m_layout, m_data, device, m_printTime).run(nullptr, nullptr, 0);
}

// The counting run comes first so the painting run knows the total, and reusing one Pass lets the
// painting run reuse the laid-out texts. Returns the page count, or -1 with m_error set.
int ReportRenderer::render(QPagedPaintDevice *device)
{
    if (!check())
        return -1;
    Pass pass(m_layout, m_data, device, m_printTime);
    const int pages = pass.run(nullptr, nullptr, 0);
    QPainter painter;
    if (!painter.begin(device)) {
        m_error = QStringLiteral("Не удалось начать печать отчёта.");
        return -1;
    }
    pass.run(&painter, device, pages);
    painter.end();
    return pages;
}

// Pages are rendered at 300 DPI. setup runs before paint, and a negative result from paint cancels
// the save; the callback is the one expected to fill error.
bool writeReportPdf(const QString &path, const QString &title, const ReportPageSetup &setup,
                    const ReportPainter &paint, QString *error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        {
            QPdfWriter pdf(&file);
            pdf.setResolution(300);
            pdf.setCreator(QStringLiteral("Zelvar"));
            pdf.setTitle(title);
            setup(&pdf);
            if (paint(&pdf, error) < 0) {
                file.cancelWriting();
                return false;
            }
        }
        if (file.commit())
            return true;
    }
    // Reached when the file cannot be opened or the commit fails; the file's own error text is
    // added to the message.
    if (error)
        *error = QStringLiteral("Не удалось записать файл \"%1\": %2").arg(path, file.errorString());
    return false;
}

} // namespace zelvar::documents
