#pragma once

#include <QList>
#include <array>

#include "store/dberror.h"

class Database;

// Yes/no per slot of the week, index = the slot's code (1 .. 60).
using SlotFlags = std::array<bool, 61>;

// The slot marks of a course in a grade (COURSE_IN_SCHOOL.C_n) and of a
// teacher (TEACHERS.TE_n). Saving writes only the codes given; the others
// keep what is stored.
class SlotMarkStore {
public:
    explicit SlotMarkStore(Database& db) : m_db(db) {}

    // The grade's periods on school days 1 .. 6.
    DbError gradeDays(qint64 yearNo, std::array<int, 6>& days);

    // `found` is false when the row is gone.
    DbError courseMarks(qint64 yearNo, qint64 courseNo, SlotFlags& marks, bool& found);
    DbError saveCourseMarks(qint64 yearNo, qint64 courseNo, const QList<int>& codes, const SlotFlags& marks);
    DbError teacherMarks(qint64 teacherNo, SlotFlags& marks, bool& found);
    DbError saveTeacherMarks(qint64 teacherNo, const QList<int>& codes, const SlotFlags& marks);

private:
    DbError read(const QString& table, const QString& prefix, const QString& where, const QVariantList& key,
                 SlotFlags& marks, bool& found);
    DbError write(const QString& table, const QString& prefix, const QString& where, const QVariantList& key,
                  const QList<int>& codes, const SlotFlags& marks);

    Database& m_db;
};
