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

void showWhole(QWidget* window, QLabel* label) {
    const int wanted = label->sizeHint().width();
    int width = window->width();
    if (!label->parentWidget()->layout()) {
        // Placed by hand: the label grows, and the window keeps its margin on the right.
        const int right = std::max(window->width() - (label->x() + label->width()), 0);
        if (wanted > label->width()) label->resize(wanted, label->height());
        width = std::max(width, label->x() + label->width() + right);
    } else {
        // In a layout (a status bar): room for the label within the layout's margins.
        const QMargins m = label->parentWidget()->layout()->contentsMargins();
        width = std::max(width, wanted + m.left() + m.right() + 2 * px(120));
    }
    if (const QScreen* screen = window->screen()) width = std::min(width, screen->availableGeometry().width());
    if (width > window->width()) window->resize(width, window->height());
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

namespace {
QRect screenArea(const QWidget* w) {
    const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}
}  // namespace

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
