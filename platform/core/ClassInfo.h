#pragma once
// The per-class registry: class names, lifecycle hooks a class overrides, execution
// order, methods callable by name (clip events, delayed invocations, button bindings,
// messages), fields that content files set, and a factory.
//
// A component class gets its ClassInfo the first time it is used (ClassInfo::of<T>()).
// Its optional static `void Reflect(ClassBuilder<T>&)` fills methods and fields;
// `ENGINE_REGISTER(T)` in the class's source file registers it by name at start-up,
// so lookups by name and the registry dump see it before first use.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

class Component;
class Behaviour;
class Sequence;
// A field that content sets; the typed readers derive from it (platform/core/Fields.h).
struct FieldInfo {
    std::string name;
    virtual ~FieldInfo() = default;
};

// The one argument a call by name may carry.
using MethodArg = std::variant<std::monostate, int, float, std::string, Handle<Object>>;

enum class ArgKind { None, Int, Float, String, Object };

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const MethodArg&)> call;
};

// Lifecycle hooks a class overrides (detected at compile time).
enum Hook : unsigned {
    HookAwake = 1u << 0,
    HookOnEnable = 1u << 1,
    HookStart = 1u << 2,
    HookUpdate = 1u << 3,
    HookFixedUpdate = 1u << 4,
    HookLateUpdate = 1u << 5,
    HookOnDisable = 1u << 6,
    HookOnDestroy = 1u << 7,
    HookTrigger = 1u << 8,  // any of the three below
    HookCollision = 1u << 9,
    HookOnGUI = 1u << 10,
    HookTriggerEnter = 1u << 11,
    HookTriggerStay = 1u << 12,
    HookTriggerExit = 1u << 13,
};

struct ClassInfo {
    std::string name;                 // unqualified class name, as the game writes it
    std::string qualifiedName;        // with its namespace ("fight::HealthScript")
    const ClassInfo* base = nullptr;  // nearest registered base class
    unsigned hooks = 0;
    int executionOrder = 0;  // lower runs first; ties keep creation order
    std::map<std::string, MethodInfo, std::less<>> methods;
    std::vector<std::shared_ptr<const FieldInfo>> fields;
    // Rewrites object references of a fresh clone so that references into the copied
    // tree point at the copies (Instantiate). Filled by field registration.
    using RemapFn = std::function<Object*(Object*)>;
    std::vector<std::function<void(Component&, const RemapFn&)>> refRemaps;
    std::function<std::shared_ptr<Component>()> create;                 // null if abstract
    std::function<std::shared_ptr<Component>(const Component&)> clone;  // copy-construct
    const std::type_info* type = nullptr;
    // Dense, in the order classes are first used: per-class caches index by it.
    size_t index = 0;

    // Looks up a method here or in a base class.
    const MethodInfo* findMethod(std::string_view method) const;
    const FieldInfo* findField(std::string_view field) const;
    bool isA(const ClassInfo& other) const;

    template <class T>
    static const ClassInfo& of();

    // Registered classes by name (ENGINE_REGISTER or first use).
    static const ClassInfo* find(std::string_view name);
    static std::vector<const ClassInfo*> all();
    // Sorted text listing (class, hooks, methods, fields) for the registry check; with a
    // prefix, only classes whose qualified name starts with it ("fight::").
    static std::string dump(std::string_view qualifiedPrefix = {});

    static void add(const ClassInfo* info);
    static size_t nextIndex();
};

std::string demangledShortName(const std::type_info& type);
std::string demangledName(const std::type_info& type);

template <class T>
class ClassBuilder {
  public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    // Registers a member function callable by name. Arguments: none, or one int,
    // float, bool, string (by value or const ref) or object handle. A method returning
    // Sequence starts as a timed sequence on its component.
    template <class R, class C, class... A>
    ClassBuilder& method(const std::string& name, R (C::*fn)(A...));
    template <class M>
    ClassBuilder& field(const std::string& name, M T::*member);  // platform/core/Fields.h
    ClassBuilder& executionOrder(int order) {
        info_.executionOrder = order;
        return *this;
    }
    ClassInfo& info() { return info_; }

  private:
    ClassInfo& info_;
};

namespace detail {

template <class T>
concept HasReflect = requires(ClassBuilder<T>& b) {
    T::Reflect(b);
};
template <class T>
concept HasBaseAlias = requires {
    typename T::Base;
};

template <class A>
struct ArgTraits;
template <>
struct ArgTraits<void> {
    static constexpr ArgKind kind = ArgKind::None;
};

int argToInt(const MethodArg& a);
float argToFloat(const MethodArg& a);
std::string argToString(const MethodArg& a);
Handle<Object> argToObject(const MethodArg& a);
void startSequenceOn(Component& c, Sequence&& s, const std::string& name);

template <class P>
decltype(auto) convertArg(const MethodArg& a) {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, int>) {
        return argToInt(a);
    } else if constexpr (std::is_same_v<D, float>) {
        return argToFloat(a);
    } else if constexpr (std::is_same_v<D, bool>) {
        return argToInt(a) != 0;
    } else if constexpr (std::is_same_v<D, std::string>) {
        return argToString(a);
    } else if constexpr (std::is_enum_v<D>) {
        return static_cast<D>(argToInt(a));
    } else if constexpr (std::is_pointer_v<D>) {
        using Pointee = std::remove_pointer_t<D>;
        return argToObject(a).template as<Pointee>().get();
    } else {
        // Handle<U>
        using U = std::remove_pointer_t<decltype(std::declval<D>().get())>;
        return argToObject(a).template as<U>();
    }
}

template <class P>
constexpr ArgKind kindOf() {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, int> || std::is_same_v<D, bool> || std::is_enum_v<D>)
        return ArgKind::Int;
    else if constexpr (std::is_same_v<D, float>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string>)
        return ArgKind::String;
    else
        return ArgKind::Object;
}

template <class T>
void buildClassInfo(ClassInfo& info);

}  // namespace detail

template <class T>
template <class R, class C, class... A>
ClassBuilder<T>& ClassBuilder<T>::method(const std::string& name, R (C::*fn)(A...)) {
    static_assert(sizeof...(A) <= 1, "methods called by name take at most one argument");
    static_assert(std::is_base_of_v<C, T>);
    MethodInfo m;
    m.name = name;
    if constexpr (sizeof...(A) == 0) {
        m.arg = ArgKind::None;
        m.call = [fn, name](Component& c, const MethodArg&) {
            T& self = static_cast<T&>(c);
            if constexpr (std::is_same_v<R, Sequence>)
                detail::startSequenceOn(c, (self.*fn)(), name);
            else
                (self.*fn)();
        };
    } else {
        using P = std::tuple_element_t<0, std::tuple<A...>>;
        m.arg = detail::kindOf<P>();
        m.call = [fn, name](Component& c, const MethodArg& a) {
            T& self = static_cast<T&>(c);
            if constexpr (std::is_same_v<R, Sequence>)
                detail::startSequenceOn(c, (self.*fn)(detail::convertArg<P>(a)), name);
            else
                (self.*fn)(detail::convertArg<P>(a));
        };
    }
    info_.methods[name] = std::move(m);
    return *this;
}

template <class T>
const ClassInfo& ClassInfo::of() {
    static const ClassInfo* info = [] {
        auto* made = new ClassInfo();  // lives for the program, like the class itself
        made->index = ClassInfo::nextIndex();
        detail::buildClassInfo<T>(*made);
        ClassInfo::add(made);
        return made;
    }();
    return *info;
}

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
// Registers T at start-up. One line in the class's source file.
#define ENGINE_REGISTER(T)                                                             \
    static const ::engine::ClassInfo& ENGINE_CONCAT(engine_registered_, __COUNTER__) = \
        ::engine::ClassInfo::of<T>()

}  // namespace engine
