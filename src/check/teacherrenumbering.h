#pragma once

#include <QString>

#include "store/dberror.h"

class Database;

// "فحص توافق البيانات": the teachers get the numbers 1 .. n in the order of
// their present numbers, in one transaction on the main file. The new numbers
// are carried into TEACHER_COURSE, the result and manual timetables (rows of
// TEACHER_FINAL and TEACHER_FINAL_HAND, class cells of FASEL_FINAL and
// FASEL_FINAL_HAND) and the waiting rosters, cell texts otherwise unchanged.
// Assignments and teacher rows of teachers that no longer exist are deleted
// and cells naming such a teacher emptied. The TEACHERS counter is set to n,
// so the next teacher gets n + 1. Refused (3196) while another connection
// holds the file; `db` must be the only one.
DbError renumberTeachers(Database& db);

// "هل أنت نتأكد من أنك تريد فحص توافق البيانات", under warningTitle().
QString renumberQuestion();
QString renumberDoneText();
// What the user is told when the file is held by an open screen.
QString renumberInUseText();
