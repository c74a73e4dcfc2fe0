#include "bench/commands.h"

int benchGenerate(const QStringList&)
{
    benchError(QStringLiteral("generate: not available yet"));
    return 2;
}
