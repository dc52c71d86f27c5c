#pragma once
// The real platform services that need Qt: message and input boxes, the executable's
// folder, the Qt Multimedia sound player and the keyboard's state.
#include <memory>

#include "base/platform.h"

namespace platform {

// The message, question and input boxes on Qt widgets.
std::unique_ptr<Dialogs> makeQtDialogs();

// Makes the Qt services the real ones; call once the application object exists.
void useQtServices();

}  // namespace platform
