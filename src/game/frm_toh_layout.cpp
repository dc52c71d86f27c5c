// The Hanoi window's regions and controls, placed in twips from its layout tables.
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

// The puzzle area: receives the mouse wherever the tower objects let it through.
class PuzzleArea : public QWidget {
public:
    // Holds the game and the window by reference, so both must outlive its last mouse event. The
    // window is needed as well as the game because each mouse call goes through run(), which
    // blocks the clock tick during the call and syncs afterwards.
    explicit PuzzleArea(QWidget* parent, HanoiGame& game, frm_ToH& window)
        : QWidget(parent), game_(game), window_(window) {
        // Without tracking, Qt sends move events only while a button is down, and Puzzle_Move
        // would miss a pointer that merely hovers.
        setMouseTracking(true);
    }

protected:
    // The event position is in pixels from this widget's top left corner, while the game works in
    // twips, so both coordinates are converted first. The button is not looked at: a right press
    // reaches Puzzle_Down just as a left one does.
    void mousePressEvent(QMouseEvent* e) override {
        window_.run([&] { game_.Puzzle_Down(kit::twips(e->position().x()), kit::twips(e->position().y())); });
    }
    // Qt keeps sending the mouse to the widget that took the press until the button is let go, so
    // a release outside the area still arrives here. Puzzle_Up must therefore cope with
    // coordinates that are negative or larger than the area.
    void mouseReleaseEvent(QMouseEvent* e) override {
        window_.run([&] { game_.Puzzle_Up(kit::twips(e->position().x()), kit::twips(e->position().y())); });
    }
    // Each move ends in a full sync() through run(), so whatever is added to sync() or Puzzle_Move
    // is paid for at the rate of pointer movement.
    void mouseMoveEvent(QMouseEvent* e) override {
        window_.run([&] { game_.Puzzle_Move(kit::twips(e->position().x()), kit::twips(e->position().y())); });
    }

private:
    HanoiGame& game_;
    frm_ToH& window_;
};

namespace {

// Returns the label it was given, so that a call can wrap kit::label and still yield the QLabel
// for the alignment calls that follow.
QLabel* colored(QLabel* l, const QColor& c, const QFont& f) {
    formkit::setTextColor(l, c);
    l->setFont(f);
    return l;
}

}  // namespace

// Runs in the constructor ahead of buildMenu and Form_Load, since cropBelow looks up its controls
// in widgets_. Controls are created and registered first and the name lookups for the signal
// connections come last; a lookup of a name not yet registered would give a null pointer.
void frm_ToH::buildRegions() {
    QWidget* c = central_;
    // Files a control under its object name, so the name must be set before the call; a second
    // control of the same name would replace the first in the table. It returns a plain QWidget
    // pointer, which is why callers cast back before connecting typed signals.
    auto reg = [this](QWidget* w) {
        widgets_.insert(w->objectName(), w);
        return w;
    };
    // Comes first because Qt stacks later siblings on top: the feedback line starts at 5880, 15
    // twips above the bottom edge of the puzzle area at 5895, and must be drawn over it.
    buildPuzzleArea();

    // The feedback and error lines each take a row of their own across the puzzle area up to
    // cmdNext: with this platform's wider fonts their longest texts would run into each other
    // side by side. The feedback line sits directly under the puzzle area's letters, where the
    // puzzle area has nothing but blank, and lets presses through to it.
    auto* feedback = colored(kit::label(c, "lblFeedback", "", 120, 5880, 10200, 210), Qt::red, kit::font("Verdana", 8.25));
    feedback->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    feedback->setAttribute(Qt::WA_TransparentForMouseEvents);
    reg(feedback);
    auto* err = colored(kit::label(c, "lblError", "", 120, 6090, 10200, 255), Qt::red, kit::font("Verdana", 9.75, true));
    err->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    reg(err);
    auto* next = reg(kit::button(c, "cmdNext", ">>", 10320, 6000, 615, 375));
    connect(static_cast<QPushButton*>(next), &QPushButton::clicked, this, [] {});

    // "d on t" box
    auto* syntax = reg(kit::frame(c, "FrameSyntax", "", 3360, 6360, 4095, 735));
    reg(kit::label(syntax, "lblSyntax", "Disc to Tower:", 120, 300, 1400, 285));
    reg(kit::place(new QLineEdit(syntax), "txtSyntax", 1560, 240, 1215, 375));
    reg(kit::button(syntax, "cmdDo", "Do", 2880, 210, 1095, 435));

    // Mode and moves
    auto* modes = reg(kit::frame(c, "FrameModeMoves", "Mode and moves", 120, 7200, 10815, 1095));
    // The two radio buttons exclude each other because they share the frame as parent; moving one
    // to another parent would let both be on.
    auto* prag = reg(kit::place(new QRadioButton("Solve", modes), "optPragmatic", 120, 300, 1200, 300));
    reg(kit::place(new QRadioButton("Explore", modes), "optEpistemic", 120, 660, 1200, 300));
    static_cast<QRadioButton*>(prag)->setChecked(true);
    const char* history[][2] = {{"cmdbb", "|<<"}, {"cmdb", "<"}, {"cmdf", ">"}, {"cmdff", ">>|"}};
    // The step of 600 leaves 45 twips between buttons of width 555. The last one runs from 3360 to
    // 3915, just short of the counters at 4020.
    for (int i = 0; i < 4; ++i) reg(kit::button(modes, history[i][0], history[i][1], 1560 + i * 600, 420, 555, 420));
    // The counters take no more room than their largest numbers need, so that the move and
    // duration lines have room for their longest texts.
    reg(kit::label(modes, "lbl_pCount", "", 4020, 300, 1215, 255));
    struct Counter {
        const char* name;
        const char* caption;
        int left, width;
    };
    // Each column ends before the next starts: 4020 + 1215 = 5235 against 5280, 5280 + 1050 = 6330
    // against 6375, and 6375 + 600 = 6975 against the move line at 7035. Widening one means moving
    // those to its right.
    const Counter counters[] = {
        {"lbl_eCount", "eCount:", 4020, 1215}, {"lbl_eCurrentMax", "eCurrentMax:", 5280, 1050}, {"lbl_eTotal", "eTotal:", 6375, 600}};
    for (const Counter& k : counters) {
        // The caption gets a prefixed name and stays out of widgets_, so that the bare name leads
        // only to the value label below it.
        kit::label(modes, QString("caption_") + k.name, k.caption, k.left, 600, k.width, 240);
        reg(kit::label(modes, k.name, "", k.left, 840, k.width, 240));
    }
    reg(kit::label(modes, "lblThisMove", "", 7035, 300, 3720, 255));
    reg(kit::label(modes, "lbl_duration", "", 7035, 660, 3720, 255));

    // State text
    auto* state = reg(kit::frame(c, "FrameState", "Display internal or set external currentState", 120, 8400, 6015, 975));
    reg(kit::place(new QLineEdit(state), "txtState", 120, 360, 4335, 375));
    reg(kit::button(state, "cmdTranslate", "Translate", 4560, 330, 1335, 420));

    // Demonstration speed
    auto* show = reg(kit::frame(c, "FrameShow", "Show", 6360, 8400, 4575, 975));
    kit::label(show, "lblFastest", "Fastest", 120, 240, 800, 255);
    kit::label(show, "lblSpeed", "Speed:", 1200, 240, 800, 255);
    kit::label(show, "lblSlowest", "Slowest", 2160, 240, 800, 255);
    auto* speed = kit::place(new QScrollBar(Qt::Horizontal, show), "ScrollSpeed", 120, 540, 2775, 255);
    // The left end, 0, is the fastest and the right end, 10, the slowest, matching the labels
    // above the bar. The start value is 10 / 2 = 5; it is set before valueChanged is connected, so
    // this call does not write to the game's ScrollSpeed.
    speed->setRange(0, 10);
    speed->setValue(speed->maximum() / 2);
    reg(speed);
    reg(kit::button(show, "cmdSolve", "Solve", 3120, 360, 1335, 420));

    // Must stay ahead of the connection code below, which looks up the boxes and buttons made
    // here, such as txtDisc and cmdDoIt.
    buildSyntaxAlternatives();

    // Other mouse interfaces
    auto* mouse = reg(kit::frame(c, "FrameMouse", "Other mouse interfaces", 11160, 0, 2055, 5895));
    auto* enable = reg(kit::button(mouse, "cmdEnableObjects", "Enable", 240, 360, 1575, 420));
    auto* disable = reg(kit::button(mouse, "cmdDisableObjects", "Disable", 240, 840, 1575, 420));
    auto* indicate = reg(kit::place(new QCheckBox("Indicate Disc", mouse), "CheckIndicateDisc", 240, 1440, 1695, 300));
    const char* captions[] = {"1 click: (t1 hover t2)", "1 click: (t1 t2)", "1 click: (d1 t2)", "2 clicks: (t1) hover (t2)"};
    for (int i = 0; i < 4; ++i) kit::label(mouse, QString("lblInterface%1").arg(i + 1), captions[i], 120, 2160 + i * 480, 1875, 285);
    // These two handlers are called without run() because they sync the window themselves after
    // the game's part. As a result busy_ is not raised while they work.
    connect(static_cast<QPushButton*>(enable), &QPushButton::clicked, this, [this] { cmdEnableObjects_Click(); });
    connect(static_cast<QPushButton*>(disable), &QPushButton::clicked, this, [this] { cmdDisableObjects_Click(); });
    // Unlike clicked, toggled also fires when code changes the box, so the game follows either
    // way. Setting the box to the state it already has emits nothing, which keeps a write-back
    // from looping.
    connect(static_cast<QCheckBox*>(indicate), &QCheckBox::toggled, this,
            [this](bool on) { run([&] { game_.setIndicateDisc(on); }); });

    // Trial statistics
    auto* trial = reg(kit::frame(c, "FrameTrial", "Trial X", 11160, 6120, 3855, 3135));
    // The array order is the order on screen from top to bottom, one line every 255 twips.
    const char* stats[] = {"lbl_TrialMoves", "lbl_pMoves", "lbl_eSwitches", "lbl_eMoves", "lbl_TrialTime",
                           "lbl_pTime", "lbl_eTime", "lbl_peTimes", "lbl_first_disc_drop_latency",
                           "lbl_ErrorLifts", "lbl_ErrorDrops"};
    // The bound must equal the number of names above. The last line starts at 300 + 10 * 255 =
    // 2850 and ends at 3105, inside the frame's height of 3135, so a twelfth line would need a
    // taller frame.
    for (int i = 0; i < 11; ++i) reg(kit::label(trial, stats[i], "?", 240, 300 + i * 255, 3495, 255));

    // Random states or moves
    auto* rnd = reg(kit::frame(c, "FrameRandomize", "Random states or moves", 11160, 9360, 3255, 1095));
    reg(kit::button(rnd, "cmdRandomState", "Random State", 120, 360, 1215, 495));
    reg(kit::place(new QLineEdit("No.", rnd), "txtRndNr", 1440, 420, 735, 375));
    reg(kit::button(rnd, "cmdInitiate", "Initiate", 2280, 360, 855, 495));

    // Main interactions
    auto* inter = reg(kit::frame(c, "frmInteractions", "Main Interactions", 13320, 0, 1695, 2055));
    auto* on = reg(kit::place(new QRadioButton("enabled", inter), "optEnabled", 120, 300, 1455, 300));
    auto* off = reg(kit::place(new QRadioButton("disabled", inter), "optDisabled", 120, 630, 1455, 300));
    auto* hide = reg(kit::button(inter, "cmd_HideMenus", "Hide Menus", 120, 1020, 1455, 420));
    auto* showMenus = reg(kit::button(inter, "cmd_ShowMenus", "Show Menus", 120, 1500, 1455, 420));
    // Uses clicked, which setChecked does not emit, so setting these radio buttons from code does
    // not run the game command again.
    connect(static_cast<QRadioButton*>(on), &QRadioButton::clicked, this, [this] { run([&] { game_.optEnabled_Click(); }); });
    connect(static_cast<QRadioButton*>(off), &QRadioButton::clicked, this, [this] { run([&] { game_.optDisabled_Click(); }); });
    connect(static_cast<QPushButton*>(hide), &QPushButton::clicked, this, [this] { run([&] { game_.HideMenus(); }); });
    connect(static_cast<QPushButton*>(showMenus), &QPushButton::clicked, this, [this] { run([&] { game_.ShowMenus(); }); });

    // Pointer trace
    auto* info = reg(kit::frame(c, "FrameInfo", "Info", 13320, 2160, 1695, 1335));
    reg(kit::label(info, "lblAction", "", 120, 240, 1455, 240));
    reg(kit::label(info, "lblX", "", 120, 480, 700, 240));
    reg(kit::label(info, "lblY", "", 840, 480, 700, 240));
    reg(kit::label(info, "lblIndex", "", 120, 720, 1455, 240));
    reg(kit::label(info, "lblDiscLifted", "", 120, 960, 1535, 240));

    // Scoring
    auto* scoring = reg(kit::frame(c, "FrameScoring", "Scoring", 13320, 3600, 1695, 2295));
    reg(kit::label(scoring, "lblTime", "0 s", 120, 300, 1455, 375));
    // Possible only after reg() has filed the label on the line before; reg() returns a QWidget
    // that is not kept here, hence the lookup.
    widgets_.value("lblTime")->setFont(kit::font("Verdana", 12, true));
    auto* movesOnly = reg(kit::place(new QRadioButton("Moves only", scoring), "OptionMovesOnly", 120, 780, 1500, 300));
    auto* movesTime = reg(kit::place(new QRadioButton("Moves and time", scoring), "OptionMovesAndTime", 120, 1080, 1560, 300));
    kit::label(scoring, "lblCostFactor", "Time_Cost_Factor:", 120, 1440, 1500, 255);
    auto* factor = kit::place(new QLineEdit("5", scoring), "txtTime_Cost_Factor", 120, 1740, 615, 345);
    reg(factor);
    kit::label(scoring, "lblSecPerMove", "sec./move", 780, 1785, 855, 255);
    connect(static_cast<QRadioButton*>(movesOnly), &QRadioButton::clicked, this,
            [this] { run([&] { game_.OptionMovesOnly_Click(); }); });
    connect(static_cast<QRadioButton*>(movesTime), &QRadioButton::clicked, this,
            [this] { run([&] { game_.OptionMovesAndTime_Click(); }); });
    // Typing alone only copies the text to the game through the textEdited handler below; the
    // factor is read when Return is pressed, so half-typed numbers are not taken up.
    connect(factor, &QLineEdit::returnPressed, this, [this] { run([&] { game_.Read_Time_Cost_Factor(); }); });

    auto* xy = kit::label(c, "lblXY", "", 14520, 10320, 1500, 240);
    reg(xy);
    // The text is the label's own position in twips, "(14520; 10320)". It repeats the numbers
    // passed to kit::label, so both places must change together.
    xy->setText(QString("(%1; %2)").arg(14520).arg(10320));

    // Typed boxes feed the game as the user edits them.
    for (const char* name : {"txtState", "txtSyntax", "txtRndNr", "txtTime_Cost_Factor", "txtDisc", "txtFrom", "txtTo",
                             "txt_d1", "txt_t2", "txtt1", "txtt2", "txtSyntax_tt"}) {
        auto* edit = static_cast<QLineEdit*>(widgets_.value(name));
        // textEdited fires for the user's edits and not for setText, so text placed by code is not
        // sent back as input. The game's view and shown_ receive the same string, which keeps the
        // two copies equal after a keystroke. Capturing the bare name pointer is fine because it
        // points to a string literal.
        connect(edit, &QLineEdit::textEdited, this,
                [this, name](const QString& t) { game_.view.text[name] = shown_.text[name] = t.toStdString(); });
    }
    // Connects a registered button to a game command run through run(). The command is copied into
    // the connection because the connection outlives this function. The cast to QAbstractButton
    // lets the same helper serve push buttons and radio buttons.
    auto click = [this](const char* name, auto f) {
        connect(static_cast<QAbstractButton*>(widgets_.value(name)), &QAbstractButton::clicked, this, [this, f] { run(f); });
    };
    click("cmdTranslate", [this] { game_.cmdTranslate_Click(); });
    click("cmdDo", [this] { game_.cmdDo_Click(); });
    click("cmdDoIt", [this] { game_.cmdDoIt_Click(); });
    click("cmdOK", [this] { game_.cmdOK_Click(); });
    click("cmdPronto", [this] { game_.cmdPronto_Click(); });
    click("cmdExecute", [this] { game_.cmdExecute_Click(); });
    click("cmdbb", [this] { game_.cmdbb_Click(); });
    click("cmdb", [this] { game_.cmdb_Click(); });
    click("cmdf", [this] { game_.cmdf_Click(); });
    click("cmdff", [this] { game_.cmdff_Click(); });
    click("optPragmatic", [this] { game_.optPragmatic_Click(); });
    click("optEpistemic", [this] { game_.optEpistemic_Click(); });
    click("cmdSolve", [this] { game_.cmdSolve_Click(); });
    click("cmdRandomState", [this] { game_.Random_State(); });
    click("cmdInitiate", [this] { game_.cmdInitiate_Click(); });
    // Return in the box does the same as the Do button; the game already has the text from the
    // textEdited handler.
    connect(static_cast<QLineEdit*>(widgets_.value("txtSyntax")), &QLineEdit::returnPressed, this,
            [this] { run([&] { game_.cmdDo_Click(); }); });
    // Writes the speed directly, without run(), so dragging the bar neither raises busy_ nor
    // causes a sync.
    connect(static_cast<QScrollBar*>(widgets_.value("ScrollSpeed")), &QScrollBar::valueChanged, this,
            [this](int v) { game_.ScrollSpeed = v; });
}

// Builds four small input groups from one table and registers their boxes and buttons, but
// connects nothing; buildRegions does that afterwards by name. A new group therefore needs a table
// row, a start position in left, a larger loop bound and its names in the connection code.
void frm_ToH::buildSyntaxAlternatives() {
    auto* alt = kit::frame(central_, "FrameSyntaxAlternatives",
                           "Alternative syntax interfaces (identify discs and towers numerically)", 120, 9480, 10815, 975);
    widgets_.insert(alt->objectName(), alt);
    struct Box {
        const char* name;
        // Offset from the group's left edge, not from the frame.
        int dx, width;
    };
    struct Interface {
        const char* caption;
        std::vector<Box> boxes;
        const char* button;
        const char* buttonCaption;
        int buttonX;
    };
    const Interface interfaces[] = {
        {"L: (d1)(t1)(t2)", {{"txtDisc", 0, 495}, {"txtFrom", 540, 495}, {"txtTo", 1080, 495}}, "cmdDoIt", "Do it", 1620},
        {"M1: (d1)(t2)", {{"txt_d1", 0, 495}, {"txt_t2", 540, 495}}, "cmdOK", "OK", 1080},
        {"M2: (t1)(t2)", {{"txtt1", 0, 495}, {"txtt2", 540, 495}}, "cmdPronto", "Pronto", 1080},
        {"S: (t1 t2)", {{"txtSyntax_tt", 0, 1035}}, "cmdExecute", "Execute", 1080},
    };
    // One start position for each table row, in the same order. The first group shows the sums:
    // boxes at 120, 660 and 1200, the button at 120 + 1620 = 1740 with width 900, so it ends at
    // 2640, clear of the next group at 3000.
    const int left[] = {120, 3000, 5400, 7800};
    for (int i = 0; i < 4; ++i) {
        const Interface& in = interfaces[i];
        kit::label(alt, QString("lblSyntaxAlternative%1").arg(i + 1), in.caption, left[i], 240, 2400, 255);
        for (const Box& b : in.boxes) {
            auto* edit = kit::place(new QLineEdit(alt), b.name, left[i] + b.dx, 540, b.width, 345);
            widgets_.insert(b.name, edit);
        }
        widgets_.insert(in.button, kit::button(alt, in.button, in.buttonCaption, left[i] + in.buttonX, 525, 900, 375));
    }
}

// Builds the nested picture: the puzzle area holds three tower areas, the platform, the letters
// and the text lines, and each tower area holds its pole, hover disc and disc slots. Positions are
// relative to the parent, so moving a tower area moves all it holds. Within a tower the slots are
// made last and so lie above the pole and the hover disc.
void frm_ToH::buildPuzzleArea() {
    puzzle_ = kit::place(new PuzzleArea(central_, game_, *this), "FrameToH", 120, 0, 10815, 5895);
    widgets_.insert("FrameToH", puzzle_);
    for (int t = 1; t <= 3; ++t) {
        // An enabled tower area takes its own presses (and does nothing with them); disabled,
        // it lets them through to the puzzle area.
        auto* area = kit::place(new kit::MouseLabel(puzzle_), indexed("PicTower", t), HanoiGame::TowerLeft[t], 720, 3120, 4335);
        // A child widget does not paint its palette's Window colour by itself; without this the
        // white set below would not show.
        area->setAutoFillBackground(true);
        QPalette p = area->palette();
        p.setColor(QPalette::Window, Qt::white);
        area->setPalette(p);
        area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widgets_.insert(area->objectName(), area);
        auto* pole = kit::place(new kit::MouseLabel(area), indexed("Pole", t), HanoiGame::PoleLeft, 480, 255, 4050);
        pole->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The tower number is captured by value because the callback runs long after the loop
        // variable is gone. Only the horizontal position is passed on.
        pole->onPress = [this, t](QPointF pos) { run([&] { game_.Pole_Down(t, kit::twips(pos.x())); }); };
        pole->onRelease = [this, t](QPointF pos) { run([&] { game_.Pole_Up(t, kit::twips(pos.x())); }); };
        widgets_.insert(pole->objectName(), pole);
        auto* hover = kit::place(new QLabel(area), indexed("HoverDisc", t), 0, 0, 3120, 360);
        // Lets the mouse through to what lies under the hover disc, so that showing a disc there
        // does not swallow presses.
        hover->setAttribute(Qt::WA_TransparentForMouseEvents);
        widgets_.insert(hover->objectName(), hover);
        for (int k = 1; k <= HanoiGame::SlotsPerTower; ++k) {
            // Slots are numbered straight through the three towers: tower 1 takes 1 to
            // SlotsPerTower, and the lowest slot of tower 2 is SlotsPerTower + 1. The callbacks
            // pass this number alone, so it must stay in step with the game's own numbering.
            const int s = k + HanoiGame::SlotsPerTower * (t - 1);
            // Slot 1 of a tower is the lowest, at 3960, and each next one sits 360 twips higher,
            // the height of a slot: the second is at 3600, so neighbours touch without
            // overlapping.
            auto* slot = kit::place(new kit::MouseLabel(area), indexed("DiscSpace", s), HanoiGame::SlotLeft,
                                    3960 - 360 * (k - 1), 3120, 360);
            slot->setProperty("tag", "0");
            slot->onPress = [this, s](QPointF pos) { run([&] { game_.DiscSpace_Down(s, kit::twips(pos.x())); }); };
            slot->onRelease = [this, s](QPointF pos) { run([&] { game_.DiscSpace_Up(s, kit::twips(pos.x())); }); };
            widgets_.insert(slot->objectName(), slot);
        }
    }
    // The top at 5055 is where the tower areas end, 720 + 4335, so the platform joins them without
    // a gap. Change one of these and the others must follow.
    auto* platformPic = kit::place(new QLabel(puzzle_), "Platform", 360, 5055, 10080, 360);
    platformPic->setAttribute(Qt::WA_TransparentForMouseEvents);
    widgets_.insert("Platform", platformPic);
    // Entry 0 is a filler in both arrays, so that the tower number 1 to 3 can be used as the index
    // directly.
    const int zoneLeft[] = {0, 360, 3720, 7080};
    const char* letters[] = {"", "A", "B", "C"};
    for (int t = 1; t <= 3; ++t) {
        auto* zone = kit::place(new kit::MouseLabel(letters[t], puzzle_), indexed("lbl_zone", t), zoneLeft[t], 5400, 3135, 255);
        zone->setAlignment(Qt::AlignCenter);
        zone->setFont(kit::font("Verdana", 9.75, true));
        // Needed for onMove to be called while no button is held, as in the puzzle area itself.
        zone->setMouseTracking(true);
        zone->onClick = [this, t](QPointF) { run([&] { game_.lbl_zone_Click(t); }); };
        zone->onMove = [this, t](QPointF) { run([&] { game_.lbl_zone_Move(t); }); };
        widgets_.insert(zone->objectName(), zone);
    }
    // The move counter, the move feedback and the score share one row: each gets a part of its
    // own wide enough for its longest text in this platform's fonts, so none runs into another.
    auto* minimum = colored(kit::label(puzzle_, "lblMinimum", "", 45, 0, 3000, 240), Qt::gray,
                            kit::font("Verdana", 9.75, true));
    minimum->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    widgets_.insert("lblMinimum", minimum);
    // The parts of the row meet exactly: 45 + 2835 = 2880 is where the feedback starts, 2880 +
    // 5400 = 8280 where the score starts, and 8280 + 2520 = 10800 stays within the area's width of
    // 10815.
    auto* moves = colored(kit::label(puzzle_, "lblMoves", "", 45, 240, 2835, 285), QColor(0xC0, 0x40, 0x00),
                          kit::font("Verdana", 9.75, true));
    moves->setAlignment(Qt::AlignRight | Qt::AlignTop);
    widgets_.insert("lblMoves", moves);
    auto* feedback = colored(kit::label(puzzle_, "lblMoveFeedback", "", 2880, 240, 5400, 285), QColor(0, 0, 0x80),
                             kit::font("Verdana", 9.75, true));
    feedback->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    widgets_.insert("lblMoveFeedback", feedback);
    // The score may be taller than its neighbours, but it ends at 15 + 660 = 675, above the tower
    // areas, which begin at 720.
    auto* score = colored(kit::label(puzzle_, "lblScore", "", 8280, 15, 2520, 660), QColor(0x8B, 0, 0),
                          kit::font("Comic Sans MS", 26.25, true));
    score->setAlignment(Qt::AlignRight | Qt::AlignTop);
    widgets_.insert("lblScore", score);
}
