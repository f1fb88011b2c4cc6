/*
 * A dialog that collects the dates for a case's title page: the begin and end dates, whether the
 * end date is printed or left blank, and whether to open the document before printing. The values
 * live in a ParamList built from the link markup of markup() and are edited through a
 * ParamListView; the accessors read them back. accept() commits any open editor and checks the
 * dates through DocumentsOfCase before the dialog closes. showEvent() centres the dialog over the
 * main window on its first show only.
 */
#include "documents/tf_print_tl_delo.h"

#include "app/tf_main.h"
#include "documents/documents_of_case.h"
#include "ui/dialogs.h"
#include "ui/param_list.h"
#include "ui/param_list_view.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelvar::documents {

namespace {

const QString kBegin = QStringLiteral("D_Begin_Delo");
const QString kEnd = QStringLiteral("D_End_Delo");
const QString kEndSetting = QStringLiteral("P_D_End_Delo");
const QString kPreview = QStringLiteral("pr_preview");
// The blank date mask. It is the initial value of both dates and stands in for an empty date in
// setDates().
const QString kEmptyDate = QStringLiteral("  .  .    ");

QString markup()
{
    // Each line is an escaped prompt followed by a link: href names the parameter, class gives its
    // editor kind, props lists the choices and the link text is the initial value.
    const auto line = [](const QString &prompt, const QString &name, const QString &cls, const QString &props,
                         const QString &initial) {
        QString html = prompt.toHtmlEscaped() + QStringLiteral("<a href=\"%1\" class=\"%2\"").arg(name, cls);
        if (!props.isEmpty())
            html += QStringLiteral(" props=\"%1\"").arg(props.toHtmlEscaped());
        return html + QLatin1Char('>') + initial.toHtmlEscaped() + QStringLiteral("</a><br>");
    };
    return line(QStringLiteral("Дата начала возбуждения дела об АП: "), kBegin, QStringLiteral("DATE"), {}, kEmptyDate)
           + line(QStringLiteral("Дата окончания дела об АП: "), kEnd, QStringLiteral("DATE"), {}, kEmptyDate)
           + line(QStringLiteral("Настройка значения параметра \"Дата окончания дела об АП\" "), kEndSetting,
                  QStringLiteral("LIST"), TfPrint_tl_Delo::kEndPrinted + QLatin1Char('|') + TfPrint_tl_Delo::kEndBlank,
                  TfPrint_tl_Delo::kEndPrinted)
           + line(QStringLiteral("Открыть документ для просмотра/редактирования перед печатью: "), kPreview,
                  QStringLiteral("LIST"), QStringLiteral("Да|Нет"), QStringLiteral("Да"));
}

} // namespace

const QString TfPrint_tl_Delo::kEndPrinted = QStringLiteral("не пусто");
const QString TfPrint_tl_Delo::kEndBlank = QStringLiteral("пусто");

TfPrint_tl_Delo::TfPrint_tl_Delo(QWidget *parent)
    : TfFormStyle(QString::fromLatin1(kClassName), Mode::Ordinary, parent),
      m_params(std::make_unique<ui::ParamList>(markup()))
{
    setWindowTitle(QStringLiteral("Печать титульного листа дела об АП"));
    // A tool window with only a title and a close button.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    auto *layout = new QVBoxLayout(this);
    auto *box = new QFrame(this);
    box->setFrameShape(QFrame::StyledPanel);
    auto *boxLayout = new QVBoxLayout(box);
    m_view = new ui::ParamListView(m_params.get(), box);
    m_view->setObjectName(QStringLiteral("ParamList"));
    boxLayout->addWidget(m_view);
    layout->addWidget(box, 1);

    auto *buttons = new QDialogButtonBox(this);
    m_print = buttons->addButton(QStringLiteral("Печать"), QDialogButtonBox::AcceptRole);
    m_print->setObjectName(QStringLiteral("btnPrint"));
    m_print->setDefault(true);
    m_close = buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
    m_close->setObjectName(QStringLiteral("btnClose"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfPrint_tl_Delo::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfPrint_tl_Delo::reject);
    layout->addWidget(buttons);
    // At least 560 by 220; the saved size loaded next can replace it.
    resize(sizeHint().expandedTo(QSize(560, 220)));
    storage().load();  // the size the user left it at, over the default
}

TfPrint_tl_Delo::~TfPrint_tl_Delo() = default;

void TfPrint_tl_Delo::setDates(const QString &begin, const QString &end)
{
    // An empty date is shown as the blank mask.
    m_params->setValue(kBegin, begin.isEmpty() ? kEmptyDate : begin);
    m_params->setValue(kEnd, end.isEmpty() ? kEmptyDate : end);
}

QString TfPrint_tl_Delo::beginDate() const
{
    // Only the spaces around the text are removed, so the blank mask comes back as ".  ." rather
    // than empty.
    return m_params->value(kBegin).trimmed();
}

QString TfPrint_tl_Delo::endDate() const
{
    // With the setting at kEndBlank the end date is empty, whatever was entered.
    if (m_params->value(kEndSetting) == kEndBlank)
        return QString();
    return m_params->value(kEnd).trimmed();
}

bool TfPrint_tl_Delo::preview() const
{
    // Any value other than "Нет" counts as yes.
    return m_params->value(kPreview) != QStringLiteral("Нет");
}

void TfPrint_tl_Delo::accept()
{
    // An editor that refuses its text keeps the dialog open.
    if (!m_view->commitEditor())
        return;
    // The raw, untrimmed values are checked. The third argument is false only when the end date is
    // set to be blank.
    const QString error = DocumentsOfCase::titlePageDateError(m_params->value(kBegin), m_params->value(kEnd),
                                                              m_params->value(kEndSetting) != kEndBlank);
    if (!error.isEmpty()) {
        ui::dialogs().error(this, error, QStringLiteral("Ошибка!"));
        return;
    }
    QDialog::accept();
}

void TfPrint_tl_Delo::showEvent(QShowEvent *event)
{
    TfFormStyle::showEvent(event);
    // m_placed limits the centring to the first show; later shows keep the place the user moved
    // the dialog to.
    if (m_placed)
        return;
    m_placed = true;
    // Over the middle of the main window, wherever the user left it.
    if (TfMain *main = TfMain::instance(); main && main->isVisible())
        move(main->geometry().center() - rect().center());
}

} // namespace zelvar::documents
