/*
 * Keeps a process-wide map from menu entry names to routines. add replaces any earlier routine
 * under the same name, and run calls the registered one.
 */
#include "shell/menuactions.h"

#include <QHash>

namespace {
QHash<QString, std::function<void()>>& actions()
{
    static QHash<QString, std::function<void()>> map;
    return map;
}
}  // namespace

namespace MenuActions {

void add(const QString& entryName, std::function<void()> action)
{
    actions().insert(entryName, std::move(action));
}

bool has(const QString& entryName)
{
    return actions().contains(entryName);
}

bool run(const QString& entryName)
{
    const auto it = actions().constFind(entryName);
    // An empty std::function still counts for has, but run skips it and returns false.
    if (it == actions().constEnd() || !*it)
        return false;
    (*it)();
    return true;
}

}  // namespace MenuActions
