#pragma once

#include "client/world/effects/Types.h"
#include "engine/graphics/Picture.h"
#include "engine/pipeline/Camera.h"
#include "engine/pipeline/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Near.h"
#include "tests/support/TestScene.h"

namespace lumora {

using namespace engine;

/// A scene without drawing in which errors in the log fail the test.
class EffectsTest : public testing::Test {
protected:
    EffectsTest() { RegisterEffectTypes(); }
    ~EffectsTest() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    /// An object with these members of "components", and the children "A" and "B".
    Ref<SceneObject> Effect(const std::string& components) {
        return scene.Build(R"({"children": [{"name": "A"}, {"name": "B"}], "components": {)" + components +
                           "}}");
    }

    /// The same, but enabled only once it has a mesh renderer with a white, textured material.
    Ref<SceneObject> TexturedEffect(const std::string& components) {
        const auto effect = scene.Build(R"({"active": false, "children": [{"name": "A"}, {"name": "B"}],
                                            "components": {)" +
                                        components + "}}");
        const auto material = Create<Material>(Shader::Find("Engine/Unlit"));
        material->SetMainTexture(Texture::White());
        const auto renderer = effect->AddComponent<MeshRenderer>();
        renderer->sharedMesh = Mesh::Quad();
        renderer->SetSharedMaterial(material);
        effect->SetActive(true);
        return effect;
    }

    Transform& AddMainCamera(Vec3 position) {
        const auto camera = scene.Add<Camera>();
        camera->Owner().SetTag("MainCamera");
        camera->GetTransform().SetPosition(position);
        return camera->GetTransform();
    }

    LogCapture log;
    TestScene scene;
};

inline void ShowAgain(Ref<SceneObject> effect) {
    effect->SetActive(false);
    effect->SetActive(true);
}

/// The scale and then the offset of the main texture.
inline Vec4 TextureWindow(Ref<SceneObject> effect) {
    return effect->GetComponent<Renderer>()->properties.GetVector("_MainTex_ST");
}

template <class T>
int CountAlive() {
    int count = 0;
    Object::ForEach([&](Object& object) { count += dynamic_cast<T*>(&object) != nullptr; });
    return count;
}

}  // namespace lumora
