/*
 * Tests the steps that draw chosen objects again: the distortion with its mask, the outlines and
 * the replacement material. Objects are chosen by layer, render queue and camera, and the tests
 * change one of these and look at which pixels or textures follow. The distortion tests also cover
 * the static list of markers that decides whether the step runs at all.
 */
#include "client/render/AirDistortionFeature.h"
#include "client/render/CameraSetReplacementShaderFeature.h"
#include "client/render/DistortionObj.h"
#include "client/render/OutLineRenderFeature.h"
#include "client/render/RenderMaskFeature.h"
#include "tests/client/render/RenderFixture.h"

namespace lumora {
namespace {

using testing::ElementsAre;

struct Distortion : RenderFixture {
    Distortion() : RenderFixture(64, 64) {
        distortion->blitMat = rotate;
        *mask->Setting = {.DistortionLayerMask = 1 << 26,
                          .OtherLayerMask = 1,
                          .MaterialBlack = FlatMaterial(Black),
                          .MaterialWhite = FlatMaterial(White)};
        haze->Owner().AddComponent<DistortionObj>();
        haze->Owner().SetLayer(26);
    }

    /// Whether the picture is distorted, and whether there is a mask.
    std::pair<bool, bool> WhatRuns() {
        // The corner shows the blue background, which the rotating material turns red, so a red
        // corner means the distortion has run. The mask is looked up during the frame because it
        // is gone afterwards.
        const bool hasMask = static_cast<bool>(DrawAndFind("_MaskSoildColor"));
        return {Corner().r > 0.5f, hasMask};
    }

    Ref<AirDistortionFeature> distortion = AddFeature<AirDistortionFeature>();
    Ref<RenderMaskFeature> mask = AddFeature<RenderMaskFeature>();
    Ref<MeshRenderer> haze = AddQuad(SeeThroughMaterial(Color::Clear()), {0.5f, 0, 1}, 0.8f);
};

TEST_F(Distortion, NeedsAMarkerOnItsLayerOrTheFullScreenSwitch) {
    EXPECT_EQ(WhatRuns(), std::pair(true, true));
    haze->Owner().SetLayer(25);
    EXPECT_EQ(WhatRuns(), std::pair(false, false));

    // Full screen distorts without a marker and so without a mask, but it still needs the blit
    // material.
    distortion->ChangeIsFullScreen(true);
    EXPECT_TRUE(rotate->HasKeyword("_FULLSCREEN"));
    EXPECT_EQ(WhatRuns(), std::pair(true, false));
    distortion->blitMat = {};
    EXPECT_EQ(WhatRuns(), std::pair(false, false));
}

TEST_F(Distortion, IsForTheMainCameraAndTheSceneViewOnly) {
    const struct {
        const char* tag;
        CameraKind kind;
        LayerMask layers;
        bool runs;
    } cases[] = {{"Untagged", CameraKind::Game, AllLayers, false},
                 {"Untagged", CameraKind::SceneView, AllLayers, true},
                 {"MainCamera", CameraKind::Preview, AllLayers, false},
                 {"MainCamera", CameraKind::Game, 0, false}};
    for (const auto& [tag, kind, layers, runs] : cases) {
        camera->Owner().SetTag(tag);
        camera->kind = kind;
        camera->cullingMask = layers;
        EXPECT_EQ(WhatRuns(), std::pair(runs, runs)) << tag << " " << layers;
    }
}

TEST_F(Distortion, TheMaskIsWhiteOnlyWhereTheMarkedObjectShows) {
    const Ref<Texture> drawn = DrawAndFind("_MaskSoildColor");
    EXPECT_EQ(SizeOf(drawn), Vec2(128, 128));
    // The three points lie on the haze alone, where the square hides the haze, and where neither
    // is. The haze is fully transparent in the picture but still counts for the mask.
    EXPECT_THAT(ColorAt(drawn, 0.85f, 0.5f), LooksLike(White));
    EXPECT_THAT(ColorAt(drawn, 0.65f, 0.5f), LooksLike(Black)) << "behind the square";
    EXPECT_THAT(ColorAt(drawn, 0.1f, 0.5f), LooksLike(Black));
    EXPECT_FALSE(PublishedTexture("_MaskSoildColor"));
}

TEST_F(Distortion, TheListStandsStillWhileRegistrationIsOff) {
    const auto first = haze->Owner().GetComponent<DistortionObj>();
    // While registration is off, neither the new marker nor the disabling of the first one reaches
    // the list. Enabling the first again must not list it twice.
    DistortionObj::isEnabledDistortion = false;
    Add<DistortionObj>();
    first->SetEnabled(false);
    DistortionObj::isEnabledDistortion = true;
    first->SetEnabled(true);
    EXPECT_THAT(DistortionObj::distortionObjs, ElementsAre(first));

    DistortionObj::isEnabledDistortion = false;
    // Destroyed while the list stands still, so the marker cannot take itself out. The next frame
    // must cope with that and run nothing.
    first->Destroy();
    EXPECT_EQ(WhatRuns(), std::pair(false, false));
}

struct Outline : RenderFixture {
    Outline() : RenderFixture(64, 64) {
        // Three passes draw the mesh at sizes 1, 1.4 and 1.8 in red, green and white. The size is
        // also added to the depth, so each larger copy lies behind the smaller ones and shows as a
        // ring.
        square->SetSharedMaterial(MaterialOf(R"(
            #shader Test/Outlined
            #vertex
            void Place(float size) { gl_Position = ObjectToClip(a_Position * size + vec3(0, 0, size)); }
            #pass
            #vertex
            void main() { Place(1.0); }
            #fragment
            void main() { fragColor = vec4(1, 0, 0, 1); }
            #pass OutLine
            #vertex
            void main() { Place(1.4); }
            #fragment
            void main() { fragColor = vec4(0, 1, 0, 1); }
            #pass DialogOutLine
            #vertex
            void main() { Place(1.8); }
            #fragment
            void main() { fragColor = vec4(1); })"));
    }

    // Samples the mesh, the first ring and the second ring, from the inside out.
    std::vector<Color> Rings() {
        Draw();
        return {Center(), PixelAt(0.8f, 0.5f), PixelAt(0.9f, 0.5f)};
    }

    Ref<OutLineRenderFeature> step = AddFeature<OutLineRenderFeature>();
};

TEST_F(Outline, LiesOutsideTheMeshAndDoublesForDialogueCameras) {
    step->settings->filterSettings = {.LayerMask = 1, .PassNames = {}};
    // The name must match in full: "OLCamera2" gets one ring and blue behind it, "OLCamera" gets
    // both.
    for (const auto& [name, outer] :
         {std::pair("OLCamera2", Blue), {"OLCamera", White}, {"NpcDialogCamera", White}}) {
        camera->Owner().SetName(name);
        EXPECT_THAT(Rings(), ElementsAre(LooksLike(Red), LooksLike(Green), LooksLike(outer))) << name;
    }
}

TEST_F(Outline, SelectsNoLayerByDefaultAndNeverRunsBeforeThePrePasses) {
    // An event of 100 is raised to 150, and the setting itself is changed.
    step->settings->Event = 100;
    EXPECT_THAT(Rings()[1], LooksLike(Blue));
    EXPECT_EQ(step->settings->Event, 150);
}

TEST_F(Outline, TakesTransparentThingsOnlyWhenAsked) {
    square->SharedMaterial()->SetQueue(RenderQueue::Transparent);
    step->settings->filterSettings.LayerMask = 1;
    EXPECT_THAT(Rings()[1], LooksLike(Blue));

    // The first step keeps ignoring transparent things, so the green ring comes from this second
    // one.
    const auto wider = AddFeature<OutLineRenderFeature>();
    wider->settings->filterSettings.LayerMask = 1;
    wider->m_IncludeTransparent = true;
    EXPECT_THAT(Rings()[1], LooksLike(Green));
}

using Replacement = RenderFixture;

TEST_F(Replacement, RedrawsTheOpaqueThingsWithOneMaterial) {
    AddFeature<CameraSetReplacementShaderFeature>()->setting->overrideMat = FlatMaterial(Green);
    // A transparent quad beside the square: it must not be redrawn in green, so the blue
    // background shows through.
    AddQuad(SeeThroughMaterial(Color::Clear()), {1.2f, 0, 0});
    Draw();
    EXPECT_THAT(Center(), LooksLike(Green));
    EXPECT_THAT(PixelAt(0.85f, 0.5f), LooksLike(Blue));
}

}  // namespace
}  // namespace lumora
