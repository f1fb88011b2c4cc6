#pragma once

#include "app/form_style.h"
#include "documents/register_print.h"

class QCheckBox;
class QDockWidget;
class QMainWindow;
class QRadioButton;
class QStatusBar;

namespace zelvar {
class TDM;
}

namespace zelvar::ui {
class CommandToolBar;
class DataGrid;
class DateEdit;
class RecordNavigator;
}

namespace zelvar::documents {

class ReportPreview;

// The register window, one class for both registers: the selection of
// one day or a period in a dock, the cases in a grid, and the sheet shown
// in the preview, from which a real print marks the cases.
class TfPrint_reestr : public TfFormStyle
{
    Q_OBJECT
public:
    TfPrint_reestr(TDM &dm, const RegisterDescription &description, Mode mode, QWidget *parent = nullptr);
    ~TfPrint_reestr() override;

    // ---- commands ----
    void runQuery();          // "Выполнить запрос"
    void print();             // "Печать": the preview; printing from it marks
    void showPrintSettings(); // "Настройка параметров печати"
    void showHelp();          // "Справка"

    RegisterSelection selection() const;
    RegisterPrint &registerPrint() { return m_print; }

    ui::DataGrid *grid() const { return m_grid; }
    QCheckBox *previewBox() const { return m_previewBox; }
    QCheckBox *repeatBox() const { return m_repeatBox; }
    QRadioButton *onDateButton() const { return m_onDate; }
    QRadioButton *periodButton() const { return m_period; }
    ui::DateEdit *dayEdit() const { return m_day; }
    ui::DateEdit *fromEdit() const { return m_from; }
    ui::DateEdit *toEdit() const { return m_to; }
    QDockWidget *printDock() const { return m_printDock; }

    // Makes the windows of both registers for the main window's work menu
    // (the designer's command is registerReportDesigner's).
    static void registerWindows();

private:
    void buildToolBar();
    void buildDocks();
    void buildGrid();

    TDM &m_dm;
    RegisterPrint m_print;
    ui::CommandToolBar *m_toolBar = nullptr;
    ui::RecordNavigator *m_navigator = nullptr;
    QMainWindow *m_frame = nullptr;      // holds the docks around the grid
    ui::DataGrid *m_grid = nullptr;
    QDockWidget *m_printDock = nullptr;
    QDockWidget *m_selectionDock = nullptr;
    QCheckBox *m_previewBox = nullptr;
    QCheckBox *m_repeatBox = nullptr;
    QRadioButton *m_onDate = nullptr;
    QRadioButton *m_period = nullptr;
    ui::DateEdit *m_day = nullptr;
    ui::DateEdit *m_from = nullptr;
    ui::DateEdit *m_to = nullptr;
    QStatusBar *m_statusBar = nullptr;
};

} // namespace zelvar::documents
