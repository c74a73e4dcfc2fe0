#pragma once

#include <QStringList>

// The commands of timetable-bench. Each takes the arguments after its name
// and returns the process exit code: 0 success, 1 no complete result, 2 bad input.
int benchInit(const QStringList& args);
int benchGenerate(const QStringList& args);
int benchSample(const QStringList& args);
int benchConstruct(const QStringList& args);
int benchCheck(const QStringList& args);
int benchRenumber(const QStringList& args);
int benchBackup(const QStringList& args);
int benchRestore(const QStringList& args);
int benchCompact(const QStringList& args);

// Writes a line to standard error (for bad input).
void benchError(const QString& text);
