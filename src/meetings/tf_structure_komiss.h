#pragma once

#include "app/form_style.h"
#include "meetings/meeting_composition.h"

#include <QHash>

class QAction;

namespace zelvar {

class TDM;
namespace ui {
class CommandToolBar;
class DataGrid;
class RecordNavigator;
} // namespace ui

// The composition of the current meeting of dSpisok_Komiss: the members
// with their positions and a participation box the user ticks or clears
// in the grid. Members are added from the members' directory and deleted
// after a question; the changes are applied as one unit of work after
// each of those commands and on closing, when dSPISOK_ADMK_STRUCTURE_KOMISS
// is read again for the documents.
class TfStructure_Komiss : public TfFormStyle
{
    Q_OBJECT
public:
    explicit TfStructure_Komiss(TDM &dm, QWidget *parent = nullptr);
    ~TfStructure_Komiss() override;

    static TfStructure_Komiss *existing();

    MeetingComposition &composition() { return m_composition; }
    ui::DataGrid *grid() const { return m_grid; }
    // By object name: actChoose, actAdd, actDelete, actReread, actFilter, actHelp.
    QAction *action(const QString &name) const;

    // ---- commands ----
    void choose();
    void addMembers();
    void deleteMembers();
    void reread();
    // Ticks or clears the participation of the current member.
    void toggleParticipation();
    void showHelp();

    QSize sizeHint() const override;
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolBar();
    void buildGrid();
    // Applies the changes; a refusal is told (the data module has said why).
    bool apply();
    void saveLayout();

    TDM &m_dm;
    MeetingComposition m_composition;
    ui::CommandToolBar *m_toolBar = nullptr;
    ui::DataGrid *m_grid = nullptr;
    ui::RecordNavigator *m_navigator = nullptr;
    QHash<QString, QAction *> m_actions;
};

} // namespace zelvar
