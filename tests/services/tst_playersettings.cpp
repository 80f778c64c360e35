// Tests of the player's settings store: the defaults, the sound, the zoom and the draw speed kept
// across runs, folders of any name, the XDG rules for where it lives, files that cannot be read,
// written or understood, every kind of thing that can stand where the file should be (only a
// regular file is ever written, and nothing waits), and two copies of the game writing at once.
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "filebytes.h"
#include "foldersnapshot.h"
#include "hangwatchdog.h"
#include "scopedvariable.h"
#include "services/inifile.h"
#include "services/playersettings.h"
#include "services/viewzoom.h"
#include "specialfiles.h"

namespace fs = std::filesystem;
using services::PlayerSettings;
using testsupport::changedPaths;
using testsupport::HangWatchdog;
using testsupport::snapshot;

namespace {

// The test binary run with this option is the other copy of the game in
// twoProgramsWritingAtOnce (see main()).
constexpr char kKeepSettingsOption[] = "--keep-settings";

// A store over `folder` whose warnings are kept in `warnings`.
struct Store {
    explicit Store(const fs::path& folder)
        : settings(folder,
                   [this](const std::string& line) { warnings << QString::fromStdString(line); }) {}
    QStringList warnings;
    PlayerSettings settings;
};

// The other copy of the game in twoProgramsWritingAtOnce: waits for a line on standard input,
// then changes `key` in `folder` `count` times, to one value and back. Its key has no other
// writer, so the file holds the last value it kept until it changes the key again; it looks
// before each change and at the end, and counts each time the other copy had undone it. Prints
// "kept=<the last value kept>" and "undone=<count>"; each change it could not keep is a line on
// standard error.
int keepSettingsRepeatedly(const fs::path& folder, const std::string& key, int count) {
    bool warned = false;
    PlayerSettings settings(folder, [&warned](const std::string& line) {
        warned = true;
        std::fprintf(stderr, "%s\n", line.c_str());
    });
    const services::SettingsFile file(folder, "vantry.conf");
    std::string go;
    std::getline(std::cin, go);
    std::string kept;
    int undone = 0;
    // An undoing shows until this copy's next change; looking many times between changes gives
    // the look a fair share of the time.
    constexpr int kLooksBetweenChanges = 20;
    const auto lookAtTheFile = [&] {
        if (!kept.empty() && services::ini::generalValue(file.read().bytes, key) != kept) {
            ++undone;
        }
    };
    for (int i = 0; i < count; ++i) {
        for (int look = 0; look < kLooksBetweenChanges; ++look) {
            lookAtTheFile();
        }
        warned = false;
        std::string value;
        if (key == "sound") {
            settings.setSoundOn(i % 2 == 1);
            value = i % 2 == 1 ? "true" : "false";
        } else {
            const int step = services::kZoomSteps[1 + i % 2];
            settings.setZoomPercent(step);
            value = std::to_string(step);
        }
        if (!warned) {
            kept = value;
        }
    }
    lookAtTheFile();
    std::printf("kept=%s\nundone=%d\n", kept.c_str(), undone);
    return 0;
}

}  // namespace

class TstPlayerSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void firstRunHasTheDefaults();
    void keptAcrossRuns_data();
    void keptAcrossRuns();
    void troubledFiles_data();
    void troubledFiles();
    void settingsTargets_data();
    void settingsTargets();
    void twoStoresKeepEachOthersChoices();
    void twoProgramsWritingAtOnce();
    void userFolder_data();
    void userFolder();

private:
    // Makes what the row `target` of settingsTargets puts in the settings file's place, under
    // root_; says why not in `skipReason` when the system does not let the test make it.
    void makeTarget(const QString& target, QString& skipReason);

    std::unique_ptr<QTemporaryDir> dir_;
    fs::path root_;
    int heldLock_ = -1;  // the lock another program holds in a row of settingsTargets
};

void TstPlayerSettings::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    root_ = fs::path(QFile::encodeName(dir_->path()).toStdString());
}

void TstPlayerSettings::cleanup() {
    if (heldLock_ >= 0) {
        ::close(heldLock_);
        heldLock_ = -1;
    }
    // QTemporaryDir cannot remove a name that is not UTF-8; the file system library can.
    std::error_code error;
    fs::remove_all(root_, error);
}

void TstPlayerSettings::firstRunHasTheDefaults() {
    Store store(root_ / "vantry");
    QVERIFY(store.settings.soundOn());
    QCOMPARE(store.settings.zoomPercent(), 100);
    QCOMPARE(store.settings.drawSpeed(), rules::DrawSpeed::Normal);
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

// What one run chooses, the next run reads; the file is QSettings' INI, and nothing but the file
// is left in the folder.
void TstPlayerSettings::keptAcrossRuns() {
    QFETCH(QByteArray, folderName);
    const fs::path folder = root_ / folderName.toStdString();
    {
        Store first(folder);
        first.settings.setSoundOn(false);
        first.settings.setZoomPercent(150);
        first.settings.setDrawSpeed(rules::DrawSpeed::Fast);
        QVERIFY2(first.warnings.isEmpty(), qPrintable(first.warnings.join('\n')));
    }
    QCOMPARE(testsupport::fileBytes(folder / "vantry.conf"),
             QByteArray("[General]\nsound=false\nzoom=150\ndrawspeed=fast\n"));
    {
        Store second(folder);
        QVERIFY(!second.settings.soundOn());
        QCOMPARE(second.settings.zoomPercent(), 150);
        QCOMPARE(second.settings.drawSpeed(), rules::DrawSpeed::Fast);
        second.settings.setSoundOn(true);
        second.settings.setDrawSpeed(rules::DrawSpeed::Instant);
    }
    // Each change wrote its own key only.
    QCOMPARE(testsupport::fileBytes(folder / "vantry.conf"),
             QByteArray("[General]\nsound=true\nzoom=150\ndrawspeed=instant\n"));
    Store third(folder);
    QVERIFY(third.settings.soundOn());
    QCOMPARE(third.settings.zoomPercent(), 150);
    QCOMPARE(third.settings.drawSpeed(), rules::DrawSpeed::Instant);
    QVERIFY(third.warnings.isEmpty());
    QCOMPARE(changedPaths({}, snapshot(folder)), QStringList{"vantry.conf"});
}

void TstPlayerSettings::troubledFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("readWarning");  // a pattern for the whole line; "" for none
    QTest::addColumn<QByteArray>("written");   // the file after the sound is turned off

    QTest::newRow("nonsense value")
        << QByteArray("[General]\nsound=banana\n")
        << R"(^ignoring sound='banana' in '.*/vantry\.conf' \(true or false\); the sound is on$)"
        << QByteArray("[General]\nsound=false\n");
    QTest::newRow("a zoom that is no step")
        << QByteArray("[General]\nzoom=137\n")
        << R"(^ignoring zoom='137' in '.*/vantry\.conf' )"
           R"(\(100, 125, 150, 175, 200, 250 or 300\); the zoom is 100$)"
        << QByteArray("[General]\nzoom=137\nsound=false\n");
    QTest::newRow("a zoom that is a list") << QByteArray("[General]\nzoom=150,200\n")
                                           << R"(^ignoring zoom='150,200' in '.*/vantry\.conf' \()"
                                           << QByteArray("[General]\nzoom=150,200\nsound=false\n");
    QTest::newRow("a zoom with a sign")
        << QByteArray("[General]\nzoom=+150\n") << R"(^ignoring zoom='\+150' in )"
        << QByteArray("[General]\nzoom=+150\nsound=false\n");
    QTest::newRow("a draw speed that is none")
        << QByteArray("[General]\ndrawspeed=turbo\n")
        << R"(^ignoring drawspeed='turbo' in '.*/vantry\.conf' )"
           R"(\(normal, fast or instant\); the draw speed is normal$)"
        << QByteArray("[General]\ndrawspeed=turbo\nsound=false\n");
    QTest::newRow("a draw speed as the menu names it")
        << QByteArray("[General]\ndrawspeed=Fast\n") << R"(^ignoring drawspeed='Fast' in )"
        << QByteArray("[General]\ndrawspeed=Fast\nsound=false\n");
    QTest::newRow("a long value, cut")
        << "[General]\nsound=" + QByteArray(300, 'y') + "\n"
        << R"(^ignoring sound='y{80}…' in '.*/vantry\.conf' \(true or false\))"
        << QByteArray("[General]\nsound=false\n");
    QTest::newRow("control characters and bytes that are not UTF-8")
        << QByteArray("[General]\nzoom=1\x1b[2J\xff\xfe\x01\n")
        << R"(^ignoring zoom='1\\x1b\[2J\\xff\\xfe\\x01' in )"
        << QByteArray("[General]\nzoom=1\x1b[2J\xff\xfe\x01\nsound=false\n");
    constexpr char kGarbage[] = "\x00\x01\xff[\n=\x7f]]\x00garbage";
    QTest::newRow("binary garbage")
        << QByteArray(kGarbage, sizeof kGarbage - 1)
        << R"(^cannot understand the settings in '.*/vantry\.conf'; using the defaults$)"
        << QByteArray("[General]\nsound=false\n");
    QTest::newRow("another program's keys only")
        << QByteArray("; notes\n[Other]\nvolume=11\n") << ""
        << QByteArray("; notes\n[General]\nsound=false\n\n[Other]\nvolume=11\n");
}

// A file that holds nonsense leaves the defaults, with one line that shows the value as it is;
// the player's choice is written into it with every other line kept (a file that is not text at
// all is replaced), and the next run reads it.
void TstPlayerSettings::troubledFiles() {
    QFETCH(QByteArray, file);
    QFETCH(QString, readWarning);
    QFETCH(QByteArray, written);
    const fs::path folder = root_ / "vantry";
    testsupport::writeFileBytes(folder / "vantry.conf", file);

    Store store(folder);
    QVERIFY(store.settings.soundOn());
    QCOMPARE(store.settings.zoomPercent(), 100);
    QCOMPARE(store.settings.drawSpeed(), rules::DrawSpeed::Normal);
    if (readWarning.isEmpty()) {
        QCOMPARE(store.warnings, QStringList());
    } else {
        QCOMPARE(store.warnings.size(), 1);
        QVERIFY2(store.warnings.first().contains(QRegularExpression(readWarning)),
                 qPrintable(store.warnings.first()));
    }

    store.warnings.clear();
    store.settings.setSoundOn(false);
    QVERIFY(!store.settings.soundOn());
    QCOMPARE(store.warnings, QStringList());
    QCOMPARE(testsupport::fileBytes(folder / "vantry.conf"), written);
    Store next(folder);
    QVERIFY(!next.settings.soundOn());
}

void TstPlayerSettings::settingsTargets_data() {
    QTest::addColumn<QString>("target");        // what makeTarget() puts in the file's place
    QTest::addColumn<int>("folderMode");        // the settings folder's mode meanwhile; -1: as made
    QTest::addColumn<QString>("readWarning");   // a part of the start-up line; "" for none
    QTest::addColumn<QString>("writeWarning");  // a part of the line at a change; "" for none
    QTest::addColumn<QString>("written");       // the file the change goes to, under the root
    QTest::addColumn<int>("zoom");              // the zoom the next run reads

    const QString settings = "vantry/vantry.conf";
    const QString linked = "dotfiles/vantry.conf";
    QTest::newRow("a file") << "file" << -1 << ""
                            << "" << settings << 150;
    QTest::newRow("a link to a file") << "link to file" << -1 << ""
                                      << "" << linked << 150;
    QTest::newRow("a link to a file not made yet") << "link to nothing" << -1 << ""
                                                   << "" << linked << 100;
    QTest::newRow("a lock full of garbage") << "garbage lock" << -1 << ""
                                            << "" << settings << 150;

    const QString device = "a device, not a file";
    QTest::newRow("a link to a device") << "link to device" << -1 << device << device << "" << 100;
    QTest::newRow("a FIFO") << "fifo" << -1 << "a FIFO, not a file"
                            << "a FIFO, not a file"
                            << "" << 100;
    QTest::newRow("a folder") << "folder" << -1 << "a folder, not a file"
                              << "a folder, not a file"
                              << "" << 100;
    QTest::newRow("a socket") << "socket" << -1 << "a socket, not a file"
                              << "a socket, not a file"
                              << "" << 100;
    const QString loop = std::strerror(ELOOP);
    QTest::newRow("a link to itself") << "link loop" << -1 << loop << loop << "" << 100;
    const QString tooLarge = "larger than 64 KB";
    QTest::newRow("a 1 GB file") << "1 GB" << -1 << tooLarge << tooLarge << "" << 100;
    QTest::newRow("a file in the folder's place")
        << "file as folder" << -1 << QString(std::strerror(ENOTDIR)) << "/vantry': "
        << "" << 100;
    QTest::newRow("a folder in the lock's place") << "folder as lock" << -1 << ""
                                                  << R"(vantry.conf.lock': a folder, not a file)"
                                                  << "" << 150;
    QTest::newRow("a lock another program holds") << "held lock" << -1 << ""
                                                  << R"(vantry.conf.lock': held by another program)"
                                                  << "" << 150;
    const QString denied = std::strerror(EACCES);
    QTest::newRow("a folder of mode 000") << "file" << 0000 << denied << denied << "" << 150;
    QTest::newRow("a folder of mode 600") << "file" << 0600 << denied << denied << "" << 150;
}

void TstPlayerSettings::makeTarget(const QString& target, QString& skipReason) {
    const fs::path folder = root_ / "vantry";
    const fs::path file = folder / "vantry.conf";
    const QByteArray zoom150("[General]\nzoom=150\n");
    fs::create_directories(root_ / "dotfiles");
    if (target == "file as folder") {
        testsupport::writeFileBytes(folder, "a file");
        return;
    }
    fs::create_directories(folder);
    if (target == "file" || target == "garbage lock" || target == "folder as lock" ||
        target == "held lock") {
        testsupport::writeFileBytes(file, zoom150);
    }
    if (target == "garbage lock") {
        QByteArray garbage(100, '\0');
        for (char& byte : garbage) {
            byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
        }
        testsupport::writeFileBytes(folder / "vantry.conf.lock", garbage);
    } else if (target == "folder as lock") {
        fs::create_directory(folder / "vantry.conf.lock");
    } else if (target == "held lock") {
        // flock() locks belong to an open file, so this one conflicts with the store's own.
        heldLock_ = ::open((folder / "vantry.conf.lock").c_str(), O_RDONLY | O_CREAT, 0666);
        QVERIFY(heldLock_ >= 0);
        QCOMPARE(::flock(heldLock_, LOCK_EX | LOCK_NB), 0);
    } else if (target == "link to file" || target == "link to nothing") {
        if (target == "link to file") {
            testsupport::writeFileBytes(root_ / "dotfiles" / "vantry.conf", zoom150);
        }
        fs::create_symlink("../dotfiles/vantry.conf", file);
    } else if (target == "link to device") {
        skipReason = testsupport::makeZeroDevice(root_ / "zero");
        if (!skipReason.isEmpty()) {
            return;
        }
        fs::create_symlink(root_ / "zero", file);
    } else if (target == "fifo") {
        QCOMPARE(::mkfifo(file.c_str(), 0666), 0);
    } else if (target == "folder") {
        fs::create_directory(file);
    } else if (target == "socket") {
        QCOMPARE(testsupport::makeSocket(file), QString());
    } else if (target == "link loop") {
        fs::create_symlink("vantry.conf", file);
    } else if (target == "1 GB") {
        testsupport::writeFileBytes(file, "");
        fs::resize_file(file, std::uintmax_t(1) << 30);  // sparse: no disk taken
    }
}

// Whatever stands where the settings file should be, the start-up read and a change each return
// (a watchdog fails the test if one blocks), say one line when they cannot do their part, and
// touch nothing but the regular file the change goes to: a device, FIFO, socket or folder is left
// as it was, no new file is left behind, and the next run reads what was kept.
void TstPlayerSettings::settingsTargets() {
    QFETCH(QString, target);
    QFETCH(int, folderMode);
    QFETCH(QString, readWarning);
    QFETCH(QString, writeWarning);
    QFETCH(QString, written);
    QFETCH(int, zoom);
    if (folderMode >= 0 && ::geteuid() == 0) {
        QSKIP("root reads and writes in a folder whatever its mode");
    }
    QString skipReason;
    makeTarget(target, skipReason);
    if (QTest::currentTestFailed()) {
        return;
    }
    if (!skipReason.isEmpty()) {
        QSKIP(qPrintable(skipReason));
    }
    const fs::path folder = root_ / "vantry";
    const auto before = snapshot(root_);
    const fs::perms mode = fs::status(folder).permissions();
    const auto restoreMode = [&] { fs::permissions(folder, mode); };
    auto restoreModeOnFailure = qScopeGuard(restoreMode);
    if (folderMode >= 0) {
        fs::permissions(folder, static_cast<fs::perms>(folderMode));
    }

    QStringList readLines;
    QStringList writeLines;
    {
        const HangWatchdog watchdog(QString("a store over \"%1\"").arg(target));
        Store store(folder);
        readLines = store.warnings;
        store.warnings.clear();
        store.settings.setSoundOn(false);
        writeLines = store.warnings;
        QVERIFY(!store.settings.soundOn());  // the choice holds for the run either way
    }
    restoreModeOnFailure.dismiss();
    restoreMode();

    const auto lineMatches = [](const QStringList& lines, const QString& part) {
        return part.isEmpty() ? lines.isEmpty() : lines.size() == 1 && lines[0].contains(part);
    };
    QVERIFY2(lineMatches(readLines, readWarning), qPrintable(readLines.join('\n')));
    QVERIFY2(lineMatches(writeLines, writeWarning), qPrintable(writeLines.join('\n')));

    // The lock is the store's own, gone once a change is written.
    QStringList allowed;
    if (!written.isEmpty()) {
        allowed << written << "vantry/vantry.conf.lock";
    }
    const QStringList changed = changedPaths(before, snapshot(root_));
    for (const QString& path : changed) {
        QVERIFY2(allowed.contains(path), qPrintable(path + " changed"));
    }
    if (!written.isEmpty()) {
        QVERIFY(changed.contains(written));
        QVERIFY(fs::is_regular_file(root_ / written.toStdString()));
        QVERIFY(!fs::exists(folder / "vantry.conf.lock"));
    }

    Store next(folder);
    QCOMPARE(next.settings.soundOn(), written.isEmpty());
    QCOMPARE(next.settings.zoomPercent(), zoom);
}

// Two copies of the game that each read the file before the other wrote: each change writes its
// own key into what the file holds then, so neither undoes the other.
void TstPlayerSettings::twoStoresKeepEachOthersChoices() {
    const fs::path folder = root_ / "vantry";
    Store first(folder);
    Store second(folder);
    first.settings.setSoundOn(false);
    second.settings.setZoomPercent(150);
    Store next(folder);
    QVERIFY(!next.settings.soundOn());
    QCOMPARE(next.settings.zoomPercent(), 150);
    QCOMPARE(first.warnings + second.warnings + next.warnings, QStringList());
}

// Two processes change their own key a hundred times each, at the same time: neither ever undoes
// the other's last change, the file stays a valid settings file holding each one's last kept
// value, and nothing else is left in the folder.
void TstPlayerSettings::twoProgramsWritingAtOnce() {
    const fs::path folder = root_ / "vantry";
    const QString folderArgument = QFile::decodeName(QByteArray::fromStdString(folder.native()));
    const QStringList keys = {"sound", "zoom"};
    std::array<QProcess, 2> writers;
    for (int i = 0; i < 2; ++i) {
        writers[i].start(QCoreApplication::applicationFilePath(),
                         {kKeepSettingsOption, folderArgument, keys[i], "100"});
        QVERIFY2(writers[i].waitForStarted(), qPrintable(writers[i].errorString()));
    }
    for (QProcess& writer : writers) {  // at once: a QProcess writes only while waited on
        writer.write("go\n");
        QVERIFY(writer.waitForBytesWritten());
    }
    QStringList kept;
    for (int i = 0; i < 2; ++i) {
        QProcess& writer = writers[i];
        QVERIFY2(writer.waitForFinished(100'000), "a writer still runs after 100 s");
        QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer.exitCode(), 0);
        // A change may find the other copy's lock held all the while it tries; nothing else
        // may stop it.
        const QString errors = QString::fromLocal8Bit(writer.readAllStandardError()).trimmed();
        for (const QString& line : errors.split('\n', Qt::SkipEmptyParts)) {
            QVERIFY2(line.endsWith("vantry.conf.lock': held by another program"), qPrintable(line));
        }
        qInfo("%s: %lld of 100 changes found the lock held", qPrintable(keys[i]),
              errors.isEmpty() ? 0LL : static_cast<long long>(errors.count('\n') + 1));
        // "kept=<value>\nundone=<count>"
        const QStringList report = QString::fromLatin1(writer.readAllStandardOutput()).split('\n');
        QVERIFY(report.size() >= 2);
        QVERIFY2(report[0] != "kept=", "not a single change was kept");
        QCOMPARE(report[1], QString("undone=0"));
        kept << report[0].mid(5);
    }

    const QByteArray bytes = testsupport::fileBytes(folder / "vantry.conf");
    QVERIFY(services::ini::isText(bytes.toStdString()));
    for (int i = 0; i < 2; ++i) {
        const auto value = services::ini::generalValue(bytes.toStdString(), keys[i].toStdString());
        QVERIFY2(value, qPrintable(keys[i] + " is missing from:\n" + bytes));
        QCOMPARE(QString::fromStdString(*value), kept[i]);
    }
    Store next(folder);
    QCOMPARE(next.warnings, QStringList());
    QCOMPARE(changedPaths({}, snapshot(folder)), QStringList{"vantry.conf"});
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
    const testsupport::ScopedVariable config(
        "XDG_CONFIG_HOME", configHome == "<unset>" ? std::nullopt : std::optional(configHome));
    const testsupport::ScopedVariable homeVariable("HOME", home);

    const std::optional<fs::path> found = PlayerSettings::userFolder();
    if (folder == "<none>") {
        QVERIFY(!found);
    } else {
        QVERIFY(found);
        QCOMPARE(QByteArray::fromStdString(found->native()), folder);
    }
}

// The tests, or with kKeepSettingsOption FOLDER KEY COUNT the other copy of the game that
// twoProgramsWritingAtOnce starts.
int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], kKeepSettingsOption) == 0) {
        return keepSettingsRepeatedly(argv[2], argv[3], std::atoi(argv[4]));
    }
    QCoreApplication app(argc, argv);
    TstPlayerSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_playersettings.moc"
