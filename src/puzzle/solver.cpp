#include "puzzle/solver.h"

#include <array>
#include <vector>

namespace puzzle {

namespace {

// A position packed into one word per tower: Count in bits 0..3, slot s in bits 4s..4s+3.
using Key = std::array<uint64_t, 3>;
constexpr uint64_t kNibble = 15;

template <class Tower>
bool packable(const Position<Tower>& towers) {
    for (int16_t t = 1; t <= 3; ++t) {
        if (towers[t].Count < 0 || towers[t].Count > Tower::kSlots) return false;
        for (int16_t s = 1; s <= Tower::kSlots; ++s)
            if (towers[t].Slot[s] < 0 || towers[t].Slot[s] > static_cast<int16_t>(kNibble)) return false;
    }
    return true;
}

template <class Tower>
uint64_t pack(const Tower& tower) {
    uint64_t word = static_cast<uint64_t>(tower.Count);
    for (int16_t s = 1; s <= Tower::kSlots; ++s) word |= static_cast<uint64_t>(tower.Slot[s]) << (4 * s);
    return word;
}

template <class Tower>
void unpack(uint64_t word, Tower& tower) {
    tower.Count = static_cast<int16_t>(word & kNibble);
    for (int16_t s = 1; s <= Tower::kSlots; ++s) tower.Slot[s] = static_cast<int16_t>((word >> (4 * s)) & kNibble);
}

// Bits of slots first..last of a packed tower.
uint64_t slotMask(int first, int last) {
    uint64_t mask = 0;
    for (int s = first; s <= last; ++s) mask |= kNibble << (4 * s);
    return mask;
}

// Breadth-first search over packed positions. Every position met is kept once in
// `keys`, in order of distance; an open-addressing table of indexes into `keys` finds
// repeats without storing them twice.
template <class Tower>
class Search {
public:
    Search(const Position<Tower>& start, int16_t nrDiscs, const Rules& rules)
        : shape_(start), nrDiscs_(nrDiscs), rules_(rules) {
        table_.assign(1u << 12, 0);
        insert({pack(start[1]), pack(start[2]), pack(start[3])});
    }

    // Distance to the first position that meets isGoal, -1 when none is reachable.
    // Without a goal it runs to the end and leaves the last distance in depth().
    template <class Goal>
    int run(Goal isGoal) {
        if (isGoal(keys_[0])) return 0;
        size_t levelStart = 0;
        depth_ = 0;
        while (levelStart < keys_.size()) {
            const size_t levelEnd = keys_.size();
            for (size_t i = levelStart; i < levelEnd; ++i) {
                const Key key = keys_[i];
                Position<Tower> towers = shape_;
                for (int16_t t = 1; t <= 3; ++t) unpack(key[t - 1], towers[t]);
                for (int16_t f = 1; f <= 3; ++f) {
                    const int16_t d = topDisc(towers[f], nrDiscs_);
                    if (d == 0) continue;
                    for (int16_t t = 1; t <= 3; ++t) {
                        if (failedCheck(towers, nrDiscs_, rules_, d, f, t) != Legal) continue;
                        Position<Tower> next = towers;
                        if (!applyMove(next, d, f, t)) continue;
                        Key nextKey = key;
                        nextKey[f - 1] = pack(next[f]);
                        nextKey[t - 1] = pack(next[t]);
                        if (nextKey == key || !insert(nextKey)) continue;
                        if (isGoal(nextKey)) return depth_ + 1;
                    }
                }
            }
            if (keys_.size() == levelEnd) break;
            levelStart = levelEnd;
            lastLevel_ = levelStart;
            ++depth_;
        }
        return -1;
    }

    int depth() const { return depth_; }
    Position<Tower> lastReached() const {
        Position<Tower> towers = shape_;
        for (int16_t t = 1; t <= 3; ++t) unpack(keys_[lastLevel_][t - 1], towers[t]);
        return towers;
    }

private:
    static size_t hash(const Key& key) {
        uint64_t h = key[0] * 0x9E3779B97F4A7C15ull;
        h ^= (key[1] + (h >> 29)) * 0xBF58476D1CE4E5B9ull;
        h ^= (key[2] + (h >> 31)) * 0x94D049BB133111EBull;
        return static_cast<size_t>(h ^ (h >> 32));
    }

    // Adds the key when new; false when it was met before.
    bool insert(const Key& key) {
        const size_t mask = table_.size() - 1;
        for (size_t slot = hash(key) & mask;; slot = (slot + 1) & mask) {
            const uint32_t entry = table_[slot];
            if (entry == 0) {
                keys_.push_back(key);
                table_[slot] = static_cast<uint32_t>(keys_.size());
                if (keys_.size() * 2 > table_.size()) grow();
                return true;
            }
            if (keys_[entry - 1] == key) return false;
        }
    }

    void grow() {
        table_.assign(table_.size() * 2, 0);
        const size_t mask = table_.size() - 1;
        for (size_t i = 0; i < keys_.size(); ++i) {
            size_t slot = hash(keys_[i]) & mask;
            while (table_[slot] != 0) slot = (slot + 1) & mask;
            table_[slot] = static_cast<uint32_t>(i + 1);
        }
    }

    Position<Tower> shape_;  // keeps the heights, which moves never change
    int16_t nrDiscs_;
    Rules rules_;
    std::vector<Key> keys_;
    std::vector<uint32_t> table_;
    size_t lastLevel_ = 0;
    int depth_ = 0;
};

}  // namespace

bool isRegularHanoi(const HanoiPosition& towers, int16_t nrDiscs) {
    if (nrDiscs < 0 || nrDiscs > HanoiTower::kSlots) return false;
    std::array<bool, HanoiTower::kSlots + 1> seen{};
    int placed = 0;
    for (int16_t t = 1; t <= 3; ++t) {
        const HanoiTower& tower = towers[t];
        if (tower.Count < 0 || tower.Count > nrDiscs) return false;
        for (int16_t p = 1; p <= nrDiscs; ++p) {
            const int16_t disc = tower.Slot[p];
            if (p > tower.Count) {
                if (disc != 0) return false;
                continue;
            }
            if (disc < 1 || disc > nrDiscs || seen[disc] || (p > 1 && disc <= tower.Slot[p - 1])) return false;
            seen[disc] = true;
            ++placed;
        }
    }
    return placed == nrDiscs;
}

int hanoiDistance(const HanoiPosition& towers, int16_t nrDiscs, int16_t targetTower) {
    if (targetTower < 1 || targetTower > 3) return -1;
    if (!isRegularHanoi(towers, nrDiscs)) return hanoiDistanceBySearch(towers, nrDiscs, targetTower);
    std::array<int16_t, HanoiTower::kSlots + 1> towerOf{};
    for (int16_t t = 1; t <= 3; ++t)
        for (int16_t p = 1; p <= towers[t].Count; ++p) towerOf[towers[t].Slot[p]] = t;
    // From the largest disc down: a disc off its tower must go there once, after the
    // smaller ones have gathered on the third tower, which then becomes their tower.
    int moves = 0;
    int16_t wanted = targetTower;
    for (int16_t disc = 1; disc <= nrDiscs; ++disc) {
        if (towerOf[disc] == wanted) continue;
        moves += 1 << (nrDiscs - disc);
        wanted = static_cast<int16_t>(6 - wanted - towerOf[disc]);
    }
    return moves;
}

int hanoiDistanceBySearch(const HanoiPosition& towers, int16_t nrDiscs, int16_t targetTower) {
    if (targetTower < 1 || targetTower > 3 || nrDiscs < 0 || nrDiscs > HanoiTower::kSlots || !packable(towers))
        return -1;
    uint64_t goalWord = 0;
    for (int16_t p = 1; p <= nrDiscs; ++p) goalWord |= static_cast<uint64_t>(p) << (4 * p);
    const uint64_t mask = slotMask(1, nrDiscs);
    const size_t word = static_cast<size_t>(targetTower - 1);
    Search<HanoiTower> search(towers, nrDiscs, Rules::hanoiWindow());
    return search.run([&](const Key& key) { return (key[word] & mask) == goalWord; });
}

int limitedDistance(const LimitedPosition& start, const LimitedPosition& goal, int16_t nrDiscs, const Rules& rules) {
    if (!packable(start) || !packable(goal)) return -1;
    Key masks{}, goalKey{};
    for (int16_t t = 1; t <= 3; ++t) {
        const int16_t height = start[t].Height;
        if (goal[t].Height != height || height < 0 || height > LimitedTower::kSlots) return -1;
        masks[t - 1] = slotMask(1, height);
        goalKey[t - 1] = pack(goal[t]) & masks[t - 1];
    }
    Search<LimitedTower> search(start, nrDiscs, rules);
    return search.run([&](const Key& key) {
        return (key[0] & masks[0]) == goalKey[0] && (key[1] & masks[1]) == goalKey[1] &&
               (key[2] & masks[2]) == goalKey[2];
    });
}

Farthest limitedFarthest(const LimitedPosition& from, int16_t nrDiscs, const Rules& rules) {
    if (!packable(from)) return {from, 0};
    Search<LimitedTower> search(from, nrDiscs, rules);
    search.run([](const Key&) { return false; });
    return {search.lastReached(), search.depth()};
}

}  // namespace puzzle
