// Tests of what the statistics window writes and paints: amounts, the signed net, the return,
// counts, dates in named time zones, a game in a sentence, and the heat map's colours with the
// contrast of their text.
#include <QtTest>
#include <cmath>

#include "controls/colors.h"
#include "windows/statisticsview.h"

namespace view = windows::statistics;
using rules::Money;

namespace {

// WCAG's relative luminance of a colour, and the contrast of two.
double luminance(controls::OleColor color) {
    const QColor rgb = controls::toQColor(color);
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) +
           0.0722 * channel(rgb.blue());
}

double contrast(controls::OleColor a, controls::OleColor b) {
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

records::UtcTime at(std::int64_t seconds) {
    return records::UtcTime(std::chrono::seconds(seconds));
}

}  // namespace

class TstStatisticsView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void amounts_data();
    void amounts();
    void returns_data();
    void returns();
    void counts();
    void dates_data();
    void dates();
    void outcomes_data();
    void outcomes();
    void cardsAndDraws();
    void heatScale();
    void heatReadsInBlack();
};

void TstStatisticsView::amounts_data() {
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("net");

    QTest::newRow("nothing") << qint64{0} << "$ 0.00"
                             << "$ 0.00";
    QTest::newRow("a quarter") << qint64{25} << "$ 0.25"
                               << "+$ 0.25";
    QTest::newRow("thousands") << qint64{150025} << "$ 1,500.25"
                               << "+$ 1,500.25";
    QTest::newRow("a loss") << qint64{-1250} << "$ 12.50"
                            << "-$ 12.50";
    QTest::newRow("a loss of a cent") << qint64{-1} << "$ 0.01"
                                      << "-$ 0.01";
    QTest::newRow("a million") << qint64{100000000} << "$ 1,000,000.00"
                               << "+$ 1,000,000.00";
}

void TstStatisticsView::amounts() {
    QFETCH(qint64, cents);
    QFETCH(QString, amount);
    QFETCH(QString, net);
    if (cents >= 0) {
        QCOMPARE(view::amount(Money::fromCents(cents)), amount);
    }
    QCOMPARE(view::net(Money::fromCents(cents)), net);
}

void TstStatisticsView::returns_data() {
    QTest::addColumn<double>("percent");  // < 0: none yet
    QTest::addColumn<QString>("shown");
    QTest::newRow("before the first game") << -1.0 << view::none();
    QTest::newRow("nothing won") << 0.0 << "0.0 %";
    QTest::newRow("rounded down") << 95.44 << "95.4 %";
    QTest::newRow("rounded up") << 95.45001 << "95.5 %";
    QTest::newRow("over a hundred") << 1234.56 << "1234.6 %";
}

void TstStatisticsView::returns() {
    QFETCH(double, percent);
    QFETCH(QString, shown);
    QCOMPARE(view::returnPercent(percent < 0 ? std::nullopt : std::optional(percent)), shown);
}

void TstStatisticsView::counts() {
    QCOMPARE(view::count(0), "0");
    QCOMPARE(view::count(1'000'000), "1,000,000");
    QCOMPARE(view::games(0), "0 games");
    QCOMPARE(view::games(1), "1 game");
    QCOMPARE(view::games(1234), "1,234 games");
    QCOMPARE(view::times(1), "1 time");
    QCOMPARE(view::times(250'000), "250,000 times");
}

void TstStatisticsView::dates_data() {
    QTest::addColumn<qint64>("seconds");  // since 1970, UTC
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("withoutSeconds");

    // 14 Nov 2023 22:13:20 UTC.
    constexpr qint64 kNovember = 1'700'000'000;
    QTest::newRow("UTC") << kNovember << QByteArray("UTC") << "14 Nov 2023 22:13:20"
                         << "14 Nov 2023 22:13";
    QTest::newRow("Berlin, winter")
        << kNovember << QByteArray("Europe/Berlin") << "14 Nov 2023 23:13:20"
        << "14 Nov 2023 23:13";
    QTest::newRow("Tokyo, the next day")
        << kNovember << QByteArray("Asia/Tokyo") << "15 Nov 2023 07:13:20"
        << "15 Nov 2023 07:13";
    QTest::newRow("New York, the afternoon")
        << kNovember << QByteArray("America/New_York") << "14 Nov 2023 17:13:20"
        << "14 Nov 2023 17:13";
    // 1 Jul 2024 09:05:07 UTC: summer time.
    QTest::newRow("Berlin, summer")
        << qint64{1'719'824'707} << QByteArray("Europe/Berlin") << "1 Jul 2024 11:05:07"
        << "1 Jul 2024 11:05";
}

// The player's time zone is the one the date is written in, its summer time included; the month
// is in words whatever the player's language.
void TstStatisticsView::dates() {
    QFETCH(qint64, seconds);
    QFETCH(QByteArray, zone);
    QFETCH(QString, shown);
    QFETCH(QString, withoutSeconds);
    const QTimeZone timeZone(zone);
    if (!timeZone.isValid()) {
        QSKIP("the system has no data for this time zone");
    }
    QCOMPARE(view::when(at(seconds), view::Seconds::Shown, timeZone), shown);
    QCOMPARE(view::when(at(seconds), view::Seconds::Left, timeZone), withoutSeconds);
}

void TstStatisticsView::outcomes_data() {
    QTest::addColumn<int>("picks");
    QTest::addColumn<int>("betCents");
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("winCents");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("a win") << 8 << 100 << 5 << 300 << "8 picks at $ 1.00: 5 hits, won $ 3.00";
    QTest::newRow("no hit") << 2 << 25 << 0 << 0 << "2 picks at $ 0.25: no hit, no win";
    QTest::newRow("one hit, no win") << 4 << 500 << 1 << 0 << "4 picks at $ 5.00: 1 hit, no win";
    QTest::newRow("the largest win")
        << 10 << 500 << 10 << 2000000 << "10 picks at $ 5.00: 10 hits, won $ 20,000.00";
}

void TstStatisticsView::outcomes() {
    QFETCH(int, picks);
    QFETCH(int, betCents);
    QFETCH(int, hits);
    QFETCH(int, winCents);
    QFETCH(QString, sentence);
    records::GameRecord game;
    for (int n = 1; n <= picks; ++n) {
        game.picks.insert(7 * n);
    }
    game.bet = Money::fromCents(betCents);
    game.hits = hits;
    game.win = Money::fromCents(winCents);
    QCOMPARE(view::outcome(game), sentence);
}

void TstStatisticsView::cardsAndDraws() {
    QCOMPARE(view::numbers(records::NumberSet{80, 3, 12, 7}), "3 7 12 80");
    QCOMPARE(view::numbers(records::NumberSet{}), "");
    rules::DrawnBalls drawn{};
    for (int k = 1; k <= rules::kDrawnBalls; ++k) {
        drawn[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(81 - 4 * k);
    }
    // In the order drawn, not sorted.
    QCOMPARE(view::drawOrder(drawn), "77 73 69 65 61 57 53 49 45 41 37 33 29 25 21 17 13 9 5 1");
}

void TstStatisticsView::heatScale() {
    const controls::OleColor cold = view::heat(700, 700, 800);
    const controls::OleColor middle = view::heat(750, 700, 800);
    const controls::OleColor hot = view::heat(800, 700, 800);
    QCOMPARE(hot, controls::kOrangeRed);
    // Cold is blue, hot is red, and counts in between lie in between.
    QVERIFY(controls::toQColor(cold).blue() > controls::toQColor(cold).red());
    QVERIFY(controls::toQColor(hot).red() > controls::toQColor(hot).blue());
    QVERIFY(controls::toQColor(view::heat(725, 700, 800)).blue() < controls::toQColor(cold).blue());
    // Every number drawn as often as the others, none drawn at all included: the middle.
    QCOMPARE(view::heat(0, 0, 0), middle);
    QCOMPARE(view::heat(5, 5, 5), middle);
    // A count outside the range (read while another copy of the game records) stays at its end.
    QCOMPARE(view::heat(900, 700, 800), hot);
    QCOMPARE(view::heat(0, 700, 800), cold);
}

// The counts are written in black on every colour of the scale, at a contrast of at least 4.5:1
// (WCAG 2.2, 1.4.3), so that the colours never make a count hard to read.
void TstStatisticsView::heatReadsInBlack() {
    for (int times = 0; times <= 1000; ++times) {
        const controls::OleColor back = view::heat(times, 0, 1000);
        QVERIFY2(contrast(back, controls::kBlack) >= 4.5,
                 qPrintable(QStringLiteral("%1 of 1000: %2:1")
                                .arg(times)
                                .arg(contrast(back, controls::kBlack))));
    }
}

QTEST_APPLESS_MAIN(TstStatisticsView)
#include "tst_statisticsview.moc"
