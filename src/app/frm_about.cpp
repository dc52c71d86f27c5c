#include "app/frm_about.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "base/window_ids.h"
#include "kit/form_kit.h"

using namespace formkit;

namespace {

// A key that types a character, and Enter, Esc and Backspace; not Tab, Delete, arrows,
// function keys or control combinations, though some of them carry a text as well.
bool isCharacterKey(const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        return true;
    default:
        break;
    }
    const QString text = key->text();
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

}  // namespace

frm_About::frm_About(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(windowName(WindowId::frm_About));
    setFont(defaultFont());
    // Qt puts the program name into an empty caption; a blank keeps it empty to the eye.
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(px(5460), px(6750));

    versionBlock = version::addBlock(this, {"lblAuthor",
                                            {1538, 120, 2475, 255},
                                            {1538, 360, 2415, 225},
                                            {1163, 600, 3075, 240},
                                            {1418, 840, 2595, 240},
                                            {1778, 1080},
                                            {270, 2280, 4995, 2535},
                                            {300, 5040, 4875, 840},
                                            DarkRed});

    cmdOK = button(this, "cmdOK", "&OK", 2243, 6000, 975, 495);
    cmdOK->setFont(namedFont("Verdana", 9.75, true));
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    Label5 = centredLabel(this, "Label5");
    Label5->setText("(Hit any key to exit)");
    place(Label5, 3360, 6480, 1995, 240);

    centreOnScreen(this);
    Form_Load();
}

void frm_About::Form_Load() {
    // Key preview: the dialog sees every key before the control that has the focus.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    version::fill(versionBlock);
    cmdOK->setFocus();
}

bool frm_About::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        if (isCharacterKey(static_cast<QKeyEvent*>(event))) {
            Form_KeyPress();
            return true;
        }
    } else if (watched == versionBlock.icon && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && versionBlock.icon->rect().contains(mouse->position().toPoint())) {
            picIcon_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frm_About::Form_KeyPress() { close(); }
void frm_About::cmdOK_Click() { close(); }
void frm_About::picIcon_Click() { close(); }
