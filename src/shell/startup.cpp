#include "shell/startup.h"

#include "core/random.h"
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

void seedRandom()
{
    seedProgramRandom(seedFromEntropy());
}

}  // namespace Startup
