#pragma once
// Menus of the experiment forms: named menus and items with their shortcuts.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <functional>

namespace formmenu {

inline QMenu* menu(QWidget* owner, const char* name, const char* caption) {
    QMenu* m = nullptr;
    if (auto* bar = qobject_cast<QMenuBar*>(owner)) m = bar->addMenu(caption);
    else m = static_cast<QMenu*>(owner)->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
}

inline QAction* item(QWidget* owner, const char* name, const char* caption, const QKeySequence& key,
                     std::function<void()> click) {
    auto* a = new QAction(caption, owner);
    a->setObjectName(name);
    a->setShortcut(key);
    // A held key must not repeat a form's command into the window it opens: the start
    // menu, the settings and the questionnaire all use Ctrl+Q.
    a->setAutoRepeat(false);
    owner->addAction(a);
    QObject::connect(a, &QAction::triggered, owner, [click] { click(); });
    return a;
}

}  // namespace formmenu
