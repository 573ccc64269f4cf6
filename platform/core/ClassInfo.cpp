/*
 * Maps class names to their ClassInfo and answers lookups by name, for classes through the map and
 * for methods and fields by walking the base chain. ClassInfo::of<T>() numbers a new info with
 * nextIndex, builds it, then hands it to add, after which find, all and dump see it. The map holds
 * plain pointers, so an info must live as long as the program; of<T>() never frees the ones it
 * makes. The detail functions serve the wrappers ClassBuilder::method creates, converting the
 * argument or starting a returned Sequence.
 */
#include "platform/core/ClassInfo.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/base/Log.h"

namespace engine {

namespace {
std::map<std::string, const ClassInfo*, std::less<>>& registry() {
    // Built on first call, since ENGINE_REGISTER adds classes during static initialisation, when a
    // map at namespace scope might not yet be constructed.
    static std::map<std::string, const ClassInfo*, std::less<>> map;
    return map;
}

const char* argKindName(ArgKind k) {
    switch (k) {
        case ArgKind::None:
            return "";
        case ArgKind::Int:
            return "int";
        case ArgKind::Float:
            return "float";
        case ArgKind::String:
            return "string";
        case ArgKind::Object:
            return "object";
    }
    return "?";
}
}  // namespace

std::string demangledName(const std::type_info& type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string full = (status == 0 && raw) ? raw : type.name();
    // __cxa_demangle allocates with malloc; on failure raw is null, which free accepts, and the
    // mangled name is returned.
    std::free(raw);
    return full;
}

std::string demangledShortName(const std::type_info& type) {
    std::string full = demangledName(type);
    // Strip namespaces, but not inside template arguments.
    int depth = 0;
    // For a::B<c::D> cut ends at 3, because the inner :: sits at depth 1, and the result is
    // B<c::D>.
    size_t cut = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        char ch = full[i];
        if (ch == '<') ++depth;
        if (ch == '>') --depth;
        if (depth == 0 && ch == ':' && i + 1 < full.size() && full[i + 1] == ':') cut = i + 2;
    }
    return full.substr(cut);
}

const MethodInfo* ClassInfo::findMethod(std::string_view method) const {
    // The class itself comes first, so a method registered again in a derived class hides the
    // base's.
    for (const ClassInfo* c = this; c; c = c->base) {
        auto it = c->methods.find(method);
        if (it != c->methods.end()) return &it->second;
    }
    return nullptr;
}

const FieldInfo* ClassInfo::findField(std::string_view field) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (const auto& f : c->fields)
            if (f->name == field) return f.get();
    return nullptr;
}

bool ClassInfo::isA(const ClassInfo& other) const {
    // Compares addresses, which works because of<T>() makes one ClassInfo per type; a class counts
    // as its own kind.
    for (const ClassInfo* c = this; c; c = c->base)
        if (c == &other) return true;
    return false;
}

size_t ClassInfo::nextIndex() {
    static size_t next = 0;
    return next++;
}

void ClassInfo::add(const ClassInfo* info) {
    // emplace leaves an existing entry alone; adding the same info twice stays silent.
    auto [it, inserted] = registry().emplace(info->name, info);
    if (!inserted && it->second != info)
        Log::Warning("two component classes share the name '" + info->name +
                     "'; lookups by name find the first");
}

const ClassInfo* ClassInfo::find(std::string_view name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> ClassInfo::all() {
    std::vector<const ClassInfo*> out;
    for (auto& [name, info] : registry()) out.push_back(info);
    return out;
}

std::string ClassInfo::dump(std::string_view qualifiedPrefix) {
    static const std::pair<unsigned, const char*> hookNames[] = {
        {HookAwake, "Awake"},
        {HookOnEnable, "OnEnable"},
        {HookStart, "Start"},
        {HookUpdate, "Update"},
        {HookFixedUpdate, "FixedUpdate"},
        {HookLateUpdate, "LateUpdate"},
        {HookOnDisable, "OnDisable"},
        {HookOnDestroy, "OnDestroy"},
        {HookTrigger, "Trigger"},
        {HookCollision, "Collision"},
        {HookOnGUI, "OnGUI"},
    };
    std::ostringstream out;
    // Ordered by the map's unqualified names, while the prefix is tested against the qualified
    // one.
    for (auto& [name, info] : registry()) {
        if (!info->qualifiedName.starts_with(qualifiedPrefix)) continue;
        out << name;
        if (info->base) out << " : " << info->base->name;
        if (info->executionOrder != 0) out << " order " << info->executionOrder;
        out << "\n  hooks:";
        for (auto& [bit, hook] : hookNames)
            if (info->hooks & bit) out << ' ' << hook;
        out << "\n  methods:";
        for (auto& [mname, m] : info->methods)
            out << ' ' << mname << '(' << argKindName(m.arg) << ')';
        if (!info->fields.empty()) {
            out << "\n  fields:";
            for (const auto& f : info->fields) {
                out << ' ' << f->name;
                if (auto* typed = dynamic_cast<const ContentField*>(f.get()))
                    out << ':' << typed->typeName();
            }
        }
        out << '\n';
    }
    return out.str();
}

namespace detail {

// Truncates towards zero, and bool parameters come through here too: 0.9f gives 0, hence false.
// Text, objects and an empty argument give 0.
int argToInt(const MethodArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    return 0;
}
float argToFloat(const MethodArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    return 0.0f;
}
std::string argToString(const MethodArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    return {};
}
Handle<Object> argToObject(const MethodArg& a) {
    if (auto* o = std::get_if<Handle<Object>>(&a)) return *o;
    return {};
}
void startSequenceOn(Component& c, Sequence&& s, const std::string& name) {
    // Only a Behaviour can run sequences; on another component the returned sequence is dropped
    // unstarted.
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b) return;
    b->startSequence(std::move(s), name);
}

}  // namespace detail

}  // namespace engine
