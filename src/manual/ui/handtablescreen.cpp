/*
 * Builds the manual timetable editor around a ManualTimetable: a teacher or class choice with its
 * combo, the entered and taken counts, a three-column list of assignment lines, and a grid of the
 * chosen week. Choosing an item reloads the tables and refills the list and the grid. Picking a
 * line highlights its lessons and, when placing, shades the slots freeSlots allows; a click there
 * or a drag from the list then calls place. In removing mode a click calls remove, and a right
 * click jumps to the lesson's other side. Each done change is recorded in EditHistory, whose
 * stepped signal redraws the week.
 */
#include "manual/ui/handtablescreen.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/messages.h"
#include "shell/storedchange.h"
#include "shell/ui/captionbox.h"
#include "shell/ui/timetablechoice.h"
#include "shell/ui/edithistory.h"
#include "shell/ui/keyedlist.h"
#include "shell/ui/timetablegrid.h"
#include "store/programvalues.h"
#include "shell/ui/namedwidgets.h"

namespace {
// The text sectionWeek puts beyond a grade's periods; such cells are neither removed nor jumped
// from.
const QString Stars = QStringLiteral("**");
}  // namespace

HandTableScreen::HandTableScreen(QWidget* parent)
    : ScreenPattern(QStringLiteral("HAND_TABLE"), QStringLiteral("جدول يدوي"), 8895, parent)
{
    // Without an open database, reload refuses and every view stays empty.
    m_open = openMain(m_db);
    m_history = new EditHistory(this, m_db);
    connect(m_history, &EditHistory::stepped, this, &HandTableScreen::showChosen);
    build();
    m_grid->layOut(programValues().schoolMaxDay, programValues().schoolMaxClass);
    m_grid->resetShades();
    // setChecked does not emit clicked, so showTeachers is called directly to list teachers.
    m_teachers->setChecked(true);
    showTeachers();
    showTables(StoredTable::FASEL_FINAL_HAND | StoredTable::TEACHER_FINAL_HAND | StoredTable::TEACHER_COURSE
               | StoredTable::YEARS | StoredTable::COURSE_IN_SCHOOL | StoredTable::INITIAL_SCHOOL_VALUE);
    fixSize();
}

// The manual timetable as stored now: the list, the chosen week and its
// assignment lines; a pick goes.
void HandTableScreen::refresh()
{
    const ProgramValues& v = programValues();
    // The school's days or periods may have changed since the grid was laid out, so the grid is
    // laid out again and refitted only then.
    if (m_grid->days() != v.schoolMaxDay || m_grid->periods() != v.schoolMaxClass) {
        m_grid->layOut(v.schoolMaxDay, v.schoolMaxClass);
        refitSize();
    }
    if (!reload())
        return;
    // When relist returns false, everything tied to the old choice is dropped: counts, lines, list
    // rows, the pick, shades and texts.
    if (!m_choice->relist(m_table.rows())) {
        m_put->clear();
        m_take->clear();
        m_lines.clear();
        m_restGrid->clearContents();
        m_restGrid->setRowCount(1);
        m_picked.reset();
        m_grid->resetShades();
        m_grid->clearTexts();
        return;
    }
    showChosen();
}

HandTableScreen::~HandTableScreen() = default;

void HandTableScreen::build()
{
    auto* top = new QHBoxLayout;
    m_choice = std::make_unique<TimetableChoice>(this);
    m_teachers = m_choice->teachers;
    m_classes = m_choice->classes;
    m_combo = m_choice->combo;
    top->addWidget(m_choice->frame);
    connect(m_teachers, &QRadioButton::clicked, this, &HandTableScreen::showTeachers);
    connect(m_classes, &QRadioButton::clicked, this, &HandTableScreen::showClasses);

    auto* choice = new QVBoxLayout;
    choice->addWidget(m_choice->label);
    choice->addWidget(m_combo);
    auto* mode = new QHBoxLayout;
    mode->addWidget(namedLabel(this, QStringLiteral(" العملية الحالية :-")));
    // Checked means removing mode: cellPressed removes instead of placing, and lineClicked picks
    // nothing.
    m_removing = new CaptionBox(QStringLiteral("Check1"), QStringLiteral("اسناد مواد"), QStringLiteral("الغاء مواد"), this);
    mode->addWidget(m_removing);
    choice->addLayout(mode);
    auto* loads = new QGridLayout;
    m_put = namedLabel(this, QString(), "T_PUT");
    m_take = namedLabel(this, QString(), "T_TAKE");
    loads->addWidget(namedLabel(this, QStringLiteral("ن المدخل")), 0, 0);
    loads->addWidget(m_put, 0, 1);
    loads->addWidget(namedLabel(this, QStringLiteral("ن المأخوذ")), 1, 0);
    loads->addWidget(m_take, 1, 1);
    choice->addLayout(loads);
    top->addLayout(choice);
    // currentIndexChanged also fires when a relist changes the index, so refilling the combo can
    // redraw too.
    connect(m_combo, &QComboBox::currentIndexChanged, this, &HandTableScreen::itemChosen);

    m_restGrid = new QTableWidget(0, 3, this);
    m_restGrid->setObjectName(QStringLiteral("REST_GRID"));
    m_restGrid->verticalHeader()->hide();
    m_restGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_restGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_restGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    const int widths[] = {1200, 2000, 700};
    for (int c = 0; c < 3; ++c)
        m_restGrid->setColumnWidth(c, pixels(widths[c]));
    m_restGrid->setMaximumHeight(140);
    // The viewport filter turns a left-button move into a drag of the picked line.
    m_restGrid->viewport()->installEventFilter(this);
    // cellPressed sets the pick on press, before any move, so eventFilter finds m_picked when the
    // drag begins.
    connect(m_restGrid, &QTableWidget::cellPressed, this, [this](int row, int) { lineClicked(row); });
    top->addWidget(m_restGrid, 1);

    m_grid = new TimetableGrid(this);
    // Lines dropped on the grid come back as cellDropped.
    m_grid->acceptLineDrops(true);
    connect(m_grid, &TimetableGrid::cellPressed, this, &HandTableScreen::cellPressed);
    connect(m_grid, &TimetableGrid::cellDropped, this, &HandTableScreen::cellDropped);

    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addWidget(m_grid, 0, Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(makeExitButton(QStringLiteral("form_1_exit"), QStringLiteral("خروج"), false));
    page->addLayout(buttons);
}

bool HandTableScreen::reload()
{
    if (!m_open)
        return false;
    // Each view reloads first, so it works on the tables as stored now.
    if (const DbError e = m_table.load(m_db); e) {
        reportUnexpected(e);
        return false;
    }
    return true;
}

std::optional<qint64> HandTableScreen::chosenKey() const
{
    return KeyedList::selectedKey(m_combo);
}

void HandTableScreen::fillList(bool teachers)
{
    m_restGrid->setRowCount(1);
    m_restGrid->clearContents();
    m_restGrid->setHorizontalHeaderLabels(
        {QStringLiteral("المادة"), teachers ? QStringLiteral("الفصل") : QStringLiteral("المدرس"), QStringLiteral("العدد")});
    m_lines.clear();
    m_picked.reset();
    m_grid->resetShades();
    reload();
    if (teachers)
        m_choice->listTeachers(m_table.rows());
    else
        m_choice->listClasses(m_table.rows());
    m_grid->clearTexts();
}

void HandTableScreen::showTeachers()
{
    m_view = View::Teachers;
    fillList(true);
}

void HandTableScreen::showClasses()
{
    m_view = View::Classes;
    // Only the class view clears the counts, which showChosen fills only for teachers.
    m_put->clear();
    m_take->clear();
    fillList(false);
}

void HandTableScreen::itemChosen()
{
    // A change that leaves no key, such as an emptied combo, leaves the grid as it is.
    if (chosenKey())
        showChosen();
}

void HandTableScreen::showChosen()
{
    // Every redraw drops the pick and the shades, so after a placement the line must be picked
    // again.
    m_picked.reset();
    m_grid->resetShades();
    m_grid->clearTexts();
    const std::optional<qint64> key = chosenKey();
    if (!key || !reload())
        return;
    const int days = programValues().schoolMaxDay;
    const int periods = programValues().schoolMaxClass;
    DbError e;
    ManualTimetable::Week week;
    if (m_view == View::Teachers) {
        e = m_table.teacherLines(m_db, int(*key), m_lines);
        week = m_table.teacherWeek(int(*key), days, periods);
        // T_PUT shows the teacher's allCourse, and T_TAKE the lessons counted in the shown week.
        if (const TeacherRow* t = m_table.rows().teacherOfNo(int(*key)))
            m_put->setText(QString::number(t->allCourse));
        m_take->setText(QString::number(week.lessons));
    } else {
        e = m_table.sectionLines(m_db, int(*key), m_lines);
        week = m_table.sectionWeek(int(*key), days, periods);
    }
    // On an error the grid stays with the texts cleared above.
    if (e) {
        reportUnexpected(e);
        return;
    }
    m_restGrid->clearContents();
    m_restGrid->setRowCount(int(m_lines.size()));
    for (int row = 0; row < int(m_lines.size()); ++row) {
        const HandLine& l = m_lines[row];
        m_restGrid->setItem(row, 0, new QTableWidgetItem(l.course));
        m_restGrid->setItem(row, 1, new QTableWidgetItem(l.second));
        m_restGrid->setItem(row, 2, new QTableWidgetItem(l.remaining.isNull() ? QString() : l.remaining.toString()));
    }
    // Only the slots the grid shows are written.
    for (int s : m_grid->shownSlots())
        m_grid->setText(s, week.texts[s]);
}

void HandTableScreen::lineClicked(int row)
{
    m_picked.reset();
    if (!chosenKey() || row < 0 || row >= int(m_lines.size()))
        return;
    const HandLine& line = m_lines[row];
    m_grid->resetShades();
    // Lessons are found by text: a cell equal to course, a newline and second is highlighted, so
    // two lines with the same course and other side highlight the same cells.
    for (int s : m_grid->shownSlots())
        if (m_grid->text(s) == line.cellText())
            m_grid->setTextHighlighted(s, true);
    // A line with nothing left, or any line in removing mode, is only highlighted and not picked.
    if (!line.placeable() || m_removing->isChecked())
        return;
    m_picked = line;
    // Only cells with the Exchange shade accept a click or a drop.
    for (int s : m_table.freeSlots(line, programValues().schoolMaxDay, programValues().schoolMaxClass))
        m_grid->setShade(s, TimetableGrid::Shade::Exchange);
}

// A drag starts when the picked line is pulled out of the list.
bool HandTableScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the table from handling the same move.
    if (watched == m_restGrid->viewport() && event->type() == QEvent::MouseMove && m_picked
        && (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) {
        startDrag();
        return true;
    }
    return ScreenPattern::eventFilter(watched, event);
}

void HandTableScreen::startDrag()
{
    auto* drag = new QDrag(m_restGrid);
    auto* data = new QMimeData;
    // The drag carries only the assignment id; the drop handler places m_picked.
    data->setData(QString::fromLatin1(TimetableGrid::lineMimeType()), QByteArray::number(m_picked->assignmentId));
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
}

void HandTableScreen::cellPressed(int slot, Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        jumpFrom(slot);
        return;
    }
    if (button != Qt::LeftButton || !chosenKey())
        return;
    // Removing happens on any left click; placing needs a pick and an Exchange cell.
    if (m_removing->isChecked())
        removeAt(slot);
    else if (m_picked && m_grid->shade(slot) == TimetableGrid::Shade::Exchange)
        placeAt(slot);
}

void HandTableScreen::cellDropped(int slot)
{
    // Drops are checked the same way clicks are: a pick and an Exchange cell.
    if (!chosenKey() || !m_picked || m_grid->shade(slot) != TimetableGrid::Shade::Exchange)
        return;
    placeAt(slot);
}

void HandTableScreen::placeAt(int slot)
{
    const HandLine line = *m_picked;
    StoredChange change;
    bool placed = false;
    bool stale = false;
    // place checks the slot again against the freshly loaded rows, so a shade that is out of date
    // is refused rather than written. Only a real placement reaches the history, and a refused one
    // is silent.
    if (const DbError e = m_table.place(m_db, line, slot, programValues().schoolMaxDay, programValues().schoolMaxClass,
                                        change, &placed, &stale);
        e)
        reportUnexpected(e);
    else if (stale)
        inform(QStringLiteral("تغير الجدول اليدوي بعد اختيار المادة فلم يتم الاسناد"));
    else if (placed)
        m_history->record(change, QStringLiteral("اسناد مادة"));
    // The week is redrawn in every case, which also drops the pick.
    showChosen();
}

void HandTableScreen::removeAt(int slot)
{
    const QString text = m_grid->text(slot);
    // Empty and ** cells hold no lesson.
    if (text.isEmpty() || text == Stars)
        return;
    StoredChange change;
    bool removed = false;
    bool stale = false;
    // m_view decides whether the key is a teacher number or a section id; cellPressed has already
    // checked that a key is chosen.
    if (const DbError e = m_table.remove(m_db, m_view == View::Teachers, int(*chosenKey()), slot, change, &removed, &stale); e)
        reportUnexpected(e);
    else if (stale)
        inform(QStringLiteral("تغير الجدول اليدوي فلم يتم الالغاء"));
    else if (removed)
        m_history->record(change, QStringLiteral("الغاء مادة"));
    showChosen();
}

void HandTableScreen::jumpFrom(int slot)
{
    const std::optional<qint64> key = chosenKey();
    const QString text = m_grid->text(slot);
    // A lesson cell and fresh rows are needed to find the other side.
    if (!key || text.isEmpty() || text == Stars || !reload())
        return;
    if (m_view == View::Teachers) {
        const std::optional<int> id = m_table.rows().sectionOfTeacherLesson(int(*key), slot);
        if (!id)
            return;
        // Switching the view refills the combo; selecting the other side's key then shows its week
        // through itemChosen when the index changes.
        m_classes->setChecked(true);
        showClasses();
        KeyedList::selectKey(m_combo, *id);
    } else {
        const std::optional<int> teacherNo = m_table.rows().teacherOfSectionLesson(int(*key), slot);
        if (!teacherNo)
            return;
        m_teachers->setChecked(true);
        showTeachers();
        KeyedList::selectKey(m_combo, *teacherNo);
    }
}
