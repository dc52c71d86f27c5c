// The Hanoi window's menu table and the commands of its items.
#include "windows/frm_toh.h"
#include "kit/windows.h"

using gamewindow::MenuItem;

namespace {

// Each row gives the item's name, its parent's name, the caption, the shortcut and a flag that is
// true for rows that hold a submenu. An empty parent puts the row on the menu bar, and a parent
// stands above its children. The names are also the keys buildMenus uses to attach handlers, so
// renaming a row means changing its handler too. Shortcuts must stay unique, since Qt triggers
// neither of two items that share one. The level keys match the disc count from F2 to F9, while 10
// discs uses F1.
const MenuItem Menu[] = {
    {"mStart(1)", "", "&Start", "", true},
    {"mInitialize", "mStart(1)", "&Initialize", "Ctrl+I"},
    {"mMenus", "mStart(1)", "&Menus [ view | hide ]", "Ctrl+M"},
    {"mLevel", "mStart(1)", "&Level", "", true},
    {"m2", "mLevel", "&2 discs", "F2"},
    {"m3", "mLevel", "&3 discs", "F3"},
    {"m4", "mLevel", "&4 discs", "F4"},
    {"m5", "mLevel", "&5 discs", "F5"},
    {"m6", "mLevel", "&6 discs", "F6"},
    {"m7", "mLevel", "&7 discs", "F7"},
    {"m8", "mLevel", "&8 discs", "F8"},
    {"m9", "mLevel", "&9 discs", "F9"},
    {"m10", "mLevel", "&10 discs", "F1"},
    {"mTwinTowers", "mStart(1)", "&Twin towers", "Ctrl+T"},
    {"mMainMenu", "mStart(1)", "Load &menu", "Ctrl+Z"},
    {"mExit", "mStart(1)", "E&xit to menu", "Ctrl+X"},
    {"mState", "", "&State", "", true},
    {"mCopyCurrentState", "mState", "&Copy current state", "Ctrl+C"},
    {"mRestoreCopiedState", "mState", "&Paste copied state", "Ctrl+V"},
    {"mRandomState", "mState", "&Randomize", "Ctrl+R"},
    {"mMode", "", "&Mode", "", true},
    {"mSourceTargetTowers", "mMode", "Source and target &towers", "", true},
    {"mDefaultSourceTargetTowers", "mSourceTargetTowers", "&default", ""},
    {"mRandomSourceTargetTowers", "mSourceTargetTowers", "&random", ""},
    {"mSetSourceTargetTowers", "mSourceTargetTowers", "&set", ""},
    {"mPresetSourceTargetTowers", "mSourceTargetTowers", "&preset", ""},
    {"mSelectMode", "mMode", "&Select eMode/pMode", "", true},
    {"mPragmatic", "mSelectMode", "Solve &puzzle", "Ctrl+P"},
    {"mEpistemic", "mSelectMode", "&Explore puzzle", "Ctrl+E"},
    {"mToggleEpistemicMode", "mSelectMode", "Toggle &epistemic mode [ enabled | disabled ]", ""},
    {"mModeManagement", "mMode", "&Mode management", "", true},
    {"mCommonInterface", "mModeManagement", "&Same interface", "Ctrl+S"},
    {"mDifferentInterfaces", "mModeManagement", "&Different interfaces", "Ctrl+D"},
    {"mSounds", "mMode", "&Sounds", "", true},
    {"mSoundsOn", "mSounds", "o&n", ""},
    {"mSoundsOff", "mSounds", "o&ff", ""},
    {"mView", "", "&View", "", true},
    {"mDiscMode", "mView", "&Disc type", "", true},
    {"mDiscsNormal", "mDiscMode", "n&ormal", "Ctrl+O"},
    {"mDiscsNumbered", "mDiscMode", "&numbered", "Ctrl+N"},
    {"mFive_discriminable_discs", "mDiscMode", "&5 discriminable discs", "Ctrl+F"},
    {"mWindowSize", "mView", "&Window size", "", true},
    {"mMouseOnly", "mWindowSize", "Mo&use only", "Ctrl+U"},
    {"mMouseAndSyntax", "mWindowSize", "Mouse and s&yntax", "Ctrl+Y"},
    {"mViewAll", "mWindowSize", "View &all", "Ctrl+A"},
    {"mToggleBackground", "mView", "Toggle &background", "Ctrl+B"},
    {"mTV", "", "&TV", "", true},
    {"mWatchSolution", "mTV", "&Watch solution", "", true},
    {"mSlowSolve", "mWatchSolution", "&slow", ""},
    {"mMediumSolve", "mWatchSolution", "&medium", ""},
    {"mFastSolve", "mWatchSolution", "&fast", "Ctrl+F1"},
    {"mrandomMoves", "mTV", "&Random moves", "", true},
    {"m11randomMoves", "mrandomMoves", "&11", ""},
    {"m33randomMoves", "mrandomMoves", "&33", ""},
    {"m99randomMoves", "mrandomMoves", "&99", ""},
    {"mHelp", "", "&Help", "", true},
    {"mInstructions", "mHelp", "&Instructions", ""},
    {"mAbout", "mHelp", "&About", ""},
};

}  // namespace

// The table is built first so that the names used below exist. Rows without a handler here, such
// as mCopyCurrentState, are left to the shared wiring. The lambdas may keep g after this method
// returns, because it refers to the game object and not to a local copy.
void frm_ToH::buildMenus() {
    buildMenu(Menu);
    // The start menu is left out of the list because it holds mMenus, the item that brings hidden
    // menus back.
    setHideableMenus({"mState", "mMode", "mView", "mTV", "mHelp"});
    connectSharedMenu(WindowId::frm_Instructions_ToH);
    HanoiGame& g = game();
    on("mInitialize", [&g] { g.New_Game(); });
    on("mMenus", [&g] { g.mMenus_Click(); });
    // Wires m2 to m10 in one go: d = 7 gives the name "m7" and calls Level(7). The counter is
    // captured by value, as a reference to it would dangle once the loop ends. A level added to
    // the table needs this range widened too.
    for (int d = 2; d <= 10; ++d) on(QString("m%1").arg(d), [&g, d] { g.Level(static_cast<int16_t>(d)); });
    on("mDefaultSourceTargetTowers", [&g] { g.setSourceTargetMode("default"); });
    on("mRandomSourceTargetTowers", [&g] { g.setSourceTargetMode("random"); });
    on("mSetSourceTargetTowers", [&g] { g.setSourceTargetMode("set"); });
    on("mPresetSourceTargetTowers", [&g] { g.setSourceTargetMode("preset"); });
    on("mToggleEpistemicMode", [&g] { g.mToggleEpistemicMode_Click(); });
    // The three speeds differ only in the number passed to watchSolution, which falls from 10 for
    // slow through 5 for medium to 0 for fast.
    on("mSlowSolve", [&g] { g.watchSolution(10); });
    on("mMediumSolve", [&g] { g.watchSolution(5); });
    on("mFastSolve", [&g] { g.watchSolution(0); });
    on("mFive_discriminable_discs", [&g] { g.mFive_discriminable_discs_Click(); });
    on("mMouseOnly", [this] { mMouseOnly_Click(); });
    on("mMouseAndSyntax", [this] { mMouseAndSyntax_Click(); });
    on("mViewAll", [this] { viewAll(); });
    on("mToggleBackground", [this] { mToggleBackground_Click(); });
    // Opens the tower selection without closing this window here, whereas mExit leaves through
    // exitToMenu.
    on("mMainMenu", [] { windows::show(WindowId::frm_SelectTowers); });
    on("mTwinTowers", [this] { Open_Twin(); });
    on("mExit", [this] { exitToMenu(); });
}
