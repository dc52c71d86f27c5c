// The five typed interfaces: each works out a disc and two towers and hands them to the
// move procedure, which checks the rules.
#include <cctype>

#include "base/number_forms.h"
#include "game/game_body.h"
#include "puzzle/towers.h"

namespace {
// Boxes whose text is not a whole number are answered in the error line.
const char* const NumbersError = "Syntax Error: Please indicate the Disc and the Towers by their numbers.";
const char* const TowersError = "Syntax Error: Please indicate the Towers by their numbers (1 to 3).";
}  // namespace

int16_t GameBody::towerOfDisc(int16_t d) const {
    const std::string tag = std::to_string(d);
    for (int t = 1; t <= 3; ++t)
        for (int k = 1; k <= traits_.puzzle.slotsPerTower; ++k)
            if (view.DiscSpace[k + traits_.puzzle.slotsPerTower * (t - 1)].tag == tag) return static_cast<int16_t>(t);
    return FromTower;  // not on any slot: the move procedure refuses the disc
}

// Every typed interface names its own disc and towers in the variables a held disc uses,
// so typing ends a lift first.
void GameBody::cmdDo_Click() {
    letGo();
    const std::string text = view.get(key::txtSyntax);
    if (text.empty()) {
        setError("Error: Please enter a command.");
        play("error2.wav");
        return;
    }
    const unsigned char first = static_cast<unsigned char>(text.front());
    const char last = static_cast<char>(std::toupper(static_cast<unsigned char>(text.back())));
    if (first < '0' || first > '9') {
        setError("Syntax Error: Please indicate the Disc to move by its number (1 to " + std::to_string(nrDiscs_) +
                 " ; '0' for '10').");
        play("error0.wav");
        return;
    }
    if (last < 'A' || last > 'C') {
        setError("Syntax Error: Please indicate the target Tower by its letter A-C.");
        play("error0.wav");
        return;
    }
    SelectedDisc = first == '0' ? 10 : static_cast<int16_t>(first - '0');
    ToTower = puzzle::towerNumber(std::string(1, last));
    FromTower = towerOfDisc(SelectedDisc);
    Move(SelectedDisc, FromTower, ToTower);
    setText(key::txtSyntax, "");
    if (view.isEnabled(key::txtSyntax)) view.focus = key::txtSyntax;
}

void GameBody::cmdDoIt_Click() {
    letGo();
    const auto d = wholeFromText(view.get(key::txtDisc));
    const auto f = wholeFromText(view.get(key::txtFrom));
    const auto t = wholeFromText(view.get(key::txtTo));
    if (!d || !f || !t) {
        setError(NumbersError);
        play("error0.wav");
        return;
    }
    SelectedDisc = *d;
    FromTower = *f;
    ToTower = *t;
    Move(SelectedDisc, FromTower, ToTower);
}

void GameBody::cmdOK_Click() {
    letGo();
    const auto d = wholeFromText(view.get(key::txt_d1));
    const auto t = wholeFromText(view.get(key::txt_t2));
    if (!d || !t) {
        setError(NumbersError);
        play("error0.wav");
        return;
    }
    SelectedDisc = *d;
    ToTower = *t;
    FromTower = towerOfDisc(SelectedDisc);
    Move(SelectedDisc, FromTower, ToTower);
}

void GameBody::emptyTowerError(const puzzle::Refusal& refusal, bool recorded) {
    setError(refusal.message);
    if (recorded) recordedRefusal("Error_empty_tower", "Empty tower Error = ");
    play(refusal.sound);
    Redraw_Discs();
}

namespace {

// The towers of "Pronto" and "Execute": the whole numbers of single characters; no
// value when a character is missing or not a number.
std::optional<int16_t> towerOfChar(const std::string& text, bool lastChar) {
    if (text.empty()) return std::nullopt;
    return wholeFromText(std::string(1, lastChar ? text.back() : text.front()));
}

}  // namespace

// "Pronto" and "Execute": two towers, the source's top disc moves; the boxes are emptied
// after a move.
void GameBody::towersCommand(std::optional<int16_t> f, std::optional<int16_t> t,
                             std::initializer_list<ViewKey> boxes, bool recordsEmptyTower) {
    letGo();
    if (!f || !t) {
        setError(TowersError);
        play("error0.wav");
        return;
    }
    FromTower = *f;
    ToTower = *t;
    for (int16_t tower : {FromTower, ToTower}) {
        if (tower < 1 || tower > 3) {
            message("A Tower " + std::to_string(tower) + " does not exist.");
            return;
        }
    }
    SelectedDisc = topDisc(FromTower);
    if (const auto refusal = puzzle::checkLift(SelectedDisc, FromTower)) {
        emptyTowerError(*refusal, recordsEmptyTower);
        return;
    }
    Move(SelectedDisc, FromTower, ToTower);
    for (ViewKey box : boxes) setText(box, "");
}

void GameBody::cmdPronto_Click() {
    towersCommand(towerOfChar(view.get(key::txtt1), true), towerOfChar(view.get(key::txtt2), true), {key::txtt1, key::txtt2},
                  traits_.prontoRecordsEmptyTower);
}

void GameBody::cmdExecute_Click() {
    const std::string text = view.get(key::txtSyntax_tt);
    towersCommand(towerOfChar(text, false), towerOfChar(text, true), {key::txtSyntax_tt}, false);
}
