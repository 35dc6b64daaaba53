/*
 * Checks a water mirror by rendering small scenes and reading back pixels, textures, camera
 * settings and the log. Pond builds the common scene: a floor with a water material and a
 * PlanarReflections that serves it. As the scene is stepped, the component's picture reaches the
 * water through _PlanarReflectionTexture, and the shader shows it just while the
 * _PLANAR_REFLECTION_CAMERA keyword is on. The tests change the component or the pipeline settings
 * and, where a picture matters, step again before they look.
 */
#include "client/render/environment/water/PlanarReflections.h"

#include "engine/scene/Layers.h"
#include "tests/client/render/environment/EnvironmentStage.h"
#include "tests/support/script/TestScript.h"

namespace lumora {
namespace {

/// A mirror at height 1, seen from height 5.
struct Pond : EnvironmentStage {
    Pond(int width, int height) : EnvironmentStage(width, height) {
        UsePerspective({0, 5, -10}, {22, 0, 0});
        SceneObject& surface = AddFloor(water, {0, 1, 0}, 30)->Owner();
        surface.SetLayer(Layers::NumberOf("Water"));
        reflections = Add<PlanarReflections>([&](PlanarReflections& mirror) {
            mirror.m_planeOffset = 1;
            mirror.mats = {water};
            // Leaves the water's own layer out of the mirrored picture; the floor could otherwise
            // stand between the mirrored camera below it and the scene above.
            mirror.m_settings.m_ReflectLayers = ~(1 << surface.Layer());
            mirror.m_settings.skyColor = Paint::Grey;
        });
    }

    Ref<Material> water = MaterialOf(R"(
        #keywords _PLANAR_REFLECTION_CAMERA
        #pass
        #vertex
        void main() { gl_Position = ObjectToClip(a_Position); }
        #fragment
        uniform sampler2D _PlanarReflectionTexture;
        void main() {
            fragColor = vec4(0, 0, 0, 1);
        #ifdef _PLANAR_REFLECTION_CAMERA
            fragColor = texture(_PlanarReflectionTexture, ScreenUv());
        #endif
        })");
    Ref<PlanarReflections> reflections;
};

TEST(PlanarReflections, ShowWhatIsAboveTheWaterAndNothingBelowIt) {
    Pond pond(192, 192);
    pond.AddQuad(Paint::Red, {-2, 3, 0}, 2);
    pond.AddQuad(Paint::Green, {2, -1, 0}, 2);
    pond.Step();

    // Mirrored at height 1, the red quad's height of 3 becomes 2 * 1 - 3 = -1.
    EXPECT_THAT(pond.PixelOf({-2, -1, 0}), LooksLike(Paint::Red));
    const Ref<Texture> picture = pond.water->GetTexture("_PlanarReflectionTexture");
    EXPECT_THAT(picture->ReadPixels().pixels, testing::Not(testing::Contains(ToColor32(Paint::Green))));
    // The water covers the green quad at this spot, and the picture holds the sky colour there.
    EXPECT_THAT(pond.PixelOf({2, -1, 0}), LooksLike(Paint::Grey));
    // The camera's height of 5 is mirrored the same way: 2 * 1 - 5 = -3.
    EXPECT_THAT(PlanarReflections::_reflectionCamera->GetTransform().Position(), Near(Vec3(0, -3, -10)));

    pond.reflections->SetEnabled(false);
    pond.Step();
    EXPECT_THAT(pond.PixelOf({-2, -1, 0}), LooksLike(Paint::Black));
    EXPECT_FALSE(SceneObject::Find("Planar Reflections"));
}

TEST(PlanarReflections, ServeTheMainCameraOnlyAndKeepTheirRendererUntilRemade) {
    Pond pond(1334, 750);
    pond.AddCamera("Other");
    // The empty entry costs one logged error, and the water listed after it must still receive its
    // texture.
    pond.reflections->mats.insert(pond.reflections->mats.begin(), nullptr);
    TestScript script;
    script.Run(
        "indices = {} PlanarReflections.BeginPlanarReflections:Add(function(_, camera) table.insert(indices, "
        "camera.rendererIndex) end)");
    pond.Step();

    const Ref<Texture> picture = pond.water->GetTexture("_PlanarReflectionTexture");
    // 0.33 * 1334 = 440.22 and 0.33 * 750 = 247.5, each with its fraction dropped.
    EXPECT_EQ(Vec2(picture->Width(), picture->Height()), Vec2(440, 247));
    EXPECT_THAT(pond.log.Errors(), testing::ElementsAre("gameObject材质异常:PlanarReflections"));

    pond.reflections->UseReflectRenderer(true);
    pond.Step();
    pond.reflections->SetEnabled(false);
    pond.reflections->SetEnabled(true);
    pond.Step();
    // One entry for each step, although a second camera is present. The renderer asked for before
    // the second step takes effect once the component has been disabled and enabled again.
    EXPECT_THAT(script.Evaluate<std::vector<int>>("indices"), testing::ElementsAre(0, 0, 3));
    pond.log.Clear();
}

TEST(PlanarReflections, AssignTheLastPlaceOfAListedRenderer) {
    Pond pond(8, 8);
    const auto other = Create<PipelineRenderer>();
    pond.settings->renderers = {pond.renderer, other, other};
    pond.reflections->AssignRendererToCamera(*pond.camera, other);
    EXPECT_EQ(pond.camera->rendererIndex, 2);

    Pipeline::SetSettings({});
    pond.reflections->AssignRendererToCamera(*pond.camera, pond.renderer);
    // Without settings there is no list to search, so the index keeps its 2.
    EXPECT_EQ(pond.camera->rendererIndex, 2);
    EXPECT_EQ(pond.log.Errors().size(), 1u);
    pond.log.Clear();
}

}  // namespace
}  // namespace lumora
