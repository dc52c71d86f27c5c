#pragma once
// Fakes of the platform seam for tests: a hand-driven clock, scripted random draws and
// dialog answers, records of every sound and message, and a SHIFT key set by hand.
#include <deque>
#include <string>
#include <vector>

#include "base/platform.h"

namespace platform {

class FakeClock : public Clock {
public:
    DateTime date{2002, 1, 18, 14, 3, 7};
    double seconds = 1000.0;
    DateTime now() const override { return date; }
    double monotonic() const override { return seconds; }
    void advance(double s) { seconds += s; }
};

class FakeRandom : public Random {
public:
    std::deque<double> draws;  // answered in order; then `fallback`
    double fallback = 0.0;
    int reseeds = 0;
    int drawn = 0;
    double next() override;
    void reseed() override { ++reseeds; }
};

class FakeSound : public Sound {
public:
    std::vector<std::string> played;  // file names only, as asked for
    int stops = 0;
    void Play_Sound(const std::string& path) override;
    void Stop_Sound() override { ++stops; }
    std::string last() const { return played.empty() ? std::string() : played.back(); }
};

class FakeDialogs : public Dialogs {
public:
    struct Shown {
        std::string text, title;
        Icon icon;
    };
    struct Asked {
        std::string prompt, title, defaultAnswer;
    };
    std::vector<Shown> messages;
    std::vector<Asked> inputs;
    std::deque<std::string> answers;  // scripted answers; an empty queue answers "" (cancel)
    std::vector<Shown> questions;     // the Yes/No questions asked
    std::deque<bool> confirmations;   // scripted answers to them; an empty queue answers No
    void message(const std::string& text, const std::string& title, Icon icon) override {
        messages.push_back({text, title, icon});
    }
    std::string input(const std::string& prompt, const std::string& title,
                      const std::string& defaultAnswer) override;
    bool confirm(const std::string& question, const std::string& title) override;
    std::string lastMessage() const { return messages.empty() ? std::string() : messages.back().text; }
};

class FakeKeyboard : public Keyboard {
public:
    bool shift = false;
    bool shiftHeld() const override { return shift; }
};

// A program folder of the test's choosing. By default it is not installed, the user has
// no data folder and every folder may be written; folders exist as they do on disk.
class FakeFolder : public Folder {
public:
    std::string folder;
    std::string installed;           // installedFiles()
    std::string data;                // userData()
    std::vector<std::string> readOnly;  // these folders and everything in them
    explicit FakeFolder(std::string f = ".") : folder(std::move(f)) {}
    std::string path() const override { return folder; }
    std::string installedFiles() const override { return installed; }
    std::string userData() const override { return data; }
    bool writable(const std::string& f) const override {
        for (const std::string& r : readOnly)
            if (f == r || f.rfind(r + "/", 0) == 0) return false;
        return true;
    }
};

// Installs all six fakes at once for a test's scope.
struct Fakes {
    FakeClock clock;
    FakeRandom random;
    FakeSound sound;
    FakeDialogs dialogs;
    FakeFolder folder;
    FakeKeyboard keyboard;
    Use<Clock> useClock{clock};
    Use<Random> useRandom{random};
    Use<Sound> useSound{sound};
    Use<Dialogs> useDialogs{dialogs};
    Use<Folder> useFolder{folder};
    Use<Keyboard> useKeyboard{keyboard};
};

}  // namespace platform
