#pragma once

#include "app/form_style.h"
#include "meetings/meeting_rules.h"

#include <QHash>

class QAction;
class QLabel;
class QMenu;

namespace zelvar {

class Dataset;
class TDM;
namespace ui {
class CommandToolBar;
class DataGrid;
class RecordNavigator;
} // namespace ui

// The list of the commission's meetings over dSpisok_Komiss: meetings are
// added, numbered, dated and deleted, their composition is opened, and
// cases are put on a meeting or taken off it through the case file. It is
// also the chooser of a meeting: "Выбрать" (Ctrl+Left) closes it with OK,
// and the opener reads the current row or the ticked rows (vID_nav).
class TfSpisok_Komiss : public TfFormStyle
{
    Q_OBJECT
public:
    TfSpisok_Komiss(TDM &dm, Mode mode = Mode::Ordinary, QWidget *parent = nullptr);
    ~TfSpisok_Komiss() override;

    // The window while one exists.
    static TfSpisok_Komiss *existing();

    Dataset *dataset() const { return m_meetings; }
    ui::DataGrid *grid() const { return m_grid; }
    ui::CommandToolBar *toolBar() const { return m_toolBar; }
    ui::RecordNavigator *navigator() const { return m_navigator; }
    QMenu *functions() const { return m_functions; }
    // By object name: actChoose, actAdd, actEdit, actDelete, actComposition,
    // actAssignCases, actTakeOffCases, actReread, actFilter, actHelp.
    QAction *action(const QString &name) const;
    QString statusText() const;
    bool isFiltered() const { return m_filtered; }
    // Shown to choose a meeting: a double click chooses instead of editing.
    void setChooser(bool chooser) { m_chooser = chooser; }

    // The ID of the current meeting, or those of the ticked ones joined
    // with "/" in the order ticked.
    QString vID_nav();

    // ---- commands ----
    void chooseMeeting();
    void addMeeting();
    void editMeeting();
    void deleteMeetings();
    void showComposition();
    void assignCases();
    void takeOffCases();
    void reread();
    // "Фильтр": on opens the find dialog, off shows every meeting again.
    void setFilter(bool on);
    // The search of the find dialog over the text of the meeting's date
    // and time: true when meetings were found.
    bool applyFilter(const QString &text);
    void showHelp();

    QSize sizeHint() const override;
    void done(int result) override;

private:
    void buildToolBar();
    void buildGrid();
    void runMeetingDialog();
    void removeFilter();
    void updateStatus();
    void saveLayout();
    // The case file is shown for choosing cases; false when it is open.
    bool caseFileFree();
    // The chosen cases written by write; the refused ones named.
    void runCaseCommand(bool assigning);

    TDM &m_dm;
    MeetingRules m_rules;
    Dataset *m_meetings = nullptr;
    ui::CommandToolBar *m_toolBar = nullptr;
    QMenu *m_functions = nullptr;
    ui::DataGrid *m_grid = nullptr;
    ui::RecordNavigator *m_navigator = nullptr;
    QLabel *m_status = nullptr;
    QHash<QString, QAction *> m_actions;
    bool m_filtered = false;
    bool m_switching = false;
    bool m_chooser = false;
};

} // namespace zelvar
