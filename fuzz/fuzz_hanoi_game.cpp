// Arbitrary sequences of the Hanoi game's and its twin's commands, as a user could give
// them through the window: typed interfaces, presses and releases on the towers, modes and
// history, copy and paste, typed state texts, random states and moves, demonstrations,
// levels and options, with the clock and random draws driven by the input. No crash, no
// hang, no undefined behaviour, and after every command the game still holds together:
// counters in their ranges, slot tags that follow the tower records, one mode.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/fakes.h"
#include "base/global_settings.h"
#include "game/hanoi_game.h"
#include "game/hanoi_twin_game.h"

namespace {

// Reads the input from the front; past its end every read answers 0.
class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    int below(int n) { return byte() % n; }
    int16_t small() { return static_cast<int16_t>(below(16) - 3); }  // -3 .. 12
    int twips() { return (byte() << 8 | byte()) % 12000 - 500; }
    std::string text() {
        const int length = below(40);
        std::string s;
        for (int i = 0; i < length; ++i) s += static_cast<char>(byte());
        return s;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// Draws from the input as long as it lasts, then from a fixed sequence, so that random
// moves and states always find their way.
class InputRandom : public platform::Random {
public:
    explicit InputRandom(Input& in) : in_(in) {}
    double next() override {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL + in_.byte();
        return static_cast<double>(state_ >> 11) / 9007199254740992.0;
    }
    void reseed() override {}

private:
    Input& in_;
    uint64_t state_ = 88172645463325252ULL;
};

struct NullRecorder : TrialRecorder {
    void trialEvent(const std::string&, const std::string&, const std::string&, const std::string&, double,
                    const FieldValue&) override {}
    void moveGroups(const std::string&, const std::string&, const std::string&, double, int16_t) override {}
    void trialOpened(int16_t) override {}
    void trialSolved(const TrialResult&) override {}
    void trialClosed() override {}
};

void fail(const char* what) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

// A position reached by moves alone (no typed state text): every disc once, a larger disc
// never on a smaller one, nothing above a tower's top.
void checkReachable(const PlainHanoiGame& g) {
    int seen[11] = {};
    for (int t = 1; t <= 3; ++t) {
        const puzzle::HanoiTower& tower = g.towers()[t];
        for (int k = 1; k <= HanoiGame::SlotsPerTower; ++k) {
            const int16_t d = tower.Slot[k];
            if (k > tower.Count) {
                if (d != 0) fail("disc above the top");
                continue;
            }
            if (d < 1 || d > g.nrDiscs()) fail("no such disc on a tower");
            ++seen[d];
            if (k > 1 && tower.Slot[k - 1] > d) fail("larger disc on a smaller one");
        }
    }
    for (int d = 1; d <= g.nrDiscs(); ++d)
        if (seen[d] != 1) fail("a disc missing or twice");
    if (g.discLifted() && g.topDisc(g.fromTower()) != g.selectedDisc()) fail("held disc not on its tower");
}

// What must hold after every command.
void check(const PlainHanoiGame& g) {
    if (g.nrDiscs() < 2 || g.nrDiscs() > 10) fail("disc count");
    if (g.devMode() != WorkMode::pragmatic && g.devMode() != WorkMode::epistemic) fail("mode");
    if (g.moves() < 0 || g.eTotal() < 0 || g.errorLifts() < 0 || g.errorDrops() < 0) fail("counter below 0");
    if (const auto* main = dynamic_cast<const HanoiGame*>(&g); main && main->trial().eSwitches() < 0) fail("counter below 0");
    if (g.pCount() < 0 || g.trace().eCount < 0 || g.trace().eCount > g.trace().eCurrentMax) fail("history index");
    if (static_cast<int>(g.view.DiscSpace.size()) != 3 * HanoiGame::SlotsPerTower + 1) fail("slot count");
    for (int t = 1; t <= 3; ++t) {
        const puzzle::HanoiTower& tower = g.towers()[t];
        if (tower.Count < 0 || tower.Count > HanoiGame::SlotsPerTower) fail("tower count");
        // The tags follow the tower records: the disc of each position up to Count, "0" above.
        for (int k = 1; k <= HanoiGame::SlotsPerTower; ++k) {
            const std::string& tag = g.view.DiscSpace[k + HanoiGame::SlotsPerTower * (t - 1)].tag;
            const std::string expected = k <= tower.Count ? std::to_string(tower.Slot[k]) : "0";
            if (tag != expected) fail("slot tag");
        }
    }
    if (g.sourceTower() < 1 || g.sourceTower() > 3 || g.targetTower() < 1 || g.targetTower() > 3) fail("problem towers");
}

void setBox(PlainHanoiGame& g, const char* box, const std::string& text) { g.view.text[box] = text; }

// What a command did to the position: moves only, a position typed in, or a fresh start.
enum class Position { Moved, Typed, Fresh };

Position command(PlainHanoiGame& g, Input& in, platform::FakeClock& clock) {
    // The Hanoi window's own commands; a twin has none of them.
    auto* const main = dynamic_cast<HanoiGame*>(&g);
    const int op = in.below(40);
    // FUZZ_TRACE=1 names each command and the state it leaves, to follow a finding.
    if (std::getenv("FUZZ_TRACE")) std::fprintf(stderr, "command %d on %s\n", op, g.stateText().c_str());
    switch (op) {
    case 0: g.Move(in.small(), in.small(), in.small()); break;
    case 1: g.Puzzle_Down(in.twips(), in.twips()); break;
    case 2: g.Puzzle_Up(in.twips(), in.twips()); break;
    case 3: g.Puzzle_Move(in.twips(), in.twips()); break;
    case 4: g.DiscSpace_Down(1 + in.below(3 * HanoiGame::SlotsPerTower), in.twips()); break;
    case 5: g.DiscSpace_Up(1 + in.below(3 * HanoiGame::SlotsPerTower), in.twips()); break;
    case 6: g.Pole_Down(1 + in.below(3), in.twips()); break;
    case 7: g.Pole_Up(1 + in.below(3), in.twips()); break;
    case 8: g.lbl_zone_Click(1 + in.below(3)); break;
    case 9: g.lbl_zone_Move(1 + in.below(3)); break;
    case 10:
        setBox(g, "txtSyntax", in.text());
        g.cmdDo_Click();
        break;
    case 11:
        setBox(g, "txtDisc", in.text());
        setBox(g, "txtFrom", in.text());
        setBox(g, "txtTo", in.text());
        g.cmdDoIt_Click();
        break;
    case 12:
        setBox(g, "txt_d1", in.text());
        setBox(g, "txt_t2", in.text());
        g.cmdOK_Click();
        break;
    case 13:
        setBox(g, "txtt1", in.text());
        setBox(g, "txtt2", in.text());
        g.cmdPronto_Click();
        break;
    case 14:
        setBox(g, "txtSyntax_tt", in.text());
        g.cmdExecute_Click();
        break;
    case 15: g.switchToExplore(); break;
    case 16: g.switchToSolve(); break;
    case 17:
        switch (in.below(4)) {
        case 0: g.cmdbb_Click(); break;
        case 1: g.cmdb_Click(); break;
        case 2: g.cmdf_Click(); break;
        default: g.cmdff_Click(); break;
        }
        break;
    case 18: {
        const int keys[] = {16, 37, 39, 46};
        const int key = keys[in.below(4)];
        if (in.below(2)) g.keyDown(key, in.below(3));
        else g.keyUp(key, in.below(3));
        break;
    }
    case 19: g.mCopyCurrentState_Click(); break;
    case 20: g.mRestoreCopiedState_Click(); break;
    case 21:
        // A state text of the game's own form with some of its characters changed.
        if (in.below(2)) {
            std::string state = g.stateText();
            for (int i = in.below(4); i > 0 && !state.empty(); --i)
                state[static_cast<size_t>(in.byte()) % state.size()] = static_cast<char>('0' + in.below(11));
            setBox(g, "txtState", state);
        } else {
            setBox(g, "txtState", in.text());
        }
        g.cmdTranslate_Click();
        return Position::Typed;
    case 22: g.Random_State(); return Position::Fresh;
    case 23: g.Random_Moves(in.below(40)); break;
    case 24:
        setBox(g, "txtRndNr", in.below(2) ? in.text() : std::to_string(in.below(30)));
        g.cmdInitiate_Click();
        break;
    case 25:
        if (!main) break;
        main->Level(static_cast<int16_t>(2 + in.below(9)));
        return Position::Fresh;
    case 26:
        if (!main) break;
        main->New_Game();
        return Position::Fresh;
    case 27: {
        // A demonstration, stepped as the window's timer would, perhaps cut short.
        g.watchSolution(in.below(11));
        for (int steps = 50 + in.byte() * 4; steps > 0 && g.demoRunning() && g.demoStep(); --steps) {}
        if (g.demoRunning()) g.stopDemonstration();
        break;
    }
    case 28:
        switch (in.below(3)) {
        case 0: g.mDiscsNormal_Click(); break;
        case 1: g.mDiscsNumbered_Click(); break;
        default:
            if (main) main->mFive_discriminable_discs_Click();
            break;
        }
        break;
    case 29: g.mToggleEpistemicMode_Click(); break;
    case 30:
        if (in.below(2)) g.mCommonInterface_Click();
        else g.mDifferentInterfaces_Click();
        break;
    case 31:
        if (in.below(2)) g.cmdEnableObjects_Click();
        else g.cmdDisableObjects_Click();
        break;
    case 32:
        if (in.below(2)) g.optEnabled_Click();
        else g.optDisabled_Click();
        break;
    case 33: clock.advance(in.byte() * 0.37 + in.below(2) * 3600.0); break;
    case 34: g.Timer1_Timer(); break;
    case 35: {
        const char* modes[] = {"default", "random", "set", "preset"};
        if (main) main->setSourceTargetMode(modes[in.below(4)]);
        break;
    }
    case 36:
        if (!main) break;
        switch (in.below(3)) {
        case 0: main->OptionMovesAndTime_Click(); break;
        case 1: main->OptionMovesOnly_Click(); break;
        default:
            setBox(g, "txtTime_Cost_Factor", in.text());
            main->Read_Time_Cost_Factor();
            break;
        }
        break;
    case 37: g.setIndicateDisc(in.below(2)); break;
    case 38:
        if (in.below(2)) {
            if (main) main->mMenus_Click();
        }
        else if (in.below(2)) g.mSoundsOn_Click();
        else g.mSoundsOff_Click();
        break;
    default:
        if (main) main->Write_Twin_HandOver();
        break;
    }
    return Position::Moved;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    platform::Fakes fakes;
    InputRandom random(in);
    platform::Use<platform::Random> useRandom(random);
    // Typed answers to the input boxes ("set" towers), then cancelled boxes.
    for (int i = in.below(4); i > 0; --i) fakes.dialogs.answers.push_back(std::to_string(in.below(5)));

    resetSettings();
    GlobalSettings& s = settings();
    s.nr_discs = std::to_string(2 + in.below(9));
    s.Running_mode = in.below(4) == 0 ? "Experiment" : "Test";
    s.Sounds_On = -1;
    s.Group_Device = static_cast<int16_t>(1 + in.below(2));
    s.Group_Instruction = static_cast<int16_t>(1 + in.below(2));
    s.Nr_of_Trials = 6;
    s.Practice_Over = static_cast<int16_t>(in.below(2) ? -1 : 0);
    if (in.below(2)) {
        s.Source_Sequence = {3, 1, 2, 3, 1, 2, 3};
        s.Target_Sequence = {2, 3, 1, 1, 2, 3, 2};
        s.Help_Sequence = {1, 2, 3, 2, 3, 1, 1};
    }
    NullRecorder recorder;

    std::unique_ptr<PlainHanoiGame> game;
    const bool twin = in.below(3) == 0;
    if (twin) {
        // The twin opens from what a Hanoi game hands over.
        HanoiGame main;
        main.setRecorder(&recorder);
        main.openWindow();
        main.Write_Twin_HandOver();
        auto twin = std::make_unique<HanoiTwinGame>();
        twin->Form_Load();
        game = std::move(twin);
    } else {
        auto main = std::make_unique<HanoiGame>();
        main->setRecorder(&recorder);
        main->openWindow();
        game = std::move(main);
    }
    check(*game);
    // A twin cannot read a 10-disc state text: it shows empty towers until a state is set.
    bool reachable = !(twin && game->nrDiscs() == 10);
    for (int commands = 0; !in.done() && commands < 200; ++commands) {
        switch (command(*game, in, fakes.clock)) {
        case Position::Typed: reachable = false; break;
        case Position::Fresh: reachable = true; break;
        case Position::Moved: break;
        }
        check(*game);
        if (reachable) checkReachable(*game);
    }
    return 0;
}
