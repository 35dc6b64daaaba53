/*
 * Keeps a table from chunk record to the object cloned for it, and brings it into line with the
 * latest request over several frames. Each request replaces the running routine with a new one,
 * which first loads the visible records that the table lacks and then unloads those too far from
 * the centre. The table changes by one whole record at a time, so a routine stopped at a pause
 * leaves it consistent and the next one carries on from there. Records are keyed by pointer, so a
 * caller must pass the same ones each time.
 */
#include "client/world/streaming/SceneAssetsManager.h"

#include "client/core/util/RoutineRunner.h"
#include "engine/assets/BundleRequests.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

namespace lumora {

void SceneAssetsManager::Describe(TypeBuilder<SceneAssetsManager>& type) {
    using Self = SceneAssetsManager;
    type.StaticProperty("Instance", &Instance)
        .Field("chunkBundle", &Self::chunkBundle, Scripted)
        .Field("chunkBundleName", &Self::chunkBundleName, Stored | Scripted)
        .Field("sceneResName", &Self::sceneResName, Stored | Scripted)
        .Field("unloadDistance", &Self::unloadDistance, Stored | Scripted)
        .Field("createSceneNodeCount", &Self::createSceneNodeCount, Stored | Scripted)
        .Property("loaded", &Self::loaded)
        .Method("OnUpdate", [](Self& self, const SceneNodeList& visible, const std::string& parentName,
                               Ref<Transform> parent,
                               Vec3 center) { self.OnUpdate(visible, parentName, parent, center); });
}

void SceneAssetsManager::OnUpdate(const SceneNodeList& visible, std::string_view /*parentName*/,
                                  Ref<Transform> parent, Vec3 center) {
    // Checked before the old routine is stopped, so a bad list leaves the work under way alone.
    // The routine itself dereferences the records without a test.
    if (std::ranges::count(visible, std::shared_ptr<SceneNode>()) > 0)
        throw Error("A chunk record is missing");
    RoutineRunner::Stop(mCoroutine);
    // The routine takes the list by value, since the caller clears and refills its own while the
    // routine may be waiting for a frame.
    mCoroutine = RoutineRunner::Start(HandlderSceneNode(this, visible, parent, center));
}

Ref<SceneObject> SceneAssetsManager::LoadSceneNode(const SceneNode& record, Ref<Transform> parent) const {
    if (!sceneResName) return {};
    const Ref<SceneObject> original =
        chunkBundle ? chunkBundle->Load<SceneObject>(record.chunkName) : nullptr;
    if (!original) {
        Log::Error("{}isn't exist!", record.chunkName);
        return {};
    }
    const Ref<SceneObject> chunk = original->Clone();
    if (chunk && parent) chunk->SetParent(parent->Owner());
    return chunk;
}

void SceneAssetsManager::UnloadSceneNode(Ref<SceneObject> chunk) {
    DestroyIfAlive(chunk);
}

void SceneAssetsManager::OnCreate() {
    _instance = this;
    // Bundles load at the normal speed again, however low a script had set it.
    bundleLoadPriority = LoadPriority::High;
}

void SceneAssetsManager::OnUpdate() {
    _loaded = true;
}

void SceneAssetsManager::OnDestroy() {
    // The routine runs on a shared host, so it does not end with this component by itself.
    RoutineRunner::Stop(mCoroutine);
}

Routine SceneAssetsManager::HandlderSceneNode(Ref<SceneAssetsManager> self, SceneNodeList visible,
                                              Ref<Transform> parent, Vec3 center) {
    int count = 0;
    for (const std::shared_ptr<SceneNode>& record : visible) {
        // Records that were loaded already do not count. With a limit of 100 and 250 new records,
        // it pauses after the 100th and the 200th.
        if (self->Load(record, parent) && self->FillsAFrame(++count)) co_await NextFrame();
    }
    count = 0;
    // Collected in full before the first removal, because unloading takes entries out of the table
    // that the search walks through.
    const SceneNodeList needRemoveSceneNodes = self->RecordsFarFrom(center);
    for (const std::shared_ptr<SceneNode>& record : needRemoveSceneNodes) {
        self->Unload(record);
        if (self->FillsAFrame(++count)) co_await NextFrame();
    }
}

bool SceneAssetsManager::Load(const std::shared_ptr<SceneNode>& record, Ref<Transform> parent) {
    if (loadedSceneNodes.contains(record)) return false;
    const Ref<SceneObject> chunk = LoadSceneNode(*record, parent);
    // An empty object is stored too, which is how a failed load is remembered. A chunk that is
    // loaded again after its removal gets a new, higher number.
    loadedSceneNodes[record] = {chunk, ++loadCount};
    return true;
}

void SceneAssetsManager::Unload(const std::shared_ptr<SceneNode>& record) {
    // Taking the entry out lets the chunk be loaded again later; a record that is not in the table
    // is ignored.
    if (const auto entry = loadedSceneNodes.extract(record)) UnloadSceneNode(entry.mapped().object);
}

SceneNodeList SceneAssetsManager::RecordsFarFrom(Vec3 center) const {
    const auto radius = static_cast<float>(unloadDistance);
    SceneNodeList records;
    for (const auto& [record, chunk] : loadedSceneNodes) {
        // Measured on the ground, with both sides squared to spare the root. At a radius of 150 an
        // offset of (90, 120) gives 22500 on both sides, so that chunk stays.
        const Vec2 offset = record->GetPosition() - Vec2(center.x, center.z);
        if (glm::dot(offset, offset) > radius * radius) records.push_back(record);
    }
    // The hash table has no useful order, so the load numbers put the oldest chunks first.
    std::ranges::sort(records, {}, [this](const auto& record) { return loadedSceneNodes.at(record).order; });
    return records;
}

}  // namespace lumora
