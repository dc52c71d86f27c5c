// The Hanoi window through its real widgets: layout in twips, mouse routing to the
// puzzle area or to the tower objects, menus and their shortcuts, and the opening
// configuration of both running modes.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QtTest>

#include "windows/frm_toh.h"
#include "windows/ui_game_windows.h"
#include "kit/ui_window_kit.h"
#include "support/toh_window.h"
#include "support/view_contract.h"
#include "support/window_system.h"
#include "base/fakes.h"
#include "base/global_settings.h"
#include "app/shell_windows.h"
#include "kit/windows.h"
#include "app/shell_test_support.h"


namespace {
// The Hanoi window, counting the events its filter sees for one object.
class CountingToH : public frm_ToH {
public:
    // Null until a test picks an object; a watched object is not null, so nothing is counted
    // before.
    QObject* counted = nullptr;
    int seen = 0;

protected:
    // Counts before the base class decides, so an event the window swallows is counted too, and
    // hands its answer on unchanged, so the window behaves as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == counted) ++seen;
        return frm_ToH::eventFilter(watched, event);
    }
};
}  // namespace

// Drives one window at a time, held by the fixture in a guarded pointer that turns null when the
// window is deleted. open() makes the settings, then builds and activates the window. The tests
// then either act on the widgets, as a user would, or call game() directly. A direct move reaches
// the widgets through sync(), while run() performs its moves as one whole command.
class TestFrmToH : public QObject, fixture::HanoiWindow {
    Q_OBJECT

    frm_ToH* open(const char* discs = "3", const char* mode = "Test") {
        // The settings come before the window, which takes the number of discs and the running
        // mode from them as it opens.
        settingsFor(discs, mode);
        settings().Sounds_On = -1;
        settings().Group_Device = 1;
        showNew()->activateWindow();
        // Shortcuts and focus need an active window. A failure here is just a warning, so tests
        // that do without them can still pass.
        if (!QTest::qWaitForWindowActive(window)) qWarning("window not active");
        return window;
    }
    // The tower areas begin at x = 480, 3840 and 7200 and are 3120 wide, so the + 1500 in the
    // tests is near the middle of one.
    QPoint inArea(int xTwips, int yTwips) { return QPoint(kit::px(xTwips), kit::px(yTwips)); }
    // A press or release where the platform would deliver it: the topmost control under
    // the pointer that takes mouse input, or the puzzle area itself.
    void routed(bool press, QPoint inPuzzleArea) {
        QWidget* area = child("FrameToH");
        // childAt() passes over hidden widgets and those transparent to the mouse, and gives null
        // where just the area itself lies under the point.
        QWidget* target = area->childAt(inPuzzleArea);
        if (!target) target = area;
        const QPoint p = target->mapFrom(area, inPuzzleArea);
        if (press) QTest::mousePress(target, Qt::LeftButton, {}, p);
        else QTest::mouseRelease(target, Qt::LeftButton, {}, p);
    }

    // What is left once the commands that closed windows are over.
    void settle() {
        QCoreApplication::processEvents();
        // processEvents() leaves deferred deletions alone, so a window closed with deleteLater()
        // would still exist without this second call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase() { registerWindows(); }
    void init() { installFakes(); }
    void cleanup() { closeWindow(); }

    void layoutFollowsTheTwips() {
        open();
        // The one rectangle given in plain pixels; the others are computed with the kit's own
        // conversion, so a change in that conversion shows here.
        QCOMPARE(child("FrameToH")->geometry(), QRect(8, 0, 721, 393));
        QCOMPARE(child("PicTower(3)")->geometry(), kit::rect(7200, 720, 3120, 4335));
        QCOMPARE(child("DiscSpace(1)")->geometry(), kit::rect(0, 3960, 3120, 360));
        // Ten slots of 360 twips are stacked upwards from slot 1 at 3960: 3960 - 9 * 360 = 720.
        QCOMPARE(child("DiscSpace(10)")->geometry().top(), kit::px(720));
        QCOMPARE(child("Pole(2)")->geometry(), kit::rect(1400, 480, 255, 4050));
        QCOMPARE(child("lbl_zone(2)")->geometry(), kit::rect(3720, 5400, 3135, 255));
        QCOMPARE(child("cmdNext")->geometry(), kit::rect(10320, 6000, 615, 375));
        QCOMPARE(child<QLabel>("lbl_zone(3)")->text(), QString("C"));
        QCOMPARE(child<QLineEdit>("txtState")->text(), QString("1>3: 123 000 000"));
        // Slot 3 is the top of the pile: disc 1 is the largest and lies at the bottom, and the
        // text lists a tower from the bottom up.
        QCOMPARE(child("DiscSpace(3)")->property("tag").toString(), QString("3"));
        QVERIFY(!child<QLabel>("DiscSpace(3)")->pixmap().isNull());
        QCOMPARE(window->windowTitle(), QString(" Towers of Hanoi"));
    }

    void testModeOpensCroppedBelowTheSyntaxBox() {
        open();
        // Mapped into window coordinates, since the box may sit inside other widgets and its own y
        // would not compare with the window's height.
        const int bottom = child("FrameSyntax")->mapTo(window, QPoint(0, child("FrameSyntax")->height())).y();
        QVERIFY(window->height() >= bottom);
        QVERIFY(window->height() <= child("FrameModeMoves")->mapTo(window, QPoint(0, 0)).y());
        QVERIFY(windows::isOpen(WindowId::frm_Background));
        QVERIFY(window->action("mHelp")->isVisible());
        window->action("mMouseOnly")->trigger();
        // cmdNext reaches a little below the top edge of the "d on t" box; its controls are cut off.
        QVERIFY(window->height() <= child("txtSyntax")->mapTo(window, QPoint(0, 0)).y());
    }

    void experimentModeOpensWithoutMenusAndMinimum() {
        windows::show(WindowId::frm_Background);  // shown by the experiment's start, before this window
        open("5", "Experiment");
        QVERIFY(windows::isOpen(WindowId::frm_Background));
        QVERIFY(!window->action("mState")->isVisible());
        QVERIFY(window->action("mStart(1)")->isVisible());
        // isHidden() means that the label itself was hidden; !isVisible() would also hold for a
        // label inside a hidden parent.
        QVERIFY(child("lblMinimum")->isHidden());
        QVERIFY(child("lblFeedback")->isHidden());
        QCOMPARE(window->game().epistemicEnabled(), int16_t(0));  // group 1 has no explore mode
    }

    void dragThroughTheDisabledTowerObjects() {
        open();
        routed(true, inArea(480 + 1500, 3000));
        QCOMPARE(text("lblAction"), QString("MouseDown"));
        QVERIFY(!child<QLabel>("HoverDisc(1)")->pixmap().isNull());
        // The release over C drops disc 3, the top and smallest of A, which no rule keeps from the
        // empty tower.
        routed(false, inArea(7200 + 1500, 3000));
        QCOMPARE(text("lblMoveFeedback"), QString("Disc 3 from Tower A to Tower C"));
        // A tower owns ten slots, so the lowest of C is 2 * 10 + 1 = 21. The emptied slot of A
        // gets tag 0 and loses its picture.
        QCOMPARE(child("DiscSpace(21)")->property("tag").toString(), QString("3"));
        QCOMPARE(child("DiscSpace(3)")->property("tag").toString(), QString("0"));
        QVERIFY(child<QLabel>("DiscSpace(3)")->pixmap().isNull());
    }

    void enabledObjectsTakeTheirOwnPresses() {
        open();
        window->cmdEnableObjects_Click();
        // Slot 10 is empty with 3 discs, yet the press lifts A's top disc: the slot acts for its
        // whole tower, not for a disc drawn in it.
        QTest::mousePress(child("DiscSpace(10)"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(window->game().discLifted());
        QCOMPARE(window->game().fromTower(), int16_t(1));
        QTest::mouseRelease(child("DiscSpace(10)"), Qt::LeftButton, {}, QPoint(5, 5));
        // Putting a disc back where it was counts as a move.
        QCOMPARE(window->game().moves(), int16_t(1));  // dropped back on A
        QTest::mouseClick(child("lbl_zone(1)"), Qt::LeftButton);
        QTest::mouseClick(child("lbl_zone(2)"), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>("txtState")->text(), QString("1>3: 120 300 000"));
    }

    void enabledTowerAreasKeepTheirBlankPartsToThemselves() {
        open();
        window->cmdEnableObjects_Click();
        // 820 is 100 twips into the tower area, which starts at 720, and above its highest slot,
        // which starts 720 twips into it.
        routed(true, inArea(480 + 1500, 100 + 720));    // A's hover row
        routed(false, inArea(7200 + 1500, 100 + 720));  // C's hover row
        QCOMPARE(window->game().moves(), int16_t(0));
        QVERIFY(!window->game().discLifted());
        // 4060 is 3340 twips into the tower area and so in slot 3, which spans 3240 to 3600.
        routed(true, inArea(480 + 1500, 3960 + 100));  // a disc slot of A still takes its press
        QVERIFY(window->game().discLifted());
        routed(false, inArea(480 + 1500, 3960 + 100));
        // With the objects disabled the same two points count again: the puzzle area gets the
        // events and disc 3 goes from A to C.
        window->cmdDisableObjects_Click();
        routed(true, inArea(480 + 1500, 100 + 720));
        routed(false, inArea(7200 + 1500, 100 + 720));
        QCOMPARE(window->game().view.get("txtState"), std::string("1>3: 120 000 300"));
    }

    void hiddenMenusLoseTheirShortcuts() {
        open();
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(text("lblError"), QString("Copied current state 0."));
        child<QPushButton>("cmd_HideMenus")->click();
        QCOMPARE(text("lblFeedback"), QString("Hiding all menus."));
        child<QLabel>("lblError")->setText("");
        // Cleared in the game's view as well as in the label, so the old message cannot come back
        // from there and pass for a new one.
        window->game().view.text["lblError"] = "";
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(text("lblError"), QString());
        QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);  // "&Start" keeps its shortcuts
        QCOMPARE(text("lblFeedback"), QString("Showing all menus."));
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(text("lblError"), QString("Copied current state 0."));
    }

    void levelKeysStartANewGame() {
        open("3");
        QTest::keyClick(window, Qt::Key_F6);
        // F6 asks for 6 discs, and 2^6 - 1 = 63; F1 stands for 10 discs, and 2^10 - 1 = 1023.
        QCOMPARE(text("lblMinimum"), QString("Minimum = 63"));
        QCOMPARE(child<QLineEdit>("txtState")->text(), QString("1>3: 123456 000000 000000"));
        QTest::keyClick(window, Qt::Key_F1);
        QCOMPARE(text("lblMinimum"), QString("Minimum = 1023"));
    }

    void shiftHeldExploresAndItsReleaseReturns() {
        open();
        QWidget* focus = child("txtSyntax");
        // The key goes to a text box, not to the window, which must notice it all the same.
        focus->setFocus();
        QTest::keyPress(focus, Qt::Key_Shift, Qt::ShiftModifier);
        QCOMPARE(modeText(window->game().devMode()), std::string("epistemic"));
        QTest::keyPress(focus, Qt::Key_Shift, Qt::ShiftModifier, -1);  // auto-repeat changes nothing
        window->game().Move(3, 1, 3);
        window->game().Move(2, 1, 2);
        window->sync();
        // An arrow while SHIFT stays down (QTest's keyClick would release SHIFT around it).
        auto arrow = [&](Qt::Key key, Qt::KeyboardModifiers mods) {
            QKeyEvent press(QEvent::KeyPress, key, mods), release(QEvent::KeyRelease, key, mods);
            QApplication::sendEvent(focus, &press);
            QApplication::sendEvent(focus, &release);
        };
        arrow(Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(text("lblMoves"), QString("Exploration move 1:"));
        arrow(Qt::Key_Right, Qt::NoModifier);  // without SHIFT: no step
        QCOMPARE(text("lblMoves"), QString("Exploration move 1:"));
        QTest::keyRelease(focus, Qt::Key_Shift, Qt::NoModifier);
        QCOMPARE(modeText(window->game().devMode()), std::string("pragmatic"));
        QCOMPARE(child<QLineEdit>("txtState")->text(), QString("1>3: 100 200 300"));  // last built, not restored
        // The discs are back where they were before the exploration, disc 3 in the third slot of
        // A, though the text box still shows the last explored state.
        QCOMPARE(child("DiscSpace(3)")->property("tag").toString(), QString("3"));
        QCOMPARE(window->game().eTotal(), int16_t(2));
    }

    // The window previews the keys of its own controls, also of one added after it opened,
    // and never sees the events of another window.
    void keyPreviewWatchesOnlyItsOwnControls() {
        // Built by hand, not with open(), because the window must be of the counting class; so the
        // settings are made here as well.
        resetSettings();
        settings().Running_mode = "Test";
        settings().nr_discs = "3";
        CountingToH game;
        game.show();
        QWidget other;
        auto* otherBox = new QLineEdit(&other);
        other.show();
        auto shift = [](QWidget* target) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
            QApplication::sendEvent(target, &press);
        };

        game.counted = otherBox;
        otherBox->setFocus();
        shift(otherBox);
        QCOMPARE(game.seen, 0);
        QCOMPARE(modeText(game.game().devMode()), std::string("pragmatic"));

        auto* added = new QLineEdit(game.centralWidget());
        added->show();
        // Chosen before the focus moves there, so focus events count as well; the check therefore
        // asks for more than 0, not for an exact number.
        game.counted = added;
        game.activateWindow();
        added->setFocus();
        shift(added);
        QVERIFY(game.seen > 0);
        QCOMPARE(modeText(game.game().devMode()), std::string("epistemic"));
    }

    void heldShiftRepeatsWithoutLeavingExploreMode() {
        open();
        QWidget* focus = child("txtSyntax");
        focus->setFocus();
        QTest::keyPress(focus, Qt::Key_Shift, Qt::ShiftModifier);
        window->game().Move(3, 1, 3);
        // The window system repeats a held key as pairs of auto-repeat release and press.
        for (int i = 0; i < 3; ++i) {
            // The last argument marks the event as auto-repeat; that flag is what tells this
            // release from a real one.
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier, QString(), true);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, QString(), true);
            QApplication::sendEvent(focus, &release);
            QApplication::sendEvent(focus, &press);
        }
        QCOMPARE(modeText(window->game().devMode()), std::string("epistemic"));
        // One switch for the one real press. If the repeats were taken at face value, each pair
        // would leave explore mode and enter it again.
        QCOMPARE(window->game().trial().eSwitches(), int16_t(1));
        QCOMPARE(window->game().eCount(), 1LL);  // the explore move is still there
        QTest::keyRelease(focus, Qt::Key_Shift, Qt::NoModifier);
        QCOMPARE(modeText(window->game().devMode()), std::string("pragmatic"));
    }

    void menuShortcutsWinOverATextBoxsOwnKeys_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("state text") << "txtState";
        QTest::newRow("d on t") << "txtSyntax";
        QTest::newRow("random moves") << "txtRndNr";
    }
    void menuShortcutsWinOverATextBoxsOwnKeys() {
        QFETCH(QString, box);
        open();
        auto* edit = window->findChild<QLineEdit*>(box);
        QVERIFY(edit);
        edit->setFocus();
        // Text and a selection give the box something of its own to copy; with an empty box the
        // first check would prove little.
        edit->setText("some text");
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);  // a text box would copy its selection
        QCOMPARE(text("lblError"), QString("Copied current state 0."));
        window->game().Move(3, 1, 3);
        window->sync();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);  // ... and paste it here
        QCOMPARE(text("lblError"), QString("Restored initial state 0"));
        QCOMPARE(window->game().moves(), int16_t(0));
        // Nothing was pasted into the box. sync() wrote the state after the move over the text in
        // txtState, and restoring puts the discs back without rewriting it, so that box differs
        // from the other two here.
        QCOMPARE(edit->text(), box == "txtState" ? QString("1>3: 120 000 300") : QString("some text"));
    }

    void closingByTheWindowSystemLeavesNoBackdropBehind_data() {
        QTest::addColumn<bool>("duringDemonstration");
        QTest::newRow("at rest") << false;
        QTest::newRow("during a demonstration") << true;
    }
    void closingByTheWindowSystemLeavesNoBackdropBehind() {
        QFETCH(bool, duringDemonstration);
        open("4");
        QVERIFY(windows::isOpen(WindowId::frm_Background));
        if (duringDemonstration) {
            window->action("mSlowSolve")->trigger();
            // One step is enough to have the demonstration under way, with more moves still to
            // come when the window closes: 4 discs need 15.
            window->stepDemonstration();
            QVERIFY(window->game().demoRunning());
        }
        closeByTheWindowSystem(window);
        QVERIFY(!window);
        // A test game's close box does what "E&xit to menu" does: the start menu comes back,
        // and the program goes on. The backdrop goes when the menu closes as well.
        QWidget* menu = windows::find(WindowId::frm_SelectTowers);
        QVERIFY(menu && menu->isVisible());
        windows::close(WindowId::frm_SelectTowers);
        settle();
        QVERIFY(!windows::isOpen(WindowId::frm_Background));
        QVERIFY(!shelltest::anyWindowVisible());
        QVERIFY(fakes->dialogs.questions.empty());  // only an experiment's trial asks
    }

    void backdropStaysWhileAnotherWindowTakesOver() {
        open();
        window->action("mExit")->trigger();  // the start menu opens, then this window closes
        settle();
        QVERIFY(!window);
        QVERIFY(windows::isOpen(WindowId::frm_SelectTowers));
        // At this point the menu is open, so closing the game must not take the backdrop with it.
        QVERIFY(windows::isOpen(WindowId::frm_Background));
        windows::close(WindowId::frm_SelectTowers);
        settle();
        QVERIFY(!windows::isOpen(WindowId::frm_Background));
    }

    void experimentTrialAsksBeforeTheWindowSystemClosesIt() {
        windows::show(WindowId::frm_Background);
        open("5", "Experiment");
        fakes->dialogs.confirmations = {false};
        closeByTheWindowSystem(window);
        QVERIFY(window && window->isVisible());
        QCOMPARE(fakes->dialogs.questions.size(), size_t(1));
        QCOMPARE(fakes->dialogs.questions[0].text,
                 std::string("Do you want to close this trial and end the experiment here?\r\n"
                             "The data recorded so far are kept."));
        fakes->dialogs.confirmations = {true};
        closeByTheWindowSystem(window);
        QVERIFY(!window);
        QVERIFY(!windows::isOpen(WindowId::frm_Background));
        QVERIFY(!windows::isOpen(WindowId::frm_SelectTowers));  // an experiment ends here
    }

    void enterInTheSyntaxBoxMoves() {
        open();
        auto* box = child<QLineEdit>("txtSyntax");
        QTest::keyClicks(box, "3c");
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(text("lblMoveFeedback"), QString("Disc 3 from Tower A to Tower C"));
        // The box is emptied and keeps the focus, so the next command can be typed at once, as
        // later tests do.
        QCOMPARE(box->text(), QString());
        QVERIFY(box->hasFocus());
    }

    void clockDoesNotTickIntoAMessageBoxOfAMove() {
        // The "Almost..." box runs its own event loop inside the move procedure; a tick
        // arriving there must wait until the move is over.
        struct TickingDialogs : platform::FakeDialogs {
            // Both are set once the window exists; no box may open before that, since message()
            // uses them unchecked.
            QTimer* timer = nullptr;
            platform::FakeClock* clock = nullptr;
            void message(const std::string& text, const std::string& title, platform::Icon icon) override {
                FakeDialogs::message(text, title, icon);
                clock->advance(5);
                // A direct connection runs the tick's slots before the call returns, so the tick
                // falls inside the box and thus inside the move.
                QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
            }
        } dialogs;
        // A scope guard declared after dialogs, so it ends first and no longer refers to dialogs
        // when that object is destroyed.
        platform::Use<platform::Dialogs> use(dialogs);
        open("2");
        dialogs.timer = window->findChild<QTimer*>("Timer1");
        dialogs.clock = &fakes->clock;
        QVERIFY(dialogs.timer);
        window->game().OptionMovesAndTime_Click();
        window->game().switchToExplore();
        // The three moves are the 2^2 - 1 = 3 that solve two discs, and as one command they make
        // the tick in the box arrive in the middle of it.
        window->run([&] {
            window->game().Move(2, 1, 2);
            window->game().Move(1, 1, 3);
            window->game().Move(2, 2, 3);
        });
        QCOMPARE(dialogs.messages.size(), size_t(1));
        QCOMPARE(text("lblTime"), QString("0 s"));
        QCOMPARE(window->game().trial().score(), int16_t(0));
        // The box moved the clock on by 5 s; this tick shows all of them, so the time of the tick
        // that was held back is not lost.
        QMetaObject::invokeMethod(dialogs.timer, "timeout", Qt::DirectConnection);  // after the move it ticks
        QCOMPARE(text("lblTime"), QString("5 s"));
        QCOMPARE(window->game().trial().score(), int16_t(1));
    }

    void aMessageBoxOpensOverTheChangesOfItsCommand() {
        // The "Almost..." box comes in the middle of the solving move: behind it the window
        // already shows that move, its counters and its state.
        struct LookingDialogs : platform::FakeDialogs {
            std::function<void()> look;
            void message(const std::string& text, const std::string& title, platform::Icon icon) override {
                FakeDialogs::message(text, title, icon);
                if (look) look();
            }
        } dialogs;
        platform::Use<platform::Dialogs> use(dialogs);
        open("2");
        QString stateSeen, movesSeen, slotSeen;
        dialogs.look = [&] {
            stateSeen = child<QLineEdit>("txtState")->text();
            movesSeen = text("lblMoves");
            // Slot 22 is the second from the bottom of C, where disc 2 lands on disc 1.
            slotSeen = child("DiscSpace(22)")->property("tag").toString();
        };
        window->run([&] { window->game().switchToExplore(); });
        auto* box = child<QLineEdit>("txtSyntax");
        // Typed, the commands pass through the window's own handling, and the third one solves the
        // game.
        for (const char* command : {"2b", "1c", "2c"}) {
            QTest::keyClicks(box, command);
            QTest::keyClick(box, Qt::Key_Return);
        }
        QCOMPARE(dialogs.messages.size(), size_t(1));
        QCOMPARE(dialogs.messages[0].title, std::string("Almost..."));
        QCOMPARE(stateSeen, QString("1>3: 00 00 12"));
        QCOMPARE(movesSeen, QString("Exploration move 3:"));
        QCOMPARE(slotSeen, QString("2"));
        // So does any box a command opens through the platform, whoever asks for it.
        window->run([&] {
            window->game().Move(2, 3, 1);
            platform::dialogs().message("A box of some other part");
        });
        QCOMPARE(dialogs.messages.size(), size_t(2));
        QCOMPARE(stateSeen, QString("1>3: 20 00 10"));
    }

    void aDemonstrationTakesNoInputAndStepsByItsTimer() {
        open("3");
        child<QPushButton>("cmdSolve")->click();
        QVERIFY(window->game().demoRunning());
        // The button starts the demonstration without making a move; the moves come from the
        // steps.
        QCOMPARE(window->game().moves(), int16_t(0));
        // Typed, clicked and shortcut commands wait out the demonstration.
        auto* box = child<QLineEdit>("txtSyntax");
        QTest::keyClicks(box, "3b");
        QTest::keyClick(box, Qt::Key_Return);
        QTest::mouseClick(child("cmdRandomState"), Qt::LeftButton);
        QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
        // A press without a release: had it been taken, the disc would still be lifted at the
        // check below.
        QTest::mousePress(child("FrameToH"), Qt::LeftButton, {}, inArea(480 + 1500, 3000));
        QCOMPARE(window->game().moves(), int16_t(0));
        QCOMPARE(child<QLineEdit>("txtState")->text(), QString("1>3: 123 000 000"));
        QVERIFY(!window->game().discLifted());
        QVERIFY(window->findChild<QTimer*>("DemoTimer")->isActive());
        // Three discs need 2^3 - 1 = 7 steps, made by hand here so that the test does not wait for
        // the timer. The seventh also ends the demonstration.
        for (int i = 0; i < 7; ++i) window->stepDemonstration();
        QVERIFY(!window->game().demoRunning());
        QCOMPARE(text("lblMoves"), QString("Move 7:"));
        QCOMPARE(child<QLineEdit>("txtState")->text(), QString("1>3: 000 000 123"));
        QVERIFY(!window->findChild<QTimer*>("DemoTimer")->isActive());
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);  // input is back
        QCOMPARE(text("lblError"), QString("Copied current state 7."));
    }

    void closingDuringADemonstrationEndsIt() {
        open("10");
        window->action("mSlowSolve")->trigger();
        for (int i = 0; i < 3; ++i) window->stepDemonstration();
        QCOMPARE(window->game().moves(), int16_t(3));
        QVERIFY(window->close());
        // close() has returned but the object still exists, because its deletion is deferred; so
        // the game and the timer can be looked at before the next lines delete it.
        QVERIFY(!window->game().demoRunning());
        QVERIFY(!window->findChild<QTimer*>("DemoTimer")->isActive());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
    }

    // A varied game through the window: every name the game wrote on the way has its control.
    void everyNameTheGameWritesHasItsControl() {
        open("3");
        auto type = [&](const char* command) {
            auto* box = child<QLineEdit>("txtSyntax");
            QTest::keyClicks(box, command);
            QTest::keyClick(box, Qt::Key_Return);
        };
        auto press = [&](const char* button) { QTest::mouseClick(child(button), Qt::LeftButton); };
        auto fill = [&](const char* box, const char* text) {
            auto* edit = child<QLineEdit>(box);
            edit->selectAll();
            QTest::keyClicks(edit, text);
        };
        type("3b");
        type("2b");  // refused by the size rule
        type("x");
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
        QTest::mouseMove(child("FrameToH"), inArea(3840 + 1500, 3000));
        routed(true, inArea(7200 + 1500, 3000));  // an empty tower
        routed(false, inArea(7200 + 1500, 3000));
        press("optEpistemic");
        // Two explore moves give the four step buttons below a trace to walk through.
        type("3c");
        type("3a");
        for (const char* step : {"cmdb", "cmdbb", "cmdf", "cmdff"}) press(step);
        press("optPragmatic");
        fill("txtDisc", "3");
        // Tower 2 is B, where the first command put disc 3.
        fill("txtFrom", "2");
        fill("txtTo", "3");
        press("cmdDoIt");
        fill("txt_d1", "3");
        fill("txt_t2", "2");
        press("cmdOK");
        press("cmdPronto");
        fill("txtSyntax_tt", "13");
        press("cmdExecute");
        press("cmdRandomState");
        fill("txtRndNr", "3");
        press("cmdInitiate");
        QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
        fill("txtState", "1>3: 123 000 000");
        press("cmdTranslate");
        press("OptionMovesAndTime");
        fakes->clock.advance(10);
        QMetaObject::invokeMethod(window->findChild<QTimer*>("Timer1"), "timeout", Qt::DirectConnection);
        press("cmd_HideMenus");
        press("cmd_ShowMenus");
        press("optDisabled");
        press("optEnabled");
        press("CheckIndicateDisc");
        window->action("mToggleEpistemicMode")->trigger();
        window->action("mEpistemic")->trigger();
        window->action("mFastSolve")->trigger();  // the solution ends explore-mode's trace in "Almost..."
        while (window->game().demoRunning()) window->stepDemonstration();
        window->action("mPragmatic")->trigger();
        press("cmdSolve");
        while (window->game().demoRunning()) window->stepDemonstration();
        QCOMPARE(text("lbl_TrialMoves").left(13), QString("TrialMoves = "));
        // The view holds its texts by name, so writing to a name without a control raises no error
        // of its own; this search is what finds it.
        QStringList missing = fixture::missingControls(window, window->game().view);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));

        // Deleting sends no close event, so the start menu does not come up between the two games.
        delete window;
        open("2", "Experiment");
        settings().Group_Instruction = 2;  // the trial counter in the caption
        // The group was set after the window opened, so a new start is needed to bring the counter
        // into the caption.
        window->action("mInitialize")->trigger();
        QCOMPARE(window->windowTitle().left(6), QString("Trial "));
        window->run([&] {
            window->game().Move(2, 1, 2);
            window->game().Move(1, 1, 3);
            window->game().Move(2, 2, 3);
        });
        QVERIFY(window->game().view.isEnabled("cmdNext"));
        // The solution gives ">>" the focus; Enter presses it as Space does.
        QSignalSpy pressed(child<QPushButton>("cmdNext"), &QPushButton::clicked);
        QTest::keyClick(child<QPushButton>("cmdNext"), Qt::Key_Return);
        QCOMPARE(pressed.count(), 1);
        missing = fixture::missingControls(window, window->game().view);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    }

    void startMenuOpensTheHanoiWindow() {
        resetSettings();
        QWidget* menu = windows::show(WindowId::frm_SelectTowers);
        QVERIFY(menu);
        // Set while the menu is open: the click on Start hands it on to the new window, as the
        // state of 4 discs shows.
        settings().nr_discs = "4";
        menu->findChild<QPushButton*>("cmdStart")->click();
        // The menu may close after the click has returned, so this keeps the event loop running
        // until it has.
        QTRY_VERIFY(!windows::isOpen(WindowId::frm_SelectTowers));
        // Handed to the fixture, so that cleanup() closes this window like one from open().
        window = qobject_cast<frm_ToH*>(windows::find(WindowId::frm_ToH));
        QVERIFY(window);
        QCOMPARE(settings().TowerType, std::string("Hanoi"));
        QCOMPARE(child<QLineEdit>("txtState")->text(), QString("1>3: 1234 0000 0000"));
        QCOMPARE(fakes->sound.last(), std::string("klingklong.wav"));
    }

    void translateFromTheTypedText() {
        open();
        auto* state = child<QLineEdit>("txtState");
        state->selectAll();
        // The part before the colon is source and target, here 2 and 1; all discs stand on B, so
        // disc 3 is in slot 10 + 3 = 13.
        QTest::keyClicks(state, "2>1: 000 123 000");
        child<QPushButton>("cmdTranslate")->click();
        QCOMPARE(child("DiscSpace(13)")->property("tag").toString(), QString("3"));
        QCOMPARE(window->game().targetTower(), int16_t(1));
    }
};

QTEST_MAIN(TestFrmToH)
#include "tst_frm_toh.moc"
