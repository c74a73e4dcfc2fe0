/*
 * Checks that Appearance::apply loads Qt's own Arabic translations and sets right-to-left layout;
 * it needs qtbase_ar.qm in Qt's translations folder and stops early, naming the package, without
 * it.
 */
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "shell/ui/appearance.h"

// Qt's own standard buttons speak Arabic once the appearance is applied.
TEST(Appearance, QtsOwnTextsAreArabic)
{
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    ASSERT_TRUE(QFileInfo::exists(translations + QStringLiteral("/qtbase_ar.qm")))
        << "Debian's qt6-translations-l10n is not installed";
    Appearance::apply();
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    EXPECT_NE(cancel, QStringLiteral("Cancel"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
}
