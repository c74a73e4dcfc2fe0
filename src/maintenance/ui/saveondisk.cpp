/*
 * Lays out a folder chooser above three buttons and passes the chosen path to DiskCopy::save or
 * DiskCopy::restore. Each action runs while a WaitCursor lives, then hands the returned
 * MaintenanceResult to tellResult, and a successful restore also calls updateBellTimer.
 */
#include "maintenance/ui/saveondisk.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "maintenance/diskcopy.h"
#include "maintenance/maintenancetexts.h"
#include "maintenance/ui/folderchooser.h"
#include "maintenance/ui/tellresult.h"
#include "shell/ui/belltimer.h"
#include "shell/ui/waitcursor.h"

SaveOnDisk::SaveOnDisk(QWidget* parent)
    : ScreenPattern(QStringLiteral("SAVE_ON_DISK"), QStringLiteral("حفظ واسترجاع نسخة"), 6000, parent)
{
    m_chooser = new FolderChooser(this);
    auto* save = new QPushButton(QStringLiteral("حفظ"), this);
    save->setObjectName(QStringLiteral("BEGIN"));
    auto* restore = new QPushButton(QStringLiteral("استرجاع"), this);
    restore->setObjectName(QStringLiteral("Command1"));
    auto* exit = makeExitButton(QStringLiteral("EXIT"), QStringLiteral("خروج"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {save, restore, exit})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("حدد اسم محرك الأقراص"), this));
    layout->addWidget(m_chooser);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &SaveOnDisk::saveToDisk);
    connect(restore, &QPushButton::clicked, this, &SaveOnDisk::restoreFromDisk);
    connect(exit, &QPushButton::clicked, this, &SaveOnDisk::closeScreen);
    fixSize();
}

void SaveOnDisk::saveToDisk()
{
    // The inner block ends the WaitCursor's life before tellResult runs, so the messages are not
    // shown under the wait cursor.
    MaintenanceResult r;
    {
        WaitCursor wait;
        r = DiskCopy::save(m_chooser->path());
    }
    tellResult(r);
}

void SaveOnDisk::restoreFromDisk()
{
    MaintenanceResult r;
    {
        WaitCursor wait;
        // The lambda is restore's confirmation: it returns the yes/no answer, and restore decides
        // whether and when to ask it.
        r = DiskCopy::restore(m_chooser->path(), [] {
            return messages().askYesNo(MaintenanceText::restoreQuestion(1), MaintenanceText::restoreTitle(1));
        });
    }
    // The bell timer is updated only when r.ok() holds, so a failed restore leaves it as it was.
    if (r.ok())
        updateBellTimer();
    tellResult(r);
}
