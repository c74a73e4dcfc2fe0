#pragma once

#include <QString>
#include <QStringList>

#include "store/dberror.h"

// How a maintenance operation ended, with what the user is told.
struct MaintenanceResult {
    // Incomplete: the work is done, but not all of what it was to keep could
    // be kept (the notes say what and where it is).
    enum class End { Done, Cancelled, Refused, Failed, Incomplete };
    End end = End::Failed;
    QString message;     // the success text, or why it was refused or failed
    QStringList notes;   // shown before the message (a file that was repaired)
    DbError error;       // the underlying failure, when there is one

    bool ok() const { return end == End::Done; }
    static MaintenanceResult done(const QString& text) { return {End::Done, text, {}, {}}; }
    static MaintenanceResult cancelled() { return {End::Cancelled, {}, {}, {}}; }
    static MaintenanceResult refused(const QString& text, const DbError& e = {}) { return {End::Refused, text, {}, e}; }
    static MaintenanceResult failed(const QString& text, const DbError& e) { return {End::Failed, text, {}, e}; }
    static MaintenanceResult incomplete(const QString& text) { return {End::Incomplete, text, {}, {}}; }
};
