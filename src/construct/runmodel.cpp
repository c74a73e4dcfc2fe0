/*
 * Keeps a run's tables as vectors joined by indices, with hashed and dense lookups that
 * buildIndexes derives from the loaded rows. Class and teacher cells live in two flat grids of
 * SlotStride cells per row. Each placing, moving or removing operation writes both grids, and the
 * placing and removing ones also update the assignment counters. Course names are interned to
 * indices; sortCourseNames reorders them by Arabic collation and renumbers every stored index. A
 * baseline snapshot of the assignments and both grids lets each try restart from the prepared
 * state.
 */
#include "construct/runmodel.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "core/cellcode.h"
#include "core/slot.h"
#include "store/collation.h"

namespace {
// Packs a into the high 32 bits and b into the low 32, e.g. key2(2, 5) = 2 << 32 | 5; negative
// values wrap through the unsigned cast.
quint64 key2(int a, int b)
{
    return (quint64(quint32(a)) << 32) | quint32(b);
}

// Keys stay distinct while course and teacher indices fit in 20 bits, since the fields are XORed
// rather than kept apart.
std::uint64_t key3(int grade, int teacher, int course)
{
    return (std::uint64_t(std::uint32_t(grade)) << 40) ^ (std::uint64_t(std::uint32_t(teacher)) << 20)
        ^ std::uint64_t(std::uint32_t(course));
}

// REMAINING_LESSONS order: YEAR, FASEL, COURSE; rows that tie there by ID.
bool lessonOrder(const Assignment& a, const Assignment& b)
{
    if (a.yearNo != b.yearNo)
        return a.yearNo < b.yearNo;
    if (a.fasel != b.fasel)
        return a.fasel < b.fasel;
    if (a.course != b.course)
        return a.course < b.course;
    return a.id < b.id;
}
}  // namespace

// A name already seen returns its index; a new one gets the next index. So until sortCourseNames
// runs, index order is first-seen order, not name order.
int RunModel::internCourse(const QString& name)
{
    const auto it = m_courseIndex.constFind(name);
    if (it != m_courseIndex.constEnd())
        return it.value();
    const int index = int(m_courseNames.size());
    m_courseNames << name;
    m_courseIndex.insert(name, index);
    return index;
}

int RunModel::manualMarkCourse()
{
    // Interned on first use only; sortCourseNames later renumbers this cached index with the rest.
    if (m_markCourse < 0)
        m_markCourse = internCourse(ManualMarkCourse);
    return m_markCourse;
}

// Builds order, the old indices sorted by name, and its inverse newIndex (old to new). Example:
// names {"b", "a"} give order {1, 0} and newIndex {1, 0}. Every course index stored anywhere in
// the model is then rewritten through newIndex.
void RunModel::sortCourseNames()
{
    std::vector<int> order(m_courseNames.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        const int c = compareArabic(m_courseNames[a], m_courseNames[b]);
        // Names that compareArabic calls equal fall back to plain QString order, so distinct names
        // always get a fixed order.
        return c != 0 ? c < 0 : m_courseNames[a] < m_courseNames[b];
    });
    std::vector<int> newIndex(order.size());
    QStringList names;
    for (int i = 0; i < int(order.size()); ++i) {
        newIndex[order[i]] = i;
        names << m_courseNames[order[i]];
    }
    m_courseNames = names;
    m_courseIndex.clear();
    for (int i = 0; i < int(m_courseNames.size()); ++i)
        m_courseIndex.insert(m_courseNames[i], i);
    // Negative indices mean no course and are left as they are.
    auto remap = [&newIndex](int& course) {
        if (course >= 0)
            course = newIndex[course];
    };
    for (CourseRowInfo& r : courseRows)
        remap(r.course);
    for (Assignment& a : assignments)
        remap(a.course);
    if (m_markCourse >= 0)
        remap(m_markCourse);
    auto remapCells = [&newIndex](std::vector<CellValue>& cells) {
        for (CellValue& c : cells)
            if (c.course >= 0)
                c.course = std::int16_t(newIndex[c.course]);
    };
    remapCells(m_classCells);
    remapCells(m_teacherCells);
    remapCells(m_baseClassCells);
    remapCells(m_baseTeacherCells);
    for (auto* rows : {&manualSections, &manualTeachers})
        for (ManualRow& r : *rows)
            for (CellValue& c : r.cells)
                if (c.course >= 0)
                    c.course = std::int16_t(newIndex[c.course]);
}

// Must run after the row vectors are filled and before any cells are loaded. It resets both grids,
// class cells to empty and teacher cells to unsuitable, so stored cells loaded earlier are lost.
void RunModel::buildIndexes()
{
    m_gradeByYearNo.clear();
    for (int g = 0; g < int(grades.size()); ++g)
        m_gradeByYearNo.insert(grades[g].yearNo, g);

    // FASEL_FINAL rows: grades in the school in YEAR_NO order, sections 1 .. FASEL_COUNT.
    sections.clear();
    for (int g = 0; g < int(grades.size()); ++g) {
        GradeInfo& grade = grades[g];
        grade.firstSection = -1;
        grade.walk.clear();
        // Each day below maxDay contributes at most 10 periods. Example: maxDay 5 with 7 periods a
        // day gives a 35-slot walk. The walk is built even for grades that are not in the school.
        for (int d = 0; d < maxDay; ++d)
            for (int p = 1; p <= std::min(grade.periods[d], 10); ++p)
                grade.walk.push_back(slotOf(d, p));
        if (!grade.inSchool)
            continue;
        if (grade.sectionCount > 0)
            grade.firstSection = int(sections.size());
        // The ID is the row's size before the push plus one, so it always equals index + 1.
        for (int f = 1; f <= grade.sectionCount; ++f)
            sections.push_back({int(sections.size()) + 1, g, f});
    }

    int maxNo = 0;
    for (const TeacherInfo& t : teachers)
        maxNo = std::max(maxNo, t.teacherNo);
    // A cell holds at most five characters of a number.
    m_teacherByNo.assign(std::min(maxNo, 99999) + 1, -1);
    for (int t = 0; t < int(teachers.size()); ++t)
        if (teachers[t].teacherNo >= 0 && teachers[t].teacherNo < int(m_teacherByNo.size()))
            m_teacherByNo[teachers[t].teacherNo] = t;

    m_courseRowByKey.clear();
    for (int r = 0; r < int(courseRows.size()); ++r) {
        CourseRowInfo& row = courseRows[r];
        row.grade = gradeOfYearNo(row.yearNo);
        // Only the first COURSE_IN_SCHOOL row of each (grade, course) is findable; rows whose year
        // is not a grade get grade -1 and no key.
        if (row.grade >= 0 && !m_courseRowByKey.contains(key2(row.grade, row.course)))
            m_courseRowByKey.insert(key2(row.grade, row.course), r);
    }

    m_assignmentByKey.clear();
    m_assignmentByKey.reserve(assignments.size() * 2);
    for (int i = 0; i < int(assignments.size()); ++i) {
        Assignment& a = assignments[i];
        a.grade = gradeOfYearNo(a.yearNo);
        a.section = a.grade >= 0 ? sectionOf(a.yearNo, a.fasel) : -1;
        a.teacher = teacherOfNo(a.teacherNo);
        a.courseRow = a.grade >= 0 ? courseRowFor(a.grade, a.course) : -1;
        // Rows without a grade or a teacher are never found by assignmentFor.
        if (a.grade >= 0 && a.teacher >= 0)
            m_assignmentByKey.emplace(key3(a.grade, a.teacher, a.course), i);   // first ID wins
    }

    m_classCells.assign(sections.size() * SlotStride, CellValue::empty());
    m_teacherCells.assign(teachers.size() * SlotStride, CellValue::unsuitable());
}

int RunModel::sectionOf(int yearNo, int faselNo) const
{
    const int g = gradeOfYearNo(yearNo);
    if (g < 0 || grades[g].firstSection < 0 || faselNo < 1 || faselNo > grades[g].sectionCount)
        return -1;
    // Example: a grade whose firstSection is 4 maps FASEL 2 to section index 5.
    return grades[g].firstSection + faselNo - 1;
}

int RunModel::courseRowFor(int grade, int course) const
{
    return m_courseRowByKey.value(key2(grade, course), -1);
}

int RunModel::assignmentFor(int grade, int teacher, int course) const
{
    const auto it = m_assignmentByKey.find(key3(grade, teacher, course));
    // A deleted first row hides the key even if a later duplicate row exists, because only the
    // first ID was stored.
    if (it == m_assignmentByKey.end() || assignments[it->second].deleted)
        return -1;
    return it->second;
}

void RunModel::placeLesson(int assignment, int slot, char kind)
{
    // Indexes cells directly with a.section and a.teacher, so both must be valid indices.
    Assignment& a = assignments[assignment];
    setTeacherCell(a.teacher, slot, teacherCode(a, kind));
    setClassCell(a.section, slot, classCode(a, kind));
    a.courseTake += 1;
}

void RunModel::placePair(int assignment, int slot)
{
    Assignment& a = assignments[assignment];
    // Writes slot + 1 as given, without checking its day or whether it is free.
    for (int s : {slot, slot + 1}) {
        setClassCell(a.section, s, classCode(a, '2'));
        setTeacherCell(a.teacher, s, teacherCode(a, '2'));
    }
    a.courseTake += 2;
}

void RunModel::placeActivity(int grade, int course, int slot, const std::vector<int>& teachers)
{
    // Class cells get number -1 and COURSE_TAKE is not changed.
    const CellValue code = CellValue::code(-1, course);
    const GradeInfo& g = grades[grade];
    if (g.firstSection >= 0)
        for (int f = 0; f < g.sectionCount; ++f)
            setClassCell(g.firstSection + f, slot, code);
    for (int t : teachers)
        setTeacherCell(t, slot, code);
}

void RunModel::removeLesson(int section, int slot)
{
    const CellValue c = classCell(section, slot);
    // The teacher comes from the cell's number (TEACHER_NO). A cell with no teacher row only
    // clears the class cell.
    const int t = teacherOfCell(c);
    if (t >= 0) {
        setTeacherCell(t, slot, teachers[t].suits[slot] ? CellValue::free() : CellValue::unsuitable());
        // Only the first matching undeleted assignment in ID order gives back its lesson.
        for (Assignment& a : assignments)
            if (!a.deleted && a.section == section && a.teacher == t && a.course == c.course) {
                a.courseTake -= 1;
                break;
            }
    }
    setClassCell(section, slot, CellValue::empty());
}

void RunModel::rotateLessons(int section, std::initializer_list<int> cycle)
{
    // Slots past the third in the cycle are ignored.
    constexpr int Most = 3;
    const int n = std::min(int(cycle.size()), Most);
    std::array<int, Most> at{};
    std::array<CellValue, Most> lesson{};
    std::array<int, Most> teacher{};
    std::array<CellValue, Most> held{};
    int i = 0;
    for (int s : cycle) {
        if (i == n)
            break;
        at[i] = s;
        lesson[i] = classCell(section, s);
        teacher[i] = teacherOfCell(lesson[i]);
        held[i] = teacher[i] >= 0 ? teacherCell(teacher[i], s) : CellValue::empty();
        ++i;
    }
    // Freeing every old teacher cell before writing any means a teacher whose lesson moves into a
    // slot freed for another lesson keeps the new value.
    for (i = 0; i < n; ++i)
        if (teacher[i] >= 0)
            setTeacherCell(teacher[i], at[i], CellValue::free());
    for (i = 0; i < n; ++i)
        if (teacher[i] >= 0)
            setTeacherCell(teacher[i], at[(i + 1) % n], held[i]);
    for (i = 0; i < n; ++i)
        setClassCell(section, at[(i + 1) % n], lesson[i]);
}

void RunModel::putManualTables(std::optional<CellValue> mark)
{
    // When mark is given, every written cell takes mark instead of its stored value.
    for (const ManualRow& row : manualSections)
        for (int s = 1; s <= Slot::CodeMax; ++s)
            if (!row.cells[s].isEmpty())
                setClassCell(row.target, s, mark ? *mark : row.cells[s]);
    for (const ManualRow& row : manualTeachers)
        for (int s = 1; s <= Slot::CodeMax; ++s)
            if (row.cells[s].isLesson())
                setTeacherCell(row.target, s, mark ? *mark : row.cells[s]);
}

void RunModel::clearSections()
{
    // Teacher cells and COURSE_TAKE counters are left untouched.
    std::fill(m_classCells.begin(), m_classCells.end(), CellValue::empty());
}

void RunModel::resetTeacher(int teacher)
{
    const TeacherInfo& t = teachers[teacher];
    for (int s = 1; s <= Slot::CodeMax; ++s)
        setTeacherCell(teacher, s, t.suits[s] ? CellValue::free() : CellValue::unsuitable());
}

void RunModel::shiftLesson(int section, int from, int to)
{
    const CellValue c = classCell(section, from);
    const int t = teacherOfCell(c);
    if (t >= 0) {
        // The old teacher cell is read before it is freed. from and to must differ: with equal
        // slots, the last writes leave the class cell empty and the teacher cell free.
        setTeacherCell(t, to, teacherCell(t, from));
        setTeacherCell(t, from, CellValue::free());
    }
    setClassCell(section, to, c);
    setClassCell(section, from, CellValue::empty());
}

QString RunModel::cellText(CellValue c) const
{
    switch (c.state) {
    case CellState::Empty:
        return {};
    case CellState::Free:
        return FreeTeacherCell;
    case CellState::Unsuitable:
        return UnsuitableTeacherCell;
    case CellState::Code:
        // The kind character becomes a digit, e.g. '2' gives 2.
        return cellCodeOfKind(courseName(c.course), c.number, c.kind - '0');
    case CellState::Raw:
        return courseName(c.course);
    }
    return {};
}

QVariant RunModel::cellVariant(CellValue c) const
{
    // A null QVariant of type QString, not an empty string.
    if (c.isEmpty())
        return QVariant(QMetaType(QMetaType::QString));
    return cellText(c);
}

CellValue RunModel::parseCell(const QVariant& value)
{
    const Cell cell = Cell::fromValue(value);
    if (cell.isNull())
        return CellValue::empty();
    if (cell.isFreeTeacherCell())
        return CellValue::free();
    if (cell.isUnsuitableTeacherCell())
        return CellValue::unsuitable();
    if (cell.isCode())
        return CellValue::code(cell.number(), internCourse(cell.course()), char(cell.kind().unicode()));
    // Any other text is kept whole, to be written back as it was read.
    const QString& text = cell.text();
    CellValue raw;
    raw.state = CellState::Raw;
    raw.course = std::int16_t(internCourse(text));
    if (!cell.readNumber(raw.number))   // a key of its own that no number shares
        raw.number = -2000000 - raw.course;
    // The sixth character is kept when it is ASCII, '?' otherwise, and a space for texts shorter
    // than six.
    raw.kind = text.size() > 5 ? char(text.at(5).unicode() < 128 ? text.at(5).unicode() : '?') : ' ';
    return raw;
}

std::vector<RemainingEntry> RunModel::remainingLessons() const
{
    std::vector<int> rows;
    for (int i = 0; i < int(assignments.size()); ++i) {
        const Assignment& a = assignments[i];
        // Skips deleted rows, activity rows (FASEL 0) and rows with need 0. Negative needs stay in
        // the list.
        if (!a.deleted && a.fasel != 0 && a.need() != 0)
            rows.push_back(i);
    }
    std::sort(rows.begin(), rows.end(),
              [this](int x, int y) { return lessonOrder(assignments[x], assignments[y]); });
    std::vector<RemainingEntry> out;
    out.reserve(rows.size());
    for (int i : rows)
        out.push_back({i, assignments[i].need()});
    return out;
}

std::vector<RemainingEntry> RunModel::remainingByNeed() const
{
    std::vector<RemainingEntry> out = remainingLessons();
    // Stable, so equal needs keep the lessonOrder order. Example: needs 2, 3, 2 become 3, 2, 2.
    std::stable_sort(out.begin(), out.end(),
                     [](const RemainingEntry& x, const RemainingEntry& y) { return x.need > y.need; });
    return out;
}

bool RunModel::hasRemaining() const
{
    // Uses the same filter as remainingLessons, stopping at the first match.
    for (const Assignment& a : assignments)
        if (!a.deleted && a.fasel != 0 && a.need() != 0)
            return true;
    return false;
}

int RunModel::placedLessons() const
{
    int n = 0;
    for (const Assignment& a : assignments)
        if (!a.deleted && a.fasel != 0)
            n += a.courseTake;
    return n;
}

int RunModel::lessonsToPlace() const
{
    int n = 0;
    for (const Assignment& a : assignments)
        if (!a.deleted && a.fasel != 0)
            n += a.courseCount;
    return n;
}

void RunModel::saveBaseline()
{
    m_baseAssignments = assignments;
    m_baseClassCells = m_classCells;
    m_baseTeacherCells = m_teacherCells;
}

void RunModel::resetToBaseline()
{
    // Copies into the existing storage, so saveBaseline must have run and the number of
    // assignments, sections and teachers must not have changed since.
    std::copy(m_baseAssignments.begin(), m_baseAssignments.end(), assignments.begin());
    std::copy(m_baseClassCells.begin(), m_baseClassCells.end(), m_classCells.begin());
    std::copy(m_baseTeacherCells.begin(), m_baseTeacherCells.end(), m_teacherCells.begin());
}
