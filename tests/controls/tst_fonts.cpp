// Tests of the fonts: every face the windows name is drawn with an installed face, by itself or
// by its stand-in, and a font keeps its size and style.
#include <QFontDatabase>
#include <QtTest>

#include "controls/fonts.h"

namespace {
// A face installed by more than one foundry is listed as "URW Bookman [urw]": the family alone.
QString withoutFoundry(const QString& family) {
    const qsizetype bracket = family.indexOf(QLatin1String(" ["));
    return bracket < 0 ? family : family.left(bracket);
}

bool isInstalled(const QString& family) {
    const QStringList families = QFontDatabase::families();
    return std::any_of(families.begin(), families.end(),
                       [&family](const QString& f) { return withoutFoundry(f) == family; });
}
}  // namespace

class TstFonts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void namedFaceIsDrawnWithAnInstalledFace_data();
    void namedFaceIsDrawnWithAnInstalledFace();
    void fontKeepsSizeAndStyle_data();
    void fontKeepsSizeAndStyle();
};

// Twice, as a process that builds the game many times (the tests) installs them.
void TstFonts::initTestCase() {
    controls::installFontSubstitutes();
    controls::installFontSubstitutes();
}

void TstFonts::namedFaceIsDrawnWithAnInstalledFace_data() {
    QTest::addColumn<QString>("named");
    QTest::addColumn<bool>("standIn");
    QTest::newRow("Times New Roman") << QStringLiteral("Times New Roman") << true;
    QTest::newRow("MS Serif") << QStringLiteral("MS Serif") << true;
    QTest::newRow("MS Sans Serif") << QStringLiteral("MS Sans Serif") << true;
    QTest::newRow("NewBrunswick") << QStringLiteral("NewBrunswick") << true;
    QTest::newRow("Southern") << QStringLiteral("Southern") << true;
    QTest::newRow("an installed face stands for itself") << QStringLiteral("DejaVu Sans") << false;
}

// The stand-in is installed and is what the text is really drawn with, both through makeFont()
// and through a plain QFont asking for the named face.
void TstFonts::namedFaceIsDrawnWithAnInstalledFace() {
    QFETCH(QString, named);
    QFETCH(bool, standIn);
    const QString face = controls::substituteFamily(named);
    QCOMPARE(face != named, standIn);
    // Installed again, a stand-in is not listed twice.
    QCOMPARE(QFont::substitutes(named).size(), standIn ? 1 : 0);
    QVERIFY2(isInstalled(face), qPrintable(face + " is not installed"));
    const QByteArray family = named.toLatin1();
    QCOMPARE(withoutFoundry(QFontInfo(controls::makeFont({family.constData(), 12})).family()),
             face);
    QCOMPARE(withoutFoundry(QFontInfo(QFont(named)).family()), face);
}

void TstFonts::fontKeepsSizeAndStyle_data() {
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::newRow("8.25 regular") << 8.25 << false << false << false;
    QTest::newRow("13.5 bold") << 13.5 << true << false << false;
    QTest::newRow("14.25 bold italic underlined") << 14.25 << true << true << true;
    QTest::newRow("20.25 bold") << 20.25 << true << false << false;
}

void TstFonts::fontKeepsSizeAndStyle() {
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    const QFont font = controls::makeFont({"Times New Roman", points, bold, italic, underline});
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    QCOMPARE(font.underline(), underline);
    const QFontInfo drawn(font);
    QCOMPARE(drawn.bold(), bold);
    QCOMPARE(drawn.italic(), italic);
}

QTEST_MAIN(TstFonts)
#include "tst_fonts.moc"
