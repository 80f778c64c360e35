// GameMenus: the main window's menu bar, made from the command table (commandtable.h): an action
// for each command, or one for each of a list's choices, in its menu, with its keys working in
// the window.
#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <map>

#include "rules/commands.h"

class QAction;
class QMenu;
class QMenuBar;

namespace game {

class FrmKeno;

class GameMenus : public QObject {
    Q_OBJECT
public:
    // Builds the bar for `window`, which must outlive it; the caller places the bar.
    explicit GameMenus(FrmKeno& window);

    QMenuBar* bar() const { return bar_; }
    // The action of a command; for a list of choices, that of its first choice.
    QAction* action(rules::Command command) const;
    // The actions of a list's choices, in the order of the list.
    QList<QAction*> choiceActions(rules::Command command) const;

    // Enables and checks every action as the window stands: a command only while it may run (and
    // its button, for one that presses a button, is enabled), a choice only while it may be
    // chosen; the check boxes and the chosen choice as the window says.
    void update();
    // The bar and its menus at the view's zoom, so that they keep in proportion to the game:
    // their fonts at the zoom, and each menu at least as wide as at 100 % times the zoom, since
    // a style's gap between an item and its key stays as it is.
    void applyZoom();

private:
    FrmKeno& window_;
    QMenuBar* bar_;
    QList<QMenu*> menus_;
    // The submenus of lists, in the order of the table.
    QList<QMenu*> subMenus_;
    QFont barFont_;
    QFont menuFont_;
    QList<int> menuWidths_;  // at 100 %, the menus' then the submenus'

    std::map<rules::Command, QList<QAction*>> actions_;
};

}  // namespace game
