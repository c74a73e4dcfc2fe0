/*
 * Registers the CHECK_ALL_VALUE screen and the Mnu_check_Teachers action. The action asks first,
 * opens its own connection to the main file, and shows one of three outcomes.
 */
#include <QObject>

#include "check/entereddatacheck.h"
#include "check/teacherrenumbering.h"
#include "check/ui/checkallvalue.h"
#include "core/messages.h"
#include "shell/menuactions.h"
#include "shell/ui/screenregistry.h"
#include "shell/ui/waitcursor.h"
#include "store/database.h"
#include "store/datafiles.h"

namespace {

// Mnu_check_Teachers: the question, then the renumbering in one transaction.
void renumberFromMenu()
{
    if (askOkCancel(renumberQuestion(), warningTitle()) != Messages::Ok)
        return;
    DbError e;
    {
        WaitCursor wait;
        Database db;
        e = openMainFile(db);
        if (!e)
            e = renumberTeachers(db);
    }
    // FileInUse gets its own text, which asks the user to close open screens.
    if (e.number == EngineError::FileInUse)
        inform(renumberInUseText());
    else if (e)
        inform(unexpectedErrorText(e.number));
    else
        inform(renumberDoneText());
}

}  // namespace

void registerCheckScreens()
{
    ScreenRegistry::add(QStringLiteral("CHECK_ALL_VALUE"), [] { return new CheckAllValue; });
    MenuActions::add(QStringLiteral("Mnu_check_Teachers"), renumberFromMenu);
}
