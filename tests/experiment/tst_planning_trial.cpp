// One trial of experiment 2 without a window: attempts, move and time limits, and the
// scores of its result.
#include <QtTest>

#include "base/global_settings.h"
#include "experiment/planning_trial.h"

using planning::Outcome;

// Plays single trials against times made up by the tests, so nothing waits for a real clock. A
// planning::Trial is built with the minimum, the limits and the start time; moved and tick each
// return an Outcome, and restart begins the next attempt after a limit has ended one. The scoring
// tests need no Trial: they fill PlanningResult records by hand and pass them to the scoring
// functions. The total score is the exception, as it reads its results from the global settings.
Q_DECLARE_METATYPE(Outcome)

class TestPlanningTrial : public QObject {
    Q_OBJECT

private slots:
    // A script of events: "m" a move that misses the goal, "g" a move that reaches it,
    // "t" a clock tick 1 s later, "r" the restart after a limit. Each event's outcome is
    // compared in turn (restarts have none).
    void limitsAndAttempts_data() {
        // -1 extra moves means no move limit, while 0 is a real one: exactly the minimum. For the
        // seconds, 0 means no limit.
        QTest::addColumn<int>("extra");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("outcomes");  // . goes on, S solved, M moves used up, T time up
        QTest::addColumn<bool>("over");
        QTest::addColumn<bool>("solved");
        QTest::addColumn<int>("attemptUsed");
        QTest::addColumn<int>("movesOfAttempt");
        // minimum 3 throughout
        QTest::newRow("no limits, solved") << -1 << 0 << 1 << "mmmmg" << "....S" << true << true << 1 << 5;
        QTest::newRow("no limits, no end") << -1 << 0 << 1 << "mmmmmmmm" << "........" << false << false << 1 << 8;
        // The limit is 3 + 0 = 3, so the third miss ends the only attempt and with it the trial.
        QTest::newRow("minimum + 0 used up") << 0 << 0 << 1 << "mmm" << "..M" << true << false << 1 << 3;
        // The third move is both the last one allowed and the one that reaches the goal. The goal
        // has to win over the limit.
        QTest::newRow("goal on the last allowed move") << 0 << 0 << 1 << "mmg" << "..S" << true << true << 1 << 3;
        // The limit is 3 + 2 = 5 moves per attempt. The fifth miss gives M, the restart sets the
        // count back, and the goal comes on move 3 of attempt 2, so 3 moves are reported and not
        // 8.
        QTest::newRow("minimum + 2, second attempt solves")
            << 2 << 0 << 2 << "mmmmmrmmg" << "....M..S" << true << true << 2 << 3;
        // Each attempt allows 3 + 1 = 4 moves. M is given three times, but the trial is over only
        // after the third, when no attempt is left.
        QTest::newRow("three attempts all used up")
            << 1 << 0 << 3 << "mmmmrmmmmrmmmm" << "...M...M...M" << true << false << 3 << 4;
        // The ticks come 1.25 s and 2.25 s after the start, so the second passes the 2 s limit.
        // The trial is not over, and the attempt number stays 1 until a restart.
        QTest::newRow("time up, attempt left") << -1 << 2 << 2 << "mtt" << "..T" << false << false << 1 << 1;
        // The second tick comes exactly 2 s after the start and already counts as time up. The
        // restart gives a new 2 s, and the goal is reached 1.75 s into them.
        QTest::newRow("time up, then solved in time")
            << -1 << 2 << 2 << "ttrtmmg" << ".T...S" << true << true << 2 << 3;
        QTest::newRow("time up on the last attempt") << -1 << 1 << 1 << "mt" << ".T" << true << false << 1 << 1;
        // After the goal, further moves return GoesOn and are not counted: the move count stays at
        // 1.
        QTest::newRow("moves after the end change nothing") << -1 << 0 << 1 << "gmm" << "S.." << true << true << 1 << 1;
    }
    void limitsAndAttempts() {
        QFETCH(int, extra);
        QFETCH(int, seconds);
        QFETCH(int, attempts);
        QFETCH(QString, script);
        QFETCH(QString, outcomes);
        QFETCH(bool, over);
        QFETCH(bool, solved);
        QFETCH(int, attemptUsed);
        QFETCH(int, movesOfAttempt);
        double at = 100;
        // The limits are given in the order extra moves, seconds, attempts. The casts are there
        // because braces do not accept a narrowing int variable.
        planning::Trial trial(3, {int16_t(extra), int16_t(seconds), int16_t(attempts)}, at);
        QString seen;
        const auto mark = [](Outcome o) {
            switch (o) {
            case Outcome::GoesOn: return '.';
            case Outcome::Solved: return 'S';
            case Outcome::MovesUsedUp: return 'M';
            case Outcome::TimeUp: return 'T';
            }
            // No row expects this mark, so an outcome outside the four cases makes the comparison
            // fail.
            return '?';
        };
        for (QChar c : script) {
            // A restart takes no time and adds no mark, so the expected text is shorter than the
            // script by the number of restarts.
            if (c == 'r') {
                trial.restart(at);
                continue;
            }
            if (c == 't') {
                at += 1;
                seen += mark(trial.tick(at));
            } else {
                // A quarter of a second is exact in binary, so the summed times carry no rounding
                // error into the limit checks.
                at += 0.25;
                seen += mark(trial.moved(at, c == 'g'));
            }
        }
        QCOMPARE(seen, outcomes);
        QCOMPARE(trial.over(), over);
        QCOMPARE(trial.solved(), solved);
        QCOMPARE(int(trial.attempt()), attemptUsed);
        QCOMPARE(int(trial.moves()), movesOfAttempt);
    }

    // Planning time runs from the puzzle first shown to the first lift of the trial (a
    // later attempt does not start it again); execution time from that lift to the goal.
    void planningAndExecutionTimes() {
        planning::Trial trial(2, {-1, 10, 2}, 50.0);
        QVERIFY(!trial.planningTime());
        QVERIFY(trial.lifted(53.5));
        QVERIFY(!trial.lifted(54.0));  // not the first any more
        trial.moved(54.5, false);
        // 60.5 is 10.5 s after the puzzle was shown but only 7 s after the first lift, so the 10 s
        // limit must count from the showing.
        QCOMPARE(trial.tick(60.5), Outcome::TimeUp);
        trial.restart(62.0);
        QVERIFY(!trial.lifted(63.0));
        trial.moved(64.0, false);
        QCOMPARE(trial.moved(65.25, true), Outcome::Solved);
        // Planning is 53.5 - 50 = 3.5 s. Execution is 65.25 - 53.5 = 11.75 s, which includes the
        // pause between the time-up and the restart. Exact comparison works because these times
        // are exact in binary.
        QCOMPARE(*trial.planningTime(), 3.5);
        QCOMPARE(*trial.executionTime(), 11.75);
        QVERIFY(trial.over());
    }

    void scoresOfAResult_data() {
        QTest::addColumn<bool>("solved");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<int>("moves");
        QTest::addColumn<QString>("excess");  // "" for empty
        QTest::addColumn<bool>("inMinimum");
        QTest::addColumn<int>("score");
        QTest::newRow("first attempt, in the minimum") << true << 1 << 4 << "4-4" << true << 3;
        QTest::newRow("first attempt, 2 above") << true << 1 << 6 << "6-4" << false << 3;
        QTest::newRow("second attempt") << true << 2 << 4 << "4-4" << true << 2;
        QTest::newRow("third attempt") << true << 3 << 5 << "5-4" << false << 1;
        // Going by attempts alone, a third attempt would score 1. Without a solution the score is
        // 0 and the excess is empty, not 7 - 4 = 3.
        QTest::newRow("not solved") << false << 3 << 7 << "" << false << 0;
    }
    void scoresOfAResult() {
        QFETCH(bool, solved);
        QFETCH(int, attempts);
        QFETCH(int, moves);
        QFETCH(QString, excess);
        QFETCH(bool, inMinimum);
        QFETCH(int, score);
        PlanningResult r;
        r.Minimum = 4;
        r.Moves = int16_t(moves);
        r.Solved = solved;
        r.Attempts = int16_t(attempts);
        const FieldValue e = planning::excessMoves(r);
        // The column's text only tells whether a value is expected; the number itself is worked
        // out from the moves and the minimum of 4.
        if (excess.isEmpty()) QVERIFY(e.isEmpty());
        else QCOMPARE(e.toDouble(), double(moves - 4));
        QCOMPARE(planning::solvedInMinimum(r), inMinimum);
        QCOMPARE(int(planning::attemptScore(r)), score);
    }

    void totalScoreAddsTheMainTrials() {
        // The settings are global to the process, so values from elsewhere are cleared before this
        // test fills in its own.
        resetSettings();
        GlobalSettings& g = settings();
        g.Nr_of_Trials = 3;
        // One entry more than the number of trials, because index 0 holds the practice trial and
        // the main trials start at 1.
        g.Planning_Results.assign(4, PlanningResult{});
        g.Planning_Results[0] = {1, 2, 2, {}, {}, true, 1, 0, 0, true};  // practice: not counted
        g.Planning_Results[1] = {2, 3, 3, {}, {}, true, 2, 0, 0, true};
        g.Planning_Results[2] = {3, 3, 9, {}, {}, false, 3, 0, 0, true};
        g.Planning_Results[3] = {4, 4, 5, {}, {}, true, 1, 0, 0, true};
        // The main trials give 2 for a second attempt, 0 for no solution and 3 for a first
        // attempt. Counting the practice trial would make it 8.
        QCOMPARE(planning::totalScore(), 5);
    }
};

QTEST_MAIN(TestPlanningTrial)
#include "tst_planning_trial.moc"
