// The London/Veldmoor twin's S&ynchronize through the real windows: the twin's position
// goes into the London/Veldmoor window, which is reopened first when it has been closed.
#include <QApplication>
#include <QScreen>
#include <QtTest>

#include "base/fakes.h"
#include "base/global_settings.h"
#include "kit/frm_game_window.h"
#include "windows/ui_game_windows.h"
#include "windows/ui_london_windows.h"
#include "app/shell_windows.h"
#include "kit/windows.h"
#include "support/window_ids.h"

using platform::Fakes;

namespace {

// Follows a position from the twin into the main window and checks where the twin's frame lands on
// the screen. Positions are compared by joining the tags of all disc slots from index 1 upwards,
// so two windows match only when every slot does. The windows are driven through their common base
// class, by action name, and looked up by name once a command has opened them. Whenever a main
// window has been closed, pointers to it are dropped and it is looked up again.
std::string tags(frm_GameWindow* w) {
    std::string s;
    const GameView& v = w->body().view;
    for (size_t k = 1; k < v.DiscSpace.size(); ++k) s += v.DiscSpace[k].tag;
    return s;
}

// Finds a window that is already open and does not show one itself. The result is null when there
// is none or when it is not a game window.
frm_GameWindow* open(const char* name) { return qobject_cast<frm_GameWindow*>(windows::find(windowId(name))); }

void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

class TestFrmToLVTwin : public QObject {
    Q_OBJECT

    std::unique_ptr<Fakes> fakes;

private slots:
    void initTestCase() {
        registerShellWindows();
        registerGameWindows();
        registerLondonWindows();
    }
    void init() {
        fakes = std::make_unique<Fakes>();
        resetSettings();
        // The test's own settings come after the reset, which would otherwise overwrite them, and
        // before the window is shown.
        settings().Running_mode = "Test";
        settings().TowerType = "London";
        settings().nr_discs = "3";
        settings().Sounds_On = -1;
    }
    void cleanup() {
        // The windows are closed by id, the twin before the main window it belongs to and the
        // backdrop last.
        for (WindowId name : {WindowId::frm_ToLV_twin, WindowId::frm_ToLV, WindowId::frm_Background})
            windows::close(name);
        settle();
        fakes.reset();
    }

    void synchronizeGoesIntoTheMainWindowAndReopensIt() {
        windows::show(WindowId::frm_ToLV);
        frm_GameWindow* main = open("frm_ToLV");
        QVERIFY(main);
        main->action("mTwinTowers")->trigger();
        frm_GameWindow* twin = open("frm_ToLV_twin");
        QVERIFY(twin);
        // The twin has to start from the main window's position. This also shows that the
        // difference checked after the move comes from that move alone.
        QCOMPARE(tags(twin), tags(main));
        twin->run([&] { twin->body().Move(3, 1, 2); });
        QVERIFY(tags(twin) != tags(main));

        twin->action("mSynchronize")->trigger();
        QCOMPARE(tags(main), tags(twin));
        QCOMPARE(main->body().view.get("lblMoves"), std::string("Cheating:"));
        QCOMPARE(fakes->sound.last(), std::string("info.wav"));

        // Moves the twin on from the position already handed over: disc 3 is on B and disc 2 now
        // goes from A to C. A reopened window that showed the opening or the earlier position
        // would therefore not match.
        twin->run([&] { twin->body().Move(2, 1, 3); });
        main->close();
        // Once the deletions are delivered, main no longer points to a usable window, so the
        // checks below go through reopened.
        settle();
        twin->action("mSynchronize")->trigger();
        QCOMPARE(fakes->dialogs.lastMessage(), std::string("The original form has to be loaded and visible..."));
        frm_GameWindow* reopened = open("frm_ToLV");
        QVERIFY(reopened && reopened->isVisible());
        QCOMPARE(tags(reopened), tags(twin));
        QCOMPARE(reopened->body().view.get("lblMoveFeedback"), std::string("Synchronized with twin towers"));
    }

    // Beside the main window, but never past the screen's edge: a main window at the right
    // edge (or one that fills the screen without being maximised) leaves no room beside it.
    void theTwinStaysOnTheScreen_data() {
        QTest::addColumn<QString>("command");
        // Both commands open the same twin window, one as a playable copy and one as a goal
        // display, so one test can serve both rows.
        QTest::newRow("twin") << "mTwinTowers";
        QTest::newRow("random goal") << "mGenerateRandomGoalState";
    }
    void theTwinStaysOnTheScreen() {
        QFETCH(QString, command);
        windows::show(WindowId::frm_ToLV);
        frm_GameWindow* main = open("frm_ToLV");
        QVERIFY(main && main->screen());
        const QRect room = main->screen()->availableGeometry();
        // Leaves no free pixel to the right of the main window, so a twin placed simply beside it
        // would start off the screen.
        main->move(room.right() + 1 - main->frameGeometry().width(), room.top());
        main->action(command)->trigger();
        frm_GameWindow* twin = open("frm_ToLV_twin");
        QVERIFY(twin && twin->isVisible());
        QVERIFY2(room.contains(twin->frameGeometry()),
                 qPrintable(QString("twin at %1,%2 on a screen %3 wide")
                                .arg(twin->frameGeometry().left()).arg(twin->frameGeometry().top()).arg(room.width())));
        twin->action("mViewAll_copy")->trigger();
        // Showing everything may make the twin wider than the screen, and then it cannot lie
        // wholly inside. The next line still demands that its left and top edges are on the
        // screen.
        QVERIFY(room.contains(twin->frameGeometry()) || twin->frameGeometry().width() > room.width());
        QVERIFY(twin->frameGeometry().left() >= room.left() && twin->frameGeometry().top() >= room.top());
    }

    // A goal opened from a maximised window lies at the screen's right edge, wholly on the
    // screen, instead of behind the window at its old place.
    void aGoalFromAMaximisedWindowIsInFullView() {
        windows::show(WindowId::frm_ToLV);
        frm_GameWindow* main = open("frm_ToLV");
        QVERIFY(main && main->screen());
        const QRect room = main->screen()->availableGeometry();
        // The window is maximised before the command, as the goal's place is worked out from the
        // main window when the goal opens.
        main->showMaximized();
        main->action("mGenerateRandomGoalState")->trigger();
        frm_GameWindow* twin = open("frm_ToLV_twin");
        QVERIFY(twin && twin->isVisible());
        QVERIFY(room.contains(twin->frameGeometry()));
        // Being inside the screen is not enough here: the goal must touch the right edge exactly,
        // both values being the last pixel column.
        QCOMPARE(twin->frameGeometry().right(), room.right());
        QCOMPARE(twin->windowTitle(), QString("Showing random goal state "));
    }
};

QTEST_MAIN(TestFrmToLVTwin)
#include "tst_frm_tolv_twin.moc"
