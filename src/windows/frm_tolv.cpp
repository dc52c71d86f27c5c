#include "windows/frm_tolv.h"


#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QScreen>

#include "base/global_settings.h"
#include "experiment/planning_files.h"
#include "kit/form_kit.h"
#include "kit/ui_window_kit.h"
#include "kit/windows.h"
#include "london/london_game.h"
#include "london/london_trial_game.h"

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

// The next-trial button of a trial, right of the error line's second row.
const gamewindow::Control TrialControls[] = {
    {gamewindow::Kind::Button, "cmdNext", "", ">>", 5070, 6840, 945, 405, "MS Sans Serif", 9.75, true},
};

// Experiment 2 runs its trials in this window.
std::unique_ptr<PlainLondonGame> makeGame() {
    const GlobalSettings& g = settings();
    if (runMode(g.Running_mode) != RunMode::Experiment || g.Experiment != 2) return std::make_unique<LondonGame>();
    auto trial = std::make_unique<LondonTrialGame>();
    trial->setRecorder(&planning::recorder());
    return trial;
}

}  // namespace

frm_ToLV::frm_ToLV(QWidget* parent) : frm_LondonWindow(makeGame(), WindowId::frm_ToLV, parent) {
    workbench_ = dynamic_cast<LondonGame*>(&game());
    trial_ = dynamic_cast<LondonTrialGame*>(&game());
    setWindowTitle(" Towers of London/Veldmoor");
    buildLayout();
    if (trial_) buildTrialControls();
    buildMenus();
    resize(px(15135), px(10710));
    sync();
    // The opening: the backdrop, the small window, then the game (heights, new game, discs).
    showBackground(nullptr);
    if (trial_) {
        // The trial's problem goes on the poles now; its goal display opens with the window.
        run([&] { trial_->openTrials(); });
        cropBelow({"lblError", "cmdNext"});
    } else {
        mMouseOnly_Click();
        run([&] { workbench_->Form_Load(); });
    }
    opened();
}

void frm_ToLV::buildTrialControls() {
    buildControls(TrialControls);
    setHideableMenus({std::begin(LondonTrialGame::Menus), std::end(LondonTrialGame::Menus)});
    // A trial takes the mouse on the puzzle only: the workbench's other controls (typed
    // commands, demonstration, random states, the state box) stay hidden even in a window
    // made larger, so nothing but a move changes the position.
    for (const char* name : {"FrameSyntax", "FrameMouse", "FrameInfo", "frmInteractions", "FrameSyntaxAlternatives",
                             "FrameShow", "FrameState", "FrameMode", "FrameRandomize", "lblXY"})
        control(name)->hide();
    auto* next = static_cast<QPushButton*>(control("cmdNext"));
    // It gets the focus when the trial ends: Enter presses it, as Space does.
    formkit::pressOnEnter(next);
    connect(next, &QAbstractButton::clicked, this, [this] { cmdNext_Click(); });
}

void frm_ToLV::showEvent(QShowEvent* e) {
    frm_LondonWindow::showEvent(e);
    if (!trial_ || trialsBegun_) return;
    trialsBegun_ = true;
    // The trial window and its goal display side by side in the middle of the screen.
    if (QScreen* screen = QApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        const QRect outer = frameGeometry();
        move(std::max(room.left(), room.center().x() - outer.width()), room.center().y() - outer.height() / 2);
    }
    showTrial();
}

void frm_ToLV::showTrial() {
    if (!trial_->problem()) return;  // it could not be loaded, and said so
    reopenTwin();
    run([&] { trial_->Trial_Shown(); });
}

void frm_ToLV::closeEvent(QCloseEvent* e) {
    if (!closingGoesAhead(e, trial_ != nullptr)) return;
    if (trial_) windows::close(WindowId::frm_ToLV_twin);  // the goal display goes with its trial
    frm_LondonWindow::closeEvent(e);
}

QRect frm_ToLV::goalDisplayPlace(const QSize& display) const {
    const QRect main = frameGeometry();
    QRect room(QPoint(0, 0), display);
    if (QScreen* s = screen()) room = s->availableGeometry();
    int x = main.right() + 1;
    if (x + display.width() > room.right() + 1) {
        // No room right of the window. A window wider than its puzzle (maximised) takes the
        // display at the screen's right edge, over its empty part; a window at the screen's
        // right edge takes it on its left, so that the display never covers the towers.
        const int atEdge = room.right() + 1 - display.width();
        const QWidget* towerC = control("PicTower(3)");
        const int puzzleRight = towerC ? towerC->mapToGlobal(QPoint(towerC->width(), 0)).x() : main.right();
        const int leftOfWindow = main.left() - display.width();
        x = atEdge >= puzzleRight || leftOfWindow < room.left() ? atEdge : leftOfWindow;
    }
    const int y = std::clamp(main.top(), room.top(), std::max(room.top(), room.bottom() + 1 - display.height()));
    return QRect(QPoint(std::max(room.left(), x), y), display);
}

void frm_ToLV::placeGoalDisplay() {
    QWidget* display = trial_ ? windows::find(WindowId::frm_ToLV_twin) : nullptr;
    if (!display || !display->isVisible()) return;
    display->move(goalDisplayPlace(display->frameGeometry().size()).topLeft());
    display->raise();
}

void frm_ToLV::moveEvent(QMoveEvent* e) {
    frm_LondonWindow::moveEvent(e);
    placeGoalDisplay();
}

void frm_ToLV::resizeEvent(QResizeEvent* e) {
    frm_LondonWindow::resizeEvent(e);
    placeGoalDisplay();
}

void frm_ToLV::cmdNext_Click() {
    if (!trial_) return;
    trials::Next next = trials::Next::NextTrial;
    run([&] { next = trial_->cmdNext_Click(); });
    if (nextTrialFollows(next)) showTrial();
}

void frm_ToLV::buildMenus() {
    buildMenu(Menu);
    connectLondonMenu();
    // A trial's menus are hidden and take none of the workbench's game starts.
    if (LondonGame* w = workbench_) {
        on("mLoadGame", [this] { Load_Game(); });
        on("mInitialize", [w] { w->mInitialize_Click(); });
        on("mGenerateRandomGoalState", [this] { Generate_Random_Goal(); });
        on("mTwinTowers", [this] { Open_Twin(); });
        on("mTowerHeights", [w] { w->mTowerHeights_Click(); });
        for (int d = 2; d <= 10; ++d) on(QString("m%1").arg(d), [w, d] { w->Level(static_cast<int16_t>(d)); });
    }
    on("mMainMenu", [] { windows::show(WindowId::frm_SelectTowers); });
    on("mExit", [this] { exitToMenu(); });
    on("mViewAll", [this] { viewAll(); });
}

void frm_ToLV::reopenTwin() {
    windows::close(WindowId::frm_ToLV_twin);
    windows::show(WindowId::frm_ToLV_twin);
}

void frm_ToLV::Open_Twin() {
    if (!workbench_) return;
    run([&] { workbench_->Open_Twin_HandOver(); });
    reopenTwin();
}

void frm_ToLV::Generate_Random_Goal() {
    if (!workbench_) return;
    run([&] { workbench_->Generate_Random_Goal_HandOver(); });
    reopenTwin();  // the twin makes the goal while it opens
    run([&] { workbench_->Random_Goal_Started(); });
}

void frm_ToLV::Load_Game() {
    bool loaded = false;
    if (workbench_) run([&] { loaded = workbench_->Load_Game_HandOver(); });
    if (!loaded) return;
    reopenTwin();
    run([&] { workbench_->Loaded_Game_Started(); });
}
