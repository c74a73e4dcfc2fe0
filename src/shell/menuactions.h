#pragma once

#include <QString>
#include <functional>

// Menu entries of the main window that run a routine of another subsystem
// rather than open a screen (the data reports, the teacher renumbering).
// The subsystem registers the routine under the entry's name, e.g.
// MenuActions::add("PRINT_TEACHER_COURSE", ...); an entry with nothing
// registered does nothing.
namespace MenuActions {
void add(const QString& entryName, std::function<void()> action);
bool has(const QString& entryName);
// Runs the routine; false when none is registered.
bool run(const QString& entryName);
}  // namespace MenuActions
