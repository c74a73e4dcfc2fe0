/*
 * Builds the teacher groups screen on SetupListScreen. The list is kept in TEACHER_ORDER order and
 * keyed by group number. The name box and the overrides work as in the other setup list screens,
 * with failures funneled through reportFailure. The constructor calls GroupStore::load after
 * listing, which gives add its next number. The "^" button swaps the chosen group's order with the
 * group above it, first in the database and then in the list.
 */
#include "setup/ui/insertgroup.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ui/keyedlist.h"
#include "core/messages.h"

InsertGroup::InsertGroup(QWidget* parent)
    : SetupListScreen(QStringLiteral("INSERT_GROUP"), QStringLiteral("تجهيز المجموعات لمواد المدرسين"), 5055,
                      QStringLiteral("COURSE_LIST"),
                      {QStringLiteral("لاتوجد مجموعة مختارة"), QStringLiteral("لاتوجد مجموعة مختارة"),
                       QStringLiteral("عندالغاء مجموعة فسيتم الغاء جميع البنود المتعلقة بها ")},
                      parent)
{
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("GROUP_NAME"));
    m_name->setMaxLength(20);
    m_moveUp = new QPushButton(QStringLiteral("^"), this);
    m_moveUp->setObjectName(QStringLiteral("MOVE_UP"));
    // A fixed narrow width keeps the "^" button beside the list.
    m_moveUp->setFixedWidth(30);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("اسم المجموعة"), m_name);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(list());
    auto* side = new QVBoxLayout;
    side->addWidget(m_moveUp);
    side->addStretch();
    listRow->addLayout(side);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(listRow);
    layout->addWidget(choice());
    layout->addLayout(buttonRow());

    connect(m_moveUp, &QPushButton::clicked, this, &InsertGroup::moveUp);
    if (m_open) {
        QList<TeacherGroup> groups;
        DbError e = m_store.list(groups);
        // load runs only if list succeeded, and without it add would start numbering at 1.
        if (!e)
            e = m_store.load();
        if (e)
            reportUnexpected(e);
        for (const TeacherGroup& g : groups)
            list()->addKeyed(g.name, g.no);
        // The first group is chosen so that the screen opens with a selection when the list is not
        // empty.
        if (list()->count() > 0)
            list()->selectRow(0);
    }
    showTables(StoredTable::TEACHER_GROUP);
    fixSize();
    // Typing starts in the name box: the list comes first in the tab order.
    m_name->setFocus();
}

void InsertGroup::refresh()
{
    QList<TeacherGroup> groups;
    if (DbError e = m_store.list(groups); e) {
        reportUnexpected(e);
        return;
    }
    QList<KeyedList::Item> items;
    for (const TeacherGroup& g : groups)
        items << KeyedList::Item{g.no, g.name};
    // refill replaces every row at once in the store's order.
    list()->refill(items);
}

void InsertGroup::reportFailure(const DbError& error)
{
    // A duplicate key gives a fixed message, a vanished row reloads the list, and anything else
    // gives a general error message.
    if (error.number == EngineError::DuplicateKey)
        inform(QStringLiteral("توجد مادة تحت هذا الاسم لايمكن الحفظ"));
    else if (reportRowGone(error))
        refresh();
    else
        inform(QStringLiteral("خطأ غير معروف"));
}

void InsertGroup::resetBoxes(Operation)
{
    m_name->clear();
}

void InsertGroup::showItem(qint64)
{
    m_name->setText(list()->selectedText());
}

void InsertGroup::addItem()
{
    TeacherGroup g;
    g.name = trimmedName(m_name->text());
    if (g.name.isEmpty())
        return;
    if (DbError e = m_store.add(g); e) {
        // A duplicate name on add gets its own message before any other failure goes to
        // reportFailure.
        if (e.number == EngineError::DuplicateKey)
            inform(QStringLiteral("توجد مجموعة بهذا الاسم لا يمكن الحفظ"));
        else
            reportFailure(e);
        return;
    }
    // g.no was set by add, so the new row carries the stored number.
    list()->addKeyed(g.name, g.no);
    m_name->clear();
}

void InsertGroup::editItem(qint64 key)
{
    const QString name = trimmedName(m_name->text());
    // An empty or unchanged name writes nothing.
    if (name.isEmpty() || name == list()->selectedText())
        return;
    if (DbError e = m_store.rename(key, name); e) {
        reportFailure(e);
        return;
    }
    list()->replaceText(list()->currentRow(), name);
}

void InsertGroup::deleteItem(qint64 key)
{
    if (DbError e = m_store.remove(key); e) {
        reportFailure(e);
        return;
    }
    list()->removeRow(list()->currentRow());
    m_name->clear();
}

void InsertGroup::moveUp()
{
    // Without a selection the button only informs the user.
    if (!list()->hasSelection()) {
        inform(QStringLiteral("لاتوجد مجموعة مختارة"));
        return;
    }
    const int row = list()->currentRow();
    // The top row has no row above it to swap with.
    if (row == 0)
        return;
    // The database swap comes first, so the list moves only after the stored orders have changed.
    if (DbError e = m_store.swapOrders(list()->keyAt(row), list()->keyAt(row - 1)); e) {
        reportUnexpected(e);
        return;
    }
    list()->moveUp(row);
}
