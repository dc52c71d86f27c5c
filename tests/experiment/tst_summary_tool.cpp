// quarnel-summary on data folders: the kept files of a whole run are clean; a torn,
// cut or foreign line is damage, named by file and line; a killed run is unfinished, not
// damaged; bad folders and command lines get a line each; --merge joins the tables of
// several folders and names a subject found in more than one; --rebuild derives the
// tables of a folder from its exact files alone.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "experiment/summary_tool.h"
#include "experiment/tidy_tables.h"
#include "support/data_files.h"

using datafiles::contents;

namespace {

const QString Golden = QUARNEL_SOURCE_DIR "/tests/experiment/golden/";

QString q(const std::string& s) { return QString::fromStdString(s); }

void put(const QString& path, const std::string& bytes) {
    std::ofstream(path.toStdString(), std::ios::binary | std::ios::trunc) << bytes;
}

// The line of the report that names `file`.
QString lineOf(const std::string& out, const QString& file) {
    for (const QString& l : q(out).split('\n'))
        if (l.contains("/" + file + ":")) return l;
    return {};
}

}  // namespace

class TestSummaryTool : public QObject {
    Q_OBJECT
    QTemporaryDir* dir = nullptr;

    // A folder holding the kept files of the whole golden run (with or without tables).
    QString folder(const QString& name, bool tables = true) {
        const QString f = dir->path() + "/" + name;
        if (!QDir().mkpath(f)) qFatal("no folder");
        for (const QString& file : QDir(Golden).entryList(QDir::Files))
            if (tables || !file.endsWith(".csv")) QFile::copy(Golden + file, f + "/" + file);
        return f;
    }
    int run(const QStringList& args, std::string& out) {
        std::vector<std::string> a;
        for (const QString& s : args) a.push_back(s.toStdString());
        return summarytool::run(a, out);
    }

private slots:
    void init() { dir = new QTemporaryDir; }
    void cleanup() { delete dir; }

    void theKeptRunIsClean() {
        std::string out;
        QCOMPARE(run({folder("lab")}, out), 0);
        QCOMPARE(q(out).count('\n'), 9 + 1);
        QVERIFY2(lineOf(out, "micro_7.txt").endsWith(": OK, 112 lines, 1 run"), out.c_str());
        QVERIFY2(q(out).endsWith("9 files checked: 9 OK, 0 unfinished, 0 damaged\n"), out.c_str());
    }

    void damageIsNamedByFileAndLine_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("cut");    // text taken out of the file
        QTest::addColumn<QString>("added");  // text added at its end
        QTest::addColumn<QString>("said");
        QTest::newRow("torn last event line") << "micro_7.txt" << "\"[.]\"\r\n\" <[micro_end]\",7,#2002-01-18 14:03:07#,\" <[finis]\"\r\n"
                                              << "" << "DAMAGED, line 111: torn";
        QTest::newRow("event line a field short") << "micro_7.txt" << ",999,\"[.]\"" << "" << "line 79: 16 fields where its header has 18";
        QTest::newRow("macro data line too long") << "Macro.txt" << "" << "" << "DAMAGED";
        QTest::newRow("move group cut") << "Moves_7.txt" << "\"pragmatic\",1.25," << "" << "line 7: field 4 is no mode";
        QTest::newRow("trials row cut short") << "trials.csv" << ",31,1,1,31,0,31,0,0,0,0,1.25,37.5,38.75,38.75,0,\r\n" << ""
                                               << "line 5: torn";
        QTest::newRow("foreign line in events") << "events.csv" << "" << "hello\r\n" << "line 110: 1 fields where its header has 15";
        QTest::newRow("binary bytes") << "Summary.txt" << "" << "" << "binary";
    }
    void damageIsNamedByFileAndLine() {
        QFETCH(QString, file);
        QFETCH(QString, cut);
        QFETCH(QString, added);
        QFETCH(QString, said);
        const QString f = folder("lab");
        std::string bytes = contents((f + "/" + file).toStdString());
        if (!cut.isEmpty()) {
            const size_t at = bytes.rfind(cut.toStdString());
            QVERIFY(at != std::string::npos);
            bytes.erase(at, size_t(cut.size()));
        }
        if (file == "Macro.txt") bytes.insert(bytes.rfind("\" <[finis]\""), "1,");
        bytes += added.toStdString();
        if (QTest::currentDataTag() == QString("binary bytes")) bytes += std::string("\x01\x02\x00", 3);
        put(f + "/" + file, bytes);
        std::string out;
        QCOMPARE(run({f}, out), 1);
        const QString line = lineOf(out, file);
        QVERIFY2(line.contains("DAMAGED") && line.contains(said), qPrintable(q(out)));
        QVERIFY2(q(out).contains("1 damaged"), out.c_str());
    }

    void aKilledRunIsUnfinishedNotDamaged() {
        const QString f = folder("lab", false);
        // The killed run's files stop without their end lines, its open lines without a
        // line end; a second run of the same subject followed.
        const std::string micro = contents((f + "/micro_7.txt").toStdString());
        put(f + "/micro_7.txt", micro.substr(0, micro.rfind("\" <[micro_end]\"")) + micro);
        const std::string states = contents((f + "/States_7.txt").toStdString());
        put(f + "/States_7.txt", states + "\"--new id-->\"\r\n\"[trial]> \",1,\"1>3: 12340 50000 00000\",\"epistemic\",2.25,");
        std::string out;
        const int status = run({f}, out);
        QVERIFY2(status == 0, out.c_str());
        QVERIFY2(lineOf(out, "micro_7.txt").contains("unfinished") && lineOf(out, "micro_7.txt").contains("2 runs"),
                 out.c_str());
        QVERIFY2(lineOf(out, "States_7.txt").contains("unfinished, 10 lines, 2 runs"), out.c_str());
        QVERIFY2(q(out).contains("0 damaged"), out.c_str());
    }

    void badInputGetsALineEach() {
        const QString empty = dir->path() + "/empty";
        QVERIFY(QDir().mkpath(empty));
        const QString missing = dir->path() + "/missing";
        std::string out;
        QCOMPARE(run({missing, empty}, out), 1);
        QVERIFY2(q(out).contains(missing + ": no such folder\n"), out.c_str());
        QVERIFY2(q(out).contains(empty + ": no data files\n"), out.c_str());
        QVERIFY2(q(out).contains("2 folders not used"), out.c_str());
    }

    void aLargeFileIsReadInBoundedLines() {
        const QString f = dir->path() + "/large";
        QVERIFY(QDir().mkpath(f));
        // 3 MB without a line end: one overlong line, then the torn end.
        put(f + "/micro_3.txt", std::string(3 << 20, 'x'));
        std::string out;
        QCOMPARE(run({f}, out), 1);
        QVERIFY2(lineOf(out, "micro_3.txt").contains("longer than 1 MB"), out.c_str());
    }

    void aWrongCommandLineIsRefused_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no folder") << QStringList{};
        QTest::newRow("merge without a folder to merge") << QStringList{"--merge", "out"};
        QTest::newRow("unknown option") << QStringList{"--all", "x"};
    }
    void aWrongCommandLineIsRefused() {
        QFETCH(QStringList, args);
        std::string out;
        QCOMPARE(run(args, out), 2);
        QVERIFY(q(out).startsWith("usage: quarnel-summary"));
    }

    void mergeJoinsTheTablesAndNamesClashes() {
        const QString a = folder("lab1"), b = folder("lab2");
        const QString merged = dir->path() + "/merged";
        std::string out;
        QCOMPARE(run({"--merge", merged, a, b}, out), 0);
        QVERIFY2(q(out).contains("subject 7 is in 2 folders: " + a + ", " + b), out.c_str());
        const auto trials = datafiles::fileRows((merged + "/trials.csv").toStdString());
        QCOMPARE(int(trials.size()), 1 + 2 * 4);
        QCOMPARE(trials[0], tables::trialColumns());
        const auto events = datafiles::fileRows((merged + "/events.csv").toStdString());
        QCOMPARE(int(events.size()), 1 + 2 * 108);
        // A merge never writes over an earlier one.
        std::string again;
        QCOMPARE(run({"--merge", merged, a}, again), 1);
        QVERIFY2(q(again).contains("is there already"), again.c_str());
        QCOMPARE(int(datafiles::fileRows((merged + "/trials.csv").toStdString()).size()), 1 + 2 * 4);
    }

    // The tables rebuilt from the exact files are those the run wrote, but for what the
    // exact files do not hold: the clock of each event and the practice trial's row.
    void rebuildDerivesTheTablesOfTheRun() {
        const QString f = folder("old", false);
        std::string out;
        QCOMPARE(run({"--rebuild", f}, out), 0);
        QVERIFY2(q(out).contains(f + ": tables rebuilt, 108 events, 3 trials"), out.c_str());
        auto keptTrials = datafiles::fileRows((Golden + "trials.csv").toStdString());
        keptTrials.erase(keptTrials.begin() + 1);  // the practice trial
        QCOMPARE(datafiles::fileRows((f + "/trials.csv").toStdString()), keptTrials);
        auto keptEvents = datafiles::fileRows((Golden + "events.csv").toStdString());
        for (size_t k = 1; k < keptEvents.size(); ++k) keptEvents[k].back().clear();
        QCOMPARE(datafiles::fileRows((f + "/events.csv").toStdString()), keptEvents);
        // Tables that are there are kept as they are.
        std::string again;
        QCOMPARE(run({"--rebuild", f}, again), 0);
        QVERIFY(!q(again).contains("rebuilt"));
    }
};

QTEST_APPLESS_MAIN(TestSummaryTool)
#include "tst_summary_tool.moc"
