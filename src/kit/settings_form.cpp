/*
 * Builds and runs the parts that settings windows have in common: the subject box, the feedback
 * line, the Initialize and OK buttons, the menu and the status bar. The constructor makes the
 * client area first, and the add functions place controls on it. finish must come after both of
 * them, because it writes to the feedback label and the OK button.
 */
#include "kit/settings_form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "base/folders.h"
#include "base/platform.h"
#include "kit/form_kit.h"
#include "kit/ui_form_menu.h"
#include "kit/ui_window_kit.h"
#include "kit/windows.h"

using namespace formkit;

// clientSize is in layout units, not pixels; px converts it here and again in finish.
SettingsForm::SettingsForm(WindowId id, QSize clientSize, QWidget* parent)
    : QMainWindow(parent), clientSize_(clientSize) {
    setObjectName(windowName(id));
    setWindowTitle("Experimental settings");
    setFont(namedFont("Verdana", 9.75));
    client = new QWidget(this);
    client->setObjectName("client");
    client->setMinimumSize(px(clientSize.width()), px(clientSize.height()));
    setCentralWidget(client);

    QGroupBox* frameSubject = kit::frame(client, "frameSubject", "Subject ID", 120, 120, 2055, 735);
    txt_ID = edit(frameSubject, "txt_ID", 1080, 240, 795);
}

QLineEdit* SettingsForm::edit(QWidget* parent, const char* name, int left, int top, int width, bool rightAligned) {
    auto* box = new QLineEdit(parent);
    // The name is also how refuse finds the box to focus, so it must match what callers pass
    // there.
    box->setObjectName(name);
    if (rightAligned) box->setAlignment(Qt::AlignRight);
    place(box, left, top, width, 360);
    return box;
}

void SettingsForm::addFeedbackAndInitialize(const QRect& feedback, QPoint initialize) {
    lbl_Feedback = wrappedLabel(client, "lbl_Feedback");
    setTextColor(lbl_Feedback, DarkRed);
    place(lbl_Feedback, feedback);
    cmd_Initialize = button(client, "cmd_Initialize", "&Initialize", initialize.x(), initialize.y(), 1215, 495);
    connect(cmd_Initialize, &QPushButton::clicked, this, [this] { cmd_Initialize_Click(); });
}

void SettingsForm::addOk(QPoint at) {
    cmd_OK = button(client, "cmd_OK", "&Ok", at.x(), at.y(), 1230, 495);
    cmd_OK->setFont(namedFont("Verdana", 9.75, true));
    connect(cmd_OK, &QPushButton::clicked, this, [this] { cmd_OK_Click(); });
}

void SettingsForm::finish() {
    QMenu* mExperiment = formmenu::menu(menuBar(), "mExperiment", "E&xperiment");
    formmenu::item(mExperiment, "mSkipInstructions", "&Skip instructions", QKeySequence("Ctrl+F1"),
                   [this] { mSkipInstructions_Click(); });
    formmenu::item(mExperiment, "mQuickDefaults", "&Quick defaults", QKeySequence("Ctrl+Q"),
                   [this] { mQuickDefaults_Click(); });

    lbl_DataFolder = dataFolderStatus(this);

    // The window must be taller than its client area by both bars. With a client of 400 pixels and
    // bars of 22 and 20, it becomes 442. The menu is filled first so that its size hint counts.
    resize(px(clientSize_.width()),
           px(clientSize_.height()) + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    pressOnEnter(this);
    centreOnScreen(this);

    cmd_OK->setEnabled(false);
    // setText emits textChanged, so a handler connected before finish runs now; clearing the label
    // afterwards removes any feedback it wrote.
    txt_ID->setText("99");
    lbl_Feedback->clear();
    showDataFolder(this, lbl_DataFolder, folders::choose().output);
}

// An empty string from openDataFiles means success. Otherwise the user has already seen the error
// when this returns false.
bool SettingsForm::openFiles() {
    const std::string error = openDataFiles();
    if (error.empty()) return true;
    platform::dialogs().message(error);
    return false;
}

// The focus moves after the box has closed, so the user can correct the field at once. An empty or
// unknown name leaves the focus alone.
void SettingsForm::refuse(const std::string& message, const std::string& focus) {
    platform::dialogs().message(message);
    if (!focus.empty())
        if (auto* w = findChild<QWidget*>(QString::fromStdString(focus))) w->setFocus();
}

void SettingsForm::handOver(WindowId next) {
    // The next window is shown before this one closes, since Qt by default ends the program when
    // its last visible window closes.
    windows::show(next);
    close();
}

void SettingsForm::cmd_Initialize_Click() { Initialize(); }

void SettingsForm::mQuickDefaults_Click() {
    // The handler is called directly, so whether cmd_OK is enabled plays no part; only the result
    // of Initialize decides.
    if (Initialize()) cmd_OK_Click();
}
