#include "shell/appversion.h"

namespace AppVersion {

QString splashLabel()
{
    return QStringLiteral("الإصدار %1.%2").arg(Major).arg(Minor);
}

QString mainWindowCaption(const QString& title)
{
    // Major plus minor hundredths, "0.00", then the revision as two digits.
    const QString version = QString::number(Major + Minor / 100.0, 'f', 2);
    return title + QStringLiteral(" [ الإصدار ") + version + QStringLiteral(".")
        + QStringLiteral("%1").arg(Revision, 2, 10, QLatin1Char('0')) + QStringLiteral(" ] ");
}

}  // namespace AppVersion
