#pragma once

#include "data/fb/attachment.h"
#include "data/script_executor.h"

#include <QString>
#include <QStringList>

namespace zelvar {

// Creates a database of the current schema by running the scripts of the
// db folder through the script executor: the numbered scripts in order,
// then the demo script when asked.
class DatabaseCreator
{
public:
    static constexpr const char *kSchemaVersion = "2.3.0";

    // The folder of the scripts: $ZELVAR_DB_DIR, the installed copy, or the
    // source tree.
    static QString scriptsDirectory();
    static QStringList schemaScripts(const QString &directory);

    DatabaseCreator() = default;
    void setErrorHandler(ScriptExecutor::ErrorHandler h) { m_onError = std::move(h); }
    void setMessageHandler(ScriptExecutor::MessageHandler h) { m_onMessage = std::move(h); }

    // Creates the database named in params (which must not exist) and fills
    // it. Throws fb::Error when the database cannot be created or a script
    // cannot be read; statement failures are counted in the result.
    ScriptExecutor::Result create(const fb::ConnectParams &params, bool demo,
                                  const QString &directory = scriptsDirectory());

private:
    ScriptExecutor::ErrorHandler m_onError;
    ScriptExecutor::MessageHandler m_onMessage;
};

} // namespace zelvar
