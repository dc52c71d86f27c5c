// A data folder that fills up: a write that stops short is cut back, so no file keeps part
// of a record; a start that cannot write its opening lines leaves nothing behind; and the
// experimenter hears of lost records at the next ">>", with the choice to end there.
// The disk is played by a write call that takes only as many bytes as it has room for.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <fstream>
#include <unistd.h>

#include "base/fakes.h"
#include "base/global_settings.h"
#include "experiment/data_file.h"
#include "experiment/experiment_files.h"
#include "experiment/experiment_recorder.h"
#include "experiment/experiment_setup.h"
#include "game/hanoi_game.h"
#include "support/data_files.h"
#include "support/program_folder.h"

using datafiles::contents;

namespace {

// Room left on the played disk, in bytes; below 0 there is room for everything.
long room = -1;

ssize_t fullDiskWrite(int fd, const void* data, size_t size) {
    if (room < 0) return ::write(fd, data, size);
    if (room == 0) {
        errno = ENOSPC;
        return -1;
    }
    const size_t taken = std::min(size, static_cast<size_t>(room));
    const ssize_t written = ::write(fd, data, taken);
    if (written > 0) room -= written;
    return written;
}

// Installs the played disk for a test's scope.
struct PlayedDisk {
    records::WriteCall before = records::installWriteCall(fullDiskWrite);
    explicit PlayedDisk(long bytes) { room = bytes; }
    ~PlayedDisk() {
        room = -1;
        records::installWriteCall(before);
    }
};

}  // namespace

class TestFullDisk : public QObject, fixture::ProgramFolder {
    Q_OBJECT

    void startRun(HanoiGame& g) {
        settings().Running_mode = "Experiment";
        fixture::startRun("8", "2", 3);
        if (QTest::currentTestFailed()) return;
        Default_Subject_Data();
        Skip_To_Trials();
        settings().nr_discs = "2";
        g.setRecorder(&experimentRecorder());
        g.Form_Load();
        g.New_Game();
    }
    void solve(HanoiGame& g) {
        for (auto [f, t] : {std::pair{1, 2}, std::pair{1, 3}, std::pair{2, 3}}) {
            fakes->clock.advance(1);
            g.Tower_Action(int16_t(f));
            g.Tower_Action(int16_t(t));
        }
        QVERIFY(g.view.isEnabled("cmdNext"));
    }

private slots:
    void init() { openFolder(); }
    void cleanup() { closeFolder(); }

    void aShortWriteIsCutBack_data() {
        QTest::addColumn<int>("roomLeft");
        QTest::newRow("no room at all") << 0;
        QTest::newRow("one byte") << 1;
        QTest::newRow("most of the record") << 20;
    }
    void aShortWriteIsCutBack() {
        QFETCH(int, roomLeft);
        const std::string path = dir->path().toStdString() + "/micro_1.txt";
        const std::string before = "\"--new id-->\"\r\n\"[trial]> \",1,";
        std::ofstream(path, std::ios::binary) << before;
        records::DataFile f;
        QVERIFY(f.open(path));
        {
            PlayedDisk disk(roomLeft);
            QVERIFY(!f.write({records::text("1>3: 12340 00000 50000"), records::text("pragmatic"),
                              records::float64(2.345).end()}));
            QVERIFY2(f.error().find("Wrote only") != std::string::npos || f.error().find("Cannot write") != std::string::npos,
                     f.error().c_str());
            QVERIFY2(f.error().find(path) != std::string::npos, f.error().c_str());
        }
        QCOMPARE(contents(path), before);  // nothing of the record stays
        // Room again: the next record continues the line where it was.
        QVERIFY(f.write({records::int16(7).end()}));
        QVERIFY(f.close());
        QCOMPARE(contents(path), before + "7\r\n");
    }

    void aRefusedStartLeavesNothingBehind_data() {
        QTest::addColumn<long>("roomLeft");
        QTest::addColumn<bool>("macroExisted");
        QTest::newRow("full at once, new folder") << 0L << false;
        QTest::newRow("full within the macro header") << 200L << false;
        QTest::newRow("full within the micro lines, macro of earlier runs") << 800L << true;
    }
    void aRefusedStartLeavesNothingBehind() {
        QFETCH(long, roomLeft);
        QFETCH(bool, macroExisted);
        const std::string earlier = "\"--new id-->\",3,#2002-01-17 10:00:00#\r\n";
        if (macroExisted) {
            QVERIFY(QDir().mkpath(dir->path() + "/Output"));
            std::ofstream(out("Macro.txt"), std::ios::binary) << earlier;
        }
        QVERIFY(Initialize({"8", "2", 1}).ok);
        Size_Summary_Arrays();
        std::string error;
        {
            PlayedDisk disk(roomLeft);
            error = Open_Data_Files();
        }
        QVERIFY2(error.find("cannot start") != std::string::npos, error.c_str());
        QVERIFY(!experimentFiles().isOpen());
        const QStringList left = QDir(dir->path() + "/Output").entryList(QDir::Files);
        QCOMPARE(left, macroExisted ? QStringList{"Macro.txt"} : QStringList{});
        if (macroExisted) QCOMPARE(contents(out("Macro.txt")), earlier);
    }

    void lostRecordsAreAnnouncedAtTheNextTrial_data() {
        QTest::addColumn<bool>("goOn");
        QTest::newRow("the experimenter goes on") << true;
        QTest::newRow("the experimenter ends the experiment") << false;
    }
    void lostRecordsAreAnnouncedAtTheNextTrial() {
        QFETCH(bool, goOn);
        HanoiGame g;
        startRun(g);
        {
            PlayedDisk disk(0);
            solve(g);
        }
        fakes->dialogs.confirmations = {goOn};
        const auto next = g.cmdNext_Click();
        QCOMPARE(int(fakes->dialogs.questions.size()), 1);
        const std::string asked = fakes->dialogs.questions[0].text;
        QCOMPARE(fakes->dialogs.questions[0].title, std::string("Data files"));
        for (const char* name : {"micro_8.txt", "States_8.txt", "Moves_8.txt", "Macro.txt"})
            QVERIFY2(asked.find(name) != std::string::npos, asked.c_str());
        QCOMPARE(next, goOn ? trials::Next::NextTrial : trials::Next::EndForm);
        if (!goOn) return;
        // Told once: the next trial, written whole, asks nothing.
        solve(g);
        QCOMPARE(g.cmdNext_Click(), trials::Next::EndForm);
        QCOMPARE(int(fakes->dialogs.questions.size()), 1);
    }

    void aTrialWrittenWholeAsksNothing() {
        HanoiGame g;
        startRun(g);
        solve(g);
        QCOMPARE(g.cmdNext_Click(), trials::Next::NextTrial);
        QVERIFY(fakes->dialogs.questions.empty());
    }
};

QTEST_APPLESS_MAIN(TestFullDisk)
#include "tst_full_disk.moc"
