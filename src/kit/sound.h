#pragma once
// Sound playback: one current sound under one alias, a new one cuts off the old, never
// waited for. The audio back end is behind AudioBackend so the rules can be tested.
#include <memory>
#include <string>

#include "base/platform.h"

namespace platform {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual bool open(const std::string& path) = 0;  // false when the file cannot be opened
    virtual void play() = 0;                         // returns at once
    virtual void stop() = 0;
    virtual void close() = 0;
};

// The path of an existing file whose name matches the last piece of `path` without
// regard to letter case; `path` itself when nothing matches.
std::string resolveIgnoringCase(const std::string& path);

extern const char* const WavMissingMessage;

class WaveSound : public Sound {
public:
    explicit WaveSound(std::unique_ptr<AudioBackend> backend);
    void Play_Sound(const std::string& path) override;
    void Stop_Sound() override;

private:
    std::unique_ptr<AudioBackend> backend_;
};

// Qt Multimedia back end; with no audio device it stays silent.
std::unique_ptr<AudioBackend> makeQtAudioBackend();

}  // namespace platform
