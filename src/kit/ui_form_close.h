#pragma once
// The experiment forms close by their own commands. The window system's close button (or
// Alt+F4) under the subject's hand would end the whole experiment, so it is asked first.
#include <QCloseEvent>
#include <string>

#include "base/platform.h"

namespace formclose {

inline const char* EndsTheExperiment =
    "Do you want to close this window and end the experiment here?\r\nThe data recorded so far are kept.";

// True when the close may go on; otherwise the event is ignored and the window stays.
inline bool allowed(QCloseEvent* event, const std::string& question = EndsTheExperiment) {
    if (!event->spontaneous() || platform::dialogs().confirm(question)) return true;
    event->ignore();
    return false;
}

}  // namespace formclose
