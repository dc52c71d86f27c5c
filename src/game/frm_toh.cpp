#include "game/frm_toh.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QThread>
#include <QKeyEvent>

#include "game/window_kit.h"
#include "shell/global_settings.h"
#include "shell/platform.h"
#include "shell/windows.h"

using kit::px;

// The puzzle area: receives the mouse wherever the tower objects let it through.
class PuzzleArea : public QWidget {
public:
    explicit PuzzleArea(QWidget* parent, HanoiGame& game, frm_ToH& window)
        : QWidget(parent), game_(game), window_(window) {
        setMouseTracking(true);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        game_.Puzzle_Down(kit::twips(e->position().x()), kit::twips(e->position().y()));
        window_.sync();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        game_.Puzzle_Up(kit::twips(e->position().x()), kit::twips(e->position().y()));
        window_.sync();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        game_.Puzzle_Move(kit::twips(e->position().x()), kit::twips(e->position().y()));
        window_.sync();
    }

private:
    HanoiGame& game_;
    frm_ToH& window_;
};

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

QString slotName(const char* base, int i) { return QString("%1(%2)").arg(base).arg(i); }

QLabel* colored(QLabel* l, const QColor& c, const QFont& f) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
    l->setFont(f);
    return l;
}

}  // namespace

frm_ToH::frm_ToH(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frm_ToH");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(" Towers of Hanoi");
    setFont(kit::font("MS Sans Serif", 8.25));
    game_.host = this;
    central_ = new QWidget(this);
    setCentralWidget(central_);
    buildRegions();
    buildMenu();
    resize(px(15135), px(10605));
    if (QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Timer1.setInterval(500);
    connect(&Timer1, &QTimer::timeout, this, [this] { run([&] { game_.Timer1_Timer(); }); });
    qApp->installEventFilter(this);
    Form_Load();
}

frm_ToH::~frm_ToH() { game_.host = nullptr; }

// Keyboard preview: the window sees every key before the control that has the focus.
bool frm_ToH::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // The menu's shortcuts (Ctrl+C, Ctrl+V, Ctrl+A ...) win over a text box's own keys.
        auto* w = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        return w && w->window() == this && shortcuts_.contains(QKeySequence(key->keyCombination()));
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    // A key travels from the focused control up to the window; take it once, on arrival.
    auto* w = qobject_cast<QWidget*>(watched);
    QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    if (!w || w != first || w->window() != this) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    int code = 0;
    switch (key->key()) {
    case Qt::Key_Shift: code = 16; break;
    case Qt::Key_Left: code = 37; break;
    case Qt::Key_Right: code = 39; break;
    default: return false;
    }
    const int shift = key->modifiers() == Qt::ShiftModifier ? 1 : (key->modifiers() == Qt::NoModifier ? 0 : 2);
    if (event->type() == QEvent::KeyPress) {
        run([&] { game_.keyDown(code, shift); });
    } else if (!key->isAutoRepeat()) {  // a held key repeats as release and press pairs
        run([&] { game_.keyUp(code, shift); });
    }
    return false;
}

void frm_ToH::pause(double seconds) { QThread::msleep(static_cast<unsigned long>(seconds * 1000)); }

void frm_ToH::buildRegions() {
    QWidget* c = central_;
    auto reg = [this](QWidget* w) {
        widgets_.insert(w->objectName(), w);
        return w;
    };
    buildPuzzleArea();

    reg(colored(kit::label(c, "lblFeedback", "", 120, 6000, 4800, 255), Qt::red, kit::font("Verdana", 8.25)));
    auto* err = colored(kit::label(c, "lblError", "", 4200, 6050, 6000, 285), Qt::red, kit::font("Verdana", 9.75, true));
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
    auto* prag = reg(kit::place(new QRadioButton("Solve", modes), "optPragmatic", 120, 300, 1200, 300));
    reg(kit::place(new QRadioButton("Explore", modes), "optEpistemic", 120, 660, 1200, 300));
    static_cast<QRadioButton*>(prag)->setChecked(true);
    const char* history[][2] = {{"cmdbb", "|<<"}, {"cmdb", "<"}, {"cmdf", ">"}, {"cmdff", ">>|"}};
    for (int i = 0; i < 4; ++i) reg(kit::button(modes, history[i][0], history[i][1], 1560 + i * 600, 420, 555, 420));
    reg(kit::label(modes, "lbl_pCount", "", 4200, 300, 1500, 285));
    const char* counters[][2] = {{"lbl_eCount", "eCount:"}, {"lbl_eCurrentMax", "eCurrentMax:"}, {"lbl_eTotal", "eTotal:"}};
    for (int i = 0; i < 3; ++i) {
        kit::label(modes, QString("caption_") + counters[i][0], counters[i][1], 4200 + i * 1200, 600, 1150, 255);
        reg(kit::label(modes, counters[i][0], "", 4200 + i * 1200, 840, 1150, 255));
    }
    reg(kit::label(modes, "lblThisMove", "", 7920, 300, 2800, 285));
    reg(kit::label(modes, "lbl_duration", "", 7920, 660, 2800, 285));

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
    speed->setRange(0, 10);
    speed->setValue(speed->maximum() / 2);
    reg(speed);
    reg(kit::button(show, "cmdSolve", "Solve", 3120, 360, 1335, 420));

    buildSyntaxAlternatives();

    // Other mouse interfaces
    auto* mouse = reg(kit::frame(c, "FrameMouse", "Other mouse interfaces", 11160, 0, 2055, 5895));
    auto* enable = reg(kit::button(mouse, "cmdEnableObjects", "Enable", 240, 360, 1575, 420));
    auto* disable = reg(kit::button(mouse, "cmdDisableObjects", "Disable", 240, 840, 1575, 420));
    auto* indicate = reg(kit::place(new QCheckBox("Indicate Disc", mouse), "CheckIndicateDisc", 240, 1440, 1695, 300));
    const char* captions[] = {"1 click: (t1 hover t2)", "1 click: (t1 t2)", "1 click: (d1 t2)", "2 clicks: (t1) hover (t2)"};
    for (int i = 0; i < 4; ++i) kit::label(mouse, QString("lblInterface%1").arg(i + 1), captions[i], 120, 2160 + i * 480, 1875, 285);
    connect(static_cast<QPushButton*>(enable), &QPushButton::clicked, this, [this] { cmdEnableObjects_Click(); });
    connect(static_cast<QPushButton*>(disable), &QPushButton::clicked, this, [this] { cmdDisableObjects_Click(); });
    connect(static_cast<QCheckBox*>(indicate), &QCheckBox::toggled, this,
            [this](bool on) { run([&] { game_.setIndicateDisc(on); }); });

    // Trial statistics
    auto* trial = reg(kit::frame(c, "FrameTrial", "Trial X", 11160, 6120, 3855, 3135));
    const char* stats[] = {"lbl_TrialMoves", "lbl_pMoves", "lbl_eSwitches", "lbl_eMoves", "lbl_TrialTime",
                           "lbl_pTime", "lbl_eTime", "lbl_peTimes", "lbl_first_disc_drop_latency",
                           "lbl_ErrorLifts", "lbl_ErrorDrops"};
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
    connect(factor, &QLineEdit::returnPressed, this, [this] { run([&] { game_.Read_Time_Cost_Factor(); }); });

    auto* xy = kit::label(c, "lblXY", "", 14520, 10320, 1500, 240);
    reg(xy);
    xy->setText(QString("(%1; %2)").arg(14520).arg(10320));

    // Typed boxes feed the game as the user edits them.
    for (const char* name : {"txtState", "txtSyntax", "txtRndNr", "txtTime_Cost_Factor", "txtDisc", "txtFrom", "txtTo",
                             "txt_d1", "txt_t2", "txtt1", "txtt2", "txtSyntax_tt"}) {
        auto* edit = static_cast<QLineEdit*>(widgets_.value(name));
        connect(edit, &QLineEdit::textEdited, this,
                [this, name](const QString& t) { game_.view.text[name] = shown_.text[name] = t.toStdString(); });
    }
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
    connect(static_cast<QLineEdit*>(widgets_.value("txtSyntax")), &QLineEdit::returnPressed, this,
            [this] { run([&] { game_.cmdDo_Click(); }); });
    connect(static_cast<QScrollBar*>(widgets_.value("ScrollSpeed")), &QScrollBar::valueChanged, this,
            [this](int v) { game_.ScrollSpeed = v; });
}

void frm_ToH::buildSyntaxAlternatives() {
    auto* alt = kit::frame(central_, "FrameSyntaxAlternatives",
                           "Alternative syntax interfaces (identify discs and towers numerically)", 120, 9480, 10815, 975);
    widgets_.insert(alt->objectName(), alt);
    struct Box {
        const char* name;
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

void frm_ToH::buildPuzzleArea() {
    puzzle_ = kit::place(new PuzzleArea(central_, game_, *this), "FrameToH", 120, 0, 10815, 5895);
    widgets_.insert("FrameToH", puzzle_);
    for (int t = 1; t <= 3; ++t) {
        auto* area = kit::place(new QLabel(puzzle_), slotName("PicTower", t), HanoiGame::TowerLeft[t], 720, 3120, 4335);
        area->setAutoFillBackground(true);
        QPalette p = area->palette();
        p.setColor(QPalette::Window, Qt::white);
        area->setPalette(p);
        area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widgets_.insert(area->objectName(), area);
        auto* pole = kit::place(new kit::MouseLabel(area), slotName("Pole", t), HanoiGame::PoleLeft, 480, 255, 4050);
        pole->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        pole->onPress = [this, t](QPointF pos) { run([&] { game_.Pole_Down(t, kit::twips(pos.x())); }); };
        pole->onRelease = [this, t](QPointF pos) { run([&] { game_.Pole_Up(t, kit::twips(pos.x())); }); };
        widgets_.insert(pole->objectName(), pole);
        auto* hover = kit::place(new QLabel(area), slotName("HoverDisc", t), 0, 0, 3120, 360);
        hover->setAttribute(Qt::WA_TransparentForMouseEvents);
        widgets_.insert(hover->objectName(), hover);
        for (int k = 1; k <= HanoiGame::SlotsPerTower; ++k) {
            const int s = k + HanoiGame::SlotsPerTower * (t - 1);
            auto* slot = kit::place(new kit::MouseLabel(area), slotName("DiscSpace", s), HanoiGame::SlotLeft,
                                    3960 - 360 * (k - 1), 3120, 360);
            slot->setProperty("tag", "0");
            slot->onPress = [this, s](QPointF pos) { run([&] { game_.DiscSpace_Down(s, kit::twips(pos.x())); }); };
            slot->onRelease = [this, s](QPointF pos) { run([&] { game_.DiscSpace_Up(s, kit::twips(pos.x())); }); };
            widgets_.insert(slot->objectName(), slot);
        }
    }
    auto* platformPic = kit::place(new QLabel(puzzle_), "Platform", 360, 5055, 10080, 360);
    platformPic->setAttribute(Qt::WA_TransparentForMouseEvents);
    widgets_.insert("Platform", platformPic);
    const int zoneLeft[] = {0, 360, 3720, 7080};
    const char* letters[] = {"", "A", "B", "C"};
    for (int t = 1; t <= 3; ++t) {
        auto* zone = kit::place(new kit::MouseLabel(letters[t], puzzle_), slotName("lbl_zone", t), zoneLeft[t], 5400, 3135, 255);
        zone->setAlignment(Qt::AlignCenter);
        zone->setFont(kit::font("Verdana", 9.75, true));
        zone->setMouseTracking(true);
        zone->onClick = [this, t](QPointF) { run([&] { game_.lbl_zone_Click(t); }); };
        zone->onMove = [this, t](QPointF) { run([&] { game_.lbl_zone_Move(t); }); };
        widgets_.insert(zone->objectName(), zone);
    }
    widgets_.insert("lblMinimum", colored(kit::label(puzzle_, "lblMinimum", "", 45, 0, 3000, 285), Qt::gray,
                                          kit::font("Verdana", 9.75, true)));
    auto* moves = colored(kit::label(puzzle_, "lblMoves", "", 600, 240, 3000, 285), QColor(0xC0, 0x40, 0x00),
                          kit::font("Verdana", 9.75, true));
    moves->setAlignment(Qt::AlignRight | Qt::AlignTop);
    widgets_.insert("lblMoves", moves);
    auto* feedback = colored(kit::label(puzzle_, "lblMoveFeedback", "", 2400, 240, 6000, 285), QColor(0, 0, 0x80),
                             kit::font("Verdana", 9.75, true));
    feedback->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    widgets_.insert("lblMoveFeedback", feedback);
    auto* score = colored(kit::label(puzzle_, "lblScore", "", 7440, 15, 3255, 660), QColor(0x8B, 0, 0),
                          kit::font("Comic Sans MS", 26.25, true));
    score->setAlignment(Qt::AlignRight | Qt::AlignTop);
    widgets_.insert("lblScore", score);
}

namespace {

struct MenuRow {
    const char* name;
    const char* parent;  // "" for a top-level menu
    const char* caption;
    QKeySequence shortcut;
    bool submenu;
};

}  // namespace

void frm_ToH::buildMenu() {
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
            m->setObjectName(QString(row.name) + "_menu");
            menus_.insert(row.name, m);
            a = m->menuAction();
        } else {
            a = menus_.value(row.parent)->addAction(row.caption);
            a->setShortcut(row.shortcut);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        a->setObjectName(row.name);
        actions_.insert(row.name, a);
        if (!row.shortcut.isEmpty()) shortcuts_.insert(row.shortcut);
    }
    auto on = [this](const char* name, auto f) {
        connect(actions_.value(name), &QAction::triggered, this, [this, f] { run(f); });
    };
    on("mInitialize", [this] { game_.New_Game(); });
    on("mMenus", [this] { game_.mMenus_Click(); });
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
    on("mMouseOnly", [this] { mMouseOnly_Click(); });
    on("mMouseAndSyntax", [this] { mMouseAndSyntax_Click(); });
    on("mViewAll", [this] { mViewAll_Click(); });
    on("mToggleBackground", [this] { mToggleBackground_Click(); });
    on("mMainMenu", [] { windows::show("frm_SelectTowers"); });
    on("mTwinTowers", [] { windows::show("frm_ToH_twin"); });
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

void frm_ToH::applyMenuVisibility() {
    // A hidden menu's items must not answer their shortcuts either.
    for (const char* name : {"mState", "mMode", "mView", "mTV", "mHelp"}) {
        if (!actions_.contains(name)) continue;
        const bool visible = game_.view.isVisible(name);
        actions_.value(name)->setVisible(visible);
        std::function<void(QMenu*)> setAll = [&](QMenu* m) {
            for (QAction* a : m->actions()) {
                a->setEnabled(visible);
                if (a->menu()) setAll(a->menu());
            }
        };
        setAll(menus_.value(name));
    }
}

void frm_ToH::Form_Load() {
    game_.Form_Load();
    sync();
    const std::string& mode = settings().Running_mode;
    if (mode == "Experiment") {
        mMouseOnly_Click();
        cmdDisableObjects_Click();
        mToggleBackground_Click();
        if (settings().Group_Device == 1 && game_.EpistemicEnabled == -1) game_.mToggleEpistemicMode_Click();
        game_.mMenus_Click();
        game_.view.visible["lblMinimum"] = false;
        game_.view.visible["lblFeedback"] = false;
    } else if (mode == "Test") {
        mMouseAndSyntax_Click();
        cmdDisableObjects_Click();
        mToggleBackground_Click();
    } else {
        platform::dialogs().message("Error: Unknown Running_mode.");
        return;
    }
    game_.view.Platform = "media/platform.gif";
    game_.New_Game();
    loaded_ = true;
    sync();
}

void frm_ToH::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (loaded_ && game_.timerEnabled && !Timer1.isActive()) Timer1.start();
}

void frm_ToH::setOuterSize(int outerWidthTwips, int bottomTwips) {
    // Crops the window just below the last row named: the window frame and the menu bar
    // are measured on this platform instead of assumed.
    showNormal();
    const int menuHeight = menuBar()->isVisible() || !isVisible() ? menuBar()->sizeHint().height() : 0;
    resize(px(outerWidthTwips - 250) + 4, menuHeight + px(bottomTwips) + 1);
}

void frm_ToH::mMouseOnly_Click() {
    game_.play("zip.wav");
    setOuterSize(120 + 10815 + 250, 6050 + 285);
}

void frm_ToH::mMouseAndSyntax_Click() {
    game_.play("zip.wav");
    setOuterSize(120 + 10815 + 250, 6360 + 735);
}

void frm_ToH::mViewAll_Click() {
    game_.play("startlong.wav");
    showMaximized();
    // Without a window manager nothing maximises: fill the screen by hand.
    QTimer::singleShot(150, this, [this] {
        if (!screen()) return;
        const QRect all = screen()->availableGeometry();
        if (frameGeometry().height() < all.height() * 9 / 10) setGeometry(all);
    });
}

void frm_ToH::mToggleBackground_Click() {
    if (windows::isOpen("frm_Background")) {
        if (isVisible()) {
            windows::close("frm_Background");
            activateWindow();
        }
    } else {
        windows::show("frm_Background");
        if (isVisible()) {
            raise();
            activateWindow();
        }
    }
    game_.play("whizz.wav");
}

void frm_ToH::cmdEnableObjects_Click() {
    game_.cmdEnableObjects_Click();
    sync();
}

void frm_ToH::cmdDisableObjects_Click() {
    game_.cmdDisableObjects_Click();
    sync();
}

void frm_ToH::Restore_State(const std::string& text) { run([&] { game_.Restore_State(text); }); }

void frm_ToH::repaintNow() {
    sync();
    repaint();
    // Let the screen catch up (a menu that just closed, other windows' exposes) while the
    // demonstration keeps every key and click waiting until it ends.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The score keeps its large font; a long text such as the final score is shrunk until
// it fits its place instead of being cut off.
void frm_ToH::fitScoreFont(QLabel* score) {
    QFont f = kit::font("Comic Sans MS", 26.25, true);
    while (f.pointSizeF() > 9 && QFontMetrics(f).horizontalAdvance(score->text()) > score->width())
        f.setPointSizeF(f.pointSizeF() - 1);
    score->setFont(f);
}

void frm_ToH::sync() {
    GameView& v = game_.view;
    for (const auto& [name, text] : v.text) {
        auto& old = shown_.text[name];
        if (old == text && !old.empty()) continue;
        old = text;
        if (name == "Caption") {
            setWindowTitle(q(text));
            continue;
        }
        QWidget* w = widgets_.value(q(name));
        if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(q(text));
            if (name == "lblScore") fitScoreFont(l);
        }
        else if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(q(text));
        else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(q(text));
    }
    for (const auto& [name, on] : v.enabled) {
        if (QWidget* w = widgets_.value(q(name))) w->setEnabled(on);
        else if (QAction* a = actions_.value(q(name))) a->setEnabled(on);
    }
    for (const auto& [name, on] : v.checked) {
        if (auto* b = qobject_cast<QAbstractButton*>(widgets_.value(q(name)))) {
            if (b->isChecked() != on) {
                const bool blocked = b->blockSignals(true);
                b->setChecked(on);
                b->blockSignals(blocked);
            }
        }
    }
    for (const auto& [name, on] : v.visible) {
        if (QWidget* w = widgets_.value(q(name))) w->setVisible(on);
    }
    applyMenuVisibility();
    auto showPicture = [](QLabel* l, const std::string& path, std::string& shownPath) {
        if (shownPath == path) return;
        shownPath = path;
        if (path.empty()) l->clear();
        else l->setPixmap(kit::picture(path, l->size()));
    };
    for (size_t s = 1; s < v.DiscSpace.size(); ++s) {
        auto* slot = static_cast<QLabel*>(widgets_.value(slotName("DiscSpace", static_cast<int>(s))));
        showPicture(slot, v.DiscSpace[s].picture, shown_.DiscSpace[s].picture);
        if (shown_.DiscSpace[s].tag != v.DiscSpace[s].tag) {
            shown_.DiscSpace[s].tag = v.DiscSpace[s].tag;
            slot->setProperty("tag", q(v.DiscSpace[s].tag));
        }
    }
    for (int t = 1; t <= 3; ++t) {
        showPicture(static_cast<QLabel*>(widgets_.value(slotName("HoverDisc", t))), v.HoverDisc[t], shown_.HoverDisc[t]);
        showPicture(static_cast<QLabel*>(widgets_.value(slotName("Pole", t))), v.Pole[t], shown_.Pole[t]);
        showPicture(static_cast<QLabel*>(widgets_.value(slotName("PicTower", t))), v.TowerBackground[t],
                    shown_.TowerBackground[t]);
        // Tower objects disabled: their mouse input goes to the puzzle area beneath.
        widgets_.value(slotName("PicTower", t))->setAttribute(Qt::WA_TransparentForMouseEvents, !game_.objectsEnabled);
        widgets_.value(slotName("lbl_zone", t))->setAttribute(Qt::WA_TransparentForMouseEvents, !game_.objectsEnabled);
    }
    showPicture(static_cast<QLabel*>(widgets_.value("Platform")), v.Platform, shown_.Platform);
    if (auto* speed = static_cast<QScrollBar*>(widgets_.value("ScrollSpeed")); speed->value() != game_.ScrollSpeed)
        speed->setValue(game_.ScrollSpeed);
    if (game_.timerEnabled != Timer1.isActive()) {
        if (game_.timerEnabled) Timer1.start();
        else Timer1.stop();
    }
    if (v.text.count("focus")) {
        if (QWidget* w = widgets_.value(q(v.text["focus"]))) w->setFocus();
        v.text.erase("focus");
        shown_.text.erase("focus");
    }
}
