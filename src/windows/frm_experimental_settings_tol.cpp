#include "windows/frm_experimental_settings_tol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "base/folders.h"
#include "base/global_settings.h"
#include "base/platform.h"
#include "experiment/experiment_setup.h"
#include "experiment/planning_files.h"
#include "kit/form_kit.h"
#include "kit/ui_form_menu.h"
#include "kit/windows.h"
#include "london/planning_setup.h"

using namespace formkit;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

frm_ExperimentalSettings_ToL::frm_ExperimentalSettings_ToL(QWidget* parent) : QMainWindow(parent) {
    setObjectName(windowName(WindowId::frm_ExperimentalSettings_ToL));
    setWindowTitle("Experimental settings");
    setFont(namedFont("Verdana", 9.75));
    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setMinimumSize(px(7320), px(8700));
    setCentralWidget(client);

    auto frame = [](QWidget* parent, const char* name, const char* caption, int l, int t, int w, int h) {
        auto* f = new QGroupBox(caption, parent);
        f->setObjectName(name);
        place(f, l, t, w, h);
        return f;
    };
    auto edit = [](QWidget* parent, const char* name, int l, int t, int w, bool right = true) {
        auto* box = new QLineEdit(parent);
        box->setObjectName(name);
        if (right) box->setAlignment(Qt::AlignRight);
        place(box, l, t, w, 360);
        return box;
    };
    auto label = [](QWidget* parent, const char* name, const char* text, int l, int t) {
        auto* lbl = new QLabel(text, parent);
        lbl->setObjectName(name);
        placeAt(lbl, l, t);
        lbl->adjustSize();
        return lbl;
    };

    QGroupBox* frameSubject = frame(client, "frameSubject", "Subject ID", 120, 120, 2055, 735);
    txt_ID = edit(frameSubject, "txt_ID", 1080, 240, 795);
    QGroupBox* frameProblems = frame(client, "frameProblems", "Problem file", 2280, 120, 4920, 735);
    txtProblemFile = edit(frameProblems, "txtProblemFile", 120, 240, 3615, false);
    cmdBrowse = button(frameProblems, "cmdBrowse", "&Browse...", 3840, 225, 975, 390);
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });

    QGroupBox* frameTrials = frame(client, "frameTrials", "Trials", 120, 960, 7080, 2475);
    label(frameTrials, "lblPractice", "Practice problem (0 = none):", 120, 330);
    txtPractice = edit(frameTrials, "txtPractice", 4080, 270, 795);
    label(frameTrials, "lblOrder", "Order:", 120, 750);
    optFileOrder = new QRadioButton("as in the &file", frameTrials);
    optFileOrder->setObjectName("optFileOrder");
    place(optFileOrder, 1080, 720, 2055, 300);
    optShuffled = new QRadioButton("s&huffled (seed = Subject ID)", frameTrials);
    optShuffled->setObjectName("optShuffled");
    place(optShuffled, 3240, 720, 3720, 300);
    chkMoveLimit = new QCheckBox("&Move limit per attempt: minimum +", frameTrials);
    chkMoveLimit->setObjectName("chkMoveLimit");
    place(chkMoveLimit, 120, 1140, 3840, 300);
    txtMoveExtra = edit(frameTrials, "txtMoveExtra", 4080, 1110, 795);
    connect(chkMoveLimit, &QCheckBox::toggled, txtMoveExtra, &QWidget::setEnabled);
    label(frameTrials, "lblTimeLimit", "Time limit per attempt (s, 0 = none):", 120, 1590);
    txtTimeLimit = edit(frameTrials, "txtTimeLimit", 4080, 1530, 795);
    label(frameTrials, "lblAttempts", "Attempts per problem:", 120, 2010);
    comboAttempts = new QComboBox(frameTrials);
    comboAttempts->setObjectName("comboAttempts");
    comboAttempts->addItems({"1", "2", "3"});
    place(comboAttempts, 4080, 1950, 795, 360);

    lbl_Feedback = wrappedLabel(client, "lbl_Feedback");
    setTextColor(lbl_Feedback, DarkRed);
    place(lbl_Feedback, 1680, 3540, 5520, 1215);
    cmd_Initialize = button(client, "cmd_Initialize", "&Initialize", 240, 3780, 1215, 495);
    connect(cmd_Initialize, &QPushButton::clicked, this, [this] { cmd_Initialize_Click(); });
    txtTrials = new QTextEdit(client);
    txtTrials->setObjectName("txtTrials");
    txtTrials->setReadOnly(true);
    txtTrials->setAcceptRichText(false);
    txtTrials->setFont(namedFont("Verdana", 8.25));
    place(txtTrials, 240, 4860, 6960, 3000);
    cmd_OK = button(client, "cmd_OK", "&Ok", 3045, 8040, 1230, 495);
    cmd_OK->setFont(namedFont("Verdana", 9.75, true));
    connect(cmd_OK, &QPushButton::clicked, this, [this] { cmd_OK_Click(); });

    QMenu* mExperiment = formmenu::menu(menuBar(), "mExperiment", "E&xperiment");
    formmenu::item(mExperiment, "mSkipInstructions", "&Skip instructions", QKeySequence("Ctrl+F1"),
                   [this] { mSkipInstructions_Click(); });
    formmenu::item(mExperiment, "mQuickDefaults", "&Quick defaults", QKeySequence("Ctrl+Q"),
                   [this] { mQuickDefaults_Click(); });

    lbl_DataFolder = dataFolderStatus(this);

    resize(px(7320), px(8700) + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    pressOnEnter(this);
    centreOnScreen(this);
    Form_Load();
}

void frm_ExperimentalSettings_ToL::Form_Load() {
    // The options used last are offered again; the subject number is entered anew.
    const PlanningOptions& o = settings().Planning;
    cmd_OK->setEnabled(false);
    txt_ID->setText("99");
    txtProblemFile->setText(q(o.Problem_File.empty() ? planning::defaultProblemFile() : o.Problem_File));
    txtPractice->setText(QString::number(o.Practice_Problem));
    (o.Shuffled ? optShuffled : optFileOrder)->setChecked(true);
    chkMoveLimit->setChecked(o.Move_Extra >= 0);
    txtMoveExtra->setText(QString::number(o.Move_Extra >= 0 ? o.Move_Extra : 2));
    txtMoveExtra->setEnabled(o.Move_Extra >= 0);
    txtTimeLimit->setText(QString::number(o.Time_Limit));
    comboAttempts->setCurrentIndex(std::clamp<int>(o.Attempts, 1, 3) - 1);
    lbl_Feedback->clear();
    showDataFolder(this, lbl_DataFolder, folders::choose().output);
}

bool frm_ExperimentalSettings_ToL::Initialize() {
    planning::Entries e;
    e.id = txt_ID->text().toStdString();
    e.problemFile = txtProblemFile->text().toStdString();
    e.practice = txtPractice->text().toStdString();
    e.shuffled = optShuffled->isChecked();
    e.moveLimit = chkMoveLimit->isChecked();
    e.moveExtra = txtMoveExtra->text().toStdString();
    e.timeLimit = txtTimeLimit->text().toStdString();
    e.attempts = comboAttempts->currentText().toStdString();
    const planning::InitializeOutcome o = planning::Initialize(e);
    cmd_OK->setEnabled(o.ok);
    if (!o.ok) {
        // The summary and listing of an earlier Initialize no longer say what Ok would start.
        lbl_Feedback->clear();
        txtTrials->clear();
        platform::dialogs().message(o.message);
        if (QWidget* w = findChild<QWidget*>(q(o.focus))) w->setFocus();
        return false;
    }
    showDataFolder(this, lbl_DataFolder, settings().Output_Folder);
    lbl_Feedback->setText(q(o.feedback).replace("\r\n", "\n"));
    txtTrials->setPlainText(q(o.listing).replace("\r\n", "\n").mid(1));
    return true;
}

bool frm_ExperimentalSettings_ToL::openFiles() {
    planning::Size_Results();
    const std::string error = planning::Open_Data_Files();
    if (error.empty()) return true;
    platform::dialogs().message(error);
    return false;
}

void frm_ExperimentalSettings_ToL::cmd_Initialize_Click() { Initialize(); }

void frm_ExperimentalSettings_ToL::cmdBrowse_Click() {
    const QString chosen = QFileDialog::getOpenFileName(this, "Problem file", txtProblemFile->text(),
                                                        "Problem files (*.txt);;All files (*)");
    if (!chosen.isEmpty()) txtProblemFile->setText(chosen);
}

void frm_ExperimentalSettings_ToL::cmd_OK_Click() {
    if (!openFiles()) return;
    GlobalSettings& g = settings();
    g.Current_Trial = 0;
    // Without a practice problem the run begins with the main trials.
    g.Practice_Over = g.Planning.Practice_Problem > 0 ? 0 : -1;
    windows::show(WindowId::frm_SubjectData);
    close();
}

void frm_ExperimentalSettings_ToL::mQuickDefaults_Click() {
    if (Initialize()) cmd_OK_Click();
}

void frm_ExperimentalSettings_ToL::mSkipInstructions_Click() {
    if (!Initialize() || !openFiles()) return;
    Default_Subject_Data();
    GlobalSettings& g = settings();
    g.Current_Trial = 0;
    g.Practice_Over = -1;
    windows::show(WindowId::frm_ToLV);
    close();
}
