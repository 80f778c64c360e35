// KenoWindow: building the main window for a test and finding its controls by name.
#include "kenowindow.h"

#include <QPushButton>
#include <map>

#include "controls/command3d.h"
#include "controls/label.h"
#include "controls/line.h"
#include "controls/panel3d.h"
#include "controls/shape.h"

namespace testsupport {

KenoWindow::KenoWindow(std::vector<double> randomValues)
    : scripted_(std::move(randomValues)),
      program_(scripted_, device_, settings_.settings()),
      window_(&program_.window()) {}

KenoWindow::KenoWindow(rules::RandomSource& random)
    : program_(random, device_, settings_.settings()), window_(&program_.window()) {}

QWidget* KenoWindow::control(const QString& name) const {
    const game::FrmKeno& w = *window_;
    std::map<QString, QWidget*> byName = {
        {QStringLiteral("lblSpin"), w.lblSpin},
        {QStringLiteral("LblSpinCount"), w.LblSpinCount},
        {QStringLiteral("BtnHelp"), w.BtnHelp},
        {QStringLiteral("BtnExit"), w.BtnExit},
        {QStringLiteral("PNLJACKPOT"), w.PNLJACKPOT},
        {QStringLiteral("SpTop"), w.SpTop},
        {QStringLiteral("Shape1"), w.Shape1},
        {QStringLiteral("LblMoney"), w.LblMoney},
        {QStringLiteral("LblWinnings"), w.LblWinnings},
        {QStringLiteral("LblCurBet"), w.LblCurBet},
        {QStringLiteral("LblBet"), w.LblBet},
        {QStringLiteral("lblCurr"), w.lblCurr},
        {QStringLiteral("Lbllastwin"), w.Lbllastwin},
        {QStringLiteral("btnquik"), w.btnquik},
        {QStringLiteral("btnwcard"), w.btnwcard},
        {QStringLiteral("Lblpicks"), w.Lblpicks},
        {QStringLiteral("LblPickNum"), w.LblPickNum},
        {QStringLiteral("Lblhits"), w.Lblhits},
        {QStringLiteral("Btnbetup"), w.Btnbetup},
        {QStringLiteral("btnbetdown"), w.btnbetdown},
        {QStringLiteral("btnplay"), w.btnplay},
    };
    // Arrays addressed from 1 leave entry 0 unused; the line arrays start at 0.
    const auto addArray = [&byName](const char* array, const auto& controls, std::size_t first) {
        for (std::size_t i = first; i < controls.size(); ++i) {
            byName[QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i)] = controls[i];
        }
    };
    addArray("BtnPick", w.BtnPick, 1);
    addArray("Shpcir", w.Shpcir, 1);
    addArray("Label2", w.Label2, 1);
    addArray("lblPicksWin", w.lblPicksWin, 1);
    addArray("lblWinAmount", w.lblWinAmount, 1);
    addArray("Line1", w.Line1, 0);
    addArray("Line2", w.Line2, 0);
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

}  // namespace testsupport
