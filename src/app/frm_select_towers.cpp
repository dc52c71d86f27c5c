/*
 * Turns clicks and menu choices into calls on a StartMenu model and shows the model's state again
 * after each one. Buttons, options and menu items all go through run(), which executes the command
 * and then refreshes the chosen option and both texts. In the other direction the model reaches
 * windows through MenuHost, which passes its requests to the window registry or closes this
 * window. The constructor builds the controls and menus first, because the first run() already
 * writes to them.
 */
#include "app/frm_select_towers.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "kit/form_kit.h"
#include "kit/windows.h"

using namespace formkit;

namespace {

// The registry's windows for the model, and the menu window itself.
class MenuHost : public StartMenuHost {
public:
    explicit MenuHost(QWidget& menu) : menu_(menu) {}
    bool isOpen(WindowId id) const override { return windows::isOpen(id); }
    bool isRegistered(WindowId id) const override { return windows::isRegistered(id); }
    // The model learns only whether a window came up: a null pointer from the registry becomes
    // false.
    bool show(WindowId id) override { return windows::show(id) != nullptr; }
    // The position is set between load and show, so the window is already centred on the menu when
    // it is shown. If load gives null, nothing happens.
    void showOverMenu(WindowId id) override {
        if (QWidget* w = windows::load(id)) {
            centreOn(w, &menu_);
            windows::show(id);
        }
    }
    void close(WindowId id) override { windows::close(id); }
    void closeMenu() override { menu_.close(); }

private:
    QWidget& menu_;
};

}  // namespace

// The host is made before the model, which is constructed from it. Members are destroyed in
// reverse order, so the model goes before the host it was given; keep the two declarations in this
// order.
frm_SelectTowers::frm_SelectTowers(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint),
      host_(std::make_unique<MenuHost>(*this)),
      menu_(std::make_unique<StartMenu>(*host_)) {
    setObjectName(windowName(WindowId::frm_SelectTowers));
    setWindowTitle("Quarnel Menu");
    setFont(defaultFont());
    buildControls();
    buildMenus();
    // An empty message gives the window its normal size. This has to follow buildMenus, since the
    // menu bar's height is part of that size, and precede centreOnScreen, which needs the final
    // size.
    showFeedback({});
    pressOnEnter(this);
    centreOnScreen(this);
    // Loading goes through run() like any other command, so the model's initial choice and texts
    // appear without separate code.
    run([](StartMenu& m) { m.Form_Load(); });
}

frm_SelectTowers::~frm_SelectTowers() = default;

void frm_SelectTowers::run(const std::function<void(StartMenu&)>& command) {
    command(*menu_);
    // The model's tower value is used as the index, so this order must match the numeric order of
    // StartMenu::Tower.
    QRadioButton* selected[] = {optHanoi, optLondon, optVeldmoor, optBabel};
    // setChecked does not emit clicked, the signal the options are connected to, so this refresh
    // cannot call run() again.
    selected[static_cast<int>(menu_->selected())]->setChecked(true);
    lblDescription->setText(QString::fromStdString(menu_->description()));
    showFeedback(QString::fromStdString(menu_->feedback()));
}

// A long message (the reader names the file, whose path can be long) takes the lines it
// needs: the buttons and the foot of the window move down by as much, and back again.
void frm_SelectTowers::showFeedback(const QString& text) {
    lblFeedback->setText(text);
    const int lines = px(615);
    // The extra height is what the wrapped text needs beyond its normal slot. If the slot is 41
    // pixels and the text needs 60, extra is 19; for a short or empty text the maximum keeps it at
    // 0.
    const int extra = std::max(0, lblFeedback->heightForWidth(lblFeedback->width()) - lines);
    lblFeedback->resize(lblFeedback->width(), lines + extra);
    // Positions and sizes start from the design values, not from the current ones, so repeated
    // messages do not push the buttons further down. The 3060, 5190 and 3735 here must agree with
    // those in buildControls.
    for (QPushButton* b : {cmdStart, cmdExit}) b->move(b->x(), px(3060) + extra);
    centralWidget()->setFixedSize(px(5190), px(3735) + extra);
    // The given size is the area below the menu bar.
    setFixedSize(px(5190), px(3735) + extra + menuBar()->sizeHint().height());
}

void frm_SelectTowers::buildControls() {
    auto* client = new QWidget(this);
    // The controls sit on this central widget, not on the window, so their coordinates count from
    // below the menu bar.
    client->setObjectName("client");
    client->setFixedSize(px(5190), px(3735));
    setCentralWidget(client);

    Frame1 = new QGroupBox("Which towers do you want to build today?", client);
    Frame1->setObjectName("Frame1");
    Frame1->setFont(namedFont("MS Sans Serif", 8.25, true));
    place(Frame1, 180, 180, 4815, 2055);

    using Tower = StartMenu::Tower;
    // The options share Frame1 as parent, which makes Qt treat them as one exclusive group:
    // checking one clears the others. Their coordinates are relative to the frame.
    auto option = [this](const char* name, const char* caption, int left, int top, Tower tower) {
        auto* o = new QRadioButton(caption, Frame1);
        o->setObjectName(name);
        o->setFont(defaultFont());
        place(o, left, top, 2160, 285);
        // The tower is captured by value because the connection outlives this call.
        connect(o, &QRadioButton::clicked, this, [this, tower] { run([tower](StartMenu& m) { m.select(tower); }); });
        return o;
    };
    optHanoi = option("optHanoi", "Towers of Hanoi", 240, 240, Tower::Hanoi);
    optLondon = option("optLondon", "Towers of London", 240, 600, Tower::London);
    optVeldmoor = option("optVeldmoor", "Towers of Veldmoor", 2460, 240, Tower::Veldmoor);
    optBabel = option("optBabel", "Tower of Babel", 2460, 600, Tower::Babel);

    // Neither this label nor the feedback label gets a text here; run() fills both from the model.
    lblDescription = wrappedLabel(Frame1, "lblDescription");
    lblDescription->setFont(namedFont("Verdana", 9.75));
    place(lblDescription, 300, 1080, 4395, 855);

    lblFeedback = wrappedLabel(client, "lblFeedback");
    lblFeedback->setFont(namedFont("Verdana", 8.25));
    setTextColor(lblFeedback, DarkRed);
    // The slot ends at 2340 + 615 = 2955 twips, 105 above the buttons. showFeedback uses the same
    // 615 as the height below which nothing moves.
    place(lblFeedback, 240, 2340, 4815, 615);

    cmdStart = button(client, "cmdStart", "&Start", 668, 3060, 1695, 495);
    cmdStart->setFont(namedFont("Verdana", 9.75, true));
    connect(cmdStart, &QPushButton::clicked, this, [this] { run([](StartMenu& m) { m.cmdStart_Click(); }); });

    cmdExit = button(client, "cmdExit", "E&xit", 2828, 3060, 1695, 495);
    cmdExit->setFont(namedFont("Verdana", 9.75, true));
    connect(cmdExit, &QPushButton::clicked, this, [this] { run([](StartMenu& m) { m.cmdExit_Click(); }); });
}

void frm_SelectTowers::buildMenus() {
    // Adds a submenu to the menu bar or to another menu. The cast is valid only if an owner other
    // than the menu bar is a QMenu, so pass nothing else.
    auto menu = [this](QWidget* owner, const char* name, const char* caption) {
        QMenu* m = owner == menuBar() ? menuBar()->addMenu(caption) : static_cast<QMenu*>(owner)->addMenu(caption);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        return m;
    };
    using Command = void (StartMenu::*)();
    // Creates one menu entry that runs its command through run(). An empty key sequence means no
    // shortcut. The click function is copied into the connection, so it stays valid after these
    // local helpers are gone.
    auto item = [this](QWidget* owner, const char* name, const char* caption, const QKeySequence& key,
                       std::function<void(StartMenu&)> click) {
        auto* a = new QAction(caption, owner);
        a->setObjectName(name);
        a->setShortcut(key);
        owner->addAction(a);
        connect(a, &QAction::triggered, this, [this, click] { run(click); });
        return a;
    };
    // These two adapt the model's methods to the single form that item() takes: command wraps a
    // method without arguments, goTo fixes the tower to be passed.
    auto command = [](Command c) { return [c](StartMenu& m) { (m.*c)(); }; };
    auto goTo = [](StartMenu::Tower tower) { return [tower](StartMenu& m) { m.goToGame(tower); }; };

    QMenu* mStart = menu(menuBar(), "mStart", "&Start");
    item(mStart, "mLoadInputData", "&Load input data", QKeySequence("Ctrl+L"), command(&StartMenu::mLoadInputData_Click));
    QMenu* mPlayGame = menu(mStart, "mPlayGame", "&Go to game");
    item(mPlayGame, "mToH", "Towers of &Hanoi", QKeySequence("Ctrl+H"), goTo(StartMenu::Tower::Hanoi));
    item(mPlayGame, "mToL", "Towers of &London", {}, goTo(StartMenu::Tower::London));
    item(mPlayGame, "mToV", "Towers of &Veldmoor", {}, goTo(StartMenu::Tower::Veldmoor));
    item(mPlayGame, "mToB", "Tower of &Babel", {}, goTo(StartMenu::Tower::Babel));
    item(mStart, "mExit", "E&xit", QKeySequence("Ctrl+X"), command(&StartMenu::cmdExit_Click));

    QMenu* mDiscs = menu(menuBar(), "mDiscs", "&Discs");
    QMenu* mDiscNumber = menu(mDiscs, "mDiscNumber", "&Number");
    // "&10" sits on F1: F10 belongs to the menu bar.
    for (int n = 2; n <= 10; ++n) {
        const QString key = n == 10 ? QStringLiteral("F1") : QStringLiteral("F%1").arg(n);
        // The names run from m2 to m10. The temporary strings behind qPrintable last until the
        // call ends, and Qt copies them into its own strings by then. n is captured by value, so
        // each entry keeps its own number.
        item(mDiscNumber, qPrintable(QStringLiteral("m%1").arg(n)), qPrintable(QStringLiteral("&%1").arg(n)),
             QKeySequence(key), [n](StartMenu& m) { m.mDiscNumber_Click(n); });
    }
    QMenu* mDiscType = menu(mDiscs, "mDiscType", "&Type");
    item(mDiscType, "mDiscsLabels", "&Labels", QKeySequence("Ctrl+N"), command(&StartMenu::mDiscsLabels_Click));
    item(mDiscType, "mDiscsNoLabels", "N&o labels", QKeySequence("Ctrl+O"), command(&StartMenu::mDiscsNoLabels_Click));

    QMenu* mMode = menu(menuBar(), "mMode", "&Mode");
    item(mMode, "mCommonInterface", "&Same interface", QKeySequence("Ctrl+S"),
         command(&StartMenu::mCommonInterface_Click));
    item(mMode, "mDifferentInterfaces", "&Different interfaces", QKeySequence("Ctrl+D"),
         command(&StartMenu::mDifferentInterfaces_Click));

    QMenu* mSounds = menu(menuBar(), "mSounds", "S&ounds");
    item(mSounds, "mSoundsOn", "&on", {}, command(&StartMenu::mSoundsOn_Click));
    item(mSounds, "mSoundsOff", "o&ff", {}, command(&StartMenu::mSoundsOff_Click));

    QMenu* mExp = menu(menuBar(), "mExp", "&Experiment");
    item(mExp, "mToggleRunning_Mode", "&Toggle Running_mode", QKeySequence("Ctrl+T"),
         command(&StartMenu::mToggleRunning_Mode_Click));
    item(mExp, "mStartExperiment1", "Start experiment &1 [To&H]", QKeySequence("Ctrl+F1"),
         command(&StartMenu::Start_Experiment1));
    item(mExp, "mStartExperiment2", "Start experiment &2 [To&L]", QKeySequence("Ctrl+F2"),
         command(&StartMenu::Start_Experiment2));
    // Runs the same command as the first experiment's entry, under a second shortcut.
    item(mExp, "mQuick", "&Quick defaults (Exp. 1)", QKeySequence("Ctrl+Q"), command(&StartMenu::Start_Experiment1));

    // The action is added straight to the menu bar, so a click on it acts at once instead of
    // opening a menu.
    item(menuBar(), "mAbout", "&About", {}, command(&StartMenu::mAbout_Click));
}
