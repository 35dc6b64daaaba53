/*
 * Describes JSON values, curves, colour gradients and the shared random generator, so that scripts
 * can use them and scene files can fill their stored fields. Each describing function writes one
 * type's members through a `TypeBuilder`. `RegisterReflectTypes` hands these functions to the
 * registration templates, which enter the type under its name first and run the function only if
 * that name was not entered before.
 */
#include "engine/reflect/Types.h"

#include "engine/base/ColorGradient.h"
#include "engine/base/Curve.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/reflect/MathTypes.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// Both `Get` methods share one name, so they become overloads, and the argument decides between
// lookup by key and lookup by index.
void DescribeJson(TypeBuilder<Json>& type) {
    type.Property("count", [](const Json& json) { return static_cast<int>(json.Size()); })
        .Property("text", &Json::ToText)
        .Method("Get", [](const Json& json, const std::string& key) { return json[key]; })
        .Method("Get",
                [](const Json& json, size_t index) {
                    // An index past the end, or a value that is not an array, gives a default
                    // `Json` instead of reading out of bounds: with 3 items, index 2 gives the
                    // last one and index 3 the default.
                    return index < json.Size() && json.IsArray() ? json.Items()[index] : Json();
                })
        .Method("ToString", &Json::Dump)
        .Reader([](Json& target, const Json& json) {
            // Takes the JSON as it stands, so no form is refused.
            target = json;
            return true;
        });
}

void DescribeKeyframe(TypeBuilder<Keyframe>& type) {
    type.Field("time", &Keyframe::time, Stored | Scripted)
        .Field("value", &Keyframe::value, Stored | Scripted)
        .Field("inTangent", &Keyframe::inTangent, Stored | Scripted)
        .Field("outTangent", &Keyframe::outTangent, Stored | Scripted);
}

// The keys go through a getter and a setter instead of a plain field, so that assigned keys enter
// by way of `AddKey`. The getter returns a copy, so a script must assign the list back to change
// the curve.
void DescribeCurve(TypeBuilder<Curve>& type) {
    const auto setKeys = [](Curve& curve, const std::vector<Keyframe>& keys) {
        // Assignment replaces the keys; without this the old ones would stay among the new.
        curve.keys.clear();
        for (const Keyframe& key : keys) curve.AddKey(key);
    };
    type.Constructor<>()
        .Property(
            "keys", [](const Curve& curve) { return curve.keys; }, setKeys, Stored | Scripted)
        .Field("preWrap", &Curve::preWrap, Stored | Scripted)
        .Field("postWrap", &Curve::postWrap, Stored | Scripted)
        .StaticMethod("Linear", &Curve::Linear)
        .StaticMethod("EaseInOut", &Curve::EaseInOut)
        .Method("Evaluate", &Curve::Evaluate)
        .Method("AddKey", &Curve::AddKey);
}

void DescribeColorKey(TypeBuilder<ColorKey>& type) {
    type.Field("time", &ColorKey::time, Stored | Scripted)
        .Field("color", &ColorKey::color, Stored | Scripted);
}

void DescribeAlphaKey(TypeBuilder<AlphaKey>& type) {
    type.Field("time", &AlphaKey::time, Stored | Scripted)
        .Field("alpha", &AlphaKey::alpha, Stored | Scripted);
}

void DescribeColorGradient(TypeBuilder<ColorGradient>& type) {
    type.Constructor<>()
        .Field("colorKeys", &ColorGradient::colorKeys, Stored | Scripted)
        .Field("alphaKeys", &ColorGradient::alphaKeys, Stored | Scripted)
        .Method("Evaluate", &ColorGradient::Evaluate);
}

// Both methods act on the one shared generator, so a seed set here affects the later results of
// `Range`, and of any other user of it.
void DescribeRandom(TypeBuilder<Random>& type) {
    type.StaticMethod("Seed", [](uint32_t seed) { Random::Shared().Seed(seed); })
        .StaticMethod("Range", [](float min, float max) { return Random::Shared().Range(min, max); });
}

}  // namespace

void RegisterReflectTypes() {
    RegisterType<Object>("Engine.Object");
    RegisterHiddenType<ScriptEvent>("ScriptEvent");
    RegisterHiddenType<Json>("Json", DescribeJson);
    RegisterMathTypes();
    // Values without a name are refused, which is the default of `RegisterEnum`.
    RegisterEnum<CurveWrap>(
        "Engine.CurveWrap",
        {{"Clamp", CurveWrap::Clamp}, {"Loop", CurveWrap::Loop}, {"PingPong", CurveWrap::PingPong}});
    // Scripts get no global for a keyframe and meet it through the keys of a curve.
    RegisterHiddenType<Keyframe>("Keyframe", DescribeKeyframe);
    RegisterType<Curve>("Engine.Curve", DescribeCurve);
    RegisterHiddenType<ColorKey>("ColorKey", DescribeColorKey);
    RegisterHiddenType<AlphaKey>("AlphaKey", DescribeAlphaKey);
    RegisterType<ColorGradient>("Engine.ColorGradient", DescribeColorGradient);
    RegisterType<Random>("Engine.Random", DescribeRandom);
}

}  // namespace engine
