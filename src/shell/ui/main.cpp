#include <QApplication>
#include <QScreen>

#include "check/entereddatacheck.h"
#include "shell/mainfileload.h"
#include "shell/menuactions.h"
#include "shell/ui/mainwindow.h"
#include "core/messages.h"
#include "sample/sampleschool.h"
#include "shell/ui/screenregistry.h"
#include "print/ui/previewoutput.h"
#include "shell/ui/splashwindow.h"
#include "shell/startup.h"
#include "shell/ui/appearance.h"
#include "shell/ui/messageboxes.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Appearance::apply();
    MessageBoxes boxes;
    setProgramMessages(&boxes);

    // The program folder is the program's own folder.
    if (const DbError e = Startup::prepareProgramFolder(QCoreApplication::applicationDirPath()); e) {
        inform(startErrorText(e.number));
        return 1;
    }
    Startup::seedRandom();

    // `timetable --demo`: a program folder whose main file holds no school yet
    // gets the sample school; one that holds a school starts as it is.
    if (app.arguments().contains(QStringLiteral("--demo"))) {
        if (const DbError e = writeSampleSchool(QCoreApplication::applicationDirPath());
            e && e.number != EngineError::TargetExists) {
            inform(startErrorText(e.number));
            return 1;
        }
    }

    registerSetupScreens();
    registerAssignScreens();
    registerConstructScreens();
    registerResultsScreens();
    registerManualScreens();
    registerPrintScreens();
    installPreviewOutput();
    registerWaitingScreens();
    registerCheckScreens();
    registerMaintenanceScreens();
    // The entered-data check prints its list with the data reports' routine.
    setErrorListPrinter([] { MenuActions::run(QStringLiteral("SHOW_ERROR_REPORT")); });

    SplashWindow splash([] {
        auto* window = new MainWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        if (!window->load()) {
            delete window;
            return false;
        }
        if (const QScreen* screen = QApplication::primaryScreen())
            window->setGeometry(screen->availableGeometry());
        window->showMaximized();
        return true;
    });
    splash.load();
    splash.show();
    return app.exec();
}
