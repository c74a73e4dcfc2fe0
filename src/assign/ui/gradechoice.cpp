#include "assign/ui/gradechoice.h"

#include <QComboBox>

#include "assign/schoolgradestore.h"
#include "core/messages.h"
#include "shell/ui/keyedlist.h"

void listGradesInSchool(Database& db, QComboBox* grades)
{
    QList<KeyedName> rows;
    if (DbError e = SchoolGradeStore(db).gradesInSchool(rows); e)
        inform(unexpectedErrorText(e.number));
    for (const KeyedName& g : rows)
        KeyedList::addKeyed(grades, g.name, g.key);
    grades->setCurrentIndex(-1);
}
