// The London/Veldmoor window and its twin through their real widgets: the menu tables,
// the opening, a problem loaded with its goal shown beside the window and solved, a
// random goal, the twin's moves and Synchronize (also into a closed main window), the
// refused Hanoi demonstration and the mouse on the tower objects.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

#include "base/fakes.h"
#include "base/global_settings.h"
#include "kit/ui_window_kit.h"
#include "windows/frm_tolv.h"
#include "windows/frm_tolv_twin.h"
#include "london/problem_tables.h"
#include "windows/ui_london_windows.h"
#include "app/shell_windows.h"
#include "kit/windows.h"
#include "support/goal_display.h"
#include "support/view_contract.h"
#include "support/window_system.h"

using platform::Fakes;

namespace {

// Runs the London/Veldmoor window and its twin as a user would, with key clicks, mouse events and
// menu actions, while Fakes stand in for dialogs, sounds and random draws. A typical test writes
// the settings, shows the main window, queues the answers or draws a command will use, sends the
// command and then reads labels, the game state and the recorded sounds or messages. Positions are
// compared as strings such as "_120_300_000": one group per tower, bottom disc first, 0 for an
// empty slot. Looking up a control that does not exist ends the whole run, because later steps
// would otherwise use a null pointer.
template <class W = QWidget>
W* child(QWidget* window, const QString& name) {
    W* w = window->findChild<W*>(name);
    if (!w) qFatal("no control %s", qPrintable(name));
    return w;
}

QString text(QWidget* window, const char* name) { return child<QLabel>(window, name)->text(); }

// A window that does not become active gives only a warning, so a test that needs no keyboard
// focus can still go on.
void activate(QWidget* w) {
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) qWarning("window not active");
}

// Delivers the pending deferred deletions of all objects at once. A test function does not return
// to the event loop by itself, so a closed window waiting for deleteLater could otherwise stay
// alive into the next step.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Gives null when the lookup finds nothing or a window of another class, so tests check the result
// before using it.
frm_ToLV_twin* twin() { return qobject_cast<frm_ToLV_twin*>(windows::find(WindowId::frm_ToLV_twin)); }

}  // namespace

class TestFrmToLV : public QObject {
    Q_OBJECT

    std::unique_ptr<Fakes> fakes;

    // The tower type and disc count are passed through the global settings, since show() takes
    // only the window's id. They must therefore be written before the window is shown. The window
    // is activated here so that the key clicks that follow can reach its menu shortcuts.
    frm_ToLV* openMain(const char* type, const char* discs) {
        settings().TowerType = type;
        settings().nr_discs = discs;
        settings().Sounds_On = -1;
        auto* main = qobject_cast<frm_ToLV*>(windows::show(WindowId::frm_ToLV));
        if (!main) qFatal("no London/Veldmoor window");
        activate(main);
        return main;
    }

private slots:
    void initTestCase() {
        registerShellWindows();
        registerLondonWindows();
    }
    void init() {
        fakes = std::make_unique<Fakes>();
        resetSettings();
    }
    // Only windows without a parent are closed, as the others belong to their parent. The deferred
    // deletions are then delivered while the fakes still exist, so that windows being destroyed do
    // not outlive the services set up for them.
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!w->parentWidget()) w->close();
        settle();
        fakes.reset();
    }

    void menus_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        // Each row holds the action's object name, its caption and its shortcut. The & in a
        // caption marks the mnemonic letter and is part of the compared text. Ten discs answer to
        // F1, although two and nine discs use the key of their own number.
        const char* const main[][3] = {
            {"mLoadGame", "&Load a game", "Ctrl+L"},
            {"mInitialize", "(Re-) &Initialize game", "Ctrl+I"},
            {"mGenerateRandomGoalState", "&Generate a random goal", "Ctrl+G"},
            {"mTwinTowers", "&Twin towers", "Ctrl+T"},
            {"mTowerHeights", "&Heights of towers (ToV)", "Ctrl+H"},
            {"m2", "&2 discs", "F2"},
            {"m9", "&9 discs", "F9"},
            {"m10", "&10 discs", "F1"},
            {"mMainMenu", "&Main menu", "Ctrl+Z"},
            {"mExit", "E&xit to menu", "Ctrl+X"},
            {"mCopyCurrentState", "&Copy current state", "Ctrl+C"},
            {"mRestoreCopiedState", "&Paste copied state", "Ctrl+V"},
            {"mRandomState", "&Randomize", "Ctrl+R"},
            {"mPragmatic", "Solve &puzzle", "Ctrl+P"},
            {"mEpistemic", "&Explore puzzle", "Ctrl+E"},
            {"mCommonInterface", "&Same interface", "Ctrl+S"},
            {"mDifferentInterfaces", "&Different interfaces", "Ctrl+D"},
            {"mInteractionsEnabled", "&enabled", ""},
            {"mInteractionsDisabled", "&disabled", ""},
            {"mSoundsOn", "o&n", ""},
            {"mSoundsOff", "o&ff", ""},
            {"mDiscsNormal", "n&ormal", "Ctrl+O"},
            {"mDiscsNumbered", "&numbered", "Ctrl+N"},
            {"mMouseOnly", "&Mouse only", "Ctrl+M"},
            {"mMouseAndSyntax", "Mouse and s&yntax", "Ctrl+Y"},
            {"mViewAll", "View &all", "Ctrl+A"},
            {"mBackground", "&Background", "Ctrl+B"},
            {"mSlowSolve", "&slow", ""},
            {"mMediumSolve", "&medium", ""},
            {"mFastSolve", "&fast", ""},
            {"m11randomMoves", "&11", ""},
            {"m33randomMoves", "&33", ""},
            {"m99randomMoves", "&99", ""},
            {"mInstructions", "&Instructions", ""},
            {"mAbout", "&About", ""},
        };
        for (const auto& [item, caption, shortcut] : main)
            QTest::newRow(qPrintable(QString("frm_ToLV ") + item)) << "frm_ToLV" << item << caption << shortcut;
        // The twin has its own table because the same key can mean something else there: Ctrl+Y is
        // "Mouse and syntax" in the main window but "Synchronize" in the twin, and Ctrl+C copies
        // the state in one and picks the common interface in the other.
        const char* const copy[][3] = {
            {"mExitTwin", "E&xit twin", "Ctrl+X"},
            {"mSynchronize", "S&ynchronize", "Ctrl+Y"},
            {"mRandomState_copy", "&Randomize", "Ctrl+R"},
            {"mPragmatic_copy", "Solve &puzzle", "Ctrl+P"},
            {"mEpistemic_copy", "&Explore puzzle", "Ctrl+E"},
            {"mCommonInterface_copy", "&Common interface", "Ctrl+C"},
            {"mDifferentInterfaces_copy", "&Different interfaces", "Ctrl+D"},
            {"mSoundsOn_copy", "o&n", ""},
            {"mInteractionsEnabled_copy", "&enabled", ""},
            {"mInteractionsDisabled_copy", "&disabled", ""},
            {"mDiscsNormal_copy", "n&ormal", "Ctrl+O"},
            {"mDiscsNumbered_copy", "&numbered", "Ctrl+N"},
            {"mMouseOnly_copy", "&Mouse only", "Ctrl+M"},
            {"mMouseAndSyntax_copy", "Mouse and &syntax", "Ctrl+S"},
            {"mViewAll_copy", "View &all", "Ctrl+A"},
            {"mBackground_copy", "&Background", "Ctrl+B"},
            {"mSlowSolve_copy", "&slow", ""},
            {"m99randomMoves_copy", "&99", ""},
            {"mInstructions_copy", "&Instructions", ""},
            {"mAbout_copy", "&About", ""},
        };
        // The window's name leads the row name, so a failure shows at once which of the two tables
        // it comes from.
        for (const auto& [item, caption, shortcut] : copy)
            QTest::newRow(qPrintable(QString("frm_ToLV_twin ") + item)) << "frm_ToLV_twin" << item << caption << shortcut;
    }

    void menus() {
        QFETCH(QString, window);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        frm_ToLV* main = openMain("London", "3");
        QWidget* w = main;
        if (window == "frm_ToLV_twin") {
            // The twin is reached through the main window's own shortcut, so every twin row also
            // depends on Ctrl+T working.
            QTest::keyClick(main, Qt::Key_T, Qt::ControlModifier);
            w = twin();
            QVERIFY(w);
        }
        auto* action = child<QAction>(w, item);
        QCOMPARE(action->text(), caption);
        // The text is parsed into a key sequence first, so the comparison is between keys and not
        // between spellings.
        QCOMPARE(action->shortcut(), QKeySequence(shortcut));
    }

    void opensWithBackdropAndSmallWindow() {
        frm_ToLV* main = openMain("London", "5");
        QCOMPARE(main->windowTitle(), QString("Towers of London"));
        QVERIFY(windows::isOpen(WindowId::frm_Background));
        QCOMPARE(text(main, "lblMoves"), QString("New game:"));
        QCOMPARE(text(main, "lblXY"), QString("(13560; 10440)"));
        // "Mouse only": the window ends below the error line.
        QWidget* error = child(main, "lblError");
        QVERIFY(main->height() < child(main, "FrameSyntaxAlternatives")->geometry().top());
        QVERIFY(main->height() > error->geometry().bottom());
        QCOMPARE(child(main, "DiscSpace(5)")->property("tag").toString(), QString("5"));
        // Neither choice is marked at the start: both buttons have to be unchecked, not just one
        // of them.
        QVERIFY(!child<QRadioButton>(main, "optEnabled")->isChecked());
        QVERIFY(!child<QRadioButton>(main, "optDisabled")->isChecked());
        QVERIFY(fixture::missingControls(main, main->game().view).isEmpty());
    }

    void loadedProblemShowsItsGoalBesideAndScores() {
        settings().Input_file = QUARNEL_SOURCE_DIR "/Input/Towers.txt";
        london::Read_Problems();
        frm_ToLV* main = openMain("London", "3");
        // The answer is queued before the key is sent, because the load command asks for the
        // problem number while keyClick is still running.
        fakes->dialogs.answers = {"13"};
        QTest::keyClick(main, Qt::Key_L, Qt::ControlModifier);
        frm_ToLV_twin* goal = twin();
        QVERIFY(goal);
        QCOMPARE(goal->windowTitle(), QString("Showing goal state 13"));
        QCOMPARE(text(goal, "lblMoves"), QString("Goal state"));
        QCOMPARE(text(goal, "lblMoveFeedback"), QString("(to be reached in 5 moves)"));
        QCOMPARE(text(goal, "lblScore"), QString("Move the whole tower to C"));
        // Beside the main window as far as the screen allows (the test screen is too narrow
        // for both side by side).
        const QRect room = goal->screen()->availableGeometry();
        // Only the right edge limits the position here. If the main window ends at pixel 499 of a
        // room 0 to 799 and the goal is 400 wide, min(500, 400) puts it at 400, partly over the
        // main window.
        QCOMPARE(goal->x(), std::min(main->frameGeometry().right() + 1, room.right() + 1 - goal->frameGeometry().width()));
        QCOMPARE(goal->y(), main->frameGeometry().top());
        QVERIFY(fixture::missingControls(goal, goal->game().view).isEmpty());
        QCOMPARE(main->windowTitle(), QString("Towers of London"));
        // Each triple is disc, from tower, to tower. Discs 3 and 2 go from A to B, which leaves 2
        // on top of 3, then disc 1 goes to C and discs 2 and 3 follow it. That is the whole tower
        // on C in exactly the 5 moves the goal display announces, so the score must be 100%; a
        // detour would not test the full score.
        main->run([&] {
            for (const auto& [d, f, t] : std::vector<std::array<int16_t, 3>>{
                     {3, 1, 2}, {2, 1, 2}, {1, 1, 3}, {2, 2, 3}, {3, 2, 3}})
                main->game().Move(d, f, t);
        });
        QCOMPARE(text(main, "lblScore"), QString("Score: 100%"));
        QVERIFY(fixture::missingControls(main, main->game().view).isEmpty());
    }

    // A window at the screen's right edge leaves no room right of it: the loaded problem's
    // goal goes left of it, in full view, over none of its towers, and comes up over it.
    void aLoadedProblemsGoalAtTheRightEdgeCoversNoTower() {
        settings().Input_file = QUARNEL_SOURCE_DIR "/Input/Towers.txt";
        london::Read_Problems();
        frm_ToLV* main = openMain("London", "3");
        const QRect room = main->screen()->availableGeometry();
        const QWidget* c = main->findChild<QWidget*>("PicTower(3)");
        // Narrows the window to end 4 pixels after the right side of the third tower. mapTo turns
        // that side into the window's own coordinates, as the tower may sit inside another widget.
        // The width saved becomes free screen space on the left, where the goal has to fit.
        main->resize(c->mapTo(main, QPoint(c->width(), 0)).x() + 4, main->height());
        // This must come after the resize, since the position is worked out from the final frame
        // width.
        main->move(room.right() + 1 - main->frameGeometry().width(), room.top());
        fakes->dialogs.answers = {"13"};
        QTest::keyClick(main, Qt::Key_L, Qt::ControlModifier);
        frm_ToLV_twin* goal = twin();
        QVERIFY(goal && goal->isVisible());
        const QRect shown = goal->frameGeometry();
        QVERIFY(room.contains(shown));
        // The two frames touch without sharing a pixel: with the main window starting at 400, the
        // goal's last pixel column is 399.
        QCOMPARE(shown.right(), main->frameGeometry().left() - 1);
        for (const char* name : {"PicTower(1)", "PicTower(2)", "PicTower(3)"}) {
            const QWidget* tower = main->findChild<QWidget*>(name);
            // The tower's corner is mapped to screen coordinates because frameGeometry() of a
            // top-level window uses them too; the tower's own geometry is relative to its parent
            // and could not be compared.
            QVERIFY2(!shown.intersects(QRect(tower->mapToGlobal(QPoint(0, 0)), tower->size())), name);
        }
    }

    // A loaded problem's long note (a published set names its source) is shown whole in the
    // goal display, on the lines it needs, as in a trial of experiment 2.
    void aLoadedProblemsLongNoteIsShownWhole() {
        settings().Input_file = QUARNEL_SOURCE_DIR "/Input/Hanoi_Bishop_2001.txt";
        london::Read_Problems();
        frm_ToLV* main = openMain("London", "3");
        fakes->dialogs.answers = {"1"};
        QTest::keyClick(main, Qt::Key_L, Qt::ControlModifier);
        frm_ToLV_twin* goal = twin();
        QVERIFY(goal);
        goaldisplay::noteShownWhole(goal, "Tower of Hanoi (Bishop");
    }

    void randomGoalIsMadeBesideTheWindow() {
        // Fills the queue with 2999 repeatable draws from 0 up to 0.999. The product's last three
        // digits give the value: i = 1 gives 0.919, i = 2 gives 0.838 and i = 3 gives 0.757. The
        // values repeat only after 1000 draws, so the 33 random moves see a varied supply.
        for (int i = 1; i < 3000; ++i) fakes->random.draws.push_back((i * 7919 % 1000) / 1000.0);
        frm_ToLV* main = openMain("London", "4");
        QTest::keyClick(main, Qt::Key_G, Qt::ControlModifier);
        frm_ToLV_twin* goal = twin();
        QVERIFY(goal);
        // The title ends in a space, and the comparison is exact.
        QCOMPARE(goal->windowTitle(), QString("Showing random goal state "));
        QCOMPARE(text(goal, "lblMoveFeedback"), QString("(after 33 random moves)"));
        QCOMPARE(text(goal, "lblMinimum"), QString("Minimum unknown"));
        // The goal lives in two places, the settings and the display window. They must agree, or
        // the player would be shown another goal than the stored one.
        QCOMPARE(settings().Goal_State, goal->game().currentState());
        // Making the goal plays its random moves in the other window, so the player's own game
        // must still be at its start.
        QCOMPARE(text(main, "lblMoves"), QString("New game:"));
    }

    void twinMovesAndSynchronizes() {
        frm_ToLV* main = openMain("London", "3");
        QTest::keyClick(main, Qt::Key_T, Qt::ControlModifier);
        frm_ToLV_twin* t = twin();
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), QString("Twin Towers of London"));
        t->run([&] { t->game().Move(3, 1, 2); });
        QCOMPARE(main->game().currentState(), std::string("_123_000_000"));  // untouched
        // Shortcuts go to the active window, and Ctrl+Y means something else in the main window,
        // so the twin is brought forward first.
        activate(t);
        QTest::keyClick(t, Qt::Key_Y, Qt::ControlModifier);
        // Disc 3 has left the top of A, turning 123 into 120, and is now the bottom disc of B,
        // giving 300.
        QCOMPARE(main->game().currentState(), std::string("_120_300_000"));
        // A position taken over from the twin is not counted as a move; the main window labels it
        // as cheating instead.
        QCOMPARE(text(main, "lblMoves"), QString("Cheating:"));
        QCOMPARE(fakes->sound.last(), std::string("info.wav"));
    }

    void synchronizeReopensAClosedMainWindow() {
        frm_ToLV* main = openMain("London", "3");
        QTest::keyClick(main, Qt::Key_T, Qt::ControlModifier);
        frm_ToLV_twin* t = twin();
        t->run([&] { t->game().Move(3, 1, 3); });
        main->close();
        // Completes the deletion of the closed window, so that Synchronize finds no main window
        // and has to open one. The pointer main must not be used after this.
        settle();
        QVERIFY(!windows::isOpen(WindowId::frm_ToLV));
        t->Synchronize();
        QCOMPARE(fakes->dialogs.lastMessage(), std::string("The original form has to be loaded and visible..."));
        // The window is looked up afresh, because the reopened one is a new object.
        auto* again = qobject_cast<frm_ToLV*>(windows::find(WindowId::frm_ToLV));
        QVERIFY(again);
        // The twin's move from before the closing arrives in the new window: disc 3 went from A to
        // C, not back to the opening position.
        QCOMPARE(again->game().currentState(), std::string("_120_000_300"));
        QCOMPARE(text(again, "lblMoves"), QString("Cheating:"));
    }

    void twinViewAllJustShowsTheMarker() {
        frm_ToLV* main = openMain("London", "3");
        QTest::keyClick(main, Qt::Key_T, Qt::ControlModifier);
        frm_ToLV_twin* t = twin();
        child<QAction>(t, "mViewAll_copy")->trigger();
        QVERIFY(!t->isMaximized());
        // The whole marker text is inside, with little room to spare.
        QWidget* marker = child(t, "lblXY");
        // The space needed runs from the container's left side to the end of the marker's
        // preferred width, which covers its full text even if the label itself were cut.
        const int needed = marker->x() + marker->sizeHint().width();
        QVERIFY(marker->parentWidget()->width() >= needed);
        // The upper bound is what tells a fitted window from one that merely grew large; the lower
        // bound alone would also pass for a huge window.
        QVERIFY(marker->parentWidget()->width() <= needed + kit::px(240));
        QVERIFY(marker->parentWidget()->height() > marker->geometry().bottom());
    }

    void discTypeItems() {
        frm_ToLV* main = openMain("London", "3");
        // Sounds played while the window opened are dropped, so the next comparison can demand
        // that the command plays exactly one sound.
        fakes->sound.played.clear();
        child<QAction>(main, "mDiscsNumbered")->trigger();
        QCOMPARE(fakes->sound.played, std::vector<std::string>{"startModern.wav"});
        // The disc type shows in the picture file: numbered discs use the name with "_nr", and
        // switching back must restore the plain name.
        QCOMPARE(main->game().view.DiscSpace[1].picture, std::string("media/d_1_nr.gif"));
        child<QAction>(main, "mDiscsNormal")->trigger();
        QCOMPARE(fakes->sound.last(), std::string("blib.wav"));
        QCOMPARE(main->game().view.DiscSpace[1].picture, std::string("media/d_1.gif"));
    }

    void hanoiDemonstrationRefused() {
        frm_ToLV* main = openMain("Veldmoor", "5");
        for (const char* item : {"mSlowSolve", "mMediumSolve", "mFastSolve"}) {
            // Without this, a message left by the previous speed item would let the next one pass
            // even if it stayed silent.
            fakes->dialogs.messages.clear();
            child<QAction>(main, item)->trigger();
            QCOMPARE(fakes->dialogs.lastMessage(),
                     std::string("This function demonstrates the recursive solution\r\nto the Towers of Hanoi only."));
            QCOMPARE(fakes->dialogs.messages.back().title, std::string("Sorry"));
        }
    }

    void enabledObjectsTakeTheClick() {
        frm_ToLV* main = openMain("London", "3");
        // The tower objects are switched on first, since a newly opened window has neither
        // interaction choice selected.
        QTest::mouseClick(child(main, "cmdEnableObjects"), Qt::LeftButton);
        // The top slot of tower A is empty with 3 discs, yet a press there takes A's top
        // disc; the release goes to the pressed slot (it holds the pointer), over tower C.
        QWidget* top = child(main, "DiscSpace(7)");
        QTest::mousePress(top, Qt::LeftButton, {}, QPoint(10, 10));
        // The position is relative to the pressed slot, not to the one under the pointer. It keeps
        // the 10, 10 of the press and adds a shift to the right that puts it over tower C, well
        // outside the slot itself.
        QTest::mouseRelease(top, Qt::LeftButton, {}, QPoint(kit::px(3840 - 300) + 10, 10));
        QCOMPARE(text(main, "lblMoves"), QString("Move 1:"));
        QCOMPARE(main->game().currentState(), std::string("_120_000_300"));
    }

    // The close box (or Alt+F4) returns to the start menu as "E&xit to menu" does, so the
    // program does not end with its last game window.
    void closedByTheWindowSystemReturnsToTheMenu() {
        // A QPointer turns null when its object is destroyed, so the check after closing proves
        // that the window is gone and not just hidden.
        QPointer<frm_ToLV> main = openMain("London", "3");
        closeByTheWindowSystem(main);
        QVERIFY(!main);
        QWidget* menu = windows::find(WindowId::frm_SelectTowers);
        QVERIFY(menu && menu->isVisible());
        // Closing this way must not ask the user anything.
        QVERIFY(fakes->dialogs.questions.empty());
    }

    // "Initiate" with a count typed into the box: 0 is a whole number of 0 or more and
    // makes no move, silently; a count makes that many moves.
    void initiateTakesTheTypedCount_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("state");
        QTest::newRow("0") << "0" << "New game:" << "_123_000_000";
        // With the draws queued in the test, disc 3 goes from A to B and disc 2, now on top, from
        // A to C. This leaves 100 on A, 300 on B and 200 on C.
        QTest::newRow("2") << "2" << "Move 2:" << "_100_300_200";
    }
    void initiateTakesTheTypedCount() {
        QFETCH(QString, typed);
        QFETCH(QString, moves);
        QFETCH(QString, state);
        frm_ToLV* main = openMain("London", "3");
        // Two draws are used for each move, from and to, so four are enough for the row with 2;
        // the row with 0 makes no move.
        fakes->random.draws = {0.1, 0.5, 0.1, 0.9};  // A to B, then A to C
        auto* box = child<QLineEdit>(main, "txtRndNr");
        box->setFocus();
        QTest::keyClicks(box, typed);
        QTest::mouseClick(child(main, "cmdInitiate"), Qt::LeftButton);
        QCOMPARE(text(main, "lblError"), QString());
        QCOMPARE(text(main, "lblMoves"), moves);
        QCOMPARE(QString::fromStdString(main->game().currentState()), state);
        // A typed 0 could be mistaken for a missing number, so besides the empty error line there
        // must be no message and no error sound.
        QVERIFY(fakes->dialogs.messages.empty());
        QVERIFY(fakes->sound.last() != "error0.wav");
    }
};

QTEST_MAIN(TestFrmToLV)
#include "tst_frm_tolv.moc"
