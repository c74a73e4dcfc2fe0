/*
 * Runs the backup window: a folder is chosen on the choice page, and a new subfolder can be made
 * inside it. Start then runs backupFiles into that folder on the work page. Overwriting asks the
 * user, progress is reported per file, and finish shows the result.
 */
#include "maintenance/ui/frmbackupdatabase.h"

#include <QDir>
#include <QPushButton>

#include "core/messages.h"
#include "maintenance/backup.h"
#include "maintenance/datafilenames.h"
#include "maintenance/filesteps.h"
#include "maintenance/maintenancetexts.h"
#include "maintenance/ui/folderchooser.h"
#include "shell/ui/waitcursor.h"

FrmBackUpDatabase::FrmBackUpDatabase(QWidget* parent)
    : MaintenanceWindow(QStringLiteral("FrmBackUpDatabase"), QStringLiteral("أخذ نسخة احتياطية"),
                        QStringLiteral("الرجاء تحديد مسار المجلد الذي تريد وضع النسخة الاحتياطية فيه"),
                        QStringLiteral("أخذ نسخة من البيانات إلى المجلد "), parent)
{
    connect(m_newFolder, &QPushButton::clicked, this, &FrmBackUpDatabase::newFolder);
}

void FrmBackUpDatabase::newFolder()
{
    QString name;
    if (!messages().askText(QStringLiteral("اكتب اسم المجلد المطلوب"), QStringLiteral("إنشاء مجلد جديد"), name))
        return;
    // Dismissing the prompt or giving a blank name both end the action without a message.
    if (name.trimmed().isEmpty())
        return;
    if (!isValidFolderName(name)) {
        inform(MaintenanceText::badFolderName());
        return;
    }
    // The new folder is made inside the folder chosen now, under the trimmed name.
    const QString folder = QDir(chosenPath()).filePath(name.trimmed());
    if (DbError e = FileSteps::makeFolder(folder); e) {
        inform(MaintenanceText::errorWithNumber(e));
        return;
    }
    // The new folder becomes the chosen path, so Start backs up into it.
    chooser()->choose(folder);
}

void FrmBackUpDatabase::start()
{
    const QString folder = chosenPath();
    if (folder.isEmpty())
        return;
    showWorking(QStringLiteral("أخذ نسخة من قاعدة البيانات"));
    MaintenanceResult r;
    {
        // The wait cursor ends with this block, before finish shows any message.
        WaitCursor wait;
        r = backupFiles(
            folder,
            [] { return messages().askYesNo(MaintenanceText::overwriteQuestion(), MaintenanceText::confirmTitle()); },
            [this](int file, int percent) { progress(file, int(maintainedFiles().size()), percent); });
    }
    finish(r);
}
