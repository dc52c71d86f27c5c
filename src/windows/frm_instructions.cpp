/*
 * Shows the instruction text that fits the state of the run and then opens the game window.
 * Form_Load picks the text from the experiment number, Practice_Over and the group settings;
 * Practice_Over is 0 before practice and -1 before the main trials, and Open_Game reads the same
 * value to prepare the game. The reader has to press OK before ">>" becomes usable, while the
 * menu's quit item does both steps at once. The menu can also load each of the four numbered texts
 * without changing the state of the run.
 */
#include "windows/frm_instructions.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "base/file_reader.h"
#include "base/global_settings.h"
#include "base/platform.h"
#include "base/sound_switch.h"
#include "kit/ui_form_close.h"
#include "kit/ui_form_menu.h"
#include "kit/form_kit.h"
#include "kit/windows.h"
#include "london/planning_setup.h"

using namespace formkit;

// The empty first entry lets the instruction numbers 1 to 4 serve directly as indexes.
const char* const frm_Instructions::InstructionFiles[5] = {"", "ToH_pragmatic_only.txt", "ToH_pragmatic_epistemic.txt",
                                                           "ToH_minimize_each_trial.txt",
                                                           "ToH_minimize_last_3_trials.txt"};

frm_Instructions::frm_Instructions(QWidget* parent) : QMainWindow(parent) {
    setObjectName(windowName(WindowId::frm_Instructions));
    setWindowTitle("Instructions");
    setFont(namedFont("Verdana", 9.75));
    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setMinimumSize(px(10830), px(10260));
    setCentralWidget(client);

    lblTitle = new QLabel(client);
    lblTitle->setObjectName("lblTitle");
    lblTitle->setFont(namedFont("Verdana", 9.75, true));
    placeAt(lblTitle, 360, 240);
    lblCurrentInstructionFile = new QLabel(client);
    lblCurrentInstructionFile->setObjectName("lblCurrentInstructionFile");
    lblCurrentInstructionFile->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColor(lblCurrentInstructionFile, DarkRed);
    placeAt(lblCurrentInstructionFile, 8160, 240);
    txtInstruction = new QTextEdit(client);
    txtInstruction->setObjectName("txtInstruction");
    txtInstruction->setReadOnly(true);
    txtInstruction->setAcceptRichText(false);
    txtInstruction->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    place(txtInstruction, 308, 600, 10215, 8655);
    cmdOK = button(client, "cmdOK", "&OK", 4928, 9480, 975, 495);
    cmdOK->setFont(namedFont("Verdana", 9.75, true));
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    cmdNext = button(client, "cmdNext", ">>", 9600, 9480, 945, 405);
    cmdNext->setFont(namedFont("MS Sans Serif", 9.75, true));
    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });

    QMenu* mExperiment = formmenu::menu(menuBar(), "mExperiment", "&Experiment");
    QMenu* mLoadInstruction = formmenu::menu(mExperiment, "mLoadInstruction", "&Load instruction");
    for (int k = 1; k <= 4; ++k) {
        const QByteArray name = "mInstruction" + QByteArray::number(k);
        const QByteArray caption = "Instruction &" + QByteArray::number(k);
        // k is captured by value because the action runs long after the loop has ended; each item
        // keeps its own number.
        formmenu::item(mLoadInstruction, name.constData(), caption.constData(), QKeySequence(QString("F%1").arg(k)),
                       [this, k] { Load_Instruction(k); });
    }
    formmenu::item(mExperiment, "mQuitForm", "&Quit form", QKeySequence("Ctrl+Q"), [this] { mQuitForm_Click(); });

    // The menu bar takes its height from the window, so it is added to leave the client area its
    // full 10260.
    resize(px(10830), px(10260) + menuBar()->sizeHint().height());
    // OK hands the focus on (">>" in the instructions): Enter goes on as Space does.
    pressOnEnter(this);
    centreOnScreen(this);
    Form_Load();
}

// The close() at the end of Open_Game passes through here too, so formclose::allowed has a say in
// that as well as in a close by the user.
void frm_Instructions::closeEvent(QCloseEvent* event) {
    if (formclose::allowed(event)) QMainWindow::closeEvent(event);
}

void frm_Instructions::Form_Load() {
    const GlobalSettings& g = settings();
    txtInstruction->clear();
    lblCurrentInstructionFile->hide();
    lblTitle->setText("Please read the following instructions carefully:");
    lblTitle->adjustSize();
    cmdNext->setEnabled(false);
    if (g.Experiment == 2) {
        // A London/Veldmoor problem set: its own texts, and the limits the run has set.
        if (g.Practice_Over == 0 || g.Practice_Over == -1)
            Load_Instruction_File(g.Practice_Over == 0 ? PracticeInstructionToL : InstructionToL, planning::limitsText());
    } else if (g.Practice_Over == 0) {
        // The device groups 1 and 2 use texts 1 and 2. With another value nothing is loaded and
        // the text box stays empty.
        if (g.Group_Device == 1 || g.Group_Device == 2) Load_Instruction(g.Group_Device);
    } else if (g.Practice_Over == -1) {
        // The instruction groups follow the two device texts: group 1 gives text 3, and group 2
        // gives text 4.
        if (g.Group_Instruction == 1 || g.Group_Instruction == 2) Load_Instruction(2 + g.Group_Instruction);
    }
    playIfSoundsOn("goin.wav");
}

void frm_Instructions::Load_Instruction(int n) {
    // The table has five entries, so 5 or a negative number would read outside it; 0 would name no
    // file.
    if (n < 1 || n > 4) return;
    Load_Instruction_File(InstructionFiles[n]);
}

void frm_Instructions::Load_Instruction_File(const char* name, const std::string& after) {
    txtInstruction->clear();
    const std::string path = settings().Input_Folder + name;
    std::string error;
    if (const auto text = readTextFile(path, &error)) {
        // The addition is joined on before the line ends are converted, so its own \r\n are
        // converted too. If the file cannot be read, the addition is not shown either.
        txtInstruction->setPlainText(QString::fromStdString(*text + after).replace("\r\n", "\n"));
    } else {
        // The subject can still go on; the experimenter learns which file is missing.
        platform::dialogs().message("The instruction text cannot be shown:\r\n" + error);
    }
    if (runMode(settings().Running_mode) == RunMode::Test) {
        lblCurrentInstructionFile->setText(QString::fromStdString(path));
        // The label takes the width of the new path first, since the move below subtracts that
        // width from the fixed right edge at 8160 + 2415 = 10575. A path too long for this starts
        // at 0 instead of running out of the window on the left.
        lblCurrentInstructionFile->adjustSize();
        // Right-aligned: the label grows to the left of its right edge.
        lblCurrentInstructionFile->move(std::max(0, px(8160 + 2415) - lblCurrentInstructionFile->width()),
                                        lblCurrentInstructionFile->y());
        lblCurrentInstructionFile->show();
    }
    playIfSoundsOn("startmodern.wav");
}

void frm_Instructions::cmdOK_Click() {
    cmdNext->show();
    cmdNext->setEnabled(true);
    cmdNext->setFocus();
}

// Same as OK followed by ">>", so the confirmation step is not needed from the menu.
void frm_Instructions::mQuitForm_Click() {
    cmdOK_Click();
    Open_Game();
}

void frm_Instructions::Open_Game() {
    GlobalSettings& g = settings();
    // In any other state there is no game to open, and the window stays as it is.
    if (g.Practice_Over != 0 && g.Practice_Over != -1) return;
    const bool london = g.Experiment == 2;
    // Experiment 1 practises on 2 discs and runs its trials on 5; a problem brings its own.
    if (!london) g.nr_discs = std::to_string(g.Practice_Over == 0 ? 2 : 5);
    // The game window is shown before this one closes, because Qt by default ends the application
    // when its last visible window is closed.
    windows::show(london ? WindowId::frm_ToLV : WindowId::frm_ToH);
    close();
}
