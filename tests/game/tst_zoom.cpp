// Tests of the view's zoom: the steps that fit a screen, every control of every window scaled
// with the zoom, text that fits its control at every step, the keys, and the zoom kept for the
// next run. Run on an offscreen screen of 1920 x 1080, where the game fits up to 200 %; built
// also at a device pixel ratio of 2.
#include <QAccessible>
#include <QPushButton>
#include <QtTest>
#include <cmath>
#include <map>

#include "activewindow.h"
#include "candidates.h"
#include "controls/command3d.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "controls/zoom.h"
#include "game/zoomanswer.h"
#include "gametable.h"
#include "linedrecords.h"
#include "services/messagebox.h"
#include "services/viewzoom.h"
#include "windows/frm_about.h"
#include "windows/frm_exit.h"
#include "windows/frm_help.h"
#include "windows/frmhelpmnu.h"
#include "windows/keyswindow.h"
#include "windows/secondarywindows.h"

using controls::Label;
using testsupport::GameTable;

namespace {

// The main window's design area and the windows beside it, built. (The menu bar above the design
// area follows the zoom by its font: see tst_menubar.)
QList<QWidget*> gameWindows(game::FrmKeno& w) {
    windows::SecondaryWindows& beside = w.secondaryWindows();
    return {w.designArea(), beside.helpMenu(),    beside.instructions(),
            beside.about(), beside.exitConfirm(), beside.keys()};
}

// Every widget's geometry, and each window's fixed or smallest size.
std::map<const QWidget*, QRect> geometries(game::FrmKeno& w) {
    std::map<const QWidget*, QRect> all;
    for (QWidget* window : gameWindows(w)) {
        all[window] = QRect(QPoint(), window->minimumSize());
        for (const QWidget* child : window->findChildren<QWidget*>()) {
            all[child] = child->geometry();
        }
    }
    return all;
}

// The control's class and what it reads.
QString describe(const QWidget* widget) {
    QString text = widget->accessibleName();
    if (const auto* label = qobject_cast<const Label*>(widget)) {
        text = label->caption();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text = button->text();
    }
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(widget->metaObject()->className()), text);
}

// How a control's text lies in it: how many lines it takes, and whether it fits the width.
struct TextLayout {
    int lines = 0;
    bool fitsWidth = true;
    bool operator==(const TextLayout&) const = default;
};

TextLayout layoutOf(const QFont& font, const QWidget* control, int flags, const QString& text) {
    if (text.isEmpty()) {
        return {};
    }
    // In fractions of a pixel, as the labels measure their captions.
    const QFontMetricsF metrics(font, control);
    const QRectF needed = metrics.boundingRect(QRectF(control->rect()), flags, text);
    // Text on one line is measured by its advance, as a label narrows its font by it.
    const qreal width =
        (flags & Qt::TextWordWrap) != 0 ? needed.width() : metrics.horizontalAdvance(text);
    return {static_cast<int>(std::lround(needed.height() / metrics.lineSpacing())),
            width <= control->width()};
}

// The text of every label, 3-D panel and button of the game's windows, with its layout.
std::map<const QWidget*, TextLayout> textLayouts(game::FrmKeno& w) {
    std::map<const QWidget*, TextLayout> all;
    for (QWidget* window : gameWindows(w)) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (auto* label = qobject_cast<Label*>(control)) {
                const bool wraps = label->overflow() == Label::Overflow::Wrap;
                all[label] = layoutOf(label->captionFont(), label, wraps ? Qt::TextWordWrap : 0,
                                      label->caption());
            } else if (auto* panel = qobject_cast<controls::Panel3D*>(control)) {
                all[panel] = layoutOf(panel->font(), panel, Qt::AlignCenter | Qt::TextWordWrap,
                                      panel->caption());
            } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                all[button] = layoutOf(button->font(), button, Qt::AlignCenter, button->text());
            }
        }
    }
    return all;
}

}  // namespace

class TstZoom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void largestStepThatFits_data();
    void largestStepThatFits();
    void stepsUpAndDown();
    void everyControlScales_data();
    void everyControlScales();
    void screenReaderSeesTheSameControls();
    void textFitsAtEveryStep_data();
    void textFitsAtEveryStep();
    void keysZoomAndKeepTheZoom();
    void bannerTellsWhatTheZoomDid_data();
    void bannerTellsWhatTheZoomDid();
    void bannerStoppedByARefusalKeepsIt();
    void noZoomWhileAGameRuns();
    void keptZoomTooLargeForTheScreen();
    void aStepSeenAgainShowsTheSameIcons();
};

void TstZoom::cleanup() {
    controls::setZoom(100);
}

void TstZoom::largestStepThatFits_data() {
    QTest::addColumn<QSize>("available");
    QTest::addColumn<int>("largest");
    QTest::newRow("800 x 600") << QSize(800, 600) << 100;
    QTest::newRow("1024 x 768") << QSize(1024, 768) << 150;
    QTest::newRow("1280 x 1024") << QSize(1280, 1024) << 175;
    QTest::newRow("1366 x 768") << QSize(1366, 768) << 150;
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 200;
    QTest::newRow("1920 x 1080 less a panel of 48") << QSize(1920, 1032) << 200;
    QTest::newRow("2560 x 1440") << QSize(2560, 1440) << 300;
    QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 300;
    QTest::newRow("smaller than the game") << QSize(600, 400) << 100;
}

void TstZoom::largestStepThatFits() {
    QFETCH(QSize, available);
    QFETCH(int, largest);
    QCOMPARE(controls::largestZoomThatFits(QSize(641, 454), available), largest);
}

void TstZoom::stepsUpAndDown() {
    QCOMPARE(services::zoomStepAfter(100, 300), 125);
    QCOMPARE(services::zoomStepAfter(200, 300), 250);
    QCOMPARE(services::zoomStepAfter(175, 175), 175);
    QCOMPARE(services::zoomStepAfter(300, 300), 300);
    QCOMPARE(services::zoomStepBefore(250), 200);
    QCOMPARE(services::zoomStepBefore(100), 100);
    // Zoom in at the largest step of all, which no screen of these tests reaches, has a word of
    // its own.
    QCOMPARE(game::zoomAnswer(rules::Command::ZoomIn, 300, 300), QStringLiteral(" Largest Zoom"));
}

void TstZoom::everyControlScales_data() {
    QTest::addColumn<int>("percent");
    for (const int percent : {150, 200}) {
        QTest::addRow("%d %%", percent) << percent;
    }
}

// Every control of every window at the zoom is where it is at 100 %, scaled, within a pixel; so
// are the windows' sizes.
void TstZoom::everyControlScales() {
    QFETCH(int, percent);
    GameTable w;
    const std::map<const QWidget*, QRect> before = geometries(*w);
    controls::setZoom(percent);
    const std::map<const QWidget*, QRect> after = geometries(*w);
    const double factor = percent / 100.0;
    QCOMPARE(after.size(), before.size());
    for (const auto& [widget, at100] : before) {
        const QRect expected(QPoint(static_cast<int>(std::lround(at100.x() * factor)),
                                    static_cast<int>(std::lround(at100.y() * factor))),
                             QSize(static_cast<int>(std::lround(at100.width() * factor)),
                                   static_cast<int>(std::lround(at100.height() * factor))));
        const QRect zoomed = after.at(widget);
        const bool within = std::abs(zoomed.x() - expected.x()) <= 1 &&
                            std::abs(zoomed.y() - expected.y()) <= 1 &&
                            std::abs(zoomed.width() - expected.width()) <= 1 &&
                            std::abs(zoomed.height() - expected.height()) <= 1;
        QVERIFY2(within, qPrintable(QStringLiteral("%1: %2,%3 %4x%5, expected %6,%7 %8x%9")
                                        .arg(describe(widget))
                                        .arg(zoomed.x())
                                        .arg(zoomed.y())
                                        .arg(zoomed.width())
                                        .arg(zoomed.height())
                                        .arg(expected.x())
                                        .arg(expected.y())
                                        .arg(expected.width())
                                        .arg(expected.height())));
    }
}

// A screen reader finds the same controls under the same names at 200 %, each where it is drawn.
void TstZoom::screenReaderSeesTheSameControls() {
    GameTable w;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*w));
    const auto read = [&w] {
        QStringList seen;
        for (QWidget* control : w->designArea()->findChildren<QWidget*>()) {
            QAccessibleInterface* item = QAccessible::queryAccessibleInterface(control);
            if (item != nullptr && !item->state().invisible) {
                // Screen positions, from the design area's corner.
                const QRect at = item->rect().translated(-w->designArea()->mapToGlobal(QPoint()));
                seen << QStringLiteral("%1 %2 %3,%4 %5x%6")
                            .arg(item->text(QAccessible::Name))
                            .arg(item->role())
                            .arg(at.x())
                            .arg(at.y())
                            .arg(at.width())
                            .arg(at.height());
            }
        }
        return seen;
    };
    const QStringList at100 = read();
    controls::setZoom(200);
    const QStringList at200 = read();
    QCOMPARE(at200.size(), at100.size());
    for (int i = 0; i < at100.size(); ++i) {
        const QStringList before = at100[i].split(QLatin1Char(' '));
        const QStringList after = at200[i].split(QLatin1Char(' '));
        QCOMPARE(after.mid(0, after.size() - 2), before.mid(0, before.size() - 2));
        const auto numbers = [](const QString& pair, QChar separator) {
            return QPoint(pair.section(separator, 0, 0).toInt(),
                          pair.section(separator, 1).toInt());
        };
        const QPoint place = numbers(after[after.size() - 2], QLatin1Char(','));
        const QPoint expected = numbers(before[before.size() - 2], QLatin1Char(',')) * 2;
        QVERIFY2((place - expected).manhattanLength() <= 2, qPrintable(at200[i]));
        const QPoint size = numbers(after.last(), QLatin1Char('x'));
        QVERIFY2((size - numbers(before.last(), QLatin1Char('x')) * 2).manhattanLength() <= 2,
                 qPrintable(at200[i]));
    }
}

void TstZoom::textFitsAtEveryStep_data() {
    QTest::addColumn<int>("percent");
    for (const int percent : services::kZoomSteps) {
        QTest::addRow("%d %%", percent) << percent;
    }
}

// At every step, every caption of every window lies in its control as it does at 100 %, the
// widest amounts and the banner's widest win included: in as many lines, and within the width
// wherever it is at 100 %, so that nothing clips, wraps or runs over its neighbour.
void TstZoom::textFitsAtEveryStep() {
    QFETCH(int, percent);
    GameTable w;
    w->ui().Timer1->stop();
    w->ui().LblWinnings->setCaption(QStringLiteral("$ 99,999,999.95"));
    w->ui().LblBet->setCaption(QStringLiteral("$ 5.00"));
    w->ui().Lbllastwin->setCaption(QStringLiteral("$ 20,000.00"));
    w->ui().PNLJACKPOT->setCaption(QStringLiteral("Winner  $ 20,000.00"));
    for (int r = 1; r <= 8; ++r) {
        w->ui().lblPicksWin[r]->setCaption(QStringLiteral("10"));
        w->ui().lblWinAmount[r]->setCaption(QStringLiteral(" $ 20,000.00"));
    }
    w->ui().LblSpinCount->setCaption(QStringLiteral("32767"));
    w->ui().LblPickNum->setCaption(QStringLiteral("10"));
    const std::map<const QWidget*, TextLayout> at100 = textLayouts(*w);
    controls::setZoom(percent);
    const std::map<const QWidget*, TextLayout> zoomed = textLayouts(*w);

    for (const auto& [control, layout] : at100) {
        const TextLayout now = zoomed.at(control);
        QVERIFY2(now.lines == layout.lines && (now.fitsWidth || !layout.fitsWidth),
                 qPrintable(QStringLiteral("%1: %2 lines, %3 the width (at 100 %: %4, %5)")
                                .arg(describe(control))
                                .arg(now.lines)
                                .arg(now.fitsWidth ? "within" : "beyond")
                                .arg(layout.lines)
                                .arg(layout.fitsWidth ? "within" : "beyond")));
    }
}

// Ctrl+= steps up as far as the screen takes the window (200 % on 1920 x 1080), Ctrl+- steps
// down, Ctrl+0 goes back to 100 %; the picks and the focus stay as they were, and each step is
// kept for the next run.
void TstZoom::keysZoomAndKeepTheZoom() {
    GameTable w;
    QVERIFY(testsupport::showActive(&*w));
    for (const int n : {5, 17, 64}) {
        w->BtnPick_Click(static_cast<std::int16_t>(n));
    }
    w->ui().BtnPick[17]->setFocus(Qt::OtherFocusReason);
    const auto press = [&w](QKeyCombination key) { QTest::keySequence(&*w, QKeySequence(key)); };
    const auto kept = [&w] {
        return services::PlayerSettings(
                   std::filesystem::path(QFile::encodeName(w.settings().folder()).toStdString()))
            .zoomPercent();
    };

    press(Qt::CTRL | Qt::Key_Equal);
    press(Qt::CTRL | Qt::Key_Equal);
    QCOMPARE(services::zoomPercent(), 150);
    QCOMPARE(kept(), 150);
    QCOMPARE(w->ui().BtnPick[1]->width(), std::lround(41 * 1.5));
    for (int i = 0; i < 4; ++i) {
        press(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus));
    }
    QCOMPARE(services::zoomPercent(), 200);
    press(Qt::CTRL | Qt::Key_Minus);
    QCOMPARE(services::zoomPercent(), 175);
    QCOMPARE(kept(), 175);
    press(Qt::CTRL | Qt::Key_0);
    QCOMPARE(services::zoomPercent(), 100);
    QCOMPARE(kept(), 100);

    QCOMPARE(w->state().PickCount, 3);
    QCOMPARE(QApplication::focusWidget(), w->ui().BtnPick[17]);
}

void TstZoom::bannerTellsWhatTheZoomDid_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("banner");
    const QKeySequence in(Qt::CTRL | Qt::Key_Equal);
    const QKeySequence out(Qt::CTRL | Qt::Key_Minus);
    const QKeySequence actual(Qt::CTRL | Qt::Key_0);
    QTest::newRow("in") << 100 << in << 125 << " Zoom 125 %";
    QTest::newRow("in, to the largest that fits") << 175 << in << 200 << " Zoom 200 %";
    QTest::newRow("in, at the largest that fits")
        << 200 << in << 200 << " Largest Zoom For This Screen";
    QTest::newRow("out") << 150 << out << 125 << " Zoom 125 %";
    QTest::newRow("out, at 100 %") << 100 << out << 100 << " Smallest Zoom";
    QTest::newRow("actual size") << 175 << actual << 100 << " Zoom 100 %";
    QTest::newRow("actual size, at 100 %") << 100 << actual << 100 << " Zoom 100 %";
}

// Each zoom key says in the banner where it took the game, or that it can go no further, as
// Ctrl+M says " Sound Off"; the banner's next message replaces it.
void TstZoom::bannerTellsWhatTheZoomDid() {
    QFETCH(int, from);
    QFETCH(QKeySequence, key);
    QFETCH(int, to);
    QFETCH(QString, banner);
    GameTable w;
    QVERIFY(testsupport::showActive(&*w));
    w->showAtZoom(from, false);
    QTest::keySequence(&*w, key);
    QCOMPARE(services::zoomPercent(), to);
    QCOMPARE(w->ui().PNLJACKPOT->caption(), banner);
    QVERIFY(w->ui().Timer1->isActive());
    w->Timer1_Timer();
    QVERIFY(w->ui().PNLJACKPOT->caption() != banner);
}

// A refusal's message stays: the player still has to act on it. The zoom changes all the same.
void TstZoom::bannerStoppedByARefusalKeepsIt() {
    services::MessageRecorder recorder;
    recorder.answer(false);
    GameTable w(testsupport::drawValues(testsupport::range(41, 60)));
    QVERIFY(testsupport::showActive(&*w));
    w->BtnPick_Click(1);
    w->BtnPick_Click(2);
    QVERIFY(w.loseDownTo(rules::Money()));
    w->BtnPlay_Click();
    QTest::keySequence(&*w, QKeySequence(Qt::CTRL | Qt::Key_Equal));
    QCOMPARE(services::zoomPercent(), 125);
    QCOMPARE(w->ui().PNLJACKPOT->caption(), QStringLiteral("Sorry Your Out Of Money !!"));
}

void TstZoom::noZoomWhileAGameRuns() {
    GameTable w(testsupport::drawValues(
        {41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60}));
    w->BtnPick_Click(1);
    w->BtnPick_Click(2);
    w.device().setDuringSound([&w](int i) {
        if (i == 0) {
            w->zoomIn();
        }
    });
    w->BtnPlay_Click();
    QCOMPARE(services::zoomPercent(), 100);
    w->zoomIn();
    QCOMPARE(services::zoomPercent(), 125);
}

// A zoom kept on a larger screen opens at the largest step this screen takes, and stays kept.
void TstZoom::keptZoomTooLargeForTheScreen() {
    testsupport::PrivateSettings settings;
    settings.settings().setZoomPercent(300);
    testsupport::FakeWaveOut device;
    testsupport::ScriptedRandom random;
    testsupport::LinedRecords records(std::nullopt);
    game::Program program(random, device, settings.settings(), records.store);
    QCOMPARE(services::zoomPercent(), 200);
    QCOMPARE(settings.settings().zoomPercent(), 300);
}

// Back at a step, every button shows the icon it showed there before, not the same picture read
// again: each icon keeps what it scales for the paint in Qt's pixmap cache, and an icon made anew
// at every change left the pictures of every change before it there, 10 MiB of them in the end.
void TstZoom::aStepSeenAgainShowsTheSameIcons() {
    GameTable w;
    const auto iconKeys = [&w] {
        QList<qint64> keys;
        for (const auto* button : w->findChildren<controls::Command3D*>()) {
            if (!button->icon().isNull()) {
                keys.append(button->icon().cacheKey());
            }
        }
        return keys;
    };
    controls::setZoom(200);
    const QList<qint64> first = iconKeys();
    QCOMPARE(first.size(), 3);
    controls::setZoom(100);
    controls::setZoom(200);
    QCOMPARE(iconKeys(), first);
}

QTEST_MAIN(TstZoom)
#include "tst_zoom.moc"
