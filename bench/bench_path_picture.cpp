// What the picture of a trial's path costs when a 5-disc trial ends: laying out the state
// graph (once per disc count), collecting the path, painting it at 800 px and writing the
// PNG. A trial of 37 moves: the shortest solution with a detour in solve mode and four
// explore moves. QUARNEL_PATH_SAMPLE=FILE also keeps one picture there.
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "experiment/path_picture.h"
#include "kit/path_painter.h"
#include "puzzle/state_text.h"

namespace {

using Clock = std::chrono::steady_clock;

double millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void hanoi(int n, int f, int t, std::vector<std::pair<int, int>>& out) {
    if (n == 0) return;
    hanoi(n - 1, f, 6 - f - t, out);
    out.push_back({f, t});
    hanoi(n - 1, 6 - f - t, t, out);
}

// The trial's states as its events give them.
pathpicture::Path trialPath() {
    puzzle::HanoiPosition towers = puzzle::initialHanoiPosition(5, 1);
    pathpicture::Path path;
    auto state = [&] { return puzzle::buildHanoiState(towers, 5, 1, 3); };
    auto move = [&](int f, int t, bool explore) {
        puzzle::applyMove(towers, puzzle::topDisc(towers[f], 5), int16_t(f), int16_t(t));
        path.add(state(), explore);
    };
    path.start(state());
    // Explore: two moves out and two back, then back to solve mode.
    for (auto [f, t] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{3, 2}, std::pair{2, 1}}) move(f, t, true);
    // A detour: the smallest disc to B and back, then the shortest solution.
    move(1, 2, false);
    move(2, 1, false);
    std::vector<std::pair<int, int>> moves;
    hanoi(5, 1, 3, moves);
    for (auto [f, t] : moves) move(f, t, false);
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    auto begin = Clock::now();
    const auto graph = pathpicture::hanoiGraph(5);
    const double layout = millis(Clock::now() - begin);

    char folderTemplate[] = "/tmp/bench_path_picture.XXXXXX";
    if (!mkdtemp(folderTemplate)) return 1;
    const std::string folder = folderTemplate;
    std::vector<double> paint, write;
    for (int k = 0; k < 30; ++k) {
        begin = Clock::now();
        pathpicture::Drawing d = trialPath().hanoi(5, 3, 33, 4);
        d.title = "Subject 7, trial 1 (Hanoi, 5 discs)";
        d.file = folder + "/paths/7_20020118T140307_trial" + std::to_string(k) + ".png";
        const QImage image = kit::paintPath(d);
        paint.push_back(millis(Clock::now() - begin));
        begin = Clock::now();
        if (!kit::writePathPicture(d).empty()) return 1;
        write.push_back(millis(Clock::now() - begin));
        if (k == 0)
            if (const char* sample = std::getenv("QUARNEL_PATH_SAMPLE")) image.save(sample, "PNG");
    }
    std::printf("5-disc state graph (%zu positions, %zu moves) laid out once: %.2f ms\n", graph->size(),
                graph->edges.size(), layout);
    std::printf("path collected and painted at 800 px: median %.2f ms, worst %.2f ms\n", median(paint),
                *std::max_element(paint.begin(), paint.end()));
    std::printf("the whole picture, painted and written as PNG: median %.2f ms, worst %.2f ms\n", median(write),
                *std::max_element(write.begin(), write.end()));
    std::printf("a whole picture stays under 50 ms: %s\n", median(write) < 50 ? "yes" : "NO");
    std::system(("rm -rf " + folder).c_str());
    return 0;
}
