/*
 * Supplies the Hanoi texts, picture and measures to RulesDialog, which builds the window and
 * handles its keys and button.
 */
#include "app/frm_instructions_toh.h"

#include "base/window_ids.h"

namespace {
// The values are matched to the fields of Look by position, so their order must follow the struct.
// The picture ends at 3720 + 2595 = 6315 twips, above the OK button at 6600.
RulesDialog::Look hanoiLook() {
    return {windowName(WindowId::frm_Instructions_ToH),
            "Goal State (in 9 discs version):",
            360,
            "goal_hanoi.gif",
            360, 3720, 5205, 2595,
            QStringLiteral("The object of the Towers of Hanoi puzzle is to move "
                           "all disks from the first tower to the third tower, "
                           "using the middle tower as an interim "
                           "station. The only rule is that a larger disc "
                           "can never be placed on a smaller one."
                           "\r\n\r\n"
                           "An old east asian saga has it that the world is doomed when monks finish "
                           "transferring 64 golden disks from on tower to another "
                           "- so we can rest assured that the world will live a long time yet.")};
}
}  // namespace

frm_Instructions_ToH::frm_Instructions_ToH(QWidget* parent) : RulesDialog(hanoiLook(), parent) {}
