// Where the game windows go: the two twins open beside their main window and wholly on the
// screen; "View all" of a main window maximises it.
#include <QScreen>
#include <QtTest>
#include <algorithm>

#include "base/fakes.h"
#include "support/game_windows.h"

using platform::Fakes;

// Drives the real game windows through gamewindows and checks their geometry on whatever screen
// the test runs on. Each test gets new Fakes, opens a main window by name, triggers menu actions
// on it and then compares frame rectangles or the window state. The twin is looked up afterwards
// by the main window's name plus "_twin". Expected positions are computed from the screen's
// available area, so no screen size is assumed. Windows are closed before the Fakes are released.
class TestWindowPlacement : public QObject {
    Q_OBJECT

    std::unique_ptr<Fakes> fakes;

private slots:
    void initTestCase() { gamewindows::registerAll(); }
    void init() { fakes = std::make_unique<Fakes>(); }
    void cleanup() {
        gamewindows::closeAll();
        fakes.reset();
    }

    void twinOpensBesideItsWindowOnTheScreen_data() {
        QTest::addColumn<QString>("main");
        QTest::addColumn<bool>("atRightEdge");
        for (const char* main : {"frm_ToH", "frm_ToLV"}) {
            QTest::addRow("%s, room beside", main) << main << false;
            QTest::addRow("%s, at the right edge", main) << main << true;
        }
    }
    void twinOpensBesideItsWindowOnTheScreen() {
        QFETCH(QString, main);
        QFETCH(bool, atRightEdge);
        frm_GameWindow* w = gamewindows::open(main);
        QVERIFY(w && w->screen());
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        const QRect room = w->screen()->availableGeometry();
        // QRect::right() is the last pixel inside the rectangle, hence the + 1. With a room of 0
        // to 799 and a frame 300 wide, x is 799 + 1 - 300 = 500 and the frame covers 500 to 799.
        w->move(atRightEdge ? room.right() + 1 - w->frameGeometry().width() : room.left(), room.top());
        QVERIFY(w->windowState() == Qt::WindowActive || w->windowState() == Qt::WindowNoState);
        w->action("mTwinTowers")->trigger();
        frm_GameWindow* twin = gamewindows::find(main + "_twin");
        QVERIFY(twin && twin->isVisible());
        // Beside the window as far as the screen allows, never past its left or top edge.
        const QRect at = twin->frameGeometry();
        const int beside = w->frameGeometry().right() + 1;
        // The outer max wins when the twin is wider than the room, so its left edge stays visible.
        // With a room of 0 to 799, a main window ending at 599 and a twin 300 wide, min(600, 500)
        // gives 500.
        QCOMPARE(at.left(), std::max(room.left(), std::min(beside, room.right() + 1 - at.width())));
        QCOMPARE(at.top(), std::max(room.top(), std::min(w->frameGeometry().top(), room.bottom() + 1 - at.height())));
        if (at.width() <= room.width() && at.height() <= room.height()) QVERIFY(room.contains(at));
    }

    void viewAllMaximisesAMainWindow_data() {
        QTest::addColumn<QString>("main");
        QTest::newRow("Hanoi") << "frm_ToH";
        QTest::newRow("London") << "frm_ToLV";
    }
    void viewAllMaximisesAMainWindow() {
        QFETCH(QString, main);
        frm_GameWindow* w = gamewindows::open(main);
        QVERIFY(w && !w->isMaximized());
        w->action("mViewAll")->trigger();
        QVERIFY(w->isMaximized());
        QCOMPARE(fakes->sound.last(), std::string("startlong.wav"));
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
