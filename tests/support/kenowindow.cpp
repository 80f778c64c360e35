// KenoWindow: building the main window for a test and finding its controls by name.
#include "kenowindow.h"

#include <QTest>
#include <algorithm>

#include "examples.h"
#include "rules/limits.h"

namespace testsupport {

// Builds a whole game on test devices and drives it through the window's click handlers, so that
// bets and balances come about as in play. The random source, device, settings and records are
// declared before the program built on them, so they are made first and destroyed last.
KenoWindow::KenoWindow(std::vector<double> randomValues,
                       const std::optional<std::filesystem::path>& recordsFile)
    : scripted_(std::move(randomValues)),
      records_(recordsFile),
      program_(scripted_, device_, settings_.settings(), records_.store),
      window_(&program_.window()) {}

KenoWindow::KenoWindow(rules::RandomSource& random)
    : records_(std::nullopt),
      program_(random, device_, settings_.settings(), records_.store),
      window_(&program_.window()) {}

QWidget* KenoWindow::control(const QString& name) const {
    return window_->designArea()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

rules::Round KenoWindow::nextRound() const {
    // playRound draws from this copy, so the window's next game still gets the same values.
    ScriptedRandom same = scripted_;
    return rules::playRound(window_->state(), same);
}

void KenoWindow::pick(const QList<int>& numbers) {
    for (const int n : numbers) {
        window_->BtnPick_Click(static_cast<std::int16_t>(n));
    }
}

void KenoWindow::setBet(rules::Money bet) {
    // The cap of 1000 presses ends the loop if the handler stops changing the bet.
    for (int press = 0; window_->state().Bet > rules::kSmallestBet && press < 1000; ++press) {
        window_->BtnBetDown_Click();
    }
    // Stops at the first step not below `bet`. If the steps were 1, 2 and 5, asking for 3 would
    // end on 5 and fail below.
    for (int press = 0; window_->state().Bet < bet && press < 1000; ++press) {
        window_->BtnBetUp_Click();
    }
    if (window_->state().Bet != bet) {
        QTest::qFail("bet up does not step onto the bet asked for", __FILE__, __LINE__);
    }
}

bool KenoWindow::loseDownTo(rules::Money left) {
    const rules::Money toLose = window_->state().Money - left;
    if (toLose < rules::Money() || toLose.units() % rules::kSmallestBet.units() != 0) {
        QTest::qFail("the balance cannot be lost down to in steps of the smallest bet", __FILE__,
                     __LINE__);
        return false;
    }
    const QList<rules::Money> bets = betSteps();
    while (window_->state().Money > left) {
        const rules::Money before = window_->state().Money;
        // The largest bet that does not lose more than is left to lose.
        rules::Money bet = bets.front();
        // The steps rise, so the last one that fits is the largest. With steps 1, 5 and 10 and 7
        // left to lose, the bets are 5, 1 and 1.
        for (const rules::Money step : bets) {
            if (step <= before - left) {
                bet = step;
            }
        }
        setBet(bet);
        window_->BtnPlay_Click();
        // Also catches a press that played no game, which would otherwise repeat this loop without
        // end.
        if (window_->state().Money != before - window_->state().Bet) {
            QTest::qFail("a game meant to lose did not take exactly its bet", __FILE__, __LINE__);
            return false;
        }
    }
    return true;
}

}  // namespace testsupport
