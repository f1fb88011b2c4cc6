#pragma once

// A data module over the test database with scripted dialogs, for the
// windows of the directories, the tree of units and the address registry.
#include "support/data_module_fixture.h"
#include "support/test_database.h"

#include <QApplication>

namespace zelvar::test {

using ReferenceTest = DataModuleFixture;

} // namespace zelvar::test
