#include "kit/form_kit.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "base/platform.h"
#include "experiment/experiment_setup.h"

namespace formkit {

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(px(left), px(top), px(width), px(height));
}

void place(QWidget* w, const QRect& twips) { place(w, twips.left(), twips.top(), twips.width(), twips.height()); }

void placeAt(QWidget* w, int left, int top) { w->move(px(left), px(top)); }

QFont namedFont(const QString& family, double points, bool bold) {
    // Where the named font is missing, a look-alike of similar width keeps texts in their boxes.
    QStringList families{family};
    if (family == QLatin1String("Verdana"))
        families << "DejaVu Sans" << "Bitstream Vera Sans";
    else
        families << "Arial" << "Liberation Sans" << "Nimbus Sans" << "Helvetica";
    families << "DejaVu Sans" << "Sans Serif";
    QFont f;
    f.setFamilies(families);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QFont defaultFont() { return namedFont(QStringLiteral("MS Sans Serif"), 8.25); }

void setTextColor(QLabel* label, const QColor& colour) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

namespace {
QRect screenArea(const QWidget* w) {
    const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}
}  // namespace

void showWhole(QWidget* window, QLabel* label) {
    const QRect room = screenArea(window);
    const bool inLayout = label->parentWidget()->layout() != nullptr;
    // The room the window keeps beside the label: its margin on the right where the label is
    // placed by hand, the layout's margins in a status bar.
    int around = 0;
    if (inLayout) {
        const QMargins m = label->parentWidget()->layout()->contentsMargins();
        around = m.left() + m.right() + 2 * px(120);
    } else {
        around = label->x() + std::max(window->width() - (label->x() + label->width()), 0);
    }
    // The window's frame, or room for one where the window system has not drawn it yet.
    const QSize known = window->frameGeometry().size() - window->size();
    const QSize frame(known.width() > 0 ? known.width() : px(120), known.height() > 0 ? known.height() : px(120));
    label->setWordWrap(false);
    const QSize oneLine = label->sizeHint();
    const int width = std::min(std::max(window->width(), oneLine.width() + around), room.width() - frame.width());
    const int labelWidth = std::max(inLayout ? width - around : label->width(), std::min(oneLine.width(), width - around));
    // Wider than the screen allows: the line wraps (a path breaks after its slashes) and the
    // window grows by the lines it takes.
    int extra = 0;
    if (oneLine.width() > labelWidth) {
        label->setWordWrap(true);
        const int height = label->heightForWidth(labelWidth);
        if (inLayout) {
            // The status bar grows by what the label adds to it.
            QWidget* bar = label->parentWidget();
            const int barBefore = bar->sizeHint().height();
            label->setFixedHeight(height);
            if (auto* status = qobject_cast<QStatusBar*>(bar)) {
                // A status bar measures its lines when a widget is added.
                status->removeWidget(label);
                status->addWidget(label, 1);
                label->show();
            }
            extra = std::max(0, bar->sizeHint().height() - barBefore);
        } else {
            extra = std::max(0, height - label->height());
            label->resize(labelWidth, std::max(height, label->height()));
        }
    } else if (!inLayout && labelWidth > label->width()) {
        label->resize(labelWidth, label->height());
    }
    const QSize before = window->size();
    if (width <= before.width() && extra == 0) return;
    window->resize(std::max(width, before.width()), before.height() + extra);
    // The window's layout may want more for the wrapped line; it takes it now, not later.
    if (window->layout()) window->layout()->activate();
    const QSize after = window->size();
    // Grown about its middle, and kept on the screen.
    const QSize outer = after + frame;
    const int x = window->x() - (after.width() - before.width()) / 2;
    const int y = window->y() - (after.height() - before.height()) / 2;
    window->move(std::clamp(x, room.left(), std::max(room.left(), room.right() + 1 - outer.width())),
                 std::clamp(y, room.top(), std::max(room.top(), room.bottom() + 1 - outer.height())));
}

QLabel* centredLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return l;
}

QLabel* wrappedLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QLabel* label(QWidget* parent, const char* name, const char* text, int left, int top) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    placeAt(l, left, top);
    l->adjustSize();
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                    int height) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    place(b, left, top, width, height);
    return b;
}

namespace {

// Enter and Return click the button; a held key's repeats are swallowed, so that one press
// cannot go on through the buttons of the windows it opens.
class EnterPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if (!key->isAutoRepeat()) static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

}  // namespace

void pressOnEnter(QPushButton* button) { button->installEventFilter(new EnterPresses(button)); }

void pressOnEnter(QWidget* window) {
    for (QPushButton* b : window->findChildren<QPushButton*>()) pressOnEnter(b);
}

bool clickOnEnterOrEscape(QKeyEvent* event, QPushButton* defaultButton) {
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            defaultButton->click();
            return true;
        default:
            return false;
    }
}

QPixmap mediaPicture(const std::string& relativePath, QSize fallback) {
    static QHash<QString, QPixmap> cache;  // each picture is read once
    const QString key = QString::fromStdString(relativePath) + QString("@%1x%2").arg(fallback.width()).arg(fallback.height());
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    QPixmap picture(QString::fromStdString(platform::programPath(relativePath)));
    if (picture.isNull() && fallback.isValid()) {
        picture = QPixmap(fallback);
        picture.fill(QColor(211, 211, 211));
        QPainter painter(&picture);
        painter.setPen(QColor(160, 160, 160));
        painter.drawRect(0, 0, fallback.width() - 1, fallback.height() - 1);
    }
    cache.insert(key, picture);
    return picture;
}

void showPicture(QLabel* label, const QString& fileName, QSize fallback, bool scaled) {
    const QPixmap picture = mediaPicture("media/" + fileName.toStdString(), fallback);
    label->setPixmap(picture);
    if (scaled) {
        label->setScaledContents(true);
    } else {
        label->resize(picture.size());
    }
}


void centreOnScreen(QWidget* w) {
    const QRect area = screenArea(w);
    w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
}

void centreOn(QWidget* w, const QWidget* opener) {
    if (!opener) {
        centreOnScreen(w);
        return;
    }
    const QRect frame = opener->frameGeometry();
    w->move(frame.center() - QPoint(w->width() / 2, w->height() / 2));
}

QLabel* dataFolderStatus(QMainWindow* form) {
    auto* label = new QLabel(form->statusBar());
    label->setObjectName("lbl_DataFolder");
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->statusBar()->addWidget(label, 1);
    form->statusBar()->setSizeGripEnabled(false);
    return label;
}

void showDataFolder(QWidget* window, QLabel* label, const std::string& outputFolder) {
    label->setText(QString::fromStdString(dataFolderLine(outputFolder)));
    showWhole(window, label);
}

}  // namespace formkit
