// Accuracy on a list of real full names with their forms in the five cases
// (tests/text/data/full_names.txt: "nominative|genitive|dative|accusative|
// instrumental", the output format of `zelvar-text fio all`). Prints the
// share declined right; every line must be right but the few known hard ones.
#include "text/declension.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <cstdio>

using namespace zelvar::text;

namespace {

// Names our rules cannot tell from others; the exceptions file fixes them.
const QSet<QString> kKnownFailures = {
};

TEST(NameAccuracyTest, RealFullNamesInFiveCases)
{
    QFile file(QStringLiteral(ZELVAR_TEXT_TEST_DATA "/full_names.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    int total = 0, right = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList forms = line.split(u'|');
        ASSERT_EQ(forms.size(), 5) << line.toStdString();
        ++total;
        bool all = true;
        QStringList got;
        for (int c = 1; c <= 5; ++c) {
            got << Declension::shared().fullName(forms[0], GrammaticalCase(c));
            all = all && got.back() == forms[c - 1];
        }
        right += all ? 1 : 0;
        if (kKnownFailures.contains(forms[0]))
            EXPECT_FALSE(all) << "now right, take it off the known failures: " << forms[0].toStdString();
        else
            EXPECT_TRUE(all) << "expected " << line.toStdString() << "\n     got " << got.join(u'|').toStdString();
    }
    EXPECT_GE(total, 200);
    std::printf("[ accuracy ] %d of %d full names right in all five cases (%.1f%%)\n", right, total,
                total ? 100.0 * right / total : 0.0);
}

} // namespace
