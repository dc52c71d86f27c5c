/*
 * Builds a fixed-size dialog with the program's version data that almost any input closes. The
 * constructor creates and places the controls, then calls Form_Load, which puts one event filter
 * on all of them and fills in the texts. After that a key with text, a left click on the picture
 * or the OK button leads to the same close().
 */
#include "shell/frm_about.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "shell/form_kit.h"
#include "shell/version_info.h"

using namespace formkit;

namespace {
QLabel* centredLabel(QWidget* parent, const char* name) {
    // The parent owns the label, so nothing here has to delete it.
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return l;
}
}  // namespace

frm_About::frm_About(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frm_About");
    setFont(defaultFont());
    // Qt puts the program name into an empty caption; a blank keeps it empty to the eye.
    setWindowTitle(QStringLiteral(" "));
    // The size is fixed because the controls stand at set places and no layout would move them.
    setFixedSize(px(5460), px(6750));

    lblProjectName = centredLabel(this, "lblProjectName");
    lblProjectName->setFont(namedFont("MS Sans Serif", 8.25, true));
    place(lblProjectName, 1538, 120, 2475, 255);
    lblVersion = centredLabel(this, "lblVersion");
    place(lblVersion, 1538, 360, 2415, 225);
    lblAuthor = centredLabel(this, "lblAuthor");
    lblAuthor->setText(version::author());
    place(lblAuthor, 1163, 600, 3075, 240);
    Label4 = centredLabel(this, "Label4");
    Label4->setText(version::address());
    place(Label4, 1418, 840, 2595, 240);

    picIcon = new QLabel(this);
    picIcon->setObjectName("picIcon");
    placeAt(picIcon, 1778, 1080);
    showPicture(picIcon, "quarnel.gif", QSize(px(1920), px(960)), false);

    lblComments = new QLabel(this);
    lblComments->setObjectName("lblComments");
    lblComments->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblComments->setWordWrap(true);
    lblComments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblComments->setMargin(2);
    place(lblComments, 270, 2280, 4995, 2535);

    lblNotice = new QLabel(this);
    lblNotice->setObjectName("lblNotice");
    lblNotice->setWordWrap(true);
    lblNotice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColor(lblNotice, DarkRed);
    place(lblNotice, 300, 5040, 4875, 840);

    cmdOK = new QPushButton("&OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setFont(namedFont("Verdana", 9.75, true));
    place(cmdOK, 2243, 6000, 975, 495);
    // Passing this as the context ends the connection when the dialog is destroyed.
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    Label5 = centredLabel(this, "Label5");
    Label5->setText("(Hit any key to exit)");
    place(Label5, 3360, 6480, 1995, 240);

    centreOnScreen(this);
    // Has to come last: the filter is installed only on children that exist by then, and the
    // labels it fills must have been created.
    Form_Load();
}

void frm_About::Form_Load() {
    // Key preview: the dialog sees every key before the control that has the focus.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    version::fill(lblProjectName, lblVersion, lblComments, lblNotice);
    cmdOK->setFocus();
}

bool frm_About::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // Character keys carry text (Enter, Esc and Backspace too); arrows and function keys do not.
        if (!static_cast<QKeyEvent*>(event)->text().isEmpty()) {
            // Returning true keeps the key from the focused control, so a blank typed while OK has
            // the focus closes the dialog here and does not press the button as well.
            Form_KeyPress();
            return true;
        }
    } else if (watched == picIcon && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The release goes to the widget that was pressed even if the pointer has left it, so the
        // position test lets the user cancel by dragging off the picture.
        if (mouse->button() == Qt::LeftButton && picIcon->rect().contains(mouse->position().toPoint())) {
            picIcon_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frm_About::Form_KeyPress() { close(); }
void frm_About::cmdOK_Click() { close(); }
void frm_About::picIcon_Click() { close(); }
