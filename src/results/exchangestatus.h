#pragma once

#include <QString>

// The line under the results grid that says what the last step of a manual
// exchange did and what the user can do next. The slot names are the grid's
// ("<day name> حصة <p>").
namespace ExchangeStatus {

QString chooseWeek();                    // nothing chosen in the list yet
QString chooseLesson();                  // a week shown, nothing picked
QString emptyCell();                     // a double click on a free cell
// A pick and its targets: olive two-way, yellow three-way slots.
QString picked(const QString& slotName, int olive, int yellow);
// A pick that can't move at all, and why.
QString activityFixed(const QString& slotName);
QString tablesOutOfStep();
QString noTargets(const QString& slotName, bool threeWayOffered);
// A yellow slot's list of third slots.
QString thirdSlots(const QString& slotName, int candidates);
QString cancelled();
QString exchanged(const QString& from, const QString& to);
QString rotated(const QString& from, const QString& to, const QString& third);
QString stale();  // the tables changed after the pick: nothing written
// The tables changed elsewhere while a pick or the check's marks were shown.
QString tablesChanged();
// "فحص ثنائي": how many lessons have an exchange.
QString twoWayChecked(int lessons);
// "...": no slot where a section has two teachers (one found is said by
// the message box's own text).
QString noConflict();
QString undone(const QString& edit);
QString redone(const QString& edit);

}  // namespace ExchangeStatus
