// RiffFile: one bounded cursor over the file; every size is compared against what is left.
#include "sound/rifffile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace sound {

namespace {

// RIFF offsets and sizes are 32-bit: a larger file is read as its first 4 GiB, so that every
// offset fits the chunk records.
constexpr std::uint64_t kMaxFileBytes = 0xFFFFFFFFu;
constexpr std::uint64_t kHeaderBytes = 8;  // chunk id and size
constexpr std::uint64_t kFormTypeBytes = 4;

std::uint32_t littleEndian32(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

FourCC toFourCC(const std::uint8_t* bytes) {
    return {static_cast<char>(bytes[0]), static_cast<char>(bytes[1]), static_cast<char>(bytes[2]),
            static_cast<char>(bytes[3])};
}

}  // namespace

RiffFile::~RiffFile() {
    close();
}

bool RiffFile::open(const std::string& path) {
    close();
    // O_NONBLOCK: opening a named pipe must not wait for a writer; the type is checked next.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    fileSize_ = std::min(static_cast<std::uint64_t>(info.st_size), kMaxFileBytes);
    pos_ = 0;
    readEnd_ = 0;
    return true;
}

RiffResult RiffFile::descend(ChunkInfo& chunk, const ChunkInfo* parent, Find find) {
    if (fd_ < 0) {
        return RiffResult::ChunkNotFound;
    }
    std::uint64_t end = fileSize_;
    if (parent != nullptr) {
        end = std::min(end, std::uint64_t{parent->dwDataOffset} + parent->cksize);
    }
    // Each step moves forward by at least one chunk header, so the search ends; it stops as soon
    // as a whole header no longer fits before the end.
    for (std::uint64_t at = pos_; at <= end && end - at >= kHeaderBytes;) {
        const std::uint64_t dataOffset = at + kHeaderBytes;
        const bool hasFormType = end - dataOffset >= kFormTypeBytes;
        std::array<std::uint8_t, kHeaderBytes + kFormTypeBytes> head{};
        const std::span<std::uint8_t> wanted =
            std::span(head).first(hasFormType ? head.size() : kHeaderBytes);
        if (readAt(at, wanted) != static_cast<std::int64_t>(wanted.size())) {
            return RiffResult::ChunkNotFound;
        }
        const FourCC id = toFourCC(&head[0]);
        const std::uint32_t size = littleEndian32(&head[4]);
        const bool found = find == Find::Chunk ? id == chunk.ckid
                                               : id == fourCC("RIFF") && hasFormType &&
                                                     toFourCC(&head[kHeaderBytes]) == chunk.fccType;
        if (found) {
            chunk.ckid = id;
            chunk.cksize = size;
            chunk.dwDataOffset = static_cast<std::uint32_t>(dataOffset);
            chunk.dwFlags = 0;
            pos_ = dataOffset + (find == Find::Riff ? kFormTypeBytes : 0);
            readEnd_ = std::min(dataOffset + size, end);
            return RiffResult::Ok;
        }
        at = dataOffset + size + (size & 1u);  // odd chunks are followed by a pad byte
    }
    return RiffResult::ChunkNotFound;
}

std::int64_t RiffFile::read(std::span<std::uint8_t> dest) {
    const std::int64_t got =
        readAt(pos_, dest.first(std::min<std::uint64_t>(dest.size(), readable())));
    if (got > 0) {
        pos_ += static_cast<std::uint64_t>(got);
    }
    return got;
}

RiffResult RiffFile::ascend(const ChunkInfo& chunk) {
    if (fd_ < 0 || chunk.dwDataOffset < kHeaderBytes || chunk.dwDataOffset > fileSize_) {
        return RiffResult::CannotSeek;
    }
    const std::uint64_t end =
        std::uint64_t{chunk.dwDataOffset} + chunk.cksize + (chunk.cksize & 1u);
    pos_ = std::min(end, fileSize_);
    readEnd_ = pos_;  // nothing is read between chunks
    return RiffResult::Ok;
}

void RiffFile::close() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    fd_ = -1;
    fileSize_ = 0;
    pos_ = 0;
    readEnd_ = 0;
}

std::int64_t RiffFile::readAt(std::uint64_t offset, std::span<std::uint8_t> dest) const {
    std::size_t done = 0;
    while (done < dest.size()) {
        const ssize_t got =
            ::pread(fd_, dest.data() + done, dest.size() - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0 && done == 0) {
            return -1;
        }
        if (got <= 0) {
            break;  // the file ended early, or failed after some bytes: keep what was read
        }
        done += static_cast<std::size_t>(got);
    }
    return static_cast<std::int64_t>(done);
}

}  // namespace sound
