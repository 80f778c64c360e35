// FrmKeno's window properties, its frame (the menu bar over the design area), its load handler
// and its close box.
#include "game/frmkeno.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "controls/colors.h"
#include "controls/command3d.h"
#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "controls/shape.h"
#include "controls/twips.h"
#include "game/ballfall.h"
#include "game/commandtable.h"
#include "game/gamemenus.h"
#include "rules/amountformat.h"
#include "rules/buttonstates.h"
#include "services/endprogram.h"
#include "services/screenpointer.h"
#include "windows/autoplaydialog.h"
#include "windows/frm_exit.h"
#include "windows/frmhelpmnu.h"
#include "windows/secondarywindows.h"
#include "windows/statisticswindow.h"

namespace game {

using namespace rules;

namespace {

// Every size of the window icon is decoded and sent to the window system, so the list stops at
// 128 pixels, the largest a taskbar or window switcher shows; launchers and docks take larger
// ones from the installed icon theme.
QIcon gameIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128}) {
        icon.addFile(QStringLiteral(":/pictures/vantry-%1.png").arg(size));
    }
    return icon;
}
}  // namespace

FrmKeno::FrmKeno(rules::RandomSource& random, sound::SoundEffects& sounds,
                 services::PlayerSettings& settings, records::RecordsStore& records,
                 QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      random_(random),
      sounds_(sounds),
      settings_(settings),
      records_(records),
      ballFall_(std::make_unique<BallFall>()),
      designArea_(new QWidget(this)) {
    setWindowTitle(QStringLiteral("Vantry 95"));
    applyCursor();
    QPalette navy = palette();
    navy.setColor(QPalette::Window, controls::toQColor(controls::kNavy));
    setPalette(navy);
    setAutoFillBackground(true);
    controls::setDesignFont(this, controls::kDefaultFont);

    ui_.setupUi(designArea_);
    describeForScreenReaders();
    windows_ = std::make_unique<windows::SecondaryWindows>(this, keysWindowRows());
    menus_ = new GameMenus(*this);
    layOutFrame();
    setUpKeyboard();
    connectHandlers();
    Form_Load();
    updateCommands();
}

FrmKeno::~FrmKeno() = default;

void FrmKeno::Form_Load() {
    uiState_.BallBusy = 0;
    uiState_.BannerFlag = 0;
    state_.SpinCount = 0;
    state_.Money = kStartingMoney;
    ui_.LblWinnings->setCaption(QString::fromStdString(formatDollar(state_.Money)));
    state_.LastWin = 0_usd;
    ui_.Lbllastwin->setCaption(QString::fromStdString(formatZeroLed(state_.LastWin)));
    state_.Bet = kSmallestBet;
    ui_.LblBet->setCaption(QString::fromStdString(formatDollar(state_.Bet)));
    ui_.Timer1->start();
    applyButtons(atStartUp());
    hideAndParkBalls();
    state_.clearPicks();
}

void FrmKeno::layOutFrame() {
    // The design area has the design size; the window's frame holds the menu bar above it, as a
    // desktop game's does, and the navy of the window around it.
    controls::setTwipsMinimumSize(designArea_, kDesignWidth, kDesignHeight);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    frame->setMenuBar(menus_->bar());
    frame->addWidget(designArea_);
    frame->activate();

    // The restored size is the design area's with the bar above it, so that nothing is cut off
    // when the player restores the window; the game opens maximized. The restored window cannot
    // be dragged smaller, which would cut off the board and the play button. It has a minimum
    // size rather than a fixed one, since a window manager does not maximize a window of fixed
    // size; and it keeps its taskbar entry, which is the only way back to the game's one main
    // window after the player has minimised it.
    // On Wayland the compositor places every window itself: this position holds only where the
    // window system lets a program place its windows (X11).
    move(controls::twipsToPixels(60, this), controls::twipsToPixels(345, this));
    resize(minimumSize());
}

QRect FrmKeno::boxArea() const {
    return {designArea_->mapToGlobal(QPoint(0, 0)),
            QSize(controls::twipsToPixels(kDesignWidth, this),
                  controls::twipsToPixels(kDesignHeight, this))};
}

void FrmKeno::connectHandlers() {
    for (std::int16_t n = 1; n <= rules::kBoardNumbers; ++n) {
        connect(ui_.BtnPick[n], &controls::Panel3D::clicked, this, [this, n] { BtnPick_Click(n); });
    }
    connect(ui_.btnplay, &controls::Command3D::clicked, this, &FrmKeno::BtnPlay_Click);
    connect(ui_.Btnbetup, &controls::Command3D::clicked, this, &FrmKeno::BtnBetUp_Click);
    connect(ui_.btnbetdown, &controls::Command3D::clicked, this, &FrmKeno::BtnBetDown_Click);
    connect(ui_.btnquik, &controls::Command3D::clicked, this, &FrmKeno::BtnQuik_Click);
    connect(ui_.btnwcard, &controls::Command3D::clicked, this, &FrmKeno::BtnWCard_Click);
    connect(ui_.Timer1, &QTimer::timeout, this, &FrmKeno::Timer1_Timer);
    connect(ui_.BtnHelp, &QPushButton::clicked, this, &FrmKeno::BtnHelp_Click);
    connect(ui_.BtnExit, &QPushButton::clicked, this, &FrmKeno::BtnExit_Click);
}

void FrmKeno::BtnHelp_Click() {
    windows::showWindow(windows_->helpMenu());
}

void FrmKeno::BtnExit_Click() {
    windows::showWindow(windows_->exitConfirm());
}

void FrmKeno::showPickCount() {
    ui_.LblPickNum->setCaption(QString::number(state_.PickCount));
}

void FrmKeno::hideAndParkBalls() {
    for (int k = 1; k <= rules::kDrawnBalls; ++k) {
        ui_.Shpcir[k]->hide();
        ui_.Label2[k]->hide();
        // A ball that showed a hit is put away with its number black again, as laid out.
        ui_.Label2[k]->setForeColor(controls::kBlack);
        controls::setTwipsTop(ui_.Shpcir[k], 0);
        controls::setTwipsLeft(ui_.Shpcir[k], 0);
        controls::setTwipsTop(ui_.Label2[k], 120);
        controls::setTwipsLeft(ui_.Label2[k], 120);
    }
}

void FrmKeno::closeEvent(QCloseEvent* event) {
    // The close box ends the program at once, even in the middle of a game's sound wait.
    event->accept();
    services::endProgram(0);
}

void FrmKeno::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // The window icon is no part of the window's picture: it is decoded and handed to the window
    // system once the first frame is out, so that the game shows up sooner.
    if (!iconRequested_) {
        iconRequested_ = true;
        QTimer::singleShot(0, this, [this] { setWindowIcon(gameIcon()); });
    }
}

}  // namespace game
