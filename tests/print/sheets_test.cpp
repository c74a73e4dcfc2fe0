/*
 * Checks the school-wide sheets and the CHECK_PRINT teacher sheet that SchoolSheet, SheetTiles and
 * CheckSheet draw. SheetSchool builds a two-grade school with lessons and an activity, then loads
 * a SchoolSheet of one kind. It cuts the sheet into across-by-down tiles, saves them to a PDF in a
 * temporary folder and returns the extracted text. CheckSchool builds grades, courses and two
 * teachers so that tests can add assignments and read CheckSheet's columns, blocks and totals.
 * Last come tests on fitting a long course name into its cell and on leaving a writer's page
 * orientation unchanged after a job.
 */
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/pdftext.h"
#include "common/resultrows.h"
#include "common/schoolfixture.h"
#include "common/screendriver.h"
#include "core/cellcode.h"
#include "core/slot.h"
#include "print/checksheet.h"
#include "print/painttext.h"
#include "print/printable.h"
#include "print/printfont.h"
#include "print/schoolsheet.h"
#include "print/sheettiles.h"
#include "store/programvalues.h"

namespace {

// Two grades, three sections; two teachers in one group, one without a group.
struct SheetSchool {
    // The school has two days of three periods. Sections 1 and 2 share one grade name so the
    // Classes sheet can be checked to draw that name once over both rows.
    SheetSchool() : rows(s.db)
    {
        s.f.school(2, 3);
        programValues().l1 = QStringLiteral("المملكة الأولى");
        s.f.exec(QStringLiteral("INSERT INTO TEACHER_GROUP (TEACHER_GROUP_NO, TEACHER_GROUP_NAME, TEACHER_ORDER)"
                                " VALUES (1, 'العلوم', 1)"));
        rows.section(1, 1, 1, QStringLiteral("الصف الأول المتوسط"), QStringLiteral("أول ألف"));
        rows.section(2, 1, 2, QStringLiteral("الصف الأول المتوسط"), QStringLiteral("أول باء"));
        rows.section(3, 2, 1, QStringLiteral("الثاني"), QStringLiteral("ثاني ألف"));
        rows.teacher(1, QStringLiteral("أحمد سالم"), QStringLiteral("أحمد"));
        rows.teacher(2, QStringLiteral("خالد فهد"), QStringLiteral("خالد"));
        rows.teacher(3, QStringLiteral("بلا مجموعة"), QStringLiteral("بلا"), 24, 9);
        rows.lesson(1, 1, QStringLiteral("رياضيات"), slotOf(0, 1));
        rows.lesson(3, 2, QStringLiteral("علوم"), slotOf(1, 2));
        // The same activity is put in both the section's cell and teacher 2's cell, with -1 in
        // place of a teacher number.
        rows.sectionCell(2, slotOf(0, 3), cellCode(QStringLiteral("رسم حر"), -1));
        rows.teacherCell(2, slotOf(0, 3), cellCode(QStringLiteral("رسم حر"), -1));
    }
    // The caption comes from the sheet kind. across and down set how many pages the sheet is split
    // into, and the page count is read back from the file only when asked for.
    QString pdf(SchoolSheetKind kind, int across = 1, int down = 1, int* pages = nullptr)
    {
        SchoolSheet sheet;
        // EXPECT is used instead of ASSERT because this helper returns a QString, and gtest's
        // fatal assertions need a void function.
        EXPECT_FALSE(sheet.load(s.db, kind).failed());
        const SheetTiles tiles(sheet, SchoolSheet::caption(kind), across, down, QPageLayout::Portrait);
        const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
        EXPECT_TRUE(savePdf(tiles, path));
        if (pages)
            *pages = pdfPageCount(path);
        return pdfText(path);
    }
    SchoolFile s;
    ResultRows rows;
    QTemporaryDir dir;
};

TEST(SchoolSheets, WhatEachSheetShows)
{
    struct Case {
        SchoolSheetKind kind;
        const char* shown;
        int times;
    };
    // times is an exact count of the text in the whole PDF, so 0 means the text must not appear at
    // all.
    const Case cases[] = {
        {SchoolSheetKind::Classes, "الصف الأول المتوسط", 1},   // the grade named once over two rows
        {SchoolSheetKind::Classes, "رسم حر", 1},               // an activity by its course
        {SchoolSheetKind::Classes, "نشاط", 0},
        {SchoolSheetKind::ClassesWithTeachers, "نشاط", 1},
        {SchoolSheetKind::ClassesWithTeachers, "أحمد", 1},
        {SchoolSheetKind::Teachers, "نشاط", 1},
        {SchoolSheetKind::Teachers, "أول ألف", 1},
        {SchoolSheetKind::Teachers, "بلا مجموعة", 0},          // no group: not drawn
        {SchoolSheetKind::TeachersWithCourses, "رياضيات", 1},
        {SchoolSheetKind::TeachersWithCourses, "العلوم", 1},
    };
    for (const Case& c : cases) {
        SheetSchool t;
        // Each case builds a fresh school, so no case depends on what an earlier one drew.
        const QString text = t.pdf(c.kind);
        EXPECT_EQ(pdfCount(text, QString::fromUtf8(c.shown)), c.times)
            << SchoolSheet::screenName(c.kind).toStdString() << " " << c.shown << "\n" << text.toStdString();
    }
}

TEST(SchoolSheets, TwoAcrossThreeDownMakeSixPagesWithTheHeaderOnTheFourth)
{
    SheetSchool t;
    int pages = 0;
    const QString text = t.pdf(SchoolSheetKind::Teachers, 2, 3, &pages);
    // Two pages across and three down give six pages in all.
    EXPECT_EQ(pages, 6);
    const QStringList perPage = text.split(QLatin1Char('\f'));
    ASSERT_GE(perPage.size(), 6);
    for (int p = 0; p < 6; ++p)
        EXPECT_EQ(pdfHas(perPage[p], QStringLiteral("المملكة الأولى")), p == 3) << p;
}

TEST(SchoolSheets, ColumnsAreMeasuredOnWhatTheyHold)
{
    SheetSchool t;
    const QFont font = PrintFont::font(SchoolSheet::FontPixels);
    SchoolSheet classes;
    ASSERT_FALSE(classes.load(t.s.db, SchoolSheetKind::Classes).failed());
    // The grade column must be at least the width of the longest grade name in the sheet's font,
    // plus 20.
    EXPECT_GE(classes.groupWidth(), PaintText::width(font, QStringLiteral("الصف الأول المتوسط")) + 20);
    SchoolSheet teachers;
    ASSERT_FALSE(teachers.load(t.s.db, SchoolSheetKind::Teachers).failed());
    // The name column is checked against the ungrouped teacher's name, although the sheet shows
    // only two rows.
    EXPECT_GE(teachers.nameWidth(), PaintText::width(font, QStringLiteral("بلا مجموعة")) + 20);
    EXPECT_EQ(teachers.rows().size(), 2);
}

TEST(SchoolSheets, PageCountsBelowOneAreOne)
{
    // pagesOrOne turns zero and negative counts into one and passes positive counts through
    // unchanged.
    EXPECT_EQ(SheetTiles::pagesOrOne(0), 1);
    EXPECT_EQ(SheetTiles::pagesOrOne(-3), 1);
    EXPECT_EQ(SheetTiles::pagesOrOne(4), 4);
}

// CHECK_PRINT on a grade of three sections (4 periods a day) and one not in the school.
struct CheckSchool {
    // Grade "year" has three sections and 4 periods a day. Grade "away" is created with the extra
    // false argument, and its Science course must count nowhere.
    CheckSchool()
    {
        s.f.school(5, 7);
        s.f.exec(QStringLiteral("INSERT INTO TEACHER_GROUP (TEACHER_GROUP_NO, TEACHER_GROUP_NAME, TEACHER_ORDER)"
                                " VALUES (1, 'العلوم', 1)"));
        year = s.f.grade(QStringLiteral("الأول"), 3, 4);
        away = s.f.grade(QStringLiteral("الثالث"), 1, 4, false);
        a = s.f.teacher(QStringLiteral("أحمد"));
        b = s.f.teacher(QStringLiteral("خالد"));
        s.f.course(year, QStringLiteral("نشاط حر"), 4, true);
        s.f.course(year, QStringLiteral("رياضيات"), 5);
        s.f.course(year, QStringLiteral("علوم"), 3);
        s.f.course(away, QStringLiteral("علوم"), 6);
    }
    CheckSheet load()
    {
        CheckSheet sheet;
        bool teachers = false;
        // load reports through teachers whether there was any teacher to draw.
        EXPECT_FALSE(sheet.load(s.db, teachers).failed());
        EXPECT_TRUE(teachers);
        return sheet;
    }
    SchoolFile s;
    int year = 0, away = 0, a = 0, b = 0;
};

TEST(CheckPrint, Cases)
{
    {   // A whole-grade assignment of 4 in all three columns and totals; a second
        // supervising teacher counts in his block, not again in the totals.
        CheckSchool t;
        // Section 0 assigns the course to the whole grade, so its 4 hours fill all three section
        // columns.
        t.s.f.assign(t.a, t.year, 0, QStringLiteral("نشاط حر"), true);
        t.s.f.assign(t.b, t.year, 0, QStringLiteral("نشاط حر"), true);
        const CheckSheet sheet = t.load();
        ASSERT_EQ(sheet.columns().size(), 3);
        // Each section column totals 4 even though two teachers supervise the activity, so a
        // shared whole-grade activity is counted once.
        EXPECT_EQ(sheet.totals(), (QList<int>{4, 4, 4}));
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(sheet.textAt(0, 1, c), QStringLiteral("4   نشاط حر"));
        // textAt takes block, line and column. Column 0 holds the teacher's own total, and it is 4
        // for each of the two teachers.
        EXPECT_EQ(sheet.textAt(0, 1, 0), QStringLiteral("4"));
        EXPECT_EQ(sheet.textAt(1, 1, 0), QStringLiteral("4"));
    }
    {   // Two courses in one class: a two-line block; the grade not in the school counts nowhere.
        CheckSchool t;
        t.s.f.assign(t.a, t.year, 2, QStringLiteral("رياضيات"));
        t.s.f.assign(t.a, t.year, 2, QStringLiteral("علوم"));
        t.s.f.assign(t.a, t.away, 1, QStringLiteral("علوم"));
        const CheckSheet sheet = t.load();
        EXPECT_EQ(sheet.blockLines(0), 2);
        EXPECT_EQ(sheet.textAt(0, 2, 2), QStringLiteral("3   علوم"));
        // 5 Math hours plus 3 Science hours give 8. The Science assignment in the away grade adds
        // nothing to the teacher's total or to the column totals.
        EXPECT_EQ(sheet.textAt(0, 1, 0), QStringLiteral("8"));
        EXPECT_EQ(sheet.totals(), (QList<int>{0, 8, 0}));
        // A teacher without assignments: one line, 0.
        EXPECT_EQ(sheet.blockLines(1), 1);
        EXPECT_EQ(sheet.textAt(1, 1, 0), QStringLiteral("0"));
    }
    {   // Below a whole-grade line, a section's course starts on line 2.
        CheckSchool t;
        t.s.f.assign(t.a, t.year, 0, QStringLiteral("نشاط حر"), true);
        t.s.f.assign(t.a, t.year, 1, QStringLiteral("رياضيات"));
        const CheckSheet sheet = t.load();
        EXPECT_EQ(sheet.textAt(0, 2, 1), QStringLiteral("5   رياضيات"));
        EXPECT_EQ(sheet.blockLines(0), 2);
    }
}

TEST(CheckPrint, NoTeachersDrawNothingAndTheScratchTableIsLeftAlone)
{
    SchoolFile s;
    // This row is planted before any load so the test can check that CheckSheet does not clear or
    // fill GRID_HELP.
    s.f.exec(QStringLiteral("INSERT INTO GRID_HELP (iD, Year, FASEL_COUNT, COURSE) VALUES (1, 1, 1, 'x')"));
    CheckSheet sheet;
    bool teachers = true;
    ASSERT_FALSE(sheet.load(s.db, teachers).failed());
    // With no teachers, load still succeeds and resets the flag to false.
    EXPECT_FALSE(teachers);
    const int y = s.f.grade(QStringLiteral("الأول"), 2, 6);
    s.f.teacher(QStringLiteral("أحمد"));
    s.f.exec(QStringLiteral("INSERT INTO TEACHER_GROUP (TEACHER_GROUP_NO, TEACHER_GROUP_NAME, TEACHER_ORDER)"
                            " VALUES (1, 'العلوم', 1)"));
    // The second load runs with a grade, a teacher and a group present, yet GRID_HELP still holds
    // its single planted row afterwards.
    ASSERT_FALSE(sheet.load(s.db, teachers).failed());
    (void)y;
    EXPECT_EQ(valueOf(s.db, QStringLiteral("SELECT COUNT(*) FROM GRID_HELP")).toInt(), 1);
}

}  // namespace

namespace {

TEST(SchoolSheets, ALongCourseNameIsFittedToItsCell)
{
    SheetSchool t;
    const QString longName = QStringLiteral("رياضيات متقدمة للصف الأول المتوسط الجزء الثاني");
    // A long course name is placed in section 3's cell on day 1, period 3.
    t.rows.sectionCell(3, slotOf(1, 3), cellCode(longName, 2));
    const QString text = t.pdf(SchoolSheetKind::Classes);
    // The whole name must not appear, but its first word must, so only the part that fits the cell
    // is drawn.
    EXPECT_FALSE(pdfHas(text, longName)) << text.toStdString();
    EXPECT_TRUE(pdfHas(text, QStringLiteral("رياضيات"))) << text.toStdString();
}

}  // namespace

namespace {

// A job sets its own orientation and gives the device its own back.
TEST(Printing, TheDeviceKeepsItsOrientation)
{
    SheetSchool t;
    SchoolSheet sheet;
    ASSERT_FALSE(sheet.load(t.s.db, SchoolSheetKind::Classes).failed());
    // Each starting orientation is paired with a job that asks for the other one.
    for (const auto before : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        QPdfWriter writer(t.dir.filePath(QStringLiteral("o.pdf")));
        writer.setPageOrientation(before);
        const SheetTiles job(sheet, QStringLiteral("x"), 1, 1,
                             before == QPageLayout::Portrait ? QPageLayout::Landscape : QPageLayout::Portrait);
        EXPECT_EQ(renderPages(job, writer), 1);
        // After rendering its one page, the job leaves the writer with the orientation it had
        // before.
        EXPECT_EQ(writer.pageLayout().orientation(), before);
    }
}

}  // namespace
