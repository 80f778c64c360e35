// Tests that every amount the player reads shows in full, on one line, at its place: money, bet,
// last win, the pay-table column and the banner, for every value the game can reach (money up to
// $99,999,999.95), and that an amount that fits its label's font looks as it always has. Run
// twice: at a device pixel ratio of 1, and of 2 through QT_SCALE_FACTOR.
#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <set>

#include "controls/label.h"
#include "controls/panel3d.h"
#include "imageprobe.h"
#include "kenowindow.h"
#include "rules/amountformat.h"
#include "rules/money.h"
#include "rules/paytable.h"

using controls::Label;
using rules::Money;
using rules::PayTable;
using testsupport::inkBounds;
using testsupport::KenoWindow;

using namespace testsupport::pixels;

namespace {

QStringList asCaptions(const std::set<std::string>& texts) {
    QStringList captions;
    for (const std::string& text : texts) {
        captions << QString::fromStdString(text);
    }
    return captions;
}

std::vector<Money> everyBet() {
    std::vector<Money> bets;
    for (int quarters = 1; quarters <= 20; ++quarters) {
        bets.push_back(Money::fromCents(25LL * quarters));
    }
    return bets;
}

// Every win a game can credit, at every bet.
std::vector<double> everyWin() {
    std::vector<double> wins;
    for (const Money bet : everyBet()) {
        for (int picks = rules::kMinPicks; picks <= rules::kMaxPicks; ++picks) {
            for (const rules::PayRow& row : PayTable::displayRows(picks)) {
                wins.push_back(PayTable::amountAt(row.creditedMultiplier, bet));
            }
        }
    }
    return wins;
}

// Money from $0.00 to $99,999,999.95: the widest amount of every length, in nines and in eights,
// and a few ordinary ones.
QStringList moneyCaptions() {
    std::set<std::string> texts;
    for (const std::int64_t cents : {0LL, 5LL, 25LL, 2000LL, 10000LL}) {
        texts.insert(rules::formatDollar(Money::fromCents(cents)));
    }
    std::int64_t nines = 95;
    std::int64_t eights = 85;
    for (int digits = 1; digits <= 8; ++digits) {
        nines = nines + 9 * static_cast<std::int64_t>(std::pow(10, digits + 1));
        eights = eights + 8 * static_cast<std::int64_t>(std::pow(10, digits + 1));
        texts.insert(rules::formatDollar(Money::fromCents(nines)));
        texts.insert(rules::formatDollar(Money::fromCents(eights)));
    }
    return asCaptions(texts);
}

QStringList betCaptions() {
    std::set<std::string> texts;
    for (const Money bet : everyBet()) {
        texts.insert(rules::formatDollar(bet));
    }
    return asCaptions(texts);
}

QStringList lastWinCaptions() {
    std::set<std::string> texts{rules::formatZeroLed(0.0)};
    for (const double win : everyWin()) {
        texts.insert(rules::formatZeroLed(win));
    }
    return asCaptions(texts);
}

QStringList payColumnCaptions() {
    std::set<std::string> texts;
    for (const Money bet : everyBet()) {
        for (int picks = rules::kMinPicks; picks <= rules::kMaxPicks; ++picks) {
            for (const rules::PayRow& row : PayTable::displayRows(picks)) {
                texts.insert(PayTable::formatAmount(PayTable::amountAt(row.shownMultiplier, bet),
                                                    row.format));
            }
        }
    }
    return asCaptions(texts);
}

QStringList bannerCaptions() {
    std::set<std::string> texts;
    for (const double win : everyWin()) {
        texts.insert("Winner  " + rules::formatDollar(win));
    }
    return asCaptions(texts);
}

// The ink of `text` drawn on one line in `font` and `color`, with room to spare, at the window's
// pixel ratio: what a label shows when nothing of its caption is cut off or wrapped.
QRect freeInk(const QString& text, const QFont& font, const QColor& color, qreal ratio) {
    const QFontMetrics metrics(font);
    const QSize room(metrics.horizontalAdvance(text) + 20, metrics.height() + 20);
    QImage canvas(room * ratio, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(kNavy);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRect(QPoint(10, 10), room), Qt::AlignLeft | Qt::AlignTop, text);
    painter.end();
    return inkBounds(canvas, kNavy);
}

// Whether a caption's ink is that of the caption drawn freely, to a pixel: nothing cut off, nothing
// wrapped on to a second line.
bool shownInFull(const QRect& ink, const QRect& free) {
    return std::abs(ink.width() - free.width()) <= 1 && std::abs(ink.height() - free.height()) <= 1;
}

QString sizes(const QRect& ink, const QRect& free) {
    return QStringLiteral("ink %1 x %2, free %3 x %4")
        .arg(ink.width())
        .arg(ink.height())
        .arg(free.width())
        .arg(free.height());
}

// The label painted as before amounts could be narrowed: its own font, wrapped within its width.
QImage paintedAsBefore(const Label& label, qreal ratio) {
    QImage canvas(label.size() * ratio, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(kNavy);
    QPainter painter(&canvas);
    painter.setFont(label.font());
    painter.setPen(controls::toQColor(label.foreColor()));
    painter.drawText(QRect(QPoint(0, 0), label.size()),
                     Qt::AlignTop | Qt::AlignRight | Qt::TextWordWrap, label.caption());
    painter.end();
    return canvas;
}

}  // namespace

class TstAmounts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void labelsShowEveryAmountInFull_data();
    void labelsShowEveryAmountInFull();
    void bannerShowsEveryWinInFull();

private:
    // The window's pixels under a control, in device pixels, with the column's rules taken away.
    QImage under(const QWidget& control) const;

    std::unique_ptr<KenoWindow> keno_;
};

void TstAmounts::initTestCase() {
    keno_ = std::make_unique<KenoWindow>();
    (*keno_)->show();
    QVERIFY(QTest::qWaitForWindowExposed(&**keno_));
}

void TstAmounts::cleanupTestCase() {
    keno_.reset();
}

QImage TstAmounts::under(const QWidget& control) const {
    // The right-hand column's rules run along the bottom of some labels: they are background here.
    QImage image = (*keno_)
                       ->designArea()
                       ->grab(control.geometry())
                       .toImage()
                       .convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::replace(line, line + image.width(), kDarkRed.rgb(), kNavy.rgb());
    }
    return image;
}

void TstAmounts::labelsShowEveryAmountInFull_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("money") << "LblWinnings" << moneyCaptions();
    QTest::newRow("bet") << "LblBet" << betCaptions();
    QTest::newRow("last win") << "Lbllastwin" << lastWinCaptions();
    QTest::newRow("pay-table column") << "lblWinAmount(1)" << payColumnCaptions();
}

// Each amount shows whole, on one line, against the right edge of its label: its ink is that of
// the amount drawn freely in the font the label paints with. An amount that fits the label's own
// font is painted in it, pixel for pixel as before; a wider one only in a narrower font.
void TstAmounts::labelsShowEveryAmountInFull() {
    QFETCH(QString, control);
    QFETCH(QStringList, captions);
    auto* label = qobject_cast<Label*>(keno_->control(control));
    QVERIFY(label != nullptr);
    const QString before = label->caption();
    const qreal ratio = (*keno_)->devicePixelRatioF();
    int narrowed = 0;
    for (const QString& caption : captions) {
        label->setCaption(caption);
        const QImage shown = under(*label);
        const QRect ink = inkBounds(shown, kNavy);
        const QFont font = label->captionFont();
        const QRect free = freeInk(caption, font, controls::toQColor(label->foreColor()), ratio);
        const QString what = QStringLiteral("'%1' in %2 (stretch %3, %4 pt): %5")
                                 .arg(caption, control)
                                 .arg(font.stretch())
                                 .arg(font.pointSizeF())
                                 .arg(sizes(ink, free));
        QVERIFY2(shownInFull(ink, free), qPrintable(what));
        QVERIFY2(ink.right() >= shown.width() - 3 * ratio, qPrintable(what));
        const bool fitsItsFont =
            QFontMetricsF(label->font(), label).horizontalAdvance(caption) <= label->width();
        if (fitsItsFont) {
            QVERIFY2(font == label->font(), qPrintable(what));
            QVERIFY2(shown == paintedAsBefore(*label, ratio), qPrintable(what));
        } else {
            QVERIFY2(font.pointSizeF() == label->font().pointSizeF(), qPrintable(what));
            ++narrowed;
            qInfo("narrowed: %s", qPrintable(what));
        }
    }
    label->setCaption(before);
    if (control == QLatin1String("LblWinnings")) {
        QVERIFY(narrowed > 0);  // the widest money needs the narrower font
    }
}

// The banner's widest amount, "Winner  $ 20,000.00", fits its panel with room to spare: every win
// shows whole and on one line.
void TstAmounts::bannerShowsEveryWinInFull() {
    controls::Panel3D& banner = *(*keno_)->ui().PNLJACKPOT;
    (*keno_)->ui().Timer1->stop();
    const qreal ratio = (*keno_)->devicePixelRatioF();
    for (const QString& caption : bannerCaptions()) {
        banner.setCaption(caption);
        QImage shown = under(banner);
        // Only the caption: the bevels are cut away, and the text is red on navy.
        shown = shown.copy(QRect(QPoint(4, 4) * ratio, (banner.size() - QSize(8, 8)) * ratio));
        shown.setDevicePixelRatio(ratio);
        const QRect ink = inkBounds(shown, kNavy);
        const QRect free = freeInk(caption, banner.font(), QColor(255, 0, 0), ratio);
        QVERIFY2(shownInFull(ink, free),
                 qPrintable(QStringLiteral("'%1': %2").arg(caption, sizes(ink, free))));
    }
}

QTEST_MAIN(TstAmounts)
#include "tst_amounts.moc"
