/*
 * Reads TEACHERS once into two vectors holding the same rows in two orders: by name as the
 * database sorts it, and by teacher number sorted here. Lookups by number scan the numbered
 * vector.
 */
#include "shell/schoolteachers.h"

#include <algorithm>

#include "store/database.h"

DbError SchoolTeachers::load(Database& db)
{
    m_teachers.clear();
    m_byName.clear();
    QList<QVariantList> rows;
    if (DbError e = db.select(QStringLiteral("SELECT TEACHER_NO, TEACHER_NAME, TEACHER_SHORT_NAME, TEACHER_GROUP_NO,"
                                             " TEACHER_ALL_COURSE, TEACHER_MAX_IN_DAY, TEACHER_MAX_TOGETHER"
                                             " FROM TEACHERS ORDER BY TEACHER_NAME, TEACHER_NO"),
                              {}, rows);
        e)
        return e;
    for (const QVariantList& r : rows) {
        StoredTeacher t;
        t.teacherNo = r[0].toLongLong();
        t.name = r[1].toString();
        t.shortName = r[2].toString();
        // A null group stays an empty optional instead of becoming group 0.
        if (!r[3].isNull())
            t.groupNo = r[3].toLongLong();
        t.allCourse = r[4].toInt();
        t.maxInDay = r[5].toInt();
        t.maxTogether = r[6].toInt();
        m_byName.push_back(std::move(t));
    }
    // Names are ordered by the engine's Arabic collation; numbers here.
    m_teachers = m_byName;
    // stable_sort keeps the name order among rows that share a teacher number.
    std::stable_sort(m_teachers.begin(), m_teachers.end(),
                     [](const StoredTeacher& a, const StoredTeacher& b) { return a.teacherNo < b.teacherNo; });
    return {};
}

// Scans in number order, so with a repeated number the row first by name is returned.
const StoredTeacher* SchoolTeachers::find(qint64 teacherNo) const
{
    for (const StoredTeacher& t : m_teachers)
        if (t.teacherNo == teacherNo)
            return &t;
    return nullptr;
}
