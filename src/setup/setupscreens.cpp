/*
 * Registers each setup screen with ScreenRegistry under its screen name, with a factory lambda
 * that builds a new instance each time the registry calls it.
 */
#include "setup/courseinsert.h"
#include "setup/insertgroup.h"
#include "setup/labelform.h"
#include "setup/teachersform.h"
#include "setup/timesetupform.h"
#include "setup/yearsinsert.h"
#include "shell/screenregistry.h"

// The name strings are the keys the registry looks screens up by. Each lambda returns a new widget
// per call.
void registerSetupScreens()
{
    ScreenRegistry::add(QStringLiteral("LABEL_FORM"), [] { return new LabelForm; });
    ScreenRegistry::add(QStringLiteral("YEARS_INSERT"), [] { return new YearsInsert; });
    ScreenRegistry::add(QStringLiteral("COURSE_INSERT"), [] { return new CourseInsert; });
    ScreenRegistry::add(QStringLiteral("INSERT_GROUP"), [] { return new InsertGroup; });
    ScreenRegistry::add(QStringLiteral("TEACHERS"), [] { return new TeachersForm; });
    ScreenRegistry::add(QStringLiteral("TIME_SETUP_FORM"), [] { return new TimeSetupForm; });
}
