#pragma once
// The program's windows by their id (base/window_ids.h). Each window has at most one open
// instance. A window is loaded (created) when it is first asked for and
// forgotten as soon as it closes; every window is deleted when it closes, but the backdrop,
// which hides to be shown again (frm_background.h).
#include <functional>

#include "base/window_ids.h"

class QWidget;

namespace windows {

using Factory = std::function<QWidget*()>;

// Makes `id` available; a later registration of the same id replaces the earlier one,
// and an empty factory withdraws the window.
void registerWindow(WindowId id, Factory factory);
bool isRegistered(WindowId id);

// The open instance of `id`, created (loaded) if none is open, not yet shown.
// A window nobody has registered yet shows "This window is not available yet." and gives nullptr.
QWidget* load(WindowId id);
// load, then show and bring to the front; nullptr as load.
QWidget* show(WindowId id);
// Closes the open instance, if any.
void close(WindowId id);
bool isOpen(WindowId id);
// The open instance or nullptr; never creates one.
QWidget* find(WindowId id);

}  // namespace windows
