/*
 * Starts the Qt application and registers the setup and construct screens.
 */
#include <QApplication>

#include "shell/screenregistry.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    registerSetupScreens();
    registerConstructScreens();
    return 0;
}
