/*
 * Provides an interactive page editor on QGraphicsScene in millimetre units. Bands are drawn as
 * stacked BandItems, each with a caption strip above it, and each report object becomes a movable,
 * resizable ReportObjectItem. m_layout keeps only band geometry, because the objects live in the
 * items listed in m_items and reportLayout merges them back. An item's scene position is derived
 * from its object's rect: the left margin plus rect.x, and bandTop plus rect.y. placeItems writes
 * positions with m_syncing set, while user drags pass through itemChange into dragTo, which picks
 * the band under the item and clamps the rect. Any change to bands ends in rebuildBands, which
 * recreates the band items and repositions every object.
 */
#include "documents/report_design_scene.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace zelvar::documents {

namespace {

// Side of the square at an object's bottom-right corner that starts a resize.
constexpr double kHandle = 2;      // mm: the resizing square
constexpr double kPadding = 0.6;   // mm between a box and its text, as printed
constexpr double kShadow = 0.7;    // mm
// Text is drawn at ten times scale so that integer pixel font sizes still give 0.1 mm steps.
constexpr double kTenth = 10;      // text is drawn in tenths of a millimetre
const QColor kSelection(0x1e, 0x64, 0xc8);

// The order of kBandDefaults is the bands' order on the page. It also supplies bandOrder,
// bandTitle, default heights and emptyLayout.
struct BandDefault
{
    ReportBand::Kind kind;
    const char *title;
    double height;
};

const BandDefault kBandDefaults[] = {
    {ReportBand::Kind::Title, "Заголовок отчёта", 10},
    {ReportBand::Kind::PageHeader, "Заголовок страницы", 6},
    {ReportBand::Kind::ColumnHeader, "Заголовок колонок", 8},
    {ReportBand::Kind::Data, "Данные", 6},
    {ReportBand::Kind::PageFooter, "Подвал страницы", 8},
};

double defaultHeight(ReportBand::Kind kind)
{
    for (const BandDefault &b : kBandDefaults)
        if (b.kind == kind)
            return b.height;
    // Height for a kind not in the table.
    return 5;
}

double tenths(double mm)
{
    // Rounds to 0.1 mm: 12.34 becomes 12.3 and 12.36 becomes 12.4.
    return std::round(mm * 10) / 10;
}

int orderOf(ReportBand::Kind kind)
{
    // Returns -1 for a kind missing from the table, which sorts it before every listed kind.
    return int(ReportDesignScene::bandOrder().indexOf(kind));
}

// A font whose pixel size is its point size in tenths of a millimetre.
QFont designFont(const QString &family, double points, bool bold)
{
    QFont font(family);
    // 8 pt is 8 × 25.4 / 72 ≈ 2.82 mm, which gives 28 pixels at tenth scale. The result is never
    // below 1.
    font.setPixelSize(std::max(1, int(std::lround(points * 25.4 / 72 * kTenth))));
    font.setBold(bold);
    return font;
}

// Draws text in rect (millimetres) at a point size, as the page prints it.
void drawMillimetreText(QPainter *painter, const QRectF &rect, const QString &text, const QFont &font, int flags)
{
    painter->save();
    // The painter is scaled down by ten while the rect is scaled up by ten, so the text lands in
    // the same millimetre rect.
    painter->scale(1 / kTenth, 1 / kTenth);
    painter->setFont(font);
    const QRectF scaled(rect.x() * kTenth, rect.y() * kTenth, rect.width() * kTenth, rect.height() * kTenth);
    painter->drawText(scaled, flags, text);
    painter->restore();
}

} // namespace

// ---- a band on the page ----

// The band's area and the strip above it with its name. A click on it makes
// it the band that new objects go to.
class ReportDesignScene::BandItem : public QGraphicsItem
{
public:
    // Z value -1 puts bands above the paper (-3) and the margin frame (-2) but below object items
    // at the default 0.
    BandItem(ReportDesignScene *scene, ReportBand::Kind kind, const QRectF &area)
        : m_scene(scene), m_kind(kind), m_area(area)
    {
        setZValue(-1);
    }

    // The bounding rect includes the caption strip above the band's area, so a click on the
    // caption also selects the band.
    QRectF boundingRect() const override { return m_area.adjusted(0, -kCaptionHeight, 0, 0); }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        // The current band gets a blue strip and a bold caption.
        const bool current = m_scene->currentBand() == m_kind;
        const QRectF strip(m_area.left(), m_area.top() - kCaptionHeight, m_area.width(), kCaptionHeight);
        painter->fillRect(strip, current ? QColor(0xc8, 0xdc, 0xf5) : QColor(0xe6, 0xe6, 0xe6));
        painter->setPen(QColor(0x40, 0x40, 0x40));
        QString caption = bandTitle(m_kind);
        if (m_kind == ReportBand::Kind::Data)
            caption += QStringLiteral(": ") + m_scene->m_layout.dataSource;
        // The Russian locale prints a fractional height with a decimal comma, as in "(2,5 мм)".
        caption += QStringLiteral("  (%1 мм)").arg(QLocale(QLocale::Russian).toString(m_area.height()));
        drawMillimetreText(painter, strip.adjusted(1, 0, -1, 0), caption, designFont(QStringLiteral("Arial"), 8, current),
                           Qt::AlignLeft | Qt::AlignVCenter);
        painter->fillRect(m_area, QColor(0xfd, 0xfd, 0xf6));
        QPen border(QColor(0xa0, 0xa0, 0xa0));
        // A cosmetic pen stays one pixel wide at any zoom.
        border.setCosmetic(true);
        painter->setPen(border);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(m_area);
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override
    {
        // Clearing the selection first keeps the selection handler from making an object's band
        // current instead of this one.
        m_scene->clearSelection();
        m_scene->setCurrentBand(m_kind);
        event->accept();
    }

private:
    ReportDesignScene *m_scene;
    ReportBand::Kind m_kind;
    QRectF m_area;
};

// ---- an object on the page ----

ReportObjectItem::ReportObjectItem(ReportDesignScene *scene, ReportBand::Kind band, const ReportObject &object)
    : m_designScene(scene), m_band(band), m_object(object)
{
    // ItemSendsGeometryChanges is needed for itemChange to receive ItemPositionChange, which
    // routes drags through dragTo.
    setFlags(ItemIsSelectable | ItemIsMovable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
}

QRectF ReportObjectItem::boundingRect() const
{
    const double w = m_object.rect.width();
    const double h = m_object.rect.height();
    // The rect grows by half the handle plus a margin so that the handle and the thick selection
    // outline past the box edge are repainted.
    return QRectF(0, 0, w, h).adjusted(-0.3, -0.3, kHandle / 2 + 0.3, kHandle / 2 + 0.3);
}

QRectF ReportObjectItem::resizeHandle() const
{
    // The handle is centred on the box's bottom-right corner, in item coordinates.
    return QRectF(m_object.rect.width() - kHandle / 2, m_object.rect.height() - kHandle / 2, kHandle, kHandle);
}

void ReportObjectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const ReportObject &o = m_object;
    const QRectF box(0, 0, o.rect.width(), o.rect.height());
    // The shadow is painted first, offset by 0.7 mm. A box with no background is then filled white
    // so the shadow shows only beyond its edge.
    if (o.shadow)
        painter->fillRect(box.translated(kShadow, kShadow), QColor(0x80, 0x80, 0x80));
    if (o.background.isValid())
        painter->fillRect(box, o.background);
    else if (o.shadow)
        painter->fillRect(box, Qt::white);

    painter->save();
    painter->setClipRect(box);
    const bool field = o.kind == ReportObject::Kind::Field;
    // Field objects appear as [FIELD], and black ones are tinted blue to tell them from literal
    // text.
    painter->setPen(field && o.color == Qt::black ? QColor(0x10, 0x30, 0x90) : o.color);
    const QString text = field ? QStringLiteral("[%1]").arg(o.text) : o.text;
    const int flags = int(o.alignment) | Qt::TextWordWrap;
    drawMillimetreText(painter, box.adjusted(kPadding, kPadding, -kPadding, -kPadding), text,
                       designFont(o.fontFamily, o.fontSize, o.bold), flags);
    painter->restore();

    QPen pen;
    pen.setCosmetic(true);
    // A framed object gets a solid black border, as printed. An unframed one gets a dotted grey
    // guide that shows only in the designer.
    if (o.frame) {
        pen.setColor(Qt::black);
        pen.setWidthF(1);
    } else {
        pen.setColor(QColor(0xb0, 0xb0, 0xb0));
        pen.setStyle(Qt::DotLine);
    }
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(box);
    if (isSelected()) {
        QPen selection(kSelection, 2);
        selection.setCosmetic(true);
        painter->setPen(selection);
        painter->drawRect(box);
        painter->fillRect(resizeHandle(), kSelection);
    }
}

// While m_syncing is set by placeItems, positions pass through unchanged. Otherwise dragTo
// reassigns the band, clamps the rect and returns the snapped position that Qt applies.
QVariant ReportObjectItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemPositionChange && !m_syncing)
        return m_designScene->dragTo(this, value.toPointF());
    return QGraphicsItem::itemChange(change, value);
}

void ReportObjectItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // A press on the handle starts a resize and skips the base handler, so the item does not start
    // moving as well.
    if (event->button() == Qt::LeftButton && resizeHandle().contains(event->pos())) {
        m_resizing = true;
        m_designScene->selectObject(this);
        event->accept();
        return;
    }
    QGraphicsItem::mousePressEvent(event);
}

void ReportObjectItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_resizing) {
        // The cursor position in item coordinates is the new size, rounded to whole millimetres.
        m_designScene->resizeObject(this, QSizeF(std::round(event->pos().x()), std::round(event->pos().y())));
        return;
    }
    QGraphicsItem::mouseMoveEvent(event);
}

void ReportObjectItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Ending a resize does not reach the base handler, which did not see its press.
    if (m_resizing) {
        m_resizing = false;
        return;
    }
    QGraphicsItem::mouseReleaseEvent(event);
}

void ReportObjectItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    // The cursor shows which action a press would start.
    setCursor(resizeHandle().contains(event->pos()) ? Qt::SizeFDiagCursor : Qt::SizeAllCursor);
    QGraphicsItem::hoverMoveEvent(event);
}

// ---- the page ----

ReportDesignScene::ReportDesignScene(QObject *parent) : QGraphicsScene(parent)
{
    setBackgroundBrush(QColor(0x9a, 0xa0, 0xa6));
    m_paper = addRect(QRectF(), Qt::NoPen, Qt::white);
    m_paper->setZValue(-3);
    QPen dashed(QColor(0x90, 0x90, 0x90), 0, Qt::DashLine);
    dashed.setCosmetic(true);
    m_marginFrame = addRect(QRectF(), dashed);
    m_marginFrame->setZValue(-2);
    // Selecting a single object makes its band the current one.
    connect(this, &QGraphicsScene::selectionChanged, this, [this] {
        if (const ReportObjectItem *item = selectedObject())
            setCurrentBand(item->band());
    });
    // The scene starts with the empty layout, so its bands and paper exist from the start.
    setReportLayout(emptyLayout());
}

ReportDesignScene::~ReportDesignScene()
{
    // The items go before the members that their signals would read.
    blockSignals(true);
    m_items.clear();
    m_bandItems.clear();
    clear();
}

ReportLayout ReportDesignScene::emptyLayout()
{
    ReportLayout layout;
    // A4 portrait with every default band and no objects.
    layout.pageSize = {210, 297};
    layout.margins = {10, 10, 10, 10};
    layout.dataSource = QStringLiteral("frxDBDataset1");
    layout.dataset = QStringLiteral("dSpisok_All_Prot");
    for (const BandDefault &b : kBandDefaults)
        layout.bands << ReportBand{b.kind, b.height, {}};
    return layout;
}

const QList<ReportBand::Kind> &ReportDesignScene::bandOrder()
{
    // Built once, on first call, from the table order.
    static const QList<ReportBand::Kind> order = [] {
        QList<ReportBand::Kind> kinds;
        for (const BandDefault &b : kBandDefaults)
            kinds << b.kind;
        return kinds;
    }();
    return order;
}

QString ReportDesignScene::bandTitle(ReportBand::Kind kind)
{
    for (const BandDefault &b : kBandDefaults)
        if (b.kind == kind)
            return QString::fromUtf8(b.title);
    return {};
}

void ReportDesignScene::setReportLayout(const ReportLayout &layout)
{
    clearSelection();
    for (ReportObjectItem *item : std::as_const(m_items)) {
        removeItem(item);
        delete item;
    }
    m_items.clear();
    m_layout = layout;
    // stable_sort puts bands in table order and keeps duplicates of a kind in their given order.
    std::stable_sort(m_layout.bands.begin(), m_layout.bands.end(),
                     [](const ReportBand &a, const ReportBand &b) { return orderOf(a.kind) < orderOf(b.kind); });
    for (ReportBand &band : m_layout.bands) {
        for (const ReportObject &o : std::as_const(band.objects)) {
            auto *item = new ReportObjectItem(this, band.kind, o);
            m_items << item;
            addItem(item);
        }
        // Objects now live only in their items, and reportLayout puts them back.
        band.objects.clear();
    }
    bandSetChanged(true);
}

// After bands came or went: the data band is the current one, or the
// first band when there is none, where the current band is to be chosen.
void ReportDesignScene::bandSetChanged(bool chooseCurrent)
{
    // With only Title and PageFooter bands, Title becomes current. With no bands at all, Data is
    // chosen even though it is absent.
    if (chooseCurrent)
        m_currentBand = hasBand(ReportBand::Kind::Data) || m_layout.bands.isEmpty() ? ReportBand::Kind::Data
                                                                                     : m_layout.bands.first().kind;
    rebuildBands();
    emit bandsChanged();
    emit currentBandChanged(m_currentBand);
    emit changed();
}

ReportLayout ReportDesignScene::reportLayout() const
{
    ReportLayout layout = m_layout;
    // Each band's objects are listed in the order their items were added.
    for (ReportBand &band : layout.bands)
        for (const ReportObjectItem *item : m_items)
            if (item->band() == band.kind)
                band.objects << item->object();
    return layout;
}

// ---- bands ----

QList<ReportBand::Kind> ReportDesignScene::bands() const
{
    QList<ReportBand::Kind> kinds;
    for (const ReportBand &b : m_layout.bands)
        kinds << b.kind;
    return kinds;
}

bool ReportDesignScene::hasBand(ReportBand::Kind kind) const
{
    return m_layout.band(kind) != nullptr;
}

double ReportDesignScene::bandHeight(ReportBand::Kind kind) const
{
    const ReportBand *band = m_layout.band(kind);
    return band ? band->height : 0;
}

double ReportDesignScene::maxBandHeight(ReportBand::Kind kind) const
{
    // The bands together stay lower than the printable page, as the
    // layout file requires.
    double others = 0;
    for (const ReportBand &b : m_layout.bands)
        if (b.kind != kind)
            others += b.height;
    // With a printable height of 277 and other bands totalling 38 mm, the maximum is floor(277 −
    // 38 − 1) = 238.
    return std::floor(m_layout.printableSize().height() - others - 1);
}

double ReportDesignScene::bandTop(ReportBand::Kind kind) const
{
    // Every band is preceded by its caption strip. With a top margin of 10 and a caption height c,
    // the first band starts at 10 + c and the second at 10 + 2c + h1. An absent kind gets the
    // bottom of the last band.
    double y = m_layout.margins.top();
    for (const ReportBand &b : m_layout.bands) {
        y += kCaptionHeight;
        if (b.kind == kind)
            return y;
        y += b.height;
    }
    return y;
}

QRectF ReportDesignScene::bandRect(ReportBand::Kind kind) const
{
    if (!hasBand(kind))
        return {};
    return QRectF(m_layout.margins.left(), bandTop(kind), m_layout.printableSize().width(), bandHeight(kind));
}

ReportBand::Kind ReportDesignScene::bandAt(double y) const
{
    // A y inside a caption strip belongs to the band below it, since the band above ends before
    // the strip. A y below every band goes to the last one.
    for (const ReportBand &b : m_layout.bands)
        if (y < bandTop(b.kind) + b.height)
            return b.kind;
    return m_layout.bands.isEmpty() ? ReportBand::Kind::Data : m_layout.bands.last().kind;
}

bool ReportDesignScene::addBand(ReportBand::Kind kind)
{
    // Refused when the kind is present or less than 1 mm of height is left. The new band is
    // inserted before the first band that comes later in the order.
    if (hasBand(kind))
        return false;
    const double height = std::min(defaultHeight(kind), maxBandHeight(kind));
    if (height < 1)
        return false;
    ReportBand band{kind, height, {}};
    auto at = std::find_if(m_layout.bands.begin(), m_layout.bands.end(),
                           [kind](const ReportBand &b) { return orderOf(b.kind) > orderOf(kind); });
    m_layout.bands.insert(at, band);
    rebuildBands();
    setCurrentBand(kind);
    emit bandsChanged();
    emit changed();
    return true;
}

void ReportDesignScene::removeBand(ReportBand::Kind kind)
{
    if (!hasBand(kind))
        return;
    // Iterates over a copy, because removeObject changes m_items.
    const QList<ReportObjectItem *> items = m_items;
    for (ReportObjectItem *item : items)
        if (item->band() == kind)
            removeObject(item);
    m_layout.bands.removeIf([kind](const ReportBand &b) { return b.kind == kind; });
    // The current band is chosen again only when the removed band was current.
    bandSetChanged(m_currentBand == kind);
}

void ReportDesignScene::setBandHeight(ReportBand::Kind kind, double height)
{
    ReportBand *band = m_layout.band(kind);
    if (!band)
        return;
    // The height is rounded to whole millimetres, at least 1 and at most the room left: 7.6
    // becomes 8.
    const double h = std::min(std::max(1.0, std::round(height)), std::max(1.0, maxBandHeight(kind)));
    if (h == band->height)
        return;
    band->height = h;
    // Objects below the new bottom edge come up into the band.
    for (ReportObjectItem *item : std::as_const(m_items))
        if (item->band() == kind) {
            item->prepareGeometryChange();
            // clampedRect keeps each object's y no lower than the new height minus 1.
            item->m_object.rect = clampedRect(kind, item->m_object.rect);
        }
    rebuildBands();
    emit changed();
}

void ReportDesignScene::setCurrentBand(ReportBand::Kind kind)
{
    // Absent kinds are ignored. Every band item repaints because both the old and the new
    // highlight change.
    if (kind == m_currentBand || !hasBand(kind))
        return;
    m_currentBand = kind;
    for (BandItem *b : std::as_const(m_bandItems))
        b->update();
    emit currentBandChanged(kind);
}

double ReportDesignScene::designHeight() const
{
    double h = m_layout.margins.top() + m_layout.margins.bottom();
    for (const ReportBand &b : m_layout.bands)
        h += kCaptionHeight + b.height;
    // When bands and captions exceed the page, the design grows below the paper's size.
    return std::max(h, m_layout.pageSize.height());
}

void ReportDesignScene::rebuildBands()
{
    for (BandItem *b : std::as_const(m_bandItems)) {
        removeItem(b);
        delete b;
    }
    m_bandItems.clear();
    const QSizeF printable = m_layout.printableSize();
    const double height = designHeight();
    m_paper->setRect(0, 0, m_layout.pageSize.width(), height);
    m_marginFrame->setRect(m_layout.margins.left(), m_layout.margins.top(), printable.width(),
                           height - m_layout.margins.top() - m_layout.margins.bottom());
    for (const ReportBand &b : m_layout.bands) {
        auto *item = new BandItem(this, b.kind, bandRect(b.kind));
        m_bandItems << item;
        addItem(item);
    }
    // The scene rect leaves an 8 mm grey border around the paper.
    setSceneRect(QRectF(0, 0, m_layout.pageSize.width(), height).adjusted(-8, -8, 8, 8));
    placeItems();
}

void ReportDesignScene::placeItems()
{
    for (ReportObjectItem *item : std::as_const(m_items)) {
        item->m_syncing = true;
        // m_syncing makes itemChange pass this programmatic position through untouched.
        item->setPos(m_layout.margins.left() + item->m_object.rect.x(), bandTop(item->band()) + item->m_object.rect.y());
        item->m_syncing = false;
        item->update();
    }
}

// ---- objects ----

QRectF ReportDesignScene::clampedRect(ReportBand::Kind band, QRectF rect) const
{
    const double width = m_layout.printableSize().width();
    // Width is kept between 1 mm and the printable width, and x keeps the box inside it. For a
    // printable width of 190, x = 185 and w = 20 become x = 170. Height has only a lower bound of
    // 1. y keeps at least the top 1 mm inside the band.
    const double w = std::clamp(rect.width(), 1.0, width);
    const double h = std::max(1.0, rect.height());
    const double x = std::clamp(rect.x(), 0.0, width - w);
    const double y = std::clamp(rect.y(), 0.0, std::max(0.0, bandHeight(band) - 1));
    return QRectF(x, y, w, h);
}

ReportObjectItem *ReportDesignScene::addObject(ReportBand::Kind band, ReportObject object)
{
    if (!hasBand(band))
        return nullptr;
    // An object added without a name gets the next free MemoN.
    if (object.name.isEmpty())
        object.name = freeObjectName();
    object.rect = clampedRect(band, object.rect);
    auto *item = new ReportObjectItem(this, band, object);
    m_items << item;
    addItem(item);
    placeItems();
    selectObject(item);
    emit changed();
    return item;
}

ReportObjectItem *ReportDesignScene::selectedObject() const
{
    // Returns null when none, or more than one, item is selected.
    ReportObjectItem *found = nullptr;
    for (ReportObjectItem *item : m_items)
        if (item->isSelected()) {
            if (found)
                return nullptr;
            found = item;
        }
    return found;
}

void ReportDesignScene::selectObject(ReportObjectItem *item)
{
    // Does nothing when the item is already the sole selection, so selectionChanged is not raised.
    // A null item just clears the selection.
    if (item && item->isSelected() && selectedObject() == item)
        return;
    clearSelection();
    if (item)
        item->setSelected(true);
}

void ReportDesignScene::removeObject(ReportObjectItem *item)
{
    // Items not in m_items are ignored and not deleted.
    if (!m_items.removeOne(item))
        return;
    removeItem(item);
    delete item;
    emit changed();
}

void ReportDesignScene::moveObject(ReportObjectItem *item, ReportBand::Kind band, QPointF pos)
{
    if (!m_items.contains(item) || !hasBand(band))
        return;
    QRectF rect = item->m_object.rect;
    // The position is rounded to 0.1 mm, then clamped within the target band.
    rect.moveTo(tenths(pos.x()), tenths(pos.y()));
    item->m_band = band;
    item->m_object.rect = clampedRect(band, rect);
    placeItems();
    setCurrentBand(band);
    emit changed();
}

void ReportDesignScene::resizeObject(ReportObjectItem *item, QSizeF size)
{
    if (!m_items.contains(item))
        return;
    const QRectF old = item->m_object.rect;
    const double room = m_layout.printableSize().width() - old.x();
    // Width is limited to the room right of x: with a printable width of 190, x = 150 and a
    // requested 60 give 40. Nothing is emitted when the size is unchanged.
    const double w = std::clamp(tenths(size.width()), 1.0, std::max(1.0, room));
    const double h = std::max(1.0, tenths(size.height()));
    if (w == old.width() && h == old.height())
        return;
    item->prepareGeometryChange();
    item->m_object.rect.setSize(QSizeF(w, h));
    item->update();
    emit changed();
}

void ReportDesignScene::setObjectProperties(ReportObjectItem *item, const ReportObject &object)
{
    if (!m_items.contains(item))
        return;
    ReportObject o = object;
    // Geometry and kind stay the item's own, so a properties dialog cannot move or retype the
    // object. fontSize is kept between 2 and 200.
    o.rect = item->m_object.rect;
    o.kind = item->m_object.kind;
    o.fontSize = std::clamp(o.fontSize, 2.0, 200.0);
    item->m_object = o;
    item->update();
    emit changed();
}

QString ReportDesignScene::freeObjectName() const
{
    // The next name follows the highest MemoN: with Memo3 and Memo7 present, Memo8 is returned.
    // Gaps are not reused.
    static const QRegularExpression memo(QStringLiteral("^Memo(\\d+)$"));
    int last = 0;
    for (const ReportObjectItem *item : m_items) {
        const QRegularExpressionMatch m = memo.match(item->object().name);
        if (m.hasMatch())
            last = std::max(last, m.captured(1).toInt());
    }
    return QStringLiteral("Memo%1").arg(last + 1);
}

QPointF ReportDesignScene::dragTo(ReportObjectItem *item, QPointF pos)
{
    // With no bands the item stays where it is.
    if (m_layout.bands.isEmpty())
        return item->pos();
    const ReportBand::Kind band = bandAt(pos.y());
    QRectF rect = item->m_object.rect;
    // The band is chosen by the proposed top edge, and the offset is rounded to whole millimetres:
    // with a left margin of 10, an x of 33.4 gives rect.x = 23.
    rect.moveTo(std::round(pos.x() - m_layout.margins.left()), std::round(pos.y() - bandTop(band)));
    rect = clampedRect(band, rect);
    if (band != item->m_band || rect != item->m_object.rect) {
        item->m_band = band;
        item->m_object.rect = rect;
        setCurrentBand(band);
        emit changed();
    }
    return QPointF(m_layout.margins.left() + rect.x(), bandTop(band) + rect.y());
}

} // namespace zelvar::documents
