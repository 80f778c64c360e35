// FrmKeno's window properties, its load handler and its close box.
#include "game/frmkeno.h"

#include <QCloseEvent>
#include <QPushButton>

#include "controls/command3d.h"
#include "controls/endprogram.h"
#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/shape.h"
#include "controls/twips.h"
#include "game/rules/amountformat.h"

namespace game {

using namespace rules;

namespace {
// The cursor picture's hot spot, the tip of its pointer.
constexpr QPoint kCursorHotSpot(1, 1);
}  // namespace

FrmKeno::FrmKeno(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Vantry 95"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/vantry.png")));
    setCursor(QCursor(QPixmap(QStringLiteral(":/pictures/cursor.png")), kCursorHotSpot.x(),
                      kCursorHotSpot.y()));
    QPalette navy = palette();
    navy.setColor(QPalette::Window, controls::toQColor(0x00800000));
    setPalette(navy);
    setAutoFillBackground(true);
    setFont(controls::makeFont({"MS Sans Serif", 8.25, true}));

    // The restored size is the design size of the client area, so that nothing is cut off when
    // the player restores the window; the game opens maximized.
    move(controls::twipsToPixels(60, this), controls::twipsToPixels(345, this));
    resize(controls::twipsToPixels(9615, this), controls::twipsToPixels(6810, this));

    buildLayout();
    Form_Load();
}

FrmKeno::~FrmKeno() = default;

void FrmKeno::Form_Load() {
    BallBusy = 0;
    BannerFlag = 0;
    SpinCount = 0;
    Money = 100.00_usd;
    LblWinnings->setCaption(QString::fromStdString(formatDollar(Money)));
    LastWin = 0_usd;
    Lbllastwin->setCaption(QString::fromStdString(formatZeroLed(LastWin)));
    Bet = 0.25_usd;
    LblBet->setCaption(QString::fromStdString(formatDollar(Bet)));
    Timer1.start();
    btnplay->setEnabled(false);
    btnbetdown->setEnabled(false);
    PickCount = 0;
    hideAndParkBalls();
    for (int n = 1; n <= 80; ++n) {
        PickBoard[n] = 0;
    }
}

void FrmKeno::hideAndParkBalls() {
    for (int k = 1; k <= 20; ++k) {
        Shpcir[k]->hide();
        Label2[k]->hide();
        controls::setTwipsTop(Shpcir[k], 0);
        controls::setTwipsLeft(Shpcir[k], 0);
        controls::setTwipsTop(Label2[k], 120);
        controls::setTwipsLeft(Label2[k], 120);
    }
}

void FrmKeno::closeEvent(QCloseEvent* event) {
    // The close box ends the program at once, even in the middle of a game's sound wait.
    event->accept();
    controls::endProgram(0);
}

}  // namespace game
