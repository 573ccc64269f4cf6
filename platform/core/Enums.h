#pragma once
// Names of enum values, registered per enum type, for content files (a field may name its
// value: "Heavyweight") and for game code that shows or parses them.
//
// Register once, in the source file that defines the enum's users:
//   static engine::EnumRegistration<WeightClass> reg({"Lightweight", "Middleweight",
//                                                      "Heavyweight"});
// or at run time with EnumNames<E>::add. A list names the values 0, 1, 2... in order; one
// value can also be named on its own (add(name, value)). Names are exact (case matters).
// A value may carry several names (aliases): look-ups by value give the first one added.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

struct EnumInfo {
    std::string name;  // unqualified type name, as the game writes it
    const std::type_info* type = nullptr;
    std::vector<std::pair<std::string, long long>> values;  // in registration order

    std::optional<long long> valueOf(std::string_view valueName) const;
    // Null when the value has no name.
    const std::string* nameOf(long long value) const;
};

// Every enum with names, by type name (for tools and the framework).
class EnumRegistry {
  public:
    static const EnumInfo* find(std::string_view typeName);
    static std::vector<const EnumInfo*> all();  // sorted by type name
};

namespace detail {
EnumInfo& enumInfoFor(const std::type_info& type);
void addEnumName(EnumInfo& info, std::string_view name, long long value);
}  // namespace detail

template <class E>
struct EnumNames {
    static_assert(std::is_enum_v<E>, "EnumNames is for enum types");

    // Names the values 0, 1, 2... in order. Adding a pair that is already there does nothing.
    static void add(std::initializer_list<std::string_view> names) {
        long long value = 0;
        for (std::string_view n : names) detail::addEnumName(mut(), n, value++);
    }
    static void add(std::string_view name, E value) {
        detail::addEnumName(mut(), name, static_cast<long long>(value));
    }
    // "" when the value has no name.
    static std::string name(E value) {
        const std::string* n = info().nameOf(static_cast<long long>(value));
        return n ? *n : std::string();
    }
    static std::optional<E> value(std::string_view name) {
        auto v = info().valueOf(name);
        if (!v) return std::nullopt;
        return static_cast<E>(*v);
    }
    static const EnumInfo& info() { return mut(); }

  private:
    static EnumInfo& mut() {
        static EnumInfo& made = detail::enumInfoFor(typeid(E));
        return made;
    }
};

template <class E>
struct EnumRegistration {
    explicit EnumRegistration(std::initializer_list<std::string_view> names) {
        EnumNames<E>::add(names);
    }
};

}  // namespace engine
