// Every name the program writes down for the data module must exist: the
// declared datasets open, and each column that a directory description, a
// lookup or a calculated column names is a column of its dataset.
#include "reference_fixture.h"

#include "reference/directory_description.h"

using namespace zelvar;
using namespace zelvar::test;

namespace {

class NamesTest : public ReferenceTest
{
};

TEST_F(NamesTest, EveryDeclaredDatasetOpensAndEveryNamedColumnExists)
{
    // A case, so that the case card's datasets and their calculated
    // columns have a row to compute over.
    insert(QStringLiteral("REG_POST"), {{QStringLiteral("NN"), 1}, {QStringLiteral("FAM"), QStringLiteral("Петров")}});
    for (Dataset *d : dm->datasets()) {
        for (const QString &p : d->paramNames())
            if (!d->param(p).isValid())
                d->setParam(p, p.compare(QLatin1String("CNT_GRID"), Qt::CaseInsensitive) == 0 ? QVariant(10) : QVariant(0));
        EXPECT_TRUE(d->open()) << d->name().toStdString() << ": " << dialogs.texts().join(QLatin1Char('\n')).toStdString();
    }
    QStringList unknown;
    for (Dataset *d : dm->datasets()) {
        unknown << d->unknownLookupNames();
        // Reading every column of the first row runs the lookups and the
        // calculated columns; a name they do not find stops the test.
        for (int f = 0; f < int(d->fields().size()) && d->rowCount() > 0; ++f)
            d->value(0, f);
    }
    auto check = [&](const QString &dataset, const QString &column, const QString &where) {
        Dataset *d = dm->dataset(dataset);
        if (!d)
            unknown << where + QStringLiteral(": набор ") + dataset;
        else if (d->fieldIndex(column) < 0)
            unknown << where + QStringLiteral(": ") + dataset + QLatin1Char('.') + column;
    };
    for (const reference::DirectoryDescription &dir : reference::directories()) {
        for (const reference::ColumnDescription &c : dir.columns) {
            check(dir.dataset, c.field, dir.className);
            if (c.lookup.isSet())
                check(c.lookup.dataset, c.lookup.resultField, dir.className);
        }
        for (const reference::EditField &e : dir.fields) {
            check(dir.dataset, e.field, dir.className);
            if (e.lookup.isSet())
                check(e.lookup.dataset, e.lookup.resultField, dir.className);
        }
        if (!dir.searchField.isEmpty())
            check(dir.dataset, dir.searchField, dir.className);
    }
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(QLatin1Char('\n')).toStdString();
}

} // namespace
