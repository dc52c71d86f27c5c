/*
 * Creates named, positioned Qt widgets, loads pictures through a cache, and forwards a label's
 * mouse events to callbacks where these are set.
 */
#include "game/window_kit.h"

#include <QHash>
#include <QPainter>

#include "shell/platform.h"

namespace kit {

QLabel* label(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h) {
    return place(new QLabel(text, parent), name, x, y, w, h);
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h) {
    return place(new QPushButton(text, parent), name, x, y, w, h);
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h) {
    return place(new QGroupBox(caption, parent), name, x, y, w, h);
}

// The cache is keyed by path alone, so a placeholder's size is fixed by the first call for that
// path. A file that fails to load is cached too and not tried again; without a valid placeholder
// size the result is a null pixmap.
QPixmap picture(const std::string& relativePath, QSize placeholder) {
    static QHash<QString, QPixmap> cache;
    const QString key = QString::fromStdString(relativePath);
    auto it = cache.find(key);
    if (it != cache.end()) return *it;
    QPixmap pm(QString::fromStdString(platform::programPath(relativePath)));
    if (pm.isNull() && placeholder.isValid()) {
        pm = QPixmap(placeholder);
        pm.fill(QColor(230, 230, 230));
        QPainter p(&pm);
        p.setPen(QColor(160, 160, 160));
        // drawRect paints its right and bottom lines one pixel outside the given size, so the
        // rectangle is made one smaller to keep the border visible.
        p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    }
    cache.insert(key, pm);
    return pm;
}

void MouseLabel::mousePressEvent(QMouseEvent* e) {
    if (onPress) onPress(e->position());
    e->accept();
}

void MouseLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (onRelease) onRelease(e->position());
    // Dragging off the label before letting go gives a release but no click.
    if (onClick && rect().contains(e->position().toPoint())) onClick(e->position());
    e->accept();
}

void MouseLabel::mouseMoveEvent(QMouseEvent* e) {
    if (onMove) onMove(e->position());
    e->accept();
}

}  // namespace kit
