#pragma once

#include <QString>
#include <QStringList>

// Runs a command of timetable-bench in this process, `args` being what follows
// the program's name on its command line ("construct", DIR, ...); returns the
// exit code the program would give, and what it wrote to standard output and
// standard error. An unknown command fails the test.
int runBench(const QStringList& args, QString* out = nullptr, QString* err = nullptr);
