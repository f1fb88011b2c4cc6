#pragma once

// A data module over the test database with scripted dialogs, for the
// windows of the directories, the tree of units and the address registry.
#include "ui/dialog_prompts.h"
#include "app/form_storage.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"

#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zelvar::test {

class ReferenceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FormStorage::setIniPath(tempFolder() + QStringLiteral("/setup.ini"));
        dm = std::make_unique<TDM>(databaseConfig(), zelvar::ui::dialogPrompts());
        dm->connectDatabase();
        other = TestDatabase::instance().attach();
    }
    void TearDown() override
    {
        dm.reset();
        other.reset();
        FormStorage::setIniPath(QString());
    }

    Dataset &ds(const QString &name) { return *dm->dataset(name); }
    QVariant stored(const QString &sql, const QVariantMap &params = {}) { return scalar(*other, sql, params); }
    // Inserts a row with a key from the table's generator; gives the key.
    int insert(const QString &table, const QVariantMap &values)
    {
        const int id = scalar(*other, QStringLiteral("select gen_id(GEN_%1_ID, 1) from RDB$DATABASE").arg(table)).toInt();
        QStringList columns{QStringLiteral("ID")}, params{QStringLiteral(":ID")};
        QVariantMap all = values;
        all.insert(QStringLiteral("ID"), id);
        for (auto it = values.begin(); it != values.end(); ++it) {
            columns << it.key();
            params << QLatin1Char(':') + it.key();
        }
        run(*other, QStringLiteral("insert into %1 (%2) values (%3)").arg(table, columns.join(QLatin1Char(',')), params.join(QLatin1Char(','))), all);
        return id;
    }

    // Every modal window goes to handler, which returns its result.
    void onExec(std::function<int(QDialog *)> handler) { dialogs.onExec(std::move(handler)); }

    ScriptedDialogs dialogs;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<fb::Attachment> other;  // a second workstation
};

} // namespace zelvar::test
