/*
 * Runs the registration card of an administrative offence case: three tabs (protocol, offender,
 * proceedings) that edit one current record of the "dReg_post" dataset. The static openers refuse
 * while another card exists (tracked in s_card), then build the card, run it modally through
 * runCard and destroy it. The constructor opens the datasets, builds the tabs, toolbar and status
 * bar, and ends with prepare(), which appends or edits the record according to the Opening.
 * Several tabs show the same columns, so a tab switch writes only the tab that was edited into the
 * record and refills the tab shown from it. saveAndClose stores every tab and posts; any other
 * close asks first and cancels the record.
 */
#include "cases/tf_reg_prot.h"

#include "app/general_list.h"
#include "cases/tf_add_oplat.h"
#include "cases/tf_spisok_doc_rass.h"
#include "cases/tf_earlier_values.h"
#include "cases/tf_fiz_lic.h"
#include "cases/tf_ur_lic.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "data/display_format.h"
#include "cases/offender_form.h"
#include "cases/proceedings_tab.h"
#include "reference/reference_icons.h"
#include "reference/reference_windows.h"
#include "reference/tf_structura.h"
#include "ui/choice_group.h"
#include "ui/command_toolbar.h"
#include "ui/data_grid.h"
#include "ui/dialogs.h"
#include "ui/form_binding.h"
#include "ui/lookup_box.h"
#include "ui/wait_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace zelvar {

namespace {

// The one card alive: set by the constructor and cleared by the destructor only when it still
// points at that card. Every opener refuses to open a second card while it is set.
TfReg_Prot *s_card = nullptr;
// Installed by setAttachedFilesOpener. While it is empty, updateCommands keeps the attached files
// button disabled and openAttachedFiles does nothing.
TfReg_Prot::CaseWindowOpener s_attachedFiles;

const QString kNewCardOpen = QStringLiteral("Окно регистрации нового протокола уже открыто!");
const QString kCardOpen = QStringLiteral("Окно регистрации протокола уже открыто!");
// Ends with a space; the button text at its use trims it off.
const QString kExaminedDocuments = QStringLiteral("Документы, исследованные при рассмотрении дела ");

// A button that opens another window of the case, with its hint.
QPushButton *caseButton(const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    // Keeps the button from becoming the dialog's default when it has focus, so Enter does not
    // press it.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Order matters: the datasets are opened before the tabs are built, and prepare() runs last, after
// the record's signals are connected.
TfReg_Prot::TfReg_Prot(TDM &dm, Opening opening, QWidget *parent)
    : TfFormStyle(QString::fromLatin1(kClassName), Mode::Ordinary, parent)
    , m_dm(dm)
    , m_rules(dm)
    , m_opening(opening)
    , m_record(dm.dataset(QStringLiteral("dReg_post")))
{
    s_card = this;
    setObjectName(QString::fromLatin1(kClassName));
    setWindowTitle(QStringLiteral("Регистрационная карточка дела об административном правонарушении"));
    // The openers own the card through unique_ptr and destroy it after exec, so Qt must not also
    // delete it on close.
    setAttribute(Qt::WA_DeleteOnClose, false);

    // The editors are made from the record's columns, and the pick lists
    // must be current: both are read before the card is built.
    for (const char *name : {"dSpisok_Admk", "dSpisok_Structura2"})
        if (Dataset *ds = m_dm.dataset(QString::fromLatin1(name)))
            ds->isOpen() ? ds->refresh() : ds->open();
    // Unlike the two pick lists above, these are only opened when closed and are not read again.
    for (const char *name : {"dStatus_Delo", "dSp_Vid_Doc_Delo", "dSp_Stat", "dReg_post", "dDoc_Delo"})
        if (Dataset *ds = m_dm.dataset(QString::fromLatin1(name)); !ds->isOpen())
            ds->open();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    m_toolBar = new ui::CommandToolBar(this);
    // F2 stores all tabs, posts and closes. "Выйти без сохранения" rejects, which goes through
    // done() and mayClose().
    m_toolBar->addCommand({.text = QStringLiteral("Ввод сведений о движении документа (F2)"), .key = Qt::Key_F2,
                           .name = QStringLiteral("actSave")},
                          this, [this] { saveAndClose(); });
    m_toolBar->addCommand({.text = QStringLiteral("Выйти без сохранения"), .name = QStringLiteral("actExit")}, this,
                          [this] { reject(); });
    layout->addWidget(m_toolBar);

    m_tabs = new QTabWidget(this);
    m_tabs->addTab(buildProtocolTab(), QStringLiteral("1. Сведения протокола"));
    m_tabs->addTab(buildOffenderTab(), QStringLiteral("2. Сведения о правонарушителе"));
    m_tabs->addTab(buildProceedingsTab(), QStringLiteral("Административные действия по делу об АП"));
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        // Several tabs show some of the same columns (the article, the
        // decision): the record holds what was typed on the tab left, and
        // the tab shown is filled from it. A value refused keeps the user
        // on the tab left.
        if (m_switchingTab)
            return;
        // Setting the index back emits currentChanged again; the guard makes that second call
        // return at once. Example: on tab 0 with a refused number the user clicks tab 2,
        // storeTab(0) fails, the index goes back to 0 and m_shownTab stays 0.
        if (m_shownTab != index && !storeTab(m_shownTab)) {
            const QScopedValueRollback<bool> guard(m_switchingTab, true);
            m_tabs->setCurrentIndex(m_shownTab);
            return;
        }
        m_shownTab = index;
        if (index == 0) {
            // The protocol editors are refilled from the record, so columns changed on another tab
            // show here, and the edited flag is cleared.
            m_protocol->load();
            m_protocolEdited = false;
            m_protocol->editor(QStringLiteral("N_PROTOKOL"))->setFocus();
        } else if (index == 1) {
            showOffenderForm();
            // Reloads only when nothing was typed into the form since it was filled, so unsaved
            // typing on tab 1 survives a trip away and back.
            if (m_offender && !m_offenderEdited)
                m_offender->binding().load();
        } else if (index == 2) {
            m_proceedings->refresh();
        }
    });
    layout->addWidget(m_tabs, 1);

    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setToolTip(QStringLiteral("Статусная строка административного дела"));
    bar->setFrameShape(QFrame::StyledPanel);
    buildStatusBar(bar);
    layout->addWidget(bar);

    // Ctrl+1 to Ctrl+3 show tabs 0 to 2; this relies on Qt::Key_1 and the following digit keys
    // having consecutive codes.
    for (int i = 0; i < 3; ++i) {
        auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)), this);
        connect(key, &QShortcut::activated, this, [this, i] { showTab(i); });
    }

    resize(sizeHint());
    storage().load();  // a remembered size wins over the first one

    // The number and status labels follow both a move to another row and a change of the record's
    // state.
    connect(m_record, &Dataset::rowChanged, this, [this] { updateStatus(); });
    connect(m_record, &Dataset::stateChanged, this, [this] { updateStatus(); });
    prepare();
}

// The destructor only clears s_card when it still points at this card, so a newer card's pointer
// is never erased.
TfReg_Prot::~TfReg_Prot()
{
    // The grounds for termination may have been narrowed by a page.
    if (Dataset *grounds = m_dm.dataset(QStringLiteral("dSP_Stat_koAP")); grounds->isOpen())
        grounds->clearFilter();
    if (s_card == this)
        s_card = nullptr;
}

TfReg_Prot *TfReg_Prot::instance() { return s_card; }

void TfReg_Prot::setAttachedFilesOpener(CaseWindowOpener opener) { s_attachedFiles = std::move(opener); }

// The first size of the card; the constructor lets a remembered size replace it.
QSize TfReg_Prot::sizeHint() const { return {1040, 720}; }

// ---- building ----

QWidget *TfReg_Prot::buildProtocolTab()
{
    auto *page = new QWidget(this);
    m_protocol = std::make_unique<ui::FormBinding>(m_dm.model(QStringLiteral("dsReg_post")), page);
    // Typing on this tab sets m_protocolEdited, and storeTab(0) writes the tab into the record
    // only while that flag is set.
    connect(m_protocol.get(), &ui::FormBinding::edited, this, [this] { m_protocolEdited = true; });
    ui::FormBinding &b = *m_protocol;
    auto *grid = new QGridLayout(page);

    auto *number = b.addEditor(QStringLiteral("N_PROTOKOL"), QStringLiteral("Номер протокола"), ui::FormBinding::Kind::Line);
    // Wide enough for about 28 average characters of the current font.
    number->setMaximumWidth(fontMetrics().averageCharWidth() * 28);
    auto *drawn = b.addEditor(QStringLiteral("DATA_SOST_PROT"), QStringLiteral("Дата составления протокола"));
    auto *received = b.addEditor(QStringLiteral("DATA_PAST_PROT"), QStringLiteral("Дата поступления протокола"));
    auto *head = new QFormLayout;
    head->addRow(QStringLiteral("Номер протокола:"), number);
    head->addRow(QStringLiteral("Дата составления протокола:"), drawn);
    head->addRow(QStringLiteral("Дата поступления протокола:"), received);
    grid->addLayout(head, 0, 0);

    // The person who drew up the protocol: a person node of the tree of
    // units; choosing a unit leaves the value as it was.
    ui::LookupBox *official = b.addLookup(QStringLiteral("UPOLNOM"), QStringLiteral("Уполномоченное лицо"),
                                          m_dm.dataset(QStringLiteral("dSpisok_Structura2")), QStringLiteral("NAIM"));
    // An empty QVariant is returned when no person is chosen. Otherwise the lookup's list is
    // reloaded before the chosen id is handed back, so the list is current when the value is set.
    official->setChooser([this, official](QWidget *parent) -> QVariant {
        const std::optional<int> person = TfStructura::choosePerson(parent);
        if (!person)
            return {};
        official->reload();
        return *person;
    });
    // Items read "name — unit", or only the name when the unit is blank; the icon comes from the
    // row's IMAGE_INDEX.
    official->setItemLook(
        [](const Dataset &people, int row) {
            const QString unit = people.value(row, QStringLiteral("NAIM_PODRAZDELEN")).toString().trimmed();
            const QString name = people.value(row, QStringLiteral("NAIM")).toString().trimmed();
            return unit.isEmpty() ? name : name + QStringLiteral(" — ") + unit;
        },
        [](const Dataset &people, int row) {
            return reference::structureIcon(people.value(row, QStringLiteral("IMAGE_INDEX")).toInt());
        });
    official->chooseButton()->setToolTip(QStringLiteral("Выбор из справочника (Ctrl+Down)"));
    // Lets eventFilter catch Ctrl+Down on this combo and open the chooser, as the button's hint
    // says.
    official->combo()->installEventFilter(this);
    auto *officialBox = new QGroupBox(QStringLiteral("Уполномоченное лицо, составившее протокол"), page);
    (new QVBoxLayout(officialBox))->addWidget(official);
    grid->addWidget(officialBox, 1, 0);

    // Values stored in NARUSHEN: 2 natural person, 1 official, 0 legal entity. A new case starts
    // at 2 (prepare), and showOffenderForm treats only 0 as a legal entity, so 1 and 2 both get
    // the natural-person form.
    m_subject = new ui::ChoiceGroup(QStringLiteral("Субъект правонарушения"),
                                    {{QStringLiteral("Физическое лицо"), 2},
                                     {QStringLiteral("Должностное лицо"), 1},
                                     {QStringLiteral("Юридическое лицо"), 0}},
                                    3, page);
    b.bind(QStringLiteral("NARUSHEN"), QStringLiteral("Субъект правонарушения"), m_subject);
    grid->addWidget(m_subject, 2, 0);

    ui::LookupBox *article = b.addLookup(QStringLiteral("ID_SP_ST"), QStringLiteral("Статья"),
                                         m_dm.dataset(QStringLiteral("dSp_Stat")), QStringLiteral("NAIM_ST"));
    // A cancelled directory choice gives an empty QVariant through value_or.
    article->setChooser([](QWidget *parent) -> QVariant {
        return chooseFromDirectory(parent, QStringLiteral("TfSp_Stat")).value_or(QVariant());
    });
    article->chooseButton()->setToolTip(QStringLiteral("Выбор из справочника"));
    auto *articleBox = new QGroupBox(QStringLiteral("Статья"), page);
    (new QVBoxLayout(articleBox))->addWidget(article);
    grid->addWidget(articleBox, 3, 0);

    auto *descriptionBox = new QGroupBox(QStringLiteral("Состав административного правонарушения"), page);
    auto *descriptionLayout = new QHBoxLayout(descriptionBox);
    // The Memo kind is cast to QPlainTextEdit; with setTabChangesFocus(false), Tab types a tab
    // character instead of moving focus.
    auto *description = static_cast<QPlainTextEdit *>(
        b.addEditor(QStringLiteral("SOSTNARUSHEN"), QStringLiteral("Состав административного правонарушения"),
                    ui::FormBinding::Kind::Memo));
    description->setTabChangesFocus(false);
    description->setMaximumHeight(QWIDGETSIZE_MAX);
    description->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    descriptionLayout->addWidget(description, 1);
    auto *earlier = new QToolButton(descriptionBox);
    earlier->setObjectName(QStringLiteral("btnSostNarushen"));
    earlier->setText(QStringLiteral("…"));
    earlier->setToolTip(QStringLiteral("Выбор из ранее введенных"));
    connect(earlier, &QToolButton::clicked, this, &TfReg_Prot::chooseDescription);
    descriptionLayout->addWidget(earlier, 0, Qt::AlignTop);
    grid->addWidget(descriptionBox, 4, 0);
    grid->setRowStretch(4, 1);

    auto *materials = new QHBoxLayout;
    m_attachedFiles = caseButton(QStringLiteral("Дополнительные материалы"), page);
    m_attachedFiles->setObjectName(QStringLiteral("btnFiles"));
    connect(m_attachedFiles, &QPushButton::clicked, this, &TfReg_Prot::openAttachedFiles);
    materials->addWidget(m_attachedFiles);
    auto *note = new QLabel(QStringLiteral("(Фото , показания свидетелей, прочие документы, необходимые для "
                                           "рассмотрения материалов по делу) "),
                            page);
    note->setStyleSheet(QStringLiteral("color: gray"));
    note->setWordWrap(true);
    materials->addWidget(note, 1);
    grid->addLayout(materials, 5, 0);

    // While the offender tab is current, a change of subject swaps the form at once; otherwise the
    // swap waits until tab 1 is next shown.
    connect(m_subject, &ui::ChoiceGroup::valueChanged, this, [this] {
        if (m_tabs && m_tabs->currentIndex() == 1)
            showOffenderForm();
    });
    return page;
}

QWidget *TfReg_Prot::buildOffenderTab()
{
    // Starts empty; showOffenderForm creates the two offender forms only when first needed and
    // adds them to this layout.
    m_offenderHost = new QWidget(this);
    m_offenderHost->setObjectName(QStringLiteral("OffenderHost"));
    auto *layout = new QVBoxLayout(m_offenderHost);
    layout->setContentsMargins(0, 0, 0, 0);
    return m_offenderHost;
}

QWidget *TfReg_Prot::buildProceedingsTab()
{
    // The register action is placed before the first toolbar action. With no actions, value(0)
    // gives nullptr and insertAction appends it.
    m_proceedings = new ProceedingsTab(*this, m_dm, this);
    m_register = new QAction(QStringLiteral("Зарегистрировать дело"), m_proceedings);
    m_register->setObjectName(QStringLiteral("actRegister"));
    m_register->setToolTip(QStringLiteral("Регистрация дела об АП в картотеке"));
    connect(m_register, &QAction::triggered, this, [this] { registerCase(); });
    ui::CommandToolBar *bar = m_proceedings->toolBar();
    bar->insertAction(bar->actions().value(0), m_register);

    // The buttons and the paid sum that pages 7 and 8 show: made here, so
    // that the card's commands reach them before those pages are built.
    m_examinedDocuments = caseButton(kExaminedDocuments.trimmed(), this);
    m_examinedDocuments->setObjectName(QStringLiteral("btnDoc_Rass"));
    m_examinedDocuments->hide();
    connect(m_examinedDocuments, &QPushButton::clicked, this, &TfReg_Prot::openExaminedDocuments);
    m_paid = new QLabel(this);
    m_paid->setObjectName(QStringLiteral("lbSumm_Payments"));
    m_paid->setMinimumWidth(fontMetrics().averageCharWidth() * 14);
    m_paid->hide();
    m_payments = caseButton(QStringLiteral("Ввод сумм платежей"), this);
    m_payments->setObjectName(QStringLiteral("btnPayments"));
    m_payments->hide();
    connect(m_payments, &QPushButton::clicked, this, &TfReg_Prot::openPayments);
    return m_proceedings;
}

void TfReg_Prot::buildStatusBar(QWidget *bar)
{
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(new QLabel(QStringLiteral("Номер дела:"), bar));
    m_number = new QLabel(bar);
    m_number->setObjectName(QStringLiteral("lbNN"));
    m_number->setMinimumWidth(fontMetrics().averageCharWidth() * 8);
    layout->addWidget(m_number);
    layout->addSpacing(24);
    layout->addWidget(new QLabel(QStringLiteral("Статус дела:"), bar));
    m_status = new QLabel(bar);
    m_status->setObjectName(QStringLiteral("lbStatus"));
    layout->addWidget(m_status, 1);
}

// ---- opening ----

void TfReg_Prot::prepare()
{
    // NewCase appends a row with status "entered" and a natural-person subject; m_inserted is set
    // only when the append succeeded. ExistingCase and Correction enter edit only from browse on a
    // valid row, and m_edited records whether that worked. View leaves the record as it is.
    switch (m_opening) {
    case Opening::NewCase:
        if (m_record->append()) {
            m_record->setValue(QStringLiteral("STATUS_DELO"), CaseRules::kStatusEntered);
            m_record->setValue(QStringLiteral("NARUSHEN"), 2);
            m_inserted = true;
        }
        break;
    case Opening::ExistingCase:
    case Opening::Correction:
        if (m_record->state() == Dataset::State::Browse && m_record->currentRow() >= 0)
            m_record->edit();
        m_edited = editing();
        break;
    case Opening::View:
        break;
    }
    loadEditors();
    updateCommands();
    updateStatus();
    updatePaidSum();
    // View and Correction open on the proceedings tab; the other openings start with the cursor in
    // the protocol number.
    if (m_opening == Opening::View || m_opening == Opening::Correction)
        m_tabs->setCurrentIndex(2);
    else
        m_protocol->editor(QStringLiteral("N_PROTOKOL"))->setFocus();
}

namespace {

// Shows the card modally and destroys it, as every opener does.
int runCard(std::unique_ptr<TfReg_Prot> card)
{
    // The card is destroyed before returning, so its destructor has cleared s_card by the time the
    // caller runs again.
    const int result = ui::dialogs().exec(card.get());
    card.reset();
    return result;
}

} // namespace

int TfReg_Prot::New_Doc(TDM &dm, QWidget *parent)
{
    // Returns -1 when a card is already open; otherwise the modal result.
    if (s_card) {
        ui::dialogs().warning(parent, kNewCardOpen);
        return -1;
    }
    std::unique_ptr<TfReg_Prot> card;
    {
        // The busy cursor covers only the building of the card and is restored before the modal
        // run.
        ui::BusyCursor busy;
        card = std::make_unique<TfReg_Prot>(dm, Opening::NewCase, parent);
    }
    return runCard(std::move(card));
}

int TfReg_Prot::Edit_Doc(TDM &dm, QWidget *parent)
{
    if (s_card) {
        ui::dialogs().warning(parent, kCardOpen);
        return -1;
    }
    std::unique_ptr<TfReg_Prot> card;
    {
        ui::BusyCursor busy;
        card = std::make_unique<TfReg_Prot>(dm, Opening::ExistingCase, parent);
    }
    return runCard(std::move(card));
}

int TfReg_Prot::View_Doc(TDM &dm, QWidget *parent, int documentKind)
{
    if (s_card) {
        ui::dialogs().warning(parent, kCardOpen);
        return -1;
    }
    auto card = std::make_unique<TfReg_Prot>(dm, Opening::View, parent);
    // The proceedings page for the document kind is read from SP_VID_DOC_DELO. When no row comes
    // back, or NN_PAGE is null, the proceedings tab keeps its own page.
    const auto page = dm.readRow(QStringLiteral("dSp_Vid_Doc_Delo"), QStringLiteral("select NN_PAGE from SP_VID_DOC_DELO where ID = :ID"),
                                 {{QStringLiteral("ID"), documentKind}});
    if (page && !page->isEmpty() && !page->front().isNull())
        card->m_proceedings->showPage(page->front().toInt());
    return runCard(std::move(card));
}

int TfReg_Prot::Correct_Doc(TDM &dm, QWidget *parent, const QList<int> &documentIds)
{
    if (s_card) {
        ui::dialogs().warning(parent, kCardOpen);
        return -1;
    }
    auto card = std::make_unique<TfReg_Prot>(dm, Opening::Correction, parent);
    // The ids are kept on the card before it runs; the proceedings tab opens on the correction
    // page.
    card->m_documentsToCorrect = documentIds;
    card->m_proceedings->showPage(kCorrectionPage);
    return runCard(std::move(card));
}

// ---- state ----

bool TfReg_Prot::editing() const
{
    const Dataset::State s = m_record->state();
    return s == Dataset::State::Insert || s == Dataset::State::Edit;
}

void TfReg_Prot::updateCommands()
{
    // Once the case is registered, the register action is hidden. Example: registered but not yet
    // written, so attached files, examined documents and payments are all disabled.
    const bool registered = CaseRules::isRegistered(*m_record);
    m_register->setVisible(!registered);
    const bool written = CaseRules::isWritten(*m_record);
    m_attachedFiles->setEnabled(registered && written && bool(s_attachedFiles));
    m_examinedDocuments->setEnabled(registered && written);
    m_payments->setEnabled(written);
    // What the view opening shows is not changed from the card.
    const bool editable = m_opening != Opening::View;
    // Only the protocol and offender tabs are disabled in view mode; the proceedings tab sets its
    // own commands.
    m_tabs->widget(0)->setEnabled(editable);
    m_tabs->widget(1)->setEnabled(editable);
    m_proceedings->updateCommands();
}

void TfReg_Prot::updateStatus()
{
    const QVariant number = m_record->value(QStringLiteral("NN"));
    // A null number, as on a case not yet registered, leaves the label empty.
    m_number->setText(number.isNull() ? QString() : number.toString());
    m_status->setText(m_record->value(QStringLiteral("StatusName_Delo")).toString());
}

void TfReg_Prot::updatePaidSum()
{
    const QVariant id = m_record->value(QStringLiteral("ID"));
    // A row without an ID, such as a new unposted case, shows a dash; an empty result from paidSum
    // shows nothing.
    if (id.isNull()) {
        m_paid->setText(QStringLiteral("—"));
        return;
    }
    const std::optional<Decimal> paid = m_rules.paidSum(id.toInt());
    m_paid->setText(paid ? display::formatted(QVariant::fromValue(*paid), QStringLiteral("#,##0.00")) : QString());
}

QString TfReg_Prot::statusText() const
{
    // Joins the two status labels into a single line of text.
    return QStringLiteral("Номер дела: %1  Статус дела: %2").arg(m_number->text(), m_status->text());
}

void TfReg_Prot::showTab(int index)
{
    // Indexes outside the tabs are ignored.
    if (index >= 0 && index < m_tabs->count())
        m_tabs->setCurrentIndex(index);
}

// ---- the forms ----

bool TfReg_Prot::storeEditors()
{
    // Stops at the first tab that refuses; the tabs before it have already been written into the
    // record.
    for (int tab = 0; tab < m_tabs->count(); ++tab)
        if (!storeTab(tab))
            return false;
    return true;
}

// Only what was typed since the tab was filled goes into the record, so an
// editor showing a column that another tab has changed since does not put
// the old value back.
bool TfReg_Prot::storeTab(int index)
{
    // While the record is only viewed, every tab counts as stored, so tab switches are never
    // refused.
    if (!editing())
        return true;  // nothing typed is kept while the record is only viewed
    switch (index) {
    case 0:
        if (!m_protocolEdited)
            return true;
        if (!m_protocol->validate() || !m_protocol->store())
            return false;
        m_protocolEdited = false;
        return true;
    case 1:
        if (!m_offender || !m_offenderEdited)
            return true;
        if (!m_offender->validate() || !m_offender->binding().store())
            return false;
        m_offenderEdited = false;
        return true;
    case 2:
        // The proceedings tab is always asked, whatever was typed; it keeps no edited flag here.
        return m_proceedings->storeCase();
    }
    return true;
}

void TfReg_Prot::loadEditors()
{
    // Every tab is refilled from the record and both edited flags are cleared, so nothing typed
    // earlier is written back.
    m_protocol->load();
    m_protocolEdited = false;
    if (m_offender)
        m_offender->binding().load();
    m_offenderEdited = false;
    m_proceedings->loadCase();
}

void TfReg_Prot::showOffenderForm()
{
    // The subject as chosen on the first tab, stored or not.
    const QVariant subject = m_subject->value();
    // Example: subject 0 chooses the legal-entity form; 1, 2 or an empty choice choose the
    // natural-person form. The reference picks which of m_legal and m_natural is filled when first
    // created.
    const bool legal = !subject.isNull() && subject.toInt() == 0;
    OffenderForm *&form = legal ? m_legal : m_natural;
    if (m_offender && m_offender != form) {
        // Both forms edit some of the same columns: what the one shown
        // holds goes into the record before the other is loaded from it.
        if (!m_offender->validate() || !m_offender->binding().store())
            return;
        m_offenderEdited = false;
        m_offender->hide();
    }
    const bool created = !form;
    if (created) {
        form = legal ? static_cast<OffenderForm *>(new TfUrLic(m_dm, m_offenderHost))
                     : static_cast<OffenderForm *>(new TfFizLic(m_dm, m_offenderHost));
        m_offenderHost->layout()->addWidget(form);
        connect(&form->binding(), &ui::FormBinding::edited, this, [this] { m_offenderEdited = true; });
    }
    // The form already shown keeps what was typed into it.
    if (m_offender != form) {
        m_offender = form;
        form->binding().load();
        // Only a form created for a new case gets the new case's defaults; a form created earlier
        // for it was already filled.
        if (created && m_inserted) {
            form->prepareNewCase();
            m_offenderEdited = true;  // the new case's defaults go into the record
        }
    }
    form->setEnabled(m_opening != Opening::View);
    form->show();
    form->focusFirst();
}

// ---- commands ----

bool TfReg_Prot::saveAndClose()
{
    // When the record is not in insert or edit there is nothing to store, and the card just
    // refreshes the case list and closes.
    if (editing()) {
        if (!storeEditors())
            return false;
        // The status is set again just before posting a new row, over whatever a tab may have
        // stored into it.
        if (m_record->state() == Dataset::State::Insert)
            m_record->setValue(QStringLiteral("STATUS_DELO"), CaseRules::kStatusEntered);
        // A refused write has been told by the data module; the card and
        // what was typed stay.
        if (!m_record->post())
            return false;
    }
    refreshCaseList(m_record->value(QStringLiteral("ID")));
    // Set before accept so that mayClose lets the card go without asking.
    m_closing = true;
    accept();
    return true;
}

bool TfReg_Prot::registerCase()
{
    if (editing() && !storeEditors())
        return false;
    // The labels and commands are refreshed whether or not registration succeeded.
    const std::optional<int> number = m_rules.registerCase();
    updateStatus();
    updateCommands();
    if (!number) {
        // Refused for what the case lacks: the cursor goes to the first of it.
        if (const QList<CaseRules::MissingField> missing = CaseRules::missingForRegistration(*m_record); !missing.isEmpty())
            focusField(missing.front().column);
        return false;
    }
    const QMessageBox::StandardButton answer =
        ui::dialogs().message(this, ui::Dialogs::Icon::Information, QStringLiteral("Дело №%1").arg(*number),
                              QStringLiteral("Регистрация сведений об АП успешно завершена!\r\nХотите продолжить работу с делом?"),
                              QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    // Any answer but Ok saves the case and closes the card.
    if (answer != QMessageBox::Ok)
        return saveAndClose();
    // The case file shows the case just saved and stands on it; the record,
    // saved, follows it there and goes back into edit.
    refreshCaseListRow(m_record->value(QStringLiteral("ID")), true);
    m_record->edit();
    m_inserted = false;
    m_edited = true;
    updateCommands();
    updateStatus();
    updatePaidSum();
    return true;
}

bool TfReg_Prot::checkRepeatedOffence(const QVariant &hearingDate)
{
    // Refused while the general list is open for analysis, before anything is stored.
    if (GeneralList::openForAnalysis()) {
        ui::dialogs().warning(this, QStringLiteral("Общий список дел открыт в режиме Анализ.\r\n"
                                                   "Необходимо предварительно закрыть данное окно!"));
        return false;
    }
    // The conditions are taken from what is typed on the card.
    if (editing() && !storeEditors())
        return false;
    // No conditions means the check cannot run and the record is left unchanged.
    const std::optional<QList<PresetCondition>> conditions = m_rules.repeatCheckConditions(hearingDate);
    if (!conditions)
        return false;
    ListPreset preset;
    preset.columns = CaseRules::repeatCheckColumns();
    preset.conditions = *conditions;
    const std::optional<QVariant> chosen = GeneralList::choose(this, preset);
    // The mark is set only when a case was chosen in the list and the record is still being
    // edited.
    if (!chosen || !editing())
        return false;
    m_record->setValue(QStringLiteral("PR_POVTOR_NARUSH"), 1);
    return true;
}

void TfReg_Prot::refreshCaseList(const QVariant &caseId)
{
    Dataset *list = m_dm.dataset(QStringLiteral("dSpisok_Reg_Post"));
    // Nothing is done while the case list is closed or the case has no ID yet.
    if (!list->isOpen() || caseId.isNull())
        return;
    ui::BusyCursor busy;
    list->refresh();
    // After a full refresh the list stands on this case again.
    list->locate({QStringLiteral("ID")}, {caseId});
}

void TfReg_Prot::refreshCaseListRow(const QVariant &caseId, bool moveTo)
{
    Dataset *list = m_dm.dataset(QStringLiteral("dSpisok_Reg_Post"));
    if (!list->isOpen() || caseId.isNull())
        return;
    // Only the case's row is read again: the record follows the list only
    // when the list moves to another case, so what is typed on the card stays.
    if (list->refreshRow(caseId) && moveTo)
        list->locate({QStringLiteral("ID")}, {caseId});
}

void TfReg_Prot::focusField(const QString &column)
{
    // A column on the protocol tab is shown there; any other column is looked for on the offender
    // form, which may not exist yet.
    if (QWidget *editor = m_protocol->editor(column)) {
        showTab(0);
        editor->setFocus();
        return;
    }
    showTab(1);
    if (m_offender)
        if (QWidget *editor = m_offender->binding().editor(column))
            editor->setFocus();
}

bool TfReg_Prot::mayClose()
{
    // A card closed by saving, or one whose record is not being edited, closes without asking.
    if (m_closing || !editing())
        return true;
    const QMessageBox::StandardButton answer =
        ui::dialogs().message(this, ui::Dialogs::Icon::Question, QStringLiteral("Подтверждение сохранения записи"),
                              QStringLiteral("Вы действительно хотите выйти без сохранения?"),
                              QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return false;
    // Ok throws away the unposted changes to the record.
    m_record->cancel();
    return true;
}

void TfReg_Prot::done(int result)
{
    // Only a non-accepted close (Exit, Escape, the close box) goes through mayClose; accept always
    // closes.
    if (result != QDialog::Accepted && !mayClose())
        return;
    TfFormStyle::done(result);
}

bool TfReg_Prot::eventFilter(QObject *watched, QEvent *event)
{
    // Only Ctrl+Down on the combo of the official lookup is taken and consumed; other events go on
    // to the base class.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down
        && (static_cast<QKeyEvent *>(event)->modifiers() & Qt::ControlModifier)) {
        if (auto *lookup = qobject_cast<ui::LookupBox *>(m_protocol->editor(QStringLiteral("UPOLNOM")));
            lookup && watched == lookup->combo()) {
            lookup->choose();
            return true;
        }
    }
    return TfFormStyle::eventFilter(watched, event);
}

// ---- pick buttons ----

void TfReg_Prot::chooseDescription()
{
    // The descriptions of earlier cases under the article chosen now.
    const QVariant article = m_protocol->value(QStringLiteral("ID_SP_ST"));
    if (const std::optional<QString> text = chooseEarlierValue(m_dm, this, EarlierValues::OffenceDescription, article))
        m_protocol->setValue(QStringLiteral("SOSTNARUSHEN"), *text);
}

void TfReg_Prot::openPayments()
{
    // Modal; only an accepted close refreshes the paid sum.
    TfAdd_Oplat window(m_dm, this);
    // "Выбрать" brings the new paid sum; the close box leaves the card's as it was.
    if (ui::dialogs().exec(&window) == QDialog::Accepted) {
        updatePaidSum();
        // the case file's paid sum, and the colour it gives the case
        refreshCaseListRow(m_record->value(QStringLiteral("ID")), false);
    }
}

void TfReg_Prot::openExaminedDocuments()
{
    TfSpisok_Doc_Rass window(m_dm, this);
    // Modal; nothing on the card is refreshed afterwards.
    ui::dialogs().exec(&window);
}

void TfReg_Prot::openAttachedFiles()
{
    // Does nothing when no opener has been installed.
    if (s_attachedFiles)
        s_attachedFiles(this);
}

} // namespace zelvar
