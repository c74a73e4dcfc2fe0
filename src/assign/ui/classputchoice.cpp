/*
 * A screen for marking, per course of an in-school grade, the slots of the week where the course
 * may stand. The grid has a row per school day and, once a grade is chosen, a yes/no column per
 * period up to the grade's longest day. Periods a day lacks hold the locked text. Choosing a grade
 * fills the course list, choosing a course loads its marks from SlotMarkStore, and save writes
 * back only the slot codes shownSlots gives. m_days and m_shownMarks hold the stored state the
 * edits started from.
 */
#include "assign/ui/classputchoice.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "assign/ui/gradechoice.h"
#include "core/days.h"
#include "core/messages.h"
#include "core/slot.h"
#include "shell/ui/countgrid.h"
#include "shell/ui/keyedlist.h"
#include "shell/ui/yesnotext.h"
#include "store/programvalues.h"

ClassPutChoice::ClassPutChoice(QWidget* parent)
    : ScreenPattern(QStringLiteral("CLASS_PUT_CHOICE"), QStringLiteral("تحديد شروط على مادة"), 11000, parent)
{
    m_grades = new QComboBox(this);
    m_grades->setObjectName(QStringLiteral("YEAR_LIST"));
    m_courseList = new KeyedList(this);
    m_courseList->setObjectName(QStringLiteral("SCHOOL_COURSE_LIST"));
    m_courseList->setFixedWidth(ScreenPattern::pixels(2200));
    m_grid = new CountGrid(this);
    m_grid->setObjectName(QStringLiteral("REST_GRID"));
    m_grid->setLockedText(lockedText());
    m_grid->verticalHeader()->hide();
    // The grid keeps its space in the layout while hidden, so hiding it between grades does not
    // shift the course list.
    QSizePolicy keep = m_grid->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_grid->setSizePolicy(keep);
    auto* save = makeExecuteButton(QStringLiteral("FORM_1_UPDATE"), QStringLiteral("حفظ Enter"));
    connect(save, &QPushButton::clicked, this, &ClassPutChoice::save);
    makeExitButton();
    // Every grid edit only sets the change flag; nothing is written until save.
    connect(m_grid, &CountGrid::edited, this, [this] { setChanged(); });
    connect(m_courseList, &KeyedList::currentRowChanged, this, &ClassPutChoice::courseChosen);

    auto* gradeRow = new QHBoxLayout;
    gradeRow->addWidget(new QLabel(QStringLiteral("السنة الدارسية"), this));
    gradeRow->addWidget(m_grades, 1);
    gradeRow->addStretch(2);
    auto* middle = new QHBoxLayout;
    middle->addWidget(m_courseList);
    middle->addWidget(m_grid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(exitButton());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(gradeRow);
    layout->addLayout(middle);
    layout->addLayout(buttons);

    // Until a grade is chosen, the grid has only the day-name column.
    m_grid->setColumns({CountGrid::Column::fixed()});
    m_grid->setHorizontalHeaderLabels({QString()});
    writeDayRows();

    if (openMain(m_db))
        listGradesInSchool(m_db, m_grades);
    m_grades->setCurrentIndex(-1);
    connect(m_grades, &QComboBox::currentIndexChanged, this, &ClassPutChoice::gradeChosen);
    showTables(StoredTable::YEARS | StoredTable::COURSE_IN_SCHOOL | StoredTable::INITIAL_SCHOOL_VALUE);
    setChanged(false);
    fixSize();
    exitButton()->setFocus();
}

void ClassPutChoice::writeDayRows()
{
    // The row count is read from programValues().schoolMaxDay on each call, and day k sits in row
    // k - 1.
    const int maxDay = programValues().schoolMaxDay;
    m_grid->setColumnWidthTwips(0, 1200);
    m_grid->setRowCount(maxDay);
    for (int k = 1; k <= maxDay; ++k)
        m_grid->setCellText(k - 1, 0, dayNameOfNumber(k));
    m_grid->showRows(maxDay);  // every day of the week at once
}

QList<int> ClassPutChoice::shownSlots() const
{
    QList<int> codes;
    // Walks the days the grid shows and, for each, its periods from 1 up to the grade's count for
    // that day, limited to the columns present. Example: if the third day has 4 periods, only
    // periods 1 to 4 of that row are given.
    for (int d = 0; d < m_grid->rowCount() && d < int(m_days.size()); ++d) {
        for (int p = 1; p <= m_days[d] && p < m_grid->columnCount(); ++p)
            codes << slotOf(d, p);
    }
    return codes;
}

bool ClassPutChoice::editsOutdated()
{
    if (!m_shownYear || !m_shownCourse)
        return false;
    std::array<int, 6> days{};
    SlotFlags marks{};
    bool found = false;
    // A failed read of either the days or the marks counts as outdated.
    if (m_marks.gradeDays(*m_shownYear, days) || m_marks.courseMarks(*m_shownYear, *m_shownCourse, marks, found))
        return true;
    // The edits are also outdated when the course row is gone, the grade's periods per day
    // changed, or the number of school days no longer matches the rows shown.
    if (!found || days != m_days || m_grid->rowCount() != programValues().schoolMaxDay)
        return true;
    // Only the slots shown are compared, the same slots save writes.
    for (int slot : shownSlots()) {
        if (marks[slot] != m_shownMarks[slot])
            return true;
    }
    return false;
}

// The grades, the courses and the week as they are now; the chosen grade
// and course stay while they are there. Edits the change did not touch stay.
void ClassPutChoice::refresh()
{
    // When refill returns false, the pending edits are dropped before gradeChosen rebuilds the
    // screen for whatever the list now selects.
    if (!refillGradesInSchool(m_db, m_grades)) {
        setChanged(false);
        gradeChosen();
        return;
    }
    if (!m_shownYear)
        return;
    QList<GradeCourse> courses;
    if (DbError e = m_courses.gradeCourses(*m_shownYear, courses); e) {
        reportUnexpected(e);
        return;
    }
    QList<KeyedList::Item> items;
    for (const GradeCourse& c : courses)
        items << KeyedList::Item{c.courseNo, c.name};
    // When refill returns false, the shown course is forgotten.
    if (!m_courseList->refill(items))
        m_shownCourse.reset();
    // Edits on a course that is still listed are kept; only otherwise is the grid rebuilt.
    if (isChanged() && m_shownCourse)
        return;
    setChanged(false);
    writeDayRows();
    m_grid->setColumns({CountGrid::Column::fixed()});
    m_grid->hide();
    // quiet skips the no-periods message during a refresh. With no courses or no periods, the grid
    // stays hidden.
    if (!courses.isEmpty() && makeTableGrid(true))
        showCourse();
}

void ClassPutChoice::gradeChosen()
{
    // Pending edits of the course shown so far may be saved before the switch.
    if (askToSaveChanges())
        save();
    // After a grade switch no course is shown, so nothing is left to write.
    setChanged(false);
    m_shownCourse.reset();
    m_shownYear = KeyedList::selectedKey(m_grades);
    {
        // Signals are blocked so that clearing and refilling the list does not run courseChosen.
        const QSignalBlocker quiet(m_courseList);
        m_courseList->clear();
    }
    m_grid->setColumns({CountGrid::Column::fixed()});
    m_grid->hide();
    if (!m_shownYear)
        return;
    QList<GradeCourse> courses;
    if (DbError e = m_courses.gradeCourses(*m_shownYear, courses); e) {
        reportUnexpected(e);
        return;
    }
    {
        const QSignalBlocker quiet(m_courseList);
        for (const GradeCourse& c : courses)
            m_courseList->addKeyed(c.name, c.courseNo);
        // No course is chosen after a grade switch; the user picks one.
        m_courseList->clearChoice();
    }
    if (courses.isEmpty())
        return;
    // The grid is laid out and shown before a course is chosen; showCourse fills it once one is.
    makeTableGrid();
}

bool ClassPutChoice::makeTableGrid(bool quiet)
{
    // The grade's periods per day go into m_days, which shownSlots and editsOutdated later use.
    if (DbError e = m_marks.gradeDays(*m_shownYear, m_days); e) {
        reportUnexpected(e);
        return false;
    }
    const int maxDay = m_grid->rowCount();
    int pMax = 0;
    // pMax is the longest day among the rows shown. Example: days of 7, 7, 6, 7 and 5 periods give
    // 7 period columns.
    for (int d = 0; d < maxDay; ++d)
        pMax = std::max(pMax, m_days[d]);
    // A grade with no periods on any day gets no period columns, and the grid stays hidden.
    if (pMax == 0) {
        if (!quiet)
            inform(QStringLiteral("لا توجد أي حصص مدخلة لهذه السنة"));
        return false;
    }
    QList<CountGrid::Column> columns{CountGrid::Column::fixed()};
    QStringList headers{QString()};
    for (int p = 1; p <= pMax; ++p) {
        columns << CountGrid::Column::yesNo();
        headers << QStringLiteral("حصة ") + QString::number(p);
    }
    m_grid->setColumns(columns);
    m_grid->setHorizontalHeaderLabels(headers);
    m_grid->setColumnWidthTwips(0, 1200);
    for (int p = 1; p <= pMax; ++p)
        m_grid->setColumnWidthTwips(p, 700);
    for (int d = 0; d < maxDay; ++d) {
        for (int p = 1; p <= pMax; ++p)
            m_grid->setCellText(d, p, p <= m_days[d] ? QString() : lockedText());
    }
    m_grid->show();
    return true;
}

void ClassPutChoice::courseChosen()
{
    if (askToSaveChanges())
        save();
    // The flag is cleared whether or not a save was made, since the grid is about to show another
    // course's stored marks.
    setChanged(false);
    m_shownCourse = m_courseList->selectedKey();
    showCourse();
}

void ClassPutChoice::showCourse()
{
    // Nothing is shown until a grade, a course and a laid-out grid are all present.
    if (!m_shownYear || !m_shownCourse || m_grid->isHidden())
        return;
    SlotFlags marks{};
    bool found = false;
    if (DbError e = m_marks.courseMarks(*m_shownYear, *m_shownCourse, marks, found); e) {
        reportUnexpected(e);
        return;
    }
    // The stored marks are kept for editsOutdated to compare against.
    m_shownMarks = marks;
    for (int slot : shownSlots())
        m_grid->setCellText(dayOfSlot(slot), periodOfSlot(slot), marks[slot] ? YesText : NoText);
}

bool ClassPutChoice::save()
{
    if (!isChanged())
        return true;
    // The flag is cleared before the write, so it stays cleared when the write fails too.
    setChanged(false);
    if (!m_shownYear || !m_shownCourse)
        return true;
    // Exactly the cells shown are written: a day the grid has no row for
    // keeps what is stored.
    SlotFlags marks{};
    const QList<int> codes = shownSlots();
    for (int slot : codes)
        marks[slot] = m_grid->cellText(dayOfSlot(slot), periodOfSlot(slot)) == YesText;
    // Only these codes are written; the store leaves every other code as it is stored.
    if (DbError e = m_marks.saveCourseMarks(*m_shownYear, *m_shownCourse, codes, marks); e) {
        reportUnexpected(e);
        return false;
    }
    return true;
}
