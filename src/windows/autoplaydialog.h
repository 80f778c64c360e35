// AutoPlayDialog: the player's choice of how many games auto play plays, and what stops it sooner.
#pragma once

#include <array>
#include <optional>

#include "rules/autoplay.h"
#include "windows/secondarywindow.h"

class QButtonGroup;
class QCheckBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace controls {
class Label;
}

namespace windows {

class AmountBox;

// A small window over the game, modal while it is shown: the game takes no key and no click
// until the player starts or cancels. It is built once and hidden again after each use, so that
// it offers the choice the player made last time in this run (nothing of it is saved). Start
// hides it and emits `started` with the plan; Cancel, Escape and the close box hide it and emit
// `cancelled`. Start is disabled, and the line above the buttons says why, while the choice makes
// no plan that can start (planProblem); otherwise the line says how auto play is stopped.
class AutoPlayDialog : public SecondaryWindow {
    Q_OBJECT
public:
    explicit AutoPlayDialog(QWidget* mainWindow);

    // Shows the dialog for a player who has `money`, which the money limit is checked against.
    void offer(rules::Money money);

    // The plan the choices make now, or nothing while they make none that can start.
    std::optional<rules::AutoPlayPlan> plan() const;

    // The count choices in their order: 5, 10, 25, 50 and 100 games, then the other count.
    std::array<QRadioButton*, rules::kAutoPlayCounts.size() + 1> countChoices{};
    QSpinBox* otherCount = nullptr;
    QCheckBox* winLimitChoice = nullptr;
    AmountBox* winLimit = nullptr;
    QCheckBox* moneyLimitChoice = nullptr;
    AmountBox* moneyLimit = nullptr;
    controls::Label* note = nullptr;
    QPushButton* start = nullptr;
    QPushButton* cancel = nullptr;

Q_SIGNALS:
    void started(const rules::AutoPlayPlan& plan);
    void cancelled();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The plan the choices make, whether or not it can start.
    rules::AutoPlayPlan chosenPlan() const;
    // Enables what the choices make usable, and Start with the note that goes with it.
    void showChoice();
    void startPlan();

    QButtonGroup* counts_ = nullptr;
    rules::Money money_;
};

}  // namespace windows
