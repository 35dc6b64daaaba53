#pragma once

#include "engine/animation/SkinnedMeshRenderer.h"

namespace lumora {

/// Binds the skinned mesh of its object, such as a piece of clothing, to the bones of another skeleton.
class BoneArray : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BoneArray>& type);

    std::string rootName;                ///< The path of the root bone; when empty, that bone is kept.
    std::vector<std::string> boneNames;  ///< Paths, in the mesh's order of bones.
    std::vector<engine::Ref<engine::Transform>> bones;

    /// Looks the paths up below `skeleton`. One that is not found leaves its slot empty. This and the next
    /// two throw when the object has no skinned mesh renderer.
    void UpdateBone(const engine::SceneObject& skeleton);
    /// Copies the renderer's bones into `bones`, and logs their number.
    void GetBones();
    void Release();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::SkinnedMeshRenderer> render;
};

}  // namespace lumora
