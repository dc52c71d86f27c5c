// The program starts at its start menu and ends when its last window closes.
#include <QApplication>

#include "experiment/ui_experiment_windows.h"
#include "game/ui_game_windows.h"
#include "london/ui_london_windows.h"
#include "shell/platform_qt.h"
#include "shell/shell_windows.h"
#include "shell/version_info.h"
#include "shell/windows.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quarnel");
    // Drops the eight characters of "Version ", leaving "1.6.0".
    QApplication::setApplicationVersion(version::text().mid(QStringLiteral("Version ").size()));
    QApplication::setQuitOnLastWindowClosed(true);
    // Needs the application object above, and comes before any window that may use a service.
    platform::useQtServices();
    registerShellWindows();
    registerGameWindows();
    registerExperimentWindows();
    registerLondonWindows();

    // Windows are opened by name, so the registrations above must have run first.
    windows::show("frm_SelectTowers");
    return app.exec();
}
