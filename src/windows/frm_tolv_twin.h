#pragma once
// The London/Veldmoor twin: opens beside the London/Veldmoor window with a copy of its
// puzzle or as the display of its goal, and can push its position back ("S&ynchronize").
#include "windows/frm_london_window.h"
#include "london/london_twin_game.h"

class frm_ToLV_twin : public frm_LondonWindow {
    Q_OBJECT
public:
    explicit frm_ToLV_twin(QWidget* parent = nullptr);

    LondonTwinGame& twin() { return static_cast<LondonTwinGame&>(body()); }
    void Synchronize();
    void mViewAll_Click();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenus();
    void wrapLongNote();
    bool placed_ = false;
    // The goal display of a trial of experiment 2: it belongs to the trial window (and so
    // stays above it), shows no menus and stays open for the whole trial.
    bool trialGoal_ = false;
    bool goal_ = false;  // it shows a goal (of a problem or a random one)
};
