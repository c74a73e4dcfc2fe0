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

// A value as the file of rows not moved shows it: one line, tabs and line
// breaks written out.
QString unmovedValue(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("NULL");
    QString text = v.toString();
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    text.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return text;
}

// Copies what can be read of one table and what the new file accepts. Rows
// that can't be read are counted; rows read but refused (a rule of the table,
// a duplicate key) are counted and written to `unmoved`, under the table's
// name and its columns.
TableLoss salvageTable(Database& db, const QString& table, const QStringList& columns, int& saved, QString& unmoved)
{
    TableLoss loss{table, 0, 0};
    QStringList quoted;
    for (const QString& c : columns)
        quoted << QLatin1Char('"') + c + QLatin1Char('"');
    const QString list = quoted.join(QLatin1Char(','));

    db.exec(QStringLiteral("SAVEPOINT salvage"));
    int changed = 0;
    if (!db.exec(QStringLiteral("INSERT INTO main.\"%1\" (%2) SELECT %2 FROM damaged.\"%1\"").arg(table, list), {},
                 &changed)) {
        db.exec(QStringLiteral("RELEASE salvage"));
        saved += changed;
        return loss;
    }
    db.exec(QStringLiteral("ROLLBACK TO salvage"));
    db.exec(QStringLiteral("RELEASE salvage"));

    // Row by row over the row numbers.
    const qint64 last = db.scalar(QStringLiteral("SELECT max(rowid) FROM damaged.\"%1\"").arg(table)).toLongLong();
    if (last <= 0) {
        loss.unread = -1;  // nothing can be counted: the table's contents are lost
        return loss;
    }
    const QString read = QStringLiteral("SELECT %1 FROM damaged.\"%2\" WHERE rowid = ?").arg(list, table);
    const QString insert = QStringLiteral("INSERT INTO main.\"%1\" (%2) VALUES (%3)")
                               .arg(table, list, QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    QStringList refused;
    for (qint64 id = 1; id <= last; ++id) {
        QList<QVariantList> rows;
        if (db.select(read, {id}, rows).failed()) {
            ++loss.unread;
            continue;
        }
        if (rows.isEmpty())
            continue;
        if (db.exec(insert, rows.first()).failed()) {
            ++loss.unmoved;
            QStringList values;
            for (const QVariant& v : rows.first())
                values << unmovedValue(v);
            refused << values.join(QLatin1Char('\t'));
        } else {
            ++saved;
        }
    }
    if (!refused.isEmpty())
        unmoved += table + QLatin1Char('\n') + columns.join(QLatin1Char('\t')) + QLatin1Char('\n')
            + refused.join(QLatin1Char('\n')) + QStringLiteral("\n\n");
    return loss;
}

}  // namespace

RepairReport repair(const QString& path, DataFile kind)
{
    RepairReport report;
    QString unmoved;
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
        {
            Transaction tx(db);
            for (const QString& table : tables) {
                const QStringList target = columnsOf(db, QStringLiteral("main"), table);
                const QStringList source = columnsOf(db, QStringLiteral("damaged"), table);
                QStringList common;
                for (const QString& c : target)
                    if (source.contains(c))
                        common << c;
                if (common.isEmpty()) {
                    report.losses << TableLoss{table, -1, 0};
                    continue;
                }
                const TableLoss loss = salvageTable(db, table, common, report.rowsSaved, unmoved);
                if (loss.unread != 0 || loss.unmoved != 0)
                    report.losses << loss;
            }
            // The program needs its general-information row: an empty one
            // stands in for one that could not be moved (the report says so).
            if (kind == DataFile::Main
                && db.scalar(QStringLiteral("SELECT count(*) FROM main.INITIAL_SCHOOL_VALUE")).toInt() == 0)
                db.exec(QStringLiteral("INSERT INTO main.INITIAL_SCHOOL_VALUE DEFAULT VALUES"));
            if (DbError e = tx.commit(); e) {
                report.error = e;
                db.close();
                QFile::remove(fresh);
                return report;
            }
        }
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
    // The rows read but not moved are kept where the user is told to look.
    if (!unmoved.isEmpty()) {
        report.unmovedRows = freeName(path + QStringLiteral(".UNMOVED.txt"));
        QFile out(report.unmovedRows);
        if (!out.open(QIODevice::WriteOnly) || out.write(unmoved.toUtf8()) < 0 || !out.flush()) {
            out.close();
            QFile::remove(report.unmovedRows);
            QFile::remove(fresh);
            report.error = DbError::make(EngineError::DiskError, report.unmovedRows);
            report.unmovedRows.clear();
            return report;
        }
    }
    // The damaged original is set aside by a copy, so the file's name never
    // stands empty; the rename over it is atomic.
    report.damagedCopy = freeName(path + QStringLiteral(".DAMAGED"));
    std::error_code ec;
    if (!QFile::copy(path, report.damagedCopy)) {
        QFile::remove(fresh);
        if (!report.unmovedRows.isEmpty())
            QFile::remove(report.unmovedRows);
        report.unmovedRows.clear();
        report.error = DbError::make(EngineError::DiskError, path);
        report.damagedCopy.clear();
        return report;
    }
    std::filesystem::rename(QFile::encodeName(fresh).toStdString(), QFile::encodeName(path).toStdString(), ec);
    if (ec) {
        QFile::remove(fresh);
        QFile::remove(report.damagedCopy);
        if (!report.unmovedRows.isEmpty())
            QFile::remove(report.unmovedRows);
        report.unmovedRows.clear();
        report.damagedCopy.clear();
        report.error = DbError::make(EngineError::DiskError, path);
    }
    return report;
}

QString reportText(const QString& fileName, const RepairReport& report)
{
    QString text = QStringLiteral("تبين أن ملف البيانات %1 كان تالفا وقد تم اصلاحه").arg(fileName)
        + QStringLiteral("\nحفظت النسخة التالفة من الملف باسم:\n") + report.damagedCopy;
    if (report.complete())
        return text + QStringLiteral("\nتم نقل جميع السجلات إلى الملف المصلح");
    text += QStringLiteral("\nلم يتم نقل جميع السجلات إلى الملف المصلح"
                           " (الجدول: سجلات تعذرت قراءتها، سجلات لم تقبلها قواعد الجدول):");
    for (const TableLoss& loss : report.losses)
        text += QStringLiteral("\n%1: %2، %3")
                    .arg(loss.table, loss.unread < 0 ? QStringLiteral("?") : QString::number(loss.unread))
                    .arg(loss.unmoved);
    if (!report.unmovedRows.isEmpty())
        text += QStringLiteral("\nحفظت السجلات التي قرئت ولم تنقل في الملف:\n") + report.unmovedRows;
    return text;
}

}  // namespace FileRepair
