#pragma once

#include "ui/dialogs.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QPrinter>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace zelvar::test {

// Stands in for every modal interaction: records what would be shown and
// answers from a queue. Installed for the life of the object.
class ScriptedDialogs : public ui::Dialogs
{
public:
    struct Shown
    {
        Icon icon;
        QString caption;
        QString text;
    };

    ScriptedDialogs() { m_previous = ui::setDialogs(this); }
    ~ScriptedDialogs() override { ui::setDialogs(m_previous); }

    // Answers for the next message boxes; when empty the default button is taken.
    void answer(QMessageBox::StandardButton button) { m_answers.push_back(button); }
    void answerInput(std::optional<QString> value) { m_inputs.push_back(std::move(value)); }
    void answerFile(const QString &path) { m_files.push_back(path); }
    // The next multiple choice of files (openFileNames); without one it takes answerFile's.
    void answerFiles(const QStringList &paths) { m_fileLists.push_back(paths); }
    // Runs for each modal window instead of its event loop; returns its result.
    void onExec(std::function<int(QDialog *)> handler) { m_exec = std::move(handler); }

    const QList<Shown> &shown() const { return m_shown; }
    QStringList texts() const
    {
        QStringList t;
        for (const Shown &s : m_shown)
            t << s.text;
        return t;
    }
    void clear() { m_shown.clear(); }

    QStringList started;  // "program arg1 arg2", watched ones too
    // The watched programs in the order started; null once nobody watches.
    QList<QPointer<ui::WatchedProgram>> watched;
    // Ends the last watched program, as if the user had closed it.
    void endProgram()
    {
        if (!watched.isEmpty() && watched.last())
            emit watched.last()->finished();
    }
    QList<QUrl> opened;
    bool openSucceeds = true;  // false: no desktop program for the file
    bool startSucceeds = true; // false: a watched program cannot be started
    QString clipboard;

    QMessageBox::StandardButton message(QWidget *, Icon icon, const QString &caption, const QString &text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton def) override
    {
        m_shown.push_back({icon, caption, text});
        if (m_answers.empty())
            return def;
        const auto a = m_answers.front();
        m_answers.pop_front();
        return a;
    }
    std::optional<QString> input(QWidget *, const QString &caption, const QString &label, const QString &value) override
    {
        m_shown.push_back({Icon::None, caption, label});
        if (m_inputs.empty())
            return value;
        auto v = m_inputs.front();
        m_inputs.pop_front();
        return v;
    }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return nextFile(); }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return nextFile(); }
    QStringList openFileNames(QWidget *, const QString &, const QString &, const QString &) override
    {
        if (m_fileLists.empty()) {
            const QString one = nextFile();
            return one.isEmpty() ? QStringList() : QStringList{one};
        }
        const QStringList list = m_fileLists.front();
        m_fileLists.pop_front();
        return list;
    }
    QString folder(QWidget *, const QString &, const QString &) override { return nextFile(); }
    int exec(QDialog *dialog) override { return m_exec ? m_exec(dialog) : QDialog::Rejected; }
    // A print goes to the file printFile as PDF; with none it is cancelled.
    QString printFile;
    int printsChosen = 0;
    bool choosePrinter(QWidget *, QPrinter *printer) override
    {
        ++printsChosen;
        if (printFile.isEmpty())
            return false;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printFile);
        return true;
    }
    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        started << (QStringList{program} + arguments).join(QLatin1Char(' '));
        return true;
    }
    std::unique_ptr<ui::WatchedProgram> startWatchedProgram(const QString &program, const QStringList &arguments) override
    {
        startProgram(program, arguments);
        if (!startSucceeds)
            return nullptr;
        auto p = std::make_unique<ui::WatchedProgram>();
        watched << p.get();
        return p;
    }
    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return openSucceeds;
    }
    void setClipboardText(const QString &text) override { clipboard = text; }

private:
    QString nextFile()
    {
        if (m_files.empty())
            return QString();
        const QString f = m_files.front();
        m_files.pop_front();
        return f;
    }

    ui::Dialogs *m_previous = nullptr;
    std::deque<QMessageBox::StandardButton> m_answers;
    std::deque<std::optional<QString>> m_inputs;
    std::deque<QString> m_files;
    std::deque<QStringList> m_fileLists;
    std::function<int(QDialog *)> m_exec;
    QList<Shown> m_shown;
};

} // namespace zelvar::test
