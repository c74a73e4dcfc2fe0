#pragma once

#include <QStringList>

class Database;
struct GeneratedSchool;

// Checks the hidden timetable of a made school against what was written into
// the main data file, by the rules a construction result must keep: every
// lesson in a slot of its grade, with the teacher assigned to it, suitable
// for the teacher and allowed for the course; no teacher in two places; each
// assignment's weekly count placed, at most its daily maximum a day, its pairs
// on consecutive periods with no break between; activities at exactly their
// allowed slots in every section with free supervisors. Also the teachers'
// limits and loads, the grades' weekly sums, teacher numbers up to 99 and
// empty result tables. Returns one line per broken rule.
QStringList checkHiddenTimetable(Database& db, const GeneratedSchool& made);
