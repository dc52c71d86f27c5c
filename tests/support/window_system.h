#pragma once
// What the window system does to a window in the tests of the windows.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <QtTest>

// As the window system's close button or Alt+F4 does it: a spontaneous close event for
// `w`, then what the closing left for later (posted events, deferred deletes).
inline void closeByTheWindowSystem(QWidget* w) {
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QCoreApplication::sendEvent(w->windowHandle(), &close);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
