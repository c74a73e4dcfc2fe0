/*
 * Assigns teachers to the activity courses of a grade. Choosing a grade fills the activity
 * drop-down, and choosing an activity fills the list of its teachers. The arrows and double-clicks
 * then add or remove the selected teacher for that grade and activity through m_store, which takes
 * the activity by its shown name, not by a key. refresh reads every list again and reselects the
 * activity teacher that was selected, and a RowGone error from the store triggers a refresh.
 */
#include "assign/ui/nasatteacherinsert.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "assign/ui/gradechoice.h"
#include "assign/ui/transferlists.h"
#include "shell/ui/keyedlist.h"

NasatTeacherInsert::NasatTeacherInsert(QWidget* parent)
    : ScreenPattern(QStringLiteral("NASAT_TEACHER_INSERT"), QStringLiteral("اسناد مواد النشاط للمدرسين"), 7050, parent)
{
    m_grades = new QComboBox(this);
    m_grades->setObjectName(QStringLiteral("YEAR_LIST"));
    m_activities = new QComboBox(this);
    m_activities->setObjectName(QStringLiteral("NASAT_LIST"));
    m_teachers = new KeyedList(this);
    m_teachers->setObjectName(QStringLiteral("TEACHER_LIST"));
    m_activityTeachers = new KeyedList(this);
    m_activityTeachers->setObjectName(QStringLiteral("NASAT_TEACHER_LIST"));
    auto* send = new QPushButton(QStringLiteral("<--"), this);
    send->setObjectName(QStringLiteral("SEND"));
    send->setToolTip(QStringLiteral("لإضافة مدرس محدد"));
    auto* back = new QPushButton(QStringLiteral("-->"), this);
    back->setObjectName(QStringLiteral("RETURN"));
    back->setToolTip(QStringLiteral("لحذف مدرس من قائمة مدرسي النشاط"));
    makeExitButton();

    connect(send, &QPushButton::clicked, this, &NasatTeacherInsert::send);
    connect(back, &QPushButton::clicked, this, &NasatTeacherInsert::takeBack);
    connect(m_teachers, &KeyedList::itemDoubleClicked, this, &NasatTeacherInsert::send);
    connect(m_activityTeachers, &KeyedList::itemDoubleClicked, this, &NasatTeacherInsert::takeBack);

    auto* choices = new QGridLayout;
    choices->addWidget(new QLabel(QStringLiteral("اختار المرحلة"), this), 0, 0);
    choices->addWidget(m_grades, 0, 1);
    choices->addWidget(new QLabel(QStringLiteral("اختار مادة النشاط"), this), 1, 0);
    choices->addWidget(m_activities, 1, 1);
    choices->setColumnStretch(1, 1);
    auto* lists = transferLists(this, QStringLiteral("قائمة أسماء المدرسين"), m_teachers, send, back,
                               QStringLiteral("مدرسين مادة النشاط"), m_activityTeachers);
    auto* exitRow = centredRow(exitButton());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(lists);
    layout->addLayout(exitRow);

    // Only the grades and teachers are loaded at start; the activities wait for a grade to be
    // chosen.
    if (openMain(m_db)) {
        QList<KeyedName> teachers;
        listGradesInSchool(m_db, m_grades);
        if (DbError e = m_store.teachers(teachers); e)
            reportUnexpected(e);
        for (const KeyedName& t : teachers)
            m_teachers->addKeyed(t.name, t.key);
    }
    // No grade is chosen at first, and the signals are connected afterwards, so filling the lists
    // does not call the handlers.
    m_grades->setCurrentIndex(-1);
    connect(m_grades, &QComboBox::currentIndexChanged, this, &NasatTeacherInsert::gradeChosen);
    connect(m_activities, &QComboBox::currentIndexChanged, this, &NasatTeacherInsert::activityChosen);
    showTables(StoredTable::YEARS | StoredTable::COURSE_IN_SCHOOL | StoredTable::TEACHERS
               | StoredTable::TEACHER_COURSE);
    fixSize();
}

// Every list as stored now; the chosen grade, activity and teachers stay
// chosen while they are there.
void NasatTeacherInsert::refresh()
{
    // The grades are refilled first because the activities below depend on which grade stays
    // chosen.
    refillGradesInSchool(m_db, m_grades);
    QList<KeyedName> activities;
    if (const std::optional<qint64> year = KeyedList::selectedKey(m_grades)) {
        if (DbError e = m_store.activities(*year, activities); e)
            reportUnexpected(e);
    }
    // With no grade chosen the activity list is emptied.
    KeyedList::refill(m_activities, keyedItems(activities));
    QList<KeyedName> teachers;
    if (DbError e = m_store.teachers(teachers); e)
        reportUnexpected(e);
    m_teachers->refill(keyedItems(teachers));
    // The selected activity teacher is remembered before activityChosen clears and refills the
    // list, then selected again by key if still listed.
    const std::optional<qint64> chosen = m_activityTeachers->selectedKey();
    activityChosen();
    if (chosen && m_activityTeachers->rowOfKey(*chosen) >= 0)
        m_activityTeachers->selectRow(m_activityTeachers->rowOfKey(*chosen));
}

void NasatTeacherInsert::gradeChosen()
{
    {
        // Signals are blocked while clearing so activityChosen does not run for the emptied list;
        // the teacher list is cleared directly instead.
        const QSignalBlocker quiet(m_activities);
        m_activities->clear();
    }
    m_activityTeachers->clear();
    const std::optional<qint64> year = KeyedList::selectedKey(m_grades);
    if (!year)
        return;
    QList<KeyedName> courses;
    if (DbError e = m_store.activities(*year, courses); e) {
        reportUnexpected(e);
        return;
    }
    // Blocked again while filling, because adding the first item to an empty combo box makes it
    // current and would load its teachers; the index is then set to none.
    const QSignalBlocker quiet(m_activities);
    for (const KeyedName& c : courses)
        KeyedList::addKeyed(m_activities, c.name, c.key);
    m_activities->setCurrentIndex(-1);
}

void NasatTeacherInsert::activityChosen()
{
    m_activityTeachers->clear();
    const std::optional<qint64> year = KeyedList::selectedKey(m_grades);
    // Both a grade and an activity must be chosen; the activity is passed to the store by its
    // shown text.
    if (!year || m_activities->currentIndex() < 0)
        return;
    QList<KeyedName> teachers;
    if (DbError e = m_store.activityTeachers(*year, m_activities->currentText(), teachers); e) {
        reportUnexpected(e);
        return;
    }
    for (const KeyedName& t : teachers)
        m_activityTeachers->addKeyed(t.name, t.key);
}

void NasatTeacherInsert::send()
{
    const std::optional<qint64> year = KeyedList::selectedKey(m_grades);
    const std::optional<qint64> teacher = m_teachers->selectedKey();
    // Nothing happens without a grade, a selected teacher and a chosen activity.
    if (!year || !teacher || m_activities->currentIndex() < 0)
        return;
    bool added = false;
    if (DbError e = m_store.addTeacher(*year, *teacher, m_activities->currentText(), added); e) {
        reportUnexpected(e);
        // RowGone means something shown is no longer stored, so every list is read again.
        if (e.number == EngineError::RowGone)
            refresh();
        return;
    }
    // The teacher is listed only when the store reports that a row was added.
    if (added)
        m_activityTeachers->addKeyed(m_teachers->selectedText(), *teacher);
}

void NasatTeacherInsert::takeBack()
{
    const std::optional<qint64> year = KeyedList::selectedKey(m_grades);
    const std::optional<qint64> teacher = m_activityTeachers->selectedKey();
    if (!year || !teacher || m_activities->currentIndex() < 0)
        return;
    if (DbError e = m_store.removeTeacher(*year, *teacher, m_activities->currentText()); e) {
        reportUnexpected(e);
        if (e.number == EngineError::RowGone)
            refresh();
        return;
    }
    // The row leaves the list only after the store succeeded.
    m_activityTeachers->removeRow(m_activityTeachers->currentRow());
}
