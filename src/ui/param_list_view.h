#pragma once

#include "ui/param_list.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QTextBrowser;

namespace zelvar::ui {

// Draws a ParamList (not owned) as 10-point text whose parameters are links,
// and edits the clicked parameter in place, over the link's text:
//   DATE  a DateEdit with its calendar, opened at today;
//   TIME  an "HH:mm" time editor, opened at the current time;
//   EDIT  a line edit (with the parameter's input mask, if any);
//   LIST  a drop-down list (items below); the chosen line becomes the value;
//   MENU  a pop-up menu of the items at the link; the chosen item becomes
//         the value;
//   none  dialogRequested(name): the page runs its dialog and sets the value.
// Enter or leaving the editor takes its value into the list, Esc drops it
// (the value stays as it was, also for a date or time opened at now).
class ParamListView : public QWidget
{
    Q_OBJECT
public:
    // The items a LIST offers when it opens:
    //   nullopt      the provider dealt with the parameter itself (it told the
    //                user "Список пуст!", say): nothing opens;
    //   a list       these items are offered;
    //   empty list   not the provider's parameter: its `props` are offered.
    // Without a provider every LIST offers its `props`. A LIST with nothing
    // to offer does not open.
    using ListProvider = std::function<std::optional<QStringList>(const QString &name)>;
    // Shows the items of a MENU at a point of the screen; the chosen item, or
    // nullopt when the menu was closed without a choice.
    using MenuChooser = std::function<std::optional<QString>(const QStringList &items, QPoint globalPos)>;

    explicit ParamListView(ParamList *list, QWidget *parent = nullptr);
    ~ParamListView() override;

    ParamList *paramList() const { return m_list.data(); }

    void setListProvider(ListProvider provider) { m_provider = std::move(provider); }
    // The default runs a QMenu.
    void setMenuChooser(MenuChooser chooser);

    // As a click on the parameter's link. An editor still open is committed
    // first; when it refuses its input the new one does not open.
    void openEditor(const QString &name);
    // The in-place editor while one is open, else null.
    QWidget *activeEditor() const;
    // The parameter being edited, "" when none.
    QString activeName() const { return activeEditor() ? m_editedName : QString(); }
    // Takes the editor's value into the list and closes it. False when the
    // editor refused its input (a date that does not exist; the user has been
    // told) and stays open; true otherwise, also when none was open.
    bool commitEditor();
    // Closes the editor, the value unchanged.
    void discardEditor();
    // Where the parameter's link is drawn, in this widget's coordinates
    // (the bounding box of its lines when it wraps); empty when not shown.
    QRect linkRect(const QString &name) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A click on a parameter without a class.
    void dialogRequested(const QString &name);
    // An item of a LIST or MENU was chosen and is now the value; the page may
    // rewrite it, or put `previous` back when the user cancels what follows.
    void itemChosen(const QString &name, const QString &previous);
    // An editor changed the value (after itemChosen has been handled).
    void edited(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void redraw();
    void placeEditor();
    void closeEditor();
    void watch(QWidget *editor);
    void leaveLater();
    void choose(const QString &name, const QString &item);
    std::optional<QStringList> listItems(const QString &name) const;
    // The link's text in the coordinates of the document.
    QRectF documentRect(const QString &name) const;
    int lineHeight() const;

    QPointer<ParamList> m_list;
    QTextBrowser *m_text;
    ListProvider m_provider;
    MenuChooser m_menuChooser;
    QPointer<QWidget> m_editor;
    QString m_editedName;
    ParamClass m_editedClass = ParamClass::Dialog;
};

} // namespace zelvar::ui
