// Figures of the Hanoi window: creating and showing it with its first game, and the cost
// of one mouse press and release on the puzzle area through the move procedure.
// `bench_hanoi_window --show` leaves the window open for a look.
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "windows/frm_toh.h"
#include "windows/ui_game_windows.h"
#include "base/fakes.h"
#include "base/global_settings.h"
#include "app/shell_windows.h"
#include "kit/windows.h"

static double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool show = argc > 1 && std::strcmp(argv[1], "--show") == 0;
    registerShellWindows();
    registerGameWindows();
    GlobalSettings& g = settings();
    g.Running_mode = "Test";
    g.nr_discs = "5";
    g.Sounds_On = show ? -1 : 0;
    if (show) {
        windows::show(WindowId::frm_ToH);
        return app.exec();
    }

    // Test mode opens the backdrop with the window, and the backdrop closes with the last
    // other window: measured once with a window that keeps the backdrop open, once without.
    auto createAndShow = [&] {
        std::vector<double> create;
        for (int i = 0; i < 15; ++i) {
            QElapsedTimer t;
            t.start();
            auto* w = new frm_ToH;
            w->show();
            app.processEvents();
            create.push_back(t.nsecsElapsed() / 1e6);
            w->close();
            app.processEvents();
        }
        return median(create);
    };
    {
        QWidget keeper;
        keeper.resize(10, 10);
        keeper.show();
        std::printf("create and show the Hanoi window with its first game: median %.2f ms\n", createAndShow());
    }
    app.processEvents();
    std::printf("the same with the backdrop opened each time: median %.2f ms\n", createAndShow());

    platform::FakeDialogs dialogs;  // a solved game must not open a real box
    platform::Use<platform::Dialogs> use(dialogs);
    g.nr_discs = "10";
    auto* w = new frm_ToH;
    w->show();
    app.processEvents();
    QWidget* area = w->findChild<QWidget*>("FrameToH");
    std::vector<double> moves;
    // Disc 10 goes back and forth between A and B: every pair is one legal move.
    const QPointF a(100, 200), b(330, 200);
    for (int i = 0; i < 2000; ++i) {
        const QPointF from = (i % 2) ? b : a, to = (i % 2) ? a : b;
        QMouseEvent press(QEvent::MouseButtonPress, from, area->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, to, area->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QElapsedTimer t;
        t.start();
        QApplication::sendEvent(area, &press);
        QApplication::sendEvent(area, &release);
        moves.push_back(t.nsecsElapsed() / 1e3);
    }
    std::printf("mouse press and release to the end of the move procedure: median %.1f us (moves made: %d)\n",
                median(moves), w->game().moves());
    // The recursive solution of 10 discs at speed 0: every move through the move
    // procedure, stepped by the window's timer with the window painted in between.
    w->game().setScrollSpeed(0);
    w->game().Level(10);
    w->sync();
    QElapsedTimer solve;
    solve.start();
    w->run([&] { w->game().cmdSolve_Click(); });
    while (w->game().demoRunning()) app.processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("10-disc recursive solution at speed 0: %.0f ms (%d moves, solved: %s)\n", solve.nsecsElapsed() / 1e6,
                w->game().moves(), w->game().view.TowerBackground[3].empty() ? "no" : "yes");

    // A clock tick in the same second as the label shows.
    w->game().New_Game();
    w->game().Timer1_Timer();
    std::vector<double> ticks;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer t;
        t.start();
        for (int k = 0; k < 1000; ++k) w->game().Timer1_Timer();
        ticks.push_back(t.nsecsElapsed() / 1e6);  // ns per tick = ms per 1000 ticks * 1e3 / 1e3
    }
    std::printf("clock tick with the second unchanged: median %.3f us\n", median(ticks));
    w->close();
    return 0;
}
