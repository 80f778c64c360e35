// Tests of explainStartFailure: the line, and the exit status, when Qt could start none of the
// platforms it tried, on a table of what was asked for, the displays there are and the plugins
// installed.
#include <QtTest>

#include "app/startfailure.h"

namespace {

// An empty cell stands for a variable that is not set, so the table cannot express a display
// variable that is set but empty.
std::optional<std::string> given(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional(text.toStdString());
}

}  // namespace

// Qt Test fills the table from explains_data() and then runs explains() once per row, so a failing
// row does not keep the later ones from running.
class TstStartFailure : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void explains_data();
    void explains();
};

// The cells of a row must follow the order and types of these columns, as explains() fetches them
// by name.
void TstStartFailure::explains_data() {
    QTest::addColumn<QString>("source");  // "none", "-platform" or "QT_QPA_PLATFORM"
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("x11Display");  // empty for none
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<bool>("waylandSession");
    QTest::addColumn<QStringList>("installed");
    // The expected status is 2 where -platform gave an unknown name, and 1 for an unknown name
    // from the environment or a display that cannot be reached.
    QTest::addColumn<int>("status");
    // Fragments that must all occur in the line; those in saysNot must all be absent, and an empty
    // list checks nothing.
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QStringList>("saysNot");

    // Left unsorted on purpose of the check below: the refusal of 'bogus' expects these names in
    // alphabetical order.
    const QStringList here{"xcb", "offscreen", "wayland", "wayland-egl", "eglfs", "minimal"};
    QTest::newRow("no display at all")
        << "none"
        << ""
        << ""
        << "" << false << here << 1
        << QStringList{"no display to connect to (DISPLAY and WAYLAND_DISPLAY are not set)"}
        << QStringList{"unknown"};
    QTest::newRow("an X display that is not there")
        << "none"
        << ""
        << ":77"
        << "" << false << here << 1 << QStringList{"cannot connect to the display ':77';"}
        << QStringList{"not set"};
    // With both displays given, the line must name both, the Wayland one first.
    QTest::newRow("Wayland first, then X11, as Qt tries them")
        << "none"
        << ""
        << ":1"
        << "wayland-5" << false << here << 1
        << QStringList{"cannot connect to the Wayland display 'wayland-5' nor the display ':1'"}
        << QStringList{"not set"};
    // The session alone makes Wayland count as tried, under the default name 'wayland-0'. The
    // variable must then not be reported as unset, while DISPLAY still is.
    QTest::newRow("a Wayland session without WAYLAND_DISPLAY")
        << "none"
        << ""
        << ""
        << "" << true << here << 1
        << QStringList{"cannot connect to the Wayland display 'wayland-0'",
                       "no X display to connect to (DISPLAY is not set)"}
        << QStringList{"WAYLAND_DISPLAY"};
    // Asking for xcb rules Wayland out, so the Wayland display that is set must not be mentioned.
    QTest::newRow("-platform xcb without DISPLAY, beside a Wayland display")
        << "-platform"
        << "xcb"
        << ""
        << "wayland-1" << false << here << 1
        << QStringList{"vantry: no X display to connect to (DISPLAY is not set)"}
        << QStringList{"WAYLAND_DISPLAY", "wayland-1"};
    QTest::newRow("-platform bogus beside a display")
        << "-platform" << "bogus" << ":0" << "" << false << here << 2
        << QStringList{"vantry: unknown platform plugin 'bogus' (from -platform); the platform "
                       "plugins here are eglfs, minimal, offscreen, wayland, wayland-egl, xcb"}
        << QStringList{"connect", "desktop"};
    // The same unknown name as in the row before, but from the environment: the status is 1
    // instead of 2.
    QTest::newRow("QT_QPA_PLATFORM=bogus")
        << "QT_QPA_PLATFORM"
        << "bogus"
        << ":0"
        << "" << false << here << 1
        << QStringList{"unknown platform plugin 'bogus' (from QT_QPA_PLATFORM)"}
        << QStringList{"connect"};
    // The value is a list split at semicolons. "bogus:size=3;;nope" gives 'bogus' without its
    // argument, nothing for the empty entry, and 'nope'.
    QTest::newRow("several unknown, with their arguments")
        << "QT_QPA_PLATFORM"
        << "bogus:size=3;;nope"
        << ""
        << "" << false << here << 1 << QStringList{"unknown platform plugins 'bogus', 'nope' (from"}
        << QStringList{"size"};
    // An empty entry within a list is skipped, but a value that is empty as a whole is still
    // refused, as the name ''.
    QTest::newRow("an empty -platform")
        << "-platform"
        << ""
        << ""
        << "" << false << here << 2 << QStringList{"unknown platform plugin '' (from -platform)"}
        << QStringList{};
    QTest::newRow("no plugins installed")
        << "-platform" << "xcb" << ":0" << "" << false << QStringList{} << 2
        << QStringList{"unknown platform plugin 'xcb' (from -platform); no platform plugins are "
                       "installed"}
        << QStringList{};
    QTest::newRow("names in any case, as Qt looks them up")
        << "-platform"
        << "XCB"
        << ":2"
        << "" << false << here << 1 << QStringList{"cannot connect to the display ':2'"}
        << QStringList{"unknown"};
    // One installed name is enough to make this a display failure, and the unknown name beside it
    // is left out.
    QTest::newRow("one installed among unknown ones")
        << "QT_QPA_PLATFORM"
        << "bogus;xcb"
        << ":3"
        << "" << false << here << 1 << QStringList{"cannot connect to the display ':3'"}
        << QStringList{"bogus"};
    // DISPLAY is set here, but eglfs does not use it, so the line speaks of starting the plugin
    // and leaves ':0' out.
    QTest::newRow("a plugin of no display")
        << "-platform"
        << "eglfs"
        << ":0"
        << "" << false << here << 1
        << QStringList{"vantry: cannot start the platform plugin 'eglfs';"} << QStringList{"':0'"};
    QTest::newRow("wayland-egl on the default Wayland display")
        << "-platform"
        << "wayland-egl"
        << ""
        << "" << false << here << 1
        << QStringList{"cannot connect to the Wayland display 'wayland-0'"} << QStringList{};
    // The line break in the name must come out as the four characters \x0a, which keeps the
    // message on one line.
    QTest::newRow("a display's name is quoted")
        << "none"
        << ""
        << "x\ny"
        << "" << false << here << 1 << QStringList{"the display 'x\\x0ay'"} << QStringList{"\n"};
}

void TstStartFailure::explains() {
    QFETCH(QString, source);
    QFETCH(QString, asked);
    QFETCH(QString, x11Display);
    QFETCH(QString, waylandDisplay);
    QFETCH(bool, waylandSession);
    QFETCH(QStringList, installed);
    QFETCH(int, status);
    QFETCH(QStringList, says);
    QFETCH(QStringList, saysNot);

    app::PlatformFacts facts;
    // For "none" the request stays as constructed. Otherwise it is set even when the text is
    // empty, without given(), which would turn an empty -platform into no request.
    if (source != QLatin1String("none")) {
        facts.asked = asked.toStdString();
        facts.askedOnCommandLine = source == QLatin1String("-platform");
    }
    facts.x11Display = given(x11Display);
    facts.waylandDisplay = given(waylandDisplay);
    facts.waylandSession = waylandSession;
    std::vector<std::string> plugins;
    for (const QString& plugin : installed) {
        plugins.push_back(plugin.toStdString());
    }

    const app::StartFailure failure = app::explainStartFailure(facts, plugins);

    const QString line = QString::fromStdString(failure.line);
    QCOMPARE(failure.exitStatus, status);
    // A failed check prints the whole line, since the fragment alone would not show what was said
    // instead.
    QVERIFY2(line.startsWith(QLatin1String("vantry: ")), qPrintable(line));
    for (const QString& part : says) {
        QVERIFY2(line.contains(part), qPrintable(line));
    }
    for (const QString& part : saysNot) {
        QVERIFY2(!line.contains(part), qPrintable(line));
    }
    // The line for a display that cannot be reached says what the game needs; the refusal of a
    // name is about the name alone.
    QCOMPARE(line.contains(QLatin1String("Vantry needs a desktop session")),
             line.contains(QLatin1String("connect")) || line.contains(QLatin1String("start")));
}

// No application object is made, so the test needs no platform plugin or display itself; the facts
// come from the table.
QTEST_APPLESS_MAIN(TstStartFailure)
#include "tst_startfailure.moc"
