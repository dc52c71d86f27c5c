#include "shell/frm_exit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "shell/form_kit.h"
#include "shell/global_settings.h"
#include "shell/platform.h"
#include "shell/version_info.h"
#include "shell/windows.h"

using namespace formkit;

namespace {
QLabel* centredLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return l;
}
}  // namespace

frm_Exit::frm_Exit(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frm_Exit");
    setFont(defaultFont());
    // Qt puts the program name into an empty caption; a blank keeps it empty to the eye.
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(px(5925), px(6810));

    // Only the left edges of the four lines are given: each line runs as far to the right,
    // so its text is centred on the dialog like the picture.
    lblProjectName = centredLabel(this, "lblProjectName");
    lblProjectName->setFont(namedFont("MS Sans Serif", 8.25, true));
    place(lblProjectName, 1508, 120, 2909, 255);
    lblVersion = centredLabel(this, "lblVersion");
    place(lblVersion, 1508, 360, 2909, 225);
    Label2 = centredLabel(this, "Label2");
    Label2->setText(version::author());
    place(Label2, 1613, 600, 2699, 240);
    Label4 = centredLabel(this, "Label4");
    Label4->setText(version::address());
    place(Label4, 1508, 840, 2909, 240);

    picIcon = new QLabel(this);
    picIcon->setObjectName("picIcon");
    placeAt(picIcon, 1988, 1080);
    showPicture(picIcon, "quarnel.gif", QSize(px(1920), px(960)), false);

    lblComments = new QLabel(this);
    lblComments->setObjectName("lblComments");
    lblComments->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblComments->setWordWrap(true);
    lblComments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblComments->setMargin(2);
    place(lblComments, 240, 2280, 5415, 2415);

    lblNotice = new QLabel(this);
    lblNotice->setObjectName("lblNotice");
    lblNotice->setWordWrap(true);
    lblNotice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColor(lblNotice, DarkBlue);
    place(lblNotice, 120, 5040, 5595, 720);

    cmdContinue = new QPushButton("&Continue", this);
    cmdContinue->setObjectName("cmdContinue");
    cmdContinue->setAutoDefault(true);
    place(cmdContinue, 960, 6000, 1140, 465);
    connect(cmdContinue, &QPushButton::clicked, this, [this] { cmdContinue_Click(); });

    cmdExit = new QPushButton("E&xit", this);
    cmdExit->setObjectName("cmdExit");
    cmdExit->setAutoDefault(true);
    cmdExit->setDefault(true);
    place(cmdExit, 3240, 6000, 1140, 465);
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });

    centreOnScreen(this);
    Form_Load();
}

void frm_Exit::Form_Load() {
    version::fill(lblProjectName, lblVersion, lblComments, lblNotice);
    // Exit is the default button: Enter ends the program unless Continue has been tabbed to.
    cmdExit->setFocus();
    if (settings().Sounds_On == -1) platform::playMediaSound("fade.wav");
}

void frm_Exit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:  // Exit is also the cancel button
        case Qt::Key_Return:
        case Qt::Key_Enter:
            cmdExit->click();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void frm_Exit::cmdContinue_Click() {
    windows::show("frm_SelectTowers");
    close();
}

void frm_Exit::cmdExit_Click() { close(); }
