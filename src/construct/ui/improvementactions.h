#pragma once

class MakeTablesScreen;

// The buttons of the construction screen that work on a finished timetable.
// Both find the screen's controls by objectName, show the hourglass and the
// progress bar while they work and bring the pointer, the bar and the buttons
// back whatever happens.

// "تحسين" (TAHSEEN): the improvement pass with the allowances of the labels
// MAX_DAY and MAX_CLASS; closes with the list of improved teachers or
// "لم أتمكن من اجراء أي تحسين". Does nothing while a construction runs.
void improveTimetable(MakeTablesScreen& screen);

// "فحص" (Command2): the teacher check; fills TEACHER_ERROR and shows its rows in
// the screen's TeacherErrorList. Only when "تفكير" and "تحسين" are both enabled.
void checkTeachers(MakeTablesScreen& screen);
