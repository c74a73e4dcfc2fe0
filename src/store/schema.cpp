#include "store/schema.h"

#include <iterator>

#include <QFileInfo>

#include "store/database.h"

namespace Schema {

// Does no range check; slotColumn("TE_", 12) gives "TE_12".
QString slotColumn(const QString& prefix, int slot)
{
    return prefix + QString::number(slot);
}

// Each definition starts with ", " so the whole string can follow a table's fixed columns. With
// SlotCount at 60, the result holds 60 definitions.
QString slotColumnDefs(const QString& prefix, const QString& type)
{
    QString s;
    for (int i = 1; i <= SlotCount; ++i)
        s += QStringLiteral(", ") + slotColumn(prefix, i) + QLatin1Char(' ') + type;
    return s;
}

// Unlike slotColumnDefs, this has no leading comma and no types, so it fits a SELECT or INSERT
// column list.
QString slotColumnList(const QString& prefix)
{
    QStringList names;
    for (int i = 1; i <= SlotCount; ++i)
        names << slotColumn(prefix, i);
    return names.join(QStringLiteral(", "));
}

namespace {

// Yes/no flags are integers. YesNo defaults to 0, and YesNoTrue defaults to -1, the value
// activityCounts tests for as a set flag.
const QString YesNo = QStringLiteral("INTEGER NOT NULL DEFAULT 0");
const QString YesNoTrue = QStringLiteral("INTEGER NOT NULL DEFAULT -1");

// A column's name and its SQL type, joined by teacherColumnDefs and teacherColumns.
struct ColumnDef {
    const char* name;
    const char* type;
};

// The entered teacher columns, then TEACHER_ALL (filled by the construction).
const ColumnDef TeacherColumnDefs[] = {
    {"TEACHER_NAME", "TEXT NOT NULL COLLATE ARABIC"},
    {"TEACHER_SHORT_NAME", "TEXT"},
    {"TEACHER_GROUP_NO", "INTEGER"},
    {"TEACHER_ALL_COURSE", "INTEGER NOT NULL DEFAULT 24"},
    {"TEACHER_MAX_IN_DAY", "INTEGER NOT NULL DEFAULT 5"},
    {"TEACHER_MAX_TOGETHER", "INTEGER NOT NULL DEFAULT 3"},
    {"TEACHER_ALL", "INTEGER NOT NULL DEFAULT 0"},
};
// The number of leading TeacherColumnDefs entries that are entered by hand. teacherEnteredColumns
// relies on it, so it must change with the array, and TEACHER_ALL must stay last.
constexpr int EnteredTeacherColumns = 6;

// The teacher columns shared by TEACHERS, its result copies and the renumbering scratch.
QString teacherColumnDefs(const QString& key, const QString& slotType)
{
    // Puts the caller's key definition first, then every named column, then the 60 TE_ slots.
    // TEACHERS passes YesNoTrue for the slots, while the final copies pass TEXT.
    QString s = key;
    for (const ColumnDef& c : TeacherColumnDefs)
        s += QStringLiteral(", ") + QLatin1String(c.name) + QLatin1Char(' ') + QLatin1String(c.type);
    return s + slotColumnDefs(QStringLiteral("TE_"), slotType);
}

QString finalSectionTable(const QString& name)
{
    // The table itself declares no key; the callers add a unique index on ID and a plain index on
    // YEAR_NO, FASEL_NO.
    return QStringLiteral("CREATE TABLE %1 (ID INTEGER NOT NULL, YEAR_NO INTEGER, FASEL_NO INTEGER"
                          ", YEAR_NAME TEXT COLLATE ARABIC, YEAR_SHORT_NAME TEXT, FASEL_DESC TEXT%2)")
        .arg(name, slotColumnDefs(QStringLiteral("TE_"), QStringLiteral("TEXT")));
}

// Index names are global in one file, so each carries its table: "TABLE.INDEX".
QString index(const QString& table, const QString& name, const QString& columns, bool unique = false)
{
    // The name is quoted because it holds a dot, which also lets a name like CHECK be used.
    // index("YEARS", "YEAR_NAME", "YEAR_NAME", true) gives CREATE UNIQUE INDEX "YEARS.YEAR_NAME"
    // ON YEARS (YEAR_NAME).
    return QStringLiteral("CREATE %1INDEX \"%2.%3\" ON %2 (%4)")
        .arg(unique ? QStringLiteral("UNIQUE ") : QString(), table, name, columns);
}

// The saved queries of the data reports. A row's weekly count is its grade's
// COURSE_IN_SCHOOL.COURSE_COUNT (what the construction copies into
// TEACHER_COURSE), else the stored one: activity rows hold 0 until a run.
// TEACHER_REPORT lists every teacher, one without assignments on a row of his
// own with no course. FASEL_REPORT lists each section's courses with the
// grade's activities in every section, each activity once with the names of
// all its teachers, so that a section's rows add up to its week.
QStringList reportViews()
{
    // This correlated subquery names the outer alias C, so each view must alias TEACHER_COURSE as
    // C. When no grade row matches, or its count is NULL, COALESCE falls back to the row's stored
    // count.
    const QString count = QStringLiteral(
        "COALESCE((SELECT S.COURSE_COUNT FROM COURSE_IN_SCHOOL AS S"
        " WHERE S.YEAR_NO = C.YEAR AND S.COURSE_NAME = C.COURSE), C.COURSE_COUNT)");
    // In TEACHER_REPORT, the inner join sits inside the LEFT JOIN, so a teacher keeps a row with
    // NULL course fields when he has no assignments. In FASEL_REPORT, SECTIONS counts 1 up to
    // FASEL_COUNT for each grade (3 gives 1, 2, 3; 0 gives none). ACTIVITIES folds a grade's FASEL
    // 0 rows into one row per course. LESSONS tags ordinary lessons 0 and activities 1 and copies
    // each activity into every section, so a section's activities sort after its lessons.
    return {QStringLiteral(
                "CREATE VIEW TEACHER_REPORT AS SELECT T.TEACHER_NO, T.TEACHER_NAME, T.TEACHER_ALL_COURSE"
                ", C.COURSE, %1 AS COURSE_COUNT, Y.YEAR_NAME"
                ", CASE WHEN C.FASEL = 0 THEN 'نشاط' ELSE Y.YEAR_SHORT_NAME || ' / ' || C.FASEL END AS Expr1"
                " FROM TEACHERS AS T LEFT JOIN (TEACHER_COURSE AS C INNER JOIN YEARS AS Y ON C.YEAR = Y.YEAR_NO)"
                " ON C.TEACHER_NO = T.TEACHER_NO"
                " ORDER BY T.TEACHER_NAME COLLATE ARABIC, Y.YEAR_NO, C.FASEL, C.COURSE COLLATE ARABIC")
                .arg(count),
            QStringLiteral(
                "CREATE VIEW FASEL_REPORT AS WITH RECURSIVE"
                " SECTIONS (YEAR_NO, FASEL) AS (SELECT YEAR_NO, 1 FROM YEARS WHERE FASEL_COUNT >= 1"
                " UNION ALL SELECT S.YEAR_NO, S.FASEL + 1 FROM SECTIONS AS S INNER JOIN YEARS AS Y"
                " ON S.YEAR_NO = Y.YEAR_NO WHERE S.FASEL < Y.FASEL_COUNT),"
                " ACTIVITIES (YEAR_NO, COURSE, COURSE_COUNT, TEACHER_NAME) AS (SELECT YEAR, COURSE"
                ", MAX(COURSE_COUNT), GROUP_CONCAT(TEACHER_NAME, '، ') FROM (SELECT C.YEAR, C.COURSE"
                ", %1 AS COURSE_COUNT, T.TEACHER_NAME FROM TEACHER_COURSE AS C INNER JOIN TEACHERS AS T"
                " ON C.TEACHER_NO = T.TEACHER_NO WHERE C.FASEL = 0 ORDER BY T.TEACHER_NAME COLLATE ARABIC)"
                " GROUP BY YEAR, COURSE),"
                " LESSONS (YEAR_NO, FASEL, ACTIVITY, COURSE, COURSE_COUNT, TEACHER_NAME) AS ("
                "SELECT C.YEAR, C.FASEL, 0, C.COURSE, %1, T.TEACHER_NAME"
                " FROM TEACHER_COURSE AS C INNER JOIN TEACHERS AS T ON C.TEACHER_NO = T.TEACHER_NO"
                " WHERE C.FASEL <> 0"
                " UNION ALL SELECT S.YEAR_NO, S.FASEL, 1, A.COURSE, A.COURSE_COUNT, A.TEACHER_NAME"
                " FROM SECTIONS AS S INNER JOIN ACTIVITIES AS A ON S.YEAR_NO = A.YEAR_NO)"
                " SELECT Y.YEAR_NO, Y.YEAR_NAME, Y.YEAR_SHORT_NAME || ' / ' || L.FASEL AS Expr1"
                ", L.COURSE, L.COURSE_COUNT, L.TEACHER_NAME"
                " FROM LESSONS AS L INNER JOIN YEARS AS Y ON L.YEAR_NO = Y.YEAR_NO"
                " ORDER BY Y.YEAR_NO, L.FASEL, L.ACTIVITY, L.COURSE COLLATE ARABIC")
                .arg(count)};
}

// Tables come before the indexes on them, YEARS and COURSE come before the tables that reference
// them, and the views come last.
QStringList mainStatements()
{
    QStringList s;
    // The CHECK ranges match the ranges loadProgramValues clamps to.
    s << QStringLiteral(
             "CREATE TABLE INITIAL_SCHOOL_VALUE (SCHOOL_DESC TEXT, YEAR_NAME TEXT, SCHOOL_MANEGER TEXT"
             ", L_1 TEXT, L_2 TEXT, L_3 TEXT, L_4 TEXT"
             ", SCHOOL_MAX_DAY INTEGER NOT NULL DEFAULT 5 CHECK (SCHOOL_MAX_DAY BETWEEN 1 AND 6)"
             ", SCHOOL_MAX_CLASS INTEGER NOT NULL DEFAULT 7 CHECK (SCHOOL_MAX_CLASS BETWEEN 1 AND 10)"
             ", StartDayName TEXT NOT NULL DEFAULT 'الأحد', TIMER_RING REAL NOT NULL DEFAULT 3)");

    // The unique index means no two rows share a TIME_SET.
    s << QStringLiteral("CREATE TABLE TIME_SETUP (ID INTEGER PRIMARY KEY AUTOINCREMENT"
                        ", TIME_SET TEXT NOT NULL, TIME_DES TEXT)")
      << index(QStringLiteral("TIME_SETUP"), QStringLiteral("TIME_SET"), QStringLiteral("TIME_SET"), true);

    // All six DAY_n columns are always made, whatever SCHOOL_MAX_DAY holds; its CHECK allows at
    // most 6.
    QString days;
    for (int d = 1; d <= 6; ++d)
        days += QStringLiteral(", DAY_%1 INTEGER NOT NULL DEFAULT 0").arg(d);
    // %2 makes IN_SCHOOL, REST_1 and REST_2 yes/no flags that default to 0.
    s << QStringLiteral("CREATE TABLE YEARS (YEAR_NO INTEGER PRIMARY KEY AUTOINCREMENT"
                        ", YEAR_NAME TEXT NOT NULL COLLATE ARABIC, YEAR_SHORT_NAME TEXT NOT NULL%1"
                        ", IN_SCHOOL %2, FASEL_COUNT INTEGER NOT NULL DEFAULT 0"
                        ", REST_1 %2, REST_2 %2, CLASS_1 INTEGER NOT NULL DEFAULT 0"
                        ", CLASS_2 INTEGER NOT NULL DEFAULT 0)")
             .arg(days, YesNo)
      << index(QStringLiteral("YEARS"), QStringLiteral("YEAR_NAME"), QStringLiteral("YEAR_NAME"), true)
      << index(QStringLiteral("YEARS"), QStringLiteral("YEAR_SHORT_NAME"), QStringLiteral("YEAR_SHORT_NAME"), true);

    s << QStringLiteral("CREATE TABLE COURSE (COURSE_NO INTEGER PRIMARY KEY AUTOINCREMENT"
                        ", COURSE_NAME TEXT NOT NULL COLLATE ARABIC)")
      << index(QStringLiteral("COURSE"), QStringLiteral("COURSE_NAME"), QStringLiteral("COURSE_NAME"), true);

    // With three unique indexes, no two groups share a number, a name or an order value.
    s << QStringLiteral("CREATE TABLE TEACHER_GROUP (TEACHER_GROUP_NO INTEGER NOT NULL"
                        ", TEACHER_GROUP_NAME TEXT NOT NULL COLLATE ARABIC, TEACHER_ORDER REAL NOT NULL)")
      << index(QStringLiteral("TEACHER_GROUP"), QStringLiteral("TEACHER_GROUP_NO"), QStringLiteral("TEACHER_GROUP_NO"), true)
      << index(QStringLiteral("TEACHER_GROUP"), QStringLiteral("TEACHER_GROUP_NAME"), QStringLiteral("TEACHER_GROUP_NAME"), true)
      << index(QStringLiteral("TEACHER_GROUP"), QStringLiteral("TEACHER_ORDER"), QStringLiteral("TEACHER_ORDER"), true);

    // The unique index on TEACHER_NAME refuses a second teacher with the same name.
    s << QStringLiteral("CREATE TABLE TEACHERS (%1)")
             .arg(teacherColumnDefs(QStringLiteral("TEACHER_NO INTEGER PRIMARY KEY AUTOINCREMENT"), YesNoTrue))
      << index(QStringLiteral("TEACHERS"), QStringLiteral("TEACHER_NAME"), QStringLiteral("TEACHER_NAME"), true);

    // Deleting a grade or a course deletes its rows here. Each grade holds a course once, by
    // number. The index on course name is not unique, and the C_ slots default to -1.
    s << QStringLiteral("CREATE TABLE COURSE_IN_SCHOOL (ID INTEGER PRIMARY KEY AUTOINCREMENT"
                        ", YEAR_NO INTEGER NOT NULL REFERENCES YEARS (YEAR_NO) ON DELETE CASCADE"
                        ", COURSE_NO INTEGER NOT NULL REFERENCES COURSE (COURSE_NO) ON DELETE CASCADE"
                        ", COURSE_NAME TEXT NOT NULL COLLATE ARABIC, COURSE_COUNT INTEGER NOT NULL DEFAULT 0"
                        ", NASAT_COUSRE %1, COURSE_TOGATHER %1, TOGATHER_NUMBER INTEGER NOT NULL DEFAULT 0%2)")
             .arg(YesNo, slotColumnDefs(QStringLiteral("C_"), YesNoTrue))
      << index(QStringLiteral("COURSE_IN_SCHOOL"), QStringLiteral("YEAR_COURSE"), QStringLiteral("YEAR_NO, COURSE_NO"), true)
      << index(QStringLiteral("COURSE_IN_SCHOOL"), QStringLiteral("YEAR_COURSE_NAME"), QStringLiteral("YEAR_NO, COURSE_NAME"));

    // COURSE refers to COURSE_NAME by name, which the unique index on COURSE makes a valid parent
    // key. ON UPDATE CASCADE lets a course rename carry over to these rows. TEACHER_NO carries no
    // reference.
    s << QStringLiteral("CREATE TABLE TEACHER_COURSE (ID INTEGER PRIMARY KEY AUTOINCREMENT"
                        ", TEACHER_NO INTEGER NOT NULL"
                        ", YEAR INTEGER NOT NULL REFERENCES YEARS (YEAR_NO) ON DELETE CASCADE"
                        ", FASEL INTEGER NOT NULL DEFAULT 0"
                        ", COURSE TEXT NOT NULL COLLATE ARABIC REFERENCES COURSE (COURSE_NAME)"
                        " ON DELETE CASCADE ON UPDATE CASCADE"
                        ", COURSE_NASAT %1, COURSE_COUNT INTEGER NOT NULL DEFAULT 0"
                        ", COURSE_TAKE INTEGER NOT NULL DEFAULT 0, COURSE_TAKE_HAND INTEGER NOT NULL DEFAULT 0"
                        ", TOGATHER_TAKE INTEGER NOT NULL DEFAULT 0, TEACHER_ALL INTEGER NOT NULL DEFAULT 0"
                        ", CLASS_MAX_IN_DAY INTEGER NOT NULL DEFAULT 1, COURSE_IN_WEEK INTEGER NOT NULL DEFAULT 0)")
             .arg(YesNo)
      << index(QStringLiteral("TEACHER_COURSE"), QStringLiteral("YEAR_COURSE"), QStringLiteral("YEAR, FASEL, COURSE"))
      << index(QStringLiteral("TEACHER_COURSE"), QStringLiteral("YEAR_TEACHER"), QStringLiteral("YEAR, TEACHER_NO, COURSE"))
      << index(QStringLiteral("TEACHER_COURSE"), QStringLiteral("TEACHER_NO"), QStringLiteral("TEACHER_NO"));

    // The two section result tables have the same shape and indexes.
    for (const QString& t : {QStringLiteral("FASEL_FINAL"), QStringLiteral("FASEL_FINAL_HAND")}) {
        s << finalSectionTable(t) << index(t, QStringLiteral("ID"), QStringLiteral("ID"), true)
          << index(t, QStringLiteral("YEAR_FASEL"), QStringLiteral("YEAR_NO, FASEL_NO"));
    }
    // TEACHER_NO is a plain integer here, not an autoincrement key, and its unique index keeps one
    // row per teacher. The slots hold TEXT.
    for (const QString& t : {QStringLiteral("TEACHER_FINAL"), QStringLiteral("TEACHER_FINAL_HAND")}) {
        s << QStringLiteral("CREATE TABLE %1 (%2)")
                 .arg(t, teacherColumnDefs(QStringLiteral("TEACHER_NO INTEGER NOT NULL"), QStringLiteral("TEXT")))
          << index(t, QStringLiteral("TEACHER_NO"), QStringLiteral("TEACHER_NO"), true)
          << index(t, QStringLiteral("TEACHER_NAME"), QStringLiteral("TEACHER_NAME"));
    }

    // WAIT_ID is indexed but not unique.
    s << QStringLiteral("CREATE TABLE WAIT_TABLE (WAIT_ID INTEGER NOT NULL%1)")
             .arg(slotColumnDefs(QStringLiteral("TE_"), QStringLiteral("TEXT")))
      << index(QStringLiteral("WAIT_TABLE"), QStringLiteral("WAIT_ID"), QStringLiteral("WAIT_ID"));

    // The index named CHECK is accepted because index() quotes the full name.
    s << QStringLiteral("CREATE TABLE GRID_HELP (iD INTEGER PRIMARY KEY, Year INTEGER, FASEL_COUNT INTEGER"
                        ", COURSE TEXT, Row INTEGER, Col INTEGER)")
      << index(QStringLiteral("GRID_HELP"), QStringLiteral("YEAR_COURSE"), QStringLiteral("Year, COURSE"))
      << index(QStringLiteral("GRID_HELP"), QStringLiteral("CHECK"), QStringLiteral("Year, FASEL_COUNT"));

    // Saved queries.
    s << QStringLiteral("CREATE VIEW TIME_SORTED AS SELECT ID, TIME_SET, TIME_DES FROM TIME_SETUP ORDER BY TIME_SET");
    // newReportViews uses the same builder, so new and migrated files get identical views.
    s << reportViews();
    return s;
}

// The print tables have exactly 10 TE_ and 10 C_ columns, not SlotCount.
QStringList printStatements()
{
    QStringList s;
    QString te, c;
    for (int i = 1; i <= 10; ++i) {
        te += QStringLiteral(", TE_%1 TEXT").arg(i);
        c += QStringLiteral(", C_%1 TEXT").arg(i);
    }
    s << QStringLiteral("CREATE TABLE TABLE_PRINT (iD INTEGER, TEACHER_ID INTEGER, SCHOOL_NUMBER INTEGER"
                        ", Name TEXT, DAY_NAME TEXT%1%2)")
             .arg(te, c)
      << QStringLiteral("CREATE TABLE TABLE_PRINT_GENERAL (SCHOOL_NUMBER INTEGER, SCHOOL_MANEGER TEXT"
                        ", SCHOOL_NAME TEXT, YEAR_NAME TEXT, SCHOOL_MAIN_1 TEXT, SCHOOL_MAIN_2 TEXT"
                        ", SCHOOL_MAIN_3 TEXT, SCHOOL_MAIN_4 TEXT)")
      << QStringLiteral("CREATE TABLE ERROR_MSG (ERROR TEXT)")
      << QStringLiteral("CREATE TABLE TEACHER_ERROR (TEACHER_NO INTEGER, TEACHER_NAME TEXT, MAX_IN_DAY INTEGER"
                        ", MAX_TOGATHER INTEGER, DAY_NO INTEGER, DAY_NAME TEXT)")
      << QStringLiteral("CREATE TABLE A_DAY_COURSE (LOCATION INTEGER)")
      << index(QStringLiteral("A_DAY_COURSE"), QStringLiteral("LOCATION"), QStringLiteral("LOCATION"))
      << QStringLiteral("CREATE TABLE A_DAY_COURSE_NULL (LOCATION INTEGER)")
      << index(QStringLiteral("A_DAY_COURSE_NULL"), QStringLiteral("LOCATION"), QStringLiteral("LOCATION"));
    return s;
}

QStringList savedIndexStatements()
{
    // TABLE_ID is made unique by an index, not by a key declared on the table.
    return {QStringLiteral("CREATE TABLE ALL_TABLES_NAME (TABLE_ID INTEGER NOT NULL, TABLE_NAME TEXT COLLATE ARABIC)"),
            index(QStringLiteral("ALL_TABLES_NAME"), QStringLiteral("TABLE_ID"), QStringLiteral("TABLE_ID"), true)};
}

QStringList teacherScratchStatements()
{
    // The scratch TEACHERS table is built exactly like the main file's, and Teachers_Ids is added
    // beside it.
    return {QStringLiteral("CREATE TABLE TEACHERS (%1)")
                .arg(teacherColumnDefs(QStringLiteral("TEACHER_NO INTEGER PRIMARY KEY AUTOINCREMENT"), YesNoTrue)),
            QStringLiteral("CREATE TABLE Teachers_Ids (Te_Id_Old INTEGER, Te_Id_New INTEGER)")};
}

}  // namespace

QStringList teacherColumns()
{
    // Eight names: TEACHER_NO, then the seven entries of TeacherColumnDefs in array order.
    QStringList names{QStringLiteral("TEACHER_NO")};
    for (const ColumnDef& c : TeacherColumnDefs)
        names << QLatin1String(c.name);
    return names;
}

QStringList teacherEnteredColumns()
{
    // mid(1, 6) skips TEACHER_NO and drops TEACHER_ALL, leaving the six entered columns.
    return teacherColumns().mid(1, EnteredTeacherColumns);
}

QStringList statements(DataFile file)
{
    // Every DataFile enumerator has a case here.
    switch (file) {
    case DataFile::Main:
        return mainStatements();
    case DataFile::Print:
        return printStatements();
    case DataFile::SavedIndex:
        return savedIndexStatements();
    case DataFile::TeacherScratch:
        return teacherScratchStatements();
    }
    // A value outside the enumeration gets an empty list; create() would then make no tables but
    // still write the version.
    return {};
}

namespace {

// One step brings a file of version `from` to `from` + 1. Steps run in order,
// inside the transaction migrate() opens.
using MigrationStep = DbError (*)(Database& db, DataFile file);

// Version 0 -> 1: files made before versions were kept hold the schema of
// version 1 already; only the version is new.
DbError markVersioned(Database&, DataFile)
{
    // Does nothing: files of version 0 already hold the version 1 schema, and migrate() writes the
    // new number after the last step.
    return {};
}

// Version 1 -> 2: the report views take the grade's weekly counts.
DbError newReportViews(Database& db, DataFile file)
{
    // Only the main file holds the report views, so other kinds pass through unchanged.
    if (file != DataFile::Main)
        return {};
    // IF EXISTS lets a file that lacks a view still migrate. Each view is dropped before
    // reportViews() creates it again, so an existing view does not get in the way.
    for (const char* view : {"TEACHER_REPORT", "FASEL_REPORT"}) {
        if (DbError e = db.exec(QStringLiteral("DROP VIEW IF EXISTS ") + QLatin1String(view)); e)
            return e;
    }
    for (const QString& sql : reportViews()) {
        if (DbError e = db.exec(sql); e)
            return e;
    }
    return {};
}

// Version 3 -> 4: activity assignments were stored with a weekly count of 0,
// which the data check then reported as out of date whatever the user did.
// Such rows take their course's count, as a new assignment now does.
DbError activityCounts(Database& db, DataFile file)
{
    if (file != DataFile::Main)
        return {};
    // Only activity rows are changed: COURSE_NASAT -1, FASEL 0 and a count of 0. A row with count
    // 0 whose grade's course holds 3 becomes 3. The EXISTS test leaves a row alone when no
    // matching course has a count, which keeps NULL out of the NOT NULL column.
    return db.exec(QStringLiteral(
        "UPDATE TEACHER_COURSE SET COURSE_COUNT = (SELECT C.COURSE_COUNT FROM COURSE_IN_SCHOOL AS C"
        " WHERE C.YEAR_NO = TEACHER_COURSE.YEAR AND C.COURSE_NAME = TEACHER_COURSE.COURSE)"
        " WHERE COURSE_NASAT = -1 AND FASEL = 0 AND COURSE_COUNT = 0 AND EXISTS (SELECT 1 FROM COURSE_IN_SCHOOL AS C"
        " WHERE C.YEAR_NO = TEACHER_COURSE.YEAR AND C.COURSE_NAME = TEACHER_COURSE.COURSE"
        " AND C.COURSE_COUNT IS NOT NULL)"));
}

// Version 2 -> 3: the same step again, for the views of this version: every
// teacher in TEACHER_REPORT, and a grade's activities in each of its sections
// once in FASEL_REPORT.
constexpr MigrationStep Steps[] = {markVersioned, newReportViews, newReportViews, activityCounts};
// Steps[v] takes a file from v to v + 1, so the array needs exactly Version entries. A version 1
// file runs newReportViews twice, which gives the same views as once.
static_assert(std::size(Steps) == Version, "one migration step per version");

DbError writeVersion(Database& db, int version)
{
    // PRAGMA takes no bound value; the number comes from this program, never from outside.
    return db.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

}  // namespace

// A NULL or failed result reads as version 0; the error is handed back separately.
DbError versionOf(Database& db, int& version)
{
    DbError e;
    const QVariant v = db.scalar(QStringLiteral("PRAGMA user_version"), {}, &e);
    version = v.toInt();
    return e;
}

// A version 1 file runs Steps[1] to Steps[3] and is then stamped 4. Any error returns before
// commit, and the version write happens inside the same transaction. A file at Version, or one
// with a negative or newer number, is left untouched and no transaction opens.
DbError migrate(Database& db, DataFile file)
{
    int version = 0;
    if (DbError e = versionOf(db, version); e)
        return e;
    if (version == Version)
        return {};
    if (version > Version || version < 0)
        return DbError::make(EngineError::Unrecognised, db.path());
    Transaction tx(db);
    if (tx.beginError())
        return tx.beginError();
    for (int v = version; v < Version; ++v) {
        if (DbError e = Steps[v](db, file); e)
            return e;
    }
    if (DbError e = writeVersion(db, Version); e)
        return e;
    return tx.commit();
}

// Expects an empty, open database. The Main file gets one starting row whose values match the
// column defaults and the ProgramValues defaults.
DbError create(Database& db, DataFile file)
{
    Transaction tx(db);
    if (tx.beginError())
        return tx.beginError();
    for (const QString& sql : statements(file)) {
        if (DbError e = db.exec(sql); e)
            return e;
    }
    if (file == DataFile::Main) {
        if (DbError e = db.exec(QStringLiteral(
                "INSERT INTO INITIAL_SCHOOL_VALUE (SCHOOL_DESC, YEAR_NAME, SCHOOL_MANEGER, L_1, L_2, L_3, L_4"
                ", SCHOOL_MAX_DAY, SCHOOL_MAX_CLASS, StartDayName, TIMER_RING)"
                " VALUES ('', '', '', '', '', '', '', 5, 7, 'الأحد', 3)"));
            e)
            return e;
    }
    if (DbError e = writeVersion(db, Version); e)
        return e;
    return tx.commit();
}

DbError createFile(const QString& path, DataFile file)
{
    // The existing-file check comes first because CreateIfMissing would otherwise open an existing
    // file and add tables to it.
    if (QFileInfo::exists(path))
        return DbError::make(EngineError::TargetExists, path);
    Database db;
    if (DbError e = db.open(path, Database::OpenMode::CreateIfMissing); e)
        return e;
    DbError e = create(db, file);
    // The connection is closed before the half-built file is removed. When open itself fails, the
    // function returns before this and removes nothing.
    db.close();
    if (e.failed())
        QFile::remove(path);
    return e;
}

DataFile kindOfFile(const QString& fileName)
{
    // Only the base name counts, compared without case: ".../table_p.mdb" is Print. Any name not
    // matched, such as TAB_0001.MDB, is Main.
    const QString name = QFileInfo(fileName).fileName().toUpper();
    if (name == FileName::Print.toUpper())
        return DataFile::Print;
    if (name == FileName::SavedIndex.toUpper())
        return DataFile::SavedIndex;
    if (name == FileName::TeacherScratch.toUpper())
        return DataFile::TeacherScratch;
    return DataFile::Main;
}

}  // namespace Schema
