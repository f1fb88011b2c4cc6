/*
 * A side panel that mirrors the design scene's current band and selected object into editing
 * widgets and sends each edit straight back to the scene. Scene signals drive showBand and
 * showObject, which refill the widgets while m_showing is set, so the change signals those widgets
 * fire while being filled are ignored. User edits go through applyObject (text or column, font,
 * frame, alignment) and applyPlace (position and size). Both set m_applying around the scene call,
 * so the scene's changed signal does not refresh the panel in the middle of an edit the panel is
 * making itself.
 */
#include "documents/report_properties_panel.h"

#include "documents/report_design_scene.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace zelvar::documents {

namespace {

// Maximum height of the text/column stack while a text object is selected; showObject lowers it
// for a column object.
constexpr int kTextHeight = 110; // pixels

// The order matches the items added to m_horizontal and m_vertical, so a combo index maps straight
// to a flag and back.
const Qt::Alignment kHorizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
const Qt::Alignment kVertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};

// Returns the index of the first of the three flags present in a, or 0 when none is. For example,
// AlignRight|AlignVCenter gives 2 in kHorizontal and 1 in kVertical, while an alignment with none
// of the three, such as AlignJustify alone, shows as the first item.
int indexOf(const Qt::Alignment (&values)[3], Qt::Alignment a)
{
    for (int i = 0; i < 3; ++i)
        if (a & values[i])
            return i;
    return 0;
}

} // namespace

// The object group gets stretch factor 1, so it takes the spare height. The closing showBand and
// showObject calls fill the widgets before any scene signal has arrived.
ReportPropertiesPanel::ReportPropertiesPanel(ReportDesignScene *scene, QWidget *parent)
    : QWidget(parent), m_scene(scene)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildBandGroup());
    layout->addWidget(buildObjectGroup(), 1);

    connect(m_scene, &ReportDesignScene::bandsChanged, this, &ReportPropertiesPanel::showBand);
    connect(m_scene, &ReportDesignScene::currentBandChanged, this, &ReportPropertiesPanel::showBand);
    // Skipped while the panel is applying its own edit, so widgets the user is working in are not
    // refilled from the scene halfway through that edit.
    connect(m_scene, &ReportDesignScene::changed, this, [this] {
        if (m_applying)
            return;
        showBand();
        showObject();
    });
    connect(m_scene, &QGraphicsScene::selectionChanged, this, &ReportPropertiesPanel::showObject);
    showBand();
    showObject();
}

QGroupBox *ReportPropertiesPanel::buildBandGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Полоса"), this);
    auto *form = new QFormLayout(group);
    m_band = new QComboBox(group);
    m_band->setObjectName(QStringLiteral("cbBand"));
    m_bandHeight = new QSpinBox(group);
    m_bandHeight->setObjectName(QStringLiteral("edBandHeight"));
    m_bandHeight->setSuffix(QStringLiteral(" мм"));
    form->addRow(QStringLiteral("Полоса:"), m_band);
    form->addRow(QStringLiteral("Высота:"), m_bandHeight);
    // activated is emitted only on a user choice, not on the setCurrentIndex in showBand, so
    // refilling the combo never changes the scene's band. Each item's data holds the band kind as
    // an int.
    connect(m_band, &QComboBox::activated, this, [this](int index) {
        m_scene->setCurrentBand(ReportBand::Kind(m_band->itemData(index).toInt()));
    });
    // valueChanged also fires on setRange and setValue in showBand; m_showing drops those. A
    // current band the scene lacks has no height to set.
    connect(m_bandHeight, &QSpinBox::valueChanged, this, [this](int value) {
        if (m_showing || !m_scene->hasBand(m_scene->currentBand()))
            return;
        m_scene->setBandHeight(m_scene->currentBand(), value);
    });
    return group;
}

// The box is parented to m_objectGroup, so this may be called only after buildObjectGroup has
// created that group. Every change goes to applyPlace. Values use one decimal place and step by 1
// mm.
QDoubleSpinBox *ReportPropertiesPanel::millimetres(double maximum)
{
    auto *box = new QDoubleSpinBox(m_objectGroup);
    box->setDecimals(1);
    box->setRange(0, maximum);
    box->setSingleStep(1);
    box->setSuffix(QStringLiteral(" мм"));
    connect(box, &QDoubleSpinBox::valueChanged, this, &ReportPropertiesPanel::applyPlace);
    return box;
}

QGroupBox *ReportPropertiesPanel::buildObjectGroup()
{
    m_objectGroup = new QGroupBox(QStringLiteral("Объект"), this);
    auto *form = new QFormLayout(m_objectGroup);
    m_objectName = new QLabel(m_objectGroup);
    form->addRow(m_objectName);

    // Page 0 is the plain text editor and page 1 holds the column combo with a stretch below it.
    // showObject picks the page from the object's kind.
    m_content = new QStackedWidget(m_objectGroup);
    m_text = new QPlainTextEdit(m_content);
    m_text->setObjectName(QStringLiteral("edText"));
    m_text->setTabChangesFocus(true);
    m_field = new QComboBox(m_content);
    m_field->setObjectName(QStringLiteral("cbField"));
    auto *fieldPage = new QWidget(m_content);
    auto *fieldLayout = new QVBoxLayout(fieldPage);
    fieldLayout->setContentsMargins(0, 0, 0, 0);
    fieldLayout->addWidget(m_field);
    fieldLayout->addStretch(1);
    m_content->addWidget(m_text);
    m_content->addWidget(fieldPage);
    m_content->setMaximumHeight(kTextHeight);
    form->addRow(QStringLiteral("Текст:"), m_content);

    m_fontSize = new QDoubleSpinBox(m_objectGroup);
    m_fontSize->setObjectName(QStringLiteral("edFontSize"));
    m_fontSize->setDecimals(1);
    // setValue clamps a font size outside 2–200 points to that range.
    m_fontSize->setRange(2, 200);
    m_fontSize->setSuffix(QStringLiteral(" пт"));
    form->addRow(QStringLiteral("Размер шрифта:"), m_fontSize);
    m_bold = new QCheckBox(QStringLiteral("Жирный"), m_objectGroup);
    m_frame = new QCheckBox(QStringLiteral("Рамка"), m_objectGroup);
    auto *checks = new QHBoxLayout;
    checks->addWidget(m_bold);
    checks->addWidget(m_frame);
    checks->addStretch(1);
    form->addRow(checks);
    m_horizontal = new QComboBox(m_objectGroup);
    m_horizontal->addItems({QStringLiteral("По левому краю"), QStringLiteral("По центру"), QStringLiteral("По правому краю")});
    m_vertical = new QComboBox(m_objectGroup);
    m_vertical->addItems({QStringLiteral("Сверху"), QStringLiteral("Посередине"), QStringLiteral("Снизу")});
    form->addRow(QStringLiteral("По горизонтали:"), m_horizontal);
    form->addRow(QStringLiteral("По вертикали:"), m_vertical);

    // Every position and size box stops at 2000 mm.
    m_x = millimetres(2000);
    m_y = millimetres(2000);
    m_width = millimetres(2000);
    m_height = millimetres(2000);
    auto *place = new QGridLayout;
    place->addWidget(new QLabel(QStringLiteral("Слева:"), m_objectGroup), 0, 0);
    place->addWidget(m_x, 0, 1);
    place->addWidget(new QLabel(QStringLiteral("Сверху:"), m_objectGroup), 0, 2);
    place->addWidget(m_y, 0, 3);
    place->addWidget(new QLabel(QStringLiteral("Ширина:"), m_objectGroup), 1, 0);
    place->addWidget(m_width, 1, 1);
    place->addWidget(new QLabel(QStringLiteral("Высота:"), m_objectGroup), 1, 2);
    place->addWidget(m_height, 1, 3);
    form->addRow(place);

    // Content and style widgets all go to applyObject; the place boxes were connected to
    // applyPlace in millimetres.
    connect(m_text, &QPlainTextEdit::textChanged, this, &ReportPropertiesPanel::applyObject);
    connect(m_field, &QComboBox::currentIndexChanged, this, &ReportPropertiesPanel::applyObject);
    connect(m_fontSize, &QDoubleSpinBox::valueChanged, this, &ReportPropertiesPanel::applyObject);
    connect(m_bold, &QCheckBox::toggled, this, &ReportPropertiesPanel::applyObject);
    connect(m_frame, &QCheckBox::toggled, this, &ReportPropertiesPanel::applyObject);
    connect(m_horizontal, &QComboBox::currentIndexChanged, this, &ReportPropertiesPanel::applyObject);
    connect(m_vertical, &QComboBox::currentIndexChanged, this, &ReportPropertiesPanel::applyObject);
    return m_objectGroup;
}

// Refreshes at once, so a selected field object's combo is rebuilt from the new list.
void ReportPropertiesPanel::setFields(const QStringList &fields)
{
    m_fields = fields;
    showObject();
}

// Rebuilds the combo from the scene's bands on each call. If the current band is not among them,
// findData gives -1 and the combo shows no selection. The range is set before the value so the
// value is not clamped to an old range. For example, a maximum of 0.4 mm truncates to 0 and is
// raised to 1, so the range is never empty, and a height of 12.6 rounds to 13.
void ReportPropertiesPanel::showBand()
{
    m_showing = true;
    m_band->clear();
    for (ReportBand::Kind kind : m_scene->bands())
        m_band->addItem(ReportDesignScene::bandTitle(kind), int(kind));
    const ReportBand::Kind current = m_scene->currentBand();
    const bool present = m_scene->hasBand(current);
    m_band->setCurrentIndex(m_band->findData(int(current)));
    m_bandHeight->setEnabled(present);
    m_bandHeight->setRange(1, present ? std::max(1, int(m_scene->maxBandHeight(current))) : 1);
    m_bandHeight->setValue(present ? int(std::lround(m_scene->bandHeight(current))) : 1);
    m_showing = false;
}

void ReportPropertiesPanel::showObject()
{
    // Every setValue, setChecked and setCurrentIndex below emits a change signal; m_showing keeps
    // those from being applied back to the object.
    m_showing = true;
    const ReportObjectItem *item = m_scene->selectedObject();
    m_objectGroup->setEnabled(item != nullptr);
    if (!item) {
        m_objectName->setText(QStringLiteral("Объект не выбран"));
        m_text->clear();
        m_field->clear();
        m_content->setCurrentIndex(0);
        // The flag must be cleared on this early return too, or every later edit would be ignored.
        m_showing = false;
        return;
    }
    const ReportObject &o = item->object();
    const bool field = o.kind == ReportObject::Kind::Field;
    m_objectName->setText(QStringLiteral("%1 (%2)").arg(o.name, field ? QStringLiteral("поле данных")
                                                                      : QStringLiteral("текст")));
    m_content->setCurrentIndex(field ? 1 : 0);
    // A column takes one line; a text gets room for several.
    m_content->setMaximumHeight(field ? m_field->sizeHint().height() : kTextHeight);
    if (field) {
        m_field->clear();
        // For example, with fields {A, B} and an object showing C, the combo holds C, A, B and
        // index 0 is chosen.
        QStringList choices = m_fields;
        // A column the list does not have stays shown as it is.
        if (!choices.contains(o.text))
            choices.prepend(o.text);
        m_field->addItems(choices);
        m_field->setCurrentIndex(int(choices.indexOf(o.text)));
    } else if (m_text->toPlainText() != o.text) {
        m_text->setPlainText(o.text);
    }
    m_fontSize->setValue(o.fontSize);
    m_bold->setChecked(o.bold);
    m_frame->setChecked(o.frame);
    m_horizontal->setCurrentIndex(indexOf(kHorizontal, o.alignment));
    m_vertical->setCurrentIndex(indexOf(kVertical, o.alignment));
    m_x->setValue(o.rect.x());
    m_y->setValue(o.rect.y());
    m_width->setValue(o.rect.width());
    m_height->setValue(o.rect.height());
    m_showing = false;
}

// Starts from a copy of the object's current properties, overwrites only those the panel edits,
// and hands the whole object to the scene.
void ReportPropertiesPanel::applyObject()
{
    ReportObjectItem *item = m_scene->selectedObject();
    if (m_showing || !item)
        return;
    ReportObject o = item->object();
    if (o.kind == ReportObject::Kind::Field) {
        // An empty combo text, as after a clear, keeps the old column rather than blanking it.
        if (!m_field->currentText().isEmpty())
            o.text = m_field->currentText();
    } else {
        o.text = m_text->toPlainText();
    }
    o.fontSize = m_fontSize->value();
    o.bold = m_bold->isChecked();
    o.frame = m_frame->isChecked();
    // A cleared combo reports index -1, which is treated as 0. For example, horizontal index 1 and
    // vertical index 2 give AlignHCenter|AlignBottom.
    o.alignment = kHorizontal[std::max(0, m_horizontal->currentIndex())] | kVertical[std::max(0, m_vertical->currentIndex())];
    m_applying = true;
    m_scene->setObjectProperties(item, o);
    m_applying = false;
}

void ReportPropertiesPanel::applyPlace()
{
    ReportObjectItem *item = m_scene->selectedObject();
    if (m_showing || !item)
        return;
    // All four are read before the scene, told of the first, shows them again.
    const QPointF pos(m_x->value(), m_y->value());
    const QSizeF size(m_width->value(), m_height->value());
    // The size is set before the position. With m_applying suppressing the changed-signal refresh,
    // the explicit showObject afterwards shows the values the scene now holds.
    m_applying = true;
    m_scene->resizeObject(item, size);
    m_scene->moveObject(item, item->band(), pos);
    m_applying = false;
    showObject();
}

} // namespace zelvar::documents
