#include "bench/commands.h"

// Commands still to come answer as bad input.
int benchGenerate(const QStringList&)
{
    benchError(QStringLiteral("generate: not available yet"));
    return 2;
}

int benchSample(const QStringList&)
{
    benchError(QStringLiteral("sample: not available yet"));
    return 2;
}

int benchConstruct(const QStringList&)
{
    benchError(QStringLiteral("construct: not available yet"));
    return 2;
}
