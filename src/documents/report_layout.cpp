/*
 * Turns a ReportLayout into its JSON file and back, and reads or writes that file on disk. toJson
 * writes each band under its name from kBandNames, with every object's fields. fromJson parses the
 * text and checks the format marker. It then reads the page, margins, data source and bands
 * through a Reader, which keeps only the first fault so the message names the first wrong place.
 * Reading goes on after most faults, but any recorded fault makes fromJson return nullopt. save
 * writes through QSaveFile, and load caps the file size before parsing.
 */
#include "documents/report_layout.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cmath>

namespace zelvar::documents {

namespace {

// Pairs a band kind with the name used for it in the file. kBandNames is the one table both
// directions use: bandName when writing and the loop in fromJson when reading.
struct BandName
{
    ReportBand::Kind kind;
    const char *name;
};

const BandName kBandNames[] = {
    {ReportBand::Kind::Title, "title"},
    {ReportBand::Kind::PageHeader, "pageHeader"},
    {ReportBand::Kind::ColumnHeader, "columnHeader"},
    {ReportBand::Kind::Data, "data"},
    {ReportBand::Kind::PageFooter, "pageFooter"},
};

// A linear search over the five entries. Every Kind in ReportBand has an entry, so the empty
// result is not reached for a valid kind.
QString bandName(ReportBand::Kind kind)
{
    for (const BandName &b : kBandNames)
        if (b.kind == kind)
            return QString::fromLatin1(b.name);
    return {};
}

// Bounds that keep a hand-edited file from asking for absurd pages.
constexpr double kLargestPage = 2000;   // mm
// The page's sides are read in the range 50 to 2000 mm, and a font size in the range 2 to 200.
constexpr double kSmallestPage = 50;
constexpr double kSmallestFont = 2;
constexpr double kLargestFont = 200;

// Writes the horizontal word first and then the vertical word, which is the form Reader::alignment
// reads back. HCenter is tested before Right, so a value with both flags is written as "center". A
// value with no horizontal flag is written as "left", and one with no vertical flag as "top".
// Example: AlignRight | AlignVCenter gives "right middle".
QString alignmentText(Qt::Alignment a)
{
    QString h = QStringLiteral("left");
    if (a & Qt::AlignHCenter)
        h = QStringLiteral("center");
    else if (a & Qt::AlignRight)
        h = QStringLiteral("right");
    QString v = QStringLiteral("top");
    if (a & Qt::AlignVCenter)
        v = QStringLiteral("middle");
    else if (a & Qt::AlignBottom)
        v = QStringLiteral("bottom");
    return h + QLatin1Char(' ') + v;
}

// Gives a message for each parse error code. Any code not listed falls back to Qt's own
// errorString.
QString parseErrorText(const QJsonParseError &e)
{
    switch (e.error) {
    case QJsonParseError::UnterminatedObject: return QStringLiteral("объект не закрыт (файл оборван?)");
    case QJsonParseError::MissingNameSeparator: return QStringLiteral("нет двоеточия после имени");
    case QJsonParseError::UnterminatedArray: return QStringLiteral("список не закрыт (файл оборван?)");
    case QJsonParseError::MissingValueSeparator: return QStringLiteral("нет запятой между значениями");
    case QJsonParseError::IllegalValue: return QStringLiteral("недопустимое значение");
    case QJsonParseError::TerminationByNumber: return QStringLiteral("файл оборван на числе");
    case QJsonParseError::IllegalNumber: return QStringLiteral("недопустимое число");
    case QJsonParseError::IllegalEscapeSequence: return QStringLiteral("недопустимая escape-последовательность");
    case QJsonParseError::IllegalUTF8String: return QStringLiteral("текст не в кодировке UTF-8");
    case QJsonParseError::UnterminatedString: return QStringLiteral("строка не закрыта (файл оборван?)");
    case QJsonParseError::MissingObject: return QStringLiteral("ожидается объект");
    case QJsonParseError::DeepNesting: return QStringLiteral("слишком глубокая вложенность");
    case QJsonParseError::DocumentTooLarge: return QStringLiteral("документ слишком велик");
    case QJsonParseError::GarbageAtEnd: return QStringLiteral("лишние данные в конце файла");
    default: return e.errorString();
    }
}

// Reads the file's values one by one and remembers the first fault, so
// that the message names the place that is wrong.
class Reader
{
public:
    // Empty means that nothing read so far was wrong.
    QString error;

    // Keeps only the first message, so later faults that follow from it do not replace it. Always
    // returns false.
    bool fail(const QString &what)
    {
        if (error.isEmpty())
            error = what;
        return false;
    }

    // A missing key, a value that is not a number, NaN, infinity or a value outside [low, high]
    // each records a fault and returns low, so reading can go on with a value in range. Example: a
    // width of 2500 against a high of 2000 records the fault and gives 0.
    double number(const QJsonObject &o, const char *key, const QString &where, double low, double high)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isDouble() || !std::isfinite(v.toDouble()) || v.toDouble() < low || v.toDouble() > high) {
            fail(QStringLiteral("%1: значение «%2» должно быть числом от %3 до %4").arg(where, QLatin1String(key)).arg(low).arg(high));
            return low;
        }
        return v.toDouble();
    }

    // A missing key gives an empty string unless required. A required key that is missing falls
    // through to the isString test and is recorded as a fault.
    QString text(const QJsonObject &o, const char *key, const QString &where, bool required = false)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined() && !required)
            return {};
        if (!v.isString()) {
            fail(QStringLiteral("%1: значение «%2» должно быть строкой").arg(where, QLatin1String(key)));
            return {};
        }
        return v.toString();
    }

    // A missing key means false. A present value that is not a bool records a fault, and toBool
    // then returns false.
    bool flag(const QJsonObject &o, const char *key, const QString &where)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return false;
        if (!v.isBool())
            fail(QStringLiteral("%1: значение «%2» должно быть true или false").arg(where, QLatin1String(key)));
        return v.toBool();
    }

    // A missing key gives the fallback; for "background" that fallback is the invalid colour that
    // means no fill. A value that is not a string reads as empty text, which does not parse as a
    // colour, so it records a fault. In every failing case the returned colour is invalid.
    QColor colour(const QJsonObject &o, const char *key, const QString &where, QColor fallback)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return fallback;
        const QColor c = QColor::fromString(v.toString());
        if (!v.isString() || !c.isValid())
            fail(QStringLiteral("%1: «%2» не цвет (ожидается #RRGGBB)").arg(where, QLatin1String(key)));
        return c;
    }

    // A missing or empty "align" means left and top. Otherwise each space-separated word adds its
    // flag, and any unknown word is a fault. Example: "right bottom" gives AlignRight |
    // AlignBottom. A single word such as "center" sets no vertical flag. A string of only spaces
    // splits into nothing and gives no flags at all.
    Qt::Alignment alignment(const QJsonObject &o, const QString &where)
    {
        const QString text = this->text(o, "align", where);
        if (text.isEmpty())
            return Qt::AlignLeft | Qt::AlignTop;
        Qt::Alignment a;
        for (const QString &part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (part == QLatin1String("left"))
                a |= Qt::AlignLeft;
            else if (part == QLatin1String("center"))
                a |= Qt::AlignHCenter;
            else if (part == QLatin1String("right"))
                a |= Qt::AlignRight;
            else if (part == QLatin1String("top"))
                a |= Qt::AlignTop;
            else if (part == QLatin1String("middle"))
                a |= Qt::AlignVCenter;
            else if (part == QLatin1String("bottom"))
                a |= Qt::AlignBottom;
            else
                fail(QStringLiteral("%1: неизвестное выравнивание «%2»").arg(where, part));
        }
        return a;
    }

    // A value that is not an object records a fault and yields a default object. "kind" is
    // required: "field" sets Field, and "text" or anything else leaves Text (anything else also
    // records a fault). A field needs a non-empty text, which names its column. The rect is read
    // from x, y, width and height, each from 0 to 2000. "format" may only be empty or "money".
    ReportObject object(const QJsonValue &value, const QString &where)
    {
        ReportObject r;
        if (!value.isObject()) {
            fail(where + QStringLiteral(": ожидается объект"));
            return r;
        }
        const QJsonObject o = value.toObject();
        r.name = text(o, "name", where);
        const QString kind = text(o, "kind", where, true);
        if (kind == QLatin1String("field"))
            r.kind = ReportObject::Kind::Field;
        else if (kind != QLatin1String("text"))
            fail(QStringLiteral("%1: вид объекта «%2» не text и не field").arg(where, kind));
        r.text = text(o, "text", where);
        if (r.kind == ReportObject::Kind::Field && r.text.isEmpty())
            fail(where + QStringLiteral(": у поля не указан столбец данных"));
        r.rect = QRectF(number(o, "x", where, 0, kLargestPage), number(o, "y", where, 0, kLargestPage),
                        number(o, "width", where, 0, kLargestPage), number(o, "height", where, 0, kLargestPage));
        // The font and size are read only when the keys are present. Without them the ReportObject
        // defaults stay in place, instead of an empty family or a fault for the size.
        if (o.contains(QLatin1String("font")))
            r.fontFamily = text(o, "font", where);
        if (o.contains(QLatin1String("size")))
            r.fontSize = number(o, "size", where, kSmallestFont, kLargestFont);
        r.bold = flag(o, "bold", where);
        r.color = colour(o, "color", where, Qt::black);
        r.background = colour(o, "background", where, QColor());
        r.frame = flag(o, "frame", where);
        r.shadow = flag(o, "shadow", where);
        r.alignment = alignment(o, where);
        r.format = text(o, "format", where);
        if (!r.format.isEmpty() && r.format != QLatin1String("money"))
            fail(QStringLiteral("%1: неизвестный формат «%2»").arg(where, r.format));
        return r;
    }
};

} // namespace

// Returns the first band of that kind, or null. The pointer points into bands and holds only until
// that list changes.
ReportBand *ReportLayout::band(ReportBand::Kind kind)
{
    for (ReportBand &b : bands)
        if (b.kind == kind)
            return &b;
    return nullptr;
}

// Shares the search with the non-const overload.
const ReportBand *ReportLayout::band(ReportBand::Kind kind) const
{
    return const_cast<ReportLayout *>(this)->band(kind);
}

// Searches the bands in their order and returns the first object with that name. An empty name
// matches the first unnamed object.
ReportObject *ReportLayout::object(const QString &name)
{
    for (ReportBand &b : bands)
        for (ReportObject &o : b.objects)
            if (o.name == name)
                return &o;
    return nullptr;
}

// The page minus its margins. Example: 210×297 with 10 mm margins gives 190×277. The result can be
// negative when the margins are larger than the page.
QSizeF ReportLayout::printableSize() const
{
    return {pageSize.width() - margins.left() - margins.right(), pageSize.height() - margins.top() - margins.bottom()};
}

// Writes the "format" marker and a version; fromJson checks only the marker. The name, bold,
// frame, shadow, background and format are written only when they differ from what the reader
// assumes when they are absent, so saving and then loading gives back the same values. The font,
// size, colour and alignment are always written.
QByteArray ReportLayout::toJson() const
{
    QJsonObject root;
    root.insert(QStringLiteral("format"), QStringLiteral("zelvar-report"));
    root.insert(QStringLiteral("version"), 1);
    root.insert(QStringLiteral("pageWidth"), pageSize.width());
    root.insert(QStringLiteral("pageHeight"), pageSize.height());
    root.insert(QStringLiteral("margins"),
                QJsonArray{margins.left(), margins.top(), margins.right(), margins.bottom()});
    root.insert(QStringLiteral("dataSource"), dataSource);
    root.insert(QStringLiteral("dataset"), dataset);
    QJsonArray bandArray;
    for (const ReportBand &b : bands) {
        QJsonObject band;
        band.insert(QStringLiteral("kind"), bandName(b.kind));
        band.insert(QStringLiteral("height"), b.height);
        QJsonArray objects;
        for (const ReportObject &o : b.objects) {
            QJsonObject j;
            if (!o.name.isEmpty())
                j.insert(QStringLiteral("name"), o.name);
            j.insert(QStringLiteral("kind"), o.kind == ReportObject::Kind::Field ? QStringLiteral("field") : QStringLiteral("text"));
            j.insert(QStringLiteral("text"), o.text);
            j.insert(QStringLiteral("x"), o.rect.x());
            j.insert(QStringLiteral("y"), o.rect.y());
            j.insert(QStringLiteral("width"), o.rect.width());
            j.insert(QStringLiteral("height"), o.rect.height());
            j.insert(QStringLiteral("font"), o.fontFamily);
            j.insert(QStringLiteral("size"), o.fontSize);
            if (o.bold)
                j.insert(QStringLiteral("bold"), true);
            // name() gives "#rrggbb", so the colour's alpha is not kept.
            j.insert(QStringLiteral("color"), o.color.name());
            if (o.background.isValid())
                j.insert(QStringLiteral("background"), o.background.name());
            if (o.frame)
                j.insert(QStringLiteral("frame"), true);
            if (o.shadow)
                j.insert(QStringLiteral("shadow"), true);
            j.insert(QStringLiteral("align"), alignmentText(o.alignment));
            if (!o.format.isEmpty())
                j.insert(QStringLiteral("format"), o.format);
            objects.append(j);
        }
        band.insert(QStringLiteral("objects"), objects);
        bandArray.append(band);
    }
    root.insert(QStringLiteral("bands"), bandArray);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// A syntax error is reported with its byte offset. A document that is not an object, or that lacks
// the "zelvar-report" marker, is refused before any field is read.
std::optional<ReportLayout> ReportLayout::fromJson(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (error)
            *error = QStringLiteral("ошибка разбора в позиции %1: %2").arg(parseError.offset).arg(parseErrorText(parseError));
        return std::nullopt;
    }
    if (!doc.isObject() || doc.object().value(QLatin1String("format")).toString() != QLatin1String("zelvar-report")) {
        if (error)
            *error = QStringLiteral("это не шаблон отчёта программы");
        return std::nullopt;
    }
    const QJsonObject root = doc.object();
    Reader r;
    ReportLayout layout;
    // The page's width and height are each read from 50 to 2000 mm.
    layout.pageSize = QSizeF(r.number(root, "pageWidth", QStringLiteral("страница"), kSmallestPage, kLargestPage),
                             r.number(root, "pageHeight", QStringLiteral("страница"), kSmallestPage, kLargestPage));
    // The margins are read in left, top, right, bottom order. A missing value or one that is not
    // an array reads as empty, has size 0 and records a fault, leaving the default margins. An
    // element that is not a number becomes -1 and fails the test for negative margins below.
    const QJsonArray m = root.value(QLatin1String("margins")).toArray();
    if (m.size() != 4)
        r.fail(QStringLiteral("страница: поля задаются четырьмя числами"));
    else
        layout.margins = QMarginsF(m[0].toDouble(-1), m[1].toDouble(-1), m[2].toDouble(-1), m[3].toDouble(-1));
    if (layout.margins.left() < 0 || layout.margins.top() < 0 || layout.margins.right() < 0
        || layout.margins.bottom() < 0)
        r.fail(QStringLiteral("страница: поля не могут быть отрицательными"));
    const QSizeF printable = layout.printableSize();
    // This test runs only when nothing has failed yet, so a bad page size or margin is not
    // followed by a second, confusing message. Example: a width of 210 with margins of 100 and 105
    // leaves 5, which is under 10, so it is refused.
    if (r.error.isEmpty() && (printable.width() < 10 || printable.height() < 10))
        r.fail(QStringLiteral("страница: поля не оставляют места для печати"));
    layout.dataSource = r.text(root, "dataSource", QStringLiteral("источник данных"));
    layout.dataset = r.text(root, "dataset", QStringLiteral("источник данных"));

    // A missing or non-array "bands" records a fault, and the loop below then runs over an empty
    // array.
    const QJsonValue bandsValue = root.value(QLatin1String("bands"));
    if (!bandsValue.isArray())
        r.fail(QStringLiteral("нет списка полос отчёта"));
    // The sum of the bands' set heights, compared with the printable height at the end. Example: a
    // printable height of 277 and bands of 100, 100 and 77 add up to 277, and because the test is
    // >=, that is refused.
    double fixedHeight = 0;
    // A band that is not an object with a string kind, a band of unknown kind and a repeated band
    // each stop the loop. Faults inside a band let it go on.
    for (const QJsonValue &bv : bandsValue.toArray()) {
        if (!bv.isObject() || !bv.toObject().value(QLatin1String("kind")).isString()) {
            r.fail(QStringLiteral("полоса отчёта записана не объектом с видом полосы"));
            break;
        }
        const QJsonObject bo = bv.toObject();
        const QString kind = bo.value(QLatin1String("kind")).toString();
        ReportBand band;
        bool known = false;
        for (const BandName &b : kBandNames)
            if (kind == QLatin1String(b.name)) {
                band.kind = b.kind;
                known = true;
            }
        const QString where = QStringLiteral("полоса «%1»").arg(kind);
        if (!known) {
            r.fail(QStringLiteral("неизвестная полоса «%1»").arg(kind));
            break;
        }
        // band() searches only the bands appended so far, so this finds a kind that has already
        // appeared.
        if (layout.band(band.kind)) {
            r.fail(where + QStringLiteral(" указана дважды"));
            break;
        }
        // Height runs from 1 to 2000. A bad value returns 1 and is added to the sum as 1.
        band.height = r.number(bo, "height", where, 1, kLargestPage);
        fixedHeight += band.height;
        const QJsonValue objectsValue = bo.value(QLatin1String("objects"));
        // A missing "objects" gives an empty band; a value that is not an array is a fault.
        if (!objectsValue.isUndefined() && !objectsValue.isArray())
            r.fail(where + QStringLiteral(": объекты полосы должны быть списком"));
        const QJsonArray objects = objectsValue.toArray();
        for (int i = 0; i < objects.size(); ++i)
            band.objects.append(r.object(objects[i], QStringLiteral("%1, объект %2").arg(where).arg(i + 1)));
        layout.bands.append(band);
    }
    // Checked only when there is no earlier fault, as with the margin test.
    if (r.error.isEmpty() && fixedHeight >= printable.height())
        r.fail(QStringLiteral("полосы отчёта не помещаются на странице"));
    if (!r.error.isEmpty()) {
        if (error)
            *error = r.error;
        return std::nullopt;
    }
    return layout;
}

// QSaveFile writes to a temporary file and replaces path only on commit, so a failed open, write
// or commit leaves any earlier file as it was.
bool ReportLayout::save(const QString &path, QString *error) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(toJson()) < 0 || !file.commit()) {
        if (error)
            *error = QStringLiteral("файл не записывается (%1)").arg(file.errorString());
        return false;
    }
    return true;
}

// A missing file and a file that exists but cannot be opened get different messages.
std::optional<ReportLayout> ReportLayout::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.exists() ? QStringLiteral("файл не открывается для чтения (%1)").arg(file.errorString())
                                   : QStringLiteral("файл не найден");
        return std::nullopt;
    }
    // A layout is a few kilobytes; a huge file is not one.
    if (file.size() > 16 * 1024 * 1024) {
        if (error)
            *error = QStringLiteral("файл слишком велик для шаблона отчёта");
        return std::nullopt;
    }
    // The whole file is read and handed to fromJson, which sets error on failure.
    return fromJson(file.readAll(), error);
}

} // namespace zelvar::documents
