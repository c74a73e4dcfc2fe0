#include "bench/commands.h"

int benchSample(const QStringList&)
{
    benchError(QStringLiteral("sample: not available yet"));
    return 2;
}
