// Tests that the game's windows stay left to right as the application is settled for the game:
// under a right-to-left language, whose translation tells Qt to mirror every window, and (in the
// run tst_layoutdirection_reverse) under Qt's -reverse.
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>
#include <cstring>

#include "app/application.h"
#include "kenowindow.h"

namespace {

// What the translation of a right-to-left language (Arabic, Hebrew) answers when Qt asks which
// way the application's layout goes.
class RightToLeftTranslation : public QTranslator {
public:
    QString translate(const char* /*context*/, const char* sourceText,
                      const char* /*disambiguation*/, int /*n*/) const override {
        return std::strcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0 ? QStringLiteral("RTL")
                                                                   : QString();
    }
    bool isEmpty() const override { return false; }
};

// The widgets of every window that are laid out right to left, by their object names.
QStringList mirroredWidgets() {
    QStringList mirrored;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->layoutDirection() != Qt::LeftToRight) {
            mirrored.append(widget->objectName() + QLatin1Char('(') +
                            QLatin1String(widget->metaObject()->className()) + QLatin1Char(')'));
        }
    }
    return mirrored;
}

}  // namespace

class TstLayoutDirection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowsStayLeftToRight();
};

void TstLayoutDirection::windowsStayLeftToRight() {
    app::settleApplication();
    testsupport::KenoWindow keno;
    keno->show();
    // The help menu and the exit window, built when first shown.
    QTest::mouseClick(keno->ui().BtnHelp, Qt::LeftButton);
    QTest::mouseClick(keno->ui().BtnExit, Qt::LeftButton);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(mirroredWidgets(), QStringList());

    // A language installed while the game runs is asked at once; its windows and those built
    // after it stay as they are.
    RightToLeftTranslation translation;
    QVERIFY(QCoreApplication::installTranslator(&translation));
    QCoreApplication::processEvents();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Title"), QStringLiteral("Text"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(mirroredWidgets(), QStringList());
    QCoreApplication::removeTranslator(&translation);
}

QTEST_MAIN(TstLayoutDirection)
#include "tst_layoutdirection.moc"
