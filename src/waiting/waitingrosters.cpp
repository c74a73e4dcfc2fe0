/*
 * Keeps in memory the finished timetable's teachers, the standby rosters of WAIT_TABLE, and the
 * periods shown per day, and answers the form's questions from them: who may stand where, who is
 * on duty, which duties clash, and which candidates rank first for a slot. open adds rosters until
 * there are two and then calls load, which rereads everything. The writing methods update
 * WAIT_TABLE first and only then change m_rosters, and they announce each change through
 * ChangeNotice. place is the one write that rereads the tables inside its transaction before it
 * decides.
 */
#include "waiting/waitingrosters.h"

#include <QSqlQuery>
#include <algorithm>
#include <tuple>

#include "core/slot.h"
#include "shell/changenotice.h"
#include "shell/schoolgrades.h"
#include "shell/timetablerows.h"
#include "store/database.h"
#include "store/programvalues.h"
#include "store/schema.h"

namespace {

// Reads Schema::SlotCount consecutive columns starting at `first`, one Cell per slot.
QList<Cell> cellsOf(const QSqlQuery& q, int first)
{
    QList<Cell> cells;
    for (int i = 0; i < Schema::SlotCount; ++i)
        cells << Cell::fromValue(q.value(first + i));
    return cells;
}

}  // namespace

QString WaitingRosters::dutyTakenText()
{
    return QStringLiteral("المدرس عنده انتظار في هذه الحصة");
}

QString WaitingRosters::noLongerFreeText()
{
    return QStringLiteral("المدرس لم يعد متفرغا في هذه الحصة فقد تغير الجدول");
}

DbError WaitingRosters::open(Database& main)
{
    DbError e;
    const int rows = main.scalar(QStringLiteral("SELECT COUNT(*) FROM WAIT_TABLE"), {}, &e).toInt();
    if (e)
        return e;
    // Ids are inserted from rows + 1 up to 2. With an empty table, ids 1 and 2 are added. With one
    // row, only id 2 is added.
    if (rows < 2) {
        Transaction tx(main);
        if (tx.beginError())
            return tx.beginError();
        for (int id = rows + 1; id <= 2; ++id) {
            if (DbError e2 = main.exec(QStringLiteral("INSERT INTO WAIT_TABLE (WAIT_ID) VALUES (?)"), {id}); e2)
                return e2;
        }
        if (DbError e2 = ChangeNotice::tellDone(tx.commit(), StoredTable::WAIT_TABLE); e2)
            return e2;
    }
    return load(main);
}

DbError WaitingRosters::load(Database& main)
{
    // Both lists are cleared first, so a step that fails returns with them empty or only partly
    // filled.
    m_teachers.clear();
    m_rosters.clear();
    TimetableRows results = TimetableRows::results();
    if (DbError e = results.load(main); e)
        return e;
    for (const TeacherRow& t : results.teachers())
        m_teachers << Teacher{t.teacherNo, t.name, t.shortName, t.allCourse,
                              QList<Cell>(t.cells.begin() + 1, t.cells.end())};
    QSqlQuery q(main.handle());
    const QString slotList = Schema::slotColumnList(QStringLiteral("TE_"));
    // Ordering by rowid keeps the rosters in insertion order, and the captions number them in that
    // order.
    if (DbError e = main.query(q, QStringLiteral("SELECT WAIT_ID, %1 FROM WAIT_TABLE ORDER BY rowid").arg(slotList)); e)
        return e;
    while (q.next())
        m_rosters << Roster{q.value(0).toInt(), cellsOf(q, 1)};

    const ProgramValues& v = programValues();
    SchoolGrades grades;
    if (DbError e = grades.load(main); e)
        return e;
    const std::vector<StoredGrade> inSchool = grades.inSchool();
    m_shownPeriods.clear();
    // Each day shows as many periods as the longest day among the grades in school, capped at
    // schoolMaxClass. With no grades in school, all periods show. For example, a cap of 8 with
    // grades of 6 and 7 periods gives 7.
    for (int d = 0; d < v.schoolMaxDay; ++d) {
        int longest = 0;
        for (const StoredGrade& g : inSchool)
            longest = qMax(longest, g.days[d]);
        m_shownPeriods << (inSchool.empty() ? v.schoolMaxClass : qMin(v.schoolMaxClass, longest));
    }
    return {};
}

QStringList WaitingRosters::rosterCaptions() const
{
    QStringList captions;
    // Captions are numbered by position in the list, not by WAIT_ID.
    for (int k = 1; k <= m_rosters.size(); ++k)
        captions << QStringLiteral("منتظر ") + QString::number(k);
    return captions;
}

int WaitingRosters::shownPeriods(int day) const
{
    // A day outside the list gives 0, so none of its slots count as shown.
    return m_shownPeriods.value(day, 0);
}

bool WaitingRosters::isShown(int slot) const
{
    const Slot s = Slot::fromCode(slot);
    return s.period <= shownPeriods(s.day);
}

const WaitingRosters::Teacher* WaitingRosters::teacher(int number) const
{
    // Linear search that returns the first match, or nullptr. The pointers stay valid only until
    // load or addRoster changes the lists.
    for (const Teacher& t : m_teachers) {
        if (t.number == number)
            return &t;
    }
    return nullptr;
}

const WaitingRosters::Roster* WaitingRosters::roster(int waitId) const
{
    for (const Roster& r : m_rosters) {
        if (r.id == waitId)
            return &r;
    }
    return nullptr;
}

int WaitingRosters::dutyTeacher(const Cell& cell)
{
    int number = 0;
    // Gives 0 for an empty cell or one without a readable number. Callers treat 0 as no duty.
    return !cell.isNull() && cell.readNumber(number) ? number : 0;
}

WaitingRosters::TeacherView WaitingRosters::view(int teacherNo, int waitId) const
{
    TeacherView v;
    // The arrays are sized before the lookup, so an unknown teacher gets all false and zero
    // counts, with a load of 0.
    v.mayStand = QList<bool>(Schema::SlotCount, false);
    v.onDuty = QList<bool>(Schema::SlotCount, false);
    v.dayLessons = QList<int>(m_shownPeriods.size(), 0);
    const Teacher* t = teacher(teacherNo);
    if (!t)
        return v;
    v.load = t->load;
    for (int d = 0; d < m_shownPeriods.size(); ++d) {
        for (int p = 1; p <= shownPeriods(d); ++p) {
            const Cell& c = t->cells[slotOf(d, p) - 1];
            // Only periods shown for the day are looked at. A free cell may take a duty, a lesson
            // adds to that day's count, and any other kind of cell adds to neither.
            if (c.isFreeTeacherCell())
                v.mayStand[slotOf(d, p) - 1] = true;
            else if (c.isLesson())
                ++v.dayLessons[d];
        }
        v.lessons += v.dayLessons[d];
    }
    // Duties are counted in the given roster only, over every slot.
    if (const Roster* r = roster(waitId)) {
        for (int s = 0; s < Schema::SlotCount; ++s) {
            if (dutyTeacher(r->cells[s]) == teacherNo) {
                v.onDuty[s] = true;
                ++v.duties;
            }
        }
    }
    return v;
}

QString WaitingRosters::cellText(int waitId, int slot) const
{
    const Roster* r = roster(waitId);
    // Empty text for an unknown roster or an empty cell.
    if (!r || r->cells[slot - 1].isNull())
        return {};
    return r->cells[slot - 1].course();
}

bool WaitingRosters::dutyClashes(int waitId, int slot) const
{
    const Roster* r = roster(waitId);
    if (!r)
        return false;
    const int number = dutyTeacher(r->cells[slot - 1]);
    const Teacher* t = number ? teacher(number) : nullptr;
    // True when the duty's teacher is known and his timetable cell in that slot is no longer free.
    // An unknown teacher gives false.
    return t && !t->cells[slot - 1].isFreeTeacherCell();
}

int WaitingRosters::duties(int teacherNo) const
{
    int n = 0;
    // Counts the teacher's duties across all rosters, not only the one shown.
    for (const Roster& r : m_rosters) {
        for (const Cell& c : r.cells)
            n += dutyTeacher(c) == teacherNo ? 1 : 0;
    }
    return n;
}

QList<WaitingRosters::Candidate> WaitingRosters::candidates(int slot) const
{
    QList<Candidate> list;
    // A slot beyond the day's shown periods has no candidates.
    if (!isShown(slot))
        return list;
    const int day = dayOfSlot(slot);
    for (const Teacher& t : m_teachers) {
        if (!t.cells[slot - 1].isFreeTeacherCell())
            continue;
        // A teacher who already stands in this slot in any roster is left out.
        bool standing = false;
        for (const Roster& r : m_rosters)
            standing = standing || dutyTeacher(r.cells[slot - 1]) == t.number;
        if (standing)
            continue;
        int lessons = 0;
        // Lessons are counted over all PeriodsPerDayMax periods of the day, not only the shown
        // ones.
        for (int p = 1; p <= Slot::PeriodsPerDayMax; ++p)
            lessons += t.cells[slotOf(day, p) - 1].isLesson() ? 1 : 0;
        list << Candidate{t.number, t.name, duties(t.number), lessons};
    }
    // Candidates are ranked by fewest duties, then fewest lessons that day, then the lower number.
    // For example, A with 2 duties and 4 lessons ranks after B with 1 duty and 6 lessons.
    std::stable_sort(list.begin(), list.end(), [](const Candidate& a, const Candidate& b) {
        return std::tie(a.duties, a.dayLessons, a.number) < std::tie(b.duties, b.dayLessons, b.number);
    });
    return list;
}

DbError WaitingRosters::writeCell(Database& main, int waitId, int slot, const Cell& cell)
{
    if (DbError e = main.execByKey(QStringLiteral("UPDATE WAIT_TABLE SET %1 = ? WHERE WAIT_ID = ?")
                                       .arg(Schema::slotColumn(QStringLiteral("TE_"), slot)),
                                   {cell.toValue(), waitId});
        e)
        return e;
    // The in-memory copy changes only after the UPDATE has succeeded.
    for (Roster& r : m_rosters) {
        if (r.id == waitId)
            r.cells[slot - 1] = cell;
    }
    return {};
}

DbError WaitingRosters::place(Database& main, int waitId, int teacherNo, int slot, Placing& result)
{
    // Decided on the tables as they are now, not as they were read: since
    // then another window may have exchanged lessons or rebuilt the timetable.
    Transaction tx(main);
    if (tx.beginError())
        return tx.beginError();
    // Rereading here replaces the teacher and roster lists, and the checks below use that new
    // state.
    if (DbError e = load(main); e)
        return e;
    const Teacher* t = teacher(teacherNo);
    if (!t || !roster(waitId))
        return DbError::make(EngineError::RowGone,
                             QStringLiteral("no teacher %1 or roster %2").arg(teacherNo).arg(waitId));
    // NotFree covers both a slot that is not shown and a teacher who is no longer free there.
    if (!isShown(slot) || !t->cells[slot - 1].isFreeTeacherCell()) {
        result = Placing::NotFree;
        return {};
    }
    // A duty in this slot in any roster blocks the teacher, not only a duty in the roster being
    // filled.
    for (const Roster& r : m_rosters) {
        if (dutyTeacher(r.cells[slot - 1]) == teacherNo) {
            result = Placing::AlreadyOnDuty;
            return {};
        }
    }
    // The cell stores the teacher's short name and number, and dutyTeacher reads the number back
    // from it.
    if (DbError e = writeCell(main, waitId, slot, Cell::fromValue(cellCode(t->shortName, teacherNo))); e)
        return e;
    if (DbError e = ChangeNotice::tellDone(tx.commit(), StoredTable::WAIT_TABLE); e)
        return e;
    result = Placing::Placed;
    return {};
}

DbError WaitingRosters::removeDuty(Database& main, int waitId, int slot)
{
    // Writes an empty cell without opening a transaction. tellDone gets writeCell's result.
    return ChangeNotice::tellDone(writeCell(main, waitId, slot, Cell()), StoredTable::WAIT_TABLE);
}

DbError WaitingRosters::emptyRoster(Database& main, int waitId)
{
    QString sets;
    // Builds one SET list with every slot column set to NULL, so the whole roster is emptied by a
    // single statement.
    for (int s = 1; s <= Schema::SlotCount; ++s)
        sets += (s > 1 ? QStringLiteral(", ") : QString()) + Schema::slotColumn(QStringLiteral("TE_"), s)
            + QStringLiteral(" = NULL");
    if (DbError e = main.execByKey(QStringLiteral("UPDATE WAIT_TABLE SET %1 WHERE WAIT_ID = ?").arg(sets), {waitId}); e)
        return e;
    for (Roster& r : m_rosters) {
        if (r.id == waitId)
            r.cells = QList<Cell>(Schema::SlotCount, Cell());
    }
    // The change is announced only after both the UPDATE and the in-memory clearing are done.
    ChangeNotice::tell(StoredTable::WAIT_TABLE);
    return {};
}

DbError WaitingRosters::addRoster(Database& main, int& waitId)
{
    DbError e;
    // The new id is one above the highest id (1 for an empty table), so ids after a gap continue
    // from the highest one.
    waitId = main.scalar(QStringLiteral("SELECT coalesce(max(WAIT_ID), 0) + 1 FROM WAIT_TABLE"), {}, &e).toInt();
    if (e)
        return e;
    if (DbError e2 = main.exec(QStringLiteral("INSERT INTO WAIT_TABLE (WAIT_ID) VALUES (?)"), {waitId}); e2)
        return e2;
    // The roster is appended with all cells empty, which makes it the last roster in the list.
    m_rosters << Roster{waitId, QList<Cell>(Schema::SlotCount, Cell())};
    ChangeNotice::tell(StoredTable::WAIT_TABLE);
    return {};
}
