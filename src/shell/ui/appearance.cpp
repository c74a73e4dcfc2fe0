#include "shell/ui/appearance.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include "shell/ui/productpicture.h"

namespace Appearance {

QString arabicFontFamily()
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : {QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Naskh Arabic"),
                                  QStringLiteral("Amiri")}) {
        if (installed.contains(family))
            return family;
    }
    return {};
}

void apply()
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const QString family = arabicFontFamily();
    if (!family.isEmpty()) {
        QFont font = QApplication::font();
        font.setFamilies({family, font.family()});
        if (font.pointSizeF() < 10)
            font.setPointSizeF(10);
        QApplication::setFont(font);
    }
    QApplication::setWindowIcon(programIcon());
}

}  // namespace Appearance
