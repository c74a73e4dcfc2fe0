/*
 * Writes the main data file to a chosen folder, or brings one back from it. Both directions go
 * through the safe replacement of a single file. The restore also sets the former main file aside
 * and reads the program-wide values again. The program folder is refused either way.
 */
#include "maintenance/diskcopy.h"

#include <QFileInfo>

#include "maintenance/datafilenames.h"
#include "maintenance/maintenancetexts.h"
#include "maintenance/restore.h"
#include "maintenance/safecopy.h"
#include "maintenance/savedtimetables.h"
#include "store/programvalues.h"
#include "store/schema.h"

namespace DiskCopy {

QString existsText()
{
    return QStringLiteral("يوجد على الدسك بيانات محفوظة سابقاً يرجى الغاءها أولاً أو وضع دسك جديد");
}

QString noDataText()
{
    return QStringLiteral("هذا الدسك لا يحتوي على بيانات");
}

MaintenanceResult save(const QString& folder)
{
    // A folder that does not exist gets the request to insert a disk, since no folder means no
    // disk in the drive.
    if (!QFileInfo(folder).isDir())
        return MaintenanceResult::refused(QStringLiteral("يرجى وضع دسك في مشغل الأقراص ومن ثم اعادة المحاولة"));
    if (isProgramFolder(folder))
        return MaintenanceResult::refused(MaintenanceText::programFolderRefused());
    // Any spelling of the main file's name already in the folder blocks the save; nothing is ever
    // overwritten there.
    if (!findIgnoringCase(folder, FileName::Main).isEmpty())
        return MaintenanceResult::refused(existsText());
    if (DbError e = replaceFiles({Replacement{dataFilePath(FileName::Main), DataFile::Main, fileInFolder(folder, FileName::Main), {}}});
        e)
        return MaintenanceResult::failed(SavedTimetables::failureText(e, false), e);
    return MaintenanceResult::done(MaintenanceText::done());
}

MaintenanceResult restore(const QString& folder, const std::function<bool()>& confirm)
{
    // The source file is looked for first, so a folder without it gets the no-data message even
    // when it is the program folder.
    const QString source = findIgnoringCase(folder, FileName::Main);
    if (source.isEmpty())
        return MaintenanceResult::refused(noDataText());
    if (isProgramFolder(folder))
        return MaintenanceResult::refused(MaintenanceText::programFolderRefused());
    // The question comes only after both refusals. A missing callback cancels.
    if (!(confirm && confirm()))
        return MaintenanceResult::cancelled();
    // The current main file is moved to the set-aside name as part of the replacement, not
    // deleted.
    if (DbError e = replaceFiles({Replacement{source, DataFile::Main, dataFilePath(FileName::Main),
                                              dataFilePath(SetAsideMainFile)}});
        e)
        return MaintenanceResult::failed(SavedTimetables::failureText(e, true), e);
    // The values read at start came from the replaced file, so they are read again; a failure here
    // is reported with the same restore text.
    if (DbError e = reloadProgramValues(); e)
        return MaintenanceResult::failed(SavedTimetables::failureText(e, true), e);
    return MaintenanceResult::done(MaintenanceText::done());
}

}  // namespace DiskCopy
