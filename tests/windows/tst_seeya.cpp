// Tests that "See Ya !" and the main window's close box end the whole process at once, also in
// the middle of a game, with exit code 0 and a clean shutdown.
#include <QProcess>
#include <QtTest>

class TstSeeYa : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void endsTheProgram_data();
    void endsTheProgram();
    void unknownModeFails();
};

namespace {
struct Run {
    int exitCode;
    QProcess::ExitStatus status;
    QString out;
    QString err;
};

Run runHelper(const QString& mode) {
    QProcess helper;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    helper.setProcessEnvironment(env);
    helper.start(QStringLiteral(VANTRY_WINDOWS_HELPER), {mode});
    if (!helper.waitForFinished(60'000)) {
        helper.kill();
        helper.waitForFinished();
    }
    return {helper.exitCode(), helper.exitStatus(),
            QString::fromLocal8Bit(helper.readAllStandardOutput()),
            QString::fromLocal8Bit(helper.readAllStandardError())};
}
}  // namespace

void TstSeeYa::endsTheProgram_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("action");
    QTest::newRow("exit window over the main window") << "exit-window"
                                                      << "pressing See Ya !\n";
    QTest::newRow("See Ya ! while the balls drop") << "see-ya-during-game"
                                                   << "pressing See Ya !\n";
    QTest::newRow("See Ya ! after an earlier game was built and let go")
        << "see-ya-after-an-earlier-game"
        << "pressing See Ya !\n";
    QTest::newRow("close box while the balls drop") << "close-box-during-game"
                                                    << "closing the main window\n";
}

void TstSeeYa::endsTheProgram() {
    QFETCH(QString, mode);
    QFETCH(QString, action);
    const Run run = runHelper(mode);
    QCOMPARE(run.status, QProcess::NormalExit);
    QVERIFY2(
        run.exitCode == 0,
        qPrintable(QStringLiteral("exit code %1, stderr:\n%2").arg(run.exitCode).arg(run.err)));
    // The press happened, and nothing ran after it.
    QCOMPARE(run.out, action);
    for (const char* report : {"Sanitizer", "runtime error", "the exit window was never exposed"}) {
        QVERIFY2(!run.err.contains(QLatin1String(report)), qPrintable(run.err));
    }
}

void TstSeeYa::unknownModeFails() {
    // Guards the test above: the helper's exit code 0 comes only from the press.
    const Run run = runHelper(QStringLiteral("no-such-mode"));
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 2);
}

QTEST_MAIN(TstSeeYa)
#include "tst_seeya.moc"
