// Sound playback: one current sound, a new one cuts off the old, a missing file is
// reported in a box, names are matched without regard to case.
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "base/fakes.h"
#include "kit/sound.h"

using namespace platform;

namespace {

// Logs the calls made to an audio back end, so the tests can compare the exact order in which
// WaveSound uses it. Two tiny files, written once into a temporary folder, are the only sounds
// that exist. The remaining tests check the name lookup, the Qt back end and playMediaSound
// without this recorder.
struct RecordingBackend : AudioBackend {
    // Not owned. Both tests that use it declare their list before the WaveSound holding the back
    // end, so the list is destroyed last.
    std::vector<std::string>* log;
    explicit RecordingBackend(std::vector<std::string>* l) : log(l) {}
    bool open(const std::string& path) override {
        log->push_back("open " + path);
        // The attempt is logged even when it fails. Only a readable file gives true, so no audio
        // device is needed.
        return std::ifstream(path).good();
    }
    void play() override { log->push_back("play"); }
    void stop() override { log->push_back("stop"); }
    void close() override { log->push_back("close"); }
};

}  // namespace

class TestSound : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::string sounds() const { return dir.path().toStdString() + "/media/sounds/"; }

private slots:
    void initTestCase() {
        // The folders must exist first, because ofstream does not create them and would fail
        // silently.
        QDir(dir.path()).mkpath("media/sounds");
        std::ofstream(sounds() + "startmodern.wav") << "RIFF";
        std::ofstream(sounds() + "goIn.wav") << "RIFF";
    }

    void secondSoundStopsTheFirst() {
        FakeDialogs dialogs;
        Use<Dialogs> use(dialogs);
        std::vector<std::string> log;
        WaveSound sound(std::make_unique<RecordingBackend>(&log));
        sound.Play_Sound(sounds() + "startmodern.wav");
        sound.Play_Sound(sounds() + "goIn.wav");
        // Stop and close precede open even for the first sound, when nothing is playing yet.
        const std::vector<std::string> expected{"stop", "close", "open " + sounds() + "startmodern.wav", "play",
                                                "stop", "close", "open " + sounds() + "goIn.wav",        "play"};
        QCOMPARE(log, expected);
        QVERIFY(dialogs.messages.empty());
    }

    void namesMatchWithoutRegardToCase_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("found");
        QTest::newRow("other case") << "startModern.wav" << "startmodern.wav";
        // Here the capital is in the name on disk, so merely lowering the request would not find
        // it.
        QTest::newRow("lower for mixed") << "goin.wav" << "goIn.wav";
        QTest::newRow("exact") << "goIn.wav" << "goIn.wav";
        // Without a match the path comes back as asked, not empty.
        QTest::newRow("missing stays") << "nothere.wav" << "nothere.wav";
    }
    void namesMatchWithoutRegardToCase() {
        QFETCH(QString, asked);
        QFETCH(QString, found);
        QCOMPARE(QString::fromStdString(resolveIgnoringCase(sounds() + asked.toStdString())),
                 QString::fromStdString(sounds()) + found);
    }

    void missingFileShowsTheBoxAndStillTriesToPlay() {
        FakeDialogs dialogs;
        Use<Dialogs> use(dialogs);
        std::vector<std::string> log;
        WaveSound sound(std::make_unique<RecordingBackend>(&log));
        sound.Play_Sound(sounds() + "clack.wav");
        QCOMPARE(dialogs.messages.size(), size_t(1));
        QCOMPARE(dialogs.messages[0].title, std::string("Error"));
        QCOMPARE(dialogs.messages[0].text,
                 std::string("Unable to find a WAV-file!  (If this problem persists, \r\n"
                             "install program on your local hard drive or switch off sounds.)"));
        // Play is still the last call, although open answered false.
        QCOMPARE(log.back(), std::string("play"));
    }

    void realBackendPlaysWithoutADeviceAndRefusesMissingFiles() {
        // Under the offscreen test platform there is usually no audio device: the real
        // back end must neither block nor fail for an existing file.
        auto backend = makeQtAudioBackend();
        // The file holds four letters and no audio data, yet open must accept it.
        QVERIFY(backend->open(sounds() + "startmodern.wav"));
        backend->play();
        backend->stop();
        backend->close();
        QVERIFY(!backend->open(sounds() + "missing.wav"));
    }

    void playMediaSoundUsesTheProgramFolder() {
        Fakes f;
        f.folder.folder = "/prog";
        playMediaSound("clack.wav");
        // The recorded entry is the bare name, without /prog in front.
        QCOMPARE(f.sound.played, std::vector<std::string>{"clack.wav"});
        QCOMPARE(f.sound.stops, 1);
    }
};

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
