// The start menu driven through its controls: its load steps, menu commands, tower
// options, the Babel joke, starting an experiment, loading problems and Exit.
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "base/fakes.h"
#include "experiment/experiment_files.h"
#include "app/frm_select_towers.h"
#include "base/global_settings.h"
#include "app/shell_windows.h"
#include "kit/windows.h"
#include "london/problem_tables.h"
#include "shell_test_support.h"
#include "support/window_ids.h"

using shelltest::perform;
using shelltest::performAll;
using Strings = std::vector<std::string>;

namespace {

// Turns a field name from a data row into that setting's text, so that one test body can check
// different settings. Flags come out as decimal numbers, "-1" or "0". An unlisted name gives "?",
// which no row of menuCommands expects, so a misspelt field name fails the test.
QString setting(const QString& field) {
    const GlobalSettings& s = settings();
    if (field == "nr_discs") return QString::fromStdString(s.nr_discs);
    if (field == "Disc_Type_Suffix") return QString::fromStdString(s.Disc_Type_Suffix);
    if (field == "Different_Interfaces") return QString::number(s.Different_Interfaces);
    if (field == "Sounds_On") return QString::number(s.Sounds_On);
    if (field == "Running_mode") return QString::fromStdString(s.Running_mode);
    return "?";
}

// The label must exist in the window: findChild gives null for an unknown name, and the result is
// used at once.
QString text(QWidget* window, const char* label) { return window->findChild<QLabel*>(label)->text(); }

const WindowId GameWindowsAndSettings[] = {WindowId::frm_ToH, WindowId::frm_ToH_twin, WindowId::frm_ToLV,
                                           WindowId::frm_ToLV_twin, WindowId::frm_ExperimentalSettings};

// What lblDescription shows after Start with Babel chosen. It is compared exactly, including the
// two blanks after the first sentence.
const char* const Subscribed =
    "You just subscribed to a fundamentalist magazine.  Please make a more reasonable choice.";

}  // namespace

// QtTest calls the private slots in the order they are declared, with init() before and cleanup()
// after each one, and again for each data row. Every test creates its platform::Fakes before it
// opens the menu, because loading the menu already plays a sound.
class TestSelectTowers : public QObject {
    Q_OBJECT

    QWidget* openMenu() { return shelltest::showActive(WindowId::frm_SelectTowers); }

private slots:
    // Runs once, before the first test. The factories registered here last for the whole run,
    // since init() empties only the ids in GameWindowsAndSettings.
    void initTestCase() { registerShellWindows(); }
    void init() {
        // Also sets the load count back, so the first menu a test opens is a first load again:
        // firstLoadSetsTheDefaults expects Menu_Loads to be 1 after it.
        resetSettings();
        for (WindowId id : GameWindowsAndSettings) windows::registerWindow(id, {});
    }
    // Runs after a failed test too. The problem reader is set on the class and not on one menu, so
    // it would outlast the test; loadInputData installs a reader that refers to a local variable,
    // which is gone by the time the next test starts.
    void cleanup() {
        shelltest::closeAllWindows();
        StartMenu::setProblemReader({});
    }

    // The suffix and the interface flag get other values before the menu opens, so the checks show
    // that the first load really writes the defaults and does not just find them there. The list
    // of sounds is compared as a whole: one sound more or less would fail.
    void firstLoadSetsTheDefaults() {
        platform::Fakes f;
        settings().Disc_Type_Suffix = "_nr";
        settings().Different_Interfaces = -1;
        QWidget* menu = openMenu();
        const GlobalSettings& s = settings();
        QCOMPARE(s.Menu_Loads, int16_t(1));
        QCOMPARE(s.nr_discs, std::string("5"));
        QCOMPARE(s.Disc_Type_Suffix, std::string(""));
        QCOMPARE(s.Different_Interfaces, int16_t(0));
        QCOMPARE(s.Sounds_On, int16_t(-1));
        QCOMPARE(s.Running_mode, std::string("Test"));
        QCOMPARE(f.sound.played, Strings{"startmodern.wav"});
        QVERIFY(menu->findChild<QRadioButton*>("optHanoi")->isChecked());
        QCOMPARE(text(menu, "lblDescription"), QString("The original:\r\nDisk size imposes a constraint on possible moves."));
        QCOMPARE(text(menu, "lblFeedback"), QString("Please specify global settings BEFORE pressing Start."));
        QCOMPARE(menu->windowTitle(), QString("Quarnel Menu"));
    }

    // Each row gives the suffix before the second load and the one expected after it: "_5d" is
    // dropped, while "_nr" is kept.
    void laterLoadsKeepTheOptionsButNotTheMode_data() {
        QTest::addColumn<QString>("suffixBefore");
        QTest::addColumn<QString>("suffixAfter");
        QTest::newRow("five discriminable discs") << "_5d" << "";
        QTest::newRow("labels") << "_nr" << "_nr";
    }
    void laterLoadsKeepTheOptionsButNotTheMode() {
        QFETCH(QString, suffixBefore);
        QFETCH(QString, suffixAfter);
        platform::Fakes f;
        // This first load uses up the defaults and brings Menu_Loads to 1. The options changed
        // below then meet a second load, which must leave them alone except for the "_5d" suffix
        // and the running mode.
        openMenu()->close();
        GlobalSettings& s = settings();
        s.nr_discs = "8";
        s.Disc_Type_Suffix = suffixBefore.toStdString();
        s.Different_Interfaces = -1;
        s.Running_mode = "Experiment";
        f.sound.played.clear();

        openMenu();
        QCOMPARE(s.Menu_Loads, int16_t(2));
        QCOMPARE(s.nr_discs, std::string("8"));
        QCOMPARE(QString::fromStdString(s.Disc_Type_Suffix), suffixAfter);
        QCOMPARE(s.Different_Interfaces, int16_t(-1));
        QCOMPARE(s.Sounds_On, int16_t(-1));
        QCOMPARE(s.Running_mode, std::string("Test"));
        // Sounds are still on here, as checked above, so the empty list means that a later load
        // plays no start sound.
        QCOMPARE(f.sound.played, Strings{});
    }

    // Each row names a shortcut, the setting it changes (a name that setting() knows), the value
    // expected there, the feedback text and the one sound to be played.
    void menuCommands_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("feedback");
        QTest::addColumn<QString>("sound");
        // One sound for each disc count from 2 to 10, found at index n - 2: 2 discs take entry 0,
        // "clack.wav", 7 discs take entry 5, "kloink.wav", and 10 discs take entry 8, "ohno.wav".
        // A longer range of counts needs more entries here.
        const char* discSounds[] = {"clack.wav",  "clack.wav",     "dumpf.wav",     "dumpf.wav", "kloink.wav",
                                    "kloink.wav", "duschdong.wav", "duschdong.wav", "ohno.wav"};
        for (int n = 2; n <= 10; ++n) {
            // The counts 2 to 9 are on the function key of the same number, and 10 is on F1. F10
            // is left out, which f10IsNotADiscCount checks.
            const QString key = n == 10 ? "F1" : QString("F%1").arg(n);
            QTest::addRow("%d discs", n) << key << "nr_discs" << QString::number(n)
                                         << QString("Using %1 discs").arg(n) << discSounds[n - 2];
        }
        // Sound names are compared with upper and lower case: this one has a capital M, unlike the
        // "startmodern.wav" played on the first load.
        QTest::newRow("labels") << "Ctrl+N" << "Disc_Type_Suffix" << "_nr" << "Using discs WITH labels"
                                << "startModern.wav";
        QTest::newRow("no labels") << "Ctrl+O" << "Disc_Type_Suffix" << "" << "Using discs WITHOUT labels"
                                   << "blib.wav";
        QTest::newRow("same interface") << "Ctrl+S" << "Different_Interfaces" << "0"
                                        << "Using SAME interfaces for pragmatic/epistemic modes" << "deeppush.wav";
        QTest::newRow("different interfaces") << "Ctrl+D" << "Different_Interfaces" << "-1"
                                              << "Using DIFFERENT interfaces for pragmatic/epistemic modes"
                                              << "deeppush.wav";
        // One toggle is enough to reach "Experiment", because the menu always loads in "Test"
        // mode.
        QTest::newRow("toggle running mode") << "Ctrl+T" << "Running_mode" << "Experiment"
                                             << "Switched into 'Experiment' mode" << "blib.wav";
    }
    void menuCommands() {
        QFETCH(QString, key);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, feedback);
        QFETCH(QString, sound);
        platform::Fakes f;
        QWidget* menu = openMenu();
        // Values no command produces, so every command shows its effect.
        settings().nr_discs = "";
        settings().Disc_Type_Suffix = "?";
        settings().Different_Interfaces = 1;
        // The first load has played its start sound by now. Without this the list compared below
        // would hold two sounds.
        f.sound.played.clear();

        QTest::keySequence(menu, QKeySequence(key));
        QCOMPARE(setting(field), value);
        QCOMPARE(text(menu, "lblFeedback"), feedback);
        QCOMPARE(f.sound.played, Strings{sound.toStdString()});
    }

    // Everything must stay as the first load left it: 5 discs, the opening feedback text and, once
    // the load sound is cleared, no sound.
    void f10IsNotADiscCount() {
        platform::Fakes f;
        QWidget* menu = openMenu();
        f.sound.played.clear();
        QTest::keyClick(menu, Qt::Key_F10);
        QCOMPARE(settings().nr_discs, std::string("5"));
        QCOMPARE(text(menu, "lblFeedback"), QString("Please specify global settings BEFORE pressing Start."));
        QCOMPARE(f.sound.played, Strings{});
    }

    // The column "before" holds an option to choose first, so that the tested one is a real
    // change. Hanoi is already checked after a load, so its row starts from Babel and the others
    // start from Hanoi.
    void optionsShowTheirDescription_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("description");
        QTest::newRow("Hanoi") << "optBabel" << "optHanoi"
                               << "The original:\r\nDisk size imposes a constraint on possible moves.";
        QTest::newRow("London") << "optHanoi" << "optLondon"
                                << "The neuro-psychologist's version:\r\nNo disc size constraint due to risk of "
                                   "frontal lobe damage.";
        QTest::newRow("Veldmoor") << "optHanoi" << "optVeldmoor"
                                  << "The classic of the days to come:\r\nTower of London with additional "
                                     "constraints on pole-sizes.";
        QTest::newRow("Babel") << "optHanoi" << "optBabel"
                               << "The biblical saga: \r\nAchieve self-glorification by building towers in the sky...";
    }
    void optionsShowTheirDescription() {
        QFETCH(QString, before);
        QFETCH(QString, option);
        QFETCH(QString, description);
        platform::Fakes f;
        QWidget* menu = openMenu();
        perform(menu, before);
        perform(menu, option);
        QCOMPARE(text(menu, "lblDescription"), description);
        QVERIFY(menu->findChild<QRadioButton*>(option)->isChecked());
        // Choosing an option does not write TowerType yet. The tests that go on to start a game
        // find it set afterwards.
        QCOMPARE(settings().TowerType, std::string(""));
    }

    void babelIsAJoke() {
        platform::Fakes f;
        QPointer<QWidget> menu = openMenu();
        // A value other than 1, so the check at the end shows that Start wrote Current_Trial even
        // though no game window opens.
        settings().Current_Trial = 3;
        performAll(menu, "optBabel cmdStart");

        QCOMPARE(f.dialogs.messages.size(), size_t(1));
        QCOMPARE(f.dialogs.messages[0].text, std::string("Click on 'OK' to install Hebrew fonts on your system..."));
        QCOMPARE(f.dialogs.messages[0].title, std::string("User hubris detection:"));
        QVERIFY(f.dialogs.messages[0].icon == platform::Icon::Information);
        QVERIFY(windows::isOpen(WindowId::frm_Hebrew));
        // Only the latest sound is checked, because the load sound was not cleared and is still in
        // the list.
        QCOMPARE(f.sound.last(), std::string("error9.wav"));
        QVERIFY(windows::isOpen(WindowId::frm_SelectTowers));
        QCOMPARE(text(menu, "lblDescription"), QString(Subscribed));
        QCOMPARE(settings().TowerType, std::string("Babel"));
        QCOMPARE(settings().Current_Trial, int16_t(1));
        QCOMPARE(settings().Nr_of_Trials, int16_t(1));
    }

    // The same start is reached by the Start button, a shortcut and a menu item. "Hanoi item"
    // chooses Babel first, to show that the command decides and not the checked option. London and
    // Veldmoor open the same window and differ only in the tower type.
    void gameWindowsReplaceTheMenu_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<WindowId>("window");
        QTest::addColumn<QString>("towerType");
        QTest::newRow("Hanoi button") << "optHanoi cmdStart" << WindowId::frm_ToH << "Hanoi";
        QTest::newRow("Hanoi item") << "optBabel Ctrl+H" << WindowId::frm_ToH << "Hanoi";
        QTest::newRow("London item") << "mToL" << WindowId::frm_ToLV << "London";
        QTest::newRow("Veldmoor button") << "optVeldmoor cmdStart" << WindowId::frm_ToLV << "Veldmoor";
    }
    void gameWindowsReplaceTheMenu() {
        QFETCH(QString, steps);
        QFETCH(WindowId, window);
        QFETCH(QString, towerType);
        platform::Fakes f;
        // A London/Veldmoor window is already open: it is replaced by a fresh one, since a
        // window reads the tower type as it loads.
        shelltest::registerStandIn(WindowId::frm_ToLV);
        QPointer<QWidget> earlier = windows::show(WindowId::frm_ToLV);
        int made = 0;
        windows::registerWindow(window, [&made] {
            ++made;
            return new QWidget;
        });
        // Left over from an experiment that ran before: a test game is not a main trial.
        settings().Practice_Over = -1;

        performAll(openMenu(), steps);
        QVERIFY(windows::isOpen(window));
        // In the London and Veldmoor rows a count of 0 would mean that the window already open was
        // shown again, still with the tower type it had read before.
        QCOMPARE(made, 1);
        QVERIFY(!windows::isOpen(WindowId::frm_SelectTowers));
        QCOMPARE(QString::fromStdString(settings().TowerType), towerType);
        QCOMPARE(settings().Nr_of_Trials, int16_t(1));
        QCOMPARE(settings().Current_Trial, int16_t(1));
        QCOMPARE(settings().Practice_Over, int16_t(0));
        QVERIFY(f.dialogs.messages.empty());
    }

    // init() has emptied the factory of frm_ToH, so the command has nothing to open. The user gets
    // a message and keeps the menu, and is not left without a window.
    void aGameWindowNotBuiltYetKeepsTheMenu() {
        platform::Fakes f;
        performAll(openMenu(), "mToH");
        QCOMPARE(f.dialogs.lastMessage(), std::string("This window is not available yet."));
        QVERIFY(windows::isOpen(WindowId::frm_SelectTowers));
    }

    // Two commands start an experiment directly. The other two rows switch to "Experiment" mode
    // with Ctrl+T first, after which the ordinary start commands lead to the experiment as well.
    void experimentStartResetsTheOptions_data() {
        QTest::addColumn<QString>("steps");
        QTest::newRow("Start experiment 1") << "Ctrl+F1";
        QTest::newRow("Quick defaults") << "Ctrl+Q";
        QTest::newRow("Start in Experiment mode") << "Ctrl+T cmdStart";
        QTest::newRow("Go to game in Experiment mode") << "Ctrl+T mToB";
    }
    void experimentStartResetsTheOptions() {
        QFETCH(QString, steps);
        platform::Fakes f;
        shelltest::registerStandIn(WindowId::frm_ExperimentalSettings);
        // Game windows left open behind the menu by "Load menu": the experiment's trial window
        // must be a fresh one, not a test game shown again.
        for (WindowId game : {WindowId::frm_ToH, WindowId::frm_ToLV_twin}) {
            shelltest::registerStandIn(game);
            windows::show(game);
        }
        QWidget* menu = openMenu();
        // Moves each option away from its default: 8 discs, labels, different interfaces, sounds
        // off and London. The checks below then show that starting the experiment sets every one
        // of them back.
        performAll(menu, "F8 Ctrl+N Ctrl+D mSoundsOff optLondon");
        settings().Practice_Over = -1;
        settings().Current_Trial = 4;
        f.sound.played.clear();

        performAll(menu, steps);
        const GlobalSettings& s = settings();
        QCOMPARE(s.Running_mode, std::string("Experiment"));
        QCOMPARE(s.TowerType, std::string("Hanoi"));
        QCOMPARE(s.nr_discs, std::string("5"));
        QCOMPARE(s.Disc_Type_Suffix, std::string(""));
        QCOMPARE(s.Sounds_On, int16_t(-1));
        QCOMPARE(s.Different_Interfaces, int16_t(0));
        QCOMPARE(s.Practice_Over, int16_t(0));
        // An experiment begins at trial 0, whereas a test game started from the menu begins at
        // trial 1.
        QCOMPARE(s.Current_Trial, int16_t(0));
        QVERIFY(windows::isOpen(WindowId::frm_Background));
        QVERIFY(windows::isOpen(WindowId::frm_ExperimentalSettings));
        QVERIFY(!windows::isOpen(WindowId::frm_SelectTowers));
        QVERIFY(!windows::isOpen(WindowId::frm_ToH) && !windows::isOpen(WindowId::frm_ToLV_twin));
        // "goin.wav" is expected although the steps above switched the sounds off. In the rows
        // with Ctrl+T the toggle adds no "blib.wav", since sounds are still off at that moment.
        QCOMPARE(f.sound.played, Strings{"goin.wav"});
    }

    // Checks the item's text and its place in the menu, then starts the experiment by its shortcut
    // Ctrl+F2.
    void experimentTwoStartsFromItsMenuItem() {
        platform::Fakes f;
        shelltest::registerStandIn(WindowId::frm_ExperimentalSettings_ToL);
        QWidget* menu = openMenu();
        QAction* item = menu->findChild<QAction*>("mStartExperiment2");
        QVERIFY(item);
        // The ampersands are part of an action's text: they mark the letter that picks the item
        // from the keyboard.
        QCOMPARE(item->text(), QString("Start experiment &2 [To&L]"));
        // Right after experiment 1 in the Experiment menu.
        auto* mExp = menu->findChild<QMenu*>("mExp");
        QVERIFY(mExp);
        const QList<QAction*> items = mExp->actions();
        // Rules out both -1 (not in this menu) and 0 (first in it), so the index one lower, used
        // next, is valid.
        QVERIFY(items.indexOf(item) > 0);
        QCOMPARE(items[items.indexOf(item) - 1]->objectName(), QString("mStartExperiment1"));
        f.sound.played.clear();
        performAll(menu, "Ctrl+F2");
        QCOMPARE(settings().Experiment, int16_t(2));
        QVERIFY(windows::isOpen(WindowId::frm_ExperimentalSettings_ToL));
        QVERIFY(windows::isOpen(WindowId::frm_Background));
        QVERIFY(!windows::isOpen(WindowId::frm_SelectTowers));
        QCOMPARE(f.sound.played, Strings{"goin.wav"});
    }

    // An empty answer stands for a cancelled input box: the feedback stays as it was and a notice
    // appears. Without a reader the file name is still stored, but the feedback says that the
    // command is not available and no message box opens.
    void loadInputData_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("withReader");
        QTest::addColumn<QString>("feedback");
        QTest::addColumn<QString>("notice");
        const QString start = "Please specify global settings BEFORE pressing Start.";
        const QString notice = "You have to specify a valid file to read in data.";
        QTest::newRow("cancelled") << "" << true << start << notice;
        QTest::newRow("read") << "/data/p.txt" << true << "Successfully read in 3 problems" << "";
        QTest::newRow("no reader yet") << "/data/p.txt" << false << "This command is not available yet." << "";
    }
    void loadInputData() {
        QFETCH(QString, answer);
        QFETCH(bool, withReader);
        QFETCH(QString, feedback);
        QFETCH(QString, notice);
        platform::Fakes f;
        f.folder.folder = "/prog";
        // For a cancelled box no answer is queued, and the checks below expect the input to come
        // back as an empty text.
        if (!answer.isEmpty()) f.dialogs.answers.push_back(answer.toStdString());
        std::string readerSaw = "not called";
        if (withReader)
            StartMenu::setProblemReader([&readerSaw] {
                // Notes what Input_file holds while the reader runs. The reader takes no argument,
                // so the menu has to store the user's answer in the settings before it calls the
                // reader.
                readerSaw = settings().Input_file;
                return std::string("Successfully read in 3 problems");
            });
        // An older name, so the "cancelled" row shows that cancelling empties Input_file and does
        // not keep the previous file.
        settings().Input_file = "earlier.txt";
        QWidget* menu = openMenu();

        QTest::keySequence(menu, QKeySequence("Ctrl+L"));
        QCOMPARE(f.dialogs.inputs.size(), size_t(1));
        QCOMPARE(f.dialogs.inputs[0].prompt, std::string("Please specify an appropriate Input_file: "));
        QCOMPARE(f.dialogs.inputs[0].title, std::string("Requesting Input_file"));
        // The suggested file is built from the program folder: "/prog" set above plus
        // "/Input/Towers.txt".
        QCOMPARE(f.dialogs.inputs[0].defaultAnswer, std::string("/prog/Input/Towers.txt"));
        QCOMPARE(QString::fromStdString(settings().Input_file), answer);
        QCOMPARE(text(menu, "lblFeedback"), feedback);
        if (withReader && !answer.isEmpty()) QCOMPARE(QString::fromStdString(readerSaw), answer);
        if (answer.isEmpty()) QCOMPARE(readerSaw, std::string("not called"));
        if (notice.isEmpty()) {
            QVERIFY(f.dialogs.messages.empty());
        } else {
            QCOMPARE(f.dialogs.messages.size(), size_t(1));
            QCOMPARE(QString::fromStdString(f.dialogs.messages[0].text), notice);
            QCOMPARE(f.dialogs.messages[0].title, std::string("Notice"));
            QVERIFY(f.dialogs.messages[0].icon == platform::Icon::Information);
        }
    }

    // The reader's message names the file, whose path can be long: it is shown whole, on
    // the lines it needs, above the buttons and inside the window.
    void aLongFileNameInTheFeedbackIsShownWhole_data() {
        // The long paths have two shapes: a few folders with long names, and very many short ones.
        // The last row has 120 times "/d" and then "/missing.txt", 252 characters in all.
        QTest::addColumn<QString>("answer");
        QTest::newRow("short") << "/data/missing.txt";
        QTest::newRow("deep folders")
            << "/home/researcher/a_rather_long_folder_name_for_the_research_group/another_level_of_subfolders_here/"
               "and_yet_another_one_to_make_it_long/missing_file_name.txt";
        QTest::newRow("many short folders") << QString("/d").repeated(120) + "/missing.txt";
    }
    void aLongFileNameInTheFeedbackIsShownWhole() {
        QFETCH(QString, answer);
        platform::Fakes f;
        f.dialogs.answers.push_back(answer.toStdString());
        // The program's real reader, since its error message is the text that carries the path.
        // The files named in the rows must not exist.
        StartMenu::setProblemReader(london::Read_Problems);
        QWidget* menu = openMenu();
        const QSize before = menu->size();

        QTest::keySequence(menu, QKeySequence("Ctrl+L"));
        auto* feedback = menu->findChild<QLabel*>("lblFeedback");
        QCOMPARE(feedback->text(), "Error finding or reading Input_file '" + answer + "'");
        // Lays the text out in the label's own width with practically unlimited height, which
        // gives the space the wrapped text really needs. A height above the label's means that
        // lines are cut off, and a width above it means that a piece which cannot be wrapped
        // sticks out.
        const QRect needed = feedback->fontMetrics().boundingRect(
            QRect(0, 0, feedback->contentsRect().width(), 100000), Qt::TextWordWrap, feedback->text());
        QVERIFY2(needed.width() <= feedback->contentsRect().width() && needed.height() <= feedback->contentsRect().height(),
                 qPrintable(QString("%1 x %2 needed, %3 x %4 shown")
                                .arg(needed.width()).arg(needed.height())
                                .arg(feedback->contentsRect().width()).arg(feedback->contentsRect().height())));
        QWidget* client = menu->findChild<QWidget*>("client");
        // geometry() is relative to the parent widget, so these comparisons count on the label and
        // both buttons lying directly in `client`.
        for (const char* name : {"cmdStart", "cmdExit"}) {
            const QRect button = menu->findChild<QWidget*>(name)->geometry();
            QVERIFY2(feedback->geometry().bottom() < button.top(), name);
            QVERIFY2(client->rect().contains(button), name);
        }
        // Converts the client area's corner to the menu's coordinates, to catch a client area that
        // grew while the window around it did not.
        QVERIFY(menu->rect().contains(QRect(client->mapTo(menu, QPoint()), client->size())));
        // Only the height may change to make room for the lines.
        QCOMPARE(menu->width(), before.width());
        // A short message again: the menu is back to its size.
        settings().Input_file = "";
        // A cancelled load comes in between, then one with a short message. Each Ctrl+L takes one
        // queued answer, so an answer has to be pushed before its key sequence.
        f.dialogs.answers.push_back("");
        QTest::keySequence(menu, QKeySequence("Ctrl+L"));
        StartMenu::setProblemReader([] { return std::string("Successfully read in 3 problems"); });
        f.dialogs.answers.push_back("/data/p.txt");
        QTest::keySequence(menu, QKeySequence("Ctrl+L"));
        QCOMPARE(menu->size(), before);
    }

    void exitClosesTheListedWindows() {
        platform::Fakes f;
        // The windows that Exit has to close. The settings window is opened as well but is not in
        // the list, and it must still be open at the end.
        const WindowId listed[] = {WindowId::frm_ToH,  WindowId::frm_ToH_twin,  WindowId::frm_Instructions_ToH,
                                   WindowId::frm_ToLV, WindowId::frm_ToLV_twin, WindowId::frm_Instructions_ToLV,
                                   WindowId::frm_Background, WindowId::frm_About, WindowId::frm_Hebrew};
        for (WindowId id : GameWindowsAndSettings) shelltest::registerStandIn(id);
        for (WindowId id : listed) QVERIFY(windows::show(id));
        windows::show(WindowId::frm_ExperimentalSettings);
        QWidget* menu = openMenu();
        f.sound.played.clear();

        perform(menu, "cmdExit");
        for (WindowId id : listed) QVERIFY2(!windows::isOpen(id), windowName(id));
        QVERIFY2(windows::isOpen(WindowId::frm_ExperimentalSettings), "only the listed windows close");
        QVERIFY(windows::isOpen(WindowId::frm_Exit));
        QVERIFY(!windows::isOpen(WindowId::frm_SelectTowers));
        // The exit dialog plays this sound as it opens. The nine windows that close must add none
        // of their own.
        QCOMPARE(f.sound.played, Strings{"fade.wav"});
    }

    // Every command that would play a sound must be silent once sounds are off. The last row is
    // the exception: switching them on again is heard.
    void soundsOffSilencesEveryCommand_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("sound");
        QTest::newRow("discs") << "F7" << "";
        QTest::newRow("labels") << "Ctrl+N" << "";
        QTest::newRow("no labels") << "Ctrl+O" << "";
        QTest::newRow("interfaces") << "Ctrl+S Ctrl+D" << "";
        QTest::newRow("toggle") << "Ctrl+T" << "";
        QTest::newRow("about") << "mAbout" << "";
        QTest::newRow("Babel") << "optBabel cmdStart" << "";
        QTest::newRow("exit") << "cmdExit" << "";
        QTest::newRow("sounds on again") << "mSoundsOn" << "startmodern.wav";
    }
    void soundsOffSilencesEveryCommand() {
        QFETCH(QString, steps);
        QFETCH(QString, sound);
        platform::Fakes f;
        QWidget* menu = openMenu();
        perform(menu, "mSoundsOff");
        QCOMPARE(settings().Sounds_On, int16_t(0));
        QCOMPARE(text(menu, "lblFeedback"), QString("Sounds switched OFF"));
        // The menu loaded with sounds on, so its start sound has to be removed before the steps
        // run.
        f.sound.played.clear();

        performAll(menu, steps);
        // No sound means an empty list. A list holding one empty name has size 1 and would not be
        // equal to it.
        QCOMPARE(f.sound.played, sound.isEmpty() ? Strings{} : Strings{sound.toStdString()});
    }

    // Unlike a game window, the about dialog does not replace the menu: both are open afterwards.
    void aboutOpensBesideTheMenu() {
        platform::Fakes f;
        QWidget* menu = openMenu();
        f.sound.played.clear();
        perform(menu, "mAbout");
        QVERIFY(windows::find(WindowId::frm_About)->isVisible());
        QVERIFY(windows::isOpen(WindowId::frm_SelectTowers));
        QCOMPARE(f.sound.played, Strings{"info1.wav"});
    }

    // "Load menu" during a trial leaves the trial window open behind the menu, which loads in
    // "Test" mode; Start brings the trial back without touching the experiment's trial values
    // (otherwise its next-trial button would end the run after this trial).
    void startBesideARunningTrialKeepsItsValues() {
        platform::Fakes f;
        QTemporaryDir dir;
        GlobalSettings& s = settings();
        // Points the four output files of the experiment into a temporary folder by pairing each
        // settings field with a file name.
        for (auto [field, name] : {std::pair{&s.Macro_File, "Macro.txt"}, {&s.Micro_File, "micro_5.txt"},
                                   {&s.States_File, "States_5.txt"}, {&s.Moves_File, "Moves_5.txt"}})
            *field = (dir.path() + "/" + name).toStdString();
        // An empty text means that the files were opened. Open files are what makes the menu treat
        // the trial as running: after close() below, the same Start resets the trial values.
        QCOMPARE(experimentFiles().open(), std::string());
        shelltest::registerStandIn(WindowId::frm_ToH);
        QPointer<QWidget> trial = windows::show(WindowId::frm_ToH);
        s.Practice_Over = -1;
        s.Current_Trial = 3;
        s.Nr_of_Trials = 6;
        performAll(openMenu(), "optHanoi cmdStart");
        // The QPointer turns null if the window is deleted. Testing it first keeps two nulls, a
        // deleted trial and a find() without result, from passing as the same window.
        QVERIFY(trial && windows::find(WindowId::frm_ToH) == trial);
        QCOMPARE(s.Practice_Over, int16_t(-1));
        QCOMPARE(s.Current_Trial, int16_t(3));
        QCOMPARE(s.Nr_of_Trials, int16_t(6));
        // Once the experiment's files are closed the same Start is a test game again.
        experimentFiles().close();
        performAll(openMenu(), "optHanoi cmdStart");
        QCOMPARE(s.Practice_Over, int16_t(0));
        QCOMPARE(s.Current_Trial, int16_t(1));
        QCOMPARE(s.Nr_of_Trials, int16_t(1));
    }

    // Enter presses the focused button, as Space does: Start, and Exit.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<WindowId>("opens");
        QTest::newRow("Start") << "cmdStart" << WindowId::frm_ToH;
        QTest::newRow("Exit") << "cmdExit" << WindowId::frm_Exit;
    }
    void enterPressesTheFocusedButton() {
        QFETCH(QString, button);
        QFETCH(WindowId, opens);
        platform::Fakes f;
        // In the "Exit" row this replaces the real exit dialog, and init() does not bring it back.
        // exitClosesTheListedWindows needs the real one for its sound, so it has to stay declared
        // above this test.
        shelltest::registerStandIn(opens);
        QWidget* menu = openMenu();
        auto* b = menu->findChild<QPushButton*>(button);
        QVERIFY(b);
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Return);
        QVERIFY(windows::isOpen(opens));
        QVERIFY(!windows::isOpen(WindowId::frm_SelectTowers));
    }
};

// Supplies main() with a QApplication and runs the slots. The .moc file has to be included below
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestSelectTowers)
#include "tst_select_towers.moc"
