// KenoWindow: building the main window for a test and finding its controls by name.
#include "kenowindow.h"

#include <QTest>
#include <algorithm>

#include "rules/limits.h"

namespace testsupport {

KenoWindow::KenoWindow(std::vector<double> randomValues)
    : scripted_(std::move(randomValues)),
      program_(scripted_, device_, settings_.settings()),
      window_(&program_.window()) {}

KenoWindow::KenoWindow(rules::RandomSource& random)
    : program_(random, device_, settings_.settings()), window_(&program_.window()) {}

QWidget* KenoWindow::control(const QString& name) const {
    return window_->designArea()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

rules::Round KenoWindow::nextRound() const {
    ScriptedRandom same = scripted_;
    return rules::playRound(window_->state(), same);
}

void KenoWindow::pick(const QList<int>& numbers) {
    for (const int n : numbers) {
        window_->BtnPick_Click(static_cast<std::int16_t>(n));
    }
}

void KenoWindow::setBet(rules::Money bet) {
    while (window_->state().Bet < bet && window_->state().Bet < rules::kLargestBet) {
        window_->BtnBetUp_Click();
    }
    while (window_->state().Bet > bet && window_->state().Bet > rules::kSmallestBet) {
        window_->BtnBetDown_Click();
    }
}

bool KenoWindow::loseDownTo(rules::Money left) {
    using rules::kBetStep;
    const rules::Money toLose = window_->state().Money - left;
    if (toLose < rules::Money() || toLose.units() % kBetStep.units() != 0) {
        QTest::qFail("the balance cannot be lost down to in steps of the bet", __FILE__, __LINE__);
        return false;
    }
    while (window_->state().Money > left) {
        const rules::Money before = window_->state().Money;
        setBet(std::min(before - left, rules::kLargestBet));
        window_->BtnPlay_Click();
        if (window_->state().Money != before - window_->state().Bet) {
            QTest::qFail("a game meant to lose did not take exactly its bet", __FILE__, __LINE__);
            return false;
        }
    }
    return true;
}

}  // namespace testsupport
