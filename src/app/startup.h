#pragma once

#include "data/local_config.h"

#include <functional>
#include <memory>
#include <vector>

class QApplication;
class QWidget;

namespace zelvar {

class TDM;
class TfMain;
class TfFormStyle;
class TerminationSignals;

// The start-up sequence after the single-instance guard: local settings (a
// first start gets an embedded database of its own), the data module, the
// connection, the version gate, the shared data, the main window and the
// hidden address registry.
class Startup
{
public:
    explicit Startup(LocalConfig config);
    ~Startup();

    // Runs the sequence; false when the program is to end with exitCode().
    bool start();
    int exitCode() const { return m_exitCode; }

    TDM *dataModule() const { return m_dm.get(); }
    TfMain *mainWindow() const { return m_main.get(); }
    const LocalConfig &config() const { return m_config; }

    // The subsystems' windows join the main window through registrars that
    // the program adds before start-up: each registers its window factories
    // and pickers and creates what must exist from the start (the hidden
    // address registry).
    using Registrar = std::function<void(TfMain *)>;
    static void addRegistrar(Registrar registrar);

    // A first start: without setup.ini, writes one that points at an
    // embedded zelvar.fdb in the local data folder and creates that
    // database when it is missing. Returns false with a message on failure.
    static bool prepareFirstStart(LocalConfig &config, QString *error);

private:
    void wireCommands();

    LocalConfig m_config;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TfMain> m_main;
    std::unique_ptr<TerminationSignals> m_signals;
    int m_exitCode = 0;
};

// The program: guard, start-up, message loop.
int runProgram(QApplication &app);

} // namespace zelvar
