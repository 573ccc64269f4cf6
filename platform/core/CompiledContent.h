#pragma once
// Compiled content: a compact binary form of a content entry, written at build time from its
// JSON file (tools/content-compile), so that a start does not parse large JSON. The JSON stays
// the source: a compiled file records the size and hash of the JSON it was made from, and the
// resource cache uses it only while the entry's JSON is byte for byte that one; otherwise, or
// when the compiled file is missing or damaged, the entry loads from its JSON as before.
//
// Layout of a compiled file: magic "MMAC", format version, the source's size, modification time
// and hash, the content type, then the type's own payload (written and read by the type's
// codec).
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class AssetLoadContext;

namespace CompiledContent {

inline constexpr uint32_t kFormatVersion = 2;

// A hash of a file's bytes (not cryptographic: it tells an edited source from the compiled one).
uint64_t hashBytes(std::string_view bytes);

// The bytes of a regular file, read whole; false when it cannot be opened or read (the content
// loaders read their files with it).
bool readFile(const std::filesystem::path& file, std::string& out);

// The modification time of a file as compiled files record it; -1 when it cannot be read.
int64_t modificationTime(const std::filesystem::path& file);

// The whole compiled file for `payload` of content type `type`, made from `source` (the JSON's
// bytes, last modified at `sourceTime`). An empty type marks a source that is to be read as JSON
// (it had content problems the loader should report as it reads it).
std::string encodeFile(std::string_view type, std::string_view source, int64_t sourceTime,
                       std::string_view payload);

struct Compiled {
    std::string type;
    std::string file;   // the whole compiled file
    size_t offset = 0;  // where the payload starts in it
    std::string_view payload() const { return std::string_view(file).substr(offset); }
};
// The compiled form at `compiled` for the JSON file `source`; empty when the file is missing,
// damaged, of another format version, or made from other bytes. A source of the recorded size
// and modification time is taken as the one compiled; otherwise its bytes are hashed.
std::optional<Compiled> read(const std::filesystem::path& compiled,
                             const std::filesystem::path& source);

// Makes the objects of an entry from its payload; throws (any exception) on a payload it cannot
// read, and the cache then loads the JSON.
using Decoder = std::function<std::vector<std::shared_ptr<Object>>(std::string_view payload,
                                                                   AssetLoadContext& ctx)>;
void registerDecoder(std::string type, Decoder decoder);
const Decoder* findDecoder(std::string_view type);

struct DecoderRegistration {
    DecoderRegistration(std::string type, Decoder decoder) {
        registerDecoder(std::move(type), std::move(decoder));
    }
};

// On by default; off, every entry loads from its JSON (benchmarks and tests compare both).
void setEnabled(bool enabled);
bool enabled();

// Entries made from a compiled form in this process so far (tests check the form is used).
long long loadedCount();
void noteLoaded();

// Where the compiled form of a JSON file under the content folder lives: the same relative
// path under the compiled folder, with ".bin" for ".json".
std::filesystem::path pathFor(const std::filesystem::path& compiledDir,
                              const std::filesystem::path& relativeJson);

// Thrown by payload readers on a payload that ends early or holds an impossible count.
class FormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Little helpers for codecs: values in the machine's byte order (the magic tells).
class Writer {
  public:
    template <class T>
    void pod(const T& value) {
        out_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void u8(uint8_t v) { pod(v); }
    void u32(uint32_t v) { pod(v); }
    void i32(int32_t v) { pod(v); }
    void f32(float v) { pod(v); }
    void str(std::string_view s) {
        u32(static_cast<uint32_t>(s.size()));
        out_.append(s);
    }
    void bytes(const void* data, size_t size) { out_.append(static_cast<const char*>(data), size); }
    const std::string& data() const { return out_; }

  private:
    std::string out_;
};

class Reader {
  public:
    explicit Reader(std::string_view data) : data_(data) {}
    template <class T>
    T pod() {
        need(sizeof(T));
        T value;
        std::memcpy(&value, data_.data() + at_, sizeof value);
        at_ += sizeof value;
        return value;
    }
    uint8_t u8() { return pod<uint8_t>(); }
    uint32_t u32() { return pod<uint32_t>(); }
    int32_t i32() { return pod<int32_t>(); }
    float f32() { return pod<float>(); }
    bool flag() {
        uint8_t v = u8();
        if (v > 1) throw FormatError("a flag is neither 0 nor 1");
        return v == 1;
    }
    std::string str() {
        uint32_t n = u32();
        need(n);
        std::string s(data_.substr(at_, n));
        at_ += n;
        return s;
    }
    // A count of items that take at least `minBytes` each: never more than the data left.
    uint32_t count(size_t minBytes) {
        uint32_t n = u32();
        if (minBytes > 0 && n > (data_.size() - at_) / minBytes)
            throw FormatError("a count runs past the end of the data");
        return n;
    }
    void bytes(void* out, size_t size) {
        need(size);
        std::memcpy(out, data_.data() + at_, size);
        at_ += size;
    }
    // The next `size` bytes, read past (valid while the data lives).
    const char* take(size_t size) {
        need(size);
        const char* at = data_.data() + at_;
        at_ += size;
        return at;
    }
    bool atEnd() const { return at_ == data_.size(); }
    size_t left() const { return data_.size() - at_; }

  private:
    void need(size_t n) const {
        if (n > data_.size() - at_) throw FormatError("the data ends early");
    }
    std::string_view data_;
    size_t at_ = 0;
};

}  // namespace CompiledContent

}  // namespace engine
