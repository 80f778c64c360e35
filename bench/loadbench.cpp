// loadbench: LoadWave of a 50 MiB sound file against reading the same file with cat, and the
// peak memory LoadWave needs against the file's size.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "childprocess.h"
#include "controls/messagebox.h"
#include "game/qtsoundui.h"
#include "procstats.h"
#include "sound/sdlwaveout.h"
#include "sound/wavesound.h"
#include "stats.h"
#include "tablerow.h"

namespace {

using bench::format;

constexpr std::uint32_t kDataBytes = 50u << 20;
constexpr int kRuns = 7;

QByteArray le32(std::uint32_t v) {
    return QByteArray(reinterpret_cast<const char*>(&v), 4);
}

QByteArray le16(std::uint16_t v) {
    return QByteArray(reinterpret_cast<const char*>(&v), 2);
}

// 16-bit stereo at 44100 Hz, about five minutes of a quiet ramp.
QString writeBigWave(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("big.wav"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    const QByteArray fmt = le16(1) + le16(2) + le32(44100) + le32(44100 * 4) + le16(4) + le16(16);
    file.write("RIFF" + le32(4 + 8 + 16 + 8 + kDataBytes) + "WAVEfmt " + le32(16) + fmt + "data" +
               le32(kDataBytes));
    QByteArray block(1 << 20, '\0');
    for (int i = 0; i < block.size(); ++i) {
        block[i] = static_cast<char>(i % 64);
    }
    for (qsizetype written = 0; written < qsizetype{kDataBytes}; written += block.size()) {
        file.write(block);
    }
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    controls::MessageRecorder messages;
    QTemporaryDir dir;
    const QString path = writeBigWave(dir);
    const std::string file = QFile::encodeName(path).toStdString();
    const double fileMib = static_cast<double>(QFile(path).size()) / (1 << 20);
    sound::SdlWaveOut device;  // only asked whether it plays the format: SDL does not start
    game::QtSoundUi ui;

    // Both read from the page cache: the file was just written, and is read once more here.
    bench::runChild({"/bin/cat", file}, 60, true);
    std::vector<double> loads;
    std::vector<double> cats;
    double peakMib = 0;
    bool loaded = true;
    for (int run = 0; run < kRuns; ++run) {
        {
            sound::WaveSound sound(device, ui);
            bench::resetPeakResident();
            const std::int64_t before = bench::residentKib();
            const double start = bench::monotonicSeconds();
            loaded = loaded && sound.LoadWave(file);
            loads.push_back(bench::monotonicSeconds() - start);
            peakMib =
                std::max(peakMib, static_cast<double>(bench::peakResidentKib() - before) / 1024);
        }  // the samples are released with the module, as PlayWave releases them in the game
        cats.push_back(bench::runChild({"/bin/cat", file}, 60, true).seconds);
    }

    const double loadMs = 1e3 * bench::median(loads);
    const double catMs = 1e3 * bench::median(cats);
    bench::printRow({"6a",
                     format("LoadWave of a %.0f MiB file%s", fileMib, loaded ? "" : " FAILED"),
                     format("%.1f ms", loadMs), format("%.1f ms cat", catMs),
                     format("%.2fx", loadMs / catMs), "<= 2x", loaded && loadMs <= 2 * catMs});
    bench::printRow({"6b", "LoadWave's added peak resident memory / file size",
                     format("%.1f MiB", peakMib), format("%.1f MiB file", fileMib),
                     format("%.2fx", peakMib / fileMib), "-", std::nullopt});
    bench::printNote(format(
        "6: medians of %d; both from the page cache; cat's time runs from posix_spawn to its "
        "exit with its output on /dev/null; LoadWave runs in process with a new module each "
        "time; memory is VmHWM after LoadWave minus VmRSS before it, the peak reset first. "
        "Message boxes: %lld.",
        kRuns, static_cast<long long>(messages.messages().size())));
    return 0;
}
