// Tests of the settings file's INI text: a key of the general section read as QSettings reads it,
// and set with the rest of the text kept byte for byte.
#include <QtTest>

#include "services/inifile.h"

namespace {

// Reads and sets one key in INI text held as raw bytes, which lets the rows carry CRLF and bytes
// that are not UTF-8. generalValue is checked alone first; withGeneralValue is then checked
// against the whole expected text and read back through generalValue, so the two must agree on
// where the general section lies. This helper lends a row's bytes without copying them, so the
// byte array must outlive the view.
std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

class TstIniFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void generalValue_data();
    void generalValue();
    void withGeneralValue_data();
    void withGeneralValue();
};

void TstIniFile::generalValue_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("value");  // "<none>" when the key is not there

    QTest::newRow("as QSettings writes it")
        << QByteArray("[General]\nsound=false\nzoom=150\n") << QByteArray("150");
    // Lines above the first header belong to the general section too.
    QTest::newRow("before any section")
        << QByteArray("zoom=125\n[Other]\nzoom=300\n") << QByteArray("125");
    QTest::newRow("in another section only")
        << QByteArray("[Other]\nzoom=300\n") << QByteArray("<none>");
    // QSettings writes a group literally named General as [%General], to keep it apart from the
    // [General] header of keys that have no group.
    QTest::newRow("QSettings' group named General")
        << QByteArray("[%General]\nzoom=300\n") << QByteArray("<none>");
    QTest::newRow("[General] after another section")
        << QByteArray("[Other]\nzoom=300\n[General]\nzoom=175\n") << QByteArray("175");
    // The spaces, the tab and the carriage return around key and value are dropped; a value that
    // kept its \r would not equal 150.
    QTest::newRow("blanks and CRLF")
        << QByteArray("[General]\r\n  zoom =\t150 \r\n") << QByteArray("150");
    QTest::newRow("twice: the last")
        << QByteArray("[General]\nzoom=125\nzoom=150\n") << QByteArray("150");
    // Both comment signs count, also after leading blanks.
    QTest::newRow("comments") << QByteArray("[General]\n;zoom=300\n  # zoom=250\n")
                              << QByteArray("<none>");
    QTest::newRow("a key that starts alike")
        << QByteArray("[General]\nzoomed=150\n") << QByteArray("<none>");
    // The comma is not taken as a list separator, so the caller gets the text to judge as one
    // value.
    QTest::newRow("a list, kept whole")
        << QByteArray("[General]\nzoom=150,200\n") << QByteArray("150,200");
    // A key with nothing after the = is found with an empty value, which differs from a key that
    // is not there.
    QTest::newRow("empty") << QByteArray("[General]\nzoom=\n") << QByteArray("");
    QTest::newRow("no newline at the end")
        << QByteArray("[General]\nzoom=150") << QByteArray("150");
    QTest::newRow("a line without '='") << QByteArray("zoom\nzoom 150\n") << QByteArray("<none>");
}

void TstIniFile::generalValue() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, value);
    const std::optional<std::string> found = services::ini::generalValue(view(text), "zoom");
    if (value == "<none>") {
        // The message reads the value only if there is one, since the expected case here is an
        // empty optional.
        QVERIFY2(!found, found ? found->c_str() : "");
    } else {
        // Ends the test when the key was not found, so the next line does not dereference an empty
        // optional.
        QVERIFY(found);
        QCOMPARE(QByteArray::fromStdString(*found), value);
    }
}

void TstIniFile::withGeneralValue_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("merged");  // the text after key is set to "new"

    QTest::newRow("an empty file")
        << QByteArray("") << QByteArray("zoom") << QByteArray("[General]\nzoom=new\n");
    QTest::newRow("the key there: replaced in its place")
        << QByteArray("[General]\nsound=true\nzoom=150\n") << QByteArray("sound")
        << QByteArray("[General]\nsound=new\nzoom=150\n");
    // With repeated keys the last one counts on reading, yet each is rewritten, so no old value
    // stays behind. The blanks in " zoom = 2" go with the old line.
    QTest::newRow("twice: both replaced")
        << QByteArray("[General]\nzoom=1\nsound=true\n zoom = 2\n") << QByteArray("zoom")
        << QByteArray("[General]\nzoom=new\nsound=true\nzoom=new\n");
    // The new key goes straight after sound and before the blank line, which goes on separating
    // the two groups.
    QTest::newRow("added after the last general key")
        << QByteArray("[General]\nsound=false\n\n[Other]\nx=1\n") << QByteArray("zoom")
        << QByteArray("[General]\nsound=false\nzoom=new\n\n[Other]\nx=1\n");
    QTest::newRow("added under an empty [General]")
        << QByteArray("[General]\n[Other]\nx=1\n") << QByteArray("zoom")
        << QByteArray("[General]\nzoom=new\n[Other]\nx=1\n");
    // No header is added, as the keys at the top are already in the general section.
    QTest::newRow("keys before any section")
        << QByteArray("sound=false\n[Other]\nx=1\n") << QByteArray("zoom")
        << QByteArray("sound=false\nzoom=new\n[Other]\nx=1\n");
    // The new section must come before [Other]: a bare key added at the end of this text would
    // belong to that group. A blank line sets the two apart.
    QTest::newRow("another program's groups only")
        << QByteArray("[Other]\nvolume=11\n") << QByteArray("zoom")
        << QByteArray("[General]\nzoom=new\n\n[Other]\nvolume=11\n");
    // Leading comments stay at the top, and the new section goes between them and the first group.
    QTest::newRow("a comment before the groups")
        << QByteArray("; mine\n[Other]\nx=1\n") << QByteArray("zoom")
        << QByteArray("; mine\n[General]\nzoom=new\n\n[Other]\nx=1\n");
    QTest::newRow("comments only") << QByteArray("; mine") << QByteArray("zoom")
                                   << QByteArray("; mine\n[General]\nzoom=new\n");
    QTest::newRow("the same key in another group left alone")
        << QByteArray("[General]\nsound=true\n[Other]\nsound=loud\n") << QByteArray("sound")
        << QByteArray("[General]\nsound=new\n[Other]\nsound=loud\n");
    // The last line is given its missing newline first, or the new key would run on into sound's
    // value.
    QTest::newRow("no newline at the end, key added")
        << QByteArray("[General]\nsound=true") << QByteArray("zoom")
        << QByteArray("[General]\nsound=true\nzoom=new\n");
    // Replacing a key does not add a newline that the text did not have.
    QTest::newRow("no newline at the end, key replaced")
        << QByteArray("[General]\nzoom=100") << QByteArray("zoom")
        << QByteArray("[General]\nzoom=new");
    // The \r\n endings, the Latin-1 bytes and the blank in the list all survive, while the added
    // lines end in a plain \n.
    QTest::newRow("other lines kept byte for byte")
        << QByteArray("[Other]\r\nname = \xe9t\xe9\r\n\r\n[Third]\nlist=a, b\n")
        << QByteArray("zoom")
        << QByteArray(
               "[General]\nzoom=new\n\n[Other]\r\nname = \xe9t\xe9\r\n\r\n[Third]\nlist=a, b\n");
}

// The merged text is the expected one, and reads back the new value.
void TstIniFile::withGeneralValue() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, merged);
    const std::string result = services::ini::withGeneralValue(view(text), view(key), "new");
    QCOMPARE(QByteArray::fromStdString(result), merged);
    // Comparing with an optional makes a missing key fail as well as a wrong value.
    QCOMPARE(services::ini::generalValue(result, view(key)), std::optional<std::string>("new"));
}

QTEST_GUILESS_MAIN(TstIniFile)
#include "tst_inifile.moc"
