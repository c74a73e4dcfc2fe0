/*
 * Builds the courses screen on SetupListScreen, which supplies the keyed list, the operation
 * choice, the buttons, m_open and m_db. The base class drives the work by calling the overrides
 * below: resetBoxes and showItem fill the name box, while addItem, editItem and deleteItem write
 * through CourseStore. Each list row holds a course name keyed by its course number. After a write
 * succeeds, only the affected row changes. After a RowGone failure, refresh reloads the whole list
 * from the store. The count label follows every change to the list.
 */
#include "setup/ui/courseinsert.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "shell/ui/keyedlist.h"
#include "core/messages.h"

CourseInsert::CourseInsert(QWidget* parent)
    : SetupListScreen(QStringLiteral("COURSE_INSERT"), QStringLiteral("تجهيز المواد الدراسية"), 5055,
                      QStringLiteral("COURSE_LIST"),
                      {QStringLiteral("لاتوجد مادة مختارة"), QStringLiteral("لاتوجد مادة مختارة"),
                       QStringLiteral("عندالغاء مادة فسيتم الغاء جميع البنود المتعلقة بها ")},
                      parent)
{
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("COURSE_NAME"));
    // Names longer than 20 characters are cut off by the box itself.
    m_name->setMaxLength(20);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("C_COUNT"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("اسم المادة"), m_name);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(QStringLiteral("عدد المواد"), this));
    countRow->addWidget(m_count);
    countRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(list());
    layout->addLayout(countRow);
    layout->addWidget(choice());
    layout->addLayout(buttonRow());

    // Courses are loaded only when m_open is set. Otherwise the screen opens with an empty list
    // and a count of 0.
    if (m_open) {
        QList<StoredCourse> courses;
        // A load error is reported, but the constructor goes on and shows whatever courses were
        // returned.
        if (DbError e = m_store.list(courses); e)
            reportUnexpected(e);
        for (const StoredCourse& c : courses)
            list()->addKeyed(c.name, c.courseNo);
        // The first course is chosen so that the screen opens with a selection when the list is
        // not empty.
        if (list()->count() > 0)
            list()->selectRow(0);
    }
    showCount();
    showTables(StoredTable::COURSE);
    fixSize();
    // Typing starts in the name box: the list comes first in the tab order.
    m_name->setFocus();
}

void CourseInsert::refresh()
{
    QList<StoredCourse> courses;
    if (DbError e = m_store.list(courses); e) {
        reportUnexpected(e);
        return;
    }
    QList<KeyedList::Item> items;
    for (const StoredCourse& c : courses)
        items << KeyedList::Item{c.courseNo, c.name};
    // refill replaces every row at once with key and name pairs in the store's order.
    list()->refill(items);
    showCount();
}

void CourseInsert::showCount()
{
    m_count->setText(QString::number(list()->count()));
}

void CourseInsert::resetBoxes(Operation)
{
    m_name->clear();
}

void CourseInsert::showItem(qint64)
{
    m_name->setText(list()->selectedText());
}

void CourseInsert::addItem()
{
    StoredCourse c;
    c.name = trimmedName(m_name->text());
    // An empty name, after trimming, is ignored without a message.
    if (c.name.isEmpty())
        return;
    if (DbError e = m_store.add(c); e) {
        // A duplicate key means a course with this name already exists.
        if (e.number == EngineError::DuplicateKey)
            inform(QStringLiteral("توجد مادة بهذا الاسم لا يمكن الحفظ"));
        else
            reportUnexpected(e);
        return;
    }
    // The row is keyed by the courseNo that add has just set.
    list()->addKeyed(c.name, c.courseNo);
    m_name->clear();
    showCount();
}

void CourseInsert::editItem(qint64 key)
{
    const QString name = trimmedName(m_name->text());
    // An empty or unchanged name writes nothing.
    if (name.isEmpty() || name == list()->selectedText())
        return;
    if (DbError e = m_store.rename(key, name); e) {
        if (e.number == EngineError::DuplicateKey)
            askOkCancel(QStringLiteral("توجد مادة تحت هذا الاسم لايمكن الحفظ"), warningTitle());
        else if (reportRowGone(e))
            refresh();
        else
            inform(QStringLiteral("خطأ غير معروف"));
        return;
    }
    // Only the current row's text is replaced, and its key stays the same.
    list()->replaceText(list()->currentRow(), name);
}

void CourseInsert::deleteItem(qint64 key)
{
    if (DbError e = m_store.remove(key); e) {
        if (reportRowGone(e))
            refresh();
        else
            inform(QStringLiteral("خطأ غير معروف"));
        return;
    }
    // The current row is taken to be the one for `key`, since the base class passes the chosen
    // row's key.
    list()->removeRow(list()->currentRow());
    showCount();
    m_name->clear();
}
