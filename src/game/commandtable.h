// The one table of the player's commands beyond the board and the buttons: for each, its menu,
// its item with its Alt mnemonic, its keys, what the keys window says of them and what it does.
// The menu bar, the window's keys and the keys window are all made from it, so that a command is
// added in one place: a row here and the window's function it runs.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <utility>
#include <vector>

#include "rules/commands.h"
#include "windows/keyswindow.h"

class QPushButton;

namespace game {

class FrmKeno;
struct FrmKenoControls;

// The menus of the menu bar, in their order.
enum class MenuTitle { Game, View, Settings, Help };
inline constexpr MenuTitle kMenuTitles[] = {MenuTitle::Game, MenuTitle::View, MenuTitle::Settings,
                                            MenuTitle::Help};
// "&Game": the menu's title, the letter after '&' its Alt mnemonic.
QString menuText(MenuTitle menu);

// One item of a menu, or a list of choices that stands in one item's place.
struct CommandRow {
    rules::Command command;
    MenuTitle menu;
    // The items of a menu come in sections, a separator between two of them.
    int section = 0;
    // The item, the letter after '&' its mnemonic.
    QString text = {};
    // Its keys. The first is shown beside the item; the keys window lists all but the keypad's.
    QList<QKeySequence> keys = {};
    // What the keys window says the keys do.
    QString keysDo = {};
    // What the item and its keys do: press a button of the window, as a click does, enabled only
    // while the button is; or run a command of the window.
    QPushButton* FrmKenoControls::*button = nullptr;
    void (FrmKeno::*run)() = nullptr;
    // For a command that needs more than the moment to run, such as a button's own conditions:
    // enabled only while this is true.
    bool (FrmKeno::*available)() const = nullptr;
    // An item with a check box, checked while this is true.
    bool (FrmKeno::*checked)() const = nullptr;
    // A list of choices in place of the one item: a value and its item's text each, the chosen
    // one checked, each enabled while it may be chosen (every one, without `choosable`). With a
    // text, the list is a submenu of that title; without, its items stand in the menu itself.
    std::vector<std::pair<int, QString>> choices = {};
    int (FrmKeno::*chosen)() const = nullptr;
    bool (FrmKeno::*choosable)(int) const = nullptr;
    void (FrmKeno::*choose)(int) = nullptr;
};

// Every row, menu by menu, section by section, in the order of the items.
const std::vector<CommandRow>& commandRows();

// Every key of the game as the keys window lists it: the board's and the buttons' keys, the
// commands' keys from the table, Escape, and the Alt keys of the menus.
QList<windows::KeyRow> keysWindowRows();

}  // namespace game
