// The London/Veldmoor window as a trial window of experiment 2: the goal display beside it
// in full view, the limits' messages, when ">>" may be pressed, and the close question.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/shell_windows.h"
#include "app/shell_test_support.h"
#include "base/fakes.h"
#include "base/global_settings.h"
#include "experiment/experiment_files.h"
#include "experiment/planning_files.h"
#include "experiment/planning_trial.h"
#include "kit/windows.h"
#include "london/london_trial_game.h"
#include "london/planning_setup.h"
#include "support/goal_display.h"
#include "support/window_system.h"
#include "windows/frm_tolv.h"
#include "windows/ui_experiment_windows.h"
#include "windows/ui_london_windows.h"

class TestLondonTrialWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<platform::Fakes> fakes;
    QPointer<frm_ToLV> window;

    // Experiment 2 on the Shallice problems, its files open, the main trials about to run.
    void start(const std::string& extra, const std::string& seconds, const std::string& attempts,
               const std::string& file = "Shallice_1982.txt") {
        planning::Entries e;
        e.id = "7";
        e.problemFile = QUARNEL_SOURCE_DIR "/Input/" + file;
        e.practice = "0";
        e.moveLimit = !extra.empty();
        e.moveExtra = extra;
        e.timeLimit = seconds;
        e.attempts = attempts;
        GlobalSettings& g = settings();
        g.Running_mode = "Experiment";
        g.Experiment = 2;
        g.Sounds_On = -1;
        QVERIFY(planning::Initialize(e).ok);
        planning::Size_Results();
        QCOMPARE(planning::Open_Data_Files(), std::string());
        g.Practice_Over = -1;
        window = static_cast<frm_ToLV*>(windows::show(WindowId::frm_ToLV));
        QVERIFY(window && window->trialGame());
    }
    LondonTrialGame& game() { return *window->trialGame(); }
    void drag(int from, int to) {
        fakes->clock.advance(0.5);
        window->run([&] { game().Tower_Action(int16_t(from)); });
        window->run([&] { game().Tower_Action(int16_t(to)); });
    }
    QWidget* goalDisplay() { return windows::find(WindowId::frm_ToLV_twin); }
    bool nextEnabled() { return window->findChild<QPushButton*>("cmdNext")->isEnabled(); }

private slots:
    void init() {
        resetSettings();
        dir = std::make_unique<QTemporaryDir>();
        fakes = std::make_unique<platform::Fakes>();
        fakes->folder.folder = dir->path().toStdString();
        registerShellWindows();
        registerLondonWindows();
        registerExperimentWindows();
    }
    void cleanup() {
        shelltest::closeAllWindows();
        experimentFiles().close();
        fakes.reset();
        dir.reset();
    }

    // The goal display belongs to the trial window (so a window manager keeps it above it),
    // shows no menus, names the problem and shows the goal's state text.
    void theGoalDisplayShowsTheProblemsGoal() {
        start("", "0", "1");
        QWidget* display = goalDisplay();
        QVERIFY(display && display->isVisible());
        QCOMPARE(display->parentWidget(), static_cast<QWidget*>(window));
        QCOMPARE(display->windowTitle(), QString("Showing goal state 1"));
        QCOMPARE(display->findChild<QLineEdit*>("txtState")->text(), QString("_000_32_1"));
        for (const char* menu : {"mTwin", "mMode_copy", "mView_copy", "mSolve_copy", "mHelp_copy"})
            QVERIFY(!display->findChild<QAction*>(menu)->isVisible());
        for (const char* menu : {"mStart", "mState", "mMode", "mView", "mTV", "mHelp"})
            QVERIFY(!window->findChild<QAction*>(menu)->isVisible());
        // Only the puzzle takes input: no typed commands, demonstration or random state.
        for (const char* control : {"txtSyntax", "cmdSolve", "cmdRandomState", "txtState", "cmdDoIt", "optEpistemic"})
            QVERIFY(!window->findChild<QWidget*>(control)->isVisibleTo(window));
        // The subject cannot close the goal away.
        closeByTheWindowSystem(display);
        QVERIFY(goalDisplay() && goalDisplay()->isVisible());
    }

    // The workbench's game starts sit in the hidden menus; reached anyway (a shortcut, an
    // accessibility tool), they leave the trial's problem and its goal display alone.
    void theHiddenMenusStartNoOtherGame() {
        start("", "0", "1");
        const std::string before = game().stateText();
        for (const char* item :
             {"m3", "m7", "mInitialize", "mTowerHeights", "mLoadGame", "mTwinTowers", "mGenerateRandomGoalState"}) {
            auto* action = window->findChild<QAction*>(item);
            QVERIFY2(action, item);
            action->trigger();
            QCOMPARE(game().stateText(), before);
            QVERIFY(goalDisplay());
            QCOMPARE(goalDisplay()->windowTitle(), QString("Showing goal state 1"));
        }
        QVERIFY(fakes->dialogs.inputs.empty());
    }

    // A long note (a published set names its source) is shown whole, on as many lines as it
    // needs within the display, instead of running off the display's left edge.
    void aLongNoteIsShownWhole() {
        start("", "0", "1", "Hanoi_Bishop_2001.txt");
        goaldisplay::noteShownWhole(goalDisplay(), "Tower of Hanoi (Bishop");
    }

    // Whatever the trial window's size and place, the goal display lies wholly on the screen
    // and beside the puzzle: right of the window when there is room, left of it when the
    // window stands at the screen's right edge, at the screen's edge over the empty part of
    // a window as large as the screen.
    void theGoalStaysInFullView_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("just the puzzle") << "left";
        QTest::newRow("just the puzzle, at the right edge") << "right";
        QTest::newRow("as large as the screen") << "screen";
    }
    void theGoalStaysInFullView() {
        QFETCH(QString, where);
        start("", "0", "1");
        const QRect room = window->screen()->availableGeometry();
        if (where == "screen") {
            window->setGeometry(room);
        } else {
            // Just wide enough for the towers, so that the display fits beside it on this screen.
            const QWidget* c = window->findChild<QWidget*>("PicTower(3)");
            window->move(room.left(), room.top());
            window->resize(c->mapTo(window, QPoint(c->width(), 0)).x() + 4, window->height());
            if (where == "right") window->move(room.right() + 1 - window->frameGeometry().width(), room.top());
        }
        QWidget* display = goalDisplay();
        const QRect goal(window->goalDisplayPlace(display->frameGeometry().size()).topLeft(),
                         display->frameGeometry().size());
        QCOMPARE(display->pos(), goal.topLeft());
        QVERIFY(room.contains(goal));
        // No tower of the puzzle is covered.
        for (const char* name : {"PicTower(1)", "PicTower(2)", "PicTower(3)"}) {
            const QWidget* tower = window->findChild<QWidget*>(name);
            QVERIFY(tower);
            QVERIFY2(!goal.intersects(QRect(tower->mapToGlobal(QPoint(0, 0)), tower->size())), name);
        }
        if (where == "left") QCOMPARE(goal.left(), window->frameGeometry().right() + 1);
        else if (where == "right") QCOMPARE(goal.right(), window->frameGeometry().left() - 1);
        else QCOMPARE(goal.right(), room.right());
    }

    // A limit shows its message; with an attempt left the problem starts again, after the
    // last one ">>" may be pressed.
    void limitsEndTheAttempt_data() {
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("attempts");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("next");
        QTest::newRow("moves, last attempt") << "moves" << "1" << planning::MovesUsedUpText << true;
        QTest::newRow("moves, an attempt left") << "moves" << "2" << planning::MovesUsedUpText << false;
        QTest::newRow("time, last attempt") << "time" << "1" << planning::TimeUpText << true;
        QTest::newRow("time, an attempt left") << "time" << "3" << planning::TimeUpText << false;
    }
    void limitsEndTheAttempt() {
        QFETCH(QString, limit);
        QFETCH(QString, attempts);
        QFETCH(QString, message);
        QFETCH(bool, next);
        start(limit == "moves" ? "0" : "", limit == "time" ? "30" : "0", attempts.toStdString());
        QVERIFY(!nextEnabled());
        // Problem 1 needs 2 moves; A to C and back is not the goal.
        drag(1, 3);
        QVERIFY(fakes->dialogs.messages.empty());
        if (limit == "moves") {
            drag(3, 1);
        } else {
            fakes->clock.advance(30);
            window->run([&] { game().Timer1_Timer(); });
        }
        QCOMPARE(int(fakes->dialogs.messages.size()), 1);
        QCOMPARE(QString::fromStdString(fakes->dialogs.lastMessage()), message);
        QCOMPARE(nextEnabled(), next);
        QCOMPARE(game().trial()->over(), next);
        if (!next) {
            // Back at the start for attempt 2, and it takes moves again.
            QCOMPARE(QString::fromStdString(game().stateText()), QString("_210_30_0"));
            QCOMPARE(int(game().trial()->attempt()), 2);
            QCOMPARE(int(game().moves()), 0);
            drag(1, 3);
            QCOMPARE(int(game().trial()->moves()), 1);
        } else {
            // The trial is over: the puzzle takes no more moves.
            const std::string before = game().stateText();
            drag(1, 2);
            QCOMPARE(game().stateText(), before);
        }
    }

    // The planning time runs from the puzzle shown to the first lift; a solution ends the
    // trial with ">>" enabled and its result in the summary slot.
    void planningTimeAndSolution() {
        start("", "0", "1");
        fakes->clock.advance(4.25);
        window->run([&] { game().Tower_Action(1); });  // the first lift
        fakes->clock.advance(0.5);
        window->run([&] { game().Tower_Action(3); });
        QVERIFY(!nextEnabled());
        drag(1, 2);
        QVERIFY(nextEnabled());
        const PlanningResult r = settings().Planning_Results[1];
        QCOMPARE(r.PlanTime.toDouble(), 4.25);
        QCOMPARE(r.ExecTime.toDouble(), 1.0);
        QVERIFY(r.Solved && r.Done);
        QCOMPARE(int(r.Moves), 2);
    }

    void theWindowSystemsCloseIsAskedFirst() {
        start("", "0", "1");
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
        QVERIFY(!goalDisplay());
        QVERIFY(!windows::isOpen(WindowId::frm_SelectTowers));
    }
};

QTEST_MAIN(TestLondonTrialWindow)
#include "tst_london_trial_window.moc"
