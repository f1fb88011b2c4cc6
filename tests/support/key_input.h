#pragma once

#include <QKeyEvent>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QWidget>

namespace zelvar::test {

// Types text into widget one character at a time, Cyrillic included
// (QTest::keyClicks takes Latin-1 letters only).
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        const auto key = Qt::Key(c.toUpper().unicode());
        QPointer<QWidget> alive(widget);
        QTest::sendKeyEvent(QTest::Press, widget, key, QString(c), Qt::NoModifier);
        if (!alive)
            return;
        QTest::sendKeyEvent(QTest::Release, widget, key, QString(c), Qt::NoModifier);
    }
}

} // namespace zelvar::test
