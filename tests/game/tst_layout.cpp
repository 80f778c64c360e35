// Tests of the main window's layout: every control's place in pixels from its twips and the board's
// and the right-hand column's order, its colours, font and text, the control arrays, the stacking
// of the controls and the window itself. Run
// twice: at a device pixel ratio of 1, and of 2 through QT_SCALE_FACTOR.
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "controls/command3d.h"
#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/line.h"
#include "controls/panel3d.h"
#include "controls/shape.h"
#include "controls/twips.h"
#include "game/gamemenus.h"
#include "imageprobe.h"
#include "kenowindow.h"

using controls::Label;
using testsupport::countOf;
using testsupport::grabImage;
using testsupport::KenoWindow;
using testsupport::pixelAt;

using namespace testsupport::pixels;

namespace {

using Align = Label::Align;

// The controls placed by their twips rectangle, by the names the game's code calls them.
QStringList placedControls() {
    QStringList names = {
        "lblSpin",  "LblSpinCount", "BtnHelp",    "BtnExit", "PNLJACKPOT", "SpTop",      "Shape1",
        "LblMoney", "LblWinnings",  "LblCurBet",  "LblBet",  "lblCurr",    "Lbllastwin", "btnquik",
        "btnwcard", "Lblpicks",     "LblPickNum", "Lblhits", "Btnbetup",   "btnbetdown", "btnplay"};
    for (int k = 1; k <= 8; ++k) {
        names << QStringLiteral("lblPicksWin(%1)").arg(k)
              << QStringLiteral("lblWinAmount(%1)").arg(k);
    }
    for (int n = 1; n <= 80; ++n) {
        names << QStringLiteral("BtnPick(%1)").arg(n);
    }
    return names;
}

// A twips rectangle in pixels at 96 DPI, 15 twips a pixel.
QRect inPixels(const QRect& twips) {
    const auto pixels = [](int value) { return qRound(value / 15.0); };
    return {pixels(twips.x()), pixels(twips.y()), pixels(twips.width()), pixels(twips.height())};
}

// The device pixel ratio this run expects: the scale factor CTest's second run sets
// (QT_SCALE_FACTOR=2), or 1.
qreal expectedPixelRatio() {
    bool set = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
    return set ? factor : 1.0;
}

// The face a control's font is drawn with, without a foundry suffix such as " [urw]".
QString drawnFamily(const QFont& font) {
    const QString family = QFontInfo(font).family();
    const qsizetype bracket = family.indexOf(QLatin1String(" ["));
    return bracket < 0 ? family : family.left(bracket);
}

}  // namespace

class TstLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void window();
    void restoredWindowKeepsItsDesignArea_data();
    void restoredWindowKeepsItsDesignArea();
    void backgroundIsNavyEverywhereElse();
    void scale();
    void geometry_data();
    void geometry();
    void boardIsAGridInsideItsFrames();
    void rightColumnLinesUp();
    void labels_data();
    void labels();
    void buttons_data();
    void buttons();
    void cells_data();
    void cells();
    void banner();
    void frameAndRules_data();
    void frameAndRules();
    void boardFrameRunsStraightDownTheLeft();
    void ballsAndNumbers_data();
    void ballsAndNumbers();
    void controlArrays();
    void lightweightControlsLieUnderPanelsAndButtons();
    void ballNumberShowsOverItsBall_data();
    void ballNumberShowsOverItsBall();

private:
    void fontIs(const QFont& font, const QString& named, double points, bool bold,
                bool italic = false, bool underline = false);

    std::unique_ptr<KenoWindow> keno_;
    QImage shot_;  // the design area as first shown
};

void TstLayout::initTestCase() {
    keno_ = std::make_unique<KenoWindow>();
    (*keno_)->show();
    QVERIFY(QTest::qWaitForWindowExposed(&**keno_));
    shot_ = grabImage((*keno_)->designArea());
}

void TstLayout::cleanupTestCase() {
    keno_.reset();
}

void TstLayout::fontIs(const QFont& font, const QString& named, double points, bool bold,
                       bool italic, bool underline) {
    const QString face = controls::substituteFamily(named);
    QCOMPARE(font.family(), face);
    QCOMPARE(drawnFamily(font), face);
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    QCOMPARE(font.underline(), underline);
}

void TstLayout::window() {
    game::FrmKeno& w = **keno_;
    QCOMPARE(w.windowTitle(), QStringLiteral("Vantry 95"));
    const Qt::WindowFlags flags = w.windowFlags();
    QVERIFY(w.isWindow());
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Restored, the design area has the design size below the menu bar, so that no control is
    // cut off.
    QCOMPARE(w.designArea()->geometry(), QRect(0, w.menus().bar()->height(), 641, 454));
    QCOMPARE(w.size(), QSize(641, 454 + w.menus().bar()->height()));
    QCOMPARE(w.palette().color(QPalette::Window), kNavy);
    QVERIFY(w.autoFillBackground());
    QCOMPARE(w.logicalDpiX(), 96);
}

// The restored window cannot be made smaller than its design area with the menu bar above it, in
// either direction, and can still grow. Sizes are of the design area's part of the window.
void TstLayout::restoredWindowKeepsItsDesignArea_data() {
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("got");
    QTest::newRow("much smaller") << QSize(300, 200) << QSize(641, 454);
    QTest::newRow("one pixel narrower") << QSize(640, 454) << QSize(641, 454);
    QTest::newRow("one pixel lower") << QSize(641, 453) << QSize(641, 454);
    QTest::newRow("narrow and tall") << QSize(100, 900) << QSize(641, 900);
    QTest::newRow("wide and flat") << QSize(900, 100) << QSize(900, 454);
    QTest::newRow("larger") << QSize(800, 600) << QSize(800, 600);
}

void TstLayout::restoredWindowKeepsItsDesignArea() {
    QFETCH(QSize, asked);
    QFETCH(QSize, got);
    game::FrmKeno& w = **keno_;
    const QSize bar(0, w.menus().bar()->height());
    QCOMPARE(w.minimumSize(), QSize(641, 454) + bar);
    QCOMPARE(w.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    w.resize(asked + bar);
    QCOMPARE(w.size(), got + bar);
    w.resize(QSize(641, 454) + bar);
}

// On a screen larger than the design size the controls keep their places at the top left and
// the rest of the window is navy.
void TstLayout::backgroundIsNavyEverywhereElse() {
    game::FrmKeno& w = **keno_;
    const QSize restored = w.size();
    w.resize(1000, 700);
    const QImage large = grabImage(w.designArea());
    w.resize(restored);
    QCOMPARE(pixelAt(large, QPoint(999, 699 - w.designArea()->y())), kNavy);
    QCOMPARE(pixelAt(large, QPoint(800, 100)), kNavy);
    QCOMPARE(pixelAt(large, QPoint(100, 600)), kNavy);
    QCOMPARE(pixelAt(large, QPoint(300, 10)), kNavy);  // the header strip beside the spin count
    QCOMPARE(pixelAt(large, QPoint(13, 53)), kGreen);  // cell 1 is still where it was
}

// At a device pixel ratio of 2 the logical layout stays and every control paints twice the
// pixels each way.
void TstLayout::scale() {
    game::FrmKeno& w = **keno_;
    const qreal ratio = expectedPixelRatio();
    QCOMPARE(w.devicePixelRatioF(), ratio);
    QCOMPARE(w.ui().BtnPick[1]->geometry(), QRect(8, 48, 41, 41));
    const QPixmap cell = w.ui().BtnPick[1]->grab();
    QCOMPARE(cell.devicePixelRatio(), ratio);
    QCOMPARE(cell.size(), QSize(41, 41) * ratio);
    QCOMPARE(shot_.size(), QSize(641, 454) * ratio);
}

// Every placed control lies on the window, inside its design area, at its twips rectangle in
// pixels at 96 DPI. A shape's widget grows by the outline's overhang on every side.
void TstLayout::geometry_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : placedControls()) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

void TstLayout::geometry() {
    QFETCH(QString, name);
    QWidget* control = keno_->control(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->parentWidget(), (*keno_)->designArea());
    const QRect twips = controls::twipsGeometry(control);
    const int overhang = controls::overhangOf(control);
    QCOMPARE(control->geometry(),
             inPixels(twips).adjusted(-overhang, -overhang, overhang, overhang));
    QVERIFY2(QRect(0, 0, 641, 454).contains(inPixels(twips)), qPrintable(name));
    QVERIFY(!control->isHidden());
}

// The board: eighty cells of one size in ten evenly spaced columns and eight evenly spaced rows,
// numbered along the rows, the first four rows inside the upper frame and the last four inside
// the lower one; the banner fills the gap between the frames.
void TstLayout::boardIsAGridInsideItsFrames() {
    const auto cell = [this](int n) {
        return controls::twipsGeometry((*keno_)->ui().BtnPick[static_cast<std::size_t>(n)]);
    };
    const QRect first = cell(1);
    const int columnStep = cell(2).x() - first.x();
    const int rowStep = cell(11).y() - first.y();
    // Neighbours share the pixel of their edge.
    QCOMPARE(columnStep, first.width() - 15);
    QCOMPARE(rowStep, first.height() - 15);
    const QRect upper = controls::twipsGeometry((*keno_)->ui().SpTop);
    const QRect lower = controls::twipsGeometry((*keno_)->ui().Shape1);
    for (int n = 1; n <= 80; ++n) {
        const int column = (n - 1) % 10;
        const int row = (n - 1) / 10;
        const QRect frame = row < 4 ? upper : lower;
        const int blockTop = row < 4 ? first.y() : cell(41).y();
        const QRect expected(first.x() + column * columnStep, blockTop + (row % 4) * rowStep,
                             first.width(), first.height());
        QCOMPARE(cell(n), expected);
        QVERIFY2(frame.contains(cell(n)), qPrintable(QString::number(n)));
    }
    QCOMPARE_GT(cell(41).y(), cell(31).bottom() + rowStep);
    const QRect banner = controls::twipsGeometry((*keno_)->ui().PNLJACKPOT);
    QCOMPARE(banner.left(), upper.left());
    QCOMPARE(banner.width(), upper.width());
    // It shares the pixel of each frame's edge, as neighbouring cells do.
    QCOMPARE(banner.top() + 15, upper.top() + upper.height());
    QCOMPARE(banner.top() + banner.height(), lower.top() + 15);
}

// The right-hand column: every control lies right of its dividing line; the buttons and the
// amounts come in pairs side by side, of one size and at one height; the pay table's rows are
// evenly spaced downwards, each number beside its amount, under the column's heading and above
// the bet buttons, and the play button spans the bet buttons under them.
void TstLayout::rightColumnLinesUp() {
    const auto at = [this](const QString& name) {
        return controls::twipsGeometry(keno_->control(name));
    };
    const int divider = qobject_cast<controls::Line*>(keno_->control("Line1(2)"))->start().x();
    for (const QString& name : placedControls()) {
        const bool inColumn = at(name).x() >= divider;
        const bool onBoard = at(name).right() < divider;
        QVERIFY2(inColumn != onBoard, qPrintable(name));
    }
    const QList<std::pair<QString, QString>> pairs = {
        {"BtnHelp", "BtnExit"}, {"btnquik", "btnwcard"}, {"Btnbetup", "btnbetdown"}};
    for (const auto& [left, right] : pairs) {
        QCOMPARE(at(left).size(), at(right).size());
        QCOMPARE(at(left).top(), at(right).top());
        QCOMPARE(at(left).x() + at(left).width() - 15, at(right).x());  // a shared edge pixel
    }
    for (const auto& [label, amount] : {std::pair{"LblMoney", "LblWinnings"},
                                        {"LblCurBet", "LblBet"},
                                        {"lblCurr", "Lbllastwin"},
                                        {"Lblpicks", "LblPickNum"}}) {
        QCOMPARE(at(label).top(), at(amount).top());
        QCOMPARE_LE(at(label).left(), at(amount).left());
    }
    const auto row = [&at](const char* array, int k) {
        return at(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(k));
    };
    const int step = row("lblPicksWin", 2).top() - row("lblPicksWin", 1).top();
    QCOMPARE_GT(step, 0);
    QCOMPARE_GE(row("lblPicksWin", 1).top(), at("Lblhits").bottom());
    for (int k = 1; k <= 8; ++k) {
        QCOMPARE(row("lblPicksWin", k).top(), row("lblPicksWin", 1).top() + (k - 1) * step);
        QCOMPARE(row("lblWinAmount", k).top(), row("lblPicksWin", k).top());
        QCOMPARE_LT(row("lblPicksWin", k).right(), row("lblWinAmount", k).left());
    }
    QCOMPARE_LE(row("lblPicksWin", 8).bottom(), at("Btnbetup").top());
    // The play button spans both bet buttons, right under them.
    QCOMPARE(at("btnplay").y(), at("Btnbetup").y() + at("Btnbetup").height() - 15);
    QCOMPARE(at("btnplay").x(), at("Btnbetup").x());
    QCOMPARE(at("btnplay").x() + at("btnplay").width(),
             at("btnbetdown").x() + at("btnbetdown").width());
}

// Every label but the ball numbers: text, colour, alignment, background and font. Labels with
// no font of their own use the window's.
void TstLayout::labels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<quint32>("foreColor");
    QTest::addColumn<int>("align");
    QTest::addColumn<double>("points");  // 0: the window's font
    const auto row = [](const QString& name, const QString& caption, quint32 foreColor, Align align,
                        double points = 0) {
        QTest::newRow(qPrintable(name)) << name << caption << foreColor << int(align) << points;
    };
    row("lblSpin", "Spins :", 0x00FFFFFF, Align::Left);
    row("LblSpinCount", "", 0x000000FF, Align::Left);
    row("LblMoney", "Total Money:", 0x0000FF00, Align::Center);
    row("LblWinnings", "$ 100.00", 0x0000FFFF, Align::Right);
    row("LblCurBet", "Bet : ", 0x00FFFFFF, Align::Center);
    row("LblBet", "$ .25", 0x0000FFFF, Align::Right);
    row("lblCurr", "Winnings:", 0x00FFFF00, Align::Center);
    row("Lbllastwin", "$ 0.00", 0x008080FF, Align::Right);
    row("Lblpicks", "Total Picks:", 0x00FF00FF, Align::Left);
    row("LblPickNum", "", 0x00FFFFFF, Align::Left, 9.75);
    row("Lblhits", " Hit               Amount ", 0x0000FFFF, Align::Left, 8.25);
    for (int k = 1; k <= 8; ++k) {
        row(QStringLiteral("lblPicksWin(%1)").arg(k), "", 0x0000FF00, Align::Center, 8.25);
        row(QStringLiteral("lblWinAmount(%1)").arg(k), "", 0x00FFFFFF, Align::Right, 8.25);
    }
}

void TstLayout::labels() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(quint32, foreColor);
    QFETCH(int, align);
    QFETCH(double, points);
    auto* label = qobject_cast<Label*>(keno_->control(name));
    QVERIFY(label != nullptr);
    QCOMPARE(label->caption(), caption);
    QCOMPARE(label->foreColor(), foreColor);
    QCOMPARE(int(label->alignment()), align);
    QVERIFY(label->isTransparent());
    QVERIFY(label->testAttribute(Qt::WA_TransparentForMouseEvents));
    if (points == 0) {
        QCOMPARE(label->font(), (*keno_)->font());
    } else {
        fontIs(label->font(), QStringLiteral("MS Sans Serif"), points, true);
    }
}

void TstLayout::buttons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qint64>("foreColor");  // -1: a standard command button
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italicUnderlined");
    QTest::addColumn<bool>("icon");
    QTest::newRow("BtnHelp") << "BtnHelp"
                             << "Help !" << qint64{-1} << "NewBrunswick" << 12.0 << true << false
                             << false;
    QTest::newRow("BtnExit") << "BtnExit"
                             << "Exit Game" << qint64{-1} << "Times New Roman" << 8.25 << true
                             << false << false;
    QTest::newRow("btnquik") << "btnquik"
                             << "Quik Pick" << qint64{0x0000FF00} << "MS Serif" << 8.25 << true
                             << false << false;
    QTest::newRow("btnwcard") << "btnwcard"
                              << "Trash Card" << qint64{0x00FFFFFF} << "Times New Roman" << 8.25
                              << false << false << true;
    QTest::newRow("Btnbetup") << "Btnbetup"
                              << "Bet Up" << qint64{0x00000080} << "Southern" << 9.75 << true
                              << false << true;
    QTest::newRow("btnbetdown") << "btnbetdown"
                                << "Bet Down" << qint64{0x0000FFFF} << "Times New Roman" << 9.75
                                << true << false << true;
    QTest::newRow("btnplay") << "btnplay"
                             << "Play Game !!!" << qint64{0x00000000} << "Times New Roman" << 14.25
                             << true << true << false;
}

void TstLayout::buttons() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(qint64, foreColor);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, italicUnderlined);
    QFETCH(bool, icon);
    auto* button = qobject_cast<QAbstractButton*>(keno_->control(name));
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(), caption);
    fontIs(button->font(), family, points, bold, italicUnderlined, italicUnderlined);
    QCOMPARE(!button->icon().isNull(), icon);
    auto* command3d = qobject_cast<controls::Command3D*>(button);
    QCOMPARE(command3d == nullptr, foreColor < 0);
    if (command3d != nullptr) {
        QCOMPARE(qint64{command3d->foreColor()}, foreColor);
    } else {
        QVERIFY(qobject_cast<QPushButton*>(button) != nullptr);
    }
}

// Cell n shows n in black on green, raised, and is drawn so on screen.
void TstLayout::cells_data() {
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 80; ++n) {
        QTest::addRow("BtnPick(%d)", n) << n;
    }
}

void TstLayout::cells() {
    QFETCH(int, n);
    controls::Panel3D* cell = (*keno_)->ui().BtnPick[static_cast<std::size_t>(n)];
    QCOMPARE(cell->caption(), QString::number(n));
    QCOMPARE(cell->ForeColor(), controls::OleColor{0x00000000});
    QCOMPARE(cell->BackColor(), controls::OleColor{0x0000FF00});
    QCOMPARE(cell->BevelOuter(), std::int16_t{2});
    QCOMPARE(cell->BevelInner(), std::int16_t{0});
    fontIs(cell->font(), QStringLiteral("MS Sans Serif"), 13.5, true);
    // On screen: green inside the bevel, and black digits.
    const QPoint topLeft = cell->geometry().topLeft();
    QCOMPARE(pixelAt(shot_, topLeft + QPoint(5, 5)), kGreen);
    QCOMPARE(pixelAt(shot_, topLeft + QPoint(35, 35)), kGreen);
    QCOMPARE_GT(countOf(grabImage(cell), kBlack), 10);
}

void TstLayout::banner() {
    controls::Panel3D* banner = (*keno_)->ui().PNLJACKPOT;
    QCOMPARE(banner->ForeColor(), controls::OleColor{0x000000FF});
    QCOMPARE(banner->BackColor(), controls::OleColor{0x00800000});
    fontIs(banner->font(), QStringLiteral("Times New Roman"), 20.25, true);
    QCOMPARE(pixelAt(shot_, QPoint(208, 248)), kNavy);  // the middle of the blank banner
}

// The board's frame and the column's rules: where they run, their colour and width, and a
// pixel of each on screen where no other control covers it.
void TstLayout::frameAndRules_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("visibleAt");
    const auto row = [](const QString& name, QPoint from, QPoint to, int width, QPoint at) {
        QTest::newRow(qPrintable(name)) << name << from << to << width << at;
    };
    row("Line1(0)", {6120, 3120}, {6120, 4320}, 10, {411, 248});
    row("Line1(1)", {120, 3120}, {120, 4320}, 10, {5, 248});
    row("Line1(2)", {7440, 0}, {7440, 6720}, 5, {496, 10});
    row("Line1(3)", {9600, 6720}, {6120, 6720}, 10, {600, 448});
    const int ruleY[8] = {600, 1320, 960, 1680, 2520, 2760, 5280, 3120};
    for (int i = 0; i < 8; ++i) {
        row(QStringLiteral("Line2(%1)").arg(i), {7440, ruleY[i]}, {9600, ruleY[i]}, 2,
            {630, ruleY[i] / 15});
    }
}

void TstLayout::frameAndRules() {
    QFETCH(QString, name);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, width);
    QFETCH(QPoint, visibleAt);
    auto* line = qobject_cast<controls::Line*>(keno_->control(name));
    QVERIFY(line != nullptr);
    QCOMPARE(line->start(), from);
    QCOMPARE(line->end(), to);
    QCOMPARE(line->color(), controls::OleColor{0x000000C0});
    QCOMPARE(line->lineWidth(), width);
    QVERIFY(line->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(pixelAt(shot_, visibleAt), kDarkRed);
}

// The frames around the two blocks and the line beside the banner share one left edge, ten
// pixels wide and centred on the board's edge at 120 twips: pixels 3 to 12, of which the cells
// cover 8 to 12.
void TstLayout::boardFrameRunsStraightDownTheLeft() {
    const int y[] = {100, 248, 400};  // SpTop, Line1(1), Shape1
    for (int at : y) {
        QCOMPARE(pixelAt(shot_, QPoint(2, at)), kNavy);
        QCOMPARE(pixelAt(shot_, QPoint(3, at)), kDarkRed);
        QCOMPARE(pixelAt(shot_, QPoint(7, at)), kDarkRed);
    }
}

// The balls are white discs of 495 twips with the standard outline; their number labels are
// 255 twips, white, centred, in bold 9.75-point type, and empty until a game.
void TstLayout::ballsAndNumbers_data() {
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 20; ++n) {
        QTest::addRow("%d", n) << n;
    }
}

void TstLayout::ballsAndNumbers() {
    QFETCH(int, n);
    controls::Shape* ball = (*keno_)->ui().Shpcir[static_cast<std::size_t>(n)];
    QCOMPARE(ball->kind(), controls::Shape::Kind::Circle);
    QCOMPARE(controls::twipsGeometry(ball).size(), QSize(495, 495));
    QCOMPARE(ball->size(), QSize(33, 33));
    QCOMPARE(ball->backColor(), std::optional<controls::OleColor>(0x00FF0000));
    QCOMPARE(ball->fillColor(), std::optional<controls::OleColor>(0x00FFFFFF));
    QCOMPARE(ball->borderWidth(), 1);
    QCOMPARE(ball->borderColor(), controls::OleColor{0x00000000});
    Label* number = (*keno_)->ui().Label2[static_cast<std::size_t>(n)];
    QCOMPARE(controls::twipsGeometry(number).size(), QSize(255, 255));
    QCOMPARE(number->size(), QSize(17, 17));
    QVERIFY(!number->isTransparent());
    QCOMPARE(number->backColor(), controls::OleColor{0x00FFFFFF});
    QCOMPARE(number->foreColor(), controls::OleColor{0x00000000});
    QCOMPARE(number->alignment(), Align::Center);
    QCOMPARE(number->caption(), QString());
    fontIs(number->font(), QStringLiteral("MS Sans Serif"), 9.75, true);
}

// Every array has one control per index it is addressed by, and no two entries share one.
void TstLayout::controlArrays() {
    const struct {
        const char* name;
        int first;
        int last;
    } arrays[] = {{"BtnPick", 1, 80},    {"Shpcir", 1, 20},      {"Label2", 1, 20},
                  {"lblPicksWin", 1, 8}, {"lblWinAmount", 1, 8}, {"Line1", 0, 3},
                  {"Line2", 0, 7}};
    QSet<QWidget*> seen;
    for (const auto& array : arrays) {
        const QString name = QString::fromLatin1(array.name);
        for (int i = array.first; i <= array.last; ++i) {
            QWidget* control = keno_->control(QStringLiteral("%1(%2)").arg(name).arg(i));
            QVERIFY2(control != nullptr, qPrintable(QStringLiteral("%1(%2)").arg(name).arg(i)));
            QVERIFY(!seen.contains(control));
            seen.insert(control);
        }
    }
    const game::FrmKeno& w = **keno_;
    QVERIFY(w.ui().BtnPick[0] == nullptr);
    QVERIFY(w.ui().Shpcir[0] == nullptr);
    QVERIFY(w.ui().Label2[0] == nullptr);
    QVERIFY(w.ui().lblPicksWin[0] == nullptr);
    QVERIFY(w.ui().lblWinAmount[0] == nullptr);
    QCOMPARE(w.ui().Line1.size(), std::size_t{4});
    QCOMPARE(w.ui().Line2.size(), std::size_t{8});
}

// Labels, shapes and lines are drawn on the design area itself: every one of them lies under every
// panel and button.
void TstLayout::lightweightControlsLieUnderPanelsAndButtons() {
    int highestLightweight = -1;
    int lowestWindowed = INT_MAX;
    const QObjectList& stack = (*keno_)->designArea()->children();  // bottom to top
    for (int i = 0; i < stack.size(); ++i) {
        QObject* child = stack[i];
        if (qobject_cast<Label*>(child) || qobject_cast<controls::Shape*>(child) ||
            qobject_cast<controls::Line*>(child)) {
            highestLightweight = i;
        } else if (qobject_cast<controls::Panel3D*>(child) ||
                   qobject_cast<QAbstractButton*>(child)) {
            lowestWindowed = std::min(lowestWindowed, i);
        }
    }
    QVERIFY(highestLightweight >= 0);
    QCOMPARE_LT(highestLightweight, lowestWindowed);
}

// Each number label lies above its ball: put in the ball's slot and shown, the number is read
// on the white disc.
void TstLayout::ballNumberShowsOverItsBall_data() {
    ballsAndNumbers_data();
}

void TstLayout::ballNumberShowsOverItsBall() {
    QFETCH(int, n);
    KenoWindow keno;
    const auto index = static_cast<std::size_t>(n);
    controls::Shape* ball = keno->ui().Shpcir[index];
    Label* number = keno->ui().Label2[index];
    const QObjectList& stack = keno->designArea()->children();
    QCOMPARE_LT(stack.indexOf(ball), stack.indexOf(number));
    const int left = n % 2 == 1 ? 6240 : 6840;
    const int top = 6120 - 600 * ((n - 1) / 2);
    controls::setTwipsGeometry(ball, left, top, 495, 495);
    controls::setTwipsGeometry(number, left + 120, top + 120, 255, 255);
    number->setCaption(QString::number(n + 60));
    ball->show();
    number->show();
    const QImage shot = grabImage(keno->designArea());
    const QRect numberPixels = number->geometry();
    int ink = 0;
    for (int y = numberPixels.top(); y <= numberPixels.bottom(); ++y) {
        for (int x = numberPixels.left(); x <= numberPixels.right(); ++x) {
            ink += pixelAt(shot, QPoint(x, y)) == kBlack ? 1 : 0;
        }
    }
    QCOMPARE_GT(ink, 5);
    QCOMPARE(pixelAt(shot, numberPixels.topLeft() - QPoint(2, 2)), QColor(255, 255, 255));
}

QTEST_MAIN(TstLayout)
#include "tst_layout.moc"
