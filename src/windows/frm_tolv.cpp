#include "windows/frm_tolv.h"


#include "kit/ui_window_kit.h"
#include "kit/windows.h"

using gamewindow::MenuItem;
using kit::px;

namespace {

const MenuItem Menu[] = {
    {"mStart", "", "&Start", "", true},
    {"mLoadGame", "mStart", "&Load a game", "Ctrl+L"},
    {"mInitialize", "mStart", "(Re-) &Initialize game", "Ctrl+I"},
    {"mGenerateRandomGoalState", "mStart", "&Generate a random goal", "Ctrl+G"},
    {"mTwinTowers", "mStart", "&Twin towers", "Ctrl+T"},
    {"mTowerHeights", "mStart", "&Heights of towers (ToV)", "Ctrl+H"},
    {"mLevel", "mStart", "&Level", "", true},
    {"m2", "mLevel", "&2 discs", "F2"},
    {"m3", "mLevel", "&3 discs", "F3"},
    {"m4", "mLevel", "&4 discs", "F4"},
    {"m5", "mLevel", "&5 discs", "F5"},
    {"m6", "mLevel", "&6 discs", "F6"},
    {"m7", "mLevel", "&7 discs", "F7"},
    {"m8", "mLevel", "&8 discs", "F8"},
    {"m9", "mLevel", "&9 discs", "F9"},
    {"m10", "mLevel", "&10 discs", "F1"},
    {"mMainMenu", "mStart", "&Main menu", "Ctrl+Z"},
    {"mExit", "mStart", "E&xit to menu", "Ctrl+X"},
    {"mState", "", "&State", "", true},
    {"mCopyCurrentState", "mState", "&Copy current state", "Ctrl+C"},
    {"mRestoreCopiedState", "mState", "&Paste copied state", "Ctrl+V"},
    {"mRandomState", "mState", "&Randomize", "Ctrl+R"},
    {"mMode", "", "&Mode", "", true},
    {"mSelectMode", "mMode", "&Select mode", "", true},
    {"mPragmatic", "mSelectMode", "Solve &puzzle", "Ctrl+P"},
    {"mEpistemic", "mSelectMode", "&Explore puzzle", "Ctrl+E"},
    {"mModeManagement", "mMode", "&Mode management", "", true},
    {"mCommonInterface", "mModeManagement", "&Same interface", "Ctrl+S"},
    {"mDifferentInterfaces", "mModeManagement", "&Different interfaces", "Ctrl+D"},
    {"mInteractions", "mMode", "&Interactions", "", true},
    {"mInteractionsEnabled", "mInteractions", "&enabled", ""},
    {"mInteractionsDisabled", "mInteractions", "&disabled", ""},
    {"mSounds", "mMode", "&Sounds", "", true},
    {"mSoundsOn", "mSounds", "o&n", ""},
    {"mSoundsOff", "mSounds", "o&ff", ""},
    {"mView", "", "&View", "", true},
    {"mDiscMode", "mView", "&Disc type", "", true},
    {"mDiscsNormal", "mDiscMode", "n&ormal", "Ctrl+O"},
    {"mDiscsNumbered", "mDiscMode", "&numbered", "Ctrl+N"},
    {"mWindowSize", "mView", "&Window size", "", true},
    {"mMouseOnly", "mWindowSize", "&Mouse only", "Ctrl+M"},
    {"mMouseAndSyntax", "mWindowSize", "Mouse and s&yntax", "Ctrl+Y"},
    {"mViewAll", "mWindowSize", "View &all", "Ctrl+A"},
    {"mBackground", "mView", "&Background", "Ctrl+B"},
    {"mTV", "", "&TV", "", true},
    {"mWatchSolution", "mTV", "&Watch solution (ToH)", "", true},
    {"mSlowSolve", "mWatchSolution", "&slow", ""},
    {"mMediumSolve", "mWatchSolution", "&medium", ""},
    {"mFastSolve", "mWatchSolution", "&fast", ""},
    {"mrandomMoves", "mTV", "&Random moves", "", true},
    {"m11randomMoves", "mrandomMoves", "&11", ""},
    {"m33randomMoves", "mrandomMoves", "&33", ""},
    {"m99randomMoves", "mrandomMoves", "&99", ""},
    {"mHelp", "", "&Help", "", true},
    {"mInstructions", "mHelp", "&Instructions", ""},
    {"mAbout", "mHelp", "&About", ""},
};

}  // namespace

frm_ToLV::frm_ToLV(QWidget* parent) : frm_LondonWindow(std::make_unique<LondonGame>(), WindowId::frm_ToLV, parent) {
    setWindowTitle(" Towers of London/Veldmoor");
    buildLayout();
    buildMenus();
    resize(px(15135), px(10710));
    sync();
    // The opening: the backdrop, the small window, then the game (heights, new game, discs).
    showBackground(nullptr);
    mMouseOnly_Click();
    run([&] { game().Form_Load(); });
    opened();
}

void frm_ToLV::buildMenus() {
    buildMenu(Menu);
    connectSharedMenu();
    LondonGame& g = game();
    on("mLoadGame", [this] { Load_Game(); });
    on("mInitialize", [&g] { g.mInitialize_Click(); });
    on("mGenerateRandomGoalState", [this] { Generate_Random_Goal(); });
    on("mTwinTowers", [this] { Open_Twin(); });
    on("mTowerHeights", [&g] { g.mTowerHeights_Click(); });
    for (int d = 2; d <= 10; ++d) on(QString("m%1").arg(d), [&g, d] { g.Level(static_cast<int16_t>(d)); });
    on("mMainMenu", [] { windows::show(WindowId::frm_SelectTowers); });
    on("mExit", [this] { exitToMenu(); });
    on("mInteractionsEnabled", [&g] { g.setInteractions(true); });
    on("mInteractionsDisabled", [&g] { g.setInteractions(false); });
    on("mMouseOnly", [this] { mMouseOnly_Click(); });
    on("mMouseAndSyntax", [this] { mMouseAndSyntax_Click(); });
    on("mViewAll", [this] { viewAll(); });
    on("mBackground", [this] { showBackground(this); });
    for (const char* item : {"mSlowSolve", "mMediumSolve", "mFastSolve"}) on(item, [&g] { g.watchSolutionRefused(); });
    on("mInstructions", [&g] {
        g.play("startmodern.wav");
        windows::show(WindowId::frm_Instructions_ToLV);
    });
    on("mAbout", [&g] {
        g.play("info1.wav");
        windows::show(WindowId::frm_About);
    });
}

// The window takes no part in an experiment: its close box always returns to the menu.
void frm_ToLV::closeEvent(QCloseEvent* event) {
    closedToMenu(event);
    frm_LondonWindow::closeEvent(event);
}

void frm_ToLV::reopenTwin() {
    windows::close(WindowId::frm_ToLV_twin);
    windows::show(WindowId::frm_ToLV_twin);
}

void frm_ToLV::Open_Twin() {
    run([&] { game().Open_Twin_HandOver(); });
    reopenTwin();
}

void frm_ToLV::Generate_Random_Goal() {
    run([&] { game().Generate_Random_Goal_HandOver(); });
    reopenTwin();  // the twin makes the goal while it opens
    run([&] { game().Random_Goal_Started(); });
}

void frm_ToLV::Load_Game() {
    bool loaded = false;
    run([&] { loaded = game().Load_Game_HandOver(); });
    if (!loaded) return;
    reopenTwin();
    run([&] { game().Loaded_Game_Started(); });
}
