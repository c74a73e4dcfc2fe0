#include "maintenance/ui/frmrestoredatabase.h"

#include <QPushButton>

#include "core/messages.h"
#include "maintenance/datafilenames.h"
#include "maintenance/maintenancetexts.h"
#include "maintenance/restore.h"
#include "shell/ui/belltimer.h"
#include "shell/ui/waitcursor.h"

FrmRestoreDatabase::FrmRestoreDatabase(QWidget* parent)
    : MaintenanceWindow(QStringLiteral("FrmRestoreDatabase"), QStringLiteral("استرجاع نسخة احتياطية"),
                        QStringLiteral("الرجاء تحديد مسار المجلد الذي تريد استرجاع النسخة الاحتياطية منه"),
                        QStringLiteral("استرجاع نسخة من البيانات من المجلد "), parent)
{
    m_newFolder->setVisible(false);
}

void FrmRestoreDatabase::start()
{
    const QString folder = chosenPath();
    if (folder.isEmpty())
        return;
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
