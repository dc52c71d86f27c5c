/*
 * Gives the program its clock, random numbers, sound, dialogs and program folder through one slot
 * per service. An accessor returns the installed service if there is one; otherwise it makes the
 * real one on first use and keeps it for later calls. Installing a service therefore affects the
 * next accessor call, not a reference fetched earlier.
 */
#include "shell/platform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QInputDialog>
#include <QMessageBox>
#include <chrono>
#include <memory>
#include <random>

#include "shell/sound.h"

namespace platform {

namespace {

class RealClock : public Clock {
public:
    DateTime now() const override {
        // Date and time come from a single reading, so they cannot fall on different sides of
        // midnight.
        const QDateTime t = QDateTime::currentDateTime();
        const QDate d = t.date();
        const QTime h = t.time();
        return {d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second()};
    }
    double monotonic() const override {
        using namespace std::chrono;
        // Seconds from an arbitrary start that setting the system clock does not shift; only
        // differences between two readings mean anything.
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

class RealRandom : public Random {
public:
    RealRandom() { reseed(); }
    // The range includes 0.0 and excludes 1.0.
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    void reseed() override {
        const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        // The tick count is split into its lower and upper 32 bits, and a random_device value is
        // added so that the seed does not rest on the time alone.
        std::seed_seq seq{static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32),
                          std::random_device{}()};
        engine_.seed(seq);
    }

private:
    std::mt19937_64 engine_;
};

class QtDialogs : public Dialogs {
public:
    void message(const std::string& text, const std::string& title, Icon icon) override {
        QMessageBox box(icon == Icon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
                        QString::fromStdString(title.empty() ? ProgramTitle : title),
                        QString::fromStdString(text), QMessageBox::Ok);
        box.exec();
    }
    std::string input(const std::string& prompt, const std::string& title,
                      const std::string& defaultAnswer) override {
        bool ok = false;
        const QString answer = QInputDialog::getText(
            nullptr, QString::fromStdString(title.empty() ? ProgramTitle : title),
            QString::fromStdString(prompt), QLineEdit::Normal, QString::fromStdString(defaultAnswer), &ok);
        // Cancel and an empty answer both come back as an empty text, so callers cannot tell them
        // apart.
        return ok ? answer.toStdString() : std::string();
    }
};

class ExecutableFolder : public Folder {
public:
    std::string path() const override {
        // Qt knows the executable's folder only once the application object exists; before that
        // the working directory is used.
        if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath().toStdString();
        return ".";
    }
};

template <class Service>
struct Slot {
    // Not owned, unlike the real service below, which the slot keeps and destroys.
    Service* current = nullptr;
    std::unique_ptr<Service> real;
};

Slot<Clock> clockSlot;
Slot<Random> randomSlot;
Slot<Sound> soundSlot;
Slot<Dialogs> dialogsSlot;
Slot<Folder> folderSlot;

// While a service is installed, make is not called. After install(nullptr) the real service made
// earlier is used again.
template <class Service, class Make>
Service& current(Slot<Service>& slot, Make make) {
    if (slot.current) return *slot.current;
    if (!slot.real) slot.real = make();
    return *slot.real;
}

}  // namespace

Clock& clock() { return current(clockSlot, [] { return std::make_unique<RealClock>(); }); }
Random& random() { return current(randomSlot, [] { return std::make_unique<RealRandom>(); }); }
Sound& sound() {
    return current(soundSlot, [] {
        // Qt's sound effects must not outlive the application: the real player goes with it.
        if (auto* app = QCoreApplication::instance())
            QObject::connect(app, &QObject::destroyed, [] { soundSlot.real.reset(); });
        return std::make_unique<WaveSound>(makeQtAudioBackend());
    });
}
Dialogs& dialogs() { return current(dialogsSlot, [] { return std::make_unique<QtDialogs>(); }); }
Folder& folder() { return current(folderSlot, [] { return std::make_unique<ExecutableFolder>(); }); }

// The caller keeps ownership and must keep the object alive until another one, or null, is
// installed.
void install(Clock* s) { clockSlot.current = s; }
void install(Random* s) { randomSlot.current = s; }
void install(Sound* s) { soundSlot.current = s; }
void install(Dialogs* s) { dialogsSlot.current = s; }
void install(Folder* s) { folderSlot.current = s; }
// The argument only selects the overload and its value is ignored. The result is null when the
// real service is in use.
Clock* installed(Clock*) { return clockSlot.current; }
Random* installed(Random*) { return randomSlot.current; }
Sound* installed(Sound*) { return soundSlot.current; }
Dialogs* installed(Dialogs*) { return dialogsSlot.current; }
Folder* installed(Folder*) { return folderSlot.current; }

std::string programPath(const std::string& relative) { return folder().path() + "/" + relative; }

void playMediaSound(const std::string& fileName) {
    sound().Stop_Sound();
    // "fade.wav" becomes the program folder followed by "/media/sounds/fade.wav".
    sound().Play_Sound(programPath("media/sounds/" + fileName));
}

}  // namespace platform
