/*
 * Registers the six setup screens under their screen names, each paired with a lambda that
 * constructs a new screen of that kind whenever it is called.
 */
#include "setup/ui/courseinsert.h"
#include "setup/ui/insertgroup.h"
#include "setup/ui/labelform.h"
#include "setup/ui/teachersform.h"
#include "setup/ui/timesetupform.h"
#include "setup/ui/yearsinsert.h"
#include "shell/ui/screenregistry.h"

void registerSetupScreens()
{
    ScreenRegistry::add(QStringLiteral("LABEL_FORM"), [] { return new LabelForm; });
    ScreenRegistry::add(QStringLiteral("YEARS_INSERT"), [] { return new YearsInsert; });
    ScreenRegistry::add(QStringLiteral("COURSE_INSERT"), [] { return new CourseInsert; });
    ScreenRegistry::add(QStringLiteral("INSERT_GROUP"), [] { return new InsertGroup; });
    ScreenRegistry::add(QStringLiteral("TEACHERS"), [] { return new TeachersForm; });
    ScreenRegistry::add(QStringLiteral("TIME_SETUP_FORM"), [] { return new TimeSetupForm; });
}
