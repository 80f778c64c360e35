// AutoPlayDialog: its controls in twips on the navy of the game, and the plan they make.
#include "windows/autoplaydialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "controls/colors.h"
#include "controls/controlbuilders.h"
#include "controls/twips.h"
#include "controls/zoomedstyle.h"
#include "windows/amountbox.h"
#include "windows/secondarywindows.h"

namespace windows {

namespace {

using namespace controls::colors;
using controls::Label;
using rules::operator""_usd;

constexpr controls::FontSpec kHeading{"MS Sans Serif", 9.75, true};

// The amounts a limit can be set to: any amount a game can win or leave, in whole cents.
constexpr rules::Money kSmallestLimit = 0.05_usd;
constexpr rules::Money kLargestLimit = 1'000'000_usd;
// The limits a first opening offers, both off: a win of $50.00 is where the big win's sound
// begins, and $50.00 of money is half of what every run starts with.
constexpr rules::Money kFirstWinLimit = 50_usd;
constexpr rules::Money kFirstMoneyLimit = 50_usd;
// The count a first opening offers: enough games to see the card at work, soon over.
constexpr int kFirstCount = 10;

template <typename Control>
Control* placed(Control* control, int left, int top, int width, int height) {
    controls::setTwipsGeometry(control, left, top, width, height);
    return control;
}

}  // namespace

AutoPlayDialog::AutoPlayDialog(QWidget* mainWindow)
    : SecondaryWindow(mainWindow, {"Auto Play", 1500, 1500, 5400, 3720, kNavy, true}) {
    // Text on the navy is white, as the game's own captions are; the face of the buttons and
    // boxes stays as the shared frame sets it, and Start, disabled, shows it in grey.
    QPalette look = palette();
    look.setColor(QPalette::WindowText, controls::toQColor(kWhite));
    look.setColor(QPalette::Disabled, QPalette::ButtonText, controls::toQColor(kSystemShadow));
    setPalette(look);
    setWindowModality(Qt::ApplicationModal);

    controls::makeLabel(this, {120, 120, 5160, 300, "How Many Games?", kYellow, Label::Align::Left,
                               std::nullopt, kHeading});
    counts_ = new QButtonGroup(this);
    for (std::size_t i = 0; i < rules::kAutoPlayCounts.size(); ++i) {
        const int count = rules::kAutoPlayCounts[i];
        countChoices[i] = placed(new QRadioButton(QString::number(count), this),
                                 240 + 780 * static_cast<int>(i), 480, 780, 300);
        countChoices[i]->setAccessibleName(QStringLiteral("%1 games").arg(count));
        counts_->addButton(countChoices[i], count);
    }
    QRadioButton* other =
        placed(new QRadioButton(QStringLiteral("Other:"), this), 240, 840, 1080, 300);
    countChoices.back() = other;
    counts_->addButton(other, 0);
    otherCount = placed(new QSpinBox(this), 1320, 810, 1080, 360);
    otherCount->setRange(rules::kFewestAutoPlayGames, rules::kMostAutoPlayGames);
    otherCount->setGroupSeparatorShown(true);
    otherCount->setAlignment(Qt::AlignRight);
    otherCount->setValue(kFirstCount);
    otherCount->setAccessibleName(QStringLiteral("Other number of games, 1 to 1,000"));

    controls::makeLabel(this, {120, 1320, 5160, 300, "Stop Sooner When", kYellow,
                               Label::Align::Left, std::nullopt, kHeading});
    winLimitChoice =
        placed(new QCheckBox(QStringLiteral("One win reaches"), this), 240, 1680, 2880, 300);
    winLimit = placed(new AmountBox(kSmallestLimit, kLargestLimit, this), 3240, 1650, 1920, 360);
    winLimit->setAmount(kFirstWinLimit);
    winLimit->setAccessibleName(QStringLiteral("Win limit"));
    moneyLimitChoice =
        placed(new QCheckBox(QStringLiteral("The money falls below"), this), 240, 2100, 2880, 300);
    moneyLimit = placed(new AmountBox(kSmallestLimit, kLargestLimit, this), 3240, 2070, 1920, 360);
    moneyLimit->setAmount(kFirstMoneyLimit);
    moneyLimit->setAccessibleName(QStringLiteral("Money limit"));

    note = controls::makeLabel(this, {120, 2580, 5160, 480, "", kCyan, Label::Align::Left});
    start = controls::makeButton(this, {960, 3180, 1560, 375, "Start"});
    cancel = controls::makeButton(this, {2880, 3180, 1560, 375, "Cancel"});

    countChoices[1]->setChecked(true);
    connect(counts_, &QButtonGroup::idToggled, this, &AutoPlayDialog::showChoice);
    connect(otherCount, &QSpinBox::valueChanged, this, &AutoPlayDialog::showChoice);
    for (QCheckBox* choice : {winLimitChoice, moneyLimitChoice}) {
        connect(choice, &QCheckBox::toggled, this, &AutoPlayDialog::showChoice);
    }
    for (AmountBox* box : {winLimit, moneyLimit}) {
        connect(box, &AmountBox::valueChanged, this, &AutoPlayDialog::showChoice);
    }
    connect(start, &QPushButton::clicked, this, &AutoPlayDialog::startPlan);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    controls::useZoomedStyle(this);
    showChoice();
}

void AutoPlayDialog::offer(rules::Money money) {
    money_ = money;
    showChoice();
    showWindow(this);
    // The focus starts on the chosen count, where the arrow keys change it; Enter starts.
    counts_->checkedButton()->setFocus(Qt::OtherFocusReason);
}

rules::AutoPlayPlan AutoPlayDialog::chosenPlan() const {
    rules::AutoPlayPlan plan;
    const int count = counts_->checkedId();
    plan.games = count > 0 ? count : otherCount->value();
    if (winLimitChoice->isChecked()) {
        plan.winLimit = winLimit->amount();
    }
    if (moneyLimitChoice->isChecked()) {
        plan.moneyLimit = moneyLimit->amount();
    }
    return plan;
}

std::optional<rules::AutoPlayPlan> AutoPlayDialog::plan() const {
    const rules::AutoPlayPlan plan = chosenPlan();
    if (rules::planProblem(plan, money_)) {
        return std::nullopt;
    }
    return plan;
}

void AutoPlayDialog::showChoice() {
    otherCount->setEnabled(countChoices.back()->isChecked());
    winLimit->setEnabled(winLimitChoice->isChecked());
    moneyLimit->setEnabled(moneyLimitChoice->isChecked());
    const auto problem = rules::planProblem(chosenPlan(), money_);
    start->setEnabled(!problem);
    if (problem) {
        note->setForeColor(kLightRed);
        note->setCaption(QString::fromStdString(*problem));
    } else {
        note->setForeColor(kCyan);
        note->setCaption(QStringLiteral(
            "Escape, a click on the board or any key stops auto play after the game in play."));
    }
}

void AutoPlayDialog::startPlan() {
    if (const auto chosen = plan()) {
        hide();
        Q_EMIT started(*chosen);
    }
}

void AutoPlayDialog::keyPressEvent(QKeyEvent* event) {
    // Enter starts from wherever the focus is, unless a button that has it takes Enter itself
    // (Cancel cancels); a spin box passes Enter on once it has read what was typed.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        startPlan();
        return;
    }
    SecondaryWindow::keyPressEvent(event);
}

void AutoPlayDialog::closeEvent(QCloseEvent* event) {
    // Only a dialog on the screen is cancelled: closing it again once it is gone (after Start,
    // say) tells nothing.
    const bool shown = isVisible();
    SecondaryWindow::closeEvent(event);
    if (shown) {
        Q_EMIT cancelled();
    }
}

}  // namespace windows
