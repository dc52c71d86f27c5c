// Showing what the game holds on the Hanoi window's widgets.
#include "game/frm_toh.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QThread>

#include "game/ui_window_kit.h"
#include "base/global_settings.h"
#include "base/platform.h"
#include "shell/windows.h"

using kit::px;
using kit::q;
using kit::indexed;

// The score keeps its large font; a long text such as the final score is shrunk until
// it fits its place instead of being cut off.
void frm_ToH::fitScoreFont(QLabel* score) {
    // Starts from the full size each time, so a short text after a long one grows back. The size
    // falls by one point while it is above 9, from 26.25 down to 9.25 and then 8.25, where it
    // stops even if the text is still too wide.
    QFont f = kit::font("Comic Sans MS", 26.25, true);
    while (f.pointSizeF() > 9 && QFontMetrics(f).horizontalAdvance(score->text()) > score->width())
        f.setPointSizeF(f.pointSizeF() - 1);
    score->setFont(f);
}

// Compares the game's view with shown_, the record of what was last put on the widgets, and
// rewrites texts, pictures and tags where the two differ. Enabled and visible switches are handed
// over on each call.
void frm_ToH::sync() {
    GameView& v = game_.view;
    for (const auto& [name, text] : v.text) {
        // try_emplace has already stored a new name's text, so `first` is what tells a text never
        // shown from an unchanged one. Skipping unchanged texts also spares an edit box its
        // cursor, which setText moves to the end.
        auto [shown, first] = shown_.text.try_emplace(name, text);
        if (!first && shown->second == text) continue;
        shown->second = text;
        if (name == "Caption") {
            setWindowTitle(q(text));
            continue;
        }
        QWidget* w = widgets_.value(q(name));
        if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(q(text));
            if (name == "lblScore") fitScoreFont(l);
        }
        else if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(q(text));
        else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(q(text));
    }
    for (const auto& [name, on] : v.enabled) {
        if (QWidget* w = widgets_.value(q(name))) w->setEnabled(on);
        else if (QAction* a = actions_.value(q(name))) a->setEnabled(on);
    }
    for (const auto& [name, on] : v.checked) {
        if (auto* b = qobject_cast<QAbstractButton*>(widgets_.value(q(name)))) {
            if (b->isChecked() != on) {
                // setChecked emits toggled, which would pass for a user's click. The former
                // blocking state is put back, so a block set further out survives.
                const bool blocked = b->blockSignals(true);
                b->setChecked(on);
                b->blockSignals(blocked);
            }
        }
    }
    for (const auto& [name, on] : v.visible) {
        if (QWidget* w = widgets_.value(q(name))) w->setVisible(on);
    }
    applyMenuVisibility();
    // Compares by path alone: a label resized later keeps its picture until the path changes.
    auto showPicture = [](QLabel* l, const std::string& path, std::string& shownPath) {
        if (shownPath == path) return;
        shownPath = path;
        if (path.empty()) l->clear();
        else l->setPixmap(formkit::mediaPicture(path, l->size()));
    };
    // Slots are numbered from 1 across the towers, bottom up: with 10 slots per tower, 11 is the
    // lowest of tower 2.
    for (size_t s = 1; s < v.DiscSpace.size(); ++s) {
        auto* slot = static_cast<QLabel*>(widgets_.value(indexed("DiscSpace", static_cast<int>(s))));
        showPicture(slot, v.DiscSpace[s].picture, shown_.DiscSpace[s].picture);
        if (shown_.DiscSpace[s].tag != v.DiscSpace[s].tag) {
            shown_.DiscSpace[s].tag = v.DiscSpace[s].tag;
            slot->setProperty("tag", q(v.DiscSpace[s].tag));
        }
    }
    for (int t = 1; t <= 3; ++t) {
        showPicture(static_cast<QLabel*>(widgets_.value(indexed("HoverDisc", t))), v.HoverDisc[t], shown_.HoverDisc[t]);
        showPicture(static_cast<QLabel*>(widgets_.value(indexed("Pole", t))), v.Pole[t], shown_.Pole[t]);
        showPicture(static_cast<QLabel*>(widgets_.value(indexed("PicTower", t))), v.TowerBackground[t],
                    shown_.TowerBackground[t]);
        // Tower objects disabled: their mouse input goes to the puzzle area beneath.
        widgets_.value(indexed("PicTower", t))->setAttribute(Qt::WA_TransparentForMouseEvents, !game_.objectsEnabled);
        widgets_.value(indexed("lbl_zone", t))->setAttribute(Qt::WA_TransparentForMouseEvents, !game_.objectsEnabled);
    }
    showPicture(static_cast<QLabel*>(widgets_.value("Platform")), v.Platform, shown_.Platform);
    if (auto* speed = static_cast<QScrollBar*>(widgets_.value("ScrollSpeed")); speed->value() != game_.ScrollSpeed)
        speed->setValue(game_.ScrollSpeed);
    // Starting a running QTimer begins its interval again, so a start on each call could put off
    // the tick for good.
    if (game_.timerEnabled != Timer1.isActive()) {
        if (game_.timerEnabled) Timer1.start();
        else Timer1.stop();
    }
    // The focus is a request for one time; left in place, it would pull the keyboard back at each
    // later call.
    if (!v.focus.empty()) {
        if (QWidget* w = widgets_.value(q(v.focus))) w->setFocus();
        v.focus.clear();
    }
}
