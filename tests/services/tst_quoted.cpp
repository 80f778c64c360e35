// Tests of quoted: what a message line shows of an argument, a variable or a path, whatever its
// bytes.
#include <QtTest>

#include <limits>

#include "services/quoted.h"

// Compares what services::quoted returns, byte for byte, with a table of expected texts. QtTest
// pairs shows_data() with shows() by name and runs shows() once per row. The rows expect valid
// UTF-8 to pass through, control characters and malformed bytes to become \x with two lowercase
// hex digits, and long text to be cut. showsAPathWhole() passes its own limit in place of the
// default.
class TstQuoted : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shows_data();
    void shows();
    void showsAPathWhole();
};

void TstQuoted::shows_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("shown");

    const QByteArray x80(80, 'x');
    QTest::newRow("plain") << QByteArray("--bogus") << QByteArray("'--bogus'");
    QTest::newRow("empty") << QByteArray() << QByteArray("''");
    // The literals are split before "e" because a hex escape would otherwise take that letter as
    // another digit.
    QTest::newRow("UTF-8 as it is") << QByteArray(
                                           "gr\xc3\xbc\xc3\x9f"
                                           "e \xe2\x82\xac \xf0\x9d\x84\x9e")
                                    << QByteArray(
                                           "'gr\xc3\xbc\xc3\x9f"
                                           "e \xe2\x82\xac \xf0\x9d\x84\x9e'");
    QTest::newRow("newline") << QByteArray("a\nb") << QByteArray("'a\\x0ab'");
    QTest::newRow("tab and escape") << QByteArray("\t\x1b") << QByteArray("'\\x09\\x1b'");
    QTest::newRow("DEL") << QByteArray("\x7f") << QByteArray("'\\x7f'");
    QTest::newRow("a C1 control, byte by byte")
        << QByteArray("\xc2\x85") << QByteArray("'\\xc2\\x85'");
    QTest::newRow("no-break space is no control")
        << QByteArray("\xc2\xa0") << QByteArray("'\xc2\xa0'");
    QTest::newRow("stray continuation byte") << QByteArray("\x80") << QByteArray("'\\x80'");
    QTest::newRow("byte that starts nothing") << QByteArray("\xff") << QByteArray("'\\xff'");
    // 0xc0 0xaf carries the bits of 0x2f, a slash, which UTF-8 allows only as one byte.
    QTest::newRow("overlong two bytes") << QByteArray("\xc0\xaf") << QByteArray("'\\xc0\\xaf'");
    QTest::newRow("overlong three bytes")
        << QByteArray("\xe0\x80\xaf") << QByteArray("'\\xe0\\x80\\xaf'");
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << QByteArray("'\\xed\\xa0\\x80'");
    // These bytes would decode to U+110000, one past the last code point.
    QTest::newRow("beyond U+10FFFF")
        << QByteArray("\xf4\x90\x80\x80") << QByteArray("'\\xf4\\x90\\x80\\x80'");
    QTest::newRow("character cut short at the end")
        << QByteArray("a\xe2\x82") << QByteArray("'a\\xe2\\x82'");
    QTest::newRow("character broken by a plain byte")
        << QByteArray("\xe2\x82z") << QByteArray("'\\xe2\\x82z'");
    // Doubling the backslash keeps a typed \x0a distinct from an escaped newline.
    QTest::newRow("backslash") << QByteArray("a\\x0a") << QByteArray("'a\\\\x0a'");
    QTest::newRow("80 characters whole") << x80 << "'" + x80 + "'";
    // The ellipsis comes on top of the 80 characters, and the quotes are not counted.
    QTest::newRow("81 cut to 80") << x80 + "y"
                                  << "'" + x80 + "\xe2\x80\xa6'";
    QTest::newRow("131,000 bytes cut to 80")
        << QByteArray(131'000, 'x') << "'" + x80 + "\xe2\x80\xa6'";
    // The limit counts characters as shown: 78 plus a four-character escape makes 82, so the whole
    // escape goes.
    QTest::newRow("an escape is never split") << QByteArray(78, 'x') + "\n"
                                              << "'" + QByteArray(78, 'x') + "\xe2\x80\xa6'";
    // 79 plus the euro sign is exactly 80, so only "y" is cut.
    QTest::newRow("a character of three bytes counts as one")
        << QByteArray(79, 'x') + "\xe2\x82\xac" + "y"
        << "'" + QByteArray(79, 'x') + "\xe2\x82\xac\xe2\x80\xa6'";
}

void TstQuoted::shows() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, shown);
    QCOMPARE(QByteArray::fromStdString(services::quoted(text.toStdString())), shown);
}

// A path is named whole: without a limit nothing is cut, and bytes are still escaped.
void TstQuoted::showsAPathWhole() {
    // 220 bytes, far over the default limit; the escape makes it 223 between the quotes.
    const std::string path = "/home/" + std::string(200, 'p') + "/\xff/vantry.conf";
    QCOMPARE(
        QByteArray::fromStdString(services::quoted(path, std::numeric_limits<std::size_t>::max())),
        "'/home/" + QByteArray(200, 'p') + "/\\xff/vantry.conf'");
}

QTEST_APPLESS_MAIN(TstQuoted)
#include "tst_quoted.moc"
