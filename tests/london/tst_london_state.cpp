// A state text typed, stepped to or pasted in the London/Veldmoor window: a real position
// for the poles is taken, anything else refused with the reason, and a 10-disc London
// position reads back.
#include <QtTest>

#include "london/london_state.h"
#include "puzzle/state_text.h"

using namespace puzzle;

class TestLondonState : public QObject {
    Q_OBJECT
private slots:
    // For accepted rows the reason stays empty. The needed length is the sum of the heights plus
    // three separators: 15 for 462, 12 for 333 and 24 for 777.
    void checked_data() {
        QTest::addColumn<QString>("heights");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("discs");  // 0: refused
        QTest::addColumn<QString>("why");
        QTest::newRow("Veldmoor 462") << "462" << "_1234_500000_00" << 5 << "";
        QTest::newRow("fewer discs than before") << "333" << "_100_200_000" << 2 << "";
        QTest::newRow("separators not examined") << "333" << "x123y000z000" << 3 << "";
        QTest::newRow("London 10 discs") << "777" << "_1234567_89X0000_0000000" << 10 << "";
        // Writing disc 10 as "10" makes tower B eight characters long and the whole text 25
        // instead of 24, so the length check catches it.
        QTest::newRow("disc 10 in two characters")
            << "777" << "_1234567_89100000_0000000" << 0 << "these poles need 24 characters";
        QTest::newRow("too short") << "462" << "_1234_500000_0" << 0 << "these poles need 15 characters";
        QTest::newRow("too long") << "333" << "_123_000_0000" << 0 << "these poles need 12 characters";
        QTest::newRow("not a digit") << "333" << "_12a_000_000" << 0 << "a slot is neither a digit nor X";
        QTest::newRow("gap below a disc") << "333" << "_120_030_000" << 0 << "a disc lies above an empty slot on tower B";
        QTest::newRow("empty bottom slot") << "333" << "_023_100_000" << 0 << "a disc lies above an empty slot on tower A";
        QTest::newRow("duplicate") << "333" << "_123_300_000" << 0 << "disc 3 appears twice";
        QTest::newRow("a disc number missing") << "333" << "_124_000_000" << 0 << "disc 3 is missing";
        QTest::newRow("no discs") << "333" << "_000_000_000" << 0 << "there are no discs";
    }

    void checked() {
        QFETCH(QString, heights);
        QFETCH(QString, text);
        QFETCH(int, discs);
        QFETCH(QString, why);
        // The reader gets the present poles for their heights. They hold no discs here, so the
        // disc count in the result must come from the text.
        LimitedPosition current{};
        for (int16_t t = 1; t <= 3; ++t) current[t].Height = static_cast<int16_t>(heights[t - 1].digitValue());
        const london::StateReading r = london::readCheckedState(text.toStdString(), current);
        if (discs == 0) {
            QVERIFY(!r.reading);
            QCOMPARE(QString::fromStdString(r.error),
                     "Error: '" + text + "' is not a valid state: " + why + ".");
            return;
        }
        QVERIFY2(r.reading, r.error.c_str());
        QCOMPARE(int(r.reading->nrDiscs), discs);
        // An accepted position is written out again and must give the same text. The first
        // character is left out and x, y and z become underscores, because separators are not
        // compared; the capital X of disc 10 is not touched by the replacement.
        QCOMPARE(QString::fromStdString(buildLimitedState(r.reading->towers)).mid(1),
                 QString(text).replace('x', '_').replace('y', '_').replace('z', '_').mid(1));
    }

    // The tab and the invisible direction mark each become one question mark. The quote is cut
    // after 30 characters, 12 + 2 + 16, and three dots follow.
    void longOrInvisibleTextsAreQuotedShort() {
        LimitedPosition current{};
        for (int16_t t = 1; t <= 3; ++t) current[t].Height = 3;
        const london::StateReading r = london::readCheckedState("_123_000_000\t\u202Eand a lot more text", current);
        QVERIFY(!r.reading);
        QCOMPARE(r.error, std::string("Error: '_123_000_000??and a lot more t...' is not a valid state: these poles need "
                                      "12 characters."));
    }
};

// No application object is needed, as the tests just call functions on texts and positions.
QTEST_APPLESS_MAIN(TestLondonState)
#include "tst_london_state.moc"
