// Tests of the modal message box: the recorder that stands in for it in tests, one real box with
// its text, title, icon and single OK button, read by screen readers as an alert, a real
// question's default answer, and where a box opens over the window it belongs to.
#include <QAccessible>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "modalbox.h"
#include "services/boxplacement.h"
#include "services/messagebox.h"

using services::MessageIcon;
using services::MessageRecorder;
using services::MsgBox;
using services::ShownMessage;

Q_DECLARE_METATYPE(services::MessageIcon)

class TstMessageBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recorderKeepsEveryBoxInOrder();
    void innermostRecorderRecords();
    void realBoxShowsAndWaitsForOk_data();
    void realBoxShowsAndWaitsForOk();
    void questionAnswersByDefault_data();
    void questionAnswersByDefault();
    void boxCentredOverItsAreaOnTheScreen_data();
    void boxCentredOverItsAreaOnTheScreen();
};

void TstMessageBox::recorderKeepsEveryBoxInOrder() {
    MessageRecorder recorder;
    MsgBox(QStringLiteral("first"), QStringLiteral("One"), MessageIcon::Information);
    MsgBox(QStringLiteral("second"), QStringLiteral("Two"), MessageIcon::Stop);
    MsgBox(QString(), QString(), MessageIcon::None);
    const QList<ShownMessage> expected = {
        {QStringLiteral("first"), QStringLiteral("One"), MessageIcon::Information},
        {QStringLiteral("second"), QStringLiteral("Two"), MessageIcon::Stop},
        {QString(), QString(), MessageIcon::None},
    };
    QCOMPARE(recorder.messages(), expected);
    recorder.clear();
    QVERIFY(recorder.messages().isEmpty());
}

// Recorders nest: the innermost alive one takes each box, and the outer one takes them again
// once the inner one has gone.
void TstMessageBox::innermostRecorderRecords() {
    MessageRecorder outer;
    {
        MessageRecorder inner;
        MsgBox(QStringLiteral("inner"), QStringLiteral("T"), MessageIcon::None);
        QCOMPARE(inner.messages().size(), 1);
        QVERIFY(outer.messages().isEmpty());
    }
    MsgBox(QStringLiteral("outer"), QStringLiteral("T"), MessageIcon::None);
    QCOMPARE(outer.messages().size(), 1);
    QCOMPARE(outer.messages().first().text, QStringLiteral("outer"));
}

void TstMessageBox::realBoxShowsAndWaitsForOk_data() {
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<int>("qtIcon");
    QTest::newRow("information") << MessageIcon::Information << int(QMessageBox::Information);
    QTest::newRow("stop") << MessageIcon::Stop << int(QMessageBox::Critical);
    QTest::newRow("no icon") << MessageIcon::None << int(QMessageBox::NoIcon);
}

// With no recorder alive the box is a real modal window: MsgBox returns only once OK is pressed.
void TstMessageBox::realBoxShowsAndWaitsForOk() {
    QFETCH(MessageIcon, icon);
    QFETCH(int, qtIcon);
    QString seenText;
    QString seenTitle;
    int seenIcon = -1;
    QList<QAbstractButton*> seenButtons;
    QAccessible::Role seenRole = QAccessible::NoRole;
    QString heardName;
    QString heardValue;
    bool pressed = false;
    // Reads the box once the modal loop runs, and presses OK.
    const testsupport::ModalBoxWatch watch([&](QWidget* shown) {
        auto* box = qobject_cast<QMessageBox*>(shown);
        if (box == nullptr) {
            return;
        }
        seenText = box->text();
        seenTitle = box->windowTitle();
        seenIcon = int(box->icon());
        seenButtons = box->buttons();
        // Screen readers read the box as an alert: its title, then its text.
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box)) {
            seenRole = face->role();
            heardName = face->text(QAccessible::Name);
            heardValue = face->text(QAccessible::Value);
        }
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (ok != nullptr) {
            pressed = true;
            QTest::mouseClick(ok, Qt::LeftButton);
        }
    });
    MsgBox(QStringLiteral("The text of the box"), QStringLiteral("Its title"), icon);
    QVERIFY(pressed);
    QCOMPARE(seenText, QStringLiteral("The text of the box"));
    QCOMPARE(seenTitle, QStringLiteral("Its title"));
    QCOMPARE(seenIcon, qtIcon);
    QCOMPARE(seenButtons.size(), 1);
    QCOMPARE(seenRole, QAccessible::AlertMessage);
    QCOMPARE(heardName, QStringLiteral("Its title"));
    QCOMPARE(heardValue, QStringLiteral("The text of the box"));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

Q_DECLARE_METATYPE(services::DefaultAnswer)

void TstMessageBox::questionAnswersByDefault_data() {
    QTest::addColumn<services::DefaultAnswer>("byDefault");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("yes");
    using services::DefaultAnswer;
    QTest::newRow("No first, Enter") << DefaultAnswer::No << Qt::Key_Return << false;
    QTest::newRow("No first, Escape") << DefaultAnswer::No << Qt::Key_Escape << false;
    QTest::newRow("Yes first, Enter") << DefaultAnswer::Yes << Qt::Key_Return << true;
    QTest::newRow("Yes first, Escape") << DefaultAnswer::Yes << Qt::Key_Escape << false;
}

// Enter gives the default answer, Escape always No.
void TstMessageBox::questionAnswersByDefault() {
    QFETCH(services::DefaultAnswer, byDefault);
    QFETCH(Qt::Key, key);
    QFETCH(bool, yes);
    const testsupport::ModalBoxWatch watch([key](QWidget* box) { QTest::keyClick(box, key); });
    QCOMPARE(services::askYesNo(QStringLiteral("Again?"), QStringLiteral("Question"), byDefault),
             yes);
}

void TstMessageBox::boxCentredOverItsAreaOnTheScreen_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("corner");
    // A box of 300 x 100 on a screen of 1920 x 1080 whose free area starts 30 pixels down.
    QTest::newRow("centred") << QRect(0, 50, 641, 454) << QPoint(170, 226);
    QTest::newRow("past the right edge") << QRect(1700, 50, 641, 454) << QPoint(1620, 226);
    QTest::newRow("past the bottom") << QRect(0, 900, 641, 454) << QPoint(170, 980);
    QTest::newRow("past the left edge") << QRect(-500, 50, 641, 454) << QPoint(0, 226);
    QTest::newRow("above the free area") << QRect(0, -400, 641, 454) << QPoint(170, 30);
    QTest::newRow("an area larger than the screen")
        << QRect(-100, -100, 4000, 3000) << QPoint(1620, 980);
}

void TstMessageBox::boxCentredOverItsAreaOnTheScreen() {
    QFETCH(QRect, area);
    QFETCH(QPoint, corner);
    QCOMPARE(services::placeBox(QSize(300, 100), area, QRect(0, 30, 1920, 1050)), corner);
    // A box larger than the screen keeps its top left corner on it.
    QCOMPARE(services::placeBox(QSize(3000, 2000), area, QRect(0, 30, 1920, 1050)), QPoint(0, 30));
}

QTEST_MAIN(TstMessageBox)
#include "tst_messagebox.moc"
