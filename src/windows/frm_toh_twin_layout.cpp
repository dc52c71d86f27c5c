// The Hanoi twin's layout and menu tables and the commands of its own menu items.
#include <QLabel>

#include "windows/frm_toh_twin.h"
#include "kit/windows.h"

using gamewindow::Control;
using gamewindow::Kind;
using gamewindow::MenuItem;

namespace {

// Colours are written 0xRRGGBB, red in the high byte: DarkOrange 0xC04000 is red 192, green 64,
// blue 0, and Navy 0x000080 has only blue, 128. Swapping the byte order would turn Red into blue.
constexpr int Red = 0xFF0000, DarkOrange = 0xC04000, Navy = 0x000080;
// A Qt alignment joins a horizontal and a vertical part, so both constants state top as well;
// captions of one row then start at the same height whichever side they keep to. Rows that name
// neither, such as lblScore, take the default of Control.
constexpr Qt::Alignment Centred = Qt::AlignHCenter | Qt::AlignTop, Right = Qt::AlignRight | Qt::AlignTop;

// Rows after the puzzle area, which the window base builds from the game's geometry.
const Control Layout[] = {
    // In the puzzle area
    {Kind::Label, "lblMoves", "FrameToH", "", 600, 240, 3000, 285, "Verdana", 9.75, true, DarkOrange, Right},
    {Kind::Label, "lblMoveFeedback", "FrameToH", "", 2400, 240, 6000, 285, "Verdana", 9.75, true, Navy, Centred},
    {Kind::Label, "lblMinimum", "FrameToH", "", 8040, 0, 2700, 285, "Verdana", 9.75, true, DarkOrange, Right},
    {Kind::Label, "lblTimeToSolve", "FrameToH", "", 8040, 480, 2700, 285, "Verdana", 9.75, true, DarkOrange, Right},
    {Kind::Label, "lblScore", "FrameToH", "", 9840, 240, 975, 285, "Verdana", 9.75, true, Navy},

    {Kind::Label, "lblError", "", "", 4200, 6000, 6000, 240, "Verdana", 9.75, true, Red, Centred},

    // "d on t" box
    {Kind::Frame, "FrameSyntax", "", "", 3360, 6240, 4095, 735},
    {Kind::Label, "lblSyntax", "FrameSyntax", "Disc to Tower:", 120, 300, 1400, 285},
    {Kind::Edit, "txtSyntax", "FrameSyntax", "", 1560, 240, 1215, 375},
    {Kind::Button, "cmdDo", "FrameSyntax", "Do", 2880, 210, 1095, 435},

    // Alternative typed interfaces
    {Kind::Frame, "FrameSyntaxAlternatives", "", "Alternative syntax interfaces (identify discs and towers numerically)",
     120, 7200, 10815, 975},
    {Kind::Label, "lblSyntaxAlternative1", "FrameSyntaxAlternatives", "L: (d1)(t1)(t2)", 120, 240, 2400, 255},
    {Kind::Edit, "txtDisc", "FrameSyntaxAlternatives", "", 120, 540, 495, 345},
    {Kind::Edit, "txtFrom", "FrameSyntaxAlternatives", "", 660, 540, 495, 345},
    {Kind::Edit, "txtTo", "FrameSyntaxAlternatives", "", 1200, 540, 495, 345},
    {Kind::Button, "cmdDoIt", "FrameSyntaxAlternatives", "Do it", 1740, 525, 900, 375},
    {Kind::Label, "lblSyntaxAlternative2", "FrameSyntaxAlternatives", "M1: (d1)(t2)", 3000, 240, 2400, 255},
    {Kind::Edit, "txt_d1", "FrameSyntaxAlternatives", "", 3000, 540, 495, 345},
    {Kind::Edit, "txt_t2", "FrameSyntaxAlternatives", "", 3540, 540, 495, 345},
    {Kind::Button, "cmdOK", "FrameSyntaxAlternatives", "OK", 4080, 525, 900, 375},
    {Kind::Label, "lblSyntaxAlternative3", "FrameSyntaxAlternatives", "M2: (t1)(t2)", 5400, 240, 2400, 255},
    {Kind::Edit, "txtt1", "FrameSyntaxAlternatives", "", 5400, 540, 495, 345},
    {Kind::Edit, "txtt2", "FrameSyntaxAlternatives", "", 5940, 540, 495, 345},
    {Kind::Button, "cmdPronto", "FrameSyntaxAlternatives", "Pronto", 6480, 525, 900, 375},
    {Kind::Label, "lblSyntaxAlternative4", "FrameSyntaxAlternatives", "S: (t1 t2)", 7800, 240, 2400, 255},
    {Kind::Edit, "txtSyntax_tt", "FrameSyntaxAlternatives", "", 7800, 540, 1035, 345},
    {Kind::Button, "cmdExecute", "FrameSyntaxAlternatives", "Execute", 8880, 525, 900, 375},

    // Demonstration speed
    {Kind::Frame, "FrameShow", "", "Show", 120, 8280, 4575, 975},
    {Kind::Label, "lblFastest", "FrameShow", "Fastest", 120, 240, 800, 255},
    {Kind::Label, "lblSpeed", "FrameShow", "Speed:", 1200, 240, 800, 255},
    {Kind::Label, "lblSlowest", "FrameShow", "Slowest", 2160, 240, 800, 255},
    {Kind::SpeedBar, "ScrollSpeed", "FrameShow", "", 120, 540, 2775, 255},
    {Kind::Button, "cmdSolve", "FrameShow", "Solve", 3120, 360, 1335, 420},

    // State text
    {Kind::Frame, "FrameState", "", "Display and set internal CurrentState", 4920, 8280, 6015, 975},
    {Kind::Edit, "txtState", "FrameState", "", 120, 360, 4335, 375},
    {Kind::Button, "cmdTranslate", "FrameState", "Translate", 4560, 330, 1335, 420},

    // Mode and history
    {Kind::Frame, "FrameMode", "", "Mode and history", 120, 9360, 9240, 1095},
    {Kind::Radio, "optPragmatic", "FrameMode", "Solve", 120, 300, 1200, 300},
    {Kind::Radio, "optEpistemic", "FrameMode", "Explore", 120, 660, 1200, 300},
    {Kind::Button, "cmdbb", "FrameMode", "|<<", 1560, 420, 555, 420},
    {Kind::Button, "cmdb", "FrameMode", "<", 2160, 420, 555, 420},
    {Kind::Button, "cmdf", "FrameMode", ">", 2760, 420, 555, 420},
    {Kind::Button, "cmdff", "FrameMode", ">>|", 3360, 420, 555, 420},
    {Kind::Label, "lbl_pCount", "FrameMode", "", 4200, 300, 1500, 285},
    {Kind::Label, "lbl_eCount", "FrameMode", "", 4200, 660, 1500, 285},
    {Kind::Label, "lbl_eCurrentMax", "FrameMode", "", 5820, 660, 1800, 285},
    {Kind::Label, "lblThisMove", "FrameMode", "", 5820, 300, 3300, 285},

    // Random states or moves
    {Kind::Frame, "FrameRandomize", "", "Random states or moves", 9480, 9360, 3255, 1095},
    {Kind::Button, "cmdRandomState", "FrameRandomize", "Random State", 120, 360, 1215, 495},
    {Kind::Edit, "txtRndNr", "FrameRandomize", "No.", 1440, 420, 735, 375},
    {Kind::Button, "cmdInitiate", "FrameRandomize", "Initiate", 2280, 360, 855, 495},

    // Alternative mouse interfaces
    {Kind::Frame, "FrameMouse", "", "Alternative mouse interfaces", 11160, 0, 2340, 5895},
    {Kind::Button, "cmdEnableObjects", "FrameMouse", "Enable", 240, 360, 1575, 420},
    {Kind::Check, "CheckIndicateDisc", "FrameMouse", "Indicate Disc", 240, 1440, 1695, 300},
    {Kind::Label, "lblInterface1", "FrameMouse", "1 click: (t1 hover t2)", 120, 2160, 1875, 285},
    {Kind::Label, "lblInterface2", "FrameMouse", "1 click: (t1 t2)", 120, 2640, 1875, 285},
    {Kind::Label, "lblInterface3", "FrameMouse", "1 click: (d1 t2)", 120, 3120, 1875, 285},
    {Kind::Label, "lblInterface4", "FrameMouse", "2 clicks: (t1) hover (t2)", 120, 3600, 1875, 285},

    // Pointer trace
    {Kind::Frame, "FrameInfo", "", "Info", 11160, 7200, 1695, 1035},
    {Kind::Label, "lblAction", "FrameInfo", "", 120, 240, 1455, 240},
    {Kind::Label, "lblX", "FrameInfo", "", 120, 480, 700, 240},
    {Kind::Label, "lblY", "FrameInfo", "", 840, 480, 700, 240},
    {Kind::Label, "lblIndex", "FrameInfo", "", 120, 720, 1455, 240},

    // Main interactions
    {Kind::Frame, "frmInteractions", "", "Main Interactions", 11160, 8280, 1695, 975},
    {Kind::Radio, "optEnabled", "frmInteractions", "enabled", 120, 300, 1455, 300},
    {Kind::Radio, "optDisabled", "frmInteractions", "disabled", 120, 600, 1455, 300},

    {Kind::Label, "lblXY", "", "(13560; 10320)", 13560, 10320, 1500, 240},
};

// A row gives the item's name, the name of its parent (empty for the menu bar), caption, shortcut
// and, for a submenu, true. mSlowSolve_copy hangs from mWatchSolution_copy, which hangs from
// mSolve_copy, so it is found under TV, Watch solution, slow. Parents stand before their children,
// and a new row should keep to that. Each shortcut is used once here; Qt treats a key shared by
// two active items as ambiguous and triggers neither normally. Handlers are tied to these names in
// buildMenus, so a renamed item must be renamed there too.
const MenuItem Menu[] = {
    {"mTwin", "", "T&win", "", true},
    {"mExit", "mTwin", "E&xit twin", "Ctrl+X"},
    {"mSynchronize", "mTwin", "S&ynchronize", "Ctrl+Y"},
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
    {"mWatchSolution_copy", "mSolve_copy", "&Watch solution", "", true},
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

}  // namespace

// Builds from the outside in: the puzzle area, then the table's controls, then the connections,
// since each step relies on what the one before has made.
void frm_ToH_twin::buildLayout() {
    // This has to come first: the opening rows of Layout name FrameToH as their parent, and no row
    // of the table makes that frame.
    buildPuzzleArea();
    // Frames stand before the controls they hold, and a control's position counts from its
    // parent's corner. lblSyntax at (120; 300) in FrameSyntax at (3360; 6240) thus lies at (3480;
    // 6540) in the window, so moving a frame carries its contents along without touching their
    // rows.
    buildControls(Layout);
    // Comes last because signals can be connected only from controls that exist, both those of the
    // puzzle area and those of the table.
    connectSharedControls();
}

// Makes the items, lets the window base connect the ones it shares with other windows, then adds
// what is particular to the twin. Items without a handler here, such as the mode, disc type,
// random moves and help items, depend on the shared connection.
void frm_ToH_twin::buildMenus() {
    // The items must exist before anything below, because action() and on() find them by name.
    buildMenu(Menu);
    // The suffix leads the shared code to this menu's names: mPragmatic is mPragmatic_copy here.
    // mExit and mSynchronize carry no suffix and are connected by hand below. This call must stay
    // ahead of the disconnect that follows, which removes only connections already made; anything
    // connected later would stay live.
    connectSharedMenu(WindowId::frm_Instructions_ToH, "_copy");
    // The twin's sound items do nothing: its sounds follow the Hanoi window's choice.
    for (const char* name : {"mSoundsOn_copy", "mSoundsOff_copy"}) disconnect(action(name), nullptr, this, nullptr);
    // The handlers outlive this function. As g is itself a reference, [&g] binds to the game
    // object and not to the local name, so they stay valid as long as the window keeps that same
    // game. The cast in game() is unchecked and needs the body to be a HanoiTwinGame.
    HanoiTwinGame& g = game();
    // close() sends a close event, as the title bar's button does, so a closeEvent handler still
    // has its say.
    on("mExit", [this] { close(); });
    on("mSynchronize", [this] { Synchronize(); });
    // The number falls as the speed rises, 10 for slow, 5 for medium and 0 for fast, the same
    // sense as the speed bar's captions, which run from Fastest to Slowest.
    on("mSlowSolve_copy", [&g] { g.watchSolution(10); });
    on("mMediumSolve_copy", [&g] { g.watchSolution(5); });
    on("mFastSolve_copy", [&g] { g.watchSolution(0); });
    // The size commands go through public methods of the window, so other code can run the same
    // step as the menu.
    on("mMouseOnly_copy", [this] { mMouseOnly_Click(); });
    on("mMouseAndSyntax_copy", [this] { mMouseAndSyntax_Click(); });
    // lblXY marks the far corner of the layout: it ends at 13560 + 1500 = 15060 across and 10320 +
    // 240 = 10560 down, beyond FrameMouse (13500) and FrameMode (10455). A window that shows it
    // whole shows the table's other controls too, which a control placed further out would upset.
    on("mViewAll_copy", [this] { mViewAll_Click(); });
    // The backdrop comes up under the Hanoi window, which takes the focus.
    on("mBackground_copy", [this] { showBackground(windows::find(WindowId::frm_ToH)); });
}
