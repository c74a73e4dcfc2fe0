#pragma once

#include <QList>
#include <QString>

#include "store/dberror.h"

class Database;

// A value of the wrong kind in a number field of the entered data: text (or
// bytes) where a number belongs, or a fraction where a whole number does. The
// engine stores such a value as it is given; the program reads it as 0.
struct WrongKindValue {
    QString table;
    QString column;
    QString value;   // as stored, shortened
    QString row;     // the row's name (a grade's, a teacher's ...); empty when the table has none
    bool whole = true;  // the field holds whole numbers
};

// Every such value of the tables the check and the construction read, table
// by table in a fixed order, then by row.
DbError findWrongKindValues(Database& db, QList<WrongKindValue>& out);

// "القيمة ( x ) في الحقل ( FASEL_COUNT ) من الجدول ( YEARS ) للسجل ( ... ) ليست رقما صحيحا يرجى تصحيحها"
QString wrongKindText(const WrongKindValue& v);
