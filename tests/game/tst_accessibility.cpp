// Tests of what a screen reader hears from the main window: each board cell's number and look,
// the value labels and what they count, the banner and the buttons, read back through Qt's
// accessibility interface after picks, games and the trash card.
#include <QAccessible>
#include <QtTest>

#include "controls/messagebox.h"
#include "controls/panel3d.h"
#include "kenowindow.h"

using testsupport::KenoWindow;

namespace {

QString heard(QWidget* widget, QAccessible::Text text) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(text) : QStringLiteral("(no accessible interface)");
}

QList<int> range(int from, int to) {
    QList<int> numbers;
    for (int n = from; n <= to; ++n) {
        numbers << n;
    }
    return numbers;
}

// Random values that draw `numbers` in order: the draw takes floor(80 r + 1), so the middle of
// each number's interval.
std::vector<double> drawing(const QList<int>& numbers) {
    std::vector<double> values;
    for (const int n : numbers) {
        values.push_back((n - 0.5) / 80.0);
    }
    return values;
}

// One thing the player does: pick (or take back) a number, play a game, or trash the card.
struct Step {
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

Q_DECLARE_METATYPE(QList<Step>)

class TestAccessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cells_data();
    void cells();
    void valueLabels_data();
    void valueLabels();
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
    QTest::newRow("taken back at the limit of ten")
        << picks(range(1, 10) << 5) << QList<int>{} << QList<int>{1, 2, 3, 4, 6, 7, 8, 9, 10}
        << QList<int>{} << QList<int>{};
    QTest::newRow("after a game") << picks(card) + QList<Step>{kPlay} << firstDraw
                                  << QList<int>{3, 12} << QList<int>{1, 2} << range(41, 58);
    QTest::newRow("a second game clears the first's marks")
        << picks(card) + QList<Step>{kPlay, kPlay} << firstDraw + secondDraw << QList<int>{1, 2, 12}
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

    controls::MessageRecorder boxes;
    KenoWindow w(drawing(draws));
    run(w, steps);

    QList<int> heardPicked;
    QList<int> heardHit;
    QList<int> heardDrawn;
    QStringList otherLooks;
    for (int n = 1; n <= 80; ++n) {
        // Whatever its look, a cell is named by its number.
        QCOMPARE(heard(w->BtnPick[n], QAccessible::Name), QString::number(n));
        const QString look = heard(w->BtnPick[n], QAccessible::Description);
        if (look == u"picked") {
            heardPicked << n;
        } else if (look == u"hit") {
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
    QCOMPARE(boxes.messages(), QList<controls::ShownMessage>());
}

void TestAccessibility::valueLabels_data() {
    QTest::addColumn<bool>("played");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    const struct {
        const char* control;
        const char* description;
        const char* atStart;
        const char* afterWin;
    } rows[] = {
        {"LblWinnings", "Total Money", "$ 100.00", "$ 134.50"},
        {"LblBet", "Bet", "$ .25", "$ .50"},
        {"Lbllastwin", "Winnings", "$ 0.00", "$ 35.00"},
        {"LblPickNum", "Total Picks", "", "4"},
        {"LblSpinCount", "Spins", "", "1"},
        {"PNLJACKPOT", "Banner", "", "Winner  $ 35.00"},
    };
    for (const auto& row : rows) {
        QTest::addRow("%s at start", row.control)
            << false << row.control << row.atStart << row.description;
        QTest::addRow("%s after a win", row.control)
            << true << row.control << row.afterWin << row.description;
    }
}

void TestAccessibility::valueLabels() {
    QFETCH(bool, played);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);

    controls::MessageRecorder boxes;
    // Four of four at a $0.50 bet.
    KenoWindow w(drawing(QList<int>{1, 2, 3, 4} + range(41, 56)));
    if (played) {
        w->BtnBetUp_Click();
        run(w, picks({1, 2, 3, 4}) << kPlay);
    }
    QWidget* widget = w.control(control);
    QVERIFY(widget != nullptr);
    QCOMPARE(heard(widget, QAccessible::Name), name);
    QCOMPARE(heard(widget, QAccessible::Description), description);
    QCOMPARE(boxes.messages(), QList<controls::ShownMessage>());
}

void TestAccessibility::buttons_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("play") << "btnplay"
                          << "Play Game !!!";
    QTest::newRow("bet up") << "Btnbetup"
                            << "Bet Up";
    QTest::newRow("bet down") << "btnbetdown"
                              << "Bet Down";
    QTest::newRow("quick pick") << "btnquik"
                                << "Quik Pick";
    QTest::newRow("trash card") << "btnwcard"
                                << "Trash Card";
    QTest::newRow("help") << "BtnHelp"
                          << "Help !";
    QTest::newRow("exit") << "BtnExit"
                          << "Exit Game";
}

void TestAccessibility::buttons() {
    QFETCH(QString, control);
    QFETCH(QString, name);

    KenoWindow w;
    QWidget* widget = w.control(control);
    QVERIFY(widget != nullptr);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(face != nullptr);
    QCOMPARE(face->role(), QAccessible::Button);
    QCOMPARE(face->text(QAccessible::Name), name);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
