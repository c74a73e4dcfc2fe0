#pragma once

#include <QString>
#include <QStringList>

// The seven day names, index 0 = Saturday .. 6 = Friday.
const QStringList& dayNames();

// "السبت" -> 0 .. "الجمعة" -> 6; any other text -> 0.
int dayIndexOfName(const QString& name);

// Name of school day n (1-based) counted from the configured first day of the
// week; " " for a number outside the week.
QString dayNameOfNumber(int n);
QString dayNameOfNumber(int n, int startDayIndex);
