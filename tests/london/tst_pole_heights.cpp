// The heights dialog: every check in its order with its message and title, the London
// notice, the default offered again after a refusal; the twin's shorter question with
// its one retry.
#include <QtTest>

#include "base/fakes.h"
#include "london/pole_heights.h"
#include "puzzle/state_text.h"

using namespace puzzle;
using platform::Fakes;

// Drives the two pole height questions of the london code through scripted fakes and checks what
// comes back. Each data row queues the user's answers, starts from known heights and a known tower
// type, makes one call, then compares heights, type and the messages shown, in order. Rows that
// expect a refusal queue a further answer, because the question is put again. The helpers turn
// heights and messages into short texts, so that a row can state its whole expectation on a line
// or two.
Q_DECLARE_METATYPE(std::string)

namespace {

// Reads exactly three characters as digits without checking them, so callers must pass at least
// three, each from 0 to 9. Towers count from 1: "462" puts 4, 6 and 2 into entries 1 to 3, and the
// rest stays zero from the empty initialiser.
LimitedPosition poles(const char* heights) {
    LimitedPosition towers{};
    for (int16_t t = 1; t <= 3; ++t) towers[t].Height = static_cast<int16_t>(heights[t - 1] - '0');
    return towers;
}

// The reverse of poles(): entries 1 to 3 joined without a separator, which is unambiguous only
// while each height is a single digit.
QString heightsOf(const LimitedPosition& towers) {
    QString text;
    for (int16_t t = 1; t <= 3; ++t) text += QString::number(towers[t].Height);
    return text;
}

// The messages shown, as "title: text", in order; each must carry the information icon.
QStringList shown(const platform::FakeDialogs& dialogs) {
    QStringList list;
    // A message with another icon gets the prefix "(no icon) ", so comparing the list with the
    // expected texts also fails on a wrong icon.
    for (const auto& m : dialogs.messages)
        list << QString::fromStdString((m.icon == platform::Icon::Information ? "" : "(no icon) ") + m.title + ": " +
                                       m.text);
    return list;
}

// These constants have the form that shown() builds, title, colon, blank, text; a change to that
// format must be made here too.
const QString Consecutive = "Notice: Please enter the pole heights as three consecutive integers between 0 and 7.";
// The 'XYZ' is part of the fixed message and does not stand for the rejected answer: "4 2", "-12"
// and "4a2" are all expected to give this same text.
const QString NotDigits = "Invalid input: 'XYZ' must each be an integer between 0 and 7.";
const QString OutOfRange = "Notice: Each pole height has to be an integer between 0 and 7.";
const QString Zeros = "Bad choice: Two or more towers of zero height would only allow trivial moves.";
const QString LondonNotice = "Notice: Equal pole heights and all discs fit on each tower => Towers of London";

}  // namespace

class TestPoleHeights : public QObject {
    Q_OBJECT
private slots:
    void dialog_data() {
        QTest::addColumn<int>("discs");
        QTest::addColumn<QString>("before");   // heights on entry, offered as the default
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("heights");  // after the dialog
        QTest::addColumn<QString>("towerType");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("462 with 5 discs") << 5 << "000" << QStringList{"462"} << "462" << "Veldmoor" << QStringList{};
        // London needs equal heights and room for every disc on each tower: 3 discs fit on height
        // 3, while the next row's 5 discs do not, so the same 333 stays Veldmoor without a notice.
        QTest::newRow("333 with 3 discs is London") << 3 << "000" << QStringList{"333"} << "333" << "London"
                                                    << QStringList{LondonNotice};
        QTest::newRow("333 with 5 discs stays Veldmoor") << 5 << "000" << QStringList{"333"} << "333" << "Veldmoor"
                                                         << QStringList{};
        QTest::newRow("777 with 5 discs is London") << 5 << "000" << QStringList{"777"} << "777" << "London"
                                                    << QStringList{LondonNotice};
        // The heights 0, 5 and 2 add up to 7 spaces for 5 discs, the smallest total that is
        // accepted, and a single zero height is allowed.
        QTest::newRow("one zero height, total n + 2") << 5 << "000" << QStringList{"052"} << "052" << "Veldmoor"
                                                      << QStringList{};
        QTest::newRow("043 accepted") << 5 << "000" << QStringList{"043"} << "043" << "Veldmoor" << QStringList{};
        // One zero height passes the zeros check, but 0 + 3 + 3 gives 6 spaces, only one more than
        // the 5 discs, so the room check refuses it.
        QTest::newRow("033 only trivial moves")
            << 5 << "000" << QStringList{"033", "462"} << "462" << "Veldmoor"
            << QStringList{"Bad choice: A total of 5 discs and 6 disc spaces would only allow trivial moves."};
        // 222 has 6 spaces for 7 discs. The second answer 333 has 9, just the two spare spaces
        // needed, and stays Veldmoor because 7 discs do not fit on a tower of height 3.
        QTest::newRow("222 with 7 discs does not fit")
            << 7 << "000" << QStringList{"222", "333"} << "333" << "Veldmoor"
            << QStringList{"Bad choice: The default of 7 discs would not fit on 6 disc spaces."};
        QTest::newRow("a space in the middle") << 5 << "000" << QStringList{"4 2", "462"} << "462" << "Veldmoor"
                                               << QStringList{NotDigits};
        // "48" also holds a digit above 7 but gets the message about three integers, so the length
        // is checked before the range.
        QTest::newRow("too short, too long") << 5 << "000" << QStringList{"48", "4620", "462"} << "462" << "Veldmoor"
                                             << QStringList{Consecutive, Consecutive};
        QTest::newRow("a height above 7") << 5 << "000" << QStringList{"482", "462"} << "462" << "Veldmoor"
                                          << QStringList{OutOfRange};
        // An empty answer stands for the heights on entry, which then go through the checks like
        // typed ones; 000 therefore ends in the zeros message and not in the one about length.
        QTest::newRow("cancel at the first dialog offers 000")
            << 5 << "000" << QStringList{"", "462"} << "462" << "Veldmoor" << QStringList{Zeros};
        QTest::newRow("cancel keeps the heights of the last game")
            << 5 << "462" << QStringList{""} << "462" << "Veldmoor" << QStringList{};
        // 700 breaks two rules, two zero heights and 7 spaces for 9 discs, and only the zeros
        // message may appear. "-12" has the right length, so it gets as far as the digit check.
        QTest::newRow("checks in order: zeros before room")
            << 9 << "000" << QStringList{"700", "-12", "555"} << "555" << "Veldmoor" << QStringList{Zeros, NotDigits};
    }

    void dialog() {
        QFETCH(int, discs);
        QFETCH(QString, before);
        QFETCH(QStringList, answers);
        QFETCH(QString, heights);
        QFETCH(QString, towerType);
        QFETCH(QStringList, messages);
        Fakes fakes;
        for (const QString& a : answers) fakes.dialogs.answers.push_back(a.toStdString());
        LimitedPosition towers = poles(qPrintable(before));
        std::string type = "Veldmoor";
        QVERIFY(london::Ask_Pole_Heights(towers, type, static_cast<int16_t>(discs)));
        QCOMPARE(heightsOf(towers), heights);
        QCOMPARE(QString::fromStdString(type), towerType);
        QCOMPARE(shown(fakes.dialogs), messages);
        // As many questions as answers: a refusal must ask again, and an accepted answer must end
        // the dialog.
        QCOMPARE(fakes.dialogs.inputs.size(), size_t(answers.size()));
        for (const auto& asked : fakes.dialogs.inputs) {
            QCOMPARE(asked.prompt, std::string("Please enter pole heights (as three integers from 0 to 7)"));
            QCOMPARE(asked.title, std::string("Setting the Towers of Veldmoor"));
            QCOMPARE(QString::fromStdString(asked.defaultAnswer), before);  // never the rejected answer
        }
    }

    // The type is written in both directions: unequal heights must replace a London left from the
    // game before.
    void londonTurnsVeldmoor() {
        Fakes fakes;
        fakes.dialogs.answers = {"462"};
        LimitedPosition towers = poles("555");
        std::string type = "London";
        QVERIFY(london::Ask_Pole_Heights(towers, type, 5));
        QCOMPARE(type, std::string("Veldmoor"));
    }

    void twinQuestion_data() {
        QTest::addColumn<int>("discs");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("heights");  // before: 222
        QTest::addColumn<QString>("towerType");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("three digits") << 5 << QStringList{"462"} << true << "462" << "Veldmoor" << QStringList{};
        // Only the first, second and last characters count, so "45x6" gives 4, 5 and 6 and the x
        // is not looked at.
        QTest::newRow("first, second and last character") << 5 << QStringList{"45x6"} << true << "456" << "Veldmoor"
                                                           << QStringList{};
        // With two characters the second is also the last, so "46" becomes 466.
        QTest::newRow("two characters") << 5 << QStringList{"46"} << true << "466" << "Veldmoor" << QStringList{};
        QTest::newRow("equal and tall enough") << 5 << QStringList{"666"} << true << "666" << "London"
                                               << QStringList{LondonNotice};
        QTest::newRow("one retry") << 5 << QStringList{"", "552"} << true << "552" << "Veldmoor"
                                   << QStringList{NotDigits};
        // Both answers are refused, so the call returns false and leaves heights and type alone;
        // the second message adds the heights that stay.
        QTest::newRow("a second invalid answer keeps the heights")
            << 5 << QStringList{"4a2", "9"} << false << "222" << "unchanged"
            << QStringList{NotDigits, NotDigits + "\r\nThe pole heights stay 2, 2, 2."};
    }

    void twinQuestion() {
        QFETCH(int, discs);
        QFETCH(QStringList, answers);
        QFETCH(bool, taken);
        QFETCH(QString, heights);
        QFETCH(QString, towerType);
        QFETCH(QStringList, messages);
        Fakes fakes;
        for (const QString& a : answers) fakes.dialogs.answers.push_back(a.toStdString());
        LimitedPosition towers = poles("222");
        // Neither of the two type names, so any write to the type shows up in the comparison.
        std::string type = "unchanged";
        QCOMPARE(london::askTwinPoleHeights(towers, type, static_cast<int16_t>(discs)), taken);
        QCOMPARE(heightsOf(towers), heights);
        QCOMPARE(QString::fromStdString(type), towerType);
        QCOMPARE(shown(fakes.dialogs), messages);
        for (const auto& asked : fakes.dialogs.inputs) {
            QCOMPARE(asked.prompt, std::string("Please enter pole heights (as three integers 0-7)"));
            QCOMPARE(asked.title, std::string("Setting the Towers of Veldmoor"));
            // The twin offers a fixed 462 on the retry as well, not the current heights, which are
            // 222 here.
            QCOMPARE(asked.defaultAnswer, std::string("462"));
        }
    }

    // Checks both ends of the height range, 0 and 7.
    void polePictureByHeight() {
        QCOMPARE(london::polePicture(0), std::string("media/pole_0.gif"));
        QCOMPARE(london::polePicture(7), std::string("media/pole_7.gif"));
    }
};

QTEST_APPLESS_MAIN(TestPoleHeights)
#include "tst_pole_heights.moc"
