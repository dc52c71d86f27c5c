// The settings of experiment 2 without the window: entries checked with clear messages,
// the problem file read and checked, the trials built in their order.
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <memory>

#include "base/fakes.h"
#include "base/global_settings.h"
#include "london/planning_setup.h"

namespace {

// The source folder is a string literal joined to the path at compile time. The file holds 12
// problems, and several expected texts and counts below depend on that number.
const std::string Shallice = QUARNEL_SOURCE_DIR "/Input/Shallice_1982.txt";

// Entries that pass every check, without practice, move limit or time limit. Tests change only the
// entries they are about, so a stop can be put down to that change.
planning::Entries good() {
    planning::Entries e;
    e.id = "7";
    e.problemFile = Shallice;
    e.practice = "0";
    e.timeLimit = "0";
    e.attempts = "1";
    return e;
}

}  // namespace

// The tests call planning::Initialize as the window would, with the entries as typed text, and
// then look at two things: the outcome it returns (ok, message, focus, feedback, listing) and what
// it left in the shared settings.
class TestPlanningSetup : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::Fakes> fakes;
    // Deletes its folder and the files in it when it is destroyed, so it has to live as long as a
    // test reads them.
    std::unique_ptr<QTemporaryDir> dir;

    // Binary mode keeps the "\r\n" line ends as given on every platform. The unnamed stream is
    // closed at the end of its statement, so the file is complete when the path is returned.
    std::string write(const char* name, const std::string& contents) {
        const std::string path = dir->path().toStdString() + "/" + name;
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }

private slots:
    void init() {
        resetSettings();
        fakes = std::make_unique<platform::Fakes>();
        dir = std::make_unique<QTemporaryDir>();
        fakes->folder.folder = dir->path().toStdString();
    }
    // The fakes go first because their folder points into the temporary one, which is deleted on
    // the next line.
    void cleanup() {
        fakes.reset();
        dir.reset();
    }

    void badEntriesAreNamed_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no subject") << "id" << "" << "Please enter a Subject_ID (as Integer)" << "txt_ID";
        // The whole text must be a number: "7a" may not pass as 7. The range in the message is
        // that of a 16-bit integer.
        QTest::newRow("subject not a number")
            << "id" << "7a" << "The Subject_ID must be a whole number from -32768 to 32767." << "txt_ID";
        QTest::newRow("no file") << "file" << "" << "Please choose a problem file." << "txtProblemFile";
        QTest::newRow("missing file") << "file" << "/nowhere/none.txt"
                                      << "The problem file '/nowhere/none.txt' cannot be found or read."
                                      << "txtProblemFile";
        // 13 is just above the 12 problems of the file. The upper limit in the message comes from
        // the file, so the file has to be read before the practice number can be judged.
        QTest::newRow("practice outside the file")
            << "practice" << "13" << "Please enter the practice problem as a problem number from 1 to 12, or 0 for none."
            << "txtPractice";
        QTest::newRow("practice not whole")
            << "practice" << "1.5" << "Please enter the practice problem as a problem number from 1 to 12, or 0 for none."
            << "txtPractice";
        QTest::newRow("move limit not whole")
            << "extra" << "2.5" << "Please enter the moves allowed above the minimum as a whole number (0 or more)."
            << "txtMoveExtra";
        // -1 is the stored value for "no move limit", so a typed -1 that got through would switch
        // the limit off instead of being reported.
        QTest::newRow("move limit negative")
            << "extra" << "-1" << "Please enter the moves allowed above the minimum as a whole number (0 or more)."
            << "txtMoveExtra";
        QTest::newRow("time limit text")
            << "seconds" << "one minute" << "Please enter the time limit in whole seconds (0 for none)." << "txtTimeLimit";
        QTest::newRow("time limit fraction")
            << "seconds" << "30.5" << "Please enter the time limit in whole seconds (0 for none)." << "txtTimeLimit";
        QTest::newRow("four attempts") << "attempts" << "4" << "Please choose 1, 2 or 3 attempts per problem."
                                       << "comboAttempts";
    }
    void badEntriesAreNamed() {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        planning::Entries e = good();
        const std::string v = value.toStdString();
        if (field == "id") e.id = v;
        if (field == "file") e.problemFile = v;
        if (field == "practice") e.practice = v;
        // The move limit is a switch plus a number; the switch is turned on here so that the
        // number is really checked.
        if (field == "extra") {
            e.moveLimit = true;
            e.moveExtra = v;
        }
        if (field == "seconds") e.timeLimit = v;
        if (field == "attempts") e.attempts = v;
        const planning::InitializeOutcome o = planning::Initialize(e);
        QVERIFY(!o.ok);
        QCOMPARE(QString::fromStdString(o.message), message);
        QCOMPARE(QString::fromStdString(o.focus), focus);
        // Nothing of the run is set by a stop.
        QCOMPARE(int(settings().Nr_of_Trials), 0);
        // Both values are still as resetSettings left them, so a stopped start cannot leave half a
        // run behind.
        QVERIFY(settings().Planning_Sequence.empty());
    }

    // The checker's verdicts: a problem with a wrong minimum or an unreachable goal stops
    // the file, and the message names the problem.
    void wrongProblemsStopTheFile_data() {
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("fault");
        // The goal is 2 moves away: disc 1 to pole 3, then disc 2 onto disc 3. The line claims 3,
        // which the checker must notice.
        QTest::newRow("minimum differs") << R"(2,"ToL","321",3,"_210_30_0","_000_32_1",3,"")" << "minimum differs";
        // Heights 1, 1 and 0 with two discs leave no free space, so no move is possible and the
        // swapped goal cannot be reached.
        QTest::newRow("unreachable") << R"(2,"ToL","110",2,"_1_2_","_2_1_",1,"")" << "goal unreachable";
        // The problem itself is right, with its minimum of 2, but it stands second in the file
        // under the number 5.
        QTest::newRow("out of place") << R"(5,"ToL","321",3,"_210_30_0","_000_32_1",2,"")" << "number out of place";
    }
    void wrongProblemsStopTheFile() {
        QFETCH(QString, second);
        QFETCH(QString, fault);
        // The first line is a correct problem (disc 3 to pole 3, then disc 1 to pole 2, 2 moves),
        // so the fault has to be found in the second and the message must say "Problem 2".
        const std::string file =
            write("set.txt", std::string(R"(1,"ToL","321",3,"_210_30_0","_200_10_3",2,"")") + "\r\n" +
                                 second.toStdString() + "\r\n");
        planning::Entries e = good();
        e.problemFile = file;
        const planning::InitializeOutcome o = planning::Initialize(e);
        QVERIFY(!o.ok);
        QCOMPARE(QString::fromStdString(o.message),
                 "Problem 2 of the file is wrong (" + fault + "), so the experiment cannot start with this file.");
    }

    void aProblemAboveEightDiscsIsAllowedWithANote() {
        // The first problem has 9 discs, one above the limit for checking. Its stated minimum of 7
        // is passed on from the file and marked as not confirmed, while the 3-disc problem after
        // it is listed without a mark.
        const std::string file = write(
            "big.txt", std::string(R"(1,"ToL","777",9,"_1234567_8900000_0000000","_0000000_8900000_1234567",7,"big")") +
                           "\r\n" + R"(2,"ToL","321",3,"_210_30_0","_200_10_3",2,"small")" + "\r\n");
        planning::Entries e = good();
        e.problemFile = file;
        const planning::InitializeOutcome o = planning::Initialize(e);
        QVERIFY2(o.ok, o.message.c_str());
        QCOMPARE(QString::fromStdString(o.listing),
                 QString("\r\nTrial 1: problem 1;  heights 777;  minimum 7 (not confirmed: more than 8 discs);  big."
                         "\r\nTrial 2: problem 2;  heights 321;  minimum 2;  small."));
    }

    void aRunIsBuiltFromTheFile() {
        planning::Entries e = good();
        e.practice = "1";
        e.moveLimit = true;
        e.moveExtra = "2";
        e.timeLimit = "60";
        e.attempts = "3";
        const planning::InitializeOutcome o = planning::Initialize(e);
        QVERIFY2(o.ok, o.message.c_str());
        const GlobalSettings& g = settings();
        QCOMPARE(int(g.Nr_of_Trials), 11);  // the practice problem is not a main trial
        QCOMPARE(int(g.Planning_Sequence.size()), 12);
        // Place 0 is kept for the practice problem and the main trials start at 1, so a trial
        // number is also its index: trial 11 is problem 12, and 11 trials need 12 places.
        QCOMPARE(int(g.Planning_Sequence[0]), 1);
        QCOMPARE(int(g.Planning_Sequence[1]), 2);
        QCOMPARE(int(g.Planning_Sequence[11]), 12);
        QCOMPARE(g.Subject_ID.toDouble(), 7.0);
        QCOMPARE(int(g.Planning.Move_Extra), 2);
        QCOMPARE(int(g.Planning.Time_Limit), 60);
        QCOMPARE(int(g.Planning.Attempts), 3);
        QCOMPARE(int(g.Group_Device), 1);
        // The goals are indexed by problem number and not by trial: there is a goal 12 although
        // the last trial is 11.
        QCOMPARE(QString::fromStdString(g.Problem_Goal[12]), QString("_300_10_2"));
        QCOMPARE(QString::fromStdString(o.feedback),
                 QString("Subject_ID = 7;  Nr_of_Trials = 11\r\nProblems: Shallice_1982.txt (12 problems)\r\n"
                         "Order: as in the file\r\nMove limit: minimum + 2;  Time limit: 60 s;  Attempts: 3."));
        // Every entry of the listing begins with a line break, so the split gives an empty first
        // part: 1 + 12 entries = 13. That puts trial 0 at lines[1] and trial 11 at lines[12].
        const QStringList lines = QString::fromStdString(o.listing).split("\r\n");
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines[1], QString("Trial 0 (practice): problem 1;  heights 321;  minimum 2;  Shallice (1982) problem 1."));
        QCOMPARE(lines[12], QString("Trial 11: problem 12;  heights 321;  minimum 5;  Shallice (1982) problem 12."));
    }

    // Shuffled with the subject number as seed: every problem but the practice one once, the
    // same order for the same subject number (here and on every other computer), another
    // order for another number.
    void orderBySeed() {
        // The arguments are the number of problems, the practice problem (0 for none), whether to
        // shuffle, and the subject number. The result holds main trials only, without the practice
        // place that Planning_Sequence has in front.
        const std::vector<int16_t> inFile = planning::trialOrder(12, 0, false, 7);
        QCOMPARE(inFile, (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        const std::vector<int16_t> seven = planning::trialOrder(12, 3, true, 7);
        QCOMPARE(seven, planning::trialOrder(12, 3, true, 7));
        // Sorting a copy shows that each problem occurs exactly once and that practice problem 3
        // is left out; the unsorted order is still needed for the comparisons below.
        std::vector<int16_t> sorted = seven;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, (std::vector<int16_t>{1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        QVERIFY(seven != planning::trialOrder(12, 3, true, 8));
        QVERIFY(seven != planning::trialOrder(12, 3, false, 7));
        // The order a subject number gets is part of the data: it must not change between versions.
        QCOMPARE(planning::trialOrder(12, 0, true, 7), (std::vector<int16_t>{10, 8, 9, 1, 7, 6, 5, 11, 3, 2, 12, 4}));
    }

    void theOptionsUsedAreKeptForTheNextStart() {
        planning::Entries e = good();
        e.shuffled = true;
        e.timeLimit = "45";
        QVERIFY(planning::Initialize(e).ok);
        // A copy, so the checks on it describe the first start whatever the second one does; the
        // last check reads the settings anew.
        const PlanningOptions kept = settings().Planning;
        QCOMPARE(QString::fromStdString(kept.Problem_File), QString::fromStdString(Shallice));
        QVERIFY(kept.Shuffled);
        QCOMPARE(int(kept.Time_Limit), 45);
        // Without a move limit the stored value is -1, because 0 already means that exactly the
        // minimum is allowed.
        QCOMPARE(int(kept.Move_Extra), -1);
        // A later stop leaves them as they were.
        e.timeLimit = "x";
        QVERIFY(!planning::Initialize(e).ok);
        QCOMPARE(int(settings().Planning.Time_Limit), 45);
    }

    // The limits the instructions name: the move limit holds for each attempt, as the time
    // limit does, since a new attempt starts with all its moves again.
    void theInstructionsNameTheLimits_data() {
        QTest::addColumn<int>("extra");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<QString>("text");
        // No move limit (-1), no time limit (0) and a single attempt leave nothing to announce, so
        // even the heading is dropped.
        QTest::newRow("none") << -1 << 0 << 1 << "";
        QTest::newRow("the minimum") << 0 << 0 << 1
                                     << "\r\nIn this experiment:\r\n- In each attempt at a problem you may make only "
                                        "as many moves as its solution needs at least.\r\n";
        // An extra of 1 must give the singular "1 move more". The lines come in a fixed order:
        // moves, time, attempts.
        QTest::newRow("all three") << 1 << 40 << 2
                                   << "\r\nIn this experiment:\r\n- In each attempt at a problem you may make at most "
                                      "1 move more than its solution needs at least.\r\n- Each attempt at a problem "
                                      "may take at most 40 seconds.\r\n- You have 2 attempts per problem: when an "
                                      "attempt ends without the goal, the problem starts again.\r\n";
    }
    void theInstructionsNameTheLimits() {
        QFETCH(int, extra);
        QFETCH(int, seconds);
        QFETCH(int, attempts);
        QFETCH(QString, text);
        // The options are written straight into the settings, since limitsText takes no arguments
        // and reads them from there; no problem file or Initialize is needed.
        PlanningOptions& o = settings().Planning;
        o.Move_Extra = int16_t(extra);
        o.Time_Limit = int16_t(seconds);
        o.Attempts = int16_t(attempts);
        QCOMPARE(QString::fromStdString(planning::limitsText()), text);
    }
};

QTEST_MAIN(TestPlanningSetup)
#include "tst_planning_setup.moc"
