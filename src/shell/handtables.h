#pragma once

#include <QString>

#include "store/dberror.h"

class Database;

// The main window's builders of the manual timetable (MAKE_FASEL_FINALE and
// MAKE_TEACHER_FINALE on the main window). They run inside the caller's
// transaction and open none of their own.
namespace HandTables {

// Rebuilds a section table (FASEL_FINAL or FASEL_FINAL_HAND) empty: one row per
// section of every grade in the school, grades by YEAR_NO, sections 1 ..
// FASEL_COUNT, IDs 1, 2, ... in that order, FASEL_DESC "<short name> / <section>".
DbError rebuildSectionTable(Database& db, const QString& table);

// Rebuilds a teacher table (TEACHER_FINAL or TEACHER_FINAL_HAND) from TEACHERS:
// every column copied, the slot marks written as the texts "-1" (suits) and "0".
DbError rebuildTeacherTable(Database& db, const QString& table);

// MAKE_FASEL_FINALE of the main window: FASEL_FINAL_HAND rebuilt, then
// TEACHER_COURSE.COURSE_TAKE_HAND = 0 in every row.
DbError makeFaselFinale(Database& db);
// MAKE_TEACHER_FINALE of the main window: TEACHER_FINAL_HAND rebuilt.
DbError makeTeacherFinale(Database& db);

// "جديد (فارغ)": both of the above, in that order, in one transaction.
DbError newEmptyHandTable(Database& db);

}  // namespace HandTables
