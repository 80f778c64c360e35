// Tests of vantry's command line: the parser on a table of arguments; its list of Qt's options
// held against what Qt itself reads; and the real program run as a process for --help,
// --version, refusals, a platform plugin that is not there, a display that cannot be reached and
// an output that cannot be written, and (in the run tst_commandline_x11, on a private X display)
// for the window that the forms it accepts show.
#include <sys/resource.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>

#include "app/commandline.h"
#include "kenowindow.h"
#include "records/recordsstore.h"
#include "scopedvariable.h"
#include "services/viewzoom.h"

using app::CommandLine;
using Action = CommandLine::Action;

Q_DECLARE_METATYPE(Action)

namespace {

CommandLine parseArguments(const QByteArrayList& arguments) {
    std::vector<const char*> argv;
    for (const QByteArray& argument : arguments) {
        argv.push_back(argument.constData());
    }
    return app::parseCommandLine(argv);
}

// The environment of a child process: the test's own without any display or platform, then the
// settings of `environment` ("NAME=value").
QProcessEnvironment childEnvironment(const QStringList& environment) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QLatin1String(name));
    }
    for (const QString& setting : environment) {
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    }
    return env;
}

// A program run to its end, or killed when it has not ended within `waitMs`.
struct Run {
    int exitCode = -1;
    bool ended = false;    // by itself, within the time
    bool crashed = false;  // ended by a signal (an abort dumps core)
    QString out;
    QString err;
};

Run runProcess(const QString& program, const QStringList& arguments,
               const QStringList& environment = {}, int waitMs = 10000,
               const std::function<void(QProcess&)>& prepare = {}) {
    QProcess process;
    process.setProcessEnvironment(childEnvironment(environment));
    if (prepare) {
        prepare(process);
    }
    process.start(program, arguments);
    Run run;
    if (!process.waitForStarted()) {
        return run;
    }
    run.ended = process.waitForFinished(waitMs);
    if (!run.ended) {
        process.kill();
        process.waitForFinished();
    }
    run.crashed = run.ended && process.exitStatus() == QProcess::CrashExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The program, with no display of any kind unless `environment` gives one.
Run runProgram(const QStringList& arguments, const QStringList& environment = {},
               int waitMs = 10000, const std::function<void(QProcess&)>& prepare = {}) {
    return runProcess(QStringLiteral(VANTRY_PROGRAM), arguments, environment, waitMs, prepare);
}

// The arguments QApplication leaves unread, on `platform`, with `environment`.
QStringList unreadByQt(const QStringList& arguments, const QStringList& environment) {
    const Run run = runProcess(QStringLiteral(VANTRY_QT_UNREAD), arguments, environment);
    if (!run.ended || run.exitCode != 0) {
        return {QStringLiteral("qtunread failed: ") + run.err};
    }
    return run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The private X display of the run tst_commandline_x11 (through scripts/xvfb-session.sh), or an
// empty string in the other runs, which never touch the display of the desktop they run on.
QString privateDisplay() {
    return qEnvironmentVariableIsSet("VANTRY_TEST_PRIVATE_DISPLAY")
               ? qEnvironmentVariable("DISPLAY")
               : QString();
}

// How long a state on the X display (a window mapped, painted as expected) may take to come
// before the test fails: long, for a sanitizer build on a busy machine.
constexpr int kStateWaitMs = 60'000;

// Runs a tool of the X session (xdotool, ImageMagick's import) to its end, within kStateWaitMs;
// its output.
QByteArray x11Tool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(kStateWaitMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
}

// The game on the private X display, its window mapped and active, or an empty window id when it
// did not map within kStateWaitMs.
struct ShownGame {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QString window;

    ShownGame(const QStringList& arguments, const QStringList& environment) {
        process->setProcessEnvironment(
            childEnvironment(QStringList{QStringLiteral("DISPLAY=") + privateDisplay(),
                                         QStringLiteral("QT_QPA_PLATFORM=xcb")} +
                             environment));
        // At the zoom the banner's place below is read at, whatever zoom is kept.
        process->start(QStringLiteral(VANTRY_PROGRAM),
                       QStringList{QStringLiteral("--zoom"), QStringLiteral("100")} + arguments);
        if (!process->waitForStarted()) {
            return;
        }
        // One search a look rather than xdotool's --sync: Debian 12's xdotool ends a whole search
        // with BadWindow when any window goes while it looks, such as the window manager's frame
        // of the game that the last row ended.
        const QDeadlineTimer deadline(kStateWaitMs);
        while (window.isEmpty() && !deadline.hasExpired()) {
            window = QString::fromUtf8(
                         x11Tool(QStringLiteral("xdotool"),
                                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                  QStringLiteral("--pid"), QString::number(process->processId()),
                                  QStringLiteral("--name"), QStringLiteral("^Vantry 95$")}))
                         .section(QLatin1Char('\n'), 0, 0);
            if (window.isEmpty()) {
                QTest::qWait(100);
            }
        }
        if (!window.isEmpty()) {
            x11Tool(QStringLiteral("xdotool"),
                    {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
        }
    }
    ~ShownGame() {
        process->kill();
        process->waitForFinished();
    }
    ShownGame(const ShownGame&) = delete;
    ShownGame& operator=(const ShownGame&) = delete;

    // The window's client area as the X server has it, the banner (`banner`) blacked out: its
    // message turns every two seconds.
    QImage screenshot(const QRect& banner) const {
        QImage shot =
            QImage::fromData(x11Tool(QStringLiteral("import"),
                                     {QStringLiteral("-window"), window, QStringLiteral("png:-")}),
                             "PNG");
        if (shot.isNull()) {
            return shot;
        }
        shot = shot.convertToFormat(QImage::Format_RGB32);
        QPainter(&shot).fillRect(banner, Qt::black);
        return shot;
    }
};

bool isOneColour(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

class TstCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void keepsQtsValues_data();
    void keepsQtsValues();
    void qtReadsWhatWeLetThrough_data();
    void qtReadsWhatWeLetThrough();
    void x11ReadsWhatWeLetThrough_data();
    void x11ReadsWhatWeLetThrough();
    void helpAndVersionOpenNoWindow();
    void refusedOptionExitsWithTwo_data();
    void refusedOptionExitsWithTwo();
    void qtOptionsStillWork();
    void unknownPlatformNamesThePlugins_data();
    void unknownPlatformNamesThePlugins();
    void noDisplayIsOneLine_data();
    void noDisplayIsOneLine();
    void writeFailureIsTold_data();
    void writeFailureIsTold();
    void showsThePlainWindow_data();
    void showsThePlainWindow();

private:
    void agreesWithQt(const QString& platform);

    // The plain run's window on the private X display, the banner blacked out, and the banner's
    // place in it.
    QImage plainWindow_;
    QRect banner_;
};

void TstCommandLine::parse_data() {
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("noSound");
    QTest::addColumn<int>("zoom");            // 0: none asked for
    QTest::addColumn<QByteArray>("problem");  // a part of the refusal's line

    QTest::newRow("nothing") << QByteArrayList{} << Action::Play << false << 0 << QByteArray();
    QTest::newRow("--no-sound") << QByteArrayList{"--no-sound"} << Action::Play << true << 0
                                << QByteArray();
    QTest::newRow("--help") << QByteArrayList{"--help"} << Action::ShowUsage << false << 0
                            << QByteArray();
    QTest::newRow("-h") << QByteArrayList{"-h"} << Action::ShowUsage << false << 0 << QByteArray();
    QTest::newRow("--version") << QByteArrayList{"--version"} << Action::ShowVersion << false << 0
                               << QByteArray();
    QTest::newRow("--help wins over an unknown option")
        << QByteArrayList{"--bogus", "--help"} << Action::ShowUsage << false << 0 << QByteArray();
    QTest::newRow("--version wins over a stray word")
        << QByteArrayList{"play", "--version"} << Action::ShowVersion << false << 0 << QByteArray();
    QTest::newRow("Qt's option with its value")
        << QByteArrayList{"-platform", "offscreen", "--no-sound"} << Action::Play << true << 0
        << QByteArray();
    QTest::newRow("Qt's option with two dashes and =")
        << QByteArrayList{"--style=Fusion", "-reverse"} << Action::Play << false << 0
        << QByteArray();
    QTest::newRow("the other two options Qt reads with =")
        << QByteArrayList{"-stylesheet=a.qss", "--qmljsdebugger=port:1234"} << Action::Play << false
        << 0 << QByteArray();
    QTest::newRow("Qt's -display")
        << QByteArrayList{"-display", ":3"} << Action::Play << false << 0 << QByteArray();
    QTest::newRow("X11's -visual")
        << QByteArrayList{"-visual", "33"} << Action::Play << false << 0 << QByteArray();
    QTest::newRow("a value that looks like an option is a value")
        << QByteArrayList{"-title", "--no-sound"} << Action::Play << false << 0 << QByteArray();
    QTest::newRow("even --help, as Qt reads it")
        << QByteArrayList{"-qwindowtitle", "--help"} << Action::Play << false << 0 << QByteArray();
    QTest::newRow("-- ends the options")
        << QByteArrayList{"--no-sound", "--"} << Action::Play << true << 0 << QByteArray();
    QTest::newRow("--zoom PERCENT")
        << QByteArrayList{"--zoom", "150"} << Action::Play << false << 150 << QByteArray();
    QTest::newRow("--zoom=PERCENT")
        << QByteArrayList{"--zoom=125"} << Action::Play << false << 125 << QByteArray();
    QTest::newRow("the last --zoom counts") << QByteArrayList{"--zoom", "300", "--zoom=100"}
                                            << Action::Play << false << 100 << QByteArray();

    QTest::newRow("unknown option") << QByteArrayList{"--bogus"} << Action::Refuse << false << 0
                                    << QByteArray("unknown option '--bogus'");
    QTest::newRow("unknown short option") << QByteArrayList{"-x"} << Action::Refuse << false << 0
                                          << QByteArray("unknown option '-x'");
    QTest::newRow("a word that is no option") << QByteArrayList{"play"} << Action::Refuse << false
                                              << 0 << QByteArray("unexpected argument 'play'");
    QTest::newRow("the first problem is told")
        << QByteArrayList{"--bogus", "play"} << Action::Refuse << false << 0
        << QByteArray("unknown option '--bogus' (");
    QTest::newRow("Qt's option without its value")
        << QByteArrayList{"-platform"} << Action::Refuse << false << 0
        << QByteArray("'-platform' needs a value");
    QTest::newRow("after --, an option is an argument")
        << QByteArrayList{"--", "--no-sound"} << Action::Refuse << false << 0
        << QByteArray("unexpected argument '--no-sound'");
    QTest::newRow("after --, --help is an argument too")
        << QByteArrayList{"--", "--help"} << Action::Refuse << false << 0
        << QByteArray("unexpected argument '--help'");
    QTest::newRow("-platform=, which Qt leaves unread")
        << QByteArrayList{"-platform=offscreen"} << Action::Refuse << false << 0
        << QByteArray(
               "option '-platform=offscreen': Qt reads the value of -platform from the "
               "next argument only");
    QTest::newRow("-display=, which Qt leaves unread")
        << QByteArrayList{"-display=:58"} << Action::Refuse << false << 0
        << QByteArray("'-display=:58'");
    QTest::newRow("--qwindowtitle=, which Qt leaves unread")
        << QByteArrayList{"--qwindowtitle=Foo"} << Action::Refuse << false << 0
        << QByteArray("'--qwindowtitle=Foo': Qt reads the value of --qwindowtitle");
    QTest::newRow("Qt's flag with a value")
        << QByteArrayList{"-reverse=yes"} << Action::Refuse << false << 0
        << QByteArray("option '-reverse=yes': Qt's -reverse takes no value");
    QTest::newRow("our flag with a value")
        << QByteArrayList{"--no-sound=1"} << Action::Refuse << false << 0
        << QByteArray("option '--no-sound=1': --no-sound takes no value");
    QTest::newRow("-sync, which Qt 6 no longer reads")
        << QByteArrayList{"-sync"} << Action::Refuse << false << 0
        << QByteArray("unknown option '-sync'");
    QTest::newRow("--zoom between two steps")
        << QByteArrayList{"--zoom", "110"} << Action::Refuse << false << 0
        << QByteArray("zoom '110' is not one of");
    QTest::newRow("--zoom below the smallest step")
        << QByteArrayList{"--zoom", "99"} << Action::Refuse << false << 0
        << QByteArray("zoom '99' is not one of");
    QTest::newRow("--zoom above the largest step")
        << QByteArrayList{"--zoom=301"} << Action::Refuse << false << 0
        << QByteArray("zoom '301' is not one of");
    QTest::newRow("--zoom with a word") << QByteArrayList{"--zoom", "large"} << Action::Refuse
                                        << false << 0 << QByteArray("zoom 'large' is not one of");
    QTest::newRow("--zoom with a sign") << QByteArrayList{"--zoom", "+150"} << Action::Refuse
                                        << false << 0 << QByteArray("zoom '+150' is not one of");
    QTest::newRow("--zoom with a unit") << QByteArrayList{"--zoom", "150%"} << Action::Refuse
                                        << false << 0 << QByteArray("zoom '150%' is not one of");
    QTest::newRow("--zoom= empty") << QByteArrayList{"--zoom="} << Action::Refuse << false << 0
                                   << QByteArray("zoom '' is not one of");
    QTest::newRow("--zoom without its value")
        << QByteArrayList{"--no-sound", "--zoom"} << Action::Refuse << false << 0
        << QByteArray("option '--zoom' needs a value");
    QTest::newRow("a newline is shown escaped") << QByteArrayList{"a\nb"} << Action::Refuse << false
                                                << 0 << QByteArray("unexpected argument 'a\\x0ab'");
    QTest::newRow("bytes that are not UTF-8 are shown escaped")
        << QByteArrayList{"--\xff\xfe"} << Action::Refuse << false << 0
        << QByteArray("unknown option '--\\xff\\xfe'");
    QTest::newRow("a 131,000-byte argument is cut")
        << QByteArrayList{"--" + QByteArray(131'000, 'x')} << Action::Refuse << false << 0
        << "unknown option '--" + QByteArray(78, 'x') + "\xe2\x80\xa6' (";
}

void TstCommandLine::parse() {
    QFETCH(QByteArrayList, arguments);
    QFETCH(Action, action);
    QFETCH(bool, noSound);
    QFETCH(int, zoom);
    QFETCH(QByteArray, problem);

    const CommandLine line = parseArguments(arguments);

    QCOMPARE(line.action, action);
    QCOMPARE(line.noSound, noSound);
    QCOMPARE(line.zoomPercent.value_or(0), zoom);
    if (action == Action::Refuse) {
        // One line that names the option and where to learn the right ones.
        const QByteArray text = QByteArray::fromStdString(line.problem);
        QVERIFY2(text.startsWith("vantry: ") && text.contains(problem) &&
                     text.endsWith("(vantry --help lists the options)") && !text.contains('\n'),
                 text.constData());
    }
}

void TstCommandLine::keepsQtsValues_data() {
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QStringList>("values");  // "option=value" of those kept

    QTest::newRow("none") << QByteArrayList{"-style", "Fusion"} << QStringList{};
    QTest::newRow("each, the last one of each, with one dash or two")
        << QByteArrayList{"-platform", "xcb", "--platform",          "wayland",
                          "-display",  ":1",  "-platformpluginpath", "/p"}
        << QStringList{"platform=wayland", "display=:1", "platformpluginpath=/p"};
    QTest::newRow("an option's value is not read as an option")
        << QByteArrayList{"-title", "-platform", "-display", "-platform"}
        << QStringList{"display=-platform"};
}

// The guard against a platform that cannot start learns from these what Qt was asked for.
void TstCommandLine::keepsQtsValues() {
    QFETCH(QByteArrayList, arguments);
    QFETCH(QStringList, values);
    const CommandLine line = parseArguments(arguments);
    QCOMPARE(line.action, Action::Play);
    QStringList kept;
    for (const auto& [name, value] :
         {std::pair{"platform", line.platform}, std::pair{"display", line.display},
          std::pair{"platformpluginpath", line.platformPluginPath}}) {
        if (value) {
            kept.append(QLatin1String(name) + QLatin1Char('=') + QString::fromStdString(*value));
        }
    }
    QCOMPARE(kept, values);
}

void TstCommandLine::qtReadsWhatWeLetThrough_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("qtReadsThem");

    // Every option QApplication reads on any platform, in each form.
    for (const char* option : {"-platformpluginpath", "-platformtheme", "-plugin",
                               "-qwindowgeometry", "-qwindowicon", "-qwindowtitle", "-session"}) {
        const QString name = QLatin1String(option);
        QTest::addRow("%s value", option) << QStringList{name, QStringLiteral("1x1")} << true;
        QTest::addRow("-%s value", option)
            << QStringList{QLatin1Char('-') + name, QStringLiteral("1x1")} << true;
        QTest::addRow("%s=value", option) << QStringList{name + QStringLiteral("=1x1")} << false;
    }
    QTest::newRow("-platform value") << QStringList{"-platform", "offscreen"} << true;
    QTest::newRow("-platform=value") << QStringList{"-platform=offscreen"} << false;
    for (const char* option : {"-style", "-stylesheet", "-qmljsdebugger"}) {
        const QString name = QLatin1String(option);
        QTest::addRow("%s value", option) << QStringList{name, QStringLiteral("port:1")} << true;
        QTest::addRow("%s=value", option) << QStringList{name + QStringLiteral("=port:1")} << true;
        QTest::addRow("-%s=value", option)
            << QStringList{QLatin1Char('-') + name + QStringLiteral("=port:1")} << true;
    }
    for (const char* flag : {"-reverse", "-widgetcount", "-testability"}) {
        const QString name = QLatin1String(flag);
        QTest::addRow("%s", flag) << QStringList{name} << true;
        QTest::addRow("-%s", flag) << QStringList{QLatin1Char('-') + name} << true;
        QTest::addRow("%s=value", flag) << QStringList{name + QStringLiteral("=1")} << false;
    }
}

// What the parser lets through for QApplication is what QApplication reads (on Qt's offscreen
// platform here), and what it refuses as Qt's option in the wrong form Qt leaves unread.
void TstCommandLine::qtReadsWhatWeLetThrough() {
    agreesWithQt(QStringLiteral("offscreen"));
}

void TstCommandLine::x11ReadsWhatWeLetThrough_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("qtReadsThem");

    const QString display = privateDisplay();
    QTest::newRow("-display value") << QStringList{"-display", display} << true;
    QTest::newRow("--display value") << QStringList{"--display", display} << true;
    QTest::newRow("-display=value") << QStringList{"-display=" + display} << false;
    for (const char* option : {"-name", "-visual", "-geometry", "-title", "-icon"}) {
        const QString name = QLatin1String(option);
        QTest::addRow("%s value", option) << QStringList{name, QStringLiteral("1")} << true;
        QTest::addRow("%s=value", option) << QStringList{name + QStringLiteral("=1")} << false;
    }
    for (const char* flag : {"-nograb", "-dograb"}) {
        QTest::addRow("%s", flag) << QStringList{QLatin1String(flag)} << true;
    }
    QTest::newRow("-sync, which Qt 6 leaves unread") << QStringList{"-sync"} << false;
}

// As above, with the X11 platform's own options, on the private X display.
void TstCommandLine::x11ReadsWhatWeLetThrough() {
    if (privateDisplay().isEmpty()) {
        QSKIP("needs the private X display of the run tst_commandline_x11");
    }
    agreesWithQt(QStringLiteral("xcb"));
}

void TstCommandLine::agreesWithQt(const QString& platform) {
    QFETCH(QStringList, arguments);
    QFETCH(bool, qtReadsThem);
    QByteArrayList bytes;
    for (const QString& argument : arguments) {
        bytes.append(argument.toUtf8());
    }
    const CommandLine line = parseArguments(bytes);
    QCOMPARE(line.action, qtReadsThem ? Action::Play : Action::Refuse);

    QStringList environment{QStringLiteral("QT_QPA_PLATFORM=") + platform};
    if (!privateDisplay().isEmpty()) {
        environment.append(QStringLiteral("DISPLAY=") + privateDisplay());
    }
    QCOMPARE(unreadByQt(arguments, environment), qtReadsThem ? QStringList() : arguments);
}

// Neither needs a display: they print and end before anything of the window system starts.
void TstCommandLine::helpAndVersionOpenNoWindow() {
    const Run version = runProgram({QStringLiteral("--version")});
    QVERIFY(version.ended);
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, QStringLiteral("vantry " VANTRY_EXPECTED_VERSION "\n"));
    QCOMPARE(version.err, QString());

    const Run help =
        runProgram({QStringLiteral("--help")}, {QStringLiteral("XDG_CONFIG_HOME=/x/conf"),
                                                QStringLiteral("XDG_DATA_HOME=/x/data"),
                                                QStringLiteral("XDG_STATE_HOME=/x/state")});
    QVERIFY(help.ended);
    QCOMPARE(help.exitCode, 0);
    QCOMPARE(help.err, QString());
    for (const char* part :
         {"Usage: vantry", "--no-sound", "--version", "menu bar", "Ctrl+M", "Ctrl+N", "Ctrl+Q",
          "Escape", "F1", "Ctrl+T", "Ctrl+A", "Ctrl+B", "/x/data/vantry/sounds",
          "/x/conf/vantry/vantry.conf", "/x/state/vantry/records.sqlite"}) {
        QVERIFY2(help.out.contains(QLatin1String(part)), part);
    }
    // The line of --zoom names every step.
    const QString zoomLine = help.out.section(QLatin1Char('\n'), 5, 5);
    QVERIFY2(zoomLine.contains(QLatin1String("--zoom")), qPrintable(zoomLine));
    for (const int step : services::kZoomSteps) {
        QVERIFY2(zoomLine.contains(QString::number(step)), qPrintable(zoomLine));
    }
    // The records' file it names is the one the records store keeps.
    const testsupport::ScopedVariable state("XDG_STATE_HOME", QByteArray("/x/state"));
    QVERIFY(QString::fromStdString(app::usage())
                .contains(QString::fromStdString(records::RecordsStore::userFile()->native())));
}

void TstCommandLine::refusedOptionExitsWithTwo_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");  // what the line says of them
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "'--bogus'";
    QTest::newRow("stray word") << QStringList{"--no-sound", "fast"} << "'fast'";
    QTest::newRow("-platform=") << QStringList{"-platform=offscreen"} << "'-platform=offscreen'";
    QTest::newRow("-display=") << QStringList{"-display=:58"} << "'-display=:58'";
    QTest::newRow("-qwindowtitle=") << QStringList{"-qwindowtitle=Foo"} << "'-qwindowtitle=Foo'";
    QTest::newRow("a word after --") << QStringList{"--", "fast"} << "'fast'";
    QTest::newRow("an embedded newline") << QStringList{"--a\nb"} << "'--a\\x0ab'";
    QTest::newRow("a 131,000-byte argument")
        << QStringList{QStringLiteral("--") + QString(130'998, QLatin1Char('x'))}
        << QStringLiteral("'--") + QString(78, QLatin1Char('x')) + QChar(0x2026) +
               QLatin1Char('\'');
}

void TstCommandLine::refusedOptionExitsWithTwo() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    const Run run = runProgram(arguments);
    QVERIFY(run.ended);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.err.contains(named) && run.err.size() < 200, qPrintable(run.err.left(300)));
}

// -platform reaches Qt: on the offscreen platform the game runs without any display, until it is
// ended.
void TstCommandLine::qtOptionsStillWork() {
    const Run run = runProgram(
        {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--no-sound")},
        {}, 3000);
    QVERIFY2(!run.ended, qPrintable(run.err));
}

void TstCommandLine::unknownPlatformNamesThePlugins_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("named");

    QTest::newRow("-platform bogus beside a display")
        << QStringList{"DISPLAY=:77"} << QStringList{"-platform", "bogus"} << 2
        << "'bogus' (from -platform)";
    QTest::newRow("QT_QPA_PLATFORM=bogus beside a display")
        << QStringList{"DISPLAY=:77", "QT_QPA_PLATFORM=bogus"} << QStringList{} << 1
        << "'bogus' (from QT_QPA_PLATFORM)";
    QTest::newRow("-platform over QT_QPA_PLATFORM")
        << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{"-platform", "bogus"} << 2
        << "'bogus' (from -platform)";
    QTest::newRow("a list of them")
        << QStringList{"QT_QPA_PLATFORM=bogus;nope:size=2"} << QStringList{} << 1
        << "plugins 'bogus', 'nope' (from QT_QPA_PLATFORM)";
}

// One line that names what was asked for and the plugins Qt can load here, and says nothing of
// connecting to a display; exit status 2 for a wrong command line, 1 for a wrong environment.
void TstCommandLine::unknownPlatformNamesThePlugins() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, named);
    const Run run = runProgram(arguments, environment);
    QVERIFY(run.ended);
    QVERIFY(!run.crashed);
    QCOMPARE(run.exitCode, status);
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    // Qt 6's own plugins for X11 and for no display at all are installed with it.
    QVERIFY2(run.err.startsWith(QLatin1String("vantry: unknown platform plugin")) &&
                 run.err.contains(named) && run.err.contains(QLatin1String("xcb")) &&
                 run.err.contains(QLatin1String("offscreen")) &&
                 !run.err.contains(QLatin1String("connect")),
             qPrintable(run.err));
}

void TstCommandLine::noDisplayIsOneLine_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("an X display that is not there")
        << QStringList{"DISPLAY=:77"} << QStringList{} << "cannot connect to the display ':77'";
    QTest::newRow("-display names it")
        << QStringList{"DISPLAY=:77"} << QStringList{"-display", ":78"} << "':78'";
    QTest::newRow("no display at all")
        << QStringList{} << QStringList{}
        << "no display to connect to (DISPLAY and WAYLAND_DISPLAY are not set)";
    QTest::newRow("-platform xcb, beside only a Wayland display")
        << QStringList{"WAYLAND_DISPLAY=vantry-test-none"} << QStringList{"-platform", "xcb"}
        << "no X display to connect to (DISPLAY is not set)";
}

// One line that names the display and what the game needs, exit status 1: no abort (which dumps
// core) and no advice to reinstall.
void TstCommandLine::noDisplayIsOneLine() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    const Run run = runProgram(arguments, environment);
    QVERIFY(run.ended);
    QVERIFY(!run.crashed);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.err.startsWith(QLatin1String("vantry: ")) && run.err.contains(named) &&
                 run.err.contains(QLatin1String("desktop session")) &&
                 !run.err.contains(QLatin1String("einstall")),
             qPrintable(run.err));
}

void TstCommandLine::writeFailureIsTold_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("closed");  // standard output closed, or else a file at its size limit
    QTest::addColumn<int>("error");
    QTest::newRow("--help into a file at the size limit") << "--help" << false << EFBIG;
    QTest::newRow("--version to a closed output") << "--version" << true << EBADF;
}

// A failed write of the help or the version is told with its reason, and the status is not 0.
void TstCommandLine::writeFailureIsTold() {
    QFETCH(QString, option);
    QFETCH(bool, closed);
    QFETCH(int, error);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const Run run = runProgram({option}, {}, 10000, [&](QProcess& process) {
        if (closed) {
            process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
            return;
        }
        process.setStandardOutputFile(folder.filePath(QStringLiteral("out")));
        // A limit of 0 bytes fails every write to a file; ignored, its signal leaves that to
        // the error the write returns.
        process.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit none{0, 0};
            ::setrlimit(RLIMIT_FSIZE, &none);
        });
    });
    QVERIFY(run.ended);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QStringLiteral("vantry: cannot write to standard output: ") +
                          QString::fromLocal8Bit(std::strerror(error)) + QLatin1Char('\n'));
}

void TstCommandLine::showsThePlainWindow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");

    QTest::newRow("-reverse") << QStringList{"-reverse"} << QStringList{};
    QTest::newRow("a right-to-left locale")
        << QStringList{} << QStringList{"LANG=ar_EG.UTF-8", "LANGUAGE=ar", "LC_ALL=ar_EG.UTF-8"};
    QTest::newRow("-- at the end") << QStringList{"--"} << QStringList{};
    QTest::newRow("-style=, a form Qt reads") << QStringList{"-style=Fusion"} << QStringList{};
    QTest::newRow("-platform over an unknown QT_QPA_PLATFORM")
        << QStringList{"-platform", "xcb"} << QStringList{"QT_QPA_PLATFORM=bogus"};
}

// The game starts with each of these, and its window is the plain run's, pixel for pixel: laid
// out left to right (the banner, whose message turns every two seconds, left out).
void TstCommandLine::showsThePlainWindow() {
    if (privateDisplay().isEmpty()) {
        QSKIP("needs the private X display of the run tst_commandline_x11");
    }
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    if (plainWindow_.isNull()) {
        // The banner's place, as the game's own window has it at 100 %.
        const testsupport::KenoWindow keno;
        QWidget* banner = keno.control(QStringLiteral("PNLJACKPOT"));
        QVERIFY(banner != nullptr);
        banner_ = QRect(banner->mapTo(banner->window(), QPoint()), banner->size());

        const ShownGame plain({}, {});
        QVERIFY2(!plain.window.isEmpty(), "the plain run's window did not map");
        // Painted once two screenshots in a row agree and show more than one colour.
        QImage previous;
        const QDeadlineTimer deadline(kStateWaitMs);
        while (plainWindow_.isNull() && !deadline.hasExpired()) {
            const QImage shot = plain.screenshot(banner_);
            if (!shot.isNull() && shot == previous && !isOneColour(shot)) {
                plainWindow_ = shot;
            }
            previous = shot;
        }
        QVERIFY2(!plainWindow_.isNull(), "the plain run's window was never painted");
    }

    const ShownGame game(arguments, environment);
    QVERIFY2(!game.window.isEmpty(), "the window did not map");
    QImage shot;
    const QDeadlineTimer deadline(kStateWaitMs);
    while (shot != plainWindow_ && !deadline.hasExpired()) {
        shot = game.screenshot(banner_);
    }
    if (shot != plainWindow_) {
        const QString kept = QDir::current().filePath(
            QStringLiteral("plainwindow-%1.png").arg(QString::fromLatin1(QTest::currentDataTag())));
        shot.save(kept);
        plainWindow_.save(QDir::current().filePath(QStringLiteral("plainwindow.png")));
        QFAIL(qPrintable(QStringLiteral("the window is not the plain run's; kept in ") + kept));
    }
}

QTEST_MAIN(TstCommandLine)
#include "tst_commandline.moc"
