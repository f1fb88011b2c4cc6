#include "documents/word_session.h"

#include "app/tf_main.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "documents/zelvar_panel_user.h"
#include "ui/dialogs.h"
#include "ui/wait_form.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <zip.h>

namespace zelvar::documents {

namespace {

const QString kCaption = QStringLiteral("Административная комиссия");
const QString kDocuments = QStringLiteral("dDoc_Delo");
// A LibreOffice starter that ends sooner than this has handed its file over
// to a LibreOffice already running; one that showed the file itself lives
// as long as the user works in it.
constexpr qint64 kHandOverLife = 10000;

QString extensionOf(DocumentFormat format)
{
    switch (format) {
    case DocumentFormat::Odt: return QStringLiteral(".odt");
    case DocumentFormat::FlatOdt: return QStringLiteral(".fodt");
    case DocumentFormat::Docx: return QStringLiteral(".docx");
    }
    return QStringLiteral(".odt");
}

// LibreOffice keeps ".~lock.<name>#" beside a file while it has it open.
QString lockFileOf(const QString &path)
{
    const QFileInfo info(path);
    return info.dir().filePath(QStringLiteral(".~lock.") + info.fileName() + QLatin1Char('#'));
}

bool heldOpen(const QString &path)
{
    return QFileInfo::exists(lockFileOf(path));
}

} // namespace

bool IsWordInstalled(const QString &program)
{
    if (program.trimmed().isEmpty())
        return false;
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

QString wordNotInstalledText(const QString &program)
{
    return QStringLiteral("Текстовый редактор не инсталирован в системе: ") + program;
}

WordSession::WordSession(TDM &dm, QObject *parent)
    : QObject(parent), m_dm(dm), m_panel(std::make_unique<Zelvar_Panel_User>())
{
    m_lockWatch.setInterval(500);
    connect(&m_lockWatch, &QTimer::timeout, this, [this] {
        if (heldOpen(m_exchangeFile)) {
            m_lockSeen = true;
            return;
        }
        if (!m_lockSeen && m_sinceEnd.elapsed() < m_handOverWait.count())
            return;
        m_lockWatch.stop();
        waeWordQuit();
    });
    connect(m_panel.get(), &Zelvar_Panel_User::printClicked, this, &WordSession::printDocument);
    connect(m_panel.get(), &Zelvar_Panel_User::saveClicked, this, &WordSession::cbeWordClick);
    connect(m_panel.get(), &Zelvar_Panel_User::exitClicked, this, &WordSession::cbeWord_ExitClick);
}

WordSession::~WordSession()
{
    QuitWord();
    releaseQuitHold();
}

WordSession &WordSession::instance()
{
    static QPointer<WordSession> session;
    if (!session) {
        Q_ASSERT(TDM::instance());
        session = new WordSession(*TDM::instance(), qApp);
        // Gone while the widgets still can be: its panel is one.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { delete session.data(); });
    }
    return *session;
}

QString WordSession::program() const
{
    return m_dm.config().wordProcessor;
}

bool WordSession::IsWordInstalled() const
{
    return documents::IsWordInstalled(program());
}

bool WordSession::checkWordInstalled(QWidget *parent) const
{
    if (IsWordInstalled())
        return true;
    ui::dialogs().message(parent, ui::Dialogs::Icon::None, QString(), wordNotInstalledText(program()), QMessageBox::Ok,
                          QMessageBox::Ok);
    return false;
}

bool WordSession::isLibreOffice() const
{
    return m_dm.config().wordProcessorIsLibreOffice();
}

void WordSession::RunWord()
{
    QuitWord();
    const auto wait = ui::Show_Wait_Form(QStringLiteral("Запуск текстового редактора Word..."));
    const Dataset *docs = m_dm.dataset(kDocuments);
    QString caseId = docs->value(QStringLiteral("ID_REG")).toString();
    QString documentId = docs->value(QStringLiteral("ID")).toString();
    if (caseId.isEmpty()) {
        // A case without documents yet (its title page, its inventory).
        const Dataset *reg = m_dm.dataset(QStringLiteral("dReg_post"));
        caseId = reg->isOpen() ? reg->value(QStringLiteral("ID")).toString() : QString();
        documentId = QStringLiteral("0");
    }
    m_exchangeBase = QDir(m_dm.LocalDataPath()).filePath(caseId + QLatin1Char('_') + documentId);
    m_word = std::make_unique<TWinWord>();
}

void WordSession::QuitWord()
{
    if (!m_word)
        return;
    // Nobody listens to the word processor any more; its window is the user's.
    ++m_generation;
    m_lockWatch.stop();
    m_editor.reset();
    m_word.reset();
    m_panel->hide();
    if (!m_exchangeFile.isEmpty())
        QFile::remove(m_exchangeFile);
    m_exchangeFile.clear();
}

TWinWord &WordSession::word() const
{
    if (!m_word)
        throw WordError(QStringLiteral("Текстовый редактор не запущен"));
    return *m_word;
}

QString WordSession::freeExchangePath(const QString &extension) const
{
    // A word processor still showing the file of an earlier session would
    // show that one again instead of reading the new: take a free name.
    QString path = m_exchangeBase + extension;
    for (int n = 2; heldOpen(path); ++n)
        path = m_exchangeBase + QLatin1Char('_') + QString::number(n) + extension;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

void WordSession::present()
{
    DocumentFile *document = word().ActiveDocument();
    if (!document)
        throw WordError(QStringLiteral("Нет открытого документа"));

    const QString path = freeExchangePath(extensionOf(document->format()));
    try {
        m_word->SaveAs(path);
    } catch (const WordError &e) {
        throw WordError::wrapped(QStringLiteral("Ошибка сохранения документа Word!"), e.message());
    }
    openInWordProcessor(path);
}

void WordSession::presentFile(const QByteArray &bytes)
{
    word();  // throws when no session runs
    const QString path = freeExchangePath(savedCopySuffix(bytes));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.close();
        file.remove();
        throw WordError::wrapped(QStringLiteral("Ошибка сохранения документа Word!"), reason);
    }
    file.close();
    openInWordProcessor(path);
}

QString WordSession::savedCopySuffix(const QByteArray &bytes)
{
    if (bytes.startsWith("PK\x03\x04")) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
        zip_t *archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
        if (source && !archive)
            zip_source_free(source);
        zip_error_fini(&error);
        QByteArray mimetype;
        if (archive) {
            if (zip_file_t *entry = zip_fopen(archive, "mimetype", 0)) {
                char buffer[128];
                const zip_int64_t read = zip_fread(entry, buffer, sizeof buffer);
                if (read > 0)
                    mimetype = QByteArray(buffer, qsizetype(read)).trimmed();
                zip_fclose(entry);
            }
            zip_discard(archive);
        }
        return mimetype.startsWith("application/vnd.oasis.opendocument.text") ? QStringLiteral(".odt")
                                                                                : QStringLiteral(".docx");
    }
    if (bytes.left(4096).contains("office:document"))
        return QStringLiteral(".fodt");
    return QStringLiteral(".doc");
}

void WordSession::openInWordProcessor(const QString &path)
{
    m_exchangeFile = path;

    const QStringList arguments = isLibreOffice() ? QStringList{QStringLiteral("--writer"), path} : QStringList{path};
    m_editor = ui::dialogs().startWatchedProgram(program(), arguments);
    if (!m_editor)
        throw WordError::wrapped(QStringLiteral("Ошибка запуска редактора Word!"),
                                 QStringLiteral("не удалось запустить программу «%1»").arg(program()));
    // Queued: the watcher that tells is destroyed by the session's end.
    const quint64 generation = m_generation;
    connect(m_editor.get(), &ui::WatchedProgram::finished, this, [this, generation] {
        if (generation == m_generation)
            editorEnded();
    }, Qt::QueuedConnection);

    m_editorStart.start();

    m_panel->showPanel();
    hideMainWindow();
}

void WordSession::editorEnded()
{
    // LibreOffice started while another of its windows is open hands the
    // file over to that one and ends at once, maybe before the file is
    // open there: the file is done with once its lock has come and gone.
    m_lockSeen = isLibreOffice() && heldOpen(m_exchangeFile);
    const bool handedOver = isLibreOffice() && m_handOverWait.count() > 0 && m_editorStart.elapsed() < kHandOverLife;
    if (!m_lockSeen && !handedOver) {
        waeWordQuit();
        return;
    }
    m_sinceEnd.start();
    m_lockWatch.start();
}

void WordSession::hideMainWindow()
{
    TfMain *main = TfMain::instance();
    if (!main)
        return;
    // With the main window hidden, no window of the program is left that Qt
    // counts as a main one: the case card and the boxes it asks belong to
    // the main window, the panel is a tool window. A box without an owner
    // (the data module's messages) closing then is the last window closed,
    // and Qt sets about quitting by closing every window that lets itself
    // be closed: the card first, with all that is typed in it. Until the
    // main window is back nothing quits by its windows closing.
    if (!m_quitOnLastWindowClosed) {
        m_quitOnLastWindowClosed = QGuiApplication::quitOnLastWindowClosed();
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }
    main->HideMainForm();
}

void WordSession::showMainWindow()
{
    if (TfMain *main = TfMain::instance())
        main->ShowMainForm();
    releaseQuitHold();
}

void WordSession::releaseQuitHold()
{
    if (!m_quitOnLastWindowClosed)
        return;
    QGuiApplication::setQuitOnLastWindowClosed(*m_quitOnLastWindowClosed);
    m_quitOnLastWindowClosed.reset();
}

void WordSession::cbeWordClick()
{
    QWidget *owner = m_panel.get();
    Dataset *docs = m_dm.dataset(kDocuments);
    if (!docs->isOpen() || !docs->locate({QStringLiteral("TIP_DOC")}, {m_tipDoc})) {
        ui::dialogs().error(owner,
                            QStringLiteral("Внимание! Документ не может быть сохранен!\n\r"
                                           "Необходимо сформировать документ в регистрационной карточке."),
                            kCaption);
        return;
    }
    const QVariant id = docs->value(QStringLiteral("ID"));
    const QString name = docs->value(QStringLiteral("ID_REG")).toString() + QLatin1Char('_') + id.toString()
                         + QLatin1Char('.') + QFileInfo(m_exchangeFile).suffix();

    const QString saveFailed = QStringLiteral("Ошибка сохранения файла документа в БД!");
    QFile file(m_exchangeFile);
    if (m_exchangeFile.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        ui::dialogs().error(owner, WordError::wrapped(saveFailed, file.errorString()).message(), kCaption);
        return;
    }
    // In one write, as the word processor last saved it.
    QString readFailure;
    const auto written = m_dm.execWriteStreamed(kDocuments, QStringLiteral("update DOC_DELO set \"FILE\" = :CONTENT where ID = :ID"),
                                                {{QStringLiteral("ID"), id}}, QStringLiteral("CONTENT"), file, &readFailure);
    file.close();
    if (!written) {
        // A database refusal has been told by the data module.
        if (!readFailure.isEmpty())
            ui::dialogs().error(owner, WordError::wrapped(saveFailed, readFailure).message(), kCaption);
        return;
    }
    docs->refresh();
    ui::dialogs().information(owner, QStringLiteral("Документ ") + name + QStringLiteral(" сохранен в БД"), kCaption);

    if (!file.remove() && file.exists())
        ui::dialogs().error(owner,
                            WordError::wrapped(QStringLiteral("Ошибка удаления временного файла!!!"), file.errorString()).message(),
                            kCaption);
    QuitWord();
    showMainWindow();
}

void WordSession::cbeWord_ExitClick()
{
    QuitWord();
    showMainWindow();
}

void WordSession::waeWordQuit()
{
    QuitWord();
    showMainWindow();
}

QString WordSession::noPrinterText()
{
    return QStringLiteral("Документ не напечатан: в системе не установлен ни один принтер.\n"
                          "Установите принтер или напечатайте документ из текстового редактора.");
}

void WordSession::printDocument()
{
    if (m_exchangeFile.isEmpty())
        return;
    // The word processor prints without a word when there is nothing to
    // print on.
    const QStringList printers = m_printers ? m_printers() : QPrinterInfo::availablePrinterNames();
    if (printers.isEmpty()) {
        ui::dialogs().warning(m_panel.get(), noPrinterText(), kCaption);
        return;
    }
    // LibreOffice prints the file as last saved without showing it; another
    // program is just given the file, to print from there.
    const QStringList arguments = isLibreOffice() ? QStringList{QStringLiteral("-p"), m_exchangeFile} : QStringList{m_exchangeFile};
    if (!ui::dialogs().startProgram(program(), arguments))
        ui::dialogs().error(m_panel.get(),
                            WordError::wrapped(QStringLiteral("Ошибка запуска редактора Word!"),
                                               QStringLiteral("не удалось запустить программу «%1»").arg(program()))
                                .message(),
                            kCaption);
}

} // namespace zelvar::documents
