#pragma once
// What the settings forms of the two experiments share: the window and its client area,
// the Subject ID box, the feedback line with the Initialize button, the Ok button, the
// Experiment menu (Skip instructions, Quick defaults) and the status line saying where the
// data of the run go. A form adds its own fields, checks them in Initialize, says which
// data files Ok opens and where Ok and Skip instructions lead.
#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <string>

#include "base/window_ids.h"

class QLabel;
class QLineEdit;
class QPushButton;

class SettingsForm : public QMainWindow {
    Q_OBJECT
public:
    void cmd_Initialize_Click();
    virtual void cmd_OK_Click() = 0;
    // Initialize, and Ok when the entries passed.
    void mQuickDefaults_Click();
    virtual void mSkipInstructions_Click() = 0;

protected:
    // The window `id` with a client area of `clientSize` twips and the Subject ID frame at
    // its top left; the form's own fields follow.
    SettingsForm(WindowId id, QSize clientSize, QWidget* parent);

    // A named one-line box at its place in twips (a frame is kit::frame).
    static QLineEdit* edit(QWidget* parent, const char* name, int left, int top, int width, bool rightAligned = true);

    // The feedback line at `feedback` and the Initialize button at `initialize` (twips).
    void addFeedbackAndInitialize(const QRect& feedback, QPoint initialize);
    // The Ok button at `at` (twips).
    void addOk(QPoint at);
    // After the form's own fields: the menu and the status line, the size and the place on
    // the screen, and the entries every form starts with (Subject ID 99, no feedback, Ok off
    // until Initialize passes, the data folder shown).
    void finish();

    // True when the entries passed; otherwise the form has said why.
    virtual bool Initialize() = 0;
    // Sizes the results and opens the form's data files: "" or what went wrong.
    virtual std::string openDataFiles() = 0;
    // openDataFiles; false (after the message) when a file cannot be opened or written, and
    // the window stays.
    bool openFiles();
    // Shows why the entries were refused and puts the focus on the control named `focus`
    // (none when "").
    void refuse(const std::string& message, const std::string& focus);
    // Opens `next` and closes this form.
    void handOver(WindowId next);

    QWidget* client;
    QLineEdit* txt_ID;
    QLabel* lbl_Feedback = nullptr;
    QPushButton* cmd_Initialize = nullptr;
    QPushButton* cmd_OK = nullptr;
    QLabel* lbl_DataFolder = nullptr;  // in the status bar: where the data of this run go

private:
    QSize clientSize_;  // twips
};
