#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

#include "store/dberror.h"

class Database;
class ReportDocument;

// TOL04SchoolTable: the timetables staged in TABLE_PRINT, one per landscape
// page, in the order of the selection (grouped by TEACHER_ID), each under the
// school's header lines (TimetableHeader), the day rows under "الحصة 1" … "الحصة 10" and the
// principal's line at its foot.
namespace SchoolTableReport {

// One staged row: TEACHER_ID, Name, DAY_NAME, TE_1 .. TE_10, C_1 .. C_10.
struct StagedDay {
    qint64 timetable = 0;
    QString name;
    QString dayName;
    QStringList te;   // 10 texts, empty for Null
    QStringList c;
};

// The report's title, on its preview and its PDF file: the caption of the
// screen that prints it.
QString caption();

DbError readStaged(Database& print, QList<StagedDay>& out);
std::unique_ptr<ReportDocument> report(const QList<StagedDay>& days);
// Reads TABLE_PRINT of the program folder's staging file.
DbError build(std::unique_ptr<ReportDocument>& out);

}  // namespace SchoolTableReport

// SHOW_SCHOOL_TABLE_REPORT: builds TOL04SchoolTable and shows it through printOutput().
DbError showSchoolTableReport();
