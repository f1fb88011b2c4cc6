#pragma once

#include <QColor>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class QByteArray;

namespace zelvar::documents {

// A text or field box of a report band, placed in millimetres from the
// band's top left corner (inside the page margins).
struct ReportObject
{
    enum class Kind { Text, Field };

    QString name;
    Kind kind = Kind::Text;
    // Text: shown as written, with [Date], [Page#] and [TotalPages#]
    // replaced. Field: the name of a column of the report's data.
    QString text;
    QRectF rect;
    QString fontFamily = QStringLiteral("Arial");
    double fontSize = 9;
    bool bold = false;
    QColor color = Qt::black;
    QColor background;            // invalid: no fill
    bool frame = false;
    bool shadow = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    // How a field's value is written: empty (as the data gives it) or
    // "money" (two places and a decimal comma).
    QString format;
};

// A band of the report, from the top of the page down: the title on the
// first page only, the page header and the column header on every page,
// one data band per row (growing to its tallest box, split across pages
// when taller than a page), and the page footer at the bottom of each page.
struct ReportBand
{
    enum class Kind { Title, PageHeader, ColumnHeader, Data, PageFooter };

    Kind kind = Kind::Data;
    double height = 5;            // millimetres; a data band grows beyond it
    QList<ReportObject> objects;
};

// A band report: the page and its bands, bound to one data source.
struct ReportLayout
{
    QSizeF pageSize = {210, 297}; // millimetres, as printed (landscape: width > height)
    QMarginsF margins = {10, 10, 10, 10};
    QString dataSource = QStringLiteral("frxDBDataset1");
    QString dataset;              // the dataset the data source reads
    QList<ReportBand> bands;

    ReportBand *band(ReportBand::Kind kind);
    const ReportBand *band(ReportBand::Kind kind) const;
    ReportObject *object(const QString &name);
    QSizeF printableSize() const;

    // The layout file: JSON, the same fields as above. A file that does not
    // parse or names what a layout cannot hold is refused with the reason.
    QByteArray toJson() const;
    static std::optional<ReportLayout> fromJson(const QByteArray &json, QString *error);
    bool save(const QString &path, QString *error) const;
    static std::optional<ReportLayout> load(const QString &path, QString *error);
};

} // namespace zelvar::documents
