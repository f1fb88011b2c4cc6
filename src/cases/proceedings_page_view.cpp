/*
 * A widget for one proceedings page. It shows a ParamList built from the page's markup in a
 * ParamListView, and below it the page's fields, built into a grid. Most fields are case-column
 * editors registered on a FormBinding over the dsReg_post model; memos and the postponement-reason
 * box are page values instead. values(), setValue() and showStored() move page values between the
 * parameter list, the memos and the reason box. loadCase() and storeCase() move case edits between
 * the binding and the card's record, using m_caseEdited to skip unchanged cases. The view's
 * dialog, list and menu requests land in runDialog(), listItems() and rewriteChosen(), which fill
 * parameters and record chosen keys in m_chosen.
 */
#include "cases/proceedings_page_view.h"

#include "app/meeting_chooser.h"
#include "cases/case_rules.h"
#include "cases/offender_form.h"
#include "cases/proceedings_texts.h"
#include "cases/tf_earlier_values.h"
#include "cases/tf_reg_prot.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "reference/reference_windows.h"
#include "text/declension.h"
#include "ui/date_edit.h"
#include "ui/dialogs.h"
#include "ui/form_binding.h"
#include "ui/lookup_box.h"
#include "ui/param_list.h"
#include "ui/param_list_view.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace zelvar {

using namespace proceedings;
using Kind = PageField::Kind;

namespace {

// The caption of every error box this page raises.
const QString kErrorCaption = QStringLiteral("Ошибка!");
// A drop-down that sizes itself (not to the page's common width).
constexpr const char *kKeepsWidth = "zelvarKeepsWidth";

// The list parameters whose items are the commission members' names from memberNames().
bool isMemberList(const QString &name)
{
    static const QStringList names{QStringLiteral("FIO_Opred"),      QStringLiteral("FIO_Izv"),
                                   QStringLiteral("FIO_Secretar"),   QStringLiteral("FIO_Predsedatel"),
                                   QStringLiteral("FIO_Opred_Vozvr"), QStringLiteral("FIO_Dolgn")};
    return names.contains(name);
}

QPushButton *pageButton(const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    // Auto-default off, so pressing Enter in an editor on the page does not press this button.
    b->setAutoDefault(false);
    return b;
}

QString trimmed(const QVariant &v) { return v.toString().trimmed(); }

} // namespace

// The order matters: the ParamList is built from page.markup() before the view that shows it, and
// the binding exists before buildFields registers editors on it.
ProceedingsPageView::ProceedingsPageView(TfReg_Prot &card, TDM &dm, const ProceedingsPage &page, QWidget *parent)
    : QWidget(parent)
    , m_card(card)
    , m_dm(dm)
    , m_page(page)
    , m_params(std::make_unique<ui::ParamList>(page.markup()))
{
    // The object name carries the page index, for example Page3.
    setObjectName(QStringLiteral("Page%1").arg(page.index));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Titles wrap: a long one must not make the page wider than the card.
    auto *title = new QLabel(page.title, this);
    title->setObjectName(QStringLiteral("lbPageTitle"));
    title->setWordWrap(true);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    auto *box = new QFrame(this);
    box->setObjectName(QStringLiteral("gbPage"));
    box->setFrameShape(QFrame::StyledPanel);
    auto *boxLayout = new QVBoxLayout(box);
    m_view = new ui::ParamListView(m_params.get(), box);
    m_view->setObjectName(QStringLiteral("ParamList"));
    boxLayout->addWidget(m_view);
    layout->addWidget(box);

    // The view asks listItems for the items of a list parameter. listItems returns nullopt after
    // it has told the user the list is empty.
    m_view->setListProvider([this](const QString &name) { return listItems(name); });
    connect(m_view, &ui::ParamListView::dialogRequested, this, &ProceedingsPageView::runDialog);
    connect(m_view, &ui::ParamListView::itemChosen, this, &ProceedingsPageView::rewriteChosen);

    m_binding = std::make_unique<ui::FormBinding>(m_dm.model(QStringLiteral("dsReg_post")), this);
    buildFields(this);
    // From now on, any edit through the binding marks the case as needing storeCase().
    connect(m_binding.get(), &ui::FormBinding::edited, this, [this] { m_caseEdited = true; });
    // The stretch keeps the page's content packed at the top.
    layout->addStretch(1);
}

ProceedingsPageView::~ProceedingsPageView() = default;

// ---- building ----

void ProceedingsPageView::buildFields(QWidget *host)
{
    // A page without fields adds no grid.
    if (m_page.fields.isEmpty())
        return;
    auto *grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (const PageField &f : m_page.fields)
        addField(f, grid, row);
    // Long directory texts must not widen the page past the card.
    for (QComboBox *combo : host->findChildren<QComboBox *>()) {
        // Boxes marked with kKeepsWidth, such as the decision kind, keep their own sizing. All the
        // others shrink to a minimum of 20 characters.
        if (combo->property(kKeepsWidth).toBool())
            continue;
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(20);
    }
    // host is this page, whose layout is the QVBoxLayout made in the constructor; the cast relies
    // on that.
    static_cast<QVBoxLayout *>(host->layout())->addLayout(grid);
}

void ProceedingsPageView::addField(const PageField &f, QGridLayout *grid, int &row)
{
    QWidget *parent = this;
    // extra: a button beside the editor; compact: the editor keeps its own
    // width and the button stands next to it.
    auto addRow = [&](const QString &caption, QWidget *editor, QWidget *extra = nullptr, bool compact = false) {
        auto *label = new QLabel(caption, parent);
        // Short captions on one line; long ones wrap at a sensible width.
        label->setWordWrap(true);
        // Width is the caption's width plus 4, capped at 200. A 150-pixel caption gets 154; a
        // 300-pixel one gets 200 and wraps.
        label->setMinimumWidth(std::min(label->fontMetrics().horizontalAdvance(caption) + 4, 200));
        grid->addWidget(label, row, 0, Qt::AlignTop);
        if (extra) {
            auto *line = new QHBoxLayout;
            // A compact editor gets stretch 0 and keeps its size; otherwise the editor takes the
            // spare width and the button sits at its natural size.
            line->addWidget(editor, compact ? 0 : 1);
            line->addWidget(extra, 0, Qt::AlignTop);
            if (compact)
                line->addStretch(1);
            grid->addLayout(line, row, 1);
        } else {
            grid->addWidget(editor, row, 1);
        }
        ++row;
    };
    // The caption spans both columns on its own row and the memo takes the next row, at least four
    // lines tall. Tab moves focus out instead of typing a tab.
    auto memoBox = [&](const QString &caption, QPlainTextEdit *memo) {
        auto *label = new QLabel(caption, parent);
        label->setWordWrap(true);
        grid->addWidget(label, row++, 0, 1, 2);
        memo->setTabChangesFocus(true);
        memo->setMinimumHeight(fontMetrics().lineSpacing() * 4);
        grid->addWidget(memo, row++, 0, 1, 2);
    };
    ui::FormBinding &b = *m_binding;
    switch (f.kind) {
    case Kind::Memo: {
        auto *memo = new QPlainTextEdit(parent);
        memo->setObjectName(f.name);
        // Page memos are not case columns: values(), setValue() and editor() find them by name
        // through m_memos.
        m_memos.insert(f.name, memo);
        memoBox(f.caption, memo);
        break;
    }
    case Kind::CaseText:
    case Kind::Money:
        // CaseText is forced to a one-line editor; Money is left to the binding's Auto choice.
        addRow(f.caption, b.addEditor(f.name, f.caption, f.kind == Kind::CaseText ? ui::FormBinding::Kind::Line
                                                                                   : ui::FormBinding::Kind::Auto));
        // A read-only field is shown disabled, not left out.
        b.editor(f.name)->setEnabled(!f.readOnly);
        break;
    case Kind::CaseDate:
        addRow(f.caption, b.addEditor(f.name, f.caption, ui::FormBinding::Kind::Date));
        b.editor(f.name)->setEnabled(!f.readOnly);
        break;
    case Kind::DecisionDate: {
        QWidget *date = b.addEditor(f.name, f.caption, ui::FormBinding::Kind::Date);
        auto *same = new QToolButton(parent);
        same->setObjectName(QStringLiteral("btnDubl_Data_Rass"));
        same->setText(QStringLiteral("="));
        same->setToolTip(QStringLiteral("Дублировать дату рассмотрения протокола"));
        connect(same, &QToolButton::clicked, this, [this, f] {
            // Takes the hearing date from this page's date editor when it has one, otherwise
            // DATA_RASS_PROT from the card's record. Only the date part is kept, and a null
            // hearing gives a null decision date.
            const QVariant hearing = m_hearingDate ? QVariant(m_hearingDate->date()) : m_card.record().value(QStringLiteral("DATA_RASS_PROT"));
            m_binding->setValue(f.name, hearing.isNull() ? QVariant() : QVariant(hearing.toDate()));
            m_caseEdited = true;
        });
        addRow(f.caption, date, same, true);
        break;
    }
    case Kind::CaseMemo: {
        auto *memo = static_cast<QPlainTextEdit *>(b.addEditor(f.name, f.caption, ui::FormBinding::Kind::Memo));
        memoBox(f.caption, memo);
        break;
    }
    case Kind::Circumstances: {
        // The memo of the circumstances, and beside its caption the pick of
        // a listed circumstance: its text goes into the memo, its key into
        // ID_SP_OBST_OTYAG.
        auto *memo = static_cast<QPlainTextEdit *>(b.addEditor(f.name, f.caption, ui::FormBinding::Kind::Memo));
        ui::LookupBox *pick = b.addLookup(QStringLiteral("ID_SP_OBST_OTYAG"), f.caption,
                                          m_dm.dataset(QStringLiteral("dSp_Obst_Otyag")), QStringLiteral("NAIM"));
        // Only the lookup's choose button is shown; the text goes into the memo below.
        pick->combo()->hide();
        pick->setChooser([this, f](QWidget *p) -> QVariant {
            const std::optional<QVariant> chosen = chooseFromDirectory(p, QStringLiteral("TfSp_Obst_Otyag"));
            // A cancelled choice or a missing row returns null, so the memo is not touched.
            if (!chosen)
                return {};
            const auto row = m_dm.readRecord(QStringLiteral("dSp_Obst_Otyag"),
                                             QStringLiteral("select NAIM from SP_OBST_OTYAG where ID = :ID"),
                                             {{QStringLiteral("ID"), *chosen}});
            if (!row || row->isEmpty())
                return {};
            // The circumstance's NAIM replaces the memo's whole text. The returned key is what the
            // lookup stores in ID_SP_OBST_OTYAG.
            m_binding->setValue(f.name, trimmed(row->value(QStringLiteral("NAIM"))));
            m_caseEdited = true;
            return *chosen;
        });
        pick->chooseButton()->setObjectName(QStringLiteral("btnObst_Otyag"));
        pick->chooseButton()->setToolTip(QStringLiteral("Обстоятельства, отягчающие административную ответственность"));
        auto *label = new QLabel(f.caption, parent);
        label->setWordWrap(true);
        auto *line = new QHBoxLayout;
        line->addWidget(label, 1);
        line->addWidget(pick, 0, Qt::AlignRight);
        grid->addLayout(line, row++, 0, 1, 2);
        memo->setTabChangesFocus(true);
        memo->setMinimumHeight(fontMetrics().lineSpacing() * 4);
        grid->addWidget(memo, row++, 0, 1, 2);
        break;
    }
    case Kind::CaseDateTime: {
        // A date and a time of one column: the form kit's date editor
        // would drop the time.
        m_hearingDate = new ui::DateEdit(parent);
        m_hearingDate->setObjectName(f.name);
        m_hearingDate->setFieldName(ui::FormBinding::fieldName(f.caption));
        m_hearingTime = new QDateTimeEdit(parent);
        m_hearingTime->setObjectName(f.name + QStringLiteral("_TIME"));
        m_hearingTime->setDisplayFormat(QStringLiteral("HH:mm"));
        connect(m_hearingDate, &ui::DateEdit::dateChanged, this, [this] { m_caseEdited = true; });
        connect(m_hearingTime, &QDateTimeEdit::timeChanged, this, [this] { m_caseEdited = true; });
        addRow(f.caption, m_hearingDate, m_hearingTime, true);
        break;
    }
    case Kind::Article: {
        ui::LookupBox *article =
            b.addLookup(f.name, f.caption, m_dm.dataset(QStringLiteral("dSp_Stat")), QStringLiteral("NAIM_ST"));
        article->setChooser([](QWidget *p) -> QVariant {
            // A cancelled directory gives null.
            return chooseFromDirectory(p, QStringLiteral("TfSp_Stat")).value_or(QVariant());
        });
        article->setEnabled(!f.readOnly);
        addRow(f.caption, article);
        break;
    }
    case Kind::Ground: {
        // Kept so that applyGrounds() can filter the grounds it offers and reload it.
        m_ground = b.addLookup(f.name, f.caption, m_dm.dataset(QStringLiteral("dSP_Stat_koAP")), QStringLiteral("NAIM_ST"));
        m_ground->setChooser([](QWidget *p) -> QVariant {
            return chooseFromDirectory(p, QStringLiteral("TfSp_Stat_koAP")).value_or(QVariant());
        });
        addRow(f.caption, m_ground);
        break;
    }
    case Kind::GroundNote: {
        auto *note = static_cast<QPlainTextEdit *>(b.addEditor(f.name, f.caption, ui::FormBinding::Kind::Memo));
        note->setMaximumHeight(fontMetrics().lineSpacing() * 4);
        auto *choose = new QToolButton(parent);
        choose->setObjectName(QStringLiteral("btnComent_Prekr"));
        choose->setText(QStringLiteral("…"));
        choose->setToolTip(QStringLiteral("Выбор значения из списка"));
        connect(choose, &QToolButton::clicked, this, [this, f] {
            // The article comes from this page's ID_SP_ST editor when there is one, otherwise from
            // the case record. The earlier text the user picks replaces the note.
            const QVariant article = m_binding->editor(QStringLiteral("ID_SP_ST")) ? m_binding->value(QStringLiteral("ID_SP_ST"))
                                                                                   : m_card.record().value(QStringLiteral("ID_SP_ST"));
            if (const auto text = chooseEarlierValue(m_dm, this, EarlierValues::TerminationExplanation, article))
                m_binding->setValue(f.name, *text);
        });
        addRow(f.caption, note, choose);
        break;
    }
    case Kind::DecisionKind: {
        auto *decision = static_cast<QComboBox *>(
            b.addEditor(f.name, f.caption, ui::FormBinding::Kind::Choices,
                        {QStringLiteral("Постановление о назначении административного наказания"),
                         QStringLiteral("Постановление о прекращении производства по делу об АП"),
                         QStringLiteral("Определение о передаче дела для назначения административного наказания  иного вида или размера"),
                         QStringLiteral("Определение о передаче дела на рассмотрение по подведомственности")}));
        // Its items are long: the list opens as wide as the longest, the
        // box shows the beginning of the choice, and the whole of it as a hint.
        decision->setMaximumWidth(QWIDGETSIZE_MAX);
        decision->setProperty(kKeepsWidth, true);
        decision->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        decision->setMinimumContentsLength(40);
        // The popup opens as wide as the widest item plus 24 pixels.
        decision->view()->setMinimumWidth(decision->view()->sizeHintForColumn(0) + 24);
        auto showBeginning = [decision] {
            decision->setToolTip(decision->currentText());
            if (QLineEdit *line = decision->lineEdit())
                line->setCursorPosition(0);
        };
        connect(decision, &QComboBox::currentIndexChanged, this, showBeginning);
        // While the user types in the box, the cursor is left where it is; only outside focus does
        // it jump to the start.
        connect(decision, &QComboBox::editTextChanged, this, [decision, showBeginning] {
            if (!decision->hasFocus())
                showBeginning();
        });
        addRow(f.caption, decision);
        break;
    }
    case Kind::Attendance:
        // Stores 1 for present and 0 for absent.
        addRow(f.caption, b.addValues(f.name, f.caption, {{QStringLiteral("Явился"), 1}, {QStringLiteral("Не явился"), 0}}));
        break;
    case Kind::Punishment: {
        QComboBox *punishment =
            b.addValues(f.name, f.caption, {{QStringLiteral("Штраф"), CaseRules::kPunishmentFine},
                                           {QStringLiteral("Предупреждение"), CaseRules::kPunishmentWarning}});
        punishment->setToolTip(QStringLiteral("Очистить значения - Ctrl+D"));
        // Only a fine has a sum.
        connect(punishment, &QComboBox::currentIndexChanged, this, [this] {
            // Choosing anything other than a fine clears the sum; followPunishment() then enables
            // or disables the fine's editors.
            if (!CaseRules::fineApplies(m_binding->value(QStringLiteral("VID_NAKAZAN")))
                && m_binding->editor(QStringLiteral("SUMM_SHTRAF")))
                m_binding->setValue(QStringLiteral("SUMM_SHTRAF"), QVariant());
            followPunishment();
        });
        auto *none = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this);
        none->setContext(Qt::WidgetWithChildrenShortcut);
        // Setting index -1 fires currentIndexChanged, so Ctrl+D also clears the sum and disables
        // the fine's editors.
        connect(none, &QShortcut::activated, this, [punishment] { punishment->setCurrentIndex(-1); });
        addRow(f.caption, punishment);
        break;
    }
    case Kind::Flag:
    case Kind::RepeatFlag: {
        auto *flag = new QCheckBox(f.caption, parent);
        b.bind(f.name, f.caption, flag);
        if (f.kind == Kind::Flag) {
            grid->addWidget(flag, row++, 1);
            break;
        }
        auto *check = pageButton(QStringLiteral("Проверить на повторность"), parent);
        check->setObjectName(QStringLiteral("btnPovtor"));
        connect(check, &QPushButton::clicked, this, [this] {
            // Page 0 checks against the hearing it appoints; the others
            // against the hearing held.
            QVariant hearing;
            if (m_params->contains(QStringLiteral("D_Rass")))
                hearing = (m_params->value(QStringLiteral("D_Rass")) + QLatin1Char(' ') + m_params->value(QStringLiteral("T_Rass"))).trimmed();
            else if (storeCase())
                hearing = m_card.record().value(QStringLiteral("DATA_RASS_PROT"));
            else
                return;
            // Reloads only when the card reports a result, so the editors show what the check
            // wrote.
            if (m_card.checkRepeatedOffence(hearing))
                loadCase();
        });
        auto *line = new QHBoxLayout;
        line->addWidget(flag);
        line->addWidget(check);
        line->addStretch(1);
        grid->addLayout(line, row++, 0, 1, 2);
        break;
    }
    case Kind::PaidSum: {
        auto *line = new QWidget(parent);
        auto *l = new QHBoxLayout(line);
        l->setContentsMargins(0, 0, 0, 0);
        // These label and button belong to the card; addWidget moves them into this row.
        l->addWidget(m_card.paidSumLabel());
        l->addWidget(m_card.paymentsButton());
        l->addStretch(1);
        m_card.paidSumLabel()->show();
        m_card.paymentsButton()->show();
        addRow(f.caption, line);
        break;
    }
    case Kind::Kbk: {
        ui::LookupBox *kbk = b.addLookup(f.name, f.caption, m_dm.dataset(QStringLiteral("dSp_KBK")), QStringLiteral("KBK"));
        kbk->setChooser([](QWidget *p) -> QVariant { return chooseFromDirectory(p, QStringLiteral("TfSp_KBK")).value_or(QVariant()); });
        addRow(f.caption, kbk);
        break;
    }
    case Kind::Recipient: {
        ui::LookupBox *recipient =
            b.addLookup(f.name, f.caption, m_dm.dataset(QStringLiteral("dSp_Poluchat")), QStringLiteral("OKATO"));
        recipient->setChooser(
            [](QWidget *p) -> QVariant { return chooseFromDirectory(p, QStringLiteral("TfSp_Poluchat")).value_or(QVariant()); });
        addRow(f.caption, recipient);
        break;
    }
    case Kind::Uin: {
        QWidget *uin = b.addEditor(f.name, f.caption, ui::FormBinding::Kind::Line);
        auto *buttons = new QWidget(parent);
        auto *line = new QHBoxLayout(buttons);
        line->setContentsMargins(0, 0, 0, 0);
        auto *generate = pageButton(QStringLiteral("Генерировать УИН"), buttons);
        generate->setObjectName(QStringLiteral("btnGen_UIN"));
        connect(generate, &QPushButton::clicked, this, [this] {
            // Pending edits are stored before the UIN is generated. After a successful generation
            // the editors are reloaded to show the new UIN.
            CaseRules rules(m_dm);
            if (storeCase() && rules.generateUin())
                loadCase();
        });
        auto *clear = pageButton(QStringLiteral("Очистить УИН"), buttons);
        clear->setObjectName(QStringLiteral("btnClear_UIN"));
        connect(clear, &QPushButton::clicked, this, [this, f] {
            // A cleared UIN is null, not an empty string.
            m_binding->setValue(f.name, QVariant());
            m_caseEdited = true;
        });
        line->addWidget(generate);
        line->addWidget(clear);
        line->addStretch(1);
        addRow(f.caption, uin);
        // The buttons get their own row under the UIN editor. followPunishment() enables and
        // disables them as a group.
        grid->addWidget(buttons, row++, 1);
        m_uinButtons = buttons;
        break;
    }
    case Kind::ExaminedDocuments:
        // The card's own button, placed across both columns.
        grid->addWidget(m_card.examinedDocumentsButton(), row++, 0, 1, 2, Qt::AlignLeft);
        m_card.examinedDocumentsButton()->show();
        break;
    case Kind::PostponementReason:
        // Not bound to the case. Its value reaches the step through values() under the field's
        // name, and the placeholder shows while the index is -1.
        m_reason = new QComboBox(parent);
        m_reason->setObjectName(f.name);
        m_reason->setPlaceholderText(kChooseFromList);
        addRow(f.caption, m_reason);
        fillReasons();
        break;
    case Kind::EnforcementEnd: {
        m_enforcementBox = new QGroupBox(f.caption, parent);
        m_enforcementBox->setObjectName(QStringLiteral("gbOkonch_IP"));
        auto *form = new QFormLayout(m_enforcementBox);
        // A separate binding over the dIP model. The box stays hidden until showStored() finds a
        // stored document with an IP row.
        m_enforcement = std::make_unique<ui::FormBinding>(m_dm.model(QStringLiteral("dIP")), m_enforcementBox);
        form->addRow(QStringLiteral("Дата окончания ИП:"),
                     m_enforcement->addEditor(QStringLiteral("DATA_OKONCH_IP"), QStringLiteral("Дата окончания ИП"),
                                              ui::FormBinding::Kind::Date));
        ui::LookupBox *ground = m_enforcement->addLookup(QStringLiteral("ID_OSNOVAN_OKONCH_IP"), QStringLiteral("Основание окончания ИП"),
                                                         m_dm.dataset(QStringLiteral("dSP_Osnovan_okonchan_IP")),
                                                         QStringLiteral("OSNOVAN_OKONCH_IP"));
        ground->setChooser([](QWidget *p) -> QVariant {
            return chooseFromDirectory(p, QStringLiteral("TfSP_Osnovan_okonchan_IP")).value_or(QVariant());
        });
        ground->chooseButton()->setToolTip(QStringLiteral("Справочник оснований окончания ИП"));
        form->addRow(QStringLiteral("Основание окончания ИП:"), ground);
        // Edits here also count as case edits, so storeCase() writes them.
        connect(m_enforcement.get(), &ui::FormBinding::edited, this, [this] { m_caseEdited = true; });
        grid->addWidget(m_enforcementBox, row++, 0, 1, 2);
        m_enforcementBox->hide();
        break;
    }
    }
}

void ProceedingsPageView::fillReasons()
{
    Dataset *reasons = m_dm.dataset(QStringLiteral("dSp_Pr_Otlogen_Rass"));
    // Opened on demand. If opening fails, the box keeps its old items.
    if (!reasons->isOpen() && !reasons->open())
        return;
    // The chosen reason survives a refill by its key. If the key is no longer listed, findData
    // gives -1, which means no choice.
    const QVariant current = m_reason->currentData();
    m_reason->clear();
    for (int r = 0; r < reasons->rowCount(); ++r) {
        m_reason->addItem(trimmed(reasons->value(r, QStringLiteral("NAIM"))), reasons->value(r, QStringLiteral("ID")));
        // The reason's OSNOVAN text is shown as the item's tooltip.
        m_reason->setItemData(m_reason->count() - 1, trimmed(reasons->value(r, QStringLiteral("OSNOVAN"))), Qt::ToolTipRole);
    }
    m_reason->setCurrentIndex(current.isNull() ? -1 : m_reason->findData(current));
}

// ---- values ----

QVariantMap ProceedingsPageView::values() const
{
    QVariantMap v;
    // Parameters first, then memos, then the reason. A later entry with the same name overwrites
    // an earlier one.
    for (const QString &name : m_params->names())
        v.insert(name, m_params->value(name));
    for (auto it = m_memos.cbegin(); it != m_memos.cend(); ++it)
        v.insert(it.key(), it.value()->toPlainText());
    if (m_reason)
        v.insert(m_reason->objectName(), m_reason->currentIndex() < 0 ? QVariant() : m_reason->currentData());
    return v;
}

QVariant ProceedingsPageView::value(const QString &name) const
{
    // Parameters are answered directly; any other name builds the whole map.
    if (m_params->contains(name))
        return m_params->value(name);
    return values().value(name);
}

void ProceedingsPageView::setValue(const QString &name, const QVariant &value)
{
    // Only parameters, memos and the reason box are set here; any other name is ignored.
    // Parameters hold text, so the value is stored as its string.
    if (m_params->contains(name))
        m_params->setValue(name, value.toString());
    else if (QPlainTextEdit *memo = m_memos.value(name))
        memo->setPlainText(value.toString());
    else if (m_reason && name == m_reason->objectName())
        m_reason->setCurrentIndex(value.isNull() ? -1 : m_reason->findData(value));
}

QWidget *ProceedingsPageView::editor(const QString &name) const
{
    // Lookup order: memos, reason, hearing date, case binding, enforcement binding. The result is
    // nullptr when none has the name; parameters have no editor here.
    if (QPlainTextEdit *memo = m_memos.value(name))
        return memo;
    if (m_reason && name == m_reason->objectName())
        return m_reason;
    if (m_hearingDate && name == m_hearingDate->objectName())
        return m_hearingDate;
    if (QWidget *e = m_binding->editor(name))
        return e;
    return m_enforcement ? m_enforcement->editor(name) : nullptr;
}

void ProceedingsPageView::prepare()
{
    // Any inline editor still open is dropped before the values are reset.
    m_view->discardEditor();
    m_params->reset();
    // Nothing is left for showStored() to undo.
    m_storedNames.clear();
    for (QPlainTextEdit *memo : std::as_const(m_memos))
        memo->clear();
    if (m_reason) {
        fillReasons();
        m_reason->setCurrentIndex(-1);
    }
    // Every chosen row is cleared except the documents marked for a correction.
    const QList<int> documents = m_chosen.documents;
    m_chosen = {};
    m_chosen.documents = documents;
    if (m_enforcementBox)
        m_enforcementBox->hide();
}

void ProceedingsPageView::applyGrounds(bool formed)
{
    if (!m_ground)
        return;
    Dataset *grounds = m_dm.dataset(QStringLiteral("dSP_Stat_koAP"));
    if (!grounds->isOpen() && !grounds->open())
        return;
    // Once a document is formed, or when the page has no group, every ground is offered. Otherwise
    // only grounds whose GROUP_OSNOVAN equals the page's group are offered.
    if (formed || m_page.groundsGroup < 0)
        grounds->clearFilter();
    else
        grounds->setFilter({{QStringLiteral("GROUP_OSNOVAN"), Predicate::Op::Equal, m_page.groundsGroup}});
    // The lookup reloads so that it shows the newly filtered rows.
    m_ground->reload();
}

void ProceedingsPageView::showStored(const QVariantMap &stored)
{
    m_view->discardEditor();
    // What the document stores replaces what the page showed; the values it
    // does not store (who signs, the address, the preview) stay as chosen,
    // for the print. A value shown from another stored document goes.
    for (const QString &name : std::as_const(m_storedNames))
        if (!stored.contains(name))
            setValue(name, m_params->contains(name) ? QVariant(m_params->initialValue(name)) : QVariant());
    // Refilled before the stored values are set, so a stored reason key can be found among the
    // current items.
    if (m_reason)
        fillReasons();
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        setValue(it.key(), it.value());
    // Remembered so that the next showStored() or prepare() knows which values to reset.
    m_storedNames = stored.keys();
    if (m_enforcementBox) {
        // The end of enforcement belongs to the stored IP row.
        Dataset &docs = *m_dm.dataset(QStringLiteral("dDoc_Delo"));
        const QVariant document = stored.value(QStringLiteral("DOC_ID"));
        // The box is shown only when a document id is stored, dDoc_Delo can be moved to that row,
        // and dIP then has at least one row.
        if (!document.isNull() && docs.locate({QStringLiteral("ID")}, {document}) && m_dm.dataset(QStringLiteral("dIP"))->rowCount() > 0) {
            m_enforcement->load();
            m_enforcementBox->show();
        }
    }
}

void ProceedingsPageView::loadCase()
{
    // The binding loads first; then DATA_RASS_PROT is split into the date and time editors.
    m_binding->load();
    if (m_hearingDate) {
        const QDateTime hearing = m_card.record().value(QStringLiteral("DATA_RASS_PROT")).toDateTime();
        m_hearingDate->setDate(hearing.date());
        // A null or invalid hearing gives an empty date and a time of 00:00.
        m_hearingTime->setTime(hearing.isValid() ? hearing.time() : QTime(0, 0));
    }
    followPunishment();
    // Cleared last, after the setters above, which may fire the edited signals.
    m_caseEdited = false;
}

void ProceedingsPageView::followPunishment()
{
    // A page without a punishment editor has nothing to follow.
    if (!m_binding->editor(QStringLiteral("VID_NAKAZAN")))
        return;
    // The sum, the UIN and "Невозможность взыскания" belong to a fine.
    const bool fine = CaseRules::fineApplies(m_binding->value(QStringLiteral("VID_NAKAZAN")));
    for (const char *name : {"SUMM_SHTRAF", "UIN", "PR_NEVZISK"})
        if (QWidget *editor = m_binding->editor(QString::fromLatin1(name)))
            editor->setEnabled(fine);
    if (m_uinButtons)
        m_uinButtons->setEnabled(fine);
}

bool ProceedingsPageView::storeCase()
{
    // Nothing edited means nothing to do, and success.
    if (!m_caseEdited)
        return true;
    Dataset &record = m_card.record();
    if (record.state() == Dataset::State::Browse)
        return true;  // the view opening changes nothing
    // Everything is validated before anything is stored, so a failure leaves the record as it was.
    if (!m_binding->validate() || (m_hearingDate && !m_hearingDate->check()))
        return false;
    // Hidden, not merely off screen: the card may save from another tab.
    const bool enforcement = m_enforcement && !m_enforcementBox->isHidden();
    if (enforcement && !m_enforcement->validate())
        return false;
    if (!m_binding->store())
        return false;
    if (m_hearingDate) {
        const QDate date = m_hearingDate->date();
        // The date and time editors become one date-time. An invalid date stores null, whatever
        // the time says.
        record.setValue(QStringLiteral("DATA_RASS_PROT"), date.isValid() ? QVariant(QDateTime(date, m_hearingTime->time())) : QVariant());
    }
    if (enforcement) {
        Dataset *ip = m_dm.dataset(QStringLiteral("dIP"));
        // The IP row is stored and posted here. The case record is only given its values and is
        // not posted.
        if (!m_enforcement->store() || !ip->post())
            return false;
    }
    // Cleared only after every write has succeeded. A failure keeps the flag, so a later call
    // tries again.
    m_caseEdited = false;
    return true;
}

// ---- parameters ----

QStringList ProceedingsPageView::memberNames()
{
    Dataset *members = m_dm.dataset(QStringLiteral("dSpisok_Admk"));
    // If the member list cannot be opened, the result is an empty list, which listItems reports as
    // an empty list.
    if (!members->isOpen() && !members->open())
        return {};
    QStringList names;
    for (int r = 0; r < members->rowCount(); ++r)
        names << trimmed(members->value(r, QStringLiteral("FIO")));
    return names;
}

std::optional<QStringList> ProceedingsPageView::listItems(const QString &name)
{
    // An empty list is reported to the user and gives nullopt, not an empty list.
    auto nonEmpty = [this](const QStringList &items) -> std::optional<QStringList> {
        if (items.isEmpty()) {
            ui::dialogs().error(this, QStringLiteral("Список пуст!"), kErrorCaption);
            return std::nullopt;
        }
        return items;
    };
    if (isMemberList(name))
        return nonEmpty(memberNames());
    if (name == QLatin1String("FSSP")) {
        Dataset *offices = m_dm.dataset(QStringLiteral("dSp_SSP"));
        QStringList names;
        // Re-reads the offices when the dataset is already open, and opens it otherwise. If either
        // fails, the list is empty and is reported.
        if (offices->isOpen() ? offices->refresh() : offices->open())
            for (int r = 0; r < offices->rowCount(); ++r)
                names << trimmed(offices->value(r, QStringLiteral("NAIM_SSP")));
        return nonEmpty(names);
    }
    if (name == QLatin1String("cbAdress_Plat")) {
        // The offender's addresses as the card holds them, typed or stored.
        auto column = [this](const char *c) {
            const QString field = QString::fromLatin1(c);
            // The offender form's editor wins while the card has one, so text typed but not yet
            // stored is offered.
            OffenderForm *form = m_card.offenderForm();
            if (form && form->binding().editor(field))
                return trimmed(form->binding().value(field));
            return trimmed(m_card.record().value(field));
        };
        const QVariant subject = m_card.record().value(QStringLiteral("NARUSHEN"));
        QStringList addresses;
        // A legal entity offers ADRESSUR. Any other subject, including a null one, offers ADRESSMG
        // then ADRESSREG. Empty addresses are skipped.
        const QStringList columns = !subject.isNull() && subject.toInt() == kLegalEntity
                                        ? QStringList{QStringLiteral("ADRESSUR")}
                                        : QStringList{QStringLiteral("ADRESSMG"), QStringLiteral("ADRESSREG")};
        for (const QString &c : columns)
            if (const QString a = column(c.toLatin1().constData()); !a.isEmpty())
                addresses << a;
        return addresses;  // none: nothing to offer, the list does not open
    }
    // Any other list has no items, and no error is shown.
    return QStringList{};
}

void ProceedingsPageView::runDialog(const QString &name)
{
    // Dispatches on the parameter's name; a name not listed here does nothing.
    if (name == QLatin1String("Zasedan_Komiss"))
        chooseMeeting(name);
    else if (name == QLatin1String("Naim_Podved") || name == QLatin1String("Ispolnitel_Privod"))
        chooseOrgan(name);
    else if (name == QLatin1String("Upolnom_Org"))
        chooseOfficial(name);
    else if (name == QLatin1String("Soderg_Doc")) {
        QString current = m_params->value(name);
        // While the text is still the initial prompt, editing starts from SODERG_DOC of the
        // current dOut_Doc row, or from empty. Cancelling the input leaves the parameter
        // unchanged.
        if (current == m_params->initialValue(name)) {
            Dataset *decision = m_dm.dataset(QStringLiteral("dOut_Doc"));
            current = decision->isOpen() && decision->currentRow() >= 0 ? trimmed(decision->value(QStringLiteral("SODERG_DOC"))) : QString();
        }
        if (const auto text = ui::dialogs().input(this, QStringLiteral("Добавить/редактировать"),
                                                  QStringLiteral("Краткое содержание решения:"), current))
            m_params->setValue(name, *text);
    } else if (name == QLatin1String("File_Doc")) {
        m_card.openAttachedFiles();
    }
}

void ProceedingsPageView::chooseMeeting(const QString &name)
{
    const std::optional<QVariant> meeting = MeetingChooser::choose(this);
    // Cancelling, or a meeting row that cannot be read, changes nothing, including m_chosen.
    if (!meeting)
        return;
    const auto row = m_dm.readRecord(QStringLiteral("dSpisok_Komiss"),
                                     QStringLiteral("select N_KOMISS, D_KOMISS from ZASEDAN_KOMISS where ID = :ID"),
                                     {{QStringLiteral("ID"), *meeting}});
    if (!row || row->isEmpty())
        return;
    const QDateTime when = row->value(QStringLiteral("D_KOMISS")).toDateTime();
    // The parameter shows the meeting text. The page's D_Rass and T_Rass, when present, take its
    // date as dd.MM.yyyy and its time as HH:mm.
    m_params->setValue(name, meetingText(row->value(QStringLiteral("N_KOMISS")), row->value(QStringLiteral("D_KOMISS"))));
    if (m_params->contains(QStringLiteral("D_Rass")))
        m_params->setValue(QStringLiteral("D_Rass"), when.date().toString(QStringLiteral("dd.MM.yyyy")));
    if (m_params->contains(QStringLiteral("T_Rass")))
        m_params->setValue(QStringLiteral("T_Rass"), when.time().toString(QStringLiteral("HH:mm")));
    m_chosen.meeting = *meeting;
}

void ProceedingsPageView::chooseOrgan(const QString &name)
{
    const std::optional<QVariant> organ = chooseFromDirectory(this, QStringLiteral("TfSp_Org"));
    if (!organ)
        return;
    const auto row = m_dm.readRecord(QStringLiteral("dSp_ORG"), QStringLiteral("select NAIM_ORG, ADRESS_ORG from SP_ORG where ID = :ID"),
                                     {{QStringLiteral("ID"), *organ}});
    if (!row || row->isEmpty())
        return;
    m_params->setValue(name, organText(trimmed(row->value(QStringLiteral("NAIM_ORG"))), trimmed(row->value(QStringLiteral("ADRESS_ORG")))));
    // Naim_Podved and Ispolnitel_Privod share this one key, so the organ chosen last wins.
    m_chosen.organ = *organ;
}

void ProceedingsPageView::chooseOfficial(const QString &name)
{
    const std::optional<QVariant> official = chooseFromDirectory(this, QStringLiteral("TfSp_Upolnom_Org"));
    if (!official)
        return;
    // Left joins: an official with no post or organ still yields a row, and the missing parts are
    // empty.
    const auto row = m_dm.readRecord(QStringLiteral("dSp_Upolnom_Rass"),
                                     QStringLiteral("select U.FAM_U, U.NAME_U, U.OTCH_U, D.NAIM as POST, O.NAIM_ORG "
                                                    "from SP_UPOLNOM_ORG U left join SP_DOLGN_ORG D on D.ID = U.ID_SP_DOLGN_ORG "
                                                    "left join SP_ORG O on O.ID = U.ID_SP_ORG where U.ID = :ID"),
                                     {{QStringLiteral("ID"), *official}});
    if (!row || row->isEmpty())
        return;
    m_params->setValue(name, officialText(trimmed(row->value(QStringLiteral("FAM_U"))), trimmed(row->value(QStringLiteral("NAME_U"))),
                                          trimmed(row->value(QStringLiteral("OTCH_U"))), trimmed(row->value(QStringLiteral("POST"))),
                                          trimmed(row->value(QStringLiteral("NAIM_ORG")))));
    m_chosen.official = *official;
}

// The member chosen in the directory of commission members, in the genitive.
void ProceedingsPageView::chooseMember(const QString &name)
{
    // The text before the directory opens is restored when the choice is cancelled or the name
    // cannot be declined.
    const QString previous = m_params->value(name);
    const std::optional<QVariant> member = chooseFromDirectory(this, QStringLiteral("TfSp_AdmK"));
    if (!member) {
        m_params->setValue(name, previous);
        return;
    }
    const auto row = m_dm.readRecord(QStringLiteral("dSp_AdmK"),
                                     QStringLiteral("select A.FAM_AK, A.NAME_AK, A.OTCH_AK, D.NAIM as POST from SP_ADMK A "
                                                    "left join SP_DOLGN_ADMK D on D.ID = A.DOLGN where A.ID = :ID"),
                                     {{QStringLiteral("ID"), *member}});
    if (!row || row->isEmpty())
        return;
    // The simplified() call collapses the blank left by a missing part, so "A", "", "C" becomes "A
    // C".
    const QString fullName = QStringList{trimmed(row->value(QStringLiteral("FAM_AK"))), trimmed(row->value(QStringLiteral("NAME_AK"))),
                                         trimmed(row->value(QStringLiteral("OTCH_AK")))}
                                 .join(QLatin1Char(' '))
                                 .simplified();
    const text::DeclensionResult r = memberInGenitive(trimmed(row->value(QStringLiteral("POST"))), fullName);
    if (!r.ok()) {
        ui::dialogs().error(this, text::declensionMessage(r.code), kErrorCaption);
        m_params->setValue(name, previous);
        return;
    }
    m_params->setValue(name, r.text);
}

std::optional<QString> ProceedingsPageView::askPerson(const QString &nameLabel)
{
    // A modal dialog. OK gives personWithStatus of the trimmed status and name; Cancel gives
    // nullopt.
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Ввод"));
    auto *form = new QFormLayout(&dialog);
    auto *status = new QLineEdit(&dialog);
    status->setObjectName(QStringLiteral("edStatus"));
    auto *person = new QLineEdit(&dialog);
    person->setObjectName(QStringLiteral("edFIO"));
    person->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
    form->addRow(QStringLiteral("Статус лица:"), status);
    form->addRow(nameLabel, person);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("ОК"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (ui::dialogs().exec(&dialog) != QDialog::Accepted)
        return std::nullopt;
    return personWithStatus(status->text().trimmed(), person->text().trimmed());
}

void ProceedingsPageView::rewriteChosen(const QString &name, const QString &previous)
{
    // The parameter already holds the menu item just chosen; previous is its text before the
    // choice. Each branch replaces the item with the text it stands for, or puts previous back.
    const QString item = m_params->value(name);
    auto apply = [&](const text::DeclensionResult &r) {
        if (r.ok()) {
            m_params->setValue(name, r.text);
        } else {
            ui::dialogs().error(this, text::declensionMessage(r.code), kErrorCaption);
            m_params->setValue(name, previous);
        }
    };
    auto askOrKeep = [&](const QString &label) {
        const std::optional<QString> person = askPerson(label);
        m_params->setValue(name, person ? *person : previous);
    };
    if (name == QLatin1String("FIO_Dolgn")) {
        Dataset *members = m_dm.dataset(QStringLiteral("dSpisok_Admk"));
        // The chosen text is matched against FIO. If there is no match, the item stays as it is.
        const int row = members->findRow(QStringLiteral("FIO"), item);
        if (row < 0)
            return;
        const text::DeclensionResult r = memberWithDeclinedName(trimmed(members->value(row, QStringLiteral("DOLGNOST"))),
                                                                trimmed(members->value(row, QStringLiteral("FIO_RP"))));
        apply(r);
        // The member's key is recorded only when the declined text was accepted.
        if (r.ok())
            m_chosen.member = members->value(row, QStringLiteral("ID"));
    } else if (name == QLatin1String("User_Privod") || name == QLatin1String("Zayavitel_Otvod")) {
        if (item == kOffenderPerson) {
            const Dataset &r = m_card.record();
            const QVariant subject = r.value(QStringLiteral("NARUSHEN"));
            // A null NARUSHEN is passed as -1. The offender's sex, organisation name and name
            // parts come trimmed from the case record.
            apply(offenderInGenitive(subject.isNull() ? -1 : subject.toInt(), trimmed(r.value(QStringLiteral("SEX"))),
                                     trimmed(r.value(QStringLiteral("NAIMUR"))), trimmed(r.value(QStringLiteral("FAM"))),
                                     trimmed(r.value(QStringLiteral("NAME"))), trimmed(r.value(QStringLiteral("OTCH")))));
        } else if (item == kParticipant) {
            askOrKeep(QStringLiteral("Фамилия, имя, отчество:"));
        } else if (item == kMemberPerson) {
            chooseMember(name);
        }
    } else if (name == QLatin1String("Subject_Istreb")) {
        if (item == kReporter) {
            // The reporter is found from the case's UPOLNOM. No result puts the previous text
            // back.
            const std::optional<QString> text = reporterOfCase(m_dm, m_card.record().value(QStringLiteral("UPOLNOM")), item);
            m_params->setValue(name, text ? *text : previous);
        } else if (item == kOthers) {
            // Menu items not handled above stay as chosen.
            askOrKeep(QStringLiteral("ФИО (наименование):"));
        }
    }
}

} // namespace zelvar
