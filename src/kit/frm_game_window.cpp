/*
 * Mouse, key, paint and timer events of a game window are turned into calls on its GameBody, most
 * of them through run(), with the input's own time stamp where timing matters. The window is first
 * built from tables and geometry into maps keyed by control name, and the connect functions then
 * look those names up, so building must come before connecting. An event filter on the window and
 * its widgets sees events first: it notes paints, passes on Shift and the arrows, lets menu
 * shortcuts win, and drops user input during a demonstration. Single-shot timer ticks drive that
 * demonstration one step at a time.
 */
#include "kit/frm_game_window.h"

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

#include "kit/input_time.h"
#include "kit/path_painter.h"
#include "kit/ui_window_kit.h"
#include "kit/windows.h"

using kit::indexed;
using kit::px;
using kit::q;

namespace {

// The puzzle area: receives the mouse wherever the tower objects let it through. A press
// and a release are timed by their own stamps.
class PuzzleArea : public QWidget {
public:
    // Without mouse tracking Qt sends moves only while a button is held, and plain hovering would
    // not reach Puzzle_Move.
    PuzzleArea(QWidget* parent, frm_GameWindow& window) : QWidget(parent), window_(window) { setMouseTracking(true); }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        window_.run([&] { window_.body().Puzzle_Down(kit::twips(e->position().x()), kit::twips(e->position().y())); },
                    kit::inputTime(*e));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        window_.run([&] { window_.body().Puzzle_Up(kit::twips(e->position().x()), kit::twips(e->position().y())); },
                    kit::inputTime(*e));
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        kit::inputTime(*e);  // motion times nothing, but its stamps keep the mapping sharp
        window_.run([&] { window_.body().Puzzle_Move(kit::twips(e->position().x()), kit::twips(e->position().y())); });
    }

private:
    // A reference is enough: the area sits below the window's central widget and is deleted along
    // with the window.
    frm_GameWindow& window_;
};

// The typed boxes every game window may have; each feeds the game as the user edits it.
const char* const TypedBoxes[] = {"txtState", "txtSyntax", "txtRndNr", "txtTime_Cost_Factor", "txtDisc", "txtFrom",
                                  "txtTo",    "txt_d1",    "txt_t2",   "txtt1",               "txtt2",   "txtSyntax_tt"};

}  // namespace

// The slot count is read through the member game_, since the parameter is empty after the move;
// game_ must therefore be declared before shown_ in the class. With 5 slots per tower shown_ is
// made for 15.
frm_GameWindow::frm_GameWindow(std::unique_ptr<GameBody> game, WindowId id, QWidget* parent)
    : QMainWindow(parent), game_(std::move(game)), shown_(game_->traits().puzzle.slotsPerTower * 3) {
    // The keyboard preview watches this window and every control it gets (each one as it
    // is added), never the events of other windows.
    watch(this);
    setObjectName(windowName(id));
    // Qt deletes the window once a close is accepted, so it must be created with new, and a plain
    // pointer to it is not valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(kit::font("MS Sans Serif", 8.25));
    game_->setHost(this);
    central_ = new QWidget(this);
    setCentralWidget(central_);
    Timer1.setObjectName("Timer1");
    Timer1.setParent(this);  // a member: it leaves its parent before the parent cleans up
    // Two ticks a second. The timer is only set up here; showEvent starts it, once the window is
    // loaded and the game wants it.
    Timer1.setInterval(500);
    connect(&Timer1, &QTimer::timeout, this, [this] {
        // The next tick catches up; a demonstration's moves are not timed.
        if (!busy_ && !game_->demoRunning()) run([&] { game_->Timer1_Timer(); });
    });
    demo_.setObjectName("DemoTimer");
    demo_.setParent(this);
    // Each step arms the timer again with its own pause, so a slow step cannot let ticks pile up
    // behind it.
    demo_.setSingleShot(true);
    connect(&demo_, &QTimer::timeout, this, [this] { stepDemonstration(); });
}

// Covers the widget and the descendants it has now; later ones come in through ChildAdded in
// eventFilter. Watching a widget twice does no harm, because Qt moves a filter that is already
// installed instead of adding it again.
void frm_GameWindow::watch(QObject* widget) {
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
}

// Members and child widgets are destroyed after this body, so the game loses its host first and
// cannot call back into a window that is half gone.
frm_GameWindow::~frm_GameWindow() { game_->setHost(nullptr); }

// Until this is called, showEvent does not start Timer1 and changeEvent does not read the Shift
// key, although both events can arrive while the window is still opening.
void frm_GameWindow::opened() { loaded_ = true; }

void frm_GameWindow::exitToMenu() {
    // The menu opens before this window closes, because by default Qt ends the program when its
    // last visible window is closed.
    windows::show(WindowId::frm_SelectTowers);
    close();
}

// Tells the caller whether the close may go on. A close made by the program, as in exitToMenu, is
// not spontaneous and passes at once. A close by the user leads back to the tower selection
// outside a trial; within a trial it must be confirmed, and a refusal ignores the event so that
// the window stays open.
bool frm_GameWindow::closingGoesAhead(QCloseEvent* e, bool trial) {
    if (!e->spontaneous()) return true;
    if (!trial) {
        windows::show(WindowId::frm_SelectTowers);
        return true;
    }
    if (platform::dialogs().confirm("Do you want to close this trial and end the experiment here?\r\n"
                                    "The data recorded so far are kept."))
        return true;
    e->ignore();
    return false;
}

// True means this same window goes on with the next trial. On false the following window is
// already shown and this one has been told to close, so the caller should start nothing more in
// it. Every value other than NextTrial and Instructions leads to the end of the experiment.
bool frm_GameWindow::nextTrialFollows(trials::Next next) {
    // The trial that ended gets its picture before the next one is shown.
    kit::writeQueuedPathPictures();
    if (next == trials::Next::NextTrial) return true;
    windows::show(next == trials::Next::Instructions ? WindowId::frm_Instructions : WindowId::frm_EndExperiment);
    close();
    return false;
}

namespace {
// Qt offers a key as ShortcutOverride before it sends the key press, and a match arrives as
// Shortcut, so both count as input. Close and paint events are left out, which keeps a window
// under demonstration visible and closable.
bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}
}  // namespace

// Keyboard preview: the window sees every key before the control that has the focus.
bool frm_GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        painted(watched);
        return false;
    }
    // The first event that is not a paint marks the end of a run of paints, so a frame that
    // included a tower is reported here, before the event itself is handled.
    framePainted();
    if (event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        // A control being built: the base of its class is all there is so far.
        if (child->isWidgetType()) watch(child);
        return false;
    }
    if (game_->demoRunning() && isUserInput(event->type())) {
        // A demonstration takes no input; the window stays painted and can be closed.
        auto* w = qobject_cast<QWidget*>(watched);
        // Popup menus and child dialogs are windows of their own, so their input passes here; on()
        // and click() hold back the commands instead.
        if (w && w->window() == this) return true;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // The menu's shortcuts (Ctrl+C, Ctrl+V, Ctrl+A ...) win over a text box's own keys.
        auto* w = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        // A text box claims a key by accepting this event. Swallowed here, the event never reaches
        // the box, and the key goes on to the menu's shortcut.
        return w && w->window() == this && shortcuts_.contains(QKeySequence(key->keyCombination()));
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    // A key travels from the focused control up to the window; take it once, on arrival.
    auto* w = qobject_cast<QWidget*>(watched);
    // A key that a text box ignores is offered again to its parents, and the filter sees it each
    // time. Only the control with the focus counts, or the window itself when nothing has the
    // focus.
    QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    if (!w || w != first || w->window() != this) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    int code = 0;
    // Other keys do not concern the game. The keys listed here still go on to the control as well,
    // since the filter returns false after the game has been told.
    switch (key->key()) {
    case Qt::Key_Shift: code = 16; break;
    case Qt::Key_Left: code = 37; break;
    case Qt::Key_Right: code = 39; break;
    default: return false;
    }
    // The comparison is exact: Shift alone gives 1, no modifier gives 0, and anything else gives
    // 2, so Ctrl with Shift is 2 as well.
    const int shift = key->modifiers() == Qt::ShiftModifier ? 1 : (key->modifiers() == Qt::NoModifier ? 0 : 2);
    if (event->type() == QEvent::KeyPress) {
        // Repeated presses of a held key do reach keyDown; only the repeated releases are left out
        // below.
        run([&] { game_->keyDown(code, shift); }, kit::inputTime(*key));
    } else if (!key->isAutoRepeat()) {  // a held key repeats as release and press pairs
        run([&] { game_->keyUp(code, shift); }, kit::inputTime(*key));
    }
    return false;
}

// Brings the game in line with the Shift key as it is now. The input time is cleared for this one
// call and then put back, so a command already under way keeps its own stamp.
void frm_GameWindow::takeShiftState() {
    if (game_->demoRunning()) return;
    // The key's release went elsewhere: its time is not known, the mode changes now.
    const std::optional<double> outer = game_->inputTime();
    game_->setInputTime(std::nullopt);
    game_->shiftKeyIs(platform::keyboard().shiftHeld());
    game_->setInputTime(outer);
}

// A Shift released while another window was active never passes this window's filter, so the key
// is read afresh on activation.
void frm_GameWindow::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // The window has the keys again.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && loaded_ && !busy_) run([&] { takeShiftState(); });
}

// The filter runs before the control draws, so this is the moment just before its painting. Each
// paint overwrites the time, which leaves that of the last control in the frame; only a tower area
// marks the frame as one worth reporting.
void frm_GameWindow::painted(QObject* control) {
    lastPaint_ = platform::clock().monotonic();
    for (int t = 1; t <= 3; ++t)
        if (control == picTower_[t]) puzzleInFrame_ = true;
}

void frm_GameWindow::framePainted() {
    // The frame goes to the screen as soon as its last control is painted.
    if (!puzzleInFrame_) return;
    // Cleared before the game is told, so that an event filtered during that call cannot report
    // the same frame again.
    puzzleInFrame_ = false;
    game_->puzzleShown(lastPaint_);
}

bool frm_GameWindow::runDemonstration() {
    // A delay of 0 still waits for the event loop: the first step runs after the caller has
    // returned.
    demo_.start(0);
    return true;
}

void frm_GameWindow::stepDemonstration() {
    bool more = false;
    run([&] { more = game_->demoStep(); });
    // The pause is asked for anew after each step and cut to whole milliseconds, so 0.75 seconds
    // becomes 750.
    if (more) demo_.start(static_cast<int>(game_->demoPauseSeconds() * 1000));
    else demo_.stop();
}

void frm_GameWindow::closeEvent(QCloseEvent* e) {
    // A demonstration ends with its window.
    demo_.stop();
    // The timer and the game's own state end together; a step left pending would run against a
    // demonstration that is already over.
    game_->stopDemonstration();
    QMainWindow::closeEvent(e);
}

void frm_GameWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // The placement is used once and then forgotten, so a window that is hidden and shown again
    // stays where the user put it.
    if (beside_) kit::placeBeside(this, beside_);
    beside_ = nullptr;
    // Starting a timer that already runs would begin its interval again and delay the next tick,
    // hence the isActive check.
    if (loaded_ && game_->timerEnabled() && !Timer1.isActive()) Timer1.start();
}

void frm_GameWindow::viewAll() {
    game_->play("startlong.wav");
    showMaximized();
    // Without a window manager nothing maximises: fill the screen by hand.
    QTimer::singleShot(150, this, [this] {
        if (!screen()) return;
        const QRect all = screen()->availableGeometry();
        // Less than nine tenths of the available height counts as not maximised: of 1000 pixels, a
        // frame of 850 is stretched and one of 900 is left alone.
        if (frameGeometry().height() < all.height() * 9 / 10) setGeometry(all);
    });
}

void frm_GameWindow::showBackground(QWidget* focus) {
    windows::show(WindowId::frm_Background);
    game_->play("whizz.wav");
    // The background has just been shown and may cover the window in use, which is therefore
    // raised after it. A null or hidden window is left as it is.
    if (focus && focus->isVisible()) {
        focus->raise();
        focus->activateWindow();
    }
}

void frm_GameWindow::cropBelow(std::initializer_list<const char*> lastRow, const char* rightmost) {
    // The window frame and the menu bar are measured on this platform instead of assumed.
    // Back to the normal state without showing a window that is still opening.
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    int bottom = 0;
    // QRect::bottom() is the last row inside, so 1 is added to get the edge: a control at 100 with
    // height 25 has bottom 124 and edge 125. Each name must already be in widgets_, since the
    // pointer found is used unchecked, and its control should sit directly on the central widget,
    // because geometry is relative to the parent.
    for (const char* name : lastRow) bottom = std::max(bottom, widgets_.value(name)->geometry().bottom() + 1);
    // Before the window is shown its menu bar reports itself as not visible, so the bar is counted
    // then too. It counts as 0 only when it is hidden in a visible window.
    const int menuHeight = menuBar()->isVisible() || !isVisible() ? menuBar()->sizeHint().height() : 0;
    resize(widgets_.value(rightmost)->geometry().right() + 1 + 4, menuHeight + bottom + 1);
}

void frm_GameWindow::cmdEnableObjects_Click() {
    // This call does not go through run(), so sync() follows it explicitly.
    game_->cmdEnableObjects_Click();
    sync();
}

void frm_GameWindow::cmdDisableObjects_Click() {
    game_->cmdDisableObjects_Click();
    sync();
}

// Building from the tables -----------------------------------------------------------

void frm_GameWindow::buildControls(std::span<const gamewindow::Control> rows) {
    using gamewindow::Kind;
    for (const gamewindow::Control& row : rows) {
        // An empty parent name stands for the central widget. Any other parent must come from an
        // earlier row, so the tables list a frame before its contents; a wrong order is caught by
        // the assertion in debug builds only.
        QWidget* parent = *row.parent ? widgets_.value(row.parent) : central_;
        Q_ASSERT(parent);
        QWidget* w = nullptr;
        const QString text = QString::fromUtf8(row.text);
        switch (row.kind) {
        case Kind::Label: {
            auto* l = new QLabel(text, parent);
            if (row.align) l->setAlignment(row.align);
            if (row.color != gamewindow::NoColor) formkit::setTextColor(l, QColor::fromRgb(static_cast<QRgb>(row.color)));
            w = l;
            break;
        }
        // Buttons and boxes tell their commands the time of the click or the Enter.
        case Kind::Button: w = new kit::Stamped<QPushButton>(text, parent); break;
        case Kind::Frame: w = new QGroupBox(text, parent); break;
        case Kind::Edit: w = new kit::Stamped<QLineEdit>(text, parent); break;
        case Kind::Radio: w = new kit::Stamped<QRadioButton>(text, parent); break;
        case Kind::Check: w = new kit::Stamped<QCheckBox>(text, parent); break;
        case Kind::SpeedBar: {
            auto* bar = new QScrollBar(Qt::Horizontal, parent);
            bar->setRange(0, 10);
            // The bar starts in the middle, at 10 / 2 = 5. Nothing is connected to it yet, so this
            // value is not passed to the game.
            bar->setValue(bar->maximum() / 2);
            w = bar;
            break;
        }
        }
        kit::place(w, row.name, row.x, row.y, row.w, row.h);
        // A row without a font keeps the one it inherits, normally the window font set in the
        // constructor.
        if (row.font) w->setFont(kit::font(row.font, row.points, row.bold));
        if (row.passesMouse) w->setAttribute(Qt::WA_TransparentForMouseEvents);
        widgets_.insert(row.name, w);
    }
}

void frm_GameWindow::buildPuzzleArea() {
    const PuzzleGeometry& g = game_->traits().puzzle;
    puzzle_ = kit::place(new PuzzleArea(central_, *this), "FrameToH", g.areaLeft, g.areaTop, g.areaWidth, g.areaHeight);
    // Slots are numbered from 1 and entry 0 stays null: 5 slots per tower make 16 entries.
    discSpace_.assign(static_cast<size_t>(g.slotsPerTower * 3 + 1), nullptr);
    widgets_.insert("FrameToH", puzzle_);
    for (int t = 1; t <= 3; ++t) {
        // An enabled tower area takes its own presses (and does nothing with them); disabled,
        // it lets them through to the puzzle area.
        auto* area = kit::place(new kit::MouseLabel(puzzle_), indexed("PicTower", t), g.towerLeft[t], g.towerTop,
                                g.towerWidth, g.towerHeight);
        area->setAutoFillBackground(true);
        QPalette p = area->palette();
        p.setColor(QPalette::Window, Qt::white);
        area->setPalette(p);
        area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widgets_.insert(area->objectName(), area);
        picTower_[t] = area;
        auto* pole = kit::place(new kit::MouseLabel(area), indexed("Pole", t), g.poleLeft, g.poleTop, g.poleWidth,
                                g.poleHeight);
        pole->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The tower number is captured by value, because the handler runs long after the loop
        // variable is gone.
        pole->onPress = [this, t](QPointF pos) {
            run([&] { game_->Pole_Down(t, kit::twips(pos.x())); }, kit::deliveredInputTime());
        };
        pole->onRelease = [this, t](QPointF pos) {
            run([&] { game_->Pole_Up(t, kit::twips(pos.x())); }, kit::deliveredInputTime());
        };
        widgets_.insert(pole->objectName(), pole);
        pole_[t] = pole;
        auto* hover = kit::place(new QLabel(area), indexed("HoverDisc", t), 0, 0, g.towerWidth, g.hoverHeight);
        // Presses pass through the hover label to whatever lies beneath, so a disc shown there
        // does not block the tower.
        hover->setAttribute(Qt::WA_TransparentForMouseEvents);
        widgets_.insert(hover->objectName(), hover);
        hoverDisc_[t] = hover;
        for (int k = 1; k <= g.slotsPerTower; ++k) {
            // Numbers run on from tower to tower: with 5 slots each, the first slot of tower 2 is
            // 1 + 5 * 1 = 6 and the last of tower 3 is 15. DiscSpace_Down and DiscSpace_Up get
            // this number, not the tower.
            const int s = k + g.slotsPerTower * (t - 1);
            auto* slot = kit::place(new kit::MouseLabel(area), indexed("DiscSpace", s), g.slotLeft, g.slotTop[k],
                                    g.towerWidth, g.slotHeight);
            slot->setProperty("tag", "0");
            slot->onPress = [this, s](QPointF pos) {
                run([&] { game_->DiscSpace_Down(s, kit::twips(pos.x())); }, kit::deliveredInputTime());
            };
            slot->onRelease = [this, s](QPointF pos) {
                run([&] { game_->DiscSpace_Up(s, kit::twips(pos.x())); }, kit::deliveredInputTime());
            };
            widgets_.insert(slot->objectName(), slot);
            discSpace_[static_cast<size_t>(s)] = slot;
        }
    }
    auto* platformPic = kit::place(new QLabel(puzzle_), "Platform", g.platformLeft, g.platformTop, g.platformWidth,
                                   g.platformHeight);
    platformPic->setAttribute(Qt::WA_TransparentForMouseEvents);
    widgets_.insert("Platform", platformPic);
    // The empty first entry lets the tower numbers 1 to 3 serve as the index.
    const char* letters[] = {"", "A", "B", "C"};
    for (int t = 1; t <= 3; ++t) {
        auto* zone = kit::place(new kit::MouseLabel(letters[t], puzzle_), indexed("lbl_zone", t), g.zoneLeft[t],
                                g.zoneTop, g.zoneWidth[t], g.zoneHeight);
        zone->setAlignment(Qt::AlignCenter);
        zone->setFont(kit::font("Verdana", 9.75, true));
        zone->setMouseTracking(true);
        zone->onClick = [this, t](QPointF) { run([&] { game_->lbl_zone_Click(t); }, kit::deliveredInputTime()); };
        // A move carries no input time, unlike a click; it needs the mouse tracking set above to
        // arrive without a button held.
        zone->onMove = [this, t](QPointF) { run([&] { game_->lbl_zone_Move(t); }); };
        widgets_.insert(zone->objectName(), zone);
        zone_[t] = zone;
    }
}

void frm_GameWindow::buildMenu(std::span<const gamewindow::MenuItem> rows) {
    for (const gamewindow::MenuItem& row : rows) {
        QAction* a = nullptr;
        const QKeySequence shortcut(QString::fromUtf8(row.shortcut));
        if (row.submenu) {
            // An empty parent name puts the menu in the menu bar. Any other parent must already be
            // in menus_, so a menu's row comes before the rows of its items.
            QMenu* m = (*row.parent == 0) ? menuBar()->addMenu(row.caption) : menus_.value(row.parent)->addMenu(row.caption);
            m->setObjectName(QString(row.name) + "_menu");
            menus_.insert(row.name, m);
            // The menu is registered by its action, so actions_ finds submenus and plain items
            // alike by their row name.
            a = m->menuAction();
        } else {
            a = menus_.value(row.parent)->addAction(row.caption);
            a->setShortcut(shortcut);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        a->setObjectName(row.name);
        actions_.insert(row.name, a);
        // eventFilter looks in this set to decide which keys to withhold from a text box.
        if (!shortcut.isEmpty()) shortcuts_.insert(shortcut);
    }
}

void frm_GameWindow::on(const QString& actionName, std::function<void()> command) {
    // A name this window's menu lacks is skipped, so one shared list of commands can serve windows
    // with different menus.
    if (QAction* a = actions_.value(actionName))
        connect(a, &QAction::triggered, this, [this, command] {
            if (!game_->demoRunning()) run(command);  // a shortcut reaches no command while a demonstration runs
        });
}

void frm_GameWindow::click(const QString& buttonName, std::function<void()> command) {
    if (auto* b = qobject_cast<QAbstractButton*>(widgets_.value(buttonName)))
        connect(b, &QAbstractButton::clicked, this, [this, command] {
            // The filter already stops the user's input during a demonstration; this check also
            // covers a click made by code.
            if (!game_->demoRunning()) run(command, kit::deliveredInputTime());
        });
}

void frm_GameWindow::connectSharedControls() {
    // The lambdas refer to the game itself, not to this local name, so they stay valid for as long
    // as the window owns the game.
    GameBody& g = *game_;
    for (const char* name : TypedBoxes) {
        if (auto* edit = qobject_cast<QLineEdit*>(widgets_.value(name)))
            connect(edit, &QLineEdit::textEdited, this,
                    [this, name](const QString& t) { game_->view.text[name] = shown_.text[name] = t.toStdString(); });
    }
    click("cmdTranslate", [&g] { g.cmdTranslate_Click(); });
    click("cmdDo", [&g] { g.cmdDo_Click(); });
    click("cmdDoIt", [&g] { g.cmdDoIt_Click(); });
    click("cmdOK", [&g] { g.cmdOK_Click(); });
    click("cmdPronto", [&g] { g.cmdPronto_Click(); });
    click("cmdExecute", [&g] { g.cmdExecute_Click(); });
    click("cmdbb", [&g] { g.cmdbb_Click(); });
    click("cmdb", [&g] { g.cmdb_Click(); });
    click("cmdf", [&g] { g.cmdf_Click(); });
    click("cmdff", [&g] { g.cmdff_Click(); });
    click("optPragmatic", [&g] { g.optPragmatic_Click(); });
    click("optEpistemic", [&g] { g.optEpistemic_Click(); });
    click("cmdSolve", [&g] { g.cmdSolve_Click(); });
    click("cmdRandomState", [&g] { g.Random_State(); });
    click("cmdInitiate", [&g] { g.cmdInitiate_Click(); });
    click("optEnabled", [&g] { g.optEnabled_Click(); });
    click("optDisabled", [&g] { g.optDisabled_Click(); });
    if (auto* b = qobject_cast<QAbstractButton*>(widgets_.value("cmdEnableObjects")))
        connect(b, &QAbstractButton::clicked, this, [this] { cmdEnableObjects_Click(); });
    if (auto* b = qobject_cast<QAbstractButton*>(widgets_.value("cmdDisableObjects")))
        connect(b, &QAbstractButton::clicked, this, [this] { cmdDisableObjects_Click(); });
    if (auto* indicate = qobject_cast<QCheckBox*>(widgets_.value("CheckIndicateDisc")))
        connect(indicate, &QCheckBox::toggled, this, [this](bool on) { run([&] { game_->setIndicateDisc(on); }); });
    if (auto* syntax = qobject_cast<QLineEdit*>(widgets_.value("txtSyntax")))
        connect(syntax, &QLineEdit::returnPressed, this,
                [this] { run([&] { game_->cmdDo_Click(); }, kit::deliveredInputTime()); });
    // valueChanged comes only when the value really differs, and the new speed goes straight to
    // the game without run().
    if (auto* speed = qobject_cast<QScrollBar*>(widgets_.value("ScrollSpeed")))
        connect(speed, &QScrollBar::valueChanged, this, [this](int v) { game_->setScrollSpeed(v); });
}

void frm_GameWindow::connectSharedMenu(WindowId instructions, const QString& suffix) {
    GameBody& g = *game_;
    const std::pair<const char*, std::function<void()>> items[] = {
        {"mCopyCurrentState", [&g] { g.mCopyCurrentState_Click(); }},
        {"mRestoreCopiedState", [&g] { g.mRestoreCopiedState_Click(); }},
        {"mRandomState", [&g] { g.Random_State(); }},
        {"mPragmatic", [&g] { g.switchToSolve(); }},
        {"mEpistemic", [&g] { g.switchToExplore(); }},
        {"mCommonInterface", [&g] { g.mCommonInterface_Click(); }},
        {"mDifferentInterfaces", [&g] { g.mDifferentInterfaces_Click(); }},
        {"mDiscsNormal", [&g] { g.mDiscsNormal_Click(); }},
        {"mDiscsNumbered", [&g] { g.mDiscsNumbered_Click(); }},
        {"mSoundsOn", [&g] { g.mSoundsOn_Click(); }},
        {"mSoundsOff", [&g] { g.mSoundsOff_Click(); }},
        {"m11randomMoves", [&g] { g.Random_Moves(11); }},
        {"m33randomMoves", [&g] { g.Random_Moves(33); }},
        {"m99randomMoves", [&g] { g.Random_Moves(99); }},
        {"mInstructions",
         [&g, instructions] {
             g.play("startmodern.wav");
             windows::show(instructions);
         }},
        {"mAbout",
         [&g] {
             g.play("info1.wav");
             windows::show(WindowId::frm_About);
         }},
    };
    // The suffix completes each name, so with a suffix of "2" the entry mAbout is looked up as
    // mAbout2. on() keeps its own copy of the command, and the table can go when this function
    // returns.
    for (const auto& [name, command] : items) on(name + suffix, command);
}
