// The tables events.csv and trials.csv: RFC 4180 fields, the clock column, the columns
// that do not apply left empty, one header however many runs append, and a torn last row
// of a killed run ended at the next opening.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "base/fakes.h"
#include "base/global_settings.h"
#include "experiment/experiment_files.h"
#include "experiment/experiment_setup.h"
#include "experiment/tidy_tables.h"
#include "experiment/trial_records.h"
#include "support/data_files.h"
#include "support/program_folder.h"

using datafiles::contents;

namespace {

// Checks the tables at two levels: the functions that quote a field, format a clock or lay out a
// trial's fields, and whole runs on a faked clock whose files are read back from disk. A run is
// started by fixture::startRun(), its events are written, and experimentFiles() is closed before
// the reading. Cells are then found by the name of their column.
QString q(const std::string& s) { return QString::fromStdString(s); }

// Pairs the two lists by position, so the tests keep working when columns are added or moved. A
// row shorter than its header ends in the std::out_of_range of at(), not in a wrong cell.
std::string column(const std::vector<std::string>& fields, const std::vector<std::string>& names, const char* name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return fields.at(i);
    qFatal("no column %s", name);
}

}  // namespace

class TestTidyTables : public QObject, fixture::ProgramFolder {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row, not just around each test function,
    // so the row counts below start from a folder opened for that row alone.
    void init() { openFolder(); }
    void cleanup() { closeFolder(); }

    void fieldsAreQuotedOnlyWhereNeeded_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "1>3: 12340 00000 50000" << "1>3: 12340 00000 50000";
        QTest::newRow("comma") << "Nurse, RN" << "\"Nurse, RN\"";
        // Inner quotes are doubled and a pair goes around the whole: the 8 characters become 8 + 2
        // + 2 = 12.
        QTest::newRow("quote") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
        QTest::newRow("line break") << "a\r\nb" << "\"a\r\nb\"";
        QTest::newRow("UTF-8 kept") << "Müller ✓" << "Müller ✓";
        QTest::newRow("empty") << "" << "";
    }
    void fieldsAreQuotedOnlyWhereNeeded() {
        QFETCH(QString, value);
        QFETCH(QString, written);
        QCOMPARE(q(tables::csvField(value.toStdString())), written);
        // Read back as a CSV reader does, the value comes back unchanged.
        const auto rows = datafiles::rows(tables::csvLine({value.toStdString(), "x"}));
        // One row even for the value with a line break: its CR LF stands inside quotes, where a
        // reader that splits at line ends would count two.
        QCOMPARE(int(rows.size()), 1);
        QCOMPARE(q(rows[0][0]), value);
    }

    void theClockIsIsoWithMillisecondsAndOffset_data() {
        QTest::addColumn<int>("millisecond");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("written");
        QTest::newRow("east of UTC") << 5 << 60 << "2002-01-18T14:03:07.005+01:00";
        // The offset is in minutes. 210 minutes are 3 hours and 30, and the sign is written once
        // in front; plain division would leave a minus on the 30 as well.
        QTest::newRow("west, half hours") << 999 << -210 << "2002-01-18T14:03:07.999-03:30";
        QTest::newRow("UTC") << 0 << 0 << "2002-01-18T14:03:07.000+00:00";
    }
    void theClockIsIsoWithMillisecondsAndOffset() {
        QFETCH(int, millisecond);
        QFETCH(int, offset);
        QFETCH(QString, written);
        QCOMPARE(q(tables::isoClock({{2002, 1, 18, 14, 3, 7}, millisecond, offset})), written);
    }

    void aRunIsNamedBySubjectAndStart() {
        const auto id = tables::runIdentity("7", {2002, 1, 8, 9, 3, 7}, 1);
        // Month, day, hour, minute and second are padded to two digits, so the names of one
        // subject's runs sort by time.
        QCOMPARE(q(id.run), QString("7_20020108T090307"));
        QCOMPARE(q(id.start), QString("20020108T090307"));
    }

    void explorePartsOfASolveOnlyGroupStayEmpty_data() {
        QTest::addColumn<int>("device");
        QTest::newRow("solve mode only") << 1;
        QTest::newRow("solve and explore modes") << 2;
    }
    void explorePartsOfASolveOnlyGroupStayEmpty() {
        QFETCH(int, device);
        TrialResult r;
        r.trial = 2;
        r.discs = 5;
        r.source = 2;
        r.target = 1;
        r.f_dd_l = 1.5;
        r.trialMoves = 35;
        r.pCount = 35;
        r.trialTime = 40.25;
        r.pTime = 40.25;
        const auto fields = tables::trialFields(tables::runIdentity("7", {2002, 1, 18, 14, 3, 7}, 1),
                                                tables::hanoiTrial(r, device));
        const auto& names = tables::trialColumns();
        QCOMPARE(fields.size(), names.size());
        // Device 1 must leave these columns empty, for a group without the explore mode; device 2
        // must write 0, for a group that had the mode and did not use it.
        for (const char* c : {"explore_moves", "mode_switches", "explore_time_s"})
            QCOMPARE(q(column(fields, names, c)), device == 1 ? QString() : QString("0"));
        for (const char* c : {"heights", "problem", "attempts"}) QCOMPARE(q(column(fields, names, c)), QString());
        // Derived from the 5 discs: 2^5 - 1 = 31. The 35 moves are then 4 above it, which also
        // makes solved_in_minimum 0.
        QCOMPARE(q(column(fields, names, "minimum")), QString("31"));
        QCOMPARE(q(column(fields, names, "excess_moves")), QString("4"));
        QCOMPARE(q(column(fields, names, "solved_in_minimum")), QString("0"));
        QCOMPARE(q(column(fields, names, "source")), QString("2"));
        QCOMPARE(q(column(fields, names, "planning_time_s")), QString("1.5"));
        QCOMPARE(q(column(fields, names, "execution_time_s")), QString("38.75"));
    }

    void anEventRowTranslatesTheMicroTexts() {
        settings().Current_Trial = 1;
        fixture::startRun("5", "2", 3);
        // Moved on after the run began: the clock column must take this time, while the run's name
        // keeps the start, 14:03:07.
        fakes->clock.date = {2002, 1, 18, 14, 5, 0};
        trials::writeEvent("Start_Trial", "1>3: 12 00 00", "nil", "pragmatic", 0, FieldValue(999));
        // The row must trim the blank after the move text, turn epistemic into explore and round
        // 2.3456 to 2.346.
        trials::writeEvent("Move_to_new_State", "1>3: 10 20 00", "d2 t1 > t2 (1>3) ", "epistemic", 2.3456,
                           FieldValue(1.25f));
        experimentFiles().close();
        const auto rows = datafiles::fileRows(out("events.csv"));
        QCOMPARE(int(rows.size()), 3);
        QCOMPARE(rows[0], tables::eventColumns());
        const auto& names = rows[0];
        QCOMPARE(q(column(rows[1], names, "duration_s")), QString());  // 999 means none
        QCOMPARE(q(column(rows[1], names, "move")), QString());        // "nil": no move yet
        QCOMPARE(q(column(rows[2], names, "move")), QString("d2 t1 > t2 (1>3)"));
        QCOMPARE(q(column(rows[2], names, "mode")), QString("explore"));
        QCOMPARE(q(column(rows[2], names, "time_s")), QString("2.346"));
        QCOMPARE(q(column(rows[2], names, "duration_s")), QString("1.25"));
        QCOMPARE(q(column(rows[2], names, "clock")), QString("2002-01-18T14:05:00.000+00:00"));
        QCOMPARE(q(column(rows[2], names, "run")), QString("5_20020118T140307"));
        QCOMPARE(q(column(rows[2], names, "group")), QString("3"));
    }

    // The micro file's 999 stands for "no duration"; in the table that is an empty field,
    // so that no analysis takes it for seconds.
    void anEventWithoutADurationLeavesItEmpty_data() {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("duration");
        QTest::newRow("a trial begins") << "Start_Trial" << "";
        QTest::newRow("an attempt begins again") << "Attempt_Restarted" << "";
        // The event decides, not the number: a move's 999 is taken as a real duration and kept.
        QTest::newRow("a move") << "Move_to_new_State" << "999";
    }
    void anEventWithoutADurationLeavesItEmpty() {
        QFETCH(QString, event);
        QFETCH(QString, duration);
        fixture::startRun("5", "2", 3);
        trials::writeEventRow(event.toStdString(), "_210_30_0", "nil", "pragmatic", 6.5, FieldValue(999));
        experimentFiles().close();
        const auto rows = datafiles::fileRows(out("events.csv"));
        QCOMPARE(int(rows.size()), 2);
        QCOMPARE(q(column(rows[1], rows[0], "duration_s")), duration);
        QCOMPARE(q(column(rows[1], rows[0], "time_s")), QString("6.5"));
    }

    void oneHeaderAndATornRowEnded() {
        fixture::startRun("5", "2", 3);
        trials::writeEvent("Start_Trial", "1>3: 12 00 00", "nil", "pragmatic", 0, FieldValue(999));
        experimentFiles().close();
        // A killed run's last row, cut off in the middle.
        std::ofstream(out("events.csv"), std::ios::binary | std::ios::app) << "5_20020118T140307,5,1,3";
        // One minute later, so the second run gets its own name, ending in 140407.
        fakes->clock.date.minute = 4;
        fixture::startRun("5", "2", 3);
        trials::writeEvent("Start_Trial", "1>3: 12 00 00", "nil", "pragmatic", 0, FieldValue(999));
        experimentFiles().close();
        bool torn = true;
        const auto rows = datafiles::fileRows(out("events.csv"), &torn);
        QVERIFY(!torn);
        // Header, first row, torn row, second run's row. A second header would make 5; a torn row
        // left without its line end would swallow the next one and make 3.
        QCOMPARE(int(rows.size()), 4);
        QCOMPARE(rows[0], tables::eventColumns());
        QCOMPARE(int(rows[2].size()), 4);  // the torn row stays alone
        QCOMPARE(q(rows[3][0]), QString("5_20020118T140407"));
        // No trial was finished in either run: the file holds its header, and holds it once.
        QVERIFY(contents(out("trials.csv")) == tables::trialsHeader());
    }
};

QTEST_APPLESS_MAIN(TestTidyTables)
#include "tst_tidy_tables.moc"
