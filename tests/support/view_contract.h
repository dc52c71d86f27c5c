#pragma once
// The contract between a game and its window: every name the game wrote into its view
// has a control of that name and of a fitting kind in the window. A name that nothing
// shows would be dropped without a word. Any game window test can call it after playing.
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include "game/game_view.h"

namespace fixture {

// The names without a fitting control, each with the part of the view that holds it.
inline QStringList missingControls(const QWidget* window, const GameView& view) {
    QStringList missing;
    auto widget = [&](const std::string& name) { return window->findChild<QWidget*>(QString::fromStdString(name)); };
    auto action = [&](const std::string& name) { return window->findChild<QAction*>(QString::fromStdString(name)); };
    for (const auto& [name, text] : view.text) {
        if (name == "Caption") continue;  // the window's title
        QWidget* w = widget(name);
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QGroupBox*>(w))
            missing << "text " + QString::fromStdString(name);
    }
    for (const auto* flags : {&view.enabled, &view.visible}) {
        for (const auto& [name, on] : *flags)
            if (!widget(name) && !action(name)) missing << (flags == &view.enabled ? "enabled " : "visible ") + QString::fromStdString(name);
    }
    for (const auto& [name, on] : view.checked)
        if (!qobject_cast<QAbstractButton*>(widget(name))) missing << "checked " + QString::fromStdString(name);
    for (size_t s = 1; s < view.DiscSpace.size(); ++s)
        if (!qobject_cast<QLabel*>(widget("DiscSpace(" + std::to_string(s) + ")"))) missing << QString("DiscSpace(%1)").arg(s);
    for (const char* array : {"HoverDisc", "Pole", "PicTower"})
        for (int t = 1; t <= 3; ++t)
            if (!qobject_cast<QLabel*>(widget(std::string(array) + "(" + std::to_string(t) + ")")))
                missing << QString("%1(%2)").arg(array).arg(t);
    if (!view.Platform.empty() && !qobject_cast<QLabel*>(widget("Platform"))) missing << "Platform";
    return missing;
}

}  // namespace fixture
