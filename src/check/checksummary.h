#pragma once

#include <QString>
#include <QStringList>

// How a run of the entered-data check ends, from the lines it listed.

// The findings among the lines: every line that is not a separator.
int checkFindingCount(const QStringList& lines);
// The line that ends a run with findings: how many it found. Empty when it
// found none (the run then ends with checkDoneText()).
QString checkFindingsText(const QStringList& lines);
// What the run says at its end: checkDoneText() for a clean check, else
// checkFindingsText().
QString checkEndText(const QStringList& lines);
