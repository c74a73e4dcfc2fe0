#include "bench/commands.h"

int benchConstruct(const QStringList&)
{
    benchError(QStringLiteral("construct: not available yet"));
    return 2;
}
