// Tests of the main window's menu bar: every item against its key (the same effect, and the same
// enabled state at start-up, during a game, with a box open and out of money), the zoom steps
// that fit the screen, the check states of Sound and of the zoom steps, the bar at the zoom, and
// the keys window. Run on an offscreen screen of 1920 x 1080, where the game fits up to 200 %.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "activewindow.h"
#include "candidates.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "controls/zoom.h"
#include "game/gamemenus.h"
#include "gamesoundstest.h"
#include "gametable.h"
#include "linedrecords.h"
#include "modalbox.h"
#include "services/messagebox.h"
#include "services/viewzoom.h"
#include "windows/autoplaydialog.h"
#include "windows/frm_about.h"
#include "windows/frm_exit.h"
#include "windows/frm_help.h"
#include "windows/frmhelpmnu.h"
#include "windows/keyswindow.h"
#include "windows/secondarywindows.h"
#include "windows/statisticswindow.h"

using services::MessageRecorder;
using testsupport::GameTable;

namespace {

const QList<int> kMisses = testsupport::range(41, 60);

// Which of the windows beside the main one are shown.
QString shownWindows(GameTable& w) {
    windows::SecondaryWindows& beside = w->secondaryWindows();
    QString shown;
    QTextStream(&shown) << "help menu " << beside.helpMenu()->isVisible() << ", instructions "
                        << beside.instructions()->isVisible() << ", about "
                        << beside.about()->isVisible() << ", exit "
                        << beside.exitConfirm()->isVisible() << ", keys "
                        << beside.keys()->isVisible();
    return shown;
}

// What a command changes that a player sees or the game goes on from: the game's state, the
// zoom, the sound, the banner, the windows shown, the two buttons a key presses, and the boxes
// recorded, if a recorder records them.
QString observe(GameTable& w, const MessageRecorder* recorder) {
    QString seen;
    QTextStream(&seen) << "money " << w->state().Money.units() << ", spins " << w->state().SpinCount
                       << ", picks " << w->state().PickCount << ", bet " << w->state().Bet.units()
                       << ", zoom " << services::zoomPercent() << ", sound " << w->soundOn()
                       << ", banner '" << w->ui().PNLJACKPOT->caption() << "', " << shownWindows(w)
                       << ", statistics " << w->statisticsWindow().isVisible() << ", auto play "
                       << w->autoPlayDialog().isVisible() << ", help down "
                       << w->ui().BtnHelp->isDown() << ", exit down " << w->ui().BtnExit->isDown()
                       << ", boxes " << (recorder != nullptr ? recorder->messages().size() : 0);
    return seen;
}

// Waits for a key's or an item's press of "Help !" or "Exit Game" to come up again and open its
// window, as a click does.
bool settled(GameTable& w) {
    return QTest::qWaitFor(
        [&w] { return !w->ui().BtnHelp->isDown() && !w->ui().BtnExit->isDown(); });
}

// The item of the menu titled `menu` (as the bar shows it, "&Game") whose text is `text`.
QAction* itemOf(const game::FrmKeno& w, const QString& menu, const QString& text) {
    for (QAction* title : w.menus().bar()->actions()) {
        if (title->text() != menu) {
            continue;
        }
        for (QAction* item : title->menu()->actions()) {
            if (item->text() == text) {
                return item;
            }
        }
    }
    return nullptr;
}

QMenu* menuHolding(const game::FrmKeno& w, const QAction* item) {
    for (QAction* title : w.menus().bar()->actions()) {
        if (title->menu()->actions().contains(item)) {
            return title->menu();
        }
    }
    return nullptr;
}

// Chooses an item as a player does with the mouse: a click on its menu's title in the bar, then
// a click on the item in the menu that opens.
bool chooseWithTheMouse(const game::FrmKeno& w, QAction* item) {
    QMenuBar* bar = w.menus().bar();
    QMenu* menu = menuHolding(w, item);
    if (menu == nullptr) {
        return false;
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitForWindowExposed(menu)) {
        return false;
    }
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    return true;
}

// The moments a command may come at, each brought about through the handlers.
enum class Moment { StartUp, DuringAGame, BoxOpen, OutOfMoney };

// Every item that has a key, with the key, as the menu lists them; the moments below at which it
// works (auto play's stop, at none of them: only during auto play), and whether it needs a card
// that can be played.
struct ItemKey {
    const char* menu;
    const char* text;
    QKeySequence key;
    QList<Moment> works = {Moment::StartUp, Moment::OutOfMoney};
    bool needsACard = false;
};

const ItemKey kItemKeys[] = {
    {"&Game", "&New Game", QKeySequence(Qt::CTRL | Qt::Key_N)},
    {"&Game", "&New Game", QKeySequence(Qt::Key_F2)},
    {"&Game", "&Statistics\u2026", QKeySequence(Qt::CTRL | Qt::Key_T)},
    // Out of money, play and bet up are disabled, and so are auto play and the largest bet.
    {"&Game", "&Auto Play\u2026", QKeySequence(Qt::CTRL | Qt::Key_A), {Moment::StartUp}, true},
    {"&Game", "Sto&p Auto Play", QKeySequence(Qt::Key_Escape), {}},
    {"&Game", "&Maximum Bet", QKeySequence(Qt::CTRL | Qt::Key_B), {Moment::StartUp}},
    {"&Game", "E&xit Game\u2026", QKeySequence(Qt::CTRL | Qt::Key_Q)},
    {"&View", "Zoom &In", QKeySequence(Qt::CTRL | Qt::Key_Equal)},
    {"&View", "Zoom &In", QKeySequence(Qt::CTRL | Qt::Key_Plus)},
    {"&View", "Zoom &Out", QKeySequence(Qt::CTRL | Qt::Key_Minus)},
    {"&View", "&Actual Size", QKeySequence(Qt::CTRL | Qt::Key_0)},
    {"&Settings", "&Sound", QKeySequence(Qt::CTRL | Qt::Key_M)},
    {"&Help", "&Help", QKeySequence(Qt::Key_F1)},
};

}  // namespace

Q_DECLARE_METATYPE(Moment)

class TstMenuBar : public testsupport::GameSoundsTest {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void barHoldsEveryCommand();
    void itemDoesWhatItsKeyDoes_data();
    void itemDoesWhatItsKeyDoes();
    void itemWithoutAKeyOpensItsWindow_data();
    void itemWithoutAKeyOpensItsWindow();
    void itemIsEnabledExactlyWhileItsKeyWorks_data();
    void itemIsEnabledExactlyWhileItsKeyWorks();
    void zoomStepsThatDoNotFitAreDisabled();
    void checksFollowTheKeysAndTheKeptSettings();
    void barScalesWithTheZoom();
    void keysWindowListsEveryKey();

private:
    // Brings `w` to the moment and runs `check` there.
    void atMoment(Moment moment, GameTable& w, const std::function<void()>& check);
};

void TstMenuBar::cleanup() {
    controls::setZoom(100);
}

// The four menus in their order, each item with its mnemonic, and the key it shows.
void TstMenuBar::barHoldsEveryCommand() {
    GameTable w;
    QStringList titles;
    QStringList items;
    for (QAction* title : w->menus().bar()->actions()) {
        titles << title->text();
        for (QAction* item : title->menu()->actions()) {
            if (!item->isSeparator()) {
                QVERIFY2(item->text().contains(u'&'), qPrintable(item->text()));
                items << item->text().remove(u'&') + QLatin1Char('|') +
                             item->shortcut().toString(QKeySequence::PortableText);
            }
        }
    }
    QCOMPARE(titles, (QStringList{"&Game", "&View", "&Settings", "&Help"}));
    QCOMPARE(items, (QStringList{"New Game|Ctrl+N",
                                 "Statistics\u2026|Ctrl+T",
                                 "Auto Play\u2026|Ctrl+A",
                                 "Stop Auto Play|Esc",
                                 "Maximum Bet|Ctrl+B",
                                 "Exit Game\u2026|Ctrl+Q",
                                 "Zoom In|Ctrl+=",
                                 "Zoom Out|Ctrl+-",
                                 "Actual Size|Ctrl+0",
                                 "100 %|",
                                 "125 %|",
                                 "150 %|",
                                 "175 %|",
                                 "200 %|",
                                 "250 %|",
                                 "300 %|",
                                 "Sound|Ctrl+M",
                                 "Draw Speed|",
                                 "Help|F1",
                                 "Instructions|",
                                 "Keys|",
                                 "About Vantry|"}));
}

void TstMenuBar::itemDoesWhatItsKeyDoes_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<bool>("needsACard");
    for (const ItemKey& row : kItemKeys) {
        if (row.works.contains(Moment::StartUp)) {
            QTest::addRow("%s %s", qPrintable(QString::fromUtf8(row.text).remove(u'&')),
                          qPrintable(row.key.toString()))
                << QString::fromUtf8(row.menu) << QString::fromUtf8(row.text) << row.key
                << row.needsACard;
        }
    }
}

// Chosen with the mouse, an item does what its key does, through the same code: the same change
// of everything a player sees, from the same start (at 125 %, so that every zoom key changes it).
void TstMenuBar::itemDoesWhatItsKeyDoes() {
    QFETCH(QString, menu);
    QFETCH(QString, text);
    QFETCH(QKeySequence, key);
    QFETCH(bool, needsACard);
    QStringList effects;
    for (const bool byMenu : {true, false}) {
        MessageRecorder recorder;
        recorder.answer(false);
        GameTable w;
        QVERIFY(testsupport::showActive(&*w));
        if (needsACard) {
            w.pick({1, 2});
        }
        w->showAtZoom(125, false);
        const QString before = observe(w, &recorder);
        QAction* item = itemOf(*w, menu, text);
        QVERIFY(item != nullptr);
        if (byMenu) {
            QVERIFY(chooseWithTheMouse(*w, item));
        } else {
            QTest::keySequence(&*w, key);
        }
        QVERIFY(settled(w));
        effects << observe(w, &recorder);
        QVERIFY2(effects.last() != before, qPrintable(before));
        controls::setZoom(100);
    }
    QCOMPARE(effects[0], effects[1]);
}

void TstMenuBar::itemWithoutAKeyOpensItsWindow_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("instructions") << "&Instructions"
                                  << "help menu 0, instructions 1, about 0, exit 0, keys 0";
    QTest::newRow("keys") << "&Keys"
                          << "help menu 0, instructions 0, about 0, exit 0, keys 1";
    QTest::newRow("about") << "&About Vantry"
                           << "help menu 0, instructions 0, about 1, exit 0, keys 0";
}

void TstMenuBar::itemWithoutAKeyOpensItsWindow() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    GameTable w;
    QVERIFY(testsupport::showActive(&*w));
    QVERIFY(chooseWithTheMouse(*w, itemOf(*w, QStringLiteral("&Help"), text)));
    QCOMPARE(shownWindows(w), shown);
}

void TstMenuBar::atMoment(Moment moment, GameTable& w, const std::function<void()>& check) {
    w.pick({1, 2});
    switch (moment) {
        case Moment::StartUp:
            check();
            return;
        case Moment::DuringAGame:
            // Inside the game's first ball, its sound playing.
            w.device().setDuringSound([&check](int i) {
                if (i == 0) {
                    check();
                }
            });
            w->BtnPlay_Click();
            w.device().setDuringSound({});
            return;
        case Moment::BoxOpen: {
            // The eleventh pick's box, a real modal one: the check runs while it waits for OK.
            w->BtnQuik_Click();
            int unpicked = 1;
            while (w->state().picked(unpicked)) {
                ++unpicked;
            }
            const testsupport::ModalBoxWatch watch([&check](QWidget* box) {
                check();
                box->close();
            });
            w->BtnPick_Click(static_cast<std::int16_t>(unpicked));
            QVERIFY(watch.seen());
            return;
        }
        case Moment::OutOfMoney:
            // Lost to the last cent, play refused and the new game offered, turned down.
            QVERIFY(w.loseDownTo(rules::Money()));
            w->BtnPlay_Click();
            QCOMPARE(w->ui().PNLJACKPOT->caption(), QStringLiteral("Sorry Your Out Of Money !!"));
            check();
            return;
    }
}

void TstMenuBar::itemIsEnabledExactlyWhileItsKeyWorks_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<bool>("enabled");
    const std::pair<const char*, Moment> moments[] = {{"at start-up", Moment::StartUp},
                                                      {"during a game", Moment::DuringAGame},
                                                      {"with a box open", Moment::BoxOpen},
                                                      {"out of money", Moment::OutOfMoney}};
    for (const auto& [when, moment] : moments) {
        const bool enabled = moment == Moment::StartUp || moment == Moment::OutOfMoney;
        for (const ItemKey& row : kItemKeys) {
            QTest::addRow("%s %s", qPrintable(row.key.toString()), when)
                << QString::fromUtf8(row.menu) << QString::fromUtf8(row.text) << row.key << moment
                << row.works.contains(moment);
        }
        for (const char* text : {"&Instructions", "&Keys", "&About Vantry"}) {
            QTest::addRow("%s %s", text + 1, when)
                << "&Help" << QString::fromUtf8(text) << QKeySequence() << moment << enabled;
        }
    }
}

// At each moment an item is enabled exactly while its key does something, and both as the moment
// allows: between games and out of money, every command that its buttons allow; during a game or
// with a box open, none.
void TstMenuBar::itemIsEnabledExactlyWhileItsKeyWorks() {
    QFETCH(QString, menu);
    QFETCH(QString, text);
    QFETCH(QKeySequence, key);
    QFETCH(Moment, moment);
    QFETCH(bool, enabled);
    // The box of the eleventh pick is to be shown, so only the other moments record theirs.
    std::optional<MessageRecorder> recorder;
    if (moment != Moment::BoxOpen) {
        recorder.emplace();
        recorder->answer(false);
    }
    const MessageRecorder* recording = recorder ? &*recorder : nullptr;
    GameTable w(testsupport::drawValues(kMisses));
    QVERIFY(testsupport::showActive(&*w));
    w->showAtZoom(125, false);
    QAction* item = itemOf(*w, menu, text);
    QVERIFY(item != nullptr);
    bool itemEnabled = false;
    bool keyWorked = false;
    atMoment(moment, w, [&] {
        itemEnabled = item->isEnabled();
        if (!key.isEmpty()) {
            const QString before = observe(w, recording);
            QTest::keySequence(&*w, key);
            keyWorked = observe(w, recording) != before;
        }
    });
    QCOMPARE(itemEnabled, enabled);
    if (!key.isEmpty()) {
        QCOMPARE(keyWorked, enabled);
    }
}

// On 1920 x 1080 the game fits up to 200 %: the larger steps are disabled, and during a game
// every step is.
void TstMenuBar::zoomStepsThatDoNotFitAreDisabled() {
    GameTable w(testsupport::drawValues(kMisses));
    QVERIFY(testsupport::showActive(&*w));
    const auto enabledSteps = [&w] {
        QList<int> steps;
        for (QAction* step : w->menus().choiceActions(rules::Command::ZoomStep)) {
            if (step->isEnabled()) {
                steps << step->text().remove(u'&').remove(QStringLiteral(" %")).toInt();
            }
        }
        return steps;
    };
    QCOMPARE(enabledSteps(), (QList<int>{100, 125, 150, 175, 200}));
    w.pick({1, 2});
    QList<int> duringTheGame = {-1};
    w.device().setDuringSound([&](int i) {
        if (i == 0) {
            duringTheGame = enabledSteps();
        }
    });
    w->BtnPlay_Click();
    QCOMPARE(duringTheGame, QList<int>());
    QCOMPARE(enabledSteps(), (QList<int>{100, 125, 150, 175, 200}));
}

// Sound's check box and the checked zoom step show the settings a run starts with, follow the
// keys and the items, and show a run's own --no-sound, which keeps nothing.
void TstMenuBar::checksFollowTheKeysAndTheKeptSettings() {
    testsupport::PrivateSettings settings;
    settings.settings().setSoundOn(false);
    settings.settings().setZoomPercent(150);
    testsupport::FakeWaveOut device;
    testsupport::ScriptedRandom random;
    testsupport::LinedRecords records(std::nullopt);
    game::Program program(random, device, settings.settings(), records.store);
    game::FrmKeno& w = program.window();
    QVERIFY(testsupport::showActive(&w));
    QAction* sound = w.menus().action(rules::Command::SoundSwitch);
    const auto checkedStep = [&w] {
        QStringList checked;
        for (QAction* step : w.menus().choiceActions(rules::Command::ZoomStep)) {
            if (step->isChecked()) {
                checked << step->text();
            }
        }
        return checked;
    };
    QVERIFY(sound->isCheckable());
    QVERIFY(!sound->isChecked());
    QCOMPARE(checkedStep(), QStringList{"&150 %"});

    QTest::keySequence(&w, QKeySequence(Qt::CTRL | Qt::Key_M));
    QVERIFY(sound->isChecked());
    QTest::keySequence(&w, QKeySequence(Qt::CTRL | Qt::Key_Equal));
    QCOMPARE(checkedStep(), QStringList{"&175 %"});
    QVERIFY(chooseWithTheMouse(w, w.menus().choiceActions(rules::Command::ZoomStep).at(4)));
    QCOMPARE(checkedStep(), QStringList{"&200 %"});
    QCOMPARE(services::zoomPercent(), 200);
    QVERIFY(chooseWithTheMouse(w, sound));
    QVERIFY(!sound->isChecked());
    QVERIFY(!program.soundEffects().soundOn());
    QCOMPARE(settings.settings().zoomPercent(), 200);
    QVERIFY(!settings.settings().soundOn());

    // As main() does for --no-sound: off for this run, the kept setting left as it is.
    QTest::keySequence(&w, QKeySequence(Qt::CTRL | Qt::Key_M));
    QVERIFY(settings.settings().soundOn());
    w.setSoundOn(false, false);
    QVERIFY(!sound->isChecked());
    QVERIFY(settings.settings().soundOn());
}

// The bar's font and its menus' grow with the zoom, so that the bar keeps in proportion to the
// game, and each menu is as wide as at 100 % times the zoom, its keys as far from its items; the
// window's smallest size is the design area's and the bar's at the zoom.
void TstMenuBar::barScalesWithTheZoom() {
    GameTable w;
    QVERIFY(testsupport::showActive(&*w));
    QMenuBar* bar = w->menus().bar();
    QList<int> widthsAt100;
    for (QAction* title : bar->actions()) {
        widthsAt100 << title->menu()->sizeHint().width();
    }
    QMenu* menu = bar->actions().front()->menu();
    const QFont barAt100 = bar->font();
    const QFont menuAt100 = menu->font();
    const int heightAt100 = bar->height();
    QCOMPARE(w->minimumSize(), QSize(641, 454 + heightAt100));

    w->showAtZoom(200, false);
    QCOMPARE(bar->font().pointSizeF(), barAt100.pointSizeF() * 2);
    QCOMPARE(bar->font().family(), barAt100.family());
    QCOMPARE(menu->font().pointSizeF(), menuAt100.pointSizeF() * 2);
    for (qsizetype i = 0; i < widthsAt100.size(); ++i) {
        QCOMPARE(bar->actions()[i]->menu()->sizeHint().width(), widthsAt100[i] * 2);
    }
    // Its text twice as high, its margins the style's own.
    QCOMPARE_GT(bar->height(), heightAt100 * 3 / 2);
    QCOMPARE(w->designArea()->y(), bar->height());
    QCOMPARE(w->minimumSize(), QSize(1282, 908 + bar->height()));
    QCOMPARE(w->size(), w->minimumSize());

    w->showAtZoom(100, false);
    QCOMPARE(bar->font(), barAt100);
    QCOMPARE(bar->height(), heightAt100);
    QCOMPARE(w->minimumSize(), QSize(641, 454 + heightAt100));
}

// The keys window names every key of every item, F2 and Ctrl+N among them, and the board's keys;
// it is a secondary window that Escape closes, as its button back to the game does.
void TstMenuBar::keysWindowListsEveryKey() {
    GameTable w;
    QVERIFY(testsupport::showActive(&*w));
    QVERIFY(chooseWithTheMouse(*w, itemOf(*w, QStringLiteral("&Help"), QStringLiteral("&Keys"))));
    windows::KeysWindow* keys = w->secondaryWindows().keys();
    QVERIFY(keys->isVisible());
    QStringList listed;
    for (const controls::Label* label : keys->keyLabels) {
        listed += label->caption().split(QStringLiteral(", "));
    }
    for (const ItemKey& row : kItemKeys) {
        QVERIFY2(listed.contains(row.key.toString(QKeySequence::NativeText)),
                 qPrintable(row.key.toString()));
    }
    for (const char* key : {"Arrow keys", "Space", "Enter", "Tab", "Shift+Tab", "Escape", "Alt+G",
                            "Alt+V", "Alt+S", "Alt+H"}) {
        QVERIFY2(listed.contains(QLatin1String(key)), key);
    }
    QCOMPARE(keys->whatLabels.size(), keys->keyLabels.size());
    for (const controls::Label* what : keys->whatLabels) {
        QVERIFY(!what->caption().isEmpty());
    }
    QVERIFY(keys->windowFlags().testFlag(Qt::Tool));
    QCOMPARE(keys->minimumSize(), keys->maximumSize());

    QVERIFY(QTest::qWaitForWindowActive(keys));
    QTest::keyClick(keys, Qt::Key_Escape);
    QVERIFY(!keys->isVisible());
    w->showKeys();
    QVERIFY(keys->isVisible());
    QTest::mouseClick(keys->returnButton, Qt::LeftButton);
    QVERIFY(!keys->isVisible());
}

QTEST_MAIN(TstMenuBar)
#include "tst_menubar.moc"
