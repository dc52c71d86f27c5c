/*
 * Builds group boxes, keeps windows on the screen and passes mouse events on to handlers.
 * placeBeside moves the twin first and then lets keepOnScreen correct the place. MouseLabel
 * accepts its events whether or not a handler is set.
 */
#include "kit/ui_window_kit.h"

#include <QScreen>
#include <algorithm>


namespace kit {

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h) {
    return place(new QGroupBox(caption, parent), name, x, y, w, h);
}

void keepOnScreen(QWidget* window) {
    if (!window->screen()) return;
    const QRect room = window->screen()->availableGeometry();
    const QRect outer = window->frameGeometry();
    // QRect::right() is left + width - 1, hence the + 1. With room from 0 to 1919, a frame 800
    // wide at 1500 moves to 1120. A window wider than the room gets the room's left edge.
    const int x = std::max(room.left(), std::min(outer.left(), room.right() + 1 - outer.width()));
    const int y = std::max(room.top(), std::min(outer.top(), room.bottom() + 1 - outer.height()));
    if (QPoint(x, y) != outer.topLeft()) window->move(x, y);
}

void placeBeside(QWidget* twin, const QWidget* main) {
    constexpr Qt::WindowStates notNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    if (main && main->isVisible() && !(main->windowState() & notNormal))
        twin->move(main->frameGeometry().right() + 1, main->frameGeometry().top());
    keepOnScreen(twin);
}

void MouseLabel::mousePressEvent(QMouseEvent* e) {
    if (onPress) onPress(e->position());
    e->accept();
}

void MouseLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (onRelease) onRelease(e->position());
    if (onClick && rect().contains(e->position().toPoint())) onClick(e->position());
    e->accept();
}

void MouseLabel::mouseMoveEvent(QMouseEvent* e) {
    if (onMove) onMove(e->position());
    e->accept();
}

}  // namespace kit
