#pragma once
// The first window of experiment 2: subject number, problem file, practice problem,
// order, move and time limits and attempts. Initialize reads and checks the problem file
// and lists the trials in their order; Ok opens the data files and hands over to the
// questionnaire. The options used last are offered again at the next start.
#include "kit/settings_form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

class frm_ExperimentalSettings_ToL : public SettingsForm {
    Q_OBJECT
public:
    explicit frm_ExperimentalSettings_ToL(QWidget* parent = nullptr);

    void cmd_OK_Click() override;
    void cmdBrowse_Click();
    void mSkipInstructions_Click() override;

private:
    void Form_Load();
    bool Initialize() override;
    std::string openDataFiles() override;

    QLineEdit* txtProblemFile;
    QPushButton* cmdBrowse;
    QLineEdit* txtPractice;
    QRadioButton* optFileOrder;
    QRadioButton* optShuffled;
    QCheckBox* chkMoveLimit;
    QLineEdit* txtMoveExtra;
    QLineEdit* txtTimeLimit;
    QComboBox* comboAttempts;
    QTextEdit* txtTrials;
};
