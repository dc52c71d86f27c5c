/*
 * Plays WAV files through an exchangeable back end. WaveSound stops and closes the current sound,
 * looks the file up whatever the letter case of its name, opens it and starts it. The Qt back end
 * keeps the effects it has made by path and points at the current one, so play and stop do nothing
 * while there is none.
 */
#include "kit/sound.h"

#include <QFile>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>

namespace platform {

const char* const WavMissingMessage =
    "Unable to find a WAV-file!  (If this problem persists, \r\n"
    "install program on your local hard drive or switch off sounds.)";

// tolower needs a value in the unsigned char range; a plain char may be negative for bytes above
// 127.
static std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string resolveIgnoringCase(const std::string& path) {
    namespace fs = std::filesystem;
    // With an error_code these calls report instead of throwing: a folder that cannot be listed
    // ends the loop and `path` comes back unchanged.
    std::error_code ec;
    if (fs::exists(path, ec)) return path;
    const fs::path p(path);
    const std::string wanted = lower(p.filename().string());
    for (fs::directory_iterator it(p.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        if (lower(it->path().filename().string()) == wanted) return it->path().string();
    }
    return path;
}

WaveSound::WaveSound(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

void WaveSound::Stop_Sound() {
    backend_->stop();
    backend_->close();
}

void WaveSound::Play_Sound(const std::string& path) {
    Stop_Sound();
    if (!backend_->open(resolveIgnoringCase(path))) dialogs().message(WavMissingMessage, "Error");
    backend_->play();
}

namespace {

// Keeps one effect per file so a sound is decoded once; only one plays at a time.
class QtAudioBackend : public AudioBackend {
public:
    bool open(const std::string& path) override {
        // Cleared first, so that after a failed open a play cannot start the previous sound again.
        current_ = nullptr;
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly)) return false;
        auto& effect = effects_[path];
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
        }
        current_ = effect.get();
        return true;
    }
    void play() override {
        if (current_) current_->play();
    }
    void stop() override {
        if (current_) current_->stop();
    }
    void close() override { current_ = nullptr; }

private:
    std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* current_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioBackend> makeQtAudioBackend() { return std::make_unique<QtAudioBackend>(); }

}  // namespace platform
