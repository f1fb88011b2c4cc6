/*
 * Shows the texts entered earlier for one of three fields — who issued a document, the offence
 * description, or the explanation of a case's termination — and lets the user pick one.
 * chooseEarlierValue runs the window modally and returns the chosen text. Each list reads a
 * dataset shared through the data module. The filter narrows that dataset by setting its main
 * condition and a parameter and then reopening it. The destructor clears any leftover condition.
 */
#include "cases/tf_earlier_values.h"

#include "data/data_module.h"
#include "data/dataset.h"
#include "data/sql_text.h"
#include "reference/find_dialog.h"
#include "ui/command_toolbar.h"
#include "ui/grid_window.h"
#include "ui/data_grid.h"
#include "ui/dialogs.h"
#include "ui/grid_header.h"

#include <QAction>
#include <QHeaderView>
#include <QVBoxLayout>

#include <algorithm>

namespace zelvar {

namespace {

// byArticle lists are narrowed to one article through ID_SP_ST and show three text lines a row.
struct ListDescription
{
    const char *className;  // the section of setup.ini that keeps the window's size
    const char *caption;
    const char *title;
    const char *dataset;
    const char *column;
    bool byArticle;
};

const ListDescription &describe(EarlierValues which)
{
    // Indexed by the enumerator's value, so the order of this table must follow the order of
    // EarlierValues.
    static const ListDescription lists[] = {
        {"TfPasp_Vidan", "Выбор значения для ввода кем выдан документ", "Кем выдан", "dPasp_Vidan", "PASP_VIDAN", false},
        {"TfSostNarushen", "Выбор шаблона состава правонарушения", "Состав правонарушения", "dSostNarushen",
         "SOSTNARUSHEN", true},
        {"TfComent_Prekr", "Выбор шаблона пояснения прекращения", "Пояснения к основанию прекращения дела",
         "dComent_Prekr", "COMENT_PREKR", true},
    };
    return lists[int(which)];
}

} // namespace

TfEarlierValues::TfEarlierValues(TDM &dm, EarlierValues which, const QVariant &article, QWidget *parent)
    : TfFormStyle(QString::fromLatin1(describe(which).className), Mode::Ordinary, parent)
    , m_which(which)
    , m_column(QString::fromLatin1(describe(which).column))
{
    const ListDescription &d = describe(which);
    setWindowTitle(QString::fromUtf8(d.caption));
    m_dataset = dm.dataset(QString::fromLatin1(d.dataset));
    if (d.byArticle)
        m_dataset->setParam(QStringLiteral("ID_SP_ST"), article);

    const ui::GridWindowBody body = ui::makeGridWindowBody(this);
    ui::CommandToolBar *toolBar = body.toolBar;
    m_grid = body.grid;
    m_choose = toolBar->addCommand({.text = QStringLiteral("Выбрать"), .icon = ui::CommandIcon::Choose,
                                    .key = QKeySequence(Qt::CTRL | Qt::Key_Left), .name = QStringLiteral("actChoose")},
                                   this, &TfEarlierValues::choose);
    m_filter = toolBar->addCommand({.text = QStringLiteral("Фильтр"), .icon = ui::CommandIcon::Filter,
                                    .key = QKeySequence(Qt::Key_F7), .name = QStringLiteral("actFilter")});
    m_filter->setCheckable(true);
    // m_switching marks changes to the check state made in code, so they do not run the filter
    // again.
    connect(m_filter, &QAction::toggled, this, [this](bool on) {
        if (!m_switching)
            setFilter(on);
    });

    m_grid->setDatasetModel(dm.model(QString::fromLatin1(d.dataset)));
    m_grid->setColumns({{m_column, QString::fromUtf8(d.title), -1, true}});
    m_grid->setReadOnly(true);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->setVisible(false);  // one text a row: nothing to tick
    m_grid->setRowLines(d.byArticle ? 3 : 1);
    m_grid->setWordWrap(true);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &TfEarlierValues::choose);

    reread();
    resize(sizeHint());
    // The stored size is loaded after resize, so it replaces the computed one.
    storage().load();  // a remembered size wins over the first one
    m_grid->setFocus();
}

TfEarlierValues::~TfEarlierValues()
{
    // The shared dataset is not left filtered for the next opening.
    if (!m_dataset->mainCondition().isEmpty()) {
        m_dataset->close();
        m_dataset->setMainCondition(QString());
    }
}

QSize TfEarlierValues::sizeHint() const
{
    // The width is at least 560: 70 characters wide for the issued-by list, 90 for the others.
    return {std::max(560, m_grid->widthForCharacters(m_which == EarlierValues::IssuedBy ? 70 : 90)), 460};
}

QString TfEarlierValues::currentText() const
{
    return m_dataset->currentRow() < 0 ? QString() : m_dataset->value(m_column).toString();
}

bool TfEarlierValues::reread(const QString &condition, const QString &pattern)
{
    // The dataset is closed first so that the new condition takes effect on open.
    m_dataset->close();
    m_dataset->setMainCondition(condition);
    // p_Filter is set only with a pattern. Without a condition the old value is unused.
    if (!pattern.isEmpty())
        m_dataset->setParam(QStringLiteral("p_Filter"), pattern);
    if (!m_dataset->open())
        return false;
    m_dataset->fetchAll();
    // Positioning on the first row lets choose work at once.
    m_dataset->first();
    return true;
}

void TfEarlierValues::choose()
{
    if (m_dataset->currentRow() >= 0)
        accept();
}

void TfEarlierValues::setFilter(bool on)
{
    // Brings the check state in line when this is called from code, without re-entering through
    // the toggled handler.
    if (m_filter->isChecked() != on) {
        m_switching = true;
        m_filter->setChecked(on);
        m_switching = false;
    }
    if (!on) {
        m_filtered = false;
        reread();
        return;
    }
    reference::FindDialog find(this);
    find.setSearch([this](const QString &text) { return applyFilter(text); });
    ui::dialogs().exec(&find);
    // Each search in the find dialog calls applyFilter. If none found rows, the item is unchecked
    // to show that the list is unfiltered.
    if (!m_filtered) {  // the search was given up: the item shows what the list is
        m_switching = true;
        m_filter->setChecked(false);
        m_switching = false;
    }
}

bool TfEarlierValues::applyFilter(const QString &text)
{
    // The pattern is bound as a text of its own length (a long one finds
    // nothing rather than being refused for the column's width).
    const QString pattern = sqltext::containsPattern(text.toUpper());
    // The cast length is the pattern's own length clamped to 1–8000: a 7-character pattern is
    // bound as varchar(7), and an empty one as varchar(1).
    const QString condition = QStringLiteral("upper(%1) like upper(cast(:p_Filter as varchar(%2))) escape '\\'")
                                  .arg(m_column)
                                  .arg(std::clamp(int(pattern.size()), 1, 8000));
    // A filter that reads but finds no rows counts as a failure.
    if (reread(condition, pattern) && m_dataset->rowCount() > 0) {
        m_filtered = true;
        return true;
    }
    ui::dialogs().message(this, ui::Dialogs::Icon::Warning, QString(), QStringLiteral("Записей не найдено!"),
                          QMessageBox::Cancel, QMessageBox::Cancel);
    // Every text comes back behind the find dialog, which stays for another try.
    m_filtered = false;
    // Returning false after rereading all rows keeps the find dialog open for another try.
    reread();
    return false;
}

std::optional<QString> chooseEarlierValue(TDM &dm, QWidget *parent, EarlierValues which, const QVariant &article)
{
    TfEarlierValues window(dm, which, article, parent);
    // A cancel, or an accept with no current row, gives nullopt.
    if (ui::dialogs().exec(&window) != QDialog::Accepted || window.dataset()->currentRow() < 0)
        return std::nullopt;
    return window.currentText();
}

} // namespace zelvar
