/*
 * Checks two kinds of shadow in small staged scenes. The box test fits an orthographic view around
 * chosen renderers and reads the result from the component itself and, after a step, from
 * Pipeline::shadowMatrices. The projector test defines the layers and sets the shared shadow
 * material before it adds the projector, then compares pixels on and off the terrain layer.
 */
#include "client/render/environment/shadows/CustomShadowBoxScript.h"
#include "client/render/environment/shadows/ShadowProjector.h"
#include "client/resources/bundles/AssetBundleManager.h"
#include "engine/scene/Layers.h"
#include "tests/client/render/environment/EnvironmentStage.h"

namespace lumora {
namespace {

TEST(CustomShadowBox, FitsTheShadowViewAroundItsRenderers) {
    EnvironmentStage stage;
    const auto crate = stage.AddQuad(Paint::Red, {10, 1, 5});
    crate->sharedMesh = Mesh::Cube();
    crate->GetTransform().SetLocalScale({4, 2, 6});
    const auto box = stage.Add<CustomShadowBoxScript>();
    box->CalaBoxInfo();
    EXPECT_EQ(box->farClipPlane, 5) << "there is nothing to fit yet";

    // The object without a renderer adds nothing to the fit. The crate has half sizes 2, 1 and 3,
    // which gives a size of 3 and depths from -3 to 3 around its centre.
    box->SetRendererGos({stage.Add("Empty"), crate->Owner()});
    box->CalaBoxInfo();
    EXPECT_EQ(Vec3(box->orthographicSize, box->nearClipPlane, box->farClipPlane), Vec3(3, -3, 3));
    EXPECT_THAT(box->GetTransform().Position(), Near(Vec3(10, 1, 5)));

    box->GetTransform().SetEulerAngles({90, 0, 0});
    box->calcSizeOffset = {-1, 1, 3};
    // Makes the step fit the view again with the new rotation and offset, without a call to
    // CalaBoxInfo.
    box->isUpdateCalc = true;
    stage.Step();
    const Mat4 toClip = Pipeline::shadowMatrices->projection * Pipeline::shadowMatrices->view;
    // The view now looks down, so this point lies 3 to the right, 6 up and 4 deep from the crate's
    // centre. The result (0.5, 1, 1) therefore means a half size of 6 and a far plane at 4.
    EXPECT_THAT(MultiplyPoint(toClip, {13, -3, 11}), Near(Vec3(0.5f, 1, 1)));
}

TEST(ShadowProjector, ThrowsTheCastersOntoTheTerrainOnly) {
    EnvironmentStage stage;
    for (int layer = 10; const char* name : {"MainPlayer", "Player", "Npc", "Monster", "Terrain"})
        Layers::Define(layer++, name);
    // Halves the ground's colour where the shadow texture's alpha is 1, which turns white into
    // grey.
    AssetBundleManager::ShadowProjectorMaterial = MaterialOf(R"(
        #queue transparent
        varying vec4 projected;
        #pass
        #blend multiply
        #vertex
        uniform mat4 _ProjectorMatrix;
        void main() {
            projected = _ProjectorMatrix * vec4(ObjectToWorld(a_Position), 1);
            gl_Position = ObjectToClip(a_Position);
        }
        #fragment
        uniform sampler2D _ShadowTex;
        void main() { fragColor = vec4(1.0 - 0.5 * textureProj(_ShadowTex, projected).a); })");
    // The light falls along z and 45 degrees to the right, so the shadow lies half a unit to the right.
    stage.AddQuad(Paint::White, {0, 0.5f, -9}, 1)->Owner().SetLayer(Layers::NumberOf("Terrain"));
    stage.AddQuad(Paint::White, {0, -0.5f, -9}, 1);
    const auto caster = stage.AddQuad(Paint::Red, {-0.5f, 0, -9.5f});
    // With a width of 0.3 the shadow reaches from about -0.15 to 0.15 in x and misses the point at
    // 0.4 probed below. With a height of 2 it would fall on both quads if their layers made no
    // difference.
    caster->GetTransform().SetLocalScale({0.3f, 2, 1});
    caster->Owner().SetLayer(Layers::NumberOf("Npc"));
    const auto shadows = stage.Add<ShadowProjector>([](ShadowProjector& shadows) {
        shadows.ShadowRotation = {0, 45, -20};
        shadows.ShadowProjectionSize = 3;
        shadows._renderTextureSize = {128, 128};
    });

    stage.Step();
    // The projector's object is off by now; DelayInit and then the activation come before the
    // frames that show the shadow.
    EXPECT_FALSE(shadows->Owner().IsActive());
    shadows->DelayInit();
    shadows->Owner().SetActive(true);
    stage.StepFrames(2);
    EXPECT_THAT(stage.PixelOf({0, 0.5f, 0}), LooksLike(Paint::Grey));
    EXPECT_THAT(stage.PixelOf({0.4f, 0.5f, 0}), LooksLike(Paint::White));
    EXPECT_THAT(stage.PixelOf({0, -0.5f, 0}), LooksLike(Paint::White));

    shadows->SetProjectorActive(false);
    stage.Step();
    EXPECT_THAT(stage.PixelOf({0, 0.5f, 0}), LooksLike(Paint::White));
}

}  // namespace
}  // namespace lumora
