/*
 * Builds a stored school data file for the result tests and writes prepared run models into it.
 * The constructor fills the fixture f with one grade, three teachers and three courses, then
 * assigns every teacher every course in both sections. write loads that data into a RunModel,
 * prepares it, lets the caller plant lessons through put, and writes the result tables back.
 * snapshot turns a table into strings that can be compared.
 */
#include "storedschool.h"

#include <gtest/gtest.h>

#include "construct/modelloader.h"
#include "construct/modelwriter.h"
#include "construct/preparation.h"
#include "construct/runmodel.h"
#include "store/database.h"

const QString StoredSchool::Math = QStringLiteral("رياضيات");
const QString StoredSchool::Science = QStringLiteral("علوم");
const QString StoredSchool::History = QStringLiteral("تاريخ");

StoredSchool::StoredSchool()
{
    year = f.grade(QStringLiteral("الأول"), 2, 7);
    for (const QString& name : {QStringLiteral("أحمد"), QStringLiteral("باسم"), QStringLiteral("جميل")})
        f.teacher(name);
    for (const QString& course : {Math, Science, History})
        f.course(year, course, 4);
    // The loops make 2 × 3 × 3 = 18 assignments, one for each section, teacher and course.
    for (int fasel = 1; fasel <= 2; ++fasel)
        for (int t = 1; t <= 3; ++t)
            for (const QString& course : {Math, Science, History})
                f.assign(t, year, fasel, course);
}

void StoredSchool::put(RunModel& m, int teacherNo, int section, const QString& course, int slot, char kind)
{
    const int s = m.sectionOfId(section);
    int a = -1;
    // Keeps the last matching index; a still at -1 means no assignment has this section, teacher
    // and course, and the fatal ASSERT then returns from put before placeLesson runs.
    for (int i = 0; i < int(m.assignments.size()); ++i)
        if (m.assignments[i].section == s && m.assignments[i].teacherNo == teacherNo
            && m.assignments[i].course == m.courseIndex(course))
            a = i;
    ASSERT_GE(a, 0);
    m.placeLesson(a, slot, kind);
}

void StoredSchool::write(const std::function<void(RunModel&)>& plant)
{
    RunModel m;
    ASSERT_FALSE(loadRunModel(db, m, {5, 7}).failed());
    prepareRun(m);
    // The limit of 1 is set after prepareRun, so preparation cannot overwrite it before plant
    // places lessons and the model is written.
    for (Assignment& a : m.assignments)
        a.classMaxInDay = 1;
    plant(m);
    ASSERT_FALSE(writeRunModel(db, m).failed());
}

QStringList StoredSchool::snapshot(const QString& table, const QString& key)
{
    QList<QVariantList> rows;
    EXPECT_FALSE(db.select(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, key), {}, rows).failed());
    QStringList out;
    for (const QVariantList& row : rows) {
        QStringList values;
        for (const QVariant& v : row)
            values << (v.isNull() ? QStringLiteral("null") : QString::fromLatin1(v.typeName()) + QLatin1Char(':') + v.toString());
        out << values.join(QLatin1Char('|'));
    }
    return out;
}
