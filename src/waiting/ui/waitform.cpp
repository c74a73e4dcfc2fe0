/*
 * Runs the standby-roster screen: a roster drop-down, a teacher drop-down, a week grid, a ranked
 * candidate list and three count labels, all fed from one WaitingRosters object that the
 * constructor and refresh read. paintCells redraws every shown cell from the chosen roster and
 * teacher, and showCandidates fills the list for one slot. Every placing goes through placeAt,
 * which can be reached by a left click on a cell marked free for the chosen teacher, by a teacher
 * dropped on the grid, or by a double-click or Enter on a candidate. placeAt, removeDuty,
 * emptyRoster and addRoster write through WaitingRosters and then repaint. The roster id and the
 * chosen teacher are read from the keys the two drop-downs carry, so showRead and fillRosterCombo
 * must refill them before the painting methods run.
 */
#include "waiting/ui/waitform.h"

#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/slot.h"
#include "shell/ui/colourlegend.h"
#include "shell/ui/keyedlist.h"
#include "shell/ui/timetablegrid.h"
#include "store/database.h"
#include "store/programvalues.h"

// paintCells and legendEntries both use these three colours, so the legend shows the same values
// the cells are drawn with.
const QColor WaitForm::FreeMark = QColor(128, 128, 0);
const QColor WaitForm::DutyText = QColor(0, 0, 192);
const QColor WaitForm::ClashText = QColor(Qt::red);

namespace {
// Puts a caption in column 0 and an empty, named value label in column 1 of the given row. It
// returns the value label so the caller can fill it later.
QLabel* captionedValue(QWidget* parent, QGridLayout* grid, int row, const char* name, const QString& caption)
{
    grid->addWidget(new QLabel(caption, parent), row, 0);
    auto* value = new QLabel(parent);
    value->setObjectName(QLatin1String(name));
    value->setMinimumWidth(30);
    grid->addWidget(value, row, 1);
    return value;
}
}  // namespace

// Builds and wires the widgets first, then reads the rosters. The grid is laid out before showRead
// because showRead loops over m_grid->days(). The roster drop-down is set to its first entry, or
// to none when it is empty, before showRoster, so waitId() already names a roster at the first
// paint.
WaitForm::WaitForm(QWidget* parent) : ScreenPattern(QStringLiteral("WAIT_FORM"), QStringLiteral("جداول الانتظار"), 8895, parent)
{
    m_rosterCombo = new QComboBox(this);
    m_rosterCombo->setObjectName(QStringLiteral("WAIT_COMBO"));
    auto* rosterLabel = new QLabel(QStringLiteral("جدول الانتظار"), this);
    rosterLabel->setObjectName(QStringLiteral("WAIT_LABEL"));
    m_teacherCombo = new QComboBox(this);
    m_teacherCombo->setObjectName(QStringLiteral("TEACHER_CLASS_COMBO"));
    // The filter on the teacher drop-down starts drags of the chosen teacher and answers drops on
    // it. setAcceptDrops is needed for drag and drop events to reach that filter.
    m_teacherCombo->installEventFilter(this);
    m_teacherCombo->setAcceptDrops(true);
    auto* teacherLabel = new QLabel(QStringLiteral("اختر اسم المدرس المطلوب"), this);
    teacherLabel->setObjectName(QStringLiteral("COMBO_LABEL"));
    m_grid = new TimetableGrid(this);
    m_grid->showDayCounts(true);
    m_grid->acceptTeacherDrops(true);
    m_grid->acceptDeleteKey(true);
    m_candidates = new QListWidget(this);
    m_candidates->setObjectName(QStringLiteral("CANDIDATE_LIST"));
    // This filter catches Return or Enter in the list and places the current candidate.
    m_candidates->installEventFilter(this);
    m_candidates->setMaximumHeight(120);
    auto* candidatesLabel = new QLabel(QStringLiteral("المدرسون المتاحون للانتظار في الحصة المختارة"), this);

    auto* counts = new QGridLayout;
    // paintCells fills these three labels from the teacher view, in row order: the load, the
    // lessons taught, and the standby duties. clearTeacherCounts empties them.
    m_load = captionedValue(this, counts, 0, "T_DEFUALT", QStringLiteral("نصاب المدرس المفترض"));
    m_take = captionedValue(this, counts, 1, "T_TAKE", QStringLiteral("عدد الحصص التي شغلها المدرس"));
    m_waitTake = captionedValue(this, counts, 2, "T_W_TAKE", QStringLiteral("عدد حصص الانتظار"));

    auto* newButton = new QPushButton(QStringLiteral("جديد"), this);
    // This button runs emptyRoster, which clears every duty of the chosen roster.
    newButton->setObjectName(QStringLiteral("DELETE_WAIT"));
    auto* addButton = new QPushButton(QStringLiteral("جدول انتظار اضافي"), this);
    addButton->setObjectName(QStringLiteral("ADD_WAIT"));
    makeExitButton(QStringLiteral("form_1_exit"), QStringLiteral("Esc خروج"));

    auto* top = new QHBoxLayout;
    top->addWidget(rosterLabel);
    top->addWidget(m_rosterCombo);
    top->addSpacing(20);
    top->addWidget(teacherLabel);
    top->addWidget(m_teacherCombo, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(counts);
    auto* candidateBox = new QVBoxLayout;
    candidateBox->addWidget(candidatesLabel);
    candidateBox->addWidget(m_candidates);
    bottom->addLayout(candidateBox, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(newButton);
    buttons->addWidget(addButton);
    buttons->addWidget(exitButton());
    bottom->addLayout(buttons);
    auto* legend = new ColourLegend(legendEntries(), 3, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid);
    layout->addWidget(legend);
    layout->addLayout(bottom);

    // A new roster is painted first, and then chooseTeacher repaints it for the chosen teacher.
    // chooseTeacher returns at once when no teacher is chosen.
    connect(m_rosterCombo, &QComboBox::activated, this, [this] {
        showRoster();
        chooseTeacher();
    });
    connect(m_teacherCombo, &QComboBox::activated, this, &WaitForm::chooseTeacher);
    // Only a left press selects the cell and acts on it. Presses of other buttons are ignored
    // here.
    connect(m_grid, &TimetableGrid::cellPressed, this, [this](int slot, Qt::MouseButton button) {
        if (button != Qt::LeftButton)
            return;
        m_grid->selectSlot(slot);
        cellClicked(slot);
    });
    connect(m_grid, &TimetableGrid::teacherDropped, this, &WaitForm::placeAt);
    connect(m_grid, &TimetableGrid::deletePressed, this, &WaitForm::removeDuty);
    connect(m_candidates, &QListWidget::itemDoubleClicked, this, &WaitForm::placeCandidate);
    connect(newButton, &QPushButton::clicked, this, &WaitForm::emptyRoster);
    connect(addButton, &QPushButton::clicked, this, &WaitForm::addRoster);

    // When the main database cannot be opened, the rosters stay unread, and the rest of the
    // constructor still lays out and shows an empty grid.
    Database db;
    if (openMain(db)) {
        if (DbError e = m_rosters.open(db); e)
            reportUnexpected(e);
    }
    const ProgramValues& v = programValues();
    m_grid->layOut(v.schoolMaxDay, v.schoolMaxClass);
    m_teacherCombo->setCurrentIndex(-1);
    showRead();
    m_rosterCombo->setCurrentIndex(m_rosterCombo->count() > 0 ? 0 : -1);
    showRoster();
    showTables(StoredTable::TEACHER_FINAL | StoredTable::WAIT_TABLE | StoredTable::YEARS
               | StoredTable::INITIAL_SCHOOL_VALUE);
    fixSize();
}

// The timetable, the rosters and the grades as they are now (another window
// exchanged lessons, ran a construction, deleted the data): the duties a
// teacher may take, the candidates and the clash marks follow. The chosen
// roster and teacher stay while they are there.
void WaitForm::refresh()
{
    // Returns without any change when the database cannot be opened. A read error is reported, but
    // the screen is still redrawn from what was read.
    Database db;
    if (!openMain(db))
        return;
    if (DbError e = m_rosters.open(db); e)
        reportUnexpected(e);
    const ProgramValues& v = programValues();
    // The grid is laid out again, and the window resized, only when the school's day or period
    // count has changed. This keeps the selection and size otherwise.
    if (m_grid->days() != v.schoolMaxDay || m_grid->periods() != v.schoolMaxClass) {
        m_grid->layOut(v.schoolMaxDay, v.schoolMaxClass);
        refitSize();
    }
    showRead();
    // A roster choice that is still in the refilled list is kept. Only an empty choice falls back
    // to the first roster.
    if (m_rosterCombo->currentIndex() < 0 && m_rosterCombo->count() > 0)
        m_rosterCombo->setCurrentIndex(0);
    // paintCells writes the counts only while a teacher is chosen. Without this step, the counts
    // of a teacher who is gone would stay on screen.
    if (!teacherNo())
        clearTeacherCounts();
    showRoster();
}

void WaitForm::showRead()
{
    // Each day shows as many periods as WaitingRosters::shownPeriods gives for it, which is the
    // longest day among the grades in school.
    for (int d = 0; d < m_grid->days(); ++d)
        m_grid->setPeriodsOfDay(d, m_rosters.shownPeriods(d));
    QList<KeyedList::Item> teachers;
    for (const WaitingRosters::Teacher& t : m_rosters.teachers())
        teachers << KeyedList::Item{t.number, t.name};
    KeyedList::refill(m_teacherCombo, teachers);
    fillRosterCombo();
}

void WaitForm::clearTeacherCounts()
{
    m_load->clear();
    m_take->clear();
    m_waitTake->clear();
    // Clears all Slot::DaysMax day counts, not only the shown days, so no hidden row keeps an old
    // number.
    for (int d = 0; d < Slot::DaysMax; ++d)
        m_grid->setDayCount(d, QString());
}

// Each entry gives a background, a text colour, a sample letter and a caption. The first entry has
// an invalid text colour and no sample, because it stands for a background mark only.
QList<ColourLegend::Entry> WaitForm::legendEntries()
{
    const QColor normal = TimetableGrid::shadeColour(TimetableGrid::Shade::Normal);
    const QString sample = QStringLiteral("أ");
    return {{FreeMark, QColor(), QString(), QStringLiteral("فراغ للمدرس المختار")},
            {normal, DutyText, sample, QStringLiteral("انتظار المدرس المختار")},
            {normal, ClashText, sample, QStringLiteral("عنده حصة في هذا الوقت")}};
}

// Caption i is paired with roster i. The captions are numbered by position (1, 2, 3…), while the
// item key is the roster's WAIT_ID.
void WaitForm::fillRosterCombo()
{
    QList<KeyedList::Item> rosters;
    const QStringList captions = m_rosters.rosterCaptions();
    for (int i = 0; i < captions.size(); ++i)
        rosters << KeyedList::Item{m_rosters.rosters()[i].id, captions[i]};
    KeyedList::refill(m_rosterCombo, rosters);
}

int WaitForm::waitId() const
{
    // Each roster item carries its WAIT_ID (the same as position + 1 while
    // the rosters are numbered without gaps).
    const std::optional<qint64> key = KeyedList::selectedKey(m_rosterCombo);
    // Gives 0 when no roster is chosen. Callers test waitId() < 1 for that case.
    return key ? int(*key) : 0;
}

std::optional<int> WaitForm::teacherNo() const
{
    const std::optional<qint64> key = KeyedList::selectedKey(m_teacherCombo);
    // Gives std::nullopt when the teacher drop-down has no current item.
    return key ? std::optional<int>(int(*key)) : std::nullopt;
}

// Without a chosen teacher, the view stays default, and only duty texts and clash marks are drawn.
void WaitForm::paintCells()
{
    const std::optional<int> teacher = teacherNo();
    WaitingRosters::TeacherView view;
    if (teacher)
        view = m_rosters.view(*teacher, waitId());
    // Normal colours first; an invalid colour keeps the grid's own.
    m_grid->resetShades();
    // Clash red is set first, and the chosen teacher's duty colour then replaces it. For example,
    // if the chosen teacher is on duty in slot 7 but now teaches there, dutyClashes is true and
    // onDuty[6] is true, so the text ends up blue.
    for (int s : m_grid->shownSlots()) {
        QColor text;
        QColor back;
        if (m_rosters.dutyClashes(waitId(), s))
            text = ClashText;
        if (teacher) {
            // Slot codes start at 1, so slot s sits at index s - 1 in the view's lists.
            if (view.mayStand[s - 1])
                back = FreeMark;
            if (view.onDuty[s - 1])
                text = DutyText;
        }
        m_grid->setText(s, m_rosters.cellText(waitId(), s));
        // A cell with neither colour keeps the normal shade that resetShades gave it.
        if (text.isValid() || back.isValid())
            m_grid->setCellColours(s, text, back);
    }
    // The counts are written only when a teacher is chosen. Callers clear them with
    // clearTeacherCounts when no teacher is chosen.
    if (teacher) {
        m_load->setText(QString::number(view.load));
        m_take->setText(QString::number(view.lessons));
        m_waitTake->setText(QString::number(view.duties));
        for (int d = 0; d < view.dayLessons.size(); ++d)
            m_grid->setDayCount(d, QString::number(view.dayLessons[d]));
    }
}

void WaitForm::showRoster()
{
    paintCells();
    // A selectedSlot() of 0 means no cell is selected, so the candidate list is redone only for a
    // real selection.
    if (m_grid->selectedSlot())
        showCandidates(m_grid->selectedSlot());
}

void WaitForm::chooseTeacher()
{
    // Nothing is repainted while the teacher or the roster is missing. The roster drop-down's
    // handler has already painted in that case.
    if (!teacherNo() || waitId() < 1)
        return;
    paintCells();
}

void WaitForm::placeAt(int slot, int teacher)
{
    if (waitId() < 1)
        return;
    Database db;
    if (!openMain(db))
        return;
    // What the screen showed: the place tests the tables as they are now.
    const bool shownFree = m_rosters.view(teacher, waitId()).mayStand.value(slot - 1);
    WaitingRosters::Placing result;
    // paintCells also runs on failure, because place may already have reread the tables before the
    // error.
    if (DbError e = m_rosters.place(db, waitId(), teacher, slot, result); e) {
        reportUnexpected(e);
        paintCells();
        return;
    }
    // A refused duty gets a message in two cases: the teacher already stands somewhere at that
    // time, or the screen had marked the slot free. A drop on an unmarked cell that turns out to
    // be NotFree is refused without a message.
    if (result == WaitingRosters::Placing::AlreadyOnDuty)
        inform(WaitingRosters::dutyTakenText());
    else if (result == WaitingRosters::Placing::NotFree && shownFree)
        inform(WaitingRosters::noLongerFreeText());
    paintCells();
    // The candidate list is rebuilt, because a teacher who now stands in this slot is no longer a
    // candidate.
    showCandidates(slot);
}

void WaitForm::cellClicked(int slot)
{
    const std::optional<int> teacher = teacherNo();
    // A click places the chosen teacher only on a cell the current view marks as free. Any other
    // click only lists the candidates for that slot.
    if (teacher && m_rosters.view(*teacher, waitId()).mayStand[slot - 1])
        placeAt(slot, *teacher);
    else
        showCandidates(slot);
}

void WaitForm::showCandidates(int slot)
{
    m_candidates->clear();
    for (const WaitingRosters::Candidate& c : m_rosters.candidates(slot)) {
        // Each line shows the name, the teacher's duties across all rosters, and the lessons
        // taught that day.
        auto* item = new QListWidgetItem(QStringLiteral("%1   (انتظار: %2، حصص اليوم: %3)")
                                             .arg(c.name)
                                             .arg(c.duties)
                                             .arg(c.dayLessons),
                                         m_candidates);
        // placeCandidate reads the teacher number back from Qt::UserRole.
        item->setData(Qt::UserRole, c.number);
    }
    // The first row is made current so that Enter places the top-ranked candidate, the one with
    // the fewest duties.
    if (m_candidates->count() > 0)
        m_candidates->setCurrentRow(0);
}

void WaitForm::placeCandidate()
{
    const int slot = m_grid->selectedSlot();
    QListWidgetItem* item = m_candidates->currentItem();
    // Needs both a selected cell and a current candidate, and does nothing otherwise.
    if (!slot || !item)
        return;
    placeAt(slot, item->data(Qt::UserRole).toInt());
}

void WaitForm::removeDuty(int slot)
{
    Database db;
    if (!openMain(db))
        return;
    // Writes an empty cell for this slot of the chosen roster, whether or not it held a duty.
    if (DbError e = m_rosters.removeDuty(db, waitId(), slot); e) {
        reportUnexpected(e);
        return;
    }
    paintCells();
    showCandidates(slot);
}

void WaitForm::emptyRoster()
{
    Database db;
    if (!openMain(db))
        return;
    if (DbError e = m_rosters.emptyRoster(db, waitId()); e) {
        reportUnexpected(e);
        return;
    }
    // After the roster is emptied, the teacher choice is dropped and the counts are cleared, so
    // the repaint shows only the empty roster.
    m_teacherCombo->setCurrentIndex(-1);
    clearTeacherCounts();
    showRoster();
}

void WaitForm::addRoster()
{
    Database db;
    if (!openMain(db))
        return;
    int id = 0;
    if (DbError e = m_rosters.addRoster(db, id); e) {
        reportUnexpected(e);
        return;
    }
    // addRoster appends to the in-memory rosters, so the new roster is the last item after the
    // refill.
    fillRosterCombo();
    {
        // Signals are blocked while the selection moves to the new roster, and showRoster then
        // paints it once.
        const QSignalBlocker quiet(m_rosterCombo);
        m_rosterCombo->setCurrentIndex(m_rosterCombo->count() - 1);
    }
    showRoster();
}

bool WaitForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter or Return in the candidate list places the current candidate. The key is consumed so
    // the list does not act on it as well.
    if (watched == m_candidates && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            placeCandidate();
            return true;
        }
    }
    // The teacher dropped back on the drop-down opens its list.
    if (watched == m_teacherCombo && (event->type() == QEvent::DragEnter || event->type() == QEvent::Drop)) {
        auto* drop = static_cast<QDropEvent*>(event);
        // A drag in any other format returns false, so the drop-down handles it as usual.
        if (!drop->mimeData()->hasFormat(QLatin1String(TimetableGrid::teacherMimeType())))
            return false;
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop)
            m_teacherCombo->showPopup();
        return true;
    }
    // A drag of the chosen teacher starts from the teacher drop-down.
    if (watched == m_teacherCombo && event->type() == QEvent::MouseMove
        && (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton) && teacherNo()) {
        auto* drag = new QDrag(m_teacherCombo);
        auto* data = new QMimeData;
        // The chosen teacher's number is carried as decimal text in the teacher format. exec
        // blocks until the drag ends.
        data->setData(QLatin1String(TimetableGrid::teacherMimeType()), QByteArray::number(*teacherNo()));
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
        return true;
    }
    return ScreenPattern::eventFilter(watched, event);
}
