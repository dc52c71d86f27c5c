// Showing what the game holds on a game window's widgets, and the hidden menus.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>

#include "kit/frm_game_window.h"
#include "kit/ui_window_kit.h"

using kit::q;

void frm_GameWindow::applyMenuVisibility() {
    // A hidden menu's items must not answer their shortcuts either.
    for (const QString& name : hideableMenus_) {
        QAction* menu = actions_.value(name);
        const bool visible = game_->view.isVisible(name.toStdString());
        if (!menu || menu->isVisible() == visible) continue;  // only a change touches the items
        menu->setVisible(visible);
        std::function<void(QMenu*)> setAll = [&](QMenu* m) {
            for (QAction* a : m->actions()) {
                a->setEnabled(visible);
                if (a->menu()) setAll(a->menu());
            }
        };
        setAll(menus_.value(name));
    }
}

// Showing the game -------------------------------------------------------------------

void frm_GameWindow::sync() {
    GameView& v = game_->view;
    // Both maps hold the same names in the same order once a name has been shown, so the
    // shown text is found by walking along instead of searching.
    auto shown = shown_.text.begin();
    for (const auto& [name, text] : v.text) {
        if (shown == shown_.text.end() || shown->first != name) {
            auto [at, first] = shown_.text.try_emplace(name, text);
            shown = at;
            if (!first && shown->second == text) {
                ++shown;
                continue;
            }
        } else if (shown->second == text) {
            ++shown;
            continue;
        }
        shown->second = text;
        ++shown;
        if (name == "Caption") {
            setWindowTitle(q(text));
            continue;
        }
        QWidget* w = widgets_.value(q(name));
        if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(q(text));
            labelShown(name, l);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setText(q(text));
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            g->setTitle(q(text));
        }
    }
    for (const auto& [name, on] : v.enabled) {
        auto [shown, first] = shown_.enabled.try_emplace(name, on);
        if (!first && shown->second == on) continue;
        shown->second = on;
        // The puzzle area turned off stops taking the mouse but keeps its colours, so the
        // discs of a look-only display stay as recognisable as in play.
        if (name == "FrameToH") puzzle_->setAttribute(Qt::WA_TransparentForMouseEvents, !on);
        else if (QWidget* w = widgets_.value(q(name))) w->setEnabled(on);
        else if (QAction* a = actions_.value(q(name))) a->setEnabled(on);
    }
    for (const auto& [name, on] : v.checked) {
        if (auto* b = qobject_cast<QAbstractButton*>(widgets_.value(q(name)))) {
            if (b->isChecked() != on) {
                const bool blocked = b->blockSignals(true);
                b->setChecked(on);
                b->blockSignals(blocked);
            }
        }
    }
    for (const auto& [name, on] : v.visible) {
        auto [shown, first] = shown_.visible.try_emplace(name, on);
        if (!first && shown->second == on) continue;
        shown->second = on;
        if (QWidget* w = widgets_.value(q(name))) w->setVisible(on);
    }
    applyMenuVisibility();
    auto showPicture = [](QLabel* l, const std::string& path, std::string& shownPath) {
        if (!l || shownPath == path) return;
        shownPath = path;
        if (path.empty()) l->clear();
        else l->setPixmap(formkit::mediaPicture(path, l->size()));
    };
    for (size_t s = 1; s < v.DiscSpace.size() && s < discSpace_.size(); ++s) {
        QLabel* slot = discSpace_[s];
        showPicture(slot, v.DiscSpace[s].picture, shown_.DiscSpace[s].picture);
        if (shown_.DiscSpace[s].tag != v.DiscSpace[s].tag) {
            shown_.DiscSpace[s].tag = v.DiscSpace[s].tag;
            slot->setProperty("tag", q(v.DiscSpace[s].tag));
        }
    }
    const bool objectsOff = !game_->objectsEnabled();
    for (int t = 1; t <= 3; ++t) {
        showPicture(hoverDisc_[t], v.HoverDisc[t], shown_.HoverDisc[t]);
        showPicture(pole_[t], v.Pole[t], shown_.Pole[t]);
        showPicture(picTower_[t], v.TowerBackground[t], shown_.TowerBackground[t]);
        // Tower objects disabled: their mouse input goes to the puzzle area beneath.
        picTower_[t]->setAttribute(Qt::WA_TransparentForMouseEvents, objectsOff);
        zone_[t]->setAttribute(Qt::WA_TransparentForMouseEvents, objectsOff && game_->traits().zonesFollowObjects);
    }
    showPicture(static_cast<QLabel*>(widgets_.value("Platform")), v.Platform, shown_.Platform);
    if (auto* speed = static_cast<QScrollBar*>(widgets_.value("ScrollSpeed")); speed && speed->value() != game_->scrollSpeed())
        speed->setValue(game_->scrollSpeed());
    if (game_->timerEnabled() != Timer1.isActive()) {
        if (game_->timerEnabled()) Timer1.start();
        else Timer1.stop();
    }
    if (!v.focus.empty()) {
        if (QWidget* w = widgets_.value(q(v.focus))) w->setFocus();
        v.focus.clear();
    }
}
