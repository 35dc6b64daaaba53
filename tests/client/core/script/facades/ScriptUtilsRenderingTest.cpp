/*
 * Runs the rendering and scene helpers of ScriptUtils from Lua and judges them by the colour at
 * the centre of the drawn frame, by fields read back in C++, or by asserts inside the chunk. The
 * fixture hands its camera, renderer, square and material to the script as globals, and each test
 * adds what it needs before running code. Lua names assigned without `local` outlive their chunk,
 * and several later chunks build on them, so the order of the chunks within a test matters.
 */
#include "client/core/script/facades/ScriptUtils.h"
#include "client/core/script/facades/Types.h"
#include "client/render/AirDistortionFeature.h"
#include "client/render/UIBackBlurFeature.h"
#include "client/render/VolumetricLightScattering.h"
#include "client/render/ZoomBlurRenderFeature.h"
#include "client/resources/bundles/AssetBundleManager.h"
#include "engine/assets/BundleRequests.h"
#include "engine/scene/Template.h"
#include "tests/support/Project.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/script/TestScript.h"
#include "tests/support/stage/TestStage.h"

namespace lumora {
namespace {

using namespace engine;
using namespace engine::Paint;

/// A red square on blue, with a script that knows the camera, its object, its renderer and the square.
struct RenderingFromScripts : testing::Test, TestStage {
    // The facade types are registered before the script is created, and the globals are set before
    // any chunk runs. The last chunk assigns globals too, which is why the tests can write Utils,
    // New and Vec3 without a prefix.
    RenderingFromScripts() {
        RegisterFacadeTypes();
        script.emplace();
        script->Set("camera", camera);
        script->Set("eye", Ref(&camera->Owner()));
        script->Set("renderer", renderer);
        script->Set("square", square);
        script->Set("rotate", rotate);
        script->Run("Utils, New, Vec3 = ScriptUtils, Engine.SceneObject.New, Engine.Vec3.New");
    }

    void Lua(std::string_view code) { script->Run(code); }

    // Runs the code to its end before drawing, so the colour reflects the state the whole chunk
    // leaves behind, not its single steps.
    Color CenterAfter(std::string_view code) {
        Lua(code);
        Draw();
        return Center();
    }

    Ref<MeshRenderer> square = AddQuad(Red);
    /// Turns red into green and green into blue.
    Ref<Material> rotate = BlitMaterial({"source.brga"});
    // Optional because a plain member would be built before the constructor body registers the
    // types. As the last member it is also destroyed first, ahead of the square and the material
    // it was given.
    std::optional<TestScript> script;
};

// The distortion and light scattering helpers get just a renderer and a value, so their steps are
// added here under the names of their types. Blur and Zoom carry free names that the script passes
// in itself.
TEST_F(RenderingFromScripts, StepsAreFoundAndSwitchedByName) {
    renderer->AddStep<AirDistortionFeature>("AirDistortionFeature");
    renderer->AddStep<UIBackBlurFeature>("Blur");
    const auto zoom = renderer->AddStep<ZoomBlurRenderFeature>("Zoom");
    const auto shafts = renderer->AddStep<VolumetricLightScattering>("VolumetricLightScattering");
    // Has no steps at all. The loop visits it before the real renderer, so a setter that raised an
    // error on it would end the chunk before anything is changed.
    script->Set("bare", Create<PipelineRenderer>());
    // A typed getter gives nil for a step of another type, as with "Zoom" asked for as a back
    // blur, and the general one gives nil for an unknown name. A nil renderer raises an error,
    // whereas a nil camera is accepted and the stage's camera is expected to have the flag
    // afterwards.
    Lua(R"(
        assert(Utils.GetRendererFeature(renderer, "Blur") == Utils.GetUIBackBlurFeature(renderer, "Blur"))
        assert(Utils.GetUIBackBlurFeature(renderer, "Blur").settings.downsampling == 16)
        assert(not Utils.GetUIBackBlurFeature(renderer, "Zoom") and not Utils.GetRendererFeature(renderer, "None"))
        Utils.GetZoomBlurRenderFeature(renderer, "Zoom").settings.bloomStep = 3
        for _, each in ipairs { bare, renderer } do
            Utils.ChangeDistortionMat(each, rotate)
            Utils.ChangeDistortionMatIsFull(each, true)
            Utils.ChangeVolumetricLightScatteringMaxSamples(each, 7)
        end
        Utils.SetCameraGrabScreen(nil, true)
        Utils.ChangeTransparentReceiveShadowState(false)
        Utils.AddScreenPostProcessingComponent(camera, "any")
        assert(not pcall(Utils.GetRendererFeature, nil, "Blur")))");
    Draw();
    // One pass of `rotate` over the red square gives green, so the material has reached the
    // distortion step and that step is switched on.
    EXPECT_THAT(Center(), LooksLike(Green));
    EXPECT_EQ(std::pair(zoom->settings->bloomStep, shafts->_settings->maxNumSamples), std::pair(3, 7));
    EXPECT_TRUE(camera->grabScreen && !renderer->transparentsReceiveShadows);
}

TEST_F(RenderingFromScripts, OverridesAndQualitySwitchesChangeThePicture) {
    script->Set("profile", AddVolume()->sharedProfile);
    // The getter gives nil both before the profile holds the override and for an object without
    // one, and it finds the override even while that is inactive. An exposure of -1 is one stop
    // down, a factor of 2^-1, so red falls from 1 to 0.5. `darker` is global because the next
    // chunk switches it off.
    EXPECT_THAT(CenterAfter(R"(
        assert(not Utils.GetDepthOfFieldComponent(eye) and not Utils.GetDepthOfFieldComponent(New("Empty")))
        local lens = profile:FindOrAdd(Engine.DepthOfField)
        assert(Utils.GetDepthOfFieldComponent(eye) == lens and not lens.active)
        darker = profile:FindOrAdd(Engine.ColorAdjustments)
        darker.exposure = -1)"),
                LooksLike(Color{0.5f, 0, 0}));
    // With the override off the square returns to full red, and a nil component is accepted.
    EXPECT_THAT(
        CenterAfter(
            "Utils.SetVolumeComponentActive(darker, false) Utils.SetVolumeComponentActive(nil, true)"),
        LooksLike(Red));
    // SetupZoomBlur takes a switch or a number. The number goes to focusPower in the profile and
    // does not undo the earlier false. The centre is half as bright again although the chunk
    // leaves `darker` alone, so that change comes from using the quality manager.
    EXPECT_THAT(CenterAfter(R"(
        local quality = RenderQualityManager.Instance
        quality:SetupZoomBlur(false)
        quality:SetupZoomBlur(4)
        assert(not quality.m_ZoomBlurSetting.enabled and profile:Find(ZoomBlur).focusPower == 4))"),
                LooksLike(Color{0.5f, 0, 0}));
}

// SetEffectLayer goes down the whole tree and reaches inactive objects as well. The object with
// DistortionObj ends on layer 26 instead of 9, but its child still gets 9, so the exception covers
// one object and not its branch.
TEST_F(RenderingFromScripts, AnEffectChangesLayerButForItsDistortions) {
    // The first call for `eye` comes before it has a SceneVolumeLOD and has to pass without an
    // error; the second finds the component and writes 0.25.
    Lua(R"(
        local effect = New("Effect")
        local haze = New("Haze", effect)
        local spark = New("Spark", haze)
        haze:AddComponent(DistortionObj)
        haze:SetActive(false)
        Utils.SetEffectLayer(effect, 9)
        assert(effect.layer == 9 and haze.layer == 26 and spark.layer == 9)

        Utils.ChangeSceneVolumeLODInstanceLev(eye, 0.5)
        local grader = eye:AddComponent(SceneVolumeLOD)
        Utils.ChangeSceneVolumeLODInstanceLev(eye, 0.25)
        assert(grader.InstanceLevel == 0.25))");
}

TEST_F(RenderingFromScripts, ImageEffectsAreAddedUpdatedAndRemoved) {
    // The effects take their shaders from these static fields, so they are filled before the first
    // effect is added.
    AssetBundleManager::WaterWaveShader = AssetBundleManager::BlurCenterShader = rotate->shader;
    AssetBundleManager::ColorAdjustEffectShader = BlitMaterial({"_Color"}, "uniform vec4 _Color;")->shader;
    // A repeated call moves the start of the wave and keeps the other values: startPos.x becomes
    // 0.25 while the five nines are ignored in favour of 1 to 5. One pass of `rotate` would make
    // the red centre green, so blue means two passes.
    EXPECT_THAT(CenterAfter(R"(
        Utils.ShowWaterWaveEffect(eye, 0, 0, 1, 2, 3, 4, 5)
        Utils.ShowWaterWaveEffect(eye, 0.25, 0.5, 9, 9, 9, 9, 9)
        local wave = eye:GetComponent(WaterWaveEffect)
        assert(wave.startPos.x == 0.25 and wave.totalFactor == 1 and wave.waveSpeed == 2)
        assert(wave.distanceFactor == 3 and wave.timeFactor == 4 and wave.waveWidth == 5))"),
                LooksLike(Blue));
    // Unlike the wave, these two take over all checked values of a repeated call, so the nines
    // give way to 1, 2 and 3. The colour shader returns _Color whatever it is given, so green
    // proves that the second colour arrived and hides what the other effects did to the centre.
    EXPECT_THAT(CenterAfter(R"(
        Utils.StartRadialBlurEffect(eye, 9, 9, 9)
        Utils.StartRadialBlurEffect(eye, 1, 2, 3)
        local blur = eye:GetComponent(CenterBlurEffect)
        assert(blur.DownSampleNum == 1 and blur.BlurSize == 2 and blur.BlurRadial == 3)
        Utils.StartColorAdjustEffect(eye, Engine.Color.New(1, 1, 1), 9, 9, 9, 9)
        Utils.StartColorAdjustEffect(eye, Engine.Color.New(0, 1, 0), 1, 2, 3, 4)
        local adjust = eye:GetComponent(ColorAdjustEffect)
        assert(adjust.brightness == 1 and adjust.contrast == 2 and adjust.saturation == 3))"),
                LooksLike(Green));
    // The second round finds the effects already gone and must do nothing. Zero blits then show
    // that none of them still takes part in drawing.
    Lua(R"(for _ = 1, 2 do
               Utils.EndWaterWaveEffect(eye) Utils.EndRadialBlurEffect(eye) Utils.EndColorAdjustEffect(eye)
           end)");
    EXPECT_EQ(Draw().blits, 0);
}

TEST_F(RenderingFromScripts, MaterialValuesReachTheShader) {
    // Each colour channel reads another uniform, and the arrays are read at index 1, so a call
    // that passed on just the first element would show.
    square->SetSharedMaterial(MaterialOf(R"(
        #shader Test/Arrays
        #pass
        #vertex
        void main() { gl_Position = ObjectToClip(a_Position); }
        #fragment
        uniform float _typeArr[2];
        uniform vec4 _colorArr[2], _Extra;
        void main() { fragColor = vec4(_typeArr[1], _colorArr[1].g, _Extra.w, 1); })"));
    // Lua counts from 1 and the shader from 0: the second entries, 0.25 and the green 0.5, land in
    // element 1. The last of the four numbers becomes _Extra.w, which gives 0.25, 0.5, 0.75.
    EXPECT_THAT(CenterAfter(R"(
        local material, Color = square.sharedMaterial, Engine.Color.New
        Utils.SetMatFloatArray(material, { 0, 0.25 })
        Utils.SetMatColorArray(material, { Color(0, 0, 0), Color(0, 0.5, 0) })
        Utils.SetMaterialVector(material, "_Extra", 0, 0, 0, 0.75))"),
                LooksLike(Color{0.25f, 0.5f, 0.75f}));
    // Mode 3 takes the square out of the camera's picture, so the blue behind it shows. A nil
    // renderer is accepted.
    EXPECT_THAT(CenterAfter("Utils.SetShadowCastMode(square, 3) Utils.SetShadowCastMode(nil, 0)"),
                LooksLike(Blue));
}

TEST_F(RenderingFromScripts, ModelsChangeTheirShadersBonesAndClips) {
    const TestContent content(SourcePath("sample"));
    script->Set("hero", content.Load<Template>("characters/hero.ab", "Hero")->Instantiate());
    // SetUIShadow gives the model a material of its own, so the shared one is not altered. A value
    // of -999 leaves its property as it was: "high" stays 2 while "posZ" goes from 3 to 5. `own`
    // and `skin` are global for the chunks below.
    Lua(R"(
        skin = hero:GetComponentInChildren(Engine.SkinnedMeshRenderer)
        local shared = skin.sharedMaterial
        Utils.SetUIShadow(hero, 2, 3)
        Utils.SetUIShadow(hero, -999, 5)
        own = skin.sharedMaterial
        assert(own ~= shared and own.shader.name == "Custom/Object_UIshadow")
        assert(own:GetFloat("high") == 2 and own:GetFloat("posZ") == 5)
        assert(not pcall(Utils.SetUIShadow, eye, 0, 0)))");
    Draw();
    // The shader is swapped on the material made above, not on a further copy, which is why `own`
    // shows the change.
    Lua(R"(
        Utils.ChangeModelAlphaByTime(true, hero, 0.5)
        assert(own.shader.name == "Custom/Object_Alpha" and own:GetFloat("_AlphaScale") == 0.5))");
    Draw();
    // Switching back picks Custom/MainPlayer and passes over a model without a skin. A bone path
    // that is not found leaves a gap, so "Hips" stays at index 3. The table of modes has the keys
    // 0, 1 and 7, and 7 shows a number beyond the first two ending at CullCompletely. Clip names
    // are case-sensitive.
    Lua(R"(
        for _, model in ipairs { eye, hero } do Utils.ChangeModelAlphaByTime(false, model, 0) end
        assert(own.shader.name == "Custom/MainPlayer")

        Utils.ShareSkeletonInstanceWithName(skin, hero, "Hips/Chest,Tail,Hips")
        assert(skin.bones[1] == hero:FindChild("Hips/Chest").transform and not skin.bones[2])
        assert(skin.bones[3] == hero:FindChild("Hips").transform)
        Utils.ReleaseHairBones(skin)
        assert(not next(skin.bones))

        local animator = hero:GetComponent(Engine.Animator)
        for index, mode in pairs { [0] = "AlwaysAnimate", "CullUpdateTransforms", [7] = "CullCompletely" } do
            Utils.SetAnimatorCullingModel(animator, index)
            assert(animator.culling == Engine.AnimatorCulling[mode])
        end
        assert(not Utils.GetClip(animator, "RUN_001") and not Utils.GetClip(nil, "run_001"))
        local player, run = eye:AddComponent(Engine.ClipPlayer), Utils.GetClip(animator, "run_001")
        Utils.SetAnimationClicp(player, run)
        assert(player.clip == run and player:State("run_001")))");
    Draw();
}

TEST_F(RenderingFromScripts, TheSceneGetsFogBatchesAndItsNewCamera) {
    const auto root = Add("Root");
    square->Owner().SetParent(root);
    // The second quad uses the very material of the first, so after SceneObjCombine the frame is
    // expected to need one draw call for both.
    AddQuad(square->SharedMaterial(), {0.5f, 0, 0})->Owner().SetParent(root);
    script->Set("root", root);
    // ChangeSceneComplete is what makes MainCamera the stage's camera here. The rotation flag is
    // read before and after the setter, as it tells whether a rotation was given.
    Lua(R"(
        Utils.SceneObjCombine(root)
        Utils.SetFog(true)
        Utils.SetLoadingPriority(1)
        Utils.ChangeSceneComplete()
        assert(Engine.Atmosphere.current.fog and Utils.MainCamera == camera)

        assert(not Utils.isChangeCameraRotate)
        Utils.SetChangeCameraRotate(1, 2, 3)
        assert(Utils.isChangeCameraRotate and Utils.GetChangeCameraRotate() == Vec3(1, 2, 3)))");
    EXPECT_EQ(Draw().drawCalls, 1);
    EXPECT_EQ(bundleLoadPriority, LoadPriority::Low);
}

TEST_F(RenderingFromScripts, ALinkIsAOneWayJumpBesideItsEnds) {
    // Each call adds three children, the link's object, its start and its end, so two calls make 6
    // and the second link owns children 3 to 5. The object at (5, 5, 5) would shift positions that
    // were set relative to it; the ends are checked in world space.
    Lua(R"(
        New("OffMeshLinkParent").transform.position = Vec3(5, 5, 5)
        Utils.AddOffMeshLink(Vec3(0, 0, 0), Vec3(1, 0, 0), "Gap")
        local object = Utils.AddOffMeshLink(Vec3(1, 2, 3), Vec3(4, 5, 6), "Gap")
        local link, parent = object:GetComponent(Engine.AI.NavMeshLink), object.parent
        assert(parent.childCount == 6 and object.transform.position == Vec3(0, 0, 0))
        assert(parent:Child(4).name == "Gap_Start" and parent:Child(5).transform == link.endTransform)
        assert(link.startTransform.position == Vec3(1, 2, 3) and not link.bidirectional and link.area == 2))");
}

TEST_F(RenderingFromScripts, SnapshotsShareATextureOfHalfTheFirstCamerasSize) {
    Lua("image = New('Photo'):AddComponent(Engine.RawImage) Utils.SetRawImageTex(image, camera)");
    // Kept in C++ across the second call and not fetched again, so a change seen in it proves that
    // the same texture is drawn into.
    const auto snapshot = script->Evaluate<Ref<Texture>>("image.texture");
    EXPECT_THAT(snapshot->Pixel(16, 16), LooksLike(Red));

    // Half of this target would be 100, yet the width stays 32: the size is settled by the first
    // snapshot.
    camera->target = Create<RenderTexture>(RenderTextureDescription{200, 200});
    square->SharedMaterial()->SetMainColor(Green);
    Lua("Utils.SetRawImageTex(image, camera) assert(not pcall(Utils.SetRawImageTex, image, nil))");
    EXPECT_EQ(snapshot->Width(), 32);
    EXPECT_THAT(snapshot->Pixel(16, 16), LooksLike(Green));
    // Taking a snapshot leaves the camera without a target, even though one was set beforehand.
    EXPECT_FALSE(camera->target);
}

}  // namespace
}  // namespace lumora
