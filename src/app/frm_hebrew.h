#pragma once
// The Babel joke dialog: a line in a script nobody can read and a button of symbols.
#include <QWidget>

class QLabel;
class QPushButton;

class frm_Hebrew : public QWidget {
    Q_OBJECT
public:
    explicit frm_Hebrew(QWidget* parent = nullptr);

private:
    void Form_Load();
    void cmdOK_Click();

    QLabel* imageHebrew;
    QPushButton* cmdOK;
};
