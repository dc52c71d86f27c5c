#pragma once
// The start menu without its window: the chosen tower option and the two texts it shows,
// the global options its menu commands write, and what its load step, Start, Exit and the
// start of experiment 1 decide. The window builds the controls, forwards every click here
// and shows the outcome; it opens and closes windows for the menu through its host.
#include <functional>
#include <string>

#include "base/window_ids.h"

class StartMenuHost {
public:
    virtual ~StartMenuHost() = default;
    virtual bool isOpen(WindowId id) const = 0;
    virtual bool isRegistered(WindowId id) const = 0;
    // Loads and shows a window; false when it could not be opened (it said why).
    virtual bool show(WindowId id) = 0;
    // As show, centred on the menu (the Babel joke's dialog).
    virtual void showOverMenu(WindowId id) = 0;
    virtual void close(WindowId id) = 0;
    // The menu window closes itself.
    virtual void closeMenu() = 0;
};

class StartMenu {
public:
    enum class Tower { Hanoi, London, Veldmoor, Babel };

    explicit StartMenu(StartMenuHost& host) : host_(host) {}

    // The problem reader of the London/Veldmoor side: reads the file named by
    // settings().Input_file into the problem tables, plays its own sound and answers the
    // text for lblFeedback. Until one is installed, Load input data says it is not available.
    using ProblemReader = std::function<std::string()>;
    static void setProblemReader(ProblemReader reader);

    Tower selected() const { return selected_; }
    const std::string& description() const { return description_; }  // lblDescription
    const std::string& feedback() const { return feedback_; }         // lblFeedback

    void Form_Load();
    // A click on a tower option, or its selection from code: it shows its description.
    // The tower type is only set by Start.
    void select(Tower tower);
    void cmdStart_Click();
    void cmdExit_Click();
    // The "Go to game" items: select the tower, then as Start.
    void goToGame(Tower tower);

    void mLoadInputData_Click();
    void mDiscNumber_Click(int discs);  // 2 to 10
    void mDiscsLabels_Click();
    void mDiscsNoLabels_Click();
    void mCommonInterface_Click();
    void mDifferentInterfaces_Click();
    void mSoundsOn_Click();
    void mSoundsOff_Click();
    void mToggleRunning_Mode_Click();
    // "Start experiment &1 [To&H]" and "&Quick defaults (Exp. 1)".
    void Start_Experiment1();
    // "Start experiment &2 [To&L]": a London/Veldmoor problem set run as experiment 2.
    void Start_Experiment2();
    void mAbout_Click();

private:
    void Start_Game();
    void Reset_Experiment_Defaults();
    // Opens the backdrop and the settings window of an experiment in place of the menu.
    void Open_Experiment(WindowId settingsWindow);

    StartMenuHost& host_;
    Tower selected_ = Tower::Hanoi;
    std::string description_;
    std::string feedback_;
};
