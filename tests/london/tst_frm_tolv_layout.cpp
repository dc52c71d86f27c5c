// The London/Veldmoor window and its twin measured in the fonts this platform really uses:
// every text a label can show fits it (on its lines, where the label wraps).
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QtTest>

#include "base/fakes.h"
#include "base/global_settings.h"
#include "windows/frm_tolv.h"
#include "windows/frm_tolv_twin.h"
#include "windows/ui_london_windows.h"
#include "app/shell_windows.h"
#include "kit/windows.h"

using platform::Fakes;

namespace {

// The longest texts of each label, with the largest numbers they can show.
struct Longest {
    // The object name of the label. The same names are looked up in the main window and in the
    // twin, so each must exist in both.
    const char* label;
    // The candidates are measured one by one, since the longest string need not be the widest one
    // in a proportional font.
    QStringList texts;
};

// 32767 is the largest value of a signed 16-bit integer, so it stands for the widest number of
// that kind. A label that gains a longer message needs it added here, because the fit test
// measures only these texts and does not collect them from the game.
const Longest longestTexts[] = {
    {"lblMoves", {"Exploration move 99:", "Last move 32767:", "Move 32767:", "Initial state:", "Goal state"}},
    {"lblMoveFeedback",
     {"Switching back into solution mode", "Switching into exploration mode", "Disc 10 from Tower A to Tower C",
      "(to be reached in 32767 moves)", "(after 33 random moves)", "Synchronized with twin towers",
      "Twin towers in exploration mode", "Random starting state", "Interactions enabled"}},
    {"lblError",
     {"Syntax Error: Please indicate the Disc to move by its number (1 to 10 ; '0' for '10').",
      "Error: Please enter the number of random moves as a whole number (0 or more).",
      "Error: '_1234567_0000000_00000000' is not a valid state: these poles need 24 characters.",
      "Error: '_1234567_0000000_0000008' is not a valid state: a disc lies above an empty slot on tower C.",
      "Error: Disc 10 is larger than the top Disc of Tower C.", "Error 2: Disc 10 is not the top Disc of Tower A!",
      "Error: No further random move is possible.", "Restored initial state 32767"}},
    {"lblMinimum", {"Minimum unknown"}},
    {"lblTimeToSolve", {"99999 seconds"}},
    {"lbl_pCount", {"pCount = 32767"}},
    {"lbl_eTotal", {"eTotal = 32767"}},
    {"lbl_eCount", {"eCount = 32767"}},
    {"lbl_eCurrentMax", {"eCurrentMax = 32767"}},
    // A history step shows the move's text here.
    {"lblThisMove", {"Disc 10 from Tower A to Tower C", "d10 t1 t3"}},
};

}  // namespace

// Measures text against the labels of the real windows, once for the main window and once for the
// twin. The first test never puts the table's texts into the labels: it takes each label's font,
// alignment and free area and computes the space needed. The second plays a long exploration and
// measures the text that the game itself writes.
class TestFrmToLVLayout : public QObject {
    Q_OBJECT

    std::unique_ptr<Fakes> fakes;

    // The main window is opened in both cases, because the twin is reached through its menu item.
    // Any value other than "main" gives the twin, or whatever the lookup returns, so callers check
    // for null.
    QWidget* open(const QString& which) {
        settings().TowerType = "London";
        settings().nr_discs = "5";
        QWidget* main = windows::show(WindowId::frm_ToLV);
        if (!main) qFatal("no London/Veldmoor window");
        if (which == "main") return main;
        auto* twinTowers = main->findChild<QAction*>("mTwinTowers");
        if (!twinTowers) qFatal("no twin towers item");
        twinTowers->trigger();
        return windows::find(WindowId::frm_ToLV_twin);
    }

private slots:
    void initTestCase() {
        registerShellWindows();
        registerLondonWindows();
    }
    void init() {
        fakes = std::make_unique<Fakes>();
        resetSettings();
    }
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!w->parentWidget()) w->close();
        // Runs the deferred deletions before the fakes are released, so that the next row starts
        // without windows of this one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fakes.reset();
    }

    void everyTextFitsItsLabel_data() {
        QTest::addColumn<QString>("which");
        QTest::newRow("main window") << "main";
        QTest::newRow("twin") << "twin";
    }
    void everyTextFitsItsLabel() {
        QFETCH(QString, which);
        QWidget* window = open(which);
        QVERIFY(window);
        // Collects all texts that do not fit and reports them together, so that one run shows the
        // full list instead of stopping at the first.
        QStringList cut;
        for (const Longest& l : longestTexts) {
            auto* label = window->findChild<QLabel*>(l.label);
            QVERIFY2(label, l.label);
            const QFontMetrics metrics(label->font());
            const QRect room = label->contentsRect();
            // The wrap flag is added only for labels that wrap. A text of 500 pixels in a label
            // 200 wide then needs at least three lines and is judged by its height; in a label
            // without wrapping it stays on one line and fails by its width.
            const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
            for (const QString& text : l.texts) {
                const QRect needed = metrics.boundingRect(room, flags, text);
                if (needed.width() > room.width() || needed.height() > room.height())
                    cut << QString("%1 cuts \"%2\" (%3 x %4 px needed, %5 x %6 px there)")
                               .arg(l.label, text)
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(room.width())
                               .arg(room.height());
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
    }

    // Explore moves reach three and more digits; the move number must still show whole.
    void longMoveNumbersFitTheirLabel_data() { everyTextFitsItsLabel_data(); }
    void longMoveNumbersFitTheirLabel() {
        QFETCH(QString, which);
        // The cast does no check at run time and relies on both windows being of this class. A
        // null result stays null and is caught by the next line.
        auto* window = static_cast<frm_LondonWindow*>(open(which));
        QVERIFY(window);
        // Draws spread over the three towers, so the random moves find their candidates.
        unsigned seed = 12345;
        for (int i = 0; i < 200000; ++i) {
            // Unsigned arithmetic wraps around by definition, so the sequence is the same on each
            // run with a 32-bit unsigned. The shift drops the lowest bits, which repeat quickly in
            // such a generator. The first seed becomes 3554416254, shifted 13884438, and its last
            // three digits give the draw 0.438.
            seed = seed * 1103515245u + 12345u;
            fakes->random.draws.push_back(double((seed >> 8) % 1000) / 1000.0);
        }
        window->run([&] {
            // The switch is made only from solution mode, so a window already exploring stays as
            // it is; the label must count exploration moves for the checks below.
            if (window->game().devMode() == WorkMode::pragmatic) window->game().switchToExplore();
            window->game().Random_Moves(1200);
        });
        auto* label = window->findChild<QLabel*>("lblMoves");
        QVERIFY(label);
        QVERIFY2(label->text().startsWith("Exploration move "), qPrintable(label->text()));
        // Guards the test itself: "Exploration move 1000:" has 22 characters and the same text
        // with 999 has 21, so a run that stopped before four digits fails here instead of passing
        // with a short number.
        QVERIFY2(label->text().size() >= QString("Exploration move 1000:").size(), qPrintable(label->text()));
        // Measures the text as a single line, so the move number may not depend on wrapping.
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->contentsRect().width(),
                 qPrintable(label->text()));
    }
};

QTEST_MAIN(TestFrmToLVLayout)
#include "tst_frm_tolv_layout.moc"
