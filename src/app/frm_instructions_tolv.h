#pragma once
// The rules of the London and Veldmoor puzzles, opened from the London/Veldmoor window.
#include "app/rules_dialog.h"

class frm_Instructions_ToLV : public RulesDialog {
    Q_OBJECT
public:
    explicit frm_Instructions_ToLV(QWidget* parent = nullptr);
};
