#pragma once

#include <QString>

#include "store/dberror.h"

class Database;
struct School;

// Stores a school in the main data file of a folder, in one transaction: the
// general-information row, bell times, teacher groups, courses, grades,
// teachers with their suitable slots, the grades' courses with their allowed
// slots and the assignments. The result tables stay empty. The folder gets
// every data file it lacks; a main file that already holds data is refused
// (error 3204), so nothing entered is ever overwritten.
DbError writeSchool(const QString& folder, const School& school);

// Does the main data file hold entered data or results (the general-information
// row aside)?
DbError mainFileHoldsData(Database& db, bool* holds);
