// The towers of every trial: practice from 3 to 2, main trials in shuffled orders that
// never repeat within a run.
#include <QtTest>
#include <memory>
#include <random>
#include <set>

#include "experiment/tower_sequence.h"
#include "base/fakes.h"
#include "base/global_settings.h"

// Runs Randomize_Tower_Sequence() on a fake random source and checks what it leaves in the global
// settings, the listing it returns and how often it reseeds. The settings outlive a test, so
// init() resets them before it installs new fakes. Entry 0 of the three sequences is the practice
// trial, and the main trials follow from 1.
class TestTowerSequence : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::Fakes> fakes;

private slots:
    void init() {
        resetSettings();
        fakes = std::make_unique<platform::Fakes>();
    }
    void cleanup() { fakes.reset(); }

    void mainTrialsTakeDifferentOrders_data() {
        QTest::addColumn<int>("trials");
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("6 trials") << 6 << 1u;
        QTest::newRow("6 trials, other draws") << 6 << 2u;
        QTest::newRow("3 trials") << 3 << 3u;
        QTest::newRow("practice only") << 0 << 4u;
    }
    void mainTrialsTakeDifferentOrders() {
        QFETCH(int, trials);
        QFETCH(unsigned, seed);
        std::mt19937 engine(seed);
        // 600 draws are 100 rounds of 6 slots. The fixed seed gives a data row the same draws
        // whenever it runs.
        for (int k = 0; k < 600; ++k) fakes->random.draws.push_back(std::generate_canonical<double, 32>(engine));
        GlobalSettings& g = settings();
        g.Nr_of_Trials = int16_t(trials);
        const std::optional<std::string> listing = Randomize_Tower_Sequence();
        QVERIFY(listing.has_value());
        QCOMPARE(int(g.Source_Sequence.size()), trials + 1);
        QCOMPARE(int(g.Target_Sequence.size()), trials + 1);
        QCOMPARE(int(g.Help_Sequence.size()), trials + 1);
        QCOMPARE(g.Source_Sequence[0], int16_t(3));
        QCOMPARE(g.Target_Sequence[0], int16_t(2));
        QCOMPARE(g.Help_Sequence[0], int16_t(1));
        std::set<std::string> orders;
        for (int i = 1; i <= trials; ++i) {
            const std::string order = std::to_string(g.Source_Sequence[i]) + std::to_string(g.Target_Sequence[i]) +
                                      std::to_string(g.Help_Sequence[i]);
            std::string sorted = order;
            std::sort(sorted.begin(), sorted.end());
            // Sorted digits of 123 mean that source, target and help are three different towers.
            QCOMPARE(QString::fromStdString(sorted), QString("123"));
            orders.insert(order);
        }
        // Three towers have 3! = 6 orders, so 6 trials use them all.
        QCOMPARE(int(orders.size()), trials);  // no order twice
        QVERIFY(listing->starts_with("\r\nTrial 0: Source = 3; Target = 2; Help = 1."));
        // The listing begins with a line break, so the split gives an empty piece and then one for
        // the practice and one per main trial: 6 trials give 8.
        QCOMPARE(QString::fromStdString(*listing).split("\r\n").size(), trials + 2);
    }

    void scriptedDrawsGiveTheHandCheckedOrder() {
        // Round one: j = 6, 4, 1, 4, 3, 2; every later draw names its own slot (no change).
        fakes->random.draws = {0.99, 0.5, 0.0, 0.6, 0.34, 0.17};
        // A draw x names slot int(6x) + 1, so (i - 0.5) / 6 names slot i itself: for i = 4 it is
        // 0.583, and 3.5 gives 4.
        for (int round = 2; round <= 100; ++round)
            for (int i = 1; i <= 6; ++i) fakes->random.draws.push_back((i - 0.5) / 6);
        settings().Nr_of_Trials = 1;
        const std::optional<std::string> listing = Randomize_Tower_Sequence();
        QVERIFY(listing.has_value());
        // From 123 132 213 231 312 321, swap slot 1 with 6, 2 with 4, 3 with 1, 4 with itself, 5
        // with 3 and 6 with 2. Slot 0 stays empty.
        const std::array<std::string, 7> expected{"", "213", "123", "312", "132", "321", "231"};
        QCOMPARE(settings().Tower_Permutations, expected);
        QCOMPARE(QString::fromStdString(*listing),
                 QString("\r\nTrial 0: Source = 3; Target = 2; Help = 1.\r\nTrial 1: Source = 2; Target = 1; Help = 3."));
        // All 100 rounds are drawn even for one main trial.
        QCOMPARE(fakes->random.drawn, 600);
    }

    void everyCallReseeds() {
        settings().Nr_of_Trials = 6;
        QVERIFY(Randomize_Tower_Sequence());
        QCOMPARE(fakes->random.reseeds, 1);
        QVERIFY(Randomize_Tower_Sequence());
        QCOMPARE(fakes->random.reseeds, 2);
    }

    void moreThanSixOrNegativeTrialsAreRefused_data() {
        QTest::addColumn<int>("trials");
        QTest::newRow("7 trials") << 7;
        QTest::newRow("-1 trials") << -1;
    }
    void moreThanSixOrNegativeTrialsAreRefused() {
        QFETCH(int, trials);
        GlobalSettings& g = settings();
        g.Nr_of_Trials = 6;
        // Filled first, so that the empty sequences below show that a refusal clears an earlier
        // order.
        QVERIFY(Randomize_Tower_Sequence());
        const auto slotsBefore = g.Tower_Permutations;
        g.Nr_of_Trials = int16_t(trials);
        QVERIFY(!Randomize_Tower_Sequence());
        QVERIFY(g.Source_Sequence.empty());
        QVERIFY(g.Target_Sequence.empty());
        QVERIFY(g.Help_Sequence.empty());
        QCOMPARE(g.Tower_Permutations, slotsBefore);
        // Still the 1 of the accepted call: the refusal comes before any reseeding or shuffling.
        QCOMPARE(fakes->random.reseeds, 1);
    }

    void swapExchangesTwoSlots() {
        Reset_Permutations();
        Swap_Permutations(2, 5);
        const std::array<std::string, 7> expected{"", "123", "312", "213", "231", "132", "321"};
        QCOMPARE(settings().Tower_Permutations, expected);
    }
};

QTEST_APPLESS_MAIN(TestTowerSequence)
#include "tst_tower_sequence.moc"
