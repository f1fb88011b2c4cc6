#pragma once

#include "app/form_style.h"

#include <QVariant>

#include <optional>

class QAction;

namespace zelvar {

class Dataset;
class TDM;
namespace ui {
class DataGrid;
}

// The texts entered before that a field offers to pick from.
enum class EarlierValues {
    IssuedBy,                // PASP_VIDAN of every case
    OffenceDescription,      // SOSTNARUSHEN of the cases under an article, newest first
    TerminationExplanation,  // COMENT_PREKR of the cases under an article, newest first
};

// The pick window of earlier values: one column of texts, "Выбрать"
// (Ctrl+Left) closing with OK and the check item "Фильтр" (F7), which
// narrows the list to the texts containing what the find dialog is given.
// The list is read afresh when the window is made; the filter is taken off
// the shared dataset again when it closes.
class TfEarlierValues : public TfFormStyle
{
    Q_OBJECT
public:
    // article: the case's article for the two lists that depend on it;
    // no article gives an empty list.
    TfEarlierValues(TDM &dm, EarlierValues which, const QVariant &article, QWidget *parent = nullptr);
    ~TfEarlierValues() override;

    Dataset *dataset() const { return m_dataset; }
    ui::DataGrid *grid() const { return m_grid; }
    QAction *chooseAction() const { return m_choose; }
    QAction *filterAction() const { return m_filter; }
    bool isFiltered() const { return m_filtered; }
    // The text of the current row; empty when the list is empty.
    QString currentText() const;

    // ---- commands ----
    void choose();
    // Checking opens the find dialog; unchecking shows every text again.
    void setFilter(bool on);
    // The find dialog's search: true when some text contains it.
    bool applyFilter(const QString &text);

    QSize sizeHint() const override;

private:
    bool reread(const QString &condition = QString(), const QString &pattern = QString());

    EarlierValues m_which;
    QString m_column;
    Dataset *m_dataset = nullptr;
    ui::DataGrid *m_grid = nullptr;
    QAction *m_choose = nullptr;
    QAction *m_filter = nullptr;
    bool m_filtered = false;
    bool m_switching = false;  // the filter item is being set by the window itself
};

// The pick window over parent: the chosen text; nullopt when cancelled or
// when the list is empty.
std::optional<QString> chooseEarlierValue(TDM &dm, QWidget *parent, EarlierValues which,
                                          const QVariant &article = QVariant());

} // namespace zelvar
