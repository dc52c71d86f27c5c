#include "kit/input_time.h"

#include <QInputEvent>

#include "base/input_clock.h"
#include "base/platform.h"

namespace kit {

namespace {
std::optional<double> delivered;

bool isMouseOrKey(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
}
}  // namespace

std::optional<double> inputTime(const QInputEvent& e) {
    // One window system, one mapping; a test's own clock starts it again.
    static InputClock mapping;
    static const platform::Clock* mappedOnto = nullptr;
    const platform::Clock& clock = platform::clock();
    if (&clock != mappedOnto) {
        mapping.reset();
        mappedOnto = &clock;
    }
    // Stamp 0 is no time ("current time" to X11): an event the program made itself.
    if (e.timestamp() == 0) return std::nullopt;
    return mapping.map(static_cast<uint32_t>(e.timestamp()), clock.monotonic());
}

std::optional<double> deliveredInputTime() { return delivered; }

Delivering::Delivering(QEvent* e) {
    if (!e || !isMouseOrKey(e->type())) return;
    set_ = true;
    before_ = delivered;
    delivered = inputTime(*static_cast<QInputEvent*>(e));
}

Delivering::~Delivering() {
    if (set_) delivered = before_;
}

}  // namespace kit
