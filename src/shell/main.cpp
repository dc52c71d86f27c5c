// The program starts at its start menu and ends when its last window closes.
#include <QApplication>

#include "shell/platform.h"
#include "shell/shell_windows.h"
#include "shell/sound.h"
#include "shell/version_info.h"
#include "shell/windows.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quarnel");
    QApplication::setApplicationVersion(version::text().mid(QStringLiteral("Version ").size()));
    QApplication::setQuitOnLastWindowClosed(true);
    // The sound player must go before the application: Qt's sample cache does not outlive it,
    // and a player left for the exit handlers hangs the program on its way out.
    platform::WaveSound sound(platform::makeQtAudioBackend());
    platform::Use<platform::Sound> useSound(sound);

    registerShellWindows();

    windows::show("frm_SelectTowers");
    return app.exec();
}
