#pragma once
// The shape both rules dialogs share: the rules in a read-only box, a goal state with its
// caption, and OK (also Enter and Esc) to close.
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QTextEdit;

class RulesDialog : public QWidget {
    Q_OBJECT
public:
    struct Look {
        const char* windowName;
        QString goalCaption;
        int goalCaptionLeft;
        QString goalPicture;      // file in media/
        int left, top, width, height;  // of the goal picture, twips
        QString rules;
    };
    explicit RulesDialog(const Look& look, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void cmdOK_Click();

    QString rules_;
    QTextEdit* txtInstructions;
    QLabel* lblGoalState;
    QLabel* Image1;
    QPushButton* cmdOK;
};
