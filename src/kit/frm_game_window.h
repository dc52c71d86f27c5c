#pragma once
// The base every game window shares: it builds the controls from the window's layout
// table, the menu from its menu table and the puzzle area from the game's geometry,
// forwards every input to the game through one command runner, previews the keyboard,
// hides menus with their shortcuts, runs the clock and copies the game's view onto the
// widgets. A window states its tables, its sizes and what only it does.
#include <QHash>
#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/platform.h"
#include "base/window_ids.h"
#include "experiment/trial_recorder.h"
#include "game/game_body.h"

class QAction;
class QLabel;
class QMenu;

namespace gamewindow {

enum class Kind { Label, Button, Frame, Edit, Radio, Check, SpeedBar };

constexpr int NoColor = -1;

// One control of a layout table: place and size in twips of its parent.
struct Control {
    Kind kind;
    const char* name;
    const char* parent;  // "" for the client area, else a frame or "FrameToH" named earlier
    const char* text;
    int x, y, w, h;
    const char* font = nullptr;  // a family asked for by name; none keeps the window's font
    double points = 0;
    bool bold = false;
    int color = NoColor;  // 0xRRGGBB text colour
    Qt::Alignment align = {};
    bool passesMouse = false;  // presses go through to what lies beneath
};

// One row of a menu table; a top-level menu has the parent "".
struct MenuItem {
    const char* name;
    const char* parent;
    const char* caption;
    const char* shortcut;  // as QKeySequence reads it ("Ctrl+I", "F2"), "" for none
    bool submenu = false;
};

}  // namespace gamewindow

class frm_GameWindow : public QMainWindow, public GameHost {
    Q_OBJECT
public:
    ~frm_GameWindow() override;

    GameBody& body() { return *game_; }
    // Copies what the game holds onto the widgets.
    void sync();
    void showNow() override { sync(); }
    bool runDemonstration() override;
    // The next move of the running demonstration, then the pause before the one after.
    void stepDemonstration();

    QAction* action(const QString& name) const { return actions_.value(name); }
    QWidget* control(const QString& name) const { return widgets_.value(name); }

    // Runs a game command, then shows its outcome. A box the command opens on the way shows
    // over a window that already shows every change made before it. `inputTime` is the time
    // of the input the command handles (kit/input_time.h); without it the game reads the clock.
    template <class F>
    void run(F&& f, std::optional<double> inputTime = std::nullopt) {
        framePainted();
        ShowingDialogs showing(*this);
        const std::optional<double> outer = game_->inputTime();
        game_->setInputTime(inputTime);
        ++busy_;
        f();
        --busy_;
        game_->setInputTime(outer);
        // The keys went to the box while it was open.
        if (showing.closed()) takeShiftState();
        sync();
    }

    void cmdEnableObjects_Click();
    void cmdDisableObjects_Click();

protected:
    frm_GameWindow(std::unique_ptr<GameBody> game, WindowId id, QWidget* parent);

    // Builds the rows of a layout table in order; a row's parent is built before it.
    void buildControls(std::span<const gamewindow::Control> rows);
    // The puzzle area FrameToH with its tower areas, slots, hover rows, poles, platform
    // and zone labels, from the game's geometry.
    void buildPuzzleArea();
    void buildMenu(std::span<const gamewindow::MenuItem> rows);
    // The top-level menus the game may hide; a hidden menu's items lose their shortcuts.
    void setHideableMenus(std::vector<QString> names) { hideableMenus_ = std::move(names); }
    // Wires the controls and menu items every game window shares, where the window has
    // them; `menuSuffix` names a window's own copies of the items ("_copy"). "&Instructions"
    // opens the window `instructions`.
    void connectSharedControls();
    void connectSharedMenu(WindowId instructions, const QString& menuSuffix = "");
    void on(const QString& actionName, std::function<void()> command);
    void click(const QString& buttonName, std::function<void()> command);
    // Normal state, then crops the window just below the lowest control of the last row in
    // view, as wide as the puzzle area or up to the right edge of `rightmost`.
    void cropBelow(std::initializer_list<const char*> lastRow, const char* rightmost = "FrameToH");
    // "View all" of a main window: maximised, or the whole screen where nothing maximises.
    void viewAll();
    // Shows the backdrop (no toggle) and gives the focus to `focus` when it is visible.
    void showBackground(QWidget* focus);
    // Finishes the opening: the clock may run from now on.
    void opened();
    // "E&xit to menu" of a main window: the start menu comes back, then the window closes.
    void exitToMenu();
    // Whether a main window closing goes ahead. Closed by the window system (its close box,
    // Alt+F4) outside an experiment, it leaves the program at its start menu, as "E&xit to
    // menu" does, instead of ending it with its last window; as an experiment's trial
    // window, under the subject's hand, it asks first and stays open on No. A window closed
    // by the program's own steps always closes.
    bool closingGoesAhead(QCloseEvent* e, bool trial);
    // The window's part of the next-trial button, after its game has ended the trial's
    // lines and answered `next`: the ended trial's path picture is written, then the
    // instructions or the end form take over from this window. True when the next trial
    // follows in this window.
    bool nextTrialFollows(trials::Next next);
    // A twin opens beside its main window, placed when it is first shown and its size is final.
    void placeBesideOnShow(QWidget* main) { beside_ = main; }

    // A label's text has just changed (the Hanoi window fits its score font).
    virtual void labelShown(const std::string& /*name*/, QLabel* /*label*/) {}

    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* central_ = nullptr;
    QHash<QString, QWidget*> widgets_;
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;

private:
    // The dialogs of the platform, with the window brought up to date before each box.
    class ShowingDialogs : public platform::Dialogs {
    public:
        explicit ShowingDialogs(frm_GameWindow& window) : inner_(platform::dialogs()), window_(window), use_(*this) {}
        void message(const std::string& text, const std::string& title, platform::Icon icon) override {
            window_.sync();
            inner_.message(text, title, icon);
            closed_ = true;
        }
        std::string input(const std::string& prompt, const std::string& title, const std::string& answer) override {
            window_.sync();
            closed_ = true;
            return inner_.input(prompt, title, answer);
        }
        bool confirm(const std::string& question, const std::string& title) override {
            window_.sync();
            closed_ = true;
            return inner_.confirm(question, title);
        }
        // A box has been open and closed again.
        bool closed() const { return closed_; }

    private:
        platform::Dialogs& inner_;
        frm_GameWindow& window_;
        platform::Use<platform::Dialogs> use_;
        bool closed_ = false;
    };

    // The mode from the SHIFT key as the keyboard has it now.
    void takeShiftState();
    // A control has been painted; a frame that drew a tower area (every change of the
    // discs does) shows the puzzle once its last control is painted, which the first
    // other event or command of the window tells.
    void painted(QObject* control);
    void framePainted();
    double lastPaint_ = 0;
    bool puzzleInFrame_ = false;

    void applyMenuVisibility();
    // Filters the events of a widget and all its controls.
    void watch(QObject* widget);

    std::unique_ptr<GameBody> game_;
    QWidget* puzzle_ = nullptr;
    // The puzzle area's controls by index, as sync() visits them after every command.
    std::vector<QLabel*> discSpace_;  // 1..slots; entry 0 unused
    QLabel* hoverDisc_[4] = {};
    QLabel* pole_[4] = {};
    QLabel* picTower_[4] = {};
    QLabel* zone_[4] = {};
    QSet<QKeySequence> shortcuts_;
    std::vector<QString> hideableMenus_;
    QTimer Timer1;
    QTimer demo_;  // steps a running demonstration
    GameView shown_;
    bool loaded_ = false;
    QPointer<QWidget> beside_;
    int busy_ = 0;  // a command is running; a message box inside it must not let the clock tick into it
};
