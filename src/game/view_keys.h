/*
 * Turns one macro list of control names into constants in the key namespace. Identifier and text
 * come from the same list entry, so the two cannot drift apart. Game code passes these constants
 * when it writes to the view.
 */
#pragma once
// The names of the controls a game writes into its view, each declared once: a misspelt
// name does not compile. "Caption" stands for the window's title.
#include "game/game_view.h"

namespace key {

// A new control needs just one more X(...) entry here; each line but the last must end in a
// backslash, or the list stops early.
#define QUARNEL_VIEW_KEYS(X)                                                                                    \
    X(Caption) X(FrameToH) X(FrameTrial) X(CheckIndicateDisc) X(OptionMovesAndTime) X(OptionMovesOnly)          \
    X(cmdDo) X(cmdNext) X(cmdb) X(cmdbb) X(cmdf) X(cmdff) X(optDisabled) X(optEnabled)                           \
    X(lblAction) X(lblDiscLifted) X(lblError) X(lblFeedback) X(lblIndex) X(lblMinimum) X(lblMoveFeedback)          \
    X(lblMoves) X(lblScore) X(lblThisMove) X(lblTime) X(lblTimeToSolve) X(lblX) X(lblY)                          \
    X(lbl_ErrorDrops) X(lbl_ErrorLifts) X(lbl_TrialMoves) X(lbl_TrialTime) X(lbl_duration) X(lbl_eCount)         \
    X(lbl_eCurrentMax) X(lbl_eMoves) X(lbl_eSwitches) X(lbl_eTime) X(lbl_eTotal) X(lbl_first_disc_drop_latency)  \
    X(lbl_pCount) X(lbl_pMoves) X(lbl_pTime) X(lbl_peTimes)                                                      \
    X(txtDisc) X(txtFrom) X(txtRndNr) X(txtState) X(txtSyntax) X(txtSyntax_tt) X(txtTime_Cost_Factor) X(txtTo)   \
    X(txt_d1) X(txt_t2) X(txtt1) X(txtt2)                                                                        \
    X(mState) X(mMode) X(mView) X(mTV) X(mHelp) X(optEpistemic) X(optPragmatic)

// #name makes the text from the identifier, so X(cmdDo) yields cmdDo{"cmdDo"}. As inline constants
// they can be defined in a header that several source files include.
#define QUARNEL_DECLARE_VIEW_KEY(name) inline constexpr ViewKey name{#name};
QUARNEL_VIEW_KEYS(QUARNEL_DECLARE_VIEW_KEY)
#undef QUARNEL_DECLARE_VIEW_KEY

}  // namespace key
