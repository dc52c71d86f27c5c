// The program starts at its start menu and ends when its last window closes.
#include <QApplication>
#include <QCommandLineParser>

#include "windows/ui_experiment_windows.h"
#include "windows/ui_game_windows.h"
#include "windows/ui_london_windows.h"
#include "kit/platform_qt.h"
#include "app/frm_select_towers.h"
#include "app/shell_windows.h"
#include "london/problem_tables.h"
#include "app/version_info.h"
#include "kit/windows.h"

namespace {

// --help and --version only print: they are answered without a display (a terminal over ssh).
bool onlyPrints(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "-h" || a == "--help" || a == "-?" || a == "--help-all" || a == "-v" || a == "--version") return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (onlyPrints(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quarnel");
    QApplication::setApplicationVersion(QString::fromStdString(version::number()));
    // The program has no options of its own; --help and --version answer and end it.
    QCommandLineParser commandLine;
    commandLine.setApplicationDescription(
        "Psychology experiments on problem solving with the Towers of Hanoi, London and Veldmoor.");
    commandLine.addHelpOption();
    commandLine.addVersionOption();
    commandLine.process(app);
    QApplication::setQuitOnLastWindowClosed(true);
    platform::useQtServices();
    registerShellWindows();
    registerGameWindows();
    registerExperimentWindows();
    registerLondonWindows();
    // "Load input data" of the start menu reads problem files with the London/Veldmoor reader.
    StartMenu::setProblemReader(london::Read_Problems);

    windows::show(WindowId::frm_SelectTowers);
    return app.exec();
}
