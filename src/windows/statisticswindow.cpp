// StatisticsWindow: its controls in twips, and the records' figures shown in them.
#include "windows/statisticswindow.h"

#include <QPushButton>

#include "controls/colors.h"
#include "controls/controlbuilders.h"
#include "controls/numbercell.h"
#include "controls/twips.h"
#include "controls/zoomedstyle.h"
#include "services/messagebox.h"
#include "windows/lastgamestable.h"
#include "windows/secondarywindows.h"
#include "windows/statisticsview.h"

namespace windows {

namespace {

using namespace controls::colors;
using controls::Label;
using controls::makeLabel;
using controls::NumberCell;

constexpr controls::FontSpec kHeading{"MS Sans Serif", 9.75, true};
constexpr controls::FontSpec kMapNumber{"MS Sans Serif", 8.25, true};
constexpr controls::FontSpec kBoardNumber{"MS Sans Serif", 6.75, true};
// The counts under the map's numbers, in a face of four fifths of the number's size.
constexpr double kCountShare = 0.8;

// The window: the totals and the last games on the left, the map of the drawn numbers and the
// chosen game's board on the right, the records' state and the buttons along the bottom.
constexpr int kWidth = 12000;
constexpr int kHeight = 6810;
constexpr int kLeft = 120;
constexpr int kRight = 5640;
constexpr int kRightWidth = 6240;
// The totals: a column of titles and one of figures for this run and one for all time.
constexpr int kTitleWidth = 2100;
constexpr int kFigureWidth = 1620;
// A figure leaves this much of its column's width blank at the left, so that two figures side by
// side, each as wide as its column lets it be, never run into each other.
constexpr int kFigureGap = 120;
constexpr int kRow = 240;
constexpr int kFirstRow = 600;
// The map: ten numbers a row on a pitch of 624 twips, the two blocks of forty apart as on the
// game's board.
constexpr int kMapTop = 360;
constexpr int kMapPitchX = 624;
constexpr int kMapPitchY = 360;
constexpr int kBlockGap = 90;
// The chosen game's board: cells of 240 twips, 16 pixels at 100 %.
constexpr int kBoardTop = 4230;
constexpr int kBoardPitch = 240;
constexpr int kBoardGap = 60;

// A cell of a board ten numbers wide, the second block of forty `gap` lower.
QRect cellRect(int n, int left, int top, int pitchX, int pitchY, int gap) {
    const int row = (n - 1) / 10;
    const int column = (n - 1) % 10;
    return {left + pitchX * column, top + pitchY * row + (row >= 4 ? gap : 0), pitchX, pitchY};
}

Label* heading(QWidget* window, int left, int top, int width, const char* text) {
    return makeLabel(
        window, {left, top, width, 300, text, kYellow, Label::Align::Left, std::nullopt, kHeading});
}

// The looks of the chosen game's cells, in the board's colours: a number of the card yellow and
// framed, the others green; a drawn number a ball on its cell, orange-red for a hit and magenta
// otherwise. Without the colours, the frame tells a pick and the round ball a drawn number.
NumberCell::Look gameCellLook(bool picked, bool drawn) {
    NumberCell::Look look;
    look.back = picked ? kYellow : kGreen;
    look.framed = picked;
    if (drawn) {
        look.ball = picked ? kOrangeRed : kMagenta;
    }
    return look;
}

QString gameCellName(int n, bool picked, bool drawn) {
    QString name = QString::number(n);
    if (picked && drawn) {
        return name + QStringLiteral(", picked and drawn: a hit");
    }
    if (picked) {
        return name + QStringLiteral(", picked");
    }
    if (drawn) {
        return name + QStringLiteral(", drawn");
    }
    return name;
}

QString rankedText(const char* title, const records::DrawnCounts::Ranked& ranked) {
    QString text = QString::fromLatin1(title);
    for (const int n : ranked) {
        text += u' ' + QString::number(n);
    }
    return text;
}

}  // namespace

StatisticsWindow::StatisticsWindow(QWidget* mainWindow, ReadStatistics read, ResetRecords reset)
    : SecondaryWindow(mainWindow, {"Vantry Statistics", 480, 720, kWidth, kHeight, kNavy, true}),
      read_(std::move(read)),
      reset_(std::move(reset)) {
    // The buttons' text greys out when they are disabled, as the reset is while records are off.
    QPalette look = palette();
    look.setColor(QPalette::Disabled, QPalette::ButtonText, controls::toQColor(kSystemShadow));
    setPalette(look);

    buildTotals();
    buildLastGames();
    buildDrawnMap();
    recordsOff = makeLabel(this, {kLeft, 6240, 6600, 480, "", kLightRed, Label::Align::Left});
    resetRecords = controls::makeButton(this, {7080, 6300, 2280, 375, "Reset Records..."});
    returnToGame = controls::makeButton(this, {9600, 6300, 2280, 375, "Return To Game"});
    connect(resetRecords, &QPushButton::clicked, this, &StatisticsWindow::askToReset);
    connect(returnToGame, &QPushButton::clicked, this, &QWidget::close);
    connect(lastGames, &LastGamesTable::gameChosen, this, &StatisticsWindow::showGame);
    controls::useZoomedStyle(this);
}

StatisticsWindow::TotalsColumn StatisticsWindow::buildTotalsColumn(int left) {
    const auto figure = [this, left](int row, int height = kRow) {
        return makeLabel(
            this, {left + kFigureGap, kFirstRow + kRow * row, kFigureWidth - kFigureGap, height, "",
                   kYellow, Label::Align::Right});
    };
    TotalsColumn column;
    column.games = figure(0);
    column.staked = figure(1);
    column.won = figure(2);
    column.net = figure(3);
    column.returned = figure(4);
    column.bestWin = figure(5);
    column.bestWinWhen = figure(6);
    column.bestWinCard = figure(7, 2 * kRow);
    column.longestRun = figure(9, 2 * kRow);
    // A figure too wide for its column is narrowed to fit rather than cut off: a date, a million
    // games, an amount of many thousands.
    for (Label* single : {column.games, column.staked, column.won, column.net, column.returned,
                          column.bestWin, column.bestWinWhen}) {
        single->setOverflow(Label::Overflow::Narrow);
    }
    return column;
}

void StatisticsWindow::buildTotals() {
    heading(this, kLeft, 60, 5340, "Totals");
    constexpr int kThisRunLeft = kLeft + kTitleWidth;
    constexpr int kAllTimeLeft = kThisRunLeft + kFigureWidth;
    makeLabel(this,
              {kThisRunLeft, 360, kFigureWidth, kRow, "This Run", kCyan, Label::Align::Right});
    makeLabel(this,
              {kAllTimeLeft, 360, kFigureWidth, kRow, "All Time", kCyan, Label::Align::Right});
    struct Title {
        int row;
        int rows;
        const char* text;
    };
    constexpr Title kTitles[] = {
        {0, 1, "Games"},  {1, 1, "Total Staked"}, {2, 1, "Total Won"},
        {3, 1, "Net"},    {4, 1, "Return"},       {5, 1, "Best Win"},
        {6, 1, "Won On"}, {7, 2, "Its Card"},     {9, 2, "Longest Run\nWithout A Win"},
    };
    for (const Title& title : kTitles) {
        makeLabel(this, {kLeft, kFirstRow + kRow * title.row, kTitleWidth, kRow * title.rows,
                         title.text, kWhite, Label::Align::Left});
    }
    thisRun = buildTotalsColumn(kThisRunLeft);
    allTime = buildTotalsColumn(kAllTimeLeft);
    // Each figure reads with its row and column: "This Run, Net: -$ 12.50".
    for (const auto& [column, name] : {std::pair{&thisRun, "This Run"}, {&allTime, "All Time"}}) {
        for (const auto& [figure, title] : {std::pair{column->games, "Games"},
                                            {column->staked, "Total Staked"},
                                            {column->won, "Total Won"},
                                            {column->net, "Net"},
                                            {column->returned, "Return"},
                                            {column->bestWin, "Best Win"},
                                            {column->bestWinWhen, "Best Win Won On"},
                                            {column->bestWinCard, "Best Win's Card"},
                                            {column->longestRun, "Longest Run Without A Win"}}) {
            figure->setSpokenPhrase([column = QString::fromLatin1(name),
                                     title = QString::fromLatin1(title)](const QString& shown) {
                return QStringLiteral("%1, %2: %3").arg(column, title, shown);
            });
        }
    }
}

void StatisticsWindow::buildLastGames() {
    heading(this, kLeft, 3300, 5340, "Last 100 Games");
    lastGames = new LastGamesTable(this);
    controls::setTwipsGeometry(lastGames, kLeft, 3600, 5340, 2520);
    controls::setDesignFont(lastGames, controls::kDefaultFont);
    lastGames->setAccessibleName(QStringLiteral("Last 100 games"));

    heading(this, kRight, 3930, kRightWidth, "The Game Chosen In The List");
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        auto* cell = new NumberCell(n, kBoardNumber, 1.0, this);
        const QRect at = cellRect(n, kRight, kBoardTop, kBoardPitch, kBoardPitch, kBoardGap);
        controls::setTwipsGeometry(cell, at.x(), at.y(), at.width(), at.height());
        gameBoard[static_cast<std::size_t>(n)] = cell;
    }
    constexpr int kDetailsLeft = kRight + 10 * kBoardPitch + 120;
    constexpr int kDetailsWidth = kRight + kRightWidth - kDetailsLeft;
    gameDetails = makeLabel(
        this, {kDetailsLeft, kBoardTop, kDetailsWidth, 1440, "", kWhite, Label::Align::Left});
    makeLabel(this,
              {kDetailsLeft, kBoardTop + 1500, kDetailsWidth, 480,
               "A frame: a number picked. A ball: a number drawn.", kCyan, Label::Align::Left});
}

void StatisticsWindow::buildDrawnMap() {
    heading(this, kRight, 60, kRightWidth, "How Often Each Number Was Drawn, All Time");
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        auto* cell = new NumberCell(n, kMapNumber, kCountShare, this);
        const QRect at = cellRect(n, kRight, kMapTop, kMapPitchX, kMapPitchY, kBlockGap);
        controls::setTwipsGeometry(cell, at.x(), at.y(), at.width(), at.height());
        drawnMap[static_cast<std::size_t>(n)] = cell;
    }
    const int below = kMapTop + 8 * kMapPitchY + kBlockGap + 60;
    mostDrawn = makeLabel(this, {kRight, below, kRightWidth, kRow, "", kWhite, Label::Align::Left});
    leastDrawn =
        makeLabel(this, {kRight, below + kRow, kRightWidth, kRow, "", kWhite, Label::Align::Left});
}

void StatisticsWindow::open() {
    refresh();
    showWindow(this);
}

void StatisticsWindow::refresh() {
    display(read_());
}

void StatisticsWindow::display(const records::Statistics& statistics) {
    showTotals(thisRun, &statistics.thisRun);
    showTotals(allTime, statistics.recorded ? &statistics.allTime : nullptr);
    lastGames->setGames(statistics.lastGames);
    showDrawn(statistics);
    recordsOff->setCaption(statistics.recorded ? QString()
                                               : statistics::recordsOff(statistics.offReason));
    resetRecords->setEnabled(statistics.recorded);
    if (!statistics.recorded) {
        gameDetails->setCaption(QStringLiteral("No game is kept while the records are off."));
    }
}

void StatisticsWindow::showTotals(const TotalsColumn& column, const records::RecordTotals* totals) {
    const auto show = [](Label* label, const QString& text) { label->setCaption(text); };
    if (totals == nullptr) {
        for (Label* label :
             {column.games, column.staked, column.won, column.net, column.returned, column.bestWin,
              column.bestWinWhen, column.bestWinCard, column.longestRun}) {
            show(label, statistics::none());
        }
        column.net->setForeColor(kYellow);
        return;
    }
    show(column.games, statistics::count(totals->games));
    show(column.staked, statistics::amount(totals->staked));
    show(column.won, statistics::amount(totals->won));
    show(column.net, statistics::net(totals->net()));
    // A gain in the green of "Total Money:", a loss in the light red of the last win; the sign
    // says which as well.
    const rules::Money net = totals->net();
    column.net->setForeColor(net > rules::Money()   ? kGreen
                             : net < rules::Money() ? kLightRed
                                                    : kYellow);
    show(column.returned, statistics::returnPercent(totals->returnPercent()));
    const auto& best = totals->bestWin;
    show(column.bestWin, best ? statistics::amount(best->win) : statistics::none());
    show(column.bestWinWhen,
         best ? statistics::when(best->ended, statistics::Seconds::Left) : statistics::none());
    show(column.bestWinCard, best ? statistics::numbers(best->picks) : statistics::none());
    show(column.longestRun, statistics::games(totals->longestLosingRun));
}

void StatisticsWindow::showGame(const records::GameRecord* game) {
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        bool drawn = false;
        if (game != nullptr) {
            for (int k = 1; k <= rules::kDrawnBalls && !drawn; ++k) {
                drawn = game->drawn[static_cast<std::size_t>(k)] == n;
            }
        }
        const bool picked = game != nullptr && game->picks.contains(n);
        NumberCell* cell = gameBoard[static_cast<std::size_t>(n)];
        cell->setLook(gameCellLook(picked, drawn));
        cell->setAccessibleName(gameCellName(n, picked, drawn));
    }
    if (game == nullptr) {
        gameDetails->setCaption(QStringLiteral("No game recorded yet."));
        return;
    }
    gameDetails->setCaption(statistics::when(game->ended) + u'\n' + statistics::outcome(*game) +
                            u'\n' + QStringLiteral("Drawn in order: ") +
                            statistics::drawOrder(game->drawn));
}

void StatisticsWindow::showDrawn(const records::Statistics& statistics) {
    const records::DrawnCounts& drawn = statistics.drawn;
    const auto least = drawn.times(drawn.leastDrawn().front());
    const auto most = drawn.times(drawn.mostDrawn().front());
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        NumberCell* cell = drawnMap[static_cast<std::size_t>(n)];
        NumberCell::Look look;
        look.back = statistics::heat(drawn.times(n), least, most);
        cell->setLook(look);
        if (statistics.recorded) {
            cell->setDetail(statistics::count(drawn.times(n)));
            cell->setAccessibleName(
                QStringLiteral("%1, drawn %2").arg(n).arg(statistics::times(drawn.times(n))));
        } else {
            cell->setDetail(statistics::none());
            cell->setAccessibleName(QString::number(n));
        }
    }
    if (statistics.recorded) {
        mostDrawn->setCaption(rankedText("Drawn Most:", drawn.mostDrawn()));
        leastDrawn->setCaption(rankedText("Drawn Least:", drawn.leastDrawn()));
    } else {
        mostDrawn->setCaption(QStringLiteral("Drawn Most: ") + statistics::none());
        leastDrawn->setCaption(QStringLiteral("Drawn Least: ") + statistics::none());
    }
}

void StatisticsWindow::askToReset() {
    if (!services::askYesNo(
            QStringLiteral("Reset the records? Every game recorded so far, and this run's "
                           "figures, will be gone for good."),
            QStringLiteral("Reset Records"))) {
        return;
    }
    if (const auto failure = reset_()) {
        services::MsgBox(QStringLiteral("The records could not be reset: %1.")
                             .arg(QString::fromStdString(*failure)),
                         QStringLiteral("Reset Records"), services::MessageIcon::Stop);
    }
    refresh();
}

}  // namespace windows
