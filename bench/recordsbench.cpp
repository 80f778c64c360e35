// recordsbench: the records with a million games: the time to record one game at its end, the
// time the statistics take, on the open records and on records opened anew, and the bytes the
// database takes a game. The database is generated first, by the store itself, from games played
// by the rules.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "procstats.h"
#include "records/recordsstore.h"
#include "rulesplayer.h"
#include "seededrandom.h"
#include "stats.h"
#include "tablerow.h"

namespace {

namespace fs = std::filesystem;
using bench::format;

constexpr int kGeneratedGames = 1'000'000;
// Must divide kGeneratedGames evenly: the generating loop stores whole batches, here 100 of them,
// and a surplus would make the count checked at the end differ from kGeneratedGames.
constexpr int kBatch = 10'000;
constexpr int kRecordedGames = 1'000;
constexpr int kStatisticsRuns = 25;
constexpr int kOpenRuns = 10;

// Games of 2 to 10 picks at $0.25 to $5.00, in turn, one a second from late 2023 on.
class GameMaker {
public:
    // random_ is declared before player_, so it is already seeded when player_ is built on it.
    GameMaker() : random_(2024), player_(random_) {}

    records::GameRecord next() {
        // count_ 0 gives 2 picks at $0.25, count_ 8 gives 10 picks at $2.25, and count_ 9 is back
        // at 2 picks, now at $2.50.
        const int picks = 2 + static_cast<int>(count_ % 9);
        const auto bet = rules::Money::fromCents(25 * (1 + static_cast<int>(count_ % 20)));
        // One maker serves both the generated games and the later single recordings, so the end
        // times keep rising from the first to the second.
        const records::UtcTime ended(std::chrono::seconds(1'700'000'000 + count_));
        ++count_;
        return player_.playQuickCard(picks, bet, ended);
    }

private:
    testsupport::SeededRandom random_;
    testsupport::RulesPlayer player_;
    std::int64_t count_ = 0;
};

// The store's lines, each a failure of the run: every figure was to be measured on working
// records.
struct Lines {
    // The returned function holds a pointer to this object, so a Lines must stay in place and
    // outlive the stores it was given to.
    records::RecordsStore::Warn warn() {
        return [this](const std::string& line) {
            std::fprintf(stderr, "recordsbench: %s\n", line.c_str());
            failed = true;
        };
    }
    bool failed = false;
};

double millisecondsOf(const std::function<void()>& run) {
    const double start = bench::monotonicSeconds();
    run();
    return 1e3 * (bench::monotonicSeconds() - start);
}

// Takes a copy, so sorting leaves the caller's order alone. The index is rounded down: for 1,000
// values and a share of 0.99 it is 989.01, so the 990th smallest is returned. The values must not
// be empty, as size() - 1 would wrap around.
double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const fs::path file = fs::path(dir.path().toStdString()) / "vantry" / "records.sqlite";
    Lines lines;
    GameMaker maker;

    double generateSeconds = 0;
    {
        // The enclosing block closes this store before the file is measured and before the timed
        // runs open it anew.
        records::RecordsStore store(file, lines.warn());
        std::vector<records::GameRecord> batch;
        // This time covers playing the games as well as storing them.
        const double start = bench::monotonicSeconds();
        for (int done = 0; done < kGeneratedGames; done += kBatch) {
            batch.clear();
            for (int i = 0; i < kBatch; ++i) {
                batch.push_back(maker.next());
            }
            store.record(batch);
        }
        generateSeconds = bench::monotonicSeconds() - start;
    }
    // Read only after the store is closed: in WAL mode, rows can still sit in the log beside an
    // open database, and this size would miss them.
    const auto bytes = static_cast<double>(fs::file_size(file));

    std::vector<double> statistics;
    std::vector<double> opened;
    std::vector<double> recorded;
    std::int64_t games = 0;
    for (int run = 0; run < kOpenRuns; ++run) {
        opened.push_back(millisecondsOf([&] {
            // The store lives inside the timed call, so its opening, the statistics and its
            // closing all count towards 9c.
            records::RecordsStore store(file, lines.warn());
            games = store.statistics().allTime.games;
        }));
    }
    {
        // The statistics are timed before the single recordings, while the database still holds
        // exactly the generated games.
        records::RecordsStore store(file, lines.warn());
        for (int run = 0; run < kStatisticsRuns; ++run) {
            statistics.push_back(millisecondsOf([&] { store.statistics(); }));
        }
        for (int i = 0; i < kRecordedGames; ++i) {
            // The game is made outside the timed call, so that 9a measures the store's work alone.
            const records::GameRecord game = maker.next();
            recorded.push_back(millisecondsOf([&] { store.record(game); }));
        }
    }
    // games was read by the last opening run, before the single recordings were added, so it must
    // match kGeneratedGames exactly. A line from any of the stores, even during the recordings,
    // marks all four rows as failed.
    const bool sound = !lines.failed && games == kGeneratedGames;
    const char* failed = sound ? "" : " FAILED";

    const double recordMs = bench::median(recorded);
    bench::printRow({"9a",
                     format("recording one game at its end, median of %d, into %d games%s",
                            kRecordedGames, kGeneratedGames, failed),
                     format("%.3f ms", recordMs), "-", format("%.3f ms", recordMs), "<= 2 ms",
                     sound && recordMs <= 2});
    const double statisticsMs = bench::median(statistics);
    bench::printRow({"9b",
                     format("the statistics of %d games, the records open, median of %d%s",
                            kGeneratedGames, kStatisticsRuns, failed),
                     format("%.2f ms", statisticsMs), "-", format("%.2f ms", statisticsMs),
                     "<= 150 ms", sound && statisticsMs <= 150});
    const double openedMs = bench::median(opened);
    bench::printRow({"9c",
                     format("opening the records of %d games and reading the statistics, median "
                            "of %d%s",
                            kGeneratedGames, kOpenRuns, failed),
                     format("%.2f ms", openedMs), "-", format("%.2f ms", openedMs), "<= 150 ms",
                     sound && openedMs <= 150});
    // bytes was also taken before the single recordings, so it is divided by the generated games
    // alone. The limit of 120 bytes a game allows a file of about 114.4 MiB.
    const double perGame = bytes / kGeneratedGames;
    bench::printRow({"9d",
                     format("the database's bytes a game, %d games%s", kGeneratedGames, failed),
                     format("%.1f bytes", perGame), format("%.1f MiB file", bytes / (1 << 20)),
                     format("%.1f bytes", perGame), "<= 120 bytes", sound && perGame <= 120});
    bench::printNote(format(
        "8: a database of %d games generated by the store itself in transactions of %d (%.1f s), "
        "from games played by the rules; one game's record, 9a, is a transaction of its own "
        "(BEGIN IMMEDIATE, the row, the totals and the twenty numbers' counts, COMMIT, "
        "synchronous=NORMAL in WAL mode), its 99th percentile %.3f ms and its longest %.3f ms; "
        "the statistics, 9b and 9c, are the totals, the best win, the "
        "last 100 games and the 80 counts, read in one read transaction, 9c with the file's "
        "checks and the store's opening first (page cache warm); 9d is the file's size once the "
        "records are closed and the log checkpointed.",
        kGeneratedGames, kBatch, generateSeconds, percentile(recorded, 0.99),
        *std::max_element(recorded.begin(), recorded.end())));
    // The status depends on the store's lines and the count of games; a figure over its limit
    // affects only its own row.
    return sound ? 0 : 1;
}
