#pragma once
// The own time of the window system's input events on the program's monotonic clock, and
// the controls that make the time of the event they are handling known to the commands it
// starts (a button's click, a box's Enter).
#include <QEvent>
#include <optional>

class QInputEvent;

namespace kit {

// The time of `e` in seconds of the monotonic clock, from its own stamp; none for an event
// without a stamp (one the program made itself). Every stamped event sharpens the mapping.
std::optional<double> inputTime(const QInputEvent& e);

// The time of the mouse or key event being delivered to a Stamped control now; none
// outside such a delivery.
std::optional<double> deliveredInputTime();

// Makes `e`, when it is a mouse or key event, the one being delivered for its lifetime.
class Delivering {
public:
    explicit Delivering(QEvent* e);
    ~Delivering();
    Delivering(const Delivering&) = delete;
    Delivering& operator=(const Delivering&) = delete;

private:
    bool set_ = false;
    std::optional<double> before_;
};

// A control whose signals (clicked, returnPressed) tell the time of the input that raised them.
template <class Control>
class Stamped : public Control {
public:
    using Control::Control;

protected:
    bool event(QEvent* e) override {
        const Delivering delivering(e);
        return Control::event(e);
    }
};

}  // namespace kit
