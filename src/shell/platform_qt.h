#pragma once
// The real platform services that need Qt: message and input boxes, the executable's
// folder and the Qt Multimedia sound player.
namespace platform {

// Makes the Qt services the real ones; call once the application object exists.
void useQtServices();

}  // namespace platform
