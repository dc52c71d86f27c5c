/*
 * Collects the options of a planning run, has them checked and starts the run. Form_Load fills the
 * controls from the stored options, and Initialize sends the entries as raw text to
 * planning::Initialize, whose outcome decides whether OK is enabled and what the summary and trial
 * list show. OK and the skip path both open the data files, then reset the trial counter and the
 * practice state before the next window appears. The skip path repeats the check itself and goes
 * past both questionnaire and practice.
 */
#include "windows/frm_experimental_settings_tol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <algorithm>

#include "base/global_settings.h"
#include "experiment/experiment_setup.h"
#include "experiment/planning_files.h"
#include "experiment/planning_records.h"
#include "kit/form_kit.h"
#include "kit/ui_window_kit.h"
#include "london/planning_setup.h"

using namespace formkit;
using kit::q;

namespace {

// A long file name is shortened in its middle, so that the line of problems keeps to one
// line of the summary and the limits below it stay in view; the problem-file box above
// holds the whole path.
QString problemsOnOneLine(const QString& summary, const QLabel* label) {
    const QString name = q(planrec::problemFileName());
    const QFontMetrics metrics(label->font());
    const int width = label->contentsRect().width();
    QStringList lines = summary.split('\n');
    for (QString& line : lines) {
        if (!line.startsWith("Problems: ") || metrics.horizontalAdvance(line) <= width) continue;
        // The name gets what the rest of the line leaves: in a label 300 pixels wide with 90
        // pixels of other text, 210. The copy is needed because remove changes the string it works
        // on. If the other text alone is too wide, the room is negative and is raised to 0 below.
        const int room = width - metrics.horizontalAdvance(QString(line).remove(name));
        line.replace(name, metrics.elidedText(name, Qt::ElideMiddle, std::max(room, 0)));
    }
    return lines.join('\n');
}

}  // namespace

frm_ExperimentalSettings_ToL::frm_ExperimentalSettings_ToL(QWidget* parent)
    : SettingsForm(WindowId::frm_ExperimentalSettings_ToL, QSize(7320, 8700), parent) {
    QGroupBox* frameProblems = kit::frame(client, "frameProblems", "Problem file", 2280, 120, 4920, 735);
    txtProblemFile = edit(frameProblems, "txtProblemFile", 120, 240, 3615, false);
    cmdBrowse = button(frameProblems, "cmdBrowse", "&Browse...", 3840, 225, 975, 390);
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });

    QGroupBox* frameTrials = kit::frame(client, "frameTrials", "Trials", 120, 960, 7080, 2475);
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

    addFeedbackAndInitialize(QRect(1680, 3540, 5520, 1215), QPoint(240, 3780));
    txtTrials = new QTextEdit(client);
    txtTrials->setObjectName("txtTrials");
    txtTrials->setReadOnly(true);
    txtTrials->setAcceptRichText(false);
    txtTrials->setFont(namedFont("Verdana", 8.25));
    place(txtTrials, 240, 4860, 6960, 3000);
    addOk(QPoint(3045, 8040));
    finish();
    // Comes last because it writes into the controls created above.
    Form_Load();
}

void frm_ExperimentalSettings_ToL::Form_Load() {
    // The options used last are offered again; the subject number is entered anew.
    const PlanningOptions& o = settings().Planning;
    txtProblemFile->setText(q(o.Problem_File.empty() ? planning::defaultProblemFile() : o.Problem_File));
    txtPractice->setText(QString::number(o.Practice_Problem));
    (o.Shuffled ? optShuffled : optFileOrder)->setChecked(true);
    // A negative Move_Extra means no move limit. The field then offers 2 but is disabled; a stored
    // 0 is still a limit, with no moves beyond the minimum.
    chkMoveLimit->setChecked(o.Move_Extra >= 0);
    txtMoveExtra->setText(QString::number(o.Move_Extra >= 0 ? o.Move_Extra : 2));
    // Set directly because toggled is emitted only on a change: a new check box is already
    // unchecked, so loading "no limit" would not reach the connection and the field would stay
    // editable.
    txtMoveExtra->setEnabled(o.Move_Extra >= 0);
    txtTimeLimit->setText(QString::number(o.Time_Limit));
    // Attempts 1 to 3 are the list indexes 0 to 2. A stored value outside that range is pulled in
    // first: 0 gives index 0, and 7 gives index 2.
    comboAttempts->setCurrentIndex(std::clamp<int>(o.Attempts, 1, 3) - 1);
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
    // Set before the branch, so that a failed check also withdraws the OK that an earlier success
    // had enabled.
    cmd_OK->setEnabled(o.ok);
    if (!o.ok) {
        // The summary and listing of an earlier Initialize no longer say what Ok would start.
        lbl_Feedback->clear();
        txtTrials->clear();
        refuse(o.message, o.focus);
        return false;
    }
    showDataFolder(this, lbl_DataFolder, settings().Output_Folder);
    // The line ends are reduced to \n first, because the shortening splits the summary at \n and
    // would otherwise keep a \r at the end of the lines it measures.
    lbl_Feedback->setText(problemsOnOneLine(q(o.feedback).replace("\r\n", "\n"), lbl_Feedback));
    // mid(1) drops the first character, and the replacement has to come before it: "\r\nA" becomes
    // "\nA" and then "A", whereas cutting first would leave the \n behind.
    txtTrials->setPlainText(q(o.listing).replace("\r\n", "\n").mid(1));
    return true;
}

std::string frm_ExperimentalSettings_ToL::openDataFiles() {
    planning::Size_Results();
    return planning::Open_Data_Files();
}

void frm_ExperimentalSettings_ToL::cmdBrowse_Click() {
    const QString chosen = QFileDialog::getOpenFileName(this, "Problem file", txtProblemFile->text(),
                                                        "Problem files (*.txt);;All files (*)");
    // A cancelled dialog returns an empty string, which leaves the entry as it was. The chosen
    // file is not read here; that waits for Initialize.
    if (!chosen.isEmpty()) txtProblemFile->setText(chosen);
}

void frm_ExperimentalSettings_ToL::cmd_OK_Click() {
    if (!openFiles()) return;
    GlobalSettings& g = settings();
    g.Current_Trial = 0;
    // Without a practice problem the run begins with the main trials.
    g.Practice_Over = g.Planning.Practice_Problem > 0 ? 0 : -1;
    handOver(WindowId::frm_SubjectData);
}

void frm_ExperimentalSettings_ToL::mSkipInstructions_Click() {
    if (!Initialize() || !openFiles()) return;
    Default_Subject_Data();
    GlobalSettings& g = settings();
    g.Current_Trial = 0;
    // Set whatever practice problem was entered, so this path starts with the main trials even
    // when OK would have begun with practice.
    g.Practice_Over = -1;
    handOver(WindowId::frm_ToLV);
}
