/*
 * Turns JSON nodes into dormant object trees in two passes. `Fill` first makes the hierarchy, sets
 * each object's own keys and adds its components, queueing every component with its JSON fields in
 * `pending`. `ReadComponent` then fills those fields, and `Resolve` turns the names in them into
 * assets, objects or components. Errors gain the key, type and object path on their way up, and
 * `Build` destroys the roots before it passes an error on.
 */
#include "engine/scene/SceneFile.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

constexpr std::string_view TemplatePrefix = "template:";
constexpr std::string_view ObjectKeys[] = {"name",     "template", "active", "tag",        "layer",
                                           "position", "rotation", "scale",  "components", "children"};

// An empty resolver counts as one that knows no asset, so a name given to it is an error and never
// a null reference.
Ref<Asset> ResolveAsset(const AssetResolver& assets, const std::string& name, const Type& wanted) {
    const Ref<Asset> asset = assets ? assets(name, wanted) : nullptr;
    if (!asset) throw Error("there is no {} \"{}\"", wanted.name, name);
    return asset;
}

/// Hands the value under `key`, when there is one, to `read`, and names the key in its error.
template <class Read>
void ReadKey(const Json& node, std::string_view key, Read&& read) {
    try {
        if (const Json* value = node.Find(key)) read(*value);
    } catch (const Error& error) {
        throw Error("{}: {}", key, error.what());
    }
}

int ReadLayer(const Json& json) {
    if (!json.IsText()) return ToInt(json.AsNumber());
    const int layer = Layers::NumberOf(json.AsText());
    if (layer < 0) throw Error("there is no layer \"{}\"", json.AsText());
    return layer;
}

/// Builds all objects and components first, so that a field can name one that the file lists later.
class Builder {
public:
    explicit Builder(const AssetResolver& assets) : assets(assets) {}

    std::vector<Ref<SceneObject>> Build(std::span<const Json> nodes) {
        try {
            // The root enters `roots` before it is filled, so a failure halfway through `Fill`
            // still finds it there to destroy.
            for (const Json& node : nodes) Fill(roots.emplace_back(Make(node)), node);
            for (const auto& [component, fields] : pending) ReadComponent(*component, *fields);
        } catch (...) {
            for (const auto& root : roots) root->Destroy();
            throw;
        }
        return roots;
    }

private:
    Ref<SceneObject> Make(const Json& node) const {
        if (!node.IsObject()) throw Error("expected an object, found {}", node.Dump());
        const Json* source = node.Find("template");
        // A copy keeps the name of its template's root unless the node gives one; a new object
        // without a name is called "Object".
        const auto object =
            source ? TemplateRoot(source->ToText())->CloneDormant() : SceneObject::NewDormant("Object");
        if (const Json* name = node.Find("name")) object->SetName(name->ToText());
        return object;
    }

    Ref<SceneObject> TemplateRoot(const std::string& name) const {
        return ResolveAsset(assets, name, TypeOf<Template>()).As<Template>()->Root();
    }

    void Fill(Ref<SceneObject> object, const Json& node) {
        try {
            // Adding a component can replace the transform, so components come first and
            // `ReadOwnKeys` places the transform that stays.
            ReadKey(node, "components", [&](const Json& json) { AddComponents(*object, json); });
            ReadOwnKeys(*object, node);
        } catch (const Error& error) {
            // Children are filled outside this `try`, so an error carries one path only, as in
            // `Lamp/Bulb: layer: there is no layer "X"`.
            throw Error("{}: {}", object->Path(), error.what());
        }
        // Asked before the loop adds children of its own. Two entries named "Bulb" under an object
        // without a template thus become two children, and the second does not change the first.
        const bool hasInheritedChildren = object->ChildCount() > 0;
        for (const Json& childNode : node["children"].Items()) {
            // An entry with its own "template" makes a new child, even when the copy has one of
            // the same name.
            const bool mayChange =
                hasInheritedChildren && childNode.Find("name") && !childNode.Find("template");
            Ref<SceneObject> child = mayChange ? object->FindChild(childNode["name"].ToText()) : nullptr;
            if (!child) child = MakeChild(object, childNode);
            Fill(child, childNode);
        }
    }

    Ref<SceneObject> MakeChild(Ref<SceneObject> parent, const Json& node) const {
        const Ref<SceneObject> child = Make(node);
        child->SetParent(parent, false);
        return child;
    }

    static void ReadOwnKeys(SceneObject& object, const Json& node) {
        for (const auto& [key, value] : node.Members()) {
            // A misspelled key is an error instead of a setting that is silently ignored. This
            // check precedes the first change made here.
            if (std::ranges::count(ObjectKeys, key) == 0) throw Error("an object has no key \"{}\"", key);
            if (key == "children" && !value.IsArray()) throw Error("children: expected an array");
        }
        Transform& transform = object.GetTransform();
        ReadKey(node, "active", [&](const Json& json) { object.SetActive(json.AsBool()); });
        ReadKey(node, "tag", [&](const Json& json) { object.SetTag(json.AsText()); });
        ReadKey(node, "layer", [&](const Json& json) { object.SetLayer(ReadLayer(json)); });
        ReadKey(node, "position",
                [&](const Json& json) { transform.SetLocalPosition(ReadRecord<Vec3>(json)); });
        ReadKey(node, "rotation",
                [&](const Json& json) { transform.SetLocalRotation(ReadRecord<Quat>(json)); });
        ReadKey(node, "scale", [&](const Json& json) { transform.SetLocalScale(ReadRecord<Vec3>(json)); });
    }

    void AddComponents(SceneObject& object, const Json& components) {
        if (!components.IsObject()) throw Error("expected an object with a key for each type");
        for (const auto& [typeName, value] : components.Members()) {
            const Type* type = Type::Find(typeName);
            if (!type) throw Error("there is no component \"{}\"", typeName);
            size_t ordinal = 0;
            // A single value is read as a list of one. If a template's copy has one `Blink` and
            // the file lists two, entry 0 changes the present one and entry 1 adds another.
            for (const Json& fields : value.IsArray() ? value.Items() : std::span(&value, 1)) {
                pending.emplace_back(NthComponent(object, *type, ordinal++), &fields);
            }
        }
    }

    /// One that came from a template or as a requirement is used before a new one is added.
    static Ref<Component> NthComponent(SceneObject& object, const Type& type, size_t ordinal) {
        for (const Component* present : object.Components()) {
            // The ordinal counts down only at components of exactly this type. With ordinal 1 and
            // one such component it drops to 0, the loop ends, and a new one is added.
            if (&present->GetType() == &type && ordinal-- == 0) return present;
        }
        return object.AddComponent(type);
    }

    void ReadComponent(Component& component, const Json& fields) const {
        const auto references = [&](const Json& name, const Type& wanted) {
            return Resolve(component.Owner(), name.AsText(), wanted);
        };
        try {
            ReadFields(component.Id(), fields, {references});
        } catch (const Error& error) {
            throw Error("{}: {}: {}", component.Owner().Path(), component.GetType().name, error.what());
        }
    }

    Ref<Object> Resolve(const SceneObject& from, const std::string& name, const Type& wanted) const {
        // The type of the field decides how its name is read: an asset goes to the resolver, and
        // anything else is first looked up as an object. "template:props/bulb" loses its nine
        // leading characters and asks for the template "props/bulb".
        if (wanted.Is(TypeOf<Asset>())) return ResolveAsset(assets, name, wanted);
        const Ref<SceneObject> object = name.starts_with(TemplatePrefix)
                                            ? TemplateRoot(name.substr(TemplatePrefix.size()))
                                            : Lookup(from, name);
        if (!wanted.Is(TypeOf<Component>())) return object;
        if (const Ref<Component> component = object->GetComponent(wanted)) return component;
        throw Error("\"{}\" has no {}", name, wanted.name);
    }

    Ref<SceneObject> Lookup(const SceneObject& from, std::string_view path) const {
        // The nearest scope wins, so a component in a copied part finds its own neighbours before
        // namesakes further up.
        for (Ref<SceneObject> scope = from; scope; scope = scope->Parent()) {
            if (const auto found = scope->FindChild(path)) return found;
        }
        const std::string_view rootName = path.substr(0, path.find('/'));
        // "Lamp/Bulb" splits into "Lamp" and "Bulb". For plain "Lamp" the start is limited to 4,
        // the length, since `substr` throws beyond it; the rest is then empty, which `FindChild`
        // takes as the root itself.
        const std::string_view rest = path.substr(std::min(rootName.size() + 1, path.size()));
        for (const auto& root : roots) {
            // When several roots share the name, the search goes on to the next if one lacks the
            // rest of the path.
            if (const auto found = root->Name() == rootName ? root->FindChild(rest) : nullptr) return found;
        }
        throw Error("there is no object \"{}\"", path);
    }

    const AssetResolver& assets;
    std::vector<Ref<SceneObject>> roots;
    // These point into the caller's JSON, which must stay in place until `Build` returns.
    std::vector<std::pair<Ref<Component>, const Json*>> pending;
};

}  // namespace

std::vector<Ref<SceneObject>> BuildObjects(std::span<const Json> roots, const AssetResolver& assets) {
    return Builder(assets).Build(roots);
}

// The reader owns its resolver and may outlive the caller's, while `Builder` only refers to one
// for the length of a call.
ReferenceReader AssetReferences(AssetResolver assets) {
    return [assets = std::move(assets)](const Json& name, const Type& wanted) -> Ref<Object> {
        return ResolveAsset(assets, name.AsText(), wanted);
    };
}

}  // namespace engine
