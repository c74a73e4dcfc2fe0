/*
 * Lists and dispatches the bench commands and routes what they write. benchOutput and benchError
 * go to standard output and standard error unless a BenchCapture is alive; then the innermost
 * capture collects the text. Captures nest: each remembers the one it replaced and restores it
 * when destroyed, so they must be destroyed in the reverse order of their creation.
 */
#include "bench/commands.h"

#include <QTextStream>

namespace {
// The innermost live capture, or null when output goes to the standard streams.
BenchCapture* capture = nullptr;
}  // namespace

QList<BenchCommandSummary> benchCommandSummaries()
{
    return {
        {QStringLiteral("init"), QStringLiteral("create empty data files in DIR")},
        {QStringLiteral("generate"), QStringLiteral("fill DIR with a generated school of N sections")},
        {QStringLiteral("sample"), QStringLiteral("fill DIR with the sample school")},
        {QStringLiteral("construct"), QStringLiteral("build the timetable of the school in DIR and report the figures")},
        {QStringLiteral("exchange"), QStringLiteral("exchange a teacher's or a section's lessons between two slots")},
        {QStringLiteral("print"), QStringLiteral("write a report or a timetable of DIR as a PDF file")},
        {QStringLiteral("check"), QStringLiteral("check the entered data of DIR and list the faults")},
        {QStringLiteral("renumber"), QStringLiteral("renumber the teachers of DIR")},
        {QStringLiteral("backup"), QStringLiteral("copy the data files of DIR into the folder TO")},
        {QStringLiteral("restore"), QStringLiteral("restore the data files of DIR from the folder FROM")},
        {QStringLiteral("compact"), QStringLiteral("compact the data files of DIR")},
    };
}

QString benchHelp(const QString& usage)
{
    QString text = QStringLiteral("timetable-bench: the timetable program's headless tool.\n\ncommands:\n");
    for (const BenchCommandSummary& c : benchCommandSummaries())
        text += QStringLiteral("  ") + c.name.leftJustified(11) + c.line + QLatin1Char('\n');
    return text + QLatin1Char('\n') + usage;
}

int benchCommand(const QString& name, const QStringList& args)
{
    if (name == QLatin1String("init"))
        return benchInit(args);
    if (name == QLatin1String("generate"))
        return benchGenerate(args);
    if (name == QLatin1String("sample"))
        return benchSample(args);
    if (name == QLatin1String("construct"))
        return benchConstruct(args);
    if (name == QLatin1String("exchange"))
        return benchExchange(args);
    if (name == QLatin1String("check"))
        return benchCheck(args);
    if (name == QLatin1String("renumber"))
        return benchRenumber(args);
    if (name == QLatin1String("backup"))
        return benchBackup(args);
    if (name == QLatin1String("restore"))
        return benchRestore(args);
    if (name == QLatin1String("compact"))
        return benchCompact(args);
    if (name == QLatin1String("print"))
        return benchPrint(args);
    // -1 marks a name that matches none of the commands.
    return -1;
}

void benchOutput(const QString& line)
{
    // Each line gets its own newline, in the captured text as on the stream.
    if (capture)
        capture->out += line + QLatin1Char('\n');
    else
        QTextStream(stdout) << line << '\n';
}

void benchError(const QString& text)
{
    if (capture)
        capture->err += text + QLatin1Char('\n');
    else
        QTextStream(stderr) << text << '\n';
}

BenchCapture::BenchCapture() : m_outer(capture)
{
    capture = this;
}

BenchCapture::~BenchCapture()
{
    // Restores the capture that was innermost when this one was made, or null.
    capture = m_outer;
}
