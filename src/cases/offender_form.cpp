/*
 * Base widget for the two offender forms, one for legal entities and one for individuals
 * (m_legal). Its FormBinding ties editors to dsReg_post, and the derived forms build those editors
 * with the protected factory methods and place them in a FieldGrid. Commands only write into the
 * binding with setValue, so nothing is stored until the card posts. validate runs the binding's
 * own checks, then the requisites check, then the no-future-date check, and stops at the first
 * refusal. FieldGrid is a four-column label/editor/label/editor grid that fills one row per call.
 */
#include "cases/offender_form.h"

#include "app/general_list.h"
#include "cases/case_rules.h"
#include "cases/offender_requisites.h"
#include "cases/tf_adress.h"
#include "cases/tf_earlier_values.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "reference/reference_windows.h"
#include "ui/dialogs.h"
#include "ui/form_binding.h"
#include "ui/input_checks.h"
#include "ui/lookup_box.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace zelvar {

namespace {

// File-wide, so it is shared by every OffenderForm. It keeps a second earlier-case chooser from
// opening from either form while one is open.
bool s_choosingEarlierCase = false;

// An editor with a small button beside it.
QWidget *withButton(QWidget *editor, QToolButton *button)
{
    // The box takes the editor's parent, and addWidget moves the editor into the box. The caller
    // must place the returned box instead of the editor.
    auto *box = new QWidget(editor->parentWidget());
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(editor, 1);
    // Top alignment keeps the button beside the first line when the editor is a multi-line wrapped
    // one.
    row->addWidget(button, 0, Qt::AlignTop);
    return box;
}

QToolButton *pickButton(QWidget *parent, const QString &name, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(QStringLiteral("…"));
    button->setToolTip(hint);
    // Without focus the button stays out of the tab order, so tabbing moves between editors only.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

OffenderForm::OffenderForm(TDM &dm, bool legal, QWidget *parent)
    : QWidget(parent)
    , m_dm(dm)
    , m_legal(legal)
    , m_binding(new ui::FormBinding(dm.model(QStringLiteral("dsReg_post")), this))
{
}

OffenderForm::~OffenderForm() = default;

QLabel *OffenderForm::label(const QString &text, QWidget *buddy)
{
    // The label shares the buddy's parent, so the editor must already have been created and
    // parented.
    auto *l = new QLabel(text, buddy->parentWidget());
    l->setBuddy(buddy);
    return l;
}

QWidget *OffenderForm::text(const QString &field, const QString &label, int chars)
{
    // Example: chars 10, an average width of 7 and a ten-digit advance of 80 give max(7·13, 80+16)
    // = 96. Because chars is at most 12, the width is then capped at 96 + 14 = 110.
    QWidget *editor = m_binding->addEditor(field, label, ui::FormBinding::Kind::Line);
    // Room for chars digits (wider than the average letter), as the codes and accounts have.
    const int width = std::max(fontMetrics().averageCharWidth() * (chars + 3),
                               fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + 16);
    editor->setMinimumWidth(width);
    // The maximum is reset first, so only short fields (12 chars or fewer) get a cap and longer
    // ones can stretch with the grid.
    editor->setMaximumWidth(QWIDGETSIZE_MAX);
    if (chars <= 12)
        editor->setMaximumWidth(width + fontMetrics().averageCharWidth() * 2);
    return editor;
}

QWidget *OffenderForm::wrapped(const QString &field, const QString &label, int chars)
{
    QWidget *editor = m_binding->addEditor(field, label, ui::FormBinding::Kind::WrappedLine);
    // Only a minimum is set, so wrapped editors always stretch.
    editor->setMinimumWidth(fontMetrics().averageCharWidth() * chars);
    return editor;
}

QWidget *OffenderForm::date(const QString &field, const QString &label)
{
    return m_binding->addEditor(field, label, ui::FormBinding::Kind::Date);
}

QWidget *OffenderForm::address(const QString &field, const QString &label, int chars)
{
    QWidget *editor = text(field, label, chars);
    // The button is named after its field, and the lambda captures that field, so each address
    // button fills its own column.
    QToolButton *button = pickButton(this, QStringLiteral("Pick_") + field, QStringLiteral("Выбор из адресного реестра"));
    connect(button, &QToolButton::clicked, this, [this, field] { chooseAddress(field); });
    return withButton(editor, button);
}

void OffenderForm::addNameRows(FieldGrid &grid)
{
    // The editors are made before their labels because label() takes its parent from the buddy.
    QWidget *fam = text(QStringLiteral("FAM"), QStringLiteral("Фамилия"), 20);
    QWidget *first = text(QStringLiteral("NAME"), QStringLiteral("Имя"), 20);
    QWidget *otch = text(QStringLiteral("OTCH"), QStringLiteral("Отчество"), 20);
    QComboBox *sexBox = sex(QStringLiteral(" Пол "));
    grid.row(label(QStringLiteral("Фамилия"), fam), fam);
    grid.row(label(QStringLiteral("Имя"), first), first);
    grid.row(label(QStringLiteral("Отчество"), otch), otch);
    grid.row(label(QStringLiteral(" Пол "), sexBox), sexBox);
    // Left alignment keeps the sex box at its own width instead of spanning the three editor
    // columns.
    grid.layout()->setAlignment(sexBox, Qt::AlignLeft);
}

QComboBox *OffenderForm::sex(const QString &label)
{
    // The box shows the words but stores "М" or "Ж" in SEX, the values followPatronymic compares
    // against.
    QComboBox *box = m_binding->addValues(QStringLiteral("SEX"), label,
                                          {{QStringLiteral("мужской"), QStringLiteral("М")},
                                           {QStringLiteral("женский"), QStringLiteral("Ж")}});
    box->setMinimumContentsLength(9);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return box;
}

ui::LookupBox *OffenderForm::documentKind(const QString &label)
{
    ui::LookupBox *box = m_binding->addLookup(QStringLiteral("DOC"), label, m_dm.dataset(QStringLiteral("dSp_Doc")),
                                              QStringLiteral("NAIM_DOC"));
    box->combo()->setMinimumContentsLength(16);
    // When the directory window is closed without a choice, value_or gives a null QVariant.
    box->setChooser([](QWidget *parent) {
        return chooseFromDirectory(parent, QStringLiteral("TfSp_Doc")).value_or(QVariant());
    });
    return box;
}

ui::LookupBox *OffenderForm::citizenship(const QString &label)
{
    ui::LookupBox *box = m_binding->addLookup(QStringLiteral("NATIONALITY"), label,
                                              m_dm.dataset(QStringLiteral("dSP_Nationality")), QStringLiteral("NAME"));
    box->combo()->setMinimumContentsLength(16);
    box->setChooser([](QWidget *parent) {
        return chooseFromDirectory(parent, QStringLiteral("TfSp_Nationality")).value_or(QVariant());
    });
    return box;
}

QWidget *OffenderForm::issuedBy(const QString &label, int chars)
{
    QWidget *editor = wrapped(QStringLiteral("PASP_VIDAN"), label, chars);
    QToolButton *button = pickButton(this, QStringLiteral("Pick_PASP_VIDAN"), QStringLiteral("Выбор из предыдущих значений"));
    connect(button, &QToolButton::clicked, this, &OffenderForm::chooseIssuedBy);
    return withButton(editor, button);
}

QWidget *OffenderForm::payerIdRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget *editor = text(QStringLiteral("IP_GISGMP"), QStringLiteral("Идентификатор плательщика (ГИС ГМП)"), 25);
    // The editor is moved into this row widget. It is capped at its minimum plus four average
    // characters so the buttons stay beside it.
    editor->setParent(row);
    editor->setMaximumWidth(editor->minimumWidth() + fontMetrics().averageCharWidth() * 4);
    // m_generate and m_clear exist only once a derived form calls payerIdRow; before that their
    // accessors return nullptr.
    m_generate = new QPushButton(QStringLiteral("Генерировать идентификатор плательщика"), row);
    m_generate->setObjectName(QStringLiteral("GeneratePayerId"));
    m_clear = new QPushButton(QStringLiteral("Очистить"), row);
    m_clear->setObjectName(QStringLiteral("ClearPayerId"));
    connect(m_generate, &QPushButton::clicked, this, &OffenderForm::generatePayerId);
    connect(m_clear, &QPushButton::clicked, this, &OffenderForm::clearPayerId);
    layout->addWidget(label(QStringLiteral("Идентификатор плательщика (ГИС ГМП)"), editor));
    layout->addWidget(editor, 1);
    layout->addWidget(m_generate);
    layout->addWidget(m_clear);
    layout->addStretch();
    return row;
}

QWidget *OffenderForm::loadRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Like the payer buttons, m_load stays null unless the derived form calls loadRow.
    m_load = new QPushButton(QStringLiteral("Загрузить сведения"), row);
    m_load->setObjectName(QStringLiteral("LoadEarlier"));
    m_load->setToolTip(QStringLiteral("Загрузить сведения о правонарушителе из ранее зарегистрированного дела"));
    connect(m_load, &QPushButton::clicked, this, &OffenderForm::loadEarlierCase);
    layout->addStretch();
    layout->addWidget(m_load);
    return row;
}

void OffenderForm::followPatronymic()
{
    auto *patronymic = qobject_cast<QLineEdit *>(m_binding->editor(QStringLiteral("OTCH")));
    // If OTCH is not bound, or is not a line edit, nothing is connected; this is why the derived
    // form calls this only after binding.
    if (!patronymic)
        return;
    connect(patronymic, &QLineEdit::textChanged, this, [this](const QString &text) {
        const Dataset::State state = m_binding->dataset()->state();
        // Only while the record is being inserted or edited, so filling the editor while browsing
        // a stored record never changes SEX.
        if (state != Dataset::State::Insert && state != Dataset::State::Edit)
            return;
        const QString current = m_binding->value(QStringLiteral("SEX")).toString();
        const QString sex = CaseRules::sexFromPatronymic(text, current);
        // Writing only on a real change avoids a needless setValue on every keystroke.
        if (sex != current)
            m_binding->setValue(QStringLiteral("SEX"), sex);
    });
}

void OffenderForm::showEvent(QShowEvent *event)
{
    // The directories may have grown since the form was made.
    for (const char *field : {"DOC", "NATIONALITY"})
        if (auto *box = qobject_cast<ui::LookupBox *>(m_binding->editor(QString::fromLatin1(field))))
            box->reload();
    QWidget::showEvent(event);
}

bool OffenderForm::validate()
{
    // The binding's own checks come first; the requisites and dates are checked only when those
    // pass.
    if (!m_binding->validate())
        return false;
    const auto refuse = [this](const QString &column, const QString &message) {
        // The warning is parented to the top-level window; the cursor moves only when the column
        // has an editor on this form.
        ui::dialogs().warning(window(), message);
        if (QWidget *editor = m_binding->editor(column))
            editor->setFocus();
        return false;
    };
    if (const auto wrong = requisites::checkOffender(m_legal, [this](const QString &column) { return m_binding->value(column); }))
        return refuse(wrong->column, wrong->message);
    for (const auto &[column, label] : pastDates()) {
        const QDate date = m_binding->value(column).toDate();
        // Today is allowed, and an empty or invalid date is skipped.
        if (date.isValid() && date > QDate::currentDate())
            return refuse(column, ui::notYetCome(label, date));
    }
    return true;
}

QList<std::pair<QString, QString>> OffenderForm::pastDates() const
{
    // Legal-entity forms, and forms without a DATA_ROJDEN editor, have no date to check.
    if (m_legal || !m_binding->editor(QStringLiteral("DATA_ROJDEN")))
        return {};
    return {{QStringLiteral("DATA_ROJDEN"), QStringLiteral("Дата рождения")}};
}

// ---- commands ----

void OffenderForm::loadEarlierCase()
{
    if (s_choosingEarlierCase) {
        ui::dialogs().warning(this, QStringLiteral("Окно выбора сведений о правонарушителе уже открыто!"));
        return;
    }
    // When the general list cannot be used, the command does nothing and tells the user nothing.
    if (!GeneralList::available())
        return;
    s_choosingEarlierCase = true;
    // The flag is raised around the chooser call, which returns only when the chooser is closed.
    // The preset differs between legal and individual forms.
    const std::optional<QVariant> chosen = GeneralList::choose(window(), CaseRules::earlierCasePreset(m_legal ? 0 : 2));
    s_choosingEarlierCase = false;
    // Closing the chooser, or choosing no row, leaves the editors untouched.
    if (!chosen || chosen->isNull() || !chosen->isValid())
        return;
    const std::optional<QVariantMap> offender = CaseRules(m_dm).offenderOf(*chosen);
    if (!offender || offender->isEmpty())
        return;
    // Every offender column of this form kind is written, so a column the earlier case lacks (or
    // that holds null) clears the editor.
    for (const QString &column : CaseRules::offenderColumns(m_legal))
        m_binding->setValue(column, offender->value(column));
}

void OffenderForm::generatePayerId()
{
    // CaseRules reads the current editor values through the lambda, so values typed but not yet
    // stored count. On nullopt the field is left as it was.
    const std::optional<QString> id =
        CaseRules(m_dm).payerId(m_legal, [this](const QString &column) { return m_binding->value(column); });
    if (id)
        m_binding->setValue(QStringLiteral("IP_GISGMP"), *id);
}

void OffenderForm::clearPayerId()
{
    // A null QVariant empties the column rather than writing an empty string.
    m_binding->setValue(QStringLiteral("IP_GISGMP"), QVariant());
}

void OffenderForm::chooseAddress(const QString &field)
{
    // A cancelled registry choice leaves the field unchanged.
    if (const std::optional<QString> chosen = TfAdress::pickAddress(window()))
        m_binding->setValue(field, *chosen);
}

void OffenderForm::chooseIssuedBy()
{
    if (const std::optional<QString> chosen = chooseEarlierValue(m_dm, window(), EarlierValues::IssuedBy))
        m_binding->setValue(QStringLiteral("PASP_VIDAN"), *chosen);
}

// ---- FieldGrid ----

FieldGrid::FieldGrid(QWidget *parent)
    : m_layout(new QGridLayout(parent))
{
    // Columns 0 and 2 hold labels, and columns 1 and 3 hold editors, which share the spare width
    // equally.
    m_layout->setColumnStretch(1, 1);
    m_layout->setColumnStretch(3, 1);
    m_layout->setHorizontalSpacing(6);
    m_layout->setVerticalSpacing(4);
}

void FieldGrid::row(QLabel *label, QWidget *editor)
{
    m_layout->addWidget(label, m_row, 0, Qt::AlignRight | Qt::AlignVCenter);
    // A single field spans the three columns from 1 to 3, so it lines up with both editors of a
    // pair.
    m_layout->addWidget(editor, m_row, 1, 1, 3);
    // Each call takes the next row, so fields must be added in display order.
    ++m_row;
}

void FieldGrid::pair(QLabel *label, QWidget *editor, QLabel *label2, QWidget *editor2)
{
    m_layout->addWidget(label, m_row, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_layout->addWidget(editor, m_row, 1);
    m_layout->addWidget(label2, m_row, 2, Qt::AlignRight | Qt::AlignVCenter);
    m_layout->addWidget(editor2, m_row, 3);
    ++m_row;
}

void FieldGrid::whole(QWidget *editor)
{
    // All four columns are spanned, labels included.
    m_layout->addWidget(editor, m_row, 0, 1, 4);
    ++m_row;
}

} // namespace zelvar
