// Tests of the pay-table column on the window: the rules' column shown for a count at a bet, the
// counts that hide or change nothing, and the order in which rows are shown and hidden.
#include <QtTest>

#include "controls/label.h"
#include "examples.h"
#include "game/frmkeno.h"
#include "kenowindow.h"
#include "rules/money.h"

using rules::Money;

Q_DECLARE_METATYPE(Money)
using testsupport::KenoWindow;

namespace {

// What the column shows: per row r = 1 to 8, "hidden" or "hits | amount".
QStringList column(const game::FrmKeno& w) {
    QStringList rows;
    for (int r = 1; r <= 8; ++r) {
        const controls::Label* hits = w.ui().lblPicksWin[r];
        const controls::Label* amount = w.ui().lblWinAmount[r];
        if (hits->isHidden() && amount->isHidden()) {
            rows << QStringLiteral("hidden");
        } else if (hits->isHidden() || amount->isHidden()) {
            rows << QStringLiteral("half shown");
        } else {
            rows << hits->caption() + QStringLiteral(" | ") + amount->caption();
        }
    }
    return rows;
}

// Every caption and visibility of the sixteen labels, hidden ones included.
QStringList everything(const game::FrmKeno& w) {
    QStringList all;
    for (int r = 1; r <= 8; ++r) {
        for (const controls::Label* label : {w.ui().lblPicksWin[r], w.ui().lblWinAmount[r]}) {
            all << QStringLiteral("%1 %2").arg(label->isHidden() ? "hidden" : "shown",
                                               label->caption());
        }
    }
    return all;
}

// Rows "hits | amount" followed by "hidden" up to eight rows.
QStringList rowsThenHidden(const QStringList& rows) {
    QStringList expected = rows;
    while (expected.size() < 8) {
        expected << QStringLiteral("hidden");
    }
    return expected;
}

// The rules' column for a count at a bet, row by row: its hit counts, its amounts, and the two as
// the window shows them, "hits | amount".
QStringList hitsOf(int picks, Money bet = rules::kSmallestBet) {
    QStringList hits;
    for (const auto& [count, amount] : testsupport::payLines(picks, bet)) {
        hits << QString::number(count);
    }
    return hits;
}
QStringList amountsOf(int picks, Money bet = rules::kSmallestBet) {
    QStringList amounts;
    for (const auto& [count, amount] : testsupport::payLines(picks, bet)) {
        amounts << amount;
    }
    return amounts;
}
QStringList rowsOf(int picks, Money bet = rules::kSmallestBet) {
    QStringList rows;
    for (const auto& [count, amount] : testsupport::payLines(picks, bet)) {
        rows << QString::number(count) + QStringLiteral(" | ") + amount;
    }
    return rows;
}

// Records the order in which the pay-table labels are shown and hidden, with the label's caption
// at that moment and, for an amount, the hit count beside it.
class VisibilityLog : public QObject {
public:
    explicit VisibilityLog(const game::FrmKeno& w) {
        for (int r = 1; r <= 8; ++r) {
            w.ui().lblPicksWin[r]->setObjectName(QStringLiteral("lblPicksWin(%1)").arg(r));
            w.ui().lblWinAmount[r]->setObjectName(QStringLiteral("lblWinAmount(%1)").arg(r));
            w.ui().lblPicksWin[r]->installEventFilter(this);
            w.ui().lblWinAmount[r]->installEventFilter(this);
            besideOf_[w.ui().lblWinAmount[r]] = w.ui().lblPicksWin[r];
        }
    }
    QStringList entries;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            QString entry =
                QStringLiteral("%1 %2 '%3'")
                    .arg(event->type() == QEvent::Show ? "show" : "hide", watched->objectName(),
                         static_cast<controls::Label*>(watched)->caption());
            if (const controls::Label* beside = besideOf_.value(watched)) {
                entry += QStringLiteral(" beside '%1'").arg(beside->caption());
            }
            entries << entry;
        }
        return false;
    }

private:
    QHash<QObject*, const controls::Label*> besideOf_;
};

}  // namespace

class TstPayDisplay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rows_data();
    void rows();
    void countsOutsideChangeNothing_data();
    void countsOutsideChangeNothing();
    void oneHidesEveryRowAndKeepsCaptions();
    void unpickingToOneThenNoneLeavesRowsHidden();
    void orderOfShowingAndHiding_data();
    void orderOfShowingAndHiding();
};

void TstPayDisplay::rows_data() {
    QTest::addColumn<int>("picks");
    QTest::addColumn<Money>("bet");
    // The column of each count at each bet is the rules' own table; here the window shows it, for
    // the most picks the game takes and for four picks, which are written in the padded format.
    QTest::newRow("the most picks, three presses above the smallest bet")
        << int{rules::kMaxPicks} << testsupport::betAfter(3);
    QTest::newRow("four picks at the smallest bet") << 4 << rules::kSmallestBet;
}

void TstPayDisplay::rows() {
    QFETCH(int, picks);
    QFETCH(Money, bet);
    KenoWindow w;
    w.setBet(bet);
    // From a full column, so that the rows this count does not use are seen to go.
    const std::int16_t all = rules::kMaxPicks;
    w->DisplayPay(all);
    const auto count = static_cast<std::int16_t>(picks);
    w->DisplayPay(count);
    QCOMPARE(column(*w), rowsThenHidden(rowsOf(picks, bet)));
}

void TstPayDisplay::countsOutsideChangeNothing_data() {
    QTest::addColumn<int>("count");
    for (const int count : {0, -1, rules::kMaxPicks + 1, 32767, -32768}) {
        QTest::addRow("%d", count) << count;
    }
}

void TstPayDisplay::countsOutsideChangeNothing() {
    QFETCH(int, count);
    KenoWindow w;
    // As laid out: every row shown and empty.
    const QStringList laidOut = everything(*w);
    w->DisplayPay(static_cast<std::int16_t>(count));
    QCOMPARE(everything(*w), laidOut);

    const std::int16_t six = 6;
    w->DisplayPay(six);
    const QStringList sixPicks = everything(*w);
    w->DisplayPay(static_cast<std::int16_t>(count));
    QCOMPARE(everything(*w), sixPicks);
}

void TstPayDisplay::oneHidesEveryRowAndKeepsCaptions() {
    KenoWindow w;
    const std::int16_t most = rules::kMaxPicks;
    const std::int16_t one = 1;
    const std::int16_t three = 3;
    w->DisplayPay(most);
    const QStringList mostPicks = everything(*w);
    w->DisplayPay(one);
    QCOMPARE(column(*w), rowsThenHidden({}));
    QStringList hiddenMost = mostPicks;
    hiddenMost.replaceInStrings(QStringLiteral("shown "), QStringLiteral("hidden "));
    QCOMPARE(everything(*w), hiddenMost);

    // A later count shows its own rows with fresh captions.
    w->DisplayPay(three);
    QCOMPARE(column(*w), rowsThenHidden(rowsOf(3)));
}

// Through the board: the rows go at one pick and stay hidden at none.
void TstPayDisplay::unpickingToOneThenNoneLeavesRowsHidden() {
    KenoWindow w;
    w->BtnPick_Click(5);
    w->BtnPick_Click(6);
    QCOMPARE(column(*w), rowsThenHidden(rowsOf(2)));
    w->BtnPick_Click(6);
    QCOMPARE(column(*w), rowsThenHidden({}));
    w->BtnPick_Click(5);
    QCOMPARE(column(*w), rowsThenHidden({}));
    QCOMPARE(w->state().PickCount, 0);
}

void TstPayDisplay::orderOfShowingAndHiding_data() {
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("shownAndHidden");
    QTest::addColumn<QStringList>("expected");
    // Each of the two columns is made visible before its captions are written, and the hit
    // counts are written before the amounts are shown.
    QStringList showing;
    for (qsizetype r = 1; r <= hitsOf(3).size(); ++r) {
        showing << QStringLiteral("show lblPicksWin(%1) ''").arg(r);
    }
    for (qsizetype r = 1; r <= hitsOf(3).size(); ++r) {
        showing
            << QStringLiteral("show lblWinAmount(%1) '' beside '%2'").arg(r).arg(hitsOf(3)[r - 1]);
    }
    QTest::newRow("1 to 3: shown before they are filled")
        << QList<int>{1} << 3 << showing << rowsThenHidden(rowsOf(3));
    // Rows no longer needed are hidden after the others are filled (the rows above carry the
    // new count's amounts when the hiding begins), the amount before the hit count.
    QStringList beyond;
    for (qsizetype r = hitsOf(6).size() + 1; r <= hitsOf(8).size(); ++r) {
        const QString hits = hitsOf(8)[r - 1];
        beyond << QStringLiteral("hide lblWinAmount(%1) '%2' beside '%3'")
                      .arg(r)
                      .arg(amountsOf(8)[r - 1], hits)
               << QStringLiteral("hide lblPicksWin(%1) '%2'").arg(r).arg(hits);
    }
    QTest::newRow("8 to 6: the rows beyond hidden, the amount first")
        << QList<int>{8} << 6 << beyond << rowsThenHidden(rowsOf(6));
    // A single pick hides the hit count before the amount.
    QStringList all;
    for (qsizetype r = 1; r <= hitsOf(6).size(); ++r) {
        const QString hits = hitsOf(6)[r - 1];
        all << QStringLiteral("hide lblPicksWin(%1) '%2'").arg(r).arg(hits)
            << QStringLiteral("hide lblWinAmount(%1) '%2' beside '%3'")
                   .arg(r)
                   .arg(amountsOf(6)[r - 1], hits);
    }
    QTest::newRow("8 to 6 to 1: the hit count first")
        << QList<int>{8, 6} << 1 << all << rowsThenHidden({});
}

// The order in which the labels of the column are shown and hidden when the count changes from
// the last of `before` to `count`, on a window on the screen.
void TstPayDisplay::orderOfShowingAndHiding() {
    QFETCH(QList<int>, before);
    QFETCH(int, count);
    QFETCH(QStringList, shownAndHidden);
    QFETCH(QStringList, expected);
    KenoWindow w;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*w));
    for (const int earlier : before) {
        w->DisplayPay(static_cast<std::int16_t>(earlier));
    }
    VisibilityLog log(*w);
    w->DisplayPay(static_cast<std::int16_t>(count));
    QCOMPARE(log.entries, shownAndHidden);
    QCOMPARE(column(*w), expected);
}

QTEST_MAIN(TstPayDisplay)
#include "tst_paydisplay.moc"
