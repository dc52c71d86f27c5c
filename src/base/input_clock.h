#pragma once
// The time of an input on the program's monotonic clock. The window system stamps every
// input event with its own clock: whole milliseconds in 32 bits, wrapping after 49.7 days.
// An input is handled some time after it happened (queues, repaints, a busy machine), so
// the time it was handled is too late by a varying amount; its own stamp is not.
#include <cstdint>

class InputClock {
public:
    // The monotonic time of an input stamped `stamp` (window-system milliseconds) and
    // handled at the monotonic reading `handled` (seconds). Never later than `handled`.
    double map(uint32_t stamp, double handled);
    // Forgets the offset (another monotonic clock is in use).
    void reset() { known_ = false; }

private:
    // The monotonic clock minus the window system's, in seconds: the smallest difference
    // seen between an input's handling and its stamp, which is the offset plus the
    // shortest delay of any input so far.
    double offset_ = 0;
    bool known_ = false;
};
