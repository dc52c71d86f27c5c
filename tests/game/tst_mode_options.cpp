// The "Solve" and "Explore" option buttons of all four game windows: they show the mode the
// window opened in and then the option last clicked; switching by menu or SHIFT leaves them.
#include <QAction>
#include <QRadioButton>
#include <QtTest>

#include "base/fakes.h"
#include "base/global_settings.h"
#include "game/frm_game_window.h"
#include "game/ui_game_windows.h"
#include "london/ui_london_windows.h"
#include "shell/shell_windows.h"
#include "shell/windows.h"

using platform::Fakes;

namespace {

frm_GameWindow* gameWindow(const QString& name) { return qobject_cast<frm_GameWindow*>(windows::find(name)); }

void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QAction* menuItem(QWidget* w, const char* text) {
    for (QAction* a : w->findChildren<QAction*>())
        if (a->text() == text) return a;
    qFatal("no menu item %s", text);
}

}  // namespace

class TestModeOptions : public QObject {
    Q_OBJECT

    std::unique_ptr<Fakes> fakes;

    // Opens the window named (a twin through its main window's "&Twin towers").
    frm_GameWindow* open(const QString& name) {
        resetSettings();
        settings().Running_mode = "Test";
        settings().nr_discs = "3";
        settings().TowerType = name.contains("ToLV") ? "London" : "Hanoi";
        const QString mainName = name.section('_', 0, 1);
        windows::show(mainName);
        frm_GameWindow* main = gameWindow(mainName);
        if (!main) qFatal("no main window");
        if (name == mainName) return main;
        menuItem(main, "&Twin towers")->trigger();
        return gameWindow(name);
    }

private slots:
    void initTestCase() {
        registerShellWindows();
        registerGameWindows();
        registerLondonWindows();
    }
    void init() { fakes = std::make_unique<Fakes>(); }
    void cleanup() {
        for (const char* name : {"frm_ToH_twin", "frm_ToH", "frm_ToLV_twin", "frm_ToLV", "frm_Background"})
            windows::close(name);
        settle();
        fakes.reset();
    }

    void optionsShowTheLastClickNotTheMode_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("opensExploring");
        QTest::newRow("Hanoi") << "frm_ToH" << false;
        QTest::newRow("Hanoi twin") << "frm_ToH_twin" << true;
        QTest::newRow("London") << "frm_ToLV" << false;
        QTest::newRow("London twin") << "frm_ToLV_twin" << true;
    }
    void optionsShowTheLastClickNotTheMode() {
        QFETCH(QString, window);
        QFETCH(bool, opensExploring);
        frm_GameWindow* w = open(window);
        QVERIFY(w);
        auto* solve = w->findChild<QRadioButton*>("optPragmatic");
        auto* explore = w->findChild<QRadioButton*>("optEpistemic");
        QVERIFY(solve && explore);
        auto mode = [w] { return modeText(w->body().DevMode); };
        auto shown = [&] { return explore->isChecked() ? "explore" : solve->isChecked() ? "solve" : "none"; };
        const char* opened = opensExploring ? "explore" : "solve";
        QCOMPARE(mode(), std::string(opensExploring ? "epistemic" : "pragmatic"));
        QCOMPARE(shown(), opened);

        // The menu items and SHIFT switch the mode only.
        menuItem(w, opensExploring ? "Solve &puzzle" : "&Explore puzzle")->trigger();
        QCOMPARE(mode(), std::string(opensExploring ? "pragmatic" : "epistemic"));
        QCOMPARE(shown(), opened);
        menuItem(w, "Solve &puzzle")->trigger();
        w->activateWindow();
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
        QCOMPARE(shown(), "explore");
        QTest::mouseClick(solve, Qt::LeftButton);
        QCOMPARE(shown(), "solve");
        focus->setFocus();  // the click took it
        QTest::keyPress(focus, Qt::Key_Shift, Qt::ShiftModifier);
        QCOMPARE(mode(), std::string("epistemic"));
        QCOMPARE(shown(), "solve");
        QTest::keyRelease(focus, Qt::Key_Shift, Qt::NoModifier);
    }
};

QTEST_MAIN(TestModeOptions)
#include "tst_mode_options.moc"
