#include "puzzle/solver.h"

#include <array>
#include <utility>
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

// The inner loop of the searches reads and writes slots through raw pointers, where the
// standard library's index checks would slow every search down: each slot index there
// is 1..kSlots, by its loop or as the Count of a move just made.
template <class Tower>
void unpack(uint64_t word, Tower& tower) {
    tower.Count = static_cast<int16_t>(word & kNibble);
    int16_t* const slot = tower.Slot.data();
    for (int s = 1; s <= Tower::kSlots; ++s) slot[s] = static_cast<int16_t>((word >> (4 * s)) & kNibble);
}

// The packed word after a move changed the tower's Count and its slot s.
template <class Tower>
uint64_t repack(uint64_t word, const Tower& tower, int16_t s) {
    word = (word & ~kNibble & ~(kNibble << (4 * s))) | static_cast<uint64_t>(tower.Count);
    return word | static_cast<uint64_t>(tower.Slot.data()[s]) << (4 * s);
}

// Bits of slots first..last of a packed tower.
uint64_t slotMask(int first, int last) {
    uint64_t mask = 0;
    for (int s = first; s <= last; ++s) mask |= kNibble << (4 * s);
    return mask;
}

bool same(const Key& a, const Key& b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

// The positions one legal move away from a position: at most one per from- and to-tower.
struct Successors {
    std::array<Key, 9> keys;
    int count = 0;
    const Key* begin() const { return keys.data(); }
    const Key* end() const { return keys.data() + count; }
};

// The moves of a position, by the rules of its window.
template <class Tower>
class Mover {
public:
    Mover(const Position<Tower>& shape, int16_t nrDiscs, const Rules& rules)
        : shape_(shape), nrDiscs_(nrDiscs), rules_(rules) {}

    // Every position one legal move away that differs from key. They are gathered
    // before the caller looks any up, so that the look-ups of one position's moves
    // overlap. Each move is made on the position itself and taken back after its key is
    // read: a move changes towers f and t only.
    Successors successors(const Key& key) const {
        Successors out;
        Key* const next = out.keys.data();  // at most 3 x 3 moves are made
        Position<Tower> towers = unpacked(key);
        for (int16_t f = 1; f <= 3; ++f) {
            const int16_t d = topDisc(towers[f], nrDiscs_);
            if (d == 0) continue;
            const int16_t fromCount = towers[f].Count;
            for (int16_t t = 1; t <= 3; ++t) {
                // onto its own tower a disc lands where it was unless it sat above Count
                if (t == f && towers[f].Slot[fromCount] == d) continue;
                if (failedCheck(towers, nrDiscs_, rules_, d, f, t) != Legal) continue;
                const Tower from = towers[f], to = towers[t];
                if (!applyMove(towers, d, f, t)) continue;
                // a move changes the top slot of f and the new top slot of t only
                Key nextKey = key;
                nextKey[f - 1] = repack(nextKey[f - 1], towers[f], fromCount);
                nextKey[t - 1] = repack(nextKey[t - 1], towers[t], towers[t].Count);
                towers[t] = to;
                towers[f] = from;
                if (!same(nextKey, key)) next[out.count++] = nextKey;
            }
        }
        return out;
    }

    Position<Tower> unpacked(const Key& key) const {
        Position<Tower> towers = shape_;  // keeps the heights, which moves never change
        for (int16_t t = 1; t <= 3; ++t) unpack(key[t - 1], towers[t]);
        return towers;
    }

private:
    Position<Tower> shape_;
    int16_t nrDiscs_;
    Rules rules_;
};

// The positions met so far, for any position: an open-addressing set of keys.
class HashedSet {
public:
    HashedSet() : table_(1u << 12, kFree) {}

    // Adds the key when new; false when it was met before.
    bool insert(const Key& key) {
        for (size_t slot = hash(key) & (table_.size() - 1);; slot = (slot + 1) & (table_.size() - 1)) {
            if (same(table_[slot], key)) return false;
            if (table_[slot][0] == kFree[0]) {
                table_[slot] = key;
                if (++size_ * 2 > table_.size()) grow();
                return true;
            }
        }
    }

private:
    static constexpr Key kFree{~0ull, 0, 0};  // no tower packs to all ones

    static size_t hash(const Key& key) {
        uint64_t h = key[0] ^ (key[1] * 0x9E3779B97F4A7C15ull) ^ (key[2] * 0xC2B2AE3D27D4EB4Full);
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        return static_cast<size_t>(h);
    }

    void grow() {
        std::vector<Key> old(table_.size() * 2, kFree);
        old.swap(table_);
        for (const Key& key : old) {
            if (key[0] == kFree[0]) continue;
            size_t slot = hash(key) & (table_.size() - 1);
            while (table_[slot][0] != kFree[0]) slot = (slot + 1) & (table_.size() - 1);
            table_[slot] = key;
        }
    }

    std::vector<Key> table_;
    size_t size_ = 0;
};

// A number for every regular position (discs 1..n once each, gapless stacks) of up to
// eight discs: the order of the discs read from A to C, and the counts of A and B. The
// numbers are few enough for a table of them to stay in cache.
class Numbering {
public:
    static constexpr int16_t kMaxDiscs = 8;

    explicit Numbering(int16_t nrDiscs) : n_(nrDiscs) {}

    size_t size() const {
        size_t size = 1;
        for (int k = 2; k <= n_; ++k) size *= static_cast<size_t>(k);
        return size * static_cast<size_t>((n_ + 1) * (n_ + 1));
    }

    size_t number(const Key& key) const {
        unsigned unread = (1u << (n_ + 1)) - 2;  // discs 1..n
        size_t rank = 0;
        int left = n_;
        for (const uint64_t word : key) {
            const int count = static_cast<int>(word & kNibble);
            for (int s = 1; s <= count; ++s, --left) {
                const unsigned disc = static_cast<unsigned>((word >> (4 * s)) & kNibble);
                rank = rank * static_cast<size_t>(left) + ones(unread & ((1u << disc) - 1));
                unread &= ~(1u << disc);
            }
        }
        const size_t side = static_cast<size_t>(n_ + 1);
        return (rank * side + (key[0] & kNibble)) * side + (key[1] & kNibble);
    }

private:
    // Set bits of a 9-bit mask, without a library call.
    static size_t ones(unsigned x) {
        x = x - ((x >> 1) & 0x5555u);
        x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
        x = (x + (x >> 4)) & 0x0F0Fu;
        return (x + (x >> 8)) & 0x1Fu;
    }

    int16_t n_;
};

// The regular positions met so far: one bit per numbered position.
class DenseSet {
public:
    explicit DenseSet(int16_t nrDiscs) : numbering_(nrDiscs), bits_(numbering_.size() / 64 + 1, 0) {}

    bool insert(const Key& key) {
        const size_t index = numbering_.number(key);
        const uint64_t bit = 1ull << (index % 64);
        uint64_t& word = bits_[index / 64];
        if (word & bit) return false;
        word |= bit;
        return true;
    }

private:
    Numbering numbering_;
    std::vector<uint64_t> bits_;
};

// Breadth-first search from one position. Every position met is kept once in `keys`,
// in order of distance; `Seen` tells repeats.
template <class Tower, class Seen>
class Search {
public:
    Search(const Position<Tower>& start, int16_t nrDiscs, const Rules& rules, Seen seen)
        : mover_(start, nrDiscs, rules), seen_(std::move(seen)) {
        const Key key{pack(start[1]), pack(start[2]), pack(start[3])};
        seen_.insert(key);
        keys_.push_back(key);
    }

    // Distance to the first position that meets isGoal, -1 when none is reachable.
    // Without a goal it runs to the end and leaves the last distance in depth().
    template <class Goal>
    int run(Goal isGoal) {
        if (isGoal(keys_[0])) return 0;
        size_t levelStart = 0;
        depth_ = 0;
        bool found = false;
        while (!found) {
            const size_t levelEnd = keys_.size();
            for (size_t i = levelStart; i < levelEnd && !found; ++i) {
                for (const Key& next : mover_.successors(keys_[i])) {
                    if (!seen_.insert(next)) continue;
                    keys_.push_back(next);
                    if ((found = isGoal(next))) break;
                }
            }
            if (keys_.size() == levelEnd) return -1;
            levelStart = levelEnd;
            lastLevel_ = levelStart;
            ++depth_;
        }
        return depth_;
    }

    int depth() const { return depth_; }
    Position<Tower> lastReached() const { return mover_.unpacked(keys_[lastLevel_]); }

private:
    Mover<Tower> mover_;
    Seen seen_;
    std::vector<Key> keys_;
    size_t lastLevel_ = 0;
    int depth_ = 0;
};

// Breadth-first search from both ends at once, a level at a time from the smaller
// front, for regular positions where every move is undone by a move back. Each
// numbered position remembers which end reached it and how far it was.
class MeetSearch {
public:
    MeetSearch(const LimitedPosition& shape, int16_t nrDiscs, const Rules& rules)
        : mover_(shape, nrDiscs, rules), numbering_(nrDiscs), mark_(numbering_.size(), 0) {}

    int run(const Key& start, const Key& goal) {
        if (same(start, goal)) return 0;
        std::array<std::vector<Key>, 2> front{std::vector<Key>{start}, std::vector<Key>{goal}};
        std::array<int, 2> depth{0, 0};
        mark_[numbering_.number(start)] = mark(0, 0);
        mark_[numbering_.number(goal)] = mark(1, 0);
        std::vector<Key> next;
        while (!front[0].empty() && !front[1].empty()) {
            const int side = front[0].size() <= front[1].size() ? 0 : 1;
            const int reachedDepth = depth[side] + 1;
            const uint32_t reachedMark = mark(side, reachedDepth);
            int best = -1;
            next.clear();
            for (const Key& key : front[side]) {
                for (const Key& reached : mover_.successors(key)) {
                    uint32_t& m = mark_[numbering_.number(reached)];
                    if (m == 0) {
                        m = reachedMark;
                        next.push_back(reached);
                    } else if (sideOf(m) != side) {
                        const int total = reachedDepth + distanceOf(m);
                        if (best < 0 || total < best) best = total;
                    }
                }
            }
            if (best >= 0) return best;
            front[side].swap(next);
            ++depth[side];
        }
        return -1;
    }

private:
    static uint32_t mark(int side, int distance) { return static_cast<uint32_t>(distance + 1) << 1 | side; }
    static int sideOf(uint32_t m) { return static_cast<int>(m & 1); }
    static int distanceOf(uint32_t m) { return static_cast<int>(m >> 1) - 1; }

    Mover<LimitedTower> mover_;
    Numbering numbering_;
    std::vector<uint32_t> mark_;
};

// Moves keep a regular London/Veldmoor position regular: the capacity rule holds
// there, so a disc only ever lands on the empty slot above a stack.
bool regularLimited(const LimitedPosition& towers, int16_t nrDiscs) {
    if (nrDiscs < 1 || nrDiscs > Numbering::kMaxDiscs) return false;
    unsigned seen = 0;
    int placed = 0;
    for (int16_t t = 1; t <= 3; ++t) {
        const LimitedTower& tower = towers[t];
        if (tower.Height < 0 || tower.Height > LimitedTower::kSlots || tower.Count < 0 || tower.Count > tower.Height)
            return false;
        for (int16_t s = 1; s <= tower.Height; ++s) {
            const int16_t disc = tower.Slot[s];
            if (s > tower.Count) {
                if (disc != 0) return false;
                continue;
            }
            if (disc < 1 || disc > nrDiscs || (seen & (1u << disc))) return false;
            seen |= 1u << disc;
            ++placed;
        }
    }
    return placed == nrDiscs;
}

// Every disc above a larger one: under the size rule such positions are the ones whose
// moves can all be undone.
bool ordered(const LimitedPosition& towers) {
    for (int16_t t = 1; t <= 3; ++t)
        for (int16_t s = 2; s <= towers[t].Count; ++s)
            if (towers[t].Slot[s] < towers[t].Slot[s - 1]) return false;
    return true;
}

// Runs `run` with the smallest set of seen positions that fits the start.
template <class Run>
auto searchLimited(const LimitedPosition& start, int16_t nrDiscs, const Rules& rules, Run run) {
    if (rules.capacityRule && regularLimited(start, nrDiscs)) {
        Search<LimitedTower, DenseSet> search(start, nrDiscs, rules, DenseSet(nrDiscs));
        return run(search);
    }
    Search<LimitedTower, HashedSet> search(start, nrDiscs, rules, HashedSet());
    return run(search);
}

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
    Search<HanoiTower, HashedSet> search(towers, nrDiscs, Rules::hanoiWindow(), HashedSet());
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
    // A goal of the same discs, where every move can be undone, is met halfway.
    LimitedPosition target = start;
    for (int16_t t = 1; t <= 3; ++t) {
        for (int16_t s = 1; s <= target[t].Height; ++s) target[t].Slot[s] = goal[t].Slot[s];
        target[t].Count = goal[t].Count;
    }
    if (rules.capacityRule && regularLimited(start, nrDiscs) && regularLimited(target, nrDiscs) &&
        (!rules.sizeRule || (ordered(start) && ordered(target)))) {
        const Key from{pack(start[1]), pack(start[2]), pack(start[3])};
        const Key to{pack(target[1]), pack(target[2]), pack(target[3])};
        return MeetSearch(start, nrDiscs, rules).run(from, to);
    }
    return searchLimited(start, nrDiscs, rules, [&](auto& search) {
        return search.run([&](const Key& key) {
            return (key[0] & masks[0]) == goalKey[0] && (key[1] & masks[1]) == goalKey[1] &&
                   (key[2] & masks[2]) == goalKey[2];
        });
    });
}

Farthest limitedFarthest(const LimitedPosition& from, int16_t nrDiscs, const Rules& rules) {
    if (!packable(from)) return {from, 0};
    return searchLimited(from, nrDiscs, rules, [](auto& search) {
        search.run([](const Key&) { return false; });
        return Farthest{search.lastReached(), search.depth()};
    });
}

}  // namespace puzzle
