#include "store/filerepair.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <filesystem>
#include <system_error>

#include "store/database.h"

namespace FileRepair {

DbError compact(const QString& source, const QString& target)
{
    if (QFileInfo::exists(target))
        return DbError::make(EngineError::TargetExists, target);
    Database db;
    if (DbError e = db.open(source); e)
        return e;
    // The engine resolves a relative name against its own working folder: hand it the whole path.
    return db.exec(QStringLiteral("VACUUM INTO ?"), {QFileInfo(target).absoluteFilePath()});
}

namespace {

QString freeName(const QString& base)
{
    QString name = base;
    for (int i = 1; QFileInfo::exists(name); ++i)
        name = base + QString::number(i);
    return name;
}

QStringList tableNames(Database& db)
{
    QList<QVariantList> rows;
    db.select(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"
                             " AND name NOT LIKE 'sqlite_%' ORDER BY name"),
              {}, rows);
    QStringList names;
    for (const QVariantList& r : rows)
        names << r.value(0).toString();
    return names;
}

QStringList columnsOf(Database& db, const QString& schema, const QString& table)
{
    QList<QVariantList> rows;
    db.select(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"), {table, schema}, rows);
    QStringList names;
    for (const QVariantList& r : rows)
        names << r.value(0).toString();
    return names;
}

// Copies what can be read of one table; returns the number of rows that could not be.
int salvageTable(Database& db, const QString& table, const QStringList& columns, int& saved)
{
    QStringList quoted;
    for (const QString& c : columns)
        quoted << QLatin1Char('"') + c + QLatin1Char('"');
    const QString list = quoted.join(QLatin1Char(','));
    const QString insert = QStringLiteral("INSERT OR IGNORE INTO main.\"%1\" (%2) ").arg(table, list);

    int changed = 0;
    if (!db.exec(insert + QStringLiteral("SELECT %1 FROM damaged.\"%2\"").arg(list, table), {}, &changed)) {
        saved += changed;
        return 0;
    }
    // The table cannot be read whole: walk it row by row over the row numbers.
    db.exec(QStringLiteral("DELETE FROM main.\"%1\"").arg(table));
    const qint64 last = db.scalar(QStringLiteral("SELECT max(rowid) FROM damaged.\"%1\"").arg(table)).toLongLong();
    int lost = 0;
    if (last <= 0)
        return 1;  // nothing can be counted: at least the table's contents are lost
    const QString one = insert + QStringLiteral("SELECT %1 FROM damaged.\"%2\" WHERE rowid = ?").arg(list, table);
    for (qint64 id = 1; id <= last; ++id) {
        int n = 0;
        if (db.exec(one, {id}, &n).failed())
            ++lost;
        else
            saved += n;
    }
    return lost;
}

}  // namespace

RepairReport repair(const QString& path, DataFile kind)
{
    RepairReport report;
    const QString fresh = freeName(path + QStringLiteral(".REPAIR"));
    if (DbError e = Schema::createFile(fresh, kind); e) {
        report.error = e;
        return report;
    }
    {
        Database db;
        if (DbError e = db.open(fresh); e) {
            report.error = e;
            QFile::remove(fresh);
            return report;
        }
        if (DbError e = db.exec(QStringLiteral("ATTACH DATABASE ? AS damaged"), {path}); e) {
            report.error = e;
            db.close();
            QFile::remove(fresh);
            return report;
        }
        db.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
        const QStringList tables = tableNames(db);
        DbError readable;
        db.scalar(QStringLiteral("SELECT count(*) FROM damaged.sqlite_master"), {}, &readable);
        if (readable) {
            report.error = readable;
            db.close();
            QFile::remove(fresh);
            return report;
        }
        // The general-information row of a new file gives way to the salvaged one.
        if (kind == DataFile::Main)
            db.exec(QStringLiteral("DELETE FROM main.INITIAL_SCHOOL_VALUE"));
        for (const QString& table : tables) {
            const QStringList target = columnsOf(db, QStringLiteral("main"), table);
            const QStringList source = columnsOf(db, QStringLiteral("damaged"), table);
            QStringList common;
            for (const QString& c : target)
                if (source.contains(c))
                    common << c;
            if (common.isEmpty()) {
                report.lost << table;
                continue;
            }
            const int lost = salvageTable(db, table, common, report.rowsSaved);
            if (lost > 0)
                report.lost << QStringLiteral("%1: %2").arg(table).arg(lost);
        }
        if (kind == DataFile::Main
            && db.scalar(QStringLiteral("SELECT count(*) FROM main.INITIAL_SCHOOL_VALUE")).toInt() == 0)
            db.exec(QStringLiteral("INSERT INTO main.INITIAL_SCHOOL_VALUE DEFAULT VALUES"));
        db.exec(QStringLiteral("DETACH DATABASE damaged"));
    }
    // The fresh file must be sound before it takes the damaged one's place.
    {
        Database check;
        DbError e = check.open(fresh);
        if (!e)
            e = check.verify(Database::Check::Full);
        if (e) {
            check.close();
            QFile::remove(fresh);
            report.error = e;
            return report;
        }
    }
    // The damaged original is set aside by a copy, so the file's name never
    // stands empty; the rename over it is atomic.
    report.damagedCopy = freeName(path + QStringLiteral(".DAMAGED"));
    std::error_code ec;
    if (!QFile::copy(path, report.damagedCopy)) {
        QFile::remove(fresh);
        report.error = DbError::make(EngineError::DiskError, path);
        report.damagedCopy.clear();
        return report;
    }
    std::filesystem::rename(QFile::encodeName(fresh).toStdString(), QFile::encodeName(path).toStdString(), ec);
    if (ec) {
        QFile::remove(fresh);
        QFile::remove(report.damagedCopy);
        report.damagedCopy.clear();
        report.error = DbError::make(EngineError::DiskError, path);
    }
    return report;
}

QString reportText(const QString& fileName, const RepairReport& report)
{
    QString text = QStringLiteral("تبين أن ملف البيانات %1 كان تالفا وقد تم اصلاحه").arg(fileName)
        + QStringLiteral("\nحفظت النسخة التالفة من الملف باسم:\n") + report.damagedCopy;
    if (report.lost.isEmpty())
        text += QStringLiteral("\nتم نقل جميع السجلات إلى الملف المصلح");
    else
        text += QStringLiteral("\nتعذرت قراءة بعض السجلات من الجداول التالية (الجدول: عدد السجلات المفقودة):\n")
            + report.lost.join(QLatin1Char('\n'));
    return text;
}

}  // namespace FileRepair
