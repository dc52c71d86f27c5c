#pragma once
// The platform seam: everything outside the program's control. Each service has one
// process-wide current instance (the real one by default); a test installs a fake for
// its own scope with Use<...>.
#include <functional>
#include <memory>
#include <string>

namespace platform {

struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    bool operator==(const DateTime&) const = default;
};

// The local date and time with its milliseconds and its offset from UTC, for the tables'
// clock column.
struct LocalTime {
    DateTime date;
    int millisecond = 0;
    int utcOffsetMinutes = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;      // local date and time
    virtual double monotonic() const = 0;  // seconds, with fraction; only differences mean anything
    // now() with milliseconds and the UTC offset; a clock without them gives 0 for both.
    virtual LocalTime localTime() const { return {now(), 0, 0}; }
};

class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;  // uniform in [0, 1)
    virtual void reseed() = 0;  // new seed from the clock
};

class Sound {
public:
    virtual ~Sound() = default;
    virtual void Play_Sound(const std::string& path) = 0;
    virtual void Stop_Sound() = 0;
};

enum class Icon { None, Information };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // An empty title shows the program title.
    virtual void message(const std::string& text, const std::string& title = "", Icon icon = Icon::None) = 0;
    // A cancelled box answers an empty text.
    virtual std::string input(const std::string& prompt, const std::string& title = "",
                              const std::string& defaultAnswer = "") = 0;
    // A question with the buttons Yes and No; true for Yes.
    virtual bool confirm(const std::string& question, const std::string& title = "") = 0;
};

class Keyboard {
public:
    virtual ~Keyboard() = default;
    // Whether a SHIFT key is down now, as the keyboard says: a key released while another
    // window had the keys (a message box) sent this program no key event.
    virtual bool shiftHeld() const = 0;
};

// The folders the program works with, as only the system can tell them. Which of them
// the program uses is decided in base/folders.h. Folders are given without a trailing '/'.
class Folder {
public:
    virtual ~Folder() = default;
    virtual std::string path() const = 0;  // the program folder
    // Where an installed program keeps its own files (share/quarnel beside its bin
    // folder); "" when there is no such place.
    virtual std::string installedFiles() const = 0;
    // The user's data folder; "" when the user has none (no home folder).
    virtual std::string userData() const = 0;
    // Whether `folder` is a folder, as the disk says.
    virtual bool isFolder(const std::string& folder) const;
    // Whether files can be made in `folder`, or, where it does not exist yet, whether it
    // can be made, as the disk says.
    virtual bool writable(const std::string& folder) const;
};

Clock& clock();
Random& random();
Sound& sound();
Dialogs& dialogs();
Keyboard& keyboard();
Folder& folder();

void install(Clock*);
void install(Random*);
void install(Sound*);
void install(Dialogs*);
void install(Keyboard*);
void install(Folder*);
Clock* installed(Clock*);
Random* installed(Random*);
Sound* installed(Sound*);
Dialogs* installed(Dialogs*);
Keyboard* installed(Keyboard*);
Folder* installed(Folder*);

// The real services that need the window system, supplied by the program at start-up.
// Until then sound is silent, messages go to the error stream, questions are answered as
// cancelled, no key is held and the program folder is the current folder, with no user data
// folder.
struct RealServices {
    std::function<std::unique_ptr<Sound>()> sound;
    std::function<std::unique_ptr<Dialogs>()> dialogs;
    std::function<std::unique_ptr<Folder>()> folder;
    std::function<std::unique_ptr<Keyboard>()> keyboard;
};
void provideRealServices(RealServices services);
// Drops the real sound player made so far (it must not outlive the application).
void dropRealSound();

// Installs a service for the lifetime of this object, then restores the one before.
template <class Service>
class Use {
public:
    explicit Use(Service& s) : previous_(installed(static_cast<Service*>(nullptr))) { install(&s); }
    ~Use() { install(previous_); }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

private:
    Service* previous_;
};

inline const char* ProgramTitle = "Quarnel";

// The folder of the program's own files (media/ and the example Input/, beside the
// program or where it is installed) joined with a relative piece written with '/'
// ("media/sounds/clack.wav").
std::string programPath(const std::string& relative);
// Stop the current sound, then play a file of media/sounds/.
void playMediaSound(const std::string& fileName);

}  // namespace platform
