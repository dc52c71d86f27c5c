// A whole experiment through the program's own windows: start menu, settings,
// questionnaire, both instructions, the practice trial and three main trials (two explore
// moves in trial 1), the free answer and Exit. The files it leaves are compared byte for
// byte with a kept set. The clock is the fake one, so every time in the files is set by
// the script; date-times are masked all the same, so only the program's own work counts.
//
// QUARNEL_WRITE_GOLDEN=1 writes the kept set anew from this run.
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>
#include <map>

#include "base/fakes.h"
#include "base/global_settings.h"
#include "experiment/experiment_files.h"
#include "windows/ui_experiment_windows.h"
#include "windows/frm_toh.h"
#include "windows/ui_game_windows.h"
#include "app/shell_test_support.h"
#include "app/shell_windows.h"
#include "kit/windows.h"
#include "support/data_files.h"
#include "support/experiment_run.h"
#include "support/program_folder.h"
#include "support/window_ids.h"

using runsteps::click;
using runsteps::control;

namespace {

const QString Golden = QUARNEL_SOURCE_DIR "/tests/experiment/golden/";
const QStringList Files = {"Macro.txt",   "micro_7.txt",  "States_7.txt",     "Moves_7.txt", "Summary.txt",
                           "Sum_SPSS.txt", "FreeAnswer_7.txt", "events.csv",  "trials.csv"};

// A table's rows as maps from column name to value (the first row names the columns).
std::vector<std::map<std::string, std::string>> named(const std::vector<datafiles::Row>& rows, size_t header = 0) {
    std::vector<std::map<std::string, std::string>> out;
    for (size_t k = header + 1; k < rows.size(); ++k) {
        if (rows[k].size() != rows[header].size()) continue;
        std::map<std::string, std::string> row;
        for (size_t c = 0; c < rows[k].size(); ++c) row[rows[header][c]] = rows[k][c];
        out.push_back(row);
    }
    return out;
}

// Every main trial's row of trials.csv holds what its Macro.txt group and its
// Summary.txt line hold, value for value; the practice trial has a row of its own.
void trialsTableAgreesWithMacroAndSummary(const std::string& output) {
    const auto trials = named(datafiles::fileRows(output + "trials.csv"));
    const auto macroRows = datafiles::fileRows(output + "Macro.txt");
    QCOMPARE(int(macroRows.size()), 4);
    const auto macro = named({macroRows[1], macroRows[2]});
    QCOMPARE(int(macro.size()), 1);
    const auto summary = named(datafiles::fileRows(output + "Summary.txt"), 1);
    QCOMPARE(int(trials.size()), 1 + 3);
    QCOMPARE(trials[0].at("trial"), std::string("0"));
    const std::pair<const char*, const char*> fromMacro[] = {
        {"discs", "discs_"},         {"source", "Source_"},     {"target", "Target_"},
        {"moves", "Moves_"},         {"solve_moves", "pMov_"},  {"explore_moves", "eMov_"},
        {"mode_switches", "eSwitch_"}, {"total_time_s", "Time_"}, {"solve_time_s", "pTime_"},
        {"explore_time_s", "eTime_"}, {"refused_drops", "EDrops_"}, {"refused_lifts", "ELifts_"},
        {"planning_time_s", "f_a_l_"}};
    const std::pair<const char*, const char*> fromSummary[] = {
        {"moves", "Total_Moves(i)"}, {"solve_moves", "p_Moves(i)"}, {"explore_moves", "e_Moves(i)"},
        {"total_time_s", "Total_Time(i)"}, {"solve_time_s", "p_Time(i)"}, {"explore_time_s", "e_Time(i)"}};
    for (int i = 1; i <= 3; ++i) {
        const auto& row = trials[size_t(i)];
        const std::string k = std::to_string(i);
        QCOMPARE(row.at("trial"), macro[0].at("Trial_" + k));
        QCOMPARE(row.at("subject"), macro[0].at("ID"));
        for (auto [column, name] : fromMacro)
            QVERIFY2(std::stod(row.at(column)) == std::stod(macro[0].at(name + k)), column);
        const auto& line = summary[size_t(i - 1)];
        QCOMPARE(line.at("Trial"), row.at("trial"));
        for (auto [column, name] : fromSummary)
            QVERIFY2(std::stod(row.at(column)) == std::stod(line.at(name)), column);
        QCOMPARE(std::stod(row.at("planning_time_s")) + std::stod(row.at("execution_time_s")),
                 std::stod(row.at("total_time_s")));
    }
}

void hanoi(int n, int f, int t, std::vector<std::pair<int, int>>& out) {
    if (n == 0) return;
    hanoi(n - 1, f, 6 - f - t, out);
    out.push_back({f, t});
    hanoi(n - 1, 6 - f - t, t, out);
}

}  // namespace

class TestExperimentRun : public QObject, fixture::ProgramFolder {
    Q_OBJECT

    // A move by the tower clicks, a little later than the last action.
    void towerMove(HanoiGame& g, int f, int t) {
        auto* toh = static_cast<frm_ToH*>(windows::find(WindowId::frm_ToH));
        fakes->clock.advance(0.75);
        toh->run([&] { g.Tower_Action(int16_t(f)); });
        fakes->clock.advance(0.5);
        toh->run([&] { g.Tower_Action(int16_t(t)); });
    }
    void solve(int discs) {
        auto& g = static_cast<frm_ToH*>(windows::find(WindowId::frm_ToH))->game();
        std::vector<std::pair<int, int>> moves;
        hanoi(discs, g.sourceTower(), g.targetTower(), moves);
        for (auto [f, t] : moves) towerMove(g, f, t);
        QVERIFY(control<QPushButton>("frm_ToH", "cmdNext")->isEnabled());
    }
    void readInstructions() { runsteps::readInstructions(*fakes, WindowId::frm_ToH); }

private slots:
    void init() {
        openFolder();
        QVERIFY(copyInput());
        registerShellWindows();
        registerGameWindows();
        registerExperimentWindows();
    }
    void cleanup() {
        shelltest::closeAllWindows();
        closeFolder();
    }

    void aWholeExperimentLeavesTheKeptFiles() {
        runsteps::startFromTheMenu("mStartExperiment1");
        runsteps::throughSettings("7", "3", 3);
        runsteps::answerQuestionnaire("25", 0, "Nurse \"RN\"", "Biology", "3");

        readInstructions();
        solve(2);  // the practice trial
        click("frm_ToH", "cmdNext");
        readInstructions();

        // Trial 1: two explore moves with SHIFT held, then the solution.
        auto* toh = static_cast<frm_ToH*>(windows::find(WindowId::frm_ToH));
        HanoiGame& g = toh->game();
        fakes->clock.advance(1);
        toh->run([&] { g.keyDown(16, 1); });
        towerMove(g, 1, 2);
        towerMove(g, 1, 3);
        fakes->clock.advance(1);
        toh->run([&] { g.keyUp(16, 0); });
        solve(5);
        for (int trial = 2; trial <= 3; ++trial) {
            click("frm_ToH", "cmdNext");
            QCOMPARE(fakes->dialogs.messages.back().title, std::string("Loading another puzzle"));
            solve(5);
        }
        click("frm_ToH", "cmdNext");

        const QString end = "frm_EndExperiment";
        QVERIFY(windows::isOpen(windowId(end)));
        control<QTextEdit>(end, "txtFreeAnswer")->setPlainText("I found that... exploring helped, \"a bit\".\nSecond line.");
        click(end, "cmdFinished");
        // Each trial's path picture, the practice trial's too, shown side by side.
        click(end, "cmdShowPaths");
        auto* pictures = windows::find(WindowId::frm_EndExperiment)->findChild<QWidget*>("frm_PathPictures");
        QVERIFY(pictures && pictures->isVisible());
        for (int k = 0; k <= 3; ++k) {
            const QString file = dir->path() + QString("/Output/paths/7_20020118T140307_trial%1.png").arg(k);
            const QImage picture(file);
            QVERIFY2(picture.width() == 800 && picture.height() == 800, qPrintable(file));
            auto* shown = pictures->findChild<QLabel*>(QString("picPath(%1)").arg(k));
            QVERIFY(shown && shown->pixmap().width() == 400);
        }
        QVERIFY(!pictures->findChild<QLabel*>("picPath(4)"));
        click(end, "cmdExit");
        QVERIFY(!windows::isOpen(windowId(end)));

        // Nothing went wrong on the way: the only boxes were the two reminders.
        QCOMPARE(int(fakes->dialogs.messages.size()), 2);
        const QString output = dir->path() + "/Output/";
        QCOMPARE(QDir(output).entryList(QDir::Files).size(), Files.size());
        runsteps::sameAsKept(output, Golden, Files);
        if (QTest::currentTestFailed()) return;
        trialsTableAgreesWithMacroAndSummary(output.toStdString());
    }
};

QTEST_MAIN(TestExperimentRun)
#include "tst_experiment_run.moc"
