// The monkey test: thousands of random clicks on the real windows, inside games and their sound
// waits too, every game checked against the books; the seed is printed so that a run can be
// replayed. VANTRY_MONKEY_SEED and VANTRY_MONKEY_CLICKS choose the seed and the length.
#include <QtTest>

#include <malloc.h>
#include <QPixmapCache>

#include <fstream>
#include <random>
#include <string>

#include "monkey.h"

namespace {

constexpr long kDefaultClicks = 4000;

// Growth of the resident memory over the second half of the clicks that is not taken as a leak:
// allocator and font caches settle in a little later than the first half.
constexpr long kAllowedGrowthKib = 2048;

std::uint64_t seed() {
    bool given = false;
    const std::uint64_t value = qEnvironmentVariable("VANTRY_MONKEY_SEED").toULongLong(&given);
    return given ? value : (std::uint64_t{std::random_device{}()} << 32) | std::random_device{}();
}

long clicks() {
    bool given = false;
    const long value = qEnvironmentVariable("VANTRY_MONKEY_CLICKS").toLong(&given);
    return given && value > 0 ? value : kDefaultClicks;
}

// The resident memory once the caches that are allowed to fill have been emptied: Qt's pixmap
// cache (bounded, 10 MiB by default; every new window brings new icons and style pixmaps into
// it) and the heap's free memory not yet given back to the system.
long residentKib() {
    QPixmapCache::clear();
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

// AddressSanitizer holds freed memory back in quarantine, so resident memory grows there by
// design.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The offscreen platform cannot raise a window, and says so each time a secondary window is shown:
// thousands of times here. That one warning is dropped; every other message goes on.
QtMessageHandler passOn = nullptr;

void dropRaiseWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message != QLatin1String("This plugin does not support raise()")) {
        passOn(type, context, message);
    }
}

}  // namespace

class TstMonkey : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void clicksBreakNothing();
};

void TstMonkey::initTestCase() {
    passOn = qInstallMessageHandler(dropRaiseWarning);
}

void TstMonkey::clicksBreakNothing() {
    const std::uint64_t runSeed = seed();
    const long total = clicks();
    qInfo(
        "monkey: seed %llu, %ld clicks; replay with VANTRY_MONKEY_SEED=%llu "
        "VANTRY_MONKEY_CLICKS=%ld",
        static_cast<unsigned long long>(runSeed), total, static_cast<unsigned long long>(runSeed),
        total);
    QElapsedTimer clock;
    clock.start();
    monkey::Monkey monkey(runSeed);

    monkey.run(total / 2);
    const long halfway = residentKib();
    monkey.run(total);
    const long end = residentKib();

    const monkey::Figures& f = monkey.figures();
    qInfo(
        "monkey: %ld clicks (%ld during sounds, %ld of them during win sounds), %ld games (%ld "
        "checked as they ended), %ld "
        "presses of play during a game, %ld sessions; bets %.2f, wins %.2f; resident memory "
        "%ld KiB at half time, %ld KiB at the end; %lld ms",
        f.clicks, f.clicksInSounds, f.clicksInWinSounds, f.games, f.gamesChecked, f.heldPresses,
        f.sessions, f.bets.toDouble(), f.wins.toDouble(), halfway, end,
        static_cast<long long>(clock.elapsed()));
    QVERIFY2(f.faults.isEmpty(),
             qPrintable(QStringLiteral("seed %1:\n").arg(runSeed) + f.faults.join('\n')));
    QVERIFY(f.games > 0);
    QVERIFY2(monkey.responsive(5000), "no answer to an event within 5 s");
    if (!kSanitized) {
        QVERIFY2(end - halfway <= kAllowedGrowthKib,
                 qPrintable(QStringLiteral("resident memory grew from %1 KiB to %2 KiB")
                                .arg(halfway)
                                .arg(end)));
    }
}

QTEST_MAIN(TstMonkey)
#include "tst_monkey.moc"
