#pragma once

struct MaintenanceResult;

// Says what a maintenance step has to say: its notes, then its message unless
// the user cancelled the step.
void tellResult(const MaintenanceResult& r);
