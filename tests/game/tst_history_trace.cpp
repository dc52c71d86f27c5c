// The explore-mode history on its own: a fresh trace, the four steps and their limits,
// the cut made by a new move after stepping back, and the rewind on leaving explore mode.
#include <QtTest>

#include "game/history_trace.h"

using Step = HistoryTrace::Step;

namespace {

// A trace started at "s0" with three moves "s1".."s3" (move texts "m1".."m3"), shown at
// its last index.
HistoryTrace threeMoves() {
    // Building the names with std::string matters: `i` is a C string, and "s" + i on two pointers
    // would not compile. State n is named "sn" and its move text "mn", so the tests can derive
    // both from the index.
    HistoryTrace h;
    h.start("s0");
    for (const char* i : {"1", "2", "3"}) h.add(std::string("s") + i, std::string("m") + i);
    return h;
}

// Any name other than the first three, including a misspelt one in a data row, counts as Last.
Step stepNamed(const QString& name) {
    if (name == "|<<") return Step::First;
    if (name == "<") return Step::Back;
    if (name == ">") return Step::Forward;
    return Step::Last;
}

}  // namespace

class TestHistoryTrace : public QObject {
    Q_OBJECT
private slots:
    void freshTraceHoldsOnlyTheStartingState() {
        HistoryTrace h = threeMoves();
        // Starting from a filled trace is what makes this a test of replacement: a start that only
        // appended would leave five states, "s0" to "s3" and then "t0".
        h.start("t0");  // a new switch into explore mode replaces the old trace
        QCOMPARE(h.eStates, std::vector<std::string>{"t0"});
        // The starting state has an empty move text, which keeps the two vectors the same length,
        // with one index serving both.
        QCOMPARE(h.eMoveTexts, std::vector<std::string>{""});
        QCOMPARE(h.eCount, 0LL);
        QCOMPARE(h.eCurrentMax, 0LL);
        QVERIFY(!h.canGoBack());
        QVERIFY(!h.canGoForward());
        // With a single state there is nowhere to go, so even First and Last are refused, and the
        // check below shows that a refused step leaves the index alone.
        for (Step s : {Step::First, Step::Back, Step::Forward, Step::Last}) QVERIFY(!h.step(s));
        QCOMPARE(h.eCount, 0LL);
    }

    void movesGrowTheTrace() {
        const HistoryTrace h = threeMoves();
        QCOMPARE(h.eStates, (std::vector<std::string>{"s0", "s1", "s2", "s3"}));
        QCOMPARE(h.eMoveTexts, (std::vector<std::string>{"", "m1", "m2", "m3"}));
        QCOMPARE(h.eCount, 3LL);
        QCOMPARE(h.eCurrentMax, 3LL);
        QCOMPARE(h.state(), std::string("s3"));
        QVERIFY(h.canGoBack());
        QVERIFY(!h.canGoForward());
    }

    // Steps taken in order from the end of a three-move trace.
    void steps_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("lastAccepted");
        // `shown` is the index expected after the last step. It also gives the expected state and
        // move text, so 2 means "s2" and "m2".
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("forward");
        QTest::newRow("< once") << QStringList{"<"} << true << 2 << true << true;
        QTest::newRow("< three times reaches 0") << QStringList{"<", "<", "<"} << true << 0 << false << true;
        // The first step goes from 3 to 0 and is accepted; the second is refused and the index
        // stays at 0. Only that second answer is compared.
        QTest::newRow("< below 0 refused") << QStringList{"|<<", "<"} << false << 0 << false << true;
        QTest::newRow("|<< jumps to 0") << QStringList{"|<<"} << true << 0 << false << true;
        QTest::newRow("> at the end refused") << QStringList{">"} << false << 3 << true << false;
        QTest::newRow(">> at the end refused") << QStringList{">>|"} << false << 3 << true << false;
        QTest::newRow("> after |<<") << QStringList{"|<<", ">"} << true << 1 << true << true;
        QTest::newRow(">>| jumps to the end") << QStringList{"|<<", ">>|"} << true << 3 << true << false;
        QTest::newRow("> back to the end") << QStringList{"<", "<", ">", ">"} << true << 3 << true << false;
    }
    void steps() {
        QFETCH(QStringList, steps);
        QFETCH(bool, lastAccepted);
        QFETCH(int, shown);
        QFETCH(bool, back);
        QFETCH(bool, forward);
        HistoryTrace h = threeMoves();
        bool accepted = false;
        // Each pass overwrites the answer, so earlier refusals in a row would show up only through
        // the final index.
        for (const QString& s : steps) accepted = h.step(stepNamed(s));
        QCOMPARE(accepted, lastAccepted);
        QCOMPARE(h.eCount, static_cast<long long>(shown));
        QCOMPARE(h.state(), "s" + std::to_string(shown));
        // Index 0 was reached by no move, hence the empty text instead of "m0".
        QCOMPARE(h.moveText(), shown == 0 ? std::string() : "m" + std::to_string(shown));
        QCOMPARE(h.canGoBack(), back);
        QCOMPARE(h.canGoForward(), forward);
        // Stepping keeps the whole trace.
        QCOMPARE(h.eCurrentMax, 3LL);
        // eCurrentMax is an index and not a size: three moves plus the starting state make four
        // entries.
        QCOMPARE(h.eStates.size(), size_t(4));
    }

    void newMoveAfterSteppingBackCutsTheTrace() {
        HistoryTrace h = threeMoves();
        h.step(Step::Back);
        h.step(Step::Back);
        // Two steps back lead from 3 to 1, so the new move goes in at index 2: "x2" takes the
        // place of "s2", and "s3" is dropped with its text.
        h.add("x2", "n2");
        QCOMPARE(h.eStates, (std::vector<std::string>{"s0", "s1", "x2"}));
        QCOMPARE(h.eMoveTexts, (std::vector<std::string>{"", "m1", "n2"}));
        QCOMPARE(h.eCount, 2LL);
        QCOMPARE(h.eCurrentMax, 2LL);
        QVERIFY(!h.canGoForward());
        QVERIFY(!h.step(Step::Forward));
    }

    void newMoveAtTheStartKeepsOnlyTheStartingState() {
        HistoryTrace h = threeMoves();
        h.step(Step::First);
        // At index 0 the cut removes all three moves, and the new one becomes index 1.
        h.add("y1", "k1");
        QCOMPARE(h.eStates, (std::vector<std::string>{"s0", "y1"}));
        QCOMPARE(h.eCurrentMax, 1LL);
    }

    void rewindReturnsToTheStartingState() {
        HistoryTrace h = threeMoves();
        // Stepping back first sets the current index (2) apart from the maximum (3), so the checks
        // below show that rewind resets both.
        h.step(Step::Back);
        h.rewind();
        QCOMPARE(h.eCount, 0LL);
        QCOMPARE(h.eCurrentMax, 0LL);
        QCOMPARE(h.firstState(), std::string("s0"));
        QCOMPARE(h.state(), std::string("s0"));
        QVERIFY(!h.canGoBack());
        QVERIFY(!h.canGoForward());
    }
};

// No application object is created, as the trace is tested without widgets or an event loop.
QTEST_APPLESS_MAIN(TestHistoryTrace)
#include "tst_history_trace.moc"
