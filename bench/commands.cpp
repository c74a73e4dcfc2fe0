#include "bench/commands.h"

#include <QTextStream>

namespace {
BenchCapture* capture = nullptr;
}  // namespace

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
    return -1;
}

void benchOutput(const QString& line)
{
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
    capture = m_outer;
}
