/*
 * Checks the schema that data files carry. It covers which tables each file kind holds, the
 * numbered slot columns, the default general-information row and cascading deletes. It also covers
 * counter numbering, engine error numbers, the ARABIC collation and Transaction rollback. The last
 * tests cover the stored schema version and the upgrade run when an older main file is opened
 * through openDataFile. Tests share no state: each takes a fresh TestDataFolder or SchoolFile and
 * reads results back with plain SQL.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "common/schoolfixture.h"
#include "store/datafiles.h"
#include "store/schema.h"

namespace {

QStringList columns(Database& db, const QString& table)
{
    QList<QVariantList> rows;
    db.select(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}, rows);
    QStringList names;
    for (const auto& r : rows)
        names << r.value(0).toString();
    return names;
}

TEST(Schema, EveryFileIsCreatedWithItsTables)
{
    TestDataFolder folder;
    struct Case {
        QString file;
        QStringList tables;
    };
    const Case cases[] = {
        {FileName::Main,
         {QStringLiteral("INITIAL_SCHOOL_VALUE"), QStringLiteral("TIME_SETUP"), QStringLiteral("YEARS"),
          QStringLiteral("COURSE"), QStringLiteral("TEACHER_GROUP"), QStringLiteral("TEACHERS"),
          QStringLiteral("COURSE_IN_SCHOOL"), QStringLiteral("TEACHER_COURSE"), QStringLiteral("FASEL_FINAL"),
          QStringLiteral("TEACHER_FINAL"), QStringLiteral("FASEL_FINAL_HAND"), QStringLiteral("TEACHER_FINAL_HAND"),
          QStringLiteral("WAIT_TABLE"), QStringLiteral("GRID_HELP"), QStringLiteral("TIME_SORTED"),
          QStringLiteral("TEACHER_REPORT"), QStringLiteral("FASEL_REPORT")}},
        {FileName::Print,
         {QStringLiteral("TABLE_PRINT"), QStringLiteral("TABLE_PRINT_GENERAL"), QStringLiteral("ERROR_MSG"),
          QStringLiteral("TEACHER_ERROR"), QStringLiteral("A_DAY_COURSE"), QStringLiteral("A_DAY_COURSE_NULL")}},
        {FileName::SavedIndex, {QStringLiteral("ALL_TABLES_NAME")}},
        {FileName::TeacherScratch, {QStringLiteral("TEACHERS"), QStringLiteral("Teachers_Ids")}},
    };
    // Each file kind gets its own Database, so a table found in one file can't satisfy the check
    // for another; TEACHERS is expected both in the main and in the teacher scratch file.
    for (const Case& c : cases) {
        Database db;
        ASSERT_FALSE(db.open(folder.file(c.file)).failed());
        for (const QString& t : c.tables)
            EXPECT_FALSE(columns(db, t).isEmpty()) << c.file.toStdString() << " " << t.toStdString();
    }
}

TEST(Schema, SlotColumnsRunFromOneToSixty)
{
    TestDataFolder folder;
    Database& db = folder.main();
    for (const QString& t : {QStringLiteral("TEACHERS"), QStringLiteral("TEACHER_FINAL"),
                             QStringLiteral("FASEL_FINAL"), QStringLiteral("FASEL_FINAL_HAND"),
                             QStringLiteral("WAIT_TABLE")}) {
        const QStringList c = columns(db, t);
        // TE_10 is checked besides the ends so a gap inside the numbering shows, and TE_61 must be
        // absent so the run stops at sixty.
        EXPECT_TRUE(c.contains(QStringLiteral("TE_1")) && c.contains(QStringLiteral("TE_10"))
                    && c.contains(QStringLiteral("TE_60")) && !c.contains(QStringLiteral("TE_61")))
            << t.toStdString();
    }
    EXPECT_TRUE(columns(db, QStringLiteral("COURSE_IN_SCHOOL")).contains(QStringLiteral("C_60")));
    // The result copy of TEACHERS has exactly its columns.
    EXPECT_EQ(columns(db, QStringLiteral("TEACHERS")), columns(db, QStringLiteral("TEACHER_FINAL")));
}

TEST(Schema, NewMainFileHasTheGeneralInformationRow)
{
    TestDataFolder folder;
    QList<QVariantList> rows;
    ASSERT_FALSE(folder.main()
                     .select(QStringLiteral("SELECT SCHOOL_MAX_DAY, SCHOOL_MAX_CLASS, StartDayName, TIMER_RING"
                                            " FROM INITIAL_SCHOOL_VALUE"),
                             {}, rows)
                     .failed());
    ASSERT_EQ(rows.size(), 1);
    // The defaults asserted are SCHOOL_MAX_DAY 5, SCHOOL_MAX_CLASS 7, StartDayName الأحد and
    // TIMER_RING 3; a changed default in the schema breaks this test.
    EXPECT_EQ(rows[0][0].toInt(), 5);
    EXPECT_EQ(rows[0][1].toInt(), 7);
    EXPECT_EQ(rows[0][2].toString(), QStringLiteral("الأحد"));
    EXPECT_EQ(rows[0][3].toInt(), 3);
}

TEST(Schema, DeletingAGradeOrACourseCascades)
{
    TestDataFolder folder;
    Database& db = folder.main();
    ASSERT_FALSE(db.exec(QStringLiteral("INSERT INTO YEARS (YEAR_NAME, YEAR_SHORT_NAME) VALUES ('الأول', 'أ')")).failed());
    ASSERT_FALSE(db.exec(QStringLiteral("INSERT INTO COURSE (COURSE_NAME) VALUES ('رياضيات'), ('علوم')")).failed());
    ASSERT_FALSE(db.exec(QStringLiteral("INSERT INTO TEACHERS (TEACHER_NAME) VALUES ('أحمد')")).failed());
    ASSERT_FALSE(db.exec(QStringLiteral("INSERT INTO COURSE_IN_SCHOOL (YEAR_NO, COURSE_NO, COURSE_NAME) VALUES"
                                        " (1, 1, 'رياضيات'), (1, 2, 'علوم')")).failed());
    ASSERT_FALSE(db.exec(QStringLiteral("INSERT INTO TEACHER_COURSE (TEACHER_NO, YEAR, FASEL, COURSE) VALUES"
                                        " (1, 1, 1, 'رياضيات'), (1, 1, 1, 'علوم')")).failed());

    // Worked numbers: two COURSE_IN_SCHOOL rows and two TEACHER_COURSE rows exist, and deleting
    // course 1 must leave exactly one of each, the علوم ones.
    ASSERT_FALSE(db.exec(QStringLiteral("DELETE FROM COURSE WHERE COURSE_NO = 1")).failed());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM COURSE_IN_SCHOOL")).toInt(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM TEACHER_COURSE")).toInt(), 1);

    // Deleting the grade must take every row tied to it from both tables, here from 1 to 0.
    ASSERT_FALSE(db.exec(QStringLiteral("DELETE FROM YEARS")).failed());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM COURSE_IN_SCHOOL")).toInt(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM TEACHER_COURSE")).toInt(), 0);
}

TEST(Schema, CountersNeverReuseANumber)
{
    TestDataFolder folder;
    Database& db = folder.main();
    // Rows 1 and 2 are made and 2 is deleted; the next insert must get 3, not the freed 2 that a
    // highest-plus-one rule would hand out.
    db.exec(QStringLiteral("INSERT INTO COURSE (COURSE_NAME) VALUES ('أ'), ('ب')"));
    db.exec(QStringLiteral("DELETE FROM COURSE WHERE COURSE_NO = 2"));
    db.exec(QStringLiteral("INSERT INTO COURSE (COURSE_NAME) VALUES ('ج')"));
    EXPECT_EQ(db.lastInsertId(), 3);
}

TEST(Schema, EngineErrorsCarryTheirNumbers)
{
    TestDataFolder folder;
    Database& db = folder.main();
    ASSERT_FALSE(db.exec(QStringLiteral("INSERT INTO COURSE (COURSE_NAME) VALUES (?)"), {QStringLiteral("عربي")}).failed());
    EXPECT_EQ(db.exec(QStringLiteral("INSERT INTO COURSE (COURSE_NAME) VALUES (?)"), {QStringLiteral("عربي")}).number,
              EngineError::DuplicateKey);
    // A NULL name must come back as MissingValue rather than a generic failure.
    EXPECT_EQ(db.exec(QStringLiteral("INSERT INTO COURSE (COURSE_NAME) VALUES (NULL)")).number, EngineError::MissingValue);

    Database missing;
    // Opening a path where no file exists must report FileNotFound.
    EXPECT_EQ(missing.open(folder.file(QStringLiteral("NOPE.MDB"))).number, EngineError::FileNotFound);

    QFile junk(folder.file(QStringLiteral("JUNK.MDB")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    Database bad;
    // 4096 bytes of one letter carry no SQLite header, which open must report as Unrecognised.
    EXPECT_EQ(bad.open(junk.fileName()).number, EngineError::Unrecognised);
}

TEST(Schema, NamesSortInArabicOrder)
{
    TestDataFolder folder;
    Database& db = folder.main();
    // Inserted out of order so the ORDER BY, not insertion order, decides the result.
    for (const char* n : {"ياسر", "بلال", "أحمد", "ثامر", "تامر"})
        db.exec(QStringLiteral("INSERT INTO COURSE (COURSE_NAME) VALUES (?)"), {QString::fromUtf8(n)});
    QList<QVariantList> rows;
    ASSERT_FALSE(db.select(QStringLiteral("SELECT COURSE_NAME FROM COURSE ORDER BY COURSE_NAME COLLATE ARABIC"), {}, rows)
                     .failed());
    QStringList names;
    for (const auto& r : rows)
        names << r[0].toString();
    // Under the ARABIC collation أحمد sorts first despite its hamza, and تامر comes before ثامر,
    // two names that differ only in the dots of the first letter.
    EXPECT_EQ(names.join(QLatin1Char(',')), QStringLiteral("أحمد,بلال,تامر,ثامر,ياسر"));
}

TEST(Schema, TransactionRollsBackUnlessCommitted)
{
    TestDataFolder folder;
    Database& db = folder.main();
    {
        // Leaving this scope destroys tx uncommitted, which must roll the insert back.
        Transaction tx(db);
        db.exec(QStringLiteral("INSERT INTO COURSE (COURSE_NAME) VALUES ('أ')"));
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM COURSE")).toInt(), 0);
    {
        Transaction tx(db);
        db.exec(QStringLiteral("INSERT INTO COURSE (COURSE_NAME) VALUES ('أ')"));
        // After a successful commit the destructor must leave the row in place.
        EXPECT_FALSE(tx.commit().failed());
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM COURSE")).toInt(), 1);
}

}  // namespace

namespace {

// Reads the schema version a file holds on a connection of its own, which closes on return; -1
// stands for no version read.
int versionOfFile(const QString& path)
{
    Database db;
    if (db.open(path))
        return -1;
    int version = -1;
    Schema::versionOf(db, version);
    return version;
}

}  // namespace

// New files carry the schema version; a file from before versions were kept
// is brought up to it when opened, and one from a newer program is left alone.
TEST(Schema, FilesFollowTheSchemaVersion)
{
    TestDataFolder folder;
    const QString main = folder.file(FileName::Main);
    EXPECT_EQ(versionOfFile(main), Schema::Version);

    struct Case {
        int stored;
        bool opens;
        int after;
    };
    // Each case writes a stored version, then states whether openDataFile must accept the file and
    // which version it must hold afterwards. 0 is upgraded to Version, Version is kept, and
    // Version + 1 is refused and left as written.
    const Case cases[] = {{0, true, Schema::Version}, {Schema::Version, true, Schema::Version},
                          {Schema::Version + 1, false, Schema::Version + 1}};
    for (const Case& c : cases) {
        {
            Database db;
            ASSERT_FALSE(db.open(main).failed());
            // user_version is the SQLite header field that versionOf reads back, as the first
            // check on a new file shows.
            ASSERT_FALSE(db.exec(QStringLiteral("PRAGMA user_version = %1").arg(c.stored)).failed());
        }
        Database db;
        const DbError e = openDataFile(db, FileName::Main);
        EXPECT_EQ(!e.failed(), c.opens) << c.stored;
        if (!c.opens) {
            EXPECT_EQ(e.number, EngineError::Unrecognised);
        }
        // Closed before versionOfFile opens the file again on its own connection.
        db.close();
        EXPECT_EQ(versionOfFile(main), c.after) << c.stored;
    }
}

// A file of the earlier version holds its activity assignments with a weekly
// count of 0: opened, they take their course's count; every other row keeps
// what it holds.
TEST(Schema, ActivityRowsOfAnEarlierFileTakeTheirCoursesCount)
{
    SchoolFile s;
    // The grade gets two activities with weekly counts 2 and 3 and one basic course with 5; قرآن
    // exists only in COURSE and not in the grade.
    const int grade = s.f.grade(QStringLiteral("الأول"), 2, 7);
    s.f.course(grade, QStringLiteral("رسم"), 2, true);
    s.f.course(grade, QStringLiteral("كشافة"), 3, true);
    s.f.course(grade, QStringLiteral("علوم"), 5);
    s.f.exec(QStringLiteral("INSERT INTO COURSE (COURSE_NAME) VALUES ('قرآن')"));
    const int t = s.f.teacher(QStringLiteral("أحمد"));
    struct Row {
        int fasel;
        const char* course;
        bool activity;
        int stored;
        int after;
    } rows[] = {
        {0, "رسم", true, 0, 2},
        {0, "كشافة", true, 0, 3},
        {0, "كشافة", true, 4, 4},  // a count the user may still have to mend
        {1, "علوم", false, 0, 0},  // a basic row is never touched
        {0, "قرآن", true, 0, 0},   // the grade has no such course to take a count from
    };
    for (const Row& r : rows) {
        const int id = s.f.assign(t, grade, r.fasel, QString::fromUtf8(r.course), r.activity);
        // Each row's starting count is forced after assign, whatever assign itself wrote.
        s.f.exec(QStringLiteral("UPDATE TEACHER_COURSE SET COURSE_COUNT = ? WHERE ID = ?"), {r.stored, id});
    }
    // Marking the file one version behind makes the next openDataFile run the upgrade from the
    // previous version.
    s.f.exec(QStringLiteral("PRAGMA user_version = %1").arg(Schema::Version - 1));
    s.db.close();

    Database db;
    ASSERT_FALSE(openDataFile(db, FileName::Main).failed());
    QList<QVariantList> stored;
    // Ordered by ID so the rows come back in the order rows[] assigned them, matching the index i
    // below.
    ASSERT_FALSE(db.select(QStringLiteral("SELECT COURSE_COUNT FROM TEACHER_COURSE ORDER BY ID"), {}, stored).failed());
    ASSERT_EQ(stored.size(), int(std::size(rows)));
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(stored[int(i)][0].toInt(), rows[i].after) << rows[i].course << " stored " << rows[i].stored;
    // After the upgrade the file must also carry the current version.
    int version = 0;
    Schema::versionOf(db, version);
    EXPECT_EQ(version, Schema::Version);
}
