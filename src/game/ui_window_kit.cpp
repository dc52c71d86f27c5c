/*
 * Creates named Qt labels, buttons and group boxes at given positions, and passes a label's mouse
 * events on to callbacks, which may be left unset.
 */
#include "game/ui_window_kit.h"


namespace kit {

QLabel* label(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h) {
    return place(new QLabel(text, parent), name, x, y, w, h);
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h) {
    return formkit::button(parent, name.toUtf8().constData(), text, x, y, w, h);
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h) {
    return place(new QGroupBox(caption, parent), name, x, y, w, h);
}

void MouseLabel::mousePressEvent(QMouseEvent* e) {
    if (onPress) onPress(e->position());
    e->accept();
}

void MouseLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (onRelease) onRelease(e->position());
    // A click counts only if the button is released inside the label, and it is reported after
    // onRelease. Accepting the event keeps it from reaching the parent widget.
    if (onClick && rect().contains(e->position().toPoint())) onClick(e->position());
    e->accept();
}

void MouseLabel::mouseMoveEvent(QMouseEvent* e) {
    if (onMove) onMove(e->position());
    e->accept();
}

}  // namespace kit
