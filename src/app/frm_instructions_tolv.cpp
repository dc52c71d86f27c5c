/*
 * Describes one rules window for both London and Veldmoor as a Look; RulesDialog does the building
 * and the event handling.
 */
#include "app/frm_instructions_tolv.h"

#include "base/window_ids.h"

namespace {
// Caption and picture have separate left edges in Look, here 480 and 1680 twips. The picture's
// foot, 3840 + 2610 = 6450, must stay above the top of the OK button at 6600.
RulesDialog::Look londonLook() {
    return {windowName(WindowId::frm_Instructions_ToLV),
            "A possible goal state (Towers of Veldmoor in 8 discs version):",
            480,
            "goal_veldmoor.gif",
            1680, 3840, 2820, 2610,
            QStringLiteral("The object of the Towers of London puzzle is to reach "
                           "a specified goal state in as few moves as possible. "
                           "Presently, you can generate a new goal state by initializing "
                           "a sequence of random moves (Ctr-G; or via Ctrl-A + appropriate command). "
                           " "
                           "\r\n\r\n"
                           "The Towers of Veldmoor puzzle follows the same rules,  "
                           "but adds specific constraints on the heights of poles A-C.")};
}
}  // namespace

frm_Instructions_ToLV::frm_Instructions_ToLV(QWidget* parent) : RulesDialog(londonLook(), parent) {}
