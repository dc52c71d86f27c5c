// The Hanoi window's labels measured in the fonts this platform really uses: every text a
// label can show fits it, no two texts can run into each other, and the cropped window
// sizes keep their last row whole.
#include <QLabel>
#include <QtTest>

#include "windows/frm_toh.h"
#include "windows/ui_game_windows.h"
#include "base/fakes.h"
#include "base/global_settings.h"
#include "app/shell_windows.h"
#include "kit/windows.h"
#include "support/toh_window.h"


namespace {

// The longest texts of each label, with the largest numbers they can show: counters of
// five digits and durations below a day.
struct Longest {
    // Object name the label is looked up by; a name that finds no QLabel stops the test at its
    // QVERIFY.
    const char* label;
    QStringList texts;
};

// Only texts listed here are measured, so a new or longer wording in the window needs its entry
// here. 32767 is the largest 16-bit signed value, and 99999.999 seconds lies above the 86400 of a
// full day, which leaves some margin.
const Longest longestTexts[] = {
    {"lblMinimum", {"Minimum = 1023", "Minimum unknown"}},
    {"lblMoves", {"Exploration move 32767:", "Last move 32767:", "Move 32767:"}},
    {"lblMoveFeedback",
     {"Switching back to Move 32767 in Solution mode", "Problem solved in 32767 moves!",
      "Disc 10 from Tower A to Tower C", "Try to move all discs to tower C", "Switching into exploration mode",
      "Random starting state"}},
    {"lblFeedback",
     {"Generating random source and target towers at initialization.",
      "Setting source and target towers at initialization.", "No preset towers for trial 32767: from A to C.",
      "Assuming preset source and target towers.", "Main interactions disabled!"}},
    {"lblError",
     {"Syntax Error: Please indicate the Disc to move by its number (1 to 10 ; '0' for '10').",
      "Error: Please enter the number of random moves as a whole number (0 or more).",
      "Syntax Error: Please indicate the Disc and the Towers by their numbers.",
      "Syntax Error: Please indicate the Towers by their numbers (1 to 3).",
      "Syntax Error: Please indicate the target Tower by its letter A-C.",
      "Error: 'WWWWWWWWWWWWWWWWWWWW...' is not a valid state for 9 discs.",
      "Mouse actions are enabled in exploration mode only.", "Error 0.2:  A FromTower -32768 does not exist.",
      "Error: Disc 10 is larger than the top Disc of Tower C.", "Error 2: Disc 10 is not the top Disc of Tower A!",
      "Error: No further random move is possible.", "Restored initial state 32767", "Copied current state 32767."}},
    {"lbl_pCount", {"pCount = 32767"}},
    {"lbl_eCount", {"eCount = 32767"}},
    {"lbl_eCurrentMax", {"32767"}},
    {"lbl_eTotal", {"32767"}},
    {"caption_lbl_eCount", {"eCount:"}},
    {"caption_lbl_eCurrentMax", {"eCurrentMax:"}},
    {"caption_lbl_eTotal", {"eTotal:"}},
    {"lblThisMove",
     {"Switched: epistemic > pragmatic mode", "Switch: pragmatic > epistemic mode.", "Disc 10 from Tower A to Tower C",
      "d10 t1 > t3 (1>3) "}},
    {"lbl_duration",
     {"Switch to pMode after 99999.999 sec. of eMode", "Switch to eMode after 99999.999 sec. of pMode",
      "'Solution' at 99999.999 sec. of eMode", "Solution at 99999.999 sec. of pMode",
      "Illegal Drop Error duration = 99999.999", "Illegal lift Error duration = 99999.999",
      "Empty tower Error = 99999.999", "this_move_duration = 99999.999"}},
    {"lbl_eMoves", {"eCount_thisTrial = 32767"}},
    {"lbl_TrialTime", {"TrialTime = 99999.999 sec"}},
    {"lbl_peTimes", {"Sum = 99999.999"}},
    {"lbl_first_disc_drop_latency", {"f_dd_l = 99999.999"}},
    {"lblDiscLifted", {"disc_lifted = False"}},
    {"lblTime", {"99999 s"}},
};

}  // namespace

// QObject has to stay the first base, as moc requires with multiple inheritance. The fixture
// supplies the window and its lookups; cleanup() closes the window after each test and each data
// row, so no size or mode carries over.
class TestFrmToHLayout : public QObject, fixture::HanoiWindow {
    Q_OBJECT

    void open(const char* mode) {
        // The disc count and mode are set before the window is created, and the wait for exposure
        // comes before any geometry is read.
        settingsFor("5", mode);
        showNew();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    // Only the corner is mapped and the size is kept, since child widgets are shifted but not
    // scaled. The window must be an ancestor of w for mapTo to work.
    QRect inWindow(QWidget* w, QRect r) { return QRect(w->mapTo(window, r.topLeft()), r.size()); }
    QRect inWindow(QWidget* w) { return inWindow(w, w->rect()); }

private slots:
    void initTestCase() { registerWindows(); }
    void init() { installFakes(); }
    void cleanup() { closeWindow(); }

    // Works in two passes: the first checks each label alone and collects the area its texts can
    // cover, the second compares those areas pairwise. The 20 labels and 12 further controls give
    // 32 rectangles, hence 496 pairs.
    void everyTextFitsItsLabelAndNoneRunsIntoAnother() {
        open("Test");
        // Where each label's texts can reach, by its alignment, in window coordinates.
        std::vector<std::pair<QString, QRect>> reach;
        for (const Longest& l : longestTexts) {
            auto* label = qobject_cast<QLabel*>(child(l.label));
            QVERIFY(label);
            const QFontMetrics metrics(label->font());
            QRect extent;
            for (const QString& text : l.texts) {
                // contentsRect leaves out the frame and margins, so this is the width really left
                // for text. In the failure message the first pixel figure is the label's width and
                // the second the text's.
                QVERIFY2(metrics.horizontalAdvance(text) <= label->contentsRect().width(),
                         qPrintable(QString("%1 cuts \"%2\" (%3 px for %4 px)")
                                        .arg(l.label, text)
                                        .arg(label->contentsRect().width())
                                        .arg(metrics.horizontalAdvance(text))));
                QVERIFY2(metrics.height() <= label->contentsRect().height(), l.label);
                // The union starts from a null rectangle and grows to the widest reach of the
                // label's texts. A right-aligned text extends leftwards from the right edge, so
                // two label boxes may overlap as long as their texts stay apart.
                extent |= metrics.boundingRect(label->contentsRect(), int(label->alignment()), text);
            }
            reach.emplace_back(l.label, inWindow(label, extent));
        }
        // The score shrinks its font to fit and may fill its whole label; the controls of
        // the rows the labels share are in the way as well.
        for (const char* name : {"lblScore", "cmdNext", "FrameSyntax", "optPragmatic", "optEpistemic", "cmdbb", "cmdb",
                                 "cmdf", "cmdff", "lbl_zone(1)", "lbl_zone(2)", "lbl_zone(3)"})
            reach.emplace_back(name, inWindow(child(name)));
        // Starting j at i + 1 visits each pair once and never compares a rectangle with itself.
        // Rectangles that merely touch share no pixel and pass.
        for (size_t i = 0; i < reach.size(); ++i)
            for (size_t j = i + 1; j < reach.size(); ++j)
                QVERIFY2(!reach[i].second.intersects(reach[j].second),
                         qPrintable(reach[i].first + " runs into " + reach[j].first));
    }

    void mouseOnlyKeepsTheNextButtonWhole_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("opening an experiment trial") << "Experiment";
        QTest::newRow("the menu command") << "Test";
    }
    // Both rows must end in the same cropped view: the experiment row opens the background first
    // and expects the window to come up cropped, while the other row opens it in Test mode and
    // crops it through the menu action.
    void mouseOnlyKeepsTheNextButtonWhole() {
        QFETCH(QString, mode);
        if (mode == "Experiment") windows::show(WindowId::frm_Background);
        open(mode.toLatin1().constData());
        if (mode == "Test") window->action("mMouseOnly")->trigger();
        const QRect view = window->rect();
        QVERIFY(view.contains(inWindow(child("cmdNext"))));
        QVERIFY(view.contains(inWindow(child("lblError"))));
        // contains() asks for the whole rectangle, so a control cut by even one pixel row fails.
        QVERIFY(view.contains(inWindow(child("FrameToH"))));
        // Cropped: the "d on t" box's controls are out of view.
        QVERIFY(view.bottom() < inWindow(child("txtSyntax")).top());
    }
};

QTEST_MAIN(TestFrmToHLayout)
#include "tst_frm_toh_layout.moc"
