#pragma once

#include <QStringList>

// The commands of timetable-bench. Each takes the arguments after its name
// and returns the process exit code: 0 success, 1 no complete result, 2 bad input.
int benchInit(const QStringList& args);
int benchGenerate(const QStringList& args);
int benchSample(const QStringList& args);
int benchConstruct(const QStringList& args);
int benchExchange(const QStringList& args);

// Writes a line to standard error (for bad input).
void benchError(const QString& text);
