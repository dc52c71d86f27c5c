/*
 * Builds a fixed-size instructions window from a Look, which supplies whatever differs between the
 * rules dialogs. The constructor places the controls and then calls Form_Load, which fills in the
 * rules and focuses OK. A click on OK, or Enter or Escape through keyPressEvent, leads to
 * cmdOK_Click and closes the window.
 */
#include "app/rules_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "kit/form_kit.h"

using namespace formkit;

RulesDialog::RulesDialog(const Look& look, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      rules_(look.rules) {
    setObjectName(look.windowName);
    setFont(defaultFont());
    setWindowTitle("Instructions");
    setFixedSize(px(6030), px(7140));

    txtInstructions = new QTextEdit(this);
    txtInstructions->setObjectName("txtInstructions");
    txtInstructions->setReadOnly(true);
    txtInstructions->setFont(namedFont("Verdana", 9.75));
    place(txtInstructions, 360, 360, 5175, 2895);

    lblGoalState = new QLabel(look.goalCaption, this);
    lblGoalState->setObjectName("lblGoalState");
    lblGoalState->setFont(namedFont("MS Sans Serif", 8.25, true));
    placeAt(lblGoalState, look.goalCaptionLeft, 3480);
    lblGoalState->adjustSize();

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    place(Image1, look.left, look.top, look.width, look.height);
    // The label must be placed first, because its size is passed on as the size for the picture.
    showPicture(Image1, look.goalPicture, Image1->size(), true);

    cmdOK = button(this, "cmdOK", "OK", 2400, 6600, 1260, 345);
    cmdOK->setAutoDefault(true);
    // Qt acts on a default button only inside a QDialog; this is a plain QWidget, so keyPressEvent
    // has to handle the keys.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    centreOnScreen(this);
    Form_Load();
}

void RulesDialog::Form_Load() {
    txtInstructions->setPlainText(rules_);
    cmdOK->setFocus();
}

void RulesDialog::keyPressEvent(QKeyEvent* event) {
    // OK is the default and the cancel button.
    if (!clickOnEnterOrEscape(event, cmdOK)) QWidget::keyPressEvent(event);
}

void RulesDialog::cmdOK_Click() { close(); }
