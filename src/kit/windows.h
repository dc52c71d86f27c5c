#pragma once
// The program's windows by their class name ("frm_ToH", "frm_About", ...). Each name has
// at most one open instance. A window is loaded (created) when it is first asked for and
// forgotten as soon as it closes; every window is deleted when it closes, but the backdrop,
// which hides to be shown again (frm_background.h).
#include <QString>
#include <functional>

class QWidget;

namespace windows {

using Factory = std::function<QWidget*()>;

// Makes `name` available; a later registration of the same name replaces the earlier one,
// and an empty factory withdraws the name.
void registerWindow(const QString& name, Factory factory);
bool isRegistered(const QString& name);

// The open instance of `name`, created (loaded) if none is open, not yet shown.
// A name nobody has registered yet shows "This window is not available yet." and gives nullptr.
QWidget* load(const QString& name);
// load, then show and bring to the front; nullptr as load.
QWidget* show(const QString& name);
// Closes the open instance, if any.
void close(const QString& name);
bool isOpen(const QString& name);
// The open instance or nullptr; never creates one.
QWidget* find(const QString& name);

}  // namespace windows
