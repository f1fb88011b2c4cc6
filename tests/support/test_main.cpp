#include "support/test_database.h"
#include "support/test_office.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

// Every test program runs with its own settings folders, so nothing of the
// developer's or the machine's configuration leaks in.
int main(int argc, char **argv)
{
    const QString root = zelvar::test::tempFolder();
    QDir().mkpath(root + QStringLiteral("/config"));
    QDir().mkpath(root + QStringLiteral("/xdg"));
    QDir().mkpath(root + QStringLiteral("/data"));
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_CONFIG_DIRS", (root + QStringLiteral("/xdg")).toUtf8());
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelvar"));
    QApplication::setOrganizationName(QStringLiteral("Zelvar"));
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // the office some tests started goes with them
    zelvar::test::TestOffice::stop();
    return result;
}
