/*
 * Loads every YEARS row into StoredGrade values in YEAR_NO order and derives from them the grades
 * in the school and their numbered sections. The queries all run over the vector load filled, so
 * they reflect the last load; a failed select returns after clearing, leaving no grades.
 */
#include "shell/schoolgrades.h"

#include "core/yesno.h"
#include "store/database.h"

int StoredGrade::weekPeriods(int maxDay) const
{
    int periods = 0;
    // Sums the first maxDay day counts, capped at six; e.g. days {6,6,6,6,6,4} with maxDay 5 gives
    // 30, and maxDay 0 or less gives 0.
    for (int d = 0; d < maxDay && d < int(days.size()); ++d)
        periods += days[d];
    return periods;
}

QString StoredSection::desc() const
{
    return shortName + QStringLiteral(" / ") + QString::number(faselNo);
}

DbError SchoolGrades::load(Database& db)
{
    m_grades.clear();
    QList<QVariantList> rows;
    if (DbError e = db.select(QStringLiteral("SELECT YEAR_NO, YEAR_NAME, YEAR_SHORT_NAME, DAY_1, DAY_2, DAY_3, DAY_4,"
                                             " DAY_5, DAY_6, IN_SCHOOL, FASEL_COUNT, REST_1, CLASS_1, REST_2, CLASS_2"
                                             " FROM YEARS ORDER BY YEAR_NO"),
                              {}, rows);
        e)
        return e;
    for (const QVariantList& r : rows) {
        StoredGrade g;
        g.yearNo = r[0].toLongLong();
        g.name = r[1].toString();
        g.shortName = r[2].toString();
        // DAY_1 .. DAY_6 are result columns 3 to 8, so day d reads column 3 + d.
        for (int d = 0; d < 6; ++d)
            g.days[d] = r[3 + d].toInt();
        g.inSchool = r[9].toInt() == StoredYes;
        g.sections = r[10].toInt();
        g.rest1 = r[11].toInt() == StoredYes;
        g.class1 = r[12].toInt();
        g.rest2 = r[13].toInt() == StoredYes;
        g.class2 = r[14].toInt();
        m_grades.push_back(std::move(g));
    }
    return {};
}

std::vector<StoredGrade> SchoolGrades::inSchool() const
{
    std::vector<StoredGrade> out;
    for (const StoredGrade& g : m_grades)
        if (g.inSchool)
            out.push_back(g);
    return out;
}

// The pointer refers into m_grades and stays valid only until the next load.
const StoredGrade* SchoolGrades::find(qint64 yearNo) const
{
    for (const StoredGrade& g : m_grades)
        if (g.yearNo == yearNo)
            return &g;
    return nullptr;
}

std::vector<StoredSection> SchoolGrades::sections() const
{
    std::vector<StoredSection> out;
    for (const StoredGrade& g : m_grades) {
        if (!g.inSchool)
            continue;
        // A grade with FASEL_COUNT 3 yields sections 1, 2 and 3; a count of zero or less yields
        // none.
        for (int f = 1; f <= g.sections; ++f)
            out.push_back({g.yearNo, f, g.name, g.shortName});
    }
    return out;
}
