/*
 * Sets the application-wide look: loads Qt's Arabic translations, switches the layout to right to
 * left, puts a preferred Arabic font first with the current family as fallback, and sets the
 * program icon.
 */
#include "shell/ui/appearance.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

#include "shell/ui/productpicture.h"

namespace Appearance {

QString arabicFontFamily()
{
    const QStringList installed = QFontDatabase::families();
    // The first installed family of this list wins, so the list order is the preference.
    for (const QString& family : {QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Naskh Arabic"),
                                  QStringLiteral("Amiri")}) {
        if (installed.contains(family))
            return family;
    }
    return {};
}

void apply()
{
    // Qt's own dialogs (print, preview, files) and standard buttons in Arabic.
    static QTranslator qtArabic;
    // The translator is static because installTranslator keeps only a pointer that must outlive
    // this call; a failed load installs nothing.
    if (qtArabic.load(QStringLiteral("qtbase_ar"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtArabic);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const QString family = arabicFontFamily();
    if (!family.isEmpty()) {
        QFont font = QApplication::font();
        // The default family stays second for characters the Arabic font lacks; sizes below 10
        // points are raised to 10.
        font.setFamilies({family, font.family()});
        if (font.pointSizeF() < 10)
            font.setPointSizeF(10);
        QApplication::setFont(font);
    }
    QApplication::setWindowIcon(programIcon());
}

}  // namespace Appearance
