// The picture of a trial's path: the Hanoi state graph lies as a Sierpinski triangle
// (every move the same length, the three towers' positions at the corners), the London/
// Veldmoor graph in columns by distance from the goal, and a trial's events become the
// moves drawn, a return from explore mode drawn as no move.
#include <QtTest>
#include <cmath>

#include "experiment/path_picture.h"
#include "puzzle/state_graph.h"
#include "puzzle/state_text.h"
#include "puzzle/towers.h"


class TestPathPicture : public QObject {
    Q_OBJECT

private slots:
    void hanoiGraphIsASierpinskiTriangle_data() {
        QTest::addColumn<int>("discs");
        for (int n : {1, 2, 3, 5}) QTest::newRow(qPrintable(QString("%1 discs").arg(n))) << n;
    }
    void hanoiGraphIsASierpinskiTriangle() {
        QFETCH(int, discs);
        const puzzle::StateGraph g = puzzle::hanoiGraph(int16_t(discs));
        const int positions = int(std::pow(3, discs));
        QCOMPARE(int(g.size()), positions);
        QCOMPARE(int(g.edges.size()), 3 * (positions - 1) / 2);
        // Every move spans the same distance, the side of the smallest triangles.
        const double side = 1.0 / (std::pow(2, discs) - 1);
        for (const auto& e : g.edges) {
            const auto& a = g.points[size_t(e.first)];
            const auto& b = g.points[size_t(e.second)];
            const double dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
            // Sides run across (dy 0, dx = side) or slant (dx = side / 2, dy = side).
            QVERIFY2((std::abs(dy) < 1e-9 && std::abs(dx - side) < 1e-9) ||
                         (std::abs(dx - side / 2) < 1e-9 && std::abs(dy - side) < 1e-9),
                     qPrintable(QString::fromStdString(g.keys[size_t(e.first)] + " " + g.keys[size_t(e.second)])));
        }
        const std::string all(size_t(discs), '1');
        for (auto [tower, x, y] : {std::tuple{'1', 0.5, 0.0}, std::tuple{'2', 0.0, 1.0}, std::tuple{'3', 1.0, 1.0}}) {
            const int corner = g.find(std::string(size_t(discs), tower));
            QVERIFY(std::abs(g.points[size_t(corner)].x - x) < 1e-9 && std::abs(g.points[size_t(corner)].y - y) < 1e-9);
        }
        const auto path = g.shortestPath(g.find(all), g.find(std::string(size_t(discs), '3')));
        QCOMPARE(int(path.size()) - 1, int(std::pow(2, discs)) - 1);
    }

    void limitedGraphStandsInColumnsByDistance() {
        // Towers of London: three discs, poles of 3, 2 and 1, the goal all on the first.
        puzzle::LimitedPosition goal{};
        const int16_t heights[4] = {0, 3, 2, 1};
        for (int t = 1; t <= 3; ++t) goal[t].Height = heights[t];
        goal[1].Slot[1] = 1;
        goal[1].Slot[2] = 2;
        goal[1].Slot[3] = 3;
        goal[1].Count = 3;
        const puzzle::StateGraph g = puzzle::limitedGraph(goal, 3, puzzle::Rules::limitedWindow("ToL"));
        QCOMPARE(int(g.size()), 36);  // 3! orders of the discs times 6 ways to fill the poles
        QCOMPARE(g.points[0].x, 1.0);  // the goal alone in its column
        for (size_t i = 1; i < g.size(); ++i) QVERIFY(g.points[i].x < 1.0);
        // Each position stands in the column of its distance from the goal.
        size_t far = 0;
        for (size_t i = 0; i < g.size(); ++i)
            if (g.points[i].x < g.points[far].x) far = i;
        const int farthest = int(g.shortestPath(int(far), 0).size()) - 1;
        QVERIFY(farthest > 1);
        for (size_t i = 0; i < g.size(); ++i)
            QCOMPARE(int(g.shortestPath(int(i), 0).size()) - 1, int(std::lround((1.0 - g.points[i].x) * farthest)));
    }

    void aTrialsEventsBecomeItsMoves() {
        puzzle::HanoiPosition towers = puzzle::initialHanoiPosition(3, 1);
        auto state = [&] { return puzzle::buildHanoiState(towers, 3, 1, 3); };
        auto move = [&](int f, int t) { puzzle::applyMove(towers, puzzle::topDisc(towers[f], 3), int16_t(f), int16_t(t)); };
        pathpicture::Path path;
        path.start(state());
        const std::string begin = state();
        move(1, 2);
        path.add(state(), true);  // explore
        move(1, 3);
        path.add(state(), true);
        towers = puzzle::initialHanoiPosition(3, 1);
        path.add(begin, false);  // back to solve mode: the position where exploring began
        for (auto [f, t] : {std::pair{1, 3}, std::pair{1, 2}, std::pair{3, 2}, std::pair{1, 3}, std::pair{2, 1},
                            std::pair{2, 3}, std::pair{1, 3}}) {
            move(f, t);
            path.add(state(), false);
        }
        const pathpicture::Drawing d = path.hanoi(3, 3, 7, 2);
        QCOMPARE(int(d.steps.size()), 2 + 7);  // the jump back is no move
        QVERIFY(d.steps[0].explore && d.steps[1].explore && !d.steps[2].explore);
        QCOMPARE(d.graph->keys[size_t(d.start)], std::string("111"));
        QCOMPARE(d.graph->keys[size_t(d.goal)], std::string("333"));
        QCOMPARE(d.steps.back().to, d.goal);
        QCOMPARE(int(d.shortest.size()), 8);
        QCOMPARE(d.caption, std::string("9 moves: 7 in solve mode, 2 in explore mode; minimum 7"));
    }

    // The key names explore mode only for a trial that has it: a London trial has none.
    void onlyAHanoiTrialHasExploreMode() {
        pathpicture::Path path;
        path.start("_321_00_0");
        path.add("_320_10_0", false);
        const auto london = path.limited("_320_10_0", "321", 3, puzzle::Rules::limitedWindow("ToL"), 1, 1);
        QVERIFY(london);
        QCOMPARE(int(london->steps.size()), 1);
        QVERIFY(!london->exploreMode);
        QVERIFY(pathpicture::Path().hanoi(3, 3, 0, 0).exploreMode);
    }
};

QTEST_APPLESS_MAIN(TestPathPicture)
#include "tst_path_picture.moc"
