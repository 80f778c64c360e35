// Tests of PlaybackHandoff: a request played from the next buffer, silence on request, the heard
// moment told for its own request only, and requests never mixed up while they are being made.
#include <QtTest>

#include <thread>

#include "sound/playbackhandoff.h"
#include "wavbytes.h"

using namespace std::chrono_literals;
using sound::PlaybackHandoff;

namespace {

constexpr std::uint8_t kSilence = 0x80;

// At 1000 frames a second of one byte each: a byte lasts a millisecond.
PlaybackHandoff::Sound soundOf(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size()), 1, 1000};
}

PlaybackHandoff::Clock::time_point at(std::chrono::milliseconds time) {
    return PlaybackHandoff::Clock::time_point(time);
}

// One buffer of `bytes`, filled at `time`; `known` is whether the fill made a heard moment known.
QByteArray fillAt(PlaybackHandoff& handoff, int bytes, std::chrono::milliseconds time,
                  bool* known = nullptr) {
    QByteArray out(bytes, '\0');
    const bool madeKnown = handoff.fill(reinterpret_cast<std::uint8_t*>(out.data()),
                                        static_cast<std::size_t>(bytes), kSilence, at(time));
    if (known != nullptr) {
        *known = madeKnown;
    }
    return out;
}

QByteArray silence(int bytes) {
    return QByteArray(bytes, static_cast<char>(kSilence));
}

}  // namespace

class TstPlaybackHandoff : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void playsTheRequestFromTheNextBuffer();
    void silenceRequestedStopsTheSound();
    void heardMomentIsTheRequestsOwn();
    void requestsMadeMeanwhileAreNeverMixed();
};

// Nothing plays before a request; a request plays from the next buffer on, then silence, and the
// buffer that hands over its last byte tells when it will have been heard, once.
void TstPlaybackHandoff::playsTheRequestFromTheNextBuffer() {
    PlaybackHandoff handoff;
    QCOMPARE(fillAt(handoff, 64, 0ms), silence(64));
    const QByteArray samples = testsupport::pattern(100);
    const std::uint32_t number = handoff.request(soundOf(samples));
    QVERIFY(!handoff.heardAt(number));

    bool known = true;
    QCOMPARE(fillAt(handoff, 64, 10ms, &known), samples.left(64));
    QVERIFY(!known);
    QVERIFY(!handoff.heardAt(number));
    QCOMPARE(fillAt(handoff, 64, 74ms, &known), samples.mid(64) + silence(28));
    QVERIFY(known);
    // The last 36 bytes last 36 ms from the buffer that handed them over.
    QCOMPARE(handoff.heardAt(number), std::optional(at(110ms)));
    QCOMPARE(fillAt(handoff, 64, 138ms, &known), silence(64));
    QVERIFY(!known);
    QCOMPARE(handoff.heardAt(number), std::optional(at(110ms)));
}

// Silence asked for in the middle of a sound: the next buffer is silent, the sound is never told
// heard, and a later request plays from its start.
void TstPlaybackHandoff::silenceRequestedStopsTheSound() {
    PlaybackHandoff handoff;
    const QByteArray first = testsupport::pattern(200);
    const std::uint32_t stopped = handoff.request(soundOf(first));
    QCOMPARE(fillAt(handoff, 64, 0ms), first.left(64));
    handoff.request({});
    for (int i = 1; i <= 5; ++i) {
        QCOMPARE(fillAt(handoff, 64, i * 64ms), silence(64));
    }
    QVERIFY(!handoff.heardAt(stopped));
    const QByteArray second(32, '\x07');
    handoff.request(soundOf(second));
    QCOMPARE(fillAt(handoff, 64, 400ms), second + silence(32));
}

// A heard moment answers for the request it was told for, not for a later one still playing.
void TstPlaybackHandoff::heardMomentIsTheRequestsOwn() {
    PlaybackHandoff handoff;
    const QByteArray bytes = testsupport::pattern(10);
    const std::uint32_t first = handoff.request(soundOf(bytes));
    fillAt(handoff, 64, 0ms);
    QCOMPARE(handoff.heardAt(first), std::optional(at(10ms)));
    const QByteArray longer = testsupport::pattern(1000);
    const std::uint32_t second = handoff.request(soundOf(longer));
    QVERIFY(second != first);
    QVERIFY(!handoff.heardAt(second));
    fillAt(handoff, 64, 100ms);
    QVERIFY(!handoff.heardAt(second));
}

// One thread makes requests as fast as it can while another fills buffers: every buffer starts
// with one whole sound as it was requested, or is silent, never one sound's samples with another's
// length. The four sounds lie side by side in one array, each of its own byte and length, so that
// samples read with the wrong length show as a run of the wrong length.
void TstPlaybackHandoff::requestsMadeMeanwhileAreNeverMixed() {
    constexpr int kSounds = 4;
    QByteArray all;
    int offsets[kSounds + 1] = {};
    for (int i = 0; i < kSounds; ++i) {
        all += QByteArray(100 * (i + 1), static_cast<char>(i + 1));
        offsets[i + 1] = static_cast<int>(all.size());
    }
    PlaybackHandoff handoff;
    std::atomic<bool> done = false;
    std::jthread requester([&] {
        for (int i = 0; !done; i = (i + 1) % kSounds) {
            handoff.request({});  // silence between the sounds
            handoff.request({reinterpret_cast<const std::uint8_t*>(all.constData()) + offsets[i],
                             static_cast<std::size_t>(offsets[i + 1] - offsets[i]), 1, 1000});
        }
    });
    int sounds = 0;
    for (int call = 0; call < 200000; ++call) {
        const QByteArray out = fillAt(handoff, 1024, call * 1ms);
        const char first = out.at(0);
        if (first == static_cast<char>(kSilence)) {
            QCOMPARE(out.count(first), out.size());
            continue;
        }
        QVERIFY2(first >= 1 && first <= kSounds, qPrintable(QString::number(first)));
        const int length = 100 * first;
        QCOMPARE(out.left(length), QByteArray(length, first));
        QCOMPARE(out.mid(length), silence(static_cast<int>(out.size()) - length));
        ++sounds;
    }
    done = true;
    QVERIFY(sounds > 0);
}

QTEST_APPLESS_MAIN(TstPlaybackHandoff)
#include "tst_playbackhandoff.moc"
