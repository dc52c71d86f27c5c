#pragma once
// What the shell's window tests share: doing a step as the user would (a shortcut, a
// menu item, a button), simple stand-ins for the windows other parts of the program
// build, and a clean desktop between tests.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QtTest>

#include "kit/windows.h"

namespace shelltest {

// A step is the objectName of a menu item or button, or else a key sequence ("Ctrl+F1").
inline void perform(QWidget* window, const QString& step) {
    if (auto* action = window->findChild<QAction*>(step)) {
        action->trigger();
    } else if (auto* button = window->findChild<QAbstractButton*>(step)) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        QTest::keySequence(window, QKeySequence(step));
    }
}

inline void performAll(QWidget* window, const QString& steps) {
    for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) perform(window, step);
}

// Stand-ins for windows that are not part of the shell.
inline void registerStandIn(WindowId id) {
    windows::registerWindow(id, [] { return new QWidget; });
}

inline void closeAllWindows() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline bool anyWindowVisible() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget() && w->isVisible()) return true;
    return false;
}

// Opens a shell window the way the program does and makes it the active window, so its
// shortcuts work.
inline QWidget* showActive(WindowId id) {
    QWidget* w = windows::show(id);
    if (w && !QTest::qWaitForWindowActive(w)) qWarning("%s did not become active", windowName(id));
    return w;
}

}  // namespace shelltest
