// Building wave files byte by byte for the tests and benchmarks: chunks, format records and whole
// files.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>

namespace testsupport {

QByteArray le16(std::uint16_t value);
QByteArray le32(std::uint32_t value);

// A chunk: the id, the declared size (the body's size unless given), the body and, for an odd
// body, the pad byte unless `pad` is false.
QByteArray chunk(const char* id, const QByteArray& body, bool pad = true);
QByteArray chunk(const char* id, const QByteArray& body, std::uint32_t declaredSize, bool pad);

// The 16 bytes of a format record. A block align of -1 is the matching channels x bits / 8.
QByteArray formatRecord(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate,
                        std::uint16_t bits, int blockAlign = -1);

// "RIFF", the size of what follows (unless given), the form type, then `chunks`.
QByteArray riff(const QByteArray& chunks, const char* formType = "WAVE");
QByteArray riff(const QByteArray& chunks, std::uint32_t declaredSize, const char* id,
                const char* formType);

// The plain file: 1 channel, 8000 Hz, 8 bits, then `samples` as the data chunk.
QByteArray baseWave(const QByteArray& samples);
// `count` bytes of a pattern that no silence trims away: 1, 2, ..., 255, 1, 2, ...
QByteArray pattern(int count);

// Writes `bytes` as the file `name` in `directory` and returns its path.
QString writeFile(const QTemporaryDir& directory, const QString& name, const QByteArray& bytes);

}  // namespace testsupport
