#pragma once
// The London/Veldmoor window: states its menu table and what only it does (the windows
// its menu opens, the twin and the goal display beside it); the shared window bases run
// everything else.
#include "windows/frm_london_window.h"

class LondonGame;
class LondonTrialGame;

class frm_ToLV : public frm_LondonWindow {
    Q_OBJECT
public:
    explicit frm_ToLV(QWidget* parent = nullptr);

    // In experiment 2 the window runs its trials: the game is a trial game and the window
    // has a next-trial button; nullptr in a test game.
    LondonTrialGame* trialGame() const { return trial_; }
    // The game of the workbench; nullptr in a trial.
    LondonGame* workbenchGame() const { return workbench_; }
    // The next-trial button: the next problem with its goal display, or the instructions
    // or the end form.
    void cmdNext_Click();
    // Where a goal display goes: beside this window, or at the right edge of the screen
    // when this window leaves no room there (maximised, or as large as the screen), always
    // in full view.
    QRect goalDisplayPlace(const QSize& displayFrame) const;

    // Opens a fresh twin beside this window in place of any open one.
    void Open_Twin();
    void Generate_Random_Goal();
    void Load_Game();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildMenus();
    void reopenTwin();
    void buildTrialControls();
    // The goal display of the trial's problem opens; then the trial runs.
    void showTrial();
    void placeGoalDisplay();

    LondonGame* workbench_ = nullptr;
    LondonTrialGame* trial_ = nullptr;
    bool trialsBegun_ = false;
};
