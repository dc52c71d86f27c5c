/*
 * Scripted fakes that record each request and then take the answer, if one was scripted, from the
 * front of a queue; a request made after the queue ran dry is therefore recorded too.
 */
#include "base/fakes.h"

namespace platform {

double FakeRandom::next() {
    ++drawn;
    if (draws.empty()) return fallback;
    const double r = draws.front();
    draws.pop_front();
    return r;
}

void FakeSound::Play_Sound(const std::string& path) {
    // Either kind of slash ends the folder part, so "a/b.wav" and "a\b.wav" are both kept as
    // "b.wav".
    const auto slash = path.find_last_of("/\\");
    played.push_back(slash == std::string::npos ? path : path.substr(slash + 1));
}

std::string FakeDialogs::input(const std::string& prompt, const std::string& title,
                               const std::string& defaultAnswer) {
    inputs.push_back({prompt, title, defaultAnswer});
    if (answers.empty()) return "";
    std::string a = answers.front();
    answers.pop_front();
    return a;
}

bool FakeDialogs::confirm(const std::string& question, const std::string& title) {
    questions.push_back({question, title, Icon::None});
    if (confirmations.empty()) return false;
    const bool yes = confirmations.front();
    confirmations.pop_front();
    return yes;
}

}  // namespace platform
