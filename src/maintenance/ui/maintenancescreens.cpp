/*
 * Registers the five maintenance screens under their names. Each factory makes a new window with
 * no parent each time it is called.
 */
#include "maintenance/ui/frmbackupdatabase.h"
#include "maintenance/ui/frmcompactdatabase.h"
#include "maintenance/ui/frmrestoredatabase.h"
#include "maintenance/ui/savetable.h"
#include "maintenance/ui/saveondisk.h"
#include "shell/ui/screenregistry.h"

void registerMaintenanceScreens()
{
    // Each registered name matches the object name that the window's constructor sets.
    ScreenRegistry::add(QStringLiteral("FrmBackUpDatabase"), [] { return new FrmBackUpDatabase; });
    ScreenRegistry::add(QStringLiteral("FrmRestoreDatabase"), [] { return new FrmRestoreDatabase; });
    ScreenRegistry::add(QStringLiteral("FrmCompactDatabase"), [] { return new FrmCompactDatabase; });
    ScreenRegistry::add(QStringLiteral("Save_Table"), [] { return new SaveTable; });
    ScreenRegistry::add(QStringLiteral("SAVE_ON_DISK"), [] { return new SaveOnDisk; });
}
