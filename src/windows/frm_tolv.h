#pragma once
// The London/Veldmoor window: states its menu table and what only it does (the windows
// its menu opens, the twin and the goal display beside it); the shared window bases run
// everything else.
#include "windows/frm_london_window.h"

class frm_ToLV : public frm_LondonWindow {
    Q_OBJECT
public:
    explicit frm_ToLV(QWidget* parent = nullptr);

    // Opens a fresh twin beside this window in place of any open one.
    void Open_Twin();
    void Generate_Random_Goal();
    void Load_Game();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void reopenTwin();
};
