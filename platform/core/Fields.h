#pragma once
// Content fields: members of component classes (and plain structs) that content files set.
// A class registers them in its Reflect:
//   static void Reflect(engine::ClassBuilder<FighterStats>& c) {
//       c.field("Name", &FighterStats::Name).field("Height", &FighterStats::Height);
//   }
// and its .cpp includes this header. applyFields fills a component from a JSON object of
// field values, by field name; prefabs, scene builders and other loaders use it.
//
// Member types and their JSON (docs/engine/resources.md has the whole format):
//   bool (true/false), integers (whole numbers), float/double (numbers), std::string,
//   enums (a name registered with EnumNames<E>, or the number), Vector2/3/4 (arrays of 2/3/4
//   numbers), Color ([r, g, b] or [r, g, b, a]), Quaternion (Euler degrees [x, y, z]),
//   Handle<T> and T* to assets ({"$ref": "Folder/Name"}, optionally "$type") or to objects
//   of the same tree ({"$child": "Path/To/Child"} or {"$child": "Path:ClassName"}; null
//   clears), std::vector<X> of any of these (an array), and structs with
//   `static void Reflect(engine::StructBuilder<S>&)` (an object of their field values).
// A value of the wrong kind logs a warning naming the content path, class and field, and
// leaves the old value. A struct keeps the fields its object leaves out.
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/ClassInfo.h"
#include "platform/math/Color.h"
#include "platform/core/Enums.h"
#include "platform/base/Json.h"
#include "platform/core/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/core/Resources.h"
#include "platform/math/Vector.h"

namespace engine {

class Component;
class GameObject;

// Where a value is being read: the asset being loaded (for messages and references), the
// object tree that "$child" paths start from, and the field's name for messages.
struct FieldScope {
    AssetLoadContext* ctx = nullptr;
    GameObject* root = nullptr;
    std::string where;  // "FighterStats.Height", "Style.Moves[2].Name"

    // Logs "<where> <what>", with the content path when there is one.
    void warn(std::string_view what) const;
    FieldScope nested(std::string_view suffix) const {
        FieldScope s = *this;
        s.where += suffix;
        return s;
    }
};

// A content field of a component class; ClassInfo::fields holds these.
struct ContentField : FieldInfo {
    // Reads a JSON value into the component; a value of the wrong kind logs a warning and
    // leaves the old value.
    virtual void read(Component& component, const JsonValue& value, FieldScope& scope) const = 0;
    // The current value as display text (scene listings): 3, 1.5, "text", Heavyweight,
    // (1, 2, 3), RGBA(1, 0, 0, 1), Euler(0, 90, 0), [..], {A: .., B: ..}, None,
    // Folder/Name (Type) for an asset, Root/Child or Root/Child:Class for tree objects.
    virtual std::string describe(const Component& component) const = 0;
    virtual std::string typeName() const = 0;  // "int", "list<string>", "ref Sprite"...
};

// Fills fields of `component` from a JSON object {"FieldName": value, ...}. Besides the
// registered fields, a Transform takes "localPosition", "localEulerAngles" (also
// "localRotation", Euler degrees) and "localScale", and a Behaviour takes "enabled". Unknown
// names log a warning. `ctx` (may be null) names the content in messages and resolves
// "$ref"; "$child" paths start at ctx's prefab root, else at the root of the component's
// own object tree.
void applyFields(Component& component, const JsonValue& object, AssetLoadContext* ctx);
// Display text of one field's current value ("" for a field that is not a content field).
std::string describeField(const FieldInfo& field, const Component& component);
// Every content field of the component's class (base classes first), name and display text.
std::vector<std::pair<std::string, std::string>> describeFields(const Component& component);

namespace detail {
// `"tall"`, `[1, 2]`... shortened for messages.
std::string jsonForMessage(const JsonValue& value);
std::string formatFloat(float value);  // shortest text that reads back the same float
std::string formatDouble(double value);
std::string quoteText(std::string_view text);  // JSON string literal
// "(1, 2, 3)" with the given opening text: floatList("RGBA(", {r, g, b, a}).
std::string floatList(std::string_view open, std::initializer_list<float> values);
// Whole number within lo..hi; on failure `why` says what was expected.
bool readInteger(const JsonValue& v, long long lo, long long hi, long long& out, std::string& why);
// An array of minCount..maxCount numbers into out[0..]; the count read goes to `count`.
bool readFloats(const JsonValue& v, size_t minCount, size_t maxCount, float* out, size_t& count,
                std::string& why);
// A reference value ($ref, $child or null) to an object passing `test`; on failure `why`
// says what went wrong (`typeName` names the expected type).
bool readReference(const JsonValue& v, Resources::TypeTest test, std::string_view typeName,
                   const FieldScope& scope, Object*& out, std::string& why);
std::string describeObject(const Object* object);
template <class>
inline constexpr bool unsupportedField = false;
}  // namespace detail

// How one member type reads from JSON, shows as text and rewrites its references for a
// clone. `read` returns false (and says why) for a value of the wrong kind.
template <class M>
struct FieldCodec {
    static_assert(detail::unsupportedField<M>,
                  "this member type cannot be a content field (see platform/core/Fields.h)");
};

struct FieldCodecNoRefs {
    static constexpr bool hasRefs = false;
    template <class M>
    static void remap(M&, const ClassInfo::RemapFn&) {}
};

template <>
struct FieldCodec<bool> : FieldCodecNoRefs {
    static bool read(const JsonValue& v, bool& out, const FieldScope&, std::string& why) {
        if (!v.isBool()) {
            why = "expects true or false, got " + detail::jsonForMessage(v);
            return false;
        }
        out = v.asBool();
        return true;
    }
    static std::string describe(const bool& v) { return v ? "true" : "false"; }
    static std::string typeName() { return "bool"; }
};

template <class M>
requires(std::is_integral_v<M> && !std::is_same_v<M, bool>) struct FieldCodec<M>
    : FieldCodecNoRefs {
    static bool read(const JsonValue& v, M& out, const FieldScope&, std::string& why) {
        constexpr long long lo = static_cast<long long>(std::numeric_limits<M>::min());
        constexpr long long hi = std::is_unsigned_v<M> && sizeof(M) >= sizeof(long long)
                                     ? std::numeric_limits<long long>::max()
                                     : static_cast<long long>(std::numeric_limits<M>::max());
        long long value = 0;
        if (!detail::readInteger(v, lo, hi, value, why)) return false;
        out = static_cast<M>(value);
        return true;
    }
    static std::string describe(const M& v) { return std::to_string(v); }
    static std::string typeName() { return "int"; }
};

template <class M>
requires std::is_floating_point_v<M>
struct FieldCodec<M> : FieldCodecNoRefs {
    static bool read(const JsonValue& v, M& out, const FieldScope&, std::string& why) {
        if (!v.isNumber()) {
            why = "expects a number, got " + detail::jsonForMessage(v);
            return false;
        }
        out = static_cast<M>(v.asDouble());
        return true;
    }
    static std::string describe(const M& v) {
        if constexpr (std::is_same_v<M, float>)
            return detail::formatFloat(v);
        else
            return detail::formatDouble(static_cast<double>(v));
    }
    static std::string typeName() { return std::is_same_v<M, float> ? "float" : "double"; }
};

template <>
struct FieldCodec<std::string> : FieldCodecNoRefs {
    static bool read(const JsonValue& v, std::string& out, const FieldScope&, std::string& why) {
        if (!v.isString()) {
            why = "expects a string, got " + detail::jsonForMessage(v);
            return false;
        }
        out = v.asString();
        return true;
    }
    static std::string describe(const std::string& v) { return detail::quoteText(v); }
    static std::string typeName() { return "string"; }
};

template <class M>
requires std::is_enum_v<M>
struct FieldCodec<M> : FieldCodecNoRefs {
    using U = std::underlying_type_t<M>;
    static bool read(const JsonValue& v, M& out, const FieldScope& scope, std::string& why) {
        const EnumInfo& info = EnumNames<M>::info();
        if (v.isString()) {
            auto value = EnumNames<M>::value(v.asString());
            if (!value) {
                why = "has no " + info.name + " value named " + detail::quoteText(v.asString());
                return false;
            }
            out = *value;
            return true;
        }
        if (v.isNumber()) {
            U raw{};
            if (!FieldCodec<U>::read(v, raw, scope, why)) return false;
            out = static_cast<M>(raw);
            return true;
        }
        why = "expects a " + info.name + " name or number, got " + detail::jsonForMessage(v);
        return false;
    }
    static std::string describe(const M& v) {
        std::string n = EnumNames<M>::name(v);
        return n.empty() ? std::to_string(static_cast<long long>(v)) : n;
    }
    static std::string typeName() { return EnumNames<M>::info().name; }
};

template <>
struct FieldCodec<Vector2> : FieldCodecNoRefs {
    static bool read(const JsonValue& v, Vector2& out, const FieldScope&, std::string& why) {
        float f[2];
        size_t n = 0;
        if (!detail::readFloats(v, 2, 2, f, n, why)) return false;
        out = Vector2(f[0], f[1]);
        return true;
    }
    static std::string describe(const Vector2& v) { return detail::floatList("(", {v.x, v.y}); }
    static std::string typeName() { return "Vector2"; }
};

template <>
struct FieldCodec<Vector3> : FieldCodecNoRefs {
    static bool read(const JsonValue& v, Vector3& out, const FieldScope&, std::string& why) {
        float f[3];
        size_t n = 0;
        if (!detail::readFloats(v, 3, 3, f, n, why)) return false;
        out = Vector3(f[0], f[1], f[2]);
        return true;
    }
    static std::string describe(const Vector3& v) {
        return detail::floatList("(", {v.x, v.y, v.z});
    }
    static std::string typeName() { return "Vector3"; }
};

template <>
struct FieldCodec<Vector4> : FieldCodecNoRefs {
    static bool read(const JsonValue& v, Vector4& out, const FieldScope&, std::string& why) {
        float f[4];
        size_t n = 0;
        if (!detail::readFloats(v, 4, 4, f, n, why)) return false;
        out = Vector4(f[0], f[1], f[2], f[3]);
        return true;
    }
    static std::string describe(const Vector4& v) {
        return detail::floatList("(", {v.x, v.y, v.z, v.w});
    }
    static std::string typeName() { return "Vector4"; }
};

template <>
struct FieldCodec<Color> : FieldCodecNoRefs {
    static bool read(const JsonValue& v, Color& out, const FieldScope&, std::string& why) {
        float f[4] = {0, 0, 0, 1};
        size_t n = 0;
        if (!detail::readFloats(v, 3, 4, f, n, why)) return false;
        out = Color(f[0], f[1], f[2], f[3]);
        return true;
    }
    static std::string describe(const Color& c) {
        return detail::floatList("RGBA(", {c.r, c.g, c.b, c.a});
    }
    static std::string typeName() { return "Color"; }
};

template <>
struct FieldCodec<Quaternion> : FieldCodecNoRefs {
    static bool read(const JsonValue& v, Quaternion& out, const FieldScope&, std::string& why);
    // Euler angles in degrees, rounded to 4 decimals.
    static std::string describe(const Quaternion& q);
    static std::string typeName() { return "Quaternion"; }
};

template <class T>
struct FieldCodec<Handle<T>> {
    static constexpr bool hasRefs = true;
    static bool read(const JsonValue& v, Handle<T>& out, const FieldScope& scope,
                     std::string& why) {
        Object* o = nullptr;
        if (!detail::readReference(v, &Resources::isOf<T>, typeName(), scope, o, why)) return false;
        out = Handle<T>(o ? dynamic_cast<T*>(o) : nullptr);
        return true;
    }
    static std::string describe(const Handle<T>& h) { return detail::describeObject(h.raw()); }
    static void remap(Handle<T>& h, const ClassInfo::RemapFn& fn) {
        if (T* p = h.raw()) {
            Object* moved = fn(p);
            if (moved != p) h = Handle<T>(dynamic_cast<T*>(moved));
        }
    }
    static std::string typeName() { return demangledShortName(typeid(T)); }
};

template <class T>
requires std::is_base_of_v<Object, T>
struct FieldCodec<T*> {
    static constexpr bool hasRefs = true;
    static bool read(const JsonValue& v, T*& out, const FieldScope& scope, std::string& why) {
        Object* o = nullptr;
        if (!detail::readReference(v, &Resources::isOf<T>, typeName(), scope, o, why)) return false;
        out = o ? dynamic_cast<T*>(o) : nullptr;
        return true;
    }
    static std::string describe(T* const& p) { return detail::describeObject(p); }
    static void remap(T*& p, const ClassInfo::RemapFn& fn) {
        if (p) p = dynamic_cast<T*>(fn(p));
    }
    static std::string typeName() { return demangledShortName(typeid(T)); }
};

template <class X>
struct FieldCodec<std::vector<X>> {
    static constexpr bool hasRefs = FieldCodec<X>::hasRefs;
    // All or nothing: one element of the wrong kind keeps the whole old list.
    static bool read(const JsonValue& v, std::vector<X>& out, const FieldScope& scope,
                     std::string& why) {
        if (!v.isArray()) {
            why = "expects an array, got " + detail::jsonForMessage(v);
            return false;
        }
        std::vector<X> made;
        made.reserve(v.size());
        size_t index = 0;
        for (const JsonValue& item : v.items()) {
            // Built piecewise: GCC 12 warns falsely (-Wrestrict) on "[" + to_string(i) + "]".
            std::string at = "[";
            at += std::to_string(index);
            at += ']';
            X x{};
            std::string itemWhy;
            if (!FieldCodec<X>::read(item, x, scope.nested(at), itemWhy)) {
                why = "element " + at + " " + itemWhy;
                return false;
            }
            made.push_back(std::move(x));
            ++index;
        }
        out = std::move(made);
        return true;
    }
    static std::string describe(const std::vector<X>& list) {
        std::string text = "[";
        for (size_t i = 0; i < list.size(); ++i) {
            if (i) text += ", ";
            if constexpr (std::is_same_v<X, bool>)
                text += FieldCodec<bool>::describe(static_cast<bool>(list[i]));
            else
                text += FieldCodec<X>::describe(list[i]);
        }
        return text + "]";
    }
    static void remap(std::vector<X>& list, const ClassInfo::RemapFn& fn) {
        if constexpr (hasRefs)
            for (X& x : list) FieldCodec<X>::remap(x, fn);
    }
    static std::string typeName() { return "list<" + FieldCodec<X>::typeName() + ">"; }
};

// --- structs ---------------------------------------------------------------

template <class S>
class StructBuilder;

template <class S>
concept ReflectedStruct = requires(StructBuilder<S>& b) {
    S::Reflect(b);
};

template <class S>
struct StructField {
    std::string name;
    virtual ~StructField() = default;
    // Warns and keeps the old value on a value of the wrong kind.
    virtual void read(S& target, const JsonValue& value, const FieldScope& scope) const = 0;
    virtual std::string describe(const S& target) const = 0;
    virtual void remap(S& target, const ClassInfo::RemapFn& fn) const = 0;
    virtual std::string typeName() const = 0;
};

// The fields of a struct, registered once by its Reflect.
template <class S>
struct StructInfo {
    std::string name;
    std::vector<std::unique_ptr<StructField<S>>> fields;

    const StructField<S>* find(std::string_view field) const {
        for (const auto& f : fields)
            if (f->name == field) return f.get();
        return nullptr;
    }
    static const StructInfo& get();
};

namespace detail {
// Reads into a copy and keeps it only when the whole value fits.
template <class M>
void readValue(M& target, const JsonValue& value, const FieldScope& scope) {
    M made = target;
    std::string why;
    if (FieldCodec<M>::read(value, made, scope, why))
        target = std::move(made);
    else
        scope.warn(why + "; keeps " + FieldCodec<M>::describe(target));
}

template <class S, class M>
struct StructMember final : StructField<S> {
    M S::*member;
    StructMember(std::string n, M S::*m) : member(m) { this->name = std::move(n); }
    void read(S& target, const JsonValue& value, const FieldScope& scope) const override {
        readValue(target.*member, value, scope);
    }
    std::string describe(const S& target) const override {
        return FieldCodec<M>::describe(target.*member);
    }
    void remap(S& target, const ClassInfo::RemapFn& fn) const override {
        FieldCodec<M>::remap(target.*member, fn);
    }
    std::string typeName() const override { return FieldCodec<M>::typeName(); }
};
}  // namespace detail

template <class S>
class StructBuilder {
  public:
    explicit StructBuilder(StructInfo<S>& info) : info_(info) {}
    template <class M>
    StructBuilder& field(const std::string& name, M S::*member) {
        info_.fields.push_back(std::make_unique<detail::StructMember<S, M>>(name, member));
        return *this;
    }

  private:
    StructInfo<S>& info_;
};

template <class S>
const StructInfo<S>& StructInfo<S>::get() {
    static const StructInfo made = [] {
        StructInfo info;
        info.name = demangledShortName(typeid(S));
        StructBuilder<S> builder(info);
        S::Reflect(builder);
        return info;
    }();
    return made;
}

template <class S>
requires ReflectedStruct<S>
struct FieldCodec<S> {
    // Whether a struct holds references is known only once its fields are registered.
    static constexpr bool hasRefs = true;
    static bool read(const JsonValue& v, S& out, const FieldScope& scope, std::string& why) {
        if (!v.isObject()) {
            why = "expects an object of " + StructInfo<S>::get().name + " fields, got " +
                  detail::jsonForMessage(v);
            return false;
        }
        const StructInfo<S>& info = StructInfo<S>::get();
        for (const std::string& key : v.keys()) {
            FieldScope inner = scope.nested("." + key);
            if (const StructField<S>* f = info.find(key))
                f->read(out, v[key], inner);
            else
                scope.warn("has no field '" + key + "' (" + info.name + ")");
        }
        return true;
    }
    static std::string describe(const S& value) {
        const StructInfo<S>& info = StructInfo<S>::get();
        std::string text = "{";
        for (size_t i = 0; i < info.fields.size(); ++i) {
            if (i) text += ", ";
            text += info.fields[i]->name + ": " + info.fields[i]->describe(value);
        }
        return text + "}";
    }
    static void remap(S& value, const ClassInfo::RemapFn& fn) {
        for (const auto& f : StructInfo<S>::get().fields) f->remap(value, fn);
    }
    static std::string typeName() { return StructInfo<S>::get().name; }
};

// Fills a reflected struct (or an asset class with a StructBuilder Reflect) from a JSON
// object, as applyFields does for components. `owner` names it in messages.
template <class S>
requires ReflectedStruct<S>
void applyStructFields(S& target, const JsonValue& object, AssetLoadContext* ctx,
                       std::string_view owner) {
    FieldScope scope;
    scope.ctx = ctx;
    scope.root = ctx ? ctx->prefabRoot() : nullptr;
    scope.where = std::string(owner);
    const StructInfo<S>& info = StructInfo<S>::get();
    if (!object.isObject()) {
        scope.warn("expects an object of field values, got " + detail::jsonForMessage(object));
        return;
    }
    for (const std::string& key : object.keys()) {
        if (const StructField<S>* f = info.find(key))
            f->read(target, object[key], scope.nested("." + key));
        else
            scope.warn("has no content field '" + key + "'");
    }
}

// --- component fields --------------------------------------------------------

namespace detail {
template <class T, class M>
struct ComponentField final : ContentField {
    M T::*member;
    ComponentField(std::string n, M T::*m) : member(m) { this->name = std::move(n); }
    void read(Component& c, const JsonValue& value, FieldScope& scope) const override {
        readValue(static_cast<T&>(c).*member, value, scope);
    }
    std::string describe(const Component& c) const override {
        return FieldCodec<M>::describe(static_cast<const T&>(c).*member);
    }
    std::string typeName() const override { return FieldCodec<M>::typeName(); }
};
}  // namespace detail

template <class T>
template <class M>
ClassBuilder<T>& ClassBuilder<T>::field(const std::string& name, M T::*member) {
    info_.fields.push_back(std::make_shared<detail::ComponentField<T, M>>(name, member));
    if constexpr (FieldCodec<M>::hasRefs)
        info_.refRemaps.push_back([member](Component& c, const ClassInfo::RemapFn& fn) {
            FieldCodec<M>::remap(static_cast<T&>(c).*member, fn);
        });
    return *this;
}

}  // namespace engine
