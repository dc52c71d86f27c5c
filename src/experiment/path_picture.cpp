/*
 * Turns the recorded events of one trial into a Drawing: state texts become positions in a puzzle
 * graph, and pairs of successive positions become the steps shown. Events reach a Path through
 * follow, and hanoi or limited then reads the collected visits without changing them. Both end in
 * trace, which fills in start, goal, shortest path and steps. Finished drawings wait in a queue
 * until takeQueued hands them over; the queue, the trial's path and the two result lists are
 * statics that live as long as the program.
 */
#include "experiment/path_picture.h"

#include <map>

#include "puzzle/goals.h"
#include "puzzle/state_text.h"

namespace pathpicture {

namespace {

std::vector<Drawing>& queued() {
    static std::vector<Drawing> drawings;
    return drawings;
}

}  // namespace

std::shared_ptr<const puzzle::StateGraph> hanoiGraph(int16_t nrDiscs) {
    static std::map<int16_t, std::shared_ptr<const puzzle::StateGraph>> made;
    // The lookup inserts a null pointer for a disc count not seen before, which the next line
    // fills; later calls share that same graph.
    auto& g = made[nrDiscs];
    if (!g) g = std::make_shared<const puzzle::StateGraph>(puzzle::hanoiGraph(nrDiscs));
    return g;
}

// Assigning replaces all earlier visits, so nothing of the previous trial stays in the path.
void Path::start(const std::string& state) { visits_ = {{state, false}}; }

void Path::add(const std::string& state, bool explore) { visits_.push_back({state, explore}); }

void Path::follow(const std::string& event, const std::string& state, bool explore) {
    if (event == "Start_Trial") start(state);
    else if (event == "Move_to_new_State" || event == "pragmatic_>_epistemic" || event == "epistemic_>_pragmatic" ||
             event == "Attempt_Restarted")
        add(state, explore);
}

Path& trialPath() {
    static Path p;
    return p;
}

// Entry k of `at` must belong to entry k of visits_, because a step takes its mode from the visit
// it arrives at.
void Path::trace(Drawing& d, const std::vector<int>& at, int goal) const {
    const puzzle::StateGraph& g = *d.graph;
    if (!at.empty()) d.start = at.front();
    d.goal = goal;
    d.shortest = g.shortestPath(d.start, d.goal);
    // Only a step between neighbours is a move; anything else is a jump and not drawn.
    for (size_t k = 1; k < at.size(); ++k)
        if (g.adjacent(at[k - 1], at[k])) d.steps.push_back({at[k - 1], at[k], visits_[k].explore});
}

Drawing Path::hanoi(int16_t n, int16_t target, long long solveMoves, int exploreMoves) const {
    Drawing d;
    d.graph = hanoiGraph(n);
    const puzzle::StateGraph& g = *d.graph;
    std::vector<int> at;
    for (const Visit& v : visits_) {
        const puzzle::HanoiReading r = puzzle::readHanoiState(v.state, n, puzzle::HanoiPosition{});
        // An unreadable state still gets its entry, -1, so that `at` stays as long as visits_.
        at.push_back(r.ok() ? g.find(puzzle::hanoiKey(r.state.towers, n)) : -1);
    }
    // A return to where exploring began is a jump, not a move: nothing is drawn for it.
    trace(d, at, g.find(std::string(static_cast<size_t>(n), static_cast<char>('0' + target))));
    // The caption's counts come from the caller, not from the steps drawn. With 31 solve moves and
    // no explore moves on 5 discs it reads "31 moves; minimum 31".
    const long long all = solveMoves + exploreMoves;
    d.caption = std::to_string(all) + (all == 1 ? " move" : " moves");
    if (exploreMoves > 0)
        d.caption += ": " + std::to_string(solveMoves) + " in solve mode, " + std::to_string(exploreMoves) +
                     " in explore mode";
    d.caption += "; minimum " + std::to_string(puzzle::hanoiMinimum(n));
    return d;
}

std::optional<Drawing> Path::limited(const std::string& goal, const std::string& heights, int16_t n,
                                     const puzzle::Rules& rules, int moves, int minimum) const {
    puzzle::LimitedPosition poles{};
    // Poles are numbered from 1, the text from 0: "321" gives poles 1, 2 and 3 the heights 3, 2
    // and 1. A shorter text leaves the remaining poles as initialised.
    for (size_t t = 1; t <= 3 && t <= heights.size(); ++t) poles[t].Height = static_cast<int16_t>(heights[t - 1] - '0');
    const auto goalReading = puzzle::readLimitedState(goal, poles);
    if (!goalReading) return std::nullopt;
    constexpr size_t MostPositions = 5000;
    auto graph = std::make_shared<const puzzle::StateGraph>(
        puzzle::limitedGraph(goalReading->towers, n, rules, MostPositions));
    // Reaching the cap counts as too large, since a graph cut off there could lack positions; 4999
    // positions are still drawn.
    if (graph->size() >= MostPositions) return std::nullopt;
    Drawing d;
    d.graph = graph;
    d.exploreMode = false;  // a London/Veldmoor trial is played in solve mode only
    std::vector<int> at;
    for (const Visit& v : visits_) {
        const auto r = puzzle::readLimitedState(v.state, poles);
        at.push_back(r ? graph->find(puzzle::buildLimitedState(r->towers)) : -1);
    }
    // A new attempt puts the problem back at its start: a jump, not drawn. The graph grows
    // from the goal.
    trace(d, at, 0);
    d.caption = std::to_string(moves) + (moves == 1 ? " move" : " moves") + "; minimum " + std::to_string(minimum);
    return d;
}

void queue(Drawing d) { queued().push_back(std::move(d)); }

std::vector<Drawing> takeQueued() {
    std::vector<Drawing> out;
    // Swapping with the empty list clears the queue in the same step, so each drawing is handed
    // out once.
    out.swap(queued());
    return out;
}

std::vector<std::string>& written() {
    static std::vector<std::string> files;
    return files;
}

std::vector<std::string>& failed() {
    static std::vector<std::string> reasons;
    return reasons;
}

}  // namespace pathpicture
