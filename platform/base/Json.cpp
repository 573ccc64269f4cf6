/*
 * Parses JSON text with a quick recursive reader and gives whatever that reader declines to
 * nlohmann's parser, which then either accepts the text or supplies the error message. A false
 * from the quick reader therefore means "not read here" rather than "bad JSON". The same reader
 * can also skim a manifest, collecting entry names and the raw text of inline entries without
 * building a tree. Parsed content is reached through JsonValue, a pointer to one node together
 * with the document handle it passes on to its children. Lookups that miss give an empty value and
 * conversions take a fallback, so calls can be chained without checks in between.
 */
#include "platform/base/Json.h"

#include <charconv>
#include <cstdint>
#include <fstream>

#include "platform/base/JsonDetail.h"

namespace engine {

using jsondetail::get;
using nlohmann::ordered_json;

namespace jsondetail {

namespace {

// A recursive reader for the common case. It takes the library's choices: a key given twice
// keeps its first place and its last value; a whole number is unsigned unless it has a minus
// sign (then signed), anything with a fraction or an exponent a double.
class CommonReader {
  public:
    // Keeps pointers into the text without copying it, so the text must outlive the reader.
    CommonReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // Only space may follow the value; text such as "1 2" is refused here.
    bool document(ordered_json& out) {
        if (!value(out, 0)) return false;
        skipSpace();
        return p_ == end_;
    }

    // Skims the top-level object for its "entries" array. For {"entries":["A",{"name":"B","x":1}]}
    // it gives a Name item A and an Inline item B whose text is {"name":"B","x":1}. Well-formed
    // text with another top-level type, or without such an array, still returns true, with
    // hasEntries false and no items. After a false return the items may be partly filled.
    bool manifest(std::vector<ManifestItem>& items, bool& hasEntries) {
        items.clear();
        hasEntries = false;
        skipSpace();
        if (p_ == end_) return false;
        if (*p_ != '{') {
            if (!skip(0)) return false;
            skipSpace();
            return p_ == end_;
        }
        // The last "entries" counts, as in the document.
        if (!members(1, [&](const std::string& key) {
                if (key != "entries") return skip(1);
                // Drops what an earlier "entries" gave, even if this later one turns out not to be
                // an array.
                items.clear();
                hasEntries = false;
                skipSpace();
                if (p_ == end_) return false;
                if (*p_ != '[') return skip(1);
                hasEntries = true;
                return elements(2, [&] { return manifestItem(items); });
            }))
            return false;
        skipSpace();
        return p_ == end_;
    }

  private:
    // Bounds the recursion, and so the stack used. The outermost object or array is at depth 1, so
    // 200 nested levels are read and the next one makes the reader give up.
    static constexpr int kMaxDepth = 200;

    void skipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    // The length is tested first so that the comparison stays inside the text. What follows the
    // word is left to the caller: in "nullx" the word matches, and the x is then refused where a
    // comma, a bracket or the end is expected.
    bool literal(std::string_view word) {
        if (static_cast<size_t>(end_ - p_) < word.size() ||
            std::string_view(p_, word.size()) != word)
            return false;
        p_ += word.size();
        return true;
    }

    // Picks the reader by the first character. Anything unexpected falls to number(), which
    // refuses whatever does not begin with a digit or a minus sign.
    bool value(ordered_json& out, int depth) {
        skipSpace();
        if (p_ == end_) return false;
        switch (*p_) {
            case '{':
                return object(out, depth + 1);
            case '[':
                return array(out, depth + 1);
            case '"': {
                std::string s;
                if (!string(s)) return false;
                out = std::move(s);
                return true;
            }
            case 't':
                if (!literal("true")) return false;
                out = true;
                return true;
            case 'f':
                if (!literal("false")) return false;
                out = false;
                return true;
            case 'n':
                if (!literal("null")) return false;
                out = nullptr;
                return true;
            default:
                return number(out);
        }
    }

    bool object(ordered_json& out, int depth) {
        if (depth > kMaxDepth) return false;
        // The members gather in a list of this depth (kept from object to object), as the
        // object's own list copies its keys whenever it grows; then move over in one go.
        // (Deeper objects may grow the set of lists: this depth's is looked up again after each
        // value.)
        if (scratch_.size() <= static_cast<size_t>(depth)) scratch_.resize(depth + 1);
        scratch_[depth].clear();
        const bool read = members(depth, [&](const std::string& key) {
            auto& members = scratch_[depth];
            size_t slot = members.size();
            // A repeated key reuses its slot: {"a":1,"b":2,"a":3} puts 3 into slot 0, giving a = 3
            // and then b = 2. The search is linear, so its cost grows with the square of the
            // member count.
            for (size_t i = 0; i < members.size(); ++i)
                if (members[i].first == key) {
                    slot = i;
                    break;
                }
            if (slot == members.size()) members.emplace_back(key, nullptr);
            // The reference passed down stays good while deeper objects grow scratch_: that moves
            // the inner vectors, and a moved vector keeps its elements where they are. This
            // depth's own list does not change meanwhile, as nested objects use higher depths.
            return value(scratch_[depth][slot].second, depth);
        });
        if (!read) return false;
        auto& gathered = scratch_[depth];
        out = ordered_json::object();
        auto& object = *out.get_ptr<ordered_json::object_t*>();
        object.reserve(gathered.size());
        // emplace_back adds without looking for an equal key, which is right only because the
        // gathered list already holds each key once.
        for (auto& [key, member] : gathered) object.emplace_back(std::move(key), std::move(member));
        gathered.clear();
        return true;
    }

    // Each element is added as null and then filled in place. On failure the array is left partly
    // filled, which readCommon hides by reading into a local document.
    bool array(ordered_json& out, int depth) {
        out = ordered_json::array();
        auto& items = *out.get_ptr<ordered_json::array_t*>();
        return elements(depth, [&] { return value(items.emplace_back(), depth); });
    }

    // Checks a value without making it; the same text is taken as by value().
    bool skip(int depth) {
        skipSpace();
        if (p_ == end_) return false;
        switch (*p_) {
            case '{':
                // Depth is counted as in value(), so skimming and reading give up at the same
                // nesting level.
                return members(depth + 1, [&](const std::string&) { return skip(depth + 1); });
            case '[':
                return elements(depth + 1, [&] { return skip(depth + 1); });
            case '"':
                return string(nullptr);
            case 't':
                return literal("true");
            case 'f':
                return literal("false");
            case 'n':
                return literal("null");
            default:
                return number(nullptr);
        }
    }

    // The members of the object at p_, each key handed to `member`, which reads the value.
    template <class Member>
    bool members(int depth, Member&& member) {
        // On entry p_ stands on the opening brace, which the caller has already looked at; this
        // function steps over it.
        if (depth > kMaxDepth) return false;
        ++p_;
        skipSpace();
        // The empty object is handled before the loop. Inside the loop a closing brace in place of
        // a key is an error, so {"a":1,} is refused.
        if (p_ != end_ && *p_ == '}') {
            ++p_;
            return true;
        }
        std::string key;
        for (;;) {
            skipSpace();
            if (p_ == end_ || *p_ != '"') return false;
            // string() appends, so the buffer reused from key to key has to be emptied first.
            key.clear();
            if (!string(&key)) return false;
            skipSpace();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            if (!member(key)) return false;
            skipSpace();
            if (p_ == end_) return false;
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ != '}') return false;
            ++p_;
            return true;
        }
    }

    // The elements of the array at p_, each read by `element`.
    template <class Element>
    bool elements(int depth, Element&& element) {
        if (depth > kMaxDepth) return false;
        ++p_;
        skipSpace();
        // As with members, only an empty array may close at this point. In [1,] the element reader
        // meets the bracket after the comma and refuses it.
        if (p_ != end_ && *p_ == ']') {
            ++p_;
            return true;
        }
        for (;;) {
            if (!element()) return false;
            skipSpace();
            if (p_ == end_) return false;
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ != ']') return false;
            ++p_;
            return true;
        }
    }

    // One item of "entries" (at depth 2 in the manifest).
    bool manifestItem(std::vector<ManifestItem>& items) {
        skipSpace();
        if (p_ == end_) return false;
        // An item is added for every element, including numbers, arrays and the like, so the list
        // keeps the array's positions. Those other elements are checked and keep the item's
        // initial kind.
        ManifestItem& item = items.emplace_back();
        if (*p_ == '"') {
            item.kind = ManifestItem::Kind::Name;
            return string(&item.name);
        }
        if (*p_ != '{') return skip(2);
        const char* start = p_;
        // The last "name" counts; the entry is inline while it is a string.
        bool named = false;
        if (!members(3, [&](const std::string& key) {
                if (key != "name") return skip(3);
                skipSpace();
                if (p_ != end_ && *p_ == '"') {
                    // Without this a second "name" would be appended to the first, since string()
                    // does not clear its target.
                    item.name.clear();
                    named = true;
                    return string(&item.name);
                }
                // A later "name" that is not a string cancels an earlier one:
                // {"name":"A","name":1} ends up unnamed, and the name already stored is cleared
                // below.
                named = false;
                return skip(3);
            }))
            return false;
        if (named) {
            item.kind = ManifestItem::Kind::Inline;
            // Covers the object from its opening brace to its closing one, as p_ is now just past
            // it. The view points into the skimmed text, so the items must not outlive that text.
            item.text = std::string_view(start, static_cast<size_t>(p_ - start));
        } else {
            item.name.clear();
        }
        return true;
    }

    static bool continuation(unsigned char c, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return c >= low && c <= high;
    }

    // The length of the well-formed UTF-8 sequence at `at` (a lead byte of 0x80 or more), or
    // 0: the sequences the library takes, no more.
    size_t utf8Length(const char* at) const {
        const auto left = static_cast<size_t>(end_ - at);
        auto b = [&](size_t i) { return static_cast<unsigned char>(at[i]); };
        const unsigned char lead = b(0);
        // Leads below 0xC2 get 0 at the end: 0x80 to 0xBF only continue a sequence, and 0xC0 and
        // 0xC1 could only spell characters that fit in one byte.
        if (lead >= 0xC2 && lead <= 0xDF) return left >= 2 && continuation(b(1)) ? 2 : 0;
        if (lead >= 0xE0 && lead <= 0xEF) {
            if (left < 3) return 0;
            // The second byte has a narrower range after two of the leads. After 0xE0 it starts at
            // 0xA0, which keeps out overlong forms; after 0xED it stops at 0x9F, which keeps out
            // surrogates. ED A0 80 would be U+D800 and gives 0.
            const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
            const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
            return continuation(b(1), low, high) && continuation(b(2)) ? 3 : 0;
        }
        if (lead >= 0xF0 && lead <= 0xF4) {
            if (left < 4) return 0;
            // The same for four bytes: the lower bound after 0xF0 refuses overlong forms, and the
            // upper bound after 0xF4 stops at U+10FFFF.
            const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
            const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
            return continuation(b(1), low, high) && continuation(b(2)) && continuation(b(3))
                       ? 4
                       : 0;
        }
        return 0;
    }

    bool string(std::string& out) { return string(&out); }

    // Reads a string, into `out` unless it is null (then only checked).
    bool string(std::string* out) {
        ++p_;  // the opening quote
        for (;;) {
            // Plain ASCII is gathered as a run and appended in one go. The loop stops at a quote,
            // a backslash, a control character or a byte of 0x80 or more, each handled below.
            const char* run = p_;
            while (p_ != end_) {
                const auto c = static_cast<unsigned char>(*p_);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++p_;
            }
            if (out) out->append(run, p_);
            if (p_ == end_) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            // Control characters must be escaped in JSON, so a raw line break or tab inside a
            // string is refused.
            if (c < 0x20) return false;
            if (c >= 0x80) {
                const size_t length = utf8Length(p_);
                if (!length) return false;
                if (out) out->append(p_, length);
                p_ += length;
                continue;
            }
            // A backslash: the short escapes here, \u to the library.
            if (++p_ == end_) return false;
            char escaped;
            switch (*p_) {
                case '"': escaped = '"'; break;
                case '\\': escaped = '\\'; break;
                case '/': escaped = '/'; break;
                case 'b': escaped = '\b'; break;
                case 'f': escaped = '\f'; break;
                case 'n': escaped = '\n'; break;
                case 'r': escaped = '\r'; break;
                case 't': escaped = '\t'; break;
                default: return false;
            }
            if (out) *out += escaped;
            ++p_;
        }
    }

    static bool digit(char c) { return c >= '0' && c <= '9'; }

    bool number(ordered_json& out) { return number(&out); }

    // Reads a number, into `out` unless it is null (then only checked).
    bool number(ordered_json* out) {
        // The callers have seen that a character is there, so reading *p_ below needs no end test.
        // The syntax is checked by hand first because from_chars alone would take forms JSON
        // forbids, such as leading zeros.
        const char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_ || !digit(*p_)) return false;
        // A leading zero stands alone. In "012" the number ends after the 0, and the caller then
        // refuses the 1.
        if (*p_ == '0') {
            ++p_;
        } else {
            while (p_ != end_ && digit(*p_)) ++p_;
        }
        bool whole = true;
        bool exponent = false;
        if (p_ != end_ && *p_ == '.') {
            whole = false;
            ++p_;
            if (p_ == end_ || !digit(*p_)) return false;
            while (p_ != end_ && digit(*p_)) ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            whole = false;
            exponent = true;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !digit(*p_)) return false;
            while (p_ != end_ && digit(*p_)) ++p_;
        }
        // A number that does not fit its type goes to the library (it turns such whole
        // numbers into doubles and refuses doubles out of range).
        if (whole && negative) {
            // Takes values down to -9223372036854775808; one lower makes from_chars report an
            // error and the read fails.
            std::int64_t v = 0;
            auto [ptr, ec] = std::from_chars(start, p_, v);
            if (ec != std::errc() || ptr != p_) return false;
            if (out) *out = v;
        } else if (whole) {
            // Takes values up to 18446744073709551615, more than a signed integer of this size
            // could hold.
            std::uint64_t v = 0;
            auto [ptr, ec] = std::from_chars(start, p_, v);
            if (ec != std::errc() || ptr != p_) return false;
            if (out) *out = v;
        } else if (!out && !exponent && p_ - start <= 300) {
            // Checked only: without an exponent, so few digits give zero or a double well
            // inside the range.
        } else {
            // Also reached when only checking, if there is an exponent or the text is very long:
            // 1e999 has to be refused while skimming just as it is while reading.
            double v = 0;
            auto [ptr, ec] = std::from_chars(start, p_, v);
            if (ec != std::errc() || ptr != p_) return false;
            if (out) *out = v;
        }
        return true;
    }

    // The next character to read. It moves only forward; nothing is reread after a failure.
    const char* p_;
    const char* end_;
    // Member lists indexed by object depth. Slot 0 stays unused because depths start at 1.
    std::vector<std::vector<std::pair<std::string, ordered_json>>> scratch_;
};

}  // namespace

bool skimManifest(std::string_view text, std::vector<ManifestItem>& items, bool& hasEntries) {
    return CommonReader(text).manifest(items, hasEntries);
}

// Reads into a local document, so out is untouched when the text is declined.
bool readCommon(std::string_view text, ordered_json& out) {
    ordered_json document;
    if (!CommonReader(text).document(document)) return false;
    out = std::move(document);
    return true;
}

}  // namespace jsondetail

JsonValue::JsonValue() = default;

// Returns an empty value on failure. Since isNull() is true both for that and for the text "null",
// only error tells them apart; it is written on failure and not cleared on success, so it should
// start empty.
JsonValue JsonValue::parse(std::string_view text, std::string* error) {
    ordered_json document;
    if (jsondetail::readCommon(text, document)) return jsondetail::wrap(std::move(document));
    try {
        return jsondetail::wrap(ordered_json::parse(text.begin(), text.end()));
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return {};
    }
}

JsonValue JsonValue::parseFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return {};
    }
    std::string text;
    char chunk[16384];
    // The last, short read sets the fail state but still reports its bytes through gcount, hence
    // the second test. A file of 20000 bytes gives 16384, then 3616, then 0, which ends the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
        text.append(chunk, static_cast<size_t>(in.gcount()));
    return parse(text, error);
}

// True for an empty value as well as for a JSON null. The other type tests check node_ first and
// are false for an empty value, so code that follows them may use the node.
bool JsonValue::isNull() const { return !node_ || get(*this)->is_null(); }
bool JsonValue::isObject() const { return node_ && get(*this)->is_object(); }
bool JsonValue::isArray() const { return node_ && get(*this)->is_array(); }
bool JsonValue::isString() const { return node_ && get(*this)->is_string(); }
bool JsonValue::isNumber() const { return node_ && get(*this)->is_number(); }
// Goes by how the number was written: 3 is an integer, while 3.0 and 3e0 are stored as doubles and
// are not.
bool JsonValue::isInteger() const { return node_ && get(*this)->is_number_integer(); }
bool JsonValue::isBool() const { return node_ && get(*this)->is_boolean(); }

// The way to tell a member that is null from one that is absent; operator[] gives a value whose
// isNull() is true for both.
bool JsonValue::has(std::string_view key) const { return isObject() && get(*this)->contains(key); }

JsonValue JsonValue::operator[](std::string_view key) const {
    if (!isObject()) return {};
    auto it = get(*this)->find(key);
    if (it == get(*this)->end()) return {};
    // Points at the node inside the document and copies nothing; doc_ goes along with it.
    return JsonValue(doc_, &*it);
}

JsonValue JsonValue::at(size_t index) const {
    if (!isArray() || index >= get(*this)->size()) return {};
    return JsonValue(doc_, &(*get(*this))[index]);
}

// Counts elements or members. Strings, numbers and empty values give 0.
size_t JsonValue::size() const {
    if (isArray() || isObject()) return get(*this)->size();
    return 0;
}

std::vector<std::string> JsonValue::keys() const {
    std::vector<std::string> out;
    if (!isObject()) return out;
    for (auto it = get(*this)->begin(); it != get(*this)->end(); ++it) out.push_back(it.key());
    return out;
}

// The key views point at the document's own strings, so they are valid only while the document
// lives. keys() returns copies instead.
std::vector<std::pair<std::string_view, JsonValue>> JsonValue::members() const {
    std::vector<std::pair<std::string_view, JsonValue>> out;
    if (!isObject()) return out;
    out.reserve(get(*this)->size());
    for (auto it = get(*this)->begin(); it != get(*this)->end(); ++it)
        out.emplace_back(std::string_view(it.key()), JsonValue(doc_, &*it));
    return out;
}

std::vector<JsonValue> JsonValue::items() const {
    std::vector<JsonValue> out;
    if (!isArray()) return out;
    for (const auto& item : *get(*this)) out.push_back(JsonValue(doc_, &item));
    return out;
}

std::string JsonValue::asString(std::string_view fallback) const {
    return isString() ? get(*this)->get<std::string>() : std::string(fallback);
}
// Doubles are cut toward zero: 2.9 gives 2 and -2.9 gives -2. Numbers written as strings are not
// converted and give the fallback.
int JsonValue::asInt(int fallback) const {
    if (!isNumber()) return fallback;
    if (get(*this)->is_number_float()) return static_cast<int>(get(*this)->get<double>());
    return get(*this)->get<int>();
}
float JsonValue::asFloat(float fallback) const {
    return isNumber() ? get(*this)->get<float>() : fallback;
}
double JsonValue::asDouble(double fallback) const {
    return isNumber() ? get(*this)->get<double>() : fallback;
}
// Only true and false count; a 0 or 1 gives the fallback.
bool JsonValue::asBool(bool fallback) const {
    return isBool() ? get(*this)->get<bool>() : fallback;
}

// The fallback covers a missing key, a member of another type, and a value that is not an object
// at all, because operator[] gives an empty value in the first and last case. The other getters
// below work the same way.
std::string JsonValue::getString(std::string_view key, std::string_view fallback) const {
    return (*this)[key].asString(fallback);
}
int JsonValue::getInt(std::string_view key, int fallback) const {
    return (*this)[key].asInt(fallback);
}
float JsonValue::getFloat(std::string_view key, float fallback) const {
    return (*this)[key].asFloat(fallback);
}
bool JsonValue::getBool(std::string_view key, bool fallback) const {
    return (*this)[key].asBool(fallback);
}

std::string JsonValue::dump() const { return node_ ? get(*this)->dump() : "null"; }

}  // namespace engine
