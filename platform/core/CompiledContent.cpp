/*
 * Writes and validates binary files that replace parsing an entry's JSON. encodeFile puts a header
 * describing the source ahead of the payload; read takes the same fields in the same order and
 * yields the payload only while the source still matches, after which findDecoder picks the
 * decoder for its type. Changing that header in one function means changing the other and raising
 * kFormatVersion, or older files would be misread. The enabled flag and the loaded count are only
 * kept here: read neither checks the one nor raises the other.
 */
#include "platform/core/CompiledContent.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <map>

namespace engine::CompiledContent {

namespace {

constexpr char kMagic[4] = {'M', 'M', 'A', 'C'};
// Written in native order; a machine of the opposite order reads 0x04030201 and read refuses the
// file.
constexpr uint32_t kByteOrderMark = 0x01020304;

std::map<std::string, Decoder, std::less<>>& decoders() {
    static std::map<std::string, Decoder, std::less<>> map;
    return map;
}

bool isEnabled = true;
long long loaded = 0;

// Each step is reversible, so distinct inputs stay distinct while high bits reach the low ones.
uint64_t mix(uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

}  // namespace

uint64_t hashBytes(std::string_view bytes) {
    constexpr uint64_t k1 = 0x9e3779b97f4a7c15ull, k2 = 0xbf58476d1ce4e5b9ull;
    // The size goes into the seed because the tail is zero-padded: without it, inputs differing
    // only in trailing zero bytes within the last word could hash alike.
    uint64_t h = k1 ^ (static_cast<uint64_t>(bytes.size()) * k2);
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t w;
        std::memcpy(&w, bytes.data() + i, 8);
        h = std::rotl(h ^ (w * k2), 29) * k1;
    }
    // With 11 bytes the loop takes 8 and the last 3 fill bits 0 to 23.
    uint64_t tail = 0;
    for (size_t j = 0; i + j < bytes.size(); ++j)
        tail |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[i + j])) << (8 * j);
    h = std::rotl(h ^ (tail * k2), 29) * k1;
    return mix(h);
}

int64_t modificationTime(const std::filesystem::path& file) {
    std::error_code ec;
    auto t = std::filesystem::last_write_time(file, ec);
    if (ec) return -1;
    return static_cast<int64_t>(t.time_since_epoch().count());
}

std::string encodeFile(std::string_view type, std::string_view source, int64_t sourceTime,
                       std::string_view payload) {
    Writer w;
    w.bytes(kMagic, sizeof kMagic);
    w.u32(kByteOrderMark);
    w.u32(kFormatVersion);
    w.pod(static_cast<uint64_t>(source.size()));
    w.pod(sourceTime);
    w.pod(hashBytes(source));
    w.str(type);
    w.pod(static_cast<uint64_t>(payload.size()));
    w.bytes(payload.data(), payload.size());
    return w.data();
}

bool readFile(const std::filesystem::path& file, std::string& out) {
    int fd;
    do {
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    struct stat info {};
    // Checked on the open descriptor, so it is the file being read; a directory can open read-only
    // too and is refused here.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0;
    if (ok) {
        // The size it has now: a file that grows meanwhile is read to that size, one that
        // shrinks to its end.
        out.resize(static_cast<size_t>(info.st_size));
        size_t done = 0;
        while (done < out.size()) {
            const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                ok = false;
                break;
            }
            if (n == 0) break;
            done += static_cast<size_t>(n);
        }
        out.resize(done);
    }
    ::close(fd);
    return ok;
}

std::optional<Compiled> read(const std::filesystem::path& compiled,
                             const std::filesystem::path& source) {
    std::string data;
    if (!readFile(compiled, data)) return std::nullopt;
    try {
        Reader r(data);
        char magic[4];
        r.bytes(magic, sizeof magic);
        if (std::memcmp(magic, kMagic, sizeof magic) != 0) return std::nullopt;
        if (r.u32() != kByteOrderMark || r.u32() != kFormatVersion) return std::nullopt;
        const uint64_t sourceSize = r.pod<uint64_t>();
        const int64_t sourceTime = r.pod<int64_t>();
        const uint64_t sourceHash = r.pod<uint64_t>();
        std::error_code ec;
        const uintmax_t onDisk = std::filesystem::file_size(source, ec);
        if (ec || onDisk != sourceSize) return std::nullopt;
        if (modificationTime(source) != sourceTime) {
            // Touched since (a checkout, a copy): the same bytes still count.
            std::string bytes;
            if (!readFile(source, bytes) || hashBytes(bytes) != sourceHash) return std::nullopt;
        }
        Compiled c;
        c.type = r.str();
        const uint64_t size = r.pod<uint64_t>();
        // Must match exactly: both a cut-off payload and extra bytes after it are refused.
        if (size != r.left()) return std::nullopt;
        // A 100-byte file with a 60-byte payload gives 40. An offset, unlike a view, survives the
        // move of data below.
        c.offset = data.size() - static_cast<size_t>(size);
        c.file = std::move(data);
        return c;
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

void registerDecoder(std::string type, Decoder decoder) {
    // emplace keeps the first decoder registered for a type.
    decoders().emplace(std::move(type), std::move(decoder));
}

const Decoder* findDecoder(std::string_view type) {
    auto it = decoders().find(type);
    return it == decoders().end() ? nullptr : &it->second;
}

void setEnabled(bool enabled) { isEnabled = enabled; }
bool enabled() { return isEnabled; }
long long loadedCount() { return loaded; }
void noteLoaded() { ++loaded; }

std::filesystem::path pathFor(const std::filesystem::path& compiledDir,
                              const std::filesystem::path& relativeJson) {
    // relativeJson must be relative, as an absolute path would replace compiledDir: out and
    // a/b.json give out/a/b.bin.
    std::filesystem::path out = compiledDir / relativeJson;
    out.replace_extension(".bin");
    return out;
}

}  // namespace engine::CompiledContent
