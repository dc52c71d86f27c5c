// A run killed with SIGKILL in the middle of a trial loses nothing it had recorded, and
// the next run with the same subject number starts on lines of its own. The test runs
// itself a second time as the helper that plays the trial without windows
// (--play-trial FOLDER MOVES), kills it once it reports its moves, then plays a whole run
// in the same folder and reads every file back.
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <unistd.h>

#include "base/fakes.h"
#include "base/global_settings.h"
#include "experiment/experiment_end.h"
#include "experiment/experiment_files.h"
#include "experiment/experiment_recorder.h"
#include "experiment/experiment_setup.h"
#include "game/hanoi_game.h"
#include "support/data_files.h"

using datafiles::contents;
using datafiles::Row;

namespace {

std::vector<std::pair<int, int>> solution(int n, int f, int t) {
    std::vector<std::pair<int, int>> out;
    auto go = [&](auto&& self, int k, int a, int b) -> void {
        if (k == 0) return;
        self(self, k - 1, a, 6 - a - b);
        out.push_back({a, b});
        self(self, k - 1, 6 - a - b, b);
    };
    go(go, n, f, t);
    return out;
}

// The skip path of the settings for subject 41, two main trials, then the first trial's
// game, with the experiment's recorder.
void startRun(platform::Fakes& fakes, HanoiGame& g, const std::string& folder) {
    resetSettings();
    fakes.folder.folder = folder;
    settings().Running_mode = "Experiment";
    settings().Sounds_On = 0;
    const InitializeOutcome init = Initialize({"41", "2", 4});
    if (!init.ok) qFatal("%s", init.message.c_str());
    Size_Summary_Arrays();
    const std::string error = Open_Data_Files();
    if (!error.empty()) qFatal("%s", error.c_str());
    Default_Subject_Data();
    Skip_To_Trials();
    g.setRecorder(&experimentRecorder());
    g.Form_Load();
    g.New_Game();
}

void playMoves(platform::Fakes& fakes, HanoiGame& g, int count) {
    const auto moves = solution(g.nrDiscs(), g.sourceTower(), g.targetTower());
    for (int k = 0; k < count && k < int(moves.size()); ++k) {
        fakes.clock.advance(0.5);
        g.Tower_Action(int16_t(moves[k].first));
        g.Tower_Action(int16_t(moves[k].second));
    }
}

// The helper: plays `count` moves of trial 1, says so, and waits to be killed.
int playTrialAndWait(const std::string& folder, int count) {
    platform::Fakes fakes;
    HanoiGame g;
    startRun(fakes, g, folder);
    playMoves(fakes, g, count);
    std::printf("played %d\n", count);
    std::fflush(stdout);
    char c;
    while (::read(STDIN_FILENO, &c, 1) > 0) {}
    return 0;
}

int count(const std::vector<Row>& rows, const std::string& event) {
    int n = 0;
    for (const Row& r : rows)
        if (r.size() == 18 && r[11] == event) ++n;
    return n;
}

}  // namespace

class TestKilledRun : public QObject {
    Q_OBJECT

private slots:
    void aKilledRunLosesNothingAndTheNextStartsOnItsOwnLines() {
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString();
        const std::string out = folder + "/Output/";
        constexpr int Played = 12;

        QProcess helper;
        helper.start(QCoreApplication::applicationFilePath(),
                     {"--play-trial", dir.path(), QString::number(Played)});
        QVERIFY(helper.waitForStarted());
        QByteArray said;
        while (!said.contains('\n') && helper.waitForReadyRead(60000)) said += helper.readAllStandardOutput();
        QCOMPARE(said, QByteArray("played 12\n"));
        helper.kill();  // SIGKILL: no close, no sync, no handler
        QVERIFY(helper.waitForFinished());
        QCOMPARE(helper.exitStatus(), QProcess::CrashExit);

        // Everything recorded before the kill is there.
        bool torn = false;
        const auto micro = datafiles::fileRows(out + "micro_41.txt", &torn);
        QVERIFY(!torn);  // every event line is whole
        QCOMPARE(count(micro, "Start_Trial"), 1);
        QCOMPARE(count(micro, "Move_to_new_State"), Played);
        const auto states = datafiles::fileRows(out + "States_41.txt", &torn);
        QVERIFY(torn);  // the trial's line was still open
        QCOMPARE(int(states.back().size()), 2 + 3 * Played + 1);  // the open line ends with its comma
        QCOMPARE(states.back()[0], std::string("[trial]> "));
        QVERIFY(contents(out + "Macro.txt").ends_with(",\"[demo]> \",99,99,\"Programmer\",\"Misanthropology\",99,"));

        // The next run with the same subject number: a whole run of two trials.
        {
            platform::Fakes fakes;
            HanoiGame g;
            startRun(fakes, g, folder);
            QCOMPARE(int(experimentFiles().repaired().size()), 3);  // macro, states, moves
            for (int trial = 1; trial <= 2; ++trial) {
                playMoves(fakes, g, 31);
                QVERIFY(g.view.isEnabled("cmdNext"));
                QCOMPARE(g.cmdNext_Click(), trial == 1 ? trials::Next::NextTrial : trials::Next::EndForm);
            }
            QVERIFY(writeClosingRecords().empty());
            QVERIFY(Write_Summaries().empty());
        }

        // Every line of both runs reads back; the torn ones are the killed run's last lines.
        const auto macro = datafiles::fileRows(out + "Macro.txt", &torn);
        QVERIFY(!torn);
        QCOMPARE(int(macro.size()), 3 + 4);
        QVERIFY(macro[2].size() < macro[1].size());  // the killed run's data line, cut short
        QCOMPARE(macro[3][0], std::string("--new id-->"));
        QCOMPARE(macro[5].size(), macro[4].size());
        QCOMPARE(macro[6][0], std::string("<--end--"));

        const auto micro2 = datafiles::fileRows(out + "micro_41.txt", &torn);
        QVERIFY(!torn);
        QCOMPARE(count(micro2, "Move_to_new_State"), Played + 62);
        int newIds = 0;
        for (const Row& r : micro2) {
            if (r[0] == "--new id-->") ++newIds;
            QVERIFY(r.size() == 1 || r.size() == 2 || r.size() == 4 || r.size() == 18);
        }
        QCOMPARE(newIds, 2);

        for (const char* name : {"States_41.txt", "Moves_41.txt"}) {
            const auto rows = datafiles::fileRows(out + name, &torn);
            QVERIFY(!torn);
            // Killed run: new id, names, start, its open trial line (closed by the repair).
            QCOMPARE(rows[3][0], std::string("[trial]> "));
            QCOMPARE(rows[3].back(), std::string());
            QCOMPARE(rows[4][0], std::string("--new id-->"));
            QCOMPARE(rows[6][1], std::string("41"));
            // Second run: two trials of 31 moves, one line each, closed by " <[trial]".
            QCOMPARE(int(rows[7].size()), 2 + 3 * 31 + 1);
            QCOMPARE(rows[7].back(), std::string(" <[trial]"));
            QCOMPARE(rows[8].back(), std::string(" <[trial]"));
            QCOMPARE(rows.back().back(), std::string(" <[finis]"));
        }
    }
};

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--play-trial") return playTrialAndWait(argv[2], std::atoi(argv[3]));
    QCoreApplication app(argc, argv);
    TestKilledRun test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killed_run.moc"
