#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include "common/benchrun.h"
#include "common/coursenames.h"
#include "common/datafolder.h"
#include "common/schoolfixture.h"
#include "construct/completionschedule.h"
#include "construct/completionsearch.h"
#include "construct/finalcheck.h"
#include "construct/improvement.h"
#include "construct/modelloader.h"
#include "construct/searchclock.h"
#include "construct/timetablevalidator.h"
#include "core/cellcode.h"
#include "core/slot.h"
#include "stagerun.h"
#include "store/datafiles.h"
#include "store/programvalues.h"

namespace {


// Every lesson of the model passes, at its place, the test of the stage that
// places its kind: a single lesson the moving stages' test (taken out of its
// slot first), a pair the pair stage's place test; pairs never straddle a
// break or the end of the day.
QStringList lessonProblems(RunModel& m, const RuleOptions& options)
{
    QStringList problems;
    const Rules rules(m, options);
    for (int section = 0; section < int(m.sections.size()); ++section) {
        const GradeInfo& grade = m.grades[m.sections[section].grade];
        for (const int s : m.sectionSlots(section)) {
            const CellValue c = m.classCell(section, s);
            if (!c.isLesson() || c.number == -1)
                continue;
            const int teacher = m.teacherOfCell(c);
            const QString where = QStringLiteral("section %1 slot %2").arg(section).arg(s);
            if (c.kind == '2') {
                // The first period of a pair: the next one holds the same cell.
                const bool first = periodOfSlot(s) == 1 || !(m.classCell(section, s - 1) == c)
                    || (s - 2 >= slotOf(dayOfSlot(s), 1) && m.classCell(section, s - 2) == c);
                if (!first)
                    continue;
                const int p = periodOfSlot(s);
                if (!(m.classCell(section, s + 1) == c) || p + 1 > grade.periods[dayOfSlot(s)]
                    || (grade.rest1 && grade.class1 == p) || (grade.rest2 && grade.class2 == p))
                    problems << where + QStringLiteral(": pair");
                for (const int q : {s, s + 1})
                    if (!options.deleteTeacherRules && !m.teachers[teacher].suits[q])
                        problems << where + QStringLiteral(": pair on an unsuitable slot");
                continue;
            }
            const CellValue teacherCell = m.teacherCell(teacher, s);
            m.loadClassCell(section, s, CellValue::empty());
            m.loadTeacherCell(teacher, s, m.teachers[teacher].suits[s] ? CellValue::free() : CellValue::unsuitable());
            if (!rules.canMove(c, section, s, s, MoveMode::Place))
                problems << where + QStringLiteral(": single lesson");
            m.loadClassCell(section, s, c);
            m.loadTeacherCell(teacher, s, teacherCell);
        }
    }
    return problems;
}

// The completion search on the run's school, its timetable checked as it
// stands: every lesson passes its stage's test, and the validator finds
// nothing.
CompletionOutcome searchChecked(StageRun& run)
{
    const CompletionOutcome o = runCompletionSearch(run.context(), 30);
    EXPECT_EQ(lessonProblems(run.model, run.ctx->options()), QStringList());
    EXPECT_EQ(timetableProblems(run.model), QStringList());
    return o;
}

// A generated school in a folder of its own, opened as the program opens it.
struct GeneratedFolder {
    QTemporaryDir dir;
    Database db;
    QJsonObject summary;

    bool make(const QStringList& options)
    {
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("school"));
        QString out, err;
        if (runBench(QStringList{QStringLiteral("generate"), folder} + options, &out, &err) != 0) {
            ADD_FAILURE() << err.toStdString();
            return false;
        }
        summary = QJsonDocument::fromJson(out.trimmed().toUtf8()).object();
        setProgramFolder(folder);
        return !openMainFile(db).failed() && !loadProgramValues(db).failed();
    }
};

TEST(CompletionSearch, EveryAnswerOnSmallGeneratedSchoolsPassesTheRules)
{
    for (int seed = 1; seed <= 12; ++seed) {
        GeneratedFolder school;
        ASSERT_TRUE(school.make({QStringLiteral("--sections"), QString::number(2 + seed % 3), QStringLiteral("--seed"),
                                 QString::number(seed), QStringLiteral("--tightness"),
                                 QString::number(0.2 * (seed % 4)), QStringLiteral("--pairs"),
                                 QStringLiteral("--activities"), QStringLiteral("--breaks")}));
        StageRun run(school.db);
        run.boxes.deleteCourseRules = seed % 3 == 1;
        run.boxes.deleteTeacherRules = seed % 3 == 2;
        RunContext& ctx = run.context();
        const CompletionOutcome o = runCompletionSearch(ctx, 30);
        ASSERT_EQ(o.answer, CompletionOutcome::Complete) << "seed " << seed;
        EXPECT_FALSE(run.model.hasRemaining()) << "seed " << seed;
        EXPECT_FALSE(findDoubleBooking(run.model)) << "seed " << seed;
        EXPECT_EQ(lessonProblems(run.model, ctx.options()), QStringList()) << "seed " << seed;
        EXPECT_EQ(timetableProblems(run.model), QStringList()) << "seed " << seed;
        // The generated schools hold every pair their hidden timetable has.
        EXPECT_EQ(o.pairsGivenUp, 0) << "seed " << seed;
    }
}

// One section, one teacher; the course has three lessons and two allowed
// slots, and a course in pairs whose teacher suits no two periods in a row.
TEST(CompletionSearch, TheOverrideBoxesChangeWhatTheSearchMayUse)
{
    SchoolFile file;
    SchoolFixture& f = file.f;
    const int g = f.grade(QStringLiteral("الأول"), 1, 7);
    const int t = f.teacher(QStringLiteral("أحمد"));
    f.courseOnly(f.course(g, Math, 3), {1, 11});
    f.assign(t, g, 1, Math);

    struct Case {
        bool courseRules;
        CompletionOutcome::Answer answer;
    } cases[] = {{false, CompletionOutcome::Impossible}, {true, CompletionOutcome::Complete}};
    for (const Case& c : cases) {
        StageRun run(file.db);
        run.boxes.deleteCourseRules = c.courseRules;
        const CompletionOutcome o = runCompletionSearch(run.context(), 30);
        EXPECT_EQ(o.answer, c.answer) << c.courseRules;
        if (o.answer == CompletionOutcome::Impossible) {
            EXPECT_TRUE(o.diagnosis.join(QLatin1Char('\n')).contains(Math))
                << o.diagnosis.join(QLatin1Char('\n')).toStdString();
        }
    }

    // Pairs: a teacher suited to periods 1 and 3 only; a pair stands on the
    // unsuitable period 2 only when the teachers' wishes are overridden.
    f.clear();
    const int g2 = f.grade(QStringLiteral("الثاني"), 1, 7);
    const int t2 = f.teacher(QStringLiteral("باسم"));
    for (int s = 1; s <= 60; ++s)
        f.teacherSlot(t2, s, s == 1 || s == 3 || s == 11 || s == 13);
    f.course(g2, Drawing, 2, false, true, 2);
    f.assign(t2, g2, 1, Drawing);
    for (const bool teacherRules : {false, true}) {
        StageRun run(file.db);
        run.boxes.deleteTeacherRules = teacherRules;
        const CompletionOutcome o = runCompletionSearch(run.context(), 30);
        ASSERT_EQ(o.answer, CompletionOutcome::Complete) << teacherRules;
        EXPECT_EQ(o.pairsGivenUp, teacherRules ? 0 : 1);
        EXPECT_EQ(o.pairsGivenUpAtLeast, o.pairsGivenUp);
        EXPECT_EQ(lessonProblems(run.model, run.ctx->options()), QStringList());
    }
}

// Three courses in pairs of one teacher suited to six periods: as many
// pairs as those periods hold side by side are kept (periods 1 to 3 of the
// first day, 1 and 2 of the second and 1 of the third hold two), the rest
// given up, and the search proves that no timetable gives up fewer.
TEST(CompletionSearch, PairsThatCannotAllBeHeldAreGivenUpNoMoreThanProved)
{
    struct Case {
        std::initializer_list<int> suits;
        int givenUp;
    } cases[] = {
        {{1, 2, 3, 11, 12, 21}, 1},
        {{1, 2, 11, 12, 21, 22}, 0},
        {{1, 3, 11, 13, 21, 22}, 2},
    };
    for (const Case& c : cases) {
        SchoolFile file;
        SchoolFixture& f = file.f;
        const int g = f.grade(QStringLiteral("الأول"), 1, 7);
        const int t = f.teacher(QStringLiteral("أحمد"), 7, 7);
        for (int s = 1; s <= 60; ++s)
            f.teacherSlot(t, s, std::find(c.suits.begin(), c.suits.end(), s) != c.suits.end());
        for (const QString& course : {Math, Science, Drawing}) {
            f.course(g, course, 2, false, true, 2);
            f.assign(t, g, 1, course);
        }
        StageRun run(file.db);
        const CompletionOutcome o = searchChecked(run);
        ASSERT_EQ(o.answer, CompletionOutcome::Complete) << c.givenUp;
        EXPECT_EQ(o.pairsGivenUp, c.givenUp);
        EXPECT_EQ(o.pairsGivenUpAtLeast, c.givenUp);
    }
}

// Two teachers suited to the first two days only, each with more lessons
// than its daily limit lets those days hold (one a day over at least, none
// where they fit): the search leaves the fewest days over and proves that
// no timetable has fewer.
TEST(CompletionSearch, TheFewestTeacherDaysOverAreProved)
{
    struct Case {
        int first, second;   // lessons of the teacher of two a day, of one a day
        int over;
    } cases[] = {
        {5, 3, 2},
        {5, 2, 1},
        {4, 2, 0},
    };
    for (const Case& c : cases) {
        SchoolFile file;
        SchoolFixture& f = file.f;
        const int g1 = f.grade(FirstGrade, 1, 7);
        const int g2 = f.grade(SecondGrade, 1, 7);
        const int two = f.teacher(QStringLiteral("أحمد"), 2, 7);
        const int one = f.teacher(QStringLiteral("سعيد"), 1, 7);
        for (const int t : {two, one})
            for (int s = 1; s <= 60; ++s)
                f.teacherSlot(t, s, s <= 7 || (s >= 11 && s <= 17));
        const QString firstCourses[] = {Math, Science, Drawing, Sport, Art};
        for (int i = 0; i < c.first; ++i) {
            f.course(g1, firstCourses[i], 1);
            f.assign(two, g1, 1, firstCourses[i]);
        }
        const QString secondCourses[] = {Religion, Language, Math};
        for (int i = 0; i < c.second; ++i) {
            f.course(g2, secondCourses[i], 1);
            f.assign(one, g2, 1, secondCourses[i]);
        }
        StageRun run(file.db);
        const CompletionOutcome o = searchChecked(run);
        ASSERT_EQ(o.answer, CompletionOutcome::Complete) << c.over;
        EXPECT_EQ(o.teacherDaysOver, c.over);
        EXPECT_EQ(o.teacherDaysOverAtLeast, c.over);
    }
}

// A timetable the stages completed with a teacher's days over the limits
// (the stages keep them loosely): the refinement brings it within them, as
// "فحص" then finds; a timetable within them is left as it was.
TEST(CompletionSearch, AFinishedTimetableOverTheTeachersLimitsIsRefined)
{
    SchoolFile file;
    SchoolFixture& f = file.f;
    const int g = f.grade(QStringLiteral("الأول"), 1, 7);
    const int teacherNo = f.teacher(QStringLiteral("أحمد"), 2, 1);   // two lessons a day, one in a row
    f.course(g, Math, 3);
    f.course(g, Science, 2);
    f.assign(teacherNo, g, 1, Math);
    f.assign(teacherNo, g, 1, Science);
    struct Case {
        std::vector<int> math, science;   // slots
        int over;
    } cases[] = {
        {{1, 11, 21}, {2, 12}, 2},
        {{1, 11, 21}, {3, 31}, 0},
    };
    for (const Case& c : cases) {
        StageRun run(file.db);
        RunModel& m = run.model;
        auto assignmentOf = [&m](const QString& course) {
            for (int a = 0; a < int(m.assignments.size()); ++a)
                if (m.assignments[a].course == m.courseIndex(course))
                    return a;
            return -1;
        };
        for (const int s : c.math)
            m.placeLesson(assignmentOf(Math), s);
        for (const int s : c.science)
            m.placeLesson(assignmentOf(Science), s);
        ASSERT_FALSE(m.hasRemaining());
        const RunModel before = m;
        SearchClock clock([] { return true; }, 30);
        const CompletionOutcome o = refineFinishedTimetable(run.context(), clock);
        EXPECT_EQ(o.teacherDaysOverBefore, c.over);
        EXPECT_EQ(o.teacherDaysOver, 0);
        EXPECT_EQ(o.answer == CompletionOutcome::Complete, c.over > 0);
        EXPECT_FALSE(m.hasRemaining());
        EXPECT_EQ(timetableProblems(m), QStringList());
        for (int d = 0; d < m.maxDay; ++d) {
            const TeacherDayLoad load = tahseenGeneralCanTeacherInDay(m, m.teacherOfNo(teacherNo), d);
            EXPECT_TRUE(load.withinRun && load.dayLoad == 0) << d;
        }
        if (c.over == 0) {
            for (int s = 1; s <= 60; ++s)
                EXPECT_EQ(m.classCell(0, s), before.classCell(0, s)) << s;
        }
    }
}

TEST(CompletionSearch, ManualLessonsAndActivitiesStayWhereTheStagesPutThem)
{
    SchoolFile file;
    SchoolFixture& f = file.f;
    const int g = f.grade(QStringLiteral("الأول"), 2, 7);
    const int t1 = f.teacher(QStringLiteral("أحمد"));
    const int t2 = f.teacher(QStringLiteral("باسم"));
    f.courseOnly(f.course(g, Drawing, 2, true), {3, 4});
    f.assign(t2, g, 0, Drawing, true);
    f.course(g, Math, 5);
    f.assign(t1, g, 1, Math);
    f.assign(t1, g, 2, Math);
    f.handLesson(g, 1, 1, t1, Math, 1);
    f.handLesson(g, 2, 2, t1, Math, 2);

    StageRun run(file.db);
    ASSERT_FALSE(loadManualTables(file.db, run.model).failed());
    run.boxes.useHandTable = true;
    const CompletionOutcome o = runCompletionSearch(run.context(), 30);
    ASSERT_EQ(o.answer, CompletionOutcome::Complete);
    EXPECT_EQ(run.classText(0, 1), cellCodeOfKind(Math, t1, 2));
    EXPECT_EQ(run.classText(1, 2), cellCodeOfKind(Math, t1, 2));
    for (int section : {0, 1})
        for (int s : {3, 4})
            EXPECT_EQ(run.classText(section, s), cellCode(Drawing, -1));
    EXPECT_FALSE(findDoubleBooking(run.model));
    EXPECT_FALSE(run.model.hasRemaining());
}

// A manual lesson in the only period the other lesson's teacher has left:
// with the manual table the school has no timetable, and the diagnosis names
// that lesson; without it the search completes.
TEST(CompletionSearch, AManualLessonInTheWayIsNamed)
{
    SchoolFile file;
    SchoolFixture& f = file.f;
    const int g = f.grade(QStringLiteral("الأول"), 1, 7);
    const int t1 = f.teacher(QStringLiteral("أحمد"));
    const int t2 = f.teacher(QStringLiteral("باسم"));
    for (int s = 1; s <= 60; ++s)
        f.teacherSlot(t1, s, s == 1 || s == 11);
    f.course(g, Math, 2);
    f.assign(t1, g, 1, Math);
    f.course(g, Drawing, 1);
    f.assign(t2, g, 1, Drawing);
    f.handLesson(g, 1, 1, t2, Drawing, 1);

    for (const bool useHandTable : {true, false}) {
        StageRun run(file.db);
        ASSERT_FALSE(loadManualTables(file.db, run.model).failed());
        run.boxes.useHandTable = useHandTable;
        const CompletionOutcome o = runCompletionSearch(run.context(), 30);
        const QString lines = o.diagnosis.join(QLatin1Char('\n'));
        if (!useHandTable) {
            EXPECT_EQ(o.answer, CompletionOutcome::Complete) << lines.toStdString();
            continue;
        }
        ASSERT_EQ(o.answer, CompletionOutcome::Impossible);
        EXPECT_TRUE(lines.contains(QStringLiteral("الحصة اليدوية: ") + Drawing)) << lines.toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("أحمد"))) << lines.toStdString();
    }
}

// The run's stop reaches the solver: a stop asked once the search has begun ends it.
class StopAtSearch : public StageRun {
public:
    using StageRun::StageRun;
    void stageCaption(const QString& caption) override
    {
        searching = searching || (stopOnCaption && caption == completionCaption());
    }
    bool keepRunning() override { return !searching; }
    bool searching = false;
    bool stopOnCaption = true;
};

TEST(CompletionSearch, TheStopEndsTheSearch)
{
    GeneratedFolder school;
    ASSERT_TRUE(school.make({QStringLiteral("--sections"), QStringLiteral("6"), QStringLiteral("--tightness"),
                             QStringLiteral("0.3"), QStringLiteral("--pairs")}));
    StopAtSearch run(school.db);
    const RunModel before = run.model;
    const CompletionOutcome o = runCompletionSearch(run.context(), 600);
    EXPECT_EQ(o.answer, CompletionOutcome::Stopped);
    EXPECT_EQ(run.model.placedLessons(), before.placedLessons());
}

// The search on a thread of its own, beside the run: the run's model may
// change meanwhile (the tries go on); waiting hands the timetable over,
// cancelling leaves the run's model alone, and a stop ends the search.
TEST(CompletionSchedule, TheSearchBesideTheTriesHandsItsTimetableOverIsCancelledOrStopped)
{
    GeneratedFolder school;
    ASSERT_TRUE(school.make({QStringLiteral("--sections"), QStringLiteral("20"), QStringLiteral("--tightness"),
                             QStringLiteral("0.6"), QStringLiteral("--pairs"), QStringLiteral("--activities")}));
    enum End { Wait, Cancel, Stop };
    for (const End end : {Wait, Cancel, Stop}) {
        StopAtSearch run(school.db);
        const bool stop = end == Stop;
        run.stopOnCaption = stop;
        RunContext& ctx = run.context();
        CompletionSchedule schedule;
        ASSERT_TRUE(schedule.startDue(CompletionSchedule::FirstTries));
        schedule.start(ctx, CompletionSchedule::FirstTries, 0);
        ASSERT_TRUE(schedule.running());
        run.model.resetToBaseline();
        const int before = run.model.placedLessons();
        if (end == Cancel) {
            schedule.cancel();
            EXPECT_FALSE(schedule.running());
            EXPECT_EQ(run.model.placedLessons(), before);
            continue;
        }
        const CompletionOutcome o = schedule.wait(ctx);
        EXPECT_FALSE(schedule.running());
        if (stop) {
            EXPECT_EQ(o.answer, CompletionOutcome::Stopped);
            EXPECT_EQ(run.model.placedLessons(), before);
            continue;
        }
        ASSERT_EQ(o.answer, CompletionOutcome::Complete);
        EXPECT_FALSE(run.model.hasRemaining());
        EXPECT_FALSE(findDoubleBooking(run.model));
        EXPECT_EQ(lessonProblems(run.model, ctx.options()), QStringList());
        EXPECT_EQ(timetableProblems(run.model), QStringList());
    }
}

TEST(CompletionSearch, EveryPlantedFaultIsProvedAndNamed)
{
    for (const char* kind : {"teacher-days", "teacher-week", "course-slots", "section-overload"}) {
        GeneratedFolder school;
        ASSERT_TRUE(school.make({QStringLiteral("--sections"), QStringLiteral("10"), QStringLiteral("--tightness"),
                                 QStringLiteral("0.3"), QStringLiteral("--pairs"), QStringLiteral("--activities"),
                                 QStringLiteral("--impossible"), QString::fromLatin1(kind)}));
        const QJsonObject fault = school.summary.value(QStringLiteral("impossible")).toObject();
        QString out;
        ASSERT_EQ(runBench({QStringLiteral("construct"), school.dir.filePath(QStringLiteral("school")),
                            QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--max-seconds"),
                            QStringLiteral("120")},
                           &out),
                  3)
            << kind << out.toStdString();
        const QJsonObject r = QJsonDocument::fromJson(out.trimmed().toUtf8()).object();
        EXPECT_TRUE(r.value(QStringLiteral("impossible")).toBool());
        QStringList lines;
        for (const QJsonValue& v : r.value(QStringLiteral("diagnosis")).toArray())
            lines << v.toString();
        const QString all = lines.join(QLatin1Char('\n'));
        const QString kindText = QString::fromLatin1(kind);
        const QString teacher = fault.value(QStringLiteral("teacher")).toString();
        if (kindText.startsWith(QLatin1String("teacher"))) {
            EXPECT_TRUE(all.contains(teacher)) << kind << all.toStdString();
            for (const QString& line : lines) {   // no other teacher
                EXPECT_TRUE(!line.contains(QStringLiteral("المدرس ")) || line.contains(teacher))
                    << kind << line.toStdString();
            }
        } else if (kindText == QLatin1String("course-slots")) {
            EXPECT_TRUE(all.contains(fault.value(QStringLiteral("course")).toString())) << all.toStdString();
        } else {
            EXPECT_TRUE(all.contains(fault.value(QStringLiteral("section")).toString())) << all.toStdString();
        }
    }
}

}  // namespace
