// The start menu's decisions without its window: what Start opens and closes for each
// tower, which trial values a test game sets, how experiment 1 starts, the running-mode
// toggle and Exit. The host stands in for the window registry and keeps a log.
#include <QTemporaryDir>
#include <QtTest>
#include <set>

#include "base/fakes.h"
#include "base/global_settings.h"
#include "experiment/experiment_files.h"
#include "experiment/start_menu.h"

using Strings = std::vector<std::string>;
using Tower = StartMenu::Tower;
// Runs StartMenu against a fake host, so its decisions can be read from a log of window requests.
// A test says which windows are registered and which are open, loads the menu, issues a command,
// and then compares the log, the global settings, and the dialogs and sounds recorded by the
// platform fakes. Registration decides whether show succeeds, and with it whether the menu closes;
// the open set decides whether a close leaves a trace. Settings and experiment files are shared by
// the process, so init resets the former and cleanup closes the latter.
Q_DECLARE_METATYPE(Tower)

namespace {

// Windows open and registered as the test sets them; every request is logged.
class FakeHost : public StartMenuHost {
public:
    std::set<WindowId> registered, open;
    Strings log;

    bool isOpen(WindowId id) const override { return open.count(id) > 0; }
    bool isRegistered(WindowId id) const override { return registered.count(id) > 0; }
    // The request is logged before registration is checked, so a failed show still appears in the
    // log. The returned false is what tells the menu to stay.
    bool show(WindowId id) override {
        log.push_back(std::string("show ") + windowName(id));
        if (!isRegistered(id)) return false;
        open.insert(id);
        return true;
    }
    // Registration is not checked here and there is no result, so the menu cannot learn of a
    // failure this way.
    void showOverMenu(WindowId id) override {
        log.push_back(std::string("show over menu ") + windowName(id));
        open.insert(id);
    }
    // Only a window that was open is logged. An expected log therefore depends on what the test
    // put into the open set, not just on what the menu asked for.
    void close(WindowId id) override {
        if (open.erase(id)) log.push_back(std::string("close ") + windowName(id));
    }
    // The menu is not in the open set, so closing it is merely logged.
    void closeMenu() override { log.push_back("close menu"); }
};

// Turns "a; b" into two steps without the blanks around them. An empty text gives an empty list.
Strings split(const QString& steps) {
    Strings out;
    for (const QString& s : steps.split(';', Qt::SkipEmptyParts)) out.push_back(s.trimmed().toStdString());
    return out;
}

const char* const Subscribed =
    "You just subscribed to a fundamentalist magazine.  Please make a more reasonable choice.";

}  // namespace

class TestStartMenu : public QObject {
    Q_OBJECT

    // The four data files of a running experiment, open in a folder of their own.
    QTemporaryDir dir;
    void openExperimentFiles() {
        GlobalSettings& s = settings();
        // The first entry names std::pair so that the type can be deduced; the bare braces after
        // it take that type. The paths must be set before the files are opened.
        for (auto [field, name] : {std::pair{&s.Macro_File, "Macro.txt"}, {&s.Micro_File, "micro_5.txt"},
                                   {&s.States_File, "States_5.txt"}, {&s.Moves_File, "Moves_5.txt"}})
            *field = (dir.path() + "/" + name).toStdString();
        // open() returns the error text, so an empty string means success.
        QCOMPARE(experimentFiles().open(), std::string());
    }

private slots:
    // The reset comes before each data row too, so a tower type or running mode set by one row
    // does not reach the next.
    void init() { resetSettings(); }
    void cleanup() { experimentFiles().close(); }

    void startInTestMode_data() {
        QTest::addColumn<Tower>("tower");
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("towerType");
        QTest::addColumn<QString>("log");
        QTest::newRow("Hanoi") << Tower::Hanoi << true << "Hanoi" << "show frm_ToH; close menu";
        // show returns false here, so the menu is not closed and the user is not left without a
        // window.
        QTest::newRow("Hanoi, no window yet") << Tower::Hanoi << false << "Hanoi" << "show frm_ToH";
        // The London/Veldmoor window reads the tower type as it loads: always a fresh one.
        QTest::newRow("London") << Tower::London << true << "London"
                                << "close frm_ToLV; show frm_ToLV; close menu";
        QTest::newRow("Veldmoor") << Tower::Veldmoor << true << "Veldmoor"
                                  << "close frm_ToLV; show frm_ToLV; close menu";
        QTest::newRow("Veldmoor, no window yet") << Tower::Veldmoor << false << "Veldmoor"
                                                 << "close frm_ToLV; show frm_ToLV";
        // The Babel window lies over the menu, which stays open, so no "close menu" follows.
        QTest::newRow("Babel") << Tower::Babel << true << "Babel" << "show over menu frm_Hebrew";
    }
    void startInTestMode() {
        QFETCH(Tower, tower);
        QFETCH(bool, available);
        QFETCH(QString, towerType);
        QFETCH(QString, log);
        platform::Fakes f;
        FakeHost host;
        if (available) host.registered = {WindowId::frm_ToH, WindowId::frm_ToLV};
        // The London/Veldmoor window is open in each row. Its close is logged for those two
        // towers, while Hanoi and Babel leave it alone.
        host.open = {WindowId::frm_ToLV};
        StartMenu menu(host);
        menu.Form_Load();
        // Left over from an experiment that ran before: a test game is one trial, no main trial.
        settings().Practice_Over = -1;
        // Set after Form_Load, so these are the values Start finds and has to replace.
        settings().Current_Trial = 4;
        settings().Nr_of_Trials = 6;
        // Dialogs from loading are dropped, so the count below covers just the choice and the
        // start.
        f.dialogs.messages.clear();

        menu.select(tower);
        QCOMPARE(settings().TowerType, std::string());  // only Start sets the tower type
        menu.cmdStart_Click();
        QCOMPARE(host.log, split(log));
        QCOMPARE(QString::fromStdString(settings().TowerType), towerType);
        QCOMPARE(settings().Current_Trial, int16_t(1));
        QCOMPARE(settings().Nr_of_Trials, int16_t(1));
        QCOMPARE(settings().Practice_Over, int16_t(0));
        QVERIFY(menu.selected() == tower);
        if (tower == Tower::Babel) {
            QCOMPARE(f.dialogs.messages.size(), size_t(1));
            QCOMPARE(f.dialogs.messages[0].text, std::string("Click on 'OK' to install Hebrew fonts on your system..."));
            QCOMPARE(f.dialogs.messages[0].title, std::string("User hubris detection:"));
            QCOMPARE(menu.description(), std::string(Subscribed));
        } else {
            QVERIFY(f.dialogs.messages.empty());
            QVERIFY(menu.description() != Subscribed);
        }
    }

    // "Load menu" during a trial leaves the trial window open behind the menu, which loads in
    // "Test" mode: Start brings that trial back with its values only while the experiment's
    // files are open and its window is there.
    void trialValuesOfATestStart_data() {
        QTest::addColumn<bool>("filesOpen");
        QTest::addColumn<bool>("trialWindowOpen");
        QTest::addColumn<bool>("kept");
        QTest::newRow("running trial behind the menu") << true << true << true;
        QTest::newRow("files open, no trial window") << true << false << false;
        QTest::newRow("trial window, files closed") << false << true << false;
        QTest::newRow("neither") << false << false << false;
    }
    void trialValuesOfATestStart() {
        QFETCH(bool, filesOpen);
        QFETCH(bool, trialWindowOpen);
        QFETCH(bool, kept);
        platform::Fakes f;
        FakeHost host;
        // The Hanoi window can be shown in each row, so the rows differ only in the files and in
        // whether the window was already open.
        host.registered = {WindowId::frm_ToH};
        if (trialWindowOpen) host.open = {WindowId::frm_ToH};
        // The helper sets the file paths in the settings, which init has reset, and opens all four
        // files.
        if (filesOpen) openExperimentFiles();
        StartMenu menu(host);
        menu.Form_Load();
        GlobalSettings& s = settings();
        s.Practice_Over = -1;
        s.Current_Trial = 3;
        s.Nr_of_Trials = 6;

        // Chooses the tower and starts it in one call, without select and cmdStart_Click.
        menu.goToGame(Tower::Hanoi);
        // The conditional gives an int, so it is cast to the type of the setting for QCOMPARE.
        QCOMPARE(s.Practice_Over, int16_t(kept ? -1 : 0));
        QCOMPARE(s.Current_Trial, int16_t(kept ? 3 : 1));
        QCOMPARE(s.Nr_of_Trials, int16_t(kept ? 6 : 1));
        // The log is the same whether the trial is kept or not; the difference lies in the
        // settings alone. The extra parentheses keep the commas in the braces from splitting the
        // macro's arguments.
        QCOMPARE(host.log, (Strings{"show frm_ToH", "close menu"}));
    }

    void experimentOneStarts_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("settingsWindow");
        QTest::addColumn<QString>("log");
        // Open game windows are closed first, then the background is shown, and the settings
        // window comes after it. The menu closes last, once the settings window has been shown.
        const QString full = "close frm_ToH; close frm_ToLV_twin; show frm_Background; "
                             "show frm_ExperimentalSettings; close menu";
        QTest::newRow("Start experiment 1") << "experiment" << true << full;
        QTest::newRow("Start in Experiment mode") << "toggle start" << true << full;
        // London is asked for, yet the tower type checked below is Hanoi: in Experiment mode the
        // running mode overrides the choice.
        QTest::newRow("Go to London in Experiment mode") << "toggle London" << true << full;
        // Without its settings window no experiment can run: the menu stays.
        QTest::newRow("no settings window") << "experiment" << false << "show frm_ExperimentalSettings";
    }
    void experimentOneStarts() {
        QFETCH(QString, how);
        QFETCH(bool, settingsWindow);
        QFETCH(QString, log);
        platform::Fakes f;
        FakeHost host;
        // The row without a settings window logs no closing and no background, although two game
        // windows are open. Whether the settings window exists must therefore be decided before
        // those steps.
        host.registered = {WindowId::frm_Background};
        if (settingsWindow) host.registered.insert(WindowId::frm_ExperimentalSettings);
        // Game windows left open behind the menu by "Load menu".
        host.open = {WindowId::frm_ToH, WindowId::frm_ToLV_twin};
        StartMenu menu(host);
        menu.Form_Load();
        // Moves the options away from what the experiment uses, so the checks below prove that
        // they are set back and were not simply untouched.
        for (auto command : {&StartMenu::mDiscsLabels_Click, &StartMenu::mDifferentInterfaces_Click,
                             &StartMenu::mSoundsOff_Click})
            (menu.*command)();
        // Called apart from the others because it takes an argument. The 8 must give way to the
        // experiment's 5 discs.
        menu.mDiscNumber_Click(8);
        GlobalSettings& s = settings();
        s.Practice_Over = -1;
        s.Current_Trial = 4;
        f.sound.played.clear();

        if (how == "experiment") {
            menu.Start_Experiment1();
        } else {
            menu.mToggleRunning_Mode_Click();
            // Drops what the toggle may have played, so the last check sees only the sound of the
            // start.
            f.sound.played.clear();  // sounds are off
            if (how == "toggle start") menu.cmdStart_Click();
            else menu.goToGame(Tower::London);
        }
        QCOMPARE(host.log, split(log));
        QCOMPARE(s.Running_mode, std::string("Experiment"));
        QCOMPARE(s.TowerType, std::string("Hanoi"));
        // The number of discs is kept as text, hence the comparison with "5".
        QCOMPARE(s.nr_discs, std::string("5"));
        QCOMPARE(s.Disc_Type_Suffix, std::string(""));
        // -1 stands for true and 0 for false in these settings. Sounds were switched off above, so
        // -1 shows that the start switches them on again.
        QCOMPARE(s.Sounds_On, int16_t(-1));
        QCOMPARE(s.Different_Interfaces, int16_t(0));
        QCOMPARE(s.Practice_Over, int16_t(0));
        // An experiment starts from trial 0, while a test game is set to trial 1.
        QCOMPARE(s.Current_Trial, int16_t(0));
        // The settings above are checked in each row, also where no settings window exists; only
        // the sound depends on that window.
        QCOMPARE(f.sound.played, settingsWindow ? Strings{"goin.wav"} : Strings{});
    }

    // Experiment 2 starts as experiment 1 does, with its own settings window; starting
    // experiment 1 afterwards is experiment 1 again.
    void experimentTwoStarts() {
        platform::Fakes f;
        FakeHost host;
        // Both settings windows are available, so opening the wrong one would show in the log and
        // not as a failed show.
        host.registered = {WindowId::frm_Background, WindowId::frm_ExperimentalSettings,
                           WindowId::frm_ExperimentalSettings_ToL};
        host.open = {WindowId::frm_ToLV, WindowId::frm_ToLV_twin};
        StartMenu menu(host);
        menu.Form_Load();
        // goin.wav is still expected below, so the sounds must be switched on before it is played.
        menu.mSoundsOff_Click();
        f.sound.played.clear();
        menu.Start_Experiment2();
        QCOMPARE(host.log, split("close frm_ToLV; close frm_ToLV_twin; show frm_Background; "
                                 "show frm_ExperimentalSettings_ToL; close menu"));
        GlobalSettings& s = settings();
        QCOMPARE(s.Experiment, int16_t(2));
        QCOMPARE(s.Running_mode, std::string("Experiment"));
        QCOMPARE(s.Sounds_On, int16_t(-1));
        QCOMPARE(s.Practice_Over, int16_t(0));
        QCOMPARE(f.sound.played, Strings{"goin.wav"});
        // The same menu is used again without a reload, so the 2 left by the previous start has to
        // be replaced.
        menu.Start_Experiment1();
        QCOMPARE(s.Experiment, int16_t(1));
        QCOMPARE(s.TowerType, std::string("Hanoi"));
    }

    void toggleSwitchesTheRunningMode_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("feedback");
        QTest::newRow("Test") << "Test" << "Experiment" << "Switched into 'Experiment' mode";
        QTest::newRow("Experiment") << "Experiment" << "Test" << "Switched into 'Test' mode";
        // A text that is no running mode becomes "Test".
        QTest::newRow("no running mode") << "" << "Test" << "Switched into 'Test' mode";
    }
    void toggleSwitchesTheRunningMode() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, feedback);
        platform::Fakes f;
        FakeHost host;
        StartMenu menu(host);
        menu.Form_Load();
        // Set after Form_Load, because loading puts the menu into "Test" mode and would overwrite
        // it.
        settings().Running_mode = before.toStdString();
        f.sound.played.clear();
        menu.mToggleRunning_Mode_Click();
        QCOMPARE(QString::fromStdString(settings().Running_mode), after);
        QCOMPARE(QString::fromStdString(menu.feedback()), feedback);
        QCOMPARE(f.sound.played, Strings{"blib.wav"});
        // The toggle changes the mode and the feedback but asks for no window to be opened or
        // closed.
        QVERIFY(host.log.empty());
    }

    void exitClosesTheListedWindowsInOrder() {
        platform::Fakes f;
        FakeHost host;
        // The exit window has to be registered for its show to succeed, which the closing of the
        // menu then follows.
        host.registered = {WindowId::frm_Exit};
        // Each known window is open, so no close request can go unlogged and the log gives the
        // complete list in its order. A window missing from it was not asked to close.
        for (WindowId id : AllWindowIds) host.open.insert(id);
        StartMenu menu(host);
        // Form_Load is not called here: Exit does not depend on the menu having been loaded.
        menu.cmdExit_Click();
        QCOMPARE(host.log, (Strings{"close frm_ToH", "close frm_ToH_twin", "close frm_Instructions_ToH",
                                    "close frm_ToLV", "close frm_ToLV_twin", "close frm_Instructions_ToLV",
                                    "close frm_Background", "close frm_About", "close frm_Hebrew", "show frm_Exit",
                                    "close menu"}));
    }
};

// No application object is created. The tests get by without one because the host and the fakes
// take the place of windows, dialogs and sounds.
QTEST_APPLESS_MAIN(TestStartMenu)
#include "tst_start_menu.moc"
