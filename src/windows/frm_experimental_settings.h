#pragma once
// The first window of an experiment: subject number, number of trials and group.
// Initialize checks them and builds the tower sequences; Ok opens the data files and
// hands over to the questionnaire; the menu's Quick defaults and Skip instructions
// shorten the path for the experimenter.
#include <QMainWindow>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frm_ExperimentalSettings : public QMainWindow {
    Q_OBJECT
public:
    explicit frm_ExperimentalSettings(QWidget* parent = nullptr);

    void cmd_Initialize_Click();
    void cmd_OK_Click();
    void mQuickDefaults_Click();
    void mSkipInstructions_Click();

private:
    void Form_Load();
    // True when the entries passed; otherwise its message has been shown.
    bool Initialize();
    // Sizes the summaries and opens the data files; false (after the message) when a file
    // cannot be opened or written, and the window stays.
    bool openFiles();

    QGroupBox* frameSubject;
    QLineEdit* txt_ID;
    QGroupBox* FrameTrials;
    QLineEdit* txt_Nr_of_Trials;
    QGroupBox* frameGroup;
    QListWidget* listGroup;
    QLabel* lbl_Feedback;
    QPushButton* cmd_Initialize;
    QLabel* lbl_Towers;
    QPushButton* cmd_OK;
    QLabel* lbl_DataFolder;  // in the status bar: where the data of this run go
};
