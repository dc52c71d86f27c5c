// Roundings, typed whole numbers and the written forms of numbers.
#include <QtTest>

#include "base/number_forms.h"

// Feeds tables of inputs to the number functions of base/number_forms.h and compares each result
// with a value written out by hand. QtTest pairs every slot with the _data slot of the same name:
// the table is filled first, then the test runs once per row and fetches its columns by name. A
// column name and type must therefore match in both. The rows share no state, so they can be
// added, dropped or reordered freely.
class TestNumberForms : public QObject {
    Q_OBJECT
private slots:
    // The rows rest on the decimal digits a reader sees, not on the stored binary value. The
    // double nearest to 2.675 lies slightly below it, so rounding the stored value would give
    // 2.67; the expected 2.68 comes from treating it as an exact half whose neighbour 7 is odd.
    void roundsHalfToEvenOnTheShownDecimal_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("expected");
        QTest::newRow("2.345 is a half, 4 even") << 2.345 << 2 << 2.34;
        QTest::newRow("2.675 is a half though stored below") << 2.675 << 2 << 2.68;
        QTest::newRow("0.125 down") << 0.125 << 2 << 0.12;
        QTest::newRow("0.375 up") << 0.375 << 2 << 0.38;
        QTest::newRow("-0.125 down in magnitude") << -0.125 << 2 << -0.12;
        QTest::newRow("2.5 to 2") << 2.5 << 0 << 2.0;
        QTest::newRow("3.5 to 4") << 3.5 << 0 << 4.0;
        QTest::newRow("-2.5 to -2") << -2.5 << 0 << -2.0;
        QTest::newRow("0.5 to 0") << 0.5 << 0 << 0.0;
        QTest::newRow("beyond half goes up") << 2.3451 << 2 << 2.35;
        QTest::newRow("below half goes down") << 1234.5674 << 3 << 1234.567;
        // 9.9995 is a half behind an odd 9, so it goes up, and the carry runs through all three
        // decimals into 10.
        QTest::newRow("carry into the whole part") << 9.9995 << 3 << 10.0;
        QTest::newRow("three decimals of a time") << 12.34567 << 3 << 12.346;
        QTest::newRow("fewer decimals than asked stays") << 12.3 << 3 << 12.3;
        QTest::newRow("tiny becomes zero") << 0.0004 << 3 << 0.0;
    }
    void roundsHalfToEvenOnTheShownDecimal() {
        QFETCH(double, x);
        QFETCH(int, decimals);
        QFETCH(double, expected);
        // QCOMPARE allows doubles a tiny relative difference, so the last binary digit does not
        // matter. Against an expected 0.0 that tolerance is nil, and only a true zero passes.
        QCOMPARE(roundHalfEven(x, decimals), expected);
    }

    void readsTypedWholeNumbers_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("expected");
        QTest::newRow("plain") << "5" << true << 5;
        QTest::newRow("blanks around") << "  42 \t" << true << 42;
        QTest::newRow("negative") << "\t-7" << true << -7;
        QTest::newRow("plus sign") << "+3" << true << 3;
        QTest::newRow("leading zeros") << "0005" << true << 5;
        QTest::newRow("half down to even") << "2.5" << true << 2;
        QTest::newRow("half up to even") << "3.5" << true << 4;
        QTest::newRow("negative half") << "-2.5" << true << -2;
        QTest::newRow("half with zeros") << "2.500" << true << 2;
        QTest::newRow("beyond half") << "2.5001" << true << 3;
        QTest::newRow("point without fraction") << "12." << true << 12;
        QTest::newRow("fraction only") << ".6" << true << 1;
        QTest::newRow("largest") << "32767.4" << true << 32767;
        // Ties decide the edges of the range: -32768.5 goes to the even -32768 and still fits
        // int16_t, while 32767.5 goes to the even 32768 and is refused.
        QTest::newRow("smallest") << "-32768.5" << true << -32768;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blanks only") << "   " << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("trailing letter") << "3c" << false << 0;
        QTest::newRow("broken exponent") << "1e" << false << 0;
        // An exponent is refused even when it is complete, though 1e3 would be a whole number.
        QTest::newRow("exponent") << "1e3" << false << 0;
        QTest::newRow("decimal comma") << "3,5" << false << 0;
        QTest::newRow("two numbers") << "5 5" << false << 0;
        QTest::newRow("sign apart") << "- 5" << false << 0;
        QTest::newRow("point alone") << "." << false << 0;
        QTest::newRow("rounds past the top") << "32767.5" << false << 0;
        QTest::newRow("above") << "32768" << false << 0;
        QTest::newRow("below") << "-32769" << false << 0;
        QTest::newRow("far above") << "99999999999999999999" << false << 0;
    }
    void readsTypedWholeNumbers() {
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        QFETCH(int, expected);
        const std::optional<int16_t> got = wholeFromText(typed.toStdString());
        // This comparison leaves the test when it fails, so the next line never reads an empty
        // optional.
        QCOMPARE(got.has_value(), valid);
        if (valid) QCOMPARE(int(*got), expected);
    }

    // The problem file counts a value that is not a number as 0 but refuses one out of range.
    void tellsWhyAWholeNumberIsRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("outOfRange");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("letters") << "abc" << false;
        QTest::newRow("decimal comma") << "3,5" << false;
        QTest::newRow("rounds past the top") << "32767.5" << true;
        QTest::newRow("below") << "-32769" << true;
        QTest::newRow("far above") << "99999999999999999999" << true;
    }
    void tellsWhyAWholeNumberIsRefused() {
        QFETCH(QString, typed);
        QFETCH(bool, outOfRange);
        // The variable starts with the opposite of the expected reason. A call that refused the
        // text without setting the reason would leave it wrong and fail the row.
        WholeFailure why = outOfRange ? WholeFailure::NotANumber : WholeFailure::OutOfRange;
        QVERIFY(!wholeFromText(typed.toStdString(), &why).has_value());
        QCOMPARE(why == WholeFailure::OutOfRange, outOfRange);
    }

    // Both widths keep a limited number of significant digits, 7 for f32 and 15 for f64, and drop
    // trailing zeros. Values from 0.00001 to below 1E+15 are written plainly; outside that range
    // an exponent with a sign and at least two digits is used.
    void writesNumbers_data() {
        QTest::addColumn<bool>("single");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole f32") << true << 5.0 << "5";
        QTest::newRow("negative f32") << true << -3.0 << "-3";
        QTest::newRow("fraction f32") << true << 12.5 << "12.5";
        QTest::newRow("leading zero") << true << 0.25 << "0.25";
        QTest::newRow("negative fraction") << false << -0.25 << "-0.25";
        QTest::newRow("time f32") << true << 2.345 << "2.345";
        QTest::newRow("time f64") << false << 2.345 << "2.345";
        QTest::newRow("7 digits f32") << true << 1.0 / 3 << "0.3333333";
        QTest::newRow("15 digits f64") << false << 1.0 / 3 << "0.333333333333333";
        QTest::newRow("sum error hidden") << false << 0.1 + 0.2 << "0.3";
        QTest::newRow("no grouping") << true << 1234567.0 << "1234567";
        // With 7 digits kept, 12345678 becomes 1.234568 times ten to the seventh, and the lost
        // last place is filled with a zero: 12345680.
        QTest::newRow("f32 rounds to 7 digits") << true << 12345678.0 << "12345680";
        QTest::newRow("rounding carries to 1") << true << 0.99999999 << "1";
        QTest::newRow("zero") << true << 0.0 << "0";
        QTest::newRow("negative zero") << false << -0.0 << "0";
        QTest::newRow("smallest plain") << true << 0.00001 << "0.00001";
        QTest::newRow("below plain") << true << 0.0000015 << "1.5E-06";
        QTest::newRow("largest plain f64") << false << 123456789012345.0 << "123456789012345";
        QTest::newRow("largest plain f32") << true << 1e14 << "100000000000000";
        QTest::newRow("above plain") << false << 1e15 << "1E+15";
        QTest::newRow("far above f32") << true << -2.5e20 << "-2.5E+20";
        QTest::newRow("three-digit exponent") << false << 1e300 << "1E+300";
    }
    void writesNumbers() {
        QFETCH(bool, single);
        QFETCH(double, value);
        QFETCH(QString, expected);
        // The table holds every value as a double, so the f32 rows are narrowed here first. 1e14
        // has no exact float, yet 7 digits still give a one and fourteen zeros.
        const std::string got = single ? float32Text(static_cast<float>(value)) : float64Text(value);
        QCOMPARE(QString::fromStdString(got), expected);
    }
};

// No application object is created, since these functions need neither windows nor an event loop.
// The moc include below has to stay because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestNumberForms)
#include "tst_number_forms.moc"
