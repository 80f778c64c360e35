// Tests of the pay-table column: the rows of every pick count at several bets, their formats, the
// counts that hide or change nothing, and the order in which rows are shown and hidden.
#include <QtTest>

#include "controls/label.h"
#include "game/frmkeno.h"
#include "kenowindow.h"
#include "rules/money.h"

using rules::Money;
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
    QTest::addColumn<int>("betCents");
    QTest::addColumn<QStringList>("expected");

    const auto row = [](int picks, int betCents, const QStringList& rows) {
        QTest::addRow("%d picks at %d cents", picks, betCents)
            << picks << betCents << rowsThenHidden(rows);
    };
    // The column of each count at each bet is the pay table's own table; here, all eight rows,
    // and the padded format that four picks are written in, with one leading blank.
    row(10, 100,
        {"10 | $ 4,000.00", "9 | $ 1,120.00", "8 | $ 340.00", "7 | $ 76.00", "6 | $ 24.00",
         "5 | $ 5.00", "4 | $ 1.00", "0 | $ .60"});
    row(4, 25, {"4 |  $ 17.50", "3 |  $ 1.50", "2 |  $ .50"});
}

void TstPayDisplay::rows() {
    QFETCH(int, picks);
    QFETCH(int, betCents);
    QFETCH(QStringList, expected);
    KenoWindow w;
    w.setBet(Money::fromCents(betCents));
    // From a full column, so that the rows this count does not use are seen to go.
    const std::int16_t all = 10;
    w->DisplayPay(all);
    const auto count = static_cast<std::int16_t>(picks);
    w->DisplayPay(count);
    QCOMPARE(column(*w), expected);
}

void TstPayDisplay::countsOutsideChangeNothing_data() {
    QTest::addColumn<int>("count");
    for (const int count : {0, -1, 11, 32767, -32768}) {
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
    const std::int16_t ten = 10;
    const std::int16_t one = 1;
    const std::int16_t three = 3;
    w->DisplayPay(ten);
    const QStringList tenPicks = everything(*w);
    w->DisplayPay(one);
    QCOMPARE(column(*w), rowsThenHidden({}));
    QStringList hiddenTen = tenPicks;
    hiddenTen.replaceInStrings(QStringLiteral("shown "), QStringLiteral("hidden "));
    QCOMPARE(everything(*w), hiddenTen);

    // A later count shows its own rows with fresh captions.
    w->DisplayPay(three);
    QCOMPARE(column(*w), rowsThenHidden({"3 | $ 8.75", "2 | $ .75"}));
}

// Through the board: the rows go at one pick and stay hidden at none.
void TstPayDisplay::unpickingToOneThenNoneLeavesRowsHidden() {
    KenoWindow w;
    w->BtnPick_Click(5);
    w->BtnPick_Click(6);
    QCOMPARE(column(*w), rowsThenHidden({"2 | $ 2.00", "1 | $ .25"}));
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
    QTest::newRow("1 to 3: shown before they are filled")
        << QList<int>{1} << 3
        << QStringList{"show lblPicksWin(1) ''", "show lblPicksWin(2) ''",
                       "show lblWinAmount(1) '' beside '3'", "show lblWinAmount(2) '' beside '2'"}
        << rowsThenHidden({"3 | $ 8.75", "2 | $ .75"});
    // Rows no longer needed are hidden after the others are filled (the rows above carry the
    // eight-pick amounts when the hiding begins), the amount before the hit count.
    QTest::newRow("10 to 8: the rows beyond hidden, the amount first")
        << QList<int>{10} << 8
        << QStringList{"hide lblWinAmount(7) '$ .25' beside '4'", "hide lblPicksWin(7) '4'",
                       "hide lblWinAmount(8) '$ .15' beside '0'", "hide lblPicksWin(8) '0'"}
        << rowsThenHidden({"8 | $ 300.00", "7 | $ 89.00", "6 | $ 15.00", "5 | $ 3.25", "4 | $ .75",
                           "3 | $ .25"});
    // A single pick hides the hit count before the amount.
    QTest::newRow("10 to 8 to 1: the hit count first")
        << QList<int>{10, 8} << 1
        << QStringList{"hide lblPicksWin(1) '8'", "hide lblWinAmount(1) '$ 300.00' beside '8'",
                       "hide lblPicksWin(2) '7'", "hide lblWinAmount(2) '$ 89.00' beside '7'",
                       "hide lblPicksWin(3) '6'", "hide lblWinAmount(3) '$ 15.00' beside '6'",
                       "hide lblPicksWin(4) '5'", "hide lblWinAmount(4) '$ 3.25' beside '5'",
                       "hide lblPicksWin(5) '4'", "hide lblWinAmount(5) '$ .75' beside '4'",
                       "hide lblPicksWin(6) '3'", "hide lblWinAmount(6) '$ .25' beside '3'"}
        << rowsThenHidden({});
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
