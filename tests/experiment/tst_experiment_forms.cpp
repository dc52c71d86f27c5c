// The experiment's forms through their controls: settings, questionnaire, instructions
// and the end form, with the platform fakes and a program folder of the test's own.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "base/fakes.h"
#include "base/global_settings.h"
#include "experiment/experiment_files.h"
#include "experiment/experiment_setup.h"
#include "windows/ui_experiment_windows.h"
#include "app/shell_test_support.h"
#include "kit/windows.h"
#include "support/data_files.h"
#include "support/experiment_run.h"
#include "support/program_folder.h"
#include "support/window_ids.h"

using datafiles::contents;

// Operates the experiment's windows by object name, as a subject or experimenter would, and checks
// what follows: the shown text, the shared settings, the data files and the window that opens
// next. Each test gets a fresh program folder from init and gives it up in cleanup. Tests of later
// windows mostly go through the settings window first, because that fills the settings and opens
// the data files the later windows write to. Messages, questions and sounds are read back from the
// fakes. The function declared here injects key events at window level and can mark them as
// repeats of a held key.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text, bool autorep, ushort count);

namespace {

// Gives null both when the window is not found and when it has no child of type T with that name.
// The default type matches any widget, which is enough for comparing the focus.
template <class T = QWidget>
T* control(const QString& window, const QString& name) {
    QWidget* w = windows::find(windowId(window));
    return w ? w->findChild<T*>(name) : nullptr;
}

// A failed check in this helper marks the test as failed but returns only from the helper, so the
// calling test runs on. A click on a disabled button is delivered and has no effect, which the
// instructions test makes use of.
void click(const QString& window, const QString& name) {
    auto* b = control<QPushButton>(window, name);
    QVERIFY2(b, qPrintable(name));
    QTest::mouseClick(b, Qt::LeftButton);
}

// As the window system's close button or Alt+F4 does it: a spontaneous close event.
void closeByTheWindowSystem(QWidget* w) {
    QCloseEvent close;
    // Qt keeps this flag protected; QtTest's helper class can set it. Without it the event would
    // look like a close() from the program itself, and the windows could not tell the two apart.
    QSpontaneKeyEvent::setSpontaneous(&close);
    // The event goes to the native window handle, as a real one would, and reaches the widget from
    // there.
    QCoreApplication::sendEvent(w->windowHandle(), &close);
    // A window deleted with deleteLater would otherwise live until control returns to the event
    // loop. Flushing these deletions lets the caller see at once whether the window is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Fires a menu command without opening its menu. The window has to be open, because the result of
// the search is used directly.
void trigger(const QString& window, const QString& name) {
    auto* a = windows::find(windowId(window))->findChild<QAction*>(name);
    QVERIFY2(a, qPrintable(name));
    a->trigger();
}

// Tries the control types in turn and returns the text of the first match. A name that is not
// found yields a "<no ...>" text, so a failing comparison shows which control was missing.
QString text(const QString& window, const QString& name) {
    if (auto* l = control<QLabel>(window, name)) return l->text();
    if (auto* e = control<QLineEdit>(window, name)) return e->text();
    if (auto* t = control<QTextEdit>(window, name)) return t->toPlainText();
    if (auto* c = control<QComboBox>(window, name)) return c->currentText();
    return "<no " + name + ">";
}

}  // namespace

// QObject has to stay the first base class, as moc requires. Only the private slots are run as
// tests; the helpers above them are not slots and so are never taken for one.
class TestExperimentForms : public QObject, fixture::ProgramFolder {
    Q_OBJECT

    QString lastMessage() const { return QString::fromStdString(fakes->dialogs.lastMessage()); }

    // Settings as the experimenter leaves them after Initialize and Ok.
    void throughSettings(const char* id, const char* trials, int group) {
        // The window must be on screen before the shared steps can fill in its fields and press
        // its buttons.
        windows::show(WindowId::frm_ExperimentalSettings);
        runsteps::throughSettings(id, trials, group);
    }

private slots:
    // Runs before each test and each data row. If the inputs cannot be copied, the check fails
    // here and QtTest skips the test itself.
    void init() {
        openFolder();
        QVERIFY(copyInput());
        GlobalSettings& g = settings();
        g.Running_mode = "Experiment";
        g.Sounds_On = -1;
        registerExperimentWindows();
        // These windows belong to other parts of the program. Simple substitutes are registered so
        // that a test can see them open or close without running the trials.
        for (WindowId standIn : {WindowId::frm_ToH, WindowId::frm_SelectTowers, WindowId::frm_Background})
            shelltest::registerStandIn(standIn);
    }
    // Runs after a failed test as well. The windows go before the folder they may still use, and
    // the failures noted by the shared file set are cleared so that a test which provokes lost
    // records does not burden the next one.
    void cleanup() {
        shelltest::closeAllWindows();
        closeFolder();
        experimentFiles().clearFailures();
    }

    void settingsOpenWithTheirDefaults() {
        windows::show(WindowId::frm_ExperimentalSettings);
        const QString w = "frm_ExperimentalSettings";
        QCOMPARE(windows::find(windowId(w))->windowTitle(), QString("Experimental settings"));
        QVERIFY(!control<QPushButton>(w, "cmd_OK")->isEnabled());
        QCOMPARE(text(w, "txt_ID"), QString("99"));
        QCOMPARE(text(w, "txt_Nr_of_Trials"), QString("6"));
        QCOMPARE(text(w, "lbl_Feedback"), QString());
        auto* list = control<QListWidget>(w, "listGroup");
        QCOMPARE(list->count(), 5);
        // Row and group number agree: row 1 is selected at the start and Initialize reports Group
        // = 1, just as the text of row 3 begins with "3:".
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(list->item(3)->text(), QString("3: pragmatic + epistemic | minimize next"));

        // Ok is shut until Initialize has accepted the entries, so the checks before and after
        // this click belong together.
        click(w, "cmd_Initialize");
        QCOMPARE(text(w, "lbl_Feedback"),
                 QString("Subject_ID = 99;  Nr_of_Trials = 6\r\nGroup = 1\r\nGroup_Device = 1\r\nGroup_Instruction = 1."));
        QVERIFY(text(w, "lbl_Towers").startsWith("\r\nTrial 0: Source = 3; Target = 2; Help = 1."));
        QVERIFY(control<QPushButton>(w, "cmd_OK")->isEnabled());
        QVERIFY(fakes->dialogs.messages.empty());
    }

    // An empty focus column means that the focus is not checked. The two bad trial counts take
    // different paths: 0 names the field to correct and moves the focus there, while 7, above the
    // limit of 6, ends in the general error.
    void refusedEntriesKeepOkShut_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("trials");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("7 trials") << "99" << "7" << "Error at initialization!" << "";
        QTest::newRow("0 trials") << "99" << "0" << "Please enter a Number_of_Trials from 1 to 6 (as Integer)"
                                  << "txt_Nr_of_Trials";
        QTest::newRow("no subject") << "" << "6" << "Please enter a Subject_ID (as Integer)" << "txt_ID";
        // 99999 is a whole number but exceeds 32767, the largest int16_t, so it is refused at
        // initialization and not as a missing entry.
        QTest::newRow("subject beyond int16") << "99999" << "6" << "Error at initialization!" << "";
    }
    void refusedEntriesKeepOkShut() {
        QFETCH(QString, id);
        QFETCH(QString, trials);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        const QString w = "frm_ExperimentalSettings";
        // The focus check below needs an active window, since QApplication::focusWidget() is null
        // without one.
        QWidget* window = shelltest::showActive(windowId(w));
        control<QLineEdit>(w, "txt_ID")->setText(id);
        control<QLineEdit>(w, "txt_Nr_of_Trials")->setText(trials);
        // Quick defaults stops where Initialize stops: no files, the window stays.
        trigger(w, "mQuickDefaults");
        QCOMPARE(lastMessage(), message);
        QVERIFY(!control<QPushButton>(w, "cmd_OK")->isEnabled());
        if (!focus.isEmpty()) QCOMPARE(QApplication::focusWidget(), control(w, focus));
        trigger(w, "mSkipInstructions");
        // Both commands were refused with one message each, so the second attempt neither stayed
        // silent nor reported twice.
        QCOMPARE(int(fakes->dialogs.messages.size()), 2);
        QVERIFY(windows::isOpen(windowId(w)));
        QVERIFY(!windows::isOpen(WindowId::frm_SubjectData) && !windows::isOpen(WindowId::frm_ToH));
        // Even the folder must be absent: the entries are checked before anything is created on
        // disk.
        QVERIFY(!QDir(dir->path() + "/Output").exists());
        Q_UNUSED(window);
    }

    void aHeldShortcutKeyDoesNotRepeatACommand() {
        QWidget* w = shelltest::showActive(WindowId::frm_ExperimentalSettings);
        // The repeated keys are sent to the native window, so that they pass through Qt's shortcut
        // handling and do not go straight to a widget.
        QVERIFY(w && w->windowHandle());
        // The repeats of a Ctrl+Q held since the start menu's Quick defaults.
        for (int k = 0; k < 3; ++k)
            qt_handleKeyEvent(w->windowHandle(), QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier, QString(), true);
        QVERIFY(windows::isOpen(WindowId::frm_ExperimentalSettings));
        // A single repeat taken for a command would have started the run and left an Output folder
        // behind.
        QVERIFY(!QDir(dir->path() + "/Output").exists());
        QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);  // a press of its own counts
        QVERIFY(windows::isOpen(WindowId::frm_SubjectData));
    }

    void okOpensTheDataFilesAndTheQuestionnaire() {
        throughSettings("21", "2", 3);
        QVERIFY(!windows::isOpen(WindowId::frm_ExperimentalSettings));
        QVERIFY(windows::isOpen(WindowId::frm_SubjectData));
        QVERIFY(experimentFiles().isOpen());
        // The subject number 21 is part of three of the names. Macro.txt carries none, so its name
        // is the same for every subject.
        for (const char* f : {"Macro.txt", "micro_21.txt", "States_21.txt", "Moves_21.txt"})
            QVERIFY2(QFile::exists(QString::fromStdString(out(f))), f);
        // Two trials give three entries, one more than the number of trials.
        QCOMPARE(int(settings().Total_Moves.size()), 3);
    }

    void aBlockedOutputKeepsTheSettingsWindow() {
        // A plain file that bears the folder's name keeps the Output folder from being created,
        // whatever rights the test runs with.
        QFile blocker(dir->path() + "/Output");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        throughSettings("21", "2", 3);
        QVERIFY(windows::isOpen(WindowId::frm_ExperimentalSettings));
        QVERIFY(!windows::isOpen(WindowId::frm_SubjectData));
        // The message has to name the path, so that the experimenter can find what stands in the
        // way.
        QVERIFY2(lastMessage().contains("cannot start") && lastMessage().contains(dir->path() + "/Output"),
                 qPrintable(lastMessage()));
    }

    // Where the program folder may not be written, the data go to the user's data folder,
    // with the user's copy of the inputs; both forms name the folder the data go to.
    void theFormsSayWhereTheDataOfTheRunGo_data() {
        QTest::addColumn<bool>("programWritable");
        QTest::newRow("program folder writable") << true;
        QTest::newRow("program folder read-only") << false;
    }
    void theFormsSayWhereTheDataOfTheRunGo() {
        QFETCH(bool, programWritable);
        QTemporaryDir home;
        // A name longer than the forms are wide: the line still shows it whole.
        const QString data = home.path() + "/.local/share/Quarnel";
        fakes->folder.data = data.toStdString();
        // Only the fake reports the folder as read-only; on disk it can still be written. An
        // Output folder made there by mistake would therefore really appear and be caught below.
        if (!programWritable) fakes->folder.readOnly.push_back(fakes->folder.folder);
        const QString output = (programWritable ? dir->path() : data) + "/Output";
        // Two things are needed for a whole line: the label is at least as wide as its text asks
        // for, and its lower right corner, mapped to window coordinates, lies inside the window.
        auto shownWhole = [](const QString& window) {
            auto* line = control<QLabel>(window, "lbl_DataFolder");
            return line->width() >= line->sizeHint().width() &&
                   windows::find(windowId(window))->rect().contains(line->mapTo(windows::find(windowId(window)), line->rect().bottomRight()));
        };
        const QString line = "The data of this run are written to " + output;
        windows::show(WindowId::frm_ExperimentalSettings);
        QCOMPARE(text("frm_ExperimentalSettings", "lbl_DataFolder"), line);
        QVERIFY(shownWhole("frm_ExperimentalSettings"));
        throughSettings("24", "1", 3);
        QVERIFY(windows::isOpen(WindowId::frm_SubjectData));
        QVERIFY(QFile::exists(output + "/Macro.txt"));
        QCOMPARE(QFile::exists(dir->path() + "/Output"), programWritable);
        // The questionnaire is closed unanswered, so default answers are filled in before the end
        // form writes its summary.
        windows::close(WindowId::frm_SubjectData);
        Default_Subject_Data();
        windows::show(WindowId::frm_EndExperiment);
        QCOMPARE(text("frm_EndExperiment", "lbl_DataFolder"), line);
        QVERIFY(shownWhole("frm_EndExperiment"));
        QVERIFY(text("frm_EndExperiment", "txtDebriefing").size() > 20);
        // The inputs are copied to the user's folder only when the program folder cannot be used.
        // In the other case no such copy may appear.
        QCOMPARE(QFile::exists(data + "/Input/debriefing.txt"), !programWritable);
        QVERIFY(QFile::exists(output + "/Summary.txt"));
    }

    // A data folder whose line is wider than the screen: the form grows to the screen's
    // width at most, the line takes the lines it needs, and the form stays on the screen.
    void aDataFolderWiderThanTheScreenIsShownWholeOnIt_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("above");
        QTest::newRow("experiment 1") << "frm_ExperimentalSettings" << "cmd_OK";
        QTest::newRow("experiment 2") << "frm_ExperimentalSettings_ToL" << "cmd_OK";
        QTest::newRow("end form") << "frm_EndExperiment" << "cmdExit";
    }
    void aDataFolderWiderThanTheScreenIsShownWholeOnIt() {
        QFETCH(QString, window);
        QFETCH(QString, above);
        QTemporaryDir home;
        // Six nested folders of 53 characters, each with its slash, add 324 characters to the
        // path. Nesting keeps every single name well below the usual limit of 255.
        const QString data =
            home.path() + QString("/a_rather_long_folder_name_for_the_laboratory_computer").repeated(6) + "/Quarnel";
        fakes->folder.data = data.toStdString();
        fakes->folder.readOnly.push_back(fakes->folder.folder);
        // The end form is opened here without a run before it, so the output folder and the
        // subject's answers, which a run would have set, are put in place by hand. The settings
        // windows work out the folder themselves.
        if (window == "frm_EndExperiment") {
            settings().Output_Folder = (data + "/Output/").toStdString();
            Default_Subject_Data();
        }
        QWidget* form = windows::show(windowId(window));
        QVERIFY(form);
        // Layout changes are posted and not carried out at once. Without this flush the geometry
        // read below could be that of the form before it grew.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        auto* line = control<QLabel>(window, "lbl_DataFolder");
        QVERIFY2(line->text().startsWith("The data of this run are written to " + data + "/Output"), qPrintable(line->text()));
        const QRect screen = form->screen()->availableGeometry();
        // Guards the test itself: on a screen wide enough for the whole line, nothing would have
        // to wrap and the checks below would prove nothing.
        QVERIFY2(line->fontMetrics().horizontalAdvance(line->text()) > screen.width(), "the line fits the screen");
        // Computes the space the wrapped text needs at the label's present width, with a height
        // too large to matter. Word wrap does not split a long word, so a path without a break
        // shows up as a needed width greater than the label's.
        const QRect needed = line->fontMetrics().boundingRect(QRect(0, 0, line->contentsRect().width(), 100000),
                                                              Qt::TextWordWrap, line->text());
        QVERIFY2(needed.width() <= line->contentsRect().width() && needed.height() <= line->contentsRect().height(),
                 qPrintable(QString("%1 x %2 needed, %3 x %4 shown")
                                .arg(needed.width()).arg(needed.height())
                                .arg(line->contentsRect().width()).arg(line->contentsRect().height())));
        const QRect placed(line->mapTo(form, QPoint()), line->size());
        QVERIFY2(form->rect().contains(placed),
                 qPrintable(QString("line at %1,%2 %3 x %4 in a form of %5 x %6")
                                .arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())
                                .arg(form->width()).arg(form->height())));
        // The frame geometry includes the title bar and borders, so these have to fit on the
        // screen as well.
        QVERIFY2(screen.contains(form->frameGeometry()),
                 qPrintable(QString("form at %1,%2 %3 x %4 on a screen of %5 x %6")
                                .arg(form->frameGeometry().x()).arg(form->frameGeometry().y())
                                .arg(form->frameGeometry().width()).arg(form->frameGeometry().height())
                                .arg(screen.width()).arg(screen.height())));
        // The form's own controls keep their places: the line grew below them.
        QWidget* button = control(window, above);
        // The point at the button's full height is its lower edge. The line's upper edge may touch
        // it but not lie above it.
        QVERIFY(line->mapTo(form, QPoint()).y() >= button->mapTo(form, QPoint(0, button->height())).y());
    }

    void skipInstructionsGoesStraightToTheTrials() {
        windows::show(WindowId::frm_ExperimentalSettings);
        control<QLineEdit>("frm_ExperimentalSettings", "txt_ID")->setText("5");
        trigger("frm_ExperimentalSettings", "mSkipInstructions");
        QVERIFY(windows::isOpen(WindowId::frm_ToH));
        QVERIFY(!windows::isOpen(WindowId::frm_ExperimentalSettings));
        // Skipping the instructions selects group 4, although the list opens on group 1, and marks
        // the practice as over, so the run begins with the main trials.
        QCOMPARE(int(settings().Group), 4);
        QCOMPARE(int(settings().Practice_Over), -1);
        // Closing the files brings the last records to disk before the file is read back. The
        // tests below do the same.
        experimentFiles().close();
        QVERIFY(contents(out("Macro.txt"))
                    .ends_with(",6,\"[demo]> \",99,99,\"Programmer\",\"Misanthropology\",99,"));
    }

    void questionnaireChecksAndStoresTheAnswers() {
        // The questionnaire's answers are appended to Macro.txt, so the data files must be open
        // before it is shown.
        throughSettings("22", "1", 1);
        const QString w = "frm_SubjectData";
        QWidget* window = shelltest::showActive(windowId(w));
        QCOMPARE(window->windowTitle(), QString("Subject data"));
        QCOMPARE(fakes->sound.last(), std::string("goin.wav"));
        // Nothing has been answered yet. Age is the first answer to be missed, and the focus moves
        // to its box.
        click(w, "cmdOK");
        QCOMPARE(lastMessage(), QString("Please enter your age."));
        QCOMPARE(QApplication::focusWidget(), control(w, "comboAge"));

        auto* age = control<QComboBox>(w, "comboAge");
        age->setFocus();
        // Typed keys reach the box that has the focus (the combo box, which hands them to its
        // line edit) as well as, from code, the line edit itself: both are filtered.
        for (QWidget* target : {static_cast<QWidget*>(age), static_cast<QWidget*>(age->lineEdit())}) {
            age->setEditText("?");
            QTest::keyClicks(target, "2x5.");
            QCOMPARE(age->currentText(), QString("2"));  // the first digit replaced the prompt "?"; "." removed 5
            // Only the "2" is left, so the first Backspace empties the box and the second finds
            // nothing to delete. The box has to stay empty and must not return to the prompt.
            QTest::keyClick(target, Qt::Key_Backspace);
            QTest::keyClick(target, Qt::Key_Backspace);
            QCOMPARE(age->currentText(), QString());
        }
        control<QRadioButton>(w, "optSex(0)")->setChecked(true);
        // The quotation marks are there for the file check at the end: inside a quoted field each
        // one is written twice.
        control<QComboBox>(w, "comboOccupation")->setEditText("Clerk \"senior\"");
        control<QComboBox>(w, "comboField")->setEditText("Law");
        control<QComboBox>(w, "comboYear")->setEditText("3");
        click(w, "cmdOK");  // an emptied age box
        QCOMPARE(lastMessage(), QString("Please enter your age."));
        // The refused answer has left Age at 99, the number that the quick defaults record as
        // well.
        QCOMPARE(int(settings().Age), 99);
        QTest::keyClicks(age->lineEdit(), "25");
        // The years must be given in digits. A word is refused with the question for that field,
        // which also shows that the age was accepted this time.
        control<QComboBox>(w, "comboYear")->setEditText("three");
        click(w, "cmdOK");
        QCOMPARE(lastMessage(), QString("For how many years have you been in this occupation?"));
        control<QComboBox>(w, "comboYear")->setEditText("3");
        click(w, "cmdOK");
        QVERIFY(!windows::isOpen(windowId(w)));
        QVERIFY(windows::isOpen(WindowId::frm_Instructions));
        // Choosing optSex(0) stores 0, the number in its name, and the record below begins with
        // it.
        QCOMPARE(int(settings().Sex), 0);
        QCOMPARE(int(settings().Age), 25);
        experimentFiles().close();
        QVERIFY(contents(out("Macro.txt")).ends_with(",\"[demo]> \",0,25,\"Clerk \"\"senior\"\"\",\"Law\",3,"));
    }

    void questionnaireQuickDefaults() {
        throughSettings("23", "1", 2);
        trigger("frm_SubjectData", "mQuickDefaults");
        QVERIFY(windows::isOpen(WindowId::frm_Instructions));
        experimentFiles().close();
        // These answers differ from those recorded when the instructions are skipped: here the
        // record has 1, "Philanthropy" and 33, there 99, "Misanthropology" and 99.
        QVERIFY(contents(out("Macro.txt")).ends_with(",\"[demo]> \",1,99,\"Programmer\",\"Philanthropy\",33,"));
    }

    void instructionsFollowThePhase_data() {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("practiceOver");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("discs");
        QTest::newRow("group 3 before practice") << 3 << 0 << "ToH_pragmatic_epistemic.txt" << "2";
        QTest::newRow("group 1 before practice") << 1 << 0 << "ToH_pragmatic_only.txt" << "2";
        QTest::newRow("group 3 before main trials") << 3 << -1 << "ToH_minimize_each_trial.txt" << "5";
        QTest::newRow("group 4 before main trials") << 4 << -1 << "ToH_minimize_last_3_trials.txt" << "5";
    }
    void instructionsFollowThePhase() {
        QFETCH(int, group);
        QFETCH(int, practiceOver);
        QFETCH(QString, file);
        QFETCH(QString, discs);
        // The settings are filled without the settings window, so no data files are opened in this
        // test.
        QVERIFY(Initialize({"9", "2", group}).ok);
        // The phase has to be set before the window is shown, because the window picks its text
        // while it opens.
        settings().Practice_Over = int16_t(practiceOver);
        const QString w = "frm_Instructions";
        windows::show(windowId(w));
        QFile expected(dir->path() + "/Input/" + file);
        QVERIFY(expected.open(QIODevice::ReadOnly));
        // A text edit returns its lines with a plain \n, so the \r\n of the file is converted
        // first. Blank space at either end is ignored.
        QCOMPARE(text(w, "txtInstruction").trimmed(), QString::fromLatin1(expected.readAll()).replace("\r\n", "\n").trimmed());
        QVERIFY(!control<QLabel>(w, "lblCurrentInstructionFile")->isVisible());
        QCOMPARE(fakes->sound.last(), std::string("goin.wav"));
        QVERIFY(!control<QPushButton>(w, "cmdNext")->isEnabled());
        // The button is still disabled. A click on it must not carry the subject past the
        // instructions before Ok has been pressed.
        click(w, "cmdNext");
        QVERIFY(windows::isOpen(windowId(w)));
        click(w, "cmdOK");
        // OK gave ">>" the focus; the subject goes on with Enter.
        QWidget* focus = windows::find(windowId(w))->focusWidget();
        QCOMPARE(focus, control(w, "cmdNext"));
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);  // a repeat of a held key
        // A subject who still holds Enter down must not leave the page unread. Only the fresh
        // press below moves on.
        QCoreApplication::sendEvent(focus, &held);
        QVERIFY(windows::isOpen(windowId(w)));
        QTest::keyClick(focus, Qt::Key_Return);
        QVERIFY(!windows::isOpen(windowId(w)));
        QVERIFY(windows::isOpen(WindowId::frm_ToH));
        QCOMPARE(QString::fromStdString(settings().nr_discs), discs);
    }

    void instructionCommandsAndAMissingFile() {
        QVERIFY(Initialize({"9", "2", 3}).ok);
        // This is the text that group 3 gets before practice. The window has to open without it,
        // name the missing file and show an empty page.
        QVERIFY(QFile::remove(dir->path() + "/Input/ToH_pragmatic_epistemic.txt"));
        const QString w = "frm_Instructions";
        windows::show(windowId(w));
        QVERIFY2(lastMessage().contains("ToH_pragmatic_epistemic.txt"), qPrintable(lastMessage()));
        QCOMPARE(text(w, "txtInstruction"), QString());
        // The menu can still load another text after the failure, and doing so plays a different
        // sound from the one at opening.
        trigger(w, "mInstruction3");
        QVERIFY(text(w, "txtInstruction").size() > 20);
        QCOMPARE(fakes->sound.last(), std::string("startmodern.wav"));
        // In Test mode the path of the loaded file is shown; in Experiment mode the label stays
        // out of the subject's sight.
        settings().Running_mode = "Test";
        trigger(w, "mInstruction1");
        QVERIFY(control<QLabel>(w, "lblCurrentInstructionFile")->text().endsWith("/Input/ToH_pragmatic_only.txt"));
        QVERIFY(!control<QLabel>(w, "lblCurrentInstructionFile")->isHidden());
        // The first text belongs to the practice phase, so choosing it sets the phase back. That
        // is why 2 discs are expected when the form is left.
        QCOMPARE(int(settings().Practice_Over), 0);
        trigger(w, "mQuitForm");
        QVERIFY(windows::isOpen(WindowId::frm_ToH));
        QCOMPARE(settings().nr_discs, std::string("2"));
    }

    void endFormWritesEverythingAndTakesTheFreeAnswer() {
        throughSettings("24", "1", 3);
        windows::close(WindowId::frm_SubjectData);
        Default_Subject_Data();
        // The end form must do all its writing even when its own text is missing. The missing file
        // may cost only a message.
        QVERIFY(QFile::remove(dir->path() + "/Input/debriefing.txt"));
        // Opened only so that Restart has a background window to close at the end of this test.
        windows::show(WindowId::frm_Background);
        const QString w = "frm_EndExperiment";
        windows::show(windowId(w));
        QVERIFY2(lastMessage().contains("debriefing.txt"), qPrintable(lastMessage()));
        QVERIFY(!experimentFiles().file(ExperimentFiles::Macro).isOpen());
        // The end form has written its closing marks and closed the file itself, so it can be read
        // without a further step. The time stamp can be compared literally only because the test's
        // clock stands still.
        QVERIFY(contents(out("Macro.txt")).ends_with("\" <[finis]\",\"[finis!]\"\r\n\"<--end--\",24,#2002-01-18 14:03:07#\r\n"));
        QVERIFY(QFile::exists(QString::fromStdString(out("Summary.txt"))));
        QVERIFY(QFile::exists(QString::fromStdString(out("Sum_SPSS.txt"))));
        QCOMPARE(fakes->sound.last(), std::string("tada.wav"));
        // The free answer is asked for in groups 3 and 4 here, while group 1 goes straight to the
        // debriefing.
        QVERIFY(!control<QGroupBox>(w, "frameFreeAnswer")->isHidden());
        QCOMPARE(text(w, "txtFreeAnswer"), QString("I found that..."));
        control<QTextEdit>(w, "txtFreeAnswer")->setPlainText("It helped.\nTwice.");
        click(w, "cmdFinished");
        QVERIFY(control<QGroupBox>(w, "frameFreeAnswer")->isHidden());
        // The answer is stored as one quoted field. The single line break typed above becomes \r\n
        // inside the quotes, and another one ends the record.
        QVERIFY(contents(out("FreeAnswer_24.txt")).find("\"It helped.\r\nTwice.\"\r\n") != std::string::npos);
        click(w, "cmdShowData");
        // Group 3 appears as [3 2 1]; a run of group 1 shows [1 1 1] in the same place.
        QVERIFY(text(w, "lblData").contains("24 [3 2 1]  |  1:  moves:    ("));
        click(w, "cmdRestart");
        QVERIFY(windows::isOpen(WindowId::frm_SelectTowers));
        QVERIFY(!windows::isOpen(WindowId::frm_Background));
        QVERIFY(!windows::isOpen(windowId(w)));
    }

    void aFreeAnswerThatCannotBeSavedStaysOnScreen() {
        throughSettings("27", "1", 4);
        windows::close(WindowId::frm_SubjectData);
        // A folder cannot be opened for writing as a file, so saving fails on any system, even for
        // a user with full rights.
        QVERIFY(QDir().mkpath(dir->path() + "/Output/FreeAnswer_27.txt"));  // a folder in its place
        const QString w = "frm_EndExperiment";
        windows::show(windowId(w));
        control<QTextEdit>(w, "txtFreeAnswer")->setPlainText("Worth keeping.");
        click(w, "cmdFinished");
        QVERIFY2(lastMessage().startsWith("The free answer could not be saved") && lastMessage().contains("FreeAnswer_27.txt"),
                 qPrintable(lastMessage()));
        // The answer exists only in this text box, so the box must stay visible and keep its text
        // after the failure.
        QVERIFY(!control<QGroupBox>(w, "frameFreeAnswer")->isHidden());
        QCOMPARE(text(w, "txtFreeAnswer"), QString("Worth keeping."));
    }

    void endFormWithoutExploreModeShowsTheDebriefing() {
        throughSettings("25", "1", 1);
        windows::close(WindowId::frm_SubjectData);
        const QString w = "frm_EndExperiment";
        windows::show(windowId(w));
        // A complete folder gives no cause for a message, so any entry here would be an unexpected
        // error.
        QVERIFY(fakes->dialogs.messages.empty());
        QVERIFY(control<QGroupBox>(w, "frameFreeAnswer")->isHidden());
        QVERIFY(text(w, "txtDebriefing").startsWith("Thank you very much for taking part!"));
        click(w, "cmdExit");
        QCOMPARE(fakes->sound.last(), std::string("fade.wav"));
        // Nobody was asked for an answer, so not even an empty file may be left.
        QVERIFY(!QFile::exists(QString::fromStdString(out("FreeAnswer_25.txt"))));
    }

    void lostRecordsReachTheExperimenterAtTheEnd() {
        throughSettings("26", "1", 1);
        windows::close(WindowId::frm_SubjectData);
        // The file is closed behind the program's back. The records the end form still writes to
        // it are lost, and the loss is noted and reported at the end.
        QVERIFY(experimentFiles().file(ExperimentFiles::States).close());  // its records now fail
        windows::show(WindowId::frm_EndExperiment);
        QVERIFY2(lastMessage().contains("Some records could not be written") && lastMessage().contains("States_26.txt"),
                 qPrintable(lastMessage()));
        // One lost file must not stop the others: the moves still receive their closing mark.
        QVERIFY(contents(out("Moves_26.txt")).ends_with("\" <[finis]\"\r\n"));
    }

    // The forms the experimenter may resize never shrink so far that a control (Ok, ">>",
    // Restart, Exit, Finished) is cut off or out of reach.
    void resizableFormsKeepEveryControlInView_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("settings") << "frm_ExperimentalSettings";
        QTest::newRow("instructions") << "frm_Instructions";
        QTest::newRow("end form") << "frm_EndExperiment";
    }
    void resizableFormsKeepEveryControlInView() {
        QFETCH(QString, window);
        // Group 3 is chosen so that the end form also shows its free answer box with the Finished
        // button.
        QVERIFY(Initialize({"9", "2", 3}).ok);
        QWidget* w = windows::show(windowId(window));
        QVERIFY(w);
        // Asks for far less than any form needs. Qt stops at the window's minimum size, and it is
        // this minimum that is under test.
        w->resize(60, 40);
        auto* main = qobject_cast<QMainWindow*>(w);
        QWidget* client = main ? main->centralWidget() : w;
        // A main window lays out its central widget later, on a posted event. Activating the
        // layout now makes the sizes below current.
        if (main) main->layout()->activate();
        // Only direct children are taken, because their geometry is given in the client's own
        // coordinates. Deeper ones would be measured against another parent.
        for (QWidget* c : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (c->isHidden()) continue;
            QVERIFY2(client->rect().contains(c->geometry()),
                     qPrintable(QString("%1 at %2,%3 %4x%5 in a %6x%7 window").arg(c->objectName())
                                    .arg(c->x()).arg(c->y()).arg(c->width()).arg(c->height())
                                    .arg(client->width()).arg(client->height())));
        }
    }

    // The subject's forms are closed by their own buttons; the window system's close button
    // would end the experiment (or lose the free answer) and is asked about first.
    void theWindowSystemsCloseAsksFirst_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("question");
        // Both forms that would end the run early share this question, so its wording stands in
        // one place. An empty question in the table means that the window closes without asking.
        const QString ends = "Do you want to close this window and end the experiment here?\r\n"
                             "The data recorded so far are kept.";
        QTest::newRow("questionnaire") << "frm_SubjectData" << 1 << ends;
        QTest::newRow("instructions") << "frm_Instructions" << 1 << ends;
        QTest::newRow("free answer") << "frm_EndExperiment" << 3
                                     << "Your answer has not been saved yet.\r\nDo you want to close this window anyway?";
        QTest::newRow("debriefing only") << "frm_EndExperiment" << 1 << "";
    }
    void theWindowSystemsCloseAsksFirst() {
        QFETCH(QString, window);
        QFETCH(int, group);
        QFETCH(QString, question);
        throughSettings("31", "1", group);
        // Closing may delete the window. The guarded pointer then turns null, so the check after
        // the first attempt fails cleanly and does not read a deleted object.
        QPointer<QWidget> w = windows::show(windowId(window));
        QVERIFY(w && w->windowHandle());
        if (!question.isEmpty()) {
            // The first answer is no: the window must stay visible after exactly one question.
            // Then the answer is changed to yes for the second attempt.
            fakes->dialogs.confirmations = {false};
            closeByTheWindowSystem(w);
            QVERIFY(w && w->isVisible());
            QCOMPARE(fakes->dialogs.questions.size(), size_t(1));
            QCOMPARE(QString::fromStdString(fakes->dialogs.questions[0].text), question);
            fakes->dialogs.confirmations = {true};
        }
        closeByTheWindowSystem(w);
        QVERIFY(!windows::isOpen(windowId(window)));
        // Counts both attempts: one question refused and one accepted make two, and the debriefing
        // alone makes none.
        QCOMPARE(fakes->dialogs.questions.size(), size_t(question.isEmpty() ? 0 : 2));
    }

    // Enter presses the button that has the focus, as Space does, in every experiment form.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shows");
        QTest::newRow("settings Initialize") << "frm_ExperimentalSettings" << "cmd_Initialize" << "lbl_Feedback"
                                             << "Subject_ID = 99;";
        QTest::newRow("end form Show Data") << "frm_EndExperiment" << "cmdShowData" << "lblData" << "31 [1 1 1]";
    }
    void enterPressesTheFocusedButton() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, label);
        QFETCH(QString, shows);
        // The end form shows the data of a run, so one has to be started first. The settings
        // window needs no preparation.
        if (window == "frm_EndExperiment") {
            throughSettings("31", "1", 1);
            windows::close(WindowId::frm_SubjectData);
        }
        windows::show(windowId(window));
        auto* b = control<QPushButton>(window, button);
        QVERIFY(b);
        b->setFocus();
        // The key goes to the button itself. The label's text can only appear if the press worked
        // as a click.
        QTest::keyClick(b, Qt::Key_Return);
        QVERIFY2(text(window, label).contains(shows), qPrintable(text(window, label)));
    }

    void enterOnTheQuestionnairesOk() {
        throughSettings("32", "1", 1);
        auto* ok = control<QPushButton>("frm_SubjectData", "cmdOK");
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Return);
        // The form is still blank, so the complaint about the age proves that Enter reached Ok and
        // started the check.
        QCOMPARE(lastMessage(), QString("Please enter your age."));
    }
};

// Creates the QApplication that the widgets need before any test runs.
QTEST_MAIN(TestExperimentForms)
#include "tst_experiment_forms.moc"
