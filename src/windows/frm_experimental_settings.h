#pragma once
// The first window of an experiment: subject number, number of trials and group.
// Initialize checks them and builds the tower sequences; Ok opens the data files and
// hands over to the questionnaire; the menu's Quick defaults and Skip instructions
// shorten the path for the experimenter.
#include "kit/settings_form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

class frm_ExperimentalSettings : public SettingsForm {
    Q_OBJECT
public:
    explicit frm_ExperimentalSettings(QWidget* parent = nullptr);

    void cmd_OK_Click() override;
    void mSkipInstructions_Click() override;

private:
    void Form_Load();
    bool Initialize() override;
    std::string openDataFiles() override;

    QGroupBox* FrameTrials;
    QLineEdit* txt_Nr_of_Trials;
    QGroupBox* frameGroup;
    QListWidget* listGroup;
    QLabel* lbl_Towers;
};
