/*
 * Runs SQL scripts against the database from a fixed-size dialog with a script tab and a report
 * tab. The three buttons are numbered in working order. browse loads a file into the script editor
 * through readScript. generateConnect inserts the ScriptRun::connectBlock lines built from the
 * config at the caret's line. execute hands the text to ScriptRun::run, streams its messages into
 * the report and keeps the outcome. s_instance points at the most recently built window until that
 * window is destroyed.
 */
#include "app/tf_test_dll.h"

#include "base/win1251.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTextBlock>
#include <QVBoxLayout>

namespace zelvar {

// Set by each constructor. A destructor clears it only when it still points at that window, so
// destroying an older window leaves a newer one registered.
TfTestDll *TfTestDll::s_instance = nullptr;

namespace {

QPlainTextEdit *makeMemo(QWidget *parent)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return memo;
}

} // namespace

TfTestDll::TfTestDll(QWidget *parent, const std::optional<LocalConfig> &config)
    : QDialog(parent)
    , m_config(config ? *config : LocalConfig::load())
{
    s_instance = this;
    setObjectName(QStringLiteral("TfTestDll"));
    setWindowTitle(QStringLiteral("Выполнение SQL скриптов над базой данных документов"));

    pageControl = new QTabWidget(this);
    auto *scriptPage = new QWidget(pageControl);
    auto *strip = new QHBoxLayout;
    strip->addWidget(new QLabel(QStringLiteral("Текст скрипта"), scriptPage));
    strip->addStretch(1);
    btnBrowse = new QPushButton(QStringLiteral("1. Обзор..."), scriptPage);
    btnConnect = new QPushButton(QStringLiteral("2. Генерация подключение к БД"), scriptPage);
    btnRun = new QPushButton(QStringLiteral("3. Выполнить"), scriptPage);
    for (QPushButton *b : {btnBrowse, btnConnect, btnRun}) {
        // No button becomes the dialog's default, so Enter pressed elsewhere in the dialog does
        // not click one.
        b->setAutoDefault(false);
        strip->addWidget(b);
    }
    mScript = makeMemo(scriptPage);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::TypeWriter);
    // Falls back to the system fixed-width font when Courier New is not installed.
    if (!QFontDatabase::families().contains(mono.family()))
        mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mScript->setFont(mono);
    auto *scriptLayout = new QVBoxLayout(scriptPage);
    scriptLayout->addLayout(strip);
    scriptLayout->addWidget(mScript);
    pageControl->addTab(scriptPage, QStringLiteral("Сктипт БД"));

    auto *logPage = new QWidget(pageControl);
    mLog = makeMemo(logPage);
    mLog->setReadOnly(true);
    auto *logLayout = new QVBoxLayout(logPage);
    logLayout->addWidget(mLog);
    pageControl->addTab(logPage, QStringLiteral("Отчет"));
    pageControl->setCurrentIndex(0);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pageControl);

    connect(btnBrowse, &QPushButton::clicked, this, &TfTestDll::browse);
    connect(btnConnect, &QPushButton::clicked, this, &TfTestDll::generateConnect);
    connect(btnRun, &QPushButton::clicked, this, &TfTestDll::execute);

    setFixedSize(820, 560);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TfTestDll::~TfTestDll()
{
    if (s_instance == this)
        s_instance = nullptr;
}

QString TfTestDll::readScript(const QByteArray &bytes)
{
    if (auto encoding = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*encoding);
        return decoder.decode(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // UTF-8 is accepted only if the whole buffer decodes without error; any invalid sequence sends
    // all of it through WIN1251 instead.
    if (!utf8.hasError())
        return text;
    return win1251::decode(bytes);
}

void TfTestDll::browse()
{
    const QString file = ui::dialogs().openFileName(this, QStringLiteral("Скрипт SQL"), QString(),
                                                    QStringLiteral("InterBase SQL script files (*.sql);;All Files (*)"));
    if (!file.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QFile f(file);
        // The wait cursor is restored on both paths, before any error box is shown.
        if (f.open(QIODevice::ReadOnly)) {
            mScript->setPlainText(readScript(f.readAll()));
            QApplication::restoreOverrideCursor();
        } else {
            QApplication::restoreOverrideCursor();
            ui::dialogs().error(this, QStringLiteral("Не удалось открыть файл %1: %2").arg(file, f.errorString()));
        }
    }
    // Runs on cancel too: the process's current directory is set back to the application's
    // directory whatever the dialog did.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
}

void TfTestDll::generateConnect()
{
    QTextCursor caret = mScript->textCursor();
    caret.movePosition(QTextCursor::StartOfBlock);
    // The lines are joined with newlines and end with one, so the text that was on the caret's
    // line moves below the block.
    caret.insertText(ScriptRun::connectBlock(m_config).join(QLatin1Char('\n')) + QLatin1Char('\n'));
    // The caret stays at the start of the line it was on, now below the block.
    mScript->setTextCursor(caret);
    mScript->setFocus();
}

void TfTestDll::appendLog(const QString &text)
{
    mLog->appendPlainText(text);
    // Lets the report repaint during a long run while user input, such as a second click on a
    // button, waits.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfTestDll::execute()
{
    mLog->clear();
    // The report and the last outcome are reset before the empty-script check, so a refused run
    // leaves a default outcome rather than the previous one.
    m_outcome = {};
    const QString script = mScript->toPlainText();
    if (script.trimmed().isEmpty()) {
        ui::dialogs().information(this, QStringLiteral("Скрипт не загружен! Для загрузки воспользуйтесь кнопкой \"Обзор...\""));
        return;
    }
    // The report tab is shown before the run so lines appear as they arrive.
    pageControl->setCurrentIndex(1);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_outcome = ScriptRun::run(
        script, m_config,
        [this](const QString &statement, const QString &error) {
            // Each statement reported with an error is logged as a framed pair: the statement
            // text, then its error.
            appendLog(QStringLiteral("------- STATEMENT --------"));
            appendLog(statement);
            appendLog(QStringLiteral("-------   ERROR   --------"));
            appendLog(error);
        },
        [this](const QString &message) { appendLog(message); });
    QApplication::restoreOverrideCursor();
    if (m_outcome.ok())
        ui::dialogs().information(this, m_outcome.summary());
    else
        ui::dialogs().error(this, m_outcome.summary());
}

} // namespace zelvar
