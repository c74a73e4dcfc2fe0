/*
 * Loads the manual timetable rows and each grade's daily periods and activity slots, then answers
 * the editor's queries: assignment lines read straight from the database, the texts of a teacher
 * or section week, and the slots free for a line. place and remove build a StoredChange of the two
 * cells and the assignment's COURSE_TAKE_HAND, each with its old value, and write it in one step.
 * A write that finds the stored values changed reports stale and counts as not done. load must run
 * first, since the other calls read m_rows and m_grades.
 */
#include "manual/manualtimetable.h"

#include <algorithm>

#include "core/cellcode.h"
#include "core/slot.h"
#include "shell/storedchange.h"
#include "shell/schoolgrades.h"
#include "store/database.h"
#include "store/schema.h"

namespace {
// The TE_ column of a slot, used for both the section and the teacher cell.
QString column(int slot)
{
    return Schema::slotColumn(QStringLiteral("TE_"), slot);
}

// Maps a row of either lines query; both select the assignment id, course, other side's text,
// remaining count, section id and teacher number in this order, so these indexes follow that
// SELECT order.
HandLine lineOf(const QVariantList& r)
{
    HandLine l;
    l.assignmentId = r[0].toInt();
    l.course = r[1].toString();
    l.second = r[2].toString();
    // Kept as a QVariant so that a NULL difference stays null and placeable() refuses it.
    l.remaining = r[3];
    l.sectionId = r[4].toInt();
    l.teacherNo = r[5].toInt();
    return l;
}
}  // namespace

DbError ManualTimetable::load(Database& db)
{
    if (DbError e = m_rows.load(db); e)
        return e;
    // m_grades is rebuilt on each load; an error from grades.load leaves it empty.
    m_grades.clear();
    SchoolGrades grades;
    if (DbError e = grades.load(db); e)
        return e;
    for (const StoredGrade& stored : grades.all()) {
        Grade g;
        g.yearNo = int(stored.yearNo);
        // periods[d] is the grade's period count on day d, counted from 0.
        g.periods = stored.days;
        m_grades.push_back(g);
    }
    QList<QVariantList> rows;
    // Column 0 is YEAR_NO and the C_ slot columns follow, for courses whose NASAT_COUSRE is not 0.
    if (DbError e = db.select(QStringLiteral("SELECT YEAR_NO, %1 FROM COURSE_IN_SCHOOL WHERE NASAT_COUSRE <> 0")
                                  .arg(Schema::slotColumnList(QStringLiteral("C_"))),
                              {}, rows);
        e)
        return e;
    // Because YEAR_NO takes column 0, column s is slot s, and a -1 there sets the grade's activity
    // flag. Flags are only ever set, so several courses of one grade combine: a -1 at slot 7 in
    // either row marks slot 7. Rows of a year with no grade are skipped.
    for (const QVariantList& r : rows)
        for (Grade& g : m_grades)
            if (g.yearNo == r[0].toInt())
                for (int s = 1; s <= Slot::CodeMax; ++s)
                    if (r[s].toInt() == -1)
                        g.activity[s] = true;
    return {};
}

// Returns the first grade with that number, or null.
const ManualTimetable::Grade* ManualTimetable::gradeOf(int yearNo) const
{
    for (const Grade& g : m_grades)
        if (g.yearNo == yearNo)
            return &g;
    return nullptr;
}

int ManualTimetable::periodsOf(int sectionId, int day) const
{
    const SectionRow* s = m_rows.sectionOfId(sectionId);
    const Grade* g = s ? gradeOf(s->yearNo) : nullptr;
    // Returns 0 for an unknown section, a grade not loaded, or a day outside 0..5; for example,
    // day 6 gives 0.
    return g && day >= 0 && day < 6 ? g->periods[day] : 0;
}

DbError ManualTimetable::teacherLines(Database& db, int teacherNo, std::vector<HandLine>& lines) const
{
    lines.clear();
    QList<QVariantList> rows;
    // F.ID becomes the line's sectionId, and rows with FASEL 0 are left out.
    if (DbError e = db.select(QStringLiteral("SELECT TC.ID, TC.COURSE, F.FASEL_DESC, TC.COURSE_COUNT - TC.COURSE_TAKE_HAND,"
                                             " F.ID, TC.TEACHER_NO FROM TEACHER_COURSE TC JOIN FASEL_FINAL_HAND F"
                                             " ON F.YEAR_NO = TC.YEAR AND F.FASEL_NO = TC.FASEL"
                                             " WHERE TC.TEACHER_NO = ? AND TC.FASEL <> 0"
                                             " ORDER BY TC.COURSE COLLATE ARABIC, TC.YEAR, TC.FASEL"),
                              {teacherNo}, rows);
        e)
        return e;
    for (const QVariantList& r : rows)
        lines.push_back(lineOf(r));
    return {};
}

DbError ManualTimetable::sectionLines(Database& db, int sectionId, std::vector<HandLine>& lines) const
{
    lines.clear();
    // An unknown section gives an empty list and no error.
    const SectionRow* s = m_rows.sectionOfId(sectionId);
    if (!s)
        return {};
    QList<QVariantList> rows;
    // The section id is bound as the fifth selected value so the row layout matches teacherLines
    // for lineOf; yearNo and faselNo then fill the WHERE.
    if (DbError e = db.select(QStringLiteral("SELECT TC.ID, TC.COURSE, T.TEACHER_SHORT_NAME,"
                                             " TC.COURSE_COUNT - TC.COURSE_TAKE_HAND, ?, TC.TEACHER_NO"
                                             " FROM TEACHER_COURSE TC JOIN TEACHER_FINAL_HAND T ON T.TEACHER_NO = TC.TEACHER_NO"
                                             " WHERE TC.YEAR = ? AND TC.FASEL = ? AND TC.FASEL <> 0"
                                             " ORDER BY TC.COURSE COLLATE ARABIC, T.TEACHER_SHORT_NAME COLLATE ARABIC"),
                              {sectionId, s->yearNo, s->faselNo}, rows);
        e)
        return e;
    for (const QVariantList& r : rows)
        lines.push_back(lineOf(r));
    return {};
}

ManualTimetable::Week ManualTimetable::teacherWeek(int teacherNo, int days, int periods) const
{
    Week w;
    const TeacherRow* t = m_rows.teacherOfNo(teacherNo);
    if (!t)
        return w;
    for (int d = 0; d < days; ++d)
        for (int p = 1; p <= periods; ++p) {
            const int s = slotOf(d, p);
            const Cell& c = t->cells[s];
            // Only lesson cells count toward lessons and get text; other slots stay empty.
            if (!c.isLesson())
                continue;
            ++w.lessons;
            int n = 0;
            // The cell's number names the section; -1 or an unreadable number leaves only the
            // course.
            const SectionRow* section = c.readNumber(n) && n != -1 ? m_rows.sectionOfId(n) : nullptr;
            w.texts[s] = section ? c.course() + QLatin1Char('\n') + section->desc() : c.course();
        }
    return w;
}

ManualTimetable::Week ManualTimetable::sectionWeek(int sectionId, int days, int periods) const
{
    Week w;
    const SectionRow* section = m_rows.sectionOfId(sectionId);
    if (!section)
        return w;
    for (int d = 0; d < days; ++d)
        for (int p = 1; p <= periods; ++p) {
            const int s = slotOf(d, p);
            const Cell& c = section->cells[s];
            // An empty cell shows nothing within the grade's periods for that day and ** beyond
            // them; for example, with 5 periods on day d, period 6 shows **. Any non-empty cell
            // counts as a lesson.
            if (c.isNull()) {
                w.texts[s] = p <= periodsOf(sectionId, d) ? QString() : QStringLiteral("**");
                continue;
            }
            ++w.lessons;
            int n = 0;
            // When the cell's number matches no teacher, only the course is shown.
            const TeacherRow* t = c.readNumber(n) ? m_rows.teacherOfNo(n) : nullptr;
            w.texts[s] = t ? c.course() + QLatin1Char('\n') + t->shortName : c.course();
        }
    return w;
}

std::vector<int> ManualTimetable::freeSlots(const HandLine& line, int days, int periods) const
{
    std::vector<int> out;
    const SectionRow* section = m_rows.sectionOfId(line.sectionId);
    const TeacherRow* teacher = m_rows.teacherOfNo(line.teacherNo);
    const Grade* grade = section ? gradeOf(section->yearNo) : nullptr;
    // A missing section, teacher or grade gives no slots.
    if (!section || !teacher || !grade)
        return out;
    // Days stop at 6, and periods stop at the smaller of the grade's count for the day and the
    // grid's periods; for example, a grade with 6 periods and a grid of 7 gives periods 1..6.
    for (int d = 0; d < days && d < 6; ++d)
        for (int p = 1; p <= grade->periods[d] && p <= periods; ++p) {
            const int s = slotOf(d, p);
            const Cell& t = teacher->cells[s];
            // The class cell must be empty, the teacher cell free or unsuitable, and the grade
            // must have no activity at the slot.
            if (section->cells[s].isNull() && (t.isFreeTeacherCell() || t.isUnsuitableTeacherCell()) && !grade->activity[s])
                out.push_back(s);
        }
    return out;
}

DbError ManualTimetable::place(Database& db, const HandLine& line, int slot, int days, int periods,
                               StoredChange& change, bool* placed, bool* stale) const
{
    // Outputs are reset first, so every early return reports nothing placed and an empty change.
    change = StoredChange();
    *placed = false;
    if (stale)
        *stale = false;
    const std::vector<int> free = freeSlots(line, days, periods);
    // The slot is checked against the loaded rows, not the caller's shading; a refused line or
    // slot returns no error with placed false.
    if (!line.placeable() || std::find(free.begin(), free.end(), slot) == free.end())
        return {};
    const TeacherRow* teacher = m_rows.teacherOfNo(line.teacherNo);
    DbError e;
    // The count is read fresh, so the +1 applies to the stored number: 3 becomes 4.
    const QVariant take = db.scalar(QStringLiteral("SELECT COURSE_TAKE_HAND FROM TEACHER_COURSE WHERE ID = ?"),
                                    {line.assignmentId}, &e);
    if (e)
        return e;
    // The section cell is expected empty and gets a kind-2 code of course and teacher; the teacher
    // cell gets the matching code naming the section.
    change.add(m_rows.sectionTable(), QStringLiteral("ID"), line.sectionId, column(slot), QVariant(),
               cellCodeOfKind(line.course, line.teacherNo, 2));
    change.add(m_rows.teacherTable(), QStringLiteral("TEACHER_NO"), line.teacherNo, column(slot),
               teacher->cells[slot].toValue(), cellCodeOfKind(line.course, line.sectionId, 2));
    change.add(QStringLiteral("TEACHER_COURSE"), QStringLiteral("ID"), line.assignmentId,
               QStringLiteral("COURSE_TAKE_HAND"), take, take.toInt() + 1);
    // placed holds only when the write succeeded and found nothing stale; a stale write returns no
    // error and leaves placed false.
    bool wasStale = false;
    e = change.write(db, &wasStale);
    if (stale)
        *stale = wasStale;
    *placed = !e.failed() && !wasStale;
    return e;
}

DbError ManualTimetable::remove(Database& db, bool teacherView, int key, int slot, StoredChange& change, bool* removed,
                                bool* stale) const
{
    change = StoredChange();
    *removed = false;
    if (stale)
        *stale = false;
    // The other side of the lesson is the section of a teacher's lesson or the teacher of a
    // section's lesson; with no lesson there, nothing is done.
    const std::optional<int> other =
        teacherView ? m_rows.sectionOfTeacherLesson(key, slot) : m_rows.teacherOfSectionLesson(key, slot);
    if (!other)
        return {};
    const int sectionId = teacherView ? *other : key;
    const int teacherNo = teacherView ? key : *other;
    const SectionRow* section = m_rows.sectionOfId(sectionId);
    const TeacherRow* teacher = m_rows.teacherOfNo(teacherNo);
    // The viewed cell's course is what finds the assignment below.
    const Cell& viewed = teacherView ? teacher->cells[slot] : section->cells[slot];
    DbError e;
    // Ordering by ID makes the first matching row the one with the lowest ID.
    const QVariant assignment = db.scalar(QStringLiteral("SELECT ID FROM TEACHER_COURSE WHERE YEAR = ? AND FASEL = ?"
                                                         " AND COURSE = ? AND TEACHER_NO = ? ORDER BY ID"),
                                          {section->yearNo, section->faselNo, viewed.course(), teacherNo}, &e);
    if (e)
        return e;
    change.add(m_rows.teacherTable(), QStringLiteral("TEACHER_NO"), teacherNo, column(slot), teacher->cells[slot].toValue(),
               FreeTeacherCell);
    // The new section value is a null string variant, which empties the cell.
    change.add(m_rows.sectionTable(), QStringLiteral("ID"), sectionId, column(slot), section->cells[slot].toValue(),
               QVariant(QMetaType(QMetaType::QString)));
    // With no matching assignment, only the two cells change and no count moves.
    if (assignment.isValid()) {
        const QVariant take = db.scalar(QStringLiteral("SELECT COURSE_TAKE_HAND FROM TEACHER_COURSE WHERE ID = ?"),
                                        {assignment}, &e);
        if (e)
            return e;
        change.add(QStringLiteral("TEACHER_COURSE"), QStringLiteral("ID"), assignment, QStringLiteral("COURSE_TAKE_HAND"),
                   take, take.toInt() - 1);
    }
    bool wasStale = false;
    e = change.write(db, &wasStale);
    if (stale)
        *stale = wasStale;
    *removed = !e.failed() && !wasStale;
    return e;
}
