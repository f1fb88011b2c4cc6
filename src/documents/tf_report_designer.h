#pragma once

#include "documents/report_layout.h"

#include <QDialog>
#include <QString>

class QAction;
class QGraphicsView;
class QListWidget;
class QMenu;
class QVBoxLayout;

namespace zelvar {
class Dataset;
class TDM;
class TfMain;
}

namespace zelvar::documents {

class ReportDesignScene;
class ReportObjectItem;
class ReportPropertiesPanel;

// The report designer of the work menu: a band report laid out on an A4
// page over the general list of cases (data source "frxDBDataset1"),
// saved to and opened from layout files, and shown in the preview. The
// program neither prints nor keeps what is designed here.
class TfReportDesigner : public QDialog
{
    Q_OBJECT
public:
    static const QString kCaption;
    static const QString kFileFilter;
    static const QString kSaveQuestion;
    // The dataset and model the data source reads: the general list.
    static const QString kDataset;

    explicit TfReportDesigner(TDM &dm, QWidget *parent = nullptr);
    ~TfReportDesigner() override;

    // "Редактор шаблонов документов для печати": the designer, modally.
    static void run(TDM &dm, QWidget *parent);

    ReportDesignScene *scene() const { return m_scene; }
    QGraphicsView *view() const { return m_view; }
    ReportPropertiesPanel *panel() const { return m_panel; }
    QListWidget *fieldList() const { return m_fieldList; }
    QString fileName() const { return m_fileName; }
    bool isModified() const { return isWindowModified(); }

    // ---- commands ----
    bool newLayout();                     // "Новый": asks about unsaved changes first
    bool openLayout();                    // "Открыть...": asks, then the file dialog
    bool openFile(const QString &path);   // a damaged file is told and changes nothing
    bool save();                          // "Сохранить"
    bool saveAs();                        // "Сохранить как..."
    bool saveTo(const QString &path);
    ReportObjectItem *insertText();       // "Текст": into the current band
    ReportObjectItem *insertField(const QString &field); // "Поле"
    void deleteSelected();                // "Удалить объект"
    bool addBand(ReportBand::Kind kind);  // "Добавить полосу"
    void removeBand();                    // "Удалить полосу": the current band
    void preview();                       // "Предварительный просмотр": never marks anything
    void zoomIn();
    void zoomOut();

    // Closing asks about unsaved changes.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showPageTop();
    void buildToolBar(QVBoxLayout *layout);
    QWidget *buildSidePanel();
    void loadFields();
    bool askToSave();
    void setLayoutAndFile(const ReportLayout &layout, const QString &path);
    void setZoom(double zoom);
    void updateCommands();
    void updateTitle();

    TDM &m_dm;
    Dataset &m_data;
    ReportDesignScene *m_scene = nullptr;
    QGraphicsView *m_view = nullptr;
    ReportPropertiesPanel *m_panel = nullptr;
    QListWidget *m_fieldList = nullptr;
    QMenu *m_bandMenu = nullptr;
    QAction *m_deleteAction = nullptr;
    QAction *m_removeBandAction = nullptr;
    QString m_fileName;
    double m_zoom = 1;
    bool m_shown = false;
};

// Gives the main window's command "cmd:designer" to the designer.
void registerReportDesigner(TfMain *main);

} // namespace zelvar::documents
