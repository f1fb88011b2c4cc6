#pragma once

// What the window benchmarks share: the data module over an existing
// database, its prompts on stderr, and the medians printed.
#include "data/data_module.h"
#include "data/dataset.h"
#include "data/local_config.h"
#include "data/user_prompts.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace bench {

class Prompts : public zelvar::UserPrompts
{
public:
    void error(const QString &text, const QString &) override { std::fprintf(stderr, "error: %s\n", qPrintable(text)); }
    void information(const QString &, const QString &) override {}
    void warning(const QString &text, const QString &) override { std::fprintf(stderr, "warning: %s\n", qPrintable(text)); }
    bool askWarning(const QString &) override { return true; }
};

inline double median(std::vector<qint64> ns)
{
    if (ns.empty())
        return 0;
    std::sort(ns.begin(), ns.end());
    return ns[ns.size() / 2] / 1e6;
}

inline void print(const char *what, std::vector<qint64> ns)
{
    if (ns.empty())
        return;
    std::sort(ns.begin(), ns.end());
    const double p90 = ns[std::min(ns.size() - 1, ns.size() * 9 / 10)] / 1e6;
    std::printf("  %-60s median %8.2f ms  p90 %8.2f ms\n", what, median(ns), p90);
}

// The data module on the database at path, its shared data opened, and
// the details that wait for the list to rest following it at once, so
// that their work is counted. Null (told) when it cannot be opened.
inline std::unique_ptr<zelvar::TDM> openDataModule(const QString &path, zelvar::UserPrompts &prompts)
{
    zelvar::LocalConfig config;
    config.server.clear();
    config.dataBasePath = path;
    config.recordLimit = QStringLiteral("500");
    auto dm = std::make_unique<zelvar::TDM>(config, prompts);
    dm->connectDatabase();
    QString error;
    if (!dm->OpenDs(&error)) {
        std::fprintf(stderr, "OpenDs failed: %s\n", qPrintable(error));
        return nullptr;
    }
    for (zelvar::Dataset *d : dm->datasets())
        if (d->masterDelay() > 0)
            d->setMaster(d->master(), 0);
    return dm;
}

} // namespace bench
