#pragma once

#include <QList>
#include <QString>
#include <array>

#include "store/dberror.h"

class Database;

// One grade (a row of YEARS) as the grades screen edits it.
struct Grade {
    qint64 yearNo = 0;
    QString name;
    QString shortName;
    std::array<int, 6> days{};  // DAY_1 .. DAY_6
};

// The grades of YEARS: reading, adding, editing and deleting them.
class GradeStore {
public:
    explicit GradeStore(Database& db) : m_db(db) {}

    DbError list(QList<Grade>& grades);  // in YEAR_NO order
    DbError find(qint64 yearNo, Grade& grade);
    // Inserts the grade and sets its new YEAR_NO.
    DbError add(Grade& grade);
    DbError update(const Grade& grade);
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
