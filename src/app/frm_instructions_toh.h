#pragma once
// The rules of the Hanoi puzzle, opened from the Hanoi window.
#include "app/rules_dialog.h"

class frm_Instructions_ToH : public RulesDialog {
    Q_OBJECT
public:
    explicit frm_Instructions_ToH(QWidget* parent = nullptr);
};
