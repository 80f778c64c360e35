// Tests of the keyboard focus on push buttons, measured on their pixels: the ring the focus draws
// is at least two pixels wide at 100 % (four at 200 %) and stands out 3:1 from the button's face
// and from what the button stands on, on the main window's "Help !" and "Exit Game", on the
// secondary windows' buttons and on a message box's.
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

#include "activewindow.h"
#include "controls/contrast.h"
#include "controls/panel3d.h"
#include "controls/zoom.h"
#include "gamesoundstest.h"
#include "gametable.h"
#include "imageprobe.h"
#include "modalbox.h"
#include "services/messagebox.h"
#include "services/viewzoom.h"
#include "windows/frm_about.h"
#include "windows/frm_exit.h"
#include "windows/frmhelpmnu.h"
#include "windows/keyswindow.h"
#include "windows/secondarywindows.h"

using controls::contrastRatio;
using testsupport::GameTable;

namespace {

// The ring on one side of a button, as measured: its colour and width, the face just inside it
// and what lies just outside the button.
struct Ring {
    QColor color;
    int width = 0;
    QColor face;
    QColor outside;
};

// `count` pixels of `picture` from `from` on, in steps of `step`: from outside a button's edge
// inward.
QList<QColor> inward(const QImage& picture, QPoint from, QPoint step, int count) {
    QList<QColor> line;
    for (int i = 0; i < count; ++i) {
        line << testsupport::pixelAt(picture, from + step * i);
    }
    return line;
}

// The ring on one side: the run of like pixels that the ring changed, from the outside inward;
// the face is the pixel just inside the ring, the outside the one beyond the button's edge, as the
// focused button shows them.
Ring measure(const QList<QColor>& withRing, const QList<QColor>& without, int margin) {
    int first = margin;
    while (first < withRing.size() && withRing[first] == without[first]) {
        ++first;
    }
    if (first == withRing.size()) {
        return {};
    }
    int last = first;
    while (last + 2 < withRing.size() && withRing[last + 1] == withRing[first]) {
        ++last;
    }
    return {withRing[first], last - first + 1, withRing[last + 1], withRing[margin - 2]};
}

// The rings on the four sides of `button`, which has the focus: pictured as the game's style
// draws it, and as the style under it draws it, without the ring.
QList<Ring> ringsOf(QPushButton* button) {
    constexpr int kMargin = 4;
    QWidget* under = button->parentWidget();
    const QRect around = button->geometry().adjusted(-kMargin, -kMargin, kMargin, kMargin);
    const QImage withRing = under->grab(around).toImage();
    const auto* gameStyle = qobject_cast<QProxyStyle*>(QApplication::style());
    if (gameStyle == nullptr) {
        return {};
    }
    std::unique_ptr<QStyle> plain(QStyleFactory::create(gameStyle->baseStyle()->name()));
    button->setStyle(plain.get());
    const QImage without = under->grab(around).toImage();
    button->setStyle(nullptr);
    const int w = around.width();
    const int h = around.height();
    // Deep enough to pass the ring and a little of the face within it, short of the caption.
    const int deep = kMargin + services::zoomed(8);
    QList<Ring> rings;
    // Across the top and the bottom a quarter of the way along, across the sides just below the
    // ring's top: clear of the caption.
    const int belowTheTop = kMargin + 2 * services::zoomed(2);
    for (const auto& [from, step] : {std::pair{QPoint(w / 4, 0), QPoint(0, 1)},
                                     {QPoint(w / 4, h - 1), QPoint(0, -1)},
                                     {QPoint(0, belowTheTop), QPoint(1, 0)},
                                     {QPoint(w - 1, belowTheTop), QPoint(-1, 0)}}) {
        rings << measure(inward(withRing, from, step, deep), inward(without, from, step, deep),
                         kMargin);
    }
    return rings;
}

QString describe(const Ring& ring) {
    return QStringLiteral("%1, %2 px, on %3 beside %4: %5 and %6")
        .arg(ring.color.name())
        .arg(ring.width)
        .arg(ring.face.name(), ring.outside.name())
        .arg(contrastRatio(ring.color, ring.face), 0, 'f', 2)
        .arg(contrastRatio(ring.color, ring.outside), 0, 'f', 2);
}

// Which button of the game a row measures.
enum class Button { Help, Exit, HelpMenusAbout, AboutsReturn, ExitsStay, KeysReturn, BoxsYes };

}  // namespace

Q_DECLARE_METATYPE(Button)

class TstFocusRing : public testsupport::GameSoundsTest {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void ringStandsOut_data();
    void ringStandsOut();
};

void TstFocusRing::cleanup() {
    controls::setZoom(100);
}

void TstFocusRing::ringStandsOut_data() {
    QTest::addColumn<Button>("button");
    QTest::addColumn<int>("percent");
    const std::pair<const char*, Button> buttons[] = {
        {"Help !", Button::Help},
        {"Exit Game", Button::Exit},
        {"the help menu's About Vantry...", Button::HelpMenusAbout},
        {"the about window's Return To Game, on black", Button::AboutsReturn},
        {"the exit window's Okay I'll Stay, on white", Button::ExitsStay},
        {"the keys window's Return To Game", Button::KeysReturn},
        {"a question's Yes", Button::BoxsYes},
    };
    for (const auto& [name, button] : buttons) {
        for (const int percent : {100, 200}) {
            QTest::addRow("%s at %d %%", name, percent) << button << percent;
        }
    }
}

void TstFocusRing::ringStandsOut() {
    QFETCH(Button, button);
    QFETCH(int, percent);
    GameTable w;
    QVERIFY(testsupport::showActive(&*w));
    w->showAtZoom(percent, false);
    windows::SecondaryWindows& beside = w->secondaryWindows();
    QList<Ring> rings;
    // Measures a button of a window shown active, the focus on it as the Tab key puts it there.
    const auto onWindow = [&rings](QWidget* window, QPushButton* pushButton) {
        QVERIFY(testsupport::showActive(window));
        pushButton->setFocus(Qt::TabFocusReason);
        rings = ringsOf(pushButton);
    };
    switch (button) {
        case Button::Help:
            onWindow(&*w, w->ui().BtnHelp);
            break;
        case Button::Exit:
            onWindow(&*w, w->ui().BtnExit);
            break;
        case Button::HelpMenusAbout:
            onWindow(beside.helpMenu(), beside.helpMenu()->BtnAbout);
            break;
        case Button::AboutsReturn:
            onWindow(beside.about(), beside.about()->BtnReturnAbout);
            break;
        case Button::ExitsStay:
            onWindow(beside.exitConfirm(), beside.exitConfirm()->BtnCancel);
            break;
        case Button::KeysReturn:
            onWindow(beside.keys(), beside.keys()->returnButton);
            break;
        case Button::BoxsYes: {
            const testsupport::ModalBoxWatch watch([&rings](QWidget* shown) {
                auto* box = qobject_cast<QMessageBox*>(shown);
                auto* yes = box != nullptr
                                ? qobject_cast<QPushButton*>(box->button(QMessageBox::Yes))
                                : nullptr;
                if (yes != nullptr && testsupport::showActive(box)) {
                    yes->setFocus(Qt::TabFocusReason);
                    rings = ringsOf(yes);
                }
                shown->close();
            });
            services::askYesNo(QStringLiteral("Start again?"), QStringLiteral("Question"),
                               services::DefaultAnswer::Yes);
            break;
        }
    }
    QCOMPARE(rings.size(), 4);
    for (const Ring& ring : rings) {
        QVERIFY2(ring.width >= 2 * percent / 100, qPrintable(describe(ring)));
        QVERIFY2(contrastRatio(ring.color, ring.face) >= 3, qPrintable(describe(ring)));
        QVERIFY2(contrastRatio(ring.color, ring.outside) >= 3, qPrintable(describe(ring)));
    }
}

QTEST_MAIN(TstFocusRing)
#include "tst_focusring.moc"
