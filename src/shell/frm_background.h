#pragma once
// The backdrop of an experiment: covers the whole screen in the desktop colour, so the
// subject sees nothing but the experiment's windows, which always stay in front of it.
// It has no frame, menu or keys of its own, so it never stays behind alone: when the last
// other window closes it closes too, and with it the program ends.
#include <QWidget>

class frm_Background : public QWidget {
    Q_OBJECT
public:
    explicit frm_Background(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeWhenAlone();
    bool checkPending_ = false;
};
