// The published problem sets shipped in Input/: every problem reads, its number is in its
// place, its goal is reachable and its stated minimum is the fewest moves the solver finds.
#include <QtTest>

#include "base/file_reader.h"
#include "london/problem_check.h"
#include "london/problem_reader.h"

// Parses the problem files in Input/ and has the solver confirm each problem, so that an edit to a
// file or to the solver that makes them disagree is noticed. The text goes straight from disk to
// the parser and on to the problem check, without the settings tables. One test covers a row per
// file; the other looks at the order and the common start within a single set.
class TestProblemSets : public QObject {
    Q_OBJECT

private slots:
    void shippedSetsCheckClean_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("problems");
        QTest::addColumn<QString>("heights");
        QTest::newRow("Shallice 1982") << "Shallice_1982.txt" << 12 << "321";
        QTest::newRow("TOL-R") << "TOLR_Schnirman_1998.txt" << 30 << "123";
        QTest::newRow("Fimbel young") << "Fimbel_2009_young.txt" << 35 << "123";
        QTest::newRow("Fimbel old") << "Fimbel_2009_old.txt" << 15 << "123";
        // Empty heights switch off the comparison of heights for this set.
        QTest::newRow("Bishop Hanoi") << "Hanoi_Bishop_2001.txt" << 13 << "";
    }
    void shippedSetsCheckClean() {
        QFETCH(QString, file);
        QFETCH(int, problems);
        QFETCH(QString, heights);
        const std::optional<std::string> contents = readWholeFile(QUARNEL_SOURCE_DIR "/Input/" + file.toStdString());
        // A failed check returns from the test here, before the empty optional would be
        // dereferenced.
        QVERIFY(contents);
        const london::ProblemParse parse = london::parseProblems(*contents);
        QVERIFY2(parse.ok, parse.failure.c_str());
        QCOMPARE(int(parse.problems.size()), problems);
        // Counts from 1, because checkProblem takes the place in the file; the vector counts from
        // 0.
        for (int k = 1; k <= problems; ++k) {
            const london::Problem& p = parse.problems[size_t(k - 1)];
            const london::ProblemVerdict v = london::checkProblem(p, k);
            std::string faults;
            for (const auto& f : v.faults) faults += f + "; ";
            QVERIFY2(v.ok, qPrintable(file + " problem " + QString::number(k) + ": " + QString::fromStdString(faults)));
            // Makes sure the solver really ran before its move count is compared.
            QVERIFY(v.searched);
            QCOMPARE(v.fewestMoves, int(p.Minimum));
            if (!heights.isEmpty()) QCOMPARE(QString::fromStdString(p.Heights), heights);
            QVERIFY(!p.Note.empty());
        }
    }

    // The Shallice set as published: one start for all twelve, minima rising from 2 to 5.
    void shalliceProblemsShareTheirStart() {
        const std::optional<std::string> contents = readWholeFile(QUARNEL_SOURCE_DIR "/Input/Shallice_1982.txt");
        QVERIFY(contents);
        const london::ProblemParse parse = london::parseProblems(*contents);
        QVERIFY(parse.ok);
        int previous = 0;
        for (const london::Problem& p : parse.problems) {
            QCOMPARE(QString::fromStdString(p.Start), QString("_210_30_0"));
            QVERIFY(p.Minimum >= previous);
            previous = p.Minimum;
        }
        // With the rising order checked above, the first and last values keep every minimum
        // between 2 and 5.
        QCOMPARE(int(parse.problems.front().Minimum), 2);
        QCOMPARE(int(parse.problems.back().Minimum), 5);
    }
};

QTEST_MAIN(TestProblemSets)
#include "tst_problem_sets.moc"
