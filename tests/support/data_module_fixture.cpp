/*
 * Builds, for each test, a fresh local folder named after its suite and test, points the layout
 * ini there, makes the data module from config() and connects it unless the fixture declines, then
 * attaches the other workstation. stored and insert go through that second attachment, so they
 * read and write past the module's caches.
 */
#include "support/data_module_fixture.h"

#include "app/form_storage.h"
#include "support/test_database.h"
#include "ui/dialog_prompts.h"

#include <QDir>

namespace zelvar::test {

void DataModuleFixture::SetUp()
{
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Slashes in parameterised names are replaced, so that "Inst/Suite" and "Case/0" give one
    // folder "Inst_Suite-Case_0".
    localFolder = tempFolder() + QLatin1Char('/') + QString::fromLatin1(info->test_suite_name()).replace(QLatin1Char('/'), QLatin1Char('_'))
                  + QLatin1Char('-') + QString::fromLatin1(info->name()).replace(QLatin1Char('/'), QLatin1Char('_'));
    // Anything left by an earlier run is removed, so each test starts with an empty folder.
    QDir(localFolder).removeRecursively();
    QDir().mkpath(localFolder);
    FormStorage::setIniPath(localFolder + QStringLiteral("/setup.ini"));
    dm = std::make_unique<TDM>(config(), ui::dialogPrompts());
    if (connectOnSetUp())
        dm->connectDatabase();
    other = TestDatabase::instance().attach();
}

void DataModuleFixture::TearDown()
{
    // The data module itself goes with the fixture, after the windows and
    // grids a test fixture declares over it.
    FormStorage::setIniPath(QString());
}

LocalConfig DataModuleFixture::config() const
{
    LocalConfig c = databaseConfig();
    c.localDataPath = localFolder;
    return c;
}

QVariant DataModuleFixture::stored(const QString &sql, const QVariantMap &params)
{
    return scalar(*other, sql, params);
}

int DataModuleFixture::insert(const QString &table, const QVariantMap &values)
{
    // The key comes from the generator named after the table, e.g. GEN_SP_UPOLNOM_ID, and is taken
    // before the insert so it can be returned.
    const int id = scalar(*other, QStringLiteral("select gen_id(GEN_%1_ID, 1) from RDB$DATABASE").arg(table)).toInt();
    QStringList columns{QStringLiteral("ID")}, params{QStringLiteral(":ID")};
    QVariantMap all = values;
    all.insert(QStringLiteral("ID"), id);
    for (auto it = values.begin(); it != values.end(); ++it) {
        columns << it.key();
        params << QLatin1Char(':') + it.key();
    }
    run(*other, QStringLiteral("insert into %1 (%2) values (%3)").arg(table, columns.join(QLatin1Char(',')), params.join(QLatin1Char(','))),
        all);
    return id;
}

} // namespace zelvar::test
