#include "base/input_clock.h"

#include <cmath>

double InputClock::map(uint32_t stamp, double handled) {
    if (!known_) {
        offset_ = handled - stamp / 1000.0;
        known_ = true;
        return handled;
    }
    // The stamp's full count of milliseconds is the one nearest to the window system's
    // time at handling (as the offset tells it): whatever wraps lie between two inputs,
    // the monotonic clock counts them.
    const auto expected = static_cast<int64_t>(std::llround((handled - offset_) * 1000.0));
    const auto behind = static_cast<int32_t>(stamp - static_cast<uint32_t>(expected));
    const double stamped = static_cast<double>(expected + behind) / 1000.0;
    if (handled - stamped < offset_) offset_ = handled - stamped;
    return stamped + offset_;
}
