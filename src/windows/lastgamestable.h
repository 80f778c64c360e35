// LastGamesTable: the last games recorded, the newest first, a row each: when it ended, its picks,
// its bet, its hits and its win.
#pragma once

#include <QTableView>
#include <vector>

#include "records/gamerecord.h"

namespace windows {

// A table to read and to choose from: a click or the arrow keys choose a row, which is told
// through `gameChosen`; nothing in it can be edited. Its columns share its width, and its rows
// take the height of its font, at every zoom.
class LastGamesTable : public QTableView {
    Q_OBJECT
public:
    enum Column { When, Picks, Bet, Hits, Win, ColumnCount };

    explicit LastGamesTable(QWidget* parent = nullptr);
    ~LastGamesTable() override;

    // Shows `games`, the newest first, and chooses the first row; none for no games.
    void setGames(std::vector<records::GameRecord> games);
    const std::vector<records::GameRecord>& games() const;
    // The game of the chosen row, or null.
    const records::GameRecord* chosenGame() const;

Q_SIGNALS:
    // The chosen row changed; `game` is null when no row is chosen. It lives as long as the table
    // shows it.
    void gameChosen(const records::GameRecord* game);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Model;
    // The columns' widths as shares of the table's width, and the rows' height from the font.
    void fitToSize();

    Model* model_;
};

}  // namespace windows
