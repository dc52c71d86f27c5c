// The Hanoi game's typed interfaces ("d on t", L, M1, M2, S) and its demonstrations:
// the recursive solution with its pauses, random starting states and random moves.
#include <QtTest>

#include <deque>
#include <map>
#include <random>

#include "support/game_fixture.h"

using namespace fixture;
using platform::Fakes;

namespace {

// Keeps every call of the move procedure, legal or refused: each starts with the rule test.
struct SpyGame : HanoiGame {
    // The overridden rule test is const, so the list has to be mutable to be filled from it.
    mutable MoveList calls;
    std::optional<puzzle::Refusal> moveRefusal(int16_t d, int16_t f, int16_t t) const override {
        // The call is noted before the base class judges it, so refused moves are kept too. A test
        // can then compare the number of calls with g.moves() to see whether any was refused.
        calls.push_back({d, f, t});
        return HanoiGame::moveRefusal(d, f, t);
    }
};

// A host that only notes what it is asked to do. Nothing waits, so paced demonstrations run at
// full speed in the tests.
struct FakeHost : GameHost {
    std::vector<std::string> log;  // "repaint" and "pause", in order
    std::vector<double> pauses;
    void repaintNow() override { log.push_back("repaint"); }
    void pause(double seconds) override {
        log.push_back("pause");
        pauses.push_back(seconds);
    }
};

// Boxes given as "name=value".
void fillBoxes(HanoiGame& g, const QStringList& boxes) {
    for (const QString& b : boxes) {
        // The split is at the first "=", and the rest is taken unchanged: "txtt1=" empties a box,
        // and "txtDisc= 3 " keeps its blanks.
        const auto eq = b.indexOf('=');
        g.view.text[b.left(eq).toStdString()] = b.mid(eq + 1).toStdString();
    }
}

void click(HanoiGame& g, const QString& command) {
    if (command == "Do it") g.cmdDoIt_Click();
    else if (command == "OK") g.cmdOK_Click();
    else if (command == "Pronto") g.cmdPronto_Click();
    else if (command == "Execute") g.cmdExecute_Click();
    else QFAIL("unknown command");
}

// A long stream of uniform draws, the same on every run.
std::deque<double> uniformDraws(unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::deque<double> out;
    // The draws lie from 0 up to but not including 1. There are far more than the moves asked for,
    // because unfit pairs are thrown away and drawn again.
    for (int i = 0; i < 20000; ++i) out.push_back(u(gen));
    return out;
}

// Every call was carried out and none undoes the one before.
void verifyRandomMoves(const SpyGame& g, size_t count) {
    // The spy also lists refused calls, so this count together with the next one shows that each
    // call became a move.
    QCOMPARE(g.calls.size(), count);
    QCOMPARE(g.moves(), static_cast<int16_t>(count));
    // Starting at 1 gives every move a predecessor and skips the loop for an empty list or a
    // single move.
    for (size_t i = 1; i < g.calls.size(); ++i) {
        const auto& a = g.calls[i - 1];
        const auto& b = g.calls[i];
        // Reversed towers are enough to spot an undo, without comparing discs: after 1 to 3, the
        // disc on top of tower 3 is the one just moved, so 3 to 1 would take it back.
        QVERIFY2(!(b[1] == a[2] && b[2] == a[1]), qPrintable(QString("move %1 undoes the one before").arg(i + 1)));
    }
}

// The feedback a new three-tower game starts with. Commands that move nothing must leave it
// standing.
const char* const StartFeedback = "Try to move all discs to tower C";

}  // namespace

class TestTypedAndDemos : public QObject {
    Q_OBJECT
private slots:
    // Typed interfaces ---------------------------------------------------------------

    void discOnTower_data() {
        QTest::addColumn<QString>("discs");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QString>("feedback");
        QTest::addColumn<bool>("sent");  // handed to the move procedure: the box is emptied
        const QString discError = "Syntax Error: Please indicate the Disc to move by its number (1 to 5 ; '0' for '10').";
        const QString towerError = "Syntax Error: Please indicate the target Tower by its letter A-C.";
        // The first character is the disc and the last one the tower, in either case of letter.
        // Disc 5 of 5 is the smallest and so lies on top of A.
        QTest::newRow("5c") << "5" << "5c" << "" << "clack.wav" << "Disc 5 from Tower A to Tower C" << true;
        QTest::newRow("only first and last count") << "5" << "5 to the B" << "" << "clack.wav"
                                                    << "Disc 5 from Tower A to Tower B" << true;
        // The blank is the last character, so no tower is found. The command is not sent, and the
        // text stays in the box.
        QTest::newRow("trailing blank") << "5" << "5 C " << towerError << "error0.wav" << StartFeedback << false;
        // Both ends are wrong here, and the disc is the one reported: it is checked before the
        // tower.
        QTest::newRow("C5") << "5" << "C5" << discError << "error0.wav" << StartFeedback << false;
        QTest::newRow("empty") << "5" << "" << "Error: Please enter a command." << "error2.wav" << StartFeedback
                               << false;
        // A single character cannot hold 10, so 0 stands for it.
        QTest::newRow("0B with 10 discs") << "10" << "0B" << "" << "clack.wav" << "Disc 10 from Tower A to Tower B"
                                          << true;
        // The text is well formed and reaches the move procedure, which refuses it. The box is
        // emptied all the same: that depends on the command being sent, not on the move
        // succeeding.
        QTest::newRow("0B with 5 discs") << "5" << "0B" << "Error 0.1:  A Disc 10 does not exist." << "error0.wav"
                                         << StartFeedback << true;
        // Only the "1" of "10" is read. Disc 1 is the largest and lies at the bottom of A, so the
        // rules refuse it.
        QTest::newRow("10 on A is disc 1") << "5" << "10 on A" << "Error 2: Disc 1 is not the top Disc of Tower A!"
                                           << "error2.wav" << StartFeedback << true;
    }
    void discOnTower() {
        QFETCH(QString, discs);
        QFETCH(QString, typed);
        QFETCH(QString, error);
        QFETCH(QString, sound);
        QFETCH(QString, feedback);
        QFETCH(bool, sent);
        Fakes f;
        HanoiGame g;
        start(g, discs.toStdString().c_str());
        g.view.text["txtSyntax"] = typed.toStdString();
        g.cmdDo_Click();
        QCOMPARE(QString::fromStdString(g.view.get("lblError")), error);
        QCOMPARE(QString::fromStdString(f.sound.last()), sound);
        QCOMPARE(QString::fromStdString(g.view.get("lblMoveFeedback")), feedback);
        QCOMPARE(g.moves(), int16_t(error.isEmpty() ? 1 : 0));
        QCOMPARE(QString::fromStdString(g.view.get("txtSyntax")), sent ? QString() : typed);
        // The focus goes back to the box only when it was emptied, ready for the next command.
        QCOMPARE(g.view.focus == "txtSyntax", sent);
    }

    // Typed moves are accepted in solve mode with different interfaces, and the four
    // numeric interfaces also with the main interactions off.
    void numericInterfaces_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("firstToB");  // disc 3 already moved from A to B
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("boxesAfter");
        // Pronto takes two towers and moves whatever disc is on top. Its initial texts already
        // stand for A to B, and both boxes are emptied after the move.
        QTest::newRow("Pronto with the initial texts")
            << "Pronto" << QStringList{} << false << "1>3: 120 300 000" << QStringList{"txtt1=", "txtt2="};
        // Two towers in one box, from and to, with or without a blank between them: "2 3" and "23"
        // both take disc 3 from B to C.
        QTest::newRow("Execute 2 3") << "Execute" << QStringList{"txtSyntax_tt=2 3"} << true << "1>3: 120 000 300"
                                     << QStringList{"txtSyntax_tt="};
        QTest::newRow("Execute 23") << "Execute" << QStringList{"txtSyntax_tt=23"} << true << "1>3: 120 000 300"
                                    << QStringList{"txtSyntax_tt="};
        // Do it takes disc, from and to in separate boxes, which keep their texts after the move.
        const QStringList doIt{"txtDisc=3", "txtFrom=1", "txtTo=2"};
        QTest::newRow("Do it 3 1 2") << "Do it" << doIt << false << "1>3: 120 300 000" << doIt;
        // Fractions are rounded to whole numbers, halves to the even neighbour: 1.4 gives 1 and
        // 2.5 gives 2. Rounding 2.5 up to 3 would put the disc on C instead of B.
        const QStringList rounded{"txtDisc= 3 ", "txtFrom=1.4", "txtTo=2.5"};
        QTest::newRow("Do it with blanks and fractions") << "Do it" << rounded << false << "1>3: 120 300 000"
                                                         << rounded;
        // OK takes only the disc and its target, and the game finds the tower the disc is on. Disc
        // 3 must have left A first, or disc 2 would not be on top.
        const QStringList ok{"txt_d1=2", "txt_t2=3"};
        QTest::newRow("OK 2 3") << "OK" << ok << true << "1>3: 100 300 200" << ok;
    }
    void numericInterfaces() {
        QFETCH(QString, command);
        QFETCH(QStringList, boxes);
        QFETCH(bool, firstToB);
        QFETCH(QString, state);
        QFETCH(QStringList, boxesAfter);
        Fakes f;
        HanoiGame g;
        start(g);
        // The different interfaces are switched on before the typed "3b" is sent, and the main
        // interactions go off only afterwards, since the typed command is claimed to work only in
        // the first of these settings.
        g.mDifferentInterfaces_Click();
        g.view.text["txtSyntax"] = "3b";
        if (firstToB) g.cmdDo_Click();
        g.optDisabled_Click();
        fillBoxes(g, boxes);
        click(g, command);
        QCOMPARE(QString::fromStdString(g.stateText()), state);
        // The move under test counts as one, and the typed move to B adds another where it was
        // made.
        QCOMPARE(g.moves(), int16_t(firstToB ? 2 : 1));
        QCOMPARE(g.view.get("lblError"), std::string());
        for (const QString& b : boxesAfter) {
            const auto eq = b.indexOf('=');
            QCOMPARE(QString::fromStdString(g.view.get(b.left(eq).toStdString())), b.mid(eq + 1));
        }
    }

    void towerOutOfRange_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("Pronto t4") << "Pronto" << QStringList{"txtt1=t4"} << QStringList{"A Tower 4 does not exist."};
        QTest::newRow("Pronto to t0") << "Pronto" << QStringList{"txtt2=t0"} << QStringList{"A Tower 0 does not exist."};
        // The check stops at the first bad tower, so two bad towers still give a single message.
        QTest::newRow("Pronto t4 to t5: the first only")
            << "Pronto" << QStringList{"txtt1=t4", "txtt2=t5"} << QStringList{"A Tower 4 does not exist."};
        QTest::newRow("Execute 1 4") << "Execute" << QStringList{"txtSyntax_tt=1 4"}
                                     << QStringList{"A Tower 4 does not exist."};
        // Here the from tower is the bad one; in the row above it was the target.
        QTest::newRow("Execute 9 1") << "Execute" << QStringList{"txtSyntax_tt=9 1"}
                                     << QStringList{"A Tower 9 does not exist."};
    }
    void towerOutOfRange() {
        QFETCH(QString, command);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, messages);
        Fakes f;
        HanoiGame g;
        start(g);
        fillBoxes(g, boxes);
        // A copy of all texts, taken after the boxes are filled and before the click, so that the
        // comparison at the end catches any change the command makes.
        const auto texts = g.view.text;
        click(g, command);
        QStringList shown;
        for (const auto& m : f.dialogs.messages) shown << QString::fromStdString(m.text);
        // Towers that do not exist are reported in a message box by these two commands, whereas Do
        // it and OK report them on the error line.
        QCOMPARE(shown, messages);
        QCOMPARE(g.stateText(), std::string(Start3));
        QCOMPARE(g.moves(), int16_t(0));
        QVERIFY(g.view.text == texts);  // boxes, error line and labels untouched
    }

    // In experiment mode: a move at 1 s, the command on the empty tower B at 2.5 s, the
    // next move at 3 s.
    void emptyTower_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<QString>("durationLine");
        QTest::addColumn<QString>("nextDuration");
        // Pronto measures the failed attempt as 2.5 - 1 = 1.5 s and restarts the timing, so the
        // next move at 3 s took only 0.5 s.
        QTest::newRow("Pronto") << "Pronto" << QStringList{"txtt1=t2", "txtt2=t1"} << true
                                << "Empty tower Error = 1.5" << "this_move_duration = 0.5";
        // Execute leaves the timing alone: the line still shows the 1 s of the first move, and the
        // next move is measured from there, 3 - 1 = 2 s.
        QTest::newRow("Execute") << "Execute" << QStringList{"txtSyntax_tt=2 1"} << false
                                 << "this_move_duration = 1" << "this_move_duration = 2";
    }
    void emptyTower() {
        QFETCH(QString, command);
        QFETCH(QStringList, boxes);
        QFETCH(bool, recorded);
        QFETCH(QString, durationLine);
        QFETCH(QString, nextDuration);
        Fakes f;
        HanoiGame g;
        FakeRecorder rec;
        start(g, rec, "3", "Experiment");
        at(f, g, 1);
        // Disc 3 goes to C so that B stays empty for the command. It also leaves disc 2 on top of
        // A for the move at 3 s.
        g.Move(3, 1, 3);
        at(f, g, 2.5);
        fillBoxes(g, boxes);
        // The start and the first move may already have left records, so only the increase is
        // compared.
        const size_t records = rec.records.size();
        click(g, command);
        QCOMPARE(g.view.get("lblError"), std::string("Error: Tower B is empty!"));
        QCOMPARE(f.sound.last(), std::string("error0.wav"));
        QCOMPARE(QString::fromStdString(g.view.get("lbl_duration")), durationLine);
        QCOMPARE(rec.records.size(), records + (recorded ? 1 : 0));
        if (recorded) {
            QCOMPARE(rec.events().back(), std::string("Error_empty_tower"));
            QCOMPARE(rec.records.back().duration.toDouble(), 1.5);
        }
        // The failed command is not counted as a move.
        QCOMPARE(g.moves(), int16_t(1));
        for (const QString& b : boxes) {  // the boxes keep their texts
            const auto eq = b.indexOf('=');
            QCOMPARE(QString::fromStdString(g.view.get(b.left(eq).toStdString())), b.mid(eq + 1));
        }
        at(f, g, 3);
        g.Move(2, 1, 2);
        QCOMPARE(QString::fromStdString(g.view.get("lbl_duration")), nextDuration);
    }

    // Boxes that are not whole numbers get an error line; numbers out of range reach the
    // move procedure, which refuses them.
    void refusedNumericBoxes_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("error");
        const QString numbers = "Syntax Error: Please indicate the Disc and the Towers by their numbers.";
        const QString towers = "Syntax Error: Please indicate the Towers by their numbers (1 to 3).";
        // These commands do not start with usable numbers, unlike Pronto, whose initial texts make
        // a valid move. That is why the Pronto row empties its boxes first.
        QTest::newRow("Do it with the initial texts") << "Do it" << QStringList{} << numbers;
        QTest::newRow("OK with the initial texts") << "OK" << QStringList{} << numbers;
        QTest::newRow("Execute with the initial text") << "Execute" << QStringList{} << towers;
        QTest::newRow("Pronto with emptied boxes") << "Pronto" << QStringList{"txtt1=", "txtt2="} << towers;
        // 40000 is above 32767, the largest 16-bit value. It is therefore refused as a number and
        // never becomes a disc that does not exist.
        QTest::newRow("Do it beyond 16 bits") << "Do it" << QStringList{"txtDisc=40000", "txtFrom=1", "txtTo=3"}
                                              << numbers;
        // From here on the boxes hold valid numbers, and the move procedure names the argument out
        // of range: disc, from tower or target tower.
        QTest::newRow("Do it disc 4 of 3") << "Do it" << QStringList{"txtDisc=4", "txtFrom=1", "txtTo=3"}
                                           << "Error 0.1:  A Disc 4 does not exist.";
        QTest::newRow("Do it from tower 4") << "Do it" << QStringList{"txtDisc=3", "txtFrom=4", "txtTo=3"}
                                            << "Error 0.2:  A FromTower 4 does not exist.";
        QTest::newRow("OK to tower 0") << "OK" << QStringList{"txt_d1=3", "txt_t2=0"}
                                       << "Error 0.3:  A ToTower 0 does not exist.";
    }
    void refusedNumericBoxes() {
        QFETCH(QString, command);
        QFETCH(QStringList, boxes);
        QFETCH(QString, error);
        Fakes f;
        HanoiGame g;
        start(g);
        fillBoxes(g, boxes);
        click(g, command);
        QCOMPARE(QString::fromStdString(g.view.get("lblError")), error);
        QCOMPARE(f.sound.last(), std::string("error0.wav"));
        QCOMPARE(g.stateText(), std::string(Start3));
        QCOMPARE(g.moves(), int16_t(0));
        // These refusals go to the error line and the error sound alone, without a message box.
        QVERIFY(f.dialogs.messages.empty());
    }

    // Demonstrations -----------------------------------------------------------------

    void watchSolution_data() {
        QTest::addColumn<bool>("twoMovesFirst");
        QTest::addColumn<int>("moves");
        QTest::addColumn<QString>("score");
        // Three discs take 2^3 - 1 = 7 moves, and the score is the fewest moves over the moves
        // made: 7 of 7 is 100%.
        QTest::newRow("from the start") << false << 7 << "Final score: 100%";
        // The two moves already made stay in the count although the discs go back: 7 / (2 + 7) =
        // 77.8%.
        QTest::newRow("after two moves: back to the start, counted on top") << true << 9 << "Final score: 77.8%";
    }
    void watchSolution() {
        QFETCH(bool, twoMovesFirst);
        QFETCH(int, moves);
        QFETCH(QString, score);
        Fakes f;
        SpyGame g;
        start(g);
        if (twoMovesFirst) play(g, {{3, 1, 3}, {2, 1, 2}});
        g.cmdSolve_Click();
        // The spy is called once for each counted move, so going back to the start does not pass
        // through the move procedure.
        QCOMPARE(g.calls.size(), size_t(moves));  // no move refused
        QCOMPARE(g.moves(), int16_t(moves));
        QCOMPARE(g.view.get("lblMoves"), "Move " + std::to_string(moves) + ":");
        QCOMPARE(g.stateText(), std::string("1>3: 000 000 123"));
        QCOMPARE(g.view.get("lblError"), std::string());
        QCOMPARE(QString::fromStdString(g.view.get("lblScore")), score);
        QCOMPARE(g.view.TowerBackground[3], std::string("media/finished.gif"));
        QVERIFY(!g.demoRunning());
    }

    void aSteppingHostMakesTheDemonstrationMoveByMove() {
        struct SteppingHost : GameHost {
            // Returning true tells the game that the host drives the demonstration, so starting it
            // makes no move and each demoStep makes one.
            bool runDemonstration() override { return true; }
        } host;
        Fakes f;
        HanoiGame g;
        g.setHost(&host);
        start(g);
        g.watchSolution(10);
        QVERIFY(g.demoRunning());
        QCOMPARE(g.moves(), int16_t(0));
        QCOMPARE(g.demoPauseSeconds(), 10 * GameBody::PausePerSpeedStep);
        g.cmdSolve_Click();  // a second start while one runs changes nothing
        for (int i = 1; i <= 3; ++i) QVERIFY(g.demoStep());
        // Three steps of the solution are disc 3 to C, disc 2 to B and disc 3 onto disc 2, which
        // leaves only disc 1 on A.
        QCOMPARE(g.stateText(), std::string("1>3: 100 230 000"));
        g.stopDemonstration();
        QVERIFY(!g.demoRunning());
        // A step after the stop returns false and moves nothing, so a host that still calls once
        // more does no harm.
        QVERIFY(!g.demoStep());
        QCOMPARE(g.moves(), int16_t(3));
        g.cmdSolve_Click();  // a new one starts from the beginning
        // The count starts at 1 because the step that makes the last move already returns false:
        // six true results and that final call make 7 moves.
        int steps = 1;
        while (g.demoStep()) ++steps;
        QCOMPARE(steps, 7);
        QCOMPARE(g.stateText(), std::string("1>3: 000 000 123"));
        QVERIFY(!g.demoRunning());
    }

    void demonstrationPauses() {
        Fakes f;
        // The hosts are declared outside the loop, so their logs outlive the games. A map also
        // keeps references to its elements valid while others are added.
        std::map<int, FakeHost> hosts;
        for (int speed : {0, 1, 10}) {
            HanoiGame g;
            FakeHost& host = hosts[speed];
            g.setHost(&host);
            start(g);
            g.watchSolution(speed);
            QCOMPARE(g.scrollSpeed(), speed);
            // Moves outside the demonstration do not pause.
            g.Move(3, 3, 2);
            g.view.text["txtRndNr"] = "4";
            f.random.draws = uniformDraws(7);
            g.cmdInitiate_Click();
            // 7 moves of the demonstration, 1 by hand and 4 random ones. The logs below hold
            // entries for the 7 alone.
            QCOMPARE(g.moves(), int16_t(12));
        }
        // Speed 0 still repaints after every move but asks for no pause at all, not even one of
        // zero seconds.
        QCOMPARE(hosts[0].log, std::vector<std::string>(7, "repaint"));
        std::vector<std::string> paced;
        // The repaint comes before the pause; the other way round, the viewer would wait in front
        // of the previous state.
        for (int i = 0; i < 7; ++i) paced.insert(paced.end(), {"repaint", "pause"});
        for (int speed : {1, 10}) {
            QCOMPARE(hosts[speed].log, paced);
            for (double p : hosts[speed].pauses) QCOMPARE(p, hosts[speed].pauses.front());
        }
        const double one = hosts[1].pauses.front();
        QVERIFY(one > 0);
        // The pause grows in proportion to the speed value, so a higher value means a slower
        // demonstration.
        QCOMPARE(hosts[10].pauses.front(), 10 * one);
    }

    void randomStateIsNeverSolved() {
        Fakes f;
        HanoiGame g;
        start(g);
        // One move and a copied state come first, so that there is a count, a history and a copy
        // for the random state to replace.
        g.Move(3, 1, 3);
        g.mCopyCurrentState_Click();
        // One draw per disc, starting with disc 1, and a third of the range for each tower: 0.1 is
        // A, 0.5 is B, 0.9 is C. The first three draws would give the solved state.
        f.random.draws = {0.9, 0.9, 0.9, 0.1, 0.5, 0.9};  // all on C first: drawn again
        g.Random_State();
        const std::string state = "1>3: 100 200 300";
        // The generator is reseeded for each attempt, and the rejected one counts.
        QCOMPARE(f.random.reseeds, 2);
        QCOMPARE(g.stateText(), state);
        QCOMPARE(g.view.get("txtState"), state);
        QCOMPARE(g.moves(), int16_t(0));
        QCOMPARE(g.trial().score(), int16_t(0));
        QCOMPARE(g.pCount(), 0LL);
        // The fewest moves from a random state are not shown: -1 stands for unknown, and the label
        // says so.
        QCOMPARE(g.minimum(), int16_t(-1));
        QCOMPARE(g.view.get("lblMinimum"), std::string("Minimum unknown"));
        QCOMPARE(g.view.get("lblMoveFeedback"), std::string("Random starting state"));
        QCOMPARE(g.view.get("lblMoves"), std::string());
        QCOMPARE(g.view.get("lblScore"), std::string());
        QCOMPARE(f.sound.last(), std::string("info.wav"));
        // The history is cut down to the random state as its first entry, which leaves the four
        // history buttons nothing to step to.
        QCOMPARE(g.solveStates().pStates, std::vector<std::string>{state});
        QCOMPARE(g.solveStates().pMoveTexts, std::vector<std::string>{"Initial state"});
        for (const char* b : {"cmdbb", "cmdb", "cmdf", "cmdff"}) QVERIFY2(!g.view.isEnabled(b), b);
        // Paste returns to the random state as the game's initial state.
        g.Move(3, 3, 2);
        QCOMPARE(g.view.get("lblMoves"), std::string("Move 1:"));
        // The copy made before the random state must not come back here; pasting it would put disc
        // 3 on C above an otherwise untouched tower A.
        g.mRestoreCopiedState_Click();
        QCOMPARE(g.view.get("lblError"), std::string("Restored initial state 0"));
        QCOMPARE(g.stateText(), state);
        QCOMPARE(g.moves(), int16_t(0));
        QCOMPARE(g.view.get("lblScore"), std::string("0"));  // the score of the random state, not -1
    }

    // From the random state 1>3: 100 200 300, five moves at the fewest.
    void finalScoreAfterARandomState_data() {
        QTest::addColumn<bool>("detour");
        QTest::addColumn<QString>("score");
        // The score needs the fewest moves from this very state, 5, and not the 7 of a full tower.
        QTest::newRow("fewest moves") << false << "Final score: 100%";
        // The detour takes disc 3 to A and back to C, which costs two moves and changes nothing
        // else: 5 / 7 = 71.4%.
        QTest::newRow("two more") << true << "Final score: 71.4%";
    }
    void finalScoreAfterARandomState() {
        QFETCH(bool, detour);
        QFETCH(QString, score);
        Fakes f;
        HanoiGame g;
        start(g);
        f.random.draws = {0.1, 0.5, 0.9};
        g.Random_State();
        if (detour) play(g, {{3, 3, 1}, {3, 1, 3}});
        play(g, {{3, 3, 2}, {1, 1, 3}, {3, 2, 1}, {2, 2, 3}, {3, 1, 3}});
        QCOMPARE(g.stateText(), std::string("1>3: 000 000 123"));
        QCOMPARE(QString::fromStdString(g.view.get("lblScore")), score);
    }

    void randomMoves_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("11") << 11 << 1u;
        QTest::newRow("33") << 33 << 2u;
        QTest::newRow("99") << 99 << 3u;
        // Zero is a valid count: no move is made, yet the generator is reseeded once as in the
        // other rows.
        QTest::newRow("0") << 0 << 4u;
    }
    void randomMoves() {
        QFETCH(int, count);
        QFETCH(unsigned, seed);
        Fakes f;
        SpyGame g;
        start(g, "5");
        f.random.draws = uniformDraws(seed);
        g.Random_Moves(count);
        verifyRandomMoves(g, size_t(count));
        QCOMPARE(f.random.reseeds, 1);
        QCOMPARE(g.view.get("lblError"), std::string());
    }

    void randomMovesDrawAgainForUnfitPairs() {
        Fakes f;
        SpyGame g;
        start(g);
        // Draws are read in pairs, from and to, with the same thirds as for the random state.
        // After the first pair disc 3 is on C, and the next four pairs each break a different
        // condition.
        f.random.draws = {0.1, 0.9,   // A to C
                          0.5, 0.1,   // B is empty
                          0.9, 0.1,   // C to A would undo the move
                          0.1, 0.9,   // disc 2 onto the smaller disc 3
                          0.6, 0.6,   // B to B
                          0.9, 0.5};  // C to B
        g.Random_Moves(2);
        // The spy sees only the two fitting moves, so unfit pairs are dropped before they reach
        // the move procedure and cause no error line.
        QCOMPARE(g.calls, (MoveList{{3, 1, 3}, {3, 3, 2}}));
        // Both draws of a pair are used up even when its from tower is already unfit; otherwise
        // the later pairs would shift and draws would be left over.
        QVERIFY(f.random.draws.empty());
    }

    void initiate_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("countDraw");  // the first draw, read for an empty box
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("refused");
        // An empty box means a random multiple of the disc count, from 1 to 10 times. With n = 3
        // the draw 0.35 falls in the fourth tenth and gives 4 * 3 = 12.
        QTest::newRow("empty box, lowest draw: n") << "" << 0.0 << 3 << false;
        QTest::newRow("empty box, 0.35: 4n") << "" << 0.35 << 12 << false;
        QTest::newRow("empty box, highest draw: 10n") << "" << 0.999 << 30 << false;
        QTest::newRow("5") << "5" << 0.5 << 5 << false;
        QTest::newRow("blanks around 7") << " 7 " << 0.5 << 7 << false;
        // A typed 0 is not the same as an empty box: it is taken as the count and draws no random
        // one.
        QTest::newRow("0 makes no move") << "0" << 0.5 << 0 << false;
        QTest::newRow("-3") << "-3" << 0.5 << 0 << true;
        QTest::newRow("abc") << "abc" << 0.5 << 0 << true;
    }
    void initiate() {
        QFETCH(QString, box);
        QFETCH(double, countDraw);
        QFETCH(int, count);
        QFETCH(bool, refused);
        Fakes f;
        SpyGame g;
        start(g);
        QCOMPARE(g.view.get("txtRndNr"), std::string());  // emptied at game start
        g.view.text["txtRndNr"] = box.toStdString();
        f.random.draws = uniformDraws(11);
        // The chosen draw goes in front because an empty box reads it first. With a typed number
        // it is simply the first draw for the moves.
        f.random.draws.push_front(countDraw);
        g.cmdInitiate_Click();
        verifyRandomMoves(g, size_t(count));
        // The box is checked before the generator is touched, so a refused text leaves the random
        // stream as it was.
        QCOMPARE(f.random.reseeds, refused ? 0 : 1);
        if (refused) {
            QCOMPARE(g.view.get("lblError"),
                     std::string("Error: Please enter the number of random moves as a whole number (0 or more)."));
            QCOMPARE(f.sound.last(), std::string("error0.wav"));
        } else {
            QCOMPARE(g.view.get("lblError"), std::string());
        }
    }
};

QTEST_APPLESS_MAIN(TestTypedAndDemos)
#include "tst_typed_and_demos.moc"
