#pragma once

#include "data/fb/attachment.h"

#include <QString>

namespace zelvar {

// Where the workstation keeps its files and which database it opens: the
// three folder settings (user and machine scope) and the [BaseSetting]
// keys of setup.ini in the local data folder.
struct LocalConfig
{
    QString localDataPath;  // folder of setup.ini, navigator files, temporary documents
    QString dataPath;       // shared data folder holding the templates
    QString runPath;        // folder to return to after file dialogs

    QString server;         // empty: the embedded engine
    QString dataBasePath;   // the database file as the server sees it
    QString user;
    QString password;
    QString recordLimit;    // as written; the data module converts it
    // The program that shows finished documents: a name looked up in PATH
    // or a full path. LibreOffice is given "--writer", any other just the file.
    QString wordProcessor = QStringLiteral("soffice");
    // The office suite driven for documents and list exports
    // (Export_proc1, Export_proc2): its program, a name looked up in PATH
    // or a full path ([BaseSetting] OfficeSuite), and the name of the pipe
    // it listens on for the program ([BaseSetting] OfficePipe; empty: one
    // of the user's own). An office already listening there is used; else
    // the program starts one.
    QString officeSuite = QStringLiteral("soffice");
    QString officePipe;
    // The office runs (or is started) without a screen ([BaseSetting]
    // OfficeHeadless=1): documents are filled, never shown.
    bool officeHeadless = false;

    static constexpr const char *kDefaultUser = "SYSDBA";
    static constexpr const char *kDefaultPassword = "quilbrown";

    // Reads the folder settings (with the Linux defaults for empty values)
    // and setup.ini. A missing file or key gives the default.
    static LocalConfig load();

    // The word processor is LibreOffice, which takes its own options
    // ("--writer", "-o", "-p"); another program is just given the file.
    bool wordProcessorIsLibreOffice() const;

    // The shared data folder of an installed program, or of the build tree
    // (the folder taken when the setting is empty).
    static QString installedDataPath();

    QString setupIniPath() const;
    // "server:path", or the path alone for the embedded engine.
    QString databaseName() const;
    fb::ConnectParams connectParams() const;
};

} // namespace zelvar
