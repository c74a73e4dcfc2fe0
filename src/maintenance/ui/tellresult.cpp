/*
 * Shows every note of a maintenance result, then its non-empty message unless the step was
 * cancelled.
 */
#include "maintenance/ui/tellresult.h"

#include "core/messages.h"
#include "maintenance/maintenanceresult.h"

void tellResult(const MaintenanceResult& r)
{
    for (const QString& note : r.notes)
        inform(note);
    if (r.end != MaintenanceResult::End::Cancelled && !r.message.isEmpty())
        inform(r.message);
}
