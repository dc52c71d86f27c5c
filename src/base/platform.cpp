/*
 * Resolves each platform service to one process-wide object through a slot that holds an installed
 * override and a real instance made on demand. A call such as clock() goes to current(), which
 * returns the override when there is one and otherwise builds the real service on first use and
 * keeps it. The real clock and random generator are defined here; the other four services come
 * from the factories given to provideRealServices, or from the plain fallbacks while a factory is
 * empty. The slots are ordinary globals without a lock.
 */
#include "base/platform.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>

#include "base/folders.h"

namespace platform {

namespace {

class RealClock : public Clock {
public:
    // tm_year counts from 1900 and tm_mon from 0, so a tm with 124 and 0 becomes year 2024, month
    // 1.
    DateTime now() const override {
        const std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
    }
    // One clock reading supplies both the date and the milliseconds, so the two cannot fall on
    // different sides of a second. Nanoseconds are cut, not rounded: 987654321 gives 987.
    // tm_gmtoff is in seconds east of UTC, so 7200 gives 120 minutes and -12600 gives -210.
    LocalTime localTime() const override {
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        std::tm local{};
        localtime_r(&ts.tv_sec, &local);
        return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec},
                static_cast<int>(ts.tv_nsec / 1000000),
                static_cast<int>(local.tm_gmtoff / 60)};
    }
    double monotonic() const override {
        using namespace std::chrono;
        // The steady clock does not jump when the system time is set, so differences between two
        // readings stay usable.
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

class RealRandom : public Random {
public:
    RealRandom() { reseed(); }
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    void reseed() override {
        const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        // seed_seq works on 32-bit values, so the tick count goes in as a low and a high half;
        // random_device adds a part that does not depend on the time.
        std::seed_seq seq{static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32),
                          std::random_device{}()};
        engine_.seed(seq);
    }

private:
    std::mt19937_64 engine_;
};

// Without a window system: no sound, messages to the error stream, every question
// answered as cancelled, the current folder as the program folder.
class SilentSound : public Sound {
public:
    void Play_Sound(const std::string&) override {}
    void Stop_Sound() override {}
};

class StreamDialogs : public Dialogs {
public:
    void message(const std::string& text, const std::string& title, Icon) override {
        std::cerr << (title.empty() ? ProgramTitle : title) << ": " << text << "\n";
    }
    std::string input(const std::string&, const std::string&, const std::string&) override { return {}; }
    bool confirm(const std::string&, const std::string&) override { return false; }
};

class NoKeys : public Keyboard {
public:
    bool shiftHeld() const override { return false; }
};

class CurrentFolder : public Folder {
public:
    std::string path() const override { return "."; }
    // Relative like path(), so both are resolved against the working directory at the moment of
    // use.
    std::string installedFiles() const override { return "../share/quarnel"; }
    std::string userData() const override { return ""; }
};

// `current` is borrowed and is not deleted here, so whoever installs a service keeps it alive
// while it is installed. `real` is owned by the slot and is used only while `current` is null.
template <class Service>
struct Slot {
    Service* current = nullptr;
    std::unique_ptr<Service> real;
};

Slot<Clock> clockSlot;
Slot<Random> randomSlot;
Slot<Sound> soundSlot;
Slot<Dialogs> dialogsSlot;
Slot<Keyboard> keyboardSlot;
Slot<Folder> folderSlot;
// The four factories are empty until provideRealServices fills them.
RealServices makeReal;

// `make` runs only when there is neither an override nor a real instance, so a fake installed
// before the first use keeps the real service from being built at all.
template <class Service, class Make>
Service& current(Slot<Service>& slot, Make make) {
    if (slot.current) return *slot.current;
    if (!slot.real) slot.real = make();
    return *slot.real;
}

}  // namespace

Clock& clock() { return current(clockSlot, [] { return std::make_unique<RealClock>(); }); }
Random& random() { return current(randomSlot, [] { return std::make_unique<RealRandom>(); }); }
// The factory is looked up when the real object is made, not earlier, so factories supplied late
// still count once the old instance has been reset.
Sound& sound() { return current(soundSlot, [] { return makeReal.sound ? makeReal.sound() : std::make_unique<SilentSound>(); }); }
Dialogs& dialogs() {
    return current(dialogsSlot, [] { return makeReal.dialogs ? makeReal.dialogs() : std::make_unique<StreamDialogs>(); });
}
Keyboard& keyboard() {
    return current(keyboardSlot, [] { return makeReal.keyboard ? makeReal.keyboard() : std::make_unique<NoKeys>(); });
}
Folder& folder() {
    return current(folderSlot, [] { return makeReal.folder ? makeReal.folder() : std::make_unique<CurrentFolder>(); });
}

// Instances already made, perhaps the fallbacks, are dropped so that the next use goes through the
// new factories. References taken from sound(), dialogs(), folder() or keyboard() to those
// instances end here. Installed overrides, the clock and the random generator are untouched.
void provideRealServices(RealServices services) {
    makeReal = std::move(services);
    soundSlot.real.reset();
    dialogsSlot.real.reset();
    folderSlot.real.reset();
    keyboardSlot.real.reset();
}
// The factory stays, so a later sound() without an override would make a new player.
void dropRealSound() { soundSlot.real.reset(); }

// Null removes the override, and the next call of the accessor falls back to the real service.
void install(Clock* s) { clockSlot.current = s; }
void install(Random* s) { randomSlot.current = s; }
void install(Sound* s) { soundSlot.current = s; }
void install(Dialogs* s) { dialogsSlot.current = s; }
void install(Keyboard* s) { keyboardSlot.current = s; }
void install(Folder* s) { folderSlot.current = s; }
// The unnamed argument only selects the overload and is not read, which lets Use<...> pass a null
// pointer of the right type.
Clock* installed(Clock*) { return clockSlot.current; }
Random* installed(Random*) { return randomSlot.current; }
Sound* installed(Sound*) { return soundSlot.current; }
Dialogs* installed(Dialogs*) { return dialogsSlot.current; }
Keyboard* installed(Keyboard*) { return keyboardSlot.current; }
Folder* installed(Folder*) { return folderSlot.current; }

// With the error code passed in, a path that cannot be examined answers false instead of throwing.
bool Folder::isFolder(const std::string& folder) const {
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec);
}

bool Folder::writable(const std::string& folder) const {
    // A folder still to be made is made in the nearest one that exists.
    std::filesystem::path p = std::filesystem::absolute(folder).lexically_normal();
    // With only /home/a existing, /home/a/Output/x climbs to /home/a and the check is made there.
    // The root has no relative path, which ends the climb.
    std::error_code ec;
    while (!std::filesystem::exists(p, ec) && p.has_relative_path()) p = p.parent_path();
    // Making an entry in a folder needs both write and search permission. The directory test
    // refuses a path whose nearest existing part is a plain file.
    return std::filesystem::is_directory(p, ec) && ::access(p.c_str(), W_OK | X_OK) == 0;
}

std::string programPath(const std::string& relative) { return folders::files() + "/" + relative; }

void playMediaSound(const std::string& fileName) {
    sound().Stop_Sound();
    sound().Play_Sound(programPath("media/sounds/" + fileName));
}

}  // namespace platform
