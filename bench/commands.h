#pragma once

#include <QString>
#include <QStringList>

// The commands of timetable-bench. Each takes the arguments after its name
// and returns the process exit code: 0 success, 1 no complete result, 2 bad input.
int benchInit(const QStringList& args);
int benchGenerate(const QStringList& args);
int benchSample(const QStringList& args);
int benchConstruct(const QStringList& args);
int benchExchange(const QStringList& args);
int benchPrint(const QStringList& args);
int benchCheck(const QStringList& args);
int benchRenumber(const QStringList& args);
int benchBackup(const QStringList& args);
int benchRestore(const QStringList& args);
int benchCompact(const QStringList& args);

// Every command's name with a line that says what it does, in the order of --help.
struct BenchCommandSummary {
    QString name;
    QString line;
};
QList<BenchCommandSummary> benchCommandSummaries();
// The text of `timetable-bench --help`: one line a command, then the usage.
QString benchHelp(const QString& usage);

// Makes `folder` the program folder of `command` and settles it: a switch of
// its files that was cut off is finished or undone before any file is opened.
// False, with the reason written, when the folder is missing or holds a
// switch that can't be settled.
bool useDataFolder(const QString& command, const QString& folder);
// The same for a folder a command fills (init, generate, sample), when it is
// there already; it does not become the program folder.
bool settleFolderToFill(const QString& command, const QString& folder);

// Runs the command called `name`; -1 when there is none of that name.
int benchCommand(const QString& name, const QStringList& args);

// Writes a line to standard output (a command's result).
void benchOutput(const QString& line);
// Writes a line to standard error (for bad input).
void benchError(const QString& text);

// While one lives, what the commands write goes into its two texts instead of
// standard output and standard error, so a command can run inside another
// program (the tests).
class BenchCapture {
public:
    BenchCapture();
    ~BenchCapture();
    BenchCapture(const BenchCapture&) = delete;
    BenchCapture& operator=(const BenchCapture&) = delete;

    QString out;
    QString err;

private:
    BenchCapture* m_outer;
};
