/*
 * Makes the first placement of single lessons. l1MakeFirstTable1 collects and orders the placeable
 * assignment rows, then runs one RowPlacer per row; each RowPlacer tries random slots and then a
 * full week scan, writing lessons through RunModel::placeLesson. Each row sees the lessons placed
 * by the rows before it, so the sort order decides which rows get the scarce slots.
 */
#include "construct/firstplacement.h"
#include "core/slot.h"

#include <algorithm>

#include "construct/runcontext.h"
#include "construct/runmodel.h"

namespace {

// Nothing: this slot is refused, so try the next one; Placed: one lesson was written; RowDone:
// stop this row entirely.
enum class Outcome { Nothing, Placed, RowDone };

class RowPlacer {
public:
    // Keeps a reference to the row's Assignment, so courseTake seen by trySlot grows as lessons
    // are placed; the rules are copied once per row.
    RowPlacer(RunContext& ctx, int assignment)
        : m_ctx(ctx), m_m(ctx.model()), m_index(assignment), m_a(m_m.assignments[assignment]),
          m_code(m_m.classCode(m_a)), m_rules(ctx.rules())
    {
    }

    void run()
    {
        // In the week scan classMaxInDay caps the lessons per day; in the random phase the same
        // value caps the total placed by the draws.
        const int limit = m_a.classMaxInDay;
        const GradeInfo& grade = m_m.grades[m_a.grade];

        int placed = 0;
        // The number of random draws is the period count of day 0.
        for (int i = 0; i < grade.periods[0]; ++i) {
            const int d = int(m_m.maxDay * m_ctx.uniform());
            // With uniform() in [0,1), p runs from 1 to periods[d]; e.g. 6 periods and a draw of
            // 0.5 give int(3.0 + 1) = 4.
            const int p = int(m_ctx.uniform() * grade.periods[d] + 1);
            const Outcome o = trySlot(d, p, limit);
            if (o == Outcome::RowDone)
                return;
            if (o == Outcome::Placed && ++placed == limit)
                break;
        }

        for (int d = 0; d < m_m.maxDay; ++d) {
            // The count restarts each day, so the limit applies per day, and break ends only this
            // day's scan.
            placed = 0;
            for (int p = 1; p <= grade.periods[d]; ++p) {
                const Outcome o = trySlot(d, p, limit);
                if (o == Outcome::RowDone)
                    return;
                if (o == Outcome::Placed && ++placed == limit)
                    break;
            }
        }
    }

private:
    Outcome trySlot(int d, int p, int limit)
    {
        const Rules& rules = m_rules;
        if (!rules.slotOpenForFirstPlacement(m_a, d, p))
            return Outcome::Nothing;
        // A row placed in full is done; more than its weekly count (manual
        // lessons beyond it) is done too, never a reason to place more.
        if (m_a.courseTake >= m_a.courseCount)
            return Outcome::RowDone;
        const int s = slotOf(d, p);
        if (!rules.teacherFree(m_a.teacher, s))
            return Outcome::Nothing;
        if (rules.courseDayFull(m_a.section, d, m_code, limit))
            return Outcome::Nothing;
        // Going over the teacher's limits ends the whole row rather than only skipping this slot.
        if (m_ctx.options().withMaxInDay && rules.firstPlacementOverLimits(m_a.teacher, m_a.grade, d, p))
            return Outcome::RowDone;
        m_m.placeLesson(m_index, s);
        return Outcome::Placed;
    }

    RunContext& m_ctx;
    RunModel& m_m;
    int m_index;
    Assignment& m_a;
    CellValue m_code;
    // The options can change only between rows (RunContext::step()).
    const Rules m_rules;
};

}  // namespace

void l1MakeFirstTable1(RunContext& ctx)
{
    RunModel& m = ctx.model();
    std::vector<int> rows;
    for (int i = 0; i < int(m.assignments.size()); ++i) {
        const Assignment& a = m.assignments[i];
        if (!a.deleted && !a.activity && a.grade >= 0 && m.grades[a.grade].inSchool)
            rows.push_back(i);
    }
    // stable_sort keeps the index order among rows that tie on all three keys.
    std::stable_sort(rows.begin(), rows.end(), [&m](int x, int y) {
        const Assignment& a = m.assignments[x];
        const Assignment& b = m.assignments[y];
        if (a.teacherAll != b.teacherAll)
            return a.teacherAll < b.teacherAll;
        if (a.courseInWeek != b.courseInWeek)
            return a.courseInWeek < b.courseInWeek;
        return a.courseCount > b.courseCount;
    });
    ctx.beginProgress(int(rows.size()));
    for (int i : rows) {
        const Assignment& a = m.assignments[i];
        // A row without a section (a section number above FASEL_COUNT) is skipped.
        if (a.section >= 0 && a.teacher >= 0 && a.courseRow >= 0)
            RowPlacer(ctx, i).run();
        // When step() returns false the pass stops, and rows after this one stay unplaced.
        if (!ctx.step())
            return;
    }
}
