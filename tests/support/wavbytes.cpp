// Building wave files byte by byte.
#include "wavbytes.h"

#include <QDir>
#include <QFile>

namespace testsupport {

// Builds wave files from the inside out: little-endian numbers make up format records and chunk
// headers, chunks are joined, and riff() puts the file header in front. The short forms of chunk()
// and riff() work out the size and pass it to the long forms, which write whatever size they are
// told, so a test can also make a file whose sizes are wrong.
QByteArray le16(std::uint16_t value) {
    return QByteArray(1, static_cast<char>(value & 0xFF)) +
           QByteArray(1, static_cast<char>(value >> 8));
}

QByteArray le32(std::uint32_t value) {
    // The low half goes first: 8000 is 0x1F40 and becomes the bytes 40 1F 00 00.
    return le16(static_cast<std::uint16_t>(value & 0xFFFF)) +
           le16(static_cast<std::uint16_t>(value >> 16));
}

QByteArray chunk(const char* id, const QByteArray& body, bool pad) {
    return chunk(id, body, static_cast<std::uint32_t>(body.size()), pad);
}

QByteArray chunk(const char* id, const QByteArray& body, std::uint32_t declaredSize, bool pad) {
    QByteArray bytes = QByteArray(id, 4) + le32(declaredSize) + body;
    // The pad byte is not part of the declared size: a body of 3 bytes declares 3 but takes up 4.
    if (pad && body.size() % 2 == 1) {
        bytes += '\0';
    }
    return bytes;
}

QByteArray formatRecord(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate,
                        std::uint16_t bits, int blockAlign) {
    const auto align =
        static_cast<std::uint16_t>(blockAlign >= 0 ? blockAlign : channels * bits / 8);
    return le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits);
}

QByteArray riff(const QByteArray& chunks, const char* formType) {
    // The 4 is the form type, which the size covers: one 8-bit sample makes chunks of 24 and 10
    // bytes with its pad, so 38 is declared.
    return riff(chunks, static_cast<std::uint32_t>(4 + chunks.size()), "RIFF", formType);
}

QByteArray riff(const QByteArray& chunks, std::uint32_t declaredSize, const char* id,
                const char* formType) {
    return QByteArray(id, 4) + le32(declaredSize) + QByteArray(formType, 4) + chunks;
}

QByteArray baseWave(const QByteArray& samples) {
    return riff(chunk("fmt ", formatRecord(1, 1, 8000, 8)) + chunk("data", samples));
}

QByteArray pattern(int count) {
    QByteArray bytes(count, '\0');
    for (int i = 0; i < count; ++i) {
        // The value runs from 1 to 255 and is never 0: i = 254 gives 255 and i = 255 gives 1
        // again.
        bytes[i] = static_cast<char>(1 + i % 255);
    }
    return bytes;
}

QString writeFile(const QTemporaryDir& directory, const QString& name, const QByteArray& bytes) {
    const QString path = QDir(directory.path()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write the test file %s", qPrintable(path));
    }
    return path;
}

}  // namespace testsupport
