/*
 * Picks the print face once per process and builds fonts from it. The face is the first of three
 * Arabic families that the font database lists, cached in a function-local static.
 */
#include "print/printfont.h"

#include <QFontDatabase>
#include <QStringList>

namespace PrintFont {

QString family()
{
    // Evaluated on the first call only, so fonts installed later are not seen.
    static const QString found = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString& f : {QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Naskh Arabic"),
                                 QStringLiteral("Amiri")}) {
            if (installed.contains(f))
                return f;
        }
        return QString();
    }();
    return found;
}

QFont font(double size, bool bold)
{
    QFont f;
    if (!family().isEmpty())
        f.setFamilies({family()});
    // Rounded and held at 1 or more, so a size of 0.4 still gives a 1-pixel font.
    f.setPixelSize(qMax(1, qRound(size)));
    f.setBold(bold);
    return f;
}

}  // namespace PrintFont
