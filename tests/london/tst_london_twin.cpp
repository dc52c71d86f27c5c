// The London/Veldmoor twin's game: opening from the hand-over in explore mode, its
// captions, the goal display of a problem and of a random goal, its own solution, and its
// demonstration game with its pole-height question.
#include <QtTest>

#include "base/fakes.h"
#include "base/global_settings.h"
#include "london/goal_handover.h"
#include "london/london_game.h"
#include "london/london_twin_game.h"
#include "london/problem_tables.h"

using platform::Fakes;

namespace {

// The hand-over of a London/Veldmoor window with this position.
void handOver(const char* state, const char* heights, const char* discs, const char* moves = "0") {
    GlobalSettings& g = settings();
    g.Twin_State = state;
    g.nr_discs = discs;
    // Each height is one digit of the text: "462" gives poles 1 to 3 the heights 4, 6 and 2. The
    // text must hold at least three digits, since the loop reads exactly that many.
    for (int16_t t = 1; t <= 3; ++t) g.Pole_Height[t] = static_cast<int16_t>(heights[t - 1] - '0');
    g.Twin_Move_Count = moves;
    g.Sounds_On = -1;
    g.Disc_Type_Suffix = "_nr";
    g.Different_Interfaces = 0;
}

// Reads a control's text back from the game's view by the control's name; the window title goes by
// the name "Caption".
std::string text(const LondonTwinGame& g, const char* name) { return g.view.get(name); }

// Draws that keep random moves going: towers in a long irregular sequence.
void feedDraws(platform::FakeRandom& random) {
    // A fixed sequence, so the random moves are the same on every run: i = 1 gives 0.919, i = 2
    // gives 0.838, i = 3 gives 0.757. The values stay from 0 up to but not including 1, and
    // neighbours lie far enough apart to keep changing the tower drawn.
    for (int i = 1; i < 5000; ++i) random.draws.push_back((i * 7919 % 1000) / 1000.0);
}

}  // namespace

class TestLondonTwin : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and again for every data row, so flags such as
    // Goal_Display or Random_Goal cannot leak from one case into the next. handOver sets only part
    // of the settings; the tests set the rest themselves.
    void init() { resetSettings(); }

    void captions_data() {
        QTest::addColumn<int>("goalDisplay");
        QTest::addColumn<int>("randomGoal");
        QTest::addColumn<QString>("caption");
        // The flags use -1 for true and 0 for false. Random_Goal counts only while Goal_Display is
        // set: the second row leaves it at -1 and still expects the ordinary caption.
        QTest::newRow("ordinary twin") << 0 << 0 << "Twin Towers of Veldmoor";
        QTest::newRow("ordinary twin after a random goal") << 0 << -1 << "Twin Towers of Veldmoor";
        QTest::newRow("problem goal") << -1 << 0 << "Showing goal state 2";
        QTest::newRow("random goal") << -1 << -1 << "Showing random goal state ";
    }

    void captions() {
        QFETCH(int, goalDisplay);
        QFETCH(int, randomGoal);
        QFETCH(QString, caption);
        Fakes fakes;
        feedDraws(fakes.random);
        // Two problems are stored and Problem_Index is 2, so the number in "Showing goal state 2"
        // must come from the index and not from the first entry.
        london::storeProblems({{1, "ToV", "462", 5, "", "", 3, ""}, {2, "ToV", "462", 5, "", "_0000_123450_00", 14, "B"}});
        settings().TowerType = "Veldmoor";
        settings().Goal_Display = static_cast<int16_t>(goalDisplay);
        settings().Random_Goal = static_cast<int16_t>(randomGoal);
        settings().Problem_Index = 2;
        handOver("_1234_500000_00", "462", "5");
        LondonTwinGame twin;
        // Form_Load works from the shared settings, so the stored problems, the goal flags and the
        // hand-over must all be in place before it runs.
        twin.Form_Load();
        QCOMPARE(QString::fromStdString(text(twin, "Caption")), caption);
    }

    // The windows hand the goal over in the two flags; an own game leaves Random_Goal as the
    // last goal set it. What is written reads back as the same goal.
    void goalHandOverWritesTheFlags_data() {
        QTest::addColumn<int>("goal");
        QTest::addColumn<int>("randomGoalBefore");
        QTest::addColumn<int>("goalDisplay");
        QTest::addColumn<int>("randomGoal");
        using Goal = GoalHandOver::Goal;
        QTest::newRow("own, after a random goal") << int(Goal::Own) << -1 << 0 << -1;
        QTest::newRow("own, after a problem") << int(Goal::Own) << 0 << 0 << 0;
        QTest::newRow("problem") << int(Goal::Problem) << -1 << -1 << 0;
        QTest::newRow("random") << int(Goal::Random) << 0 << -1 << -1;
    }
    void goalHandOverWritesTheFlags() {
        QFETCH(int, goal);
        QFETCH(int, randomGoalBefore);
        QFETCH(int, goalDisplay);
        QFETCH(int, randomGoal);
        GlobalSettings& g = settings();
        // Starts from the opposite of the expected flag (-1 where 0 is expected, 0 where -1 is),
        // so a write that left Goal_Display alone would fail.
        g.Goal_Display = static_cast<int16_t>(goalDisplay == 0 ? -1 : 0);
        g.Random_Goal = static_cast<int16_t>(randomGoalBefore);
        GoalHandOver{GoalHandOver::Goal(goal)}.write(g);
        QCOMPARE(int(g.Goal_Display), goalDisplay);
        QCOMPARE(int(g.Random_Goal), randomGoal);
        // For an own game after a random goal the flags are 0 and -1; reading them back as Own
        // means that Goal_Display decides before Random_Goal is looked at.
        QCOMPARE(int(GoalHandOver::read(g).goal), goal);
    }

    void ordinaryTwinOpensInExploreMode() {
        // The fakes are declared before the game here and in the other tests: locals are destroyed
        // in reverse order, so the clock, sound and dialogs outlive the game that uses them.
        Fakes fakes;
        settings().TowerType = "London";
        // A state text has one group per pole, with digits running from the bottom up and 0 for an
        // empty space. Here discs 1 and 2 stand on pole 1 with 2 on top, and discs 3 and 4 on pole
        // 2.
        handOver("_1200_3400_0000", "444", "4", "4");
        LondonTwinGame twin;
        twin.Form_Load();
        QCOMPARE(modeText(twin.devMode()), std::string("epistemic"));
        QCOMPARE(twin.moves(), int16_t(4));
        QCOMPARE(twin.discSuffix(), std::string("_nr"));
        QCOMPARE(twin.view.DiscSpace[8].picture, std::string("media/d_3_nr.gif"));
        QCOMPARE(twin.view.Pole[1], std::string("media/pole_4.gif"));
        QCOMPARE(text(twin, "lblMoveFeedback"), std::string("Twin towers in exploration mode."));
        QCOMPARE(fakes.sound.last(), std::string("goIn.wav"));
        QVERIFY(twin.view.isEnabled("FrameToH"));
        // Its trace is empty: nothing to step through yet.
        for (const char* button : {"cmdbb", "cmdb", "cmdf", "cmdff"}) QVERIFY2(!twin.view.isEnabled(button), button);
        // Its first solve-mode move counts on from the main window's moves.
        twin.switchToSolve();
        QCOMPARE(text(twin, "lblMoveFeedback"), std::string("Switching back into solution mode"));
        // Move takes the disc, the pole it leaves and the pole it goes to. Disc 2 is the top of
        // pole 1, so the move is possible, and after the 4 moves handed over it is number 5.
        twin.Move(2, 1, 3);
        QCOMPARE(text(twin, "lblMoves"), std::string("Move 5:"));
    }

    void problemGoalDisplay() {
        Fakes fakes;
        london::storeProblems({{1, "ToV", "462", 5, "_1234_500000_00", "_5300_421000_00", 8, "Mixed towers"}});
        settings().TowerType = "Veldmoor";
        settings().Goal_Display = -1;
        settings().Random_Goal = 0;
        settings().Problem_Index = 1;
        // This is the very position the display will show, so the check for no messages at the end
        // really tests that displaying a goal does not count as reaching it.
        settings().Goal_State = "_5300_421000_00";
        handOver("_1234_500000_00", "462", "5");
        LondonTwinGame twin;
        twin.Form_Load();
        // The hand-over carried the position "_1234_500000_00"; the display must replace it with
        // the problem's goal.
        QCOMPARE(twin.currentState(), std::string("_5300_421000_00"));
        QCOMPARE(text(twin, "lblMoves"), std::string("Goal state"));
        QCOMPARE(text(twin, "lblMoveFeedback"), std::string("(to be reached in 8 moves)"));
        QCOMPARE(text(twin, "lblScore"), std::string("Mixed towers"));
        QVERIFY(!twin.view.isEnabled("FrameToH"));
        QVERIFY(!twin.view.isEnabled("txtSyntax"));
        QVERIFY(fakes.dialogs.messages.empty());  // showing the goal is no solution
    }

    void randomGoalOf33Moves() {
        Fakes fakes;
        feedDraws(fakes.random);
        settings().TowerType = "London";
        settings().Goal_Display = -1;
        settings().Random_Goal = -1;
        settings().Goal_State = "_120_300_000";  // an old goal the random moves may pass: no notice
        handOver("_123_000_000", "333", "3");
        LondonTwinGame twin;
        twin.Form_Load();
        QCOMPARE(twin.eTotal(), int16_t(33));
        QCOMPARE(text(twin, "lblMoves"), std::string("Goal state"));
        QCOMPARE(text(twin, "lblMoveFeedback"), std::string("(after 33 random moves)"));
        QCOMPARE(text(twin, "lblMinimum"), std::string("Minimum unknown"));
        // The position after the 33 moves becomes the new goal, replacing the old one set above. A
        // main game that reads Goal_State afterwards therefore aims at exactly what is on display.
        QCOMPARE(settings().Goal_State, twin.currentState());
        QVERIFY(fakes.dialogs.messages.empty());
    }

    void twinThatReachesTheGoalSaysSo() {
        Fakes fakes;
        settings().TowerType = "London";
        settings().Goal_State = "_120_300_000";
        handOver("_123_000_000", "333", "3");
        LondonTwinGame twin;
        twin.Form_Load();
        // Lifting disc 3 from pole 1 to pole 2 turns "_123_000_000" into "_120_300_000", which is
        // the goal, so one move is enough.
        twin.Move(3, 1, 2);  // explore mode
        QCOMPARE(fakes.dialogs.lastMessage(),
                 std::string("You have solved the puzzle in exploration mode\r\nNow do it in solution mode..."));
        // The same move has to solve the puzzle a second time, which needs disc 3 back on pole 1
        // after the switch to solution mode.
        twin.switchToSolve();
        // The fake clock advances 4.4 seconds between the switch and the solving move; the label
        // gives whole seconds, hence "4 seconds".
        fakes.clock.advance(4.4);
        twin.Move(3, 1, 2);
        QCOMPARE(text(twin, "lblScore"), std::string("Score: 0%"));  // the twin knows no minimum
        QCOMPARE(text(twin, "lblTimeToSolve"), std::string("4 seconds"));
        QCOMPARE(fakes.sound.last(), std::string("klingklong.wav"));
    }

    void demonstrationAsksItsOwnHeights_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("heights");
        QTest::addColumn<bool>("demonstrated");
        QTest::addColumn<QString>("lastMessage");
        QTest::newRow("valid answer") << QStringList{"462"} << "462" << true << "";
        // "4x2" is refused for its middle character and the question comes once more; "552" is
        // then taken. The row below spends both tries on invalid answers and must end with the old
        // heights.
        QTest::newRow("one retry") << QStringList{"4x2", "552"} << "552" << true << "";
        QTest::newRow("two invalid answers keep the heights")
            << QStringList{"", "abc"} << "221" << false
            << "'XYZ' must each be an integer between 0 and 7.\r\nThe pole heights stay 2, 2, 1.";
    }

    void demonstrationAsksItsOwnHeights() {
        QFETCH(QStringList, answers);
        QFETCH(QString, heights);
        QFETCH(bool, demonstrated);
        QFETCH(QString, lastMessage);
        Fakes fakes;
        settings().TowerType = "Veldmoor";
        handOver("_12_30_0", "221", "3");
        LondonTwinGame twin;
        twin.Form_Load();
        // Five discs would fill all five spaces and leave none to move a disc into, so the
        // demonstration has to ask for heights first.
        twin.setNrDiscs(5);  // does not fit on 2 + 2 + 1
        twin.setScrollSpeed(0);
        for (const QString& a : answers) fakes.dialogs.answers.push_back(a.toStdString());
        // Whatever was shown while the twin opened is dropped, so that front() below is the first
        // message caused by the click.
        fakes.dialogs.messages.clear();
        twin.cmdSolve_Click();
        QCOMPARE(fakes.dialogs.messages.front().title, std::string("Alert"));
        QString got;
        for (int16_t t = 1; t <= 3; ++t) got += QString::number(twin.towers()[t].Height);
        QCOMPARE(got, heights);
        // Moves are made only if an answer was accepted; after two refused answers the count must
        // still be the 0 handed over.
        QCOMPARE(twin.moves() > 0, demonstrated);
        if (!demonstrated) {
            QCOMPARE(QString::fromStdString(fakes.dialogs.lastMessage()), lastMessage);
            QCOMPARE(twin.currentState(), std::string("_12_30_0"));  // the twin goes on as it was
        }
        // The retry must put the same question with the same default as the first try, so every
        // recorded input is compared.
        for (const auto& asked : fakes.dialogs.inputs) {
            QCOMPARE(asked.prompt, std::string("Please enter pole heights (as three integers 0-7)"));
            QCOMPARE(asked.defaultAnswer, std::string("462"));
        }
        QVERIFY(!twin.demoRunning());
    }

    void twinHeightsAreItsOwn() {
        Fakes fakes;
        settings().TowerType = "London";
        {
            // The inner blocks end each game before the next one starts, as closing one window and
            // opening another would; what the later game finds must have outlived the earlier one.
            LondonGame main;
            for (int16_t t = 1; t <= 3; ++t) main.setPoleHeight(t, static_cast<int16_t>("462"[t - 1] - '0'));
        }
        {
            // The hand-over writes 2, 2, 1 into the shared Pole_Height, yet the main game opened
            // afterwards must still come up with 4, 6, 2.
            handOver("_12_30_0", "221", "3");
            LondonTwinGame twin;
            twin.Form_Load();
        }
        // The next main window finds the heights its predecessor left, not the twin's.
        LondonGame again;
        for (int16_t t = 1; t <= 3; ++t) QCOMPARE(again.towers()[t].Height, int16_t("462"[t - 1] - '0'));
    }
};

// The guiless main creates no GUI application, so no widget may be built in these tests; the games
// are checked through their view's values alone.
QTEST_GUILESS_MAIN(TestLondonTwin)
#include "tst_london_twin.moc"
