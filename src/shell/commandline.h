#pragma once

#include <QString>
#include <QStringList>

// The program's command line: --help, --version, --data DIR, --demo.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool demo = false;
    QString dataFolder;  // --data DIR; empty when not given
    QString error;       // not empty when the line could not be read

    // Reads the arguments (the first one is the program's name).
    static CommandLine parse(const QStringList& arguments);
    // The text of --help and of --version.
    static QString helpText();
    static QString versionText();
};
