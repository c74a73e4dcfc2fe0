#pragma once

#include "store/dberror.h"

class Database;

// The data actions of the main window's menu, each whole or not at all.
namespace ShellActions {

// "الغاء جميع البيانات المدخلة": empties COURSE_IN_SCHOOL, FASEL_FINAL,
// FASEL_FINAL_HAND, TEACHER_COURSE, TEACHER_GROUP, TEACHER_FINAL,
// TEACHER_FINAL_HAND, TEACHERS and WAIT_TABLE, in that order, and takes every
// grade out of the school (IN_SCHOOL = No). Grades, courses, the general
// information and the bell times stay.
DbError deleteAllEnteredData(Database& db);

// "حذف نتائج التفكير": empties TEACHER_FINAL, then FASEL_FINAL. The manual
// timetable and the entered data stay.
DbError deleteResults(Database& db);

// The greatest TEACHERS.TEACHER_NO, 0 when there is no teacher.
DbError greatestTeacherNumber(Database& db, int& number);

// Construction works with teacher numbers up to this one.
constexpr int MaxTeacherNumber = 99;

}  // namespace ShellActions
