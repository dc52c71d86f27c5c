// The London/Veldmoor game without its window: opening and new games by tower type, the
// discs that do not fit, goals with their scores and the explore-mode notice, the tower
// types' rules, random states and moves that cannot go on, typed and pasted state texts,
// 10 discs, loading a problem and the hand-over to the twin.
#include <QTemporaryDir>
#include <QtTest>

#include "base/fakes.h"
#include "base/global_settings.h"
#include "game/hanoi_game.h"
#include "london/london_game.h"
#include "london/problem_tables.h"
#include "puzzle/state_text.h"

using platform::Fakes;

namespace {

using Moves3 = std::vector<std::array<int16_t, 3>>;

// Nothing is checked here: a refused move passes without notice, so the callers must compare the
// state or the score afterwards.
void play(LondonGame& g, const Moves3& moves) {
    for (const auto& [d, f, t] : moves) g.Move(d, f, t);
}

// The text must hold three digits, because the loop reads heights[0] to heights[2] whatever its
// length. "462" makes tower A 4, B 6 and C 2 high.
void setHeights(LondonGame& g, const char* heights) {
    for (int16_t t = 1; t <= 3; ++t) g.setPoleHeight(t, static_cast<int16_t>(heights[t - 1] - '0'));
}

// A game opened as the start menu leaves the settings: sounds on, the given type and discs.
void open(LondonGame& g, const char* type, const char* discs, const char* heights = "000") {
    // The reset comes first because the settings are global and would otherwise carry over from
    // the test before. It also means that a test must set its goal, input file or disc pictures
    // after open(), or they are lost.
    resetSettings();
    settings().TowerType = type;
    settings().nr_discs = discs;
    settings().Sounds_On = -1;
    setHeights(g, heights);
    // Loading comes last: it builds the first position from the type, disc count and heights set
    // above.
    g.Form_Load();
}

std::string text(const LondonGame& g, const char* name) { return g.view.get(name); }

// Seven moves from discs 1..3 on A to all three on B, and ten moves to the same place.
const Moves3 Seven = {{3, 1, 2}, {2, 1, 3}, {3, 2, 3}, {1, 1, 2}, {3, 3, 1}, {2, 3, 2}, {3, 1, 2}};
Moves3 ten() {
    // These three moves take disc 3 round from A to B to C and back to A, so Seven still starts
    // from its own position. That makes 3 + 7 = 10 moves.
    Moves3 moves = {{3, 1, 2}, {3, 2, 3}, {3, 3, 1}};
    moves.insert(moves.end(), Seven.begin(), Seven.end());
    return moves;
}

}  // namespace

// QtTest runs the private slots one by one, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests declare Fakes before the game, so the fakes outlive it, and
// they read sounds, dialogs, clock and random draws from there. Settings are shared between the
// tests, which is why they are reset at the start.
class TestLondonGame : public QObject {
    Q_OBJECT
private slots:
    // A state text gives the slots of a tower from the bottom up after an underscore, with 0 for
    // an empty slot. The heights handed in were 000, yet the text has five slots per tower: London
    // sets its pole heights itself, here to the disc count.
    void londonOpensWithoutQuestion() {
        Fakes fakes;
        LondonGame g;
        open(g, "London", "5");
        QVERIFY(fakes.dialogs.inputs.empty());
        QCOMPARE(g.currentState(), std::string("_12345_00000_00000"));
        QCOMPARE(text(g, "Caption"), std::string("Towers of London"));
        QCOMPARE(text(g, "lblMoves"), std::string("New game:"));
        QCOMPARE(text(g, "lblMoveFeedback"), std::string("No moves yet"));
        QCOMPARE(text(g, "txtState"), g.currentState());
        QCOMPARE(fakes.sound.last(), std::string("klingklong.wav"));
        QCOMPARE(g.view.Pole[2], std::string("media/pole_5.gif"));
        // DiscSpace numbers seven slots per tower from the bottom up, so tower t, slot s has the
        // index (t - 1) * 7 + s. Index 5 is slot 5 of A, 8 is the bottom of B and 15 the bottom of
        // C.
        QCOMPARE(g.view.DiscSpace[5].picture, std::string("media/d_5.gif"));
        QCOMPARE(g.view.DiscSpace[5].tag, std::string("5"));
    }

    // Veldmoor takes its heights from the player. With 462 tower A is full after discs 1 to 4, so
    // disc 5 starts at the bottom of B.
    void veldmoorAsksFirst() {
        Fakes fakes;
        fakes.dialogs.answers = {"462"};
        LondonGame g;
        open(g, "Veldmoor", "5");
        QCOMPARE(fakes.dialogs.inputs.size(), size_t(1));
        // The default offered is the heights in place before the window opened, here the 000 from
        // open().
        QCOMPARE(fakes.dialogs.inputs[0].defaultAnswer, std::string("000"));
        QCOMPARE(g.currentState(), std::string("_1234_500000_00"));
        QCOMPARE(text(g, "Caption"), std::string("Towers of Veldmoor"));
        QCOMPARE(g.view.Pole[3], std::string("media/pole_2.gif"));
    }

    void heightsStayForTheNextWindow() {
        Fakes fakes;
        {
            // The inner block destroys the first game before the second one is made, so the
            // heights have to outlast the window that asked for them.
            fakes.dialogs.answers = {"462"};
            LondonGame g;
            open(g, "Veldmoor", "5");
        }
        // open() would not do here, since it sets the heights to 000. Without that call the 462
        // offered below can come only from the first game.
        LondonGame again;
        resetSettings();
        settings().TowerType = "Veldmoor";
        settings().nr_discs = "5";
        again.Form_Load();  // cancelled: the default is the kept heights
        QCOMPARE(fakes.dialogs.inputs.back().defaultAnswer, std::string("462"));
        QCOMPARE(again.currentState(), std::string("_1234_500000_00"));
    }

    void fiveDiscriminableDiscsAreHanoiPicturesOnly_data() {
        QTest::addColumn<QString>("suffix");    // Disc_Type_Suffix of the start menu
        QTest::addColumn<QString>("pictures");  // the suffix of this window's disc pictures
        QTest::newRow("five discriminable discs") << "_5d" << "";
        QTest::newRow("numbered") << "_nr" << "_nr";
        QTest::newRow("normal") << "" << "";
    }

    // The settings are filled by hand because open() would reset the suffix before the window
    // reads it.
    void fiveDiscriminableDiscsAreHanoiPicturesOnly() {
        QFETCH(QString, suffix);
        QFETCH(QString, pictures);
        Fakes fakes;
        resetSettings();
        settings().TowerType = "London";
        settings().nr_discs = "5";
        settings().Disc_Type_Suffix = suffix.toStdString();
        LondonGame g;
        g.Form_Load();
        QCOMPARE(QString::fromStdString(g.view.DiscSpace[5].picture), "media/d_5" + pictures + ".gif");
        // Disc 5 lands at the bottom of B, index 8. The check there shows that a move draws with
        // the same suffix as the opening did.
        g.Move(5, 1, 2);
        QCOMPARE(QString::fromStdString(g.view.DiscSpace[8].picture), "media/d_5" + pictures + ".gif");
        // The twin gets the window's pictures, not the Hanoi ones.
        g.Open_Twin_HandOver();
        // The hand-over writes the suffix back into the shared settings, so "_5d" has become an
        // empty suffix while "_nr" is unchanged.
        QCOMPARE(QString::fromStdString(settings().Disc_Type_Suffix), pictures);
    }

    // The London/Veldmoor windows band the disc counts of their start sounds otherwise than
    // the Hanoi windows do.
    void startSoundDiffersFromHanoi_data() {
        QTest::addColumn<QString>("discs");
        QTest::addColumn<QString>("hanoi");
        QTest::addColumn<QString>("london");
        // The two windows agree for 4, 7 and 10 discs. They part at 6, where London already plays
        // duschdong.wav, and at 8, where it already plays ohno.wav.
        QTest::newRow("4") << "4" << "klingklong.wav" << "klingklong.wav";
        QTest::newRow("6") << "6" << "klingklong.wav" << "duschdong.wav";
        QTest::newRow("7") << "7" << "duschdong.wav" << "duschdong.wav";
        QTest::newRow("8") << "8" << "duschdong.wav" << "ohno.wav";
        QTest::newRow("10") << "10" << "ohno.wav" << "ohno.wav";
    }

    void startSoundDiffersFromHanoi() {
        QFETCH(QString, discs);
        QFETCH(QString, hanoi);
        QFETCH(QString, london);
        Fakes fakes;
        LondonGame l;
        open(l, "London", discs.toStdString().c_str());
        // The London sound must be read before the Hanoi game starts, because both games play into
        // the same fake and last() keeps just the newest.
        QCOMPARE(QString::fromStdString(fakes.sound.last()), london);
        // The second reset keeps the London type and disc count out of the Hanoi game, which then
        // gets its own settings.
        resetSettings();
        settings().Running_mode = "Test";
        settings().nr_discs = discs.toStdString();
        settings().Sounds_On = -1;
        HanoiGame h;
        h.Form_Load();
        h.New_Game();
        QCOMPARE(QString::fromStdString(fakes.sound.last()), hanoi);
    }

    void levelChanges_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("discs");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("sound");
        // Ten discs stand on poles of seven: 1 to 7 fill A and the other three go to B. Disc 10 is
        // written X, so that a slot takes one character whatever disc it holds.
        QTest::newRow("London 10 discs") << "London" << 10 << QStringList{} << "_1234567_89X0000_0000000"
                                         << "ohno.wav";
        // Both answers are used up by two questions, and the discs stand on the heights of the
        // second one: four on A, then 5 and 6 on B.
        QTest::newRow("Veldmoor asks with the new count") << "Veldmoor" << 6 << QStringList{"223", "462"}
                                                          << "_1234_560000_00" << "duschdong.wav";
        // No question is asked for this type or for Babel. The heights 462 stay, so three discs
        // leave the top slot of A empty.
        QTest::newRow("Hanoi keeps the heights") << "Hanoi" << 3 << QStringList{} << "_1230_000000_00"
                                                 << "StartMusic.wav";
        QTest::newRow("Babel keeps the heights") << "Babel" << 5 << QStringList{} << "_1234_500000_00"
                                                 << "klingklong.wav";
    }

    void levelChanges() {
        QFETCH(QString, type);
        QFETCH(int, discs);
        QFETCH(QStringList, answers);
        QFETCH(QString, state);
        QFETCH(QString, sound);
        Fakes fakes;
        LondonGame g;
        open(g, "London", "5", "462");
        // The type is switched after the opening, so it is Level that has to take it over. The
        // heights are set again because the London opening replaced those given to open().
        settings().TowerType = type.toStdString();
        setHeights(g, "462");
        for (const QString& a : answers) fakes.dialogs.answers.push_back(a.toStdString());
        g.Level(static_cast<int16_t>(discs));
        QCOMPARE(QString::fromStdString(g.currentState()), state);
        QCOMPARE(QString::fromStdString(fakes.sound.last()), sound);
        // Comparing the number of questions with the number of answers also shows that the rows
        // without answers ask nothing.
        QCOMPARE(fakes.dialogs.inputs.size(), size_t(answers.size()));
        QCOMPARE(text(g, "Caption"), "Towers of " + type.toStdString());
        // The other two types are left out because London sets heights of its own and Veldmoor
        // takes them from the answer.
        if (type == "Hanoi" || type == "Babel")
            for (int16_t t = 1; t <= 3; ++t) QCOMPARE(g.towers()[t].Height, int16_t("462"[t - 1] - '0'));
    }

    // Heights 2 + 2 + 2 give 6 slots for 6 discs. Equal numbers are refused too, since with no
    // free slot no disc could move. The answer 333 gives 9 slots, which is enough.
    void discsThatDoNotFitAskForHeights() {
        Fakes fakes;
        LondonGame g;
        open(g, "London", "3");
        settings().TowerType = "Veldmoor";
        setHeights(g, "222");
        g.setNrDiscs(6);
        fakes.dialogs.answers = {"333"};
        // New_Game returns false although a game is running afterwards: the result tells that this
        // call was refused, not that there is no game.
        QVERIFY(!g.New_Game());
        QCOMPARE(fakes.dialogs.messages.front().text,
                 std::string("No. of Discs (nr_discs=6) equals or exceeds the total height of towers (6).\r\n"
                             "Please increase the height of towers."));
        QCOMPARE(fakes.dialogs.messages.front().title, std::string("Alert"));
        QCOMPARE(fakes.dialogs.inputs.size(), size_t(1));
        // The heights dialog is followed by a complete new game.
        QCOMPARE(g.currentState(), std::string("_123_456_000"));
        // Index 8 is the bottom slot of B, where disc 4 goes once 1 to 3 have filled A. This shows
        // that the new game was drawn as well.
        QCOMPARE(g.view.DiscSpace[8].tag, std::string("4"));
    }

    // The refusal for too many discs must leave the position, the pictures and the state text as
    // they were, and it asks for no other heights.
    void elevenDiscsAreRefused() {
        Fakes fakes;
        LondonGame g;
        open(g, "London", "3");
        const std::string before = g.currentState();
        settings().TowerType = "Veldmoor";
        // Three is also the height that London gave the poles for three discs. The state text
        // depends on the heights, so only with equal ones can it be compared with the text kept
        // above.
        setHeights(g, "333");
        g.setNrDiscs(11);
        QVERIFY(!g.New_Game());
        QCOMPARE(fakes.dialogs.lastMessage(), std::string("Currently, a maximum of 10 discs is supported."));
        for (int16_t t = 1; t <= 3; ++t) QCOMPARE(g.towers()[t].Count, int16_t(t == 1 ? 3 : 0));  // kept
        QCOMPARE(g.view.DiscSpace[1].picture, std::string("media/d_1.gif"));  // not redrawn
        QCOMPARE(g.currentState(), before);  // no new game
    }

    // The score is 100 * minimum / moves, to one decimal place. With minimum 7 it is 100 after 7
    // moves, and 7 / 9 gives 77.8 after two more; the detour gives 7 / 10 = 70 and then 7 / 12 =
    // 58.3. With minimum 6 the values are 6 / 7 = 85.7 and 6 / 9 = 66.7. A minimum of 0 gives 0
    // rather than an error.
    void goalScores_data() {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<bool>("detour");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("again");  // after two more moves, away and back
        QTest::newRow("7 in 7 moves") << 7 << false << "Score: 100%" << "Score: 77.8%";
        QTest::newRow("7 in 10 moves") << 7 << true << "Score: 70%" << "Score: 58.3%";
        QTest::newRow("6 in 7 moves") << 6 << false << "Score: 85.7%" << "Score: 66.7%";
        QTest::newRow("random goal, no minimum") << 0 << false << "Score: 0%" << "Score: 0%";
    }

    void goalScores() {
        QFETCH(int, minimum);
        QFETCH(bool, detour);
        QFETCH(QString, score);
        QFETCH(QString, again);
        Fakes fakes;
        LondonGame g;
        open(g, "London", "3");
        // The goal is set after open(), which resets the settings. It is the place where both move
        // lists end.
        settings().Goal_State = "_000_123_000";
        g.setMinimumMoves(static_cast<int16_t>(minimum));
        const Moves3 moves = detour ? ten() : Seven;
        // The loop stops one move short of the end. No position on the way is the goal, so the
        // score label must stay empty until the last move is made below.
        for (size_t i = 0; i + 1 < moves.size(); ++i) {
            g.Move(moves[i][0], moves[i][1], moves[i][2]);
            QCOMPARE(text(g, "lblScore"), std::string());
        }
        fakes.clock.advance(12.5);
        g.Move(moves.back()[0], moves.back()[1], moves.back()[2]);
        QCOMPARE(QString::fromStdString(text(g, "lblScore")), score);
        QCOMPARE(text(g, "lblTimeToSolve"), std::string("12 seconds"));  // 12.5 to the even neighbour
        // The opening plays this sound too, but the moves in between have played theirs, so the
        // last sound belongs to reaching the goal.
        QCOMPARE(fakes.sound.last(), std::string("klingklong.wav"));
        // Away and back again: a new, lower score and a new time.
        g.Move(3, 2, 1);
        // The time still counts from the start of the game: 12.5 + 3 = 15.5 seconds, which rounds
        // to its even neighbour 16.
        fakes.clock.advance(3);
        g.Move(3, 1, 2);
        QCOMPARE(QString::fromStdString(text(g, "lblScore")), again);
        QCOMPARE(text(g, "lblTimeToSolve"), std::string("16 seconds"));
    }

    // The seven moves end where goalScores finds its goal. With an empty Goal_State the same
    // position must give neither a score nor a message.
    void noGoalNeverSolves() {
        Fakes fakes;
        LondonGame g;
        open(g, "London", "3");
        QCOMPARE(settings().Goal_State, std::string());
        play(g, Seven);
        QCOMPARE(text(g, "lblScore"), std::string());
        QVERIFY(fakes.dialogs.messages.empty());
    }

    // Reaching the goal while exploring gives a notice instead of a score, and it comes again
    // whenever a move reaches the goal anew.
    void exploreModeSaysAlmostOncePerMove() {
        Fakes fakes;
        LondonGame g;
        open(g, "London", "3");
        settings().Goal_State = "_120_300_000";
        g.switchToExplore();
        g.Move(3, 1, 2);
        g.Move(3, 2, 3);
        g.Move(3, 3, 2);
        // The first move puts disc 3 on B and reaches the goal, the second takes it away to C and
        // the third brings it back: two notices for three moves.
        QCOMPARE(fakes.dialogs.messages.size(), size_t(2));
        QCOMPARE(fakes.dialogs.messages[0].text,
                 std::string("You have solved the puzzle in exploration mode\r\nNow do it in solution mode..."));
        QCOMPARE(fakes.dialogs.messages[0].title, std::string("Almost..."));
        QCOMPARE(text(g, "lblScore"), std::string());
        QCOMPARE(text(g, "lbl_eCount"), std::string("eCount = 3"));
        QCOMPARE(text(g, "lbl_eTotal"), std::string("eTotal = 3"));
        QCOMPARE(text(g, "lbl_pCount"), std::string());  // untouched by explore moves
    }

    void moveTexts() {
        Fakes fakes;
        LondonGame g;
        open(g, "London", "3");
        // An old error is planted so that the check below proves that an accepted move clears it.
        g.view.text["lblError"] = "old";
        g.Move(3, 1, 3);
        QCOMPARE(text(g, "lblMoves"), std::string("Move 1:"));
        QCOMPARE(text(g, "lblMoveFeedback"), std::string("Disc 3 from Tower A to Tower C"));
        QCOMPARE(text(g, "lblThisMove"), std::string("d3 t1 t3"));
        QCOMPARE(text(g, "lbl_pCount"), std::string("pCount = 1"));
        QCOMPARE(text(g, "lblError"), std::string());
        // The picture must leave slot 3 of A and turn up at index 15, (3 - 1) * 7 + 1, the bottom
        // of C. If the old slot kept it, the disc would be seen twice.
        QCOMPARE(g.view.DiscSpace[3].picture, std::string());
        QCOMPARE(g.view.DiscSpace[15].picture, std::string("media/d_3.gif"));
        QCOMPARE(fakes.sound.last(), std::string("clack.wav"));
    }

    void towerTypes_data() {
        QTest::addColumn<QString>("type");
        // An empty refusal means that both moves are accepted. The test also uses it to choose the
        // expected move count, 2 without a refusal and 1 with it.
        QTest::addColumn<QString>("refusal");  // disc 3 onto B over disc 2 (larger disc below)... or full
        QTest::newRow("London: capacity only") << "London" << "";
        QTest::newRow("Veldmoor: capacity only") << "Veldmoor" << "";
        QTest::newRow("Babel: capacity only") << "Babel" << "";
        QTest::newRow("Hanoi: the size rule as well") << "Hanoi" << "Error 3: Disc 2 is larger than the top Disc of Tower C.";
    }

    void towerTypes() {
        QFETCH(QString, type);
        QFETCH(QString, refusal);
        Fakes fakes;
        LondonGame g;
        open(g, "London", "3");
        // The game opens as London and changes type afterwards, so New_Game has to pick up the new
        // type and its caption without a new window.
        settings().TowerType = type.toStdString();
        g.New_Game();
        QCOMPARE(text(g, "Caption"), "Towers of " + type.toStdString());
        g.Move(3, 1, 3);
        g.Move(2, 1, 3);  // disc 2 (larger) onto disc 3
        QCOMPARE(QString::fromStdString(text(g, "lblError")), refusal);
        QCOMPARE(g.moves(), int16_t(refusal.isEmpty() ? 2 : 1));
        // Capacity holds for every type: heights 1, 3, 3 make tower A full with one disc.
        setHeights(g, "133");
        // The heights must be set before this call, because the text has to fit the poles: 1 + 3 +
        // 3 slots and three underscores make 10 characters. Disc 3 is smaller than disc 1, so even
        // the Hanoi size rule would allow the next move and the full pole alone refuses it.
        g.Restore_State("_1_230_000");
        g.Move(3, 2, 1);
        QCOMPARE(text(g, "lblError"), std::string("Error: Tower A is full."));
    }

    void hanoiRandomMovesKeepPolesOrdered() {
        Fakes fakes;
        fakes.random.fallback = -1;  // unused: draws come from the list below
        LondonGame g;
        open(g, "London", "4");
        // Only the type changes; the discs stay where the London opening put them. The random
        // moves must then follow the size rule of Hanoi.
        settings().TowerType = "Hanoi";
        // The formula gives a fixed, well mixed row of draws from 0 up to but not including 1: 0,
        // 0.919, 0.838, 0.757 and so on. The 400 values leave 20 draws for each of the 20 moves.
        for (int i = 0; i < 400; ++i) fakes.random.draws.push_back((i * 7919 % 1000) / 1000.0);
        // A higher number is a smaller disc, so on a pole in Hanoi order the numbers grow from the
        // bottom up, as the loop below checks.
        g.Random_Moves(20);
        for (int16_t t = 1; t <= 3; ++t)
            for (int16_t s = 2; s <= g.towers()[t].Count; ++s) QVERIFY(g.towers()[t].Slot[s] > g.towers()[t].Slot[s - 1]);
        // Random moves count like played ones, and all 20 must have been made.
        QCOMPARE(g.moves(), int16_t(20));
    }

    void randomMovesWithoutCandidateStop() {
        Fakes fakes;
        LondonGame g;
        open(g, "London", "2");
        // A and B are one slot high and C has none, so with one disc on each of A and B there is
        // nowhere to move to.
        setHeights(g, "110");
        // A pole of height 0 adds its underscore and no slot, so the text ends with the separator
        // of C.
        QVERIFY(g.Restore_State("_1_2_"));
        // Five moves are asked for and none can be made. The call has to end with an error instead
        // of looking for a candidate for ever.
        g.Random_Moves(5);
        QCOMPARE(g.moves(), int16_t(0));
        QCOMPARE(text(g, "lblError"), std::string("Error: No further random move is possible."));
    }

    void randomStateThatIsAlwaysTheGoalStops() {
        Fakes fakes;
        LondonGame g;
        open(g, "London", "2");
        // Only A has room, so whatever is drawn, discs 1 and 2 land there in the same order. That
        // position is the goal, and drawing again until it differs would never end.
        setHeights(g, "200");
        QVERIFY(g.Restore_State("_12__"));
        settings().Goal_State = "_12__";
        g.Random_State();
        QCOMPARE(g.currentState(), std::string("_12__"));
        QCOMPARE(text(g, "lblError"),
                 std::string("Error: Every random state of these poles is the goal; the position stays as it was."));
    }

    // A disc lifted by a click belongs to the old position. If it were still held after the new
    // one is dealt, the next click would drop a disc that now lies elsewhere.
    void aRandomStateLetsGoOfAHeldDisc() {
        Fakes fakes;
        fakes.random.draws = {0.9, 0.9, 0.1};  // discs 1 and 2 on C, disc 3 on A
        LondonGame g;
        open(g, "London", "3");
        g.lbl_zone_Click(1);  // disc 3 held over A
        QVERIFY(g.discLifted());
        g.Random_State();
        QVERIFY(!g.discLifted());
        for (int t = 1; t <= 3; ++t) QCOMPARE(g.view.HoverDisc[t], std::string());
        // C now holds discs 1 and 2, so this click lifts disc 2. A drop would have counted as a
        // move, which is why the count must still be 0.
        g.lbl_zone_Click(3);  // lifts C's top disc instead of dropping the old one
        QCOMPARE(g.moves(), int16_t(0));
        QCOMPARE(g.selectedDisc(), int16_t(2));
    }

    void aGameStartLetsGoOfAHeldDisc_data() {
        QTest::addColumn<QString>("start");
        QTest::newRow("new game") << "new game";
        QTest::newRow("re-initialise in explore mode") << "re-initialise";
        QTest::newRow("game on a random goal") << "random goal";
    }

    // Three ways of starting a game must each clear the held disc and its hover picture, even
    // where the discs themselves are not drawn anew.
    void aGameStartLetsGoOfAHeldDisc() {
        QFETCH(QString, start);
        Fakes fakes;
        LondonGame g;
        open(g, "London", "3");
        if (start == "re-initialise") g.optEpistemic_Click();  // the paste is refused: nothing is redrawn
        g.lbl_zone_Click(1);  // disc 3 held over A
        QCOMPARE(g.view.HoverDisc[1], std::string("media/d_3.gif"));
        // Level with the same count of three discs is a plain new game, so the state at the end is
        // the same for the three rows.
        if (start == "new game") g.Level(3);
        else if (start == "re-initialise") g.mInitialize_Click();
        else g.Random_Goal_Started();
        for (int t = 1; t <= 3; ++t) QCOMPARE(g.view.HoverDisc[t], std::string());
        // A click on the empty tower B lifts nothing; a held disc would have been dropped there.
        g.lbl_zone_Click(2);
        QCOMPARE(text(g, "lblError"), std::string("Error: Tower B is empty!"));
        // Had disc 3 still been held, the click on B would have put it there and given
        // _120_300_000.
        QCOMPARE(g.stateText(), std::string("_123_000_000"));
        QCOMPARE(text(g, "lblMoves"), std::string("New game:"));
    }

    void randomStateResets() {
        Fakes fakes;
        fakes.random.draws = {0.9, 0.9, 0.1};  // discs 1 and 2 on C, disc 3 on A
        LondonGame g;
        open(g, "London", "3");
        // A move is made first so that the count really has something to go back from.
        g.Move(3, 1, 2);
        // The score is planted by hand, to show that a random start clears the count but not this
        // label.
        g.view.text["lblScore"] = "Score: 100%";
        g.Random_State();
        QCOMPARE(g.currentState(), std::string("_300_000_120"));
        QCOMPARE(g.moves(), int16_t(0));
        QCOMPARE(text(g, "lblMoveFeedback"), std::string("Random starting state"));
        QCOMPARE(text(g, "lblScore"), std::string("Score: 100%"));  // left as it was
        // The first entry of the move history is written anew, so it describes the random start
        // and not the game before.
        QCOMPARE(g.solveStates().pMoveTexts[0], std::string("Initial state"));
        QCOMPARE(fakes.sound.last(), std::string("info.wav"));
    }

    // Nothing is copied by hand here. A paste must then go back to the random start, not to the
    // opening position _123_000_000 or to a move of the earlier game.
    void pasteAfterARandomStateRestoresTheRandomStart() {
        Fakes fakes;
        fakes.random.draws = {0.9, 0.9, 0.1};  // discs 1 and 2 on C, disc 3 on A
        LondonGame g;
        open(g, "London", "3");
        g.Move(3, 1, 2);  // a move of the game before
        g.Random_State();
        QCOMPARE(text(g, "txtState"), std::string("_300_000_120"));
        g.Move(3, 1, 2);
        // The two moves lead from _300_000_120 through _000_300_120 to _200_300_100, so the paste
        // has a different position to undo.
        g.Move(2, 3, 1);
        g.mRestoreCopiedState_Click();
        QCOMPARE(g.stateText(), std::string("_300_000_120"));
        QCOMPARE(text(g, "lblMoves"), std::string("Initial state:"));
        QCOMPARE(text(g, "lblMoveFeedback"), std::string("Initial state"));
        QCOMPARE(text(g, "lblError"), std::string("Restored initial state 0"));
        QVERIFY(fakes.dialogs.messages.empty());
        // Index 1 is the bottom of A, where disc 2 lay before the paste, so the picture shows that
        // the window was redrawn.
        QCOMPARE(g.view.DiscSpace[1].picture, std::string("media/d_3.gif"));
    }

    void initiateCountsMultiplesOfDiscs() {
        Fakes fakes;
        LondonGame g;
        open(g, "London", "4");
        // With an empty number field the button draws the number of moves itself, as a multiple of
        // the disc count.
        g.view.text["txtRndNr"] = "";
        // The first draw picks the multiple: 0.99 gives 7, and 7 * 4 discs = 28 moves. The draws
        // added below serve the moves themselves.
        fakes.random.draws = {0.99};  // 7 x 4 moves
        for (int i = 1; i < 2000; ++i) fakes.random.draws.push_back((i * 7919 % 1000) / 1000.0);
        g.cmdInitiate_Click();
        QCOMPARE(g.moves(), int16_t(28));
    }

    void refusedStateTextsChangeNothing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        QTest::newRow("duplicate") << "_122_000_000" << "Error: '_122_000_000' is not a valid state: disc 2 appears twice.";
        QTest::newRow("gap") << "_103_020_000"
                             << "Error: '_103_020_000' is not a valid state: a disc lies above an empty slot on tower A.";
        // Three poles of three slots need 9 + 3 underscores = 12 characters, and this text has 11.
        // In a state text disc 10 must be written X.
        QTest::newRow("disc 10 in two characters")
            << "_10_200_000" << "Error: '_10_200_000' is not a valid state: these poles need 12 characters.";
        QTest::newRow("a letter") << "_12a_000_000"
                                  << "Error: '_12a_000_000' is not a valid state: a slot is neither a digit nor X.";
    }

    void refusedStateTextsChangeNothing() {
        QFETCH(QString, typed);
        QFETCH(QString, error);
        Fakes fakes;
        LondonGame g;
        open(g, "London", "3");
        // A move first makes the position differ from the opening one, so a refusal that started a
        // new game would be noticed.
        g.Move(3, 1, 2);
        const auto before = g.towers();
        g.view.text["txtState"] = typed.toStdString();
        g.cmdTranslate_Click();
        QCOMPARE(QString::fromStdString(text(g, "lblError")), error);
        QVERIFY(g.towers() == before);
        QCOMPARE(g.nrDiscs(), int16_t(3));
        // Disc 3 must still lie on B for this move to work. The count of 2 shows that the refusal
        // did not reset it either.
        g.Move(3, 2, 3);  // still playable
        QCOMPARE(g.moves(), int16_t(2));
    }

    // A valid text may hold fewer discs than the game. The count follows the text, from 3 to 2,
    // and disc 2 is drawn at index 15, the bottom of C.
    void translateFewerDiscs() {
        Fakes fakes;
        LondonGame g;
        open(g, "London", "3");
        g.view.text["txtState"] = "_100_000_200";
        g.cmdTranslate_Click();
        QCOMPARE(g.nrDiscs(), int16_t(2));
        QCOMPARE(g.view.DiscSpace[15].tag, std::string("2"));
    }

    void tenDiscsCopyAndPaste() {
        Fakes fakes;
        LondonGame g;
        open(g, "London", "10");
        QCOMPARE(g.currentState(), std::string("_1234567_89X0000_0000000"));
        g.Move(10, 2, 3);
        // The copy is taken after move 1. The next move takes disc 9 to C as well, and the paste
        // has to undo it and go back to move 1.
        g.mCopyCurrentState_Click();
        g.Move(9, 2, 3);
        g.mRestoreCopiedState_Click();
        QCOMPARE(g.currentState(), std::string("_1234567_8900000_X000000"));
        // The text writes disc 10 as X, but the picture name uses the number 10.
        QCOMPARE(g.view.DiscSpace[15].picture, std::string("media/d_10.gif"));
        QCOMPARE(text(g, "lblMoves"), std::string("Last move 1:"));
        QCOMPARE(text(g, "lblError"), std::string("Restored copied state 1"));
        // The text reads back through Translate as well.
        g.view.text["txtState"] = "_1234567_89X0000_0000000";
        g.cmdTranslate_Click();
        QCOMPARE(g.towers()[2].Count, int16_t(3));
        QCOMPARE(g.nrDiscs(), int16_t(10));
    }

    void pasteInitialStateKeepsScore() {
        Fakes fakes;
        LondonGame g;
        open(g, "London", "3");
        // The copy is made before the first move, so it holds state 0. The paste therefore speaks
        // of the initial state, not of a copied one.
        g.mCopyCurrentState_Click();
        g.Move(3, 1, 2);
        g.view.text["lblScore"] = "Score: 70%";
        g.mRestoreCopiedState_Click();
        QCOMPARE(text(g, "lblMoves"), std::string("Initial state:"));
        QCOMPARE(text(g, "lblError"), std::string("Restored initial state 0"));
        QCOMPARE(text(g, "lblScore"), std::string("Score: 70%"));
    }

    void reinitialiseKeepsModeAndGoal() {
        Fakes fakes;
        LondonGame g;
        open(g, "London", "3");
        settings().Goal_State = "_000_123_000";
        // A minimum is set so that the checks can tell a re-initialised game from a new one: the
        // moves go back to 0, but the minimum of 7 and the goal stay.
        g.setMinimumMoves(7);
        g.Move(3, 1, 2);
        fakes.sound.played.clear();
        g.mInitialize_Click();
        QCOMPARE(g.currentState(), std::string("_123_000_000"));
        QCOMPARE(g.moves(), int16_t(0));
        QCOMPARE(g.minimumMoves(), int16_t(7));
        QCOMPARE(text(g, "lblMoves"), std::string("New game:"));
        QCOMPARE(settings().Goal_State, std::string("_000_123_000"));
    }

    // Exploring is a side trip: switching back returns to the position and the move count from
    // which it began, and the explore moves are dropped.
    void modeSwitchTexts() {
        Fakes fakes;
        LondonGame g;
        open(g, "London", "3");
        g.Move(3, 1, 2);
        g.switchToExplore();
        QCOMPARE(text(g, "lblMoveFeedback"), std::string("Switching into exploration mode"));
        QCOMPARE(fakes.sound.last(), std::string("goIn.wav"));
        QVERIFY(!g.view.isChecked("optEpistemic"));  // a switch other than by its option leaves the options
        g.Move(3, 2, 3);
        g.switchToSolve();
        QCOMPARE(text(g, "lblMoveFeedback"), std::string("Switching back into solution mode"));
        // After the switch the label shows the bare number, not the "pCount = 1" that a move
        // writes.
        QCOMPARE(text(g, "lbl_pCount"), std::string("1"));
        QCOMPARE(text(g, "lbl_eCount"), std::string());
        // Disc 3 was taken to C while exploring and is back on B, where it lay at the switch.
        QCOMPARE(g.currentState(), std::string("_120_300_000"));
        // Switching back does set its option, unlike the switch into exploration above.
        QVERIFY(g.view.isChecked("optPragmatic"));
    }

    void interactions() {
        Fakes fakes;
        LondonGame g;
        open(g, "London", "3");
        // A text is planted to show that look-only mode clears the move label.
        g.view.text["lblMoves"] = "Move 1:";
        g.optDisabled_Click();
        QVERIFY(!g.view.isEnabled("FrameToH"));
        QVERIFY(!g.view.isEnabled("cmdDo"));
        QCOMPARE(text(g, "lblMoves"), std::string());
        QCOMPARE(text(g, "lblMoveFeedback"), std::string("Look only mode"));
        // Enabling by this call frees the controls but does not touch the option buttons, so
        // optDisabled is still checked below.
        g.setInteractions(true);  // the menu item: the options stay as they are
        QVERIFY(g.view.isEnabled("txtSyntax"));
        QCOMPARE(text(g, "lblMoveFeedback"), std::string("Interactions enabled"));
        QVERIFY(g.view.isChecked("optDisabled"));
    }

    void watchSolutionRefused() {
        Fakes fakes;
        LondonGame g;
        open(g, "London", "3");
        g.watchSolutionRefused();
        QCOMPARE(fakes.dialogs.lastMessage(),
                 std::string("This function demonstrates the recursive solution\r\nto the Towers of Hanoi only."));
        QCOMPARE(fakes.dialogs.messages.back().title, std::string("Sorry"));
    }

    void solveDemonstrationSkipsRefusedMoves() {
        Fakes fakes;
        fakes.dialogs.answers = {"462"};
        LondonGame g;
        open(g, "Veldmoor", "5");
        // With speed 0 the demonstration has run to its end when cmdSolve_Click returns, so the
        // checks can follow at once.
        g.setScrollSpeed(0);
        g.Move(4, 1, 3);
        g.cmdSolve_Click();
        QVERIFY(!g.demoRunning());
        QVERIFY(g.moves() > 0);
        int full = 0;
        // The comparison yields 0 or 1, so the sum is the number of times that error5.wav was
        // played.
        for (const std::string& s : fakes.sound.played) full += s == "error5.wav";
        QVERIFY(full > 0);  // moves onto a full pole were refused and skipped
    }

    void loadProblemHandsOverTheGoal() {
        Fakes fakes;
        QTemporaryDir folder;
        QFile file(folder.filePath("p.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A line holds the number, type code, heights, disc count, start state, goal state,
        // minimum moves and title. ToV is loaded as Veldmoor and ToL as London.
        file.write("1,\"ToV\",\"462\",5,\"_1234_500000_00\",\"_5300_421000_00\",8,\"Mixed towers\"\r\n"
                   "2,\"ToL\",\"333\",3,\"_123_000_000\",\"_000_000_123\",5,\"Whole tower\"\r\n");
        // The file is closed before Read_Problems opens it, so that the buffered text is really
        // written.
        file.close();
        LondonGame g;
        open(g, "Veldmoor", "5", "462");
        settings().Input_file = file.fileName().toStdString();
        london::Read_Problems();
        // One move before the load makes the count handed to the twin differ from the 0 of the
        // loaded game.
        g.Move(4, 1, 3);
        fakes.dialogs.answers = {"1"};
        QVERIFY(g.Load_Game_HandOver());
        // This is a reference to the shared settings, so it also shows what the second load
        // further down writes.
        const GlobalSettings& s = settings();
        QCOMPARE(s.TowerType, std::string("Veldmoor"));
        QCOMPARE(s.Goal_State, std::string("_5300_421000_00"));
        QCOMPARE(s.Goal_Display, int16_t(-1));
        QCOMPARE(s.Random_Goal, int16_t(0));
        QCOMPARE(s.Problem_Index, int16_t(1));
        QCOMPARE(s.Twin_State, std::string("_1234_500000_00"));
        QCOMPARE(s.Twin_Move_Count, std::string("1"));  // the moves before the load
        QCOMPARE(s.Pole_Height[2], int16_t(6));
        QCOMPARE(s.nr_discs, std::string("5"));
        QCOMPARE(g.view.Pole[1], std::string("media/pole_4.gif"));
        // Loading takes two steps in this order: the hand-over fills the settings for the twin,
        // and this call then sets the moves to 0 and the minimum to that of the problem.
        g.Loaded_Game_Started();
        QCOMPARE(g.moves(), int16_t(0));
        QCOMPARE(g.minimumMoves(), int16_t(8));

        // A London problem solved in its minimum of 5 moves scores 100 %.
        fakes.dialogs.answers = {"2"};
        QVERIFY(g.Load_Game_HandOver());
        g.Loaded_Game_Started();
        QCOMPARE(text(g, "Caption"), std::string("Towers of London"));
        QCOMPARE(g.nrDiscs(), int16_t(3));
        // Discs 3 and 2 go to B, disc 1 goes to C, and disc 2 follows it. Disc 2 rests on the
        // smaller disc 3 for a while, which London allows. The fifth move below completes C: 5 / 5
        // = 100 %.
        play(g, {{3, 1, 2}, {2, 1, 2}, {1, 1, 3}, {2, 2, 3}});
        QCOMPARE(text(g, "lblScore"), std::string());
        g.Move(3, 2, 3);
        QCOMPARE(g.currentState(), s.Goal_State);
        QCOMPARE(text(g, "lblScore"), std::string("Score: 100%"));
    }

    void failedLoadChangesNothing() {
        Fakes fakes;
        LondonGame g;
        open(g, "London", "3");
        // The count says that there are two problems, so the answer 2 is within range and the load
        // gets as far as the tables.
        settings().Problem_Count = FieldValue(2);
        fakes.dialogs.answers = {"2"};  // the tables hold nothing
        const auto before = g.towers();
        QVERIFY(!g.Load_Game_HandOver());
        QCOMPARE(fakes.dialogs.lastMessage(), std::string("Error when trying to load a game."));
        // The failure must show before anything is changed: the discs and the tower type are still
        // those of the running game.
        QVERIFY(g.towers() == before);
        QCOMPARE(settings().TowerType, std::string("London"));
    }

    void twinHandOver() {
        Fakes fakes;
        LondonGame g;
        open(g, "London", "4");
        g.mDiscsNumbered_Click();
        g.Move(4, 1, 2);
        settings().Goal_State = "_0000_0000_1234";
        // Opening the twin hands over the position, the move count and the pictures but leaves the
        // goal hidden, with Goal_Display 0.
        g.Open_Twin_HandOver();
        const GlobalSettings& s = settings();
        QCOMPARE(s.Goal_Display, int16_t(0));
        QCOMPARE(s.Twin_State, std::string("_1230_4000_0000"));
        QCOMPARE(s.Twin_Move_Count, std::string("1"));
        QCOMPARE(s.Disc_Type_Suffix, std::string("_nr"));
        QCOMPARE(s.Goal_State, std::string("_0000_0000_1234"));  // unchanged
        // The same hand-over for a random goal sets both flags to -1, so that the goal is
        // displayed and marked as random.
        g.Generate_Random_Goal_HandOver();
        QCOMPARE(s.Goal_Display, int16_t(-1));
        QCOMPARE(s.Random_Goal, int16_t(-1));
        // This starts the count at 0 without dealing new discs: the present position becomes the
        // start for the random goal.
        g.Random_Goal_Started();
        QCOMPARE(g.moves(), int16_t(0));
        QCOMPARE(g.currentState(), std::string("_1230_4000_0000"));  // the discs stay
        QCOMPARE(text(g, "lblMoves"), std::string("New game:"));
    }

    void synchronizedPosition() {
        Fakes fakes;
        LondonGame g;
        open(g, "London", "3");
        QVERIFY(g.Take_Twin_State("_100_200_300"));
        QCOMPARE(text(g, "lblMoves"), std::string("Cheating:"));
        QCOMPARE(text(g, "lblMoveFeedback"), std::string("Synchronized with twin towers"));
        // This text fits poles of one slot, while these have three. It is refused with false and
        // the position taken before stays.
        QVERIFY(!g.Take_Twin_State("_1_2_3"));  // written for other poles
        QCOMPARE(g.currentState(), std::string("_100_200_300"));
    }
};

// The guiless main creates a core application without a display, which is enough because the game
// is tested through its view data.
QTEST_GUILESS_MAIN(TestLondonGame)
#include "tst_london_game.moc"
