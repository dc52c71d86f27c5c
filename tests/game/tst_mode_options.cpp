// The "Solve" and "Explore" option buttons of all four game windows: they show the mode the
// window opened in and then the option last clicked; switching by menu or SHIFT leaves them.
#include <QRadioButton>
#include <QtTest>

#include "base/fakes.h"
#include "support/game_windows.h"

using platform::Fakes;

namespace {

// The text must match exactly, including the "&" that marks the shortcut letter. A missing item
// ends the whole test program through qFatal, so callers can use the result without a null check.
QAction* menuItem(QWidget* w, const char* text) {
    for (QAction* a : w->findChildren<QAction*>())
        if (a->text() == text) return a;
    qFatal("no menu item %s", text);
}

}  // namespace

class TestModeOptions : public QObject {
    Q_OBJECT

    std::unique_ptr<Fakes> fakes;

private slots:
    void initTestCase() { gamewindows::registerAll(); }
    void init() { fakes = std::make_unique<Fakes>(); }
    void cleanup() {
        // The windows are closed while the fakes still exist; resetting the fakes first would
        // leave open windows running without them.
        gamewindows::closeAll();
        fakes.reset();
    }

    void optionsShowTheLastClickNotTheMode_data() {
        QTest::addColumn<QString>("window");
        // The twins open in explore mode and the other two in solve mode, so each starting option
        // is covered for both games.
        QTest::addColumn<bool>("opensExploring");
        QTest::newRow("Hanoi") << "frm_ToH" << false;
        QTest::newRow("Hanoi twin") << "frm_ToH_twin" << true;
        QTest::newRow("London") << "frm_ToLV" << false;
        QTest::newRow("London twin") << "frm_ToLV_twin" << true;
    }
    void optionsShowTheLastClickNotTheMode() {
        QFETCH(QString, window);
        QFETCH(bool, opensExploring);
        frm_GameWindow* w = gamewindows::open(window);
        QVERIFY(w);
        auto* solve = w->findChild<QRadioButton*>("optPragmatic");
        auto* explore = w->findChild<QRadioButton*>("optEpistemic");
        QVERIFY(solve && explore);
        // Mode and option are read afresh on every call and from different places, the game body
        // and the buttons, which lets the test see them disagree.
        auto mode = [w] { return modeText(w->body().devMode()); };
        auto shown = [&] { return explore->isChecked() ? "explore" : solve->isChecked() ? "solve" : "none"; };
        const char* opened = opensExploring ? "explore" : "solve";
        QCOMPARE(mode(), std::string(opensExploring ? "epistemic" : "pragmatic"));
        QCOMPARE(shown(), opened);

        // The menu items and SHIFT switch the mode only.
        menuItem(w, opensExploring ? "Solve &puzzle" : "&Explore puzzle")->trigger();
        QCOMPARE(mode(), std::string(opensExploring ? "pragmatic" : "epistemic"));
        QCOMPARE(shown(), opened);
        // For the windows that opened solving this switches back from explore; the twins are
        // already solving. Either way SHIFT below starts from solve mode and has a change to make.
        menuItem(w, "Solve &puzzle")->trigger();
        w->activateWindow();
        // The window has to be active before setFocus can give the text box the keyboard focus.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QWidget* focus = w->findChild<QWidget*>("txtSyntax");
        focus->setFocus();
        QTest::keyPress(focus, Qt::Key_Shift, Qt::ShiftModifier);
        QCOMPARE(mode(), std::string("epistemic"));
        QCOMPARE(shown(), opened);
        QTest::keyRelease(focus, Qt::Key_Shift, Qt::NoModifier);
        QCOMPARE(mode(), std::string("pragmatic"));
        QCOMPARE(shown(), opened);

        // A click shows its option, and keeps showing it after a menu switch back.
        QTest::mouseClick(explore, Qt::LeftButton);
        QCOMPARE(mode(), std::string("epistemic"));
        QCOMPARE(shown(), "explore");
        menuItem(w, "Solve &puzzle")->trigger();
        QCOMPARE(mode(), std::string("pragmatic"));
        // Here the two part: the game is solving while "Explore" stays checked, because the menu
        // does not touch the buttons.
        QCOMPARE(shown(), "explore");
        QTest::mouseClick(solve, Qt::LeftButton);
        QCOMPARE(shown(), "solve");
        focus->setFocus();  // the click took it
        QTest::keyPress(focus, Qt::Key_Shift, Qt::ShiftModifier);
        QCOMPARE(mode(), std::string("epistemic"));
        // The opposite disagreement to the one above: exploring by SHIFT with "Solve" checked.
        QCOMPARE(shown(), "solve");
        QTest::keyRelease(focus, Qt::Key_Shift, Qt::NoModifier);
    }
};

QTEST_MAIN(TestModeOptions)
#include "tst_mode_options.moc"
