#include "kit/windows.h"

#include <QPointer>
#include <QWidget>
#include <map>

#include "base/platform.h"

namespace windows {

namespace {

std::map<WindowId, Factory>& factories() {
    static std::map<WindowId, Factory> table;
    return table;
}

std::map<WindowId, QPointer<QWidget>>& instances() {
    static std::map<WindowId, QPointer<QWidget>> table;
    return table;
}

// Qt clears WA_DeleteOnClose when a close is accepted and only deletes the window later,
// so a window without the flag has already closed and must not be handed out again.
bool alive(const QPointer<QWidget>& w) { return w && w->testAttribute(Qt::WA_DeleteOnClose); }

}  // namespace

void registerWindow(WindowId id, Factory factory) { factories()[id] = std::move(factory); }

bool isRegistered(WindowId id) {
    const auto it = factories().find(id);
    return it != factories().end() && it->second;
}

QWidget* find(WindowId id) {
    auto& open = instances();
    const auto it = open.find(id);
    if (it == open.end()) return nullptr;
    if (!alive(it->second)) {
        open.erase(it);
        return nullptr;
    }
    return it->second;
}

bool isOpen(WindowId id) { return find(id) != nullptr; }

QWidget* load(WindowId id) {
    if (QWidget* w = find(id)) return w;
    if (!isRegistered(id)) {
        platform::dialogs().message("This window is not available yet.", "", platform::Icon::Information);
        return nullptr;
    }
    const Factory make = factories()[id];  // a factory may register windows itself
    QWidget* w = make();
    if (!w) return nullptr;
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (w->objectName().isEmpty()) w->setObjectName(windowName(id));
    instances()[id] = w;
    return w;
}

QWidget* show(WindowId id) {
    QWidget* w = load(id);
    if (!w) return nullptr;
    const bool wasVisible = w->isVisible();
    w->show();
    // A backdrop asks to stay behind the others; everything else comes to the front
    // (a window that has just appeared is there already).
    if (!w->windowFlags().testFlag(Qt::WindowStaysOnBottomHint)) {
        if (wasVisible) w->raise();
        w->activateWindow();
    }
    return w;
}

void close(WindowId id) {
    if (QWidget* w = find(id)) {
        if (w->close()) instances().erase(id);
    }
}

}  // namespace windows
