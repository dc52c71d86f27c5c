#pragma once
// The exit dialog: the last window of a normal end. Continue goes back to the start
// menu; Exit (also Enter and Esc) closes it, and with no window left the program ends.
#include <QWidget>

#include "app/version_info.h"

class QPushButton;

class frm_Exit : public QWidget {
    Q_OBJECT
public:
    explicit frm_Exit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void cmdContinue_Click();
    void cmdExit_Click();

    version::Block versionBlock;
    QPushButton* cmdContinue;
    QPushButton* cmdExit;
};
