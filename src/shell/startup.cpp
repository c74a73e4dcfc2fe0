#include "shell/startup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include "shell/productpicture.h"
#include "shell/random.h"
#include "store/datafiles.h"
#include "store/installsettings.h"
#include "store/programvalues.h"

namespace Startup {

DbError prepareProgramFolder(const QString& folder)
{
    setProgramFolder(folder);
    // The SQLite data files take no login: the original workgroup, user and
    // password stay settings of the installation and are used nowhere else.
    setInstallSettings(loadInstallSettings(folder));
    return ensureDataFiles(folder);
}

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

void applyAppearance()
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

void seedRandom()
{
    seedProgramRandom(seedFromEntropy());
}

}  // namespace Startup
