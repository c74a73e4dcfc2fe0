/*
 * Keeps named copies of the main data file as saved timetables, loads one back over the main file,
 * and lists and removes them. A name maps to a TABLE_ID row in ALL_TABLES_NAME of the saved index
 * file, and the copy with that id lives in the data folder under copyPath(id). Saving and loading
 * go through replaceFiles, so a copy or the main file changes whole or not at all. save writes the
 * index row only after the copy exists, and load reads the program values again afterwards.
 * Confirmation callbacks are asked only after the name checks pass, and a missing callback counts
 * as no.
 */
#include "maintenance/savedtimetables.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "core/cellcode.h"
#include "maintenance/datafilenames.h"
#include "maintenance/restore.h"
#include "maintenance/safecopy.h"
#include "maintenance/maintenancetexts.h"
#include "store/database.h"
#include "store/datafiles.h"
#include "store/programvalues.h"

namespace SavedTimetables {

namespace {

// The TABLE_ID saved under the name; 0 when there is none.
DbError findId(Database& index, const QString& name, int& id)
{
    DbError e;
    // The name is passed as a bound parameter, and any query failure lands in e.
    const QVariant v = index.scalar(QStringLiteral("SELECT TABLE_ID FROM ALL_TABLES_NAME WHERE TABLE_NAME = ?"), {name}, &e);
    // A name with no row gives an invalid value and so id 0; callers treat only id > 0 as saved.
    id = v.isValid() ? v.toInt() : 0;
    return e;
}

// The same, on a connection of its own to ALL_TAB.MDB.
DbError findId(const QString& name, int& id)
{
    // id is reset first, so a failed open leaves it at 0.
    id = 0;
    Database index;
    if (DbError e = openDataFile(index, FileName::SavedIndex); e)
        return e;
    return findId(index, name, id);
}

// loading selects the loading wording for a missing file in failureText.
MaintenanceResult failed(const DbError& e, bool loading)
{
    return MaintenanceResult::failed(failureText(e, loading), e);
}

}  // namespace

QString emptyNameText()
{
    return QStringLiteral("من فضلك أدخل اسم مسمى الجدول");
}
QString notSavedText()
{
    return QStringLiteral("هذا الجدول غير موجود");
}
QString noChoiceText()
{
    return QStringLiteral("لا يوجد جدول مختار");
}
QString overwriteQuestion()
{
    return QStringLiteral("يوجد جدول بهذا الاسم هل تريد الحفظ فوقه");
}
QString loadQuestion()
{
    return QStringLiteral("هل أنت متأكد من تحميل الجدول ( سيتم حذف الجدول المحمل حالياً ) ـ");
}
QString deleteQuestion()
{
    return QStringLiteral("هل تريد بالفعل الغاء هذا الجدول");
}

QString failureText(const DbError& e, bool loading)
{
    // A missing file has its own text only when loading; when saving it breaks out to the generic
    // numbered text.
    switch (e.number) {
    case EngineError::FileNotFound:
        if (loading)
            return QStringLiteral("هذا الملف تم حذفه من قرص التخزين");
        break;
    case EngineError::NoDiskSpace:
        return QStringLiteral("لا توجد مساحة كافية للحفظ");
    case EngineError::FileInUse:
        // The two sentences are joined by a lone CR rather than CR LF.
        return QStringLiteral("توجد شاشة مفتوحة تستخدم البيانات يرجى اغلاق جميع الشاشات واعادة المحاولة") + QLatin1Char('\r')
            + QStringLiteral("أو اغلاق البرنامج ومن ثم فتحه من جديد واعادة المحاولة");
    default:
        break;
    }
    return QStringLiteral("لم أتمكن من اجراء عملية الحفظ خطأ رقم ") + QString::number(e.number);
}

QString copyPath(int id)
{
    return dataFilePath(QStringLiteral("TAB_") + padTableId(id) + QStringLiteral(".MDB"));
}

QString storedName(const QString& name)
{
    // Trims, cuts to MaxNameLength, then trims again, so a cut that lands just after a space
    // leaves no trailing blank; "  ab  " becomes "ab". save, load and remove all use this, so the
    // same typed name finds the same row.
    return name.trimmed().left(MaxNameLength).trimmed();
}

DbError list(QList<Entry>& out)
{
    out.clear();
    Database index;
    if (DbError e = openDataFile(index, FileName::SavedIndex); e)
        return e;
    QList<QVariantList> rows;
    // Sorted by name, in the order the list is shown.
    if (DbError e = index.select(QStringLiteral("SELECT TABLE_ID, TABLE_NAME FROM ALL_TABLES_NAME ORDER BY TABLE_NAME"), {}, rows);
        e)
        return e;
    for (const QVariantList& r : rows)
        out << Entry{r[0].toInt(), r[1].toString()};
    return {};
}

DbError nextId(int& id)
{
    Database index;
    if (DbError e = openDataFile(index, FileName::SavedIndex); e)
        return e;
    DbError e;
    // coalesce makes an empty index give 0 rather than null.
    id = index.scalar(QStringLiteral("SELECT coalesce(max(TABLE_ID), 0) FROM ALL_TABLES_NAME"), {}, &e).toInt();
    if (e)
        return e;
    // A copy left without its name (or from an older index) keeps its number.
    static const QRegularExpression copyName(QStringLiteral("^TAB_(\\d+)\\.(MDB|BAK)$"), QRegularExpression::CaseInsensitiveOption);
    // The highest number wins across the index and the files. For example, with index max 3 and a
    // leftover TAB_5.BAK in the folder, id becomes 5 and then 6, so no leftover file is
    // overwritten.
    for (const QString& file : QDir(programValues().programFolder).entryList(QDir::Files)) {
        const QRegularExpressionMatch m = copyName.match(file);
        if (m.hasMatch())
            id = std::max(id, m.captured(1).toInt());
    }
    ++id;
    return {};
}

MaintenanceResult save(const QString& rawName, const std::function<bool()>& confirmOverwrite)
{
    const QString name = storedName(rawName);
    if (name.isEmpty())
        return MaintenanceResult::refused(emptyNameText());
    int id = 0;
    if (DbError e = findId(name, id); e)
        return failed(e, false);
    const bool existing = id > 0;
    // An existing name is overwritten only when the callback exists and returns true; otherwise
    // the save is cancelled with nothing changed.
    if (existing && !(confirmOverwrite && confirmOverwrite()))
        return MaintenanceResult::cancelled();
    if (!existing) {
        if (DbError e = nextId(id); e)
            return failed(e, false);
    }
    const QString target = copyPath(id);
    QString setAside;
    // The former copy is kept beside the target, with ".BAK" in place of the last four characters;
    // a new name keeps nothing aside.
    if (existing)
        setAside = target.left(target.size() - 4) + QStringLiteral(".BAK");
    // The current main file is checked and compacted into the numbered copy.
    if (DbError e = replaceFiles({Replacement{dataFilePath(FileName::Main), DataFile::Main, target, setAside}}); e)
        return failed(e, false);
    if (!existing) {
        Database index;
        DbError e = openDataFile(index, FileName::SavedIndex);
        // The row is inserted only after the open succeeds; e holds whichever of the two steps
        // failed.
        if (!e)
            e = index.exec(QStringLiteral("INSERT INTO ALL_TABLES_NAME (TABLE_ID, TABLE_NAME) VALUES (?, ?)"), {id, name});
        if (e) {
            // No copy stays without its name.
            index.close();
            QFile::remove(target);
            return failed(e, false);
        }
    }
    return MaintenanceResult::done(MaintenanceText::done());
}

MaintenanceResult load(const QString& rawName, const std::function<bool()>& confirm)
{
    const QString name = storedName(rawName);
    if (name.isEmpty())
        return MaintenanceResult::refused(emptyNameText());
    int id = 0;
    if (DbError e = findId(name, id); e)
        return failed(e, true);
    // No row under this name means there is nothing to load.
    if (id == 0)
        return MaintenanceResult::refused(notSavedText());
    if (!(confirm && confirm()))
        return MaintenanceResult::cancelled();
    const QString main = dataFilePath(FileName::Main);
    // The copy replaces the main file, and the former main file is kept under SetAsideMainFile.
    if (DbError e = replaceFiles({Replacement{copyPath(id), DataFile::Main, main, dataFilePath(SetAsideMainFile)}});
        e)
        return failed(e, true);
    // By this point the main file has already been replaced, so a failure here still leaves the
    // loaded timetable in place.
    if (DbError e = reloadProgramValues(); e)
        return failed(e, true);
    return MaintenanceResult::done(MaintenanceText::done());
}

MaintenanceResult remove(const QString& rawName, const std::function<bool()>& confirm)
{
    const QString name = storedName(rawName);
    int id = 0;
    {
        Database index;
        if (DbError e = openDataFile(index, FileName::SavedIndex); e)
            return failed(e, false);
        // An empty name skips the lookup, and the lookup's own error is not returned, so both
        // cases reach the refusal below with id 0.
        if (!name.isEmpty())
            findId(index, name, id);
    }
    if (id == 0)
        return MaintenanceResult::refused(noChoiceText());
    if (!(confirm && confirm()))
        return MaintenanceResult::cancelled();
    // Failures here are passed over: a copy already gone is no error.
    QFile::remove(copyPath(id));
    // The row is deleted through a fresh connection after the file has been removed, and the
    // result is done whether or not the open or the delete succeeds.
    Database index;
    if (!openDataFile(index, FileName::SavedIndex))
        index.exec(QStringLiteral("DELETE FROM ALL_TABLES_NAME WHERE TABLE_ID = ?"), {id});
    return MaintenanceResult::done({});
}

}  // namespace SavedTimetables
