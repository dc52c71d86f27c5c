#include "game/frm_toh.h"

#include <algorithm>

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
    Timer1.setObjectName("Timer1");
    Timer1.setParent(this);  // a member: it leaves its parent before the parent cleans up
    Timer1.setInterval(500);
    connect(&Timer1, &QTimer::timeout, this, [this] {
        if (!busy_) run([&] { game_.Timer1_Timer(); });  // the next tick catches up
    });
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

void frm_ToH::cropBelow(std::initializer_list<const char*> lastRow) {
    // Crops the window just below the lowest control of the last row in view: the window
    // frame and the menu bar are measured on this platform instead of assumed.
    // Back to the normal state without showing a window that is still opening.
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    int bottom = 0;
    for (const char* name : lastRow) bottom = std::max(bottom, widgets_.value(name)->geometry().bottom() + 1);
    const int menuHeight = menuBar()->isVisible() || !isVisible() ? menuBar()->sizeHint().height() : 0;
    resize(widgets_.value("FrameToH")->geometry().right() + 1 + 4, menuHeight + bottom + 1);
}

void frm_ToH::mMouseOnly_Click() {
    game_.play("zip.wav");
    cropBelow({"lblError", "cmdNext"});
}

void frm_ToH::mMouseAndSyntax_Click() {
    game_.play("zip.wav");
    cropBelow({"FrameSyntax"});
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

void frm_ToH::Open_Twin() {
    run([&] { game_.Write_Twin_HandOver(); });
    windows::close("frm_ToH_twin");
    windows::show("frm_ToH_twin");
}

bool frm_ToH::Take_Twin_State(const std::string& text) {
    bool taken = false;
    run([&] { taken = game_.Take_Twin_State(text); });
    return taken;
}

void frm_ToH::repaintNow() {
    sync();
    repaint();
    // Let the screen catch up (a menu that just closed, other windows' exposes) while the
    // demonstration keeps every key and click waiting until it ends.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
