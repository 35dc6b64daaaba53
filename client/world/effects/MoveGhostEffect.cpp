/*
 * Bakes the pose of skinned meshes into separate meshes at intervals of time and distance, and
 * redraws these where they were taken until they are too old. An update first decides whether to
 * switch off, then ages and draws the ghosts, and last may record new ones, so a new ghost is
 * first drawn an update later. Enabling collects the skins and zeroes the counts; disabling and
 * destruction free the ghosts.
 */
#include "client/world/effects/MoveGhostEffect.h"

#include "engine/pipeline/Pipeline.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace lumora {

using namespace engine;

void MoveGhostEffect::Describe(TypeBuilder<MoveGhostEffect>& type) {
    using Self = MoveGhostEffect;
    type.Field("bakeDistance", &Self::bakeDistance, Stored | Scripted)
        .Field("drawNearDistance", &Self::drawNearDistance, Stored | Scripted)
        .Field("drawFarDistance", &Self::drawFarDistance, Stored | Scripted)
        .Field("recordTime", &Self::recordTime, Stored | Scripted)
        .Field("keepTime", &Self::keepTime, Stored | Scripted)
        .Field("multiple", &Self::multiple, Stored | Scripted)
        .Field("color", &Self::color, Stored | Scripted)
        .Field("bLinerOut", &Self::bLinerOut, Stored | Scripted)
        .Field("bRecordMove", &Self::bRecordMove, Stored | Scripted)
        .Field("bAutoDisable", &Self::bAutoDisable, Stored | Scripted)
        .Field("autoDisableTime", &Self::autoDisableTime, Stored | Scripted)
        .Field("shader", &Self::shader, Stored | Scripted)
        .Method("SetEnable", &Self::SetEnable)
        .Method("ResetTick", &Self::ResetTick)
        .Method("UpdateSkins", &Self::UpdateSkins)
        .Method("ClearModelMesh", &Self::ClearModelMesh);
}

void MoveGhostEffect::SetEnable(bool on) {
    if (on && IsEnabled()) ResetTick();
    SetEnabled(on);
}

void MoveGhostEffect::ResetTick() {
    recordTick = 0;
    autoDisableTick = 0;
    lastPos = GetTransform().Position();
}

void MoveGhostEffect::UpdateSkins() {
    skins = Owner().GetComponentsInChildren<SkinnedMeshRenderer>();
}

void MoveGhostEffect::CreateModelMesh() {
    const Vec3 position = GetTransform().Position();
    // Measures the straight line from where ghosts were last left, not the path. As `lastPos`
    // stays put on a failed attempt, slow movement adds up: at 0.6, steps of 0.25 along a line
    // succeed on the third attempt, at 0.75.
    if (glm::distance(position, lastPos) < bakeDistance) return;
    lastPos = position;
    for (const auto& skin : skins) {
        if (skin) skinMeshList.push_back(Bake(*skin));
    }
}

void MoveGhostEffect::UpdateModelMesh() {
    // Runs backwards, so that erasing a ghost shifts only entries that were already visited.
    for (size_t index = skinMeshList.size(); index-- > 0;) {
        SkinMeshInfo& ghost = skinMeshList[index];
        ghost.time += Time::Delta();
        // A ghost also ends early when its source is gone, because `Draw` measures the distance to
        // it.
        if (ghost.time < keepTime && ghost.target) {
            Draw(ghost);
        } else {
            // The struct has no destructor that destroys its mesh and material, so this must come
            // before the entry is erased.
            ghost.Release();
            skinMeshList.erase(skinMeshList.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
}

void MoveGhostEffect::ClearModelMesh() {
    for (const SkinMeshInfo& ghost : skinMeshList) ghost.Release();
    skinMeshList.clear();
}

bool MoveGhostEffect::CheckDisable() {
    const bool isIdle = skinMeshList.empty() && bAutoDisable;
    if (isIdle) autoDisableTick += Time::Delta();
    if (!skinMeshList.empty()) autoDisableTick = 0;

    // Having no skins stops it at once, even with `bAutoDisable` off. Otherwise the idle time must
    // build up without a break, as a single ghost sets it back to 0.
    const bool stops = skins.empty() || (isIdle && autoDisableTick >= autoDisableTime);
    if (stops) SetEnabled(false);
    return stops;
}

void MoveGhostEffect::OnCreate() {
    SetEnabled(false);
    if (!shader) shader = Shader::Find(ghostShaderName);
}

void MoveGhostEffect::OnEnable() {
    ResetTick();
    UpdateSkins();
}

void MoveGhostEffect::OnUpdate() {
    if (CheckDisable()) return;
    UpdateModelMesh();
    if (!bRecordMove) return;
    recordTick += Time::Delta();
    if (recordTick < recordTime) return;
    // Starts over even if the object then turns out to have moved too little, so the next attempt
    // is a full `recordTime` away.
    recordTick = 0;
    CreateModelMesh();
}

MoveGhostEffect::SkinMeshInfo MoveGhostEffect::Bake(const SkinnedMeshRenderer& skin) const {
    const Transform& place = skin.GetTransform();
    // The position and rotation are copied because the skin moves on. The material is the ghost's
    // own because its alpha follows its own age.
    const SkinMeshInfo ghost{skin,
                             Create<Mesh>(),
                             Create<Material>(shader),
                             place.Position(),
                             place.Rotation(),
                             skin.Owner().Layer()};
    skin.BakeMesh(*ghost.mesh);
    ghost.material->SetColor("_Color", color);
    ghost.material->SetFloat("_Multiple", multiple);
    ghost.material->SetFloat("_Alpha", 1);
    return ghost;
}

void MoveGhostEffect::Draw(const SkinMeshInfo& ghost) const {
    const float distance = glm::distance(ghost.position, ghost.target->GetTransform().Position());
    if (distance < drawNearDistance || distance > drawFarDistance) return;
    // With a `keepTime` of 0.2, an age of 0.05 gives 0.75. The division cannot be by zero: only
    // ghosts younger than `keepTime` get here.
    if (bLinerOut) ghost.material->SetFloat("_Alpha", Clamp01(1 - ghost.time / keepTime));
    Pipeline::DrawMeshOnce(ghost.mesh, Compose(ghost.position, ghost.rotation, Vec3(1)), ghost.material,
                           ghost.layer);
}

void MoveGhostEffect::SkinMeshInfo::Release() const {
    DestroyIfAlive(mesh);
    DestroyIfAlive(material);
}

}  // namespace lumora
