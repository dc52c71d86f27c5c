#include "app/frm_exit.h"

#include <QKeyEvent>
#include <QPushButton>

#include "kit/form_kit.h"
#include "base/global_settings.h"
#include "base/sound_switch.h"
#include "kit/windows.h"

using namespace formkit;

frm_Exit::frm_Exit(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(windowName(WindowId::frm_Exit));
    setFont(defaultFont());
    // Qt puts the program name into an empty caption; a blank keeps it empty to the eye.
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(px(5925), px(6810));

    // Only the left edges of the four lines are given: each line runs as far to the right,
    // so its text is centred on the dialog like the picture.
    versionBlock = version::addBlock(this, {"Label2",
                                            {1508, 120, 2909, 255},
                                            {1508, 360, 2909, 225},
                                            {1613, 600, 2699, 240},
                                            {1508, 840, 2909, 240},
                                            {1988, 1080},
                                            {240, 2280, 5415, 2415},
                                            {120, 5040, 5595, 720},
                                            DarkBlue});

    cmdContinue = button(this, "cmdContinue", "&Continue", 960, 6000, 1140, 465);
    cmdContinue->setAutoDefault(true);
    connect(cmdContinue, &QPushButton::clicked, this, [this] { cmdContinue_Click(); });

    cmdExit = button(this, "cmdExit", "E&xit", 3240, 6000, 1140, 465);
    cmdExit->setAutoDefault(true);
    cmdExit->setDefault(true);
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });

    centreOnScreen(this);
    Form_Load();
}

void frm_Exit::Form_Load() {
    version::fill(versionBlock);
    // Exit is the default button: Enter ends the program unless Continue has been tabbed to.
    cmdExit->setFocus();
    playIfSoundsOn("fade.wav");
}

void frm_Exit::keyPressEvent(QKeyEvent* event) {
    // Exit is also the cancel button.
    if (!clickOnEnterOrEscape(event, cmdExit)) QWidget::keyPressEvent(event);
}

void frm_Exit::cmdContinue_Click() {
    windows::show(WindowId::frm_SelectTowers);
    close();
}

void frm_Exit::cmdExit_Click() { close(); }
