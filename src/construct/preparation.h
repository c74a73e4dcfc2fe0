#pragma once

class RunModel;

// The preparation stages of every try, on the model. Their effect on the
// stored fields is written back with the model (modelwriter.h).
//
//   makeCourseCount           MAKE_COURSE_COUNT: COURSE_COUNT from COURSE_IN_SCHOOL,
//                             COURSE_TAKE and TOGATHER_TAKE 0
//   makeTeacherFinale         MAKE_TEACHER_FINALE: TEACHER_ALL of teachers and
//                             assignments, teacher cells "-1" / "0" from the wishes
//   makeFaselFinale           MAKE_FASEL_FINALE: every class cell empty
//   generalMakeMaxClassInDay  GENERAL_MAKE_MAX_CLASS_IN_DAY: CLASS_MAX_IN_DAY and
//                             COURSE_IN_WEEK; removes assignments whose grade,
//                             course row or teacher is gone
void makeCourseCount(RunModel& model);
void makeTeacherFinale(RunModel& model);
void makeFaselFinale(RunModel& model);
void generalMakeMaxClassInDay(RunModel& model);

// The four in order; then the model's baseline is the prepared state, which
// every try starts from (the inputs do not change during a run).
void prepareRun(RunModel& model);
