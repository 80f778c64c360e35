// Tests of what a screen reader hears from the main window, read back through Qt's accessibility
// interface after picks, games and the trash card: each board cell as a check box named by its
// number, checked while picked, hit or drawn after a game, and picked by its Toggle action; the
// value labels with what they count; the pay-table rows as sentences; the banner, the balls and
// the buttons; and the events that announce what changed.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QAccessible>
#include <QtTest>

#include "candidates.h"
#include "controls/command3d.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "examples.h"
#include "kenowindow.h"
#include "rules/amountformat.h"
#include "rules/win.h"
#include "services/messagebox.h"

using testsupport::drawValues;
using testsupport::KenoWindow;
using testsupport::range;

namespace {

QString heard(QWidget* widget, QAccessible::Text text) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(text) : QStringLiteral("(no accessible interface)");
}

// Without an interface this returns a default state with every flag off, which also means "not
// invisible" and "not disabled". Tests that expect a flag to be off therefore check the interface
// or the text as well.
QAccessible::State stateOf(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->state() : QAccessible::State();
}

// The events sent to screen readers while it is alive, as "NAME-CHANGED object" and
// "CHECKED-CHANGED object", the object by its accessible name.
class Announcements {
public:
    // Sets active_ before the handler goes in, since record() reaches the object only through it.
    // Just one object may be alive at a time: a second would take over active_ and leave it null
    // when it ends.
    Announcements() {
        active_ = this;
        // Events go out only once a screen reader has asked for them, which the platform
        // notes; here the test asks.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        // Qt returns the handler that was in place, kept for the destructor. Until then events
        // come to record() alone and are not passed on.
        previous_ = QAccessible::installUpdateHandler(&Announcements::record);
    }
    ~Announcements() {
        // The old handler goes back first, so that no event can reach record() once active_ is
        // null.
        QAccessible::installUpdateHandler(previous_);
        active_ = nullptr;
    }
    // A copy would put the old handler back twice and clear active_ while the first object still
    // listens.
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    // What was announced about `widget`.
    QStringList about(QWidget* widget) const { return heard_.value(widget); }

private:
    // Qt takes a plain function here, hence a static member that finds its object through active_.
    // Events for objects that are not widgets are dropped, as are event types other than the two
    // below and state changes that leave the checked flag alone.
    static void record(QAccessibleEvent* event) {
        auto* widget = qobject_cast<QWidget*>(event->object());
        if (active_ == nullptr || widget == nullptr) {
            return;
        }
        if (event->type() == QAccessible::NameChanged) {
            // The name is read while the event is being delivered, so the list holds what a reader
            // would hear at that moment, even if the label changes again later.
            active_->heard_[widget]
                << QStringLiteral("name: %1").arg(heard(widget, QAccessible::Name));
        } else if (event->type() == QAccessible::StateChanged &&
                   static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked) {
            // changedStates() tells which flags changed, not their new values, so the new value is
            // read from the widget's interface.
            active_->heard_[widget]
                << QStringLiteral("checked: %1").arg(stateOf(widget).checked ? "yes" : "no");
        }
    }

    static inline Announcements* active_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
    // Entries per widget in the order they were announced; a widget with no events gives an empty
    // list in about().
    QHash<QWidget*, QStringList> heard_;
};

// One thing the player does: pick (or take back) a number, play a game, or trash the card.
struct Step {
    // `number` counts for Pick alone; the other two kinds leave it at 0.
    enum Kind { Pick, Play, Trash } kind;
    int number = 0;
};
Step pick(int n) {
    return {Step::Pick, n};
}
const Step kPlay{Step::Play};
const Step kTrash{Step::Trash};

QList<Step> picks(const QList<int>& numbers) {
    QList<Step> steps;
    for (const int n : numbers) {
        steps << pick(n);
    }
    return steps;
}

// Calls the window's click handlers directly, so a step runs even when its button is disabled.
// Picking a number already on the card takes it back, which is how the rows below write that step.
void run(KenoWindow& w, const QList<Step>& steps) {
    for (const Step& step : steps) {
        switch (step.kind) {
            case Step::Pick:
                w->BtnPick_Click(static_cast<std::int16_t>(step.number));
                break;
            case Step::Play:
                w->BtnPlay_Click();
                break;
            case Step::Trash:
                w->BtnWCard_Click();
                break;
        }
    }
}

}  // namespace

// Lets a list of steps travel through a test data column. The macro has to stand at global scope,
// after Step is complete and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(QList<Step>)

class TestAccessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cells_data();
    void cells();
    void valueLabels_data();
    void valueLabels();
    void payRows_data();
    void payRows();
    void toggleAction_data();
    void toggleAction();
    void announcements_data();
    void announcements();
    void balls();
    void outcomeAnnouncedOnceTheGameEnds();
    void buttons_data();
    void buttons();
};

void TestAccessibility::cells_data() {
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("picked");
    QTest::addColumn<QList<int>>("hit");
    QTest::addColumn<QList<int>>("drawn");

    const QList<int> card = {1, 2, 3, 12};
    const QList<int> firstDraw = QList<int>{1, 2} + range(41, 58);
    const QList<int> secondDraw = QList<int>{3} + range(61, 79);
    QTest::newRow("at start") << QList<Step>{} << QList<int>{} << QList<int>{} << QList<int>{}
                              << QList<int>{};
    QTest::newRow("picked") << picks({12, 80}) << QList<int>{} << QList<int>{12, 80} << QList<int>{}
                            << QList<int>{};
    QTest::newRow("picked and taken back")
        << picks({12, 80, 12}) << QList<int>{} << QList<int>{80} << QList<int>{} << QList<int>{};
    QList<int> oneTakenBack = range(1, rules::kMaxPicks);
    oneTakenBack.removeOne(5);
    QTest::newRow("taken back at the most picks")
        << picks(range(1, rules::kMaxPicks) << 5) << QList<int>{} << oneTakenBack << QList<int>{}
        << QList<int>{};
    QTest::newRow("after a game") << picks(card) + QList<Step>{kPlay} << firstDraw << card
                                  << QList<int>{1, 2} << range(41, 58);
    QTest::newRow("a second game clears the first's marks")
        << picks(card) + QList<Step>{kPlay, kPlay} << firstDraw + secondDraw << card
        << QList<int>{3} << range(61, 79);
    QTest::newRow("a pick after a game clears its marks")
        << picks(card) + QList<Step>{kPlay, pick(20)} << firstDraw << QList<int>{1, 2, 3, 12, 20}
        << QList<int>{} << QList<int>{};
    QTest::newRow("trash card after a game")
        << picks(card) + QList<Step>{kPlay, kTrash} << firstDraw << QList<int>{} << QList<int>{}
        << QList<int>{};
}

void TestAccessibility::cells() {
    QFETCH(QList<Step>, steps);
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, picked);
    QFETCH(QList<int>, hit);
    QFETCH(QList<int>, drawn);

    services::MessageRecorder boxes;
    KenoWindow w(drawValues(draws));
    run(w, steps);

    QList<int> heardPicked;
    QList<int> heardHit;
    QList<int> heardDrawn;
    QStringList otherLooks;
    for (int n = 1; n <= 80; ++n) {
        // Whatever its look, a cell is a check box named by its number, that the keyboard
        // reaches and that its Toggle action clicks.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w->ui().BtnPick[n]);
        QVERIFY(face != nullptr);
        QCOMPARE(face->role(), QAccessible::CheckBox);
        QCOMPARE(face->text(QAccessible::Name), QString::number(n));
        QVERIFY(face->state().checkable);
        QVERIFY(face->state().focusable);
        QVERIFY(face->actionInterface() != nullptr);
        QCOMPARE(face->actionInterface()->actionNames().value(0),
                 QAccessibleActionInterface::toggleAction());
        // Checked is what the player picked, whatever the look shows after a game.
        if (face->state().checked) {
            heardPicked << n;
        }
        const QString look = face->text(QAccessible::Description);
        if (look == u"hit") {
            heardHit << n;
        } else if (look == u"drawn") {
            heardDrawn << n;
        } else if (!look.isEmpty()) {
            otherLooks << QStringLiteral("%1 \"%2\"").arg(n).arg(look);
        }
    }
    QCOMPARE(heardPicked, picked);
    QCOMPARE(heardHit, hit);
    QCOMPARE(heardDrawn, drawn);
    QCOMPARE(otherLooks, QStringList());
    QCOMPARE(boxes.messages(), QList<services::ShownMessage>());
}

void TestAccessibility::valueLabels_data() {
    QTest::addColumn<bool>("played");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    // Each value is read with the words of the caption beside it; a blank value, the words alone.
    // The win is the rules' for four of four at one step above the smallest bet.
    const rules::Money bet = testsupport::betAfter(1);
    const rules::Win win = rules::settleWin(4, 4, bet, rules::kStartingMoney - bet);
    const auto dollars = [](rules::Money amount) { return rules::formatDollar(amount); };
    const struct {
        const char* control;
        const char* description;
        std::string atStart;
        std::string afterWin;
    } rows[] = {
        {"LblWinnings", "", "Total Money: " + dollars(rules::kStartingMoney),
         "Total Money: " + dollars(win.moneyAfter)},
        {"LblBet", "", "Bet: " + dollars(rules::kSmallestBet), "Bet: " + dollars(bet)},
        {"Lbllastwin", "", "Winnings: $ 0.00", "Winnings: " + rules::formatZeroLed(win.amount)},
        {"LblPickNum", "", "Total Picks", "Total Picks: 4"},
        {"LblSpinCount", "", "Spins", "Spins: 1"},
        {"PNLJACKPOT", "Banner", "", "Winner  " + rules::formatDollar(win.amount)},
        // The captions read as they stand.
        {"LblMoney", "", "Total Money:", "Total Money:"},
        {"Lblhits", "", " Hit               Amount ", " Hit               Amount "},
    };
    for (const auto& row : rows) {
        QTest::addRow("%s at start", row.control)
            << false << row.control << QString::fromStdString(row.atStart) << row.description;
        QTest::addRow("%s after a win", row.control)
            << true << row.control << QString::fromStdString(row.afterWin) << row.description;
    }
}

void TestAccessibility::valueLabels() {
    QFETCH(bool, played);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);

    services::MessageRecorder boxes;
    // Four of four at one step above the smallest bet.
    KenoWindow w(drawValues(QList<int>{1, 2, 3, 4} + range(41, 56)));
    if (played) {
        w->BtnBetUp_Click();
        run(w, picks({1, 2, 3, 4}) << kPlay);
    }
    QWidget* widget = w.control(control);
    QVERIFY(widget != nullptr);
    QCOMPARE(QAccessible::queryAccessibleInterface(widget)->role(), QAccessible::StaticText);
    QCOMPARE(heard(widget, QAccessible::Name), name);
    QCOMPARE(heard(widget, QAccessible::Description), description);
    QCOMPARE(boxes.messages(), QList<services::ShownMessage>());
}

void TestAccessibility::payRows_data() {
    QTest::addColumn<QList<int>>("card");
    QTest::addColumn<int>("betRaises");
    QTest::addColumn<QStringList>("rows");

    // The rows the rules' column holds, each as one sentence: "2 hits pays $ 2.00", "1 hit pays
    // $ .25", the padded amounts read without their blank.
    const auto sentences = [](int picks, int betRaises) {
        QStringList heard;
        for (const auto& [hits, amount] :
             testsupport::payLines(picks, testsupport::betAfter(betRaises))) {
            heard << QStringLiteral("%1 %2 pays %3")
                         .arg(hits)
                         .arg(hits == 1 ? "hit" : "hits", amount.trimmed());
        }
        return heard;
    };
    QTest::newRow("two picks") << QList<int>{1, 2} << 0 << sentences(2, 0);
    QTest::newRow("four picks, padded amounts, a step above the smallest bet")
        << QList<int>{1, 2, 3, 4} << 1 << sentences(4, 1);
    QTest::newRow("eight picks") << range(1, 8) << 0 << sentences(8, 0);
    QTest::newRow("one pick hides every row") << QList<int>{1} << 0 << QStringList{};
}

// Each shown row of the pay table reads as one sentence; hidden rows are invisible to the reader.
void TestAccessibility::payRows() {
    QFETCH(QList<int>, card);
    QFETCH(int, betRaises);
    QFETCH(QStringList, rows);

    KenoWindow w;
    // A child of a window that was never shown counts as invisible, so without this every row
    // would be skipped and the list would stay empty.
    w->show();
    for (int i = 0; i < betRaises; ++i) {
        w->BtnBetUp_Click();
    }
    run(w, picks(card));
    QStringList heardRows;
    // All eight rows are asked, and those the card does not use must be hidden: a card of eight
    // shows six, a card of two shows two.
    for (int k = 1; k <= 8; ++k) {
        QWidget* amount = w.control(QStringLiteral("lblWinAmount(%1)").arg(k));
        if (!stateOf(amount).invisible) {
            heardRows << heard(amount, QAccessible::Name);
        }
    }
    QCOMPARE(heardRows, rows);
}

void TestAccessibility::toggleAction_data() {
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<bool>("ballBusy");
    QTest::addColumn<int>("toggled");
    QTest::addColumn<bool>("checkedAfter");
    QTest::addColumn<int>("pickCount");
    QTest::addColumn<int>("boxes");

    QTest::newRow("picks") << QList<int>{} << false << 12 << true << 1 << 0;
    QTest::newRow("takes back") << QList<int>{12, 13} << false << 12 << false << 1 << 0;
    QTest::newRow("one more than the most is refused with its box")
        << range(1, rules::kMaxPicks) << false << 80 << false << int{rules::kMaxPicks} << 1;
    QTest::newRow("dropped while a ball is revealed")
        << QList<int>{} << true << 12 << false << 0 << 0;
}

// The Toggle action goes the way of a click, every rule of picking included.
void TestAccessibility::toggleAction() {
    QFETCH(QList<int>, before);
    QFETCH(bool, ballBusy);
    QFETCH(int, toggled);
    QFETCH(bool, checkedAfter);
    QFETCH(int, pickCount);
    QFETCH(int, boxes);

    services::MessageRecorder recorder;
    KenoWindow w;
    run(w, picks(before));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w->ui().BtnPick[toggled]);
    bool checked = !checkedAfter;
    int count = -1;
    const auto toggle = [&] {
        face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        checked = face->state().checked;
        count = w->state().PickCount;
    };
    if (ballBusy) {
        // During the first ball of a game.
        w.device().setDuringSound([&](int sound) {
            if (sound == 0) {
                toggle();
            }
        });
        w->BtnPlay_Click();
    } else {
        toggle();
    }
    QCOMPARE(checked, checkedAfter);
    QCOMPARE(count, pickCount);
    QCOMPARE(recorder.messages().size(), boxes);
}

void TestAccessibility::announcements_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("heard");

    QTest::newRow("a pick checks its cell") << "pick 12"
                                            << "BtnPick(12)" << QStringList{"checked: yes"};
    QTest::newRow("a pick is counted") << "pick 12"
                                       << "LblPickNum" << QStringList{"name: Total Picks: 1"};
    QTest::newRow("the banner's tick")
        << "tick"
        << "PNLJACKPOT"
        << QStringList{QStringLiteral("name:  Play From %1 to %2 Numbers !")
                           .arg(rules::kMinPicks)
                           .arg(rules::kMaxPicks)};
    QTest::newRow("the bet") << "bet up"
                             << "LblBet"
                             << QStringList{QStringLiteral("name: Bet: ") +
                                            QString::fromStdString(
                                                rules::formatDollar(testsupport::betAfter(1)))};
    QTest::newRow("the trash card unchecks")
        << "pick 12;trash"
        << "BtnPick(12)" << QStringList{"checked: yes", "checked: no"};
}

// What changes on the screen is announced: a new name for a label or the banner, a new checked
// state for a cell.
void TestAccessibility::announcements() {
    QFETCH(QString, action);
    QFETCH(QString, control);
    // Within this test the name hides the function heard() above.
    QFETCH(QStringList, heard);

    KenoWindow w;
    QWidget* widget = w.control(control);
    QVERIFY(widget != nullptr);
    // Interfaces are made before anything is announced, as a screen reader has them.
    QVERIFY(QAccessible::queryAccessibleInterface(widget) != nullptr);
    // Made after the window, so that changes during its construction are not recorded, and
    // destroyed before it, so that closing the window is not recorded either.
    Announcements announced;
    // Steps are separated by semicolons and run in order; the number of a pick starts after the
    // five characters of "pick ".
    for (const QString& step : action.split(u';')) {
        if (step.startsWith(u"pick ")) {
            w->BtnPick_Click(static_cast<std::int16_t>(step.mid(5).toInt()));
        } else if (step == u"tick") {
            w->Timer1_Timer();
        } else if (step == u"bet up") {
            w->BtnBetUp_Click();
        } else if (step == u"trash") {
            w->BtnWCard_Click();
        }
    }
    QCOMPARE(announced.about(widget), heard);
}

// The balls are hidden until a game reveals them; each then reads as its number.
void TestAccessibility::balls() {
    const QList<int> draw = QList<int>{7, 1} + range(41, 58);
    KenoWindow w(drawValues(draw));
    w->show();
    for (int k = 1; k <= 20; ++k) {
        QVERIFY(stateOf(w->ui().Label2[k]).invisible);
    }
    run(w, picks({1, 2}) << kPlay);
    for (int k = 1; k <= 20; ++k) {
        QVERIFY(!stateOf(w->ui().Label2[k]).invisible);
        QCOMPARE(QAccessible::queryAccessibleInterface(w->ui().Label2[k])->role(),
                 QAccessible::StaticText);
        QCOMPARE(heard(w->ui().Label2[k], QAccessible::Name), QString::number(draw[k - 1]));
        QCOMPARE(heard(w->ui().Label2[k], QAccessible::Description), QStringLiteral("Ball"));
    }
}

// The outcome of each game is heard once the game has ended, beside the banner's win, in words
// that no control shows, from an object of no size; the same outcome twice is heard twice.
void TestAccessibility::outcomeAnnouncedOnceTheGameEnds() {
    const QList<int> bothHit = QList<int>{1, 2} + range(41, 58);
    KenoWindow w(drawValues(bothHit + bothHit + range(41, 60)));
    w->show();
    QWidget* outcome = w.control(QStringLiteral("outcome"));
    QVERIFY(outcome != nullptr);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(outcome);
    QVERIFY(face != nullptr);
    QCOMPARE(face->role(), QAccessible::StaticText);
    QCOMPARE(heard(outcome, QAccessible::Description), QStringLiteral("Outcome"));
    QVERIFY(!face->state().invisible);
    QCOMPARE(face->rect().size(), QSize(0, 0));
    QVERIFY(QAccessible::queryAccessibleInterface(w->ui().PNLJACKPOT) != nullptr);

    Announcements announced;
    run(w, picks({1, 2}) << kPlay);
    QCOMPARE(announced.about(outcome), QStringList{"name: 2 hits of 2, wins $ 2.00"});
    QVERIFY(announced.about(w->ui().PNLJACKPOT).contains(QStringLiteral("name: Winner  $ 2.00")));
    run(w, {kPlay, kPlay});
    QCOMPARE(announced.about(outcome),
             (QStringList{"name: 2 hits of 2, wins $ 2.00", "name: 2 hits of 2, wins $ 2.00",
                          "name: 0 hits of 2, no win"}));
}

// At the start no number is picked, so play is off, and the bet stands at $.25, where bet down is
// off too.
void TestAccessibility::buttons_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("disabledAtStart");

    QTest::newRow("play") << "btnplay"
                          << "Play Game !!!" << true;
    QTest::newRow("bet up") << "Btnbetup"
                            << "Bet Up" << false;
    QTest::newRow("bet down") << "btnbetdown"
                              << "Bet Down" << true;
    QTest::newRow("quick pick") << "btnquik"
                                << "Quik Pick" << false;
    QTest::newRow("trash card") << "btnwcard"
                                << "Trash Card" << false;
    QTest::newRow("help") << "BtnHelp"
                          << "Help !" << false;
    QTest::newRow("exit") << "BtnExit"
                          << "Exit Game" << false;
}

void TestAccessibility::buttons() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(bool, disabledAtStart);

    KenoWindow w;
    QWidget* widget = w.control(control);
    QVERIFY(widget != nullptr);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(face != nullptr);
    QCOMPARE(face->role(), QAccessible::Button);
    QCOMPARE(face->text(QAccessible::Name), name);
    // The flag is a bit-field, which cannot bind to QCOMPARE's reference parameters as a bool; the
    // cast makes a plain bool of it.
    QCOMPARE(bool(face->state().disabled), disabledAtStart);
    // Qt offers a disabled button no action.
    QCOMPARE(
        face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
        !disabledAtStart);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
