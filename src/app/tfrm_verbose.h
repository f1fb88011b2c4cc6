#pragma once

#include <QWidget>

class QCloseEvent;
class QStatusBar;
class QTextEdit;

namespace zelvar {

// The output of a backup or restore, line by line as the server sends it.
// It cannot be closed while lines are still coming.
class TfrmVerbose : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmVerbose(QWidget *parent = nullptr);

    void setBusy(bool busy) { m_busy = busy; }
    void addLine(const QString &line);
    QString text() const;

    QTextEdit *memo = nullptr;
    QStatusBar *statusBar = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_busy = false;
};

} // namespace zelvar
