// Tests of vantry's command line: the parser on a table of arguments, and the real program run as
// a process for --help, --version, a refused option, Qt's own options and a display that cannot
// be reached.
#include <QProcess>
#include <QtTest>

#include "app/commandline.h"

using app::CommandLine;
using Action = CommandLine::Action;

Q_DECLARE_METATYPE(Action)

namespace {

// The program run with `arguments`, with no display of any kind unless `environment` gives one;
// killed when it has not ended within `waitMs`.
struct Run {
    int exitCode = -1;
    bool ended = false;    // by itself, within the time
    bool crashed = false;  // ended by a signal (an abort dumps core)
    QString out;
    QString err;
};

Run runProgram(const QStringList& arguments, const QStringList& environment = {},
               int waitMs = 10000) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QLatin1String(name));
    }
    for (const QString& setting : environment) {
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    }
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VANTRY_PROGRAM), arguments);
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

}  // namespace

class TstCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void helpAndVersionOpenNoWindow();
    void refusedOptionExitsWithTwo_data();
    void refusedOptionExitsWithTwo();
    void qtOptionsStillWork();
    void noDisplayIsOneLine_data();
    void noDisplayIsOneLine();
};

void TstCommandLine::parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("noSound");
    QTest::addColumn<QString>("problem");  // a part of the refusal's line

    QTest::newRow("nothing") << QStringList{} << Action::Play << false << "";
    QTest::newRow("--no-sound") << QStringList{"--no-sound"} << Action::Play << true << "";
    QTest::newRow("--help") << QStringList{"--help"} << Action::ShowUsage << false << "";
    QTest::newRow("-h") << QStringList{"-h"} << Action::ShowUsage << false << "";
    QTest::newRow("--version") << QStringList{"--version"} << Action::ShowVersion << false << "";
    QTest::newRow("--help wins over an unknown option")
        << QStringList{"--bogus", "--help"} << Action::ShowUsage << false << "";
    QTest::newRow("Qt's option with its value")
        << QStringList{"-platform", "offscreen", "--no-sound"} << Action::Play << true << "";
    QTest::newRow("Qt's option with two dashes and =")
        << QStringList{"--style=Fusion", "-reverse"} << Action::Play << false << "";
    QTest::newRow("Qt's -display") << QStringList{"-display", ":3"} << Action::Play << false << "";
    QTest::newRow("a value that looks like an option is a value")
        << QStringList{"-title", "--no-sound"} << Action::Play << false << "";
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << Action::Refuse << false << "unknown option '--bogus'";
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << Action::Refuse << false << "unknown option '-x'";
    QTest::newRow("a word that is no option")
        << QStringList{"play"} << Action::Refuse << false << "unexpected argument 'play'";
    QTest::newRow("Qt's option without its value")
        << QStringList{"-platform"} << Action::Refuse << false << "'-platform' needs a value";
}

void TstCommandLine::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(bool, noSound);
    QFETCH(QString, problem);
    std::vector<QByteArray> bytes;
    std::vector<const char*> argv;
    for (const QString& argument : arguments) {
        bytes.push_back(argument.toUtf8());
    }
    for (const QByteArray& argument : bytes) {
        argv.push_back(argument.constData());
    }

    const CommandLine line = app::parseCommandLine(argv);

    QCOMPARE(line.action, action);
    QCOMPARE(line.noSound, noSound);
    if (action == Action::Refuse) {
        // One line that names the option and where to learn the right ones.
        const QString text = QString::fromStdString(line.problem);
        QVERIFY2(text.contains(problem) && text.contains(QLatin1String("vantry --help")) &&
                     !text.contains(QLatin1Char('\n')),
                 qPrintable(text));
    }
}

// Neither needs a display: they print and end before anything of the window system starts.
void TstCommandLine::helpAndVersionOpenNoWindow() {
    const Run version = runProgram({QStringLiteral("--version")});
    QVERIFY(version.ended);
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, QStringLiteral("vantry " VANTRY_EXPECTED_VERSION "\n"));
    QCOMPARE(version.err, QString());

    const Run help = runProgram(
        {QStringLiteral("--help")},
        {QStringLiteral("XDG_CONFIG_HOME=/x/conf"), QStringLiteral("XDG_DATA_HOME=/x/data")});
    QVERIFY(help.ended);
    QCOMPARE(help.exitCode, 0);
    QCOMPARE(help.err, QString());
    for (const char* part :
         {"Usage: vantry", "--no-sound", "--version", "Ctrl+M", "Ctrl+N", "Ctrl+Q", "Escape", "F1",
          "/x/data/vantry/sounds", "/x/conf/vantry/vantry.conf"}) {
        QVERIFY2(help.out.contains(QLatin1String(part)), part);
    }
}

void TstCommandLine::refusedOptionExitsWithTwo_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown option") << QStringList{"--bogus"};
    QTest::newRow("stray word") << QStringList{"--no-sound", "fast"};
}

void TstCommandLine::refusedOptionExitsWithTwo() {
    QFETCH(QStringList, arguments);
    const Run run = runProgram(arguments);
    QVERIFY(run.ended);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.err.contains(arguments.last()), qPrintable(run.err));
}

// -platform reaches Qt: on the offscreen platform the game runs without any display, until it is
// ended.
void TstCommandLine::qtOptionsStillWork() {
    const Run run = runProgram(
        {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--no-sound")},
        {}, 3000);
    QVERIFY2(!run.ended, qPrintable(run.err));
}

void TstCommandLine::noDisplayIsOneLine_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("an X display that is not there")
        << QStringList{"DISPLAY=:77"} << QStringList{} << "\":77\"";
    QTest::newRow("-display names it")
        << QStringList{"DISPLAY=:77"} << QStringList{"-display", ":78"} << "\":78\"";
    QTest::newRow("no display at all") << QStringList{} << QStringList{} << "DISPLAY";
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

QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_commandline.moc"
