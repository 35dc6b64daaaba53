/*
 * Keeps a record of loaded assets and destroys the releasable ones that nothing reaches. A release
 * first drops records of dead objects, then treats each releasable asset as doubtful and walks
 * references from the held ids and from the objects that are not in doubt. What the walk reaches
 * leaves the doubtful set, and the remainder is destroyed. A template and its parts count as one.
 */
#include "engine/assets/UnusedAssets.h"

#include <map>
#include <set>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/reflect/Storage.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

struct LoadedAsset {
    std::vector<ObjectId> named;
    bool isReleasable = false;
};

struct LoadedAssets {
    std::map<ObjectId, LoadedAsset> byId;
    // Sets when the next pruning is due: with 100 survivors, noting an asset prunes once 201
    // records exist. The threshold grows with the map, which keeps the cost per noted asset low.
    std::size_t sizeAfterPruning = 0;

    void Prune() {
        std::erase_if(byId, [](const auto& entry) { return !Object::Find(entry.first); });
        sizeAfterPruning = byId.size();
    }
};

/// Walks from the objects that stay in any case to everything they refer to.
class Marking {
public:
    explicit Marking(const LoadedAssets& loaded) : loaded(loaded) {
        for (const auto& [id, asset] : loaded.byId) {
            if (!asset.isReleasable) continue;
            doubtful.insert(id);
            if (const auto* owner = dynamic_cast<Template*>(Object::Find(id))) AddParts(id, owner->Root());
        }
    }

    // Uses up the doubtful set, so a Marking serves for one search. The parts of doubtful
    // templates are no starting points; otherwise a template would keep alive whatever it refers
    // to, even when nobody needs it.
    std::set<ObjectId> FindUnreached(std::vector<ObjectId> held) {
        pending = std::move(held);
        Object::ForEach([&](Object& object) {
            if (!doubtful.contains(object.Id()) && !templateOfPart.contains(object.Id())) Follow(object.Id());
        });
        while (!pending.empty()) {
            const ObjectId id = pending.back();
            pending.pop_back();
            Reach(id);
        }
        return doubtful;
    }

private:
    /// A template's objects and components stay or go with it.
    void AddParts(ObjectId owner, const Ref<SceneObject>& object) {
        if (!object) return;
        AddPart(owner, object.Id());
        for (const Component* component : object->Components()) AddPart(owner, component->Id());
        for (const SceneObject* child : object->Children()) AddParts(owner, child);
    }

    void AddPart(ObjectId owner, ObjectId part) {
        templateOfPart[part] = owner;
        partsOfTemplate[owner].push_back(part);
    }

    void Reach(ObjectId id) {
        // A reference to a part, such as a component inside a template, counts as a reference to
        // the whole template.
        if (const auto part = templateOfPart.find(id); part != templateOfPart.end()) id = part->second;
        // Nothing is erased for an asset that was reached before, which ends cycles, or for an
        // object that was never in doubt.
        if (doubtful.erase(id) == 0) return;
        Follow(id);
        for (const ObjectId part : partsOfTemplate[id]) Follow(part);
    }

    void Follow(ObjectId id) {
        Guarded([&] { ForEachReference(id, [&](ObjectId other) { pending.push_back(other); }); });
        if (const auto asset = loaded.byId.find(id); asset != loaded.byId.end()) {
            pending.insert(pending.end(), asset->second.named.begin(), asset->second.named.end());
        }
    }

    const LoadedAssets& loaded;
    std::set<ObjectId> doubtful;
    std::map<ObjectId, ObjectId> templateOfPart;
    std::map<ObjectId, std::vector<ObjectId>> partsOfTemplate;
    std::vector<ObjectId> pending;
};

}  // namespace

void NoteLoadedAsset(ObjectId asset, std::vector<ObjectId> named, bool isReleasable) {
    auto& loaded = Immortal<LoadedAssets>();
    if (loaded.byId.size() > 2 * loaded.sizeAfterPruning) loaded.Prune();
    loaded.byId[asset] = {std::move(named), isReleasable};
}

void ReleaseUnusedAssets(std::vector<ObjectId> held) {
    auto& loaded = Immortal<LoadedAssets>();
    loaded.Prune();
    for (const ObjectId id : Marking(loaded).FindUnreached(std::move(held))) {
        // Looks the id up afresh, so one whose object is gone by its turn is passed over.
        if (Object* asset = Object::Find(id)) asset->Destroy();
    }
}

}  // namespace engine
