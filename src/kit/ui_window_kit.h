#pragma once
// Small builders shared by the game windows: controls placed in twips, named for tests
// and tools, and a label that forwards its mouse events.
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>

#include "kit/form_kit.h"
#include "kit/input_time.h"

namespace kit {

constexpr int TwipsPerPixel = 15;
using formkit::px;
inline int twips(double pixels) { return static_cast<int>(pixels * TwipsPerPixel); }
inline QString q(const std::string& s) { return QString::fromStdString(s); }
// The name of a member of a control array: "DiscSpace(12)".
inline QString indexed(const char* base, int i) { return QString("%1(%2)").arg(base).arg(i); }
inline QRect rect(int x, int y, int w, int h) { return QRect(px(x), px(y), px(w), px(h)); }

inline QFont font(const QString& family, double points, bool bold = false) {
    return formkit::namedFont(family, points, bold);
}

// Gives `label` the font `f`, made smaller in `step` points (not below `smallest`) until
// its text fits its width: a long text is shrunk instead of cut off.
inline void shrinkToFit(QLabel* label, QFont f, double smallest, double step, int room) {
    while (f.pointSizeF() > smallest && QFontMetrics(f).horizontalAdvance(label->text()) > room)
        f.setPointSizeF(f.pointSizeF() - step);
    label->setFont(f);
}

template <class W>
W* place(W* w, const QString& name, int x, int y, int width, int height) {
    w->setObjectName(name);
    w->setGeometry(rect(x, y, width, height));
    return w;
}

// A named frame at its place (twips).
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h);
// A window that has grown or been placed past the screen's edge moves back onto it as far
// as its size allows (a twin placed beside a main window near the edge, say).
void keepOnScreen(QWidget* window);
// A twin opens with its left edge at its main window's right edge and its top at the main
// window's top when the main window is shown and neither minimised nor maximised, and is then
// kept on the screen.
void placeBeside(QWidget* twin, const QWidget* main);


// A label that reports press, release (with click when released inside) and motion,
// with the pointer position in pixels of the label. Its handlers know the time of the
// mouse event they handle (kit::deliveredInputTime).
class MouseLabel : public Stamped<QLabel> {
    Q_OBJECT
public:
    using Handler = std::function<void(QPointF)>;
    using Stamped::Stamped;
    Handler onPress, onRelease, onMove, onClick;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
};

}  // namespace kit
