/*
 * Shows the stored week of one teacher or class section in a TimetableGrid and lets the user
 * exchange its lessons by hand. Most displays and searches start with reload, which reads the
 * result tables into m_rows and m_exchange with the rule boxes as they stand. ManualExchange finds
 * the targets and writes the exchanges; the screen only paints shades and texts. A double click
 * moves through the state held in m_sourceSlot, m_threeWaySlot, m_threeWayListReady and
 * m_checkMode: first a pick, then either a two-way target, or a three-way target followed by a row
 * of the list below. Each write goes through writeExchange, which records it in EditHistory; undo
 * and redo then call rebuild, which drops the pick and redraws.
 */
#include "results/ui/showdatascreen.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QUndoStack>
#include <QVBoxLayout>

#include "core/days.h"
#include "results/exchangestatus.h"
#include "core/messages.h"
#include "core/slot.h"
#include "shell/storedchange.h"
#include "shell/ui/captionbox.h"
#include "shell/ui/colourlegend.h"
#include "shell/ui/timetablechoice.h"
#include "shell/ui/edithistory.h"
#include "shell/ui/keyedlist.h"
#include "shell/ui/timetablegrid.h"
#include "shell/ui/waitcursor.h"
#include "store/programvalues.h"
#include "shell/ui/namedwidgets.h"

namespace {

// Text a class grid cell shows when the section has no lesson there; later checks compare against
// it to tell an empty class cell from a lesson.
const QString Stars = QStringLiteral("**");

}  // namespace

// The database and history exist before build wires the undo and redo buttons to the history, and
// the grid is laid out before showTeachers lists the teachers and clears the texts.
ShowDataScreen::ShowDataScreen(QWidget* parent)
    : ScreenPattern(QStringLiteral("SHOW_DATA"), QStringLiteral("جداول الفصول والمدرسين"), 8895, parent)
{
    // m_open gates reload: while it is false every reload returns false, so displays and searches
    // stop early.
    m_open = openMain(m_db);
    m_history = new EditHistory(this, m_db);
    // Any undo or redo redraws the chosen week through rebuild, which drops the current pick.
    connect(m_history, &EditHistory::stepped, this, &ShowDataScreen::rebuild);
    build();
    m_grid->layOut(programValues().schoolMaxDay, programValues().schoolMaxClass);
    m_grid->resetShades();
    // setChecked does not emit clicked, so the teacher view is set up by the explicit call below.
    m_teachers->setChecked(true);
    showTeachers();
    showTables(StoredTable::FASEL_FINAL | StoredTable::TEACHER_FINAL | StoredTable::YEARS | StoredTable::TEACHER_COURSE
               | StoredTable::COURSE_IN_SCHOOL | StoredTable::INITIAL_SCHOOL_VALUE);
    fixSize();
}

// The week shown and the list follow the tables (a construction, an
// improvement, an exchange in another window); a pick and its marks go.
void ShowDataScreen::refresh()
{
    const ProgramValues& v = programValues();
    // The grid is laid out again only when the program's day or period count no longer matches it,
    // and then the screen size is refitted.
    if (m_grid->days() != v.schoolMaxDay || m_grid->periods() != v.schoolMaxClass) {
        m_grid->layOut(v.schoolMaxDay, v.schoolMaxClass);
        refitSize();
    }
    // Taken before the reset below, so the status line can say that a pick or a check's marks were
    // dropped.
    const bool marked = m_sourceSlot != 0 || m_checkMode;
    m_grid->resetShades();
    m_checkMode = false;
    m_sourceSlot = 0;
    m_threeWayListReady = false;
    if (!reload())
        return;
    if (!m_choice->relist(m_rows)) {
        m_put->clear();
        m_take->clear();
    }
    if (m_view == View::Teachers)
        clearThreeWayList();
    drawChosen();
    // The line told of marks that are gone now.
    if (!chosenKey())
        say(ExchangeStatus::chooseWeek());
    else if (marked)
        say(ExchangeStatus::tablesChanged());
}

// The legend is built from this list in build, so its order is the order of the legend entries.
QList<QPair<TimetableGrid::Shade, QString>> ShowDataScreen::shadeMeanings()
{
    using Shade = TimetableGrid::Shade;
    return {{Shade::Normal, QStringLiteral("عادي")},
            {Shade::Picked, QStringLiteral("الحصة المختارة")},
            {Shade::Exchange, QStringLiteral("نقل ثنائي")},
            {Shade::ThreeWay, QStringLiteral("نقل ثلاثي")},
            {Shade::HasExchange, QStringLiteral("لها نقل ثنائي")}};
}

ShowDataScreen::~ShowDataScreen() = default;

void ShowDataScreen::build()
{
    auto* top = new QHBoxLayout;
    // The screen keeps pointers to TimetableChoice's radio buttons and list so the rest of the
    // code can use them directly.
    m_choice = std::make_unique<TimetableChoice>(this);
    m_teachers = m_choice->teachers;
    m_classes = m_choice->classes;
    m_combo = m_choice->combo;
    top->addWidget(m_choice->frame);
    // clicked fires only on user clicks, not on setChecked, so code that switches the view calls
    // showTeachers or showClasses itself.
    connect(m_teachers, &QRadioButton::clicked, this, &ShowDataScreen::showTeachers);
    connect(m_classes, &QRadioButton::clicked, this, &ShowDataScreen::showClasses);

    QList<ColourLegend::Entry> legend;
    // Each entry takes its colour from TimetableGrid::shadeColour, so the legend and the grid use
    // the same colours.
    for (const auto& [shade, meaning] : shadeMeanings())
        legend << ColourLegend::Entry{TimetableGrid::shadeColour(shade), QColor(), QString(), meaning};
    m_legend = new ColourLegend(legend, 3, this);
    auto* choice = new QVBoxLayout;
    choice->addWidget(m_choice->label);
    choice->addWidget(m_combo);
    choice->addWidget(m_legend);
    top->addLayout(choice, 1);
    // An index change made in code also emits currentIndexChanged, so a key selected by
    // KeyedList::selectKey goes through itemChosen as well.
    connect(m_combo, &QComboBox::currentIndexChanged, this, &ShowDataScreen::itemChosen);

    auto* loads = new QGridLayout;
    m_put = namedLabel(this, QString(), "T_PUT");
    m_take = namedLabel(this, QString(), "T_TAKE");
    loads->addWidget(namedLabel(this, QStringLiteral("النصاب المدخل")), 0, 0);
    loads->addWidget(m_put, 0, 1);
    loads->addWidget(namedLabel(this, QStringLiteral("النصاب المأخوذ")), 1, 0);
    loads->addWidget(m_take, 1, 1);
    top->addLayout(loads);

    m_grid = new TimetableGrid(this);
    connect(m_grid, &TimetableGrid::cellPressed, this, &ShowDataScreen::cellPressed);
    connect(m_grid, &TimetableGrid::cellDoubleClicked, this, &ShowDataScreen::cellDoubleClicked);

    // Under the grid: what the last step did, and the steps back and forth.
    m_status = namedLabel(this, QString(), "STATUS_LINE");
    m_status->setFrameShape(QFrame::StyledPanel);
    m_status->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Two lines whatever it says, so the screen keeps its height and a long
    // line wraps instead of being cut.
    m_status->setWordWrap(true);
    // Height for two text lines, the frame on both sides and 4 more pixels; with a line spacing of
    // 16 and a frame width of 1 that is 32 + 2 + 4 = 38.
    m_status->setFixedHeight(2 * m_status->fontMetrics().lineSpacing() + 2 * m_status->frameWidth() + 4);
    m_undo = namedButton(this, "UNDO_BUTTON", QStringLiteral("تراجع Ctrl+Z"));
    m_redo = namedButton(this, "REDO_BUTTON", QStringLiteral("إعادة Ctrl+Y"));
    // Both start disabled; the stack's canUndoChanged and canRedoChanged signals then keep them in
    // step.
    m_undo->setEnabled(false);
    m_redo->setEnabled(false);
    connect(m_undo, &QPushButton::clicked, m_history, &EditHistory::undo);
    connect(m_redo, &QPushButton::clicked, m_history, &EditHistory::redo);
    connect(&m_history->stack(), &QUndoStack::canUndoChanged, m_undo, &QPushButton::setEnabled);
    connect(&m_history->stack(), &QUndoStack::canRedoChanged, m_redo, &QPushButton::setEnabled);
    connect(m_history, &EditHistory::undone, this, [this](const QString& edit) { say(ExchangeStatus::undone(edit)); });
    connect(m_history, &EditHistory::redone, this, [this](const QString& edit) { say(ExchangeStatus::redone(edit)); });
    // A step the history refuses shows its reason on the status line.
    connect(m_history, &EditHistory::refused, this, &ShowDataScreen::say);
    auto* steps = new QHBoxLayout;
    steps->addWidget(m_status, 1);
    steps->addWidget(m_undo);
    steps->addWidget(m_redo);

    auto* moves = new QHBoxLayout;
    moves->addWidget(namedLabel(this, QStringLiteral("نقل ثنائي")));
    m_move3 = new QCheckBox(QStringLiteral("نقل ثلاثي"), this);
    m_move3->setObjectName(QStringLiteral("MOVE_3"));
    moves->addWidget(m_move3);
    moves->addStretch();
    // Ticking or unticking drops the current marks, because a pick's targets differ with and
    // without three-way exchanges; the list frame shows only while ticked.
    connect(m_move3, &QCheckBox::clicked, this, [this](bool ticked) {
        m_grid->resetShades();
        m_pic3->setVisible(ticked);
        if (ticked)
            clearThreeWayList();
    });

    m_pic3 = new QFrame(this);
    m_pic3->setObjectName(QStringLiteral("PIC_3"));
    auto* pic3 = new QVBoxLayout(m_pic3);
    pic3->setContentsMargins(0, 0, 0, 0);
    m_teacher3Name = namedLabel(m_pic3, QString(), "TEACHER_3_NAME");
    m_teacher3 = new QTableWidget(1, 3, m_pic3);
    m_teacher3->setObjectName(QStringLiteral("TEACHER_3"));
    m_teacher3->horizontalHeader()->hide();
    m_teacher3->verticalHeader()->hide();
    m_teacher3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_teacher3->setSelectionBehavior(QAbstractItemView::SelectRows);
    const int widths[] = {2000, 700, 500};
    for (int c = 0; c < 3; ++c)
        m_teacher3->setColumnWidth(c, pixels(widths[c]));
    m_teacher3->setMaximumHeight(120);
    pic3->addWidget(m_teacher3Name);
    pic3->addWidget(m_teacher3);
    m_pic3->hide();
    // Only the row is passed on; the column is ignored.
    connect(m_teacher3, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { listDoubleClicked(row); });

    auto* rules = new QGroupBox(QStringLiteral("خيارات النقل"), this);
    rules->setObjectName(QStringLiteral("FRAME_MOVE_OPTIONS"));
    auto* rulesLayout = new QVBoxLayout(rules);
    rulesLayout->setSpacing(0);
    rulesLayout->setContentsMargins(6, 2, 6, 2);
    // boxes() reads a ticked box as that rule switched off for the exchange search.
    m_maxTogether = new CaptionBox(QStringLiteral("C_MAX_TOGATHER"), QStringLiteral("اعتماد عدد الحصص المتتالية الأعظمي"),
                                        QStringLiteral("عدم اعتماد عدد الحصص المتتالية الأعظمي"), rules);
    m_maxInDay = new CaptionBox(QStringLiteral("C_MAX_IN_DAY"), QStringLiteral("اعتماد عدد الحصص الأعظمي في اليوم"),
                                     QStringLiteral("عدم اعتماد عدد الحصص الأعظمي في اليوم"), rules);
    m_canInDay = new CaptionBox(QStringLiteral("C_CAN_IN_DAY"), QStringLiteral("اعتماد عدم تكرار مادة واحدة في اليوم"),
                                     QStringLiteral("عدم اعتماد عدم تكرار مادة واحدة في اليوم"), rules);
    m_canTeacher = new CaptionBox(QStringLiteral("C_CAN_TEACHER"), QStringLiteral("اعتماد رغبات المدرسين"),
                                       QStringLiteral("عدم اعتماد رغبات المدرسين"), rules);
    m_canCourse = new CaptionBox(QStringLiteral("C_CAN_COUSRE"), QStringLiteral("اعتماد رغبات المواد"),
                                      QStringLiteral("عدم اعتماد رغبات المواد"), rules);
    // The casts let one initializer list hold all five boxes, each used here as a QCheckBox.
    for (QCheckBox* box : {static_cast<QCheckBox*>(m_maxTogether), static_cast<QCheckBox*>(m_maxInDay),
                           static_cast<QCheckBox*>(m_canInDay), static_cast<QCheckBox*>(m_canTeacher),
                           static_cast<QCheckBox*>(m_canCourse)})
        rulesLayout->addWidget(box);

    auto* buttons = new QHBoxLayout;
    QPushButton* twoWay = namedButton(this, "CmdChkTwoMove", QStringLiteral("فحص ثنائي"));
    QPushButton* check = namedButton(this, "CmdCheck", QStringLiteral("..."));
    check->setToolTip(QStringLiteral("التأكد من عدم تعارض المدرسين"));
    connect(twoWay, &QPushButton::clicked, this, &ShowDataScreen::checkTwoWay);
    connect(check, &QPushButton::clicked, this, &ShowDataScreen::checkConflicts);
    buttons->addWidget(twoWay);
    buttons->addWidget(check);
    buttons->addStretch();
    buttons->addWidget(makeExitButton(QStringLiteral("form_1_exit"), QStringLiteral("خروج"), false));

    auto* bottom = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addLayout(moves);
    left->addWidget(m_pic3);
    left->addLayout(buttons);
    bottom->addLayout(left, 1);
    bottom->addWidget(rules);

    // Top to bottom: choice, legend and loads, the centred grid, the status line with undo and
    // redo, then the moves, the list, the buttons and the rule boxes.
    auto* page = new QVBoxLayout(this);
    page->setSpacing(4);
    page->setContentsMargins(8, 6, 8, 6);
    page->addLayout(top);
    page->addWidget(m_grid, 0, Qt::AlignHCenter);
    page->addLayout(steps);
    page->addLayout(bottom);
}

// Rows are read first, and the exchange search is loaded only if that read succeeded. The boxes
// are read again on each call, so a changed rule takes effect at the next reload. A closed
// database returns false with no report; a read error is reported and also returns false.
bool ShowDataScreen::reload()
{
    if (!m_open)
        return false;
    DbError e = m_rows.load(m_db);
    if (!e.failed()) {
        m_exchange.setBoxes(boxes());
        e = m_exchange.load(m_db, programValues().schoolMaxDay, programValues().schoolMaxClass);
    }
    if (e.failed()) {
        reportUnexpected(e);
        return false;
    }
    return true;
}

// Every field is an off flag: a ticked box turns its rule off for the search.
ExchangeBoxes ShowDataScreen::boxes() const
{
    ExchangeBoxes b;
    b.maxTogetherOff = m_maxTogether->isChecked();
    b.maxInDayOff = m_maxInDay->isChecked();
    b.courseDayOff = m_canInDay->isChecked();
    b.teacherWishesOff = m_canTeacher->isChecked();
    b.courseRulesOff = m_canCourse->isChecked();
    return b;
}

// Empty when nothing is selected in the list.
std::optional<qint64> ShowDataScreen::chosenKey() const
{
    return KeyedList::selectedKey(m_combo);
}

void ShowDataScreen::say(const QString& status)
{
    m_status->setText(status);
}

void ShowDataScreen::sayPick(int slot, const ManualExchange::Targets& targets)
{
    // Needs a chosen item; pick, its only caller, runs after cellDoubleClicked has found one.
    const int key = int(*chosenKey());
    const ManualExchange::Pick state =
        m_view == View::Teachers ? m_exchange.teacherPick(key, slot) : m_exchange.classPick(key, slot);
    const QString name = m_grid->slotName(slot);
    // The cases are tried in order: a fixed activity, tables out of step, no targets, then the
    // counts of olive and yellow targets.
    if (state == ManualExchange::Pick::Activity)
        say(ExchangeStatus::activityFixed(name));
    else if (state == ManualExchange::Pick::OutOfStep)
        say(ExchangeStatus::tablesOutOfStep());
    else if (targets.empty())
        say(ExchangeStatus::noTargets(name, m_view == View::Teachers && !m_move3->isChecked()));
    else
        say(ExchangeStatus::picked(name, int(targets.olive.size()), int(targets.yellow.size())));
}

void ShowDataScreen::showTeachers()
{
    m_view = View::Teachers;
    m_grid->resetShades();
    reload();
    m_choice->listTeachers(m_rows);
    m_grid->clearTexts();
    clearThreeWayList();
    setThreeWayShown(true);
    say(ExchangeStatus::chooseWeek());
}

void ShowDataScreen::showClasses()
{
    m_view = View::Classes;
    // The put and taken loads are filled only in the teacher view, so they are emptied here.
    m_put->clear();
    m_take->clear();
    m_grid->resetShades();
    reload();
    m_choice->listClasses(m_rows);
    m_grid->clearTexts();
    // Three-way exchanges are offered only in the teacher view.
    setThreeWayShown(false);
    say(ExchangeStatus::chooseWeek());
}

void ShowDataScreen::setThreeWayShown(bool shown)
{
    m_move3->setVisible(shown);
    // The list frame needs both the teacher view and the ticked box; showing the view alone leaves
    // it hidden.
    m_pic3->setVisible(shown && m_move3->isChecked());
}

void ShowDataScreen::clearThreeWayList()
{
    // One empty row stays so the table keeps its shape; listDoubleClicked ignores it because the
    // ready flag goes false.
    m_teacher3->clearContents();
    m_teacher3->setRowCount(1);
    m_teacher3Name->clear();
    m_threeWayListReady = false;
}

void ShowDataScreen::itemChosen()
{
    // Also reached when the list empties or loses its selection; with no key nothing is redrawn.
    if (!chosenKey())
        return;
    showChosen();
    say(ExchangeStatus::chooseLesson());
}

void ShowDataScreen::showChosen()
{
    // Unlike drawChosen, it also ends any pick or check and rereads the tables before drawing.
    m_grid->resetShades();
    m_grid->clearTexts();
    m_checkMode = false;
    m_sourceSlot = 0;
    const std::optional<qint64> key = chosenKey();
    // With no key, or when the read fails, the grid stays empty.
    if (!key || !reload())
        return;
    drawChosen();
    if (m_view == View::Teachers)
        clearThreeWayList();
}

void ShowDataScreen::drawChosen()
{
    // Paints from m_rows as last loaded, without reading the tables or changing any shade.
    m_grid->clearTexts();
    const std::optional<qint64> key = chosenKey();
    if (!key)
        return;
    if (m_view == View::Teachers)
        showTeacher(int(*key));
    else
        showClass(int(*key));
}

void ShowDataScreen::showTeacher(int teacherNo)
{
    const TeacherRow* t = m_rows.teacherOfNo(teacherNo);
    if (!t)
        return;
    // Put is the teacher's entered total; taken counts the lesson cells among the shown slots, so
    // 24 lesson cells over the week show 24 beside the entered total.
    m_put->setText(QString::number(t->allCourse));
    int taken = 0;
    for (int s : m_grid->shownSlots()) {
        const Cell& cell = t->cells[s];
        if (!cell.isLesson())
            continue;
        ++taken;
        int n = 0;
        // A cell without a readable number, or with -1, shows its course text; otherwise the
        // number is a section id and that section's description is shown, or nothing if no section
        // has the id.
        if (!cell.readNumber(n) || n == -1) {
            m_grid->setText(s, cell.course());
            continue;
        }
        if (const SectionRow* section = m_rows.sectionOfId(n))
            m_grid->setText(s, section->desc());
    }
    m_take->setText(QString::number(taken));
}

void ShowDataScreen::showClass(int id)
{
    const SectionRow* section = m_rows.sectionOfId(id);
    if (!section)
        return;
    for (int s : m_grid->shownSlots()) {
        const Cell& cell = section->cells[s];
        // A null cell shows Stars, which later checks treat as no lesson.
        m_grid->setText(s, cell.isNull() ? Stars : cell.course());
    }
}

void ShowDataScreen::cellPressed(int slot, Qt::MouseButton button)
{
    // Only the right button jumps to the other party of the lesson; any other press does nothing
    // here.
    if (button != Qt::RightButton)
        return;
    const std::optional<qint64> key = chosenKey();
    if (!key || !reload())
        return;
    if (m_view == View::Teachers) {
        // An empty teacher cell has no lesson to follow.
        if (m_grid->text(slot).isEmpty())
            return;
        const std::optional<int> id = m_rows.sectionOfTeacherLesson(int(*key), slot);
        if (!id)
            return;
        // The radio is set and showClasses is called by hand, since setChecked emits no clicked;
        // the list is relisted before the key is selected in it.
        m_classes->setChecked(true);
        showClasses();
        KeyedList::selectKey(m_combo, *id);
    } else {
        if (m_grid->text(slot) == Stars)
            return;
        const std::optional<int> teacherNo = m_rows.teacherOfSectionLesson(int(*key), slot);
        if (!teacherNo)
            return;
        m_teachers->setChecked(true);
        showTeachers();
        KeyedList::selectKey(m_combo, *teacherNo);
    }
}

void ShowDataScreen::cellDoubleClicked(int slot)
{
    const std::optional<qint64> key = chosenKey();
    if (!key) {
        say(ExchangeStatus::chooseWeek());
        return;
    }
    // A double click after a two-way check first clears its marks, so the shade read below is the
    // plain one.
    if (m_checkMode) {
        m_grid->resetShades();
        m_checkMode = false;
    }
    const TimetableGrid::Shade shade = m_grid->shade(slot);
    // Double-clicking the pick itself does nothing.
    if (shade == TimetableGrid::Shade::Picked)
        return;
    if (m_view == View::Classes && m_grid->text(slot) == Stars) {
        say(ExchangeStatus::emptyCell());
        return;
    }
    // The wait cursor lasts for the rest of the method, covering the searches and writes below.
    const WaitCursor wait;
    // Plain cells, and cells marked by a two-way check, start a new pick.
    if (shade == TimetableGrid::Shade::Normal || shade == TimetableGrid::Shade::HasExchange) {
        pick(slot);
        return;
    }
    // A yellow target fills the third-party list; the exchange waits for a double click on one of
    // its rows.
    if (shade == TimetableGrid::Shade::ThreeWay && m_view == View::Teachers) {
        m_threeWaySlot = slot;
        fillThreeWayList(slot);
        m_threeWayListReady = true;
        // item(0, 2) exists only if fillThreeWayList wrote rows, so the single empty row left by a
        // clear counts as 0 candidates.
        const int candidates = m_teacher3->item(0, 2) ? m_teacher3->rowCount() : 0;
        say(ExchangeStatus::thirdSlots(m_grid->slotName(slot), candidates));
        return;
    }
    // An olive target: the exchange of the lessons at the target and the pick.
    const int section = m_view == View::Teachers ? m_exchange.sectionOfTeacherLesson(int(*key), m_sourceSlot)
                                                 : m_exchange.model().sectionOfId(int(*key));
    // In the teacher view the section is the one taught at the pick; in the class view it is the
    // chosen section. A negative value means none was found, and nothing is written.
    if (section < 0)
        return;
    // A two-slot cycle: the lessons at the pick and at the olive target trade places.
    writeExchange(section, {m_sourceSlot, slot}, m_exchange.exchangePrompt(section, slot));
}

// A new pick: the lesson turns red and its targets are marked. The search
// ends before the grid takes input again.
void ShowDataScreen::pick(int slot)
{
    // Any earlier pick and its marks go before the tables are read again.
    m_grid->resetShades();
    m_sourceSlot = 0;
    if (!reload())
        return;
    // The pick is of the lesson as the tables hold it now, shown as such.
    drawChosen();
    // The emptiness test runs on the freshly drawn texts, so a lesson moved elsewhere since the
    // last draw can no longer be picked.
    if ((m_view == View::Teachers && m_grid->text(slot).isEmpty())
        || (m_view == View::Classes && m_grid->text(slot) == Stars)) {
        say(ExchangeStatus::emptyCell());
        return;
    }
    m_grid->setShade(slot, TimetableGrid::Shade::Picked);
    if (m_view == View::Teachers)
        clearThreeWayList();
    // Set only after the emptiness check, so a refused pick leaves m_sourceSlot at 0.
    m_sourceSlot = slot;
    const int key = int(*chosenKey());
    // The teacher search is asked for yellow targets only while three-way is ticked.
    const ManualExchange::Targets targets = m_view == View::Teachers
                                                ? m_exchange.teacherTargets(key, slot, m_move3->isChecked())
                                                : m_exchange.classTargets(key, slot);
    // Olive marks two-way targets and yellow three-way ones; cellDoubleClicked later reads these
    // shades to decide what a double click means.
    for (int b : targets.olive)
        m_grid->setShade(b, TimetableGrid::Shade::Exchange);
    for (int b : targets.yellow)
        m_grid->setShade(b, TimetableGrid::Shade::ThreeWay);
    sayPick(slot, targets);
}

void ShowDataScreen::fillThreeWayList(int b)
{
    // Starts from the empty list, so an early return leaves one empty row and no caption.
    clearThreeWayList();
    const int teacherNo = int(*chosenKey());
    const int section = m_exchange.sectionOfTeacherLesson(teacherNo, m_sourceSlot);
    if (section < 0)
        return;
    // The caption comes from the pick's section and the yellow slot b.
    m_teacher3Name->setText(m_exchange.rotationCaption(section, b));
    // Each slot x is a possible third slot of the rotation of the pick, b and x.
    const std::vector<int> xs = m_exchange.rotationSlots(teacherNo, m_sourceSlot, b);
    if (xs.empty())
        return;
    m_teacher3->setRowCount(int(xs.size()));
    for (int row = 0; row < int(xs.size()); ++row) {
        const int x = xs[row];
        auto* name = new QTableWidgetItem(m_exchange.teacherNameAt(section, x));
        // The slot is kept in the name cell's UserRole; listDoubleClicked reads it back from
        // there.
        name->setData(Qt::UserRole, x);
        m_teacher3->setItem(row, 0, name);
        // The result of dayOfSlot is shifted by one before the day is named; the third column
        // holds the period.
        m_teacher3->setItem(row, 1, new QTableWidgetItem(dayNameOfNumber(dayOfSlot(x) + 1)));
        m_teacher3->setItem(row, 2, new QTableWidgetItem(QString::number(periodOfSlot(x))));
    }
}

void ShowDataScreen::listDoubleClicked(int row)
{
    // Only a list filled by a yellow-target double click counts; refresh, rebuild and
    // clearThreeWayList all reset this flag.
    if (!m_threeWayListReady)
        return;
    // An empty row (no candidate) does nothing, and asks nothing.
    const QTableWidgetItem* name = m_teacher3->item(row, 0);
    const QTableWidgetItem* period = m_teacher3->item(row, 2);
    if (!name || !period || period->text().isEmpty())
        return;
    // x is the third slot that fillThreeWayList stored in the row.
    const int x = name->data(Qt::UserRole).toInt();
    const int section = m_exchange.sectionOfTeacherLesson(int(*chosenKey()), m_sourceSlot);
    if (section < 0)
        return;
    // The rotation cycle is the pick, the yellow slot, then the chosen row's slot; the question is
    // the fixed ExchangeTexts::Sure text.
    writeExchange(section, {m_sourceSlot, m_threeWaySlot, x}, ExchangeTexts::Sure);
}

void ShowDataScreen::writeExchange(int section, const std::vector<int>& cycle, const QString& prompt)
{
    // Any answer but OK cancels with no write.
    if (askOkCancel(prompt, warningTitle()) != Messages::Ok) {
        say(ExchangeStatus::cancelled());
        return;
    }
    StoredChange change;
    bool stale = false;
    // On a database error the screen reports it and returns without redrawing or recording
    // history.
    if (const DbError e = m_exchange.exchange(m_db, section, cycle, change, &stale); e) {
        reportUnexpected(e);
        return;
    }
    QString status;
    // A stale result records nothing in the history and is told both in a dialog and on the status
    // line.
    if (stale) {
        inform(ExchangeStatus::stale());
        status = ExchangeStatus::stale();
    } else {
        // The history entry is named by cycle length: two slots for a two-way exchange, three for
        // a three-way one.
        m_history->record(change, cycle.size() == 2 ? QStringLiteral("نقل ثنائي") : QStringLiteral("نقل ثلاثي"));
        status = cycle.size() == 2
                     ? ExchangeStatus::exchanged(m_grid->slotName(cycle[0]), m_grid->slotName(cycle[1]))
                     : ExchangeStatus::rotated(m_grid->slotName(cycle[0]), m_grid->slotName(cycle[1]),
                                               m_grid->slotName(cycle[2]));
    }
    // The status is set after the redraw.
    rebuild();
    say(status);
}

void ShowDataScreen::rebuild()
{
    // Clearing the flag first keeps an old list row from starting an exchange after the tables
    // changed.
    m_threeWayListReady = false;
    // With no item chosen, only the list is cleared.
    if (chosenKey())
        showChosen();
    if (m_view == View::Teachers)
        clearThreeWayList();
}

void ShowDataScreen::checkTwoWay()
{
    const std::optional<qint64> key = chosenKey();
    if (!key) {
        say(ExchangeStatus::chooseWeek());
        return;
    }
    // Set so the next double click clears these marks first.
    m_checkMode = true;
    m_grid->resetShades();
    if (!reload())
        return;
    const WaitCursor wait;
    int lessons = 0;
    for (int a : m_grid->shownSlots()) {
        const QString text = m_grid->text(a);
        // Empty cells, and Stars in the class view, have no lesson to test.
        if (text.isEmpty() || (m_view == View::Classes && text == Stars))
            continue;
        const ManualExchange::Targets targets =
            m_view == View::Teachers ? m_exchange.teacherTargets(int(*key), a, false) : m_exchange.classTargets(int(*key), a);
        if (targets.olive.empty())
            continue;
        QStringList names;
        for (int b : targets.olive)
            names << m_grid->slotName(b);
        // For example a lesson with two olive targets gets the HasExchange shade and a tooltip of
        // both slot names joined by " - "; lessons counts such lessons.
        m_grid->setShade(a, TimetableGrid::Shade::HasExchange);
        m_grid->setToolTipOf(a, names.join(QStringLiteral(" - ")));
        ++lessons;
    }
    say(ExchangeStatus::twoWayChecked(lessons));
}

void ShowDataScreen::checkConflicts()
{
    // A conflict is told both on the status line and in a dialog; when none is found only the
    // status line says so.
    if (!reload())
        return;
    if (m_exchange.findConflict()) {
        say(ExchangeTexts::Conflict);
        inform(ExchangeTexts::Conflict);
    } else {
        say(ExchangeStatus::noConflict());
    }
}
