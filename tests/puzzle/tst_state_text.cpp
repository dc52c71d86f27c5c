// The Hanoi and London/Veldmoor state texts, built and read back, and the goal tests
// that rest on them.
#include <QtTest>

#include "puzzle/goals.h"
#include "puzzle/rules.h"
#include "puzzle/state_text.h"

using namespace puzzle;

namespace {

// Fixed texts are read into positions and positions are built into texts, with the exact
// characters, Counts and refusal messages compared. Some tests go one way only, others read a text
// and build it again to see whether it comes back unchanged. This helper supplies empty poles with
// the given heights, one digit per pole, because a London/Veldmoor text does not state its
// heights: the reader takes them from the current position. The goal tests at the end of each
// group rest on the same layouts.
LimitedPosition poles(const char* heights) {
    LimitedPosition towers{};
    for (int16_t t = 1; t <= 3; ++t) towers[t].Height = static_cast<int16_t>(heights[t - 1] - '0');
    return towers;
}

}  // namespace

// A Hanoi text is source, target and three groups of n characters at fixed places: for 3 discs the
// groups begin at index 5, 9 and 13. A London/Veldmoor text has one separator before each pole and
// then as many characters as the pole is high, with 0 for an empty position.
class TestStateText : public QObject {
    Q_OBJECT

private slots:
    void buildHanoi_data() {
        QTest::addColumn<int>("discs");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("text");
        QTest::newRow("3 discs") << 3 << 1 << 3 << "1>3: 123 000 000";
        QTest::newRow("4 discs from B to A") << 4 << 2 << 1 << "2>1: 0000 1234 0000";
        // Disc 10 takes two characters here, so the last group is 11 characters long and positions
        // can no longer be found by a fixed offset. The London/Veldmoor text writes X instead.
        QTest::newRow("10 discs") << 10 << 3 << 2 << "3>2: 0000000000 0000000000 12345678910";
    }

    void buildHanoi() {
        QFETCH(int, discs);
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(QString, text);
        const auto n = static_cast<int16_t>(discs);
        const HanoiPosition towers = initialHanoiPosition(n, static_cast<int16_t>(source));
        QCOMPARE(QString::fromStdString(buildHanoiState(towers, n, static_cast<int16_t>(source),
                                                        static_cast<int16_t>(target))),
                 text);
    }

    // Count is not simply the number of discs: 010 gives 0 although a disc is there, and 102 gives
    // 3 with only two discs.
    void readHanoi_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("counts");
        QTest::newRow("one disc on each tower") << "1>2: 100 200 300" << 1 << 2 << "111";
        QTest::newRow("gap at the bottom") << "1>3: 010 000 000" << 1 << 3 << "000";
        QTest::newRow("gap below the top") << "2>1: 102 000 120" << 2 << 1 << "302";
        // Only the characters at the places of source, target and discs matter; what stands
        // between them may be anything.
        QTest::newRow("separators not examined") << "3x1yz231-000.000" << 3 << 1 << "300";
        QTest::newRow("longer text") << "1>3: 123 000 000 and more" << 1 << 3 << "300";
    }

    void readHanoi() {
        QFETCH(QString, text);
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(QString, counts);
        HanoiPosition current{};
        current[1].Slot[4] = 7;  // above n: kept as it was
        const HanoiReading reading = readHanoiState(text.toStdString(), 3, current);
        QVERIFY(reading.ok());
        QCOMPARE(reading.state.source, source);
        QCOMPARE(reading.state.target, target);
        for (int16_t t = 1; t <= 3; ++t) {
            QCOMPARE(reading.state.towers[t].Count, counts[t - 1].digitValue());
            // Five characters precede the first group and each group takes 3 plus a separator.
            // Tower 2, position 1 is at index 4 + 1 + 4 = 9, the 2 in "1>2: 100 200 300".
            for (int16_t p = 1; p <= 3; ++p)
                QCOMPARE(reading.state.towers[t].Slot[p], text[(3 + 1) * (t - 1) + p + 4].digitValue());
        }
        QCOMPARE(reading.state.towers[1].Slot[4], 7);
    }

    void readOneDiscEachGoalOnlyOnB() {
        HanoiReading reading = readHanoiState("1>2: 100 200 300", 3, {});
        QVERIFY(reading.ok());
        // A reference, so applyMove changes the reading itself and the goal tests below see the
        // moved discs.
        HanoiPosition& towers = reading.state.towers;
        QVERIFY(!hanoiSolved(towers, 3, reading.state.target));
        // gather all three on B
        for (const auto [d, f, t] : {std::array<int16_t, 3>{3, 3, 1}, {2, 2, 3}, {3, 1, 3}, {1, 1, 2}, {3, 3, 1},
                                     {2, 3, 2}, {3, 1, 2}}) {
            // The seven moves are the fewest possible from this position. Each must be legal on
            // what the earlier ones left.
            QVERIFY(!checkMove(towers, 3, Rules::hanoiWindow(), d, f, t));
            QVERIFY(applyMove(towers, d, f, t));
        }
        QVERIFY(hanoiSolved(towers, 3, 2));
        // The same position is solved for target B and not for C: a complete tower counts only on
        // the target.
        QVERIFY(!hanoiSolved(towers, 3, 3));
    }

    void hanoiGoalLooksOnlyAtTheTarget() {
        HanoiPosition towers = initialHanoiPosition(3, 3);
        QVERIFY(hanoiSolved(towers, 3, 3));
        towers[1].Slot[1] = 2;  // a stray duplicate elsewhere does not matter
        QVERIFY(hanoiSolved(towers, 3, 3));
        // Only the slot is cleared and Count stays 3, so the goal test has to look at the discs
        // themselves.
        towers[3].Slot[3] = 0;
        QVERIFY(!hanoiSolved(towers, 3, 3));
    }

    void tenDiscsRefused() {
        const HanoiPosition current = initialHanoiPosition(10, 1);
        // Even a text just built from a valid position is refused at 10 discs, with a failure of
        // its own instead of Malformed.
        const HanoiReading reading = readHanoiState(buildHanoiState(current, 10, 1, 3), 10, current);
        QCOMPARE(reading.failure, ReadFailure::TenDiscs);
        QCOMPARE(reading.message, std::string("For nr_discs = 10 this function is currently not supported!"));
    }

    // For 3 discs a text needs at least 16 characters, a source and target from 1 to 3, and a
    // digit at each disc place. The row with a blank has the full length and fails on that place
    // alone.
    void malformedRefused_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("one character short") << "1>3: 123 000 00";
        QTest::newRow("written for fewer discs") << "1>3: 12 00 00";
        QTest::newRow("letter for a disc") << "1>3: 123 0x0 000";
        QTest::newRow("blank for a disc") << "1>3: 12  000 000";
        QTest::newRow("source 0") << "0>3: 123 000 000";
        QTest::newRow("target 4") << "1>4: 123 000 000";
        QTest::newRow("source a letter") << "A>C: 123 000 000";
    }

    void malformedRefused() {
        QFETCH(QString, text);
        const HanoiReading reading = readHanoiState(text.toStdString(), 3, initialHanoiPosition(3, 1));
        QCOMPARE(reading.failure, ReadFailure::Malformed);
        // These texts are all shorter than 20 characters and printable, so the message quotes them
        // unchanged.
        QCOMPARE(QString::fromStdString(reading.message), "Error: '" + text + "' is not a valid state for 3 discs.");
    }

    // The quote keeps at most 20 characters and adds dots only if something was cut. The input
    // column is a QByteArray because broken UTF-8 could not pass through a QString unchanged.
    void refusalQuotesAShortPrintableExcerpt_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("long") << QByteArray(500, 'x') << QString(20, 'x') + "...";
        QTest::newRow("twenty characters") << QByteArray("1>3: 123 000 0x00000") << "1>3: 123 000 0x00000";
        // The length 8 is given because the bytes contain a NUL, where the constructor would
        // otherwise stop.
        QTest::newRow("NUL") << QByteArray("1>3:\0 12", 8) << "1>3:? 12";
        QTest::newRow("line break and tab") << QByteArray("12\r\n3\t") << "12??3?";
        // These marks are invisible but can reorder the text shown around them, so each becomes
        // one question mark.
        QTest::newRow("direction marks")
            << QByteArray("\u200f1>3\u202e: 12\u2066") << "?1>3?: 12?";
        // Printable letters stay as they are. The escapes in the narrow literal give UTF-8 only if
        // the compiler's execution character set is UTF-8.
        QTest::newRow("letters beyond ASCII") << QByteArray("\u00e9t\u00e9 \u4f60") << QString::fromUtf8("\u00e9t\u00e9 \u4f60");
        // Neither 0xff nor a lone lead byte 0xc3 forms a character; each is replaced by one
        // question mark.
        QTest::newRow("broken UTF-8") << QByteArray("a\xff\xc3") << "a??";
        // 25 letters of two bytes each are cut to 20 letters, which is 40 bytes. A cut at 20 bytes
        // would leave only 10.
        QTest::newRow("counted by characters") << QString(25, QChar(0x00e9)).toUtf8() << QString(20, QChar(0x00e9)) + "...";
    }
    void refusalQuotesAShortPrintableExcerpt() {
        QFETCH(QByteArray, text);
        QFETCH(QString, quoted);
        const HanoiReading reading = readHanoiState(text.toStdString(), 3, initialHanoiPosition(3, 1));
        QCOMPARE(reading.failure, ReadFailure::Malformed);
        QCOMPARE(QString::fromStdString(reading.message), "Error: '" + quoted + "' is not a valid state for 3 discs.");
    }

    void buildLimited_data() {
        QTest::addColumn<int>("discs");
        QTest::addColumn<QString>("heights");
        QTest::addColumn<QString>("state");
        QTest::newRow("London 3") << 3 << "333" << "_123_000_000";
        QTest::newRow("Veldmoor 462") << 5 << "462" << "_1234_500000_00";
        // Pole A has no positions, so its separator is followed directly by that of B.
        QTest::newRow("zero height") << 5 << "052" << "__12345_00";
        QTest::newRow("disc 10 in one character") << 10 << "777" << "_1234567_89X0000_0000000";
    }

    void buildLimited() {
        QFETCH(int, discs);
        QFETCH(QString, heights);
        QFETCH(QString, state);
        // Veldmoor is used for all rows, since London would replace the given heights by ones
        // derived from the disc count. The qPrintable pointer lasts only to the end of this
        // statement, by which time poles has read the digits.
        const LimitedPosition towers =
            initialArrangement(static_cast<int16_t>(discs), "Veldmoor", poles(qPrintable(heights))).towers;
        QCOMPARE(QString::fromStdString(buildLimitedState(towers)), state);
    }

    void readLimited_data() {
        QTest::addColumn<QString>("heights");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<int>("discs");
        QTest::addColumn<bool>("rebuilt");  // building the reading gives the text back
        QTest::newRow("Veldmoor 462") << "462" << "_1234_500000_00" << "410" << 5 << true;
        QTest::newRow("separators not examined") << "462" << "x1234y500000z00" << "410" << 5 << false;
        QTest::newRow("gaps and duplicates as they stand") << "333" << "_103_010_222" << "303" << 6 << true;
        // Pole C has height 0, so nothing is missing that would have to be read. Building adds the
        // last separator, "_120_300_", and the texts differ.
        QTest::newRow("zero height, missing last separator") << "330" << "_120_300" << "210" << 3 << false;
        QTest::newRow("disc 10 reads back") << "777" << "_1234567_89X0000_0000000" << "730" << 10 << true;
    }

    void readLimited() {
        QFETCH(QString, heights);
        QFETCH(QString, text);
        QFETCH(QString, counts);
        QFETCH(int, discs);
        QFETCH(bool, rebuilt);
        LimitedPosition current = poles(qPrintable(heights));
        for (int16_t t = 1; t <= 3; ++t) current[t].Slot.fill(8);  // slots above the height stay
        const auto reading = readLimitedState(text.toStdString(), current);
        QVERIFY(reading);
        QCOMPARE(reading->nrDiscs, discs);
        for (int16_t t = 1; t <= 3; ++t) {
            QCOMPARE(reading->towers[t].Count, counts[t - 1].digitValue());
            QCOMPARE(reading->towers[t].Height, current[t].Height);
            // Slot ends at index 7, so a pole of height 7 has no position above it to look at.
            if (current[t].Height < LimitedTower::kSlots)
                QCOMPARE(reading->towers[t].Slot[current[t].Height + 1], 8);
        }
        // A false in the table demands that the texts differ; it does not merely skip the
        // comparison.
        QCOMPARE(QString::fromStdString(buildLimitedState(reading->towers)) == text, rebuilt);
    }

    void unreadableLimited_data() {
        QTest::addColumn<QString>("heights");
        QTest::addColumn<QString>("text");
        QTest::newRow("too short") << "462" << "_1234_500000_0";
        QTest::newRow("not a digit") << "462" << "_1234_5000O0_00";
        QTest::newRow("written for other heights") << "462" << "_123_000_000";
        // The text has the right length for heights 8, 3 and 3, so the refusal must come from the
        // height.
        QTest::newRow("height above 7") << "833" << "_12300000_000_000";
        // Three poles of height 7 need 24 characters with their separators, and this text has 23.
        QTest::newRow("disc 10 in two characters") << "777" << "_1234567_8910000_000000";
    }

    void unreadableLimited() {
        QFETCH(QString, heights);
        QFETCH(QString, text);
        QVERIFY(!readLimitedState(text.toStdString(), poles(qPrintable(heights))));
    }

    // The comparison is exact, so a goal must be written just as buildLimitedState writes it. The
    // reader accepts an x in place of a separator, the goal test does not.
    void limitedGoalComparesTexts() {
        const LimitedPosition towers = initialArrangement(5, "Veldmoor", poles("462")).towers;
        QVERIFY(limitedSolved(towers, "_1234_500000_00"));
        QVERIFY(!limitedSolved(towers, "_1234_500000_00 "));
        QVERIFY(!limitedSolved(towers, "x1234_500000_00"));
    }

    void hanoiMinimumIsTwoToTheNMinusOne() {
        QCOMPARE(hanoiMinimum(2), 3);
        QCOMPARE(hanoiMinimum(10), 1023);
    }
};

QTEST_APPLESS_MAIN(TestStateText)
#include "tst_state_text.moc"
