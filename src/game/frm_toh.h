#pragma once
// The Hanoi window: builds its controls and menu from its tables, forwards every input
// to its game and shows what the game holds.
#include <QHash>
#include <QKeySequence>
#include <QSet>
#include <QMainWindow>
#include <QTimer>
#include <initializer_list>
#include <memory>

#include "game/hanoi_game.h"

class QAction;
class QLabel;
class QMenu;

class PuzzleArea;

class frm_ToH : public QMainWindow, public GameHost {
    Q_OBJECT
public:
    explicit frm_ToH(QWidget* parent = nullptr);
    ~frm_ToH() override;

    HanoiGame& game() { return game_; }
    // Reads a state text into the position and redraws (used by the twin window).
    void Restore_State(const std::string& text);
    // Hands the position and options over, then opens a fresh twin in place of any open one.
    void Open_Twin();
    // A twin's position arrives ("S&ynchronize"); false when it was refused.
    bool Take_Twin_State(const std::string& text);
    // Copies what the game holds onto the widgets.
    void sync();
    void repaintNow() override;
    void pause(double seconds) override;

    QAction* action(const QString& name) const { return actions_.value(name); }

    // Runs a game command, then shows its outcome.
    template <class F>
    void run(F&& f) {
        ++busy_;
        f();
        --busy_;
        sync();
    }

    // Window commands
    void mMouseOnly_Click();
    void mMouseAndSyntax_Click();
    void mViewAll_Click();
    void mToggleBackground_Click();
    void cmdEnableObjects_Click();
    void cmdDisableObjects_Click();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void buildRegions();
    void buildPuzzleArea();
    void buildSyntaxAlternatives();
    void buildMenu();
    void applyMenuVisibility();
    void fitScoreFont(QLabel* score);
    void cropBelow(std::initializer_list<const char*> lastRow);

    HanoiGame game_;
    QWidget* central_ = nullptr;
    PuzzleArea* puzzle_ = nullptr;
    QHash<QString, QWidget*> widgets_;
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
    QSet<QKeySequence> shortcuts_;
    QTimer Timer1;
    GameView shown_;
    bool loaded_ = false;
    int busy_ = 0;  // a command is running; a message box inside it must not let the clock tick into it
};
