// The experiment's data files line by line: settings checks, opening lines, trial
// records and line breaks, the macro line against its header, closing lines, summaries,
// free answers, reminders, and what happens when a file cannot be opened or written.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "base/fakes.h"
#include "base/global_settings.h"
#include "experiment/experiment_end.h"
#include "experiment/experiment_files.h"
#include "experiment/experiment_recorder.h"
#include "experiment/experiment_records.h"
#include "experiment/experiment_setup.h"
#include "experiment/subject_answers.h"
#include "experiment/trial_records.h"
#include "game/hanoi_game.h"
#include "support/data_files.h"
#include "support/program_folder.h"

using datafiles::contents;
using datafiles::lines;

namespace {

// Going through QString lets QCOMPARE print both texts when they differ, so a wrong data line
// shows up in the test log.
QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The tests share the program-wide settings() and experimentFiles(), so each one sets the settings
// it depends on before it writes. Most follow one path: a run is started, trials are written, the
// files are closed or finished, and the texts on disk are compared.
class TestExperimentRecords : public QObject, fixture::ProgramFolder {
    Q_OBJECT

    // One solved trial of `moves` solve-mode moves, as the Hanoi window records it.
    void playTrial(int16_t moves) {
        GlobalSettings& g = settings();
        // While Practice_Over is 0 the trial counts as the practice trial, number 0. Any other
        // value counts on from the last trial, so three calls in a row after a practice trial give
        // 1, 2 and 3.
        g.Current_Trial = g.Practice_Over == 0 ? 0 : int16_t(g.Current_Trial + 1);
        trials::writeTrialOpening(g.Current_Trial);
        trials::writeEvent("Start_Trial", "1>3: 12 00 00", "nil", "pragmatic", 0, FieldValue(999));
        // m serves as the time and as the move count at once. The count, the last argument of
        // writeMoveGroups, is what decides on a line break after a move.
        for (int16_t m = 1; m <= moves; ++m) {
            trials::writeEvent("Move_to_new_State", "s", "d1 t1 > t3 (1>3) ", "pragmatic", m, FieldValue(1.0f));
            trials::writeMoveGroups("s", "d1 t1 > t3 (1>3) ", "pragmatic", m, m);
        }
        trials::writeEvent("Problem_Solved", "s", "d1 t1 > t3 (1>3) ", "pragmatic", moves, FieldValue(double(moves)));
        TrialResult r;
        r.trial = g.Current_Trial;
        r.discs = g.Current_Trial == 0 ? 2 : 5;
        r.source = 1;
        r.target = 3;
        r.f_dd_l = 0.5;
        r.trialMoves = moves;
        r.pCount = moves;
        // A quarter second is exact in binary, so the written time has a fixed text: 2 moves give
        // 2.25. The explore fields of the result are not set here, and the summary lines show them
        // as 0.
        r.trialTime = moves + 0.25;
        r.pTime = moves + 0.25;
        trials::writeTrialResult(r);
        trials::closeTrialLines();
    }

    // Both writers return an empty text on success and a report otherwise, which becomes the
    // failure message. A failed check leaves this helper alone; the calling test goes on with its
    // next statement.
    void finishRun() {
        const std::string closing = writeClosingRecords();
        QVERIFY2(closing.empty(), closing.c_str());
        const std::string summaries = Write_Summaries();
        QVERIFY2(summaries.empty(), summaries.c_str());
    }

private slots:
    void init() {
        openFolder();
        settings().Sounds_On = -1;
    }
    void cleanup() {
        closeFolder();
        // The list of failures outlives a single test. Without clearing it, the micro file failure
        // that failedWritesAreReportedPerFile provokes could turn up in the closing report of a
        // later test.
        experimentFiles().clearFailures();
    }

    // An empty message stands for accepted entries. The rows also fix which complaint wins when
    // several apply, and which box gets the focus; the general initialization error names no box.
    void initializeChecksItsEntries_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("trials");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("defaults") << "99" << "6" << 1 << "" << "";
        QTest::newRow("no subject") << "" << "6" << 1 << "Please enter a Subject_ID (as Integer)" << "txt_ID";
        QTest::newRow("subject not a number") << "x7" << "6" << 1 << "Error at initialization!" << "";
        // The largest int16 value is 32767, so 40000 is a proper number that still does not fit a
        // subject number.
        QTest::newRow("subject beyond int16") << "40000" << "6" << 1 << "Error at initialization!" << "";
        QTest::newRow("no trials") << "7" << "" << 1 << "Please enter a valid Number_of_Trials (as Integer)"
                                   << "txt_Nr_of_Trials";
        QTest::newRow("trials not a number") << "7" << "six" << 1 << "Error at initialization!" << "";
        QTest::newRow("7 trials") << "7" << "7" << 1 << "Error at initialization!" << "";
        QTest::newRow("negative trials") << "7" << "-1" << 2 << "Error at initialization!" << "";
        // Zero has its own message with the allowed range, while -1 and 7 end in the general
        // error. All three are outside 1 to 6, so the cases can't be folded into one without
        // changing what is shown.
        QTest::newRow("0 trials") << "7" << "0" << 1 << "Please enter a Number_of_Trials from 1 to 6 (as Integer)"
                                  << "txt_Nr_of_Trials";
        QTest::newRow("group ?") << "7" << "3" << 0 << "Please specify the experimental group" << "listGroup";
        // The missing group is reported before the trial count is found too large: with group 1
        // the same 7 gives the general error instead.
        QTest::newRow("7 trials and group ?") << "7" << "7" << 0 << "Please specify the experimental group"
                                              << "listGroup";
    }
    void initializeChecksItsEntries() {
        QFETCH(QString, id);
        QFETCH(QString, trials);
        QFETCH(int, group);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        const InitializeOutcome o = Initialize({id.toStdString(), trials.toStdString(), group});
        QCOMPARE(o.ok, message.isEmpty());
        QCOMPARE(q(o.message), message);
        QCOMPARE(q(o.focus), focus);
        // Just the "defaults" row gets here, which is why the expected feedback can hold its
        // numbers 99, 6 and 1 as fixed text.
        if (o.ok) {
            QCOMPARE(q(o.feedback), QString("Subject_ID = 99;  Nr_of_Trials = 6\r\nGroup = 1\r\nGroup_Device = 1\r\n"
                                             "Group_Instruction = 1."));
            QCOMPARE(q(o.listing).count("\r\n"), 7);
        }
    }

    void groupsGiveTheirConditions() {
        // Row 0 is a filler so that the group number can be the index. Groups 1 and 2 share device
        // 1, groups 3 and 4 device 2, and the instruction alternates: group 3 is device 2 with
        // instruction 1.
        const int expected[5][2] = {{0, 0}, {1, 1}, {1, 2}, {2, 1}, {2, 2}};
        for (int entry = 1; entry <= 4; ++entry) {
            QVERIFY(Initialize({"5", "2", entry}).ok);
            QCOMPARE(int(settings().Group), entry);
            QCOMPARE(int(settings().Group_Device), expected[entry][0]);
            QCOMPARE(int(settings().Group_Instruction), expected[entry][1]);
        }
    }

    void okWritesTheOpeningLines() {
        // The clock has to be set before the run starts, because the opening lines take their
        // date-time from it.
        fakes->clock.date = {2002, 1, 18, 14, 3, 7};
        fixture::startRun("7", "1", 3);
        // Closing first makes sure that everything written has reached the disk before the files
        // are read back.
        experimentFiles().close();
        // The header has one group of 14 trial columns because the run has one trial. The last
        // line ends in a comma without a line break: it stays open, and the answers, trial results
        // and closing fields are added to it as the run goes on.
        QCOMPARE(q(contents(out("Macro.txt"))),
                 QString("\"--new id-->\",7,#2002-01-18 14:03:07#\r\n"
                         "\"[Macro_start]> \",\"ID\",\"Now_Start\",\"Group\",\"Device\",\"Instruct\",\"NrTrials\","
                         "\"[demo]> \",\"Sex\",\"Age\",\"Occu\",\"Field\",\"Year\","
                         "\"Trial_1\",\"discs_1\",\"Source_1\",\"Target_1\",\"f_a_l_1\",\"eSwitch_1\",\"Moves_1\","
                         "\"pMov_1\",\"eMov_1\",\"Time_1\",\"pTime_1\",\"eTime_1\",\"EDrops_1\",\"ELifts_1\","
                         "\" <[Macro_end]\",\"ID_2\",\"Now_End\",\" <[finis]\",\"[finis!]\"\r\n"
                         "\"[Macro_start]> \",7,#2002-01-18 14:03:07#,3,2,1,1,"));
        QCOMPARE(q(contents(out("micro_7.txt"))),
                 QString("\"--new id-->\"\r\n\"[micro_start]>\",#2002-01-18 14:03:07#\r\n"
                         "\"ID\",\"Group\",\"Device\",\"Instruction\",\"Nr_Trials\",\"Sex\",\"Age\",\"Occupation\","
                         "\"Field\",\"Year\",\"Trial\",\"Event\",\"ProbState\",\"LastMove\",\"DevMode\",\"Time\","
                         "\"Duration\",\"[.]\"\r\n"));
        // States and Moves open alike apart from the name in the marker, so one pattern serves
        // both. The marker stands in front of the column names as well as the values, which keeps
        // the two lines in step.
        for (const char* which : {"States", "Moves"}) {
            const QString marker = QString("\"[%1_start]> \"").arg(which);
            QCOMPARE(q(contents(out(std::string(which) + "_7.txt"))),
                     "\"--new id-->\"\r\n" + marker + ",\"ID\",\"Now_Start\",\"Group\",\"Device\",\"Instruct\","
                     "\"NrTrials\"\r\n" + marker + ",7,#2002-01-18 14:03:07#,3,2,1,1\r\n");
        }
    }

    void eventRecordsCarryTheirItems() {
        // The move of subject 7 in group 3, 6 trials, questionnaire not answered.
        fixture::startRun("7", "6", 3);
        GlobalSettings& g = settings();
        // These are the values the record is expected to carry for unanswered questions: 99 for
        // numbers, a question mark for texts. Every event record repeats them, so they must be in
        // place before the first event is written.
        g.Sex = g.Age = g.Year = 99;
        g.Occupation = g.Field = "?";
        g.Current_Trial = 1;
        // The time has more digits than the file keeps: 2.3451 is written as 2.345. The duration
        // is a float, whose nearest value lies slightly above 2.345, and it too must come out as
        // 2.345 without a tail of digits.
        trials::writeEvent("Move_to_new_State", "1>3: 12340 00000 50000", "d5 t1 > t3 (1>3) ", "pragmatic", 2.3451,
                           FieldValue(2.345f));
        trials::writeEvent("Start_Trial", "1>3: 12345 00000 00000", "nil", "pragmatic", 0, FieldValue(999));
        trials::writeEvent("Error_illegal_drop", "1>3: 12340 00000 50000", "d5 t1 > t3 (1>3) ", "pragmatic", 4.5,
                           FieldValue(2.155));
        trials::writeEvent("pragmatic_>_epistemic", "1>3: 12340 00000 50000", "d5 t1 > t3 (1>3) ", "epistemic",
                           6.0005, FieldValue(6.0));
        experimentFiles().close();
        const auto all = lines(contents(out("micro_7.txt")));
        QCOMPARE(int(all.size()), 7);
        QCOMPARE(q(all[3]), QString("7,3,2,1,6,99,99,\"?\",\"?\",99,1,\"Move_to_new_State\",\"1>3: 12340 00000 50000\","
                                    "\"d5 t1 > t3 (1>3) \",\"pragmatic\",2.345,2.345,\"[.]\""));
        QCOMPARE(q(all[4]), QString("7,3,2,1,6,99,99,\"?\",\"?\",99,1,\"Start_Trial\",\"1>3: 12345 00000 00000\","
                                    "\"nil\",\"pragmatic\",0,999,\"[.]\""));
        // Fields 0 to 10 repeat the subject and trial, so the comparison starts at field 11, the
        // event name. The next one starts at field 14, the mode, where the time 6.0005 has become
        // a plain 6.
        QCOMPARE(q(all[5]).section(',', 11), QString("\"Error_illegal_drop\",\"1>3: 12340 00000 50000\","
                                                      "\"d5 t1 > t3 (1>3) \",\"pragmatic\",4.5,2.155,\"[.]\""));
        QCOMPARE(q(all[6]).section(',', 14), QString("\"epistemic\",6,6,\"[.]\""));
    }

    void everyEventOfAGameReachesTheMicroFile() {
        settings().Running_mode = "Experiment";
        fixture::startRun("9", "1", 3);
        Default_Subject_Data();
        Skip_To_Trials();
        // This has to follow Skip_To_Trials, which sets five discs. With two discs the puzzle can
        // be solved in the few moves below.
        settings().nr_discs = "2";
        HanoiGame g;
        // The recorder is attached before the game is started, so that the Start_Trial event is
        // recorded too.
        g.setRecorder(&experimentRecorder());
        g.Form_Load();
        g.New_Game();
        fakes->clock.advance(1);
        g.Tower_Action(3);  // a lift from the empty tower C
        // The disc comes first, then the two towers; disc 2 is the smaller one here. The refused
        // lift just before does not restart the duration: both events at second 1 carry a duration
        // of 1.
        g.Move(2, 1, 2);
        fakes->clock.advance(0.5);
        g.Move(1, 1, 2);  // the larger disc on the smaller
        g.view.text["txtt1"] = "3";
        g.view.text["txtt2"] = "1";
        g.cmdPronto_Click();  // "Pronto" from the empty tower C
        fakes->clock.advance(0.25);
        // Key 16 is SHIFT: holding it switches to explore mode, recorded as epistemic, and
        // releasing it returns to solve mode.
        g.keyDown(16, 1);
        g.Move(2, 2, 3);
        g.keyUp(16, 0);
        fakes->clock.advance(2);
        // Disc 2 was moved to tower 3 while exploring, yet disc 1 may now go there and disc 2
        // leaves from tower 2. Both moves depend on the release of SHIFT putting the discs back
        // where they stood before exploring.
        g.Move(1, 1, 3);
        g.Move(2, 2, 3);  // solved in solve mode
        experimentFiles().close();
        // Header and marker rows are skipped by asking for 18 fields and the subject number in
        // front. Fields 11, 14, 15 and 16 are the event, mode, time and duration.
        std::vector<std::string> got;
        for (const auto& row : datafiles::fileRows(out("micro_9.txt")))
            if (row.size() == 18 && row[0] == "9") got.push_back(row[11] + " " + row[14] + " " + row[15] + " " + row[16]);
        // The switch to explore mode carries the 1.75 seconds since the start, and the switch back
        // 0, as no time passed in between. The solved event's 2 matches the time from that switch
        // at 1.75 to the end at 3.75.
        const std::vector<std::string> expected = {
            "Start_Trial pragmatic 0 999",
            "Error_illegal_lift pragmatic 1 1",
            "Move_to_new_State pragmatic 1 1",
            "Error_illegal_drop pragmatic 1.5 0.5",
            "Error_empty_tower pragmatic 1.5 0",
            "pragmatic_>_epistemic epistemic 1.75 1.75",
            "Move_to_new_State epistemic 1.75 0.25",  // since the refused Pronto
            "epistemic_>_pragmatic pragmatic 1.75 0",
            "Move_to_new_State pragmatic 3.75 2",
            "Move_to_new_State pragmatic 3.75 0",
            "Problem_Solved pragmatic 3.75 2",
        };
        QCOMPARE(got, expected);
    }

    void statesAndMovesLinesBreakEveryFiftyMoves() {
        fixture::startRun("8", "1", 1);
        GlobalSettings& g = settings();
        g.Practice_Over = -1;
        g.Current_Trial = 1;
        trials::writeTrialOpening(1);
        // Moves are written directly rather than through playTrial, so that time and count can be
        // given separately in the explore record that follows.
        for (int16_t m = 1; m <= 120; ++m) trials::writeMoveGroups("S" + std::to_string(m), "M", "pragmatic", m, m);
        // Explore moves while Moves stands at 120 do not break; at 50 they would, each time.
        trials::writeMoveGroups("E", "M", "epistemic", 121, 120);
        trials::closeTrialLines();
        experimentFiles().close();
        const auto all = lines(contents(out("States_8.txt")));
        // Three opening lines are followed by moves 1 to 50, 51 to 100, and 101 to 120 with the
        // explore move. The later pieces begin with a "same trial" marker, and a broken line ends
        // in a written-out [vbCrLf] field before the real break.
        QCOMPARE(int(all.size()), 3 + 3);
        QVERIFY(all[3].starts_with("\"[trial]> \",1,\"S1\",\"pragmatic\",1,\"S2\""));
        QVERIFY(all[3].ends_with("\"S50\",\"pragmatic\",50,\"[vbCrLf]\""));
        QVERIFY(all[4].starts_with("\"[same trial]> \",1,\"S51\","));
        QVERIFY(all[4].ends_with("\"S100\",\"pragmatic\",100,\"[vbCrLf]\""));
        QVERIFY(all[5].ends_with("\"pragmatic\",120,\"E\",\"epistemic\",121,\" <[trial]\""));
        const auto moves = lines(contents(out("Moves_8.txt")));
        QVERIFY(moves[3].ends_with("\"M\",\"pragmatic\",50,\"[vbCrLf]\""));

        // Being a multiple of 50 is not enough: 0 and 300 must not break the line, whereas 50 to
        // 250 do.
        for (int16_t m : {0, 49, 51, 300}) QVERIFY(!exprec::breaksLineAfter(m));
        for (int16_t m : {50, 100, 150, 200, 250}) QVERIFY(exprec::breaksLineAfter(m));
    }

    void macroLineMatchesItsHeaderAndRunsAppend() {
        for (int run = 0; run < 2; ++run) {
            // The first pass leaves this at -1. Set back to 0, it makes the first playTrial of the
            // second pass a practice trial again.
            settings().Practice_Over = 0;
            fixture::startRun("99", "3", 4);
            settings().Sex = 1;
            settings().Age = 30;
            settings().Occupation = "say \"hi\"";
            settings().Field = "x";
            settings().Year = 2;
            // The answers must be set before this record is built, and it must be written before
            // the first main trial, because its six fields stand between the opening fields and
            // Trial_1 on the same line.
            experimentFiles().write(ExperimentFiles::Macro, exprec::demo());
            playTrial(3);
            settings().Practice_Over = -1;
            // Moves of 31, 32 and 33 differ from the practice trial's 3 and from each other, so a
            // result in the wrong column group would be noticed.
            for (int t = 1; t <= 3; ++t) playTrial(int16_t(30 + t));
            finishRun();
        }
        const auto macro = datafiles::fileRows(out("Macro.txt"));
        QCOMPARE(int(macro.size()), 8);  // four lines per run
        for (int run = 0; run < 2; ++run) {
            const auto& header = macro[run * 4 + 1];
            const auto& data = macro[run * 4 + 2];
            // The sum is 7 opening fields, 6 for the answers, 14 for each of 3 trials and 5
            // closing ones, 60 in all. The practice trial has no columns here, so Trial_1 is field
            // 13, Moves_1 is 13 + 6 = 19 and Trial_3 is 13 + 28 = 41.
            QCOMPARE(int(header.size()), 7 + 6 + 3 * 14 + 5);
            QCOMPARE(int(data.size()), int(header.size()));
            QCOMPARE(q(data[10]), QString("say \"hi\""));  // the doubled quote reads back as one
            QCOMPARE(q(data[13]), QString("1"));           // Trial_1
            QCOMPARE(q(data[19]), QString("31"));          // Moves_1
            QCOMPARE(q(data[13 + 28]), QString("3"));      // Trial_3
            QCOMPARE(q(data.back()), QString("[finis!]"));
            QCOMPARE(q(macro[run * 4 + 3][0]), QString("<--end--"));
        }
        const std::string micro = contents(out("micro_99.txt"));
        QCOMPARE(q(micro).count("\"--new id-->\""), 2);
        for (const auto& row : datafiles::fileRows(out("micro_99.txt")))
            if (row.size() > 4) QCOMPARE(int(row.size()), 18);
        // Each run adds a start marker, a header, three trial rows and an end marker, 12 rows for
        // both. The practice trial gets no row.
        QCOMPARE(int(datafiles::fileRows(out("Summary.txt")).size()), 2 * (2 + 3 + 1));
    }

    void summariesHoldOneRowPerTrial() {
        settings().Practice_Over = -1;
        fixture::startRun("12", "6", 1);
        for (int t = 1; t <= 6; ++t) playTrial(int16_t(t));
        finishRun();
        const auto summary = datafiles::fileRows(out("Summary.txt"));
        // One start marker, one header, six trials and one end marker make 9 rows; rows 1 to 7 are
        // the ones with the full 18 fields.
        QCOMPARE(int(summary.size()), 9);
        QCOMPARE(q(summary[0][0]), QString("[Summary_ID_12_START]-->"));
        QCOMPARE(q(summary[8][0]), QString("<--[Summary_ID_12_END]"));
        for (int i = 1; i <= 7; ++i) QCOMPARE(int(summary[i].size()), 18);
        QCOMPARE(q(lines(contents(out("Summary.txt")))[3]),
                 QString("12,1,1,1,6,0,0,\"\",\"\",0,2,2,2,0,2.25,2.25,0,\"[+]\""));
        const auto spss = datafiles::fileRows(out("Sum_SPSS.txt"));
        QCOMPARE(int(spss.size()), 4);
        // Here all trials share one row. Eleven fields come first, the last of them the double bar
        // at 10. Each trial then takes seven values and a single bar, so the first bar is at 11 +
        // 7 = 18; one closing field remains.
        QCOMPARE(int(spss[1].size()), 11 + 6 * 8 + 1);
        QCOMPARE(int(spss[2].size()), 11 + 6 * 8 + 1);
        QCOMPARE(q(spss[1][10]), QString(" || "));
        QCOMPARE(q(spss[1][11]), QString("Trial_1"));
        QCOMPARE(q(spss[1][18]), QString(" | "));
        QCOMPARE(q(spss[3][0]), QString("<--[SumSPSS_ID_12_EOF]"));
        QCOMPARE(q(exprec::dataText()).section("\r\n", 1, 1),
                 QString("12 [1 1 1]  |  1:  moves:  1  (1 + 0)  |  times:  1.25  (1.25 + 0) ."));
    }

    void freeAnswerBlocksAppend() {
        // Group 3 brings instruction 1 into the heading of the block. The run's data files are not
        // opened in this test: the answer goes to a file of its own.
        QVERIFY(Initialize({"5", "2", 3}).ok);
        QVERIFY(writeFreeAnswer("I found \"it\"\r\nuseful").empty());
        QVERIFY(writeFreeAnswer("again").empty());
        const std::string block =
            "\r\n\"---------------------------------------------\"\r\n"
            "\"Free Answer of Subject_ID = 5: [Group = 3, Instruction = 1 ]:  \"\r\n\r\n";
        // Quotes inside the answer are doubled, and its line break is kept as typed. The second
        // answer follows as a complete block with its own heading, leaving the first untouched.
        QCOMPARE(q(contents(out("FreeAnswer_5.txt"))),
                 q(block + "\"I found \"\"it\"\"\r\nuseful\"\r\n\r\n\"+++ finis .\"\r\n"
                           "\"---------------------------------------------\"\r\n\r\n" +
                   block + "\"again\"\r\n\r\n\"+++ finis .\"\r\n\"---------------------------------------------\"\r\n\r\n"));
    }

    void resultsBeyondTheLastTrialStayInTheEventFiles() {
        settings().Practice_Over = -1;
        fixture::startRun("3", "1", 1);
        // The subject's fields belong to the macro line; without them it would be shorter than its
        // header, and the size comparison below would fail for the wrong reason.
        Default_Subject_Data();
        playTrial(4);
        playTrial(5);  // trial 2 of 1, restarted from the menu
        finishRun();
        const auto macro = datafiles::fileRows(out("Macro.txt"));
        QCOMPARE(macro[2].size(), macro[1].size());
        // Size 2 means indexes 0 and 1, enough for one main trial. The extra trial neither
        // enlarges the array nor replaces the 4 moves of trial 1 with its own 5.
        QCOMPARE(int(settings().Total_Moves.size()), 2);
        QCOMPARE(settings().Total_Moves[1], FieldValue(4));
        QCOMPARE(trials::nextStep(), trials::Next::EndForm);
    }

    void remindersBetweenTrials_data() {
        QTest::addColumn<int>("trialCount");
        QTest::addColumn<int>("instruction");
        QTest::addColumn<int>("finished");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // With instruction 2 the wording depends on half the trial count. While fewer trials than
        // that are finished, the text speaks of the LAST half, and from then on of the NEXT trial.
        // For 6 trials it turns at 3; for 5 the half is 2.5, shown as such, so 2 finished trials
        // still give LAST and 3 give NEXT.
        const QString last = "Please remember:\r\nTry to minimize the number of moves on the LAST %1 trials!";
        const QString next = "Please remember:\r\nTry to minimize the moves on the NEXT trial!";
        QTest::newRow("next") << 6 << 1 << 3 << "Loading another puzzle"
                              << "Please remember:\r\nTry to minimize the number of moves on the NEXT trial!";
        QTest::newRow("6 trials, after 2") << 6 << 2 << 2 << "Loading TRIAL 3 of 6" << last.arg("3");
        QTest::newRow("6 trials, after 3") << 6 << 2 << 3 << "Loading TRIAL 4 of 6" << next;
        QTest::newRow("5 trials, after 1") << 5 << 2 << 1 << "Loading TRIAL 2 of 5" << last.arg("2.5");
        QTest::newRow("5 trials, after 2") << 5 << 2 << 2 << "Loading TRIAL 3 of 5" << last.arg("2.5");
        QTest::newRow("5 trials, after 3") << 5 << 2 << 3 << "Loading TRIAL 4 of 5" << next;
        QTest::newRow("unknown") << 5 << 7 << 3 << "" << "Unknown Group_Instruction!";
    }
    void remindersBetweenTrials() {
        QFETCH(int, trialCount);
        QFETCH(int, instruction);
        QFETCH(int, finished);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // The reminder is worked out from these two settings and the number of finished trials, so
        // no run has to be started.
        settings().Nr_of_Trials = int16_t(trialCount);
        settings().Group_Instruction = int16_t(instruction);
        const trials::Reminder r = trials::reminder(int16_t(finished));
        QCOMPARE(q(r.title), title);
        QCOMPARE(q(r.text), text);
    }

    void skipPathAnswersForTheSubject() {
        fixture::startRun("4", "2", 4);
        Default_Subject_Data();
        Skip_To_Trials();
        experimentFiles().close();
        QVERIFY(contents(out("Macro.txt")).ends_with(",4,2,2,2,\"[demo]> \",99,99,\"Programmer\",\"Misanthropology\",99,"));
        QCOMPARE(int(settings().Practice_Over), -1);
        // Trial 0 with the practice marked as over means that the next trial to start is number 1.
        QCOMPARE(int(settings().Current_Trial), 0);
        QCOMPARE(q(settings().nr_discs), QString("5"));
    }

    void ageKeysAreFiltered_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // The full stop acts as a second delete key: "25." loses its 5. In the backspace row
        // below, the second backspace meets an empty text and changes nothing.
        QTest::newRow("digits, full stop removes") << "25." << "2";
        QTest::newRow("letters ignored") << "2a5" << "25";
        QTest::newRow("backspace") << "3\b\b4" << "4";
        QTest::newRow("after the prompt") << "?\b7" << "7";
        // The prompt gives way to the first digit typed: the subject's age, not "?25".
        QTest::newRow("typed over the prompt") << "?25." << "2";
        QTest::newRow("prompt, letter") << "?x" << "?";
    }
    void ageKeysAreFiltered() {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        std::string text;
        for (QChar c : typed) {
            // A question mark in the row is not a key press; it puts the prompt into the box, and
            // the characters after it go through the filter.
            if (c == '?') text = "?";
            else ::ageKeyFilter(text, c.unicode());
        }
        QCOMPARE(q(text), expected);
    }

    void answersAreCheckedInOrder_data() {
        QTest::addColumn<QString>("age");
        QTest::addColumn<int>("sex");
        QTest::addColumn<QString>("occupation");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("message");
        const QString yearQ = "For how many years have you been in this occupation?";
        // Everything is unanswered here and the age is asked for, which fixes it as the first
        // check; gender, occupation, field and year follow. A sex of -1 means nothing chosen,
        // while 0 and 1 both count as answers.
        QTest::newRow("unchanged") << "?" << -1 << OccupationPrompt << FieldPrompt << "?" << "Please enter your age.";
        QTest::newRow("age emptied") << "" << 0 << "a" << "b" << "1" << "Please enter your age.";
        QTest::newRow("age too large") << "99999" << 0 << "a" << "b" << "1" << "Please enter your age.";
        QTest::newRow("no gender") << "25" << -1 << "a" << "b" << "1" << "Please enter your gender.";
        QTest::newRow("no occupation") << "25" << 1 << OccupationPrompt << "b" << "1" << "Please enter your occupation.";
        QTest::newRow("no field") << "25" << 1 << "a" << FieldPrompt << "1"
                                  << "Please enter your field of study/research.";
        QTest::newRow("no year") << "25" << 1 << "a" << "b" << "?" << yearQ;
        QTest::newRow("year not a number") << "25" << 1 << "a" << "b" << "three" << yearQ;
        QTest::newRow("year empty") << "25" << 1 << "a" << "b" << "" << yearQ;
        // Occupation and field are refused just when they still hold their prompt. A text the
        // subject has emptied is accepted, unlike an empty age or year.
        QTest::newRow("all given, empty texts kept") << "25" << 0 << "" << "" << "3" << "";
    }
    void answersAreCheckedInOrder() {
        QFETCH(QString, age);
        QFETCH(int, sex);
        QFETCH(QString, occupation);
        QFETCH(QString, field);
        QFETCH(QString, year);
        QFETCH(QString, message);
        const SubjectEntries e{age.toStdString(), occupation.toStdString(), field.toStdString(), year.toStdString(),
                               sex};
        // No refusal means that the answers are accepted, which the rows express as an empty
        // message.
        const auto refusal = checkAnswers(e);
        QCOMPARE(q(refusal ? refusal->message : ""), message);
    }

    void aBlockedOutputFolderStopsTheStart() {
        // A plain file with the folder's name makes it impossible to create the Output folder.
        QFile blocker(dir->path() + "/Output");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(Initialize({"6", "2", 1}).ok);
        Size_Summary_Arrays();
        const std::string error = Open_Data_Files();
        QVERIFY2(error.find("cannot start") != std::string::npos, error.c_str());
        QVERIFY2(error.find(dir->path().toStdString() + "/Output") != std::string::npos, error.c_str());
        QVERIFY(!experimentFiles().isOpen());
        // A failed start must leave none of the four run files open, so that no record can go into
        // half a set.
        for (auto w : {ExperimentFiles::Macro, ExperimentFiles::Micro, ExperimentFiles::States, ExperimentFiles::Moves})
            QVERIFY(!experimentFiles().file(w).isOpen());
    }

    void aFileThatCannotBeOpenedNamesItself() {
        QVERIFY(QDir(dir->path()).mkpath("Output/States_6.txt"));  // a folder where the file belongs
        QVERIFY(Initialize({"6", "2", 1}).ok);
        const std::string error = Open_Data_Files();
        QVERIFY2(error.find("States_6.txt") != std::string::npos, error.c_str());
        // One file that can't be opened is enough to stop the start, and the macro file must not
        // be left open on its account.
        QVERIFY(!experimentFiles().file(ExperimentFiles::Macro).isOpen());
    }

    void failedWritesAreReportedPerFile() {
        fixture::startRun("6", "1", 1);
        // The micro file goes away under the run: its records fail, the others go on.
        QVERIFY(experimentFiles().file(ExperimentFiles::Micro).close());
        settings().Practice_Over = -1;
        playTrial(2);
        // finishRun is not used here, as it demands an empty report. The report has to name the
        // micro file alone, and the States file must still receive its closing field and line
        // break.
        const std::string report = writeClosingRecords();
        QVERIFY2(report.find("micro_6.txt") != std::string::npos, report.c_str());
        QVERIFY2(report.find("Macro.txt") == std::string::npos, report.c_str());
        QVERIFY(contents(out("States_6.txt")).ends_with("\" <[finis]\"\r\n"));
    }

    void aTornLineFromAKilledRunIsEndedFirst() {
        QVERIFY(QDir(dir->path()).mkpath("Output"));
        // The line stops after a comma without a line break. The temporary stream is closed at the
        // end of this statement, so the text is on disk before the run opens the file.
        std::ofstream(out("Moves_6.txt"), std::ios::binary) << "\"[trial]> \",1,\"d1\",";
        fixture::startRun("6", "1", 1);
        // Just the Moves file needs its line ended. States did not exist before, so it must begin
        // directly with the new id and no empty line.
        QCOMPARE(int(experimentFiles().repaired().size()), 1);
        experimentFiles().close();
        QVERIFY(contents(out("Moves_6.txt")).starts_with("\"[trial]> \",1,\"d1\",\r\n\"--new id-->\"\r\n"));
        QVERIFY(contents(out("States_6.txt")).starts_with("\"--new id-->\"\r\n"));
    }
};

// No application object is created: these tests use files, settings and the game without windows,
// so they need no display.
QTEST_APPLESS_MAIN(TestExperimentRecords)
#include "tst_experiment_records.moc"
