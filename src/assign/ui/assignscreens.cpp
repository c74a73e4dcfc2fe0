/*
 * Registers a factory for each assignment screen with ScreenRegistry, under the screen's name, so
 * a screen can be built from that key. Each call of a factory creates a new widget with no parent.
 */
#include "assign/ui/classmainspe.h"
#include "assign/ui/classputchoice.h"
#include "assign/ui/classyearinsert.h"
#include "assign/ui/courseteacherinsert.h"
#include "assign/ui/nasatteacherinsert.h"
#include "assign/ui/putschoolyear.h"
#include "assign/ui/restform.h"
#include "assign/ui/teacherchoice.h"
#include "shell/ui/screenregistry.h"

void registerAssignScreens()
{
    // The keys are the same names the screens pass to ScreenPattern, as CLASS_MAIN_SPE and
    // CLASS_PUT_CHOICE show.
    ScreenRegistry::add(QStringLiteral("PUT_SCHOOL_YEAR"), [] { return new PutSchoolYear; });
    ScreenRegistry::add(QStringLiteral("REST"), [] { return new RestForm; });
    ScreenRegistry::add(QStringLiteral("CLASS_YEAR_INSERT"), [] { return new ClassYearInsert; });
    ScreenRegistry::add(QStringLiteral("CLASS_MAIN_SPE"), [] { return new ClassMainSpe; });
    ScreenRegistry::add(QStringLiteral("COURSE_TEACHER_INSERT"), [] { return new CourseTeacherInsert; });
    ScreenRegistry::add(QStringLiteral("NASAT_TEACHER_INSERT"), [] { return new NasatTeacherInsert; });
    ScreenRegistry::add(QStringLiteral("CLASS_PUT_CHOICE"), [] { return new ClassPutChoice; });
    ScreenRegistry::add(QStringLiteral("TEACHER_CHOICE"), [] { return new TeacherChoice; });
}
