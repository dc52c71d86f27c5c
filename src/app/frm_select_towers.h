#pragma once
// The start menu: the first window of the program and the one every other window returns
// to. It writes the global options, starts a game window in "Test" mode or experiment 1.
#include <QMainWindow>
#include <functional>
#include <string>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frm_SelectTowers : public QMainWindow {
    Q_OBJECT
public:
    explicit frm_SelectTowers(QWidget* parent = nullptr);

    // The problem reader of the London/Veldmoor side: reads the file named by
    // settings().Input_file into the problem tables, plays its own sound and answers the
    // text for lblFeedback. Until one is installed, Load input data says it is not available.
    using ProblemReader = std::function<std::string()>;
    static void setProblemReader(ProblemReader reader);

private:
    void buildControls();
    void buildMenus();

    void Form_Load();
    void optHanoi_Click();
    void optLondon_Click();
    void optVeldmoor_Click();
    void optBabel_Click();
    void cmdStart_Click();
    void cmdExit_Click();

    void mLoadInputData_Click();
    void mToH_Click();
    void mToL_Click();
    void mToV_Click();
    void mToB_Click();
    void mExit_Click();
    void mDiscNumber_Click(const char* number, const char* sound);
    void mDiscsLabels_Click();
    void mDiscsNoLabels_Click();
    void mCommonInterface_Click();
    void mDifferentInterfaces_Click();
    void mSoundsOn_Click();
    void mSoundsOff_Click();
    void mToggleRunning_Mode_Click();
    void mStartExperiment1_Click();
    void mQuick_Click();
    void mAbout_Click();

    void Start_Game();
    void Start_Experiment1();
    void Reset_Experiment_Defaults();

    // Selecting an option from code has the same effect as clicking it.
    void selectOption(QRadioButton* option);
    void feedback(const QString& text);

    QGroupBox* Frame1;
    QRadioButton* optHanoi;
    QRadioButton* optLondon;
    QRadioButton* optVeldmoor;
    QRadioButton* optBabel;
    QLabel* lblDescription;
    QLabel* lblFeedback;
    QPushButton* cmdStart;
    QPushButton* cmdExit;
};
