/*
 * Checks that print staging copies timetables into the print database's TABLE_PRINT and
 * TABLE_PRINT_GENERAL tables, one row per selected entry per day. It also checks that the school
 * table report turns those staged rows into PDF pages. StagingSchool builds a small school in its
 * own SchoolFile, opens the print data file, and offers stage() to fill it and staged() to read it
 * back in iD order. Each test stages first and reads second, so every assertion sees only what the
 * latest PrintStaging::stage call wrote.
 */
#include <gtest/gtest.h>

#include "common/pdftext.h"
#include "common/resultrows.h"
#include "common/schoolfixture.h"
#include "common/screendriver.h"
#include "core/cellcode.h"
#include "core/slot.h"
#include "pdfoutput.h"
#include "print/printstaging.h"
#include "print/schooltablereport.h"
#include "store/datafiles.h"
#include "store/programvalues.h"

namespace {

// Four days of six periods; teachers 1 and 2, class 7, rosters 1 and 2.
struct StagingSchool {
    // The fixture sets up four days of six periods, two teachers with a full and a short name,
    // section 7 and rosters 1 and 2. It also sets the year name that staging copies into the
    // general table.
    StagingSchool() : rows(s.db)
    {
        s.f.school(4, 6);
        programValues().yearName = QStringLiteral("1447");
        rows.teacher(1, QStringLiteral("أحمد سالم"), QStringLiteral("أحمد"));
        rows.teacher(2, QStringLiteral("خالد فهد"), QStringLiteral("خالد"));
        rows.section(7, 1, 1, QStringLiteral("الأول"), QStringLiteral("الأول / 1"));
        rows.roster(1);
        rows.roster(2);
        // EXPECT is used here rather than ASSERT because gtest's fatal assertions can only appear
        // in functions returning void, and a constructor is not one.
        EXPECT_FALSE(openDataFile(print, FileName::Print).failed());
    }
    QList<QVariantList> staged(const QString& columns)
    {
        // Ordering by iD makes the list index follow staging order, so r[0] is the first day of
        // the first staged entry.
        return rowsOf(print, QStringLiteral("SELECT %1 FROM TABLE_PRINT ORDER BY iD").arg(columns));
    }
    void stage(PrintMode mode, const QList<qint64>& keys)
    {
        // Staging reads from the school database s.db and writes into the separate print database,
        // so the school data is not touched.
        const DbError e = PrintStaging::stage(s.db, print, mode, keys);
        // A failed ASSERT here only returns from this helper, so the calling test keeps running
        // and fails on its own row checks.
        ASSERT_FALSE(e.failed()) << e.text.toStdString();
    }
    SchoolFile s;
    ResultRows rows;
    Database print;
};

TEST(PrintStaging, FourDaysOfSixPeriodsForTwoTeachersStageEightRows)
{
    StagingSchool t;
    t.stage(PrintMode::Teachers, {1, 2});
    const QList<QVariantList> r = t.staged(QStringLiteral("iD, TEACHER_ID, SCHOOL_NUMBER, Name, DAY_NAME,"
                                                           " TE_7, TE_8, TE_9, TE_10"));
    // Two teachers times four days give eight rows: iD 1 to 4 for teacher 1, then 5 to 8 for
    // teacher 2.
    ASSERT_EQ(r.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(r[i][0].toInt(), i + 1);
        EXPECT_EQ(r[i][1].toInt(), i < 4 ? 1 : 2);
        EXPECT_EQ(r[i][2].toInt(), 1);
        // Indexes 5 to 8 are TE_7 to TE_10, which lie past the school's six periods and so must
        // stay null rather than empty.
        for (int c = 5; c < 9; ++c)
            EXPECT_TRUE(r[i][c].isNull());
    }
    // The Name column holds a fixed title prefix followed by the teacher's full name, not the
    // short name.
    EXPECT_EQ(r[0][3].toString(), QStringLiteral("جدول المدرس :ـ  أحمد سالم"));
    EXPECT_EQ(r[0][4].toString(), QStringLiteral("الأحد"));
    // The year is stored with decoration around it, not as the plain "1447" set in the fixture.
    EXPECT_EQ(valueOf(t.print, QStringLiteral("SELECT YEAR_NAME FROM TABLE_PRINT_GENERAL")).toString(),
              QStringLiteral("ـ 1447 ـ"));
}

TEST(PrintStaging, TeacherCellsTheirDutiesAndClassCells)
{
    struct Case {
        const char* what;
        PrintMode mode;
        qint64 key;
        int slot;
        QVariant teacherCell, classCell, roster1, roster2;
        QVariant te, c;
    };
    // A null QVariant of string type lets a null cell be told apart from an empty string when
    // cases are compared.
    const QVariant null = QVariant(QMetaType(QMetaType::QString));
    const QString lessonT = cellCode(QStringLiteral("رياضيات"), 7);
    const QString duty1 = cellCode(QStringLiteral("أحمد"), 1);
    // The short name changed since the duty was written: the number decides.
    const QString dutyRenamed = cellCode(QStringLiteral("أبو سالم"), 1);
    const QString dutyOther = cellCode(QStringLiteral("أحمد"), 2);
    // Each case plants a teacher cell, a class cell and two roster cells at one slot, stages one
    // key in one mode, and expects a TE and a C value for that slot's day and period.
    const Case cases[] = {
        {"free slot with a duty", PrintMode::Teachers, 1, slotOf(0, 2), QStringLiteral("-1"), null, duty1, null,
         QStringLiteral("منتظر 1"), null},
        {"free slot, no duty", PrintMode::Teachers, 1, slotOf(0, 2), QStringLiteral("-1"), null, null, null, null, null},
        {"lesson wins over duty", PrintMode::Teachers, 1, slotOf(1, 3), lessonT, null, duty1, null,
         QStringLiteral("رياضيات"), QStringLiteral("الأول / 1")},
        {"first roster wins", PrintMode::Teachers, 1, slotOf(2, 1), QStringLiteral("0"), null, null, duty1,
         QStringLiteral("منتظر 2"), null},
        {"renamed teacher's duty", PrintMode::Teachers, 1, slotOf(0, 5), QStringLiteral("-1"), null, dutyRenamed, null,
         QStringLiteral("منتظر 1"), null},
        {"same short name, other teacher", PrintMode::Teachers, 1, slotOf(0, 5), QStringLiteral("-1"), null, dutyOther,
         null, null, null},
        {"activity in a teacher row", PrintMode::Teachers, 1, slotOf(3, 6), cellCode(QStringLiteral("نشاط حر"), -1),
         null, null, null, QStringLiteral("نشاط حر"), QStringLiteral(" ")},
        {"class lesson", PrintMode::Classes, 7, slotOf(0, 1), null, cellCode(QStringLiteral("علوم"), 2), null, null,
         QStringLiteral("علوم"), QStringLiteral("خالد")},
        {"class activity", PrintMode::Classes, 7, slotOf(0, 1), null, cellCode(QStringLiteral("رسم"), -1), null, null,
         QStringLiteral("رسم"), QStringLiteral(" ")},
        {"roster cell", PrintMode::Waiting, 2, slotOf(3, 4), null, null, null, duty1, QStringLiteral("أحمد"), null},
    };
    for (const Case& c : cases) {
        StagingSchool t;
        // The teacher cell is written only when the case gives one, while the section and roster
        // cells are written every time, even as nulls.
        if (!c.teacherCell.isNull())
            t.rows.teacherCell(1, c.slot, c.teacherCell);
        t.rows.sectionCell(7, c.slot, c.classCell);
        t.rows.rosterCell(1, c.slot, c.roster1);
        t.rows.rosterCell(2, c.slot, c.roster2);
        // The first roster in stored order is the one the test names first.
        t.stage(c.mode, {c.key});
        // The period picks the TE_n and C_n columns. The day of the slot picks the row, because a
        // single staged key yields exactly four rows, one per day.
        const int period = periodOfSlot(c.slot);
        const QList<QVariantList> r =
            t.staged(QStringLiteral("TE_%1, C_%1").arg(period));
        ASSERT_EQ(r.size(), 4) << c.what;
        const QVariantList& day = r[dayOfSlot(c.slot)];
        // Both null-ness and text are compared, because a null and an empty string give the same
        // toString().
        EXPECT_EQ(day[0].isNull(), c.te.isNull()) << c.what;
        EXPECT_EQ(day[0].toString(), c.te.toString()) << c.what;
        EXPECT_EQ(day[1].isNull(), c.c.isNull()) << c.what;
        EXPECT_EQ(day[1].toString(), c.c.toString()) << c.what;
    }
}

TEST(PrintStaging, AGoneEntryIsSkippedAndKeepsItsPosition)
{
    StagingSchool t;
    // Teacher 9 does not exist, so it stages no rows, and teacher 2's four rows begin at iD 1 with
    // no gap left for it.
    t.stage(PrintMode::Teachers, {9, 2});
    const QList<QVariantList> r = t.staged(QStringLiteral("iD, TEACHER_ID"));
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[0][0].toInt(), 1);
    EXPECT_EQ(r[0][1].toInt(), 2);
}

TEST(PrintStaging, AnEmptySelectionStagesNothing)
{
    StagingSchool t;
    t.stage(PrintMode::Teachers, {1});
    // Staging an empty selection after a real one leaves both print tables empty, so each call
    // replaces what the previous one wrote.
    t.stage(PrintMode::Classes, {});
    EXPECT_TRUE(t.staged(QStringLiteral("iD")).isEmpty());
    EXPECT_EQ(valueOf(t.print, QStringLiteral("SELECT COUNT(*) FROM TABLE_PRINT_GENERAL")).toInt(), 0);
}

TEST(SchoolTableReport, EveryTimetableOnItsOwnPageWithItsDuties)
{
    StagingSchool t;
    // A duty coded for teacher 1 in roster 1 on day 0, period 2, is expected to show on page 1 as
    // the roster label with number 1.
    t.rows.rosterCell(1, slotOf(0, 2), cellCode(QStringLiteral("أحمد"), 1));
    t.rows.lesson(7, 2, QStringLiteral("رياضيات"), slotOf(1, 1));
    programValues().schoolManeger = QStringLiteral("سعيد ناصر");
    t.stage(PrintMode::Teachers, {1, 2});
    // pdf collects what showSchoolTableReport produces, and its pages and text are read after the
    // report has been shown.
    PdfOutput pdf;
    ASSERT_FALSE(showSchoolTableReport().failed());
    EXPECT_EQ(pdf.pages, 2);
    // Pages in the extracted text are separated by form feeds, so pages[0] is teacher 1's
    // timetable and pages[1] is teacher 2's.
    const QStringList pages = pdf.text.split(QLatin1Char('\f'));
    EXPECT_TRUE(pdfHas(pages[0], QStringLiteral("أحمد سالم"))) << pages[0].toStdString();
    EXPECT_TRUE(pdfHas(pages[0], QStringLiteral("منتظر 1"))) << pages[0].toStdString();
    EXPECT_TRUE(pdfHas(pages[1], QStringLiteral("خالد فهد")));
    EXPECT_TRUE(pdfHas(pages[1], QStringLiteral("رياضيات")));
    // The heading for period 10 is drawn even though the school has six periods, so the report
    // lays out ten period columns.
    EXPECT_TRUE(pdfHas(pages[1], QStringLiteral("الحصة 10")));
    EXPECT_TRUE(pdfHas(pages[1], QStringLiteral("يعتمد مدير المدرسة")));
    EXPECT_TRUE(pdfHas(pages[1], QStringLiteral("سعيد ناصر")));
    // The page footer counts pages over the whole report, so the second of two timetables shows 2
    // of 2.
    EXPECT_TRUE(pdfHas(pages[1], QStringLiteral("صفحة رقم 2 من 2")));
}

}  // namespace
