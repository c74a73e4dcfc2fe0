/*
 * Helpers shared by the assignment screens. They read the school's grades through a temporary
 * SchoolGradeStore and turn keyed names into list items.
 */
#include "assign/ui/gradechoice.h"

#include <QComboBox>

#include "core/messages.h"

namespace {
QList<KeyedList::Item> gradeItemsInSchool(Database& db)
{
    QList<KeyedName> rows;
    // A read failure is only shown as a message, and the caller still gets a list, possibly an
    // empty one.
    if (DbError e = SchoolGradeStore(db).gradesInSchool(rows); e)
        inform(unexpectedErrorText(e.number));
    return keyedItems(rows);
}
}  // namespace

void listGradesInSchool(Database& db, QComboBox* grades)
{
    // Items are key-then-name pairs, so the text passed to addKeyed is g.second and the key is
    // g.first.
    for (const KeyedList::Item& g : gradeItemsInSchool(db))
        KeyedList::addKeyed(grades, g.second, g.first);
    grades->setCurrentIndex(-1);
}

bool refillGradesInSchool(Database& db, QComboBox* grades)
{
    return KeyedList::refill(grades, gradeItemsInSchool(db));
}

QList<KeyedList::Item> keyedItems(const QList<KeyedName>& names)
{
    QList<KeyedList::Item> items;
    for (const KeyedName& n : names)
        items << KeyedList::Item{n.key, n.name};
    return items;
}
