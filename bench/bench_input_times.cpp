// The error of recorded move durations when each handler runs a few milliseconds late.
// Moves are dragged on the Hanoi window's puzzle area at scheduled times, each press and
// release stamped as the window system stamps them (milliseconds of its clock, here near
// the 32-bit wrap) and handed to the window a random 0 to `late` ms after its time. The
// recorded duration is compared with the interval between the two releases' stamps; the
// same moves without stamps show what timing by the handling gives.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "app/shell_windows.h"
#include "base/fakes.h"
#include "base/global_settings.h"
#include "kit/windows.h"
#include "windows/frm_toh.h"
#include "windows/ui_game_windows.h"

namespace {

double monotonic() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
void waitUntil(double t) {
    while (monotonic() < t) {}
}

// The window system's clock: our seconds in milliseconds, 32 bits, placed so that it wraps
// a few seconds into the first run.
uint32_t stampOf(double t, double wrapAt) {
    return static_cast<uint32_t>(std::llround((t - wrapAt) * 1000.0) + (int64_t(1) << 32));
}

struct Errors {
    double worst = 0, sum = 0;
    int count = 0;
};

Errors run(QWidget* area, QLabel* duration, double lateMs, bool stamped, int moves, double wrapAt, std::mt19937& random) {
    std::uniform_real_distribution<double> late(0.0, lateMs / 1000.0);
    const double interval = 0.020;  // a release every 20 ms, the press 8 ms before it
    const double start = monotonic() + 0.05;
    Errors e;
    double previousRelease = 0;
    for (int k = 0; k < moves; ++k) {
        const double release = start + interval * (k + 1), press = release - 0.008;
        // Disc 10 goes back and forth between A and B: every drag is one legal move.
        const QPointF from = (k % 2) ? QPointF(330, 200) : QPointF(100, 200), to = (k % 2) ? QPointF(100, 200) : QPointF(330, 200);
        auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons, double when) {
            QMouseEvent m(type, at, area->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
            if (stamped) m.setTimestamp(stampOf(when, wrapAt));
            waitUntil(when + late(random));  // the handler runs late
            QApplication::sendEvent(area, &m);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, press);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton, release);
        if (k > 0) {
            const double recorded = duration->text().section('=', 1).trimmed().toDouble();
            const double actual = (stampOf(release, wrapAt) - stampOf(previousRelease, wrapAt)) / 1000.0;
            const double error = std::fabs(recorded - actual) * 1000.0;
            e.worst = std::max(e.worst, error);
            e.sum += error;
            ++e.count;
        }
        previousRelease = release;
    }
    return e;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    registerShellWindows();
    registerGameWindows();
    GlobalSettings& g = settings();
    g.Running_mode = "Test";
    g.nr_discs = "10";
    g.Sounds_On = 0;
    platform::FakeDialogs dialogs;
    platform::Use<platform::Dialogs> use(dialogs);
    auto* w = new frm_ToH;
    w->show();
    app.processEvents();
    QWidget* area = w->findChild<QWidget*>("FrameToH");
    auto* duration = w->findChild<QLabel*>("lbl_duration");
    std::mt19937 random(16);
    const int moves = 100;
    const double wrapAt = monotonic() + 2.5;  // in the first run
    std::printf("recorded move durations against the releases' own times, %d moves of 20 ms, each press and\n"
                "release handled a random 0 to N ms late (error in ms: worst / mean)\n", moves);
    for (double lateMs : {0.0, 2.0, 5.0, 10.0}) {
        const Errors s = run(area, duration, lateMs, true, moves, wrapAt, random);
        const Errors h = run(area, duration, lateMs, false, moves, wrapAt, random);
        std::printf("  late 0 to %4.1f ms: by the inputs' stamps %.3f / %.3f; by the handling %.3f / %.3f\n", lateMs,
                    s.worst, s.sum / s.count, h.worst, h.sum / h.count);
    }
    delete w;
    return 0;
}
