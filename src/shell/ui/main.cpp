#include <QApplication>
#include <QScreen>

#include "shell/mainfileload.h"
#include "shell/ui/mainwindow.h"
#include "core/messages.h"
#include "shell/ui/screenregistry.h"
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

    registerSetupScreens();
    registerConstructScreens();
    registerCheckScreens();
    registerMaintenanceScreens();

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
