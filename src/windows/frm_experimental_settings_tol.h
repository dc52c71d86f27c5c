#pragma once
// The first window of experiment 2: subject number, problem file, practice problem,
// order, move and time limits and attempts. Initialize reads and checks the problem file
// and lists the trials in their order; Ok opens the data files and hands over to the
// questionnaire. The options used last are offered again at the next start.
#include <QMainWindow>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

class frm_ExperimentalSettings_ToL : public QMainWindow {
    Q_OBJECT
public:
    explicit frm_ExperimentalSettings_ToL(QWidget* parent = nullptr);

    void cmd_Initialize_Click();
    void cmd_OK_Click();
    void cmdBrowse_Click();
    void mQuickDefaults_Click();
    void mSkipInstructions_Click();

private:
    void Form_Load();
    bool Initialize();
    bool openFiles();

    QLineEdit* txt_ID;
    QLineEdit* txtProblemFile;
    QPushButton* cmdBrowse;
    QLineEdit* txtPractice;
    QRadioButton* optFileOrder;
    QRadioButton* optShuffled;
    QCheckBox* chkMoveLimit;
    QLineEdit* txtMoveExtra;
    QLineEdit* txtTimeLimit;
    QComboBox* comboAttempts;
    QLabel* lbl_Feedback;
    QPushButton* cmd_Initialize;
    QTextEdit* txtTrials;
    QPushButton* cmd_OK;
    QLabel* lbl_DataFolder;  // in the status bar: where the data of this run go
};
