/*
 * An end-to-end test that types a small school into the real screens and builds its timetable.
 * newcomerSchool describes the school as a School value. enterSchoolSetup and enterAssignments
 * then enter it on the setup, assignment and condition screens in menu order, clicking CountGrid
 * cells as many times as each value needs. MakeTablesScreen builds the timetable, and
 * checkTimetable checks it against the school's rules. The input tables are compared with those
 * writeSchool makes from the same School, and the data can be kept through an environment variable
 * and is run through the bench's construct command.
 */
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "assign/ui/classmainspe.h"
#include "assign/ui/restform.h"
#include "assignseed.h"
#include "sample/schoolwriter.h"
#include "common/benchrun.h"
#include "common/datafolder.h"
#include "common/scriptedmessages.h"
#include "construct/failurereport.h"
#include "construct/ui/maketablesscreen.h"
#include "core/cellcode.h"
#include "core/slot.h"
#include "setup/setupsteps.h"
#include "shell/ui/keyedlist.h"
#include "store/schema.h"

namespace {

// Set to a folder, the newcomer test leaves its data files there (for
// `timetable-bench construct`, or to open them in the program).
const char* const KeepDataVariable = "TT_NEWCOMER_DATA";

// Indexes into School::courses, in the order of the names set in newcomerSchool.
enum Course { Math, Science, Arabic, English, Art, Activity };
// Day 4, periods 4 and 5: the only slots allowed for the activity, so with a count of 2 it must
// fill both.
const int ActivitySlots[] = {slotOf(4, 4), slotOf(4, 5)};

// Five days of five periods, two grades with three sections between them,
// six teachers; a paired course, an activity on two fixed slots, a course
// kept out of one slot and a teacher with a free day.
School newcomerSchool()
{
    School s;
    s.days = 5;
    s.periods = 5;
    s.texts.schoolName = QStringLiteral("مدرسة النور");
    s.texts.principal = QStringLiteral("عبدالله صالح");
    s.texts.yearName = QStringLiteral("الفصل الأول");
    s.groups = {QStringLiteral("العلوم"), QStringLiteral("اللغات"), QStringLiteral("الأنشطة")};
    s.courses = {QStringLiteral("رياضيات"), QStringLiteral("علوم"),  QStringLiteral("لغة عربية"),
                 QStringLiteral("انجليزي"), QStringLiteral("رسم"), QStringLiteral("نشاط")};
    for (const auto& [name, shortName, sections] :
         {std::tuple{QStringLiteral("الأول المتوسط"), QStringLiteral("1م"), 2},
          std::tuple{QStringLiteral("الثاني المتوسط"), QStringLiteral("2م"), 1}}) {
        SchoolGrade g;
        g.name = name;
        g.shortName = shortName;
        // Five periods on each of the five school days, and 0 on the sixth day.
        g.dayPeriods = {5, 5, 5, 5, 5, 0};
        g.sections = sections;
        g.rest1 = true;
        g.class1 = 3;
        // Per grade the counts add up to 6+5+6+4+2+2 = 25, the 5 × 5 slots of the week, so every
        // slot of every section must hold a lesson.
        for (const auto& [course, count] : {std::pair{Math, 6}, {Science, 5}, {Arabic, 6}, {English, 4}, {Art, 2}, {Activity, 2}}) {
            SchoolGradeCourse c;
            c.course = course;
            c.count = count;
            // Art is the paired course, with togetherNumber 2.
            if (course == Art)
                c.togetherNumber = 2;
            if (course == Activity) {
                c.activity = true;
                // The screens mark the slots the grade has; the others keep their yes.
                for (int d = 0; d < s.days; ++d) {
                    for (int p = 1; p <= g.dayPeriods[d]; ++p)
                        c.allowed[slotOf(d, p)] = false;
                }
                for (int slot : ActivitySlots)
                    c.allowed[slot] = true;
            }
            g.courses << c;
        }
        s.grades << g;
    }
    // The first grade's Math is kept out of day 0, period 1.
    s.grades[0].courses[Math].allowed[slotOf(0, 1)] = false;

    const std::tuple<const char*, const char*, int> teachers[] = {
        {"خالد يوسف", "خالد", 0}, {"سعاد محمد", "سعاد", 0}, {"مريم علي", "مريم", 1},
        {"عمر حسن", "عمر", 1},    {"هدى سالم", "هدى", 2},   {"ناصر فهد", "ناصر", 2}};
    for (const auto& [name, shortName, group] : teachers) {
        SchoolTeacher t;
        t.name = QString::fromUtf8(name);
        t.shortName = QString::fromUtf8(shortName);
        t.group = group;
        s.teachers << t;
    }
    for (int p = 1; p <= s.periods; ++p)
        s.teachers[3].suits[slotOf(0, p)] = false;  // a free first day

    // A teacher takes the course in sections 1 and 2 of grade 0 and in section 1 of grade 1.
    const auto basic = [&s](int teacher, int course) {
        s.assignments << SchoolAssignment{teacher, 0, 1, course} << SchoolAssignment{teacher, 0, 2, course}
                      << SchoolAssignment{teacher, 1, 1, course};
    };
    basic(0, Math);
    basic(1, Science);
    basic(3, English);
    basic(4, Art);
    // Arabic is split between teachers 2 and 5. Each grade's activity goes to one teacher, with
    // section 0 and the activity flag.
    s.assignments << SchoolAssignment{2, 0, 1, Arabic} << SchoolAssignment{2, 0, 2, Arabic}
                  << SchoolAssignment{5, 1, 1, Arabic} << SchoolAssignment{4, 0, 0, Activity, true}
                  << SchoolAssignment{5, 1, 0, Activity, true};
    // Loads are worked out only after every assignment is in.
    for (int t = 0; t < s.teachers.size(); ++t)
        s.teachers[t].load = s.loadOf(t);
    return s;
}

void selectText(KeyedList* list, const QString& text)
{
    // Asking for exactly one match keeps a repeated name from picking the wrong row. On failure
    // the ASSERT returns before anything is chosen.
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    list->setCurrentItem(found.first());
}

int rowOfName(const CountGrid* grid, const QString& name)
{
    // The row whose first column reads the name, or -1 with a recorded failure when no row does.
    for (int r = 0; r < grid->rowCount(); ++r) {
        if (grid->cellText(r, 0) == name)
            return r;
    }
    ADD_FAILURE() << name.toStdString();
    return -1;
}

void clickTimes(CountGrid* grid, int row, int col, int times)
{
    for (int i = 0; i < times; ++i)
        grid->actOn(row, col);
}

// Clicks the cells of a day-by-period grid until they read the marks.
void markSlots(CountGrid* grid, const SlotMarks& marks, int days, const std::array<int, 6>& periods)
{
    for (int d = 0; d < days; ++d) {
        for (int p = 1; p <= periods[d]; ++p) {
            // A cell is clicked only when its yes reading differs from the wanted mark, so this
            // relies on one click toggling a cell.
            if ((grid->cellText(d, p) == QStringLiteral("نعم")) != marks[slotOf(d, p)])
                grid->actOn(d, p);
        }
    }
}

// True when every slot the day lengths give is marked. Only courses and teachers with some slot
// marked no need a screen visit.
bool allTrue(const SlotMarks& marks, int days, const std::array<int, 6>& periods)
{
    for (int d = 0; d < days; ++d) {
        for (int p = 1; p <= periods[d]; ++p) {
            if (!marks[slotOf(d, p)])
                return false;
        }
    }
    return true;
}

// The assignment and condition screens, menu after menu.
void enterAssignments(const School& s)
{
    {
        // Grades go into the school first, because the later screens list only grades in the
        // school.
        ScreenDriver d("PUT_SCHOOL_YEAR");
        for (const SchoolGrade& g : s.grades) {
            selectText(d.get<KeyedList>("YEAR_LIST"), g.name);
            d.click("SEND");
        }
    }
    {
        ScreenDriver d("REST");
        auto* grid = d.get<CountGrid>("REST_GRID");
        for (const SchoolGrade& g : s.grades) {
            const int r = rowOfName(grid, g.name);
            // Clicking a value's number of times sets it, which relies on cells starting at 0 or
            // no with the grid in adding mode.
            clickTimes(grid, r, RestForm::Sections, g.sections);
            clickTimes(grid, r, RestForm::Rest1, g.rest1 ? 1 : 0);
            clickTimes(grid, r, RestForm::Class1, g.class1);
            clickTimes(grid, r, RestForm::Rest2, g.rest2 ? 1 : 0);
            clickTimes(grid, r, RestForm::Class2, g.class2);
        }
        d.click("FORM_1_UPDATE");
    }
    {
        ScreenDriver d("CLASS_YEAR_INSERT");
        for (const SchoolGrade& g : s.grades) {
            choose(d.get<QComboBox>("YEAR_LIST"), g.name);
            for (const SchoolGradeCourse& c : g.courses) {
                selectText(d.get<KeyedList>("COURSE_LIST"), s.courses[c.course]);
                d.click("SEND");
            }
        }
    }
    {
        ScreenDriver d("CLASS_MAIN_SPE");
        auto* grid = d.get<CountGrid>("REST_GRID");
        for (int gi = 0; gi < s.grades.size(); ++gi) {
            const SchoolGrade& g = s.grades[gi];
            choose(d.get<QComboBox>("YEAR_LIST"), g.name);
            for (const SchoolGradeCourse& c : g.courses) {
                const int r = rowOfName(grid, s.courses[c.course]);
                clickTimes(grid, r, ClassMainSpe::Count, c.count);
                clickTimes(grid, r, ClassMainSpe::Kind, c.activity ? 1 : 0);
                clickTimes(grid, r, ClassMainSpe::Pairs, c.together() ? 1 : 0);
                // PairedPeriods steps by two, so togetherNumber / 2 clicks reach it; Art's 2 takes
                // one click.
                clickTimes(grid, r, ClassMainSpe::PairedPeriods, c.togetherNumber / 2);
            }
            // FASEL_ALL must show the grade's weekly periods, and COURSE_ALL_1 must equal it once
            // every count is set.
            EXPECT_EQ(d.get<QLabel>("FASEL_ALL")->text(), QString::number(s.weekPeriods(gi)));
            EXPECT_EQ(d.get<QLabel>("COURSE_ALL_1")->text(), d.get<QLabel>("FASEL_ALL")->text());
            d.click("FORM_1_UPDATE");
        }
    }
    {
        ScreenDriver d("COURSE_TEACHER_INSERT");
        auto* grid = d.get<CountGrid>("REST_GRID");
        for (const SchoolAssignment& a : s.assignments) {
            // Activities have no row here; NASAT_TEACHER_INSERT takes them below.
            if (a.activity)
                continue;
            choose(d.get<QComboBox>("TEACHER_LIST"), s.teachers[a.teacher].name);
            for (int r = 0; r < grid->rowCount(); ++r) {
                // Each row is a section: the grade's short name in column 0 and the section number
                // in column 1. A double click on a course cell gives that course to the chosen
                // teacher.
                if (grid->cellText(r, 0) != s.grades[a.grade].shortName || grid->cellNumber(r, 1) != a.section)
                    continue;
                for (int c = 2; c < grid->columnCount(); ++c) {
                    if (grid->cellText(r, c) == s.courses[a.course])
                        emit grid->cellDoubleClicked(r, c);
                }
            }
        }
        // Every course of every section has its teacher: the grid is empty.
        for (const QStringList& row : cellsOf(grid))
            EXPECT_EQ(row.mid(2).join(QString()), QString()) << row.join(QLatin1Char(' ')).toStdString();
    }
    {
        ScreenDriver d("NASAT_TEACHER_INSERT");
        for (const SchoolAssignment& a : s.assignments) {
            if (!a.activity)
                continue;
            choose(d.get<QComboBox>("YEAR_LIST"), s.grades[a.grade].name);
            choose(d.get<QComboBox>("NASAT_LIST"), s.courses[a.course]);
            selectText(d.get<KeyedList>("TEACHER_LIST"), s.teachers[a.teacher].name);
            d.click("SEND");
        }
    }
    {
        ScreenDriver d("CLASS_PUT_CHOICE");
        for (const SchoolGrade& g : s.grades) {
            choose(d.get<QComboBox>("YEAR_LIST"), g.name);
            for (const SchoolGradeCourse& c : g.courses) {
                if (allTrue(c.allowed, s.days, g.dayPeriods))
                    continue;
                selectText(d.get<KeyedList>("SCHOOL_COURSE_LIST"), s.courses[c.course]);
                markSlots(d.get<CountGrid>("REST_GRID"), c.allowed, s.days, g.dayPeriods);
                d.click("FORM_1_UPDATE");
            }
        }
    }
    {
        ScreenDriver d("TEACHER_CHOICE");
        // Teachers are checked over every period of every day, since no grade's day lengths apply
        // to them.
        const std::array<int, 6> periods{s.periods, s.periods, s.periods, s.periods, s.periods, s.periods};
        for (const SchoolTeacher& t : s.teachers) {
            if (allTrue(t.suits, s.days, periods))
                continue;
            choose(d.get<QComboBox>("TEACHER_LIST"), t.name);
            markSlots(d.get<CountGrid>("REST_GRID"), t.suits, s.days, periods);
            d.click("FORM_1_UPDATE");
        }
    }
}

// The input tables, by names rather than counters; TEACHER_ALL and the
// assignments' counters are the construction's.
const char* const InputQueries[] = {
    "SELECT SCHOOL_DESC, YEAR_NAME, SCHOOL_MANEGER, SCHOOL_MAX_DAY, SCHOOL_MAX_CLASS, StartDayName FROM INITIAL_SCHOOL_VALUE",
    "SELECT * FROM TIME_SETUP",
    "SELECT * FROM TEACHER_GROUP ORDER BY TEACHER_GROUP_NO",
    "SELECT COURSE_NAME FROM COURSE ORDER BY COURSE_NO",
    "SELECT YEAR_NAME, YEAR_SHORT_NAME, DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, IN_SCHOOL, FASEL_COUNT, REST_1,"
    " CLASS_1, REST_2, CLASS_2 FROM YEARS ORDER BY YEAR_NO",
    "SELECT TEACHER_NAME, TEACHER_SHORT_NAME, TEACHER_GROUP_NO, TEACHER_ALL_COURSE, TEACHER_MAX_IN_DAY,"
    " TEACHER_MAX_TOGETHER, %TE FROM TEACHERS ORDER BY TEACHER_NO",
    "SELECT Y.YEAR_NAME, C.COURSE_NAME, C.COURSE_COUNT, C.NASAT_COUSRE, C.COURSE_TOGATHER, C.TOGATHER_NUMBER, %C"
    " FROM COURSE_IN_SCHOOL AS C JOIN YEARS AS Y USING (YEAR_NO) ORDER BY Y.YEAR_NO, C.COURSE_NAME",
    "SELECT T.TEACHER_NAME, Y.YEAR_NAME, A.FASEL, A.COURSE, A.COURSE_NASAT FROM TEACHER_COURSE AS A"
    " JOIN TEACHERS AS T USING (TEACHER_NO) JOIN YEARS AS Y ON Y.YEAR_NO = A.YEAR ORDER BY 1, 2, 3, 4",
};

QString inputQuery(const char* text)
{
    // %TE and %C become Schema's lists of slot columns with the TE_ and C_ prefixes, so every slot
    // column is compared.
    return QString::fromUtf8(text)
        .replace(QStringLiteral("%TE"), Schema::slotColumnList(QStringLiteral("TE_")))
        .replace(QStringLiteral("%C"), Schema::slotColumnList(QStringLiteral("C_")));
}

// What the construction wrote, checked by the rules a timetable keeps.
void checkTimetable(Database& db, const School& s)
{
    // Every basic assignment was placed exactly as many times as its course count.
    EXPECT_EQ(valueOf(db, QStringLiteral("SELECT count(*) FROM TEACHER_COURSE WHERE COURSE_NASAT = 0"
                                         " AND COURSE_TAKE <> COURSE_COUNT")).toInt(), 0);
    const QList<QVariantList> sections = rowsOf(
        db, QStringLiteral("SELECT ID, YEAR_NO, %1 FROM FASEL_FINAL ORDER BY ID").arg(Schema::slotColumnList(QStringLiteral("TE_"))));
    // One FASEL_FINAL row per section of the school.
    ASSERT_EQ(sections.size(), s.sectionCount());
    int lessons = 0;
    for (const QVariantList& row : sections) {
        const int yearNo = row[1].toInt();
        for (int d = 0; d < s.days; ++d) {
            for (int p = 1; p <= s.periods; ++p) {
                const int slot = slotOf(d, p);
                // row[0] is ID and row[1] is YEAR_NO, so slot n's column is at 1 + n, with slots
                // counted from 1.
                const Cell cell = Cell::fromValue(row[1 + slot]);
                if (!cell.isLesson())
                    continue;
                ++lessons;
                // Each lesson must sit in a slot its course allows for that grade, where C_n reads
                // -1.
                EXPECT_EQ(valueOf(db, QStringLiteral("SELECT C_%1 FROM COURSE_IN_SCHOOL WHERE YEAR_NO = ? AND COURSE_NAME = ?").arg(slot),
                                  {yearNo, cell.course()}).toInt(), -1)
                    << "section " << row[0].toInt() << " slot " << slot;
                // Activity cells have no teacher slot to check.
                if (!cell.isActivity()) {
                    EXPECT_EQ(valueOf(db, QStringLiteral("SELECT TE_%1 FROM TEACHERS WHERE TEACHER_NO = ?").arg(slot),
                                      {cell.number()}).toInt(), -1)
                        << "teacher " << cell.number() << " slot " << slot;
                }
            }
            // The pair of the paired course never straddles the break after period 3.
            const Cell before = Cell::fromValue(row[1 + slotOf(d, 3)]);
            const Cell after = Cell::fromValue(row[1 + slotOf(d, 4)]);
            EXPECT_FALSE(before.isLesson() && after.isLesson() && before.course() == s.courses[Art] && after.course() == s.courses[Art])
                << "section " << row[0].toInt() << " day " << d;
        }
        // Both fixed slots must hold the activity in every section.
        for (int slot : ActivitySlots) {
            const Cell cell = Cell::fromValue(row[1 + slot]);
            EXPECT_TRUE(cell.isActivity()) << "section " << row[0].toInt() << " slot " << slot;
            EXPECT_EQ(cell.course(), s.courses[Activity]);
        }
    }
    // A lesson in every slot: 3 sections × 5 days × 5 periods = 75.
    EXPECT_EQ(lessons, s.sectionCount() * s.days * s.periods);
}

void keepData(const QString& from)
{
    const QByteArray target = qgetenv(KeepDataVariable);
    // With the variable unset or empty, nothing is kept.
    if (target.isEmpty())
        return;
    QDir dir(QString::fromLocal8Bit(target));
    ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
    for (const QString& file : {FileName::Main, FileName::Print, FileName::SavedIndex, FileName::TeacherScratch}) {
        // QFile::copy does not overwrite, so any earlier copy is removed first.
        QFile::remove(dir.filePath(file));
        EXPECT_TRUE(QFile::copy(QDir(from).filePath(file), dir.filePath(file))) << file.toStdString();
    }
}

// A school typed in from nothing reaches "تفكير": the setup screens, the
// assignment and condition screens, then the construction screen.
TEST(Newcomer, BuildsATimetableFromNothing)
{
    const School school = newcomerSchool();
    TestDataFolder folder;
    ScriptedMessages messages;  // every question answered OK
    enterSchoolSetup(school);
    enterAssignments(school);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(QLatin1Char('|')).toStdString();

    {
        MakeTablesScreen screen;
        screen.findChild<QPushButton*>(QStringLiteral("THINKING"))->click();
        // The run may go on in the background: wait for what the screen shows.
        QElapsedTimer waited;
        waited.start();
        // Events are processed in steps of up to 50 ms until the success message appears or 120
        // seconds pass.
        while (!messages.shown.contains(successText()) && waited.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_EQ(messages.shown, QStringList{successText()});
    }
    Database& db = folder.main();
    checkTimetable(db, school);

    // The screens wrote what the benchmark's writer writes for the same school.
    QTemporaryDir written;
    // writeSchool writes the same School straight to files, which gives the reference tables.
    ASSERT_FALSE(writeSchool(written.path(), school).failed());
    Database expected;
    ASSERT_FALSE(expected.open(QDir(written.path()).filePath(FileName::Main)).failed());
    for (const char* query : InputQueries)
        EXPECT_EQ(rowsOf(db, inputQuery(query)), rowsOf(expected, inputQuery(query))) << query;

    // The main database is closed before its files are copied and handed to the bench.
    db.close();
    keepData(folder.path());
    QString out;
    // The bench's construct command must exit with 0 on the same data, with its output shown if it
    // fails.
    EXPECT_EQ(runBench({QStringLiteral("construct"), folder.path()}, &out), 0) << out.toStdString();
}

}  // namespace
