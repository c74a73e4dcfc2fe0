#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "store/dberror.h"

class Database;
class ReportDocument;

// The reports on the entered data: TOL01DataError (the lines of ERROR_MSG),
// TOL02TeacherReport (TEACHER_REPORT grouped by teacher) and
// TOL03FaselReport (FASEL_REPORT grouped by class).
namespace DataReports {

std::unique_ptr<ReportDocument> errorReport(const QStringList& lines);
// Rows of TEACHER_REPORT: TEACHER_NAME, TEACHER_ALL_COURSE, COURSE, YEAR_NAME, Expr1, COURSE_COUNT;
// a teacher without assignments has one row whose COURSE is Null.
std::unique_ptr<ReportDocument> teacherReport(const QList<QVariantList>& rows);
// Rows of FASEL_REPORT: YEAR_NAME, Expr1, COURSE, COURSE_COUNT, TEACHER_NAME.
std::unique_ptr<ReportDocument> faselReport(const QList<QVariantList>& rows);

// Read the rows from the data files of the program folder.
DbError readErrorLines(Database& printFile, QStringList& lines);
DbError readTeacherRows(Database& main, QList<QVariantList>& rows);
DbError readFaselRows(Database& main, QList<QVariantList>& rows);

// Build the report from the program folder's files (by its name: TOL01DataError,
// TOL02TeacherReport, TOL03FaselReport).
DbError build(const QString& reportName, std::unique_ptr<ReportDocument>& out);

}  // namespace DataReports

// SHOW_ERROR_REPORT: TOL01DataError over ERROR_MSG of TABLE_P.MDB, shown
// through printOutput(). The entered-data check fills ERROR_MSG first.
DbError showErrorReport();
// SHOW_TEACHER_REPORT and SHOW_FASEL_REPORT (menu entries PRINT_TEACHER_COURSE
// and PRINT_FASEL_COURSE).
DbError showTeacherReport();
DbError showFaselReport();
