#pragma once

#include <QList>
#include <QString>

#include "store/dberror.h"

class Database;

// What PRINT_FORM prints: teachers', classes' or waiting rosters' timetables.
enum class PrintMode { Teachers = 0, Classes = 1, Waiting = 2 };

// An entry of PRINT_FORM's lists: its text and the key of its source row
// (TEACHER_NO, the class ID or WAIT_ID).
struct PrintEntry {
    QString text;
    qint64 key = 0;
    bool operator==(const PrintEntry&) const = default;
};

// The staging of PRINT_FORM: the picked timetables copied, one row per
// school day, into TABLE_PRINT of TABLE_P.MDB, with the school's header
// values in TABLE_PRINT_GENERAL, for the report TOL04SchoolTable.
namespace PrintStaging {

// The captions LABEL_1 and LABEL_2 of a mode.
QString availableCaption(PrintMode mode);
QString selectedCaption(PrintMode mode);

// The available entries of a mode, in stored order.
DbError entries(Database& main, PrintMode mode, QList<PrintEntry>& out);

// Empties both staging tables and stages the timetables of `keys` in that
// order, in one transaction. A key whose row is gone is skipped and keeps its
// position (TEACHER_ID). Nothing is staged for an empty list.
DbError stage(Database& main, Database& print, PrintMode mode, const QList<qint64>& keys);

// The same on the program folder's files.
DbError stageInProgramFolder(PrintMode mode, const QList<qint64>& keys);

}  // namespace PrintStaging
