/*
 * A screen for setting, per course of a chosen in-school grade, its weekly periods, its basic or
 * activity kind, its pairing and its paired-period figure. Choosing a grade offers to save pending
 * edits; showGrade then reloads the grid from GradeCourseStore and keeps the stored rows in
 * m_shownCourses. editsOutdated compares the tables against those rows to tell whether they moved
 * under the edits. cellEdited keeps the total label in step with count edits without a reload.
 * save rebuilds every row from the grid, writes the rows by key, and tells the user when rows were
 * gone.
 */
#include "assign/ui/classmainspe.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "assign/ui/gradechoice.h"
#include "core/messages.h"
#include "shell/ui/countgrid.h"
#include "shell/ui/countgridmode.h"
#include "shell/ui/keyedlist.h"
#include "store/programvalues.h"

ClassMainSpe::ClassMainSpe(QWidget* parent)
    : ScreenPattern(QStringLiteral("CLASS_MAIN_SPE"), QStringLiteral("اسناد المواد الدراسية لعدد حصصها في الصف"), 8295,
                    parent)
{
    m_grades = new QComboBox(this);
    m_grades->setObjectName(QStringLiteral("YEAR_LIST"));
    m_grid = new CountGrid(this);
    m_grid->setObjectName(QStringLiteral("REST_GRID"));
    // Counts change by a click only; kinds and pairs by a click or the space bar.
    m_grid->setColumns({CountGrid::Column::fixed(), CountGrid::Column::count(1, false),
                        CountGrid::Column::toggle(activityText(), basicText()),
                        CountGrid::Column::toggle(singlesText(), pairsText()), CountGrid::Column::count(2, false)});
    m_grid->setHorizontalHeaderLabels({QStringLiteral("المادة الدراسية"), QStringLiteral("عدد الحصص"),
                                       QStringLiteral("نوع المادة"), QStringLiteral("متتالية  غيرمتتالية"),
                                       QStringLiteral("التعاقب الأقصى")});
    // Column widths in twips, in the order of the Column enum: name, count, kind, pairs, paired
    // periods.
    const int widths[] = {2000, 700, 1200, 1000, 500};
    for (int c = 0; c < 5; ++c)
        m_grid->setColumnWidthTwips(c, widths[c]);
    m_grid->verticalHeader()->hide();
    // The captions are wider than the narrow count columns: they wrap.
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // A header three text lines high leaves room for the wrapped captions.
    m_grid->horizontalHeader()->setMinimumHeight(m_grid->horizontalHeader()->fontMetrics().height() * 3);
    // The last caption takes the width the screen has to spare, and a grade's
    // courses stand without scrolling.
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // The grid is sized to show GradeRows rows at once.
    m_grid->showRows(GradeRows);
    m_mode = new CountGridMode(this, QStringLiteral(" جمع"), QStringLiteral(" طرح"));
    m_mode->setObjectName(QStringLiteral("MORE_LESS"));
    // Links the mode box to the grid; its two captions name adding and subtracting, the ways a
    // click can change a count.
    m_grid->setModeBox(m_mode);
    m_faselAll = new QLabel(this);
    m_faselAll->setObjectName(QStringLiteral("FASEL_ALL"));
    m_courseAll = new QLabel(this);
    m_courseAll->setObjectName(QStringLiteral("COURSE_ALL_1"));
    // "حفظ" is no default button here: Enter does not save this grid.
    auto* save = new QPushButton(QStringLiteral("حفظ"), this);
    save->setObjectName(QStringLiteral("FORM_1_UPDATE"));
    connect(save, &QPushButton::clicked, this, &ClassMainSpe::save);
    makeExitButton();
    // Every grid edit reaches cellEdited, which keeps the total in step and sets the change flag.
    connect(m_grid, &CountGrid::edited, this, &ClassMainSpe::cellEdited);

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("السنة الدارسية"), this), 0, 0);
    top->addWidget(m_grades, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("حصص الفصل"), this), 0, 2);
    top->addWidget(m_faselAll, 0, 3);
    top->addWidget(new QLabel(QStringLiteral("اجمالي الحصص"), this), 0, 4);
    top->addWidget(m_courseAll, 0, 5);
    top->setColumnStretch(1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("طريقة عمل عدد الحصص"), this));
    bottom->addWidget(m_mode);
    bottom->addStretch();
    bottom->addWidget(save);
    bottom->addWidget(exitButton());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid);
    layout->addLayout(bottom);

    // Grades are listed only when the main database opens; otherwise the list stays empty.
    if (openMain(m_db))
        listGradesInSchool(m_db, m_grades);
    // No grade is chosen at start. The signal is connected only after this, so filling the list
    // does not run gradeChosen.
    m_grades->setCurrentIndex(-1);
    connect(m_grades, &QComboBox::currentIndexChanged, this, &ClassMainSpe::gradeChosen);
    // Names YEARS, COURSE_IN_SCHOOL and INITIAL_SCHOOL_VALUE as the stored tables behind this
    // screen.
    showTables(StoredTable::YEARS | StoredTable::COURSE_IN_SCHOOL | StoredTable::INITIAL_SCHOOL_VALUE);
    setChanged(false);
    fixSize();
    exitButton()->setFocus();
}

void ClassMainSpe::gradeChosen()
{
    // OK saves the grade shown so far; Cancel drops its edits. Either way the
    // grid then holds the new grade as stored, with nothing left to save.
    if (askToSaveChanges())
        save();
    showGrade();
    setChanged(false);
}

bool ClassMainSpe::editsOutdated()
{
    // With no grade shown, the tables cannot outdate anything.
    if (!m_shownYear)
        return false;
    QList<GradeCourse> stored;
    // A failed read counts as outdated.
    if (DbError e = m_store.gradeCourses(*m_shownYear, stored); e)
        return true;
    // The edits are outdated when the grade's rows differ in number, order or any field compared
    // by GradeCourse equality.
    return stored != m_shownCourses;
}

void ClassMainSpe::refresh()
{
    if (!refillGradesInSchool(m_db, m_grades)) {
        // The grade shown has left the school.
        setChanged(false);
        showGrade();
        return;
    }
    // With no pending edits the grid simply reloads from the tables.
    if (!isChanged()) {
        showGrade();
        return;
    }
    // Edits the change did not touch stay; only the section's periods follow.
    if (m_shownYear) {
        int periods = 0;
        // The label changes only when the read succeeds; a failure leaves the old figure.
        if (!m_store.weekPeriods(*m_shownYear, programValues().schoolMaxDay, periods))
            m_faselAll->setText(QString::number(periods));
    }
}

void ClassMainSpe::showGrade()
{
    // The grade chosen in the combo box becomes the one shown. Everything is cleared first, so an
    // error or an empty choice leaves an empty screen.
    m_shownYear = KeyedList::selectedKey(m_grades);
    m_shownCourses.clear();
    m_grid->setRowCount(0);
    m_faselAll->clear();
    m_courseAll->clear();
    if (!m_shownYear)
        return;
    int periods = 0;
    QList<GradeCourse> courses;
    // Both reads must succeed before anything is shown; on a failure the grid stays empty.
    if (DbError e = m_store.weekPeriods(*m_shownYear, programValues().schoolMaxDay, periods); e) {
        reportUnexpected(e);
        return;
    }
    if (DbError e = m_store.gradeCourses(*m_shownYear, courses); e) {
        reportUnexpected(e);
        return;
    }
    m_faselAll->setText(QString::number(periods));
    // The rows are kept as read, for editsOutdated to compare against.
    m_shownCourses = courses;
    int total = 0;
    m_grid->setRowCount(int(courses.size()));
    for (int r = 0; r < courses.size(); ++r) {
        const GradeCourse& c = courses[r];
        // Each row carries its COURSE_IN_SCHOOL ID as its key, which save writes by.
        m_grid->setRowKey(r, c.id);
        m_grid->setCellText(r, Name, c.name);
        m_grid->setCellText(r, Count, QString::number(c.count));
        m_grid->setCellText(r, Kind, c.activity ? activityText() : basicText());
        m_grid->setCellText(r, Pairs, c.together ? pairsText() : singlesText());
        m_grid->setCellText(r, PairedPeriods, QString::number(c.togetherNumber));
        // The total is the sum of all count cells. Example: counts 5, 4 and 2 show 11 in
        // COURSE_ALL_1.
        total += c.count;
    }
    m_courseAll->setText(QString::number(total));
}

void ClassMainSpe::cellEdited(int, int col, int delta)
{
    // Only edits in the Count column change the total: delta is added to the label's number, and
    // an unreadable label counts as 0. Example: a total of 11 and a click of +1 shows 12.
    if (col == Count) {
        bool ok = false;
        const int total = m_courseAll->text().toInt(&ok);
        m_courseAll->setText(QString::number((ok ? total : 0) + delta));
    }
    // Every edit, including kind, pair and paired-period changes, sets the change flag.
    setChanged();
}

bool ClassMainSpe::save()
{
    // With nothing pending there is nothing to write, and that counts as success.
    if (!isChanged())
        return true;
    // The flag is cleared before writing, so it stays cleared even when the write fails.
    setChanged(false);
    if (!m_shownYear)
        return true;
    QList<GradeCourse> courses;
    // Every row is rebuilt from the grid, leaving out the name. Kind and pairs are read back by
    // comparing the cell text with the fixed captions.
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        GradeCourse c;
        c.id = m_grid->rowKey(r);
        c.count = m_grid->cellNumber(r, Count);
        c.activity = m_grid->cellText(r, Kind) == activityText();
        c.together = m_grid->cellText(r, Pairs) == pairsText();
        c.togetherNumber = m_grid->cellNumber(r, PairedPeriods);
        courses << c;
    }
    int gone = 0;
    if (DbError e = m_store.saveCourses(*m_shownYear, courses, gone); e) {
        reportUnexpected(e);
        return false;
    }
    // A positive gone count is shown with the row-gone message, and the save still counts as done.
    if (gone > 0)
        inform(rowGoneText());
    return true;
}
