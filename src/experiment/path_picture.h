#pragma once
// What the picture of a trial's path shows, without the painting: the puzzle's state
// graph, the shortest path from start to goal, the subject's moves (solve and explore
// mode told apart), start, goal and the trial's counts. The recorder collects the path
// from the trial's events; the window paints each finished trial's picture into
// Output/paths/<subject>_<run start>_trial<k>.png.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/state_graph.h"

namespace pathpicture {

struct Step {
    int from = -1, to = -1;
    bool explore = false;
};

struct Drawing {
    std::string file;  // where the picture goes
    std::shared_ptr<const puzzle::StateGraph> graph;
    std::vector<int> shortest;  // positions of a shortest path from start to goal
    std::vector<Step> steps;    // the subject's moves, in order
    int start = -1, goal = -1;
    std::string title;    // "Subject 7, trial 1 (Hanoi, 5 discs)"
    std::string caption;  // "33 moves: 31 in solve mode, 2 in explore mode; minimum 31"
    bool exploreMode = true;  // the trial could switch to explore mode (its key is shown)
};

// The Hanoi graph of n discs, made once per disc count.
std::shared_ptr<const puzzle::StateGraph> hanoiGraph(int16_t nrDiscs);

// One trial's path as its events give it: the state texts and modes in order.
class Path {
public:
    void start(const std::string& state);
    void add(const std::string& state, bool explore);
    // A recorded event of either experiment: "Start_Trial" begins the path; a move, a mode
    // switch (the return from explore mode) and a new attempt add the position they leave.
    void follow(const std::string& event, const std::string& state, bool explore);
    // The picture of a Hanoi trial; `moves` counts solve and explore moves.
    Drawing hanoi(int16_t nrDiscs, int16_t target, long long solveMoves, int exploreMoves) const;
    // The picture of a London/Veldmoor trial towards `goal` (a state text) on poles of
    // `heights` ("321"); no value when the puzzle has too many positions to be drawn.
    std::optional<Drawing> limited(const std::string& goal, const std::string& heights, int16_t nrDiscs,
                                   const puzzle::Rules& rules, int moves, int minimum) const;

private:
    struct Visit {
        std::string state;
        bool explore = false;
    };
    // Start, goal, shortest path and the moves drawn, from `at`, the graph's position of
    // each visit (-1 for none).
    void trace(Drawing& d, const std::vector<int>& at, int goal) const;

    std::vector<Visit> visits_;
};

// The path of the trial being recorded.
Path& trialPath();

// Pictures waiting to be painted (the trial ended), and the pictures of the run so far.
void queue(Drawing d);
std::vector<Drawing> takeQueued();
std::vector<std::string>& written();
// Pictures that could not be written, each with its reason.
std::vector<std::string>& failed();

}  // namespace pathpicture
