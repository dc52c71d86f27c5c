#include "app/frm_background.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "base/window_ids.h"

namespace {
// The classic desktop colour of the platform the program was made for; Qt offers no
// desktop role of its own.
const QColor DesktopColour{58, 110, 165};

QPointer<frm_Background>& sharedBackdrop() {
    static QPointer<frm_Background> backdrop;
    return backdrop;
}

// Run while the application object still stands: a widget must not outlive it.
void deleteSharedBackdrop() { delete sharedBackdrop().data(); }
}  // namespace

frm_Background* frm_Background::shared() {
    QPointer<frm_Background>& backdrop = sharedBackdrop();
    if (!backdrop) {
        backdrop = new frm_Background;
        static const bool cleanupAdded = (qAddPostRoutine(deleteSharedBackdrop), true);
        (void)cleanupAdded;
    }
    return backdrop;
}

frm_Background::frm_Background(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint) {
    setObjectName(windowName(WindowId::frm_Background));
    // Qt puts the program name into an empty caption; a blank keeps it empty to the eye.
    setWindowTitle(QStringLiteral(" "));
    QPalette desktop = palette();
    desktop.setColor(QPalette::Window, DesktopColour);
    setPalette(desktop);
    setAutoFillBackground(true);
    // Without a window manager "maximised" means nothing, so take the screen's size as well.
    if (const QScreen* s = QApplication::primaryScreen()) setGeometry(s->geometry());
    setWindowState(Qt::WindowMaximized);
    qApp->installEventFilter(this);
}

bool frm_Background::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && isVisible() && watched != this && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow() && !checkPending_) {
        // Looked at once the command that closed a window is over: it may open the next one.
        checkPending_ = true;
        QTimer::singleShot(0, this, [this] { closeWhenAlone(); });
    }
    return false;
}

void frm_Background::closeWhenAlone() {
    checkPending_ = false;
    if (!isVisible()) return;  // closed already while the check waited
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w != this && w->isVisible() && (type == Qt::Window || type == Qt::Dialog)) return;
    }
    close();
}

void frm_Background::closeEvent(QCloseEvent* event) {
    // Hidden, not deleted, so the next opening finds its picture buffer ready; the registry
    // takes a window without the flag for closed.
    setAttribute(Qt::WA_DeleteOnClose, false);
    event->accept();
}

bool frm_Background::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // Whenever it is shown or clicked the backdrop goes back behind every other window.
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::WindowActivate:
        case QEvent::MouseButtonPress:
            lower();
            break;
        default:
            break;
    }
    return handled;
}
