// The rows of the command table, and the keys window's list made from them.
#include "game/commandtable.h"

#include <QStringList>

#include "game/frmkeno.h"
#include "rules/amountformat.h"
#include "rules/drawspeed.h"
#include "rules/limits.h"
#include "services/viewzoom.h"

namespace game {

using rules::Command;

namespace {

// Describes the program's commands as one table, from which the keys window's list is also made.
// makeRows() fills it on the first call of commandRows(), which hands out the same rows from then
// on; keysWindowRows() walks them, so a row given keys is listed without further change. Each row
// acts in one of three ways: it runs a member of FrmKeno, names a button, or offers numbered
// choices. A row with keys needs its keysDo text as well, since that is the description listed
// beside them.
QKeySequence ctrl(Qt::Key key, Qt::KeyboardModifiers more = Qt::NoModifier) {
    return QKeySequence(QKeyCombination(Qt::ControlModifier | more, key));
}

// "&100 %": the zoom steps by their first digit; steps that share it take turns, as a menu goes
// through items of one mnemonic.
std::vector<std::pair<int, QString>> zoomChoices() {
    std::vector<std::pair<int, QString>> choices;
    for (const int step : services::kZoomSteps) {
        // The number paired with the text is the percentage itself. arg() fills in %1 and leaves
        // the lone percent sign, so 125 becomes "&125 %".
        choices.emplace_back(step, QStringLiteral("&%1 %").arg(step));
    }
    return choices;
}

// "&Normal", "&Fast", "&Instant": the draw speeds by their place in the rules' list.
std::vector<std::pair<int, QString>> drawSpeedChoices() {
    std::vector<std::pair<int, QString>> choices;
    for (std::size_t i = 0; i < rules::kDrawSpeeds.size(); ++i) {
        // A string_view need not end in a null character, so its length is passed along when the
        // text is built.
        const std::string_view label = rules::drawSpeedLabel(rules::kDrawSpeeds[i]);
        // The number here is the place in kDrawSpeeds, not a speed, so reordering that list
        // changes what a given number means. The ampersand marks the first letter, which has to
        // differ between labels for each to have a key of its own.
        choices.emplace_back(
            static_cast<int>(i),
            QLatin1Char('&') +
                QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
    }
    return choices;
}

// The order of the rows counts: the keys window lists them in this order, and sections ascend
// within each menu. The letters marked with an ampersand differ within a menu, and no key sequence
// stands in two rows, because Qt treats a shortcut claimed twice as ambiguous. Designated
// initializers must follow the order in which CommandRow declares its members; those left out take
// their defaults.
std::vector<CommandRow> makeRows() {
    // Both amounts are formatted from the rules' constants, so the texts follow when a constant
    // changes.
    const QString newGame = QStringLiteral("Start a new game with ") +
                            QString::fromStdString(rules::formatDollar(rules::kStartingMoney));
    const QString maximumBet = QStringLiteral("Bet the most, ") +
                               QString::fromStdString(rules::formatDollar(rules::kLargestBet));
    // Zoom as browsers and editors do; Ctrl++ is also Ctrl+Shift+= on many keyboards, and the
    // keypad's keys count alike.
    return {
        {.command = Command::NewGame,
         .menu = MenuTitle::Game,
         .text = QStringLiteral("&New Game"),
         .keys = {ctrl(Qt::Key_N), QKeySequence(Qt::Key_F2)},
         .keysDo = newGame,
         .run = &FrmKeno::newGame},
        // The commands of a session: its records, auto play and the bet.
        {.command = Command::Statistics,
         .menu = MenuTitle::Game,
         .section = 1,
         .text = QStringLiteral("&Statistics\u2026"),
         .keys = {ctrl(Qt::Key_T)},
         .keysDo = QStringLiteral("Open the statistics of the games played"),
         .run = &FrmKeno::showStatistics},
        {.command = Command::AutoPlay,
         .menu = MenuTitle::Game,
         .section = 1,
         .text = QStringLiteral("&Auto Play\u2026"),
         .keys = {ctrl(Qt::Key_A)},
         .keysDo = QStringLiteral("Play the card at the bet game after game"),
         .run = &FrmKeno::showAutoPlay,
         .available = &FrmKeno::playAvailable},
        // During auto play any key stops it; Escape is the one the menu names.
        {.command = Command::StopAutoPlay,
         .menu = MenuTitle::Game,
         .section = 1,
         .text = QStringLiteral("Sto&p Auto Play"),
         .keys = {QKeySequence(Qt::Key_Escape)},
         .keysDo = QStringLiteral("Stop auto play after the game in play; so does any key"),
         .run = &FrmKeno::stopAutoPlay},
        {.command = Command::MaximumBet,
         .menu = MenuTitle::Game,
         .section = 1,
         .text = QStringLiteral("&Maximum Bet"),
         .keys = {ctrl(Qt::Key_B)},
         .keysDo = maximumBet,
         .run = &FrmKeno::maximumBet,
         .available = &FrmKeno::betUpAvailable},
        {.command = Command::ExitGame,
         .menu = MenuTitle::Game,
         .section = 2,
         .text = QStringLiteral("E&xit Game\u2026"),
         .keys = {ctrl(Qt::Key_Q)},
         .keysDo = QStringLiteral("Leave the game; Exit Game asks first"),
         .button = &FrmKenoControls::BtnExit},
        {.command = Command::ZoomIn,
         .menu = MenuTitle::View,
         .text = QStringLiteral("Zoom &In"),
         .keys = {ctrl(Qt::Key_Equal), ctrl(Qt::Key_Plus), ctrl(Qt::Key_Plus, Qt::KeypadModifier)},
         .keysDo = QStringLiteral("Zoom in, as far as the screen takes it"),
         .run = &FrmKeno::zoomIn},
        {.command = Command::ZoomOut,
         .menu = MenuTitle::View,
         .text = QStringLiteral("Zoom &Out"),
         .keys = {ctrl(Qt::Key_Minus), ctrl(Qt::Key_Minus, Qt::KeypadModifier)},
         .keysDo = QStringLiteral("Zoom out"),
         .run = &FrmKeno::zoomOut},
        {.command = Command::ActualSize,
         .menu = MenuTitle::View,
         .text = QStringLiteral("&Actual Size"),
         .keys = {ctrl(Qt::Key_0), ctrl(Qt::Key_0, Qt::KeypadModifier)},
         .keysDo = QStringLiteral("Zoom back to 100 %"),
         .run = &FrmKeno::zoomToDesignSize},
        {.command = Command::ZoomStep,
         .menu = MenuTitle::View,
         .section = 1,
         .choices = zoomChoices(),
         .chosen = &FrmKeno::zoomStep,
         .choosable = &FrmKeno::zoomStepFits,
         .choose = &FrmKeno::zoomToStep},
        {.command = Command::SoundSwitch,
         .menu = MenuTitle::Settings,
         .text = QStringLiteral("&Sound"),
         .keys = {ctrl(Qt::Key_M)},
         .keysDo = QStringLiteral("Turn the sound off, or on again"),
         .run = &FrmKeno::toggleSound,
         .checked = &FrmKeno::soundOn},
        {.command = Command::DrawSpeed,
         .menu = MenuTitle::Settings,
         .text = QStringLiteral("&Draw Speed"),
         .choices = drawSpeedChoices(),
         .chosen = &FrmKeno::drawSpeedChoice,
         .choose = &FrmKeno::chooseDrawSpeed},
        {.command = Command::Help,
         .menu = MenuTitle::Help,
         .text = QStringLiteral("&Help"),
         .keys = {QKeySequence(Qt::Key_F1)},
         .keysDo = QStringLiteral("Open the help menu, as Help ! does"),
         .button = &FrmKenoControls::BtnHelp},
        {.command = Command::Instructions,
         .menu = MenuTitle::Help,
         .text = QStringLiteral("&Instructions"),
         .run = &FrmKeno::showInstructions},
        {.command = Command::Keys,
         .menu = MenuTitle::Help,
         .text = QStringLiteral("&Keys"),
         .run = &FrmKeno::showKeys},
        {.command = Command::About,
         .menu = MenuTitle::Help,
         .section = 1,
         .text = QStringLiteral("&About Vantry"),
         .run = &FrmKeno::showAbout},
    };
}

// "Ctrl+N, F2": the keys as the keyboard names them; the keypad's are left out, they count as
// the main keys do.
QString keyNames(const QList<QKeySequence>& keys) {
    QStringList names;
    for (const QKeySequence& key : keys) {
        // Looks at the first key combination, the only one each sequence of the table has. Zoom In
        // lists three sequences and shows two names. A row with nothing but keypad keys would come
        // out with an empty name.
        if (!key[0].keyboardModifiers().testFlag(Qt::KeypadModifier)) {
            // NativeText spells the keys as the platform does, for instance with symbols on macOS.
            names << key.toString(QKeySequence::NativeText);
        }
    }
    return names.join(QStringLiteral(", "));
}

}  // namespace

// The ampersand in each text is more than decoration: keysWindowRows() derives the menu's Alt key
// from the letter after it, so the four letters must stay distinct. Help leaves the switch by its
// break and shares the final return, which gives the function a result on every path.
QString menuText(MenuTitle menu) {
    switch (menu) {
        case MenuTitle::Game:
            return QStringLiteral("&Game");
        case MenuTitle::View:
            return QStringLiteral("&View");
        case MenuTitle::Settings:
            return QStringLiteral("&Settings");
        case MenuTitle::Help:
            break;
    }
    return QStringLiteral("&Help");
}

const std::vector<CommandRow>& commandRows() {
    // Built once, on the first call, and kept until the program ends. The vector is const, so
    // references and pointers to its rows stay valid.
    static const std::vector<CommandRow> rows = makeRows();
    return rows;
}

QList<windows::KeyRow> keysWindowRows() {
    // These keys belong to no command: moving the ring, pressing what has the focus and changing
    // the focus are not rows of the table, so they are written by hand.
    QList<windows::KeyRow> rows = {
        {QStringLiteral("Arrow keys"), QStringLiteral("Move the ring across the board")},
        {QStringLiteral("Space, Enter"), QStringLiteral("Pick the ringed number; press a button")},
        {QStringLiteral("Tab, Shift+Tab"),
         QStringLiteral("Go from the board to the buttons and back")},
    };
    for (const CommandRow& row : commandRows()) {
        // Rows without keys, such as the zoom steps, the draw speeds and About, are reached
        // through the menus and would show an empty key column here.
        if (!row.keys.isEmpty()) {
            rows.append({keyNames(row.keys), row.keysDo});
        }
    }
    // Escape is listed a second time on purpose of meaning: the table's own row covers stopping
    // auto play, this one closing a window.
    rows.append({QStringLiteral("Escape"), QStringLiteral("Close this window or a help window")});
    QStringList menuKeys;
    QStringList menuNames;
    for (const MenuTitle menu : kMenuTitles) {
        const QString text = menuText(menu);
        // For "&Game" the ampersand is at 0, so the mnemonic is the letter at 1. In a text without
        // one indexOf() gives -1, and the sum 0 picks the first letter.
        const qsizetype mnemonic = text.indexOf(u'&') + 1;
        // Qt's key codes for A to Z equal the Unicode values of the capital letters, so the letter
        // converts directly once it is upper case: G becomes Alt+G.
        menuKeys << QKeySequence(QKeyCombination(Qt::AltModifier,
                                                 Qt::Key(text[mnemonic].toUpper().unicode())))
                        .toString(QKeySequence::NativeText);
        // remove() changes the string it is called on, so it works on a copy of the const text.
        menuNames << QString(text).remove(u'&');
    }
    // Taken off before the rest is joined, so that the last name can follow "or": Game, View,
    // Settings and Help read "Open the Game, View, Settings or Help menu". The list must not be
    // empty here.
    const QString last = menuNames.takeLast();
    rows.append(
        {menuKeys.join(QStringLiteral(", ")),
         QStringLiteral("Open the %1 or %2 menu").arg(menuNames.join(QStringLiteral(", ")), last)});
    return rows;
}

}  // namespace game
