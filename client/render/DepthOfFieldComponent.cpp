/*
 * Turns a script's text into overrides on a volume's depth of field. ActiveDepthOfField splits the
 * whole text into a map, finds the volume and its override, and then applies the parameters in a
 * fixed order, whatever their order in the text. OnEnable adds the override when the profile lacks
 * one, while ActiveDepthOfField only looks for it and returns quietly when it is absent. OnDestroy
 * switches off the override that was found last.
 */
#include "client/render/DepthOfFieldComponent.h"

#include <map>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

using namespace engine;

namespace {

using Pairs = std::map<std::string, std::string, std::less<>>;

// Maps each name to its unparsed value, so "mode:1,gaussianStart:10" gives "1" under "mode" and
// "10" under "gaussianStart". Only the first two parts of a pair count: "mode:1:2" is read as
// "mode:1".
Pairs SplitPairs(std::string_view text) {
    Pairs pairs;
    for (const std::string& pair : Split(text, ',')) {
        const std::vector<std::string> parts = Split(pair, ':');
        if (parts.size() < 2) throw Error("\"{}\" is no key with a value", pair);
        if (!pairs.emplace(parts[0], parts[1]).second) throw Error("\"{}\" is given twice", parts[0]);
    }
    return pairs;
}

// Ignores case and outer blanks. Text that is neither word gives no value, which Apply turns into
// an error.
std::optional<bool> ParseFlag(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    return EqualsIgnoreCase(Trim(text), "false") ? std::optional(false) : std::nullopt;
}

std::optional<DepthOfFieldMode> ParseMode(std::string_view text) {
    const std::optional<int> number = ParseInt(text);
    // The range is checked before the cast, so no number outside the enum becomes a mode.
    if (!number || *number < 0 || *number > static_cast<int>(DepthOfFieldMode::Bokeh)) return std::nullopt;
    return static_cast<DepthOfFieldMode>(*number);
}

// Leaves the parameter alone when the text does not name it. The lookup starts from the parameter,
// so a key that matches no parameter is passed over without an error.
template <class T>
void Apply(const Pairs& pairs, Parameter<T>& parameter, std::optional<T> (*parse)(std::string_view)) {
    const auto given = pairs.find(parameter.name);
    if (given == pairs.end()) return;
    const std::optional<T> value = parse(given->second);
    if (!value) throw Error("\"{}\" is no value for {}", given->second, given->first);
    parameter.Override(*value);
}

}  // namespace

void DepthOfFieldComponent::Describe(TypeBuilder<DepthOfFieldComponent>& type) {
    type.Field("volume", &DepthOfFieldComponent::volume, Stored | Scripted)
        .Method("ActiveDepthOfField", &DepthOfFieldComponent::ActiveDepthOfField)
        .Method("OnDestroy", &DepthOfFieldComponent::OnDestroy);
}

bool DepthOfFieldComponent::FindVolume() {
    if (!volume) volume = Owner().GetComponent<Volume>();
    return static_cast<bool>(volume);
}

void DepthOfFieldComponent::OnEnable() {
    if (FindVolume()) thisDepthOfField = volume->OwnProfile()->FindOrAdd<DepthOfField>();
}

void DepthOfFieldComponent::ActiveDepthOfField(std::string_view text) {
    // The text is split before the volume is sought, so malformed text throws even on an object
    // without a volume.
    const Pairs pairs = SplitPairs(text);
    if (!FindVolume()) return Log::Info("<color=red>{0}没有Volume</color>", Owner().Name());
    thisDepthOfField = volume->OwnProfile()->Find<DepthOfField>();
    if (!thisDepthOfField) return;

    DepthOfField& lens = *thisDepthOfField;
    Apply(pairs, lens.mode, ParseMode);
    Apply(pairs, lens.gaussianStart, ParseFloat);
    Apply(pairs, lens.gaussianEnd, ParseFloat);
    Apply(pairs, lens.gaussianMaxRadius, ParseFloat);
    Apply(pairs, lens.highQualitySampling, ParseFlag);
    Apply(pairs, lens.focusDistance, ParseFloat);
    Apply(pairs, lens.aperture, ParseFloat);
    Apply(pairs, lens.focalLength, ParseFloat);
    Apply(pairs, lens.bladeCount, ParseInt);
    Apply(pairs, lens.bladeCurvature, ParseFloat);
    Apply(pairs, lens.bladeRotation, ParseFloat);
    // This comes last, so a bad value that throws leaves the flag as it was, though the parameters
    // before it are already overridden.
    lens.active = true;
}

void DepthOfFieldComponent::OnDestroy() {
    if (!thisDepthOfField) return;
    thisDepthOfField->mode.Set(DepthOfFieldMode::Off);
    thisDepthOfField->active = false;
}

}  // namespace lumora
