#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "store/dberror.h"

class Database;
struct SchoolWeek;

// The entered-data check behind CHECK_ALL_VALUE: the eight checks, in order,
// each finding one line, separator lines after checks 1, 2, 3 and 4 together,
// 5, 6 and 7; after check 8, under one more separator when there are any, the
// findings of a teacher in a group that no longer exists, of a basic
// assignment that can't be placed, of an assignment whose teacher no longer
// exists and of a value of the wrong kind in a number field. Reads the main
// file only; the school's days and periods and the first day of the week come
// with the week (a job on another thread takes them with its input).
DbError checkEnteredData(Database& db, const SchoolWeek& week, QStringList& lines);
// The same with the week of programValues() (the window thread's).
DbError checkEnteredData(Database& db, QStringList& lines);

// The separator line: 66 "-".
QString checkSeparator();
// "انتهت العملية  بنجاح", shown when a check has run.
QString checkDoneText();

// The print step: ERROR_MSG of the print file holds the lines, in order, one
// row each, written in one transaction.
DbError writeErrorList(Database& printDb, const QStringList& lines);

// The report routine that prints the ERROR_MSG rows (the data reports
// register it); PRINT_C stays hidden while there is none.
using ErrorListPrinter = std::function<void()>;
void setErrorListPrinter(ErrorListPrinter printer);
const ErrorListPrinter& errorListPrinter();
