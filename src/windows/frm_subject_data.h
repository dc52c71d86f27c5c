#pragma once
// The questionnaire: age, gender, occupation, field of study and years in it. OK checks
// the answers, stores them, writes them into the subject's macro line and opens the
// instructions.
#include <QMainWindow>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frm_SubjectData : public QMainWindow {
    Q_OBJECT
public:
    explicit frm_SubjectData(QWidget* parent = nullptr);

    void cmdOK_Click();
    void mQuickDefaults_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Go_To_Instructions();

    QLabel* Label3;
    QGroupBox* frmAge;
    QComboBox* comboAge;
    QLabel* Label1;
    QGroupBox* frmSex;
    QRadioButton* optSex[2];
    QGroupBox* frmOccupation;
    QComboBox* comboOccupation;
    QComboBox* comboField;
    QLabel* Label2;
    QComboBox* comboYear;
    QPushButton* cmdOK;
};
