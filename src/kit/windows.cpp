#include "kit/windows.h"

#include <QPointer>
#include <QWidget>
#include <map>

#include "base/platform.h"

namespace windows {

namespace {

std::map<QString, Factory>& factories() {
    static std::map<QString, Factory> table;
    return table;
}

std::map<QString, QPointer<QWidget>>& instances() {
    static std::map<QString, QPointer<QWidget>> table;
    return table;
}

// Qt clears WA_DeleteOnClose when a close is accepted and only deletes the window later,
// so a window without the flag has already closed and must not be handed out again.
bool alive(const QPointer<QWidget>& w) { return w && w->testAttribute(Qt::WA_DeleteOnClose); }

}  // namespace

void registerWindow(const QString& name, Factory factory) { factories()[name] = std::move(factory); }

bool isRegistered(const QString& name) {
    const auto it = factories().find(name);
    return it != factories().end() && it->second;
}

QWidget* find(const QString& name) {
    auto& open = instances();
    const auto it = open.find(name);
    if (it == open.end()) return nullptr;
    if (!alive(it->second)) {
        open.erase(it);
        return nullptr;
    }
    return it->second;
}

bool isOpen(const QString& name) { return find(name) != nullptr; }

QWidget* load(const QString& name) {
    if (QWidget* w = find(name)) return w;
    if (!isRegistered(name)) {
        platform::dialogs().message("This window is not available yet.", "", platform::Icon::Information);
        return nullptr;
    }
    const Factory make = factories()[name];  // a factory may register windows itself
    QWidget* w = make();
    if (!w) return nullptr;
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (w->objectName().isEmpty()) w->setObjectName(name);
    instances()[name] = w;
    return w;
}

QWidget* show(const QString& name) {
    QWidget* w = load(name);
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

void close(const QString& name) {
    if (QWidget* w = find(name)) {
        if (w->close()) instances().erase(name);
    }
}

}  // namespace windows
