// Tests of the quoting of outside text for a message line: every byte shown as it is or escaped,
// and long values cut.
#include <QtTest>

#include "services/linetext.h"

// Checks how bytes from outside are put between quotes for one line of a message. Each row gives
// the raw bytes, the exact line expected and a flag that picks the function: quotedValue, which
// shortens long text, or quotedForLine, which does not. The rows go from plain text through
// control characters and malformed UTF-8 to the limit on length.
class TstLineText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void quoted_data();
    void quoted();
};

void TstLineText::quoted_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("asValue");  // cut at 80 characters
    QTest::addColumn<QByteArray>("shown");

    QTest::newRow("plain") << QByteArray("150,200") << true << QByteArray(R"("150,200")");
    QTest::newRow("empty") << QByteArray("") << true << QByteArray(R"("")");
    QTest::newRow("UTF-8 as it is")
        << QByteArray("r\xc3\xa9glages \xe6\xbc\xa2\xf0\x9f\x8e\xb2") << true
        << QByteArray("\"r\xc3\xa9glages \xe6\xbc\xa2\xf0\x9f\x8e\xb2\"");
    QTest::newRow("C0 controls") << QByteArray("a\nb\tc\x1b[2J") << true
                                 << QByteArray(R"("a\x0ab\x09c\x1b[2J")");
    // The length is given because a byte array made from the bare literal would stop at the NUL.
    QTest::newRow("NUL") << QByteArray("a\0b", 3) << true << QByteArray(R"("a\x00b")");
    // The bytes c2 9b are valid UTF-8 for the control U+009B and are escaped one by one; c2 a0,
    // U+00A0, is no control and stays.
    QTest::newRow("DEL and a C1 control")
        << QByteArray("\x7f\xc2\x9b\xc2\xa0") << true << QByteArray("\"\\x7f\\xc2\\x9b\xc2\xa0\"");
    QTest::newRow("bytes that are not UTF-8") << QByteArray("\xff\xfe latin-1 \xe9t\xe9") << true
                                              << QByteArray(R"("\xff\xfe latin-1 \xe9t\xe9")");
    QTest::newRow("a sequence cut short")
        << QByteArray("\xe6\xbc") << true << QByteArray(R"("\xe6\xbc")");
    QTest::newRow("an overlong slash")
        << QByteArray("\xc0\xaf") << true << QByteArray(R"("\xc0\xaf")");
    QTest::newRow("a surrogate") << QByteArray("\xed\xa0\x80") << true
                                 << QByteArray(R"("\xed\xa0\x80")");
    QTest::newRow("past U+10FFFF")
        << QByteArray("\xf4\x90\x80\x80") << true << QByteArray(R"("\xf4\x90\x80\x80")");
    // A backslash in the text is doubled, so a typed \x0a cannot be mistaken for an escaped
    // newline.
    QTest::newRow("quotes and backslashes")
        << QByteArray(R"(say "hi" \x0a)") << true << QByteArray(R"("say \"hi\" \\x0a")");

    const QByteArray eighty(80, 'a');
    QTest::newRow("80 characters: whole") << eighty << true << "\"" + eighty + "\"";
    // The ellipsis stands outside the closing quote, so it does not read as part of the value.
    QTest::newRow("81 characters: cut") << eighty + "b" << true << "\"" + eighty + "\"…";
    // 160 bytes but 80 characters: the limit counts characters.
    QTest::newRow("80 two-byte characters: whole")
        << QByteArray("\xc3\xa9").repeated(80) << true
        << "\"" + QByteArray("\xc3\xa9").repeated(80) + "\"";
    // The limit applies to the text as shown: 78 letters and the four characters of \x0a make 82,
    // so the cut falls before the whole escape.
    QTest::newRow("an escape is never cut")
        << QByteArray(78, 'a') + "\nb" << true << "\"" + QByteArray(78, 'a') + "\"…";
    QTest::newRow("131,000 bytes: cut")
        << QByteArray(131000, 'x') << true << "\"" + QByteArray(80, 'x') + "\"…";
    QTest::newRow("a path is never cut")
        << "/home/" + QByteArray(200, 'p') << false << "\"/home/" + QByteArray(200, 'p') + "\"";
}

void TstLineText::quoted() {
    QFETCH(QByteArray, text);
    QFETCH(bool, asValue);
    QFETCH(QByteArray, shown);
    // The explicit size carries an embedded NUL through to the function.
    const std::string_view bytes(text.constData(), static_cast<std::size_t>(text.size()));
    const std::string line =
        asValue ? services::quotedValue(bytes) : services::quotedForLine(bytes);
    QCOMPARE(QByteArray::fromStdString(line), shown);
}

QTEST_GUILESS_MAIN(TstLineText)
#include "tst_linetext.moc"
