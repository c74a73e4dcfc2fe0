/*
 * Builds a fixed sample school in code and lets SchoolLayout derive a timetable for it with the
 * fixed SampleSeed. plan fills a School with five days of seven periods, three grades with their
 * course loads and allowed slots, twenty teachers, their wishes and their assignments. Assignments
 * follow each teacher's group: a teacher gets every course whose GroupOf entry matches the group,
 * in each listed section, and the activities are assigned separately. sampleSchool runs the
 * layout, and writeSampleSchool writes the resulting school to a folder.
 */
#include "sample/sampleschool.h"
#include "core/slot.h"

#include <QDir>
#include <cstdint>

#include "sample/schoollayout.h"
#include "sample/schoolwriter.h"

namespace {

// Courses of the school, in the order they are entered.
enum Course { Islamic, Quran, Arabic, Maths, Science, English, Social, Computer, Art, Sport, Activity };

// A grade's course: weekly count, periods given as pairs, activity.
struct Lesson {
    Course course;
    int count;
    int together = 0;
    bool activity = false;
};

// A teacher of the sample: the sections (grade, section) in which the
// teacher gives every course of the group.
struct Staff {
    QString name;
    QString shortName;
    // Index into s.groups, matched against GroupOf to decide which courses the teacher gets.
    int group;
    // Grade indexes count from 0, section numbers from 1.
    QList<std::pair<int, int>> sections;
};

// Pairs one grade with each listed section number; lists are joined with + for teachers who span
// grades.
QList<std::pair<int, int>> sectionsOf(int grade, std::initializer_list<int> sections)
{
    QList<std::pair<int, int>> list;
    for (int s : sections)
        list << std::pair{grade, s};
    return list;
}

// The subject group of each course; the activity has none.
constexpr int GroupOf[] = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, -1};

School plan()
{
    School s;
    // Five days of seven periods; the course loads below fill exactly this week.
    s.days = 5;
    s.periods = 7;
    s.startDay = QStringLiteral("الأحد");
    s.timerRing = 3;
    s.texts.schoolName = QStringLiteral("متوسطة ابن خلدون");
    s.texts.yearName = QStringLiteral("الفصل الدراسي الأول 1446هـ");
    s.texts.principal = QStringLiteral("عبدالله بن محمد الشهري");
    s.texts.country = QStringLiteral("المملكة العربية السعودية");
    s.texts.ministry = QStringLiteral("وزارة التعليم");
    s.texts.area = QStringLiteral("الإدارة العامة للتعليم بمنطقة الرياض");
    s.texts.centre = QStringLiteral("مكتب التعليم بشمال الرياض");
    s.bells = {
        {QStringLiteral("07:00:00"), QStringLiteral("الطابور الصباحي")},
        {QStringLiteral("07:15:00"), QStringLiteral("بداية الحصة الأولى")},
        {QStringLiteral("09:30:00"), QStringLiteral("الفسحة")},
        {QStringLiteral("10:00:00"), QStringLiteral("بداية الحصة الرابعة")},
        {QStringLiteral("12:50:00"), QStringLiteral("نهاية اليوم الدراسي")},
    };
    s.groups = {QStringLiteral("التربية الاسلامية"), QStringLiteral("اللغة العربية"), QStringLiteral("الرياضيات"),
                QStringLiteral("العلوم"),            QStringLiteral("اللغة الانجليزية"), QStringLiteral("الاجتماعيات"),
                QStringLiteral("الحاسب الآلي"),      QStringLiteral("التربية الفنية"),   QStringLiteral("التربية البدنية")};
    s.courses = {QStringLiteral("تربية اسلامية"), QStringLiteral("قرآن كريم"), QStringLiteral("لغة عربية"),
                 QStringLiteral("رياضيات"),       QStringLiteral("علوم"),      QStringLiteral("لغة انجليزية"),
                 QStringLiteral("اجتماعيات"),     QStringLiteral("حاسب آلي"),  QStringLiteral("تربية فنية"),
                 QStringLiteral("تربية بدنية"),   QStringLiteral("نشاط")};

    // Each list sums to 35 periods, 5 days of 7: the lower one is 4+2+6+6+4+4+3+2+2+2, and the
    // upper one trims Arabic and Art by one each and adds 2 activity periods.
    const QList<Lesson> lower = {{Islamic, 4}, {Quran, 2},       {Arabic, 6},   {Maths, 6},  {Science, 4, 2},
                                 {English, 4}, {Social, 3},      {Computer, 2, 2}, {Art, 2, 2}, {Sport, 2}};
    const QList<Lesson> upper = {{Islamic, 4}, {Quran, 2},  {Arabic, 5},   {Maths, 6, 4},     {Science, 4, 4},
                                 {English, 4}, {Social, 3}, {Computer, 2}, {Art, 1},          {Sport, 2},
                                 {Activity, 2, 0, true}};
    struct GradePlan {
        QString name;
        QString shortName;
        int sections;
        bool secondBreak;
        QList<Lesson> lessons;
    };
    // Grades get indexes 0, 1 and 2 in this order; later code reaches them by index.
    const QList<GradePlan> grades = {
        {QStringLiteral("الأول المتوسط"), QStringLiteral("1م"), 4, false, lower},
        {QStringLiteral("الثاني المتوسط"), QStringLiteral("2م"), 4, false, lower},
        {QStringLiteral("الثالث المتوسط"), QStringLiteral("3م"), 3, true, upper},
    };
    for (const GradePlan& gp : grades) {
        SchoolGrade g;
        g.name = gp.name;
        g.shortName = gp.shortName;
        // Five teaching days of 7 periods and a sixth entry of 0.
        g.dayPeriods = {7, 7, 7, 7, 7, 0};
        g.sections = gp.sections;
        g.rest1 = true;
        g.class1 = 3;
        // Only the third grade gets a second break, at 5; the others keep class2 at 0.
        g.rest2 = gp.secondBreak;
        g.class2 = gp.secondBreak ? 5 : 0;
        for (const Lesson& l : gp.lessons) {
            SchoolGradeCourse c;
            c.course = l.course;
            c.count = l.count;
            c.togetherNumber = l.together;
            c.activity = l.activity;
            g.courses << c;
        }
        s.grades << g;
    }

    // Course conditions: no physical education in the first period, and the
    // activity of the third grade in the last periods of Tuesday and Thursday.
    for (SchoolGrade& g : s.grades) {
        for (SchoolGradeCourse& c : g.courses) {
            // slotOf takes a 0-based day and a 1-based period here, as period 1 is the first one
            // and 7 the last.
            if (c.course == Sport) {
                for (int d = 0; d < 5; ++d)
                    c.allowed[slotOf(d, 1)] = false;
            }
            if (c.activity) {
                // An activity is first barred from every slot, then allowed only in two slots.
                c.allowed = allSlots(false);
                c.allowed[27] = true;
                c.allowed[47] = true;
            }
        }
    }
    // The Quran lessons of the second grade stay out of the last period.
    for (SchoolGradeCourse& c : s.grades[1].courses) {
        if (c.course == Quran) {
            for (int d = 0; d < 5; ++d)
                c.allowed[slotOf(d, 7)] = false;
        }
    }

    const QList<Staff> staff = {
        {QStringLiteral("عبدالرحمن صالح الغامدي"), QStringLiteral("الغامدي"), 0, sectionsOf(0, {1, 2, 3, 4})},
        {QStringLiteral("سعد عبدالله القحطاني"), QStringLiteral("القحطاني"), 0, sectionsOf(1, {1, 2, 3, 4})},
        {QStringLiteral("ماجد حمد العتيبي"), QStringLiteral("العتيبي"), 0, sectionsOf(2, {1, 2, 3})},
        {QStringLiteral("خالد محمد الشهري"), QStringLiteral("الشهري"), 1, sectionsOf(0, {1, 2}) + sectionsOf(2, {1})},
        {QStringLiteral("فهد ناصر الدوسري"), QStringLiteral("الدوسري"), 1, sectionsOf(0, {3, 4}) + sectionsOf(2, {2})},
        {QStringLiteral("يوسف إبراهيم الزهراني"), QStringLiteral("الزهراني"), 1, sectionsOf(1, {1, 2}) + sectionsOf(2, {3})},
        {QStringLiteral("عمر سليمان الحربي"), QStringLiteral("الحربي"), 1, sectionsOf(1, {3, 4})},
        {QStringLiteral("أحمد علي المالكي"), QStringLiteral("المالكي"), 2, sectionsOf(0, {1, 2, 3, 4})},
        {QStringLiteral("فيصل سعيد المطيري"), QStringLiteral("المطيري"), 2, sectionsOf(1, {1, 2, 3, 4})},
        {QStringLiteral("هشام عثمان السبيعي"), QStringLiteral("السبيعي"), 2, sectionsOf(2, {1, 2, 3})},
        {QStringLiteral("طارق محمد العمري"), QStringLiteral("العمري"), 3, sectionsOf(0, {1, 2, 3, 4}) + sectionsOf(2, {1})},
        {QStringLiteral("بندر مبارك الجهني"), QStringLiteral("الجهني"), 3, sectionsOf(1, {1, 2, 3, 4}) + sectionsOf(2, {2, 3})},
        {QStringLiteral("وليد حسن الرشيدي"), QStringLiteral("الرشيدي"), 4, sectionsOf(0, {1, 2, 3, 4})},
        {QStringLiteral("سامي أحمد الخالدي"), QStringLiteral("الخالدي"), 4, sectionsOf(1, {1, 2, 3, 4})},
        {QStringLiteral("أنس منصور الفيفي"), QStringLiteral("الفيفي"), 4, sectionsOf(2, {1, 2, 3})},
        {QStringLiteral("عادل راشد العنزي"), QStringLiteral("العنزي"), 5, sectionsOf(0, {1, 2, 3, 4}) + sectionsOf(1, {1})},
        {QStringLiteral("ناصر يحيى الشمري"), QStringLiteral("الشمري"), 5, sectionsOf(1, {2, 3, 4}) + sectionsOf(2, {1, 2, 3})},
        {QStringLiteral("تركي فهد البقمي"), QStringLiteral("البقمي"), 6,
         sectionsOf(0, {1, 2, 3, 4}) + sectionsOf(1, {1, 2, 3, 4}) + sectionsOf(2, {1, 2, 3})},
        {QStringLiteral("منصور زيد الثبيتي"), QStringLiteral("الثبيتي"), 7,
         sectionsOf(0, {1, 2, 3, 4}) + sectionsOf(1, {1, 2, 3, 4}) + sectionsOf(2, {1, 2, 3})},
        {QStringLiteral("سلطان عبدالعزيز الأحمدي"), QStringLiteral("الأحمدي"), 8,
         sectionsOf(0, {1, 2, 3, 4}) + sectionsOf(1, {1, 2, 3, 4}) + sectionsOf(2, {1, 2, 3})},
    };
    // Teachers are appended in staff order, so t is also each teacher's index in s.teachers and in
    // the assignments.
    for (int t = 0; t < staff.size(); ++t) {
        const Staff& member = staff[t];
        SchoolTeacher teacher;
        teacher.name = member.name;
        teacher.shortName = member.shortName;
        teacher.group = member.group;
        s.teachers << teacher;
        for (const auto& [grade, section] : member.sections) {
            for (const SchoolGradeCourse& c : s.grades[grade].courses) {
                // For example the group 1 teacher with sections (0, 1), (0, 2) and (2, 1) gets the
                // Arabic course of each, three assignments; activities are skipped and assigned on
                // their own below.
                if (!c.activity && GroupOf[c.course] == member.group)
                    s.assignments << SchoolAssignment{t, grade, section, c.course, false};
            }
        }
    }
    // The activity of the third grade: the social studies and the art teacher.
    s.assignments << SchoolAssignment{16, 2, 0, Activity, true} << SchoolAssignment{18, 2, 0, Activity, true};

    // Teacher wishes.
    for (int p = 1; p <= 7; ++p)
        s.teachers[6].suits[40 + p] = false;      // no lessons on Thursday
    s.teachers[9].suits[1] = false;               // not the first two periods of Sunday
    s.teachers[9].suits[2] = false;
    s.teachers[17].suits[1] = false;              // not the first period of Sunday and Monday
    s.teachers[17].suits[11] = false;
    s.teachers[0].suits[47] = false;              // not the last period of Thursday
    return s;
}

// Any seed will do; this one is fixed so the sample never changes.
constexpr std::uint64_t SampleSeed = 1446;

}  // namespace

// The layout fills out.hidden and, on failure, out.error, which makes ok() false.
GeneratedSchool sampleSchool()
{
    GeneratedSchool out;
    out.school = plan();
    SchoolLayout::run(out.school, SampleSeed, out.hidden, &out.error);
    return out;
}

DbError writeSampleSchool(const QString& folder)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return DbError::make(EngineError::InvalidPath, folder);
    const GeneratedSchool sample = sampleSchool();
    // A layout failure becomes an Unknown error carrying the layout's message.
    if (!sample.ok())
        return DbError::make(EngineError::Unknown, sample.error);
    // Only the school is written; the hidden timetable stays out of the stored tables.
    return writeSchool(folder, sample.school);
}
