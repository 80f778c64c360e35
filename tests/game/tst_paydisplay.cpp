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
        const controls::Label* hits = w.lblPicksWin[r];
        const controls::Label* amount = w.lblWinAmount[r];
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
        for (const controls::Label* label : {w.lblPicksWin[r], w.lblWinAmount[r]}) {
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
            w.lblPicksWin[r]->setObjectName(QStringLiteral("lblPicksWin(%1)").arg(r));
            w.lblWinAmount[r]->setObjectName(QStringLiteral("lblWinAmount(%1)").arg(r));
            w.lblPicksWin[r]->installEventFilter(this);
            w.lblWinAmount[r]->installEventFilter(this);
            besideOf_[w.lblWinAmount[r]] = w.lblPicksWin[r];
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
    void rowsAreShownBeforeTheyAreFilled();
    void rowsBeyondTheCountAreHiddenAmountFirst();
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

// Each of the two columns is made visible before its captions are written, and the hit counts
// are written before the amounts are shown.
void TstPayDisplay::rowsAreShownBeforeTheyAreFilled() {
    KenoWindow w;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*w));
    const std::int16_t one = 1;
    const std::int16_t three = 3;
    w->DisplayPay(one);
    VisibilityLog log(*w);
    w->DisplayPay(three);
    QCOMPARE(log.entries, QStringList({
                              "show lblPicksWin(1) ''",
                              "show lblPicksWin(2) ''",
                              "show lblWinAmount(1) '' beside '3'",
                              "show lblWinAmount(2) '' beside '2'",
                          }));
    QCOMPARE(column(*w), rowsThenHidden({"3 | $ 8.75", "2 | $ .75"}));
}

// Rows no longer needed are hidden after the others are filled, the amount before the hit
// count; a single pick hides the hit count before the amount.
void TstPayDisplay::rowsBeyondTheCountAreHiddenAmountFirst() {
    KenoWindow w;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*w));
    const std::int16_t ten = 10;
    const std::int16_t eight = 8;
    const std::int16_t one = 1;
    w->DisplayPay(ten);
    VisibilityLog log(*w);
    w->DisplayPay(eight);
    QCOMPARE(log.entries, QStringList({
                              "hide lblWinAmount(7) '$ .25' beside '4'",
                              "hide lblPicksWin(7) '4'",
                              "hide lblWinAmount(8) '$ .15' beside '0'",
                              "hide lblPicksWin(8) '0'",
                          }));
    // Filled before the hiding began: the rows above carry the eight-pick amounts.
    QCOMPARE(column(*w)[0], QStringLiteral("8 | $ 300.00"));

    log.entries.clear();
    w->DisplayPay(one);
    QStringList expected;
    const QStringList hits = {"8", "7", "6", "5", "4", "3"};
    const QStringList amounts = {"$ 300.00", "$ 89.00", "$ 15.00", "$ 3.25", "$ .75", "$ .25"};
    for (int r = 1; r <= 6; ++r) {
        expected << QStringLiteral("hide lblPicksWin(%1) '%2'").arg(r).arg(hits[r - 1])
                 << QStringLiteral("hide lblWinAmount(%1) '%2' beside '%3'")
                        .arg(r)
                        .arg(amounts[r - 1], hits[r - 1]);
    }
    QCOMPARE(log.entries, expected);
}

QTEST_MAIN(TstPayDisplay)
#include "tst_paydisplay.moc"
