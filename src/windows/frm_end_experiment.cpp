/*
 * Runs the closing window of an experiment: it shows the debriefing, asks one free question and
 * offers the results and path pictures. The constructor ends with Form_Load, which also writes the
 * closing records and summaries, so merely creating the window writes files. The question's frame
 * lies over the other controls until the answer is saved, or is hidden from the start for device
 * group 1. Whether that frame is hidden also decides if closing needs a confirmation. Failures
 * while loading are collected into one message instead of stopping the load.
 */
#include "windows/frm_end_experiment.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>

#include "base/file_reader.h"
#include "base/global_settings.h"
#include "base/platform.h"
#include "base/sound_switch.h"
#include "experiment/experiment_end.h"
#include "experiment/experiment_files.h"
#include "experiment/experiment_records.h"
#include "experiment/experiment_setup.h"
#include "experiment/path_picture.h"
#include "experiment/planning_files.h"
#include "experiment/planning_records.h"
#include "kit/ui_form_close.h"
#include "kit/form_kit.h"
#include "kit/windows.h"

using namespace formkit;

namespace {

// Line ends become the single "\n" that Qt's text widgets use; cmdFinished_Click converts the
// other way.
QString shown(const std::string& text) { return QString::fromStdString(text).replace("\r\n", "\n"); }

}  // namespace

frm_EndExperiment::frm_EndExperiment(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(windowName(WindowId::frm_EndExperiment));
    setWindowTitle("The end");
    setFont(namedFont("Verdana", 9.75));
    // It may grow, but not shrink below its controls (Restart, Exit, Finished).
    // The line saying where the data went lies below the buttons and the free question.
    setMinimumSize(px(9810), px(9255));
    resize(px(9810), px(9255));

    txtDebriefing = new QTextEdit(this);
    txtDebriefing->setObjectName("txtDebriefing");
    txtDebriefing->setReadOnly(true);
    // Pasted or dropped text loses its formatting; the box takes plain text only.
    txtDebriefing->setAcceptRichText(false);
    place(txtDebriefing, 360, 360, 9015, 5535);
    Label2 = new QLabel("THE END", this);
    Label2->setObjectName("Label2");
    Label2->setFont(namedFont("Verdana", 9.75, true));
    placeAt(Label2, 4448, 6000);
    Label2->adjustSize();
    FrameFeedback = new QGroupBox("Feedback", this);
    FrameFeedback->setObjectName("FrameFeedback");
    place(FrameFeedback, 360, 6360, 9015, 1815);
    cmdShowData = button(FrameFeedback, "cmdShowData", "&Show Data", 120, 720, 1215, 495);
    connect(cmdShowData, &QPushButton::clicked, this, [this] { cmdShowData_Click(); });
    cmdShowPaths = button(FrameFeedback, "cmdShowPaths", "Show &Paths", 120, 1260, 1215, 495);
    connect(cmdShowPaths, &QPushButton::clicked, this, [this] { cmdShowPaths_Click(); });
    // The results of a long run (experiment 2 has a line per problem) scroll in the frame.
    auto* scrollData = new QScrollArea(FrameFeedback);
    scrollData->setObjectName("scrollData");
    scrollData->setFrameShape(QFrame::NoFrame);
    scrollData->setBackgroundRole(QPalette::Window);
    // Fills the frame to the right of the buttons and leaves 60 at the right and bottom edges:
    // 7395 wide and 1515 high.
    place(scrollData, 1560, 240, 9015 - 1560 - 60, 1815 - 240 - 60);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    lblData = new QLabel;
    lblData->setObjectName("lblData");
    lblData->setFont(namedFont("Verdana", 8.25));
    scrollData->setWidget(lblData);
    cmdRestart = button(this, "cmdRestart", "&Restart", 3638, 8280, 1215, 495);
    connect(cmdRestart, &QPushButton::clicked, this, [this] { cmdRestart_Click(); });
    cmdExit = button(this, "cmdExit", "E&xit", 4958, 8280, 1215, 495);
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });

    lbl_DataFolder = new QLabel(this);
    lbl_DataFolder->setObjectName("lbl_DataFolder");
    lbl_DataFolder->setFont(namedFont("Verdana", 8.25));
    // Lets the experimenter select and copy the folder.
    lbl_DataFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    place(lbl_DataFolder, 360, 8910, 9015, 255);

    // The free question covers everything else until it is answered.
    frameFreeAnswer = new QGroupBox(this);
    frameFreeAnswer->setObjectName("frameFreeAnswer");
    frameFreeAnswer->setAutoFillBackground(true);
    // Reaches down to 8880, past the buttons that end at 8280 + 495 = 8775, but stops short of the
    // folder line at 8910, which stays readable during the question.
    place(frameFreeAnswer, 240, 0, 9255, 8880);
    lblTitle = new QLabel(frameFreeAnswer);
    lblTitle->setObjectName("lblTitle");
    lblTitle->setFont(namedFont("Verdana", 9.75, true));
    setTextColor(lblTitle, DarkRed);
    placeAt(lblTitle, 360, 360);
    lblQuestion = wrappedLabel(frameFreeAnswer, "lblQuestion");
    place(lblQuestion, 360, 720, 7770, 960);
    txtFreeAnswer = new QTextEdit(frameFreeAnswer);
    txtFreeAnswer->setObjectName("txtFreeAnswer");
    txtFreeAnswer->setAcceptRichText(false);
    txtFreeAnswer->setTextColor(DarkBlue);
    QPalette blue = txtFreeAnswer->palette();
    // The palette colours text that carries no colour of its own, next to the colour set for typed
    // text above.
    blue.setColor(QPalette::Text, DarkBlue);
    txtFreeAnswer->setPalette(blue);
    place(txtFreeAnswer, 360, 1680, 8535, 5655);
    cmdFinished = button(frameFreeAnswer, "cmdFinished", "&Finished", 4200, 7680, 1215, 495);
    connect(cmdFinished, &QPushButton::clicked, this, [this] { cmdFinished_Click(); });
    // Keeps the question above its sibling controls whatever order they were created in.
    frameFreeAnswer->raise();

    pressOnEnter(this);
    centreOnScreen(this);
    // Runs after all controls exist, since it fills or hides many of them.
    Form_Load();
}

// Everything but the free answer is written while the form loads; only an answer not yet
// saved would be lost.
void frm_EndExperiment::closeEvent(QCloseEvent* event) {
    // isHidden() is true only after an explicit hide, so it tells an answered or skipped question
    // from one still open. When it is true the confirmation is not evaluated at all.
    if (frameFreeAnswer->isHidden() ||
        formclose::allowed(event, "Your answer has not been saved yet.\r\nDo you want to close this window anyway?"))
        QWidget::closeEvent(event);
}

void frm_EndExperiment::Form_Load() {
    const GlobalSettings& g = settings();
    lblTitle->setText("One last question...");
    lblTitle->adjustSize();
    lblQuestion->setText("Do you feel that you could use the 'exploration mode' to your benefit? "
                         " If so, why?  If not, why not?  Please describe your strategies in a few sentences:");
    // closeEvent then treats the question as settled and does not ask about an unsaved answer.
    if (g.Group_Device == 1) frameFreeAnswer->hide();
    txtFreeAnswer->setPlainText("I found that...");
    txtDebriefing->clear();
    lblData->clear();
    showDataFolder(this, lbl_DataFolder, g.Output_Folder);

    std::string problems;
    // Folder and file name are joined as they are, so Input_Folder has to end with a separator.
    const std::string debriefing = g.Input_Folder + (g.Experiment == 2 ? "ToL_debriefing.txt" : "debriefing.txt");
    std::string readError;
    // A missing debriefing leaves the box empty and is reported later; the records below are still
    // written.
    if (const auto text = readTextFile(debriefing, &readError)) txtDebriefing->setPlainText(shown(*text));
    else problems = "The debriefing text cannot be shown:\r\n" + readError;

    // Both writers return a text that is empty on success, so they run one after the other and a
    // failure in the first does not keep the second from running.
    const std::string closing = writeClosingRecords();
    const std::string summaries = g.Experiment == 2 ? planning::Write_Summaries() : Write_Summaries();
    std::string pictures;
    for (const std::string& f : pathpicture::failed()) pictures += (pictures.empty() ? "" : "\r\n") + f;
    std::string lost;
    // The cast gives all three pointers the same type, which the braced list needs. Empty parts
    // are skipped: with only summaries and pictures filled, lost holds those two joined by one
    // line break.
    for (const std::string* part : {&closing, &summaries, static_cast<const std::string*>(&pictures)})
        if (!part->empty()) lost += (lost.empty() ? "" : "\r\n") + *part;
    if (!lost.empty()) {
        // A blank line separates the lost records from a debriefing problem, if there was one.
        problems += (problems.empty() ? "" : "\r\n\r\n");
        problems += "Some records could not be written. The files affected:\r\n" + lost;
    }
    // Played before the message, because the message box waits for its OK.
    playIfSoundsOn("tada.wav");
    // Nothing goes wrong unseen: the experimenter is told here, at the end of the run.
    if (!problems.empty()) platform::dialogs().message(problems);
}

void frm_EndExperiment::cmdFinished_Click() {
    // Qt gives line breaks as "\n"; the saved answer uses "\r\n".
    const std::string answer = txtFreeAnswer->toPlainText().replace("\n", "\r\n").toStdString();
    const std::string error = writeFreeAnswer(answer);
    if (!error.empty()) {
        // The answer stays on screen, so it can be copied or tried again.
        platform::dialogs().message("The free answer could not be saved:\r\n" + error);
        return;
    }
    // Uncovers the debriefing and the buttons, and lets the window close without a question from
    // now on.
    frameFreeAnswer->hide();
    playIfSoundsOn("tada.wav");
}

void frm_EndExperiment::cmdShowData_Click() {
    // The text is fetched at each press, from the records of the experiment that was run.
    lblData->setText(shown(settings().Experiment == 2 ? planrec::dataText() : exprec::dataText()));
    // The scroll area does not resize its widget, so without this the label would keep its old
    // size and cut off longer results.
    lblData->adjustSize();
}

void frm_EndExperiment::cmdShowPaths_Click() {
    const std::vector<std::string>& files = pathpicture::written();
    if (files.empty()) {
        platform::dialogs().message("No path pictures were written in this run.");
        return;
    }
    // Pressing the button again replaces the earlier picture window rather than adding another.
    delete pathPictures;
    pathPictures = new QWidget(this, Qt::Window);
    pathPictures->setObjectName("frm_PathPictures");
    pathPictures->setWindowTitle("Solution paths");
    auto* strip = new QWidget;
    auto* row = new QHBoxLayout(strip);
    // Numbers the pictures from 0 and afterwards holds their count for the window width.
    int k = 0;
    for (const std::string& file : files) {
        auto* picture = new QLabel(strip);
        picture->setObjectName(QString("picPath(%1)").arg(k++));
        // Scaled to 400 pixels wide with the proportions kept. A file that cannot be loaded leaves
        // an empty label, whose tool tip still names it.
        picture->setPixmap(QPixmap(QString::fromStdString(file)).scaledToWidth(400, Qt::SmoothTransformation));
        picture->setToolTip(QString::fromStdString(file));
        row->addWidget(picture);
    }
    auto* scroll = new QScrollArea(pathPictures);
    // Follows the loop because the scroll area sizes the strip by its contents at this point; it
    // also takes ownership of the strip.
    scroll->setWidget(strip);
    auto* layout = new QVBoxLayout(pathPictures);
    layout->addWidget(scroll);
    // Allows 420 per picture plus 40: one picture gives 460, two give 880, and further ones are
    // reached by scrolling.
    pathPictures->resize(std::min(2 * 420 + 40, 420 * k + 40), 480);
    pathPictures->show();
}

void frm_EndExperiment::cmdRestart_Click() {
    windows::close(WindowId::frm_Background);
    // Opened before this window closes, because the program quits when its last window is gone.
    windows::show(WindowId::frm_SelectTowers);
    close();
}

void frm_EndExperiment::cmdExit_Click() {
    windows::close(WindowId::frm_Background);
    playIfSoundsOn("fade.wav");
    // Closed before the window, since closing the last window can end the program.
    experimentFiles().close();
    close();
}
