#pragma once
// The real platform services that need Qt: message and input boxes, the executable's
// folder and the Qt Multimedia sound player.
#include <memory>

#include "base/platform.h"

namespace platform {

// The message, question and input boxes on Qt widgets.
std::unique_ptr<Dialogs> makeQtDialogs();

// Makes the Qt services the real ones; call once the application object exists.
void useQtServices();

}  // namespace platform
