// loadbench: LoadWave of a 50 MiB sound file against reading the same file with cat, the peak
// memory LoadWave needs against the file's size, and the refusal of a 256 MiB file of empty
// chunks against cat.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "childprocess.h"
#include "game/qtsoundui.h"
#include "messageguard.h"
#include "procstats.h"
#include "sound/sdlwaveout.h"
#include "sound/wavesound.h"
#include "stats.h"
#include "tablerow.h"
#include "wavbytes.h"

namespace {

using bench::format;

constexpr std::uint32_t kDataBytes = 50u << 20;
constexpr std::uint32_t kEmptyChunkBytes = 256u << 20;
constexpr int kRuns = 7;

// The RIFF header and a fmt chunk of 16-bit stereo at 44100 Hz, the RIFF chunk declaring
// `bodyBytes` more behind them.
QByteArray waveHead(std::uint32_t bodyBytes) {
    const QByteArray fmt = testsupport::chunk("fmt ", testsupport::formatRecord(1, 2, 44100, 16));
    return testsupport::riff(fmt, static_cast<std::uint32_t>(4 + fmt.size()) + bodyBytes, "RIFF",
                             "WAVE");
}

// Writes the head, then `bodyBytes` made of repeats of `block`.
QString writeWave(const QTemporaryDir& dir, const char* name, const QByteArray& head,
                  std::uint32_t bodyBytes, const QByteArray& block) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    file.write(head);
    for (qsizetype written = 0; written < qsizetype{bodyBytes}; written += block.size()) {
        file.write(block);
    }
    return path;
}

// About five minutes of a quiet ramp.
QString writeBigWave(const QTemporaryDir& dir) {
    QByteArray block(1 << 20, '\0');
    for (int i = 0; i < block.size(); ++i) {
        block[i] = static_cast<char>(i % 64);
    }
    return writeWave(dir, "big.wav",
                     waveHead(8 + kDataBytes) + "data" + testsupport::le32(kDataBytes), kDataBytes,
                     block);
}

// Zero bytes behind the fmt chunk: 32 million empty chunks with id 0 and size 0, no data chunk.
QString writeEmptyChunksWave(const QTemporaryDir& dir) {
    return writeWave(dir, "empty-chunks.wav", waveHead(kEmptyChunkBytes), kEmptyChunkBytes,
                     QByteArray(1 << 20, '\0'));
}

// Medians of kRuns LoadWave calls on the file and of as many cat runs, taken in turns.
struct LoadTimes {
    double loadMs = 0;
    double catMs = 0;
    double peakMib = 0;  // the most resident memory that one LoadWave added
    bool asExpected = true;
};

LoadTimes timeAgainstCat(const std::string& file,
                         const std::function<bool(sound::WaveSound&)>& load) {
    sound::SdlWaveOut device;  // only asked whether it plays the format: SDL does not start
    game::QtSoundUi ui;
    // Both read from the page cache: the file was just written, and is read once more here.
    bench::runChild({"/bin/cat", file}, 60, true);
    LoadTimes times;
    std::vector<double> loads;
    std::vector<double> cats;
    for (int run = 0; run < kRuns; ++run) {
        {
            sound::WaveSound sound(device, ui);
            bench::resetPeakResident();
            const std::int64_t before = bench::residentKib();
            const double start = bench::monotonicSeconds();
            times.asExpected = load(sound) && times.asExpected;
            loads.push_back(bench::monotonicSeconds() - start);
            times.peakMib = std::max(times.peakMib,
                                     static_cast<double>(bench::peakResidentKib() - before) / 1024);
        }  // the samples are released with the module, as PlayWave releases them in the game
        cats.push_back(bench::runChild({"/bin/cat", file}, 60, true).seconds);
    }
    times.loadMs = 1e3 * bench::median(loads);
    times.catMs = 1e3 * bench::median(cats);
    return times;
}

double fileMib(const QString& path) {
    return static_cast<double>(QFile(path).size()) / (1 << 20);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::MessageGuard messages;
    QTemporaryDir dir;

    const QString bigPath = writeBigWave(dir);
    const std::string big = QFile::encodeName(bigPath).toStdString();
    const LoadTimes load = timeAgainstCat(big, [&](sound::WaveSound& sound) {
        const bool loaded = sound.LoadWave(big);
        return messages.check("6a, LoadWave of the big file") && loaded;
    });
    bench::printRow({"6a",
                     format("LoadWave of a %.0f MiB file%s", fileMib(bigPath),
                            load.asExpected ? "" : " FAILED"),
                     format("%.1f ms", load.loadMs), format("%.1f ms cat", load.catMs),
                     format("%.2fx", load.loadMs / load.catMs), "<= 2x",
                     load.asExpected && load.loadMs <= 2 * load.catMs});
    bench::printRow({"6b", "LoadWave's added peak resident memory / file size",
                     format("%.1f MiB", load.peakMib), format("%.1f MiB file", fileMib(bigPath)),
                     format("%.2fx", load.peakMib / fileMib(bigPath)), "-", std::nullopt});

    // Refused with one message each, "Couldn't find data chunk.", after a search to the end.
    const QString emptyPath = writeEmptyChunksWave(dir);
    const std::string empty = QFile::encodeName(emptyPath).toStdString();
    const LoadTimes refusal = timeAgainstCat(empty, [&](sound::WaveSound& sound) {
        return !sound.LoadWave(empty) &&
               messages.expectOne("6c, LoadWave of the file of empty chunks",
                                  QStringLiteral("Couldn't find data chunk."));
    });
    bench::printRow({"6c",
                     format("LoadWave refusing a %.0f MiB file of empty chunks%s",
                            fileMib(emptyPath), refusal.asExpected ? "" : " NOT REFUSED"),
                     format("%.1f ms", refusal.loadMs), format("%.1f ms cat", refusal.catMs),
                     format("%.2fx", refusal.loadMs / refusal.catMs), "<= 2x",
                     refusal.asExpected && refusal.loadMs <= 2 * refusal.catMs});

    bench::printNote(format(
        "6: medians of %d; both from the page cache; cat's time runs from posix_spawn to its "
        "exit with its output on /dev/null; LoadWave runs in process with a new module each "
        "time; memory is VmHWM after LoadWave minus VmRSS before it, the peak reset first. "
        "6c's file is a fmt chunk followed by zero bytes, each 8 of them an empty chunk, and no "
        "data chunk.",
        kRuns));
    return messages.exitStatus();
}
