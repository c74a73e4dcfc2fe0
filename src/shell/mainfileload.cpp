/*
 * Opens the main data file at start, runs a caller's load on it, and builds the Arabic messages
 * for each outcome. loadMainFile loops through the same steps each time. On success it stops. On
 * an error other than damage it reports and stops. On damage it repairs the file and tries again,
 * until MaxMainFileRepairs repairs have been made.
 */
#include "shell/mainfileload.h"

#include "core/messages.h"
#include "store/database.h"
#include "store/datafiles.h"
#include "store/programvalues.h"

namespace {
bool isDamage(int number)
{
    return number == EngineError::Damaged || number == EngineError::Unrecognised;
}
}  // namespace

QString startErrorText(int number)
{
    return QStringLiteral("خطأ غير متوقع الرجاء مراجعة الشركة") + QString::number(number);
}

QString unrepairableText(const DbError& error)
{
    return QStringLiteral("ملف البيانات %1 تالف ولم يتمكن البرنامج من اصلاحه").arg(FileName::Main)
        + QStringLiteral("\nترك الملف كما هو دون تغيير، الرجاء استرجاع نسخة احتياطية منه")
        + QStringLiteral("\nرقم الخطأ ") + QString::number(error.number);
}

QString stillDamagedText(const DbError& error)
{
    return QStringLiteral("ملف البيانات %1 ما زال تالفا بعد محاولة اصلاحه").arg(FileName::Main)
        + QStringLiteral("\nالرجاء استرجاع نسخة احتياطية منه")
        + QStringLiteral("\nرقم الخطأ ") + QString::number(error.number);
}

bool loadMainFile(const MainFileLoad& load)
{
    // With MaxMainFileRepairs at 2, the file is opened up to three times; a third damaged result
    // gives the still-damaged message instead of a third repair.
    for (int repairs = 0;; ++repairs) {
        DbError e;
        {
            Database db;
            e = openMainFile(db);
            if (!e && load)
                e = load(db);
        }  // closed before a repair touches the file
        if (!e)
            return true;
        // Any error besides the two damage numbers ends the start without touching the file.
        if (!isDamage(e.number)) {
            inform(startErrorText(e.number));
            return false;
        }
        if (repairs == MaxMainFileRepairs) {
            inform(stillDamagedText(e));
            return false;
        }
        const FileRepair::RepairReport report = FileRepair::repair(dataFilePath(FileName::Main), DataFile::Main);
        if (report.error) {
            inform(unrepairableText(report.error));
            return false;
        }
        // After a successful repair, the user is told what it changed, and the loop opens the file
        // again.
        inform(FileRepair::reportText(FileName::Main, report));
    }
}

bool checkMainFileAtStart()
{
    return loadMainFile([](Database& db) {
        DbError e;
        // The count itself is unused; the query only proves the general information table reads.
        db.scalar(QStringLiteral("SELECT count(*) FROM INITIAL_SCHOOL_VALUE"), {}, &e);
        if (e)
            return e;
        // Damage inside a table shows only when its pages are read: look at them all now.
        return db.verify();
    });
}
