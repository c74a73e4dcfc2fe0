#pragma once

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;
class TimetableRows;

// The choice of the week a timetable screen shows: the frame
// FRAME_TEACHER_CLASS with "مدرسين" (TEACHER_CLASS_0) and "فصول"
// (TEACHER_CLASS_1), and the list of teachers or sections TEACHER_CLASS_COMBO
// under its label COMBO_LABEL. The screen places the parts and connects them.
class TimetableChoice {
public:
    explicit TimetableChoice(QWidget* parent);

    // Fills the list with the teachers (by TEACHER_NO) or the sections (by
    // ID), nothing chosen, without signals; the label says what to choose.
    void listTeachers(const TimetableRows& rows);
    void listClasses(const TimetableRows& rows);
    // The list again from the rows as read now, of the kind chosen, keeping
    // the chosen teacher or section while it is there, without signals.
    // True when the choice stayed.
    bool relist(const TimetableRows& rows);

    QGroupBox* frame = nullptr;
    QRadioButton* teachers = nullptr;
    QRadioButton* classes = nullptr;
    QLabel* label = nullptr;
    QComboBox* combo = nullptr;
};
