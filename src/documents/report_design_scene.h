#pragma once

#include "documents/report_layout.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QList>

namespace zelvar::documents {

class ReportDesignScene;

// A text or field box on the design page: the object as it is saved, drawn
// where it prints. Dragging it moves it (into another band too), dragging
// the small square at its lower right corner resizes it; both keep to whole
// millimetres.
class ReportObjectItem : public QGraphicsItem
{
public:
    enum { Type = UserType + 1 };

    ReportObjectItem(ReportDesignScene *scene, ReportBand::Kind band, const ReportObject &object);

    // The object; its rect in millimetres from its band's top left corner.
    const ReportObject &object() const { return m_object; }
    ReportBand::Kind band() const { return m_band; }

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // The square that resizes, in the item's coordinates.
    QRectF resizeHandle() const;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    friend class ReportDesignScene;

    ReportDesignScene *m_designScene;
    ReportBand::Kind m_band;
    ReportObject m_object;
    bool m_syncing = false;   // the scene places the item: no snapping
    bool m_resizing = false;
};

// The page being designed, in millimetres: the paper, its margins, the
// bands one under another (each with its name on a strip above it) and
// their objects. It holds the layout; every change goes through its
// functions and is announced by changed().
class ReportDesignScene : public QGraphicsScene
{
    Q_OBJECT
public:
    static constexpr double kCaptionHeight = 5; // mm: the strip naming a band

    explicit ReportDesignScene(QObject *parent = nullptr);
    ~ReportDesignScene() override;

    // The layout of a new template: an empty A4 page standing upright,
    // margins of 10 mm, every band empty, the data source "frxDBDataset1"
    // over the general list of cases.
    static ReportLayout emptyLayout();

    void setReportLayout(const ReportLayout &layout);
    ReportLayout reportLayout() const;

    // ---- bands, always in printing order ----
    static QString bandTitle(ReportBand::Kind kind);
    static const QList<ReportBand::Kind> &bandOrder();
    QList<ReportBand::Kind> bands() const;
    bool hasBand(ReportBand::Kind kind) const;
    double bandHeight(ReportBand::Kind kind) const;
    // The highest the band may be while every band still fits on the page.
    double maxBandHeight(ReportBand::Kind kind) const;
    // The band's area on the design page (without its name strip).
    QRectF bandRect(ReportBand::Kind kind) const;
    // False when the page has no room left for it (or it is there already).
    bool addBand(ReportBand::Kind kind);
    // Removes the band with its objects.
    void removeBand(ReportBand::Kind kind);
    // Whole millimetres, at least 1, at most maxBandHeight.
    void setBandHeight(ReportBand::Kind kind, double height);

    // The band new objects go to: the band of the selected object or the
    // one last clicked; the data band (or the first) otherwise.
    ReportBand::Kind currentBand() const { return m_currentBand; }
    void setCurrentBand(ReportBand::Kind kind);

    // ---- objects ----
    // Adds the object to the band (its rect taken as in the band, kept on
    // the page) and selects it; null when there is no such band.
    ReportObjectItem *addObject(ReportBand::Kind band, ReportObject object);
    QList<ReportObjectItem *> objectItems() const { return m_items; }
    // The selected object when exactly one is.
    ReportObjectItem *selectedObject() const;
    void selectObject(ReportObjectItem *item);
    void removeObject(ReportObjectItem *item);
    // Places the object's top left corner at pos in band (to a tenth of a
    // millimetre), kept inside the band's width and top edge. The mouse
    // moves and resizes by whole millimetres.
    void moveObject(ReportObjectItem *item, ReportBand::Kind band, QPointF pos);
    // At least 1 mm each way, no wider than the page leaves.
    void resizeObject(ReportObjectItem *item, QSizeF size);
    // Everything but the place and the band: text, font, frame, alignment.
    void setObjectProperties(ReportObjectItem *item, const ReportObject &object);
    // A name for a new object: "Memo" and the first free number.
    QString freeObjectName() const;

    // The band a point of the design page falls in: the band below a name
    // strip, the first above the bands and the last below them.
    ReportBand::Kind bandAt(double y) const;

signals:
    void changed();
    void bandsChanged();
    void currentBandChanged(ReportBand::Kind kind);

private:
    friend class ReportObjectItem;
    class BandItem;

    // The item's new place when dragged to pos (scene millimetres): its
    // band and rect follow, the place returned is snapped.
    QPointF dragTo(ReportObjectItem *item, QPointF pos);
    QRectF clampedRect(ReportBand::Kind band, QRectF rect) const;
    void rebuildBands();
    void bandSetChanged(bool chooseCurrent);
    void placeItems();
    double bandTop(ReportBand::Kind kind) const;
    double designHeight() const;

    ReportLayout m_layout;              // the bands without their objects
    QList<ReportObjectItem *> m_items;  // the objects in saving order
    QList<BandItem *> m_bandItems;
    QGraphicsRectItem *m_paper = nullptr;
    QGraphicsRectItem *m_marginFrame = nullptr;
    ReportBand::Kind m_currentBand = ReportBand::Kind::Data;
};

} // namespace zelvar::documents
