// The about, exit, Babel and rules dialogs: how each one closes, where the exit dialog
// leads, and that a missing picture never stops a window.
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
#include <map>

#include "base/fakes.h"
#include "base/global_settings.h"
#include "kit/platform_qt.h"
#include "app/shell_windows.h"
#include "kit/windows.h"
#include "shell_test_support.h"
#include "support/window_ids.h"

using Strings = std::vector<std::string>;

// Drives the real shell windows by key or mouse and then asks the window registry what is still
// open. The tests with data rows run once per row, with settings reset before and all windows
// closed after each.
class TestShellDialogs : public QObject {
    Q_OBJECT

    // Keys go where the user's keys go: to the control that has the focus.
    static QWidget* keyTarget(QWidget* window) { return window->focusWidget() ? window->focusWidget() : window; }
    // A key with the text the window system sends along (QTest leaves out some of them).
    static void typeKey(QWidget* target, Qt::Key key) {
        // Delete and Tab carry a text just as a letter does, yet they must not close the about
        // dialog. Sending that text makes sure the dialog is tested against such keys and not only
        // against keys without any text.
        const std::map<Qt::Key, QString> texts{{Qt::Key_Delete, "\x7f"}, {Qt::Key_Tab, "\t"},
                                               {Qt::Key_Backspace, "\b"}, {Qt::Key_Escape, "\x1b"},
                                               {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"}};
        // Keys in the table are sent with exactly that text. Others, such as Q or the left arrow,
        // go through keyClick, which works out the text itself.
        if (auto it = texts.find(key); it != texts.end())
            QTest::sendKeyEvent(QTest::Click, target, key, it->second, Qt::NoModifier);
        else
            QTest::keyClick(target, key);
    }

private slots:
    void initTestCase() { registerShellWindows(); }
    void init() { resetSettings(); }
    void cleanup() { shelltest::closeAllWindows(); }

    // The about dialog closes on keys that type or confirm something, blank and Backspace
    // included, but not on arrows, function keys, Delete or Tab. The rules dialogs close on Enter
    // or Esc, while a letter leaves them open.
    void dialogsClose_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");  // 0: click the control named in `control`
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("closes");
        QTest::newRow("about, letter") << "frm_About" << int(Qt::Key_Q) << "" << true;
        QTest::newRow("about, Enter") << "frm_About" << int(Qt::Key_Return) << "" << true;
        QTest::newRow("about, Esc") << "frm_About" << int(Qt::Key_Escape) << "" << true;
        QTest::newRow("about, Backspace") << "frm_About" << int(Qt::Key_Backspace) << "" << true;
        QTest::newRow("about, arrow") << "frm_About" << int(Qt::Key_Left) << "" << false;
        QTest::newRow("about, function key") << "frm_About" << int(Qt::Key_F1) << "" << false;
        QTest::newRow("about, Delete") << "frm_About" << int(Qt::Key_Delete) << "" << false;
        QTest::newRow("about, Tab") << "frm_About" << int(Qt::Key_Tab) << "" << false;
        QTest::newRow("about, blank") << "frm_About" << int(Qt::Key_Space) << "" << true;
        QTest::newRow("about, keypad Enter") << "frm_About" << int(Qt::Key_Enter) << "" << true;
        QTest::newRow("about, OK") << "frm_About" << 0 << "cmdOK" << true;
        QTest::newRow("about, picture") << "frm_About" << 0 << "picIcon" << true;
        QTest::newRow("Babel, OK") << "frm_Hebrew" << 0 << "cmdOK" << true;
        QTest::newRow("Hanoi rules, Enter") << "frm_Instructions_ToH" << int(Qt::Key_Return) << "" << true;
        QTest::newRow("Hanoi rules, Esc") << "frm_Instructions_ToH" << int(Qt::Key_Escape) << "" << true;
        QTest::newRow("Hanoi rules, letter") << "frm_Instructions_ToH" << int(Qt::Key_Q) << "" << false;
        QTest::newRow("London rules, Esc") << "frm_Instructions_ToLV" << int(Qt::Key_Escape) << "" << true;
        QTest::newRow("London rules, OK") << "frm_Instructions_ToLV" << 0 << "cmdOK" << true;
    }
    void dialogsClose() {
        QFETCH(QString, window);
        QFETCH(int, key);
        QFETCH(QString, control);
        QFETCH(bool, closes);
        platform::Fakes f;
        QWidget* w = windows::show(windowId(window));
        QVERIFY(w);
        if (key)
            typeKey(keyTarget(w), Qt::Key(key));
        else
            QTest::mouseClick(w->findChild<QWidget*>(control), Qt::LeftButton);
        // Asks the registry first and then the widget itself. Reading `w` after it has closed
        // counts on its deletion being deferred; closeAllWindows() carries out such deletions in
        // cleanup().
        QCOMPARE(!windows::isOpen(windowId(window)), closes);
        QCOMPARE(!w->isVisible(), closes);
    }

    // Only Continue leads back to the start menu. Enter and Esc both end the program, just as the
    // Exit button does.
    void exitDialogEndsOrReturns_data() {
        QTest::addColumn<int>("key");  // 0: click `button`
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("backToMenu");
        QTest::newRow("Continue") << 0 << "cmdContinue" << true;
        QTest::newRow("Exit") << 0 << "cmdExit" << false;
        QTest::newRow("Enter") << int(Qt::Key_Return) << "" << false;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << "" << false;
    }
    void exitDialogEndsOrReturns() {
        QFETCH(int, key);
        QFETCH(QString, button);
        QFETCH(bool, backToMenu);
        platform::Fakes f;
        settings().Sounds_On = -1;
        // Makes the menu that Continue opens a later load and not the first one. The mode set next
        // is "Experiment", so finding "Test" afterwards shows that the menu really loaded again.
        settings().Menu_Loads = 1;
        settings().Running_mode = "Experiment";
        QWidget* exitDialog = windows::show(WindowId::frm_Exit);
        QCOMPARE(f.sound.played, Strings{"fade.wav"});
        // The version is compared as fixed text, so this line has to change together with the
        // number the dialog shows.
        QCOMPARE(exitDialog->findChild<QLabel*>("lblVersion")->text(), QString("Version 1.6.0"));

        if (key)
            QTest::keyClick(keyTarget(exitDialog), Qt::Key(key));
        else
            QTest::mouseClick(exitDialog->findChild<QWidget*>(button), Qt::LeftButton);
        QVERIFY(!windows::isOpen(WindowId::frm_Exit));
        QCOMPARE(windows::isOpen(WindowId::frm_SelectTowers), backToMenu);
        if (backToMenu) {
            QCOMPARE(settings().Running_mode, std::string("Test"));
        } else {
            // The program ends when its last window has closed.
            QVERIFY(QApplication::quitOnLastWindowClosed());
            QVERIFY(!shelltest::anyWindowVisible());
        }
    }

    // Each row gives the label that holds the picture and the size it must keep without one, so
    // the layout around it does not shift.
    void missingPicturesLeaveAPlaceholder_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("about") << "frm_About" << "picIcon" << QSize(128, 64);
        QTest::newRow("exit") << "frm_Exit" << "picIcon" << QSize(128, 64);
        QTest::newRow("Babel") << "frm_Hebrew" << "imageHebrew" << QSize(313, 25);
        QTest::newRow("Hanoi rules") << "frm_Instructions_ToH" << "Image1" << QSize(347, 173);
        QTest::newRow("London rules") << "frm_Instructions_ToLV" << "Image1" << QSize(188, 174);
    }
    void missingPicturesLeaveAPlaceholder() {
        QFETCH(QString, window);
        QFETCH(QString, picture);
        QFETCH(QSize, size);
        QTemporaryDir emptyProgramFolder;
        platform::Fakes f;
        // Has to be set before the window opens, because pictures are looked for as it loads. The
        // folder is empty, so none can be found.
        f.folder.folder = emptyProgramFolder.path().toStdString();
        QWidget* w = windows::show(windowId(window));
        QVERIFY(w && w->isVisible());
        auto* label = w->findChild<QLabel*>(picture);
        QCOMPARE(label->size(), size);
        // The label still holds an image, so a placeholder was drawn in place of the file.
        QVERIFY(!label->pixmap().isNull());
    }

    // Only the opening words of the rules are compared, so later paragraphs can change freely. The
    // caption of the goal picture must match in full.
    void rulesDialogsShowTheirRules_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("goalCaption");
        QTest::newRow("Hanoi") << "frm_Instructions_ToH" << "The object of the Towers of Hanoi puzzle is to move "
                               << "Goal State (in 9 discs version):";
        QTest::newRow("London") << "frm_Instructions_ToLV" << "The object of the Towers of London puzzle is to reach "
                                << "A possible goal state (Towers of Veldmoor in 8 discs version):";
    }
    void rulesDialogsShowTheirRules() {
        QFETCH(QString, window);
        QFETCH(QString, opening);
        QFETCH(QString, goalCaption);
        platform::Fakes f;
        QWidget* w = windows::show(windowId(window));
        auto* rules = w->findChild<QTextEdit*>("txtInstructions");
        QVERIFY(rules->isReadOnly());
        QVERIFY(rules->toPlainText().startsWith(opening));
        QCOMPARE(w->findChild<QLabel*>("lblGoalState")->text(), goalCaption);
        QCOMPARE(w->windowTitle(), QString("Instructions"));
        // Opening it again only shows the one already open.
        QCOMPARE(windows::show(windowId(window)), w);
    }

    // The real input box shows its whole default answer (the problem file's full path, say)
    // and answers what it shows, or an empty text when cancelled.
    void inputBoxShowsItsWholeDefaultAnswer_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accept");
        const QString path = "/home/researcher/experiments/problem-solving/2026/Quarnel/Input/Towers.txt";
        QTest::newRow("short, OK") << "3" << true;
        QTest::newRow("long path, OK") << path << true;
        QTest::newRow("long path, Cancel") << path << false;
    }
    void inputBoxShowsItsWholeDefaultAnswer() {
        QFETCH(QString, answer);
        QFETCH(bool, accept);
        // The real Qt dialogs and not the fakes, since the width of an actual input box is
        // measured here.
        const auto boxes = platform::makeQtDialogs();
        // Starting values that fail the width check (-1 is not >= 0) if the code in the timer
        // never gets to measure.
        int shown = -1;
        int needed = 0;
        // input() does not return until its box is closed, so whatever operates the box has to be
        // queued beforehand. The timer fires inside the box's own event loop, while the captured
        // local variables are still alive.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(box);
            auto* edit = box->findChild<QLineEdit*>();
            QVERIFY(edit);
            shown = edit->contentsRect().width();
            needed = edit->fontMetrics().horizontalAdvance(edit->text());
            auto* buttons = box->findChild<QDialogButtonBox*>();
            // Closing the box by one of its buttons is what lets input() return.
            buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        const std::string got = boxes->input("Please specify an appropriate Input_file: ", "Requesting Input_file",
                                             answer.toStdString());
        // `shown` is the room inside the edit field and `needed` the width of its text in the
        // field's font, so the whole path is visible without scrolling.
        QVERIFY2(shown >= needed, qPrintable(QString("%1 px shown for %2 px of text").arg(shown).arg(needed)));
        QCOMPARE(QString::fromStdString(got), accept ? answer : QString());
    }
};

// Runs the slots under a QApplication, which the real windows and the modal input box need.
QTEST_MAIN(TestShellDialogs)
#include "tst_shell_dialogs.moc"
