#pragma once

#include <QString>
#include <QStringList>

#include "store/dberror.h"

class Database;

// What the construction refuses before its first try, because no try could
// use it: values of the wrong kind in number fields, assignments of teachers
// that no longer exist, and assignments without a class row. For each kind
// found, a heading, then one line per value or assignment (the data check
// lists the same lines among its own findings). Empty when there is none.
DbError findRunRefusal(Database& db, QStringList& lines);

// What the construction screen says: the lines, one under another.
QString runRefusalText(const QStringList& lines);
