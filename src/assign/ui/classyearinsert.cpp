/*
 * Lets the user attach courses to a grade of the school, using a drop-down of grades, the list of
 * every course and the list of the chosen grade's courses. Arrow buttons and double-clicks move a
 * course between the two lists. Each move is first written through m_store, and the list changes
 * only when the store reports no error. Choosing a grade reloads its courses through showGrade,
 * and refresh reloads all three widgets from the database.
 */
#include "assign/ui/classyearinsert.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "assign/ui/gradechoice.h"
#include "assign/ui/transferlists.h"
#include "core/messages.h"
#include "shell/ui/keyedlist.h"

ClassYearInsert::ClassYearInsert(QWidget* parent)
    : ScreenPattern(QStringLiteral("CLASS_YEAR_INSERT"), QStringLiteral("اسناد المواد للصفوف الدراسية"), 6810, parent)
{
    m_grades = new QComboBox(this);
    m_grades->setObjectName(QStringLiteral("YEAR_LIST"));
    m_courses = new KeyedList(this);
    m_courses->setObjectName(QStringLiteral("COURSE_LIST"));
    m_gradeCourses = new KeyedList(this);
    m_gradeCourses->setObjectName(QStringLiteral("SCHOOL_COURSE_LIST"));
    auto* send = new QPushButton(QStringLiteral("<--"), this);
    send->setObjectName(QStringLiteral("SEND"));
    auto* back = new QPushButton(QStringLiteral("-->"), this);
    back->setObjectName(QStringLiteral("RETURN"));
    makeExitButton();

    connect(send, &QPushButton::clicked, this, &ClassYearInsert::send);
    connect(back, &QPushButton::clicked, this, &ClassYearInsert::takeBack);
    connect(m_courses, &KeyedList::itemDoubleClicked, this, &ClassYearInsert::send);
    connect(m_gradeCourses, &KeyedList::itemDoubleClicked, this, &ClassYearInsert::takeBack);

    auto* gradeRow = new QHBoxLayout;
    gradeRow->addWidget(new QLabel(QStringLiteral("السنة الدارسية"), this));
    gradeRow->addWidget(m_grades, 1);
    auto* grid = transferLists(this, QStringLiteral("المواد المتوفرة"), m_courses, send, back,
                               QStringLiteral("المواد الدراسية للمرحلة المختارة"), m_gradeCourses);
    auto* exitRow = centredRow(exitButton());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(gradeRow);
    layout->addLayout(grid);
    layout->addLayout(exitRow);

    // Without an open database the lists stay empty, but the screen is still laid out and sized.
    if (openMain(m_db)) {
        QList<KeyedName> courses;
        // A failure reading the courses is reported, and the grades are still listed afterwards.
        if (DbError e = m_store.allCourses(courses); e)
            reportUnexpected(e);
        listGradesInSchool(m_db, m_grades);
        for (const KeyedName& c : courses)
            m_courses->addKeyed(c.name, c.key);
    }
    // No grade is chosen at first, and the index is reset before the signal is connected, so this
    // reset does not call showGrade.
    m_grades->setCurrentIndex(-1);
    connect(m_grades, &QComboBox::currentIndexChanged, this, &ClassYearInsert::showGrade);
    showTables(StoredTable::YEARS | StoredTable::COURSE | StoredTable::COURSE_IN_SCHOOL);
    fixSize();
}

void ClassYearInsert::refresh()
{
    // The grades are refilled first so that fillGradeCourses below reads the grade that is chosen
    // after the refill.
    refillGradesInSchool(m_db, m_grades);
    QList<KeyedName> courses;
    if (DbError e = m_store.allCourses(courses); e)
        reportUnexpected(e);
    m_courses->refill(keyedItems(courses));
    fillGradeCourses();
}

void ClassYearInsert::showGrade()
{
    // Clearing before the refill drops the old selection, so a course chosen under the previous
    // grade is not kept chosen when the new grade also has it.
    m_gradeCourses->clear();
    fillGradeCourses();
}

void ClassYearInsert::fillGradeCourses()
{
    // The grade's courses, keeping the chosen one while it is there.
    QList<KeyedList::Item> items;
    // With no grade chosen, items stays empty and the list is emptied.
    if (const std::optional<qint64> year = KeyedList::selectedKey(m_grades)) {
        QList<GradeCourse> courses;
        if (DbError e = m_store.gradeCourses(*year, courses); e)
            reportUnexpected(e);
        for (const GradeCourse& c : courses)
            items << KeyedList::Item{c.courseNo, c.name};
    }
    m_gradeCourses->refill(items);
}

void ClassYearInsert::send()
{
    const std::optional<qint64> year = KeyedList::selectedKey(m_grades);
    const std::optional<qint64> course = m_courses->selectedKey();
    // Both a grade and a course must be chosen, or the click is ignored without a message.
    if (!year || !course)
        return;
    bool has = false;
    // The store is asked first, so a course the grade already has is refused with a message
    // instead of being added twice.
    if (DbError e = m_store.hasCourse(*year, *course, has); e) {
        reportUnexpected(e);
        return;
    }
    if (has) {
        inform(QStringLiteral("هذه المادة مسندة من قبل"));
        return;
    }
    qint64 id = 0;
    if (DbError e = m_store.addCourse(*year, *course, id); e) {
        reportUnexpected(e);
        return;
    }
    // The new line is keyed by the course number, the same key fillGradeCourses uses, so takeBack
    // can pass it to removeCourse.
    m_gradeCourses->addKeyed(m_courses->selectedText(), *course);
}

void ClassYearInsert::takeBack()
{
    const std::optional<qint64> year = KeyedList::selectedKey(m_grades);
    const std::optional<qint64> course = m_gradeCourses->selectedKey();
    // Nothing happens unless both a grade and a course of that grade are selected.
    if (!year || !course)
        return;
    if (DbError e = m_store.removeCourse(*year, *course); e) {
        reportUnexpected(e);
        return;
    }
    // The current row is removed only after the store succeeded, so after an error the list still
    // matches the database.
    m_gradeCourses->removeRow(m_gradeCourses->currentRow());
}
