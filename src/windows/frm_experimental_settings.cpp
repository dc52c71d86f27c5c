#include "windows/frm_experimental_settings.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>

#include "base/folders.h"
#include "base/global_settings.h"
#include "base/platform.h"
#include "experiment/experiment_setup.h"
#include "kit/ui_form_menu.h"
#include "kit/form_kit.h"
#include "kit/windows.h"

using namespace formkit;

frm_ExperimentalSettings::frm_ExperimentalSettings(QWidget* parent) : QMainWindow(parent) {
    setObjectName(windowName(WindowId::frm_ExperimentalSettings));
    setWindowTitle("Experimental settings");
    setFont(namedFont("Verdana", 9.75));
    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setMinimumSize(px(5220), px(6525));
    setCentralWidget(client);

    auto frame = [client](const char* name, const char* caption, int l, int t, int w, int h) {
        auto* f = new QGroupBox(caption, client);
        f->setObjectName(name);
        place(f, l, t, w, h);
        return f;
    };
    auto numberBox = [](QWidget* parent, const char* name) {
        auto* box = new QLineEdit(parent);
        box->setObjectName(name);
        box->setAlignment(Qt::AlignRight);
        place(box, 1080, 240, 795, 360);
        return box;
    };
    frameSubject = frame("frameSubject", "Subject ID", 120, 120, 2055, 735);
    txt_ID = numberBox(frameSubject, "txt_ID");
    FrameTrials = frame("FrameTrials", "Nr_of_Trials", 3000, 120, 2055, 735);
    txt_Nr_of_Trials = numberBox(FrameTrials, "txt_Nr_of_Trials");
    frameGroup = frame("frameGroup", "Group", 120, 900, 4935, 1815);
    listGroup = new QListWidget(frameGroup);
    listGroup->setObjectName("listGroup");
    listGroup->setSelectionMode(QAbstractItemView::SingleSelection);
    place(listGroup, 240, 360, 4455, 1260);

    lbl_Feedback = wrappedLabel(client, "lbl_Feedback");
    setTextColor(lbl_Feedback, DarkRed);
    place(lbl_Feedback, 1680, 2880, 3435, 975);
    cmd_Initialize = button(client, "cmd_Initialize", "&Initialize", 240, 3120, 1215, 495);
    connect(cmd_Initialize, &QPushButton::clicked, this, [this] { cmd_Initialize_Click(); });
    lbl_Towers = wrappedLabel(client, "lbl_Towers");
    lbl_Towers->setFont(namedFont("Verdana", 8.25));
    place(lbl_Towers, 240, 4080, 4875, 1575);
    cmd_OK = button(client, "cmd_OK", "&Ok", 1995, 5880, 1230, 495);
    cmd_OK->setFont(namedFont("Verdana", 9.75, true));
    connect(cmd_OK, &QPushButton::clicked, this, [this] { cmd_OK_Click(); });

    QMenu* mExperiment = formmenu::menu(menuBar(), "mExperiment", "E&xperiment");
    formmenu::item(mExperiment, "mSkipInstructions", "&Skip instructions", QKeySequence("Ctrl+F1"),
                   [this] { mSkipInstructions_Click(); });
    formmenu::item(mExperiment, "mQuickDefaults", "&Quick defaults", QKeySequence("Ctrl+Q"),
                   [this] { mQuickDefaults_Click(); });

    lbl_DataFolder = dataFolderStatus(this);

    resize(px(5220), px(6525) + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    pressOnEnter(this);
    centreOnScreen(this);
    Form_Load();
}

void frm_ExperimentalSettings::Form_Load() {
    cmd_OK->setEnabled(false);
    txt_ID->setText("99");
    txt_Nr_of_Trials->setText("6");
    lbl_Feedback->clear();
    showDataFolder(this, lbl_DataFolder, folders::choose().output);
    for (const char* entry : GroupEntries) listGroup->addItem(entry);
    listGroup->setCurrentRow(1);
}

bool frm_ExperimentalSettings::Initialize() {
    const InitializeOutcome o =
        ::Initialize({txt_ID->text().toStdString(), txt_Nr_of_Trials->text().toStdString(), listGroup->currentRow()});
    showDataFolder(this, lbl_DataFolder, settings().Output_Folder);
    if (o.feedbackSet) lbl_Feedback->setText(QString::fromStdString(o.feedback));
    if (o.ok) lbl_Towers->setText(QString::fromStdString(o.listing));
    // Settings that failed their check must not start a run with what they left behind.
    cmd_OK->setEnabled(o.ok);
    if (!o.ok) {
        platform::dialogs().message(o.message);
        if (!o.focus.empty())
            if (auto* w = findChild<QWidget*>(QString::fromStdString(o.focus))) w->setFocus();
    }
    return o.ok;
}

bool frm_ExperimentalSettings::openFiles() {
    Size_Summary_Arrays();
    const std::string error = Open_Data_Files();
    if (error.empty()) return true;
    platform::dialogs().message(error);
    return false;
}

void frm_ExperimentalSettings::cmd_Initialize_Click() { Initialize(); }

void frm_ExperimentalSettings::cmd_OK_Click() {
    if (!openFiles()) return;
    windows::show(WindowId::frm_SubjectData);
    close();
}

void frm_ExperimentalSettings::mQuickDefaults_Click() {
    if (Initialize()) cmd_OK_Click();
}

void frm_ExperimentalSettings::mSkipInstructions_Click() {
    listGroup->setCurrentRow(4);
    if (!Initialize() || !openFiles()) return;
    Default_Subject_Data();
    Skip_To_Trials();
    windows::show(WindowId::frm_ToH);
    close();
}
