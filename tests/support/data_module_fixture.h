#pragma once

// The data module over the test database, as most test programs need it:
// scripted dialogs, a local data folder of the test's own (with the
// setup.ini that grids and windows keep their layout in), and a second
// attachment that plays another workstation.
#include "data/data_module.h"
#include "data/dataset.h"
#include "data/fb/attachment.h"
#include "data/local_config.h"
#include "support/scripted_dialogs.h"

#include <QDialog>
#include <QString>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zelvar::test {

class DataModuleFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The local settings the data module is made with: the test database,
    // embedded, record limit 500, the test's own local folder. Fixtures
    // that need another (a server, a record limit) override it.
    virtual LocalConfig config() const;
    // False for fixtures that connect themselves (or test the connection).
    virtual bool connectOnSetUp() const { return true; }

    Dataset &ds(const QString &name) { return *dm->dataset(name); }
    // A value read by the other workstation, past every cache of ours.
    QVariant stored(const QString &sql, const QVariantMap &params = {});
    // Inserts a row (by the other workstation) with a key from the table's
    // generator; gives the key.
    int insert(const QString &table, const QVariantMap &values);
    // Every modal window goes to handler, which returns its result.
    void onExec(std::function<int(QDialog *)> handler) { dialogs.onExec(std::move(handler)); }

    QString localFolder;  // this test's own, emptied before it runs
    ScriptedDialogs dialogs;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<fb::Attachment> other;
};

} // namespace zelvar::test
