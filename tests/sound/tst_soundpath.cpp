// Tests of where "c:\windows\NAME.wav" is found: the directories in order, names in any case,
// folders whose names are not UTF-8, and relative XDG folders, which are ignored.
#include <QtTest>

#include <QDir>
#include <filesystem>
#include <fstream>

#include "sound/soundpath.h"
#include "wavbytes.h"

class TstSoundPath : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lookup_data();
    void lookup();
    void folderNamesOfAnyBytes();
    void relativeFoldersAreIgnored_data();
    void relativeFoldersAreIgnored();
};

namespace {

// Makes vantry/sounds/NAME in `data`, an empty file; the folder's name is bytes, UTF-8 or not.
void makeSound(const std::filesystem::path& data, const char* name) {
    std::filesystem::create_directories(data / "vantry" / "sounds");
    std::ofstream(data / "vantry" / "sounds" / name).put('\0');
}

std::filesystem::path pathOf(const QTemporaryDir& dir) {
    return std::filesystem::path(QFile::encodeName(dir.path()).toStdString());
}

// Sets the two XDG variables for one test and puts back what they were.
class DataFolders {
public:
    DataFolders(const QByteArray& home, const QByteArray& dirs)
        : home_(qgetenv("XDG_DATA_HOME")), dirs_(qgetenv("XDG_DATA_DIRS")) {
        qputenv("XDG_DATA_HOME", home);
        qputenv("XDG_DATA_DIRS", dirs);
    }
    ~DataFolders() {
        qputenv("XDG_DATA_HOME", home_);
        qputenv("XDG_DATA_DIRS", dirs_);
    }
    DataFolders(const DataFolders&) = delete;
    DataFolders& operator=(const DataFolders&) = delete;

private:
    QByteArray home_;
    QByteArray dirs_;
};

}  // namespace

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

// A data folder whose name is not UTF-8 (Latin-1 bytes, say) is searched like any other, and the
// path comes back with its bytes as they are, so that the file opens.
void TstSoundPath::folderNamesOfAnyBytes() {
    QTemporaryDir root;
    const std::filesystem::path home = pathOf(root) /
                                       "donn\xe9"
                                       "es \xff";
    const std::filesystem::path installed = pathOf(root) /
                                            "\xfe\xfd"
                                            " share";
    // QTemporaryDir cannot remove names that are not UTF-8 (it names them in a QString): they go
    // by their bytes, so that no run leaves them behind, passed or failed.
    const auto removeFolders = qScopeGuard([&] {
        std::filesystem::remove_all(home);
        std::filesystem::remove_all(installed);
    });
    makeSound(home, "BALLDROP.WAV");
    makeSound(installed, "chunk.wav");
    const DataFolders folders(QByteArray::fromStdString(home.native()),
                              QByteArray::fromStdString(installed.native()));

    const std::string ball = sound::soundPath("c:\\windows\\Balldrop.wav");
    QCOMPARE(QByteArray::fromStdString(ball),
             QByteArray::fromStdString((home / "vantry/sounds/BALLDROP.WAV").native()));
    QVERIFY(std::filesystem::is_regular_file(ball));
    QCOMPARE(QByteArray::fromStdString(sound::soundPath("c:\\windows\\chunk.wav")),
             QByteArray::fromStdString((installed / "vantry/sounds/chunk.wav").native()));
}

void TstSoundPath::relativeFoldersAreIgnored_data() {
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("dirs");
    QTest::newRow("a relative XDG_DATA_HOME") << QByteArray("relative") << QByteArray("/nowhere");
    QTest::newRow("a relative entry of XDG_DATA_DIRS")
        << QByteArray("/nowhere") << QByteArray("relative:/nowhere/either");
}

// The base-directory rules ignore relative paths: a sound in a folder of the working directory
// named by one is not found; the game's own sound beside the executable is.
void TstSoundPath::relativeFoldersAreIgnored() {
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, dirs);
    QTemporaryDir root;
    makeSound(pathOf(root) / "relative", "Balldrop.wav");
    const QString workingDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root.path()));
    const auto back = qScopeGuard([&workingDir] { QDir::setCurrent(workingDir); });
    const DataFolders folders(home, dirs);

    const QString found = QString::fromStdString(sound::soundPath("c:\\windows\\Balldrop.wav"));
    QCOMPARE(QFileInfo(found).absoluteFilePath(),
             QFileInfo(QCoreApplication::applicationDirPath() +
                       QStringLiteral("/../share/vantry/sounds/Balldrop.wav"))
                 .absoluteFilePath());
}

QTEST_GUILESS_MAIN(TstSoundPath)
#include "tst_soundpath.moc"
