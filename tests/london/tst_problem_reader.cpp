// The problem reader: the usual layout and the forms beyond it, numbers that are not
// numbers, the failures (a number outside int16, a file ending inside a problem) with
// what the tables and the count keep; the start menu's feedback and sounds; choosing a
// problem to load.
#include <QTemporaryDir>
#include <QtTest>

#include "base/fakes.h"
#include "base/global_settings.h"
#include "london/problem_choice.h"
#include "london/problem_reader.h"
#include "london/problem_tables.h"
#include "london/london_state.h"

using london::Problem;

namespace {

// Writes small problem files, has them parsed or read into the settings, and compares the
// resulting problems, feedback and sounds. The parser is tested directly on byte strings; the
// other tests go through a real file, whose path is put into the settings before the read, and
// then look at the tables there. The choosing tests read a file first, because the choice works on
// those tables. The tables and the count are shared state, reset before each test, and a failed
// read can leave the two out of step.
const char* const OneProblem = "1,\"ToL\",\"333\",3,\"_123_000_000\",\"_000_000_123\",7,\"\"\r\n";

// Markers are filled lowest number first, so the arg calls must keep the order of the fields. The
// note comes last, so a percent sign followed by a digit in it is not taken for a marker by a
// later call.
QString describe(const Problem& p) {
    return QString("%1|%2|%3|%4|%5|%6|%7|%8")
        .arg(p.Nr)
        .arg(QString::fromStdString(p.Type), QString::fromStdString(p.Heights))
        .arg(p.Discs)
        .arg(QString::fromStdString(p.Start), QString::fromStdString(p.Goal))
        .arg(p.Minimum)
        .arg(QString::fromStdString(p.Note));
}

// Each problem as "nr|type|heights|discs|start|goal|minimum|note".
QStringList described(const std::vector<Problem>& problems) {
    QStringList list;
    for (const Problem& p : problems) list << describe(p);
    return list;
}

}  // namespace

class TestProblemReader : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    // Opening for writing truncates, so tests may reuse a name such as "one.txt". The file is
    // closed when the local QFile goes out of scope, so the contents are on disk before the caller
    // reads the returned path.
    QString writeFile(const QString& name, const QByteArray& contents) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(name));
        file.write(contents);
        return file.fileName();
    }

    // Read_Problems takes no path, it uses Input_file, so that must be set first. The result is
    // the feedback text, for failures too.
    std::string readIn(const QString& path) {
        settings().Input_file = path.toStdString();
        return london::Read_Problems();
    }

private slots:
    // Qt Test runs this before each test function and each data row. Without the reset, tables
    // filled by one test would reach the next, and noProblemsRead could not check the state before
    // any read.
    void init() {
        resetSettings();
        settings().Sounds_On = -1;
    }

    void parse_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("problems");
        QTest::newRow("usual layout, one line") << QByteArray(OneProblem) << true
                                                << QStringList{"1|ToL|333|3|_123_000_000|_000_000_123|7|"};
        QTest::newRow("last line without its line end")
            << QByteArray("1,\"ToL\",\"333\",3,\"_123_000_000\",\"_000_000_123\",7,\"note\"") << true
            << QStringList{"1|ToL|333|3|_123_000_000|_000_000_123|7|note"};
        QTest::newRow("empty file") << QByteArray() << true << QStringList{};
        // The second line end closes an empty value, which begins problem 2 with number 0. Its
        // other values are missing, so the read fails, yet both problems stay in the result.
        QTest::newRow("two line ends: an empty value begins a problem")
            << QByteArray(OneProblem) + "\r\n" << false
            << QStringList{"1|ToL|333|3|_123_000_000|_000_000_123|7|", "0|||0|||0|"};
        // A line end separates values just as a comma does; eight values make a problem, however
        // they are spread over lines.
        QTest::newRow("values over several lines, spaces before values")
            << QByteArray("1,  \"ToV\"\r\n \"462\",5\r\n\"_1234_500000_00\"\r\n\"_0000_123450_00\",14,\"x\"\r\n")
            << true << QStringList{"1|ToV|462|5|_1234_500000_00|_0000_123450_00|14|x"};
        QTest::newRow("tabs before values, quoted or not")
            << QByteArray("1,\t\"ToL\",\t\"333\",\t3,\t\"_123_000_000\",\t_000_000_123,\t7,\t\"\"\r\n") << true
            << QStringList{"1|ToL|333|3|_123_000_000|_000_000_123|7|"};
        QTest::newRow("a quoted text holds commas")
            << QByteArray("1,\"ToL\",\"333\",3,\"_123_000_000\",\"_000_000_123\",7,\"Shallice, 1982\"\r\n") << true
            << QStringList{"1|ToL|333|3|_123_000_000|_000_000_123|7|Shallice, 1982"};
        QTest::newRow("unquoted texts end at a comma, trailing blanks dropped")
            << QByteArray("1,ToL ,333,3,_123_000_000,_000_000_123,7,free text  \r\n") << true
            << QStringList{"1|ToL|333|3|_123_000_000|_000_000_123|7|free text"};
        // "3d" counts as 0 and not as 3: a value must be a number as a whole. Such values do not
        // fail the read.
        QTest::newRow("numbers that are not numbers count as 0")
            << QByteArray("x,\"ToL\",\"333\",3d,\"_123_000_000\",\"_000_000_123\",,\"\"\r\n") << true
            << QStringList{"0|ToL|333|0|_123_000_000|_000_000_123|0|"};
        // -32768 is the lowest int16 and still accepted. 2.5 becomes 2 and 3.5 becomes 4, each
        // going to the even neighbour.
        QTest::newRow("signs, fractions half to even, quoted numbers")
            << QByteArray("-32768,\"ToL\",\"333\",2.5,\"_123_000_000\",\"_000_000_123\",\"3.5\",\"\"\r\n") << true
            << QStringList{"-32768|ToL|333|2|_123_000_000|_000_000_123|4|"};
        // 32768 is one above the int16 maximum. The values before it are kept, and the minimum
        // stays 0.
        QTest::newRow("a number above int16 fails the read")
            << QByteArray("1,\"ToL\",\"333\",3,\"_123_000_000\",\"_000_000_123\",32768,\"\"\r\n") << false
            << QStringList{"1|ToL|333|3|_123_000_000|_000_000_123|0|"};
        // Problem 2 stops after three values; the fields not reached keep 0 or an empty text.
        QTest::newRow("the file ends inside a problem")
            << QByteArray(OneProblem) + "2,\"ToV\",\"462\"\r\n" << false
            << QStringList{"1|ToL|333|3|_123_000_000|_000_000_123|7|", "2|ToV|462|0|||0|"};
        // The byte f6 is ö in Latin-1. describe() decodes the note as UTF-8, so the row passes
        // only if the parser has converted it.
        QTest::newRow("Latin-1 note") << QByteArray("1,\"ToL\",\"333\",3,\"_123_000_000\",\"_000_000_123\",7,\"K\xf6ln\"\r\n")
                                      << true << QStringList{"1|ToL|333|3|_123_000_000|_000_000_123|7|K\u00f6ln"};
    }

    void parse() {
        QFETCH(QByteArray, contents);
        QFETCH(bool, ok);
        QFETCH(QStringList, problems);
        const london::ProblemParse parse = london::parseProblems(contents.toStdString());
        QCOMPARE(parse.ok, ok);
        QCOMPARE(described(parse.problems), problems);
        // A failure text must be present exactly when the parse is not ok.
        QCOMPARE(parse.failure.empty(), ok);
    }

    void readSucceedsAndReports() {
        platform::Fakes fakes;
        const std::string feedback = readIn(writeFile("one.txt", OneProblem));
        // Its stated minimum of 7 is not the fewest moves.
        QCOMPARE(feedback, std::string("Successfully read in 1 problems\r\nNot confirmed: no. 1 (minimum 7, fewest 5)"));
        QCOMPARE(settings().Problem_Count, FieldValue(1));
        QCOMPARE(settings().Problem_Goal.size(), size_t(2));  // entry 0 unused
        QCOMPARE(settings().Problem_Goal[1], std::string("_000_000_123"));
        // The whole list is compared: one sound for the read, and an unconfirmed minimum does not
        // turn it into the error sound.
        QCOMPARE(fakes.sound.played, std::vector<std::string>{"info.wav"});
    }

    void failedReadKeepsCountAndWhatWasRead() {
        platform::Fakes fakes;
        QByteArray three = QByteArray(OneProblem) + OneProblem + OneProblem;
        // The replacement needs a line end before the 1, so the first line keeps its number and
        // the other two both get 2. The third is then out of place, which does not lower the
        // count.
        readIn(writeFile("three.txt", three.replace("\r\n1,", "\r\n2,")));
        QCOMPARE(settings().Problem_Count, FieldValue(3));

        const QString broken = writeFile("broken.txt", QByteArray(OneProblem) + "\r\n");
        QCOMPARE(readIn(broken), "Error finding or reading Input_file '" + broken.toStdString() + "'");
        QCOMPARE(settings().Problem_Count, FieldValue(3));   // the last successful read
        // The tables now hold 2 entries while the count still says 3, so code that indexes the
        // tables must go by the entries.
        QCOMPARE(london::problemEntries(), int16_t(2));      // this file's problems, the incomplete one too
        QCOMPARE(settings().Problem_Nr[2], int16_t(0));
        QCOMPARE(fakes.sound.last(), std::string("error4.wav"));

        // Loading problem 3 finds no third entry: refused, nothing read past the tables.
        fakes.dialogs.answers = {"3"};
        QVERIFY(!london::chooseProblem());
        QCOMPARE(fakes.dialogs.lastMessage(), std::string("Error when trying to load a game."));

        // The failed file was closed: a later read of a good file succeeds.
        QVERIFY(readIn(writeFile("again.txt", OneProblem)).starts_with("Successfully read in 1 problems"));
    }

    // A file that cannot be opened leaves the tables as they were, unlike one that fails part-way,
    // whose problems replace them.
    void missingFileChangesNothing() {
        platform::Fakes fakes;
        readIn(writeFile("one.txt", OneProblem));
        const QString missing = folder.filePath("missing.txt");
        QCOMPARE(readIn(missing), "Error finding or reading Input_file '" + missing.toStdString() + "'");
        QCOMPARE(london::problemEntries(), int16_t(1));
        QCOMPARE(settings().Problem_Count, FieldValue(1));
    }

    // Covers a successful and a failed read, which otherwise play different sounds.
    void silentWithSoundsOff() {
        platform::Fakes fakes;
        settings().Sounds_On = 0;
        readIn(writeFile("one.txt", OneProblem));
        readIn(folder.filePath("missing.txt"));
        QVERIFY(fakes.sound.played.empty());
    }

    void exampleFileReadsAndChecksOut() {
        platform::Fakes fakes;
        // The full text is compared, so a single unconfirmed problem would fail this test by
        // adding its line to the feedback.
        QCOMPARE(readIn(QUARNEL_SOURCE_DIR "/Input/Towers.txt"), std::string("Successfully read in 24 problems"));
    }

    void wrongMinimaAreReportedAfterTheCount() {
        platform::Fakes fakes;
        // Problem 1 is right, 2 states 7 moves instead of 5, 3 wants the stack reversed under ToH,
        // and the last has the number 5 in place 4. The feedback names problems by place, so that
        // one appears as 4.
        const QByteArray file =
            "1,\"ToL\",\"333\",3,\"_123_000_000\",\"_000_000_123\",5,\"\"\r\n"
            "2,\"ToL\",\"333\",3,\"_123_000_000\",\"_000_000_123\",7,\"\"\r\n"
            "3,\"ToH\",\"333\",3,\"_123_000_000\",\"_000_000_321\",7,\"\"\r\n"
            "5,\"ToL\",\"333\",3,\"_123_000_000\",\"_000_000_123\",5,\"\"\r\n";
        QCOMPARE(readIn(writeFile("wrong.txt", file)),
                 std::string("Successfully read in 4 problems\r\nNot confirmed: no. 2 (minimum 7, fewest 5), "
                             "3 (goal unreachable), 4 (number out of place)"));
        QCOMPARE(settings().Problem_Count, FieldValue(4));
    }

    // Three problems are spelled out and the rest only counted: 5 wrong ones give three entries
    // "and 2 more".
    void manyWrongProblemsAreCounted() {
        platform::Fakes fakes;
        QByteArray file;
        for (int k = 1; k <= 5; ++k)
            file += QByteArray::number(k) + ",\"ToL\",\"333\",3,\"_123_000_000\",\"_000_000_123\",9,\"\"\r\n";
        QCOMPARE(readIn(writeFile("many.txt", file)),
                 std::string("Successfully read in 5 problems\r\nNot confirmed: no. 1 (minimum 9, fewest 5), "
                             "2 (minimum 9, fewest 5), 3 (minimum 9, fewest 5) and 2 more"));
    }

    void choose_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("loaded");  // "index|type|heights|discs|goal|minimum|note", or the message
        // Place 2 deliberately carries the number 3, so that place and number lead to different
        // problems. The third has only two height digits.
        const QByteArray second = "1,\"ToL\",\"333\",3,\"_123_000_000\",\"_000_000_123\",5,\"first\"\r\n"
                                  "3,\"ToV\",\"462\",5,\"_1234_500000_00\",\"_0000_123450_00\",14,\"second\"\r\n"
                                  "3,\"ToH\",\"46\",4,\"_1234_000000_000000\",\"_0000_123400_000000\",15,\"third\"\r\n";
        QTest::newRow("by number") << second << "1" << "1|London|333|3|_000_000_123|5|first";
        // The answer 2 picks place 2, whose number 3 then decides which problem is loaded. Heights
        // "46" come back as 466, the last digit serving for the third pole too.
        QTest::newRow("number 3 in place 2 loads the third")
            << second << "2" << "3|Hanoi|466|4|_0000_123400_000000|15|third";
        // The answer is trimmed and rounded: " 1.4 " means 1.
        QTest::newRow("blanks and a fraction") << second << " 1.4 " << "1|London|333|3|_000_000_123|5|first";
        QTest::newRow("0") << second << "0" << "Error when trying to load a game.";
        QTest::newRow("above the count") << second << "4" << "Error when trying to load a game.";
        QTest::newRow("not a number") << second << "two" << "Error when trying to load a game.";
        // Type names are case-sensitive, but an unknown one does not stop loading; the tower type
        // is just empty.
        QTest::newRow("lower-case type sets none")
            << QByteArray("1,\"tol\",\"333\",3,\"_123_000_000\",\"_000_000_123\",5,\"\"\r\n") << "1"
            << "1||333|3|_000_000_123|5|";
        // The start text does have eight slots for the first pole, so its layout matches the
        // heights; the height of 8 itself is what gets refused.
        QTest::newRow("a height of 8 fails on the start state")
            << QByteArray("1,\"ToV\",\"833\",3,\"_12300000_000_000\",\"_00000000_000_123\",5,\"\"\r\n") << "1"
            << "Error when trying to load a game.";
        QTest::newRow("heights not digits") << QByteArray("1,\"ToV\",\"4a2\",3,\"_1230_000000_00\",\"\",5,\"\"\r\n")
                                            << "1" << "Error when trying to load a game.";
        // Disc 2 appears twice and disc 3 is missing, although the number of discs is right.
        QTest::newRow("a start state with a duplicate disc")
            << QByteArray("1,\"ToL\",\"333\",3,\"_122_000_000\",\"_000_000_123\",5,\"\"\r\n") << "1"
            << "Error when trying to load a game.";
    }

    void choose() {
        QFETCH(QByteArray, file);
        QFETCH(QString, answer);
        QFETCH(QString, loaded);
        platform::Fakes fakes;
        readIn(writeFile("problems.txt", file));
        fakes.dialogs.answers = {answer.toStdString()};
        // Cleared after the read, so that the checks below see only what chooseProblem shows.
        fakes.dialogs.messages.clear();
        const auto chosen = london::chooseProblem();
        QCOMPARE(fakes.dialogs.inputs.size(), size_t(1));
        // The upper bound in the prompt is the number of table entries, not Problem_Count.
        QCOMPARE(fakes.dialogs.inputs[0].prompt,
                 "Which game do you want to load?\r\nPlease specify its integer index (1-" +
                     std::to_string(london::problemEntries()) + ").");
        QCOMPARE(fakes.dialogs.inputs[0].title, std::string("Requesting game index"));
        QCOMPARE(fakes.dialogs.inputs[0].defaultAnswer, std::string());
        // For a refused choice the loaded column holds the message text instead of a problem, and
        // the message has neither title nor icon.
        if (!chosen) {
            QCOMPARE(QString::fromStdString(fakes.dialogs.lastMessage()), loaded);
            QCOMPARE(fakes.dialogs.messages.back().title, std::string());
            QCOMPARE(fakes.dialogs.messages.back().icon, platform::Icon::None);
            return;
        }
        QVERIFY(fakes.dialogs.messages.empty());
        const QString got = QString("%1|%2|%3|%4|%5|%6|%7")
                                .arg(chosen->index)
                                .arg(QString::fromStdString(chosen->towerType),
                                     QString::fromStdString(london::heightsText(chosen->towers)))
                                .arg(chosen->nrDiscs)
                                .arg(QString::fromStdString(chosen->goal))
                                .arg(chosen->minimum)
                                .arg(QString::fromStdString(chosen->note));
        QCOMPARE(got, loaded);
    }

    void emptyAnswerChoosesAtRandom() {
        platform::Fakes fakes;
        QByteArray five;
        // Each number equals its place, so the step from place to number cannot change which
        // problem was drawn.
        for (int k = 1; k <= 5; ++k)
            five += QByteArray::number(k) + ",\"ToL\",\"333\",3,\"_123_000_000\",\"_000_000_123\",5,\"\"\r\n";
        readIn(writeFile("five.txt", five));
        // A draw just below 1 must give the last problem, 5, and not an index past the tables.
        fakes.random.draws = {0.999};
        const auto chosen = london::chooseProblem();
        QVERIFY(chosen);
        QCOMPARE(chosen->index, int16_t(5));
        QCOMPARE(fakes.dialogs.lastMessage(), std::string("Randomly selected problem no.5."));
        QCOMPARE(fakes.random.reseeds, 0);
    }

    // Two ways to have nothing to choose from: no read yet, and a successful read of an empty
    // file, which sets the count to 0. Both show the same message and ask no question.
    void noProblemsRead() {
        platform::Fakes fakes;
        QVERIFY(!london::chooseProblem());  // before any read
        readIn(writeFile("empty.txt", ""));
        QCOMPARE(settings().Problem_Count, FieldValue(0));
        QVERIFY(!london::chooseProblem());
        QCOMPARE(fakes.dialogs.messages.size(), size_t(2));
        for (const auto& m : fakes.dialogs.messages)
            QCOMPARE(m.text, std::string("Error: No input data has been read in.\r\nPlease load input data using the main menu."));
        QVERIFY(fakes.dialogs.inputs.empty());
    }
};

// The guiless main creates a core application only; the dialogs here are fakes and need no window.
QTEST_GUILESS_MAIN(TestProblemReader)
#include "tst_problem_reader.moc"
