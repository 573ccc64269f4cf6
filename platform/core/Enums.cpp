/*
 * Keeps one table of value names per enum type in a single process-wide registry and searches it
 * by name or by value. A table is created the first time its type is asked for, then filled one
 * pair at a time. Look-ups by type name reach the same tables through a second index.
 */
#include "platform/core/Enums.h"

#include <map>
#include <memory>
#include <typeindex>

#include "platform/core/ClassInfo.h"
#include "platform/base/Log.h"

namespace engine {

namespace {
// byType owns the tables and byName only points at them, so an entry must not leave byType while
// byName still lists it.
struct Registry {
    std::map<std::type_index, std::unique_ptr<EnumInfo>> byType;
    std::map<std::string, EnumInfo*, std::less<>> byName;
};

// Built on the first call, so static registrations in other source files work whatever order they
// start in.
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

std::optional<long long> EnumInfo::valueOf(std::string_view valueName) const {
    for (const auto& [n, v] : values)
        if (n == valueName) return v;
    return std::nullopt;
}

const std::string* EnumInfo::nameOf(long long value) const {
    for (const auto& [n, v] : values)
        if (v == value) return &n;
    return nullptr;
}

const EnumInfo* EnumRegistry::find(std::string_view typeName) {
    auto& r = registry();
    auto it = r.byName.find(typeName);
    return it == r.byName.end() ? nullptr : it->second;
}

std::vector<const EnumInfo*> EnumRegistry::all() {
    std::vector<const EnumInfo*> out;
    for (auto& [name, info] : registry().byName) out.push_back(info);
    return out;
}

namespace detail {

EnumInfo& enumInfoFor(const std::type_info& type) {
    auto& r = registry();
    auto& slot = r.byType[std::type_index(type)];
    if (!slot) {
        slot = std::make_unique<EnumInfo>();
        slot->type = &type;
        slot->name = demangledShortName(type);
        // emplace keeps the earlier entry, so the second enum still works by type but is missing
        // from find and all.
        auto [it, inserted] = r.byName.emplace(slot->name, slot.get());
        if (!inserted)
            Log::Warning("two enums share the name '" + slot->name +
                         "'; look-ups by type name find the first");
    }
    return *slot;
}

void addEnumName(EnumInfo& info, std::string_view name, long long value) {
    // Repeating a pair is silent; a name given a second value keeps its first.
    if (auto existing = info.valueOf(name)) {
        if (*existing != value)
            Log::Warning("enum " + info.name + ": the name '" + std::string(name) +
                         "' already stands for " + std::to_string(*existing) + ", not " +
                         std::to_string(value));
        return;
    }
    info.values.emplace_back(std::string(name), value);
}

}  // namespace detail

}  // namespace engine
