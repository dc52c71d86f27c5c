/*
 * Builds graphs of positions and answers path questions about them. A position's id is its index
 * in keys, points and neighbours alike, and index leads from key to id, so positions go in through
 * add and edges through connect, which keep these in step. hanoiGraph lists every key first and
 * joins them afterwards, since an edge needs both ids; limitedGraph finds positions and edges
 * together, outward from the goal, and places the points once the distances are known.
 */
#include "puzzle/state_graph.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "puzzle/state_text.h"

namespace puzzle {

int StateGraph::find(const std::string& key) const {
    const auto it = index.find(key);
    return it == index.end() ? -1 : it->second;
}

// A -1 from find gives false here, so its result can be passed on unchecked. b needs no upper
// bound, as it is only compared with the ids in a's list and never used as an index.
bool StateGraph::adjacent(int a, int b) const {
    if (a < 0 || b < 0 || static_cast<size_t>(a) >= neighbours.size()) return false;
    const auto& n = neighbours[static_cast<size_t>(a)];
    return std::find(n.begin(), n.end(), b) != n.end();
}

std::vector<int> StateGraph::shortestPath(int from, int to) const {
    if (from < 0 || to < 0 || static_cast<size_t>(from) >= size() || static_cast<size_t>(to) >= size()) return {};
    // Holds the position each one was reached from; -2 means not met yet and -1 marks the start.
    // Breadth-first order makes the first arrival a shortest one, so an entry is never overwritten
    // and the loop may stop once the target has one. When both ends are the same, the loop does
    // not run and the path is that one position.
    std::vector<int> before(size(), -2);
    std::deque<int> queue{from};
    before[static_cast<size_t>(from)] = -1;
    while (!queue.empty() && before[static_cast<size_t>(to)] == -2) {
        const int at = queue.front();
        queue.pop_front();
        for (int next : neighbours[static_cast<size_t>(at)])
            if (before[static_cast<size_t>(next)] == -2) {
                before[static_cast<size_t>(next)] = at;
                queue.push_back(next);
            }
    }
    if (before[static_cast<size_t>(to)] == -2) return {};
    std::vector<int> path;
    for (int at = to; at != -1; at = before[static_cast<size_t>(at)]) path.push_back(at);
    std::reverse(path.begin(), path.end());
    return path;
}

namespace {

void connect(StateGraph& g, int a, int b) {
    // Both lists are filled together, so looking in a's list is enough. This drops a move that is
    // found again from its other end.
    if (g.adjacent(a, b)) return;
    g.neighbours[static_cast<size_t>(a)].push_back(b);
    g.neighbours[static_cast<size_t>(b)].push_back(a);
    g.edges.push_back({std::min(a, b), std::max(a, b)});
}

int add(StateGraph& g, const std::string& key, GraphPoint p) {
    const int id = static_cast<int>(g.keys.size());
    g.keys.push_back(key);
    g.points.push_back(p);
    g.neighbours.emplace_back();
    // emplace would keep the older id of a key already present, so callers add new keys only.
    g.index.emplace(key, id);
    return id;
}

}  // namespace

std::string hanoiKey(const HanoiPosition& towers, int16_t nrDiscs) {
    // A disc found on no tower keeps '0', a character no key of hanoiGraph contains, so find gives
    // -1 for such a position.
    std::string key(static_cast<size_t>(std::max<int16_t>(nrDiscs, 0)), '0');
    for (int t = 1; t <= 3; ++t)
        for (int s = 1; s <= towers[t].Count && s <= HanoiTower::kSlots; ++s) {
            const int d = towers[t].Slot[s];
            if (d >= 1 && d <= nrDiscs) key[static_cast<size_t>(d - 1)] = static_cast<char>('0' + t);
        }
    return key;
}

StateGraph hanoiGraph(int16_t nrDiscs) {
    StateGraph g;
    const int n = std::clamp<int>(nrDiscs, 1, 8);
    // Corners of the triangle: tower A at the top, B bottom left, C bottom right.
    const GraphPoint corner[4] = {{}, {0.5, 0.0}, {0.0, 1.0}, {1.0, 1.0}};
    size_t count = 1;
    for (int i = 0; i < n; ++i) count *= 3;
    for (size_t code = 0; code < count; ++code) {
        std::string key(static_cast<size_t>(n), '1');
        size_t c = code;
        // The base-3 digits of the code are the towers, the lowest digit for the smallest disc:
        // with n = 2, code 5 gives '3' for disc 2 and then '2' for disc 1, so the key is "23".
        for (int d = n - 1; d >= 0; --d, c /= 3) key[static_cast<size_t>(d)] = static_cast<char>('1' + c % 3);
        // Inside the triangle of a disc's tower the other two towers' corners change
        // places, so that the positions a larger disc's move joins lie side by side.
        int map[4] = {0, 1, 2, 3};
        GraphPoint p;
        double scale = 0.5;
        for (int d = 0; d < n; ++d, scale /= 2) {
            const int tower = key[static_cast<size_t>(d)] - '0';
            const GraphPoint& k = corner[map[tower]];
            p.x += k.x * scale;
            p.y += k.y * scale;
            int others[2], m = 0;
            for (int t = 1; t <= 3; ++t)
                if (t != tower) others[m++] = t;
            std::swap(map[others[0]], map[others[1]]);
        }
        // The sum lies in [0, 1 - 2^-n]; stretch it to the whole square.
        const double stretch = 1.0 / (1.0 - std::ldexp(1.0, -n));
        // For key "12" the sum is (0.25, 0) + (0.25, 0.25) = (0.5, 0.25), as disc 1 on tower 1 has
        // exchanged corners 2 and 3; stretched by 4/3 it lies at (0.67, 0.33).
        add(g, key, {p.x * stretch, p.y * stretch});
    }
    // A move: the smallest disc on a tower goes to another where it is smaller than the top.
    for (size_t id = 0; id < g.size(); ++id) {
        const std::string& key = g.keys[id];
        for (int d = 0; d < n; ++d) {
            const char from = key[static_cast<size_t>(d)];
            bool top = true;
            // Later characters are smaller discs, so any of them on the same tower lies above d.
            // In "112" disc 1 is covered by disc 2, while disc 2 is free to go to tower 3 but not
            // to tower 2, where disc 3 lies.
            for (int e = d + 1; e < n && top; ++e) top = key[static_cast<size_t>(e)] != from;
            if (!top) continue;
            for (char to = '1'; to <= '3'; ++to) {
                if (to == from) continue;
                bool free = true;
                for (int e = d + 1; e < n && free; ++e) free = key[static_cast<size_t>(e)] != to;
                if (!free) continue;
                std::string other = key;
                other[static_cast<size_t>(d)] = to;
                connect(g, static_cast<int>(id), g.find(other));
            }
        }
    }
    return g;
}

StateGraph limitedGraph(const LimitedPosition& goal, int16_t nrDiscs, const Rules& rules, size_t limit) {
    StateGraph g;
    std::vector<LimitedPosition> positions{goal};
    std::vector<int> distance{0};
    add(g, buildLimitedState(goal), {});
    // The list serves as the queue, and its indices equal the graph's ids because both grow
    // together. Positions therefore come in order of distance, and distance[at] + 1 is the fewest
    // moves to a new one.
    for (size_t at = 0; at < positions.size(); ++at) {
        for (int16_t f = 1; f <= 3; ++f) {
            const int16_t d = topDisc(positions[at][f], nrDiscs);
            if (d == 0) continue;
            for (int16_t t = 1; t <= 3; ++t) {
                if (t == f || checkMove(positions[at], nrDiscs, rules, d, f, t)) continue;
                LimitedPosition next = positions[at];
                if (!applyMove(next, d, f, t)) continue;
                const std::string key = buildLimitedState(next);
                int id = g.find(key);
                if (id < 0) {
                    // At the limit new positions are dropped, but the loop goes on so that moves
                    // between positions already kept still become edges.
                    if (g.size() >= limit) continue;
                    id = add(g, key, {});
                    positions.push_back(next);
                    distance.push_back(distance[at] + 1);
                }
                connect(g, static_cast<int>(at), id);
            }
        }
    }
    // Columns by distance, the goal on the right; each column's positions spread evenly.
    const int farthest = *std::max_element(distance.begin(), distance.end());
    std::vector<int> inColumn(static_cast<size_t>(farthest) + 1, 0), placed(inColumn.size(), 0);
    for (int d : distance) ++inColumn[static_cast<size_t>(d)];
    for (size_t id = 0; id < g.size(); ++id) {
        const auto col = static_cast<size_t>(distance[id]);
        // With the goal alone there is no distance to divide by, so it stands in the middle.
        // Otherwise the goal is at x = 1 and the farthest at 0; two positions in a column get y =
        // 0.25 and 0.75.
        g.points[id].x = farthest == 0 ? 0.5 : 1.0 - static_cast<double>(col) / farthest;
        g.points[id].y = (placed[col]++ + 0.5) / inColumn[col];
    }
    return g;
}

}  // namespace puzzle
