/*
 * Builds the settings window and turns its entries into a run that can start. Initialize passes
 * the typed texts and the selected group row to the experiment setup and lets OK be pressed only
 * when they are accepted. Both ways onward open the data files before handing over: OK relies on
 * an earlier check, while the skip path checks again itself and fills in default subject data.
 */
#include "windows/frm_experimental_settings.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "base/global_settings.h"
#include "experiment/experiment_setup.h"
#include "kit/form_kit.h"
#include "kit/ui_window_kit.h"

using namespace formkit;

frm_ExperimentalSettings::frm_ExperimentalSettings(QWidget* parent)
    : SettingsForm(WindowId::frm_ExperimentalSettings, QSize(5220, 6525), parent) {
    FrameTrials = kit::frame(client, "FrameTrials", "Nr_of_Trials", 3000, 120, 2055, 735);
    txt_Nr_of_Trials = edit(FrameTrials, "txt_Nr_of_Trials", 1080, 240, 795);
    frameGroup = kit::frame(client, "frameGroup", "Group", 120, 900, 4935, 1815);
    listGroup = new QListWidget(frameGroup);
    listGroup->setObjectName("listGroup");
    listGroup->setSelectionMode(QAbstractItemView::SingleSelection);
    place(listGroup, 240, 360, 4455, 1260);

    addFeedbackAndInitialize(QRect(1680, 2880, 3435, 975), QPoint(240, 3120));
    lbl_Towers = wrappedLabel(client, "lbl_Towers");
    lbl_Towers->setFont(namedFont("Verdana", 8.25));
    place(lbl_Towers, 240, 4080, 4875, 1575);
    addOk(QPoint(1995, 5880));
    finish();
    Form_Load();
}

void frm_ExperimentalSettings::Form_Load() {
    txt_Nr_of_Trials->setText("6");
    for (const char* entry : GroupEntries) listGroup->addItem(entry);
    // Rows count from 0, so this selects the second entry; the list has to be filled first.
    listGroup->setCurrentRow(1);
}

bool frm_ExperimentalSettings::Initialize() {
    // The leading :: reaches the global function; without it the name would find this method,
    // which takes no arguments.
    const InitializeOutcome o =
        ::Initialize({txt_ID->text().toStdString(), txt_Nr_of_Trials->text().toStdString(), listGroup->currentRow()});
    showDataFolder(this, lbl_DataFolder, settings().Output_Folder);
    if (o.feedbackSet) lbl_Feedback->setText(QString::fromStdString(o.feedback));
    if (o.ok) lbl_Towers->setText(QString::fromStdString(o.listing));
    // Settings that failed their check must not start a run with what they left behind.
    cmd_OK->setEnabled(o.ok);
    if (!o.ok) refuse(o.message, o.focus);
    return o.ok;
}

std::string frm_ExperimentalSettings::openDataFiles() {
    Size_Summary_Arrays();
    return Open_Data_Files();
}

void frm_ExperimentalSettings::cmd_OK_Click() {
    if (openFiles()) handOver(WindowId::frm_SubjectData);
}

void frm_ExperimentalSettings::mSkipInstructions_Click() {
    // The fifth entry is selected first because Initialize reads the current row. The || stops at
    // the first failure, so refused entries open no files.
    listGroup->setCurrentRow(4);
    if (!Initialize() || !openFiles()) return;
    Default_Subject_Data();
    Skip_To_Trials();
    handOver(WindowId::frm_ToH);
}
