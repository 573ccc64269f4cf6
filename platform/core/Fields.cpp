/*
 * Sets component members from JSON and turns their current values back into display text.
 * applyFields takes each key in turn: a registered content field gets it first, then the built-in
 * Transform and Behaviour values, and a key that neither takes is warned about. The readers
 * underneath do not log; they return false with a reason in `why`, and the caller that knows the
 * field's name adds it and warns. One bad value therefore costs only its own field, and the rest
 * of the object is still applied.
 */
#include "platform/core/Fields.h"

#include <charconv>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/base/JsonDetail.h"
#include "platform/base/Log.h"
#include "platform/core/Transform.h"

namespace engine {

// With a load context the message goes to that context, otherwise straight to the log under a
// general prefix.
void FieldScope::warn(std::string_view what) const {
    std::string message = where.empty() ? std::string(what) : where + " " + std::string(what);
    if (ctx)
        ctx->warn(std::move(message));
    else
        Log::Warning("Content fields: " + message);
}

namespace {

// Null for a component without a transform; "$child" references then fail with a message instead
// of being followed.
GameObject* treeRootOf(const Component& component) {
    Transform* t = component.transform();
    return t ? t->root()->gameObject() : nullptr;
}

// Values every Transform and Behaviour takes without registering fields.
bool readBuiltIn(Component& component, std::string_view key, const JsonValue& value,
                 const FieldScope& scope) {
    // The result says whether the key is a built-in one, not whether its value was good. A
    // rejected value still returns true, or applyFields would add a second warning that the field
    // does not exist.
    std::string why;
    if (auto* t = dynamic_cast<Transform*>(&component)) {
        if (key == "localPosition" || key == "localScale") {
            // Starts from the current value, which a failed read leaves alone, so the warning can
            // show what is kept.
            Vector3 v = key == "localPosition" ? t->localPosition() : t->localScale();
            if (!FieldCodec<Vector3>::read(value, v, scope, why)) {
                scope.warn(why + "; keeps " + FieldCodec<Vector3>::describe(v));
            } else if (key == "localPosition") {
                t->setLocalPosition(v);
            } else {
                t->setLocalScale(v);
            }
            return true;
        }
        // Both keys use the Euler codec, so an array of four quaternion components is rejected
        // under either name.
        if (key == "localEulerAngles" || key == "localRotation") {
            Quaternion q = t->localRotation();
            if (FieldCodec<Quaternion>::read(value, q, scope, why))
                t->setLocalRotation(q);
            else
                scope.warn(why + "; keeps " + FieldCodec<Quaternion>::describe(q));
            return true;
        }
        return false;
    }
    if (auto* b = dynamic_cast<Behaviour*>(&component); b && key == "enabled") {
        bool enabled = b->enabled();
        if (FieldCodec<bool>::read(value, enabled, scope, why))
            b->setEnabled(enabled);
        else
            scope.warn(why + "; keeps " + FieldCodec<bool>::describe(enabled));
        return true;
    }
    return false;
}

std::string typeNameOf(const Object& o) { return demangledShortName(typeid(o)); }

// Whether `o` passes `test` (any object when null).
bool passes(Resources::TypeTest test, const Object* o) { return !test || test(o); }

}  // namespace

void applyFields(Component& component, const JsonValue& object, AssetLoadContext* ctx) {
    const ClassInfo& cls = component.classInfo();
    FieldScope base;
    base.ctx = ctx;
    base.root = ctx && ctx->prefabRoot() ? ctx->prefabRoot() : treeRootOf(component);
    base.where = cls.name;
    if (!object.isObject()) {
        base.warn("expects an object of field values, got " + detail::jsonForMessage(object));
        return;
    }
    for (const auto& [key, value] : object.members()) {
        // The nested scope is for complaints about the value ("FighterStats.Height expects a
        // number"), while an unknown key is reported on the class itself ("FighterStats has no
        // content field 'Height'").
        FieldScope scope = base.nested("." + std::string(key));
        // The cast gives null both for an unknown name and for a registered field that is not a
        // content field; either way the key goes on to the built-ins. A registered field named
        // like a built-in hides it.
        if (auto* field = dynamic_cast<const ContentField*>(cls.findField(key))) {
            field->read(component, value, scope);
            continue;
        }
        if (readBuiltIn(component, key, value, scope)) continue;
        base.warn("has no content field '" + std::string(key) + "'");
    }
}

std::string describeField(const FieldInfo& field, const Component& component) {
    auto* content = dynamic_cast<const ContentField*>(&field);
    return content ? content->describe(component) : std::string();
}

std::vector<std::pair<std::string, std::string>> describeFields(const Component& component) {
    std::vector<const ClassInfo*> chain;
    // The base links run from the derived class upwards, so the chain is collected first and then
    // walked backwards to list base fields first.
    for (const ClassInfo* c = &component.classInfo(); c; c = c->base) chain.push_back(c);
    std::vector<std::pair<std::string, std::string>> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& f : (*it)->fields)
            if (auto* content = dynamic_cast<const ContentField*>(f.get()))
                out.emplace_back(content->name, content->describe(component));
    return out;
}

bool FieldCodec<Quaternion>::read(const JsonValue& v, Quaternion& out, const FieldScope&,
                                  std::string& why) {
    float f[3];
    size_t n = 0;
    if (!detail::readFloats(v, 3, 3, f, n, why)) {
        why += " (Euler angles in degrees)";
        return false;
    }
    // Reached only with exactly three numbers, so all of f is set.
    out = Quaternion::Euler(f[0], f[1], f[2]);
    return true;
}

std::string FieldCodec<Quaternion>::describe(const Quaternion& q) {
    Vector3 e = q.eulerAngles();
    // Rounding hides the noise of converting through a quaternion. An angle of 359.99997 rounds to
    // 360 and is shown as 0, the same as an unrotated axis.
    auto rounded = [](float a) {
        float r = std::round(a * 10000.0f) / 10000.0f;
        return r == 360.0f || r == 0.0f ? 0.0f : r;  // also turns -0 into 0
    };
    return detail::floatList("Euler(", {rounded(e.x), rounded(e.y), rounded(e.z)});
}

namespace detail {

std::string jsonForMessage(const JsonValue& value) {
    // A value with no JSON node behind it has nothing to dump.
    if (!value.node()) return "nothing";
    std::string text = value.dump();
    constexpr size_t kMax = 60;
    // Longer text is cut to 60 bytes plus three dots, so a large array or object cannot flood a
    // warning.
    if (text.size() > kMax) text = text.substr(0, kMax) + "...";
    return text;
}

namespace {
template <class F>
std::string formatShortest(F value) {
    // Handled first because to_chars has its own lower-case spellings for these.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The shortest form of a double needs at most 24 characters, so the conversion cannot run out
    // of room and its error code is not checked. to_chars writes no terminator; result.ptr marks
    // the end.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
}  // namespace

std::string formatFloat(float value) { return formatShortest(value); }
std::string formatDouble(double value) { return formatShortest(value); }

std::string floatList(std::string_view open, std::initializer_list<float> values) {
    std::string text(open);
    bool first = true;
    for (float v : values) {
        if (!first) text += ", ";
        first = false;
        text += formatFloat(v);
    }
    text += ')';
    return text;
}

std::string quoteText(std::string_view text) {
    // dump adds the quotes and escapes quotes, backslashes and control characters inside the text.
    // It throws on text that is not valid UTF-8.
    return nlohmann::ordered_json(std::string(text)).dump();
}

bool readInteger(const JsonValue& v, long long lo, long long hi, long long& out, std::string& why) {
    // A lambda, so the message is built only when a check fails.
    auto range = [&] {
        return "expects a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
               ", got " + jsonForMessage(v);
    };
    if (!v.isNumber()) {
        why = "expects a whole number, got " + jsonForMessage(v);
        return false;
    }
    const auto* j = jsondetail::get(v);
    // This test must come before is_number_integer, which is also true for unsigned numbers.
    // Comparing before the cast matters: 18446744073709551615 would turn into -1 as a long long.
    // lo is not compared, which relies on it being zero or less, as the minimum of an integer type
    // is. For an unsigned 8-bit field, 300 is over 255 and fails here.
    if (j->is_number_unsigned()) {
        auto u = j->get<unsigned long long>();
        if (u > static_cast<unsigned long long>(hi)) {
            why = range();
            return false;
        }
        out = static_cast<long long>(u);
        return true;
    }
    if (j->is_number_integer()) {
        auto i = j->get<long long>();
        if (i < lo || i > hi) {
            why = range();
            return false;
        }
        out = i;
        return true;
    }
    // A number stored as floating point still counts when it is whole: 3.0 and 1e3 pass, 3.5 does
    // not. Infinity equals its own truncation, so it needs the separate finite test.
    double d = j->get<double>();
    if (!std::isfinite(d) || d != std::trunc(d)) {
        why = "expects a whole number, got " + jsonForMessage(v);
        return false;
    }
    if (d < static_cast<double>(lo) || d > static_cast<double>(hi)) {
        why = range();
        return false;
    }
    out = static_cast<long long>(d);
    return true;
}

// `out` must have room for maxCount floats. On failure neither `out` nor `count` is touched.
bool readFloats(const JsonValue& v, size_t minCount, size_t maxCount, float* out, size_t& count,
                std::string& why) {
    auto expected = [&] {
        std::string n = minCount == maxCount
                            ? std::to_string(minCount)
                            : std::to_string(minCount) + " or " + std::to_string(maxCount);
        return "expects an array of " + n + " numbers, got " + jsonForMessage(v);
    };
    if (!v.isArray() || v.size() < minCount || v.size() > maxCount) {
        why = expected();
        return false;
    }
    std::vector<JsonValue> items = v.items();
    // Every item is checked before the first write, so [1, "x", 3] does not leave a half-filled
    // result.
    for (const JsonValue& item : items)
        if (!item.isNumber()) {
            why = expected();
            return false;
        }
    count = items.size();
    // Entries past `count` keep what the caller put there. A colour [1, 0, 0] with room for four
    // floats keeps its preset alpha of 1.
    for (size_t i = 0; i < count; ++i) out[i] = items[i].asFloat();
    return true;
}

bool readReference(const JsonValue& v, Resources::TypeTest test, std::string_view typeName,
                   const FieldScope& scope, Object*& out, std::string& why) {
    std::string type(typeName);
    // Null is a valid value that clears the reference, so it succeeds with a null `out`; on
    // failure `out` is left as it was.
    if (v.isNull()) {
        out = nullptr;
        return true;
    }
    // Checked before "$child", so an object holding both keys is read as an asset reference.
    if (v.isObject() && v.has("$ref")) {
        JsonValue path = v["$ref"];
        JsonValue pick = v["$type"];
        // The path must be a string, while a null "$type" counts as not given.
        if (!path.isString() || (!pick.isNull() && !pick.isString())) {
            why = "expects {\"$ref\": \"Folder/Name\"} with an optional \"$type\" name, got " +
                  jsonForMessage(v);
            return false;
        }
        std::string pickName = pick.asString();
        Object* found = nullptr;
        // Without a load context a short-lived one does the look-up, so asset references also work
        // when fields are applied outside a load.
        if (scope.ctx) {
            found = scope.ctx->load(path.asString(), test, pickName);
        } else {
            AssetLoadContext direct("");
            found = direct.load(path.asString(), test, pickName);
        }
        // Null covers both a missing asset and one of the wrong type, which is why the message
        // mentions both.
        if (!found) {
            why = "refers to " + quoteText(path.asString()) + ", which is missing or not a " +
                  (pickName.empty() ? type : pickName);
            return false;
        }
        out = found;
        return true;
    }
    if (v.isObject() && v.has("$child")) {
        JsonValue childRef = v["$child"];
        if (!childRef.isString()) {
            why = "expects {\"$child\": \"Path/To/Child\"} or \"Path:ClassName\", got " +
                  jsonForMessage(v);
            return false;
        }
        if (!scope.root) {
            why = "names a child, but there is no object tree here";
            return false;
        }
        std::string text = childRef.asString();
        // The last colon splits path from class: "Body/Hand:Hitbox" gives "Body/Hand" and
        // "Hitbox". A child whose own name holds a colon needs a closing one, as "A:B:" gives the
        // path "A:B" and no class.
        size_t colon = text.rfind(':');
        std::string path = colon == std::string::npos ? text : text.substr(0, colon);
        std::string className = colon == std::string::npos ? "" : text.substr(colon + 1);
        GameObject* go = scope.root;
        // An empty path or "." means the root itself, so ":Hitbox" picks a component on the root.
        if (!path.empty() && path != ".") {
            Transform* t = scope.root->transform()->find(path);
            if (!t) {
                why = "names the child " + quoteText(path) + ", which " + scope.root->name() +
                      " does not have";
                return false;
            }
            go = t->gameObject();
        }
        if (!className.empty()) {
            Component* c = go->getComponent(className);
            if (!c) {
                why = "names " + quoteText(text) + ", but " + go->path() + " has no " + className;
                return false;
            }
            // The named component exists but may still not fit the field's type, so it has to pass
            // the same test as any other target.
            if (!passes(test, c)) {
                why = "names " + quoteText(text) + ", which is a " + className + ", not a " + type;
                return false;
            }
            out = c;
            return true;
        }
        // With no class named, the game object itself is tried first. A field that wants a
        // component falls through to the first one that fits, in component order.
        if (passes(test, go)) {
            out = go;
            return true;
        }
        for (const auto& c : go->components())
            if (!c->destroyed() && passes(test, c.get())) {
                out = c.get();
                return true;
            }
        why = "names " + quoteText(text) + ", which has no " + type;
        return false;
    }
    // Anything else ends here, including a plain string that holds a path.
    why = "expects {\"$ref\": \"Folder/Name\"}, {\"$child\": \"Path\"} or null, got " +
          jsonForMessage(v);
    return false;
}

std::string describeObject(const Object* object) {
    if (!object) return "None";
    std::string text;
    std::string asset = Resources::pathOf(object);
    // The asset path is tried first, so a game object that is itself an asset is shown by that
    // path and not by its place in a tree.
    if (!asset.empty()) {
        text = asset + " (" + typeNameOf(*object) + ")";
    } else if (auto* go = dynamic_cast<const GameObject*>(object)) {
        text = go->path();
    } else if (auto* c = dynamic_cast<const Component*>(object)) {
        // A component without a game object has no path, so "?" stands in for its owner.
        std::string owner = c->gameObject() ? c->gameObject()->path() : std::string("?");
        text = owner + ":" + c->classInfo().name;
    } else {
        text = object->name() + " (" + typeNameOf(*object) + ")";
    }
    // The object is read even when marked destroyed, so the pointer must still refer to live
    // memory. The mark follows whichever form was chosen, as in "Root/Child (destroyed)".
    if (object->destroyed()) text += " (destroyed)";
    return text;
}

}  // namespace detail

}  // namespace engine
