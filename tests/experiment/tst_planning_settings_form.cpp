// Experiment 2's settings window: a refused entry is named and focused and starts nothing;
// the options used last are offered again; Skip instructions goes straight to trial 1.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
#include <memory>

#include "app/shell_test_support.h"
#include "app/shell_windows.h"
#include "base/fakes.h"
#include "base/global_settings.h"
#include "experiment/experiment_files.h"
#include "kit/windows.h"
#include "support/data_files.h"
#include "support/program_folder.h"
#include "windows/frm_experimental_settings_tol.h"
#include "windows/frm_tolv.h"
#include "windows/ui_experiment_windows.h"
#include "windows/ui_london_windows.h"

// Drives the settings window as a user would: entries go into controls looked up by object name,
// Initialize or the skip action is triggered, and the results are read from the controls, the
// recorded dialogs, the global settings and the data folder. Initialize is the gate in these
// tests: it checks the entries, fills the summary and the trial listing, and enables Ok. The tests
// share the program folder and the global settings, so init prepares both before a window is shown
// and cleanup closes the windows before the folder goes.
class TestPlanningSettingsForm : public QObject, fixture::ProgramFolder {
    Q_OBJECT

    QWidget* form() { return windows::find(WindowId::frm_ExperimentalSettings_ToL); }
    // The window is looked up again on each call, so the same line works after the window has been
    // closed and shown anew. It must be open: with no window, form() gives null and the search
    // would go through that null pointer.
    template <class T>
    T* control(const char* name) {
        // findChild searches nested children too and needs both name and type to match, so a right
        // name with the wrong class also gives null.
        T* c = form()->findChild<T*>(name);
        // qFatal ends the whole test program with the missing name, which tells more than a crash
        // on a null pointer in the calling test.
        if (!c) qFatal("no %s", name);
        return c;
    }

private slots:
    // QtTest runs this before each test and each data row. If the copy fails, QVERIFY marks the
    // failure and the test body is not run.
    void init() {
        openFolder();
        QVERIFY(copyInput());
        registerShellWindows();
        registerLondonWindows();
        registerExperimentWindows();
        GlobalSettings& g = settings();
        g.Running_mode = "Experiment";
        g.Experiment = 2;
    }
    void cleanup() {
        shelltest::closeAllWindows();
        closeFolder();
    }

    void aRefusedEntryStartsNothing() {
        windows::show(WindowId::frm_ExperimentalSettings_ToL);
        // 40 lies outside the 1 to 12 that the message below names, and is not the 0 that stands
        // for no practice.
        control<QLineEdit>("txtPractice")->setText("40");
        QTest::mouseClick(control<QPushButton>("cmd_Initialize"), Qt::LeftButton);
        QCOMPARE(fakes->dialogs.lastMessage(),
                 std::string("Please enter the practice problem as a problem number from 1 to 12, or 0 for none."));
        QVERIFY(!control<QPushButton>("cmd_OK")->isEnabled());
        QVERIFY(control<QTextEdit>("txtTrials")->toPlainText().isEmpty());
        // The form's own focusWidget() is asked, not the application's, because it names the
        // chosen child even when the test window is not the active one. The cast gives QCOMPARE
        // two operands of one type.
        QCOMPARE(form()->focusWidget(), static_cast<QWidget*>(control<QLineEdit>("txtPractice")));
        // A missing Output folder shows that no data file was begun, as the files go into that
        // folder.
        QVERIFY(!QDir(dir->path() + "/Output").exists());
    }

    // A refusal after a good Initialize leaves no summary or listing of the earlier entries
    // behind, which would read as the settings Ok would start.
    void aRefusalClearsTheEarlierSummary() {
        windows::show(WindowId::frm_ExperimentalSettings_ToL);
        // Nothing is typed first, so this also requires that the entries the window opens with
        // pass Initialize.
        QTest::mouseClick(control<QPushButton>("cmd_Initialize"), Qt::LeftButton);
        QVERIFY(control<QPushButton>("cmd_OK")->isEnabled());
        QVERIFY(!control<QLabel>("lbl_Feedback")->text().isEmpty());
        QVERIFY(!control<QTextEdit>("txtTrials")->toPlainText().isEmpty());
        // 2.5 is a number but not a whole one, so a check for numeric text alone would let it
        // through.
        control<QLineEdit>("txtTimeLimit")->setText("2.5");
        QTest::mouseClick(control<QPushButton>("cmd_Initialize"), Qt::LeftButton);
        QCOMPARE(fakes->dialogs.lastMessage(), std::string("Please enter the time limit in whole seconds (0 for none)."));
        QVERIFY(!control<QPushButton>("cmd_OK")->isEnabled());
        QCOMPARE(control<QLabel>("lbl_Feedback")->text(), QString());
        QCOMPARE(control<QTextEdit>("txtTrials")->toPlainText(), QString());
    }

    // Initialize's summary stays whole with a long problem-file name and every limit set:
    // no line runs past the label's right edge and the last one, the limits, is in view.
    void theSummaryOfALongFileNameStaysInView_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("usual name") << "Shallice_1982.txt";
        // The long name has no spaces. Word wrap does not split such a word, so a name wider than
        // the label shows up as excess width, not as one more line.
        QTest::newRow("long name") << "Shallice_1982_copy_for_the_second_study_of_planning_in_older_adults_winter_term.txt";
    }
    void theSummaryOfALongFileNameStaysInView() {
        QFETCH(QString, name);
        // The copy lies beside Input, not in it, and is entered with its full path.
        const QString file = dir->path() + "/" + name;
        QVERIFY(QFile::copy(dir->path() + "/Input/Shallice_1982.txt", file));
        windows::show(WindowId::frm_ExperimentalSettings_ToL);
        control<QLineEdit>("txtProblemFile")->setText(file);
        control<QCheckBox>("chkMoveLimit")->setChecked(true);
        control<QLineEdit>("txtMoveExtra")->setText("99");
        // 32767 is the largest 16-bit signed value, so the limits line is tested near its longest.
        control<QLineEdit>("txtTimeLimit")->setText("32767");
        QTest::mouseClick(control<QPushButton>("cmd_Initialize"), Qt::LeftButton);
        QVERIFY(control<QPushButton>("cmd_OK")->isEnabled());
        auto* feedback = control<QLabel>("lbl_Feedback");
        QVERIFY2(feedback->text().contains("Problems: ") && feedback->text().contains("(12 problems)"),
                 qPrintable(feedback->text()));
        QVERIFY(feedback->text().endsWith("Time limit: 32767 s;  Attempts: 1."));
        const QRect inside = feedback->contentsRect();
        // The text is laid out in the label's own width with a height that is practically
        // unlimited. The result is the space the wrapped text needs, which may exceed the label
        // either way.
        const QRect needed = feedback->fontMetrics().boundingRect(QRect(0, 0, inside.width(), 100000),
                                                                  Qt::TextWordWrap, feedback->text());
        QVERIFY2(needed.width() <= inside.width() && needed.height() <= inside.height(),
                 qPrintable(QString("%1 x %2 needed, %3 x %4 shown")
                                .arg(needed.width()).arg(needed.height()).arg(inside.width()).arg(inside.height())));
    }

    void theOptionsUsedLastAreOfferedAgain() {
        windows::show(WindowId::frm_ExperimentalSettings_ToL);
        control<QLineEdit>("txt_ID")->setText("12");
        control<QLineEdit>("txtPractice")->setText("2");
        control<QRadioButton>("optShuffled")->setChecked(true);
        control<QCheckBox>("chkMoveLimit")->setChecked(true);
        control<QLineEdit>("txtMoveExtra")->setText("3");
        control<QLineEdit>("txtTimeLimit")->setText("90");
        // Index 2 is the third entry, which reads "3" when it is checked after reopening.
        control<QComboBox>("comboAttempts")->setCurrentIndex(2);
        QTest::mouseClick(control<QPushButton>("cmd_Initialize"), Qt::LeftButton);
        QVERIFY(control<QPushButton>("cmd_OK")->isEnabled());
        // The practice problem is listed as trial 0, ahead of the main trials.
        QVERIFY(control<QTextEdit>("txtTrials")->toPlainText().startsWith("Trial 0 (practice): problem 2;"));
        form()->close();
        shelltest::closeAllWindows();

        windows::show(WindowId::frm_ExperimentalSettings_ToL);
        QCOMPARE(control<QLineEdit>("txt_ID")->text(), QString("99"));  // a new subject's number is entered anew
        QCOMPARE(control<QLineEdit>("txtPractice")->text(), QString("2"));
        QVERIFY(control<QRadioButton>("optShuffled")->isChecked());
        QVERIFY(control<QCheckBox>("chkMoveLimit")->isChecked());
        QCOMPARE(control<QLineEdit>("txtMoveExtra")->text(), QString("3"));
        QCOMPARE(control<QLineEdit>("txtTimeLimit")->text(), QString("90"));
        QCOMPARE(control<QComboBox>("comboAttempts")->currentText(), QString("3"));
        // Restored options do not count as checked: Initialize has to be clicked again before Ok
        // can start anything.
        QVERIFY(!control<QPushButton>("cmd_OK")->isEnabled());
    }

    // Skip instructions: the fixed answers in the macro line, then main trial 1 at once.
    void skipInstructionsGoesToTrialOne() {
        windows::show(WindowId::frm_ExperimentalSettings_ToL);
        control<QLineEdit>("txt_ID")->setText("5");
        // Initialize is not clicked first, so the action has to prepare the experiment by itself
        // from the entries.
        form()->findChild<QAction*>("mSkipInstructions")->trigger();
        QVERIFY(!form());
        // The cast is unchecked and relies on this id being registered for that class. The null
        // test must stay ahead of trialGame().
        auto* trial = static_cast<frm_ToLV*>(windows::find(WindowId::frm_ToLV));
        QVERIFY(trial && trial->trialGame());
        QCOMPARE(settings().Current_Trial, int16_t(1));
        QCOMPARE(windows::find(WindowId::frm_ToLV_twin)->windowTitle(), QString("Showing goal state 1"));
        const auto rows = datafiles::rows(datafiles::contents(dir->path().toStdString() + "/Output/ToL_Macro.txt"));
        QCOMPARE(int(rows.size()), 3);  // the data line is still open
        // Fields are picked by position, so a column added or removed ahead of one of them shifts
        // the indexes below.
        const datafiles::Row& line = rows[2];
        QCOMPARE(line[0], std::string("[Macro_start]> "));
        QCOMPARE(line[10], std::string("[demo]> "));
        QCOMPARE(line[13], std::string("Programmer"));
        QCOMPARE(line[14], std::string("Misanthropology"));
    }
};

// The tests show real widgets, which need the application object that this macro creates.
QTEST_MAIN(TestPlanningSettingsForm)
#include "tst_planning_settings_form.moc"
