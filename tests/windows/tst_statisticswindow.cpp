// Tests of the statistics window over a real records store: the totals of this run and of all
// time in their columns, the last games newest first and the board of the game chosen, the drawn
// counts, the records off, the reset asked first and its failure, the ways to close it, what
// screen readers hear, and the texts fitting at the zooms. It runs in Tokyo's time zone (see
// CMakeLists.txt), so that a date written in UTC would show.
#include <QHeaderView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "controls/label.h"
#include "controls/numbercell.h"
#include "controls/zoom.h"
#include "records/recordsstore.h"
#include "services/messagebox.h"
#include "windows/lastgamestable.h"
#include "windows/statisticsview.h"
#include "windows/statisticswindow.h"

namespace fs = std::filesystem;
using controls::NumberCell;
using records::GameRecord;
using rules::Money;
using services::MessageIcon;
using services::MessageRecorder;
using services::ShownMessage;
using windows::StatisticsWindow;

namespace {

constexpr std::int64_t kFirstGame = 1'700'000'000;  // 15 Nov 2023 07:13:20 in Tokyo

// A game that ended `seconds` after the first, with `picks`, at `betCents`, drawing the twenty
// numbers from `firstDrawn` on (81 follows 80 as 1), and paying `winCents`.
GameRecord game(int seconds, const QList<int>& picks, int betCents, int firstDrawn, int winCents) {
    rules::Card card;
    for (const int n : picks) {
        card.clickCell(n);
    }
    rules::DrawnBalls drawn{};
    for (int k = 1; k <= rules::kDrawnBalls; ++k) {
        drawn[static_cast<std::size_t>(k)] =
            static_cast<std::int16_t>((firstDrawn + k - 2) % rules::kBoardNumbers + 1);
    }
    return GameRecord::of(records::UtcTime(std::chrono::seconds(kFirstGame + seconds)), card, drawn,
                          Money::fromCents(betCents), Money::fromCents(winCents), Money());
}

// The games of an earlier run and of this one: this run's best win is not the best of all time,
// and its run without a win is shorter than the one across the two runs (the second and third
// game of the earlier run and the first of this one).
const QList<GameRecord>& earlierRun() {
    static const QList<GameRecord> games{
        game(0, {1, 2, 3, 4, 5}, 100, 1, 50000),
        game(10, {41, 42}, 25, 21, 0),
        game(20, {60, 61, 62}, 50, 1, 0),
    };
    return games;
}
const QList<GameRecord>& thisRun() {
    static const QList<GameRecord> games{
        game(1000, {10, 20}, 200, 11, 0),
        game(1010, {70, 71, 72, 73}, 500, 61, 12000),
    };
    return games;
}

QString heard(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(QAccessible::Name) : QString();
}

}  // namespace

class TstStatisticsWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void totals_data();
    void totals();
    void lastGamesNewestFirst();
    void chosenGameOnTheBoard_data();
    void chosenGameOnTheBoard();
    void drawnCounts();
    void recordsOff();
    void resetAsksFirst_data();
    void resetAsksFirst();
    void resetThatFails();
    void closing_data();
    void closing();
    void screenReaders();
    void textsFitAtTheZoom_data();
    void textsFitAtTheZoom();

private:
    // Records the earlier run, closes it, and opens this run's store with its games recorded.
    void recordBothRuns();
    void makeWindow(std::function<std::optional<std::string>()> reset = {});
    std::unique_ptr<records::RecordsStore> openStore(std::optional<fs::path> file);

    std::unique_ptr<QTemporaryDir> dir_;
    fs::path file_;
    // The store's lines, each a failure of the test unless it asks for them.
    QStringList lines_;
    std::unique_ptr<records::RecordsStore> records_;
    std::unique_ptr<QWidget> mainWindow_;
    std::unique_ptr<StatisticsWindow> window_;
    int resets_ = 0;
};

void TstStatisticsWindow::initTestCase() {
    controls::installFontSubstitutes();
    if (QTimeZone::systemTimeZone().id() != "Asia/Tokyo") {
        QSKIP("the system has no data for Tokyo's time zone (tzdata)");
    }
}

void TstStatisticsWindow::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    file_ = fs::path(dir_->path().toStdString()) / "vantry" / "records.sqlite";
    mainWindow_ = std::make_unique<QWidget>();
    resets_ = 0;
    lines_.clear();
}

void TstStatisticsWindow::cleanup() {
    controls::setZoom(100);
    window_.reset();
    mainWindow_.reset();
    records_.reset();
    dir_.reset();
}

std::unique_ptr<records::RecordsStore> TstStatisticsWindow::openStore(
    std::optional<fs::path> file) {
    return std::make_unique<records::RecordsStore>(
        std::move(file),
        [this](const std::string& line) { lines_ << QString::fromStdString(line); });
}

void TstStatisticsWindow::recordBothRuns() {
    {
        const auto earlier = openStore(file_);
        for (const GameRecord& played : earlierRun()) {
            earlier->record(played);
        }
    }
    records_ = openStore(file_);
    for (const GameRecord& played : thisRun()) {
        records_->record(played);
    }
    QCOMPARE(lines_, QStringList());
}

void TstStatisticsWindow::makeWindow(std::function<std::optional<std::string>()> reset) {
    if (!reset) {
        reset = [this] {
            ++resets_;
            return records_->reset();
        };
    }
    window_ = std::make_unique<StatisticsWindow>(
        mainWindow_.get(), [this] { return records_->statistics(); }, std::move(reset));
    window_->open();
}

void TstStatisticsWindow::totals_data() {
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("thisRun");
    QTest::addColumn<QString>("allTime");

    QTest::newRow("games") << "games"
                           << "2"
                           << "5";
    QTest::newRow("staked") << "staked"
                            << "$ 7.00"
                            << "$ 8.75";
    QTest::newRow("won") << "won"
                         << "$ 120.00"
                         << "$ 620.00";
    QTest::newRow("net") << "net"
                         << "+$ 113.00"
                         << "+$ 611.25";
    QTest::newRow("return") << "returned"
                            << "1714.3 %"
                            << "7085.7 %";
    QTest::newRow("best win") << "bestWin"
                              << "$ 120.00"
                              << "$ 500.00";
    QTest::newRow("its date") << "bestWinWhen"
                              << "15 Nov 2023 07:30"
                              << "15 Nov 2023 07:13";
    QTest::newRow("its card") << "bestWinCard"
                              << "70 71 72 73"
                              << "1 2 3 4 5";
    QTest::newRow("longest run without a win") << "longestRun"
                                               << "1 game"
                                               << "3 games";
}

// Each figure in its column, as the player reads it: this run counts the games of this store
// only, all time every game of the file.
void TstStatisticsWindow::totals() {
    QFETCH(QString, figure);
    QFETCH(QString, thisRun);
    QFETCH(QString, allTime);
    recordBothRuns();
    makeWindow();
    const auto pick = [&figure](const StatisticsWindow::TotalsColumn& column) {
        const QHash<QString, controls::Label*> figures{{"games", column.games},
                                                       {"staked", column.staked},
                                                       {"won", column.won},
                                                       {"net", column.net},
                                                       {"returned", column.returned},
                                                       {"bestWin", column.bestWin},
                                                       {"bestWinWhen", column.bestWinWhen},
                                                       {"bestWinCard", column.bestWinCard},
                                                       {"longestRun", column.longestRun}};
        return figures.value(figure)->caption();
    };
    QCOMPARE(pick(window_->thisRun), thisRun);
    QCOMPARE(pick(window_->allTime), allTime);
    QCOMPARE(window_->recordsOff->caption(), QString());
    QVERIFY(window_->resetRecords->isEnabled());
}

void TstStatisticsWindow::lastGamesNewestFirst() {
    recordBothRuns();
    makeWindow();
    const windows::LastGamesTable* table = window_->lastGames;
    QCOMPARE(table->model()->rowCount(), 5);
    const auto row = [table](int r) {
        QStringList cells;
        for (int c = 0; c < windows::LastGamesTable::ColumnCount; ++c) {
            cells << table->model()->index(r, c).data().toString();
        }
        return cells.join(" | ");
    };
    QCOMPARE(row(0), "15 Nov 2023 07:30:10 | 4 | $ 5.00 | 4 | $ 120.00");
    QCOMPARE(row(1), "15 Nov 2023 07:30:00 | 2 | $ 2.00 | 1 | $ 0.00");
    QCOMPARE(row(4), "15 Nov 2023 07:13:20 | 5 | $ 1.00 | 5 | $ 500.00");
    // The newest is chosen when the window opens.
    QCOMPARE(table->currentIndex().row(), 0);
    QCOMPARE(window_->gameDetails->caption(),
             "15 Nov 2023 07:30:10\n4 picks at $ 5.00: 4 hits, won $ 120.00\nDrawn in order: 61 62 "
             "63 64 65 66 67 68 69 70 71 72 73 74 75 76 77 78 79 80");
}

void TstStatisticsWindow::chosenGameOnTheBoard_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("framed");
    QTest::addColumn<int>("ball");  // the ball's colour; -1 for none
    QTest::addColumn<int>("back");

    using namespace controls::colors;
    const int none = -1;
    // The earlier run's second game: picks 41 and 42, the draw 21 to 40, no hit.
    QTest::newRow("a pick not drawn") << 3 << 41 << true << none << int(kYellow);
    QTest::newRow("a number drawn, not picked") << 3 << 21 << false << int(kMagenta) << int(kGreen);
    QTest::newRow("a number neither") << 3 << 1 << false << none << int(kGreen);
    // This run's second game: picks 70 to 73, the draw 61 to 80.
    QTest::newRow("a hit") << 0 << 70 << true << int(kOrangeRed) << int(kYellow);
    QTest::newRow("a hit, another game's number plain") << 0 << 41 << false << none << int(kGreen);
}

// Choosing a row with the arrow keys shows that game's card and draw on the small board.
void TstStatisticsWindow::chosenGameOnTheBoard() {
    QFETCH(int, row);
    QFETCH(int, number);
    QFETCH(bool, framed);
    QFETCH(int, ball);
    QFETCH(int, back);
    recordBothRuns();
    makeWindow();
    windows::LastGamesTable* table = window_->lastGames;
    table->setFocus();
    for (int down = 0; down < row; ++down) {
        QTest::keyClick(table, Qt::Key_Down);
    }
    QCOMPARE(table->currentIndex().row(), row);
    const NumberCell::Look& look = window_->gameBoard[static_cast<std::size_t>(number)]->look();
    QCOMPARE(look.framed, framed);
    QCOMPARE(look.ball ? int(*look.ball) : -1, ball);
    QCOMPARE(int(look.back), back);
}

void TstStatisticsWindow::drawnCounts() {
    recordBothRuns();
    makeWindow();
    // 1 to 20 in two games and 11 to 30 in a third: 11 to 20 three times; 41 to 60 never.
    QCOMPARE(window_->drawnMap[15]->detail(), "3");
    QCOMPARE(window_->drawnMap[5]->detail(), "2");
    QCOMPARE(window_->drawnMap[35]->detail(), "1");
    QCOMPARE(window_->drawnMap[45]->detail(), "0");
    QCOMPARE(window_->drawnMap[15]->look().back, windows::statistics::heat(3, 0, 3));
    QCOMPARE(window_->drawnMap[45]->look().back, windows::statistics::heat(0, 0, 3));
    QCOMPARE(window_->mostDrawn->caption(), "Drawn Most: 11 12 13 14 15 16 17 18 19 20");
    QCOMPARE(window_->leastDrawn->caption(), "Drawn Least: 41 42 43 44 45 46 47 48 49 50");
}

// Without records the window says why, shows this run as the store counted it, and has nothing
// for all time, the list or the map, and nothing to reset.
void TstStatisticsWindow::recordsOff() {
    records_ = openStore(std::nullopt);
    lines_.clear();
    records_->record(thisRun().back());
    makeWindow();
    QCOMPARE(window_->recordsOff->caption(),
             "Records are off: neither XDG_STATE_HOME nor HOME names a folder.");
    QCOMPARE(window_->thisRun.games->caption(), "1");
    QCOMPARE(window_->thisRun.won->caption(), "$ 120.00");
    QCOMPARE(window_->allTime.games->caption(), windows::statistics::none());
    QCOMPARE(window_->allTime.bestWin->caption(), windows::statistics::none());
    QCOMPARE(window_->lastGames->model()->rowCount(), 0);
    QCOMPARE(window_->drawnMap[15]->detail(), windows::statistics::none());
    QCOMPARE(window_->gameDetails->caption(), "No game is kept while the records are off.");
    QVERIFY(!window_->resetRecords->isEnabled());
}

void TstStatisticsWindow::resetAsksFirst_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TstStatisticsWindow::resetAsksFirst() {
    QFETCH(bool, yes);
    recordBothRuns();
    makeWindow();
    MessageRecorder recorder;
    recorder.answer(yes);
    QTest::mouseClick(window_->resetRecords, Qt::LeftButton);

    const QList<ShownMessage> asked{
        {"Reset the records? Every game recorded so far, and this run's figures, will be gone "
         "for good.",
         "Reset Records", MessageIcon::Question}};
    QCOMPARE(recorder.messages(), asked);
    QCOMPARE(resets_, yes ? 1 : 0);
    QCOMPARE(window_->allTime.games->caption(), yes ? "0" : "5");
    QCOMPARE(window_->thisRun.games->caption(), yes ? "0" : "2");
    QCOMPARE(window_->lastGames->model()->rowCount(), yes ? 0 : 5);
    QCOMPARE(records_->statistics().allTime.games, yes ? 0 : 5);
    if (yes) {
        QCOMPARE(window_->gameDetails->caption(), "No game recorded yet.");
        QCOMPARE(window_->drawnMap[15]->detail(), "0");
    }
}

// A reset that fails says why in a box of its own; the figures are read again, as they are.
void TstStatisticsWindow::resetThatFails() {
    recordBothRuns();
    makeWindow([this] {
        ++resets_;
        return std::optional<std::string>("the disk is full");
    });
    MessageRecorder recorder;
    QTest::mouseClick(window_->resetRecords, Qt::LeftButton);
    QCOMPARE(resets_, 1);
    QCOMPARE(recorder.messages().size(), 2);
    QCOMPARE(recorder.messages().last(),
             (ShownMessage{"The records could not be reset: the disk is full.", "Reset Records",
                           MessageIcon::Stop}));
    QCOMPARE(window_->allTime.games->caption(), "5");
}

void TstStatisticsWindow::closing_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Return To Game") << "button";
    QTest::newRow("Escape") << "escape";
}

void TstStatisticsWindow::closing() {
    QFETCH(QString, way);
    recordBothRuns();
    makeWindow();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    if (way == "button") {
        QTest::mouseClick(window_->returnToGame, Qt::LeftButton);
    } else {
        QTest::keyClick(window_->focusWidget() ? window_->focusWidget() : window_.get(),
                        Qt::Key_Escape);
    }
    QVERIFY(!window_->isVisible());
    // It opens again with the figures read anew.
    records_->record(game(2000, {1, 2}, 25, 1, 0));
    window_->open();
    QVERIFY(window_->isVisible());
    QCOMPARE(window_->allTime.games->caption(), "6");
}

void TstStatisticsWindow::screenReaders() {
    recordBothRuns();
    makeWindow();
    QCOMPARE(heard(window_->allTime.net), "All Time, Net: +$ 611.25");
    QCOMPARE(heard(window_->thisRun.longestRun), "This Run, Longest Run Without A Win: 1 game");
    QCOMPARE(heard(window_->drawnMap[15]), "15, drawn 3 times");
    QCOMPARE(heard(window_->drawnMap[35]), "35, drawn 1 time");
    QCOMPARE(heard(window_->gameBoard[70]), "70, picked and drawn: a hit");
    QCOMPARE(heard(window_->gameBoard[61]), "61, drawn");
    QCOMPARE(heard(window_->gameBoard[1]), "1");
    QCOMPARE(heard(window_->lastGames), "Last 100 games");
    QCOMPARE(QAccessible::queryAccessibleInterface(window_->drawnMap[15])->role(),
             QAccessible::StaticText);
    // The first cell of a row tells the whole game.
    QCOMPARE(window_->lastGames->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(),
             "15 Nov 2023 07:30:10, 4 picks at $ 5.00: 4 hits, won $ 120.00");
}

void TstStatisticsWindow::textsFitAtTheZoom_data() {
    QTest::addColumn<int>("zoom");
    QTest::newRow("100 %") << 100;
    QTest::newRow("150 %") << 150;
    QTest::newRow("200 %") << 200;
    QTest::newRow("300 %") << 300;
}

// No text is cut off at the zoom: labels within their height, one-line figures within their
// width without being shrunk, a map cell's number and the largest count of a million games
// within the cell, and a table row's texts within their columns.
void TstStatisticsWindow::textsFitAtTheZoom() {
    QFETCH(int, zoom);
    recordBothRuns();
    makeWindow();
    controls::setZoom(zoom);
    for (controls::Label* label : window_->findChildren<controls::Label*>()) {
        const QFont font = label->captionFont();
        const QRect needed = QFontMetrics(font).boundingRect(
            label->rect(), Qt::AlignTop | Qt::TextWordWrap, label->caption());
        QVERIFY2(needed.height() <= label->height(), qPrintable(label->caption()));
        QVERIFY2(font.pointSizeF() == label->font().pointSizeF(), qPrintable(label->caption()));
    }
    NumberCell* cell = window_->drawnMap[80];
    cell->setDetail(QStringLiteral("250,000"));
    const QFontMetrics number(cell->font());
    const QFontMetrics detail(cell->detailFont());
    QVERIFY(number.height() + detail.height() <= cell->height());
    QVERIFY(detail.horizontalAdvance(cell->detail()) < cell->width());
    const windows::LastGamesTable* table = window_->lastGames;
    for (int column = 0; column < windows::LastGamesTable::ColumnCount; ++column) {
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QString text = table->model()->index(row, column).data().toString();
            QVERIFY2(table->fontMetrics().horizontalAdvance(text) + 6 <= table->columnWidth(column),
                     qPrintable(text));
        }
        const QString heading = table->model()->headerData(column, Qt::Horizontal).toString();
        QVERIFY2(table->horizontalHeader()->fontMetrics().horizontalAdvance(heading) + 6 <=
                     table->columnWidth(column),
                 qPrintable(heading));
    }
    QVERIFY(table->rowHeight(0) >= table->fontMetrics().height());
}

QTEST_MAIN(TstStatisticsWindow)
#include "tst_statisticswindow.moc"
