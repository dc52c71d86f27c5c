/*
 * Lays out the game window from one table and connects its controls and menu items to the game.
 * buildLayout makes the puzzle area, then the controls of Layout, and connects them last;
 * connectLondonMenu attaches actions to menu items found by name and suffix. An action goes either
 * straight to the game, which the window base holds, or to a method here that changes the window
 * itself. windowCommand leads to those same methods, so a command and its menu item have the same
 * effect.
 */
#include "windows/frm_london_window.h"

#include <QLabel>

#include "kit/ui_window_kit.h"

using gamewindow::Control;
using gamewindow::Kind;

namespace {

constexpr int Navy = 0x000080, DarkRed = 0x8B0000;
constexpr Qt::Alignment Centred = Qt::AlignHCenter | Qt::AlignTop, Right = Qt::AlignRight | Qt::AlignTop,
                        Left = Qt::AlignLeft | Qt::AlignTop;

// Rows after the puzzle area, which the window base builds from the game's geometry.
const Control Layout[] = {
    // In the puzzle area. The move counter ends where the move text begins.
    {Kind::Label, "lblMoves", "FrameToH", "", 60, 120, 2175, 285, "Verdana", 9, true, DarkRed, Right},
    {Kind::Label, "lblMoveFeedback", "FrameToH", "", 2265, 120, 3570, 285, "Verdana", 9, true, Navy, Centred},
    {Kind::Label, "lblMinimum", "FrameToH", "", 60, 6090, 2295, 255, "Verdana", 8.25, true, DarkRed, Left},
    // A problem's note shows here in a goal display: it may run leftwards over the empty minimum.
    {Kind::Label, "lblScore", "FrameToH", "", 60, 6090, 3915, 255, "Verdana", 8.25, true, Navy, Right},
    {Kind::Label, "lblTimeToSolve", "FrameToH", "", 4035, 6090, 1800, 255, "Verdana", 8.25, true, DarkRed, Right},

    // The error line takes two lines: a refused state text is quoted in it.
    {Kind::Label, "lblError", "", "", 120, 6390, 5895, 420, "Verdana", 8.25, true, DarkRed, Centred},

    // "d on t" box
    {Kind::Frame, "FrameSyntax", "", "", 720, 6840, 4095, 735},
    {Kind::Label, "lblSyntax", "FrameSyntax", "Disc to Tower:", 120, 300, 1400, 285},
    {Kind::Edit, "txtSyntax", "FrameSyntax", "", 1560, 240, 1215, 375},
    {Kind::Button, "cmdDo", "FrameSyntax", "Do", 2880, 210, 1095, 435},

    // Alternative mouse interfaces
    {Kind::Frame, "FrameMouse", "", "Alternative mouse interfaces", 6300, 60, 2340, 6300},
    {Kind::Button, "cmdEnableObjects", "FrameMouse", "Enable", 240, 360, 1815, 420},
    {Kind::Check, "CheckIndicateDisc", "FrameMouse", "Indicate Disc", 240, 960, 1815, 300},
    {Kind::Label, "lblInterface1", "FrameMouse", "1 click: (t1 hover t2)", 120, 1680, 2100, 285},
    {Kind::Label, "lblInterface2", "FrameMouse", "1 click: (t1 t2)", 120, 2160, 2100, 285},
    {Kind::Label, "lblInterface3", "FrameMouse", "1 click: (d1 t2)", 120, 2640, 2100, 285},
    {Kind::Label, "lblInterface4", "FrameMouse", "2 clicks: (t1) hover (t2)", 120, 3120, 2100, 285},

    // Pointer trace
    {Kind::Frame, "FrameInfo", "", "Info", 6300, 6600, 2340, 960},
    {Kind::Label, "lblAction", "FrameInfo", "", 120, 240, 2100, 240},
    {Kind::Label, "lblX", "FrameInfo", "", 120, 480, 1000, 240},
    {Kind::Label, "lblY", "FrameInfo", "", 1140, 480, 1000, 240},
    {Kind::Label, "lblIndex", "FrameInfo", "", 120, 720, 2100, 225},

    // Main interactions: neither option is selected at start.
    {Kind::Frame, "frmInteractions", "", "Main Interactions", 8760, 6600, 1800, 960},
    {Kind::Radio, "optEnabled", "frmInteractions", "enabled", 120, 270, 1560, 300},
    {Kind::Radio, "optDisabled", "frmInteractions", "disabled", 120, 600, 1560, 300},

    // Alternative typed interfaces
    {Kind::Frame, "FrameSyntaxAlternatives", "", "Alternative syntax interfaces (identify discs and towers numerically)",
     120, 7620, 10815, 975},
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

    // Demonstration
    {Kind::Frame, "FrameShow", "", "Show", 120, 8640, 4695, 975},
    {Kind::Button, "cmdSolve", "FrameShow", "Solve", 120, 330, 1215, 420},
    {Kind::Label, "lblFastest", "FrameShow", "Fastest", 1440, 240, 800, 255},
    {Kind::Label, "lblSpeed", "FrameShow", "Speed:", 2460, 240, 800, 255},
    {Kind::Label, "lblSlowest", "FrameShow", "Slowest", 3480, 240, 900, 255},
    {Kind::SpeedBar, "ScrollSpeed", "FrameShow", "", 1440, 540, 3015, 255},

    // State text
    {Kind::Frame, "FrameState", "", "Display and set internal CurrentState", 4920, 8640, 6015, 975},
    {Kind::Edit, "txtState", "FrameState", "", 120, 360, 4335, 375},
    {Kind::Button, "cmdTranslate", "FrameState", "Translate", 4560, 330, 1335, 420},

    // Mode and history
    {Kind::Frame, "FrameMode", "", "Mode and history", 180, 9660, 9180, 975},
    {Kind::Radio, "optPragmatic", "FrameMode", "Solve", 120, 270, 1200, 300},
    {Kind::Radio, "optEpistemic", "FrameMode", "Explore", 120, 600, 1200, 300},
    {Kind::Button, "cmdbb", "FrameMode", "|<<", 1380, 360, 555, 420},
    {Kind::Button, "cmdb", "FrameMode", "<", 1980, 360, 555, 420},
    {Kind::Button, "cmdf", "FrameMode", ">", 2580, 360, 555, 420},
    {Kind::Button, "cmdff", "FrameMode", ">>|", 3180, 360, 555, 420},
    {Kind::Label, "lbl_pCount", "FrameMode", "", 3900, 270, 1560, 255},
    {Kind::Label, "lbl_eTotal", "FrameMode", "", 3900, 600, 1560, 255},
    {Kind::Label, "lbl_eCount", "FrameMode", "", 5520, 270, 1800, 255},
    {Kind::Label, "lbl_eCurrentMax", "FrameMode", "", 5520, 600, 1800, 255},
    {Kind::Label, "lblThisMove", "FrameMode", "", 7380, 270, 1700, 585},

    // Random states or moves
    {Kind::Frame, "FrameRandomize", "", "Random states or moves", 9480, 9660, 3255, 975},
    {Kind::Button, "cmdRandomState", "FrameRandomize", "Random State", 120, 330, 1215, 495},
    {Kind::Edit, "txtRndNr", "FrameRandomize", "No.", 1440, 390, 735, 375},
    {Kind::Button, "cmdInitiate", "FrameRandomize", "Initiate", 2280, 330, 855, 495},

    {Kind::Label, "lblXY", "", "", 13560, 10440, 1500, 240},
};

}  // namespace

// Ownership of the game passes to the base, so the parameter is empty after the move and later
// code reaches the game through game(). No controls are made here; that is left to buildLayout.
frm_LondonWindow::frm_LondonWindow(std::unique_ptr<PlainLondonGame> game, WindowId id, QWidget* parent)
    : frm_GameWindow(std::move(game), id, parent) {}

void frm_LondonWindow::buildLayout() {
    // Has to come before the table: the first five rows of Layout name FrameToH as their parent,
    // and no row creates it. The other frames do stand in the table, each ahead of the controls
    // inside it, and a new row should keep that order.
    buildPuzzleArea();
    buildControls(Layout);
    // static_cast does not check the type. It holds here because the rows of these three names are
    // of Kind::Label; giving one of them another kind means changing its cast as well.
    static_cast<QLabel*>(control("lblError"))->setWordWrap(true);
    // The row is 255 high, room for one line, so a wrapped second line would be cut off. A long
    // note uses the width instead: the label runs from 60 to 3975 and stops just before the time
    // label at 4035.
    static_cast<QLabel*>(control("lblScore"))->setWordWrap(false);
    // A history step shows the whole move text here, on two lines.
    static_cast<QLabel*>(control("lblThisMove"))->setWordWrap(true);
    // Follows buildControls, since the controls must exist before they can be connected.
    connectSharedControls();
    // The text is set in the game's view under the label's name, not on the label itself. The
    // numbers repeat the left and top of the lblXY row, so moving that row means changing them
    // here too.
    game().view.text["lblXY"] = "(13560; 10440)";
}

// The suffix is added to every item name used here, so that one method can serve menus whose items
// differ only in their ending: with "2", mMouseOnly becomes mMouseOnly2.
void frm_LondonWindow::connectLondonMenu(const QString& suffix) {
    connectSharedMenu(WindowId::frm_Instructions_ToLV, suffix);
    // The actions run after this method has returned. Capturing g by reference is still valid
    // then, because it refers to the game object owned by the window base and not to a local
    // variable; the game must live as long as the menu can be used.
    PlainLondonGame& g = game();
    on("mInteractionsEnabled" + suffix, [&g] { g.setInteractions(true); });
    on("mInteractionsDisabled" + suffix, [&g] { g.setInteractions(false); });
    on("mMouseOnly" + suffix, [this] { mMouseOnly_Click(); });
    on("mMouseAndSyntax" + suffix, [this] { mMouseAndSyntax_Click(); });
    on("mBackground" + suffix, [this] { showBackground(this); });
    // The three speeds share one answer: whichever is chosen, the game is told that watching the
    // solution is refused.
    for (const char* item : {"mSlowSolve", "mMediumSolve", "mFastSolve"})
        on(item + suffix, [&g] { g.watchSolutionRefused(); });
}

// There is no default branch, so a command added to the enumeration does nothing here until it
// gets a case of its own.
void frm_LondonWindow::windowCommand(WindowCommand command) {
    switch (command) {
    case WindowCommand::MouseOnly: mMouseOnly_Click(); break;
    case WindowCommand::MouseAndSyntax: mMouseAndSyntax_Click(); break;
    case WindowCommand::ToggleBackground: showBackground(this); break;
    }
}

// The move number keeps its bold font up to two digits; "Exploration move 100:" and above
// are shrunk until they fit the room left of the move text instead of being cut off.
void frm_LondonWindow::labelShown(const std::string& name, QLabel* moves) {
    // Other labels keep the font they were built with.
    if (name != "lblMoves") return;
    // The full font of the lblMoves row is passed each time, so the fitting does not start from a
    // size already reduced for a longer text. If the row's font is changed, this one has to
    // follow. The width is taken from the label itself, so a change of its size needs no change
    // here.
    kit::shrinkToFit(moves, kit::font("Verdana", 9, true), 6, 0.5, moves->contentsRect().width());
}

void frm_LondonWindow::mMouseOnly_Click() {
    game().play("zip.wav");
    // The error line ends at 6390 + 420 = 6810 and FrameSyntax begins at 6840, so a cut below the
    // error line leaves out the box for typed moves while refusals can still be read.
    cropBelow({"lblError"});
}

void frm_LondonWindow::mMouseAndSyntax_Click() {
    game().play("zip.wav");
    // One row further down than the mouse-only cut: FrameSyntax ends at 6840 + 735 = 7575, before
    // the alternative typed interfaces begin at 7620. The typed box stays and the alternatives
    // fall outside.
    cropBelow({"FrameSyntax"});
}
