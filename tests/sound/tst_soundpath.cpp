// Tests of where "c:\windows\NAME.wav" is found: the directories in order, and names in any case.
#include <QtTest>

#include <QDir>

#include "sound/soundpath.h"
#include "wavbytes.h"

class TstSoundPath : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lookup_data();
    void lookup();
};

// `files` lists what exists, as "place/name": the places are home (the user's data directory),
// installed1 and installed2 (the installed data directories, in that order); a trailing slash
// makes a directory. `found` is the expected result as "place/name", "beside/name" for the
// build tree's sounds beside the executable, or the text returned as it is.
void TstSoundPath::lookup_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("found");

    const QString balldrop = QStringLiteral("c:\\windows\\Balldrop.wav");
    QTest::newRow("the user's sound first")
        << balldrop << QStringList{"home/Balldrop.wav", "installed1/Balldrop.wav"}
        << "home/Balldrop.wav";
    QTest::newRow("then the installed ones, in order")
        << balldrop << QStringList{"installed2/Balldrop.wav", "installed1/Balldrop.wav"}
        << "installed1/Balldrop.wav";
    QTest::newRow("then the one beside the executable")
        << balldrop << QStringList{"home/change.wav"} << "beside/Balldrop.wav";
    QTest::newRow("a name in another case")
        << balldrop << QStringList{"installed1/BALLDROP.WAV"} << "installed1/BALLDROP.WAV";
    QTest::newRow("the user's directory wins over a closer case elsewhere")
        << balldrop << QStringList{"home/balldrop.wav", "installed1/Balldrop.wav"}
        << "home/balldrop.wav";
    QTest::newRow("the exact name wins in one directory")
        << balldrop << QStringList{"home/BallDrop.wav", "home/Balldrop.wav", "home/balldrop.wav"}
        << "home/Balldrop.wav";
    QTest::newRow("a directory of that name is passed over")
        << balldrop << QStringList{"home/Balldrop.wav/", "installed1/balldrop.WAV"}
        << "installed1/balldrop.WAV";
    QTest::newRow("drive and folder in any case")
        << QStringLiteral("D:\\WINDOWS\\chunk.wav") << QStringList{"installed2/chunk.wav"}
        << "installed2/chunk.wav";
    QTest::newRow("found nowhere") << QStringLiteral("c:\\windows\\nowhere.wav")
                                   << QStringList{"home/Balldrop.wav"} << QString();
    QTest::newRow("a deeper Windows path is no game sound")
        << QStringLiteral("c:\\windows\\media\\chunk.wav") << QStringList{"home/chunk.wav"}
        << QStringLiteral("c:\\windows\\media\\chunk.wav");
    QTest::newRow("a path of this system is kept")
        << QStringLiteral("/tmp/Balldrop.wav") << QStringList{"home/Balldrop.wav"}
        << QStringLiteral("/tmp/Balldrop.wav");
}

void TstSoundPath::lookup() {
    QFETCH(QString, fileName);
    QFETCH(QStringList, files);
    QFETCH(QString, found);
    QTemporaryDir root;
    const QDir places(root.path());
    for (const QString& file : files) {
        const QString place = file.section(QLatin1Char('/'), 0, 0);
        const QString name = file.section(QLatin1Char('/'), 1, 1);
        const QString soundDir = places.filePath(place + QStringLiteral("/vantry/sounds"));
        QVERIFY(QDir().mkpath(soundDir));
        if (file.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir(soundDir).mkdir(name));
        } else {
            QFile sound(QDir(soundDir).filePath(name));
            QVERIFY(sound.open(QIODevice::WriteOnly));
        }
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(places.filePath(QStringLiteral("home"))));
    qputenv("XDG_DATA_DIRS",
            QFile::encodeName(places.filePath(QStringLiteral("installed1")) + QLatin1Char(':') +
                              places.filePath(QStringLiteral("installed2"))));

    const QString result = QString::fromStdString(sound::soundPath(fileName.toStdString()));

    const QString besideDir =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/vantry/sounds");
    QString expected = found;
    if (found.startsWith(QStringLiteral("beside/"))) {
        expected = QDir(besideDir).filePath(found.section(QLatin1Char('/'), 1));
    } else if (found.contains(QLatin1Char('/')) && !found.startsWith(QLatin1Char('/'))) {
        expected =
            places.filePath(found.section(QLatin1Char('/'), 0, 0) +
                            QStringLiteral("/vantry/sounds/") + found.section(QLatin1Char('/'), 1));
    }
    QCOMPARE(QFileInfo(result).absoluteFilePath(), QFileInfo(expected).absoluteFilePath());
    if (!found.isEmpty() && found != fileName) {
        QVERIFY2(QFileInfo(result).isFile(), qPrintable(result));
    }
}

QTEST_GUILESS_MAIN(TstSoundPath)
#include "tst_soundpath.moc"
