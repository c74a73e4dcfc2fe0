/*
 * Turns the lines listed by an entered-data check into its closing message, counting as findings
 * the lines that are neither separators nor blank.
 */
#include "check/checksummary.h"

#include "check/entereddatacheck.h"

int checkFindingCount(const QStringList& lines)
{
    int found = 0;
    for (const QString& line : lines) {
        // A line made only of spaces counts as blank, not as a finding.
        if (line != checkSeparator() && !line.trimmed().isEmpty())
            ++found;
    }
    return found;
}

QString checkFindingsText(const QStringList& lines)
{
    const int found = checkFindingCount(lines);
    if (found == 0)
        return {};
    return QStringLiteral("انتهى الفحص، عدد الملاحظات التي وجدها: %1، يرجى مراجعتها قبل عمل الجدول").arg(found);
}

QString checkEndText(const QStringList& lines)
{
    const QString findings = checkFindingsText(lines);
    return findings.isEmpty() ? checkDoneText() : findings;
}
