#pragma once

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QStackedWidget;

namespace zelvar::documents {

class ReportDesignScene;
class ReportObjectItem;

// The side panel of the report designer: the current band with its height,
// and the selected object's text or column, font size, boldness, frame,
// alignment and place. Every edit goes to the scene at once.
class ReportPropertiesPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ReportPropertiesPanel(ReportDesignScene *scene, QWidget *parent = nullptr);

    // The columns a field object may show.
    void setFields(const QStringList &fields);

    QComboBox *bandBox() const { return m_band; }
    QSpinBox *bandHeightBox() const { return m_bandHeight; }
    QGroupBox *objectGroup() const { return m_objectGroup; }
    QPlainTextEdit *textEdit() const { return m_text; }
    QComboBox *fieldBox() const { return m_field; }
    QDoubleSpinBox *fontSizeBox() const { return m_fontSize; }
    QCheckBox *boldBox() const { return m_bold; }
    QCheckBox *frameBox() const { return m_frame; }
    QComboBox *horizontalBox() const { return m_horizontal; }
    QComboBox *verticalBox() const { return m_vertical; }
    QDoubleSpinBox *xBox() const { return m_x; }
    QDoubleSpinBox *yBox() const { return m_y; }
    QDoubleSpinBox *widthBox() const { return m_width; }
    QDoubleSpinBox *heightBox() const { return m_height; }

private:
    QGroupBox *buildBandGroup();
    QGroupBox *buildObjectGroup();
    QDoubleSpinBox *millimetres(double maximum);
    void showBand();
    void showObject();
    void applyObject();
    void applyPlace();

    ReportDesignScene *m_scene;
    QStringList m_fields;
    bool m_showing = false;   // widgets being filled from the scene
    bool m_applying = false;  // an edit on its way to the scene

    QComboBox *m_band = nullptr;
    QSpinBox *m_bandHeight = nullptr;
    QGroupBox *m_objectGroup = nullptr;
    QLabel *m_objectName = nullptr;
    QStackedWidget *m_content = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QComboBox *m_field = nullptr;
    QDoubleSpinBox *m_fontSize = nullptr;
    QCheckBox *m_bold = nullptr;
    QCheckBox *m_frame = nullptr;
    QComboBox *m_horizontal = nullptr;
    QComboBox *m_vertical = nullptr;
    QDoubleSpinBox *m_x = nullptr;
    QDoubleSpinBox *m_y = nullptr;
    QDoubleSpinBox *m_width = nullptr;
    QDoubleSpinBox *m_height = nullptr;
};

} // namespace zelvar::documents
