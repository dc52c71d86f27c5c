#include "app/frm_select_towers.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "kit/form_kit.h"
#include "base/global_settings.h"
#include "base/platform.h"
#include "experiment/experiment_files.h"
#include "kit/windows.h"

using namespace formkit;

namespace {

frm_SelectTowers::ProblemReader& problemReader() {
    static frm_SelectTowers::ProblemReader reader;
    return reader;
}

// Every command of the menu sounds only while sounds are switched on.
void Sound(const char* file) {
    if (settings().Sounds_On == -1) platform::playMediaSound(file);
}

// The windows the menu's Exit closes, in this order.
const WindowId WindowsClosedOnExit[] = {WindowId::frm_ToH,  WindowId::frm_ToH_twin,  WindowId::frm_Instructions_ToH,
                                        WindowId::frm_ToLV, WindowId::frm_ToLV_twin, WindowId::frm_Instructions_ToLV,
                                        WindowId::frm_Background, WindowId::frm_About, WindowId::frm_Hebrew};

}  // namespace

void frm_SelectTowers::setProblemReader(ProblemReader reader) { problemReader() = std::move(reader); }

frm_SelectTowers::frm_SelectTowers(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint) {
    setObjectName(windowName(WindowId::frm_SelectTowers));
    setWindowTitle("Quarnel Menu");
    setFont(defaultFont());
    buildControls();
    buildMenus();
    // The given size is the area below the menu bar.
    setFixedSize(px(5190), px(3735) + menuBar()->sizeHint().height());
    pressOnEnter(this);
    centreOnScreen(this);
    Form_Load();
}

void frm_SelectTowers::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setFixedSize(px(5190), px(3735));
    setCentralWidget(client);

    Frame1 = new QGroupBox("Which towers do you want to build today?", client);
    Frame1->setObjectName("Frame1");
    Frame1->setFont(namedFont("MS Sans Serif", 8.25, true));
    place(Frame1, 180, 180, 4815, 2055);

    auto option = [this](const char* name, const char* caption, int left, int top, void (frm_SelectTowers::*click)()) {
        auto* o = new QRadioButton(caption, Frame1);
        o->setObjectName(name);
        o->setFont(defaultFont());
        place(o, left, top, 2160, 285);
        connect(o, &QRadioButton::clicked, this, [this, click] { (this->*click)(); });
        return o;
    };
    optHanoi = option("optHanoi", "Towers of Hanoi", 240, 240, &frm_SelectTowers::optHanoi_Click);
    optLondon = option("optLondon", "Towers of London", 240, 600, &frm_SelectTowers::optLondon_Click);
    optVeldmoor = option("optVeldmoor", "Towers of Veldmoor", 2460, 240, &frm_SelectTowers::optVeldmoor_Click);
    optBabel = option("optBabel", "Tower of Babel", 2460, 600, &frm_SelectTowers::optBabel_Click);

    lblDescription = wrappedLabel(Frame1, "lblDescription");
    lblDescription->setFont(namedFont("Verdana", 9.75));
    place(lblDescription, 300, 1080, 4395, 855);

    lblFeedback = wrappedLabel(client, "lblFeedback");
    lblFeedback->setFont(namedFont("Verdana", 8.25));
    setTextColor(lblFeedback, DarkRed);
    place(lblFeedback, 240, 2340, 4815, 615);

    cmdStart = button(client, "cmdStart", "&Start", 668, 3060, 1695, 495);
    cmdStart->setFont(namedFont("Verdana", 9.75, true));
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });

    cmdExit = button(client, "cmdExit", "E&xit", 2828, 3060, 1695, 495);
    cmdExit->setFont(namedFont("Verdana", 9.75, true));
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

void frm_SelectTowers::buildMenus() {
    auto menu = [this](QWidget* owner, const char* name, const char* caption) {
        QMenu* m = owner == menuBar() ? menuBar()->addMenu(caption) : static_cast<QMenu*>(owner)->addMenu(caption);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        return m;
    };
    auto item = [this](QWidget* owner, const char* name, const char* caption, const QKeySequence& key,
                       std::function<void()> click) {
        auto* a = new QAction(caption, owner);
        a->setObjectName(name);
        a->setShortcut(key);
        owner->addAction(a);
        connect(a, &QAction::triggered, this, [click] { click(); });
        return a;
    };

    QMenu* mStart = menu(menuBar(), "mStart", "&Start");
    item(mStart, "mLoadInputData", "&Load input data", QKeySequence("Ctrl+L"), [this] { mLoadInputData_Click(); });
    QMenu* mPlayGame = menu(mStart, "mPlayGame", "&Go to game");
    item(mPlayGame, "mToH", "Towers of &Hanoi", QKeySequence("Ctrl+H"), [this] { mToH_Click(); });
    item(mPlayGame, "mToL", "Towers of &London", {}, [this] { mToL_Click(); });
    item(mPlayGame, "mToV", "Towers of &Veldmoor", {}, [this] { mToV_Click(); });
    item(mPlayGame, "mToB", "Tower of &Babel", {}, [this] { mToB_Click(); });
    item(mStart, "mExit", "E&xit", QKeySequence("Ctrl+X"), [this] { mExit_Click(); });

    QMenu* mDiscs = menu(menuBar(), "mDiscs", "&Discs");
    QMenu* mDiscNumber = menu(mDiscs, "mDiscNumber", "&Number");
    struct DiscItem {
        const char *name, *caption, *key, *number, *sound;
    };
    // "&10" sits on F1: F10 belongs to the menu bar.
    static const DiscItem discItems[] = {
        {"m2", "&2", "F2", "2", "clack.wav"},     {"m3", "&3", "F3", "3", "clack.wav"},
        {"m4", "&4", "F4", "4", "dumpf.wav"},     {"m5", "&5", "F5", "5", "dumpf.wav"},
        {"m6", "&6", "F6", "6", "kloink.wav"},    {"m7", "&7", "F7", "7", "kloink.wav"},
        {"m8", "&8", "F8", "8", "duschdong.wav"}, {"m9", "&9", "F9", "9", "duschdong.wav"},
        {"m10", "&10", "F1", "10", "ohno.wav"},
    };
    for (const DiscItem& d : discItems)
        item(mDiscNumber, d.name, d.caption, QKeySequence(d.key), [this, &d] { mDiscNumber_Click(d.number, d.sound); });
    QMenu* mDiscType = menu(mDiscs, "mDiscType", "&Type");
    item(mDiscType, "mDiscsLabels", "&Labels", QKeySequence("Ctrl+N"), [this] { mDiscsLabels_Click(); });
    item(mDiscType, "mDiscsNoLabels", "N&o labels", QKeySequence("Ctrl+O"), [this] { mDiscsNoLabels_Click(); });

    QMenu* mMode = menu(menuBar(), "mMode", "&Mode");
    item(mMode, "mCommonInterface", "&Same interface", QKeySequence("Ctrl+S"), [this] { mCommonInterface_Click(); });
    item(mMode, "mDifferentInterfaces", "&Different interfaces", QKeySequence("Ctrl+D"),
         [this] { mDifferentInterfaces_Click(); });

    QMenu* mSounds = menu(menuBar(), "mSounds", "S&ounds");
    item(mSounds, "mSoundsOn", "&on", {}, [this] { mSoundsOn_Click(); });
    item(mSounds, "mSoundsOff", "o&ff", {}, [this] { mSoundsOff_Click(); });

    QMenu* mExp = menu(menuBar(), "mExp", "&Experiment");
    item(mExp, "mToggleRunning_Mode", "&Toggle Running_mode", QKeySequence("Ctrl+T"),
         [this] { mToggleRunning_Mode_Click(); });
    item(mExp, "mStartExperiment1", "Start experiment &1 [To&H]", QKeySequence("Ctrl+F1"),
         [this] { mStartExperiment1_Click(); });
    item(mExp, "mQuick", "&Quick defaults (Exp. 1)", QKeySequence("Ctrl+Q"), [this] { mQuick_Click(); });

    item(menuBar(), "mAbout", "&About", {}, [this] { mAbout_Click(); });
}

void frm_SelectTowers::Form_Load() {
    GlobalSettings& s = settings();
    s.Running_mode = runModeText(RunMode::Test);
    selectOption(optHanoi);
    feedback("Please specify global settings BEFORE pressing Start.");
    s.Menu_Loads += 1;
    if (s.Menu_Loads == 1) {
        s.nr_discs = "5";
        s.Disc_Type_Suffix = "";
        s.Different_Interfaces = 0;
        s.Sounds_On = -1;
        Sound("startmodern.wav");
    }
    // Five discriminable discs are a state of a game window, never a menu choice.
    if (s.Disc_Type_Suffix == "_5d") s.Disc_Type_Suffix = "";
}

void frm_SelectTowers::selectOption(QRadioButton* option) {
    option->setChecked(true);
    if (option == optHanoi) optHanoi_Click();
    if (option == optLondon) optLondon_Click();
    if (option == optVeldmoor) optVeldmoor_Click();
    if (option == optBabel) optBabel_Click();
}

void frm_SelectTowers::feedback(const QString& text) { lblFeedback->setText(text); }

void frm_SelectTowers::optHanoi_Click() {
    lblDescription->setText("The original:\r\nDisk size imposes a constraint on possible moves.");
}
void frm_SelectTowers::optLondon_Click() {
    lblDescription->setText("The neuro-psychologist's version:\r\nNo disc size constraint due to risk of frontal lobe damage.");
}
void frm_SelectTowers::optVeldmoor_Click() {
    lblDescription->setText("The classic of the days to come:\r\nTower of London with additional constraints on pole-sizes.");
}
void frm_SelectTowers::optBabel_Click() {
    lblDescription->setText("The biblical saga: \r\nAchieve self-glorification by building towers in the sky...");
}

void frm_SelectTowers::cmdStart_Click() {
    GlobalSettings& s = settings();
    if (runMode(s.Running_mode) == RunMode::Test) {
        // A trial of a running experiment (its data files open, its window left open behind
        // this menu by "Load menu") comes back as it was: its trial values stay.
        if (!(experimentFiles().isOpen() && windows::isOpen(WindowId::frm_ToH))) {
            s.Current_Trial = 1;
            s.Nr_of_Trials = 1;
            // A finished experiment leaves its main phase set; a test game is no main trial
            // (it would count trials on and lock its interactions after the solution).
            s.Practice_Over = 0;
        }
        Start_Game();
    } else if (runMode(s.Running_mode) == RunMode::Experiment) {
        Start_Experiment1();
    }
}

void frm_SelectTowers::Start_Game() {
    GlobalSettings& s = settings();
    if (optHanoi->isChecked()) s.TowerType = "Hanoi";
    if (optLondon->isChecked()) s.TowerType = "London";
    if (optBabel->isChecked()) s.TowerType = "Babel";
    if (optVeldmoor->isChecked()) s.TowerType = "Veldmoor";

    if (s.TowerType == "Hanoi") {
        if (windows::show(WindowId::frm_ToH)) close();
    } else if (s.TowerType == "London" || s.TowerType == "Veldmoor") {
        // A fresh window, because the window reads the tower type while it loads.
        windows::close(WindowId::frm_ToLV);
        if (windows::show(WindowId::frm_ToLV)) close();
    } else {
        platform::dialogs().message("Click on 'OK' to install Hebrew fonts on your system...", "User hubris detection:",
                                    platform::Icon::Information);
        if (QWidget* hebrew = windows::load(WindowId::frm_Hebrew)) {
            centreOn(hebrew, this);
            windows::show(WindowId::frm_Hebrew);
        }
        lblDescription->setText(
            "You just subscribed to a fundamentalist magazine.  Please make a more reasonable choice.");
    }
}

void frm_SelectTowers::Reset_Experiment_Defaults() {
    GlobalSettings& s = settings();
    s.Running_mode = runModeText(RunMode::Experiment);
    s.TowerType = "Hanoi";
    s.nr_discs = "5";
    s.Disc_Type_Suffix = "";
    s.Sounds_On = -1;
    s.Different_Interfaces = 0;
    s.Practice_Over = 0;
    s.Current_Trial = 0;
}

void frm_SelectTowers::Start_Experiment1() {
    Reset_Experiment_Defaults();
    // Without the settings window no experiment can run: say so and keep the menu.
    if (!windows::isRegistered(WindowId::frm_ExperimentalSettings)) {
        windows::show(WindowId::frm_ExperimentalSettings);
        return;
    }
    // The experiment runs in windows of its own: a game window left open behind the menu
    // ("Load menu") would otherwise come back as its trial window, set up for a test game.
    for (WindowId game : {WindowId::frm_ToH, WindowId::frm_ToH_twin, WindowId::frm_ToLV, WindowId::frm_ToLV_twin})
        windows::close(game);
    windows::show(WindowId::frm_Background);
    windows::show(WindowId::frm_ExperimentalSettings);
    close();
    Sound("goin.wav");
}

void frm_SelectTowers::cmdExit_Click() {
    for (WindowId id : WindowsClosedOnExit) windows::close(id);
    windows::show(WindowId::frm_Exit);
    close();
}

void frm_SelectTowers::mLoadInputData_Click() {
    GlobalSettings& s = settings();
    const QString proposed = QDir::toNativeSeparators(QString::fromStdString(platform::programPath("Input/Towers.txt")));
    s.Input_file = platform::dialogs().input("Please specify an appropriate Input_file: ", "Requesting Input_file",
                                             proposed.toStdString());
    if (!s.Input_file.empty()) {
        if (problemReader())
            feedback(QString::fromStdString(problemReader()()));
        else
            feedback("This command is not available yet.");
    } else {
        platform::dialogs().message("You have to specify a valid file to read in data.", "Notice",
                                    platform::Icon::Information);
    }
}

void frm_SelectTowers::mToH_Click() {
    selectOption(optHanoi);
    cmdStart_Click();
}
void frm_SelectTowers::mToL_Click() {
    selectOption(optLondon);
    cmdStart_Click();
}
void frm_SelectTowers::mToV_Click() {
    selectOption(optVeldmoor);
    cmdStart_Click();
}
void frm_SelectTowers::mToB_Click() {
    selectOption(optBabel);
    cmdStart_Click();
}
void frm_SelectTowers::mExit_Click() { cmdExit_Click(); }

void frm_SelectTowers::mDiscNumber_Click(const char* number, const char* sound) {
    settings().nr_discs = number;
    feedback(QStringLiteral("Using ") + QString::fromStdString(settings().nr_discs) + QStringLiteral(" discs"));
    Sound(sound);
}

void frm_SelectTowers::mDiscsLabels_Click() {
    settings().Disc_Type_Suffix = "_nr";
    feedback("Using discs WITH labels");
    Sound("startModern.wav");
}
void frm_SelectTowers::mDiscsNoLabels_Click() {
    settings().Disc_Type_Suffix = "";
    feedback("Using discs WITHOUT labels");
    Sound("blib.wav");
}

void frm_SelectTowers::mCommonInterface_Click() {
    settings().Different_Interfaces = 0;
    feedback("Using SAME interfaces for pragmatic/epistemic modes");
    Sound("deeppush.wav");
}
void frm_SelectTowers::mDifferentInterfaces_Click() {
    settings().Different_Interfaces = -1;
    feedback("Using DIFFERENT interfaces for pragmatic/epistemic modes");
    Sound("deeppush.wav");
}

void frm_SelectTowers::mSoundsOn_Click() {
    settings().Sounds_On = -1;
    feedback("Sounds switched ON");
    Sound("startmodern.wav");
}
void frm_SelectTowers::mSoundsOff_Click() {
    settings().Sounds_On = 0;
    feedback("Sounds switched OFF");
}

void frm_SelectTowers::mToggleRunning_Mode_Click() {
    GlobalSettings& s = settings();
    if (runMode(s.Running_mode) == RunMode::Test) {
        s.Running_mode = runModeText(RunMode::Experiment);
        feedback("Switched into 'Experiment' mode");
    } else {
        s.Running_mode = runModeText(RunMode::Test);
        feedback("Switched into 'Test' mode");
    }
    Sound("blib.wav");
}

void frm_SelectTowers::mStartExperiment1_Click() { Start_Experiment1(); }
void frm_SelectTowers::mQuick_Click() { Start_Experiment1(); }

void frm_SelectTowers::mAbout_Click() {
    windows::show(WindowId::frm_About);
    // As the About commands of the game windows do.
    Sound("info1.wav");
}
