// A trial on a real display for measuring recorded times from outside (tools/measure-input-times):
// the Hanoi window in Experiment mode on the skip path (subject 16, 2 trials of 5 discs),
// recording into Output/ beside the program as an experiment does. It prints where the
// puzzle area and ">>" are on the screen, then runs until its window closes.
// Not run by `make bench`: it waits for a subject.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "app/shell_windows.h"
#include "base/global_settings.h"
#include "experiment/experiment_setup.h"
#include "kit/platform_qt.h"
#include "kit/windows.h"
#include "windows/ui_experiment_windows.h"
#include "windows/ui_game_windows.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::useQtServices();
    registerShellWindows();
    registerGameWindows();
    registerExperimentWindows();
    GlobalSettings& g = settings();
    g.Running_mode = "Experiment";
    g.Sounds_On = 0;
    const InitializeOutcome init = Initialize({"16", "2", 1});
    if (!init.ok) {
        std::fprintf(stderr, "%s\n", init.message.c_str());
        return 1;
    }
    Size_Summary_Arrays();
    if (const std::string error = Open_Data_Files(); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    Default_Subject_Data();
    Skip_To_Trials();
    // Shown a moment after start, so that an observer watching the screen sees its first paint.
    QTimer::singleShot(1500, [] {
        windows::show(WindowId::frm_ToH);
        QTimer::singleShot(500, [] {
            QWidget* w = windows::find(WindowId::frm_ToH);
            if (!w) return;
            for (const char* name : {"FrameToH", "cmdNext"}) {
                auto* c = w->findChild<QWidget*>(name);
                const QPoint p = c->mapToGlobal(QPoint(0, 0));
                std::printf("%s %d %d %d %d\n", name, p.x(), p.y(), c->width(), c->height());
            }
            std::fflush(stdout);
        });
    });
    return app.exec();
}
