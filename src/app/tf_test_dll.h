#pragma once

#include "data/backup_restore.h"
#include "data/local_config.h"

#include <QDialog>

#include <optional>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace zelvar {

// The SQL-script window: load a script, insert the connect block, run it
// and read the report. It reads setup.ini itself and needs nothing of the
// data module, so the version gate can open it when the database is too old.
class TfTestDll : public QDialog
{
    Q_OBJECT
public:
    // Without a config the window reads the settings itself.
    explicit TfTestDll(QWidget *parent = nullptr, const std::optional<LocalConfig> &config = std::nullopt);
    ~TfTestDll() override;

    // The one open script window, if any.
    static TfTestDll *instance() { return s_instance; }

    void setConfig(const LocalConfig &config) { m_config = config; }

    void browse();           // "1. Обзор..."
    void generateConnect();  // "2. Генерация подключение к БД"
    void execute();          // "3. Выполнить"
    const ScriptRun::Outcome &lastOutcome() const { return m_outcome; }

    // Reads a script file: a byte-order mark decides; without one UTF-8
    // when the bytes are valid UTF-8, otherwise WIN1251.
    static QString readScript(const QByteArray &bytes);

    QTabWidget *pageControl = nullptr;
    QPlainTextEdit *mScript = nullptr;
    QPlainTextEdit *mLog = nullptr;
    QPushButton *btnBrowse = nullptr;
    QPushButton *btnConnect = nullptr;
    QPushButton *btnRun = nullptr;

private:
    void appendLog(const QString &text);

    static TfTestDll *s_instance;
    LocalConfig m_config;
    ScriptRun::Outcome m_outcome;
};

} // namespace zelvar
