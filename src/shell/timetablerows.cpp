/*
 * Reads a pair of timetable tables, a section table and a teacher table chosen by results() or
 * manual(), into rows of 60 slot cells each, in rowid order. Lookups scan those rows, and the
 * lesson queries read a cell's number to find the row on the other side: a teacher's cell holds a
 * section ID and a section's cell holds a teacher number. load clears both vectors first, so a
 * failed second select leaves section rows loaded and no teacher rows.
 */
#include "shell/timetablerows.h"

#include "store/database.h"
#include "store/schema.h"

QString SectionRow::listText() const
{
    return yearName + QStringLiteral(" (") + QString::number(faselNo) + QStringLiteral(" )");
}

QString SectionRow::desc() const
{
    return yearShortName + QStringLiteral(" / ") + QString::number(faselNo);
}

TimetableRows TimetableRows::results()
{
    return TimetableRows(QStringLiteral("FASEL_FINAL"), QStringLiteral("TEACHER_FINAL"));
}

TimetableRows TimetableRows::manual()
{
    return TimetableRows(QStringLiteral("FASEL_FINAL_HAND"), QStringLiteral("TEACHER_FINAL_HAND"));
}

DbError TimetableRows::load(Database& db)
{
    m_sections.clear();
    m_teachers.clear();
    // One slot column list serves both queries, so both tables are read through the same TE_
    // columns.
    const QString cells = Schema::slotColumnList(QStringLiteral("TE_"));
    QList<QVariantList> rows;
    if (DbError e = db.select(QStringLiteral("SELECT ID, YEAR_NO, FASEL_NO, YEAR_NAME, YEAR_SHORT_NAME, %1 FROM %2"
                                             " ORDER BY rowid")
                                  .arg(cells, m_sectionTable),
                              {}, rows);
        e)
        return e;
    for (const QVariantList& r : rows) {
        SectionRow s;
        s.id = r[0].toInt();
        s.yearNo = r[1].toInt();
        s.faselNo = r[2].toInt();
        s.yearName = r[3].toString();
        s.yearShortName = r[4].toString();
        // Slot columns follow five leading columns, so slot 1 is column 5 and slot 60 is column
        // 64; cells[0] keeps its default.
        for (int slot = 1; slot <= 60; ++slot)
            s.cells[slot] = Cell::fromValue(r[4 + slot]);
        m_sections.push_back(std::move(s));
    }
    if (DbError e = db.select(QStringLiteral("SELECT TEACHER_NO, TEACHER_NAME, TEACHER_SHORT_NAME, TEACHER_ALL_COURSE, %1"
                                             " FROM %2 ORDER BY rowid")
                                  .arg(cells, m_teacherTable),
                              {}, rows);
        e)
        return e;
    for (const QVariantList& r : rows) {
        TeacherRow t;
        t.teacherNo = r[0].toInt();
        t.name = r[1].toString();
        t.shortName = r[2].toString();
        t.allCourse = r[3].toInt();
        // The teacher query has four leading columns, so slot 1 is column 4 here, one earlier than
        // in the section rows.
        for (int slot = 1; slot <= 60; ++slot)
            t.cells[slot] = Cell::fromValue(r[3 + slot]);
        m_teachers.push_back(std::move(t));
    }
    return {};
}

const SectionRow* TimetableRows::sectionOfId(int id) const
{
    for (const SectionRow& s : m_sections)
        if (s.id == id)
            return &s;
    return nullptr;
}

const TeacherRow* TimetableRows::teacherOfNo(int teacherNo) const
{
    for (const TeacherRow& t : m_teachers)
        if (t.teacherNo == teacherNo)
            return &t;
    return nullptr;
}

std::optional<int> TimetableRows::sectionOfTeacherLesson(int teacherNo, int slot) const
{
    const TeacherRow* t = teacherOfNo(teacherNo);
    int n = 0;
    // The checks stop at the first failure, so the cell is read only when the teacher row exists,
    // -1 is rejected before any lookup, and a number is returned only when a section row has that
    // ID; e.g. a lesson numbered 3 with a section of ID 3 gives 3.
    if (!t || !t->cells[slot].isLesson() || !t->cells[slot].readNumber(n) || n == -1 || !sectionOfId(n))
        return std::nullopt;
    return n;
}

std::optional<int> TimetableRows::teacherOfSectionLesson(int id, int slot) const
{
    const SectionRow* s = sectionOfId(id);
    int n = 0;
    // The same chain as for teachers, with the number checked against teacher rows instead.
    if (!s || !s->cells[slot].isLesson() || !s->cells[slot].readNumber(n) || n == -1 || !teacherOfNo(n))
        return std::nullopt;
    return n;
}
