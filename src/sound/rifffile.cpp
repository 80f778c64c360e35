// RiffFile: one bounded cursor over the bytes; every size is compared against what is left.
#include "sound/rifffile.h"

#include <algorithm>
#include <cstring>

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

// A four-character code as one number, so that the search compares an id in one step.
std::uint32_t codeOf(const void* characters) {
    std::uint32_t code = 0;
    std::memcpy(&code, characters, sizeof code);
    return code;
}

FourCC toFourCC(const std::uint8_t* bytes) {
    return {static_cast<char>(bytes[0]), static_cast<char>(bytes[1]), static_cast<char>(bytes[2]),
            static_cast<char>(bytes[3])};
}

// Passes, from `at`, every chunk whose id is not `wantedId` and whose header lies whole in `bytes`,
// which hold the file from offset `first` up to the end of the search: the offset of the first
// chunk not passed. A file may hold a header every 8 bytes; here each costs a few instructions,
// and the checks of the search as a whole are done once per block.
std::uint64_t passOtherChunks(std::span<const std::uint8_t> bytes, std::uint64_t first,
                              std::uint64_t at, std::uint32_t wantedId) {
    if (bytes.size() < kHeaderBytes) {
        return at;
    }
    const std::uint64_t lastHeader = first + (bytes.size() - kHeaderBytes);
    while (at <= lastHeader) {
        const std::uint8_t* head = bytes.data() + (at - first);
        if (codeOf(head) == wantedId) {
            break;
        }
        const std::uint32_t size = littleEndian32(&head[4]);
        if (size == 0) {
            // Its next header's offset is known without waiting for the size to be read, so runs
            // of empty chunks (a file of zero bytes is one) pass at the speed of the memory.
            at += kHeaderBytes;
            continue;
        }
        at += kHeaderBytes + size + (size & 1u);
    }
    return at;
}

}  // namespace

RiffFile::~RiffFile() {
    close();
}

bool RiffFile::open(const std::string& path) {
    close();
    if (!file_.open(path)) {
        return false;
    }
    start(file_);
    return true;
}

void RiffFile::open(std::span<const std::uint8_t> bytes) {
    close();
    memory_ = MemoryBytes(bytes);
    start(memory_);
}

void RiffFile::start(ByteSource& source) {
    source_ = &source;
    fileSize_ = std::min(source.size(), kMaxFileBytes);
    pos_ = 0;
    readEnd_ = 0;
}

RiffResult RiffFile::descend(ChunkInfo& chunk, const ChunkInfo* parent, Find find) {
    if (source_ == nullptr) {
        return RiffResult::ChunkNotFound;
    }
    std::uint64_t end = fileSize_;
    if (parent != nullptr) {
        end = std::min(end, std::uint64_t{parent->dwDataOffset} + parent->cksize);
    }
    const std::uint32_t wantedId = codeOf(find == Find::Chunk ? chunk.ckid.data() : "RIFF");
    const std::uint32_t wantedForm = codeOf(chunk.fccType.data());
    // Each step moves forward by at least one chunk header, so the search ends; it stops as soon
    // as a whole header no longer fits before the end.
    for (std::uint64_t at = pos_; at <= end && end - at >= kHeaderBytes;) {
        const std::uint64_t dataOffset = at + kHeaderBytes;
        const bool hasFormType = end - dataOffset >= kFormTypeBytes;
        const std::span<const std::uint8_t> ahead =
            source_->bytesFrom(at, kHeaderBytes + (hasFormType ? kFormTypeBytes : 0));
        if (ahead.empty()) {
            return RiffResult::ChunkNotFound;
        }
        const std::uint8_t* head = ahead.data();
        const std::uint32_t size = littleEndian32(&head[4]);
        if (codeOf(head) == wantedId &&
            (find == Find::Chunk || (hasFormType && codeOf(&head[kHeaderBytes]) == wantedForm))) {
            chunk.ckid = toFourCC(head);
            chunk.cksize = size;
            chunk.dwDataOffset = static_cast<std::uint32_t>(dataOffset);
            chunk.dwFlags = 0;
            pos_ = dataOffset + (find == Find::Riff ? kFormTypeBytes : 0);
            readEnd_ = std::min(dataOffset + size, end);
            return RiffResult::Ok;
        }
        const std::uint64_t next = dataOffset + size + (size & 1u);  // odd chunks are padded
        at = passOtherChunks(ahead.first(std::min<std::uint64_t>(ahead.size(), end - at)), at, next,
                             wantedId);
    }
    return RiffResult::ChunkNotFound;
}

std::int64_t RiffFile::read(std::span<std::uint8_t> dest) {
    if (source_ == nullptr) {
        return -1;
    }
    const std::int64_t got =
        source_->read(pos_, dest.first(std::min<std::uint64_t>(dest.size(), readable())));
    if (got > 0) {
        pos_ += static_cast<std::uint64_t>(got);
    }
    return got;
}

RiffResult RiffFile::ascend(const ChunkInfo& chunk) {
    if (source_ == nullptr || chunk.dwDataOffset < kHeaderBytes || chunk.dwDataOffset > fileSize_) {
        return RiffResult::CannotSeek;
    }
    const std::uint64_t end =
        std::uint64_t{chunk.dwDataOffset} + chunk.cksize + (chunk.cksize & 1u);
    pos_ = std::min(end, fileSize_);
    readEnd_ = pos_;  // nothing is read between chunks
    return RiffResult::Ok;
}

void RiffFile::close() {
    file_.close();
    memory_ = MemoryBytes();
    source_ = nullptr;
    fileSize_ = 0;
    pos_ = 0;
    readEnd_ = 0;
}

}  // namespace sound
