#include <QApplication>
#include <QScreen>
#include <QTextStream>

#include "check/entereddatacheck.h"
#include "maintenance/maintenancetexts.h"
#include "maintenance/setswitch.h"
#include "shell/mainfileload.h"
#include "shell/menuactions.h"
#include "shell/ui/mainwindow.h"
#include "core/messages.h"
#include "sample/sampleschool.h"
#include "shell/ui/screenregistry.h"
#include "print/ui/previewoutput.h"
#include "shell/ui/splashwindow.h"
#include "shell/commandline.h"
#include "shell/startup.h"
#include "shell/ui/appearance.h"
#include "store/programvalues.h"
#include "shell/ui/messageboxes.h"

int main(int argc, char** argv)
{
    // --help and --version answer before any window system is needed.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const CommandLine line = CommandLine::parse(arguments); line.help || line.version) {
        QTextStream(stdout) << (line.help ? CommandLine::helpText() : CommandLine::versionText());
        return 0;
    }

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("timetable"));
    // Qt removes its own options (-platform, -style ...) from the arguments.
    const CommandLine line = CommandLine::parse(app.arguments());
    if (!line.error.isEmpty()) {
        QTextStream(stderr) << "timetable: " << line.error << "\n" << CommandLine::helpText();
        return 2;
    }
    Appearance::apply();
    MessageBoxes boxes;
    setProgramMessages(&boxes);

    // The data folder: the program's own folder when it is writable, else the
    // user's data folder, or the one --data or TIMETABLE_DATA_DIR names.
    if (const DbError e = Startup::prepareDataFolder(QCoreApplication::applicationDirPath(), line.dataFolder); e) {
        inform(startErrorText(e.number));
        return 1;
    }
    // A switch of the data files that was cut off last time (the program
    // killed, the power gone) is finished or undone before any file is opened.
    if (const DbError e = settleProgramFolder(); e)
        inform(MaintenanceText::unsettledFolder(programValues().programFolder, e));
    Startup::seedRandom();

    // `timetable --demo`: a program folder whose main file holds no school yet
    // gets the sample school; one that holds a school starts as it is.
    if (line.demo) {
        if (const DbError e = writeSampleSchool(programValues().programFolder);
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
