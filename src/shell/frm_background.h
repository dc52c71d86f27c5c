#pragma once
// The backdrop of an experiment: covers the whole screen in the desktop colour, so the
// subject sees nothing but the experiment's windows, which always stay in front of it.
#include <QWidget>

class frm_Background : public QWidget {
    Q_OBJECT
public:
    explicit frm_Background(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};
