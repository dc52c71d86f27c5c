// Start-up time: from the first line of main() to the start menu's first paint.
//   bench_startup            one measurement in this process
//   bench_startup --runs N   N fresh processes, each measured once, and their median
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/platform.h"
#include "app/shell_windows.h"
#include "kit/sound.h"
#include "kit/windows.h"

namespace {

using Clock = std::chrono::steady_clock;

// Installed on the application, the filter sees events before their receivers do. The time it
// prints therefore ends when the menu's first paint event is delivered, not when the painting is
// finished.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(Clock::time_point start) : start_(start) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Paint) {
            auto* w = qobject_cast<QWidget*>(watched);
            // Asking for the top-level window lets a paint of any child widget count as well. The
            // cast gives null for receivers that are not widgets.
            if (w && w->window()->objectName() == "frm_SelectTowers") {
                done_ = true;
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
                std::printf("start menu first paint: %.1f ms\n", ms);
                std::fflush(stdout);
                // The zero timer fires only once control is back in the event loop, so the current
                // paint completes before the application quits.
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
        }
        return false;
    }

private:
    Clock::time_point start_;
    bool done_ = false;
};

// Starts this program again without arguments, one process at a time, so that each run measures a
// fresh start, and reads the time from the child's output. The text searched for must match what
// FirstPaint prints.
int runChildren(const char* self, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const std::string command = std::string("'") + self + "' 2>/dev/null";
        FILE* child = popen(command.c_str(), "r");
        if (!child) return 1;
        char line[256] = {};
        // A negative value marks a child that printed no measurement; one such child ends the
        // whole series.
        double ms = -1;
        while (std::fgets(line, sizeof line, child))
            if (std::sscanf(line, "start menu first paint: %lf ms", &ms) == 1) std::printf("%s", line);
        pclose(child);
        if (ms < 0) {
            std::fprintf(stderr, "run %d gave no measurement\n", i + 1);
            return 1;
        }
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    // An even count takes the mean of the two middle times: 100, 110, 120 and 130 give 115.
    const double median = times.size() % 2 ? times[times.size() / 2]
                                           : (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;
    std::printf("median of %d runs: %.1f ms\n", runs, median);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point start = Clock::now();
    // Handled before QApplication exists, so the parent process opens no window. A count that is
    // zero, negative or not a number becomes 1.
    if (argc == 3 && std::strcmp(argv[1], "--runs") == 0) return runChildren(argv[0], std::max(1, std::atoi(argv[2])));

    QApplication app(argc, argv);
    QApplication::setApplicationName("Quarnel");
    FirstPaint probe(start);
    // The filter has to be in place before the menu is shown, or its first paint could be missed
    // and the program would not quit by itself.
    app.installEventFilter(&probe);
    registerShellWindows();
    windows::show(WindowId::frm_SelectTowers);
    return app.exec();
}
