#include "experiment/start_menu.h"

#include <algorithm>

#include "base/folders.h"
#include "base/global_settings.h"
#include "base/platform.h"
#include "base/sound_switch.h"
#include "experiment/experiment_files.h"

namespace {

StartMenu::ProblemReader& problemReader() {
    static StartMenu::ProblemReader reader;
    return reader;
}

// The windows the menu's Exit closes, in this order.
const WindowId WindowsClosedOnExit[] = {WindowId::frm_ToH,  WindowId::frm_ToH_twin,  WindowId::frm_Instructions_ToH,
                                        WindowId::frm_ToLV, WindowId::frm_ToLV_twin, WindowId::frm_Instructions_ToLV,
                                        WindowId::frm_Background, WindowId::frm_About, WindowId::frm_Hebrew};

// The path as the system writes it, for the proposed problem file.
std::string nativePath(std::string path) {
#ifdef _WIN32
    std::replace(path.begin(), path.end(), '/', '\\');
#endif
    return path;
}

}  // namespace

void StartMenu::setProblemReader(ProblemReader reader) { problemReader() = std::move(reader); }

void StartMenu::Form_Load() {
    GlobalSettings& s = settings();
    s.Running_mode = runModeText(RunMode::Test);
    select(Tower::Hanoi);
    feedback_ = "Please specify global settings BEFORE pressing Start.";
    s.Menu_Loads += 1;
    if (s.Menu_Loads == 1) {
        s.nr_discs = "5";
        s.Disc_Type_Suffix = "";
        s.Different_Interfaces = 0;
        s.Sounds_On = -1;
        playIfSoundsOn("startmodern.wav");
    }
    // Five discriminable discs are a state of a game window, never a menu choice.
    if (s.Disc_Type_Suffix == "_5d") s.Disc_Type_Suffix = "";
}

void StartMenu::select(Tower tower) {
    selected_ = tower;
    switch (tower) {
    case Tower::Hanoi: description_ = "The original:\r\nDisk size imposes a constraint on possible moves."; break;
    case Tower::London:
        description_ = "The neuro-psychologist's version:\r\nNo disc size constraint due to risk of frontal lobe damage.";
        break;
    case Tower::Veldmoor:
        description_ = "The classic of the days to come:\r\nTower of London with additional constraints on pole-sizes.";
        break;
    case Tower::Babel:
        description_ = "The biblical saga: \r\nAchieve self-glorification by building towers in the sky...";
        break;
    }
}

void StartMenu::goToGame(Tower tower) {
    select(tower);
    cmdStart_Click();
}

void StartMenu::cmdStart_Click() {
    GlobalSettings& s = settings();
    if (runMode(s.Running_mode) == RunMode::Test) {
        // A trial of a running experiment (its data files open, its window left open behind
        // this menu by "Load menu") comes back as it was: its trial values stay.
        if (!(experimentFiles().isOpen() && host_.isOpen(WindowId::frm_ToH))) {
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

void StartMenu::Start_Game() {
    GlobalSettings& s = settings();
    switch (selected_) {
    case Tower::Hanoi:
        s.TowerType = "Hanoi";
        if (host_.show(WindowId::frm_ToH)) host_.closeMenu();
        break;
    case Tower::London:
    case Tower::Veldmoor:
        s.TowerType = selected_ == Tower::London ? "London" : "Veldmoor";
        // A fresh window, because the window reads the tower type while it loads.
        host_.close(WindowId::frm_ToLV);
        if (host_.show(WindowId::frm_ToLV)) host_.closeMenu();
        break;
    case Tower::Babel:
        s.TowerType = "Babel";
        platform::dialogs().message("Click on 'OK' to install Hebrew fonts on your system...", "User hubris detection:",
                                    platform::Icon::Information);
        host_.showOverMenu(WindowId::frm_Hebrew);
        description_ = "You just subscribed to a fundamentalist magazine.  Please make a more reasonable choice.";
        break;
    }
}

void StartMenu::Reset_Experiment_Defaults() {
    GlobalSettings& s = settings();
    s.Running_mode = runModeText(RunMode::Experiment);
    s.TowerType = "Hanoi";
    s.nr_discs = "5";
    s.Disc_Type_Suffix = "";
    s.Sounds_On = -1;
    s.Different_Interfaces = 0;
    s.Practice_Over = 0;
    s.Current_Trial = 0;
    s.Experiment = 1;
}

void StartMenu::Start_Experiment1() {
    Reset_Experiment_Defaults();
    Open_Experiment(WindowId::frm_ExperimentalSettings);
}

void StartMenu::Start_Experiment2() {
    Reset_Experiment_Defaults();
    GlobalSettings& s = settings();
    s.Experiment = 2;
    s.TowerType = "London";  // each problem sets its own type
    Open_Experiment(WindowId::frm_ExperimentalSettings_ToL);
}

void StartMenu::Open_Experiment(WindowId settingsWindow) {
    // Without the settings window no experiment can run: say so and keep the menu.
    if (!host_.isRegistered(settingsWindow)) {
        host_.show(settingsWindow);
        return;
    }
    // The experiment runs in windows of its own: a game window left open behind the menu
    // ("Load menu") would otherwise come back as its trial window, set up for a test game.
    for (WindowId game : {WindowId::frm_ToH, WindowId::frm_ToH_twin, WindowId::frm_ToLV, WindowId::frm_ToLV_twin})
        host_.close(game);
    host_.show(WindowId::frm_Background);
    host_.show(settingsWindow);
    host_.closeMenu();
    playIfSoundsOn("goin.wav");
}

void StartMenu::cmdExit_Click() {
    for (WindowId id : WindowsClosedOnExit) host_.close(id);
    host_.show(WindowId::frm_Exit);
    host_.closeMenu();
}

void StartMenu::mLoadInputData_Click() {
    GlobalSettings& s = settings();
    // The example file, or the user's copy of it where the data go to the user's folder.
    const std::string examples = folders::input(folders::choose());
    s.Input_file = platform::dialogs().input("Please specify an appropriate Input_file: ", "Requesting Input_file",
                                             nativePath(examples + "Towers.txt"));
    if (!s.Input_file.empty()) {
        feedback_ = problemReader() ? problemReader()() : "This command is not available yet.";
    } else {
        platform::dialogs().message("You have to specify a valid file to read in data.", "Notice",
                                    platform::Icon::Information);
    }
}

void StartMenu::mDiscNumber_Click(int discs) {
    static const char* const sounds[] = {"clack.wav",  "clack.wav",     "dumpf.wav",     "dumpf.wav", "kloink.wav",
                                         "kloink.wav", "duschdong.wav", "duschdong.wav", "ohno.wav"};
    if (discs < 2 || discs > 10) return;
    settings().nr_discs = std::to_string(discs);
    feedback_ = "Using " + settings().nr_discs + " discs";
    playIfSoundsOn(sounds[discs - 2]);
}

void StartMenu::mDiscsLabels_Click() {
    settings().Disc_Type_Suffix = "_nr";
    feedback_ = "Using discs WITH labels";
    playIfSoundsOn("startModern.wav");
}
void StartMenu::mDiscsNoLabels_Click() {
    settings().Disc_Type_Suffix = "";
    feedback_ = "Using discs WITHOUT labels";
    playIfSoundsOn("blib.wav");
}

void StartMenu::mCommonInterface_Click() {
    settings().Different_Interfaces = 0;
    feedback_ = "Using SAME interfaces for pragmatic/epistemic modes";
    playIfSoundsOn("deeppush.wav");
}
void StartMenu::mDifferentInterfaces_Click() {
    settings().Different_Interfaces = -1;
    feedback_ = "Using DIFFERENT interfaces for pragmatic/epistemic modes";
    playIfSoundsOn("deeppush.wav");
}

void StartMenu::mSoundsOn_Click() {
    settings().Sounds_On = -1;
    feedback_ = "Sounds switched ON";
    playIfSoundsOn("startmodern.wav");
}
void StartMenu::mSoundsOff_Click() {
    settings().Sounds_On = 0;
    feedback_ = "Sounds switched OFF";
}

void StartMenu::mToggleRunning_Mode_Click() {
    GlobalSettings& s = settings();
    if (runMode(s.Running_mode) == RunMode::Test) {
        s.Running_mode = runModeText(RunMode::Experiment);
        feedback_ = "Switched into 'Experiment' mode";
    } else {
        s.Running_mode = runModeText(RunMode::Test);
        feedback_ = "Switched into 'Test' mode";
    }
    playIfSoundsOn("blib.wav");
}

void StartMenu::mAbout_Click() {
    host_.show(WindowId::frm_About);
    // As the About commands of the game windows do.
    playIfSoundsOn("info1.wav");
}
