/*
 * Turns JSON text into volume profiles and pipeline renderers, whose parts are objects of classes
 * named in the text. Each name is looked up and checked against the expected family, the object is
 * made, and its fields are read from the JSON. Errors gain the name of the part on their way out,
 * and a half-read asset is destroyed.
 */
#include "engine/pipeline/PipelineKinds.h"

#include "engine/assets/AssetKinds.h"
#include "engine/base/Error.h"
#include "engine/pipeline/PipelineSettings.h"
#include "engine/pipeline/Volume.h"
#include "engine/scene/SceneFile.h"

namespace engine {
namespace {

const Type& ClassNamed(const std::string& name, const Type& family) {
    // The type must exist, be one that can be made, and belong to the family; otherwise the cast
    // after making it would not hold.
    const Type* type = Type::Find(name);
    if (!type || !type->makeObject || !type->Is(family))
        throw Error("there is no {} \"{}\"", family.name, name);
    return *type;
}

void ReadPart(const Object& part, const Json& fields, const AssetResolver& resolver) {
    try {
        ReadFields(part.Id(), fields, {AssetReferences(resolver)});
    } catch (const Error& error) {
        throw Error("{}: {}", part.GetType().name, error.what());
    }
}

void ReadProfile(VolumeProfile& profile, Json& json, const AssetResolver& resolver) {
    for (const auto& [name, fields] : json.Members()) {
        // Member names are class names. Finding before adding means a profile holds one override
        // for each class.
        ReadPart(*profile.FindOrAdd(ClassNamed(name, TypeOf<VolumeOverride>())), fields, resolver);
    }
}

void ReadRenderer(PipelineRenderer& renderer, Json& json, const AssetResolver& resolver) {
    if (json.Find("steps") && !json["steps"].IsArray()) throw Error("steps: expected an array");
    for (Json fields : json["steps"].Items()) {
        const Type& type = ClassNamed(fields["type"].ToText(), TypeOf<RenderStep>());
        // The step joins the renderer before its fields are read, so if reading throws, destroying
        // the renderer destroys the step too.
        RenderStep& step = *renderer.steps.emplace_back(Adopt(type.makeObject()).As<RenderStep>());
        step.name = type.name;
        // The class name is no field of the step, so it goes before the rest is read as fields.
        fields.Remove("type");
        ReadPart(step, fields, resolver);
    }
    // The steps were built above; what remains are the renderer's own fields.
    json.Remove("steps");
    ReadPart(renderer, json, resolver);
}

/// A loader that leaves nothing behind when `read` throws.
template <class T>
AssetLoader LoaderOf(void (*read)(T&, Json&, const AssetResolver&)) {
    return [read](const std::string& text, const AssetResolver& resolver) {
        // Parsing and the object check come before the asset is made, so their errors leave
        // nothing to undo.
        Json json = Json::Parse(text);
        if (!json.IsObject()) throw Error("expected an object");
        const Ref<T> asset = Create<T>();
        try {
            read(*asset, json, resolver);
        } catch (...) {
            asset->Destroy();
            throw;
        }
        return asset;
    };
}

}  // namespace

void RegisterPipelineKinds() {
    RegisterAssetKind<VolumeProfile>(".profile.json", LoaderOf(ReadProfile));
    RegisterAssetKind<PipelineRenderer>(".renderer.json", LoaderOf(ReadRenderer));
    RegisterStoredAssetKind<PipelineSettings>(".pipeline.json");
}

}  // namespace engine
