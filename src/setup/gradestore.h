#pragma once

#include <QList>
#include <QString>
#include <array>

#include "shell/schoolgrades.h"
#include "store/dberror.h"

class Database;

// The grades of YEARS as the grades screen edits them: their names and their
// periods per day. Every write tells the change notice.
class GradeStore {
public:
    explicit GradeStore(Database& db) : m_db(db) {}

    DbError list(QList<StoredGrade>& grades);  // in YEAR_NO order
    // A grade that is gone gives RowGone.
    DbError find(qint64 yearNo, StoredGrade& grade);
    // Inserts the grade (names and days) and sets its new YEAR_NO.
    DbError add(StoredGrade& grade);
    // Writes the names and days.
    DbError update(const StoredGrade& grade);
    // Deletes the grade and, through the relations, what refers to it. A
    // grade with construction results is kept: `hasResults` tells.
    DbError remove(qint64 yearNo, bool& hasResults);

    // What a period box holds once it loses the focus: a whole number
    // 0 .. maxClass stays, anything else becomes maxClass.
    static int periodBoxValue(const QString& text, int maxClass);
    // The period counts of a new grade: maxClass on the school's days, 0 beyond.
    static std::array<int, 6> defaultDays(int maxDay, int maxClass);

private:
    Database& m_db;
};
