// Tests of the auto-play dialog: the plan each choice makes, the plans it refuses to start and
// why, the ways out (Start, Cancel, Escape, the close box, Enter), the choice kept for the next
// opening, amounts typed as players type them, and every text fitting its control at the zooms.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QtTest>
#include <memory>

#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/zoom.h"
#include "windows/amountbox.h"
#include "windows/autoplaydialog.h"

using rules::AutoPlayPlan;
using rules::Money;
using windows::AmountBox;
using windows::AutoPlayDialog;

Q_DECLARE_METATYPE(AutoPlayPlan)

namespace {

constexpr int kOff = -1;   // table marker: the limit is not chosen
constexpr int kOther = 5;  // the index of "Other:" among the count choices

// Types `text` into the box as a player does: all of it selected, typed over, then left.
void typeInto(QAbstractSpinBox* box, const QString& text) {
    box->setFocus();
    QLineEdit* edit = box->findChild<QLineEdit*>();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    box->clearFocus();
}

// Chooses a limit by its check box and types its amount; kOff leaves it unchosen.
void chooseLimit(QCheckBox* choice, AmountBox* box, int cents) {
    if (cents == kOff) {
        return;
    }
    QTest::mouseClick(choice, Qt::LeftButton);
    typeInto(box, QString::number(cents / 100.0, 'f', 2));
}

AutoPlayPlan plan(int games, std::optional<int> winCents, std::optional<int> moneyCents) {
    AutoPlayPlan made;
    made.games = games;
    if (winCents) {
        made.winLimit = Money::fromCents(*winCents);
    }
    if (moneyCents) {
        made.moneyLimit = Money::fromCents(*moneyCents);
    }
    return made;
}

}  // namespace

class TstAutoPlayDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void firstOffer();
    void choices_data();
    void choices();
    void startGivesThePlan();
    void waysOut_data();
    void waysOut();
    void enterStartsUnlessCancelHasTheFocus_data();
    void enterStartsUnlessCancelHasTheFocus();
    void choiceKeptForTheNextOffer();
    void typedAmounts_data();
    void typedAmounts();
    void textsFitAtTheZoom_data();
    void textsFitAtTheZoom();
    void keyboardFocusShows_data();
    void keyboardFocusShows();

private:
    // Offers the dialog to a player with `cents` and waits until it has the keyboard, so that the
    // boxes see the focus come and go as a player moves it.
    bool open(int cents);

    std::unique_ptr<QWidget> mainWindow_;
    std::unique_ptr<AutoPlayDialog> dialog_;
};

void TstAutoPlayDialog::initTestCase() {
    controls::installFontSubstitutes();
}

void TstAutoPlayDialog::init() {
    mainWindow_ = std::make_unique<QWidget>();
    dialog_ = std::make_unique<AutoPlayDialog>(mainWindow_.get());
}

void TstAutoPlayDialog::cleanup() {
    controls::setZoom(100);
    dialog_.reset();
    mainWindow_.reset();
}

bool TstAutoPlayDialog::open(int cents) {
    dialog_->offer(Money::fromCents(cents));
    dialog_->activateWindow();
    return QTest::qWaitForWindowActive(dialog_.get());
}

// Ten games and no limit, ready to start: the focus on the count, the note on how to stop.
void TstAutoPlayDialog::firstOffer() {
    QVERIFY(!dialog_->isVisible());
    QVERIFY(open(10000));
    QVERIFY(dialog_->isVisible());
    QCOMPARE(dialog_->windowTitle(), "Auto Play");
    QCOMPARE(dialog_->windowModality(), Qt::ApplicationModal);
    QCOMPARE(dialog_->plan(), std::optional(plan(10, std::nullopt, std::nullopt)));
    QVERIFY(dialog_->countChoices[1]->isChecked());
    QCOMPARE(dialog_->focusWidget(), dialog_->countChoices[1]);
    QVERIFY(dialog_->start->isEnabled());
    QVERIFY(!dialog_->otherCount->isEnabled());
    QVERIFY(!dialog_->winLimit->isEnabled());
    QVERIFY(!dialog_->moneyLimit->isEnabled());
    QVERIFY(dialog_->note->caption().contains("Escape"));
}

void TstAutoPlayDialog::choices_data() {
    QTest::addColumn<int>("count");        // the index of the count chosen
    QTest::addColumn<QString>("other");    // typed into the other count, when it is chosen
    QTest::addColumn<int>("winLimit");     // cents, or kOff
    QTest::addColumn<int>("moneyLimit");   // cents, or kOff
    QTest::addColumn<int>("money");        // cents the player has
    QTest::addColumn<int>("games");        // the plan's count; 0: no plan
    QTest::addColumn<QString>("problem");  // the note when there is no plan

    QTest::newRow("5 games") << 0 << "" << kOff << kOff << 10000 << 5 << "";
    QTest::newRow("100 games") << 4 << "" << kOff << kOff << 10000 << 100 << "";
    QTest::newRow("another count") << kOther << "37" << kOff << kOff << 10000 << 37 << "";
    QTest::newRow("the most") << kOther << "1000" << kOff << kOff << 10000 << 1000 << "";
    QTest::newRow("one game") << kOther << "1" << kOff << kOff << 10000 << 1 << "";
    QTest::newRow("a digit past the most is not taken")
        << kOther << "5000" << kOff << kOff << 10000 << 500 << "";
    QTest::newRow("a win limit") << 2 << "" << 7500 << kOff << 10000 << 25 << "";
    QTest::newRow("a money limit") << 3 << "" << kOff << 2000 << 10000 << 50 << "";
    QTest::newRow("both limits") << 1 << "" << 12550 << 5000 << 10000 << 10 << "";
    QTest::newRow("a money limit at the money") << 1 << "" << kOff << 5000 << 5000 << 10 << "";
    QTest::newRow("a money limit over the money")
        << 1 << "" << kOff << 5000 << 4000 << 0 << "Your money, $ 40.00, is already below $ 50.00.";
}

// Each choice, made with the mouse and the keyboard as a player makes it, gives its plan; a plan
// that cannot start disables Start and says why.
void TstAutoPlayDialog::choices() {
    QFETCH(int, count);
    QFETCH(QString, other);
    QFETCH(int, winLimit);
    QFETCH(int, moneyLimit);
    QFETCH(int, money);
    QFETCH(int, games);
    QFETCH(QString, problem);

    QVERIFY(open(money));
    QTest::mouseClick(dialog_->countChoices[static_cast<std::size_t>(count)], Qt::LeftButton);
    if (count == kOther) {
        QVERIFY(dialog_->otherCount->isEnabled());
        typeInto(dialog_->otherCount, other);
    }
    chooseLimit(dialog_->winLimitChoice, dialog_->winLimit, winLimit);
    chooseLimit(dialog_->moneyLimitChoice, dialog_->moneyLimit, moneyLimit);

    if (games == 0) {
        QCOMPARE(dialog_->plan(), std::nullopt);
        QVERIFY(!dialog_->start->isEnabled());
        QCOMPARE(dialog_->note->caption(), problem);
        return;
    }
    const auto limit = [](int cents) {
        return cents == kOff ? std::nullopt : std::optional(cents);
    };
    QCOMPARE(dialog_->plan(), std::optional(plan(games, limit(winLimit), limit(moneyLimit))));
    QVERIFY(dialog_->start->isEnabled());
}

void TstAutoPlayDialog::startGivesThePlan() {
    QSignalSpy started(dialog_.get(), &AutoPlayDialog::started);
    QSignalSpy cancelled(dialog_.get(), &AutoPlayDialog::cancelled);
    QVERIFY(open(10000));
    QTest::mouseClick(dialog_->countChoices[2], Qt::LeftButton);
    chooseLimit(dialog_->winLimitChoice, dialog_->winLimit, 5000);
    QTest::mouseClick(dialog_->start, Qt::LeftButton);

    QCOMPARE(started.size(), 1);
    QCOMPARE(started.first().first().value<AutoPlayPlan>(), plan(25, 5000, std::nullopt));
    QCOMPARE(cancelled.size(), 0);
    QVERIFY(!dialog_->isVisible());
}

void TstAutoPlayDialog::waysOut_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("the close box") << "close";
}

// Every way out but Start hides the dialog and cancels, and starts nothing.
void TstAutoPlayDialog::waysOut() {
    QFETCH(QString, way);
    QSignalSpy started(dialog_.get(), &AutoPlayDialog::started);
    QSignalSpy cancelled(dialog_.get(), &AutoPlayDialog::cancelled);
    QVERIFY(open(10000));
    if (way == "cancel") {
        QTest::mouseClick(dialog_->cancel, Qt::LeftButton);
    } else if (way == "escape") {
        QTest::keyClick(dialog_->focusWidget(), Qt::Key_Escape);
    } else {
        dialog_->close();
    }
    QCOMPARE(cancelled.size(), 1);
    QCOMPARE(started.size(), 0);
    QVERIFY(!dialog_->isVisible());
}

void TstAutoPlayDialog::enterStartsUnlessCancelHasTheFocus_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("starts");
    QTest::newRow("a count") << "count" << true;
    QTest::newRow("a limit's check box") << "check" << true;
    QTest::newRow("an amount") << "amount" << true;
    QTest::newRow("the other count") << "other" << true;
    QTest::newRow("Start") << "start" << true;
    QTest::newRow("Cancel") << "cancel" << false;
}

void TstAutoPlayDialog::enterStartsUnlessCancelHasTheFocus() {
    QFETCH(QString, focus);
    QFETCH(bool, starts);
    QSignalSpy started(dialog_.get(), &AutoPlayDialog::started);
    QSignalSpy cancelled(dialog_.get(), &AutoPlayDialog::cancelled);
    QVERIFY(open(10000));
    QTest::mouseClick(dialog_->countChoices[kOther], Qt::LeftButton);
    QTest::mouseClick(dialog_->winLimitChoice, Qt::LeftButton);
    const QHash<QString, QWidget*> widgets{
        {"count", dialog_->countChoices[0]}, {"check", dialog_->winLimitChoice},
        {"amount", dialog_->winLimit},       {"other", dialog_->otherCount},
        {"start", dialog_->start},           {"cancel", dialog_->cancel}};
    QWidget* target = widgets.value(focus);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);

    QCOMPARE(started.size(), starts ? 1 : 0);
    QCOMPARE(cancelled.size(), starts ? 0 : 1);
}

// The dialog offers what the player chose last, and checks the money limit against the money of
// the new offer.
void TstAutoPlayDialog::choiceKeptForTheNextOffer() {
    QSignalSpy cancelled(dialog_.get(), &AutoPlayDialog::cancelled);
    QVERIFY(open(10000));
    QTest::mouseClick(dialog_->countChoices[3], Qt::LeftButton);
    chooseLimit(dialog_->moneyLimitChoice, dialog_->moneyLimit, 6000);
    QTest::mouseClick(dialog_->start, Qt::LeftButton);

    // A dialog already gone cancels nothing when it is closed.
    dialog_->close();
    QCOMPARE(cancelled.size(), 0);
    dialog_->offer(Money::fromCents(8000));
    QCOMPARE(dialog_->plan(), std::optional(plan(50, std::nullopt, 6000)));
    dialog_->close();
    dialog_->offer(Money::fromCents(5000));
    QCOMPARE(dialog_->plan(), std::nullopt);
    QVERIFY(!dialog_->start->isEnabled());
}

void TstAutoPlayDialog::typedAmounts_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("cents");  // the amount once the box is left
    QTest::addColumn<QString>("shown");

    // The box holds $ 50.00 before each row.
    QTest::newRow("whole dollars") << "1500" << 150000 << "$ 1,500.00";
    QTest::newRow("as the game writes it") << "$ 1,500.50" << 150050 << "$ 1,500.50";
    QTest::newRow("the sign, no blank") << "$12.5" << 1250 << "$ 12.50";
    QTest::newRow("cents only") << ".75" << 75 << "$ 0.75";
    QTest::newRow("the smallest") << "0.05" << 5 << "$ 0.05";
    QTest::newRow("below the smallest") << "0.01" << 5 << "$ 0.05";
    QTest::newRow("a third decimal is not taken") << "12.345" << 1234 << "$ 12.34";
    QTest::newRow("letters are not taken") << "abc" << 5000 << "$ 50.00";
    QTest::newRow("a digit past the largest is not taken")
        << "20000000" << 20000000 << "$ 200,000.00";
}

void TstAutoPlayDialog::typedAmounts() {
    QFETCH(QString, typed);
    QFETCH(int, cents);
    QFETCH(QString, shown);
    QVERIFY(open(10000));
    QTest::mouseClick(dialog_->winLimitChoice, Qt::LeftButton);
    typeInto(dialog_->winLimit, typed);
    QCOMPARE(dialog_->winLimit->amount(), Money::fromCents(cents));
    QCOMPARE(dialog_->winLimit->text(), shown);
}

void TstAutoPlayDialog::textsFitAtTheZoom_data() {
    QTest::addColumn<int>("zoom");
    QTest::newRow("100 %") << 100;
    QTest::newRow("200 %") << 200;
    QTest::newRow("300 %") << 300;
}

// No caption is cut off, at the design size or zoomed.
void TstAutoPlayDialog::textsFitAtTheZoom() {
    QFETCH(int, zoom);
    controls::setZoom(zoom);
    QVERIFY(open(10000));
    for (QAbstractButton* button : dialog_->findChildren<QAbstractButton*>()) {
        QVERIFY2(button->sizeHint().width() <= button->width(),
                 qPrintable(QStringLiteral("%1 needs %2 px, has %3 px")
                                .arg(button->text())
                                .arg(button->sizeHint().width())
                                .arg(button->width())));
    }
    for (controls::Label* label : dialog_->findChildren<controls::Label*>()) {
        const QRect needed =
            QFontMetrics(label->font())
                .boundingRect(label->rect(), Qt::AlignTop | Qt::TextWordWrap, label->caption());
        QVERIFY2(needed.height() <= label->height() && needed.width() <= label->width(),
                 qPrintable(label->caption()));
    }
    for (QAbstractSpinBox* box : dialog_->findChildren<QAbstractSpinBox*>()) {
        box->setFocus();
        QVERIFY2(box->sizeHint().height() <= box->height() + 2, qPrintable(box->text()));
    }
}

void TstAutoPlayDialog::keyboardFocusShows_data() {
    textsFitAtTheZoom_data();
}

// A count or a limit reached with the keyboard is marked as the board's cells are, by a ring of
// black and white dashes that stands out on the navy; the style's own mark is a thin line in the
// highlight colour, lost on it.
void TstAutoPlayDialog::keyboardFocusShows() {
    QFETCH(int, zoom);
    controls::setZoom(zoom);
    QVERIFY(open(10000));
    QWidget* first = dialog_->focusWidget();
    QTest::keyClick(first, Qt::Key_Tab);
    QTest::keyClick(dialog_->focusWidget(), Qt::Key_Backtab);
    for (QAbstractButton* choice : {static_cast<QAbstractButton*>(dialog_->countChoices[1]),
                                    static_cast<QAbstractButton*>(dialog_->winLimitChoice)}) {
        choice->setFocus(Qt::TabFocusReason);
        QCOMPARE(dialog_->focusWidget(), choice);
        QStyleOptionButton option;
        option.initFrom(choice);
        option.text = choice->text();
        const QRect ring = choice->style()->subElementRect(qobject_cast<QCheckBox*>(choice)
                                                               ? QStyle::SE_CheckBoxFocusRect
                                                               : QStyle::SE_RadioButtonFocusRect,
                                                           &option, choice);
        // The ring's top edge lies on a row near the top of the style's focus rectangle: the row
        // there with the most dashes.
        const QImage image = choice->grab().toImage();
        int white = 0;
        int black = 0;
        for (int y = std::max(0, ring.top() - 3); y <= ring.top() + 3; ++y) {
            int whiteHere = 0;
            int blackHere = 0;
            for (int x = ring.left(); x <= ring.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                whiteHere += pixel == Qt::white ? 1 : 0;
                blackHere += pixel == Qt::black ? 1 : 0;
            }
            if (std::min(whiteHere, blackHere) > std::min(white, black)) {
                white = whiteHere;
                black = blackHere;
            }
        }
        QVERIFY2(white >= ring.width() / 4 && black >= ring.width() / 4,
                 qPrintable(QStringLiteral("%1: %2 white and %3 black of %4 pixels")
                                .arg(choice->text())
                                .arg(white)
                                .arg(black)
                                .arg(ring.width())));
    }
}

QTEST_MAIN(TstAutoPlayDialog)
#include "tst_autoplaydialog.moc"
