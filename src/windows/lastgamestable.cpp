// LastGamesTable: its model over the games' records, and its columns fitted to its size.
#include "windows/lastgamestable.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <array>

#include "controls/colors.h"
#include "windows/statisticsview.h"

namespace windows {

namespace {

// The fixed look of one column: the model reads the heading and the alignment, fitToSize the
// share.
struct ColumnLook {
    const char* heading;
    // The column's share of the table's width, in percent: the date takes what it needs, the
    // counts little, the amounts up to "$ 20,000.00".
    int share;
    Qt::Alignment align;
};

// Indexed by LastGamesTable::Column, so the entries must keep the order of that enum. The shares
// add up to 100.
constexpr std::array<ColumnLook, LastGamesTable::ColumnCount> kColumns = {{
    {"Date", 42, Qt::AlignLeft | Qt::AlignVCenter},
    {"Picks", 12, Qt::AlignRight | Qt::AlignVCenter},
    {"Bet", 15, Qt::AlignRight | Qt::AlignVCenter},
    {"Hits", 11, Qt::AlignRight | Qt::AlignVCenter},
    {"Win", 20, Qt::AlignRight | Qt::AlignVCenter},
}};

}  // namespace

// Owns the records and turns them into cells for the view. It is read only, and its contents
// change only as a whole, through setGames.
class LastGamesTable::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The reset tells the view and its selection model to forget every index into the old records.
    // Replacing the vector outside the begin and end calls would leave them with stale rows.
    void setGames(std::vector<records::GameRecord> games) {
        beginResetModel();
        games_ = std::move(games);
        endResetModel();
    }
    const std::vector<records::GameRecord>& games() const { return games_; }

    int rowCount(const QModelIndex& parent) const override {
        // Only the invisible root has rows; a cell has no children, so a valid parent gets 0.
        return parent.isValid() ? 0 : static_cast<int>(games_.size());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : ColumnCount;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) {
            return {};
        }
        const ColumnLook& column = kColumns[static_cast<std::size_t>(section)];
        if (role == Qt::DisplayRole) {
            return QString::fromLatin1(column.heading);
        }
        if (role == Qt::TextAlignmentRole) {
            return QVariant::fromValue(column.align);
        }
        return {};
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount({})) {
            return {};
        }
        const records::GameRecord& game = games_[static_cast<std::size_t>(index.row())];
        switch (role) {
            case Qt::DisplayRole:
                return text(game, index.column());
            case Qt::TextAlignmentRole:
                return QVariant::fromValue(
                    kColumns[static_cast<std::size_t>(index.column())].align);
            case Qt::ForegroundRole:
                // A winning game's amount stands out as the main window's amounts do.
                if (index.column() == Win && game.win > rules::Money()) {
                    return controls::toQColor(controls::kYellow);
                }
                // An empty value leaves the cell to the text colour of the table's palette.
                return {};
            case Qt::AccessibleTextRole:
                // The row's first cell tells a listener the whole game.
                if (index.column() == When) {
                    return statistics::when(game.ended) + QStringLiteral(", ") +
                           statistics::outcome(game);
                }
                return text(game, index.column());
            default:
                return {};
        }
    }

private:
    // Shared by the display and accessible roles, so that what is read aloud matches what is
    // shown.
    static QString text(const records::GameRecord& game, int column) {
        switch (column) {
            case When:
                return statistics::when(game.ended);
            case Picks:
                return QString::number(game.picks.count());
            case Bet:
                return statistics::amount(game.bet);
            case Hits:
                return QString::number(game.hits);
            case Win:
                return statistics::amount(game.win);
            default:
                return {};
        }
    }

    std::vector<records::GameRecord> games_;
};

LastGamesTable::LastGamesTable(QWidget* parent) : QTableView(parent), model_(new Model(this)) {
    // This must come before selectionModel() is used below: setModel installs a new selection
    // model, and a connection made to an earlier one would miss its changes.
    setModel(model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the next control instead of from cell to cell.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // An ever-present bar keeps the viewport's width, and so the columns, the same for few games
    // and many.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // The navy of the game with its white text, the chosen row in the yellow of a picked cell.
    QPalette look = palette();
    using controls::toQColor;
    look.setColor(QPalette::Base, toQColor(controls::kNavy));
    look.setColor(QPalette::AlternateBase, toQColor(0x00A00000));
    look.setColor(QPalette::Text, toQColor(controls::kWhite));
    // Both groups get the same colours, so the chosen row looks the same when the window is not
    // active.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        look.setColor(group, QPalette::Highlight, toQColor(controls::kYellow));
        look.setColor(group, QPalette::HighlightedText, toQColor(controls::kBlack));
    }
    setPalette(look);

    // The current index is already the new one when this signal comes, so chosenGame() gives the
    // new row's game. Moving between cells of one row emits nothing.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { Q_EMIT gameChosen(chosenGame()); });
}

LastGamesTable::~LastGamesTable() = default;

// Pointers given out earlier by chosenGame() or gameChosen point into the old records and must not
// be used after this call.
void LastGamesTable::setGames(std::vector<records::GameRecord> games) {
    model_->setGames(std::move(games));
    if (model_->rowCount({}) > 0) {
        // The reset left no current row, so going to row 0 counts as a change and emits
        // gameChosen, even if row 0 was chosen before.
        setCurrentIndex(model_->index(0, 0));
    } else {
        // The selection model is reset without a signal, so listeners must be told here that no
        // game is chosen.
        Q_EMIT gameChosen(nullptr);
    }
}

const std::vector<records::GameRecord>& LastGamesTable::games() const {
    return model_->games();
}

const records::GameRecord* LastGamesTable::chosenGame() const {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        return nullptr;
    }
    // The row is in range because each change of the records clears the current index. The pointer
    // leads into the model's vector and holds until the next setGames.
    return &model_->games()[static_cast<std::size_t>(current.row())];
}

void LastGamesTable::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    fitToSize();
}

// A new font changes the height the rows need without necessarily resizing the table, so
// resizeEvent alone would not be enough.
void LastGamesTable::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitToSize();
    }
}

// Division rounds down, and the last column takes up the lost pixels. At a width of 333 the first
// four get 139, 39, 49 and 36, together 263, and Win gets 70 where its 20 percent would give 66.
void LastGamesTable::fitToSize() {
    const int width = viewport()->width();
    int used = 0;
    for (int column = 0; column < ColumnCount; ++column) {
        // The last column takes what the others leave, so that the row ends at the edge.
        const int share = column + 1 == ColumnCount
                              ? width - used
                              : width * kColumns[static_cast<std::size_t>(column)].share / 100;
        setColumnWidth(column, share);
        used += share;
    }
    // A row is the font's height and a quarter more: 16 pixels give 16 + 4 = 20.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + fontMetrics().height() / 4);
}

}  // namespace windows
