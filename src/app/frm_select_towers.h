#pragma once
// The start menu: the first window of the program and the one every other window returns
// to. Its decisions are the start-menu model's (experiment/start_menu.h); the window
// forwards its clicks there, shows the model's texts and opens the windows it asks for.
#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>

#include "experiment/start_menu.h"

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frm_SelectTowers : public QMainWindow {
    Q_OBJECT
public:
    explicit frm_SelectTowers(QWidget* parent = nullptr);
    ~frm_SelectTowers() override;

private:
    void buildControls();
    void buildMenus();

    // Runs a command of the model, then shows the chosen option and the two texts.
    void run(const std::function<void(StartMenu&)>& command);
    void showFeedback(const QString& text);

    // The model opens and closes the program's windows and this one through the registry.
    std::unique_ptr<StartMenuHost> host_;
    std::unique_ptr<StartMenu> menu_;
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
