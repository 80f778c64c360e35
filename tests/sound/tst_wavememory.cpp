// Tests of LoadWave when memory runs out: a child process with capped memory loads a sound whose
// samples do not fit, is told "Couldn't read wave data." and goes on to play the next sound.
#include <QtTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "fakewaveout.h"
#include "game/qtsoundui.h"
#include "services/messagebox.h"
#include "sound/wavelength.h"
#include "sound/wavesound.h"
#include "wavbytes.h"

using namespace testsupport;

namespace {

// Under the longest sound LoadWave takes, so that only the memory cap refuses it.
constexpr std::uint32_t kSampleBytes = 200u << 20;
static_assert(kSampleBytes < sound::kMaxSampleBytes);
// What the capped child may map beyond what it has already: far less than the samples.
constexpr rlim_t kHeadroomBytes = 64u << 20;

// How the child ends.
enum ChildExit { Refused = 0, Loaded = 10, OtherMessages = 11, NextSoundFailed = 12, NoCap = 13 };

// The address sanitizer's runtime cannot start with a capped address space; its build caps the
// size of one allocation instead (ASAN_OPTIONS, set for this test by the build), which LoadWave
// meets on the same path.
constexpr bool kUnderAddressSanitizer =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
    __has_feature(address_sanitizer);
#else
    false;
#endif

// Caps the address space at what the process maps now plus the headroom.
bool capAddressSpace() {
    unsigned long pages = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) {
        return false;
    }
    const bool read = std::fscanf(statm, "%lu", &pages) == 1;
    std::fclose(statm);
    const rlimit cap{pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + kHeadroomBytes,
                     RLIM_INFINITY};
    return read && ::setrlimit(RLIMIT_AS, &cap) == 0;
}

// What the child does once its memory is capped: the big sound, then a small one.
ChildExit loadInCappedChild(const std::string& big, const std::string& small) {
    services::MessageRecorder messages;
    FakeWaveOut device;
    game::QtSoundUi ui;
    sound::WaveSound sound(device, ui);
    if (sound.LoadWave(big)) {
        return Loaded;
    }
    const QList<services::ShownMessage> refused = {{QStringLiteral("Couldn't read wave data."),
                                                    QStringLiteral("RIFF File Error"),
                                                    services::MessageIcon::Stop}};
    if (messages.messages() != refused || !sound.waveData().empty()) {
        return OtherMessages;
    }
    if (!sound.LoadWave(small)) {
        return NextSoundFailed;
    }
    sound.PlayWave();
    return device.played().size() == 40 && messages.messages() == refused ? Refused
                                                                          : NextSoundFailed;
}

}  // namespace

class TstWaveMemory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void samplesThatDoNotFitAreAFailedRead();

private:
    QTemporaryDir dir_;
};

void TstWaveMemory::samplesThatDoNotFitAreAFailedRead() {
    // Silence, as a sparse file: the data chunk declares and holds all its bytes.
    const QString big =
        writeFile(dir_, QStringLiteral("big.wav"),
                  riff(chunk("fmt ", formatRecord(1, 1, 44100, 8)) + "data" + le32(kSampleBytes),
                       4 + 24 + 8 + kSampleBytes, "RIFF", "WAVE"));
    QVERIFY(QFile::resize(big, QFileInfo(big).size() + kSampleBytes));
    const std::string bigPath = big.toStdString();
    const std::string smallPath =
        writeFile(dir_, QStringLiteral("small.wav"), baseWave(pattern(40))).toStdString();

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ChildExit result = NoCap;
        if (kUnderAddressSanitizer || capAddressSpace()) {
            result = loadInCappedChild(bigPath, smallPath);
        }
        ::_exit(result);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status),
             qPrintable(QStringLiteral("ended by signal %1").arg(WTERMSIG(status))));
    QCOMPARE(WEXITSTATUS(status), int{Refused});
}

QTEST_GUILESS_MAIN(TstWaveMemory)
#include "tst_wavememory.moc"
