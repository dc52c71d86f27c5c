#include "windows/frm_toh_twin.h"

#include <algorithm>

#include "kit/ui_twin_link.h"
#include "kit/ui_window_kit.h"
#include "kit/windows.h"

using kit::px;

frm_ToH_twin::frm_ToH_twin(QWidget* parent)
    : frm_GameWindow(std::make_unique<HanoiTwinGame>(), WindowId::frm_ToH_twin, parent) {
    setWindowTitle("Twin Towers of Hanoi");
    buildLayout();
    buildMenus();
    resize(px(15135), px(10500));
    game().Form_Load();
    opened();
    sync();
    placeBesideOnShow(windows::find(WindowId::frm_ToH));
}

void frm_ToH_twin::windowCommand(WindowCommand command) {
    if (command == WindowCommand::MouseOnly) mMouseOnly_Click();
}

// The final score is shown in the twin's small navy font; a text wider than the room
// left in the puzzle area grows to the left instead of being cut off.
void frm_ToH_twin::labelShown(const std::string& name, QLabel* score) {
    if (name != "lblScore") return;
    const int left = px(9840), right = score->parentWidget()->width();
    const int width = std::max(right - left, score->fontMetrics().horizontalAdvance(score->text()) + 2);
    score->setGeometry(right - width, score->y(), width, score->height());
}

void frm_ToH_twin::mMouseOnly_Click() {
    game().play("zip.wav");
    cropBelow({"lblError"});
    kit::keepOnScreen(this);
}

void frm_ToH_twin::mMouseAndSyntax_Click() {
    game().play("zip.wav");
    cropBelow({"FrameSyntax"});
    kit::keepOnScreen(this);
}

void frm_ToH_twin::mViewAll_Click() {
    game().play("startlong.wav");
    // Just large enough to show the position marker; the twin is never maximised.
    cropBelow({"lblXY"}, "lblXY");
    kit::keepOnScreen(this);
}

void frm_ToH_twin::Synchronize() { twinlink::Synchronize(*this, WindowId::frm_ToH); }

