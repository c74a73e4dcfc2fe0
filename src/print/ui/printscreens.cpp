/*
 * Registers the printing screens and menu actions under their names, each as a lambda that the
 * registry can call later to create the screen or run the action. The set is one roster form, four
 * school sheets, the check sheet and three reports.
 */
#include "core/messages.h"
#include "print/datareports.h"
#include "print/printoutput.h"
#include "print/ui/previewoutput.h"
#include "print/ui/printform.h"
#include "print/ui/sheetscreen.h"
#include "shell/menuactions.h"
#include "shell/ui/screenregistry.h"
#include "shell/ui/waitcursor.h"

namespace {
// Runs a report; a failed one becomes the unexpected-error message with its number, and a
// successful one says nothing here.
void runReport(DbError (*show)())
{
    if (DbError e = show(); e)
        inform(unexpectedErrorText(e.number));
}
}  // namespace

void registerPrintScreens()
{
    ScreenRegistry::add(QStringLiteral("PRINT_FORM"), [] { return new PrintForm; });
    for (SchoolSheetKind kind : {SchoolSheetKind::Classes, SchoolSheetKind::ClassesWithTeachers,
                                 SchoolSheetKind::Teachers, SchoolSheetKind::TeachersWithCourses})
        ScreenRegistry::add(SchoolSheet::screenName(kind), [kind] { return new SheetScreen(kind); });
    ScreenRegistry::add(QStringLiteral("CHECK_PRINT"), [] { return SheetScreen::checkPrint(); });
    MenuActions::add(QStringLiteral("PRINT_TEACHER_COURSE"), [] { runReport(showTeacherReport); });
    MenuActions::add(QStringLiteral("PRINT_FASEL_COURSE"), [] { runReport(showFaselReport); });
    // The entered-data check's print button reaches TOL01DataError by this
    // name without linking the printing library.
    MenuActions::add(QStringLiteral("SHOW_ERROR_REPORT"), [] { runReport(showErrorReport); });
}
