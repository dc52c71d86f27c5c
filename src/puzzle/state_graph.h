#pragma once
// The whole state graph of a puzzle, laid out for a picture of a trial's path: the
// positions as points in the unit square, the legal moves between them as edges. Hanoi's
// 3^n positions fall into a Sierpinski triangle (a corner per tower, the triangle of the
// largest disc's tower holding the smaller discs' triangles); London/Veldmoor positions
// stand in columns by their distance from the goal.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "puzzle/rules.h"
#include "puzzle/towers.h"

namespace puzzle {

struct GraphPoint {
    double x = 0, y = 0;  // 0..1, y downwards
};

struct StateGraph {
    std::vector<std::string> keys;  // one per position
    std::vector<GraphPoint> points;
    std::vector<std::pair<int, int>> edges;
    std::vector<std::vector<int>> neighbours;
    std::unordered_map<std::string, int> index;

    // The position of a key; -1 for none.
    int find(const std::string& key) const;
    bool adjacent(int a, int b) const;
    // The positions of a shortest path from `from` to `to`, both included; empty when
    // there is none.
    std::vector<int> shortestPath(int from, int to) const;
    size_t size() const { return keys.size(); }
};

// Hanoi with n discs (1 to 8): a key gives the tower (1 to 3) of discs 1..n, largest first.
StateGraph hanoiGraph(int16_t nrDiscs);
std::string hanoiKey(const HanoiPosition& towers, int16_t nrDiscs);

// Every position reachable from `goal` under `rules` (heights from `goal`), keys the
// London/Veldmoor state texts; at most `limit` positions.
StateGraph limitedGraph(const LimitedPosition& goal, int16_t nrDiscs, const Rules& rules, size_t limit = 20000);

}  // namespace puzzle
