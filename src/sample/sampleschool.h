#pragma once

#include <QString>

#include "sample/hiddentimetable.h"
#include "store/dberror.h"

// The sample school: a fixed intermediate school of three grades ("الأول
// المتوسط" and "الثاني المتوسط" with 4 sections, "الثالث المتوسط" with 3),
// 5 days of 7 periods, 20 teachers in nine subject groups, pair courses, one
// activity course with two teachers, breaks, a few teacher wishes and course
// conditions, school texts and bell times. It is built from a hidden timetable
// that keeps every rule of the construction, so it can always be timetabled.
GeneratedSchool sampleSchool();

// Writes the sample school into a folder (created when missing) for a demo,
// a test fixture or the benchmark. A folder whose main data file already
// holds data is refused (error 3204).
DbError writeSampleSchool(const QString& folder);
