// A whole run of experiment 2 through the program's own windows: start menu, settings
// (practice problem 1, move limit minimum + 2, 20 s per attempt, 2 attempts), the
// questionnaire, both instructions, the practice problem and the eleven other Shallice
// problems by tower clicks: solutions in the minimum, one with two moves too many, a
// refused lift, a disc put back, a drop on a full pole, an attempt that runs out of moves
// and one problem whose both attempts run out of time; then Show Data and Exit. The files
// it leaves are compared byte for byte with a kept set (date-times masked).
//
// QUARNEL_WRITE_GOLDEN=1 writes the kept set anew from this run.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QImage>
#include <QtTest>

#include "app/shell_test_support.h"
#include "app/shell_windows.h"
#include "base/fakes.h"
#include "base/global_settings.h"
#include "experiment/experiment_files.h"
#include "experiment/planning_trial.h"
#include "kit/windows.h"
#include "london/london_trial_game.h"
#include "support/experiment_run.h"
#include "support/program_folder.h"
#include "windows/frm_tolv.h"
#include "windows/ui_experiment_windows.h"
#include "windows/ui_game_windows.h"
#include "windows/ui_london_windows.h"

using runsteps::click;
using runsteps::control;

namespace {

const QString Golden = QUARNEL_SOURCE_DIR "/tests/experiment/golden_tol/";
const QStringList Files = {"ToL_Macro.txt", "ToL_micro_7.txt", "ToL_States_7.txt",
                           "ToL_Moves_7.txt", "ToL_Summary.txt", "ToL_Sum_SPSS.txt", "events.csv", "trials.csv"};

int tower(QChar letter) { return letter.unicode() - 'A' + 1; }

}  // namespace

class TestPlanningRun : public QObject, fixture::ProgramFolder {
    Q_OBJECT

    frm_ToLV* trialWindow() { return static_cast<frm_ToLV*>(windows::find(WindowId::frm_ToLV)); }
    // A press on one tower and a release on the other, a little later than the last action.
    void drag(QChar from, QChar to) {
        frm_ToLV* w = trialWindow();
        LondonTrialGame& g = *w->trialGame();
        fakes->clock.advance(0.5);
        w->run([&] { g.Tower_Action(int16_t(tower(from))); });
        fakes->clock.advance(0.25);
        w->run([&] { g.Tower_Action(int16_t(tower(to))); });
    }
    // "AC AB": the moves of a solution; the trial's planning time first.
    void play(const QString& moves, double planning) {
        fakes->clock.advance(planning);
        for (const QString& m : moves.split(' ', Qt::SkipEmptyParts)) drag(m[0], m[1]);
    }
    void tick(double seconds) {
        fakes->clock.advance(seconds);
        frm_ToLV* w = trialWindow();
        w->run([&] { w->trialGame()->Timer1_Timer(); });
    }
    bool nextEnabled() { return control<QPushButton>(WindowId::frm_ToLV, "cmdNext")->isEnabled(); }
    void next() {
        QVERIFY(nextEnabled());
        click(WindowId::frm_ToLV, "cmdNext");
    }
    void readInstructions() { runsteps::readInstructions(*fakes, WindowId::frm_ToLV); }
    QString goalCaption() { return windows::find(WindowId::frm_ToLV_twin)->windowTitle(); }

private slots:
    void init() {
        openFolder();
        QVERIFY(copyInput());
        registerShellWindows();
        registerGameWindows();
        registerLondonWindows();
        registerExperimentWindows();
    }
    void cleanup() {
        shelltest::closeAllWindows();
        closeFolder();
    }

    void aWholeRunLeavesTheKeptFiles() {
        runsteps::startFromTheMenu("mStartExperiment2");

        const WindowId form = WindowId::frm_ExperimentalSettings_ToL;
        QCOMPARE(control<QLineEdit>(form, "txtProblemFile")->text(), dir->path() + "/Input/Shallice_1982.txt");
        control<QLineEdit>(form, "txt_ID")->setText("7");
        control<QLineEdit>(form, "txtPractice")->setText("1");
        control<QCheckBox>(form, "chkMoveLimit")->setChecked(true);
        control<QLineEdit>(form, "txtMoveExtra")->setText("2");
        control<QLineEdit>(form, "txtTimeLimit")->setText("20");
        control<QComboBox>(form, "comboAttempts")->setCurrentIndex(1);
        click(form, "cmd_Initialize");
        QVERIFY(control<QPushButton>(form, "cmd_OK")->isEnabled());
        click(form, "cmd_OK");

        runsteps::answerQuestionnaire("31", 1, "Postgraduate Student", "Psychology", "2");

        // The practice problem, then the instruction of the main trials.
        QVERIFY(control<QTextEdit>(WindowId::frm_Instructions, "txtInstruction")
                    ->toPlainText()
                    .contains("Each attempt at a problem may take at most 20 seconds."));
        readInstructions();
        QCOMPARE(goalCaption(), QString("Showing goal state 1"));
        play("AC AB", 4.5);
        next();
        readInstructions();

        // Trial 1, problem 2: in the minimum.
        QCOMPARE(goalCaption(), QString("Showing goal state 2"));
        play("BC AB", 6.25);
        next();
        // Trial 2, problem 3: a press and release on the empty tower C, a disc put back.
        fakes->clock.advance(2);
        drag('C', 'C');
        drag('A', 'A');
        play("AC BA CB", 1);
        next();
        // Trial 3, problem 4: a drop on the full tower C.
        play("BC", 3);
        drag('A', 'C');
        play("AB CB", 0);
        next();
        // Trial 4, problem 5: six moves without the goal use up minimum + 2; the second attempt solves.
        play("AC CA AC CA AC CA", 2);
        QCOMPARE(fakes->dialogs.lastMessage(), std::string(planning::MovesUsedUpText));
        QVERIFY(!nextEnabled());
        play("AB AC BA CA", 3);
        next();
        // Trial 5, problem 6: both attempts run out of time.
        play("BC", 5);
        tick(16);
        QCOMPARE(fakes->dialogs.lastMessage(), std::string(planning::TimeUpText));
        QVERIFY(!nextEnabled());
        tick(20.5);
        QVERIFY(nextEnabled());
        next();
        // Trial 6, problem 7: two moves more than the minimum.
        play("AC CA AB AC BA BA", 2.5);
        next();
        // Trials 7 to 11, problems 8 to 12: in the minimum.
        for (const char* solution : {"BC AB CB AC", "AB AC BA CA BA", "AB AC BA BA CA", "BC AB AB CA BA",
                                        "BC AB AB CA BC"}) {
            play(solution, 3);
            next();
        }

        const WindowId end = WindowId::frm_EndExperiment;
        QVERIFY(windows::isOpen(end));
        QVERIFY(!windows::isOpen(WindowId::frm_ToLV) && !windows::isOpen(WindowId::frm_ToLV_twin));
        // No explore mode, so no question about it.
        QVERIFY(control<QWidget>(end, "frameFreeAnswer")->isHidden());
        click(end, "cmdShowData");
        const QString shown = control<QLabel>(end, "lblData")->text();
        QVERIFY2(shown.endsWith("Total score:  29 of 33 ."), qPrintable(shown));
        click(end, "cmdExit");

        // The only boxes were the three limit messages.
        QCOMPARE(int(fakes->dialogs.messages.size()), 3);
        const QString output = dir->path() + "/Output/";
        // Experiment 2's own files beside the two tables both experiments share; none of
        // experiment 1's files.
        const QStringList made = QDir(output).entryList(QDir::Files);
        QSet<QString> expected(Files.begin(), Files.end());
        expected << "events.csv" << "trials.csv";
        QCOMPARE(QSet<QString>(made.begin(), made.end()), expected);
        runsteps::sameAsKept(output, Golden, Files);
        if (QTest::currentTestFailed()) return;
        // A picture of each trial's path, the practice trial's too.
        for (int k = 0; k <= 11; ++k) {
            const QImage picture(output + QString("paths/7_20020118T140307_trial%1.png").arg(k));
            QVERIFY2(picture.width() == 800, qPrintable(QString::number(k)));
        }
    }
};

QTEST_MAIN(TestPlanningRun)
#include "tst_planning_run.moc"
