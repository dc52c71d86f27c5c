#pragma once
// The end of an experiment: while it loads it writes the closing lines, closes the data
// files and writes the summaries; subjects who had the explore mode first answer a free
// question. Show Data lists the trial results; Restart returns to the start menu.
#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;

class frm_EndExperiment : public QWidget {
    Q_OBJECT
public:
    explicit frm_EndExperiment(QWidget* parent = nullptr);

    void cmdFinished_Click();
    void cmdShowData_Click();
    // The run's path pictures, side by side in a window of their own.
    void cmdShowPaths_Click();
    void cmdRestart_Click();
    void cmdExit_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();

    QGroupBox* frameFreeAnswer;
    QLabel* lblTitle;
    QLabel* lblQuestion;
    QTextEdit* txtFreeAnswer;
    QPushButton* cmdFinished;
    QTextEdit* txtDebriefing;
    QLabel* Label2;
    QGroupBox* FrameFeedback;
    QPushButton* cmdShowData;
    QPushButton* cmdShowPaths;
    QWidget* pathPictures = nullptr;
    QLabel* lblData;
    QPushButton* cmdRestart;
    QPushButton* cmdExit;
    QLabel* lbl_DataFolder;  // under everything: where the data of this run went
};
