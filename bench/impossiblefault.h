#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "sample/hiddentimetable.h"

// Plants one fault in a generated school so that no timetable exists:
//   teacher-days      a teacher teaches only on as many days as its largest
//                     weekly count, so those lessons go one a day; one of the
//                     days keeps one usable period fewer than they need
//   teacher-week      a teacher is suited to one slot fewer than its lessons
//   course-slots      a course of a grade is allowed in one slot fewer than
//                     its weekly count
//   section-overload  one section gets a lesson more than its periods (a new
//                     course with a new teacher, for that section alone)
// Returns what it chose ("kind", "teacher", "section", "course": names as the
// program shows them), or an empty object with `error` set when the school
// has no place for the fault.
QJsonObject plantImpossibleFault(GeneratedSchool& made, const QString& kind, QString& error);
QStringList impossibleFaultKinds();
