/*
 * Chooses how cells of the case file and of the journal of printed documents are coloured, from
 * the column name and the cell's own value, and draws them. caseCellColour turns the value into a
 * whole number through asNumber, then picks a fill and a fixed caption for each column.
 * journalCellColour compares trimmed text instead. While painting, the delegates look up the
 * column's field name in the dataset and ask colourOf; they fall back to the grid's own drawing on
 * nullopt.
 */
#include "lists/case_colours.h"

#include "base/decimal.h"
#include "data/dataset_model.h"
#include "data/dataset.h"

#include <QPainter>

namespace zelvar::lists {

namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kLime(0x00, 0xFF, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);

// Null, or the value as a whole number; nullopt for a value of no number.
std::optional<std::optional<qint64>> asNumber(const QVariant &value)
{
    // A missing or null value yields an outer optional holding an empty inner one, so callers can
    // tell null apart from a value that is not a number.
    if (!value.isValid() || value.isNull())
        return std::optional<qint64>();
    // A Decimal counts as a number only when it is zero, giving 0; any other Decimal gives
    // nullopt, the same as text that does not convert.
    if (value.canConvert<Decimal>() && value.metaType() == QMetaType::fromType<Decimal>()) {
        const Decimal d = value.value<Decimal>();
        if (d.isZero())
            return std::optional<qint64>(0);
        return std::nullopt;
    }
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return std::optional<qint64>(n);
}

CellColour fill(const QColor &colour, const QString &text = QString())
{
    return CellColour{colour, text, false};
}

} // namespace

const QStringList &colouredCaseFields()
{
    static const QStringList fields = {
        QStringLiteral("PR_PRINT_OPRED_IZV"), QStringLiteral("PR_PRINT_PROT_RASS"), QStringLiteral("PR_PRINT_POST"),
        QStringLiteral("PR_PRINT_IZV_KVIT"),  QStringLiteral("PR_PRINT_DOC_SSP"),   QStringLiteral("NARUSHEN"),
        QStringLiteral("VID_NAKAZAN"),        QStringLiteral("SUMM_PAYMENTS"),
    };
    return fields;
}

std::optional<CellColour> caseCellColour(const QString &field, const QVariant &value)
{
    // Field names are compared upper-cased, so the column name matches in any case.
    const QString f = field.toUpper();
    const bool empty = !value.isValid() || value.isNull();
    if (f == QLatin1String("SUMM_PAYMENTS")) {
        const auto n = asNumber(value);
        // Null or zero is white with no text. Anything else is lime and keeps the cell's own text,
        // including a non-zero Decimal or text that is not a number.
        if (empty || (n && *n && **n == 0))
            return fill(kWhite);
        return CellColour{kLime, QString(), true};
    }
    const auto number = asNumber(value);
    // For every other field, a value that is not a number leaves the cell uncoloured.
    if (!number)
        return std::nullopt;
    const std::optional<qint64> n = *number;
    if (f == QLatin1String("PR_PRINT_OPRED_IZV") || f == QLatin1String("PR_PRINT_PROT_RASS")
        || f == QLatin1String("PR_PRINT_POST")) {
        if (!n || *n == 0)
            return fill(kSilver);
        if (*n == 1)
            return fill(kLime);
        return std::nullopt;
    }
    if (f == QLatin1String("PR_PRINT_IZV_KVIT") || f == QLatin1String("PR_PRINT_DOC_SSP")) {
        // Here null or 0 is red, 1 lime, 2 silver, and any other number is drawn normally; the
        // three fields above give silver for null or 0 instead.
        if (!n || *n == 0)
            return fill(kRed);
        if (*n == 1)
            return fill(kLime);
        if (*n == 2)
            return fill(kSilver);
        return std::nullopt;
    }
    // NARUSHEN and VID_NAKAZAN need a value: for them a null leaves the cell uncoloured, unlike
    // the print marks above.
    if (!n)
        return std::nullopt;
    if (f == QLatin1String("NARUSHEN")) {
        switch (*n) {
        case 0: return fill(kWhite, QStringLiteral("ЮЛ"));
        case 1: return fill(kWhite, QStringLiteral("ДЛ"));
        case 2: return fill(kWhite, QStringLiteral("ФЛ"));
        default: return std::nullopt;
        }
    }
    if (f == QLatin1String("VID_NAKAZAN")) {
        switch (*n) {
        case 0: return fill(kYellow, QStringLiteral("Предупреждение"));
        case 1: return fill(kRed, QStringLiteral("Штраф"));
        case 2: return fill(kLime, QStringLiteral("Прекращение"));
        case 3: return fill(kLime, QStringLiteral("По подведомственности"));
        default: return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<CellColour> journalCellColour(const QString &field, const QVariant &value)
{
    if (field.compare(QLatin1String("PR_PRINT_POST"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // The text is trimmed, so " 1 " counts as 1; a null value reads as empty and is therefore red.
    const QString text = value.isValid() && !value.isNull() ? value.toString().trimmed() : QString();
    if (text.isEmpty() || text == QLatin1String("0"))
        return fill(kRed);
    if (text == QLatin1String("1"))
        return fill(kLime);
    return std::nullopt;
}

void CaseCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const DatasetModel *>(index.model());
    const Dataset *dataset = model ? model->dataset() : nullptr;
    std::optional<CellColour> colour;
    // A model that is not a DatasetModel, or a column past the dataset's fields, gets the default
    // drawing.
    if (dataset && index.column() >= 0 && size_t(index.column()) < dataset->fields().size())
        colour = colourOf(dataset->fields()[size_t(index.column())].name, index.data(Qt::EditRole));
    if (!colour) {
        ui::GridItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    painter->fillRect(option.rect, colour->fill);
    painter->setPen(Qt::black);
    // With keepText the cell's formatted display text is written on the fill; otherwise the fixed
    // caption is, or nothing when that caption is empty.
    const QString text = colour->keepText ? index.data(Qt::DisplayRole).toString() : colour->text;
    if (!text.isEmpty())
        painter->drawText(option.rect.adjusted(2, 1, -2, -1), Qt::AlignLeft | Qt::AlignTop, text);
    painter->restore();
}

} // namespace zelvar::lists
