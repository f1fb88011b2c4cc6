#include "documents/word_session.h"

#include "app/tf_main.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "documents/oo_writer.h"
#include "documents/zelvar_panel_user.h"
#include "ui/dialogs.h"
#include "ui/wait_form.h"

#include <QApplication>
#include <QDateTime>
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
// How long the office may take to say whether the document is still open.
constexpr int kStateSeconds = 30;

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

// Marks a panel command running for as long as it lives.
struct Busy
{
    explicit Busy(bool &flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    ~Busy() { m_flag = m_was; }
    bool &m_flag;
    bool m_was;
};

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
    m_officeWatch.setInterval(1000);
    connect(&m_officeWatch, &QTimer::timeout, this, &WordSession::watchOffice);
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

bool WordSession::drivesOffice() const
{
    return isLibreOffice();
}

void WordSession::setOffice(const OfficeSettings &settings, bool canShow)
{
    m_office = settings;
    m_officeCanShow = canShow;
}

bool WordSession::IsWordInstalled() const
{
    if (!drivesOffice())
        return documents::IsWordInstalled(program());
    if (m_office)
        return m_officeCanShow && TOpenOffice::programFound(m_office->program);
    return TOpenOffice::programFound(program()) && TOpenOffice::canShowWindows(program());
}

bool WordSession::checkWordInstalled(QWidget *parent) const
{
    if (IsWordInstalled())
        return true;
    ui::dialogs().message(parent, ui::Dialogs::Icon::None, QString(),
                          drivesOffice() ? TOpenOffice::noWindowsText() : wordNotInstalledText(program()), QMessageBox::Ok,
                          QMessageBox::Ok);
    return false;
}

QString WordSession::unstoredChangesText()
{
    return QStringLiteral("Документ изменён и не сохранён в БД.\n"
                          "Закрыть его без сохранения? Исправления будут потеряны.");
}

QString WordSession::saveFirstText(const QString &program)
{
    return QStringLiteral("«Сохранить в БД» сохраняет файл документа таким, каким его последний раз сохранила "
                          "программа %1: сначала сохраните исправления в ней.")
        .arg(QFileInfo(program).fileName());
}

void WordSession::setOfficeWatchInterval(std::chrono::milliseconds interval)
{
    m_officeWatch.setInterval(int(interval.count()));
}

bool WordSession::isLibreOffice() const
{
    return m_dm.config().wordProcessorIsLibreOffice();
}

void WordSession::RunWord()
{
    if (m_writer) {
        // The document of the session before is closed, but not with what
        // was typed in it unless the user says so.
        bool close = true;
        {
            Busy busy(m_busy);
            if (changedSincePresented())
                close = ui::dialogs().message(m_panel.get(), ui::Dialogs::Icon::Question, kCaption,
                                              QStringLiteral("В LibreOffice Writer открыт документ, изменённый и не сохранённый в БД.\n"
                                                             "Закрыть его без сохранения? "
                                                             "(«Нет» оставит его открытым в LibreOffice Writer.)"),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                        == QMessageBox::Yes;
        }
        endSession(close);
    }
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
    endSession(true);
}

void WordSession::endSession(bool closeDocument)
{
    if (!m_word)
        return;
    // Nobody listens to the word processor any more.
    ++m_generation;
    m_officeWatch.stop();
    m_editor.reset();
    bool leftOpen = false;
    if (m_writer) {
        if (closeDocument) {
            try {
                m_writer->CloseDocument();
            } catch (const OfficeError &) {
                // gone with the office
            }
        } else {
            leftOpen = true;
        }
        m_writer->setConnect(false);
        m_writer.reset();
    }
    m_word.reset();
    m_panel->hidePanel();
    // A document left open in the office keeps its file, for the user to save.
    if (!m_exchangeFile.isEmpty() && !leftOpen)
        QFile::remove(m_exchangeFile);
    m_exchangeFile.clear();
    m_presentedStamp.clear();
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
    if (drivesOffice() && !IsWordInstalled())
        throw WordError(TOpenOffice::noWindowsText());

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
    if (drivesOffice() && !IsWordInstalled())
        throw WordError(TOpenOffice::noWindowsText());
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

QString WordSession::fileStamp() const
{
    const QFileInfo info(m_exchangeFile);
    if (!info.exists())
        return QString();
    return QString::number(info.size()) + QLatin1Char('/') + QString::number(info.lastModified().toMSecsSinceEpoch());
}

void WordSession::openInOffice(const QString &path)
{
    m_exchangeFile = path;
    m_presentedStamp = fileStamp();
    OfficeSettings settings = m_office ? *m_office : OfficeSettings::current();
    if (!m_office) {
        // The office of the program's settings, with a window.
        settings.program = program();
        settings.headless = false;
    }
    const QString failed = QStringLiteral("Ошибка запуска редактора Word!");
    auto writer = std::make_unique<TOOWriter>(settings);
    writer->setConnect(true);
    if (!writer->Connect())
        throw WordError::wrapped(failed, writer->connectError());
    try {
        writer->OpenDocument(path, {}, ommNever);
        writer->setVisible(true);
    } catch (const OfficeError &e) {
        throw WordError::wrapped(failed, e.message());
    }
    m_writer = std::move(writer);
    m_officeWatch.start();
    m_panel->setNote(QString());
    m_panel->showPanel();
    hideMainWindow();
}

void WordSession::watchOffice()
{
    if (m_busy || !m_writer)
        return;
    try {
        const QJsonObject state = m_writer->request({{QStringLiteral("op"), QStringLiteral("state")}}, kStateSeconds);
        if (state.value(QStringLiteral("open")).toBool())
            return;
    } catch (const OfficeError &) {
        // the office is gone, and the document with it
    }
    // The user closed the document's window (Writer asked about its changes).
    waeWordQuit();
}

bool WordSession::changedSincePresented()
{
    if (m_exchangeFile.isEmpty())
        return false;
    if (fileStamp() != m_presentedStamp)
        return true;
    if (!m_writer)
        return false;
    try {
        const QJsonObject state = m_writer->request({{QStringLiteral("op"), QStringLiteral("state")}}, kStateSeconds);
        return state.value(QStringLiteral("open")).toBool() && state.value(QStringLiteral("modified")).toBool();
    } catch (const OfficeError &) {
        return false;
    }
}

void WordSession::openInWordProcessor(const QString &path)
{
    if (drivesOffice()) {
        openInOffice(path);
        return;
    }
    m_exchangeFile = path;
    m_presentedStamp = fileStamp();

    m_editor = ui::dialogs().startWatchedProgram(program(), {path});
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

    m_panel->setNote(saveFirstText(program()));
    m_panel->showPanel();
    hideMainWindow();
}

void WordSession::editorEnded()
{
    // A launcher hands the file to the program and returns at once; and a
    // file saved in the program waits for "Сохранить в БД". Either way the
    // panel ends the session.
    if (m_editorStart.elapsed() < m_handOverWait.count() || changedSincePresented())
        return;
    waeWordQuit();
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
    Busy busy(m_busy);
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
    const QString suffix = QFileInfo(m_exchangeFile).suffix();
    const QString name = docs->value(QStringLiteral("ID_REG")).toString() + QLatin1Char('_') + id.toString()
                         + QLatin1Char('.') + suffix;

    // From the office: the document as it is on screen, stored into a file
    // of its own (the user's saving or not saving in Writer aside).
    QString source = m_exchangeFile;
    struct Remove
    {
        QString path;
        ~Remove()
        {
            if (!path.isEmpty())
                QFile::remove(path);
        }
    } storedCopy;
    if (m_writer) {
        const QFileInfo exchange(m_exchangeFile);
        source = exchange.dir().filePath(exchange.completeBaseName() + QStringLiteral(".stored.") + suffix);
        storedCopy.path = source;
        try {
            m_writer->SaveDocument(source, suffix);
        } catch (const OfficeError &e) {
            ui::dialogs().error(owner, WordError::wrapped(QStringLiteral("Ошибка сохранения документа Word!"), e.message()).message(),
                                kCaption);
            return;
        }
    }

    const QString saveFailed = QStringLiteral("Ошибка сохранения файла документа в БД!");
    QFile file(source);
    if (source.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        ui::dialogs().error(owner, WordError::wrapped(saveFailed, file.errorString()).message(), kCaption);
        return;
    }
    // In one write.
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

    if (m_writer) {
        try {
            m_writer->CloseDocument();
        } catch (const OfficeError &e) {
            ui::dialogs().error(owner, WordError::wrapped(QStringLiteral("Ошибка закрытия документа!"), e.message()).message(),
                                kCaption);
        }
    }
    QFile exchange(m_exchangeFile);
    if (!exchange.remove() && exchange.exists())
        ui::dialogs().error(owner,
                            WordError::wrapped(QStringLiteral("Ошибка удаления временного файла!!!"), exchange.errorString()).message(),
                            kCaption);
    QuitWord();
    showMainWindow();
}

void WordSession::cbeWord_ExitClick()
{
    {
        Busy busy(m_busy);
        if (changedSincePresented()
            && ui::dialogs().message(m_panel.get(), ui::Dialogs::Icon::Question, kCaption, unstoredChangesText(),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                   != QMessageBox::Yes)
            return;
    }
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
    Busy busy(m_busy);
    // The word processor prints without a word when there is nothing to
    // print on.
    const QStringList printers = m_printers ? m_printers() : QPrinterInfo::availablePrinterNames();
    if (printers.isEmpty()) {
        ui::dialogs().warning(m_panel.get(), noPrinterText(), kCaption);
        return;
    }
    if (m_writer) {
        // Writer's own print dialog, over the document as it is on screen.
        try {
            m_writer->request({{QStringLiteral("op"), QStringLiteral("print")}});
        } catch (const OfficeError &e) {
            ui::dialogs().error(m_panel.get(), WordError::wrapped(QStringLiteral("Ошибка печати документа!"), e.message()).message(),
                                kCaption);
        }
        return;
    }
    // Another program is given the file again, to print from there.
    if (!ui::dialogs().startProgram(program(), {m_exchangeFile}))
        ui::dialogs().error(m_panel.get(),
                            WordError::wrapped(QStringLiteral("Ошибка запуска редактора Word!"),
                                               QStringLiteral("не удалось запустить программу «%1»").arg(program()))
                                .message(),
                            kCaption);
}

} // namespace zelvar::documents
