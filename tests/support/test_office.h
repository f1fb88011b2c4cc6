#pragma once

// A real office suite for the tests of a program: a headless LibreOffice
// started on the first use, on a pipe and with a profile of this run's own
// (so that programs running side by side never meet), ended when the
// program's tests are done. It dies with the test program too.
#include "app/open_office.h"

#include <QString>
#include <QStringList>

namespace zelvar::test {

class TestOffice
{
public:
    // Starts the office unless running; false, with the reason in
    // error(), when it cannot be started.
    static bool start();
    static QString error();
    // How the program reaches it (start: false, it is never started twice).
    static OfficeSettings settings();
    static QString pipe();
    // The office's program (for the local settings' OfficeSuite).
    static QString program();
    // Documents open in it; closes them all.
    static int documentCount();
    // The texts of the text documents open in it.
    static QStringList documentTexts();
    static void closeAll();
    // Ends the office (the test program's main does, after the tests).
    static void stop();
};

} // namespace zelvar::test
