// The Hanoi window times its moves by the inputs' own stamps, not by when their handlers
// ran; a trial starts when its puzzle is on screen; and the SHIFT key's explore mode
// follows the keyboard after a message box.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QtTest>

#include <cmath>

#include "app/shell_windows.h"
#include "base/fakes.h"
#include "base/global_settings.h"
#include "kit/ui_window_kit.h"
#include "kit/windows.h"
#include "windows/frm_toh.h"
#include "windows/ui_game_windows.h"
#include "support/toh_window.h"


namespace {
// The 3-disc solution from A to C.
const int Solution[7][2] = {{1, 3}, {1, 2}, {3, 2}, {1, 3}, {2, 1}, {2, 3}, {1, 3}};
// Pixels in the puzzle area over towers A, B and C.
const int OverTower[4] = {0, 100, 350, 600};
}  // namespace

class TestInputTimes : public QObject, fixture::HanoiWindow {
    Q_OBJECT

    frm_ToH* open(double clockSeconds = 1000.0) {
        settingsFor("3", "Test");
        fakes->clock.seconds = clockSeconds;
        showNew()->activateWindow();
        if (!QTest::qWaitForWindowActive(window) || !QTest::qWaitForWindowExposed(window)) qWarning("window not shown");
        return window;
    }

    // The window system's clock in these tests reads the fake clock's seconds, in whole
    // milliseconds of 32 bits. An input happens `at` and is handled `late` seconds after.
    static quint64 stamp(double at) { return static_cast<quint64>(std::llround(at * 1000)) & 0xFFFFFFFFu; }
    void mouse(QWidget* w, QEvent::Type type, QPoint pos, double at, double late) {
        fakes->clock.seconds = at + late;
        const bool motion = type == QEvent::MouseMove, down = type == QEvent::MouseButtonPress;
        QMouseEvent e(type, pos, w->mapToGlobal(pos), motion ? Qt::NoButton : Qt::LeftButton,
                      down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        e.setTimestamp(stamp(at));
        QApplication::sendEvent(w, &e);
    }
    void click(QWidget* w, double at, double late) {
        const QPoint inside(w->width() / 2, w->height() / 2);
        mouse(w, QEvent::MouseButtonPress, inside, at - 0.08, late);
        mouse(w, QEvent::MouseButtonRelease, inside, at, late);
    }
    void enter(QWidget* w, double at, double late) {
        fakes->clock.seconds = at + late;
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        e.setTimestamp(stamp(at));
        QApplication::sendEvent(w, &e);
    }
    // One move of the solution by `how`, its deciding input (the release, the second click,
    // the Enter) at `at`.
    void move(const QString& how, int f, int t, double at, double late) {
        if (how == "drag") {
            QWidget* area = child("FrameToH");
            mouse(area, QEvent::MouseButtonPress, QPoint(OverTower[f], 150), at - 0.4, late);
            mouse(area, QEvent::MouseButtonRelease, QPoint(OverTower[t], 150), at, late);
        } else if (how == "zones") {
            click(child(qPrintable(kit::indexed("lbl_zone", f))), at - 0.3, late);
            click(child(qPrintable(kit::indexed("lbl_zone", t))), at, late);
        } else if (how == "d on t") {
            auto* box = child<QLineEdit>("txtSyntax");
            QTest::keyClicks(box, QString("%1%2").arg(window->game().topDisc(int16_t(f))).arg(QChar('A' + t - 1)));
            enter(box, at, late);
        } else if (how == "Pronto") {
            for (auto [box, tower] : {std::pair{"txtt1", f}, std::pair{"txtt2", t}}) {
                auto* edit = child<QLineEdit>(box);
                edit->selectAll();
                QTest::keyClicks(edit, QString::number(tower));
            }
            click(child("cmdPronto"), at, late);
        }
    }
    double shown(const char* label, const QString& before, const QString& after = "") {
        QString s = text(label);
        if (!s.startsWith(before) || !s.endsWith(after)) qFatal("%s: %s", label, qPrintable(s));
        return s.mid(before.size(), s.size() - before.size() - after.size()).toDouble();
    }

private slots:
    void initTestCase() { registerWindows(); }
    void init() { installFakes(); }
    void cleanup() { closeWindow(); }

    // Every handler runs some milliseconds late, by a different amount each time: the
    // durations, the first disc drop latency and the trial time are those between the
    // inputs' own times.
    void movesAreTimedByTheirInputsOwnTimes_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<double>("opened");  // the clock when the window opens
        QTest::addColumn<QList<int>>("lateMs");
        const QList<int> slow{4, 9, 2, 6, 40, 3, 7, 5, 8, 1, 6, 2, 9, 4};
        QTest::newRow("drag, handlers on time") << "drag" << 1000.0 << QList<int>{0};
        QTest::newRow("drag, slow handlers") << "drag" << 1000.0 << slow;
        QTest::newRow("zone clicks, slow handlers") << "zones" << 1000.0 << slow;
        QTest::newRow("Enter in d on t, slow handlers") << "d on t" << 1000.0 << slow;
        QTest::newRow("Pronto button, slow handlers") << "Pronto" << 1000.0 << slow;
        // The window system's 32-bit milliseconds wrap between the third and fourth moves.
        QTest::newRow("drag across the wrap of the stamps") << "drag" << 4294963.0 << slow;
    }
    void movesAreTimedByTheirInputsOwnTimes() {
        QFETCH(QString, how);
        QFETCH(double, opened);
        QFETCH(QList<int>, lateMs);
        open(opened);
        if (how == "zones") window->cmdEnableObjects_Click();
        // A first input handled at once gives the window system's clock against ours.
        mouse(child("FrameToH"), QEvent::MouseMove, QPoint(5, 5), opened + 0.5, 0);
        double at = opened + 1.9, previous = opened;
        for (int k = 0; k < 7; ++k) {
            const double late = lateMs[k % lateMs.size()] / 1000.0;
            move(how, Solution[k][0], Solution[k][1], at, late);
            if (k < 6)  // the solving move's line tells the solution instead
                QCOMPARE(shown("lbl_duration", "this_move_duration = "), std::round((at - previous) * 1000) / 1000);
            previous = at;
            at += 0.75 + 0.125 * k;
        }
        const double trialTime = std::round((previous - opened) * 1000) / 1000;
        QCOMPARE(shown("lbl_TrialTime", "TrialTime = ", " sec"), trialTime);
        QCOMPARE(shown("lbl_duration", "Solution at ", " sec. of pMode"), trialTime);
        if (how == "drag" || how == "zones") QCOMPARE(shown("lbl_first_disc_drop_latency", "f_dd_l = "), 1.9);
    }

    // Inputs the program makes itself carry no stamp: they are timed when handled.
    void inputsWithoutAStampAreTimedWhenHandled() {
        open();
        QWidget* area = child("FrameToH");
        mouse(area, QEvent::MouseMove, QPoint(5, 5), 1000.5, 0);
        fakes->clock.seconds = 1002.25;
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(OverTower[1], 150), QPointF(), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(OverTower[3], 150), QPointF(), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(area, &press);
        QApplication::sendEvent(area, &release);
        QCOMPARE(text("lbl_duration"), QString("this_move_duration = 2.25"));
    }

    // The trial's time runs from the first frame that draws its puzzle after its game has
    // been set up (when the frame's last control is painted), unless something was timed
    // before it.
    void aTrialStartsWhenItsPuzzleIsFirstOnScreen_data() {
        QTest::addColumn<bool>("liftBeforePaint");
        QTest::addColumn<double>("firstMove");
        QTest::newRow("frame painted 0.3 s after the set-up") << false << 0.0;
        QTest::newRow("a lift before the paint keeps the set-up time") << true << 1.8;
    }
    void aTrialStartsWhenItsPuzzleIsFirstOnScreen() {
        QFETCH(bool, liftBeforePaint);
        QFETCH(double, firstMove);
        open();
        window->run([&] { window->game().Move(3, 1, 3); });
        QCoreApplication::processEvents();  // on screen
        fakes->clock.seconds = 1005.0;
        window->action("mInitialize")->trigger();  // a new game, set up at 1005: the discs go back
        if (liftBeforePaint) window->run([&] { window->game().Tower_Action(1); });
        // Painting takes a millisecond per control: the frame is on screen after its last one.
        struct PaintingClock : platform::Clock {
            mutable double t = 1005.3;
            platform::DateTime now() const override { return {}; }
            double monotonic() const override { return t += 0.001; }
        } painting;
        double shown = 0;
        {
            platform::Use<platform::Clock> use(painting);
            child("FrameToH")->repaint();
            shown = painting.t;
        }
        if (!liftBeforePaint) QVERIFY(shown > 1005.305);  // the puzzle area's controls were painted one by one
        mouse(child("FrameToH"), QEvent::MouseMove, QPoint(5, 5), 1005.5, 0);
        fakes->clock.seconds = 1005.6;
        child("PicTower(3)")->repaint();  // a later frame is no start
        fakes->clock.seconds = 1006.8;
        window->run([&] {
            if (!liftBeforePaint) window->game().Tower_Action(1);
            window->game().Tower_Action(3);
        });
        const double expected = liftBeforePaint ? firstMove : std::round((1006.8 - shown) * 1000) / 1000;
        QCOMPARE(text("lbl_duration"), QString("this_move_duration = %1").arg(expected));
    }

    // SHIFT released while a box was open: when the box closes, or when the window has the
    // keys again, the keyboard says whether explore mode goes on. Explore mode chosen with
    // its option button does not depend on the key.
    void exploreModeFollowsTheShiftKeyAfterABox_data() {
        QTest::addColumn<bool>("byShift");
        QTest::addColumn<bool>("heldAfter");
        QTest::addColumn<bool>("byFocus");  // the keyboard is asked when the window is activated
        QTest::addColumn<QString>("mode");
        QTest::newRow("released in the box") << true << false << false << "pragmatic";
        QTest::newRow("still held when the box closes") << true << true << false << "epistemic";
        QTest::newRow("option button, no key") << false << false << false << "epistemic";
        QTest::newRow("released elsewhere, window activated") << true << false << true << "pragmatic";
    }
    void exploreModeFollowsTheShiftKeyAfterABox() {
        QFETCH(bool, byShift);
        QFETCH(bool, heldAfter);
        QFETCH(bool, byFocus);
        QFETCH(QString, mode);
        struct ReleasingDialogs : platform::FakeDialogs {
            platform::FakeKeyboard* keys = nullptr;
            bool heldAfter = false;
            void message(const std::string& text, const std::string& title, platform::Icon icon) override {
                FakeDialogs::message(text, title, icon);
                keys->shift = heldAfter;
            }
        } dialogs;
        dialogs.keys = &fakes->keyboard;
        dialogs.heldAfter = heldAfter;
        open();
        QWidget* focus = child("txtSyntax");
        focus->setFocus();
        if (byShift) {
            fakes->keyboard.shift = true;
            QTest::keyPress(focus, Qt::Key_Shift, Qt::ShiftModifier);
        } else {
            click(child("optEpistemic"), 1000.2, 0);
        }
        QCOMPARE(modeText(window->game().devMode()), std::string("epistemic"));
        if (byFocus) {
            fakes->keyboard.shift = heldAfter;  // the release went to another program
            QEvent activated(QEvent::ActivationChange);
            QApplication::sendEvent(window, &activated);
        } else {
            platform::Use<platform::Dialogs> use(dialogs);
            window->run([&] {
                for (auto [f, t] : Solution) window->game().Move(window->game().topDisc(int16_t(f)), int16_t(f), int16_t(t));
            });
            QCOMPARE(dialogs.messages.size(), size_t(1));
            QCOMPARE(dialogs.messages[0].title, std::string("Almost..."));
        }
        QCOMPARE(QString::fromStdString(modeText(window->game().devMode())), mode);
        if (mode == "pragmatic") {
            QCOMPARE(text("lblThisMove"), QString("Switched: epistemic > pragmatic mode"));
            QCOMPARE(child("DiscSpace(3)")->property("tag").toString(), QString("3"));  // back where exploring began
        }
    }
};

QTEST_MAIN(TestInputTimes)
#include "tst_input_times.moc"
