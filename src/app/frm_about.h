#pragma once
// The about dialog: program title, version, comments and notice; any character key,
// OK or a click on the picture closes it.
#include <QWidget>

#include "app/version_info.h"

class QLabel;
class QPushButton;

class frm_About : public QWidget {
    Q_OBJECT
public:
    explicit frm_About(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_KeyPress();
    void cmdOK_Click();
    void picIcon_Click();

    version::Block versionBlock;
    QPushButton* cmdOK;
    QLabel* Label5;
};
