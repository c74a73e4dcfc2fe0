#pragma once

#include <QWidget>
#include <vector>

#include "construct/teachercheck.h"

class PrinterLayoutGuard;
class QLabel;
class QTreeWidget;

// What "فحص" found, on the construction screen: the rows of TEACHER_ERROR
// (teacher, day, the day's lessons when over the daily limit, the longest
// run), or a line saying that every teacher keeps the limits. Empty until
// the first check.
class TeacherErrorList : public QWidget {
    Q_OBJECT
public:
    explicit TeacherErrorList(QWidget* parent = nullptr);

    void showRows(const std::vector<TeacherErrorRow>& rows);

    static QString withinLimitsText();
    // The page layout of the list's printout, set for the print job only:
    // Letter unless the paper is Letter or A4, landscape.
    static void setPrintLayout(PrinterLayoutGuard& job);

private:
    QLabel* m_note = nullptr;
    QTreeWidget* m_list = nullptr;
};
