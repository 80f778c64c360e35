// StatisticsWindow: the records at a glance: this run and all time, the last games with the board
// of the one chosen, how often each number was drawn, and the reset of the records.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "records/statistics.h"
#include "rules/limits.h"
#include "windows/secondarywindow.h"

class QPushButton;

namespace controls {
class Label;
class NumberCell;
}  // namespace controls

namespace windows {

class LastGamesTable;

// A secondary window on the navy of the game, built like the others (twips at the view's zoom,
// the game's fonts and colours) and closed by Escape, its close box or "Return To Game". It keeps
// no figures of its own: each time it opens, and after a reset, it reads them anew through the
// function it is given. While the records are off it says so and why, shows this run's figures
// (which the store counts in any case) and disables the reset.
class StatisticsWindow : public SecondaryWindow {
    Q_OBJECT
public:
    // The figures to show, such as RecordsStore::statistics.
    using ReadStatistics = std::function<records::Statistics()>;
    // Empties the records, such as RecordsStore::reset: why it could not, or nothing.
    using ResetRecords = std::function<std::optional<std::string>()>;

    StatisticsWindow(QWidget* mainWindow, ReadStatistics read, ResetRecords reset);

    // Reads the figures and shows the window with them, in front.
    void open();
    // Reads the figures again and shows them, for a window that is already open when a game has
    // been recorded.
    void refresh();

    // One column of the totals: this run's or all time's.
    struct TotalsColumn {
        controls::Label* games = nullptr;
        controls::Label* staked = nullptr;
        controls::Label* won = nullptr;
        controls::Label* net = nullptr;
        controls::Label* returned = nullptr;
        controls::Label* bestWin = nullptr;
        controls::Label* bestWinWhen = nullptr;
        controls::Label* bestWinCard = nullptr;
        controls::Label* longestRun = nullptr;
    };
    TotalsColumn thisRun;
    TotalsColumn allTime;
    LastGamesTable* lastGames = nullptr;
    // The chosen game's card and draw, numbers 1 to 80 (index 0 is unused), and what it was.
    std::array<controls::NumberCell*, rules::kBoardNumbers + 1> gameBoard{};
    controls::Label* gameDetails = nullptr;
    // How often each number was drawn, numbers 1 to 80, and the ten drawn most and least.
    std::array<controls::NumberCell*, rules::kBoardNumbers + 1> drawnMap{};
    controls::Label* mostDrawn = nullptr;
    controls::Label* leastDrawn = nullptr;
    // Empty while the records are on; otherwise that they are off, and why.
    controls::Label* recordsOff = nullptr;
    QPushButton* resetRecords = nullptr;
    QPushButton* returnToGame = nullptr;

private:
    void buildTotals();
    void buildLastGames();
    void buildDrawnMap();
    TotalsColumn buildTotalsColumn(int left);

    void display(const records::Statistics& statistics);
    // Shows `totals` in `column`; nothing (the records off) shows every figure as none.
    static void showTotals(const TotalsColumn& column, const records::RecordTotals* totals);
    void showGame(const records::GameRecord* game);
    void showDrawn(const records::Statistics& statistics);
    // Asks first, then resets; a failure is told in a message box. The figures are read again
    // either way: a failed reset may have turned the records off.
    void askToReset();

    ReadStatistics read_;
    ResetRecords reset_;
};

}  // namespace windows
