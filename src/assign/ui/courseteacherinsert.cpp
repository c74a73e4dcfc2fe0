/*
 * Assigns basic courses to teachers. The constructor shows a waiting label, runs load and then
 * swaps the label for the body. load calls dropGoneSections and showStored, which rebuilds m_work,
 * the courses still without a teacher, paints it into m_main and refills the teacher list.
 * Choosing a teacher reads that teacher's load, activity periods and lines into m_load and
 * m_lines. Double-clicks then move a course between an m_work cell and m_lines, storing each
 * change at once, while addCourseAll and showLines keep m_courseAll and m_load.basic in step with
 * the lines.
 */
#include "assign/ui/courseteacherinsert.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "assign/ui/gradechoice.h"
#include "core/messages.h"
#include "shell/ui/countgrid.h"
#include "shell/ui/keyedlist.h"

namespace {
// Column order of the teacher's grid; showLine writes cells by these indices, and the header
// labels in the constructor follow the same order.
enum LineColumn { LineNo, LineGrade, LineSection, LineCourse, LinePeriods };
}

CourseTeacherInsert::CourseTeacherInsert(QWidget* parent)
    : ScreenPattern(QStringLiteral("COURSE_TEACHER_INSERT"), QStringLiteral("اسناد المواد الأساسية للمدرسين"), 12000,
                    parent)
{
    m_wait = new QLabel(QStringLiteral("    لحظة من فضلك ريثما يتم تحميل البيانات الضرورية  ....."), this);
    m_wait->setObjectName(QStringLiteral("WAIT_LABEL"));
    m_body = new QWidget(this);
    m_teachers = new QComboBox(m_body);
    m_teachers->setObjectName(QStringLiteral("TEACHER_LIST"));
    m_courseAll = new QLabel(QStringLiteral("0"), m_body);
    m_courseAll->setObjectName(QStringLiteral("COURSE_ALL"));
    m_teacherAll = new QLabel(m_body);
    m_teacherAll->setObjectName(QStringLiteral("TEACHER_ALL"));
    m_assignedAll = new QLabel(m_body);
    m_assignedAll->setObjectName(QStringLiteral("ASSIGNED_ALL"));
    m_loadState = new QLabel(m_body);
    m_loadState->setObjectName(QStringLiteral("LOAD_STATE"));
    // The list drops below the box and stays there, whichever teacher is
    // chosen, instead of moving so that the chosen one covers the box.
    m_teachers->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    m_teachers->setMaxVisibleItems(15);

    m_teacherGrid = new CountGrid(m_body);
    m_teacherGrid->setObjectName(QStringLiteral("COURSE_GRID"));
    m_teacherGrid->setColumns(QList<CountGrid::Column>(5, CountGrid::Column::fixed()));
    m_teacherGrid->setHorizontalHeaderLabels({QStringLiteral("ت"), QStringLiteral("الصف"), QStringLiteral("الفصل"),
                                              QStringLiteral("المادة"), QStringLiteral("الحصص")});
    // Widths in twips, in LineColumn order: 300 + 450 + 550 + 800 + 600 = 2700, which fits within
    // the 3400-twip fixed width set below.
    const int widths[] = {300, 450, 550, 800, 600};
    for (int c = 0; c < 5; ++c)
        m_teacherGrid->setColumnWidthTwips(c, widths[c]);
    m_teacherGrid->verticalHeader()->hide();
    m_teacherGrid->setFixedWidth(ScreenPattern::pixels(3400));

    m_main = new CountGrid(m_body);
    m_main->setObjectName(QStringLiteral("REST_GRID"));
    m_main->verticalHeader()->hide();

    auto* save = new QPushButton(QStringLiteral("حفظ"), m_body);  // every change is stored as it is made
    save->setObjectName(QStringLiteral("FORM_1_UPDATE"));
    makeExitButton();
    // The exit button is moved into m_body, so it is hidden and shown together with the rest of
    // the body.
    exitButton()->setParent(m_body);

    connect(m_main, &QTableWidget::cellDoubleClicked, this, &CourseTeacherInsert::assignCell);
    // The column is ignored: a double-click anywhere on a line takes the whole line back.
    connect(m_teacherGrid, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { takeBackLine(row); });

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("اسم المدرس"), m_body));
    top->addWidget(m_teachers, 1);
    auto* figures = new QHBoxLayout;
    figures->addWidget(new QLabel(QStringLiteral("اجمالي الحصص"), m_body));
    figures->addWidget(m_courseAll);
    figures->addSpacing(20);
    figures->addWidget(new QLabel(QStringLiteral("المسند مع النشاط"), m_body));
    figures->addWidget(m_assignedAll);
    figures->addSpacing(20);
    figures->addWidget(new QLabel(QStringLiteral("نصاب المدرس"), m_body));
    figures->addWidget(m_teacherAll);
    figures->addSpacing(20);
    figures->addWidget(m_loadState, 1);
    auto* grids = new QHBoxLayout;
    grids->addWidget(m_teacherGrid);
    grids->addWidget(m_main, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(exitButton());
    auto* bodyLayout = new QVBoxLayout(m_body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addLayout(top);
    bodyLayout->addLayout(figures);
    bodyLayout->addLayout(grids);
    bodyLayout->addLayout(buttons);
    m_body->setMinimumHeight(ScreenPattern::pixels(6000));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_wait);
    layout->addWidget(m_body);

    // load runs while only the waiting label is visible, and the body is shown after it returns,
    // whether or not it succeeded.
    m_body->hide();
    load();
    m_wait->hide();
    m_body->show();
    fixSize();
}

void CourseTeacherInsert::load()
{
    // If opening fails, the teacher list is never filled and teacherChosen is never connected.
    if (!openMain(m_db))
        return;
    // If dropGoneSections fails, nothing is shown and the teacher signal stays unconnected.
    if (DbError e = m_store.dropGoneSections(); e) {
        reportUnexpected(e);
        return;
    }
    // No teacher is chosen before the first fill. The signal is connected only after showStored,
    // which already calls teacherChosen itself.
    m_teachers->setCurrentIndex(-1);
    showStored();
    connect(m_teachers, &QComboBox::currentIndexChanged, this, &CourseTeacherInsert::teacherChosen);
    showTables(StoredTable::YEARS | StoredTable::COURSE_IN_SCHOOL | StoredTable::TEACHERS
               | StoredTable::TEACHER_COURSE);
}

void CourseTeacherInsert::refresh()
{
    showStored();
}

void CourseTeacherInsert::showStored()
{
    // On a grid error the earlier grid, teacher list and lines are left as they were.
    if (DbError e = m_store.buildGrid(m_work); e) {
        reportUnexpected(e);
        return;
    }
    showWork();
    QList<KeyedName> teachers;
    if (DbError e = m_store.teachers(teachers); e)
        reportUnexpected(e);
    // teacherChosen is called directly, so the lines and load are read again even when the refill
    // leaves the same teacher chosen.
    KeyedList::refill(m_teachers, keyedItems(teachers));
    teacherChosen();
}

void CourseTeacherInsert::showWork()
{
    // With no course columns the grid gets no columns at all, not even grade and section.
    // Otherwise it is FirstCourseColumn plus courseColumns; for example, 2 + 6 = 8 when the course
    // columns start at index 2.
    const int columns = m_work.courseColumns == 0 ? 0 : AssignmentGrid::FirstCourseColumn + m_work.courseColumns;
    m_main->setColumns(QList<CountGrid::Column>(columns, CountGrid::Column::fixed()));
    QStringList headers;
    if (columns > 0)
        headers << QStringLiteral("الصف") << QStringLiteral("الفصل");
    // Course headers are only numbered from 1; the course names appear in the cells.
    for (int i = 1; i <= m_work.courseColumns; ++i)
        headers << QStringLiteral("المادة  ") + QString::number(i);
    m_main->setHorizontalHeaderLabels(headers);
    if (columns > 0) {
        m_main->setColumnWidthTwips(0, 500);
        m_main->setColumnWidthTwips(1, 600);
    }
    for (int c = AssignmentGrid::FirstCourseColumn; c < columns; ++c)
        m_main->setColumnWidthTwips(c, 800);
    m_main->setRowCount(int(m_work.rows.size()));
    for (int r = 0; r < m_work.rows.size(); ++r) {
        const AssignmentGrid::Row& row = m_work.rows[r];
        // Rows are keyed by the grade's yearNo, so the sections of one grade share a key and are
        // told apart by the section column.
        m_main->setRowKey(r, row.yearNo);
        m_main->setCellText(r, 0, row.shortName);
        m_main->setCellText(r, 1, QString::number(row.section));
        for (int c = AssignmentGrid::FirstCourseColumn; c < columns; ++c)
            m_main->setCellText(r, c, m_work.text(r, c));
    }
    // The course names must be read whole to be picked.
    m_main->widenToText();
}

void CourseTeacherInsert::teacherChosen()
{
    m_teacher = KeyedList::selectedKey(m_teachers);
    m_teacherAll->clear();
    // m_load is reset before reading, so the previous teacher's figures are not carried over.
    m_load = TeacherLoad{};
    if (m_teacher) {
        if (DbError e = m_store.teacherLoad(*m_teacher, m_load.load); e)
            reportUnexpected(e);
        if (DbError e = m_store.activityPeriods(*m_teacher, m_load.activity); e)
            reportUnexpected(e);
        m_teacherAll->setText(QString::number(m_load.load));
        if (DbError e = m_store.teacherLines(*m_teacher, m_lines); e)
            reportUnexpected(e);
    } else {
        // With no teacher chosen the lines are cleared, so the grid shows only the empty row.
        m_lines.clear();
    }
    showLines();
}

void CourseTeacherInsert::showLines()
{
    // The lines, then always one empty row.
    m_teacherGrid->setRowCount(0);
    // Setting 0 rows first drops the previous teacher's cells; with 3 lines the grid then gets 4
    // rows, the last left empty.
    m_teacherGrid->setRowCount(int(m_lines.size()) + 1);
    int total = 0;
    for (int r = 0; r < m_lines.size(); ++r) {
        showLine(r, m_lines[r]);
        total += m_lines[r].count;
    }
    m_teacherGrid->widenToText();
    m_courseAll->setText(QString::number(total));
    // The period total becomes both the shown course total and m_load.basic, which showLoad then
    // sets against the load.
    m_load.basic = total;
    showLoad();
}

void CourseTeacherInsert::showLine(int row, const TeacherLine& line)
{
    // The row is keyed by the stored line id, and the shown numbers start from 1.
    m_teacherGrid->setRowKey(row, line.id);
    m_teacherGrid->setCellText(row, LineNo, QString::number(row + 1));
    m_teacherGrid->setCellText(row, LineGrade, line.shortName);
    m_teacherGrid->setCellText(row, LineSection, QString::number(line.section));
    m_teacherGrid->setCellText(row, LineCourse, line.course);
    m_teacherGrid->setCellText(row, LinePeriods, QString::number(line.count));
}

void CourseTeacherInsert::addCourseAll(int delta)
{
    // The label holds the running total: adding 4 to a shown 12 gives 16. m_load.basic moves by
    // the same delta so the load state is recomputed.
    m_courseAll->setText(QString::number(m_courseAll->text().toInt() + delta));
    m_load.basic += delta;
    showLoad();
}

void CourseTeacherInsert::showLoad()
{
    // Without a teacher both figures are blanked and the palette is left as it is.
    if (!m_teacher) {
        m_assignedAll->clear();
        m_loadState->clear();
        return;
    }
    m_assignedAll->setText(QString::number(m_load.assigned()));
    m_loadState->setText(m_load.stateText());
    // The palette starts from the body's, so once a teacher is no longer overloaded the red gives
    // way to the normal colour again.
    QPalette palette = m_body->palette();
    if (m_load.overloaded())
        palette.setColor(QPalette::WindowText, QColor(192, 0, 0));
    for (QLabel* label : {m_assignedAll, m_loadState})
        label->setPalette(palette);
}

void CourseTeacherInsert::assignCell(int row, int col)
{
    // Ignored without a teacher, on the columns before the courses and outside the rows of m_work.
    if (!m_teacher || col < AssignmentGrid::FirstCourseColumn || row < 0 || row >= m_work.rows.size())
        return;
    const QString course = m_work.text(row, col);
    if (course.isEmpty())
        return;
    TeacherLine line;
    line.yearNo = m_work.rows[row].yearNo;
    line.shortName = m_work.rows[row].shortName;
    line.section = m_work.rows[row].section;
    line.course = course;
    // The count is read per grade and course, so every section of a grade gets the same number of
    // periods for a course.
    if (DbError e = m_store.courseCount(line.yearNo, course, line.count); e) {
        reportUnexpected(e);
        return;
    }
    if (DbError e = m_store.assign(*m_teacher, line.yearNo, line.section, course, line.count, line.id); e) {
        // Work or teacher gone: the grid shows what is stored now.
        reportUnexpected(e);
        if (e.number == EngineError::RowGone)
            showStored();
        return;
    }
    // Only after the store succeeded: with 3 lines the new one is inserted at row 3, pushing the
    // empty row down to 4, and the cell is emptied in both m_work and m_main so it cannot be given
    // twice.
    m_lines << line;
    const int r = int(m_lines.size()) - 1;
    m_teacherGrid->insertRow(r);
    showLine(r, line);
    addCourseAll(line.count);
    m_work.setText(row, col, QString());
    m_main->setCellText(row, col, QString());
}

void CourseTeacherInsert::takeBackLine(int row)
{
    if (!m_teacher || row < 0 || row >= m_lines.size())
        return;
    // The line is copied because m_lines.removeAt below would leave a reference dangling.
    const TeacherLine line = m_lines[row];
    // The screen is updated before the store is asked; on a RowGone error showStored rebuilds
    // everything from the database.
    addCourseAll(-line.count);
    // The course returns to a cell only if m_work still has one for this grade, section and
    // course; otherwise the user is told and the line is only removed.
    if (const auto cell = m_work.cellOf(line.yearNo, line.section, line.course)) {
        m_work.setText(cell->first, cell->second, line.course);
        m_main->setCellText(cell->first, cell->second, line.course);
    } else {
        inform(QStringLiteral("لاتوجد هذه المادة سيتم الغاءها فقط"));
    }
    // The lines below move up; their numbers stay 1 .. n - 1.
    m_lines.removeAt(row);
    m_teacherGrid->removeRow(row);
    for (int r = row; r < m_lines.size(); ++r)
        m_teacherGrid->setCellText(r, LineNo, QString::number(r + 1));
    if (DbError e = m_store.takeBack(line.id); e) {
        reportUnexpected(e);
        if (e.number == EngineError::RowGone)
            showStored();
    }
}
