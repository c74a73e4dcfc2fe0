#pragma once

#include <QList>

#include "assign/schoolgradestore.h"
#include "shell/ui/keyedlist.h"

class Database;
class QComboBox;

// Fills a drop-down with the grades in the school, each carrying its
// YEAR_NO, with nothing chosen; a failure is reported.
void listGradesInSchool(Database& db, QComboBox* grades);
// Shows the grades in the school as they are now, keeping the chosen grade
// while it is still there, without signals. True when the choice stayed.
bool refillGradesInSchool(Database& db, QComboBox* grades);

// Keyed names as list items.
QList<KeyedList::Item> keyedItems(const QList<KeyedName>& names);
