// The Hanoi twin through its real widgets: opened from the Hanoi window by its menu key,
// played with SHIFT and the mouse, synchronised back (also into a Hanoi window that had
// been closed), its captions, menus and window sizes.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QtTest>

#include "base/fakes.h"
#include "base/global_settings.h"
#include "windows/frm_toh.h"
#include "windows/frm_toh_twin.h"
#include "windows/ui_game_windows.h"
#include "kit/ui_window_kit.h"
#include "app/shell_windows.h"
#include "kit/windows.h"
#include "support/view_contract.h"
#include "support/window_ids.h"

using platform::Fakes;

namespace {

// A missing control, or one of another type than W, aborts the whole run through qFatal, so
// callers use the result without a null check.
template <class W = QWidget>
W* child(QWidget* window, const char* name) {
    W* w = window->findChild<W*>(name);
    if (!w) qFatal("no control %s", name);
    return w;
}

QString text(QWidget* window, const char* name) { return child<QLabel>(window, name)->text(); }

// Joins the tags of the thirty DiscSpace controls in index order into one string. Comparing two
// such strings is how the tests decide whether two windows show the same position.
QString tags(QWidget* window) {
    QString s;
    for (int k = 1; k <= 30; ++k) s += child(window, kit::indexed("DiscSpace", k).toUtf8())->property("tag").toString();
    return s;
}

// Shortcuts reach only an active window. A failed activation is just logged here, so the checks
// that follow decide whether the test fails.
void activate(QWidget* w) {
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) qWarning("window not active");
}

// Lets closed windows go, as the event loop does between commands.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

// Most tests open the Hanoi window with openMain(), get its twin through twinOf(), act on the
// twin's widgets and then compare labels, tags and game state. Sounds and messages are read back
// from the fakes, which are created anew for each test.
class TestFrmToHTwin : public QObject {
    Q_OBJECT

    std::unique_ptr<Fakes> fakes;

    // Settings are reset first and then filled in before the window is shown, so nothing an
    // earlier test chose can leak into the new game.
    frm_ToH* openMain(const char* discs) {
        resetSettings();
        settings().Running_mode = "Test";
        settings().nr_discs = discs;
        settings().Sounds_On = -1;
        auto* main = static_cast<frm_ToH*>(windows::show(WindowId::frm_ToH));
        activate(main);
        return main;
    }
    // Goes through the real CTRL+T key, so the Hanoi window has to be active first. The twin is
    // then looked up by its id, which after a second call yields the replacement, and is activated
    // to receive the next keys.
    frm_ToH_twin* twinOf(frm_ToH* main) {
        activate(main);
        QTest::keyClick(main, Qt::Key_T, Qt::ControlModifier);
        auto* twin = static_cast<frm_ToH_twin*>(windows::find(WindowId::frm_ToH_twin));
        if (!twin) qFatal("no twin");
        activate(twin);
        return twin;
    }
    // A drag in the twin's puzzle area between two towers, delivered where the platform
    // would: to the topmost control that takes the mouse there, or the area itself.
    void drag(QWidget* window, int fromTwips, int toTwips) {
        QWidget* area = child(window, "FrameToH");
        // Press and release each look up their own target, because the two towers can lie under
        // different controls. The point is mapped from the area into that target's coordinates, as
        // QTest expects positions local to the widget it is given.
        for (bool press : {true, false}) {
            const QPoint at(kit::px(press ? fromTwips : toTwips), kit::px(3000));
            QWidget* target = area->childAt(at);
            if (!target) target = area;
            if (press) QTest::mousePress(target, Qt::LeftButton, {}, target->mapFrom(area, at));
            else QTest::mouseRelease(target, Qt::LeftButton, {}, target->mapFrom(area, at));
        }
    }

private slots:
    void initTestCase() {
        registerShellWindows();
        registerGameWindows();
    }
    void init() { fakes = std::make_unique<Fakes>(); }
    // The order matters: the windows are closed, settle() carries out their deferred deletion, and
    // only then do the fakes go, so no window is destroyed after the fakes it was opened with.
    void cleanup() {
        for (WindowId name : {WindowId::frm_ToH_twin, WindowId::frm_ToH, WindowId::frm_Background})
            windows::close(name);
        settle();
        fakes.reset();
    }

    // The higher number is the smaller disc. The four moves leave discs 1 and 2 on A, 3 on B, and
    // 4 and 5 on C, so the twin's later move of disc 5 onto disc 3 is legal.
    void twinPlaysApartAndSynchronizesBack() {
        frm_ToH* main = openMain("5");
        main->run([&] {
            for (auto [d, f, t] : {std::array<int16_t, 3>{5, 1, 2}, {4, 1, 3}, {5, 2, 3}, {3, 1, 2}})
                main->game().Move(d, f, t);
        });
        frm_ToH_twin* twin = twinOf(main);
        QCOMPARE(twin->windowTitle(), QString("Twin Towers of Hanoi"));
        QCOMPARE(tags(twin), tags(main));
        QCOMPARE(text(twin, "lblMoveFeedback"), QString("Twin towers in exploration mode"));

        // The key goes to the widget that has the focus, as real typing would, and to the twin
        // itself when none has it. One press and release of SHIFT takes the twin from exploration
        // into solution mode.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : twin;
        QTest::keyPress(focus, Qt::Key_Shift, Qt::ShiftModifier);
        QTest::keyRelease(focus, Qt::Key_Shift, Qt::NoModifier);
        QCOMPARE(text(twin, "lblMoveFeedback"), QString("Switching back into solution mode"));
        drag(twin, 7200 + 1500, 3840 + 1500);  // disc 5 from C onto disc 3 on B
        QCOMPARE(text(twin, "lblMoves"), QString("Move 5:"));
        QCOMPARE(text(twin, "lblMoveFeedback"), QString("Disc 5 from Tower C to Tower B"));
        QCOMPARE(text(main, "lblMoves"), QString("Move 4:"));
        // The twin has counted a fifth move while the Hanoi window still stands at four, which
        // shows that the two games are separate until they are synchronised.
        QVERIFY(tags(main) != tags(twin));

        QTest::keyClick(twin, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(tags(main), tags(twin));
        QCOMPARE(text(main, "lblMoves"), QString("Cheating:"));
        QCOMPARE(text(main, "lblMoveFeedback"), QString("Synchronized with twin towers"));
        // Synchronising takes over the position but not the twin's count: the main game keeps its
        // own four moves although the twin has made five.
        QCOMPARE(main->game().moves(), int16_t(4));
        QCOMPARE(fakes->sound.last(), std::string("info.wav"));
    }

    // The first twin's disc 3 is moved to B before the second is opened. The second matching the
    // Hanoi window therefore proves that it copies that window and not its predecessor.
    void aSecondTwinReplacesTheFirst() {
        frm_ToH* main = openMain("3");
        QPointer<frm_ToH_twin> first = twinOf(main);
        first->run([&] { first->game().Move(3, 1, 2); });
        frm_ToH_twin* second = twinOf(main);
        // Deletion of the closed twin is deferred, so the QPointer turns null only after the
        // pending deletions have been run.
        settle();
        QVERIFY(first.isNull());
        QCOMPARE(tags(second), tags(main));
        int twins = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) twins += w->objectName() == "frm_ToH_twin";
        QCOMPARE(twins, 1);
    }

    // Before closing, the Hanoi window has disc 3 on B; the twin then also moves disc 2 to C. The
    // reopened window must show 1 on A, 3 on B and 2 on C, which only the twin knew.
    void synchronizeReopensAClosedHanoiWindow() {
        frm_ToH* main = openMain("3");
        main->run([&] { main->game().Move(3, 1, 2); });
        frm_ToH_twin* twin = twinOf(main);
        twin->run([&] { twin->game().Move(2, 1, 3); });
        main->close();
        settle();
        QVERIFY(!windows::isOpen(WindowId::frm_ToH));
        QTest::keyClick(twin, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(fakes->dialogs.lastMessage(), std::string("The original form has to be loaded and visible..."));
        // The old pointer is dangling once settle() has deleted the window, so the reopened one is
        // looked up afresh.
        auto* reopened = static_cast<frm_ToH*>(windows::find(WindowId::frm_ToH));
        QVERIFY(reopened && reopened->isVisible());
        QCOMPARE(reopened->game().moves(), int16_t(0));  // a new game, then the twin's position
        QCOMPARE(tags(reopened), tags(twin));
        QCOMPARE(text(reopened, "lblMoves"), QString("Cheating:"));
    }

    void captionsAndMenus_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("exit") << "mExit" << "E&xit twin" << "Ctrl+X";
        QTest::newRow("synchronize") << "mSynchronize" << "S&ynchronize" << "Ctrl+Y";
        QTest::newRow("common") << "mCommonInterface_copy" << "&Common interface" << "Ctrl+C";
        QTest::newRow("mouse only") << "mMouseOnly_copy" << "&Mouse only" << "Ctrl+M";
        QTest::newRow("syntax") << "mMouseAndSyntax_copy" << "Mouse and &syntax" << "Ctrl+S";
        QTest::newRow("view all") << "mViewAll_copy" << "View &all" << "Ctrl+A";
        QTest::newRow("background") << "mBackground_copy" << "&Background" << "Ctrl+B";
        QTest::newRow("fast") << "mFastSolve_copy" << "&fast" << "";
        QTest::newRow("TV") << "mSolve_copy" << "&TV" << "";
    }
    // Runs once per row, with a new pair of windows each time. The ampersands belong to the
    // compared text, so a moved mnemonic fails as well. The closing loop checks that certain
    // controls of the Hanoi window do not exist in the twin at all, not merely that they are
    // hidden.
    void captionsAndMenus() {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        frm_ToH_twin* twin = twinOf(openMain("3"));
        QAction* a = twin->action(item);
        QVERIFY(a);
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->shortcut().toString(), shortcut);
        QCOMPARE(child<QGroupBox>(twin, "FrameMode")->title(), QString("Mode and history"));
        QCOMPARE(child<QGroupBox>(twin, "FrameState")->title(), QString("Display and set internal CurrentState"));
        QCOMPARE(child<QGroupBox>(twin, "FrameMouse")->title(), QString("Alternative mouse interfaces"));
        for (const char* absent : {"lblFeedback", "cmdNext", "FrameTrial", "FrameScoring", "lbl_duration",
                                   "cmdDisableObjects", "cmd_HideMenus", "lblDiscLifted"})
            QVERIFY2(!twin->findChild<QWidget*>(absent), absent);
    }

    void opensMouseOnlyAndViewAllShowsTheMarkerUnmaximised() {
        frm_ToH_twin* twin = twinOf(openMain("3"));
        QWidget* error = child(twin, "lblError");
        const int errorBottom = error->mapTo(twin, QPoint(0, error->height())).y();
        QVERIFY(twin->height() >= errorBottom);
        // With the check above, this brackets the opening height: low enough to end at the syntax
        // box, give or take two pixels, yet high enough to show the whole error line.
        QVERIFY(twin->height() <= child(twin, "FrameSyntax")->mapTo(twin, QPoint(0, 0)).y() + 2);
        twin->action("mViewAll_copy")->trigger();
        QVERIFY(!twin->isMaximized());
        QWidget* xy = child(twin, "lblXY");
        const QRect marker(xy->mapTo(twin, QPoint(0, 0)), xy->size());
        QVERIFY(twin->rect().contains(marker));
        // The marker must lie inside the window but less than 1000 twips from its right and bottom
        // edges, so the window is fitted to its contents and not just made large.
        QVERIFY(twin->width() - marker.right() < kit::px(1000));
        QVERIFY(twin->height() - marker.bottom() < kit::px(1000));
        QCOMPARE(fakes->sound.last(), std::string("startlong.wav"));
    }

    // Two plain clicks move the disc, with no option or button pressed first: the first zone picks
    // up disc 3, the smallest and so on top of A, and the third drops it on C.
    void zoneLabelsAlwaysTakeTheirClicks() {
        frm_ToH_twin* twin = twinOf(openMain("3"));
        QTest::mouseClick(child(twin, "lbl_zone(1)"), Qt::LeftButton);
        QTest::mouseClick(child(twin, "lbl_zone(3)"), Qt::LeftButton);
        QCOMPARE(text(twin, "lblMoveFeedback"), QString("Disc 3 from Tower A to Tower C"));
    }

    // A varied game through the twin: every name its game wrote on the way has its control.
    void everyNameTheTwinWritesHasItsControl() {
        frm_ToH_twin* twin = twinOf(openMain("3"));
        auto press = [&](const char* button) { QTest::mouseClick(child(twin, button), Qt::LeftButton); };
        // Selecting the old contents first makes the typed text replace them; without that,
        // repeated entries in txtSyntax would run together.
        auto type = [&](const char* box, const char* text, bool enter = false) {
            auto* edit = child<QLineEdit>(twin, box);
            edit->selectAll();
            QTest::keyClicks(edit, text);
            if (enter) QTest::keyClick(edit, Qt::Key_Return);
        };
        type("txtSyntax", "3b", true);
        // Disc 3 already lies on B, and the larger disc 2 may not go on top of it. C is still
        // empty after this, which the next drag relies on.
        type("txtSyntax", "2b", true);  // refused by the size rule
        drag(twin, 7200 + 1500, 3840 + 1500);  // an empty tower
        for (const char* step : {"cmdb", "cmdbb", "cmdf", "cmdff"}) press(step);
        press("optPragmatic");
        type("txtDisc", "3");
        type("txtFrom", "2");
        type("txtTo", "3");
        press("cmdDoIt");
        type("txt_d1", "3");
        type("txt_t2", "2");
        press("cmdOK");
        press("cmdPronto");
        type("txtSyntax_tt", "13");
        press("cmdExecute");
        press("cmdRandomState");
        type("txtRndNr", "3");
        press("cmdInitiate");
        type("txtState", "1>3: 123 000 000");
        press("cmdTranslate");
        press("optDisabled");
        press("optEnabled");
        press("CheckIndicateDisc");
        press("cmdEnableObjects");
        twin->action("mEpistemic_copy")->trigger();
        // The demonstration is stepped by hand until it reports its end, so the test need not wait
        // for its pace. The score is read only then.
        twin->action("mFastSolve_copy")->trigger();
        while (twin->game().demoRunning()) twin->stepDemonstration();
        QCOMPARE(text(twin, "lblScore"), QString("Score: 100%"));
        // Must come last: the check covers only the names written so far, so a step added after it
        // would not be looked at.
        const QStringList missing = fixture::missingControls(twin, twin->game().view);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    }

    void soundItemsDoNothing() {
        frm_ToH_twin* twin = twinOf(openMain("3"));
        // The count is taken after the windows have opened, so their own sounds do not matter.
        // Comparing counts also notices a repeat of the same sound, which last() would hide.
        const size_t played = fakes->sound.played.size();
        twin->action("mSoundsOff_copy")->trigger();
        QCOMPARE(twin->game().soundsOn(), int16_t(-1));
        QCOMPARE(fakes->sound.played.size(), played);
    }
};

QTEST_MAIN(TestFrmToHTwin)
#include "tst_frm_toh_twin.moc"
