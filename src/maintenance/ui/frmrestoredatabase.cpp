#include "maintenance/ui/frmrestoredatabase.h"

#include <QPushButton>

#include "core/messages.h"
#include "maintenance/datafilenames.h"
#include "maintenance/maintenancetexts.h"
#include "maintenance/restore.h"
#include "maintenance/setswitch.h"
#include "shell/ui/belltimer.h"
#include "shell/ui/waitcursor.h"
#include "store/programvalues.h"

FrmRestoreDatabase::FrmRestoreDatabase(QWidget* parent)
    : MaintenanceWindow(QStringLiteral("FrmRestoreDatabase"), QStringLiteral("استرجاع نسخة احتياطية"),
                        QStringLiteral("الرجاء تحديد مسار المجلد الذي تريد استرجاع النسخة الاحتياطية منه"),
                        QStringLiteral("استرجاع نسخة من البيانات من المجلد "), parent)
{
    m_newFolder->setVisible(false);
    // A restore cut off last time (the program killed, the power gone) is
    // finished or undone before anything else is done to the files.
    if (const DbError e = settleProgramFolder(); e)
        inform(MaintenanceText::unsettledFolder(programValues().programFolder, e));
}

void FrmRestoreDatabase::start()
{
    const QString folder = chosenPath();
    if (folder.isEmpty())
        return;
    // The window opens on the program folder: restoring from it would restore
    // the files onto themselves.
    if (isProgramFolderItself(folder)) {
        inform(MaintenanceText::restoreFromProgramFolder());
        return;
    }
    for (int n = 1; n <= 4; ++n) {
        if (!messages().askYesNo(MaintenanceText::restoreQuestion(n), MaintenanceText::restoreTitle(n)))
            return;
    }
    showWorking(QStringLiteral("استرجاع نسخة من قاعدة البيانات"));
    MaintenanceResult r;
    {
        WaitCursor wait;
        r = restoreFiles(folder, [this](int file, int percent) { progress(file, int(maintainedFiles().size()), percent); });
    }
    if (r.ok())
        updateBellTimer();
    finish(r);
}
