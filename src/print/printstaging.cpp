/*
 * Copies chosen timetables from the main file into the print file for a report. Sources::load
 * reads the class, teacher and waiting roster rows with their slot cells. It also builds lookups
 * from class ID to FASEL_DESC and from teacher number to short name. Inside one transaction on the
 * print file, stage empties both staging tables and writes one header row. It then writes one
 * TABLE_PRINT row per school day for each key in order, with the TE_ and C_ columns filled by
 * fillDay. entries and the two caption functions feed the picking lists.
 */
#include "print/printstaging.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include "core/cellcode.h"
#include "core/days.h"
#include "core/slot.h"
#include "store/database.h"
#include "store/datafiles.h"
#include "store/programvalues.h"
#include "store/schema.h"

namespace PrintStaging {

namespace {

// Written into a teacher's free period that a waiting roster assigns. It is the same text
// entries() builds for waiting rows.
const QString WaitingPrefix = QStringLiteral("منتظر ");

// A source row: its heading and its 60 slot cells.
struct SourceRow {
    QString heading;
    QList<Cell> cells;   // index = slot code - 1
};

// The TE_ slot columns as one list for the SELECTs below, in the order cellsOf reads them.
QString slotColumns()
{
    return Schema::slotColumnList(QStringLiteral("TE_"));
}

// Reads SlotCount values starting at column `first`. The caller's SELECT must put the slot columns
// last and in order, so that index i is slot code i + 1.
QList<Cell> cellsOf(const QSqlQuery& q, int first)
{
    QList<Cell> cells;
    for (int i = 0; i < Schema::SlotCount; ++i)
        cells << Cell::fromValue(q.value(first + i));
    return cells;
}

// The number in the first five characters; false when there is none.
bool numberOf(const Cell& cell, int& number)
{
    // A null cell has no number, so it reads as false before readNumber is asked.
    return !cell.isNull() && cell.readNumber(number);
}

// One printed day: te holds the upper text and c the other party. Both are indexed by period - 1
// and sized for the most periods a day may have.
struct DayRow {
    QVariant te[Slot::PeriodsPerDayMax];
    QVariant c[Slot::PeriodsPerDayMax];
};

// A null QVariant typed as a string. Unused TE_ and C_ columns are bound as a text-typed NULL, and
// lookups fall back to it.
const QVariant Null = QVariant(QMetaType(QMetaType::QString));

}  // namespace

QString availableCaption(PrintMode mode)
{
    switch (mode) {
    case PrintMode::Teachers:
        return QStringLiteral("أسماء المدرسين الموجودين");
    case PrintMode::Classes:
        return QStringLiteral(" أسماء الفصول الموجودة");
    case PrintMode::Waiting:
        return QStringLiteral("جداول الانتظار الموجودة");
    }
    return {};
}

QString selectedCaption(PrintMode mode)
{
    switch (mode) {
    case PrintMode::Teachers:
        return QStringLiteral("قائمة المدرسين المختا رين");
    case PrintMode::Classes:
        return QStringLiteral("قائمة الفصول المختا رة");
    case PrintMode::Waiting:
        return QStringLiteral("جداول الانتظار المختارة ");
    }
    return {};
}

// Clears `out` first, so it stays empty when the select fails. The SQL builds the shown text; for
// example, grade G with class number 3 reads as "G (3 )".
DbError entries(Database& main, PrintMode mode, QList<PrintEntry>& out)
{
    out.clear();
    QList<QVariantList> rows;
    QString sql;
    switch (mode) {
    case PrintMode::Teachers:
        sql = QStringLiteral("SELECT TEACHER_NAME, TEACHER_NO FROM TEACHER_FINAL ORDER BY rowid");
        break;
    case PrintMode::Classes:
        sql = QStringLiteral("SELECT YEAR_NAME || ' (' || FASEL_NO || ' )', ID FROM FASEL_FINAL ORDER BY rowid");
        break;
    case PrintMode::Waiting:
        sql = QStringLiteral("SELECT 'منتظر ' || WAIT_ID, WAIT_ID FROM WAIT_TABLE ORDER BY rowid");
        break;
    }
    if (DbError e = main.select(sql, {}, rows); e)
        return e;
    for (const QVariantList& r : rows)
        out << PrintEntry{r[0].toString(), r[1].toLongLong()};
    return {};
}

namespace {

// Reads the source rows of a mode by key, and the lookups its cells need.
class Sources {
public:
    // Holds a reference to the open main database, which must outlive this object.
    explicit Sources(Database& main) : m_main(main) {}

    DbError load()
    {
        // One query object is reused for all three SELECTs.
        QSqlQuery q(m_main.handle());
        if (DbError e = m_main.query(q, QStringLiteral("SELECT ID, FASEL_DESC, YEAR_NAME, FASEL_NO, %1 FROM FASEL_FINAL"
                                                       " ORDER BY rowid")
                                            .arg(slotColumns()));
            e)
            return e;
        while (q.next()) {
            const qint64 id = q.value(0).toLongLong();
            // A duplicate class ID keeps its first row in rowid order, for both the description
            // lookup and the timetable.
            if (m_faselDesc.contains(id))
                continue;
            m_faselDesc.insert(id, q.value(1));
            m_classes.insert(id, {QStringLiteral("جدول الفصل :ـ  ") + q.value(2).toString() + QStringLiteral(" ( ")
                                      + q.value(3).toString() + QStringLiteral(" ) ") + QStringLiteral("ـ"),
                                  cellsOf(q, 4)});
        }
        if (DbError e = m_main.query(q, QStringLiteral("SELECT TEACHER_NO, TEACHER_SHORT_NAME, TEACHER_NAME, %1"
                                                       " FROM TEACHER_FINAL ORDER BY rowid")
                                            .arg(slotColumns()));
            e)
            return e;
        while (q.next()) {
            const qint64 no = q.value(0).toLongLong();
            // A duplicate teacher number likewise keeps its first row.
            if (m_shortName.contains(no))
                continue;
            m_shortName.insert(no, q.value(1));
            m_teachers.insert(no, {QStringLiteral("جدول المدرس :ـ  ") + q.value(2).toString(), cellsOf(q, 3)});
        }
        if (DbError e = m_main.query(q, QStringLiteral("SELECT WAIT_ID, %1 FROM WAIT_TABLE ORDER BY rowid")
                                            .arg(slotColumns()));
            e)
            return e;
        while (q.next()) {
            const qint64 id = q.value(0).toLongLong();
            // Every roster row goes into m_waitOrder, duplicates included, for the standby pass in
            // fillDay. Only the first row per ID is kept for printing the roster itself.
            const SourceRow row{QStringLiteral("جدول الانتظار :ـ  منتظر ") + QString::number(id), cellsOf(q, 1)};
            m_waitOrder << qMakePair(id, row.cells);
            if (!m_waits.contains(id))
                m_waits.insert(id, row);
        }
        return {};
    }

    // Any mode other than Teachers or Classes reads the rosters. The result points into the hash
    // and stays valid while this object lives and is not reloaded; it is nullptr for an absent
    // key.
    const SourceRow* find(PrintMode mode, qint64 key) const
    {
        const QHash<qint64, SourceRow>& rows =
            mode == PrintMode::Teachers ? m_teachers : mode == PrintMode::Classes ? m_classes : m_waits;
        const auto it = rows.constFind(key);
        return it == rows.constEnd() ? nullptr : &*it;
    }

    // Fills one day row of timetable `row` by the mode's rule.
    void fillDay(PrintMode mode, qint64 key, const SourceRow& row, int day, int periods, DayRow& out) const
    {
        for (int p = 1; p <= periods; ++p) {
            // slotOf takes a zero-based day and a one-based period and yields a one-based slot
            // code, hence the -1 for the list index.
            const Cell& cell = row.cells[slotOf(day, p) - 1];
            int number = 0;
            switch (mode) {
            case PrintMode::Teachers:
                // Teachers show only lessons: the course above and the class description below. A
                // number of -1 prints a blank below instead of a lookup. An unknown class number,
                // or 0 when no number can be read, leaves C_ null.
                if (!cell.isLesson())
                    break;
                out.te[p - 1] = cell.course();
                if (numberOf(cell, number) && number == -1)
                    out.c[p - 1] = QStringLiteral(" ");
                else
                    out.c[p - 1] = m_faselDesc.value(number, Null);
                break;
            case PrintMode::Classes:
                // Classes show any non-null cell, with the teacher's short name below under the
                // same -1 rule.
                if (cell.isNull())
                    break;
                out.te[p - 1] = cell.course();
                if (numberOf(cell, number) && number == -1)
                    out.c[p - 1] = QStringLiteral(" ");
                else
                    out.c[p - 1] = m_shortName.value(number, Null);
                break;
            case PrintMode::Waiting:
                // Rosters show only the course text; C_ stays null.
                if (!cell.isNull())
                    out.te[p - 1] = cell.course();
                break;
            }
        }
        if (mode != PrintMode::Teachers)
            return;
        // The teacher's standby duties in free periods: a lesson wins, and of
        // two rosters the first in stored order. The teacher is known by the
        // number in the code, never by the short name.
        for (const auto& [waitId, cells] : m_waitOrder) {
            for (int p = 1; p <= periods; ++p) {
                int number = 0;
                // Example: rosters 5 and 9, in that stored order, both name teacher 12 in a period
                // where the teacher has no lesson. The first pass fills the cell with the prefix
                // and 5. The second pass finds it no longer null and leaves it.
                if (out.te[p - 1].isNull() && numberOf(cells[slotOf(day, p) - 1], number) && number == key)
                    out.te[p - 1] = WaitingPrefix + QString::number(waitId);
            }
        }
    }

private:
    Database& m_main;
    // Class ID to FASEL_DESC, the text under a teacher's lesson.
    QHash<qint64, QVariant> m_faselDesc;
    // Teacher number to short name, the text under a class's lesson.
    QHash<qint64, QVariant> m_shortName;
    QHash<qint64, SourceRow> m_classes;
    QHash<qint64, SourceRow> m_teachers;
    QHash<qint64, SourceRow> m_waits;
    // Every roster row in stored order, duplicates included, read by the standby pass.
    QList<QPair<qint64, QList<Cell>>> m_waitOrder;
};

}  // namespace

DbError stage(Database& main, Database& print, PrintMode mode, const QList<qint64>& keys)
{
    // All sources are read before the transaction begins, so a failed read leaves the print file
    // untouched.
    Sources sources(main);
    if (DbError e = sources.load(); e)
        return e;
    Transaction tx(print);
    if (tx.beginError())
        return tx.beginError();
    // Both tables are emptied even for an empty key list, so the report then finds nothing to
    // print.
    for (const char* table : {"TABLE_PRINT", "TABLE_PRINT_GENERAL"}) {
        if (DbError e = print.exec(QStringLiteral("DELETE FROM ") + QLatin1String(table)); e)
            return e;
    }
    // The single header row is written only when there is something to stage.
    if (!keys.isEmpty()) {
        const ProgramValues& v = programValues();
        if (DbError e = print.exec(
                QStringLiteral("INSERT INTO TABLE_PRINT_GENERAL (SCHOOL_NUMBER, SCHOOL_MANEGER, SCHOOL_NAME, YEAR_NAME"
                               ", SCHOOL_MAIN_1, SCHOOL_MAIN_2, SCHOOL_MAIN_3, SCHOOL_MAIN_4)"
                               " VALUES (1, ?, ?, ?, ?, ?, ?, ?)"),
                {v.schoolManeger, v.schoolDesc, QStringLiteral("ـ ") + v.yearName + QStringLiteral(" ـ"), v.l1, v.l2,
                 v.l3, v.l4});
            e)
            return e;
    }
    // The fixed columns come first: the running row id, the key's position, school number 1, the
    // heading and the day name. TE_1..TE_n and then C_1..C_n follow, with n = PeriodsPerDayMax.
    // Each row therefore binds 4 + 2n values, in the order the loops below append them.
    QString columns = QStringLiteral("iD, TEACHER_ID, SCHOOL_NUMBER, Name, DAY_NAME");
    QString marks = QStringLiteral("?, ?, 1, ?, ?");
    for (const char* prefix : {"TE_", "C_"}) {
        for (int p = 1; p <= Slot::PeriodsPerDayMax; ++p) {
            columns += QStringLiteral(", ") + QLatin1String(prefix) + QString::number(p);
            marks += QStringLiteral(", ?");
        }
    }
    const QString insert = QStringLiteral("INSERT INTO TABLE_PRINT (%1) VALUES (%2)").arg(columns, marks);
    const int days = programValues().schoolMaxDay;
    // Periods are capped at the DayRow size, so a larger setting cannot index past its arrays.
    const int periods = qMin(programValues().schoolMaxClass, int(Slot::PeriodsPerDayMax));
    int rowCounter = 1;
    // rowCounter numbers every inserted row across all keys, starting at 1. position counts keys,
    // skipped ones included. Example: keys 7, 99, 4 with 99 missing and 5 days give rows 1 to 10,
    // with TEACHER_ID 1 for key 7 and 3 for key 4.
    int position = 0;
    for (const qint64 key : keys) {
        ++position;
        const SourceRow* row = sources.find(mode, key);
        if (!row)
            continue;
        for (int d = 0; d < days; ++d) {
            DayRow day;
            // Every period starts null, so empty cells and periods beyond `periods` are stored as
            // NULL. fillDay uses this to tell free slots from filled ones.
            for (int p = 0; p < Slot::PeriodsPerDayMax; ++p)
                day.te[p] = day.c[p] = Null;
            sources.fillDay(mode, key, *row, d, periods, day);
            // dayNameOfNumber takes a one-based day.
            QVariantList args{rowCounter++, position, row->heading, dayNameOfNumber(d + 1)};
            for (const QVariant& t : day.te)
                args << t;
            for (const QVariant& c : day.c)
                args << c;
            if (DbError e = print.exec(insert, args); e)
                return e;
        }
    }
    // The commit's result is the result of the whole staging.
    return tx.commit();
}

// Opens both program-folder files; a failure opening either one returns its error before anything
// is staged.
DbError stageInProgramFolder(PrintMode mode, const QList<qint64>& keys)
{
    Database main;
    if (DbError e = openMainFile(main); e)
        return e;
    Database print;
    if (DbError e = openDataFile(print, FileName::Print); e)
        return e;
    return stage(main, print, mode, keys);
}

}  // namespace PrintStaging
