#include "windows/frm_tolv_twin.h"

#include <QLabel>
#include <algorithm>
#include <QMenuBar>

#include "base/global_settings.h"
#include "london/goal_handover.h"
#include "kit/ui_twin_link.h"
#include "kit/ui_window_kit.h"
#include "windows/frm_tolv.h"
#include "kit/windows.h"

using gamewindow::MenuItem;
using kit::px;

namespace {

const MenuItem Menu[] = {
    {"mTwin", "", "T&win", "", true},
    {"mExitTwin", "mTwin", "E&xit twin", "Ctrl+X"},
    {"mSynchronize", "mTwin", "S&ynchronize", "Ctrl+Y"},
    {"mRandomState_copy", "mTwin", "&Randomize", "Ctrl+R"},
    {"mMode_copy", "", "&Mode", "", true},
    {"mSelectMode_copy", "mMode_copy", "&Select mode", "", true},
    {"mPragmatic_copy", "mSelectMode_copy", "Solve &puzzle", "Ctrl+P"},
    {"mEpistemic_copy", "mSelectMode_copy", "&Explore puzzle", "Ctrl+E"},
    {"mModeManagement_copy", "mMode_copy", "&Mode management", "", true},
    {"mCommonInterface_copy", "mModeManagement_copy", "&Common interface", "Ctrl+C"},
    {"mDifferentInterfaces_copy", "mModeManagement_copy", "&Different interfaces", "Ctrl+D"},
    {"mSounds_copy", "mMode_copy", "&Sounds", "", true},
    {"mSoundsOn_copy", "mSounds_copy", "o&n", ""},
    {"mSoundsOff_copy", "mSounds_copy", "o&ff", ""},
    {"mInteractions_copy", "mMode_copy", "&Interactions", "", true},
    {"mInteractionsEnabled_copy", "mInteractions_copy", "&enabled", ""},
    {"mInteractionsDisabled_copy", "mInteractions_copy", "&disabled", ""},
    {"mView_copy", "", "&View", "", true},
    {"mDiscMode_copy", "mView_copy", "Disc type", "", true},
    {"mDiscsNormal_copy", "mDiscMode_copy", "n&ormal", "Ctrl+O"},
    {"mDiscsNumbered_copy", "mDiscMode_copy", "&numbered", "Ctrl+N"},
    {"mWindowSize_copy", "mView_copy", "Window size", "", true},
    {"mMouseOnly_copy", "mWindowSize_copy", "&Mouse only", "Ctrl+M"},
    {"mMouseAndSyntax_copy", "mWindowSize_copy", "Mouse and &syntax", "Ctrl+S"},
    {"mViewAll_copy", "mWindowSize_copy", "View &all", "Ctrl+A"},
    {"mBackground_copy", "mView_copy", "&Background", "Ctrl+B"},
    {"mSolve_copy", "", "&TV", "", true},
    {"mWatchSolution_copy", "mSolve_copy", "&Watch solution (ToH)", "", true},
    {"mSlowSolve_copy", "mWatchSolution_copy", "&slow", ""},
    {"mMediumSolve_copy", "mWatchSolution_copy", "&medium", ""},
    {"mFastSolve_copy", "mWatchSolution_copy", "&fast", ""},
    {"mrandomMoves_copy", "mSolve_copy", "&Random moves", "", true},
    {"m11randomMoves_copy", "mrandomMoves_copy", "&11", ""},
    {"m33randomMoves_copy", "mrandomMoves_copy", "&33", ""},
    {"m99randomMoves_copy", "mrandomMoves_copy", "&99", ""},
    {"mHelp_copy", "", "&Help", "", true},
    {"mInstructions_copy", "mHelp_copy", "&Instructions", ""},
    {"mAbout_copy", "mHelp_copy", "&About", ""},
};

frm_ToLV* mainWindow() { return qobject_cast<frm_ToLV*>(windows::find(WindowId::frm_ToLV)); }

}  // namespace

frm_ToLV_twin::frm_ToLV_twin(QWidget* parent)
    : frm_LondonWindow(std::make_unique<LondonTwinGame>(), WindowId::frm_ToLV_twin, parent) {
    buildLayout();
    buildMenus();
    resize(px(15135), px(10710));
    sync();
    // The speed bar is not set when the twin opens.
    twin().setScrollSpeed(0);
    run([&] { twin().Form_Load(); });
    cropBelow({"lblError"});
    opened();
    frm_ToLV* main = mainWindow();
    goal_ = GoalHandOver::read(settings()).goal != GoalHandOver::Goal::Own;
    trialGoal_ = main && main->trialGame() && goal_;
    if (trialGoal_) {
        setParent(main, windowFlags() | Qt::Window);
        const char* const menus[] = {"mTwin", "mMode_copy", "mView_copy", "mSolve_copy", "mHelp_copy"};
        setHideableMenus({std::begin(menus), std::end(menus)});
        for (const char* menu : menus) twin().view.visible[menu] = false;
        sync();
    } else {
        placeBesideOnShow(main);
    }
    if (goal_) {
        wrapLongNote();
        cropBelow({"lblError"});
    }
}

// A long note (a published set names its source) wraps over the width of the puzzle area,
// which grows by the lines it needs, instead of running off the display's left edge.
void frm_ToLV_twin::wrapLongNote() {
    auto* note = static_cast<QLabel*>(control("lblScore"));
    if (note->sizeHint().width() <= note->width()) return;
    QWidget* area = control("FrameToH");
    QWidget* error = control("lblError");
    const int width = area->width() - 2 * note->x();
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const int height = note->heightForWidth(width);
    const int extra = std::max(0, height - note->height());
    note->setGeometry(note->x(), note->y(), width, height);
    area->resize(area->width(), area->height() + extra);
    // The rows below the puzzle area move down with it, the error line first.
    const int below = error->y();
    for (QWidget* w : error->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != area && w->y() >= below) w->move(w->x(), w->y() + extra);
}

void frm_ToLV_twin::closeEvent(QCloseEvent* e) {
    if (trialGoal_ && e->spontaneous()) {
        e->ignore();  // the goal stays in view until the trial window goes on
        return;
    }
    frm_LondonWindow::closeEvent(e);
}

void frm_ToLV_twin::buildMenus() {
    buildMenu(Menu);
    connectLondonMenu("_copy");
    on("mExitTwin", [this] { close(); });
    on("mSynchronize", [this] { Synchronize(); });
    on("mViewAll_copy", [this] { mViewAll_Click(); });
}

// Just large enough to show the position marker; the twin is not maximised.
void frm_ToLV_twin::mViewAll_Click() {
    twin().play("startlong.wav");
    // Measured on this platform: the marker's text and the menu bar, with a small margin.
    const QLabel* marker = static_cast<QLabel*>(control("lblXY"));
    const QRect at = marker->geometry();
    resize(at.left() + marker->sizeHint().width() + px(120), menuBar()->sizeHint().height() + at.bottom() + px(120));
    kit::keepOnScreen(this);
}

void frm_ToLV_twin::showEvent(QShowEvent* e) {
    frm_LondonWindow::showEvent(e);
    if (placed_) return;
    placed_ = true;
    // The main window keeps the focus.
    frm_ToLV* main = mainWindow();
    if (!main || !main->isVisible()) return;
    // A goal in full view beside its window, never over its towers: where there is no room
    // beside it (a maximised window, one at the screen's edge) it goes where the window
    // leaves room, and the main window takes the focus without coming up over it.
    if (goal_) {
        move(main->goalDisplayPlace(frameGeometry().size()).topLeft());
        raise();
        main->activateWindow();
        return;
    }
    main->raise();
    main->activateWindow();
}

void frm_ToLV_twin::Synchronize() { twinlink::Synchronize(*this, WindowId::frm_ToLV); }
