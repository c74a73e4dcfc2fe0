/*
 * Shows and saves, for one teacher at a time, the slots of the week that suit him, as a grid of
 * yes/no toggles with a row per school day and a column per period. The constructor lays out the
 * grid through layOutWeek and fills the teacher list. Picking a teacher runs teacherChosen, which
 * may first save the previous teacher's edits before showMarks reloads the grid. m_shownTeacher
 * and m_shownMarks hold what the grid started from, so editsOutdated can compare them with the
 * store. save writes the grid back only while the change flag is set.
 */
#include "assign/ui/teacherchoice.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "assign/activitystore.h"
#include "core/days.h"
#include "core/slot.h"
#include "shell/ui/countgrid.h"
#include "shell/ui/keyedlist.h"
#include "shell/ui/yesnotext.h"
#include "store/programvalues.h"

TeacherChoice::TeacherChoice(QWidget* parent)
    : ScreenPattern(QStringLiteral("TEACHER_CHOICE"), QStringLiteral("تحديد شروط لرغبات المدرسين"), 9000, parent)
{
    m_teachers = new QComboBox(this);
    m_teachers->setObjectName(QStringLiteral("TEACHER_LIST"));
    m_grid = new CountGrid(this);
    m_grid->setObjectName(QStringLiteral("REST_GRID"));
    m_grid->verticalHeader()->hide();
    auto* save = makeExecuteButton(QStringLiteral("FORM_1_UPDATE"), QStringLiteral("حفظ Enter"));
    connect(save, &QPushButton::clicked, this, &TeacherChoice::save);
    makeExitButton();
    connect(m_grid, &CountGrid::edited, this, [this] { setChanged(); });

    layOutWeek();

    auto* teacherRow = new QHBoxLayout;
    teacherRow->addWidget(new QLabel(QStringLiteral("اسم المدرس المطلوب"), this));
    teacherRow->addWidget(m_teachers, 1);
    teacherRow->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(exitButton());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(teacherRow);
    layout->addWidget(m_grid);
    layout->addLayout(buttons);

    // The teacher list is filled only when the main database opens; otherwise it stays empty and
    // the grid shows day names alone.
    if (openMain(m_db))
        fillTeachers();
    // The list starts with no teacher selected, and teacherChosen is connected only after this, so
    // neither the fill nor this reset runs it.
    m_teachers->setCurrentIndex(-1);
    connect(m_teachers, &QComboBox::currentIndexChanged, this, &TeacherChoice::teacherChosen);
    showTables(StoredTable::TEACHERS | StoredTable::INITIAL_SCHOOL_VALUE);
    // Clears the change flag so the screen counts as unedited once it is built.
    setChanged(false);
    fixSize();
    exitButton()->setFocus();
}

void TeacherChoice::layOutWeek()
{
    // WRITE_GRID_D: day rows under period columns.
    const int maxDay = programValues().schoolMaxDay;
    const int maxClass = programValues().schoolMaxClass;
    // Column 0 is fixed and holds the day name, and each toggle column after it is period p, so
    // grid column p matches period p.
    QList<CountGrid::Column> columns{CountGrid::Column::fixed()};
    QStringList headers{QString()};
    for (int p = 1; p <= maxClass; ++p) {
        columns << CountGrid::Column::toggle(NoText, YesText);
        headers << QStringLiteral("حصة ") + QString::number(p);
    }
    m_grid->setColumns(columns);
    m_grid->setHorizontalHeaderLabels(headers);
    // Widths are in twips: 1200 for the day-name column and 700 for each period column.
    m_grid->setColumnWidthTwips(0, 1200);
    for (int p = 1; p <= maxClass; ++p)
        m_grid->setColumnWidthTwips(p, 700);
    m_grid->setRowCount(maxDay);
    for (int k = 1; k <= maxDay; ++k)
        m_grid->setCellText(k - 1, 0, dayNameOfNumber(k));
    m_grid->showRows(maxDay);  // every day of the week at once
}

void TeacherChoice::fillTeachers()
{
    QList<KeyedName> teachers;
    // A read error is reported, but the list is still refilled with whatever teachers were read.
    if (DbError e = ActivityStore(m_db).teachers(teachers); e)
        reportUnexpected(e);
    QList<KeyedList::Item> items;
    for (const KeyedName& t : teachers)
        items << KeyedList::Item{t.key, t.name};
    // When refill returns false, the shown teacher is dropped, so showMarks, save and
    // editsOutdated have no teacher to work on.
    if (!KeyedList::refill(m_teachers, items))
        m_shownTeacher.reset();
}

bool TeacherChoice::editsOutdated()
{
    // With no teacher shown there is nothing that can go stale.
    if (!m_shownTeacher)
        return false;
    SlotFlags marks{};
    bool found = false;
    // A store error, or a teacher with no stored marks, counts as outdated.
    if (m_marks.teacherMarks(*m_shownTeacher, marks, found) || !found)
        return true;
    // A change in the school's days or periods means the grid no longer fits the week; for
    // example, 5 days by 7 periods needs 5 rows and 8 columns.
    if (m_grid->rowCount() != programValues().schoolMaxDay
        || m_grid->columnCount() != programValues().schoolMaxClass + 1)
        return true;
    // Column 0 is skipped because it holds the day name rather than a mark.
    for (int d = 0; d < m_grid->rowCount(); ++d) {
        for (int p = 1; p < m_grid->columnCount(); ++p) {
            if (marks[slotOf(d, p)] != m_shownMarks[slotOf(d, p)])
                return true;
        }
    }
    return false;
}

// The teachers and the week as they are now; the chosen teacher stays while
// he is there. Edits the change did not touch stay.
void TeacherChoice::refresh()
{
    fillTeachers();
    // If fillTeachers kept the shown teacher and there are unsaved edits, the grid is left
    // untouched. Otherwise it is rebuilt for the current week size and reloaded.
    if (isChanged() && m_shownTeacher)
        return;
    setChanged(false);
    layOutWeek();
    showMarks();
}

void TeacherChoice::teacherChosen()
{
    // OK saves the teacher shown so far, never the one just chosen.
    if (askToSaveChanges())
        save();
    // The flag is cleared whether or not a save ran, so declining the question drops the previous
    // teacher's edits.
    setChanged(false);
    // The new key is taken only after the save, because save writes the marks of m_shownTeacher.
    m_shownTeacher = KeyedList::selectedKey(m_teachers);
    showMarks();
}

void TeacherChoice::showMarks()
{
    // Every period cell is blanked first, so a missing teacher or a failed read leaves an empty
    // grid instead of the previous teacher's marks.
    for (int d = 0; d < m_grid->rowCount(); ++d) {
        for (int p = 1; p < m_grid->columnCount(); ++p)
            m_grid->setCellText(d, p, QString());
    }
    if (!m_shownTeacher)
        return;
    SlotFlags marks{};
    bool found = false;
    if (DbError e = m_marks.teacherMarks(*m_shownTeacher, marks, found); e) {
        reportUnexpected(e);
        return;
    }
    // m_shownMarks changes only after a successful read, so editsOutdated compares against what
    // the grid was really filled from.
    m_shownMarks = marks;
    for (int d = 0; d < m_grid->rowCount(); ++d) {
        for (int p = 1; p < m_grid->columnCount(); ++p)
            m_grid->setCellText(d, p, marks[slotOf(d, p)] ? YesText : NoText);
    }
}

bool TeacherChoice::save()
{
    if (!isChanged())
        return true;
    // The flag drops before the write, so a failed write returns false with the flag already
    // cleared.
    setChanged(false);
    if (!m_shownTeacher)
        return true;
    SlotFlags marks{};
    // codes collects each slot the grid covers and is passed together with marks to
    // saveTeacherMarks.
    QList<int> codes;
    for (int d = 0; d < m_grid->rowCount(); ++d) {
        for (int p = 1; p < m_grid->columnCount(); ++p) {
            const int slot = slotOf(d, p);
            codes << slot;
            // A cell counts as marked only when its text equals YesText; any other text, including
            // empty, is unmarked.
            marks[slot] = m_grid->cellText(d, p) == YesText;
        }
    }
    if (DbError e = m_marks.saveTeacherMarks(*m_shownTeacher, codes, marks); e) {
        reportUnexpected(e);
        return false;
    }
    return true;
}
