// Tests of the player's settings store: the defaults, the sound and the zoom kept across runs,
// folders of any name, the XDG rules for where it lives, and files that cannot be read, written or
// understood.
#include <QtTest>

#include <filesystem>
#include <fstream>

#include "services/playersettings.h"

namespace fs = std::filesystem;
using services::PlayerSettings;

namespace {

// A store over `folder` whose warnings are kept in `warnings`.
struct Store {
    explicit Store(const fs::path& folder)
        : settings(folder,
                   [this](const std::string& line) { warnings << QString::fromStdString(line); }) {}
    QStringList warnings;
    PlayerSettings settings;
};

// The file's bytes, read by its name as bytes, whatever the folder is called.
QByteArray contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return QByteArray::fromStdString(bytes);
}

void writeBytes(const fs::path& file, const QByteArray& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.constData(), bytes.size());
}

}  // namespace

class TstPlayerSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void firstRunHasTheDefaults();
    void keptAcrossRuns_data();
    void keptAcrossRuns();
    void troubledFiles_data();
    void troubledFiles();
    void folderThatCannotBeMade();
    void userFolder_data();
    void userFolder();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    fs::path root_;
};

void TstPlayerSettings::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    root_ = fs::path(QFile::encodeName(dir_->path()).toStdString());
}

void TstPlayerSettings::firstRunHasTheDefaults() {
    Store store(root_ / "vantry");
    QVERIFY(store.settings.soundOn());
    QCOMPARE(store.settings.zoomPercent(), 100);
    QVERIFY(store.warnings.isEmpty());
    // Nothing is written until the player chooses something.
    QVERIFY(!fs::exists(root_ / "vantry"));
}

void TstPlayerSettings::keptAcrossRuns_data() {
    QTest::addColumn<QByteArray>("folderName");
    QTest::newRow("a plain folder") << QByteArray("vantry");
    QTest::newRow("a folder not yet there, two deep") << QByteArray("config/vantry");
    QTest::newRow("a UTF-8 name") << QByteArray("r\xc3\xa9glages vantry");
    QTest::newRow("a name that is not UTF-8") << QByteArray("vantry \xff\xfe latin-1 \xe9");
}

// What one run chooses, the next run reads; the file is QSettings' INI.
void TstPlayerSettings::keptAcrossRuns() {
    QFETCH(QByteArray, folderName);
    const fs::path folder = root_ / folderName.toStdString();
    {
        Store first(folder);
        first.settings.setSoundOn(false);
        first.settings.setZoomPercent(150);
        QVERIFY2(first.warnings.isEmpty(), qPrintable(first.warnings.join('\n')));
    }
    QCOMPARE(contents(folder / "vantry.conf"), QByteArray("[General]\nsound=false\nzoom=150\n"));
    {
        Store second(folder);
        QVERIFY(!second.settings.soundOn());
        QCOMPARE(second.settings.zoomPercent(), 150);
        second.settings.setSoundOn(true);
    }
    Store third(folder);
    QVERIFY(third.settings.soundOn());
    QCOMPARE(third.settings.zoomPercent(), 150);
    QVERIFY(third.warnings.isEmpty());
}

void TstPlayerSettings::troubledFiles_data() {
    QTest::addColumn<QByteArray>("file");  // the file's bytes, or "<folder>" for a folder
    QTest::addColumn<QString>("readWarning");
    QTest::addColumn<bool>("writable");
    QTest::newRow("nonsense value")
        << QByteArray("[General]\nsound=banana\n") << "ignoring sound=banana" << true;
    QTest::newRow("a zoom that is no step")
        << QByteArray("[General]\nzoom=137\n") << "ignoring zoom=137" << true;
    constexpr char kGarbage[] = "\x00\x01\xff[\n=\x7f]]\x00garbage";
    QTest::newRow("binary garbage")
        << QByteArray(kGarbage, sizeof kGarbage - 1) << "cannot understand" << true;
    QTest::newRow("another program's keys only")
        << QByteArray("[Other]\nvolume=11\n") << "" << true;
    QTest::newRow("a folder in the file's place")
        << QByteArray("<folder>") << "not a file" << false;
}

// A file that cannot be read or understood leaves the defaults, with one line; the player's
// choice is written whenever the file can be written, and said in one line when it cannot; the
// game's own copy of the choice holds for the run either way.
void TstPlayerSettings::troubledFiles() {
    QFETCH(QByteArray, file);
    QFETCH(QString, readWarning);
    QFETCH(bool, writable);
    const fs::path folder = root_ / "vantry";
    if (file == "<folder>") {
        fs::create_directories(folder / "vantry.conf");
    } else {
        writeBytes(folder / "vantry.conf", file);
    }

    Store store(folder);
    QVERIFY(store.settings.soundOn());
    QCOMPARE(store.settings.zoomPercent(), 100);
    if (readWarning.isEmpty()) {
        QCOMPARE(store.warnings, QStringList());
    } else {
        QCOMPARE(store.warnings.size(), 1);
        QVERIFY2(store.warnings.first().contains(readWarning), qPrintable(store.warnings.first()));
    }

    store.warnings.clear();
    store.settings.setSoundOn(false);
    QVERIFY(!store.settings.soundOn());
    QCOMPARE(store.warnings.size(), writable ? 0 : 1);
    if (writable) {
        Store next(folder);
        QVERIFY(!next.settings.soundOn());
    }
}

// A settings folder that cannot be made (a file stands where a folder of its path should be)
// keeps the choice for the run and says so in one line at each choice.
void TstPlayerSettings::folderThatCannotBeMade() {
    writeBytes(root_ / "config", "a file, not a folder");
    Store store(root_ / "config" / "vantry");
    store.settings.setSoundOn(false);
    QVERIFY(!store.settings.soundOn());
    QCOMPARE(store.warnings.size(), 1);
    QVERIFY2(store.warnings.first().contains("cannot keep the settings"),
             qPrintable(store.warnings.first()));
}

void TstPlayerSettings::userFolder_data() {
    QTest::addColumn<QByteArray>("configHome");  // "<unset>" for no variable at all
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("folder");  // "<none>" for no folder
    QTest::newRow("XDG_CONFIG_HOME")
        << QByteArray("/x/conf") << QByteArray("/home/p") << QByteArray("/x/conf/vantry");
    QTest::newRow("unset: under HOME")
        << QByteArray("<unset>") << QByteArray("/home/p") << QByteArray("/home/p/.config/vantry");
    QTest::newRow("empty: under HOME")
        << QByteArray("") << QByteArray("/home/p") << QByteArray("/home/p/.config/vantry");
    QTest::newRow("relative: ignored")
        << QByteArray("conf") << QByteArray("/home/p") << QByteArray("/home/p/.config/vantry");
    QTest::newRow("not UTF-8") << QByteArray("/x/\xff\xfe") << QByteArray("/home/p")
                               << QByteArray("/x/\xff\xfe/vantry");
    QTest::newRow("no home either")
        << QByteArray("<unset>") << QByteArray("") << QByteArray("<none>");
}

void TstPlayerSettings::userFolder() {
    QFETCH(QByteArray, configHome);
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, folder);
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    const QByteArray savedHome = qgetenv("HOME");
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_CONFIG_HOME", savedConfig);
        qputenv("HOME", savedHome);
    });
    if (configHome == "<unset>") {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", configHome);
    }
    qputenv("HOME", home);

    const std::optional<fs::path> found = PlayerSettings::userFolder();
    if (folder == "<none>") {
        QVERIFY(!found);
    } else {
        QVERIFY(found);
        QCOMPARE(QByteArray::fromStdString(found->native()), folder);
    }
}

QTEST_GUILESS_MAIN(TstPlayerSettings)
#include "tst_playersettings.moc"
