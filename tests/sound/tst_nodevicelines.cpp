// Tests of what reaches the terminal when no sound device can be opened: over two games, the sound
// library's own lines at most once, with the game's one line naming the driver that was tried.
#include <QProcess>
#include <QtTest>

#include "wavbytes.h"

namespace {

struct Run {
    QStringList firstGame;   // standard error up to the second game
    QStringList secondGame;  // and after
    QStringList messages;    // the message boxes shown, from standard output
};

QStringList linesOf(const QByteArray& text) {
    return QString::fromLocal8Bit(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

class TstNoDeviceLines : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void libraryLinesComeOnceARun_data();
    void libraryLinesComeOnceARun();
};

void TstNoDeviceLines::libraryLinesComeOnceARun_data() {
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QStringList>("environment");  // {dir} is the test's own folder
    QTest::addColumn<QString>("libraryLine");      // how the library's own lines begin
    QTest::newRow("PulseAudio, no server")
        << "pulseaudio" << QStringList{QStringLiteral("PULSE_SERVER=unix:{dir}/none")} << QString();
    // ALSA reads only the configuration named here, an empty one: no device of the machine is
    // known, let alone opened, and ALSA says so at every try.
    QTest::newRow("ALSA, no device")
        << "alsa" << QStringList{QStringLiteral("ALSA_CONFIG_PATH={dir}/asound.conf")}
        << "ALSA lib ";
}

void TstNoDeviceLines::libraryLinesComeOnceARun() {
    QFETCH(QString, driver);
    QFETCH(QStringList, environment);
    QFETCH(QString, libraryLine);
    QTemporaryDir dir;
    testsupport::writeFile(dir, QStringLiteral("asound.conf"), QByteArray());
    const QString sound = testsupport::writeFile(dir, QStringLiteral("ball.wav"),
                                                 testsupport::baseWave(testsupport::pattern(80)));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), driver);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    for (const QString& setting : environment) {
        const QString value =
            setting.section(QLatin1Char('='), 1).replace(QStringLiteral("{dir}"), dir.path());
        env.insert(setting.section(QLatin1Char('='), 0, 0), value);
    }
    QProcess games;
    games.setProcessEnvironment(env);
    games.start(QStringLiteral(VANTRY_NODEVICE_GAMES), {sound});
    QVERIFY(games.waitForFinished(60000));
    QCOMPARE(games.exitCode(), 0);
    const QStringList errors = linesOf(games.readAllStandardError());
    const qsizetype second = errors.indexOf(QStringLiteral("--- the second game"));
    QVERIFY2(second >= 0, qPrintable(errors.join(QLatin1Char('\n'))));

    // The run's one box, and one line of the game's own, which names the driver.
    QCOMPARE(linesOf(games.readAllStandardOutput()),
             QStringList{QStringLiteral("Unable to Open Wave Device")});
    const QStringList firstGame = errors.first(second);
    const QStringList ours = firstGame.filter(QRegularExpression(QStringLiteral("^vantry: ")));
    QCOMPARE(ours.size(), 1);
    QVERIFY2(ours.first().contains(QLatin1Char('"') + driver + QLatin1Char('"')),
             qPrintable(ours.first()));
    // Besides it only the library's own lines, and those in the first game alone.
    for (const QString& line : firstGame) {
        QVERIFY2(line == ours.first() || (!libraryLine.isEmpty() && line.startsWith(libraryLine)),
                 qPrintable(line));
    }
    if (!libraryLine.isEmpty()) {
        QVERIFY(firstGame.size() > 1);
    }
    QCOMPARE(errors.mid(second + 1), QStringList());
}

QTEST_GUILESS_MAIN(TstNoDeviceLines)
#include "tst_nodevicelines.moc"
