// The Hanoi window's menu, built from its table, and the hiding of its menus.
#include "game/frm_toh.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QThread>

#include "game/ui_window_kit.h"
#include "base/global_settings.h"
#include "base/platform.h"
#include "shell/windows.h"

using kit::px;
using kit::q;
using kit::indexed;

namespace {

// One line of the menu table. A row with submenu set opens a further menu and can be named as
// parent by later rows; the others become commands. An empty shortcut means none, and it is
// applied to command rows only.
struct MenuRow {
    const char* name;
    const char* parent;  // "" for a top-level menu
    const char* caption;
    QKeySequence shortcut;
    bool submenu;
};

}  // namespace

// Creates menus and actions from the table in one pass, then connects the commands by name. The
// lookups need the names spelled as in the table, since a missing one yields a null action. It
// fills actions_, menus_ and shortcuts_, on which applyMenuVisibility and the key filter rely.
void frm_ToH::buildMenu() {
    // Row order is the order on screen, and a menu must stand before its children, because the
    // parent is looked up while the row is being added. Shortcuts must differ from each other: Qt
    // does not trigger an action when two active ones share a key. The function keys follow the
    // disc count from F2 to F9, while 10 discs use F1.
    const MenuRow rows[] = {
        {"mStart(1)", "", "&Start", {}, true},
        {"mInitialize", "mStart(1)", "&Initialize", QKeySequence("Ctrl+I"), false},
        {"mMenus", "mStart(1)", "&Menus [ view | hide ]", QKeySequence("Ctrl+M"), false},
        {"mLevel", "mStart(1)", "&Level", {}, true},
        {"m2", "mLevel", "&2 discs", QKeySequence(Qt::Key_F2), false},
        {"m3", "mLevel", "&3 discs", QKeySequence(Qt::Key_F3), false},
        {"m4", "mLevel", "&4 discs", QKeySequence(Qt::Key_F4), false},
        {"m5", "mLevel", "&5 discs", QKeySequence(Qt::Key_F5), false},
        {"m6", "mLevel", "&6 discs", QKeySequence(Qt::Key_F6), false},
        {"m7", "mLevel", "&7 discs", QKeySequence(Qt::Key_F7), false},
        {"m8", "mLevel", "&8 discs", QKeySequence(Qt::Key_F8), false},
        {"m9", "mLevel", "&9 discs", QKeySequence(Qt::Key_F9), false},
        {"m10", "mLevel", "&10 discs", QKeySequence(Qt::Key_F1), false},
        {"mTwinTowers", "mStart(1)", "&Twin towers", QKeySequence("Ctrl+T"), false},
        {"mMainMenu", "mStart(1)", "Load &menu", QKeySequence("Ctrl+Z"), false},
        {"mExit", "mStart(1)", "E&xit to menu", QKeySequence("Ctrl+X"), false},
        {"mState", "", "&State", {}, true},
        {"mCopyCurrentState", "mState", "&Copy current state", QKeySequence("Ctrl+C"), false},
        {"mRestoreCopiedState", "mState", "&Paste copied state", QKeySequence("Ctrl+V"), false},
        {"mRandomState", "mState", "&Randomize", QKeySequence("Ctrl+R"), false},
        {"mMode", "", "&Mode", {}, true},
        {"mSourceTargetTowers", "mMode", "Source and target &towers", {}, true},
        {"mDefaultSourceTargetTowers", "mSourceTargetTowers", "&default", {}, false},
        {"mRandomSourceTargetTowers", "mSourceTargetTowers", "&random", {}, false},
        {"mSetSourceTargetTowers", "mSourceTargetTowers", "&set", {}, false},
        {"mPresetSourceTargetTowers", "mSourceTargetTowers", "&preset", {}, false},
        {"mSelectMode", "mMode", "&Select eMode/pMode", {}, true},
        {"mPragmatic", "mSelectMode", "Solve &puzzle", QKeySequence("Ctrl+P"), false},
        {"mEpistemic", "mSelectMode", "&Explore puzzle", QKeySequence("Ctrl+E"), false},
        {"mToggleEpistemicMode", "mSelectMode", "Toggle &epistemic mode [ enabled | disabled ]", {}, false},
        {"mModeManagement", "mMode", "&Mode management", {}, true},
        {"mCommonInterface", "mModeManagement", "&Same interface", QKeySequence("Ctrl+S"), false},
        {"mDifferentInterfaces", "mModeManagement", "&Different interfaces", QKeySequence("Ctrl+D"), false},
        {"mSounds", "mMode", "&Sounds", {}, true},
        {"mSoundsOn", "mSounds", "o&n", {}, false},
        {"mSoundsOff", "mSounds", "o&ff", {}, false},
        {"mView", "", "&View", {}, true},
        {"mDiscMode", "mView", "&Disc type", {}, true},
        {"mDiscsNormal", "mDiscMode", "n&ormal", QKeySequence("Ctrl+O"), false},
        {"mDiscsNumbered", "mDiscMode", "&numbered", QKeySequence("Ctrl+N"), false},
        {"mFive_discriminable_discs", "mDiscMode", "&5 discriminable discs", QKeySequence("Ctrl+F"), false},
        {"mWindowSize", "mView", "&Window size", {}, true},
        {"mMouseOnly", "mWindowSize", "Mo&use only", QKeySequence("Ctrl+U"), false},
        {"mMouseAndSyntax", "mWindowSize", "Mouse and s&yntax", QKeySequence("Ctrl+Y"), false},
        {"mViewAll", "mWindowSize", "View &all", QKeySequence("Ctrl+A"), false},
        {"mToggleBackground", "mView", "Toggle &background", QKeySequence("Ctrl+B"), false},
        {"mTV", "", "&TV", {}, true},
        {"mWatchSolution", "mTV", "&Watch solution", {}, true},
        {"mSlowSolve", "mWatchSolution", "&slow", {}, false},
        {"mMediumSolve", "mWatchSolution", "&medium", {}, false},
        {"mFastSolve", "mWatchSolution", "&fast", QKeySequence("Ctrl+F1"), false},
        {"mrandomMoves", "mTV", "&Random moves", {}, true},
        {"m11randomMoves", "mrandomMoves", "&11", {}, false},
        {"m33randomMoves", "mrandomMoves", "&33", {}, false},
        {"m99randomMoves", "mrandomMoves", "&99", {}, false},
        {"mHelp", "", "&Help", {}, true},
        {"mInstructions", "mHelp", "&Instructions", {}, false},
        {"mAbout", "mHelp", "&About", {}, false},
    };
    for (const MenuRow& row : rows) {
        QAction* a = nullptr;
        if (row.submenu) {
            QMenu* m = (*row.parent == 0) ? menuBar()->addMenu(row.caption) : menus_.value(row.parent)->addMenu(row.caption);
            // The suffix keeps the menu's object name apart from that of its action, which gets
            // the bare row name further down.
            m->setObjectName(QString(row.name) + "_menu");
            menus_.insert(row.name, m);
            // A submenu's own action is stored too, under the same name as the menu, so
            // applyMenuVisibility can hide the entry through actions_ and reach its items through
            // menus_.
            a = m->menuAction();
        } else {
            a = menus_.value(row.parent)->addAction(row.caption);
            a->setShortcut(row.shortcut);
            // Keeps a shortcut to the window that is active, so the same key in another open
            // window does not act on this game.
            a->setShortcutContext(Qt::WindowShortcut);
        }
        a->setObjectName(row.name);
        actions_.insert(row.name, a);
        // The set is read by eventFilter, which withholds these keys from text boxes: Ctrl+C in a
        // box copies the game's state instead of the selected text.
        if (!row.shortcut.isEmpty()) shortcuts_.insert(row.shortcut);
    }
    // Connects a command by its table name and runs it through run(), so the clock is held off
    // during it and the window is synced after it.
    auto on = [this](const char* name, auto f) {
        connect(actions_.value(name), &QAction::triggered, this, [this, f] { run(f); });
    };
    on("mInitialize", [this] { game_.New_Game(); });
    on("mMenus", [this] { game_.mMenus_Click(); });
    // The names m2 to m10 are put together from the disc count, so the table rows and this range
    // must change together. The count is captured by value, one for each action.
    for (int d = 2; d <= 10; ++d) {
        connect(actions_.value(QString("m%1").arg(d)), &QAction::triggered, this,
                [this, d] { run([&] { game_.Level(static_cast<int16_t>(d)); }); });
    }
    on("mCopyCurrentState", [this] { game_.mCopyCurrentState_Click(); });
    on("mRestoreCopiedState", [this] { game_.mRestoreCopiedState_Click(); });
    on("mDefaultSourceTargetTowers", [this] { game_.setSourceTargetMode("default"); });
    on("mRandomSourceTargetTowers", [this] { game_.setSourceTargetMode("random"); });
    on("mSetSourceTargetTowers", [this] { game_.setSourceTargetMode("set"); });
    on("mPresetSourceTargetTowers", [this] { game_.setSourceTargetMode("preset"); });
    on("mToggleEpistemicMode", [this] { game_.mToggleEpistemicMode_Click(); });
    on("mPragmatic", [this] { game_.switchToSolve(); });
    on("mEpistemic", [this] { game_.switchToExplore(); });
    on("mRandomState", [this] { game_.Random_State(); });
    // The numbers grow as the show slows down: 10 slow, 5 medium, 0 fast, the same direction as
    // the speed bar with its fastest end at 0.
    on("mSlowSolve", [this] { game_.watchSolution(10); });
    on("mMediumSolve", [this] { game_.watchSolution(5); });
    on("mFastSolve", [this] { game_.watchSolution(0); });
    on("m11randomMoves", [this] { game_.Random_Moves(11); });
    on("m33randomMoves", [this] { game_.Random_Moves(33); });
    on("m99randomMoves", [this] { game_.Random_Moves(99); });
    on("mCommonInterface", [this] { game_.mCommonInterface_Click(); });
    on("mDifferentInterfaces", [this] { game_.mDifferentInterfaces_Click(); });
    on("mSoundsOn", [this] { game_.mSoundsOn_Click(); });
    on("mSoundsOff", [this] { game_.mSoundsOff_Click(); });
    on("mDiscsNormal", [this] { game_.mDiscsNormal_Click(); });
    on("mDiscsNumbered", [this] { game_.mDiscsNumbered_Click(); });
    on("mFive_discriminable_discs", [this] { game_.mFive_discriminable_discs_Click(); });
    // The window size commands do not sync by themselves; the helper's run() does it for them.
    on("mMouseOnly", [this] { mMouseOnly_Click(); });
    on("mMouseAndSyntax", [this] { mMouseAndSyntax_Click(); });
    on("mViewAll", [this] { mViewAll_Click(); });
    on("mToggleBackground", [this] { mToggleBackground_Click(); });
    on("mMainMenu", [] { windows::show("frm_SelectTowers"); });
    // Open_Twin uses run() itself, so busy_ goes to 2 and back to 1 before the outer call ends.
    // This nesting is why busy_ is a counter: a plain flag would be cleared too early.
    on("mTwinTowers", [this] { Open_Twin(); });
    // The selection window is shown before this one closes, so that Qt, which by default quits
    // with the last window, still has one open. close() only schedules the deletion, so the sync()
    // that run() does afterwards still finds a live window.
    on("mExit", [this] {
        windows::show("frm_SelectTowers");
        close();
    });
    on("mInstructions", [this] {
        game_.play("startmodern.wav");
        windows::show("frm_Instructions_ToH");
    });
    on("mAbout", [this] {
        game_.play("info1.wav");
        windows::show("frm_About");
    });
}

// Brings five top-level menus in line with the game's view. The Start menu is not in the list, so
// it keeps its commands, mMenus among them, while the others are hidden.
void frm_ToH::applyMenuVisibility() {
    // A hidden menu's items must not answer their shortcuts either.
    for (const char* name : {"mState", "mMode", "mView", "mTV", "mHelp"}) {
        QAction* menu = actions_.value(name);
        const bool visible = game_.view.isVisible(name);
        if (!menu || menu->isVisible() == visible) continue;  // only a change touches the items
        menu->setVisible(visible);
        // A std::function is used because the lambda calls itself by name to go down into submenus
        // of whatever depth. It captures by reference, which holds because it is used only within
        // this pass of the loop.
        std::function<void(QMenu*)> setAll = [&](QMenu* m) {
            for (QAction* a : m->actions()) {
                // Hiding the top entry does not disable the actions beneath it, hence the walk
                // through them. Showing the menu again enables every item under it, whatever its
                // enabled state was before.
                a->setEnabled(visible);
                if (a->menu()) setAll(a->menu());
            }
        };
        setAll(menus_.value(name));
    }
}
