/*
 * Builds a small white dialog of fixed size from a picture and one button, and closes it when that
 * button is clicked. The constructor does the whole set-up and ends in Form_Load, which moves the
 * focus and plays the sound if sounds are on.
 */
#include "app/frm_hebrew.h"

#include <QLabel>
#include <QPushButton>

#include "base/window_ids.h"
#include "kit/form_kit.h"
#include "base/global_settings.h"
#include "base/sound_switch.h"

using namespace formkit;

frm_Hebrew::frm_Hebrew(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(windowName(WindowId::frm_Hebrew));
    setFont(defaultFont());
    setWindowTitle(QStringLiteral("{¬~*^|:"));
    setFixedSize(px(4920), px(1425));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // The palette above only sets the colour; this flag makes Qt fill the widget with it.
    setAutoFillBackground(true);

    imageHebrew = new QLabel(this);
    imageHebrew->setObjectName("imageHebrew");
    place(imageHebrew, 120, 240, 4695, 375);
    showPicture(imageHebrew, "hebrew.gif", imageHebrew->size(), true);

    cmdOK = button(this, "cmdOK", QStringLiteral("&£$*!"), 1800, 720, 1215, 495);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    centreOnScreen(this);
    Form_Load();
}

void frm_Hebrew::Form_Load() {
    cmdOK->setFocus();
    playIfSoundsOn("error9.wav");
}

void frm_Hebrew::cmdOK_Click() { close(); }
