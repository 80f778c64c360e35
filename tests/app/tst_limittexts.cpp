// The texts that name the game's limits name the ones the rules hold: the banner's two messages,
// the instructions and --help, each against numbers made from rules/limits.h, so that a changed
// limit fails here until its texts say it too.
#include <QtTest>
#include <algorithm>

#include "app/commandline.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "kenowindow.h"
#include "rules/limits.h"
#include "windows/frm_help.h"

using namespace rules;

namespace {

// An amount as the banner and --help write it: "0.25", "5.00", "100.00".
QString plain(Money amount) {
    return QString::number(amount.toDouble(), 'f', 2);
}

// An amount as the instructions write it, without a zero before the point: ".25", "5.00".
QString withoutLeadingZero(Money amount) {
    const QString text = plain(amount);
    return text.startsWith(QLatin1String("0.")) ? text.mid(1) : text;
}

}  // namespace

class TstLimitTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void nameTheLimits_data();
    void nameTheLimits();

private:
    QStringList banner_;
    QStringList instructions_;
    QString help_;
};

// The banner's messages as its timer turns them, the instructions' labels and --help's text.
void TstLimitTexts::initTestCase() {
    testsupport::KenoWindow keno;
    for (int tick = 0; tick < 2; ++tick) {
        keno->Timer1_Timer();
        banner_ << keno->ui().PNLJACKPOT->caption();
    }
    QWidget mainWindow;
    const windows::FRm_Help help(&mainWindow);
    for (const controls::Label* label : {help.Label1, help.Label2, help.Label3, help.Label4,
                                         help.Label5, help.Label6, help.Label7}) {
        instructions_ << label->caption();
    }
    help_ = QString::fromStdString(app::usage());
}

void TstLimitTexts::nameTheLimits_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("phrase");
    const QStringList help{help_};
    QTest::newRow("banner, the picks")
        << banner_ << QStringLiteral(" Play From %1 to %2 Numbers !").arg(kMinPicks).arg(kMaxPicks);
    QTest::newRow("banner, the bet")
        << banner_
        << QStringLiteral(" Bet From $%1 to $%2 !").arg(plain(kSmallestBet), plain(kLargestBet));
    QTest::newRow("instructions, the picks")
        << instructions_
        << QStringLiteral("pick between %1 and %2 numbers").arg(kMinPicks).arg(kMaxPicks);
    QTest::newRow("instructions, the bet")
        << instructions_
        << QStringLiteral("between %1 cents and %2")
               .arg(withoutLeadingZero(kSmallestBet), withoutLeadingZero(kLargestBet));
    // A quick pick fills the card.
    QTest::newRow("instructions, the quick pick")
        << instructions_ << QStringLiteral("pick %1 new ones").arg(kMaxPicks);
    QTest::newRow("--help, the picks and the board")
        << help
        << QStringLiteral("mark %1 to %2 of the %3 numbers")
               .arg(kMinPicks)
               .arg(kMaxPicks)
               .arg(kBoardNumbers);
    QTest::newRow("--help, a new game's money")
        << help << QStringLiteral("a new game with $%1").arg(plain(kStartingMoney));
}

void TstLimitTexts::nameTheLimits() {
    QFETCH(QStringList, texts);
    QFETCH(QString, phrase);
    const bool named = std::ranges::any_of(
        texts, [&phrase](const QString& text) { return text.contains(phrase); });
    QVERIFY2(named, qPrintable(QStringLiteral("none says \"%1\": \"%2\"")
                                   .arg(phrase, texts.join(QStringLiteral("\", \"")))));
}

QTEST_MAIN(TstLimitTexts)
#include "tst_limittexts.moc"
