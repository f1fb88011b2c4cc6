#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QKeyEvent;

namespace zelvar::ui {

// Incremental search of a grid: the letters typed one after another form
// a text, and each new letter asks the finder to move to the first row
// that starts with it. The text is forgotten after a pause or on Esc.
class GridIncrementalSearch : public QObject
{
    Q_OBJECT
public:
    // Moves to the first row matching the text; false when none does.
    using Finder = std::function<bool(const QString &text)>;

    static constexpr int kDefaultTimeoutMs = 1500;

    explicit GridIncrementalSearch(Finder finder, QObject *parent = nullptr);

    // Takes a key press if it belongs to the search; true when taken.
    bool keyPress(QKeyEvent *event);
    const QString &text() const { return m_text; }
    void reset();
    void setTimeout(int ms) { m_timer.setInterval(ms); }

signals:
    void textChanged(const QString &text);

private:
    void setText(const QString &text);

    Finder m_finder;
    QString m_text;
    QTimer m_timer;
};

} // namespace zelvar::ui
