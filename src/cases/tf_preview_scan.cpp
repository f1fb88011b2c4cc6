/*
 * A modal dialog that scans one page through SaneScanner, previews it, and stores it as a JPEG in
 * the caller's AttachedFiles. The "Начать сканирование" button runs startScan, which picks a
 * device, acquires a page and hands it to setPage; setPage and the "Истинный размер" box both
 * redraw through showPage. m_page is the one piece of shared state: saving is enabled only while
 * it holds an image. saveToDatabase takes only a name from the save dialog, encodes the page in
 * memory, adds it to the files and accepts the dialog.
 */
#include "cases/tf_preview_scan.h"

#include "cases/attached_files.h"
#include "cases/sane_scanner.h"
#include "data/data_module.h"
#include "ui/dialogs.h"
#include "ui/wait_form.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace zelvar {

TfPreview_Scan::TfPreview_Scan(TDM &dm, AttachedFiles &files, QWidget *parent)
    : TfFormStyle(QString::fromLatin1(kClassName), Mode::Ordinary, parent)
    , m_dm(dm)
    , m_files(files)
    , m_scanner(std::make_unique<SaneScanner>())
{
    setWindowTitle(QStringLiteral("Предварительный просмотр результатов сканирования"));
    auto *layout = new QVBoxLayout(this);
    auto *buttons = new QHBoxLayout;
    m_scan = new QPushButton(QStringLiteral("Начать сканирование"), this);
    m_scan->setObjectName(QStringLiteral("btnScan"));
    m_save = new QPushButton(QStringLiteral("Сохранить в БД"), this);
    m_save->setObjectName(QStringLiteral("btnSave"));
    m_cancel = new QPushButton(QStringLiteral("Отмена (закрыть)"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    m_trueSize = new QCheckBox(QStringLiteral("Истинный размер"), this);
    m_trueSize->setObjectName(QStringLiteral("chkTrueSize"));
    buttons->addWidget(m_scan);
    buttons->addWidget(m_save);
    buttons->addWidget(m_cancel);
    buttons->addSpacing(12);
    buttons->addWidget(m_trueSize);
    buttons->addStretch();
    layout->addLayout(buttons);

    m_area = new QScrollArea(this);
    m_area->setAlignment(Qt::AlignCenter);
    m_area->setBackgroundRole(QPalette::Dark);
    // The label gets no parent here; setWidget makes the scroll area its owner.
    m_image = new QLabel;
    m_image->setAlignment(Qt::AlignCenter);
    m_area->setWidget(m_image);
    layout->addWidget(m_area, 1);

    connect(m_scan, &QPushButton::clicked, this, [this] { startScan(); });
    connect(m_save, &QPushButton::clicked, this, [this] { saveToDatabase(); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_trueSize, &QCheckBox::toggled, this, &TfPreview_Scan::setTrueSize);
    // Nothing can be saved until a page has been scanned.
    m_save->setEnabled(false);
    m_scan->setDefault(true);

    // The first call sets up the scroll area for fitted mode while there is still no page.
    setTrueSize(false);
    resize(sizeHint());
    storage().load();
}

TfPreview_Scan::~TfPreview_Scan() = default;

QSize TfPreview_Scan::sizeHint() const
{
    return {720, 640};
}

// Devices are listed under a busy cursor. With none, a warning is shown; with exactly one, it is
// taken without asking. With several, a list is offered with the previously used device
// preselected, or else the first one. A double click also chooses. Cancelling gives false and
// leaves m_device unchanged.
bool TfPreview_Scan::chooseDevice()
{
    QList<SaneScanner::Device> devices;
    {
        ui::BusyCursor busy;
        devices = m_scanner->devices();
    }
    if (devices.isEmpty()) {
        ui::dialogs().warning(this, QStringLiteral("Драйвер сканера не выбран в вашей системе."));
        return false;
    }
    if (devices.size() == 1) {
        m_device = devices.front().name;
        return true;
    }
    QDialog chooser(this);
    chooser.setObjectName(QStringLiteral("TfChooseScanner"));
    chooser.setWindowTitle(QStringLiteral("Выбор сканера"));
    auto *layout = new QVBoxLayout(&chooser);
    auto *list = new QListWidget(&chooser);
    list->setObjectName(QStringLiteral("lstDevices"));
    for (const SaneScanner::Device &d : devices) {
        auto *item = new QListWidgetItem(d.title(), list);
        item->setData(Qt::UserRole, d.name);
        if (d.name == m_device)
            list->setCurrentItem(item);
    }
    if (!list->currentItem())
        list->setCurrentRow(0);
    layout->addWidget(list);
    auto *box = new QDialogButtonBox(&chooser);
    box->addButton(QStringLiteral("Выбрать"), QDialogButtonBox::AcceptRole);
    box->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    connect(box, &QDialogButtonBox::accepted, &chooser, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, &chooser, &QDialog::reject);
    connect(list, &QListWidget::itemDoubleClicked, &chooser, &QDialog::accept);
    layout->addWidget(box);
    if (ui::dialogs().exec(&chooser) != QDialog::Accepted || !list->currentItem())
        return false;
    m_device = list->currentItem()->data(Qt::UserRole).toString();
    return true;
}

bool TfPreview_Scan::startScan()
{
    // The scanner's availability is checked before the device list is read. acquire fills failure
    // on error, and that text goes into the message.
    if (!m_scanner->isAvailable()) {
        ui::dialogs().warning(this, QStringLiteral("Драйвер сканера не выбран в вашей системе."));
        return false;
    }
    if (!chooseDevice())
        return false;
    QString failure;
    std::optional<SaneScanner::Page> page;
    {
        ui::BusyCursor busy;
        page = m_scanner->acquire(m_device, &failure);
    }
    if (!page) {
        ui::dialogs().error(this, QStringLiteral("Ошибка сканирования: %1").arg(failure));
        return false;
    }
    setPage(page->image);
    // Brings the dialog back to the front once acquiring has finished.
    raise();
    activateWindow();
    return true;
}

void TfPreview_Scan::setPage(const QImage &page)
{
    m_page = page;
    // A null image disables saving again.
    m_save->setEnabled(!m_page.isNull());
    showPage();
}

void TfPreview_Scan::setTrueSize(bool trueSize)
{
    if (m_trueSize->isChecked() != trueSize)
        m_trueSize->setChecked(trueSize);  // comes back here through toggled
    showPage();
}

// In fitted mode the scroll area resizes the label to the viewport. In true-size mode the label is
// sized to the page, so scroll bars appear.
void TfPreview_Scan::showPage()
{
    const bool trueSize = m_trueSize->isChecked();
    m_area->setWidgetResizable(!trueSize);
    if (m_page.isNull()) {
        m_image->setPixmap(QPixmap());
        return;
    }
    if (trueSize) {
        m_image->setPixmap(QPixmap::fromImage(m_page));
        m_image->resize(m_page.size());
        return;
    }
    // Fitted: a page larger than the window is shrunk whole into it.
    const QSize room = m_area->viewport()->size();
    QSize target = m_page.size();
    if (target.width() > room.width() || target.height() > room.height())
        target = target.scaled(room, Qt::KeepAspectRatio);
    m_image->setPixmap(QPixmap::fromImage(m_page.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TfPreview_Scan::resizeEvent(QResizeEvent *event)
{
    TfFormStyle::resizeEvent(event);
    // Only the fitted view depends on the viewport size, so a true-size page is not redrawn on
    // resize.
    if (!m_trueSize->isChecked())
        showPage();
}

bool TfPreview_Scan::saveToDatabase()
{
    if (m_page.isNull())
        return false;
    // The suggested name puts the current date and time into the private temp folder; the time
    // uses a hyphen instead of a colon.
    const QString suggested = AttachedFiles::privateTempFolder() + QStringLiteral("/Скан ")
                              + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH-mm")) + QStringLiteral(".jpg");
    const QString chosen = ui::dialogs().saveFileName(this, QStringLiteral("Сохранение результата сканирования в БД"),
                                                      suggested, QStringLiteral("Изображения JPEG (*.jpg *.jpeg)"));
    if (chosen.isEmpty())
        return false;
    // Only the name is taken from the dialog: the page goes to the database
    // from memory, so no file of the user's is written or deleted.
    QString name = bareFileName(QFileInfo(chosen).fileName());
    // The suffix check ignores case: "scan.JPEG" is kept as is, while "scan.png" becomes
    // "scan.png.jpg".
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix != QLatin1String("jpg") && suffix != QLatin1String("jpeg"))
        name += QStringLiteral(".jpg");

    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(85);
        if (!writer.write(m_page)) {
            ui::dialogs().error(this, QStringLiteral("Ошибка сохранения файла!"));
            return false;
        }
    }
    QBuffer content(&jpeg);
    content.open(QIODevice::ReadOnly);
    const AttachedFiles::Refusal refusal = m_files.addContent(name, AttachedFiles::iconStream(name), content);
    if (refusal) {
        ui::dialogs().error(this, QStringLiteral("Ошибка, ошибка добавления файла документа!!! Обратитесь к администратору!!!"));
        return false;
    }
    // After the files are reread, accept closes the dialog as accepted; the caller rereads again
    // in any case.
    m_files.reread();
    ui::dialogs().information(this, QStringLiteral("Сохранение документа в БД успешно завершено."));
    accept();
    return true;
}

} // namespace zelvar
