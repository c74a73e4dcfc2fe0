/*
 * Keeps one map, built on first use, from screen name to factory: add fills it, and has and create
 * read it. Adding a name again replaces its factory, since QHash::insert overwrites.
 */
#include "shell/ui/screenregistry.h"

#include <QHash>

namespace {
QHash<QString, ScreenFactory>& factories()
{
    static QHash<QString, ScreenFactory> map;
    return map;
}
}  // namespace

namespace ScreenRegistry {

void add(const QString& screenName, ScreenFactory factory)
{
    factories().insert(screenName, std::move(factory));
}

bool has(const QString& screenName)
{
    return factories().contains(screenName);
}

QWidget* create(const QString& screenName)
{
    const auto it = factories().constFind(screenName);
    return it == factories().constEnd() ? nullptr : (*it)();
}

}  // namespace ScreenRegistry
