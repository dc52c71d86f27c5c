// The Hanoi window's layout table: every control in twips of its parent.
#include <QAbstractButton>
#include <QPushButton>
#include <QLineEdit>

#include "windows/frm_toh.h"
#include "kit/form_kit.h"

using gamewindow::Control;
using gamewindow::Kind;

namespace {

constexpr int Red = 0xFF0000, Grey = 0xA0A0A4, DarkOrange = 0xC04000, Navy = 0x000080, DarkRed = 0x8B0000;
constexpr Qt::Alignment Centred = Qt::AlignHCenter | Qt::AlignTop, Right = Qt::AlignRight | Qt::AlignTop,
                        Left = Qt::AlignLeft | Qt::AlignTop;

// Rows after the puzzle area, which the window base builds from the game's geometry.
const Control Layout[] = {
    // In the puzzle area
    // The move counter, the move feedback and the score share one row: each gets a part of its
    // own wide enough for its longest text in this platform's fonts, so none runs into another.
    {Kind::Label, "lblMinimum", "FrameToH", "", 45, 0, 3000, 240, "Verdana", 9.75, true, Grey, Left},
    {Kind::Label, "lblMoves", "FrameToH", "", 45, 240, 2835, 285, "Verdana", 9.75, true, DarkOrange, Right},
    {Kind::Label, "lblMoveFeedback", "FrameToH", "", 2880, 240, 5400, 285, "Verdana", 9.75, true, Navy, Centred},
    {Kind::Label, "lblScore", "FrameToH", "", 8280, 15, 2520, 660, "Comic Sans MS", 26.25, true, DarkRed, Right},

    // The feedback and error lines each take a row of their own across the puzzle area up to
    // cmdNext: with this platform's wider fonts their longest texts would run into each other
    // side by side. The feedback line sits directly under the puzzle area's letters, where the
    // puzzle area has nothing but blank, and lets presses through to it.
    {Kind::Label, "lblFeedback", "", "", 120, 5880, 10200, 210, "Verdana", 8.25, false, Red, Left, true},
    {Kind::Label, "lblError", "", "", 120, 6090, 10200, 255, "Verdana", 9.75, true, Red, Centred},
    {Kind::Button, "cmdNext", "", ">>", 10320, 6000, 615, 375},

    // "d on t" box
    {Kind::Frame, "FrameSyntax", "", "", 3360, 6360, 4095, 735},
    {Kind::Label, "lblSyntax", "FrameSyntax", "Disc to Tower:", 120, 300, 1400, 285},
    {Kind::Edit, "txtSyntax", "FrameSyntax", "", 1560, 240, 1215, 375},
    {Kind::Button, "cmdDo", "FrameSyntax", "Do", 2880, 210, 1095, 435},

    // Mode and moves
    {Kind::Frame, "FrameModeMoves", "", "Mode and moves", 120, 7200, 10815, 1095},
    {Kind::Radio, "optPragmatic", "FrameModeMoves", "Solve", 120, 300, 1200, 300},
    {Kind::Radio, "optEpistemic", "FrameModeMoves", "Explore", 120, 660, 1200, 300},
    {Kind::Button, "cmdbb", "FrameModeMoves", "|<<", 1560, 420, 555, 420},
    {Kind::Button, "cmdb", "FrameModeMoves", "<", 2160, 420, 555, 420},
    {Kind::Button, "cmdf", "FrameModeMoves", ">", 2760, 420, 555, 420},
    {Kind::Button, "cmdff", "FrameModeMoves", ">>|", 3360, 420, 555, 420},
    // The counters take no more room than their largest numbers need, so that the move and
    // duration lines have room for their longest texts.
    {Kind::Label, "lbl_pCount", "FrameModeMoves", "", 4020, 300, 1215, 255},
    {Kind::Label, "caption_lbl_eCount", "FrameModeMoves", "eCount:", 4020, 600, 1215, 240},
    {Kind::Label, "lbl_eCount", "FrameModeMoves", "", 4020, 840, 1215, 240},
    {Kind::Label, "caption_lbl_eCurrentMax", "FrameModeMoves", "eCurrentMax:", 5280, 600, 1050, 240},
    {Kind::Label, "lbl_eCurrentMax", "FrameModeMoves", "", 5280, 840, 1050, 240},
    {Kind::Label, "caption_lbl_eTotal", "FrameModeMoves", "eTotal:", 6375, 600, 600, 240},
    {Kind::Label, "lbl_eTotal", "FrameModeMoves", "", 6375, 840, 600, 240},
    {Kind::Label, "lblThisMove", "FrameModeMoves", "", 7035, 300, 3720, 255},
    {Kind::Label, "lbl_duration", "FrameModeMoves", "", 7035, 660, 3720, 255},

    // State text
    {Kind::Frame, "FrameState", "", "Display internal or set external currentState", 120, 8400, 6015, 975},
    {Kind::Edit, "txtState", "FrameState", "", 120, 360, 4335, 375},
    {Kind::Button, "cmdTranslate", "FrameState", "Translate", 4560, 330, 1335, 420},

    // Demonstration speed
    {Kind::Frame, "FrameShow", "", "Show", 6360, 8400, 4575, 975},
    {Kind::Label, "lblFastest", "FrameShow", "Fastest", 120, 240, 800, 255},
    {Kind::Label, "lblSpeed", "FrameShow", "Speed:", 1200, 240, 800, 255},
    {Kind::Label, "lblSlowest", "FrameShow", "Slowest", 2160, 240, 800, 255},
    {Kind::SpeedBar, "ScrollSpeed", "FrameShow", "", 120, 540, 2775, 255},
    {Kind::Button, "cmdSolve", "FrameShow", "Solve", 3120, 360, 1335, 420},

    // Alternative typed interfaces
    {Kind::Frame, "FrameSyntaxAlternatives", "", "Alternative syntax interfaces (identify discs and towers numerically)",
     120, 9480, 10815, 975},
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

    // Other mouse interfaces
    {Kind::Frame, "FrameMouse", "", "Other mouse interfaces", 11160, 0, 2055, 5895},
    {Kind::Button, "cmdEnableObjects", "FrameMouse", "Enable", 240, 360, 1575, 420},
    {Kind::Button, "cmdDisableObjects", "FrameMouse", "Disable", 240, 840, 1575, 420},
    {Kind::Check, "CheckIndicateDisc", "FrameMouse", "Indicate Disc", 240, 1440, 1695, 300},
    {Kind::Label, "lblInterface1", "FrameMouse", "1 click: (t1 hover t2)", 120, 2160, 1875, 285},
    {Kind::Label, "lblInterface2", "FrameMouse", "1 click: (t1 t2)", 120, 2640, 1875, 285},
    {Kind::Label, "lblInterface3", "FrameMouse", "1 click: (d1 t2)", 120, 3120, 1875, 285},
    {Kind::Label, "lblInterface4", "FrameMouse", "2 clicks: (t1) hover (t2)", 120, 3600, 1875, 285},

    // Trial statistics
    {Kind::Frame, "FrameTrial", "", "Trial X", 11160, 6120, 3855, 3135},
    {Kind::Label, "lbl_TrialMoves", "FrameTrial", "?", 240, 300, 3495, 255},
    {Kind::Label, "lbl_pMoves", "FrameTrial", "?", 240, 555, 3495, 255},
    {Kind::Label, "lbl_eSwitches", "FrameTrial", "?", 240, 810, 3495, 255},
    {Kind::Label, "lbl_eMoves", "FrameTrial", "?", 240, 1065, 3495, 255},
    {Kind::Label, "lbl_TrialTime", "FrameTrial", "?", 240, 1320, 3495, 255},
    {Kind::Label, "lbl_pTime", "FrameTrial", "?", 240, 1575, 3495, 255},
    {Kind::Label, "lbl_eTime", "FrameTrial", "?", 240, 1830, 3495, 255},
    {Kind::Label, "lbl_peTimes", "FrameTrial", "?", 240, 2085, 3495, 255},
    {Kind::Label, "lbl_first_disc_drop_latency", "FrameTrial", "?", 240, 2340, 3495, 255},
    {Kind::Label, "lbl_ErrorLifts", "FrameTrial", "?", 240, 2595, 3495, 255},
    {Kind::Label, "lbl_ErrorDrops", "FrameTrial", "?", 240, 2850, 3495, 255},

    // Random states or moves
    {Kind::Frame, "FrameRandomize", "", "Random states or moves", 11160, 9360, 3255, 1095},
    {Kind::Button, "cmdRandomState", "FrameRandomize", "Random State", 120, 360, 1215, 495},
    {Kind::Edit, "txtRndNr", "FrameRandomize", "No.", 1440, 420, 735, 375},
    {Kind::Button, "cmdInitiate", "FrameRandomize", "Initiate", 2280, 360, 855, 495},

    // Main interactions
    {Kind::Frame, "frmInteractions", "", "Main Interactions", 13320, 0, 1695, 2055},
    {Kind::Radio, "optEnabled", "frmInteractions", "enabled", 120, 300, 1455, 300},
    {Kind::Radio, "optDisabled", "frmInteractions", "disabled", 120, 630, 1455, 300},
    {Kind::Button, "cmd_HideMenus", "frmInteractions", "Hide Menus", 120, 1020, 1455, 420},
    {Kind::Button, "cmd_ShowMenus", "frmInteractions", "Show Menus", 120, 1500, 1455, 420},

    // Pointer trace
    {Kind::Frame, "FrameInfo", "", "Info", 13320, 2160, 1695, 1335},
    {Kind::Label, "lblAction", "FrameInfo", "", 120, 240, 1455, 240},
    {Kind::Label, "lblX", "FrameInfo", "", 120, 480, 700, 240},
    {Kind::Label, "lblY", "FrameInfo", "", 840, 480, 700, 240},
    {Kind::Label, "lblIndex", "FrameInfo", "", 120, 720, 1455, 240},
    {Kind::Label, "lblDiscLifted", "FrameInfo", "", 120, 960, 1535, 240},

    // Scoring
    {Kind::Frame, "FrameScoring", "", "Scoring", 13320, 3600, 1695, 2295},
    {Kind::Label, "lblTime", "FrameScoring", "0 s", 120, 300, 1455, 375, "Verdana", 12, true},
    {Kind::Radio, "OptionMovesOnly", "FrameScoring", "Moves only", 120, 780, 1500, 300},
    {Kind::Radio, "OptionMovesAndTime", "FrameScoring", "Moves and time", 120, 1080, 1560, 300},
    {Kind::Label, "lblCostFactor", "FrameScoring", "Time_Cost_Factor:", 120, 1440, 1500, 255},
    {Kind::Edit, "txtTime_Cost_Factor", "FrameScoring", "5", 120, 1740, 615, 345},
    {Kind::Label, "lblSecPerMove", "FrameScoring", "sec./move", 780, 1785, 855, 255},

    {Kind::Label, "lblXY", "", "(14520; 10320)", 14520, 10320, 1500, 240},
};

}  // namespace

void frm_ToH::buildLayout() {
    buildPuzzleArea();
    buildControls(Layout);
    connectSharedControls();
    HanoiGame& g = game();
    click("cmd_HideMenus", [&g] { g.HideMenus(); });
    click("cmd_ShowMenus", [&g] { g.ShowMenus(); });
    click("OptionMovesOnly", [&g] { g.OptionMovesOnly_Click(); });
    if (auto* next = qobject_cast<QPushButton*>(control("cmdNext"))) {
        // It gets the focus at the solution: Enter presses it, as Space does.
        formkit::pressOnEnter(next);
        connect(next, &QAbstractButton::clicked, this, [this] { cmdNext_Click(); });
    }
    click("OptionMovesAndTime", [&g] { g.OptionMovesAndTime_Click(); });
    connect(static_cast<QLineEdit*>(control("txtTime_Cost_Factor")), &QLineEdit::returnPressed, this,
            [this] { run([&] { game().Read_Time_Cost_Factor(); }); });
}
