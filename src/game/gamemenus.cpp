// GameMenus: the actions made from the table's rows, their states, and the bar's fonts.
#include "game/gamemenus.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <cmath>

#include "game/commandtable.h"
#include "game/frmkeno.h"
#include "services/viewzoom.h"

namespace game {

namespace {

// The desktop's font for the bar or a menu, whole, so that nothing of the window's own font
// shows through.
QFont wholeFont(QFont font) {
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

// The same at the zoom.
QFont atZoom(QFont font) {
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * services::zoomFactor());
    } else {
        font.setPixelSize(services::zoomed(font.pixelSize()));
    }
    return wholeFont(font);
}

// The desktop's colours, every one of them set, so that none of the window's navy shows through.
QPalette ownColours(QPalette palette) {
    palette.setResolveMask(~QPalette::ResolveMask(0));
    return palette;
}

}  // namespace

GameMenus::GameMenus(FrmKeno& window) : QObject(&window), window_(window), bar_(new QMenuBar) {
    // The bar is part of the window's frame, not of the game drawn below it: it keeps the
    // desktop's colours and font rather than the navy and the game's font, and it stays in the
    // window on a desktop with a global menu, since the zoom scales it with the game.
    bar_->setNativeMenuBar(false);
    bar_->setPalette(ownColours(QApplication::palette(bar_)));
    barFont_ = QApplication::font(bar_);
    std::map<MenuTitle, int> lastSection;
    for (const MenuTitle title : kMenuTitles) {
        QMenu* menu = bar_->addMenu(menuText(title));
        menus_.append(menu);
        menuFont_ = QApplication::font(menu);
    }
    for (const CommandRow& row : commandRows()) {
        QMenu* menu = menus_[static_cast<qsizetype>(row.menu)];
        const auto [last, first] = lastSection.try_emplace(row.menu, row.section);
        if (!first && last->second != row.section) {
            menu->addSeparator();
            last->second = row.section;
        }
        QList<QAction*>& actions = actions_[row.command];
        if (!row.choices.empty()) {
            QMenu* list = menu;
            if (!row.text.isEmpty()) {
                list = menu->addMenu(row.text);
                subMenus_.append(list);
            }
            auto* group = new QActionGroup(list);
            for (const std::pair<int, QString>& option : row.choices) {
                QAction* choice = list->addAction(option.second);
                choice->setCheckable(true);
                group->addAction(choice);
                connect(choice, &QAction::triggered, this,
                        [this, choose = row.choose, value = option.first] {
                            (window_.*choose)(value);
                        });
                actions.append(choice);
            }
            continue;
        }
        QAction* item = menu->addAction(row.text);
        item->setShortcuts(row.keys);
        item->setCheckable(row.checked != nullptr);
        if (row.button != nullptr) {
            connect(item, &QAction::triggered, this,
                    [this, button = row.button] { (window_.ui().*button)->animateClick(); });
        } else {
            connect(item, &QAction::triggered, this, [this, run = row.run] { (window_.*run)(); });
        }
        // The keys work wherever the window has the focus, whether the bar shows the item or not.
        window_.addAction(item);
        actions.append(item);
    }
    for (QMenu* menu : menus_ + subMenus_) {
        menu->setFont(wholeFont(menuFont_));
        menuWidths_.append(menu->sizeHint().width());
    }
    applyZoom();
}

QAction* GameMenus::action(rules::Command command) const {
    const auto found = actions_.find(command);
    return found != actions_.end() ? found->second.value(0) : nullptr;
}

QList<QAction*> GameMenus::choiceActions(rules::Command command) const {
    const auto found = actions_.find(command);
    return found != actions_.end() ? found->second : QList<QAction*>();
}

void GameMenus::update() {
    const rules::CommandMoment moment = window_.commandMoment();
    for (const CommandRow& row : commandRows()) {
        const bool allowed = rules::commandAllowed(row.command, moment);
        const QList<QAction*>& actions = actions_.at(row.command);
        if (!row.choices.empty()) {
            for (std::size_t i = 0; i < row.choices.size(); ++i) {
                const int value = row.choices[i].first;
                QAction* choice = actions[static_cast<qsizetype>(i)];
                choice->setEnabled(allowed &&
                                   (row.choosable == nullptr || (window_.*row.choosable)(value)));
                choice->setChecked((window_.*row.chosen)() == value);
            }
            continue;
        }
        QAction* item = actions.front();
        item->setEnabled(allowed &&
                         (row.button == nullptr || (window_.ui().*row.button)->isEnabled()) &&
                         (row.available == nullptr || (window_.*row.available)()));
        if (row.checked != nullptr) {
            item->setChecked((window_.*row.checked)());
        }
    }
}

void GameMenus::applyZoom() {
    const bool designSize = services::zoomPercent() == services::kZoomSteps.front();
    const auto atLeast = [designSize](int length) {
        return designSize ? 0 : static_cast<int>(std::lround(length * services::zoomFactor()));
    };
    bar_->setFont(atZoom(barFont_));
    const QList<QMenu*> all = menus_ + subMenus_;
    for (qsizetype i = 0; i < all.size(); ++i) {
        all[i]->setFont(atZoom(menuFont_));
        all[i]->setMinimumWidth(atLeast(menuWidths_[i]));
    }
}

}  // namespace game
