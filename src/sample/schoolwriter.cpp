/*
 * Writes a generated school into a folder's main data file, but only when that file holds no data
 * yet. writeSchool ensures the data files exist, opens the main file and asks mainFileHoldsData
 * whether any table has rows. It then runs writeRows inside one transaction and passes the commit
 * result on to ChangeNotice. writeRows inserts the groups, courses, grades and teachers first and
 * keeps the numbers the database gives them. The rows that refer to those records look the numbers
 * up by list index. The first failing statement ends the write and its error is returned before
 * commit is reached.
 */
#include "sample/schoolwriter.h"

#include <QDir>
#include <QStringList>

#include "core/yesno.h"
#include "sample/school.h"
#include "shell/shellactions.h"
#include "shell/changenotice.h"
#include "store/database.h"
#include "store/datafiles.h"
#include "store/schema.h"

namespace {

using ShellActions::MaxTeacherNumber;

// n question marks joined by ", ", so 3 gives "?, ?, ?" and 0 gives an empty string.
QString placeholders(int n)
{
    QStringList marks;
    for (int i = 0; i < n; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

// One stored yes/no per slot from 1 to Schema::SlotCount, in slot order, which must match the
// order of the slot columns named in the statement.
void appendMarks(QVariantList& values, const SlotMarks& marks)
{
    for (int slot = 1; slot <= Schema::SlotCount; ++slot)
        values << storedYesNo(marks[slot]);
}

// Inserts a row and hands back the number the counter gave it.
DbError insert(Database& db, const QString& sql, const QVariantList& values, qint64* id = nullptr)
{
    if (DbError e = db.exec(sql, values); e)
        return e;
    // The counter's number is read only when the caller asks for it.
    if (id)
        *id = db.lastInsertId();
    return {};
}

DbError writeRows(Database& db, const School& school)
{
    const SchoolTexts& t = school.texts;
    int changed = 0;
    // The general-information row must already exist; it is updated, and changed receives how many
    // rows the update touched.
    if (DbError e = db.exec(QStringLiteral("UPDATE INITIAL_SCHOOL_VALUE SET SCHOOL_DESC = ?, YEAR_NAME = ?"
                                           ", SCHOOL_MANEGER = ?, L_1 = ?, L_2 = ?, L_3 = ?, L_4 = ?"
                                           ", SCHOOL_MAX_DAY = ?, SCHOOL_MAX_CLASS = ?, StartDayName = ?, TIMER_RING = ?"),
                            {t.schoolName, t.yearName, t.principal, t.country, t.ministry, t.area, t.centre,
                             school.days, school.periods, school.startDay, school.timerRing},
                            &changed);
        e)
        return e;
    if (changed == 0)
        return DbError::make(EngineError::MissingValue, QStringLiteral("INITIAL_SCHOOL_VALUE has no row"));

    for (const BellTime& bell : school.bells) {
        if (DbError e = insert(db, QStringLiteral("INSERT INTO TIME_SETUP (TIME_SET, TIME_DES) VALUES (?, ?)"),
                               {bell.time, bell.text});
            e)
            return e;
    }

    // Groups are numbered from 1 in list order, which is why teachers store group + 1.
    for (int i = 0; i < school.groups.size(); ++i) {
        if (DbError e = insert(db,
                               QStringLiteral("INSERT INTO TEACHER_GROUP (TEACHER_GROUP_NO, TEACHER_GROUP_NAME"
                                              ", TEACHER_ORDER) VALUES (?, ?, ?)"),
                               {i + 1, school.groups[i], i + 1});
            e)
            return e;
    }

    // Database numbers by course index, used for the grades' courses.
    QList<qint64> courseNo;
    for (const QString& name : school.courses) {
        qint64 id = 0;
        if (DbError e = insert(db, QStringLiteral("INSERT INTO COURSE (COURSE_NAME) VALUES (?)"), {name}, &id); e)
            return e;
        courseNo << id;
    }

    QList<qint64> yearNo;
    for (const SchoolGrade& g : school.grades) {
        // Fourteen values, matching the fourteen columns. All six day lengths are stored whatever
        // the number of days, and IN_SCHOOL is always yes. The placeholder count is taken from the
        // list itself.
        QVariantList values{g.name, g.shortName};
        for (int d = 0; d < 6; ++d)
            values << g.dayPeriods[d];
        values << StoredYes << g.sections << storedYesNo(g.rest1) << g.class1 << storedYesNo(g.rest2) << g.class2;
        qint64 id = 0;
        if (DbError e = insert(db,
                               QStringLiteral("INSERT INTO YEARS (YEAR_NAME, YEAR_SHORT_NAME, DAY_1, DAY_2, DAY_3"
                                              ", DAY_4, DAY_5, DAY_6, IN_SCHOOL, FASEL_COUNT, REST_1, CLASS_1"
                                              ", REST_2, CLASS_2) VALUES (%1)")
                                   .arg(placeholders(static_cast<int>(values.size()))),
                               values, &id);
            e)
            return e;
        yearNo << id;
    }

    QList<qint64> teacherNo;
    const QStringList teacherColumns = Schema::teacherEnteredColumns();
    const QString teacherSql = QStringLiteral("INSERT INTO TEACHERS (%1, %2) VALUES (%3)")
                                   .arg(teacherColumns.join(QStringLiteral(", ")),
                                        Schema::slotColumnList(QStringLiteral("TE_")),
                                        placeholders(static_cast<int>(teacherColumns.size()) + Schema::SlotCount));
    for (const SchoolTeacher& t : school.teachers) {
        QVariantList values{t.name, t.shortName, t.group + 1, t.load, t.maxInDay, t.maxTogether};
        appendMarks(values, t.suits);
        qint64 id = 0;
        if (DbError e = insert(db, teacherSql, values, &id); e)
            return e;
        // The construction reads teacher numbers from two characters of a cell.
        if (id > MaxTeacherNumber)
            return DbError::make(EngineError::Unknown, QStringLiteral("teacher number %1 is above %2")
                                                             .arg(id)
                                                             .arg(MaxTeacherNumber));
        teacherNo << id;
    }

    const QString courseSql = QStringLiteral("INSERT INTO COURSE_IN_SCHOOL (YEAR_NO, COURSE_NO, COURSE_NAME"
                                             ", COURSE_COUNT, NASAT_COUSRE, COURSE_TOGATHER, TOGATHER_NUMBER, %1)"
                                             " VALUES (%2)")
                                  .arg(Schema::slotColumnList(QStringLiteral("C_")), placeholders(7 + Schema::SlotCount));
    for (int g = 0; g < school.grades.size(); ++g) {
        for (const SchoolGradeCourse& c : school.grades[g].courses) {
            // Each grade's course stores both the course's database number and its name.
            QVariantList values{yearNo[g], courseNo[c.course], school.courses[c.course], c.count,
                                storedYesNo(c.activity), storedYesNo(c.together()), c.togetherNumber};
            appendMarks(values, c.allowed);
            if (DbError e = insert(db, courseSql, values); e)
                return e;
        }
    }

    for (const SchoolAssignment& a : school.assignments) {
        if (DbError e = insert(db,
                               QStringLiteral("INSERT INTO TEACHER_COURSE (TEACHER_NO, YEAR, FASEL, COURSE"
                                              ", COURSE_NASAT, COURSE_COUNT) VALUES (?, ?, ?, ?, ?, ?)"),
                               {teacherNo[a.teacher], yearNo[a.grade], a.activity ? 0 : a.section,
                                school.courses[a.course], storedYesNo(a.activity), school.countOf(a)});
            e)
            return e;
    }
    return {};
}

}  // namespace

DbError mainFileHoldsData(Database& db, bool* holds)
{
    // Every table an entered school or a result fills; INITIAL_SCHOOL_VALUE is left out because
    // writeRows needs its row to exist.
    static const QStringList tables = {
        QStringLiteral("TIME_SETUP"),       QStringLiteral("YEARS"),          QStringLiteral("COURSE"),
        QStringLiteral("TEACHER_GROUP"),    QStringLiteral("TEACHERS"),       QStringLiteral("COURSE_IN_SCHOOL"),
        QStringLiteral("TEACHER_COURSE"),   QStringLiteral("FASEL_FINAL"),    QStringLiteral("TEACHER_FINAL"),
        QStringLiteral("FASEL_FINAL_HAND"), QStringLiteral("TEACHER_FINAL_HAND"), QStringLiteral("WAIT_TABLE"),
    };
    *holds = false;
    // Stops at the first table that has a row. On an error, holds stays false and the error is
    // returned.
    for (const QString& table : tables) {
        DbError e;
        const QVariant any = db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1)").arg(table), {}, &e);
        if (e)
            return e;
        if (any.toInt() != 0) {
            *holds = true;
            return {};
        }
    }
    return {};
}

DbError writeSchool(const QString& folder, const School& school)
{
    // Creates any data file the folder lacks before the main file is opened.
    if (DbError e = ensureDataFiles(folder); e)
        return e;
    Database db;
    if (DbError e = db.open(QDir(folder).filePath(FileName::Main)); e)
        return e;
    bool holds = false;
    if (DbError e = mainFileHoldsData(db, &holds); e)
        return e;
    if (holds)
        return DbError::make(EngineError::TargetExists,
                             QDir(folder).filePath(FileName::Main) + QStringLiteral(" already holds a school"));
    Transaction tx(db);
    if (tx.beginError())
        return tx.beginError();
    if (DbError e = writeRows(db, school); e)
        return e;
    // The commit's outcome goes through ChangeNotice for every table.
    return ChangeNotice::tellDone(tx.commit(), ChangeNotice::everyTable());
}
