#pragma once

#include <QStringList>

class Database;

// Reads FASEL_FINAL and TEACHER_FINAL back and lists every way in which they
// break the cell rules: a class lesson whose teacher cell does not name the
// section with the same course and kind, a teacher lesson without its class
// cell, a free teacher cell that is not "-1", a pair period without its twin
// or across a break. Empty when the tables agree.
QStringList resultTableProblems(Database& db);

// Counts of cells in FASEL_FINAL: activity cells, kind "2" cells, kind "1" lessons.
struct ResultCounts {
    int activity = 0;
    int pairs = 0;
    int singles = 0;
};
ResultCounts resultCounts(Database& db);
