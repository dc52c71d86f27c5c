#pragma once
// The backdrop of an experiment: covers the whole screen in the desktop colour, so the
// subject sees nothing but the experiment's windows, which always stay in front of it.
// It has no frame, menu or keys of its own, so it never stays behind alone: when the last
// other window closes it closes too, and with it the program ends.
// Opening a full-screen window costs a screen-sized picture buffer each time, so the program
// keeps one backdrop: closing hides it, and the next opening shows the same one again.
#include <QWidget>

class frm_Background : public QWidget {
    Q_OBJECT
public:
    explicit frm_Background(QWidget* parent = nullptr);
    // The program's backdrop, made on first use and kept until the application ends.
    static frm_Background* shared();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeWhenAlone();
    bool checkPending_ = false;
};
