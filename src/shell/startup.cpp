#include "shell/startup.h"

#include "core/random.h"
#include "store/datafiles.h"
#include "store/datafolder.h"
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

DbError prepareDataFolder(const QString& programFolder, const QString& chosenFolder)
{
    const DataFolder::Location where = DataFolder::locate(programFolder, chosenFolder);
    setProgramFolder(where.dataFolder);
    setInstallSettings(loadInstallSettingsFile(where.settingsFile));
    return ensureDataFiles(where.dataFolder);
}

void seedRandom()
{
    seedProgramRandom(seedFromEntropy());
}

}  // namespace Startup
