#pragma once

#include "engine/animation/SkinnedMeshRenderer.h"

namespace lumora {

/// Leaves fading afterimages of the skinned meshes below its object while it moves. It is created disabled.
/// Each ghost owns a mesh and a material, which end with it.
class MoveGhostEffect : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MoveGhostEffect>& type);

    static constexpr std::string_view ghostShaderName = "Custom/Particles/Ghost";

    float bakeDistance = 0.6f;      ///< How far the object moves between ghosts.
    float drawNearDistance = 0.5f;  ///< A ghost is drawn only while its source is between these two from it.
    float drawFarDistance = 7;
    float recordTime = 0;   ///< Seconds between attempts to leave a ghost.
    float keepTime = 0.2f;  ///< Seconds that a ghost lasts.
    float multiple = 1;     ///< For the shader's "_Multiple", as the next is for its "_Color".
    engine::Color color{1, 247 / 255.0f, 177 / 255.0f, 100 / 255.0f};
    bool bLinerOut = true;  ///< Spelled so; whether "_Alpha" falls from 1 to 0 over a ghost's life.
    bool bRecordMove = true;
    bool bAutoDisable = true;
    float autoDisableTime = 0.5f;        ///< Seconds without ghosts after which it switches itself off.
    engine::Ref<engine::Shader> shader;  ///< Found by name when none is set at creation.

    /// Enabling it while it runs starts its counts over.
    void SetEnable(bool on);
    void ResetTick();
    void UpdateSkins();
    /// Leaves a ghost of each skin, if the object has moved far enough.
    void CreateModelMesh();
    /// Ages the ghosts by a frame and draws them.
    void UpdateModelMesh();
    void ClearModelMesh();
    /// Counts a frame towards switching itself off. True when it has done so.
    bool CheckDisable();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { ClearModelMesh(); }
    void OnDestroy() override { ClearModelMesh(); }

private:
    struct SkinMeshInfo {
        engine::Ref<engine::SkinnedMeshRenderer> target;
        engine::Ref<engine::Mesh> mesh;
        engine::Ref<engine::Material> material;
        engine::Vec3 position;
        engine::Quat rotation;
        int layer = 0;
        float time = 0;  ///< Its age.

        void Release() const;
    };

    void OnUpdate() override;
    SkinMeshInfo Bake(const engine::SkinnedMeshRenderer& skin) const;
    void Draw(const SkinMeshInfo& ghost) const;

    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skins;
    std::vector<SkinMeshInfo> skinMeshList;
    engine::Vec3 lastPos;
    float recordTick = 0;
    float autoDisableTick = 0;
};

}  // namespace lumora
