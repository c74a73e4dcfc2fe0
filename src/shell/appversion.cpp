#include "shell/appversion.h"

namespace AppVersion {

QString splashLabel()
{
    return QStringLiteral("الإصدار %1.%2").arg(Major).arg(Minor);
}

QString number()
{
    // Major plus minor hundredths, "0.00", then the revision as two digits.
    return QString::number(Major + Minor / 100.0, 'f', 2) + QStringLiteral(".")
        + QStringLiteral("%1").arg(Revision, 2, 10, QLatin1Char('0'));
}

QString mainWindowCaption(const QString& title)
{
    return title + QStringLiteral(" [ الإصدار ") + number() + QStringLiteral(" ] ");
}

}  // namespace AppVersion
